#include "Providers/Claude/ClaudeUsageResponse.h"

#include <cstddef>
#include <cstdint>

// The usage answer's decoder on any bytes: it either reads them or throws its own error, and
// whatever it reads turns into windows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const UsageResponse response = UsageResponse::decode(body);
        const QList<LimitWindow> windows = response.limitWindows();
        for (const LimitWindow &window : windows)
            (void)UsageResponse::label(window.id);
    } catch (const UsageResponse::DecodingError &) {
    }
    return 0;
}
