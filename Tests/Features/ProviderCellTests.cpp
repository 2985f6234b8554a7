#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/ProviderCell.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include "FeaturesTesting.h"
#include "TestSupport/Installed.h"
#include "TestSupport/OnX11.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace ProviderCellTests {

using FeaturesTesting::environment;

namespace {
constexpr double P = 18;

ProviderSnapshot withWindows(QList<double> fractions, ProviderStatus status = ProviderStatus::ok())
{
    ProviderSnapshot snapshot;
    snapshot.id = QStringLiteral("claude");
    snapshot.displayName = QStringLiteral("Claude");
    snapshot.status = status;
    for (int i = 0; i < fractions.size(); ++i) {
        LimitWindow window;
        window.id = QStringLiteral("w%1").arg(i);
        window.label = QStringLiteral("Window");
        window.usedFraction = fractions[i];
        snapshot.windows << window;
    }
    return snapshot;
}

ProviderSnapshot localModel(bool showsSpeed, std::optional<LocalModelPerformance> speed = std::nullopt)
{
    ProviderSnapshot snapshot;
    snapshot.id = QStringLiteral("ollama-local:model:qwen3:8b");
    snapshot.displayName = QStringLiteral("Ollama");
    snapshot.kind = ProviderKind::localRuntime;
    snapshot.sourceProviderID = QStringLiteral("ollama-local");
    LocalRuntimeReading::Model model;
    model.name = QStringLiteral("qwen3:8b");
    model.memoryBytes = 5'000'000'000;
    snapshot.localModel = model;
    snapshot.showsLocalPerformance = showsSpeed;
    snapshot.localPerformance = speed;
    return snapshot;
}

ProviderCell cell(ProviderSnapshot snapshot)
{
    return ProviderCell{.snapshot = std::move(snapshot), .labelFont = Typography::percent()};
}
}

TEST(ProviderCell, WhatTheRingAndTheLabelShow)
{
    const ViewEnvironment env = environment();

    // Nothing to show: a dash, dimmed, no arc.
    ProviderSnapshot empty = withWindows({}, ProviderStatus::needsAuth());
    ProviderCell nothing = cell(empty);
    EXPECT_EQ(nothing.labelText(), QStringLiteral("\u2014"));
    EXPECT_TRUE(nothing.ring().isStale);
    EXPECT_EQ(nothing.ring().usedFraction, std::nullopt);
    EXPECT_EQ(nothing.labelColor(env), Palette::BuiltIn::text.dark);
    EXPECT_EQ(nothing.accessibilityText(), QStringLiteral("Claude, \u2014"));

    // Stale with windows: dimmed, the last figure kept.
    const ProviderCell stale = cell(withWindows({0.42}, ProviderStatus::stale(QDateTime::currentDateTimeUtc())));
    EXPECT_TRUE(stale.ring().isStale);
    EXPECT_EQ(stale.labelText(), QStringLiteral("42%"));
    // An error that still carries windows is drawn like a fresh reading.
    EXPECT_FALSE(cell(withWindows({0.42}, ProviderStatus::error(QStringLiteral("x")))).ring().isStale);

    ProviderSnapshot blocked = withWindows({0.3});
    blocked.block = UsageBlock{QStringLiteral("Paused"), std::nullopt};
    EXPECT_EQ(cell(blocked).ring().look(env).band, UsageBand::exhausted);
    EXPECT_EQ(cell(blocked).labelText(), QStringLiteral("30%"));

    // Weekly share only with a reading; the band override from the headline.
    ProviderSnapshot weekly = withWindows({0.3, 0.8});
    weekly.headlineID = QStringLiteral("w0");
    weekly.weeklyID = QStringLiteral("w1");
    weekly.windows[0].bandOverride = UsageBand::critical;
    EXPECT_EQ(cell(weekly).ring().weeklyFraction, 0.8);
    EXPECT_EQ(cell(weekly).ring().bandOverride, UsageBand::critical);

    // A local engine's own cell: its context share is the ring's share, drawn as the local arc.
    ProviderSnapshot engine;
    engine.id = QStringLiteral("lmstudio");
    engine.kind = ProviderKind::localRuntime;
    engine.localRuntime = LocalRuntimeReading{};
    engine.localContextFraction = 0.42;
    EXPECT_EQ(cell(engine).ring().usedFraction, 0.42);
    EXPECT_EQ(cell(engine).ring().look(env).primaryKind, ProviderRingLook::Primary::local);
}

