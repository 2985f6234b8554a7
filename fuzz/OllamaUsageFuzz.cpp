#include "Model/UsageProviderError.h"
#include "Providers/Ollama/OllamaUsage.h"

#include <cstddef>
#include <cstdint>

// The cloud usage answer's reader on any bytes: windows, or one of its two errors.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        (void)OllamaUsage::parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const UsageProviderError &) {
    }
    return 0;
}
