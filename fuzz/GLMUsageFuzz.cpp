/*
 * Traps when an accepted answer holds a window without an id or a used fraction.
 */
#include "Model/UsageProviderError.h"
#include "Providers/GLM/GLMUsage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The GLM quota answer: read or refused with one of its two errors.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // An exception of another type is not caught and ends the run.
    try {
        const GLMUsage::Payload payload = GLMUsage::parse(bytes);
        // An empty list passes, as no window is checked.
        for (const LimitWindow &window : payload.windows)
            if (window.id.isEmpty() || !window.usedFraction)
                __builtin_trap();
    } catch (const GLMUsage::DecodingError &) {
    } catch (const UsageProviderError &) {
    }
    return 0;
}