TEST(ProviderCell, LocalModels)
{
    const ViewEnvironment env = environment();
    const ProviderCell unmeasured = cell(localModel(true));
    EXPECT_EQ(unmeasured.ring().usedFraction, std::nullopt);
    EXPECT_EQ(unmeasured.labelText(), QStringLiteral("— tok/s"));
    EXPECT_EQ(unmeasured.labelColor(env), Palette::BuiltIn::textSecondary.dark);
    EXPECT_TRUE(unmeasured.accessibilityText().startsWith(QStringLiteral("Qwen, qwen3:8b, Ollama local, Speed not measured, ")));
    EXPECT_EQ(unmeasured.layout(P).label.width(), 44);

    ProviderCell measured = cell(localModel(true, LocalModelPerformance{45, 1, {}, false}));
    EXPECT_TRUE(measured.accessibilityText().contains(QStringLiteral("Last generation speed 45 tok/s, Very fast")));
    EXPECT_TRUE(cell(localModel(false)).accessibilityText().contains(QStringLiteral("Ollama local, Loaded, ")));

    AgentSession generating;
    generating.name = QStringLiteral("Generating");
    generating.state = AgentSession::State::busy;
    measured.activity = ActivitySummary::make({generating}, 3);
    EXPECT_TRUE(measured.accessibilityText().endsWith(QStringLiteral(", Generating, 3 queued")));
    measured.activity = ActivitySummary::make({generating}, 0);
    EXPECT_TRUE(measured.accessibilityText().endsWith(QStringLiteral(", Generating")));

    ProviderSnapshot ledger = localModel(false);
    ledger.localLedger = LocalTokenLedger::Summary{};
    EXPECT_TRUE(cell(ledger).accessibilityText().contains(QStringLiteral(", Tokens today ")));
    EXPECT_FALSE(cell(ledger).accessibilityText().contains(QStringLiteral(", Context ")));
    ledger.localContextFraction = 0.5;
    EXPECT_TRUE(cell(ledger).accessibilityText().contains(QStringLiteral(", Context 50% full, Tokens today ")));
}

TEST(ProviderCell, Layouts)
{
    ProviderCell under = cell(withWindows({0.42}));
    const ProviderCellLayout column = under.layout(P);
    EXPECT_DOUBLE_EQ(column.size.height(), P + 54.116239316239316);
    EXPECT_EQ(column.ringCentre.y(), 22);
    EXPECT_DOUBLE_EQ(column.label.top(), 44 + ProviderCell::underSpacing);
    EXPECT_EQ(column.label.height(), P);

    // The toolbar's 26-point ring with the label 5 points to its right, no fixed label height.
    ProviderCell beside = under;
    beside.ringScale = 26.0 / 44;
    beside.labelBeside = true;
    const ProviderCellLayout row = beside.layout(P);
    EXPECT_NEAR(row.ringCentre.x(), 13, 1e-9);
    EXPECT_NEAR(row.label.left(), 26 + 5, 1e-9);
}

TEST(ProviderCellState, TheLabelRollsToANewFigure)
{
    ManualAnimationDriver clock;
    ProviderCellState state([] {});
    const ViewEnvironment env = environment();
    state.setValue(cell(withWindows({0.2})), env);
    EXPECT_EQ(state.labelProgress(), 1);
    state.setValue(cell(withWindows({0.3})), env);
    EXPECT_EQ(state.previousLabel(), QStringLiteral("20%"));
    clock.step(0);
    clock.step(300);
    EXPECT_GT(state.labelProgress(), 0);
    EXPECT_LT(state.labelProgress(), 1);
    clock.run(5000);
    EXPECT_EQ(state.labelProgress(), 1);
    state.setValue(cell(withWindows({0.4})), environment(true)); // at once with reduced motion
    EXPECT_EQ(state.labelProgress(), 1);
}

