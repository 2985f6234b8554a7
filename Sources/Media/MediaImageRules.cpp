/*
 * Works out from the sizes, counts and delays an image header states how large to decode it, and
 * whether to decode at all. Sizes multiply through one saturating helper, so an absurd header
 * compares as too big instead of wrapping round to a small number. The GIF walker follows the
 * block structure alone, without unpacking pixels, and yields optional delays in the form
 * frameDelay takes. Nothing is kept between calls.
 */
#include "Media/MediaImageRules.h"

#include "L10n.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MediaImageRules {

namespace {
constexpr qint64 largest = std::numeric_limits<qint64>::max();

// Overflow gives the largest value whatever the signs, so both factors must be non-negative; the
// callers here clamp theirs first.
qint64 saturatingMultiply(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return largest;
    return product;
}

// Casting a double outside the integer's range is undefined behaviour, so such values are caught
// before the cast. NaN and negative infinity give 0, positive infinity the largest value.
qint64 truncated(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? largest : 0;
    // This lies just under 2^63 (about 9.22e18), so whatever passes both limits fits.
    if (value >= 9.2e18)
        return largest;
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}
} // namespace

qint64 area(qint64 width, qint64 height)
{
    return saturatingMultiply(std::max<qint64>(width, 0), std::max<qint64>(height, 0));
}

double frameDelay(std::optional<double> stated)
{
    // A stated 0.01 s falls below the limit and becomes 0.1 s, while 0.02 s is kept.
    if (!stated || !std::isfinite(*stated) || *stated < shortestDelay)
        return defaultDelay;
    return *stated;
}

int stillLongestSide(qint64 width, qint64 height)
{
    const qint64 longest = std::max(width, height);
    if (longest <= 0)
        return longestSide;
    return int(std::min<qint64>(longest, longestSide));
}

int animationLongestSide(qint64 width, qint64 height, qint64 count)
{
    const qint64 frames = std::clamp<qint64>(count, 1, maximumFrames);
    // Raising each side to at least 1 keeps the byte count above zero, as it is a divisor below.
    const qint64 bytes =
        saturatingMultiply(saturatingMultiply(area(std::max<qint64>(width, 1), std::max<qint64>(height, 1)), 4), frames);
    // Bytes grow with the square of the side, hence the root. 200 frames of 1024 × 1024 need
    // 838,860,800 bytes, four times the budget: the root of 1/4 is 0.5, and the longest side
    // becomes 512.
    const double scale = std::min(1.0, std::sqrt(double(frameBudget) / double(bytes)));
    qint64 longest = std::max(width, height);
    if (longest <= 0)
        longest = longestSide;
    const qint64 side = truncated(double(longest) * scale);
    return int(std::clamp<qint64>(side, 1, longestSide));
}

std::pair<int, int> scaledToLongest(qint64 width, qint64 height, int longest)
{
    const qint64 stated = std::max(width, height);
    // Too small to shrink, or without a size: the stated values go back, held to 0…524288 so that
    // they fit an int.
    if (width <= 0 || height <= 0 || stated <= longest)
        return {int(std::clamp<qint64>(width, 0, longestSide * 64LL)), int(std::clamp<qint64>(height, 0, longestSide * 64LL))};
    const double scale = double(longest) / double(stated);
    // With 10000 × 2 and a longest side of 1000 the scale is 0.1; the height would round to 0 and
    // is raised to 1.
    const auto side = [&](qint64 v) { return int(std::max<qint64>(1, qint64(std::llround(double(v) * scale)))); };
    return {side(width), side(height)};
}

std::optional<int> decodeMegabytes(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // A saturated product stays above the budget, so an overflowing size is refused as well.
    const qint64 bytes = saturatingMultiply(area(width, height), 4);
    if (bytes > decodeBudget)
        return std::nullopt;
    // Rounds up: 1000 × 1000 needs 4,000,000 bytes, about 3.8 megabytes of 2^20, and gives 4.
    return int((bytes + (qint64(1) << 20) - 1) >> 20);
}

int largestImage(const QList<std::pair<qint64, qint64>> &sizes)
{
    int best = 0;
    // An empty list also returns index 0, so callers must check for that before they use it.
    qint64 bestArea = sizes.isEmpty() ? 0 : area(sizes[0].first, sizes[0].second);
    for (int i = 1; i < sizes.size(); ++i) {
        const qint64 a = area(sizes[i].first, sizes[i].second);
        if (a > bestArea) {
            best = i;
            bestArea = a;
        }
    }
    return best;
}

QList<std::optional<double>> gifFrameDelays(const QByteArray &bytes)
{
    QList<std::optional<double>> delays;
    const qsizetype size = bytes.size();
    // Positions past the end read as 0, which lets the code below look ahead without its own
    // checks.
    const auto at = [&](qsizetype i) { return i < size ? quint8(bytes[i]) : quint8(0); };
    if (size < 13 || !bytes.startsWith("GIF8"))
        return delays;
    // Six bytes of signature and seven of screen description come first. The flags at byte 10 tell
    // whether a global colour table follows: its low three bits n mean 2^(n+1) colours of 3 bytes,
    // so 7 gives 768 bytes.
    qsizetype i = 13;
    if (at(10) & 0x80)
        i += 3 * (qsizetype(1) << ((at(10) & 7) + 1));
    // Skips a chain of data sub-blocks; false when the file ends inside it.
    const auto skipBlocks = [&] {
        while (i < size) {
            const quint8 length = at(i++);
            if (length == 0)
                return true;
            // This can step past the end; the loop then stops and the chain counts as cut off.
            i += length;
        }
        return false;
    };
    std::optional<double> pending;
    while (i < size) {
        const quint8 introducer = at(i++);
        if (introducer == 0x21) {
            const quint8 label = at(i++);
            // Only looks ahead: `i` stays on the block's length byte, where skipBlocks has to
            // start. The delay is in hundredths, low byte first, so the bytes 10 and 0 give 0.1 s.
            if (label == 0xF9 && at(i) >= 4 && i + 4 < size)
                pending = (at(i + 2) | (at(i + 3) << 8)) / 100.0;
            if (!skipBlocks())
                break;
        } else if (introducer == 0x2C) {
            if (i + 9 > size)
                break;
            const quint8 flags = at(i + 8);
            i += 9;
            if (flags & 0x80)
                i += 3 * (qsizetype(1) << ((flags & 7) + 1));
            ++i; // the code size
            if (!skipBlocks())
                break;
            // Reached only when the image data ended properly, so a frame cut off midway adds no
            // entry.
            delays.append(pending);
            pending.reset();
        } else {
            break; // the trailer, or damage
        }
    }
    return delays;
}

QString frameCountText(qint64 count, qint64 decoded)
{
    if (count > maximumFrames)
        return L10n::t("first %1 frames", L10n::locale(), {maximumFrames});
    return L10n::t("%1 frames", L10n::locale(), {decoded});
}

QString pixelSizeText(qint64 width, qint64 height)
{
    return QStringLiteral("%1 \u00D7 %2").arg(width).arg(height);
}

QString pointSizeText(double width, double height)
{
    return QStringLiteral("%1 \u00D7 %2 pt").arg(truncated(width)).arg(truncated(height));
}

} // namespace MediaImageRules
