#include "Model/UsageProviderError.h"
#include "Providers/Grok/GrokCredentials.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The Grok tool's auth file: an accepted sign-in has a token and a valid expiry.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const GrokCredentials credentials = GrokCredentials::decode(bytes, QDateTime::fromSecsSinceEpoch(1'900'000'000, QTimeZone::utc()));
        if (credentials.accessToken.isEmpty() || !credentials.expiresAt.isValid())
            __builtin_trap();
    } catch (const UsageProviderError &) {
    }
    return 0;
}