TEST(ProviderCellState, TheSameValueAgainAsksForNoRedraw)
{
    // A row of cells is set again on every reading of any provider: only a cell whose value
    // or environment changed redraws.
    int redraws = 0;
    ProviderCellState state([&] { ++redraws; });
    const ViewEnvironment env = environment();
    state.setValue(cell(withWindows({0.2})), env);
    const int first = redraws;
    state.setValue(cell(withWindows({0.2})), env);
    EXPECT_EQ(redraws, first);
    state.setValue(cell(withWindows({0.2})), environment(true));
    EXPECT_GT(redraws, first);
}

TEST(ProviderCellView, DrawsTheRingAndTheLabelUnderIt)
{
    const ViewEnvironment env = environment();
    ProviderCellView view(cell(withWindows({0.25})), P, env);
    const QRectF frame = view.frameRect();
    EXPECT_EQ(view.size(), QSize(int(std::ceil(frame.width() + 8)), int(std::ceil(frame.height() + 8))));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Claude, 25%"));
    const QImage image = Render::grab(view, Qt::transparent, 2);
    const QPointF centre = frame.topLeft() + QPointF(frame.width() / 2, 22);
    EXPECT_TRUE(Render::sameColor(Render::at(image, FeaturesTesting::onClock(centre, 22 - 2.9145, 45)),
                                  FeaturesTesting::accent, 6));
    // Some white ink of the label under the ring.
    int ink = 0;
    const QRectF label = view.state().value().layout(P).label.translated(frame.topLeft());
    for (double x = label.left(); x < label.right(); x += 0.5)
        for (double y = label.top(); y < label.bottom(); y += 0.5)
            ink += Render::at(image, {x, y}).alpha() > 128;
    EXPECT_GT(ink, 20);
}

namespace {
// The regions a widget is asked to paint.
class PaintedRegions final : public QObject
{
public:
    explicit PaintedRegions(QWidget &widget) { widget.installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++paints;
        }
        return false;
    }
};
}

