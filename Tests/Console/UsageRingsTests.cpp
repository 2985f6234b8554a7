/*
 * Checks the console's row of usage rings at two levels. UsageRingsHover is driven with plain
 * points and a manual clock, to pin which ring the pointer takes and when it lets go. UsageRings
 * is tested as a real widget inside Row: readings put in the model become cells, a mouse move over
 * the row picks a reading and shows its card in the host, and a click asks for a refresh. The
 * static helpers that give a card its environment and request are called directly, without a
 * widget.
 */
#include "Console/Views/UsageRings.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/Cards/TooltipCardWidget.h"
#include "Features/Views/ProviderCell.h"
#include "Notch/NotchTesting.h"
#include "TestSupport/Testing.h"

#include <QCursor>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace UsageRingsTests {

using NotchTesting::reading;

// Two cells 12 points apart, as the row lays them out.
std::vector<std::pair<QString, QRectF>> twoCells()
{
    // The first cell spans x 0 to 60 and the second 72 to 132, so the middle of the gap is x = 66.
    return {{QStringLiteral("a"), QRectF(0, 0, 60, 26)}, {QStringLiteral("b"), QRectF(72, 0, 60, 26)}};
}

TEST(UsageRingsHover, ThePointerTakesTheNearestRingWithinSixPointsAndLeavesAfterAQuarterSecond)
{
    Async::ManualClock clock;
    int changes = 0;
    UsageRingsHover hover(clock, [&] { ++changes; });
    hover.setCellFrames(twoCells());

    // In the gap, 5 points right of the first cell: that ring's card.
    hover.pointerMoved({65, 13});
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("a"));
    EXPECT_EQ(changes, 1);
    // Halfway, 6 points from both: the first in display order wins; past it, the second.
    hover.pointerMoved({66, 13});
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("a"));
    // At 66.5 the first cell is 6.5 points away and the second 5.5, so just the second is within
    // reach.
    hover.pointerMoved({66.5, 13});
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b")) << "moving to the next ring swaps the card at once";

    // In the row but far from every cell: the card stays for 0.25 s, then goes.
    hover.pointerMoved({100, 40});
    // The point lies 14 points below the second cell, out of reach. That starts the delay but does
    // not change the hovered ring yet.
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b"));
    clock.advance(249ms);
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b"));
    clock.advance(1ms);
    EXPECT_EQ(hover.hoveredID(), std::nullopt);

    // Leaving the row asks for the same delayed hide.
    hover.pointerMoved({10, 10});
    hover.pointerLeft();
    clock.advance(250ms);
    EXPECT_EQ(hover.hoveredID(), std::nullopt);
}

