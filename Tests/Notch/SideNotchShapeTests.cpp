#include "Notch/Views/SideNotchShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SideNotchShapeTests {

namespace {
// The points the outline passes through at the ends of its lines and arcs.
QList<QPointF> corners(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || e.isLineTo())
            points << QPointF(e);
        else if (e.isCurveTo())
            points << QPointF(path.elementAt(i + 2));
    }
    return points;
}

::testing::AssertionResult passesThrough(const QPainterPath &path, const QList<QPointF> &expected)
{
    const QList<QPointF> points = corners(path);
    for (const QPointF &want : expected) {
        const bool found = std::any_of(points.begin(), points.end(), [&](const QPointF &p) {
            return std::abs(p.x() - want.x()) < 1e-6 && std::abs(p.y() - want.y()) < 1e-6;
        });
        if (!found)
            return ::testing::AssertionFailure() << "no corner at (" << want.x() << ", " << want.y() << ")";
    }
    return ::testing::AssertionSuccess();
}
}

TEST(SideNotchShape, OneOutlineForEveryEdge)
{
    struct Case
    {
        NotchEdge edge;
        QRectF rect;
        QList<QPointF> points;
    };
    const Case cases[] = {
        {NotchEdge::right,
         {0, 0, 60, 200},
         {{60, 0}, {50, 10}, {20, 10}, {0, 30}, {0, 170}, {20, 190}, {50, 190}, {60, 200}}},
        {NotchEdge::left,
         {0, 0, 60, 200},
         {{0, 0}, {10, 10}, {40, 10}, {60, 30}, {60, 170}, {40, 190}, {10, 190}, {0, 200}}},
        {NotchEdge::top,
         {0, 0, 200, 60},
         {{0, 0}, {10, 10}, {10, 40}, {30, 60}, {170, 60}, {190, 40}, {190, 10}, {200, 0}}},
        {NotchEdge::bottom,
         {0, 0, 200, 60},
         {{0, 60}, {10, 50}, {10, 20}, {30, 0}, {170, 0}, {190, 20}, {190, 50}, {200, 60}}},
        // Moved by the rectangle's origin.
        {NotchEdge::right,
         {100, 40, 60, 200},
         {{160, 40}, {150, 50}, {120, 50}, {100, 70}, {100, 210}, {120, 230}, {150, 230}, {160, 240}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(toRaw(c.edge).toStdString());
        const QPainterPath path = SideNotchShape{c.edge, 10, 20}.path(c.rect);
        EXPECT_TRUE(passesThrough(path, c.points));
        EXPECT_EQ(path.boundingRect(), c.rect);
        EXPECT_TRUE(path.contains(c.rect.center()));
    }
    // The attached side is the one the ears touch: on the right edge, not the rectangle's corner
    // inside the ear.
    const QPainterPath right = SideNotchShape{NotchEdge::right, 10, 20}.path({0, 0, 60, 200});
    EXPECT_FALSE(right.contains(QPointF(1, 1)));
    EXPECT_TRUE(right.contains(QPointF(59, 5)));
}

TEST(SideNotchShape, RadiiGiveWayToSmallRectangles)
{
    // No ears: the far corners alone are rounded.
    EXPECT_TRUE(passesThrough(SideNotchShape{NotchEdge::right, 0, 20}.path({0, 0, 60, 200}),
                              {{60, 0}, {20, 0}, {0, 20}, {0, 180}, {20, 200}, {60, 200}}));
    // A corner beyond half the depth: half the depth.
    EXPECT_TRUE(passesThrough(SideNotchShape{NotchEdge::right, 10, 100}.path({0, 0, 60, 200}),
                              {{30, 10}, {0, 40}}));
    // Too shallow for corner and ear: the ear takes what the corner leaves.
    EXPECT_TRUE(passesThrough(SideNotchShape{NotchEdge::right, 15, 20}.path({0, 0, 25, 200}),
                              {{25, 0}, {12.5, 12.5}, {0, 25}}));
    // Too short: ears of half the length, no far corners.
    EXPECT_TRUE(passesThrough(SideNotchShape{NotchEdge::right, 10, 20}.path({0, 0, 60, 16}),
                              {{52, 8}, {0, 8}}));
}

} // namespace SideNotchShapeTests