TEST(ProviderCellView, AValueRepaintsOnlyWhatItChanges)
{
    // A generating model's cell is set again with every few tokens: its ring's square is
    // drawn again for a moved context arc, the label's stretch for a new figure as it rolls,
    // and nothing for the day's token count alone.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    ProviderSnapshot snapshot = localModel(true, LocalModelPerformance{45, 1, {}, false});
    snapshot.localContextFraction = 0.2;
    snapshot.localLedger = LocalTokenLedger::Summary{};
    ProviderCell value = cell(snapshot);
    value.labelBeside = true;
    value.ringScale = 26.0 / 44.0;
    ProviderCellView view(value, P, env);
    view.show();
    clock.run(1000);
    Testing::drain();
    const QRect ring = view.ringRect();
    const QRect label = view.labelRect();
    // Apart, so that a frame of one draws that one alone.
    EXPECT_FALSE(ring.intersects(label));

    const struct
    {
        const char *change;
        std::function<void(ProviderSnapshot &)> apply;
        bool ring, label;
    } cases[] = {
        {"tokens today", [](ProviderSnapshot &s) { s.localLedger->today.outputTokens += 40; }, false, false},
        {"context", [](ProviderSnapshot &s) { *s.localContextFraction += 0.1; }, true, false},
        {"speed in its band", [](ProviderSnapshot &s) { s.localPerformance->outputTokens += 20; }, false, true},
        {"speed in another band", [](ProviderSnapshot &s) { s.localPerformance->outputTokens = 15; }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(value.snapshot);
        PaintedRegions regions(view);
        view.setValue(value, env);
        // Every step of the motions it starts, until they are over.
        clock.run(3000);
        Testing::drain();
        EXPECT_EQ(regions.painted.intersects(ring), c.ring);
        EXPECT_EQ(regions.painted.intersects(label), c.label);
        EXPECT_TRUE((regions.painted - ring - label).isEmpty()) << "painted beyond the ring and the label";
    }
    // A new figure draws its label alone on every frame of its roll, as a quicker one shows.
    value.snapshot.localPerformance->outputTokens += 2; // still slow
    view.setValue(value, env);
    Testing::drain();
    PaintedRegions rolling(view);
    clock.step(0);
    clock.step(100);
    Testing::drain();
    EXPECT_GT(rolling.paints, 0);
    EXPECT_GT(view.state().labelProgress(), 0);
    EXPECT_LT(view.state().labelProgress(), 1);
    EXPECT_TRUE((rolling.painted - label).isEmpty());
}

TEST(ProviderCellView, AHiddenCellMovesNothingAndShowsWhatCameOnceShown)
{
    // The console's toolbar keeps its cells while the window is closed, and a generating model
    // sets them again every second: hidden, a new figure or reading is taken at once, with no
    // roll or spring running for nobody; shown again, what came is there and the next moves.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    ProviderSnapshot snapshot = localModel(true, LocalModelPerformance{45, 1, {}, false});
    snapshot.localContextFraction = 0.2;
    ProviderCell value = cell(snapshot);
    ProviderCellView view(value, P, env);
    view.show();
    clock.run(1000);
    Testing::drain();

    view.hide();
    value.snapshot.localPerformance->outputTokens += 400; // a quicker figure
    value.snapshot.localContextFraction = 0.6;
    view.setValue(value, env);
    EXPECT_EQ(view.state().labelProgress(), 1);
    const double hiddenTrim = view.state().ring().presentedLook().primary.trimEnd;
    clock.run(3000);
    EXPECT_EQ(view.state().ring().presentedLook().primary.trimEnd, hiddenTrim) << "the reading was not taken at once";

    view.show();
    Testing::drain();
    clock.run(100);
    EXPECT_EQ(view.state().labelProgress(), 1);
    EXPECT_EQ(view.state().ring().presentedLook().primary.trimEnd, hiddenTrim);
    value.snapshot.localPerformance->outputTokens += 400;
    view.setValue(value, env);
    clock.step(0);
    clock.step(100);
    EXPECT_GT(view.state().labelProgress(), 0);
    EXPECT_LT(view.state().labelProgress(), 1);
}

TEST(ProviderCellView, ARollingLabelIsDrawnInTheFramesOfATurningArc)
{
    // The toolbar's cells side by side: one model generating, its arc turning on the shared
    // steps, while the other's figure rolls. The roll draws in the arc's frames, none of its own.
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    QWidget row;
    ProviderCell turning = cell(localModel(true, LocalModelPerformance{45, 1, {}, false}));
    AgentSession generating;
    generating.state = AgentSession::State::busy;
    turning.activity = ActivitySummary::make({generating}, 0);
    turning.labelBeside = true;
    ProviderCell rolling = cell(localModel(true, LocalModelPerformance{45, 1, {}, false}));
    rolling.snapshot.id = QStringLiteral("ollama-local:model:gemma3");
    rolling.labelBeside = true;
    ProviderCellView arc(turning, P, env, &row);
    ProviderCellView label(rolling, P, env, &row);
    label.move(arc.width(), 0);
    row.resize(arc.width() + label.width(), std::max(arc.height(), label.height()));
    row.show();
    clock.run(500);
    Testing::drain();
    ASSERT_TRUE(arc.state().ring().presentedActivity().has_value());

    rolling.snapshot.localPerformance->outputTokens += 20; // in the same band
    label.setValue(rolling, env);
    PaintedRegions arcPaints(arc);
    PaintedRegions labelPaints(label);
    int frames = 0, labelFrames = 0, labelAlone = 0;
    for (int frame = 0; frame < 90; ++frame) {
        const int arcBefore = arcPaints.paints, labelBefore = labelPaints.paints;
        clock.step(16);
        Testing::drain();
        const bool arcDrew = arcPaints.paints > arcBefore, labelDrew = labelPaints.paints > labelBefore;
        frames += arcDrew || labelDrew;
        labelFrames += labelDrew;
        labelAlone += labelDrew && !arcDrew;
    }
    EXPECT_EQ(labelAlone, 0) << labelFrames << " frames of the roll, " << frames << " frames in all";
    // The roll was drawn through to its end.
    EXPECT_GT(labelFrames, 3);
    EXPECT_EQ(label.state().labelProgress(), 1);
    EXPECT_TRUE((labelPaints.painted - label.labelRect()).isEmpty());
    const int drawn = labelPaints.paints;
    clock.step(16);
    clock.step(16);
    Testing::drain();
    EXPECT_EQ(labelPaints.paints, drawn) << "drawn again after the roll ended";
}

// What the X server shows of `window` in `rect` (device pixels).
QImage shownPixels(QWidget &window, const QRect &rect)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window.winId()), int16_t(rect.x()),
                                          int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
                            nullptr),
        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) != rect.width() * rect.height() * 4)
        return {};
    return QImage(xcb_get_image_data(reply.get()), rect.width(), rect.height(), QImage::Format_RGB32).copy();
}

