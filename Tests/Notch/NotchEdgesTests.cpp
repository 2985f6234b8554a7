/*
 * Checks how a notch is tied to a screen edge: the edge's stored name, axis and texts, the choice
 * of screen, and the frame of the panel there. Frames are computed with the origin at the bottom
 * left and y pointing up, then flipped into Qt's coordinates, so the expected values come in
 * pairs. The along axis runs down a side edge and rightwards on the top and bottom edges. Offsets,
 * handle reaches and visible ranges are all measured on it.
 */
#include "Notch/NotchGeometry.h"
#include "Notch/NotchPlacement.h"
#include "TestSupport/AppLanguageScope.h"

#include "NotchTesting.h"

#include <gtest/gtest.h>

namespace NotchEdgesTests {

using NotchTesting::FakeScreen;

TEST(NotchEdges, StoredNamesAxesAndCardDirections)
{
    // Compares order as well as content, so a new edge has to be added to both lists in the same
    // place.
    EXPECT_EQ(std::vector<NotchEdge>(NotchEdges::all.begin(), NotchEdges::all.end()), allCases<NotchEdge>());
    struct Case
    {
        NotchEdge edge;
        const char *raw;
        bool vertical;
        QPointF along;
        TooltipDirection direction;
        const char *title;
    };
    const Case cases[] = {
        {NotchEdge::right, "right", true, {0, 1}, TooltipDirection::leading, "Right"},
        {NotchEdge::left, "left", true, {0, 1}, TooltipDirection::trailing, "Left"},
        {NotchEdge::top, "top", false, {1, 0}, TooltipDirection::down, "Top"},
        {NotchEdge::bottom, "bottom", false, {1, 0}, TooltipDirection::up, "Bottom"},
    };
    // The titles below are English, so the language is fixed for the length of the test.
    Testing::AppLanguageScope english(QStringLiteral("en"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(toRaw(c.edge), QString::fromLatin1(c.raw));
        EXPECT_EQ(fromRaw<NotchEdge>(QString::fromLatin1(c.raw)), c.edge);
        EXPECT_EQ(NotchEdges::isVertical(c.edge), c.vertical);
        EXPECT_EQ(NotchEdges::alongDirection(c.edge), c.along);
        EXPECT_EQ(NotchEdges::tooltipDirection(c.edge), c.direction);
        EXPECT_EQ(NotchEdges::title(c.edge), QString::fromLatin1(c.title));
        EXPECT_FALSE(NotchEdges::explanation(c.edge).isEmpty());
        // Points out of the notch, on the depth axis: the other one.
        const QPointF out = NotchEdges::outwardDirection(c.edge);
        // A zero dot product means the two directions are perpendicular. For the right edge, along
        // is (0, 1), which forces the y part of out to be 0.
        EXPECT_EQ(out.x() * c.along.x() + out.y() * c.along.y(), 0);
    }
    // Stored names match exactly: another case, a leading space or an empty string gives no edge
    // rather than a default.
    for (const char *other : {"Right", "", " top", "middle"})
        EXPECT_EQ(fromRaw<NotchEdge>(QString::fromLatin1(other)), std::nullopt) << other;
}

TEST(NotchEdges, TextsFollowTheApplicationLanguage)
{
    Testing::AppLanguageScope french(QStringLiteral("fr"));
    EXPECT_NE(NotchEdges::title(NotchEdge::right), QStringLiteral("Right"));
    // Ten characters are compared because that is the length of the English opening words.
    EXPECT_NE(NotchEdges::explanation(NotchEdge::top).left(10), QStringLiteral("A wide bar"));
}

TEST(NotchPlacement, PanelSizeAndAlongCoordinate)
{
    // The arguments are the length along the edge and then the depth, so a side edge swaps them
    // into width 80 and height 300.
    EXPECT_EQ(NotchPlacement::panelSize(NotchEdge::right, 300, 80), QSizeF(80, 300));
    EXPECT_EQ(NotchPlacement::panelSize(NotchEdge::top, 300, 80), QSizeF(300, 80));
    // The point (10, 20) gives its y on a side edge and its x on the top or bottom.
    for (NotchEdge edge : NotchEdges::all)
        EXPECT_EQ((NotchPlacement{edge, {}}.along({10, 20})), NotchEdges::isVertical(edge) ? 20 : 10);
}

TEST(NotchGeometry, PreferredScreen)
{
    // The second screen is left without an identifier, so it can only be chosen as the active one.
    FakeScreen a({0, 0, 100, 100}, QStringLiteral("A")), b({100, 0, 100, 100}),
        c({200, 0, 100, 100}, QStringLiteral("C"));
    const QList<FakeScreen *> screens{&a, &b, &c};
    const auto pinned = [](const char *id) { return DisplayPreference::display(QString::fromLatin1(id)); };
    // A pinned display wins over the active screen passed as the last argument.
    EXPECT_EQ(NotchGeometry::preferredScreen(screens, pinned("C"), &a), &c);
    EXPECT_EQ(NotchGeometry::preferredScreen(screens, pinned("nobody"), &b), &b);
    // With neither a match nor an active screen, the first in the list is taken.
    EXPECT_EQ(NotchGeometry::preferredScreen(screens, pinned("nobody"), static_cast<FakeScreen *>(nullptr)), &a);
    EXPECT_EQ(NotchGeometry::preferredScreen(screens, DisplayPreference::followActiveWindow(), &c), &c);
    EXPECT_EQ(NotchGeometry::preferredScreen(QList<FakeScreen *>{}, pinned("A"), static_cast<FakeScreen *>(nullptr)),
              nullptr);
}

// Frames in screen coordinates (origin bottom-left, y up), converted to Qt's for the window.
TEST(NotchGeometry, PanelFrameOnEveryEdge)
{
    const QRectF screen(0, 0, 1440, 900);
    const ScreenCoordinates qt(QRectF(0, 0, 1440, 900));
    struct Case
    {
        NotchEdge edge;
        QSizeF size;
        // The slack widens the allowed range at both ends. The leading reach is then taken off at
        // the top or left end, and the trailing reach at the bottom or right end.
        double offset, slack, leading, trailing;
        QRectF expected;   // screen coordinates
        QRectF expectedQt; // Qt's coordinates
    };
    // For a side notch 300 long on the 900 high screen, with slack 50, leading 20 and trailing 29,
    // y runs from -50 + 29 = -21 up to 900 + 50 - 300 - 20 = 630. Along the top, x runs from -50 +
    // 20 = -30 to 1440 + 50 - 300 - 29 = 1161. Centring the 301 long panel gives (900 - 301) / 2 =
    // 299.5, hence 300.
    const Case cases[] = {
        // Centred, size rounded up, origin's half rounded away from zero.
        {NotchEdge::right, {80.4, 300.2}, 0, 0, 0, 0, {1359, 300, 81, 301}, {1359, 299, 81, 301}},
        {NotchEdge::left, {80.4, 300.2}, 0, 0, 0, 0, {0, 300, 81, 301}, {0, 299, 81, 301}},
        {NotchEdge::top, {300.2, 80.4}, 0, 0, 0, 0, {570, 819, 301, 81}, {570, 0, 301, 81}},
        {NotchEdge::bottom, {300.2, 80.4}, 0, 0, 0, 0, {570, 0, 301, 81}, {570, 819, 301, 81}},
        // A positive offset moves a side notch down and a top or bottom notch to the right.
        {NotchEdge::right, {80, 300}, 100, 0, 0, 0, {1360, 200, 80, 300}, {1360, 400, 80, 300}},
        {NotchEdge::bottom, {300, 80}, 100, 0, 0, 0, {670, 0, 300, 80}, {670, 820, 300, 80}},
        // Far offsets stop at the screen widened by the slack, less the handles' reach.
        {NotchEdge::left, {80, 300}, 5000, 50, 20, 29, {0, -21, 80, 300}, {0, 621, 80, 300}},
        {NotchEdge::left, {80, 300}, -5000, 50, 20, 29, {0, 630, 80, 300}, {0, -30, 80, 300}},
        {NotchEdge::top, {300, 80}, -5000, 50, 20, 29, {-30, 820, 300, 80}, {-30, 0, 300, 80}},
        {NotchEdge::top, {300, 80}, 5000, 50, 20, 29, {1161, 820, 300, 80}, {1161, 0, 300, 80}},
        // Taller than the screen and both slacks: the lower bound.
        {NotchEdge::right, {80, 1200}, 0, 100, 0, 0, {1360, -100, 80, 1200}, {1360, -200, 80, 1200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(toRaw(c.edge).toStdString() + " offset " + std::to_string(c.offset));
        const QRectF frame =
            NotchGeometry::panelFrame(screen, c.size, c.edge, c.offset, c.slack, c.leading, c.trailing);
        EXPECT_EQ(frame, c.expected);
        // The flip turns a rectangle's y into 900 - (y + height), for example 900 - (300 + 301) =
        // 299.
        EXPECT_EQ(qt.toQt(frame), c.expectedQt);
        EXPECT_EQ(qt.fromQt(c.expectedQt), frame);
    }
}

TEST(NotchGeometry, ScreenCoordinatesAcrossDisplays)
{
    // The primary display at Qt's origin, a taller one to its right.
    const ScreenCoordinates coordinates(QRect(0, 0, 1440, 900));
    // The flip uses the primary display's height even for other displays, so the taller one
    // reaches below zero: 900 - 1080 = -180.
    const QRectF right = coordinates.fromQt(QRectF(1440, 0, 1920, 1080));
    EXPECT_EQ(right, QRectF(1440, -180, 1920, 1080));
    // Its top lies at -180 + 1080 = 900, so the panel starts at 820 and lands on Qt's 0. The x is
    // 1440 + (1920 - 300) / 2 = 2250.
    const QRectF top = NotchGeometry::panelFrame(right, {300, 80}, NotchEdge::top, 0, 0, 0, 0);
    EXPECT_EQ(coordinates.toQt(top), QRectF(2250, 0, 300, 80));
    const QRectF bottom = NotchGeometry::panelFrame(right, {300, 80}, NotchEdge::bottom, 0, 0, 0, 0);
    EXPECT_EQ(coordinates.toQt(bottom), QRectF(2250, 1000, 300, 80));
    EXPECT_EQ(coordinates.toQt(coordinates.fromQt(QPointF(1500, 20))), QPointF(1500, 20));
    // A point has no height to subtract, so Qt's top line becomes y 900.
    EXPECT_EQ(coordinates.fromQt(QPointF(10, 0)), QPointF(10, 900));
    // A primary display that does not start at Qt's origin.
    const ScreenCoordinates shifted(QRect(100, 50, 800, 600));
    EXPECT_EQ(shifted.fromQt(QRectF(100, 50, 800, 600)), QRectF(0, 0, 800, 600));
}

TEST(NotchGeometry, VisibleAlongRange)
{
    const QRectF screen(0, 0, 1440, 900);
    // A side panel hanging 50 points below the screen: its top 350 points are visible.
    EXPECT_EQ(NotchGeometry::visibleAlongRange({1359, -50, 81, 400}, screen, NotchEdge::right), (AlongRange{0, 350}));
    // Hanging 40 above: visible from 40 down.
    EXPECT_EQ(NotchGeometry::visibleAlongRange({0, 540, 81, 400}, screen, NotchEdge::left), (AlongRange{40, 400}));
    // On a horizontal edge the range is counted from the panel's left end: 100 points are cut off
    // there, and the rest up to 400 is on screen.
    EXPECT_EQ(NotchGeometry::visibleAlongRange({-100, 819, 400, 81}, screen, NotchEdge::top), (AlongRange{100, 400}));
    // A panel wholly beside the screen gives no range at all, which differs from an empty one.
    EXPECT_EQ(NotchGeometry::visibleAlongRange({2000, 0, 400, 81}, screen, NotchEdge::bottom), std::nullopt);
}

} // namespace NotchEdgesTests
