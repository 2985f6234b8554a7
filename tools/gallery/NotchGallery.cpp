// The notch's sheets of the gallery: the notch on each edge, folded and expanded, with the demo
// readings, the hover card closed and open; the notch under some of its settings; the rings and
// cells in their states; the round handles. Written beside the design system's sheets.

#include "NotchGallery.h"
#include "Sheet.h"

#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/MoveHandle.h"
#include "Features/Views/ProviderCell.h"
#include "Features/Views/SettingsOrb.h"
#include "Model/Fixtures.h"
#include "Notch/NotchViewModel.h"
#include "Features/Views/NotchFonts.h"
#include "Notch/Views/NotchRootView.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A display of the gallery's own.
class GalleryScreen final : public ScreenDescribing
{
public:
    explicit GalleryScreen(QSizeF size) : m_size(size) {}
    std::optional<QString> displayIdentifier() const override { return std::nullopt; }
    QRectF frame() const override { return {QPointF(), m_size}; }

private:
    QSizeF m_size;
};

// The backdrop fills the picture behind a notch, while the ink colours the screen-edge line and
// the sheet's lettering. The sheet's own background is chosen in writeSheet.
struct Desktop
{
    QString name;
    ColorScheme scheme;
    QColor backdrop;
    QColor ink;
};

// The base environment for the views here. renderNotch uses it as it is; the cells and handles
// take a copy and force the dark scheme on it.
ViewEnvironment environment(const Desktop &desktop)
{
    ViewEnvironment env;
    env.colorScheme = desktop.scheme;
    env.quibcrestAccentColor = QColor(54, 168, 235);
    return env;
}

// One state of a notch: the model is set up by `setUp` after the readings arrive.
struct NotchState
{
    // The caption is for the caller's Shot; renderNotch never reads it, so settings() can leave it
    // empty.
    QString caption;
    NotchEdge edge = NotchEdge::right;
    bool expanded = false;
    // May stay empty. renderNotch tests it first, since calling an empty std::function throws.
    std::function<void(NotchViewModel &)> setUp{};
};

// Takes the caller's time instead of reading the clock, so the session's date, 95 seconds back, is
// measured from the same moment as the readings.
QList<AgentSession> demoSessions(const QDateTime &now)
{
    AgentSession working{QStringLiteral("claude.4242"), QStringLiteral("quibcrest"), QStringLiteral("Terminal · quibcrest"),
                         AgentSession::State::busy, std::nullopt, now.addSecs(-95), 4242};
    return {working};
}

