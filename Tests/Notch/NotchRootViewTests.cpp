/*
 * Checks how the notch's root view turns its model's state into a picture: which card shows and
 * where, how the parts move while it folds and unfolds, and which pixels it paints. Some tests
 * call the static look() on a model alone. Others show a real view in a Host, move a hand-driven
 * clock, then read the presented values, grab the image or count paint events. The usual path is
 * to build a model, show the view, change a model property, advance the clock past the motion and
 * check. Cards come from a recording factory, so the tests see what the view asks for without real
 * card widgets.
 */
#include "DesignSystem/AppearanceCenter.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "DesignSystem/NotchMotion.h"
#include "Notch/Views/NotchEnvironment.h"
#include "Notch/Views/NotchRootView.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include "NotchTesting.h"

#include <QCursor>
#include <QTest>
#include <gtest/gtest.h>

namespace NotchRootViewTests {

using NotchTesting::FakeScreen;
using NotchTesting::reading;

namespace {
const QSizeF screenSize(1512, 982);

// The scheme is fixed to light, so results do not hang on the desktop's setting. Motion stays on
// unless a test asks for it to be reduced.
ViewEnvironment environment(bool reduceMotion = false)
{
    ViewEnvironment env;
    env.colorScheme = ColorScheme::light;
    env.accessibilityReduceMotion = reduceMotion;
    return env;
}

// Gives a folded notch whose cells are named by index: cell i has the id "p" and i and a used
// fraction of 0.1 × (i + 1), so the third cell is "p2" at 0.3. Tests use these ids to ask for one
// cell's opacity or to aim an alert.
std::unique_ptr<NotchViewModel> notch(NotchEdge edge, int cells)
{
    auto model = NotchTesting::model();
    model->edge.set(edge);
    model->adopt(FakeScreen({QPointF(), screenSize}));
    QList<ProviderSnapshot> list;
    for (int i = 0; i < cells; ++i)
        list << reading(QStringLiteral("p%1").arg(i), {0.1 * (i + 1)});
    model->updateSnapshots(list);
    return model;
}

// Reckons with the model's cell count at the time of the call, so a size taken earlier no longer
// fits once the number of readings changes.
QSizeF panelOf(const NotchViewModel &model)
{
    return model.panelSize(model.cellCount());
}

// A view in its panel, shown offscreen.
struct Host
{
    // The view works on the caller's model by reference, so the model has to be declared before
    // the Host and outlive it.
    explicit Host(NotchViewModel &model, bool reduceMotion = false) : view(model, environment(reduceMotion))
    {
        const QSizeF panel = panelOf(model);
        // The panel's size is fractional; rounding up keeps its last part of a pixel inside the
        // widget.
        view.setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
        // The pointer is parked far from where the view will appear before it is shown, so that a
        // real hover does not disturb the hover state a test sets on the model.
        QCursor::setPos(5000, 5000);
        view.move(100, 100);
        view.show();
        // Lets the events of the first show be handled here, before a test starts to look or
        // count.
        QCoreApplication::processEvents();
    }
    NotchRootView view;
};

// Records what the root view asks of its cards.
class RecordingCard final : public NotchCardWidget
{
public:
    using NotchCardWidget::NotchCardWidget;
    // Requests are appended, not replaced, so back() is the latest one. Adding another may move
    // the vector's storage, so a reference into it should not be kept across a model change.
    void setRequest(const NotchCardRequest &r, const ViewEnvironment &) override { requests.push_back(r); }
    // Only the last offset is kept, which lets a test read where the tail is in the middle of a
    // glide.
    void setTailOffset(double offset) override { tail = offset; }
    std::vector<NotchCardRequest> requests;
    double tail = 0;
};

// The parent widget owns each card; the vector merely watches it through a QPointer, which turns
// null when the card is deleted. The factory holds the vector by reference, so the vector must be
// alive whenever a card is made.
NotchCardFactory recordCards(std::vector<QPointer<RecordingCard>> &made)
{
    return [&made](NotchCardRequest::Kind, QWidget *parent) {
        made.push_back(new RecordingCard(parent));
        return made.back().data();
    };
}
}

// Uses look() alone, with no window and no clock, so the numbers are the places at rest.
TEST(NotchRootView, CardsOpenIntoTheScreenBesideTheirRing)
{
    // A right-edge notch of four cells, the third hovered: the card lies to its left.
    auto model = notch(NotchEdge::right, 4);
    model->isExpanded.set(true);
    model->hoveredIndex.set(2);
    const QSizeF panel = panelOf(*model);
    const NotchRootLook look = NotchRootView::look(*model, panel, environment());
    ASSERT_TRUE(look.card);
    EXPECT_EQ(look.card->kind, NotchCardRequest::Kind::tooltip);
    EXPECT_EQ(NotchEdges::tooltipDirection(model->edge()), TooltipDirection::leading);
    // From the panel's right edge inward come the drawn depth, a gap of 10.5299 and half the card:
    // 253.8462 / 2 = 126.9231. That width already holds the tail, 225.6410 + 28.2051, since the
    // tail points sideways here.
    EXPECT_NEAR(look.card->centre.x(), panel.width() - (model->notchDrawnDepth() + 10.5299 + 126.9231), 1e-3);
    const double estimate = model->cardHeightEstimate(model->snapshots()[2]);
    // The card's centre along the edge need not be the ring's centre. tailOffset carries the
    // difference, which is why the sum of the two is compared with the ring further down.
    EXPECT_NEAR(look.card->centre.y(), model->tooltipAlong(2, estimate), 1e-9);
    EXPECT_EQ(look.card->size, QSizeF(253.84615384615384, estimate));
    // The tail points at the ring's centre.
    EXPECT_NEAR(look.card->centre.y() + look.card->tailOffset, model->slack(4) + model->ringCenter(2), 1e-9);

    // On the top edge it opens downward, as deep as its estimate and its tail.
    auto top = notch(NotchEdge::top, 4);
    top->isExpanded.set(true);
    top->hoveredIndex.set(1);
    const NotchRootLook down = NotchRootView::look(*top, panelOf(*top), environment());
    const double height = top->cardHeightEstimate(top->snapshots()[1]);
    // The axes swap on the top edge: the 28.2051 of the tail now adds to the height, and the width
    // is the bare 225.6410. Half of the lengthened height gives the centre.
    EXPECT_NEAR(down.card->centre.y(), top->notchDrawnDepth() + 10.5299 + (height + 28.2051) / 2, 1e-3);
    EXPECT_EQ(down.card->size, QSizeF(225.64102564102564, height + 28.205128205128204));
}

// Walks the order of choice on one model: folded shows nothing, then a hovered index decides, and
// an alert shows only when no index is hovered. The steps build on each other, so moving one
// changes what the later ones check.
TEST(NotchRootView, WhichCardShows)
{
    auto model = notch(NotchEdge::bottom, 3);
    UsageAlertEvent alert;
    alert.providerID = QStringLiteral("p2");
    model->activeResetAlert.set(alert);
    // Works out the look afresh at each call, panel size included, so every check sees the model
    // as it stands then.
    const auto card = [&] { return NotchRootView::look(*model, panelOf(*model), environment()).card; };
    EXPECT_FALSE(card()); // folded: no card, even with an alert
    model->isExpanded.set(true);
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->kind, NotchCardRequest::Kind::resetAlert);
    EXPECT_EQ(card()->index, 2);
    EXPECT_EQ(card()->size, QSizeF(225.64102564102564, 107.17948717948718));
    model->hoveredIndex.set(0); // a hovered cell wins over the alert
    EXPECT_EQ(card()->kind, NotchCardRequest::Kind::tooltip);
    // The alert is still set, yet it does not come back: index 7 of three cells counts as hovering
    // and leaves no card, rather than falling through to the alert.
    model->hoveredIndex.set(7); // outside the cells: no card
    EXPECT_FALSE(card());
    // The hover has to be cleared first, or the alert set next would stay hidden behind it.
    model->hoveredIndex.set(std::nullopt);
    alert.providerID = QStringLiteral("nobody"); // an unknown provider's alert points at cell 0
    model->activeResetAlert.set(alert);
    EXPECT_EQ(card()->index, 0);
    EXPECT_EQ(card()->snapshot.id, QStringLiteral("p0"));
    model->updateSnapshots({}); // no cells at all: the tail reckons with a demo reading
    ASSERT_TRUE(card());
    EXPECT_FALSE(card()->snapshot.id.isEmpty());
}

