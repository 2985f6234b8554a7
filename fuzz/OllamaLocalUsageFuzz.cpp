#include "Model/OllamaError.h"
#include "Providers/Ollama/OllamaLocalUsage.h"

#include <cstddef>
#include <cstdint>

// The running-models answer's reader on any bytes: a reading, or its one error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const LocalRuntimeReading reading = OllamaLocalUsage::parse(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
        (void)reading.summary();
    } catch (const OllamaError &) {
    }
    return 0;
}
