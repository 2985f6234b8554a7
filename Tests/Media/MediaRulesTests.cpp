/*
 * Pins down the arithmetic behind showing media: frame delays, decode sizes and memory limits, the
 * choice among several images, the fact and clock texts, and the playback rules. Most tests call
 * plain functions with literal values and need no media file; only the file size test writes one,
 * in a temporary folder. Many rows sit on either side of a limit or pass NaN, zero or the largest
 * 64-bit number, so they fix rounding, clamping and saturation as well as the usual result. Tests
 * whose texts depend on the language set English first.
 */
#include "Media/MediaImageRules.h"
#include "Media/MediaInfo.h"
#include "Media/MediaPlayback.h"
#include "TestSupport/AppLanguageScope.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace MediaRulesTests {

using namespace MediaImageRules;

// The limit itself counts as too short: 0.01 s plays at 0.1 s, while 0.011 s is kept. A missing
// delay and NaN take the default too.
TEST(MediaImageRules, FrameDelaysBelowTheShortestPlayAtTheDefault)
{
    const struct
    {
        std::optional<double> stated;
        double played;
    } cases[] = {
        {std::nullopt, 0.1}, {0.0, 0.1}, {0.01, 0.1}, {0.011, 0.011}, {0.5, 0.5}, {std::nan(""), 0.1},
    };
    for (const auto &c : cases) {
        // -1 stands in the trace for a delay that was not stated.
        SCOPED_TRACE(c.stated ? *c.stated : -1);
        EXPECT_DOUBLE_EQ(frameDelay(c.stated), c.played);
    }
}

// A frame costs width × height × 4 bytes, and the result is rounded down: √(209,715,200 ÷
// 400,000,000) is about 0.7241, so 1000 becomes 724. With 600 frames counted as 500 the total is
// 2,000,000,000 bytes, the scale about 0.3238 and the side 323.
TEST(MediaImageRules, AnimationsShrinkByOneCommonScaleToFitTheBudget)
{
    const qint64 huge = std::numeric_limits<qint64>::max();
    const struct
    {
        qint64 width, height, count;
        int longest;
    } cases[] = {
        // 400,000,000 bytes at full size: scale √(209,715,200 ÷ 400,000,000).
        {1000, 1000, 100, 724},
        {100, 100, 20, 100},       // within the budget: never enlarged
        {1000, 1000, 600, 323},    // counted at 500 frames
        {0, 0, 10, 8192},          // no stated size: decoded at the limit
        {huge, huge, 10, 8192},    // beyond 64 bits the budget saturates; the side stays at most 8192
        {40000, 10, 2, 8192},      // never beyond 8192
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1x%2x%3").arg(c.width).arg(c.height).arg(c.count).toStdString());
        EXPECT_EQ(animationLongestSide(c.width, c.height, c.count), c.longest);
    }
}

TEST(MediaImageRules, StillImagesAreDecodedAtMost8192PixelsLong)
{
    EXPECT_EQ(stillLongestSide(4000, 3000), 4000);
    EXPECT_EQ(stillLongestSide(100000, 20), 8192);
    EXPECT_EQ(stillLongestSide(0, 0), 8192);
    // Both sides take the scale 8192 ÷ 100000, so 50000 becomes 4096.
    EXPECT_EQ(scaledToLongest(100000, 50000, 8192), std::make_pair(8192, 4096));
    EXPECT_EQ(scaledToLongest(300, 200, 8192), std::make_pair(300, 200));
    // The short side would come to 0.08 pixels; it is held at 1 so that the image keeps an area.
    EXPECT_EQ(scaledToLongest(100000, 1, 8192), std::make_pair(8192, 1));
}