// Draws the panel over the desktop, with a line where the screen's edge runs.
QImage renderNotch(const NotchState &state, const Desktop &desktop, ManualAnimationDriver &clock)
{
    // The order matters: edge, display, readings and sessions come first, then setUp changes them,
    // and only then is the panel measured and the view built. A setUp that edits the readings
    // relies on them being there already.
    NotchViewModel model(NotchFonts::metrics());
    model.edge.set(state.edge);
    model.adopt(GalleryScreen({1512, 982}));
    const QDateTime now = model.now();
    model.updateSnapshots(Fixtures::snapshots(now, Calendar::current()));
    model.sessions.set({{QStringLiteral("claude"), demoSessions(now)}});
    if (state.setUp)
        state.setUp(model);
    // Measured after setUp, so a scale, edge or set of readings changed there is counted in the
    // size.
    const QSizeF panel = model.panelSize(model.cellCount());
    // Declared after the model, so it is destroyed first, while the model it was built on still
    // exists.
    NotchRootView root(model, environment(desktop));
    root.setCardFactory(NotchCards::factory());
    // Rounded up to whole pixels, since rounding down would cut the panel: 310.2 becomes 311.
    root.setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
    // Far outside any usual desktop, so the window can be shown without appearing in front of the
    // user.
    root.move(20000, 20000);
    root.show();
    QCoreApplication::processEvents();
    // Expanded only once the view is up and its events are handled, so the view meets it as a
    // change while live. The clock is then run on by hand until the movement has settled, with no
    // real waiting.
    model.isExpanded.set(state.expanded);
    clock.run(2500);

    // Only the part of the panel around the notch, its handles and its card: the rest is room
    // kept free for cards and is see-through.
    const NotchRootLook &look = root.targetLook();
    const QRectF body = look.bodyFrame(look.bodySize);
    // The anchor is given as fractions of the body, and scaling happens about that point. With a
    // body from x = 100, 40 wide, and an anchor of 1 across, the anchor lies at 140; at scale 0.8
    // the left side moves to (100 - 140) * 0.8 + 140 = 108 and the width to 32, so the right side
    // stays at 140.
    const QPointF anchor = body.topLeft() + QPointF(look.anchor.x() * body.width(), look.anchor.y() * body.height());
    QRectF area((body.topLeft() - anchor) * look.scale + anchor, body.size() * look.scale);
    // Half a handle's side after scaling: a side of 30 at scale 0.8 gives 12, so a box of 24 by 24
    // round each centre. Both handles use the orb's side, and their boxes are included without
    // asking whether the handle is shown, so hiding the move handle does not tighten the crop.
    const double reach = look.orb.side() / 2 * look.scale;
    for (QPointF centre : {look.orbCentre, look.moveCentre})
        area |= QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    // The card is described by its centre, hence the step back by half its size. Unlike the body
    // and the handles, its size is not multiplied by the scale here.
    if (look.card)
        area |= QRectF(look.card->centre - QPointF(look.card->size.width(), look.card->size.height()) / 2, look.card->size);
    // Adds 24 of air on each side, cuts off what falls outside the panel, then rounds outwards to
    // whole pixels: a span from 10.4 to 50.2 becomes 10 to 51. Whole numbers keep the image size
    // and the shift below in step.
    area = area.adjusted(-24, -24, 24, 24).intersected(QRectF(QPointF(), QSizeF(root.size()))).toAlignedRect();
    QImage image((area.size() * sheetScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(desktop.backdrop);
    {
        QPainter painter(&image);
        // Moves the cropped area's corner to the image's origin, so the line and the panel can
        // both be drawn in the panel's own coordinates.
        painter.translate(-area.topLeft());
        painter.setPen(QPen(withOpacity(desktop.ink, 0.35), 1, Qt::DashLine));
        const QRectF r(QPointF(), QSizeF(root.size()));
        // The side of the panel that matches the notch's edge stands for the screen's edge. The
        // line is drawn before the panel, so the notch covers it where they meet.
        switch (state.edge) {
        case NotchEdge::right:
            painter.drawLine(r.topRight(), r.bottomRight());
            break;
        case NotchEdge::left:
            painter.drawLine(r.topLeft(), r.bottomLeft());
            break;
        case NotchEdge::top:
            painter.drawLine(r.topLeft(), r.topRight());
            break;
        case NotchEdge::bottom:
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            break;
        }
        root.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    root.hide();
    return image;
}

// A ring and its label on its own, or a round handle, over the notch's black.
QImage renderCell(const ProviderCell &cell, const ViewEnvironment &env, ManualAnimationDriver &clock)
{
    // No size is set here: the image takes the size the view has once it is shown, so cells of
    // different shapes get pictures of different sizes.
    ProviderCellView view(cell, NotchFonts::metrics().percentLineHeight, env);
    view.move(20000, 20000);
    view.show();
    clock.run(600); // partway through a turn, so the arcs are caught moving
    QImage image(view.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    view.hide();
    return image;
}

// Paints the look directly, without a widget, so neither events nor the clock are needed. The
// extra 24 leaves 12 on each side: a handle of 30 gets a 54 by 54 picture with its centre at 27.
QImage renderHandle(const RoundHandleLook &look)
{
    const double side = look.side + 24;
    QImage image(QSize(int(side * sheetScale), int(side * sheetScale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(QColor(200, 205, 212));
    QPainter painter(&image);
    look.paint(painter, QPointF(side / 2, side / 2));
    return image;
}

void writeSheet(const QString &path, const std::vector<ShotRow> &rows, const Desktop &desktop)
{
    // Differs from the desktop's backdrop, darker on the dark sheet and lighter on the light one,
    // so each notch picture stands out as its own panel.
    const QColor background = desktop.scheme == ColorScheme::dark ? QColor(30, 31, 34) : QColor(246, 246, 247);
    writeImageSheet(path, rows, background, desktop.ink, sheetScale);
}

// One row per edge with three pictures: folded, expanded, and expanded with the first cell
// hovered. The hover is set through setUp, so it is in place before the view is built.
std::vector<ShotRow> edges(const Desktop &desktop, ManualAnimationDriver &clock)
{
    std::vector<ShotRow> rows;
    for (NotchEdge edge : NotchEdges::all) {
        ShotRow row{NotchEdges::title(edge), {}};
        for (bool expanded : {false, true}) {
            const NotchState state{expanded ? QStringLiteral("expanded") : QStringLiteral("folded"), edge, expanded};
            row.shots.push_back({state.caption, renderNotch(state, desktop, clock)});
        }
        const NotchState hovered{QStringLiteral("first cell hovered"), edge, true,
                                 [](NotchViewModel &model) { model.hoveredIndex.set(0); }};
        row.shots.push_back({hovered.caption, renderNotch(hovered, desktop, clock)});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ShotRow> settings(const Desktop &desktop, ManualAnimationDriver &clock)
{
    std::vector<ShotRow> rows;
    rows.push_back({QStringLiteral("Right, settings"),
                    {Shot{QStringLiteral("scale 0.8, weekly ring outside"),
                          renderNotch({QString(), NotchEdge::right, true,
                                       [](NotchViewModel &m) {
                                           m.sizeScale.set(0.8);
                                           m.weeklyRing.set(WeeklyRing::outside);
                                           // The readings are copied, edited and handed back
                                           // through updateSnapshots, so the change takes the same
                                           // way in as new readings do. Index 0 here and index 1
                                           // in the next picture need the fixtures to hold at
                                           // least two.
                                           QList<ProviderSnapshot> readings = m.snapshots();
                                           readings[0].weeklyID = QStringLiteral("claude.all");
                                           m.updateSnapshots(readings);
                                       }},
                                      desktop, clock)},
                     Shot{QStringLiteral("no move handle, stale reading"),
                          renderNotch({QString(), NotchEdge::right, true,
                                       [](NotchViewModel &m) {
                                           m.showsMoveHandle.set(false);
                                           QList<ProviderSnapshot> readings = m.snapshots();
                                           // Dated 900 seconds, or 15 minutes, before the model's
                                           // own time.
                                           readings[1].status = ProviderStatus::stale(m.now().addSecs(-900));
                                           m.updateSnapshots(readings);
                                       }},
                                      desktop, clock)}}});
    return rows;
}

// Cuts the first fixture down to its first window and sets that window's share, so the caller's
// fraction is the only limit in the reading: 0.21 means 21 % used. The fixture must have at least
// one window.
ProviderSnapshot demoReading(double fraction)
{
    ProviderSnapshot snapshot = Fixtures::snapshots(QDateTime::currentDateTimeUtc(), Calendar::current()).first();
    snapshot.windows = {snapshot.windows.first()};
    snapshot.windows[0].usedFraction = fraction;
    return snapshot;
}

std::vector<ShotRow> readings(const Desktop &desktop, ManualAnimationDriver &clock)
{
    const ViewEnvironment env = [&] {
        ViewEnvironment e = environment(desktop);
        e.colorScheme = ColorScheme::dark; // the notch is dark wherever it is opaque
        return e;
    }();
    // The cell is taken by value, so giving it the label font leaves the caller's cell alone. The
    // environment is a parameter because one picture below needs a different one.
    const auto cell = [&](const char *caption, ProviderCell value, ViewEnvironment e) {
        value.labelFont = Typography::percent();
        return Shot{QString::fromUtf8(caption), renderCell(value, e, clock)};
    };
    const auto reading = [&](const char *caption, double fraction) {
        return cell(caption, ProviderCell{.snapshot = demoReading(fraction)}, env);
    };
    std::vector<ShotRow> rows;
    rows.push_back({QStringLiteral("Bands"),
                    {reading("ample 21%", 0.21), reading("watch 52%", 0.52), reading("critical 73%", 0.73),
                     reading("exhausted 100%", 1.0)}});
    ProviderSnapshot stale = demoReading(0.4);
    stale.status = ProviderStatus::stale(QDateTime::currentDateTimeUtc());
    ProviderSnapshot blocked = demoReading(0.4);
    blocked.block = UsageBlock{QStringLiteral("Paused"), std::nullopt};
    // Emptying the windows removes the 0.4 again, leaving a reading with no limit to show beside
    // its sign-in status.
    ProviderSnapshot nothing = demoReading(0.4);
    nothing.windows.clear();
    nothing.status = ProviderStatus::needsAuth();
    rows.push_back({QStringLiteral("States"),
                    {cell("stale", {.snapshot = stale}, env), cell("blocked", {.snapshot = blocked}, env),
                     cell("no reading", {.snapshot = nothing}, env),
                     cell("refreshing", {.snapshot = demoReading(0.4), .isRefreshing = true}, env)}});
    ProviderSnapshot weekly = demoReading(0.3);
    // A copy of the first window under its own id. The headline and weekly ids each pick a window
    // by id, so the two must differ for the rings to show separate values, 30 % and 62 %.
    LimitWindow week = weekly.windows[0];
    week.id = QStringLiteral("week");
    week.usedFraction = 0.62;
    weekly.windows << week;
    weekly.headlineID = weekly.windows[0].id;
    weekly.weeklyID = QStringLiteral("week");
    // Dashing is a setting of the environment, not of the cell, so only the last picture of the
    // row gets this copy.
    ViewEnvironment dashed = env;
    dashed.weeklyRingDashed = true;
    rows.push_back({QStringLiteral("Weekly ring"),
                    {cell("inside", {.snapshot = weekly, .weeklyRing = WeeklyRing::inside}, env),
                     cell("outside", {.snapshot = weekly, .weeklyRing = WeeklyRing::outside}, env),
                     cell("outside, dashed", {.snapshot = weekly, .weeklyRing = WeeklyRing::outside}, dashed)}});
    // Builds a summary from a single session and a queue length. The working and queued cells both
    // use a busy session and differ only in the count, 0 against 2.
    const auto activity = [](AgentSession::State state, qsizetype queued) {
        AgentSession session;
        session.id = QStringLiteral("claude.1");
        session.state = state;
        return ActivitySummary::make({session}, queued);
    };
    rows.push_back({QStringLiteral("Agents"),
                    {cell("working", {.snapshot = demoReading(0.3), .activity = activity(AgentSession::State::busy, 0)}, env),
                     cell("queued", {.snapshot = demoReading(0.3), .activity = activity(AgentSession::State::busy, 2)}, env),
                     cell("waiting", {.snapshot = demoReading(0.3), .activity = activity(AgentSession::State::waiting, 0)}, env),
                     cell("finished", {.snapshot = demoReading(0.3), .activity = activity(AgentSession::State::success, 0)},
                          env)}});
    // Built from an empty snapshot, not from demoReading, so no usage window from the fixtures
    // comes along with the local model.
    ProviderSnapshot engine;
    engine.id = QStringLiteral("ollama-local");
    engine.displayName = QStringLiteral("Ollama");
    engine.glyph = ProviderGlyph::ollamaLocal;
    engine.kind = ProviderKind::localRuntime;
    LocalRuntimeReading runtime;
    LocalRuntimeReading::Model model;
    model.name = QStringLiteral("qwen3:8b");
    model.memoryBytes = 5'200'000'000;
    runtime.models = {model};
    engine.localRuntime = runtime;
    // The cell shows what the engine's snapshot yields for the notch, not the engine's snapshot
    // itself. The one model has to be in place before this call, and first() needs the result not
    // to be empty.
    ProviderSnapshot local = engine.notchSnapshots().first();
    local.showsLocalPerformance = true;
    ProviderSnapshot fast = local;
    // 420 divided by 9 is about 46.7, which the caption gives as 46. The plain copy of local
    // carries no measurement and stands for the unmeasured case.
    fast.localPerformance = LocalModelPerformance{420, 9, QDateTime::currentDateTimeUtc(), false};
    fast.localContextFraction = 0.42;
    ProviderSnapshot loaded = local;
    loaded.showsLocalPerformance = false;
    // The last cell is an ordinary usage reading in a smaller form: 26 / 44 draws the ring at
    // about 0.59 of its usual size, with the label beside it.
    rows.push_back({QStringLiteral("Local models"),
                    {cell("speed not measured", {.snapshot = local}, env), cell("46 tok/s, context 42%", {.snapshot = fast}, env),
                     cell("loaded", {.snapshot = loaded}, env),
                     cell("toolbar: beside", {.snapshot = demoReading(0.52), .ringScale = 26.0 / 44, .labelBeside = true},
                          env)}});
    return rows;
}

std::vector<ShotRow> handles(const Desktop &desktop)
{
    ViewEnvironment env = environment(desktop);
    env.colorScheme = ColorScheme::dark;
    const double radius = NotchViewModel::orbReach;
    const auto shot = [](const char *caption, const RoundHandleLook &look) {
        return Shot{QString::fromUtf8(caption), renderHandle(look)};
    };
    std::vector<ShotRow> rows;
    // The hovered pictures name no edge and so use the struct's default; the resting ones name
    // theirs, as the arc depends on where the handle sits. All of them share the notch's own orb
    // radius.
    rows.push_back({QStringLiteral("Settings orb"),
                    {shot("right, resting", SettingsOrb{.edge = NotchEdge::right, .arcRadius = radius}.look(env)),
                     shot("top, resting", SettingsOrb{.edge = NotchEdge::top, .arcRadius = radius}.look(env)),
                     shot("hovered", SettingsOrb{.isHovered = true, .arcRadius = radius}.look(env))}});
    rows.push_back({QStringLiteral("Move handle"),
                    {shot("right, resting", MoveHandle{.edge = NotchEdge::right, .arcRadius = radius}.look(env)),
                     shot("bottom, resting", MoveHandle{.edge = NotchEdge::bottom, .arcRadius = radius}.look(env)),
                     shot("hovered", MoveHandle{.isHovered = true, .arcRadius = radius}.look(env)),
                     shot("armed", MoveHandle{.isHovered = true, .isArmed = true, .arcRadius = radius}.look(env))}});
    return rows;
}
}

void writeNotchSheets(const QString &folder, ManualAnimationDriver &clock)
{
    const Desktop desktops[] = {
        {QStringLiteral("dark"), ColorScheme::dark, QColor(58, 62, 70), QColor(235, 235, 240)},
        {QStringLiteral("light"), ColorScheme::light, QColor(214, 220, 228), QColor(20, 20, 24)},
    };
    // Four sheets for each desktop, eight in all, with the desktop's name in the file name, as in
    // notch-edges-dark.png. The same clock runs on through all of them; the handles are still
    // pictures and do not need it.
    for (const Desktop &desktop : desktops) {
        const QString suffix = QLatin1Char('-') + desktop.name + QStringLiteral(".png");
        writeSheet(QDir(folder).filePath(QStringLiteral("notch-edges") + suffix), edges(desktop, clock), desktop);
        writeSheet(QDir(folder).filePath(QStringLiteral("notch-settings") + suffix), settings(desktop, clock), desktop);
        writeSheet(QDir(folder).filePath(QStringLiteral("notch-readings") + suffix), readings(desktop, clock), desktop);
        writeSheet(QDir(folder).filePath(QStringLiteral("notch-handles") + suffix), handles(desktop), desktop);
    }
}