// Unfolded, the scale is 1; folded, it is 121 / 76, about 1.59. The handles therefore start
// oversized and come down to their own size as the notch opens.
TEST(NotchRootView, TheFoldedHandlesGrowOutOfThePill)
{
    auto model = notch(NotchEdge::top, 3);
    model->isExpanded.set(true);
    EXPECT_EQ(NotchRootView::look(*model, panelOf(*model), environment()).foldedHandleScale, 1);
    EXPECT_EQ(NotchRootView::look(*notch(NotchEdge::left, 1), {400, 400}, environment()).foldedHandleScale, 121.0 / 76);
}

TEST(NotchRootView, DrawsTheBodyOpaqueAndNothingElsewhere)
{
    // The clock is not handed to the view; the view's animations run on it while it exists.
    // Declared before the Host, it is also destroyed after it.
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::top, 3);
    Host host(*model);
    model->isExpanded.set(true);
    clock.run(2000);
    const NotchRootLook &look = host.view.targetLook();
    // Grabbing onto a transparent ground leaves unpainted pixels at alpha 0, which is what the
    // see-through checks read. The image has twice the resolution, but the points asked for stay
    // in the view's coordinates.
    const QImage image = Render::grab(host.view, Qt::transparent, 2);
    // The unfolded body's rectangle in the view's coordinates. It is kept as a value, so it still
    // fits the themed grab at the end, after the notch has folded and opened again.
    const QRectF body = look.bodyFrame(look.bodySize).translated(look.nudge);
    // Inside the body near the edge and between two rings: the opaque black surface.
    EXPECT_TRUE(Render::sameColor(Render::at(image, {body.center().x(), body.top() + 20}), Qt::black));
    // Cell frames are measured from the body's corner, so the midpoint between the first two is
    // added to body.topLeft(). Probing there avoids the rings, which have colours of their own.
    const double gap = (look.cellFrames[0].right() + look.cellFrames[1].left()) / 2;
    EXPECT_TRUE(Render::sameColor(Render::at(image, body.topLeft() + QPointF(gap, body.height() / 2)), Qt::black));
    // Far below the notch, in the room kept for cards: see-through.
    EXPECT_EQ(Render::at(image, {body.center().x(), body.bottom() + 150}).alpha(), 0);
    // The folded notch is a thin pill at the edge: below it, nothing.
    model->isExpanded.set(false);
    clock.run(2000);
    const QImage folded = Render::grab(host.view, Qt::transparent, 2);
    EXPECT_TRUE(Render::sameColor(Render::at(folded, {host.view.width() / 2.0, 4}), Qt::black));
    EXPECT_EQ(Render::at(folded, {host.view.width() / 2.0, 40}).alpha(), 0);
    EXPECT_EQ(Render::at(folded, host.view.targetLook().orbCentre).alpha(), 0); // the orb has merged away

    // Under a console theme the body takes the theme's surface.
    ViewEnvironment themedEnvironment = environment();
    // Only the surface differs from the first environment, so a changed body colour can come from
    // nothing else.
    themedEnvironment.hostColors.surface = QColor(40, 44, 52);
    host.view.setEnvironment(themedEnvironment);
    model->isExpanded.set(true);
    clock.run(2000);
    const QImage themed = Render::grab(host.view, Qt::transparent, 2);
    EXPECT_TRUE(Render::sameColor(Render::at(themed, {body.center().x(), body.top() + 20}), QColor(40, 44, 52)));
}

