/*
 * Gives the same input to the record decoder, with a fixed time so that a failing input replays
 * alike, and to the start time parser as text.
 */
#include "Sessions/ClaudeSessionRecord.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

// A record file of Claude Code's "sessions" folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ClaudeSessionRecord::decode(bytes, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    (void)ClaudeSessionRecord::parseProcStart(QString::fromUtf8(bytes));
    return 0;
}
