#include "Model/UsageProviderError.h"
#include "Providers/Kimi/KimiUsage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The Kimi usages answer: never an empty list of windows, and each has a fraction or a count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const KimiUsage::Read read = KimiUsage::read(bytes);
        if (read.windows.isEmpty())
            __builtin_trap();
        for (const LimitWindow &window : read.windows)
            if (window.usedFraction.has_value() == window.used.has_value())
                __builtin_trap();
    } catch (const UsageProviderError &) {
    }
    return 0;
}