// The size is width × height × 4 bytes in units of 1,048,576, rounded up: 6000 × 6000 gives
// 144,000,000 bytes, or 137.3, hence 138. Rounding down would allow less than the image needs. A
// side of 23171 passes 2048 MB by under 100,000 bytes and gets no allowance.
TEST(MediaImageRules, DecodingMayAllocateTheStatedSizeUpToTheBudget)
{
    const struct
    {
        qint64 width, height;
        std::optional<int> megabytes;
    } cases[] = {
        {6000, 6000, 138},         // beyond Qt's default 128 MB
        {20000, 20000, 1526},      // decoded downscaled, allocated at full size first
        {23170, 23170, 2048},      // just within the budget
        {23171, 23171, std::nullopt},
        {100000, 90000, std::nullopt},
        {qint64(1) << 40, qint64(1) << 40, std::nullopt}, // no overflow
        {0, 500, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(decodeMegabytes(c.width, c.height), c.megabytes);
    }
}

TEST(MediaImageRules, TheLargestImageWinsAndTheEarliestWinsATie)
{
    // The result is an index. The two 32 × 32 images tie, and the first of them, at 1, is chosen.
    EXPECT_EQ(largestImage({{16, 16}, {32, 32}, {32, 32}, {8, 8}}), 1);
    EXPECT_EQ(largestImage({{0, 0}, {0, 5}}), 0);
    // The area saturates at the 64-bit maximum; a wrapped product could turn negative and lose to
    // 1 × 1.
    EXPECT_EQ(largestImage({{1, 1}, {std::numeric_limits<qint64>::max(), 2}}), 1);
    EXPECT_EQ(area(std::numeric_limits<qint64>::max(), 3), std::numeric_limits<qint64>::max());
}

TEST(MediaImageRules, FactTexts)
{
    Testing::AppLanguageScope english("en");
    EXPECT_EQ(pixelSizeText(3000, 4000), QString::fromUtf8("3000 × 4000"));
    // Fractions are cut off, not rounded: 100.7 gives 100. A value too large for 64 bits is held
    // at the maximum in the next check.
    EXPECT_EQ(pointSizeText(100.7, 50.2), QString::fromUtf8("100 × 50 pt"));
    EXPECT_EQ(pointSizeText(1e30, 2), QString::fromUtf8("9223372036854775807 × 2 pt"));
    // "first" appears when the 500-frame limit cut the animation short, not when a few frames are
    // merely lacking, as with 19 of 20.
    EXPECT_EQ(frameCountText(20, 19), "19 frames");
    EXPECT_EQ(frameCountText(600, 500), "first 500 frames");
    EXPECT_EQ(frameCountText(500, 500), "500 frames");
    // A fact without a value goes together with its separator.
    EXPECT_EQ(MediaInfo::facts({QString("a"), std::nullopt, QString("c"), QString()}), QString::fromUtf8("a · c"));
    EXPECT_EQ(MediaInfo::facts({}), "");
}

// Seconds are cut down, so 75.9 reads 1:15, and hours appear from 3600 on. NaN, infinity and
// negative times read 0:00. 1e300 is held at the largest 64-bit count of seconds, which gives the
// long last row.
TEST(MediaInfo, ClockTexts)
{
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {75.9, "1:15"},      {3725, "1:02:05"}, {std::nan(""), "0:00"}, {INFINITY, "0:00"},
        {-5, "0:00"},        {3599.9, "59:59"}, {3600, "1:00:00"},     {0, "0:00"},
        {360000, "100:00:00"}, {1e300, "2562047788015215:30:07"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MediaInfo::clock(c.seconds), c.text);
    }
}

TEST(MediaInfo, FileSizeOfARealFileAndNoneWithout)
{
    Testing::AppLanguageScope english("en");
    QTemporaryDir dir;
    QFile file(dir.filePath("a.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2500, 'x'));
    // Closing writes out the buffered bytes; the size is then read from disk by name.
    file.close();
    EXPECT_EQ(MediaInfo::fileSize(file.fileName()), QString("2.5 kB"));
    EXPECT_EQ(MediaInfo::fileSize(dir.filePath("missing")), std::nullopt);
    // A folder exists but has no file size to show.
    EXPECT_EQ(MediaInfo::fileSize(dir.path()), std::nullopt);
}

TEST(MediaPlayback, PlayRestartsOnlyAtTheEndOfAKnownLength)
{
    // Close to the end counts as the end: 0.05 s before it restarts, 0.2 s before it does not. A
    // length of 0 means unknown, so there is no end to be at.
    EXPECT_TRUE(MediaPlayback::restartsFromBeginning(9.95, 10));
    EXPECT_TRUE(MediaPlayback::restartsFromBeginning(10, 10));
    EXPECT_FALSE(MediaPlayback::restartsFromBeginning(9.8, 10));
    EXPECT_FALSE(MediaPlayback::restartsFromBeginning(5, 0));
    EXPECT_DOUBLE_EQ(MediaPlayback::seekTolerance(true), 0.5);
    EXPECT_DOUBLE_EQ(MediaPlayback::seekTolerance(false), 0);
}

TEST(MediaPlayback, AspectFollowsTheTurnedPicture)
{
    // A quarter turn either way swaps the sides, 1080 ÷ 1920 = 0.5625; a half turn leaves them.
    EXPECT_DOUBLE_EQ(*MediaPlayback::aspect(1920, 1080, 90), 0.5625);
    EXPECT_DOUBLE_EQ(*MediaPlayback::aspect(1920, 1080, 0), 1920.0 / 1080.0);
    EXPECT_DOUBLE_EQ(*MediaPlayback::aspect(1920, 1080, -90), 0.5625);
    EXPECT_DOUBLE_EQ(*MediaPlayback::aspect(1920, 1080, 180), 1920.0 / 1080.0);
    // A side of zero or less has no usable ratio, so the result is empty rather than 0 or
    // negative.
    EXPECT_EQ(MediaPlayback::aspect(0, 1080, 0), std::nullopt);
    EXPECT_EQ(MediaPlayback::aspect(-4, 3, 0), std::nullopt);
    EXPECT_EQ(MediaPlayback::unplayableSentence(true), "Linux can't play this audio format.");
    EXPECT_EQ(MediaPlayback::unplayableSentence(false), "Linux can't play this video format.");
    // The input is in milliseconds, and a negative position reads as the start.
    EXPECT_DOUBLE_EQ(MediaPlayback::seconds(-1), 0);
    EXPECT_DOUBLE_EQ(MediaPlayback::seconds(1500), 1.5);
}

} // namespace MediaRulesTests
