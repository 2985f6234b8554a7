#include "Model/LMStudioError.h"
#include "Providers/LMStudio/LMStudioUsage.h"

#include <cstddef>
#include <cstdint>

// LM Studio's model listing on any bytes: a reading or invalidResponse, nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const LocalRuntimeReading reading = LMStudioUsage::parse(body);
        (void)reading.summary();
    } catch (const LMStudioError &) {
    }
    return 0;
}
