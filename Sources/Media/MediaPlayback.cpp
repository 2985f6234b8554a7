/*
 * Small stateless calculations for the player: its error sentences, the replay rule, the picture's
 * shape and the conversion of time.
 */
#include "Media/MediaPlayback.h"

#include <cmath>

namespace MediaPlayback {

QString unplayableSentence(bool audioOnly)
{
    return audioOnly ? QStringLiteral("Linux can't play this audio format.")
                     : QStringLiteral("Linux can't play this video format.");
}

bool restartsFromBeginning(double time, double duration)
{
    // With a length of 10, a position of 9.95 restarts; an unknown length of 0 does not.
    return duration > 0 && time >= duration - 0.1;
}

std::optional<double> aspect(double width, double height, int rotation)
{
    // Brings negative turns into 0…359: -90 becomes 270 and swaps the sides.
    const int quarter = ((rotation % 360) + 360) % 360;
    if (quarter == 90 || quarter == 270)
        std::swap(width, height);
    // Written as negated comparisons so that NaN is refused too.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return std::nullopt;
    return width / height;
}

double seconds(qint64 milliseconds)
{
    return milliseconds > 0 ? double(milliseconds) / 1000.0 : 0.0;
}

} // namespace MediaPlayback