// Run by the next test in a process of its own, on a real X server through Qt's X11 platform.
TEST(ProviderCellOnX11, ATurningArcAndARollingFigureAreSentToTheWindowWithoutARepaint)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "runs on X11 only, started by ProviderCellView.ATurningArcAndARollingFigureAreSentToTheWindowWithoutARepaint";
    ManualAnimationDriver clock;
    const ViewEnvironment env = environment();
    // A see-through cell on a painted window, as in the console's toolbar.
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(30, 32, 44));
    window.setPalette(palette);
    ProviderCell turning = cell(localModel(true, LocalModelPerformance{45, 1, {}, false}));
    AgentSession generating;
    generating.state = AgentSession::State::busy;
    turning.activity = ActivitySummary::make({generating}, 0);
    turning.labelBeside = true;
    ProviderCellView view(turning, P, env, &window);
    view.move(7, 5);
    window.resize(view.width() + 14, view.height() + 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    clock.run(500);
    Testing::drain();
    ASSERT_TRUE(view.state().ring().presentedActivity().has_value());
    const QRect square = view.ringRect().translated(view.pos());
    const QImage first = shownPixels(window, square);
    ASSERT_FALSE(first.isNull());

    PaintedRegions viewPaints(view);
    PaintedRegions windowPaints(window);
    for (int frame = 0; frame < 10; ++frame) {
        clock.step(33);
        Testing::drain();
    }
    EXPECT_EQ(viewPaints.paints, 0) << "the arc's steps repainted the cell";
    EXPECT_EQ(windowPaints.paints, 0) << "the arc's steps repainted what lies under the cell";
    const QImage sent = shownPixels(window, square);
    EXPECT_NE(sent, first) << "the arc did not turn on the screen";
    // Qt's image of the window holds it too, for when Qt sends that again (an expose).
    const auto *backing = static_cast<const QImage *>(window.backingStore()->paintDevice());
    EXPECT_EQ(backing->copy(square).convertToFormat(QImage::Format_RGB32), sent);

    // What was sent is what a repaint at this moment draws.
    view.repaint();
    Testing::drain();
    EXPECT_EQ(viewPaints.paints, 1);
    EXPECT_EQ(windowPaints.paints, 1);
    EXPECT_EQ(shownPixels(window, square), sent);

    // A new figure rolls in the same way, the arc still turning.
    const QRect label = (view.labelRect() & view.rect()).translated(view.pos());
    const QImage figure = shownPixels(window, label);
    turning.snapshot.localPerformance->outputTokens += 20;
    view.setValue(turning, env);
    for (int frame = 0; frame < 4; ++frame) {
        clock.step(33);
        Testing::drain();
    }
    ASSERT_GT(view.state().labelProgress(), 0);
    ASSERT_LT(view.state().labelProgress(), 1);
    EXPECT_EQ(viewPaints.paints, 1) << "the roll's steps repainted the cell";
    EXPECT_EQ(windowPaints.paints, 1);
    const QImage rolling = shownPixels(window, label);
    EXPECT_NE(rolling, figure);
    view.repaint();
    Testing::drain();
    EXPECT_EQ(shownPixels(window, label), rolling);

    // A widget over the cell is drawn over the arc: the steps go back to repainting.
    QWidget cover(&window);
    cover.setGeometry(square.adjusted(4, 4, -4, -4));
    cover.show();
    Testing::drain();
    const int painted = viewPaints.paints;
    clock.step(33);
    clock.step(33);
    Testing::drain();
    EXPECT_GT(viewPaints.paints, painted);
}

TEST(ProviderCellView, ATurningArcAndARollingFigureAreSentToTheWindowWithoutARepaint)
{
    QUIB_SKIP_UNLESS_INSTALLED(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(), "Xvfb (package xvfb)");
    const Testing::ChildRun run =
        Testing::runOnX11(QStringLiteral("ProviderCellOnX11.ATurningArcAndARollingFigureAreSentToTheWindowWithoutARepaint"));
    EXPECT_TRUE(run.passed()) << run.output.constData();
}

} // namespace ProviderCellTests