TEST(UsageRingsHover, APendingHideFindsAnotherRingOrThePointerOnTheCardAndDoesNothing)
{
    Async::ManualClock clock;
    UsageRingsHover hover(clock, [] {});
    hover.setCellFrames(twoCells());

    // From the first ring past the gap's reach, then onto the second: the first's hide is void.
    hover.pointerMoved({10, 10});
    hover.pointerMoved({30, 60});
    // The move before this one, to 34 points below the first cell, started a hide. Running the
    // clock past 250 ms shows that it does not take away the ring reached since.
    hover.pointerMoved({80, 10});
    clock.advance(300ms);
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b"));

    // Down onto the card within the quarter second keeps it.
    hover.pointerLeft();
    clock.advance(100ms);
    hover.cardEntered();
    // The hide asked for by pointerLeft would fall due 150 ms into this step; the pointer being on
    // the card keeps it from clearing the ring.
    clock.advance(500ms);
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b"));
    EXPECT_TRUE(hover.cardHovered());

    // Off the card and back onto a ring within the delay: still shown.
    hover.cardLeft();
    clock.advance(100ms);
    // cardLeft started a new delay 100 ms ago, and being over the second cell again keeps its
    // ring.
    hover.pointerMoved({80, 10});
    clock.advance(500ms);
    EXPECT_EQ(hover.hoveredID(), QStringLiteral("b"));

    // Off the card for good: gone a quarter second later.
    hover.pointerLeft();
    // The three calls come at one instant, so 250 ms is the full delay after cardLeft. The empty
    // clock afterwards shows that no timer of the earlier moves is left.
    hover.cardEntered();
    hover.cardLeft();
    clock.advance(250ms);
    EXPECT_EQ(hover.hoveredID(), std::nullopt);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(UsageRingsHover, FramesOfRingsThatHaveGoneClaimNothing)
{
    Async::ManualClock clock;
    UsageRingsHover hover(clock, [] {});
    hover.setCellFrames(twoCells());
    // New frames replace the whole list: {10, 10} lay in a before and lies in b now, and a has no
    // frame any more.
    hover.setCellFrames({{QStringLiteral("b"), QRectF(0, 0, 60, 26)}});
    EXPECT_EQ(hover.ringAt({10, 10}), QStringLiteral("b"));
    EXPECT_EQ(hover.cellFrame(QStringLiteral("a")), std::nullopt);
}

// A row of rings in a window-sized host, as the console toolbar hosts it.
struct Row
{
    // The model is passed on by reference and has to outlive the row, so the tests declare it
    // first. Motion is reduced by default, which lets a test expect the card at full opacity in
    // its final place without stepping an animation.
    explicit Row(NotchViewModel &model, NotchViewModel::RefreshAction refresh = {}, bool reduceMotion = true)
    {
        env.colorScheme = ColorScheme::dark;
        env.accessibilityReduceMotion = reduceMotion;
        // The host owns the ring widget as its Qt parent. It is declared after clock and env and
        // so destroyed before them, which means the widget does not outlive the clock it was
        // given.
        rings = new UsageRings(model, std::move(refresh), NotchCards::factory(), env, clock, &host);
        rings->move(20, 7);
        host.resize(800, 500);
        // The real cursor is parked far off before the window is shown, so that it does not start
        // a hover of its own.
        QCursor::setPos(3000, 3000);
        host.show();
        Testing::drain();
    }

    QPoint centreOf(int cell) const
    {
        const ProviderCellView *view = rings->cells().at(cell);
        // The centre is mapped to the row's coordinates because the tests send their mouse events
        // to the row and not to the cell.
        return view->mapTo(rings, view->frameRect().center().toPoint());
    }

    Async::ManualClock clock;
    ViewEnvironment env;
    QWidget host;
    UsageRings *rings = nullptr;
};

TEST(UsageRings, OneRingPerReadingInOrderWithItsFigureBesideIt)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.4}), reading(QStringLiteral("codex"), {0.9})});
    Row row(*model);

    const std::vector<ProviderCellView *> cells = row.rings->cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->state().value().snapshot.id, QStringLiteral("claude"));
    EXPECT_EQ(cells[1]->state().value().snapshot.id, QStringLiteral("codex"));
    for (const ProviderCellView *cell : cells) {
        EXPECT_TRUE(cell->state().value().labelBeside);
        EXPECT_DOUBLE_EQ(cell->state().value().ringScale, 26.0 / 44.0);
        EXPECT_EQ(cell->state().value().labelFont, UsageRings::labelFont());
    }
    const auto &frames = row.rings->hover().cellFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_DOUBLE_EQ(frames[1].second.left() - frames[0].second.right(), UsageRings::spacing);
    EXPECT_DOUBLE_EQ(frames[0].second.center().y(), frames[1].second.center().y());
    EXPECT_GE(row.rings->width(), int(frames[1].second.right()));

    // A reading that goes takes its ring; the one left keeps its widget.
    ProviderCellView *kept = cells[1];
    model->updateSnapshots({reading(QStringLiteral("codex"), {0.9})});
    ASSERT_EQ(row.rings->cells().size(), 1u);
    // codex moves from index 1 to index 0 and the same pointer has to come back, so a widget
    // follows its reading and not its position.
    EXPECT_EQ(row.rings->cells()[0], kept);
}

