#include "Providers/DeepSeek/DeepSeekUsage.h"

#include <cstddef>
#include <cstdint>

// The console's fetch payload on any text: it reads into windows and a breakdown, or throws
// one of the reading's own errors.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)DeepSeekUsage::windows(text);
    } catch (const DeepSeekUsage::ParseError &) {
    } catch (const DeepSeekUsage::DecodingError &) {
    }
    try {
        (void)DeepSeekUsage::detail(text);
    } catch (const DeepSeekUsage::ParseError &) {
    } catch (const DeepSeekUsage::DecodingError &) {
    }
    // The summary alone, as the payload carries it.
    try {
        (void)DeepSeekUsage::reading(text);
    } catch (const DeepSeekUsage::ParseError &) {
    } catch (const DeepSeekUsage::DecodingError &) {
    }
    return 0;
}
