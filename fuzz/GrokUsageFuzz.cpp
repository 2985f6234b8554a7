#include "Model/UsageProviderError.h"
#include "Providers/Grok/GrokUsage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The Grok billing answer: never an empty list of windows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        if (GrokUsage::windows(bytes).isEmpty())
            __builtin_trap();
    } catch (const UsageProviderError &) {
    }
    return 0;
}