// Samples the motion at chosen times instead of just its end, so it fails if a delay, a spring or
// the stagger between cells changes.
TEST(NotchRootView, UnfoldingMovesEveryPartWithItsOwnMotion)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::right, 5);
    Host host(*model);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p0")), 0);
    // A folded cell rests 10.53 to the right of its place, which on the right edge is toward the
    // screen's edge, and slides inward as it appears.
    EXPECT_EQ(host.view.presentedCellOffset(QStringLiteral("p0")), QPointF(10.52991452991453, 0));
    const QSizeF folded = host.view.presentedBodySize();
    model->isExpanded.set(true);
    // The zero step starts the motion, so the 100 ms that follow count in full as the 0.1 s given
    // to progress() below.
    clock.step(0);
    clock.step(100);
    // The body with the unfold spring; cell 0 at once, cell 3 only after 0.135 s.
    const double grown = NotchMotion::unfold.progress(0.1);
    // On a side edge the notch's length runs down the screen, so the height is the side that grows
    // from the folded size to notchLength().
    EXPECT_NEAR(host.view.presentedBodySize().height(),
                folded.height() + (model->notchLength() - folded.height()) * grown, 0.5);
    EXPECT_NEAR(host.view.presentedCellOpacity(QStringLiteral("p0")), NotchMotion::contents.progress(0.1), 1e-3);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p3")), 0);
    // Five cells: the orb waits 0.18 s (5 × 0.045 is capped).
    EXPECT_EQ(host.view.presentedOrbOpacity(), 0);
    // Now 0.2 s in, past cell 3's 3 × 0.045 = 0.135 s. This step also proves the cap: uncapped,
    // the orb would wait 5 × 0.045 = 0.225 s and still be at 0.
    clock.step(100);
    EXPECT_GT(host.view.presentedCellOpacity(QStringLiteral("p3")), 0);
    EXPECT_GT(host.view.presentedOrbOpacity(), 0);
    clock.run(3000);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p4")), 1);
    EXPECT_EQ(host.view.presentedCellOffset(QStringLiteral("p4")), QPointF());
    EXPECT_EQ(host.view.presentedOrbOpacity(), 1);
    EXPECT_EQ(host.view.presentedHandleScale(), 1);

    // Two cells: the orb arrives after 0.09 s.
    auto pair = notch(NotchEdge::left, 2);
    Host second(*pair);
    pair->isExpanded.set(true);
    clock.step(0);
    clock.step(80);
    EXPECT_EQ(second.view.presentedOrbOpacity(), 0);
    // Brings the total to 110 ms, so the wait of 2 × 0.045 = 0.09 s is caught between this step
    // and the 80 ms before it.
    clock.step(30);
    EXPECT_GT(second.view.presentedOrbOpacity(), 0);
}

