#include "Model/UsageProviderError.h"
#include "Providers/Claude/ClaudeCredentials.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Claude Code's saved login (".credentials.json" or the keychain item's secret).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const ClaudeCredentials credentials = ClaudeCredentials::decode(bytes, {});
        if (credentials.accessToken.isEmpty() || !credentials.expiresAt.isValid())
            __builtin_trap(); // an accepted login always has a token and a usable expiry
    } catch (const UsageProviderError &) {
    }
    return 0;
}
