/*
 * Checks the geometry the view model derives from its edge, its readings, the size of the display
 * and the user's scale. The cells and their spacing give the length of the shape, and the expected
 * card height gives the slack and the panel size. Both are bounded by the display, so an unknown
 * display falls back to fixed values. Most tests set the inputs on a fresh model and rebuild the
 * result from the layout's own numbers. Lengths inside the notch are unscaled, while the panel and
 * wake sizes include the scale.
 */
#include "Notch/NotchViewModel.h"

#include "NotchTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace NotchGeometryTests {

using NotchTesting::engine;
using NotchTesting::FakeScreen;
using NotchTesting::L;
using NotchTesting::P;
using NotchTesting::reading;

namespace {
// Ids p0, p1 and so on keep the providers distinct, so n readings become n cells.
QList<ProviderSnapshot> readings(int n)
{
    QList<ProviderSnapshot> list;
    for (int i = 0; i < n; ++i)
        list << reading(QStringLiteral("p%1").arg(i));
    return list;
}

// Builds a model with the given edge and number of cells. The default size is empty, so no screen
// is adopted and the model does not know its display.
std::unique_ptr<NotchViewModel> notch(NotchEdge edge, int cells, QSizeF screen = {0, 0})
{
    auto model = NotchTesting::model();
    model->edge.set(edge);
    model->updateSnapshots(readings(cells));
    if (!screen.isEmpty())
        model->adopt(FakeScreen({0, 0, screen.width(), screen.height()}));
    return model;
}

constexpr double sideCell = P + 54.116239316239316;
}

TEST(NotchGeometry, TopEdgeRowWithoutACameraNotch)
{
    auto model = notch(NotchEdge::top, 5, {1440, 900});
    EXPECT_EQ(model->cellSpacing(5), 31.4017094017094);
    // Five cells of 44, four gaps of 31.4017 and, at each end, 22.4889 + 38.7350: 220 + 125.6068 +
    // 122.4479 = 468.0547.
    EXPECT_NEAR(model->shapeLength(5), 468.0547, 1e-4);
    EXPECT_NEAR(model->cellPitch(), 44 + 31.4017094017094, 1e-9);
    // The first ring lies half a cell, 22, behind the padding and the extra room at the start.
    EXPECT_NEAR(model->ringCenter(0), 22.488888888888887 + 38.73504273504273 + 22, 1e-9);
    EXPECT_NEAR(model->ringCenter(4) - model->ringCenter(0), 4 * model->cellPitch(), 1e-9);
}

TEST(NotchGeometry, SideSpacingShrinksToFitTheDisplayButNeverBelowZero)
{
    // Unknown display, or a single cell: the full spacing.
    EXPECT_EQ(notch(NotchEdge::right, 8)->cellSpacing(8), NotchViewModel::maximumCellSpacing);
    EXPECT_EQ(notch(NotchEdge::right, 1, {1440, 300})->cellSpacing(1), NotchViewModel::maximumCellSpacing);
    // A display this tall has room to spare, and the spacing does not grow beyond its maximum.
    EXPECT_EQ(notch(NotchEdge::left, 3, {1440, 2000})->cellSpacing(3), NotchViewModel::maximumCellSpacing);

    // Eight cells on 1000 points fit only with narrower gaps, the case between full spacing and
    // none.
    auto squeezed = notch(NotchEdge::right, 8, {1440, 1000});
    const double spacing = squeezed->cellSpacing(8);
    EXPECT_GT(spacing, 0);
    EXPECT_LT(spacing, NotchViewModel::maximumCellSpacing);
    // The shape then fills the display less the two slacks exactly.
    const double slack0 = NotchLayout::slack(NotchEdge::right, squeezed->contentCardHeight(0), 1);
    EXPECT_NEAR(squeezed->shapeLength(8), 1000 - 2 * slack0, 1e-9);

    // Eight side cells of more than 54 points each exceed 400 even when they touch, so the spacing
    // stops at 0 and the shape is longer than the display.
    EXPECT_EQ(notch(NotchEdge::right, 8, {1440, 400})->cellSpacing(8), 0);
}

TEST(NotchGeometry, SessionCap)
{
    EXPECT_EQ(notch(NotchEdge::right, 3)->sessionCap(3), 4); // display not known yet
    // However tall the display, the cap ends at 12; a very low one brings it down to 0.
    EXPECT_EQ(notch(NotchEdge::right, 3, {1440, 4000})->sessionCap(3), 12);
    EXPECT_EQ(notch(NotchEdge::top, 3, {1440, 250})->sessionCap(3), 0);
    // In between, the cap is the last count whose tallest card fits the budget.
    auto model = notch(NotchEdge::top, 3, {1440, 700});
    const int cap = model->sessionCap(3);
    // Both bounds are asserted first because the comparison with cap + 1 only means something
    // strictly between them: at 12 the next card might fit as well.
    ASSERT_GT(cap, 0);
    ASSERT_LT(cap, 12);
    const NotchLayout &layout = model->layout();
    EXPECT_LE(layout.maxCardHeight(cap, false, false, false), model->cardBudget(3));
    EXPECT_GT(layout.maxCardHeight(cap + 1, false, false, false), model->cardBudget(3));
}