// The clock is never advanced here, so each value can only have reached its end by being set at
// once, both when unfolding and when folding.
TEST(NotchRootView, ReducedMotionDrawsTheEndAtOnce)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::top, 3);
    Host host(*model, true);
    model->isExpanded.set(true);
    EXPECT_EQ(host.view.presentedBodySize(), QSizeF(model->notchLength(), model->notchDepth()));
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p2")), 1);
    EXPECT_EQ(host.view.presentedOrbOpacity(), 1);
    model->isExpanded.set(false);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p2")), 0);
    EXPECT_EQ(host.view.presentedHandleScale(), 121.0 / 76);
}

TEST(NotchRootView, CellsComeAndGoWithTheirReadings)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::bottom, 2);
    Host host(*model);
    model->isExpanded.set(true);
    clock.run(2000);
    // "p0" leaves, "p1" stays and "new" joins. The count remains two, so the Host's fixed size
    // still fits the panel.
    QList<ProviderSnapshot> list = model->snapshots();
    list.removeFirst();
    list << reading(QStringLiteral("new"));
    model->updateSnapshots(list);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("new")), 0); // fades in from the edge
    clock.step(0);
    clock.step(150);
    EXPECT_GT(host.view.presentedCellOpacity(QStringLiteral("new")), 0);
    // "p0" is no longer in the model; the view keeps its cell by id until the fade has ended, so
    // at 150 ms both cells are part way.
    EXPECT_LT(host.view.presentedCellOpacity(QStringLiteral("p0")), 1); // fading out
    EXPECT_GT(host.view.presentedCellOpacity(QStringLiteral("p0")), 0);
    clock.run(3000);
    Testing::drain();
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("p0")), 0);
    EXPECT_EQ(host.view.presentedCellOpacity(QStringLiteral("new")), 1);
}

