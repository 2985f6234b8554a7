#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The limits under which images are decoded, and the rules that hold them, computed from what
// a file's header states before anything is decoded. Any thread.
namespace MediaImageRules {

inline constexpr int longestSide = 8192;
inline constexpr int maximumFrames = 500;
// All decoded frames of an animation together, at 4 bytes per pixel.
inline constexpr qint64 frameBudget = 209'715'200;
inline constexpr double defaultDelay = 0.1;
// Shorter stated delays are taken as "as fast as possible" and play at the default.
inline constexpr double shortestDelay = 0.011;
// The most one image may need while it is decoded: the decoders allocate the stated size at 4
// bytes per pixel, even when they hand back a smaller picture.
inline constexpr qint64 decodeBudget = qint64(2048) << 20;

// width × height without overflow: beyond the 64-bit range it is the largest value.
qint64 area(qint64 width, qint64 height);

// How long a frame stays on screen, from the delay the file states (none when it states none).
double frameDelay(std::optional<double> stated);

// The longest side, in pixels, at which an animation of `count` images stated as
// width × height is decoded: all frames together stay within the budget, shrunk by one common
// scale, never above 1, and never beyond 1…8192 pixels.
int animationLongestSide(qint64 width, qint64 height, qint64 count);

// The longest side at which a still image is decoded: its own, at most 8192 (8192 when the
// header states no size).
int stillLongestSide(qint64 width, qint64 height);

// The size to decode at so that the longer side is `longest` (never larger than stated, never
// below 1 pixel), keeping the shape.
std::pair<int, int> scaledToLongest(qint64 width, qint64 height, int longest);

// The allocation, in whole megabytes, that decoding an image stated as width × height needs;
// none when that is beyond the budget (or the header states no size), so it is never tried.
std::optional<int> decodeMegabytes(qint64 width, qint64 height);

// Of several images that are no animation, the one with the largest area; the earliest wins a tie.
int largestImage(const QList<std::pair<qint64, qint64>> &sizes);

// The delay each frame of a GIF states, in seconds and in order, none for a frame without a
// control block of its own (Qt's decoder gives such a frame the delay of the one before). A
// damaged file gives the frames found before the damage.
QList<std::optional<double>> gifFrameDelays(const QByteArray &bytes);

// The facts line's frame count of an animation: the frames decoded, or "first 500 frames" when
// the file holds more than the limit.
QString frameCountText(qint64 count, qint64 decoded);

// "100 × 50" for pixels, "100 × 50 pt" for a drawing's points (truncated to whole numbers).
QString pixelSizeText(qint64 width, qint64 height);
QString pointSizeText(double width, double height);

} // namespace MediaImageRules