TEST(NotchGeometry, CardHeights)
{
    // No cells are needed, as cardHeight works on the snapshot passed to it. Its other arguments
    // are the number of sessions and the cap.
    auto model = notch(NotchEdge::right, 0, {1440, 900});
    const NotchLayout &layout = model->layout();
    const ProviderSnapshot plain = reading("claude", {0.2, 0.4});
    const double header = std::max(NotchTesting::T, 17.299145299145298) + 24.068376068376068;
    // Two window rows, the spacing above the first and the gap between them.
    const double rows = 2 * (2 * L + 16.96068376068376) + 7.897435897435898 + 7.521367521367521;
    EXPECT_NEAR(model->cardHeight(plain, 0, 4), header + rows, 1e-9);
    // Sessions: three of five shown, then the overflow line.
    EXPECT_NEAR(model->cardHeight(plain, 5, 3) - model->cardHeight(plain, 0, 3),
                3 * (2 * L + 3.7606837606837606) + 15.982905982905983 + 2 * 7.521367521367521 + L + 7.521367521367521,
                1e-9);
    // A cap of 0 still shows the divider and the overflow line.
    EXPECT_NEAR(model->cardHeight(plain, 2, 0) - model->cardHeight(plain, 0, 0),
                15.982905982905983 + L + 7.521367521367521, 1e-9);

    // A window with money and only a used count is one money row, not also a compact one.
    ProviderSnapshot money = reading("deepseek", {});
    LimitWindow spend;
    spend.id = QStringLiteral("spend");
    spend.used = 12;
    spend.money = UsageMoneyBreakdown{QStringLiteral("USD"), 1.5, 8.5};
    money.windows = {spend};
    EXPECT_NEAR(model->cardHeight(money, 0, 4),
                header + 3 * L + 17.6 + 7.897435897435898, 1e-9);

    // Without windows: the status line.
    ProviderSnapshot empty = reading("kimi", {});
    // The status may be missing. An empty text still takes up one line in bodyTextHeight, so the
    // card keeps room for it.
    EXPECT_NEAR(model->cardHeight(empty, 0, 4),
                header + layout.bodyTextHeight(empty.statusMessage().value_or(QString())) + 7.897435897435898, 1e-9);
}

TEST(NotchGeometry, LocalCellsReserveNoSessionRowsProviderCellsAlwaysDo)
{
    auto model = notch(NotchEdge::right, 0, {1440, 900});
    model->updateSnapshots({engine("lmstudio", {"gemma"})});
    const ProviderSnapshot local = model->snapshots()[0];
    // The session count makes no difference to a local model's card.
    EXPECT_EQ(model->cardHeight(local, 5, 4), model->cardHeight(local, 0, 4));
    // With only local cells, the content height therefore ignores the cap too.
    EXPECT_EQ(model->contentCardHeight(4), model->cardHeight(local, 0, 4));

    model->updateSnapshots({reading("claude")});
    // Without a single session, the content height counts cap rows and the overflow line.
    EXPECT_NEAR(model->contentCardHeight(3) - model->cardHeight(model->snapshots()[0], 0, 3),
                model->layout().sessionListHeight(3, true), 1e-9);
}

TEST(NotchGeometry, TheEstimateCountsTheSessionsUnderTheCellsOwnID)
{
    // The tall display keeps the cap above two, so both sessions are listed and no overflow line
    // is added.
    auto model = notch(NotchEdge::right, 0, {1440, 4000});
    model->updateSnapshots({reading("claude")});
    const ProviderSnapshot claude = model->snapshots()[0];
    const double alone = model->cardHeightEstimate(claude);
    const AgentSession busy{QStringLiteral("claude.7"), QStringLiteral("x"), QString(), AgentSession::State::busy,
                            std::nullopt, QDateTime::currentDateTimeUtc(), 7};
    // The estimate looks up the list by the provider's id and counts its entries, so the same
    // session given twice makes two rows.
    model->sessions.set({{QStringLiteral("claude"), {busy, busy}}});
    EXPECT_NEAR(model->cardHeightEstimate(claude) - alone, model->layout().sessionListHeight(2, false), 1e-9);
}