// First the look's values for the two handles, then the drawn pixels with the move handle switched
// off.
TEST(NotchRootView, TheHandles)
{
    auto model = notch(NotchEdge::right, 3);
    model->isExpanded.set(true);
    model->isHoveringMove.set(true);
    model->isMoving.set(true);
    model->moveSpins.set(2);
    NotchRootLook look = NotchRootView::look(*model, panelOf(*model), environment());
    EXPECT_TRUE(look.move.isHovered);
    EXPECT_TRUE(look.move.isArmed);
    EXPECT_EQ(look.move.spins, 2);
    EXPECT_EQ(look.orbCentre.x(), panelOf(*model).width() - 38.73504273504273);
    // The handles sit at the two ends of the shape: the move handle where the slack ends, the orb
    // one shape length further down.
    EXPECT_NEAR(look.orbCentre.y(), model->slack(3) + model->shapeLength(3), 1e-9);
    EXPECT_NEAR(look.moveCentre.y(), model->slack(3), 1e-9); // mirrored, at the far end
    model->showsMoveHandle.set(false);
    look = NotchRootView::look(*model, panelOf(*model), environment());
    EXPECT_FALSE(look.showsMoveHandle);
    model->isHoveringMove.set(false);
    model->isMoving.set(false);

    // Drawn: the orb's band hugs the lower ear; no handle at the upper one.
    ManualAnimationDriver clock;
    Host host(*model);
    clock.run(1500);
    const QImage image = Render::grab(host.view, Qt::transparent, 2);
    // The band is probed on the diagonal: 28.58 × √0.5 is about 20.21, so the point lies that far
    // right of and above the orb's centre, on the side of the notch's ear. The move handle's point
    // is its mirror image, right and below.
    const QPointF orbBand = look.orbCentre + QPointF(28.58119658119658 * std::sqrt(0.5), -28.58119658119658 * std::sqrt(0.5));
    EXPECT_TRUE(Render::sameColor(Render::at(image, orbBand), Qt::black));
    const QPointF moveBand = look.moveCentre + QPointF(28.58119658119658 * std::sqrt(0.5), 28.58119658119658 * std::sqrt(0.5));
    EXPECT_EQ(Render::at(image, moveBand).alpha(), 0);
}

TEST(NotchRootView, AClickOnTheOrbSpinsItAndOpensTheSettings)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::top, 2);
    int opened = 0;
    model->onOpenSettings = [&] { ++opened; };
    Host host(*model);
    // One point serves both clicks, so only the fold decides whether a click counts.
    const QPoint orb = host.view.targetLook().orbCentre.toPoint();
    QTest::mouseClick(&host.view, Qt::LeftButton, {}, orb);
    EXPECT_EQ(model->settingsSpins(), 0); // folded: the orb is not there
    model->isExpanded.set(true);
    clock.run(1000);
    QTest::mouseClick(&host.view, Qt::LeftButton, {}, orb);
    EXPECT_EQ(model->settingsSpins(), 1);
    EXPECT_EQ(opened, 1);
    QTest::mouseClick(&host.view, Qt::LeftButton, {}, QPoint(5, 5)); // elsewhere: left to the panel
    EXPECT_EQ(model->settingsSpins(), 1);
    // With no handler set, a click must still count its spin and must not call the empty function.
    model->onOpenSettings = nullptr;
    host.view.clickOrb();
    EXPECT_EQ(model->settingsSpins(), 2);
}

TEST(NotchRootView, CardsComeFromTheFactoryAndGlideBetweenCells)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::right, 4);
    // A handler has to be set on the model for the card's request to carry one, which is checked
    // below.
    model->onFocusSession = [](qint32) {};
    Host host(*model);
    std::vector<QPointer<RecordingCard>> made;
    host.view.setCardFactory(recordCards(made));
    model->isExpanded.set(true);
    clock.run(1500);
    model->hoveredIndex.set(1);
    ASSERT_EQ(made.size(), 1u);
    // A plain pointer is enough while the card lives. After folding, only the QPointer in made may
    // be asked, as the card is deleted by then.
    const RecordingCard *card = made[0];
    // A reference into the recorded requests, good only until the next one is added; it is read
    // before the clock moves or the hover changes.
    const NotchCardRequest &asked = card->requests.back();
    EXPECT_EQ(asked.kind, NotchCardRequest::Kind::tooltip);
    EXPECT_EQ(asked.snapshot.id, QStringLiteral("p1"));
    EXPECT_EQ(asked.direction, TooltipDirection::leading);
    EXPECT_EQ(asked.sessionCap, model->sessionCap(4));
    EXPECT_TRUE(asked.showsTail);
    EXPECT_TRUE(asked.onFocusSession);
    clock.run(2000);
    const QPointF first = host.view.targetLook().card->centre;
    // Widget geometry is in whole pixels while the look is fractional, hence the tolerance of 1.5.
    EXPECT_NEAR(QRectF(card->geometry()).center().y(), first.y(), 1.5);

    // To the next cell: the same card glides there.
    model->hoveredIndex.set(2);
    EXPECT_EQ(made.size(), 1u);
    const QPointF second = host.view.targetLook().card->centre;
    clock.step(0);
    clock.step(250);
    const double p = NotchMotion::glide.progress(0.25);
    // After 0.25 s the card should have covered the share p of the way between the two centres. A
    // card that jumped, or was made anew at its goal, would miss this.
    EXPECT_NEAR(QRectF(card->geometry()).center().y(), first.y() + (second.y() - first.y()) * p, 1.5);
    EXPECT_NEAR(card->tail, host.view.targetLook().card->tailOffset, 30); // on its way
    clock.run(2000);
    EXPECT_NEAR(card->tail, host.view.targetLook().card->tailOffset, 1e-6);

    // Folding takes the card away; it is gone once it has faded.
    model->isExpanded.set(false);
    clock.run(2000);
    Testing::drain();
    // deleteLater() only posts an event, and ordinary event processing may leave it waiting
    // outside a running event loop. Sending it by hand makes the deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made[0].isNull());
    EXPECT_EQ(host.view.card(), nullptr);
}

