#include "Model/UsageProviderError.h"
#include "Providers/Kimi/KimiCredentials.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The Kimi Code agent's credentials file: an accepted sign-in has a token and a valid expiry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const KimiCredentials credentials = KimiCredentials::decode(bytes);
        if (credentials.accessToken.isEmpty() || !credentials.expiresAt.isValid())
            __builtin_trap();
    } catch (const UsageProviderError &) {
    }
    return 0;
}
