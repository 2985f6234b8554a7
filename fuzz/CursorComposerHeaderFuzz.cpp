/*
 * Reads one input as a header twice, with and without the optional time.
 */
#include "Sessions/CursorActivityMonitor.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

// One composer header of Cursor's state database.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Fixed so that inputs replay alike; the first call's earlier time is 1'699'996'400.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    (void)CursorActivityMonitor::session(bytes, false, now.addSecs(-3600), 900, now);
    (void)CursorActivityMonitor::session(bytes, false, std::nullopt, 900, now);
    return 0;
}