TEST(NotchRootView, TheAlertCardDismissesItself)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::top, 2);
    Host host(*model);
    std::vector<QPointer<RecordingCard>> made;
    host.view.setCardFactory(recordCards(made));
    model->isExpanded.set(true);
    UsageAlertEvent alert;
    alert.providerID = QStringLiteral("p1");
    model->activeResetAlert.set(alert);
    ASSERT_EQ(made.size(), 1u);
    // Copied, not referenced: onDismiss changes the model and finally leads to the card's
    // deletion, which would take the recorded request with it.
    const NotchCardRequest asked = made[0]->requests.back();
    EXPECT_EQ(asked.kind, NotchCardRequest::Kind::resetAlert);
    EXPECT_EQ(asked.event, alert);
    asked.onDismiss();
    EXPECT_EQ(model->activeResetAlert(), std::nullopt);
    clock.run(1000);
    Testing::drain();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(made[0].isNull());
}

// notchEnvironment() lays the model's settings over the environment it is given. The defaults are
// checked first, so the later values are known to come from the model.
TEST(NotchEnvironment, TheModelsSettingsReachTheReadings)
{
    auto model = NotchTesting::model();
    const ViewEnvironment outside;
    EXPECT_EQ(outside.usageWatchLimit, 0.5);
    EXPECT_EQ(outside.usageCriticalLimit, 0.7);
    EXPECT_FALSE(outside.weeklyRingDashed);

    model->watchLimit.set(0.3);
    model->criticalLimit.set(0.6);
    model->weeklyRingDashed.set(true);
    model->accentColor.set(AccentColorChoice::red);
    ViewEnvironment env = notchEnvironment(*model, outside, ColorScheme::dark);
    EXPECT_EQ(env.usageWatchLimit, 0.3);
    EXPECT_EQ(env.usageCriticalLimit, 0.6);
    EXPECT_TRUE(env.weeklyRingDashed);
    EXPECT_EQ(env.quibcrestAccentColor, QColor(0xeb, 0x42, 0x36));
    // The cards' ink is the plain secondary text colour.
    EXPECT_EQ(env.tooltipSecondaryInk(), Palette::BuiltIn::textSecondary);
    // A console theme's accent wins over the choice.
    ViewEnvironment themed = outside;
    themed.hostColors.accent = QColor(1, 2, 3);
    EXPECT_EQ(notchEnvironment(*model, themed, ColorScheme::dark).quibcrestAccentColor, QColor(1, 2, 3));
}

namespace {
// Counts the paints a widget gets.
class PaintCounter final : public QObject
{
public:
    // Counting starts when the filter is installed; earlier paints are not seen.
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget still paints as usual.
        return false;
    }
};
}

// A host theme given to the appearance centre reaches a shown notch as a change of the desktop's
// scheme does: the window follows it, repaints, and paints the theme's colours.
TEST(NotchRootView, AHostThemeReachesAShownNotchThroughTheAppearanceCentre)
{
    ManualAnimationDriver clock;
    auto model = notch(NotchEdge::top, 3);
    model->isExpanded.set(true);
    Host host(*model);
    // From here the follower gives the view its environment; the test itself only talks to the
    // appearance centre.
    new AppearanceFollower(&host.view, environment());
    clock.run(2000);
    const NotchRootLook &look = host.view.targetLook();
    const QRectF body = look.bodyFrame(look.bodySize).translated(look.nudge);
    const double gap = (look.cellFrames[0].right() + look.cellFrames[1].left()) / 2;
    const QPointF inside = body.topLeft() + QPointF(gap, body.height() / 2); // between two rings
    EXPECT_TRUE(Render::sameColor(Render::at(Render::grab(host.view, Qt::transparent, 2), inside), Qt::black));

    // Installed after the grab above, because grabbing makes the widget paint and would be counted
    // as the repaint this test waits for.
    PaintCounter counter(host.view);
    HostColors theme;
    theme.surface = QColor(40, 44, 52);
    AppearanceCenter::shared().setHostColors(theme);
    EXPECT_TRUE(Testing::pumpUntil([&counter] { return counter.paints > 0; })) << "the shown window did not repaint";
    EXPECT_EQ(host.view.targetLook().surface, QColor(40, 44, 52));
    EXPECT_TRUE(Render::sameColor(Render::at(Render::grab(host.view, Qt::transparent, 2), inside), QColor(40, 44, 52)));

    // The centre is shared by the whole process, so the theme must be taken back or later tests
    // would inherit it. Only EXPECT checks come before this, so a failed one does not skip it.
    AppearanceCenter::shared().setHostColors({});
    EXPECT_EQ(host.view.targetLook().surface, QColor(Qt::black));
}