TEST(UsageRings, NoReadingsIsAnEmptyRowWithoutACard)
{
    auto model = NotchTesting::model();
    Row row(*model);
    EXPECT_EQ(row.rings->size(), QSize(0, 0));
    EXPECT_EQ(row.rings->sizeHint(), QSize(0, 0));
    EXPECT_EQ(row.rings->card(), nullptr);
}

TEST(UsageRings, HoveringARingShowsTheNotchsOwnCardUnderItAndItGoesWithTheReading)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.4}), reading(QStringLiteral("codex"), {0.9})});
    Row row(*model);
    // A video's picture under the toolbar, a native window that would be drawn over the card.
    QWidget *picture = QWidget::createWindowContainer(new QWindow, &row.host);
    // It fills the host from y = 60 down, where the card reaches, and lower puts it beneath its
    // sibling widgets.
    picture->setGeometry(0, 60, 800, 440);
    picture->show();
    picture->lower();

    QTest::mouseMove(row.rings, row.centreOf(1));
    Testing::drain();
    EXPECT_FALSE(picture->isVisible()) << "the card hides the picture under it";
    auto *card = qobject_cast<TooltipCardWidget *>(row.rings->card());
    ASSERT_NE(card, nullptr) << "the card comes from the notch's card factory";
    // Qt clips a child widget to its parent, so inside the row the card would be cut off. It has
    // to belong to the host.
    EXPECT_EQ(card->parentWidget(), &row.host);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->card().snapshot.id, QStringLiteral("codex"));
    EXPECT_EQ(card->card().direction, TooltipDirection::down);
    EXPECT_FALSE(card->card().showsTail);
    // Six points under the cell, left edges aligned, in the host's coordinates.
    const QRectF frame = *row.rings->hover().cellFrame(QStringLiteral("codex"));
    // cardOrigin works in the row's coordinates. The row sits at (20, 7) in the host, so mapTo
    // adds 20 and 7.
    const QPoint expected = row.rings->mapTo(&row.host, UsageRings::cardOrigin(frame).toPoint());
    EXPECT_EQ(card->pos(), expected);
    EXPECT_DOUBLE_EQ(card->cardOpacity(), 1);

    // The same card moves to the next ring at once.
    QTest::mouseMove(row.rings, row.centreOf(0));
    Testing::drain();
    // One widget serves both rings: the pointer is the same and its content goes from codex to
    // claude.
    EXPECT_EQ(row.rings->card(), card);
    EXPECT_EQ(card->card().snapshot.id, QStringLiteral("claude"));

    // The hovered reading leaves the model: its card goes without waiting.
    model->updateSnapshots({reading(QStringLiteral("codex"), {0.9})});
    Testing::drain();
    // The clock has not been advanced, so this cannot be the quarter-second hide. The card must be
    // hidden and not deleted, as the pointer is still read here.
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(picture->isVisible());
}

TEST(UsageRings, TheCardFadesInFromSixPointsHigherWithTheGlide)
{
    ManualAnimationDriver animations;
    auto model = NotchTesting::model();
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.4})});
    // Motion is on for this row, since the reduced default would skip the stage in between that is
    // checked below.
    Row row(*model, {}, false);

    QTest::mouseMove(row.rings, row.centreOf(0));
    Testing::drain();
    NotchCardWidget *card = row.rings->card();
    ASSERT_NE(card, nullptr);
    const QRectF frame = *row.rings->hover().cellFrame(QStringLiteral("claude"));
    const QPoint settled = row.rings->mapTo(&row.host, UsageRings::cardOrigin(frame).toPoint());
    animations.step(0);
    animations.step(100);
    // Partway through, the opacity equals the presence and the card is still above its settled
    // place. The long last step lets both arrive.
    const double presence = row.rings->cardPresence();
    EXPECT_GT(presence, 0);
    EXPECT_LT(presence, 1);
    EXPECT_NEAR(card->cardOpacity(), presence, 1e-9);
    EXPECT_LT(card->pos().y(), settled.y());
    animations.step(3000);
    EXPECT_EQ(card->pos(), settled);
    EXPECT_DOUBLE_EQ(card->cardOpacity(), 1);
}

