#include "Console/Views/TerminalGrid.h"

#include <gtest/gtest.h>

namespace TerminalGridTests {

using TerminalGrid::Shape;

struct Row
{
    const char *text;
    Shape parsed;
    Shape drawn;
};

TEST(TerminalGridShape, StoredTextsAreReadAsWrittenAndDrawnAsAnOfferedShape)
{
    const Row rows[] = {
        // What the layout text says, read as it stands.
        {"3x4", {3, 4}, {3, 3}},
        {"3", {3, 3}, {3, 3}},
        {"x3", {3, 3}, {3, 3}},
        {"2x3x4", {2, 4}, {1, 4}},
        {"0x0", {1, 1}, {1, 2}},
        {"0x5", {1, 5}, {1, 4}},
        {"abc", {2, 2}, {2, 2}},
        {"x", {2, 2}, {2, 2}},
        {"", {2, 2}, {2, 2}},
        {"+2x-3", {2, 1}, {2, 1}},
        // Pieces with spaces, upper-case separators, other digits and numbers past the int
        // range are not numbers.
        {"2x 3", {2, 2}, {2, 2}},
        {"2X3", {2, 2}, {2, 2}},
        {"\uFF12x3", {3, 3}, {3, 3}},
        {"99999999999x2", {2, 2}, {2, 2}},
        // A stored value far past what the menu offers still draws a few places.
        {"1x100000", {1, 100000}, {1, 4}},
        {"100000x1", {100000, 1}, {3, 1}},
        {"2147483647x2147483647", {2147483647, 2147483647}, {3, 3}},
        {"2x3", {2, 3}, {2, 2}},
        {"-7x-7", {1, 1}, {1, 2}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QString::fromUtf8(row.text);
        EXPECT_EQ(TerminalGrid::parse(text), row.parsed);
        EXPECT_EQ(TerminalGrid::shape(text), row.drawn);
    }
    // Every shape the menu offers is drawn as it is.
    for (const QString &offered : TerminalGrid::offeredShapes()) {
        SCOPED_TRACE(offered.toStdString());
        EXPECT_EQ(TerminalGrid::shape(offered), TerminalGrid::parse(offered));
    }
    EXPECT_EQ(TerminalGrid::offeredShapes(), (QStringList{"1x2", "1x3", "1x4", "2x1", "2x2", "3x1", "3x2", "3x3"}));
}

TEST(TerminalGridShown, TheFirstSessionsThatFitWithTheActiveOneAlwaysAmongThem)
{
    using Positions = std::vector<qsizetype>;
    // 2x2 with six terminals: the sixth active takes the last place; the second is there already.
    EXPECT_EQ(TerminalGrid::shown(6, 5, 4), (Positions{0, 1, 2, 5}));
    EXPECT_EQ(TerminalGrid::shown(6, 1, 4), (Positions{0, 1, 2, 3}));
    EXPECT_EQ(TerminalGrid::shown(6, std::nullopt, 4), (Positions{0, 1, 2, 3}));
    EXPECT_EQ(TerminalGrid::shown(3, 2, 4), (Positions{0, 1, 2}));
    EXPECT_EQ(TerminalGrid::shown(0, std::nullopt, 4), Positions{});
    // An active position past the list is no session: nothing is replaced.
    EXPECT_EQ(TerminalGrid::shown(2, 7, 2), (Positions{0, 1}));
}

TEST(TerminalGridPlaces, NoRowIsEverEntirelyEmpty)
{
    using Places = std::vector<std::optional<qsizetype>>;
    const Shape twoByTwo{2, 2};
    EXPECT_EQ(TerminalGrid::drawnRows(3, twoByTwo), 2);
    EXPECT_EQ(TerminalGrid::places(3, twoByTwo), (Places{0, 1, 2, std::nullopt}));
    EXPECT_EQ(TerminalGrid::drawnRows(1, twoByTwo), 1);
    EXPECT_EQ(TerminalGrid::places(1, twoByTwo), (Places{0, std::nullopt}));
    EXPECT_EQ(TerminalGrid::places(4, twoByTwo), (Places{0, 1, 2, 3}));
    EXPECT_EQ(TerminalGrid::places(2, Shape{1, 4}), (Places{0, 1, std::nullopt, std::nullopt}));
    EXPECT_EQ(TerminalGrid::drawnRows(2, Shape{3, 1}), 2);
    EXPECT_EQ(TerminalGrid::places(0, twoByTwo), Places{});
}

TEST(TerminalGridFrames, PlacesShareTheRowsAndRowsShareTheHeightInsideThePadding)
{
    const std::vector<QRectF> frames = TerminalGrid::frames(QSizeF(400, 300), 2, 2);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], QRectF(6, 6, 191, 141));
    EXPECT_EQ(frames[1], QRectF(203, 6, 191, 141));
    EXPECT_EQ(frames[2], QRectF(6, 153, 191, 141));
    EXPECT_EQ(frames[3], QRectF(203, 153, 191, 141));

    const std::vector<QRectF> thirds = TerminalGrid::frames(QSizeF(100, 50), 1, 3);
    ASSERT_EQ(thirds.size(), 3u);
    EXPECT_DOUBLE_EQ(thirds[1].left() - thirds[0].right(), 6);
    EXPECT_DOUBLE_EQ(thirds[2].right(), 94);
    EXPECT_DOUBLE_EQ(thirds[0].width(), thirds[2].width());

    // Too small an area gives empty places, never negative ones.
    for (const QRectF &frame : TerminalGrid::frames(QSizeF(10, 10), 3, 4)) {
        EXPECT_GE(frame.width(), 0);
        EXPECT_GE(frame.height(), 0);
    }
    EXPECT_TRUE(TerminalGrid::frames(QSizeF(100, 100), 0, 2).empty());
}

} // namespace TerminalGridTests
