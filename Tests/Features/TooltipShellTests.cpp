/*
 * Checks the geometry and painting of the tooltip card and the tail that joins it to its cell. A
 * TooltipShell holds height, direction, requested tail offset and whether there is a tail; look()
 * turns these and the environment into rectangles and colours, and the look then paints itself
 * around a content callback. The tail adds its depth to the width for side cards and to the height
 * for cards above or below. Expected sizes are written as numbers, so a changed metric shows up
 * here.
 */
#include "Features/Views/TooltipShell.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <gtest/gtest.h>

namespace TooltipShellTests {

using FeaturesTesting::environment;

namespace {
// Gives SCOPED_TRACE a readable label. The switch has no default, so compilers that warn about
// unhandled enumerators can point out a new direction; the return after it covers values outside
// the enum.
const char *name(TooltipDirection d)
{
    switch (d) {
    case TooltipDirection::leading: return "leading";
    case TooltipDirection::trailing: return "trailing";
    case TooltipDirection::up: return "up";
    case TooltipDirection::down: return "down";
    }
    return "";
}
}

TEST(TooltipShell, TailStopsBeforeTheCornersAndMovesBothWays)
{
    struct Case
    {
        TooltipDirection direction;
        double height, requested, clamped;
    };
    // The limit is half the edge minus one corner (18.615) and half a tail (16.359). Across the
    // card that is 112.821 - 34.974 = 77.846; on a side card 200 high it is 100 - 34.974 = 65.026.
    // At a height of 69.9 the result is 34.95 - 34.974, just below zero, and the offset becomes 0
    // instead of a reversed range.
    const Case cases[] = {
        {TooltipDirection::down, 120, 200, 77.84615384615384},
        {TooltipDirection::up, 120, -200, -77.84615384615384},
        {TooltipDirection::down, 120, -20, -20},
        // A side card shorter than two corners and two half tails keeps its tail centred.
        {TooltipDirection::leading, 69.9, 30, 0},
        {TooltipDirection::trailing, 200, 200, 100 - 18.615384615384617 - 16.358974358974358},
        {TooltipDirection::leading, 200, -10, -10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(name(c.direction));
        const TooltipShell shell{c.height, c.direction, c.requested, true};
        EXPECT_NEAR(shell.clampedTailOffset(), c.clamped, 1e-9);
        const TooltipShellLook look = shell.look(environment());
        ASSERT_TRUE(look.tail);
        // The tail's base lies on the card edge facing the cell.
        if (TooltipMetrics::isHorizontal(c.direction)) {
            EXPECT_NEAR(look.tail->center().y(), c.height / 2 + c.clamped, 1e-9);
            // A leading card carries its tail on its right edge and a trailing card on its left,
            // so the two rectangles must share that edge without a gap or overlap.
            EXPECT_NEAR(c.direction == TooltipDirection::leading ? look.tail->left() : look.tail->right(),
                        c.direction == TooltipDirection::leading ? look.card.right() : look.card.left(), 1e-9);
        } else {
            EXPECT_NEAR(look.tail->center().x(), TooltipMetrics::cardWidth / 2 + c.clamped, 1e-9);
            // An up card has the tail below it and a down card has it on top, which also moves the
            // body of a down card away from the origin.
            EXPECT_NEAR(c.direction == TooltipDirection::up ? look.tail->top() : look.tail->bottom(),
                        c.direction == TooltipDirection::up ? look.card.bottom() : look.card.top(), 1e-9);
        }
    }
}

TEST(TooltipShell, SizesWithAndWithoutTail)
{
    EXPECT_EQ((TooltipShell{100, TooltipDirection::leading, 0, false}.size()), QSizeF(225.64102564102564, 100));
    EXPECT_NEAR((TooltipShell{100, TooltipDirection::trailing, 0, true}.size().width()), 253.846, 1e-3);
    EXPECT_NEAR((TooltipShell{100, TooltipDirection::down, 0, true}.size().height()), 128.205, 1e-3);
    // The requested offset of 40 must have no effect without a tail: the card fills the whole size
    // from the origin.
    const TooltipShellLook plain = TooltipShell{100, TooltipDirection::down, 40, false}.look(environment());
    EXPECT_FALSE(plain.tail);
    EXPECT_EQ(plain.card, QRectF(0, 0, 225.64102564102564, 100));
    EXPECT_EQ(plain.content.topLeft(), QPointF(12.034188034188034, 12.034188034188034));
}

TEST(TooltipShell, TailPathIsSymmetricAndSitsOnItsBase)
{
    // The box has the tail's own size: two half tails of 16.359 across and 28.205 deep, the same
    // depth that turns a width of 225.641 into 253.846.
    const QRectF box(0, 0, 32.717948717948715, 28.205128205128204);
    const QPainterPath down = TooltipTail{TooltipDirection::down}.path(box);
    EXPECT_TRUE(down.contains(QPointF(box.center().x(), box.bottom() - 1)));
    EXPECT_TRUE(down.contains(QPointF(box.center().x(), box.top() + 1)));
    // Compares points 6 to either side of the middle at several depths. Near the tip both may lie
    // outside; what counts is that the two sides agree.
    for (double y : {4.0, 12.0, 20.0, 27.0}) {
        const double dx = 6;
        EXPECT_EQ(down.contains(QPointF(box.center().x() - dx, y)), down.contains(QPointF(box.center().x() + dx, y))) << y;
    }
    // The silhouette is one outline: the tail's tip and the card body are both inside.
    const QPainterPath silhouette = TooltipSilhouette{TooltipDirection::leading, 0}.path(QRectF(0, 0, 253.846, 120));
    // The body ends at x = 225.641. The first point is in the tail, 2 short of its tip, the second
    // just inside the body, and the third beyond the body but too high for a tail centred at 60.
    EXPECT_TRUE(silhouette.contains(QPointF(253.846 - 2, 60)));
    EXPECT_TRUE(silhouette.contains(QPointF(225.0, 60)));
    EXPECT_FALSE(silhouette.contains(QPointF(250, 10)));
}

TEST(TooltipShell, SolidSurfaceBorderOnlyUnderReducedTransparency)
{
    const TooltipShell shell{120, TooltipDirection::down, 0, true};
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced);
        const TooltipShellLook look = shell.look(environment(false, reduced));
        EXPECT_EQ(look.surfaceFill, QColor(Qt::black));
        EXPECT_EQ(look.border.has_value(), reduced);
        const QImage image = Render::paint(look.size, [&](QPainter &p) { look.paint(p, {}); });
        // Body and tail are filled black; the border runs round the body only.
        EXPECT_TRUE(Render::sameColor(Render::at(image, {112, 60}), Qt::black));
        EXPECT_TRUE(Render::sameColor(Render::at(image, {112.8, 20}), Qt::black));
        // For a down card the tail is on top, so the bottom edge is free of it and half a unit
        // inside that edge hits the border, if one is drawn.
        const QColor edge = Render::at(image, {112, look.card.bottom() - 0.5});
        EXPECT_EQ(Render::sameColor(edge, Qt::black), !reduced);
    }
    ViewEnvironment env = environment();
    // A card colour supplied by the host replaces the default black fill.
    env.hostColors.card = QColor(30, 40, 50);
    EXPECT_EQ(shell.look(env).surfaceFill, QColor(30, 40, 50));
}

TEST(TooltipShell, ContentIsCutAtTheRoundedOutline)
{
    const TooltipShell shell{80, TooltipDirection::leading, 0, false};
    const TooltipShellLook look = shell.look(environment());
    const QImage image = Render::paint(look.size, [&](QPainter &p) {
        // Fills far more than the card on purpose and ignores the rectangle it is handed, so only
        // the clip set by look.paint() can keep the corner at (1, 1) clear. The red at y = 79
        // shows that the clip follows the outline, not the inset content area.
        look.paint(p, [](QPainter &q, const QRectF &) { q.fillRect(QRectF(0, 0, 400, 400), Qt::red); });
    });
    EXPECT_TRUE(Render::sameColor(Render::at(image, {112, 79}), Qt::red));
    EXPECT_EQ(Render::at(image, {1, 1}).alpha(), 0);
}

} // namespace TooltipShellTests