// A folded notch shows its body alone: a local model's live activity, its speed, new readings
// and the clock repaint nothing and move nothing until the notch unfolds; there the model's
// arc turns, and it stops again once the notch has folded.
TEST(NotchRootView, AFoldedNotchRepaintsNothingItDoesNotShow)
{
    ManualAnimationDriver clock;
    auto model = NotchTesting::model();
    model->edge.set(NotchEdge::right);
    model->adopt(FakeScreen({QPointF(), screenSize}));
    const QList<ProviderSnapshot> readings{reading(QStringLiteral("claude"), {0.3}),
                                           NotchTesting::engine(QStringLiteral("lmstudio"), {QStringLiteral("qwen3-8b")}, true)};
    model->updateSnapshots(readings);
    const ProviderSnapshot cell = model->snapshots().last();
    ASSERT_TRUE(cell.localModel);
    Host host(*model);
    PaintCounter counter(host.view);
    const auto run = [&](int ms) {
        clock.run(ms);
        Testing::drain();
    };
    // Sets the count to zero first, so the result covers just this stretch of time.
    const auto paintsDuring = [&](int ms) {
        counter.paints = 0;
        run(ms);
        return counter.paints;
    };
    // Lets the first show settle, so its paints and motions are not blamed on the changes that
    // follow.
    run(1000);

    counter.paints = 0;
    const QDateTime start = model->now();
    // Each round changes everything at once. In the last, second is 3: the phase is generating,
    // the speeds are 103 and 43, the first reading's used fraction is 0.33 and the clock stands
    // three seconds on.
    for (int second = 0; second < 4; ++second) {
        const auto phase = second % 2 ? LocalModelActivity::Phase::generating : LocalModelActivity::Phase::processingPrompt;
        model->localActivities.set({{cell.id, LocalModelActivity{phase, second, start.addSecs(second)}}});
        model->updatePerformances({{cell.id, *LocalModelPerformance::make(100 + second, 40.0 + second, start.addSecs(second))}},
                                  QStringLiteral("lmstudio"));
        QList<ProviderSnapshot> newer = readings;
        newer[0].windows[0].usedFraction = 0.3 + second * 0.01;
        model->updateSnapshots(newer);
        model->now.set(start.addSecs(second));
        run(1000);
    }
    // A stopped clock shows that no animation was left running, which a paint count of 0 alone
    // would not prove.
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(counter.paints, 0);

    // Unfolded: the model at work turns its arc, frame after frame.
    model->isExpanded.set(true);
    run(1500);
    EXPECT_GT(paintsDuring(500), 10);

    // Folded again: once the cells have faded, nothing more.
    model->isExpanded.set(false);
    run(1500);
    // Differs from the activity set last in the loop in its count and its time, so the folded
    // notch really is given a change to ignore.
    model->localActivities.set({{cell.id, LocalModelActivity{LocalModelActivity::Phase::generating, 0, start}}});
    EXPECT_EQ(paintsDuring(1000), 0);
    EXPECT_FALSE(clock.isRunning());
}

