#include "Sessions/ClaudeTranscript.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The tail of a Claude Code transcript.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ClaudeTranscript::turn(bytes);
    return 0;
}
