#include "Sessions/CodexActivityMonitor.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

// A Codex rollout, read from its end in windows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    (void)CodexRolloutActivity::state(buffer);
    return 0;
}
