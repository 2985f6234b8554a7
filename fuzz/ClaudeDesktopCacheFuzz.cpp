#include "Providers/Claude/ClaudeDesktopUsageCache.h"
#include "Providers/Claude/ClaudeUsageResponse.h"

#include <cstddef>
#include <cstdint>

// A cache entry file of any bytes: header, key, zstd frame and trailer are read as the
// provider reads them, and a usable body goes on to the usage decoder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto parsed = ClaudeDesktopUsageCache::parse(bytes)) {
        try {
            (void)UsageResponse::decode(parsed->body).limitWindows();
        } catch (const UsageResponse::DecodingError &) {
        }
    }
    (void)ClaudeDesktopUsageCache::httpDate(bytes);
    (void)ClaudeDesktopUsageCache::usageOrganization(QString::fromUtf8(bytes));
    return 0;
}
