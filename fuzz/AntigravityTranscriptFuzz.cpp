/*
 * Copies the input and runs the state parser on it; nothing is caught, so an escaping exception
 * fails the run.
 */
#include "Sessions/AntigravityActivityMonitor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The tail of an Antigravity conversation transcript.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)AntigravityActivity::parseState(bytes);
    return 0;
}