TEST(UsageRings, AClickOnARingRefreshesItsProviderAndTheGapDoesNot)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.4}), reading(QStringLiteral("codex"), {0.9})});
    QStringList asked;
    // The callback is a coroutine. Its id is a parameter by value and lives in the coroutine's own
    // frame, while the reference to asked lives in the closure, which must exist for as long as
    // the body runs. asked is declared before the row and so outlives it.
    Row row(*model, [&asked](QString id) -> QCoro::Task<void> {
        asked << id;
        co_return;
    });

    QTest::mouseClick(row.rings, Qt::LeftButton, {}, row.centreOf(1));
    Testing::drain();
    EXPECT_EQ(asked, QStringList{QStringLiteral("codex")});

    const auto &frames = row.rings->hover().cellFrames();
    // The middle of the gap is near enough to hover a ring but lies in no cell, so it must not
    // refresh. The click on the first ring that follows shows that clicks still get through.
    const QPoint gap((frames[0].second.right() + frames[1].second.left()) / 2, frames[0].second.center().y());
    QTest::mouseClick(row.rings, Qt::LeftButton, {}, gap);
    QTest::mouseClick(row.rings, Qt::LeftButton, {}, row.centreOf(0));
    Testing::drain();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("codex"), QStringLiteral("claude")}));
}

TEST(UsageRings, TheNotchsBlackCardKeepsItsLightInkInALightConsole)
{
    auto model = NotchTesting::model();
    model->watchLimit.set(0.6);
    ViewEnvironment light;
    light.colorScheme = ColorScheme::light;
    // The result starts from the console's environment, but the watch limit is taken from the
    // model, so 0.6 has to come through.
    const ViewEnvironment plain = UsageRings::cardEnvironment(*model, light);
    EXPECT_EQ(plain.colorScheme, ColorScheme::dark) << "no host card: the black card needs the dark scheme's ink";
    EXPECT_DOUBLE_EQ(plain.usageWatchLimit, 0.6);

    light.hostColors.card = QColor(250, 250, 250);
    // A card colour from the host lifts the forced dark scheme, and light passes through
    // unchanged.
    EXPECT_EQ(UsageRings::cardEnvironment(*model, light).colorScheme, ColorScheme::light)
        << "a host theme's card follows the console's scheme";
}

TEST(UsageRings, TheCardIsAskedWithTheModelsSettingsAndSessionCap)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading(QStringLiteral("claude"), {0.4}), reading(QStringLiteral("codex"), {0.9})});
    model->resetTimeFormat.set(ResetTimeFormat::remaining);
    model->deepSeekPricingEnabled.set(false);
    qint32 focused = 0;
    model->onFocusSession = [&focused](qint32 pid) { focused = pid; };

    const NotchCardRequest request = UsageRings::cardRequest(*model, model->snapshots().at(1));
    EXPECT_EQ(request.kind, NotchCardRequest::Kind::tooltip);
    EXPECT_EQ(request.snapshot.id, QStringLiteral("codex"));
    EXPECT_EQ(request.direction, TooltipDirection::down);
    // The 2 matches the two readings in the model, although the request is for one of them.
    EXPECT_EQ(request.sessionCap, model->sessionCap(2));
    EXPECT_EQ(request.resetTimeFormat, ResetTimeFormat::remaining);
    EXPECT_FALSE(request.deepSeekPricingEnabled);
    // Equal times need the model's clock to stand still between the two calls.
    EXPECT_EQ(request.now, model->now());
    EXPECT_DOUBLE_EQ(request.tailOffset, 0);
    EXPECT_FALSE(request.showsTail);
    ASSERT_TRUE(request.onFocusSession);
    // The request's callback has to lead to the model's handler; 42 arriving in focused shows that
    // the pid is passed through.
    request.onFocusSession(42);
    EXPECT_EQ(focused, 42);
}

}