// What a frame paints, as the window is cut to it without a compositor: the silhouette at its
// present size, the handles while they show and every card not faded out, nothing else.
TEST(NotchRootView, ThePaintedRegionOfAFrame)
{
    auto model = notch(NotchEdge::right, 3);
    const QSizeF panel = panelOf(*model);
    const ViewEnvironment env = environment();
    const NotchRootLook folded = NotchRootView::look(*model, panel, env);
    model->isExpanded.set(true);
    const NotchRootLook open = NotchRootView::look(*model, panel, env);

    // Builds a presented frame by hand, so any moment of a motion can be tested without a view or
    // a clock.
    const auto frame = [&](const NotchRootLook &look, QSizeF body, double handles,
                           std::vector<NotchPresentedLook::Card> cards = {}) {
        NotchPresentedLook presented;
        presented.look = look;
        presented.bodySize = body;
        presented.handleOpacity = handles;
        presented.handleScale = look.foldedHandleScale;
        presented.orb = look.orb.look(env);
        presented.move = look.move.look(env);
        presented.cards = std::move(cards);
        return presented;
    };
    // The body's rectangle in the panel at a given size: bodyTransform() carries it from the
    // body's own corner to its place at the edge.
    const auto body = [](const NotchRootLook &look, QSizeF size) {
        return look.bodyTransform(size).mapRect(QRectF(QPointF(), size));
    };
    const auto card = [](QRectF rect, double opacity) {
        QPainterPath outline;
        outline.addRoundedRect(rect, 18, 18);
        return NotchPresentedLook::Card{outline, opacity};
    };
    const QRectF closed = body(folded, folded.bodySize);
    const QRectF whole = body(open, open.bodySize);
    const QSizeF halfway = (folded.bodySize + open.bodySize) / 2;
    const QRectF growing = body(open, halfway);
    // The half-way row expects a point 4 inside the full body's left edge to be bare, which makes
    // sense only if the growing body is narrower.
    ASSERT_LT(growing.width(), whole.width());
    // Measured from the body's top, the cards span 30 to 150 and 200 to 350. The point midway, at
    // 175, must stay bare while both cards show.
    const QRectF first(20, whole.top() + 30, 200, 120), second(20, whole.top() + 200, 200, 150);
    // Where the orb's resting band hugs the lower ear.
    const QPointF band = open.orbCentre + QPointF(28.58119658119658 * std::sqrt(0.5), -28.58119658119658 * std::sqrt(0.5));

    // Points that must lie in the region, points that must not, and a rectangle to hold all of it;
    // a null rectangle skips that last check.
    struct Row
    {
        const char *name;
        NotchPresentedLook frame;
        QList<QPointF> painted;
        QList<QPointF> bare;
        QRectF within;
    };
    // Opacity only decides whether a part counts, not how much of it: a card at 0.2 is in with its
    // whole outline, one at 0 is out. The outline is rounded by 18, so (1, 1) from the corner is
    // bare, about 24 from the arc's centre, while (18, 2) is painted.
    const QList<Row> rows = {
        {"folded", frame(folded, folded.bodySize, 0), {closed.center()}, {whole.center(), folded.orbCentre, {2, 2}}, closed},
        {"expanding, half way",
         frame(open, halfway, 0.4),
         {growing.center(), band},
         {QPointF(whole.left() + 4, whole.center().y()), first.center(), {2, 2}},
         growing.united(QRectF(open.orbCentre, QSizeF()).adjusted(-40, -40, 40, 40))
             .united(QRectF(open.moveCentre, QSizeF()).adjusted(-40, -40, 40, 40))},
        {"card fading in",
         frame(open, open.bodySize, 1, {card(first, 0.2)}),
         {whole.center(), band, first.center(), first.topLeft() + QPointF(18, 2)},
         {first.topLeft() + QPointF(1, 1), second.center(), {2, 2}},
         {}},
        {"card not yet shown", frame(open, open.bodySize, 1, {card(first, 0)}), {whole.center()}, {first.center()}, {}},
        {"card switching",
         frame(open, open.bodySize, 1, {card(first, 0.4), card(second, 0.6)}),
         {first.center(), second.center()},
         {QPointF(first.center().x(), (first.bottom() + second.top()) / 2), {2, 2}},
         {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QRegion region = row.frame.paintedRegion();
        for (const QPointF &point : row.painted)
            EXPECT_TRUE(region.contains(point.toPoint())) << point.x() << ", " << point.y();
        for (const QPointF &point : row.bare)
            EXPECT_FALSE(region.contains(point.toPoint())) << point.x() << ", " << point.y();
        if (!row.within.isNull()) {
            // The region is made of whole pixels and the rectangle is fractional, so one pixel of
            // leeway is given on each side.
            EXPECT_TRUE(row.within.adjusted(-1, -1, 1, 1).contains(region.boundingRect()));
        }
    }
}

} // namespace NotchRootViewTests
