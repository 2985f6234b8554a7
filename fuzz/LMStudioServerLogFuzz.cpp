#include "Sessions/LMStudio/LMStudioServerLog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// LM Studio's server log on any bytes, cut into chunks whose size the first byte picks, with
// a small line limit so that enormous lines are reached. The parser never holds more than
// the limit and reads the same events however the bytes are cut.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = data[0] % 64 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    constexpr qsizetype limit = 512;

    LMStudioServerLog chunked(QTimeZone::utc(), limit);
    QList<LMStudioServerLog::Event> events;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        events += chunked.append(bytes.sliced(at, std::min(step, bytes.size() - at)));
        if (chunked.pendingSize() > limit)
            std::abort();
    }
    events += chunked.finish();

    LMStudioServerLog whole(QTimeZone::utc(), limit);
    QList<LMStudioServerLog::Event> once = whole.append(bytes);
    once += whole.finish();
    if (once != events)
        std::abort();
    return 0;
}