TEST(NotchGeometry, PanelSizeAndSlack)
{
    auto model = notch(NotchEdge::top, 5, {1440, 900});
    const double cardHeight = model->placementCardHeight(5);
    const double slack = model->slack(5);
    EXPECT_EQ(slack, NotchLayout::slack(NotchEdge::top, cardHeight, 1));
    const QSizeF size = model->panelSize(5);
    // The shape sits in the middle of the panel with one slack on each side.
    EXPECT_NEAR(size.width(), model->shapeLength(5) + 2 * slack, 1e-9);
    EXPECT_NEAR(size.height(), model->layout().bodyDepth(NotchEdge::top) + cardHeight + 28.205128205128204 + 10.52991452991453,
                1e-9);
    // The size scale scales the notch, not the card's room.
    model->sizeScale.set(2);
    // Only the body depth doubles. The 38.73504273504273 is the sum of the two card distances in
    // the check above and stays unscaled.
    EXPECT_NEAR(model->panelSize(5).height(),
                2 * model->layout().bodyDepth(NotchEdge::top) + model->placementCardHeight(5) + 38.73504273504273, 1e-9);
    // A side edge swaps the axes.
    auto side = notch(NotchEdge::left, 2, {1440, 900});
    // On a side edge the card opens sideways, so the width takes a fixed amount instead of the
    // card's height.
    EXPECT_NEAR(side->panelSize(2).width(), side->layout().bodyDepth(NotchEdge::left) + 264.37606837606836, 1e-9);
}

TEST(NotchGeometry, CardsStayOnTheVisiblePartOfThePanel)
{
    auto model = notch(NotchEdge::top, 5, {1440, 900});
    // Ring centres are measured from the start of the shape, which begins one slack into the
    // panel.
    const double centre = model->ringCenter(0) + model->slack(5);
    EXPECT_EQ(model->tooltipAlong(0, 100), centre);
    model->visibleAlongRange.set(AlongRange{200, 900});
    // The card is 100 long and must start at 200 or later, so its centre cannot be below 200 + 50
    // = 250.
    EXPECT_EQ(model->tooltipAlong(0, 100), 250); // pushed in to lie fully on screen
    model->visibleAlongRange.set(AlongRange{0, 900});
    EXPECT_EQ(model->tooltipAlong(0, 100), centre);
    model->visibleAlongRange.set(AlongRange{0, 500});
    // Half of 400 is taken off the visible end: 500 - 200 = 300.
    EXPECT_EQ(model->tooltipAlong(4, 400), 300); // the last ring's card stops at the visible end
    model->visibleAlongRange.set(AlongRange{100, 300});
    // The range is 200 long and the card 400, so it cannot fit; the middle of the range is (100 +
    // 300) / 2 = 200.
    EXPECT_EQ(model->tooltipAlong(2, 400), 200); // longer than the range: centred on it
}

TEST(NotchGeometry, FoldedNotchAndItsWakeArea)
{
    auto plain = notch(NotchEdge::right, 3, {1440, 900});
    plain->sizeScale.set(0.8);
    // The folded size ignores the scale, which only enters in the wake area below.
    EXPECT_EQ(plain->notchLength(), 78.97435897435898);
    EXPECT_EQ(plain->notchDepth(), 9.777777777777779);
    EXPECT_NEAR(plain->wakeLength(), 78.97435897435898 * 0.8, 1e-9);
    // The depth gains a fixed margin after scaling: about 7.82 + 33.85 = 41.67.
    EXPECT_NEAR(plain->wakeDepth(), 9.777777777777779 * 0.8 + 33.84615384615385, 1e-9);
    plain->sizeScale.set(0.1);
    // Scaled by 0.1 the length would be only about 7.9, so the minimum applies and a tiny notch
    // can still be reached.
    EXPECT_EQ(plain->wakeLength(), 33.84615384615385);
    plain->isExpanded.set(true);
    // Once expanded, the same getters describe the full shape rather than the folded one.
    EXPECT_EQ(plain->notchLength(), plain->shapeLength(3));
    EXPECT_EQ(plain->notchDepth(), 69.94871794871794);
}

TEST(NotchGeometry, HandlesWithoutACameraNotch)
{
    auto model = notch(NotchEdge::right, 3, {1440, 900});
    model->sizeScale.set(1.25);
    const double length = model->shapeLength(3);
    EXPECT_EQ(model->orbAlong(), length);
    EXPECT_EQ(model->orbInset(), 38.73504273504273);
    EXPECT_EQ(model->orbArcRadius(), 28.58119658119658);
    // Points are given as along and depth. The settings handle sits at the far end of the shape
    // and the move handle at its start, both at the same inset.
    EXPECT_EQ(model->orbHandlePoints(), (QList<QPointF>{{length, 38.73504273504273}}));
    EXPECT_EQ(model->moveHandlePoints(), (QList<QPointF>{{0, 38.73504273504273}}));
    // The reach is scaled and then rounded up: 28.58 * 1.25 is about 35.73, hence 36.
    EXPECT_EQ(model->trailingExtent(), std::ceil(28.58119658119658 * 1.25));
    EXPECT_EQ(model->leadingExtent(), model->trailingExtent());
    model->showsMoveHandle.set(false);
    EXPECT_TRUE(model->moveHandlePoints().isEmpty());
    // Without its move handle the start needs no room, so the notch may go further towards that
    // end.
    EXPECT_EQ(model->leadingExtent(), 0);
}

} // namespace NotchGeometryTests
