/*
 * Places the notch's panel on a screen edge and turns cursor positions, presses, timers and window
 * changes into changes of the model and of the panel's input region. Cursor polls lead to hover,
 * unfolding and a delayed fold, while presses branch into clicks, an edge move or a drag along the
 * edge. Geometry is computed along the edge and in depth from it, then mapped to panel
 * coordinates, so one set of formulas serves the four edges. Whatever changes expansion or cards
 * must be followed by a refresh of the interactive rectangles, or clicks land on outdated areas.
 * Delayed work holds a guarded pointer to the controller and checks it before acting.
 */
#include "Notch/Views/NotchWindowController.h"

#include "Features/Views/RoundHandle.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// From a handle's point out to the rim of its drawn resting band: a press anywhere on what
// is drawn takes the handle, not only on the band's inner half.
constexpr double handleReach = NotchViewModel::orbReach + RoundHandleLook::bandWidth / 2;
// On a side edge a card's length runs down the panel and its depth across it; on the top and
// bottom edges the two swap, hence separate values for each.
constexpr double sideReachDepth = NotchLayout::sideCardReach;
constexpr double sideResetLength = NotchLayout::sideAlertLength;
constexpr double flatResetLength = NotchLayout::wideCardLength;
constexpr double flatResetDepth = NotchLayout::wideAlertReach;
// On the top and bottom edges a hover card's height runs in depth, so the tail and gap are added
// to the height estimate there.
constexpr double flatTooltipExtra = NotchLayout::cardTailAndGap;
constexpr double foldedZoneDepth = NotchViewModel::foldedDepth;

QString describe(const QRectF &r)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Rounds to whole milliseconds and takes a negative duration as zero: 1.5 gives 1500, -2 gives 0.
std::chrono::milliseconds milliseconds(double seconds)
{
    return std::chrono::milliseconds(std::llround(std::max(0.0, seconds) * 1000));
}

} // namespace

// The model and the controller's timers share the one clock passed in, so expiry times and
// scheduled work are measured alike.
NotchWindowController::NotchWindowController(NotchDesktop &desktop, NotchTextMetrics metrics, Async::Clock &clock,
                                             QObject *parent)
    : QObject(parent), m_desktop(desktop), m_clock(clock), m_model(std::make_unique<NotchViewModel>(std::move(metrics), clock))
{
}

NotchWindowController::~NotchWindowController()
{
    // The panel's callbacks reach back into this controller.
    if (m_panel) {
        m_panel->onPress = nullptr;
        m_panel->onPressedMove = nullptr;
        m_panel->onRelease = nullptr;
        m_panel->onPressLost = nullptr;
        m_panel->onContextMenu = nullptr;
        m_panel->onPointerMoved = nullptr;
    }
}

// Life cycle and placement

void NotchWindowController::show()
{
    m_stopped = false;
    relocate();
    QPointer<NotchWindowController> self(this);
    // The drag check comes first: while a move or drag is on, cursorMoved returns at once, so a
    // lost one has to be ended before the cursor can count again.
    m_cursorTimer = std::make_unique<Async::RepeatingTimer>(m_clock, cursorInterval, [self] {
        if (!self)
            return;
        self->checkDragHeld();
        self->cursorMoved();
    });
    m_cursorTimer->start();
    // A poll beside the windows' change signal; it may use a cached reading, whereas the signal's
    // handler drops the cache first.
    m_fullScreenTimer = std::make_unique<Async::RepeatingTimer>(m_clock, fullScreenInterval, [self] {
        if (self && self->foldsForFullScreen)
            self->handleActiveSpaceOrAppChange();
    });
    m_fullScreenTimer->start();
    m_clockTimer = std::make_unique<Async::RepeatingTimer>(m_clock, clockInterval, [self] {
        if (self)
            self->m_model->now.set(self->m_clock.now());
    });
    m_clockTimer->start();

    m_screensConnection = connect(&m_desktop, &NotchDesktop::screensChanged, this, [this] { relocate(); });
    m_windowsConnection = connect(&m_desktop.windows(), &DesktopWindows::changed, this,
                                  &NotchWindowController::fullScreenMayHaveChanged);
    // Hover and alert changes alter which cards take clicks, so the input region is rebuilt with
    // them.
    m_subscriptions.push_back(m_model->hoveredIndex.subscribe(this, [this](const auto &) { updateInteractiveRects(); }));
    m_subscriptions.push_back(m_model->activeResetAlert.subscribe(this, [this](const auto &) { updateInteractiveRects(); }));
    // Placed on a later turn, never inside the change of readings.
    auto lastCount = std::make_shared<std::optional<QList<ProviderSnapshot>>>();
    m_subscriptions.push_back(m_model->snapshots.subscribe(
        this,
        [this, lastCount](const QList<ProviderSnapshot> &list) {
            // The whole list is compared, not just its length: an unchanged list does not move the
            // panel, and the first delivery places it since nothing is stored yet.
            if (*lastCount && **lastCount == list)
                return;
            *lastCount = list;
            relocate();
        },
        Delivery::queued));
}

// Ends the timers, connections and subscriptions that show() set up, along with any waiting peek
// or fold. The panel itself is left as it stands.
void NotchWindowController::stop()
{
    setPointing(false);
    // From here on handleActiveSpaceOrAppChange does nothing, so a late call can neither fold nor
    // unfold the notch.
    m_stopped = true;
    m_peekUntil.reset();
    m_peekWork.reset();
    m_foldWork.reset();
    m_cursorTimer.reset();
    m_fullScreenTimer.reset();
    m_fullScreenFollowUp.reset();
    if (m_clockTimer)
        m_clockTimer->stop();
    disconnect(m_screensConnection);
    disconnect(m_windowsConnection);
    m_subscriptions.clear();
}

// The assigned screen counts only while it is in the desktop's list. The test compares pointers,
// so a screen that is gone is not touched; the choice then falls to the display preference and the
// active screen.
ScreenDescribing *NotchWindowController::currentScreen() const
{
    const QList<ScreenDescribing *> screens = m_desktop.screens();
    if (m_assignedScreen && screens.contains(m_assignedScreen))
        return m_assignedScreen;
    return NotchGeometry::preferredScreen(screens, displayPreference, m_desktop.activeScreen());
}

// Fits the panel to its screen, creating it on the first call. A given cell count replaces the
// model's for measuring the panel. With no screen at all, panel and model stay as they were.
void NotchWindowController::relocate(std::optional<int> cellCount)
{
    ScreenDescribing *screen = currentScreen();
    if (!screen)
        return;
    // The model takes on the screen before the measurements below are read from it.
    m_model->adopt(*screen);
    const int n = cellCount.value_or(m_model->cellCount());
    const QRectF screenFrame = screen->frame();
    const QRectF frame = NotchGeometry::panelFrame(screenFrame, m_model->panelSize(n), m_model->edge(), m_model->alongOffset(),
                                                   m_model->slack(n), m_model->leadingExtent(), m_model->trailingExtent());
    if (m_panel)
        m_panel->setFrame(frame);
    else
        createPanel(frame);
    // The panel's frame may reach past the screen, so the model is told which stretch along the
    // edge can be seen.
    m_model->visibleAlongRange.update(NotchGeometry::visibleAlongRange(frame, screenFrame, m_model->edge()));
    qCDebug(Log::usage(), "panel %s on screen %s", qPrintable(describe(frame)), qPrintable(describe(screenFrame)));
    updateInteractiveRects();
}

void NotchWindowController::createPanel(const QRectF &frame)
{
    m_panel = m_desktop.makePanel(*m_model, frame, cardFactory);
    // The panel may call at times when the controller is already gone, so each callback tests the
    // guarded pointer.
    QPointer<NotchWindowController> self(this);
    m_panel->onPress = [self](QPointF point, bool alt) {
        if (self)
            self->pressed(point, alt);
    };
    m_panel->onPressedMove = [self](QPointF point, double dx, double dy) {
        if (self)
            self->pressedMove(point, dx, dy);
    };
    m_panel->onRelease = [self](QPointF point) {
        if (self)
            self->released(point);
    };
    m_panel->onPressLost = [self] {
        if (self)
            self->pressLost();
    };
    m_panel->onPointerMoved = [self] {
        if (self)
            self->cursorMoved();
    };
    m_panel->onContextMenu = [self](QPointF point) {
        if (self && self->m_panel)
            self->m_panel->popUpMenu(self->contextMenu(), point);
    };
    // A hidden notch stays hidden from its first moment.
    if (m_visibility != NotchVisibility::hidden)
        m_panel->orderFront();
}

// Limits how often a burst of calls moves the panel. The first call, or one at least
// relocateInterval after the last placement, acts at once; others wait one interval, and the
// placement then reads the state of that moment, so the burst's final state is the one shown.
void NotchWindowController::coalesceRelocate()
{
    const QDateTime now = m_clock.now();
    if (!m_lastRelocate || m_lastRelocate->msecsTo(now) >= relocateInterval.count()) {
        m_lastRelocate = now;
        relocate();
        return;
    }
    QPointer<NotchWindowController> self(this);
    m_pendingRelocate = m_clock.schedule(relocateInterval, [self] {
        if (!self)
            return;
        self->m_pendingRelocate.release();
        self->m_lastRelocate = self->m_clock.now();
        self->relocate();
        self->updateInteractiveRects();
    });
}

// Changes the edge out of sight: fade out, switch and fold, place the panel, show it again, and
// unfold after a pause if it was unfolded before. Without a panel there is nothing to fade, so the
// edge is set and the panel placed directly.
void NotchWindowController::apply(NotchEdge edge)
{
    if (m_model->edge() == edge)
        return;
    if (!m_panel) {
        m_model->edge.set(edge);
        relocate();
        return;
    }
    const bool wasExpanded = m_model->isExpanded();
    m_model->hoveredIndex.update(std::nullopt);
    setPointing(false);
    // Each change takes a new number, and delayed steps carrying an older one give up, so two
    // quick changes do not interleave.
    const int token = ++m_edgeChange;
    m_panel->setOpacity(0, edgeFade);
    QPointer<NotchWindowController> self(this);
    // These steps use self unchecked because later() has tested it just before calling them.
    later(edgeFade, [self, token, edge, wasExpanded] {
        if (!self->m_panel || self->m_edgeChange != token)
            return;
        self->m_model->edge.set(edge);
        // The notch arrives folded at its new edge, so the unfolding is seen from there rather
        // than carried over from the old edge.
        self->m_model->isExpanded.update(false);
        self->relocate();
        self->updateInteractiveRects();
        self->m_panel->setOpacity(1, 0ms);
        if (!wasExpanded)
            return;
        self->later(reexpandDelay, [self, token] {
            if (self->m_edgeChange != token)
                return;
            self->unfold();
            self->updateInteractiveRects();
        });
    });
}

// Runs work once after a delay. Handles are kept in a map by number, so several such jobs can wait
// side by side, unlike the peek or the fold, which have one slot each.
void NotchWindowController::later(std::chrono::milliseconds delay, std::function<void()> work)
{
    const quint64 id = m_nextPlainWork++;
    QPointer<NotchWindowController> self(this);
    m_plainWork[id] = m_clock.schedule(delay, [self, id, work = std::move(work)] {
        if (!self)
            return;
        // The entry leaves the map before the work runs, so the work may itself call later(), as
        // the edge change does to unfold again.
        if (auto found = self->m_plainWork.find(id); found != self->m_plainWork.end()) {
            found->second.release();
            self->m_plainWork.erase(found);
        }
        work();
    });
}

// Switches between always open, open on hover and hidden. Each mode clears the pin and drops a
// running peek, whose end would otherwise act on the new mode.
void NotchWindowController::apply(NotchVisibility visibility)
{
    m_visibility = visibility;
    m_peekWork.reset();
    m_peekUntil.reset();
    switch (visibility) {
    case NotchVisibility::alwaysShow:
        if (m_panel)
            m_panel->orderFront();
        m_model->isPinned.update(false);
        m_model->isAlwaysOn.update(true);
        // A fold that was counting down must not close the notch that is now to stay open.
        m_foldWork.reset();
        unfold();
        break;
    case NotchVisibility::onHover:
        if (m_panel)
            m_panel->orderFront();
        m_model->isPinned.update(false);
        m_model->isAlwaysOn.update(false);
        fold();
        break;
    case NotchVisibility::hidden:
        m_model->isPinned.update(false);
        m_model->isAlwaysOn.update(false);
        // Folded before it leaves the screen, so a later return starts from the folded state.
        fold();
        if (m_panel)
            m_panel->orderOut();
        break;
    }
    setPointing(false);
    updateInteractiveRects();
}

// The edge with the size that positions are measured in: the real panel's once there is one, else
// the size the model would ask for.
NotchPlacement NotchWindowController::placement() const
{
    if (m_panel)
        return {m_model->edge(), m_panel->frame().size()};
    return {m_model->edge(), m_model->panelSize(m_model->cellCount())};
}

namespace {

// A rectangle given along the edge and in depth from it, in panel coordinates.
QRectF edgeRect(NotchEdge edge, QSizeF panel, double along, double depthStart, double length, double depth)
{
    // Only right and bottom count back from the far side. On the right edge of a panel 300 wide,
    // with along 100, depthStart 20, length 80 and depth 50, x is 300 - 20 - 50 = 230, giving a
    // rectangle at (230, 100) of 50 by 80.
    switch (edge) {
    case NotchEdge::right:
        return {panel.width() - depthStart - depth, along, depth, length};
    case NotchEdge::left:
        return {depthStart, along, depth, length};
    case NotchEdge::top:
        return {along, depthStart, length, depth};
    case NotchEdge::bottom:
        return {along, panel.height() - depthStart - depth, length, depth};
    }
    return {};
}

} // namespace

QRectF NotchWindowController::notchRect() const
{
    const NotchPlacement p = placement();
    const int n = m_model->cellCount();
    const double scale = m_model->sizeScale();
    // The slack is the room before the body in the panel and is already in panel points, so only
    // the model's length and depth are scaled.
    return edgeRect(p.edge, p.size, m_model->slack(n), 0, m_model->shapeLength(n) * scale, m_model->notchDepth() * scale);
}

// The area that wakes a folded notch, centred on the unfolded body's length. With a scaled body of
// 200, a wake length of 80 and a slack of 30 it starts at (200 - 80) / 2 + 30 = 90 and ends at
// 170, around the body's middle at 130.
QRectF NotchWindowController::pillRect() const
{
    const NotchPlacement p = placement();
    const int n = m_model->cellCount();
    const double wl = m_model->wakeLength();
    const double start = (m_model->shapeLength(n) * m_model->sizeScale() - wl) * 0.5 + m_model->slack(n);
    return edgeRect(p.edge, p.size, start, 0, wl, m_model->wakeDepth());
}

// The box around the orb's and the move handle's reach. Handle points hold the position along the
// edge in x and the depth in y, both unscaled. The result is null when the model has no handle
// points.
QRectF NotchWindowController::handleRect() const
{
    const NotchPlacement p = placement();
    const double scale = m_model->sizeScale();
    const double s = m_model->slack(m_model->cellCount());
    QRectF united;
    for (const QPointF &point : m_model->orbHandlePoints() + m_model->moveHandlePoints()) {
        const double along = point.x() * scale + s;
        const double depth = point.y() * scale;
        // A rectangle without length or depth serves to map a single point to panel coordinates.
        const QRectF centre = edgeRect(p.edge, p.size, along, depth, 0, 0);
        const double half = handleReach * scale;
        const QRectF square(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
        united = united.isNull() ? square : united.united(square);
    }
    return united;
}

// Folded, only the wake area counts; unfolded, the box around body and handles together, including
// the space between them, so the cursor can travel from one to the other without starting a fold.
QRectF NotchWindowController::hitArea() const
{
    if (!m_model->isExpanded())
        return pillRect();
    const QRectF handles = handleRect();
    return handles.isNull() ? notchRect() : notchRect().united(handles);
}

// The alert card's area, centred on the cell the event belongs to, or on the first cell when the
// model finds none. It begins where the drawn body ends.
QRectF NotchWindowController::resetCardRect(const UsageAlertEvent &event) const
{
    const NotchPlacement p = placement();
    const int index = m_model->resetAlertIndex(event).value_or(0);
    const bool side = NotchEdges::isVertical(p.edge);
    const double length = side ? sideResetLength : flatResetLength;
    const double depth = side ? sideReachDepth : flatResetDepth;
    // tooltipAlong gives the card's middle, whereas edgeRect wants its start.
    const double start = m_model->tooltipAlong(index, length) - length / 2;
    return edgeRect(p.edge, p.size, start, m_model->notchDrawnDepth(), length, depth);
}

// The hover card's area, based on an estimated height. An index outside the present cells gives
// nothing, which covers a hover left over from a longer list.
std::optional<QRectF> NotchWindowController::tooltipRect(int index) const
{
    if (index < 0 || index >= m_model->cellCount())
        return std::nullopt;
    const NotchPlacement p = placement();
    const double estimate = m_model->cardHeightEstimate(m_model->snapshots().at(index));
    const bool side = NotchEdges::isVertical(p.edge);
    const double length = side ? estimate : flatResetLength;
    const double depth = side ? sideReachDepth : estimate + flatTooltipExtra;
    const double start = m_model->tooltipAlong(index, length) - length / 2;
    return edgeRect(p.edge, p.size, start, m_model->notchDrawnDepth(), length, depth);
}

QPointF NotchWindowController::panelPoint() const
{
    if (!m_panel)
        return {};
    const QPointF cursor = m_desktop.cursor();
    const QRectF frame = m_panel->frame();
    // The screen's y runs up and the panel's runs down. For a frame from y 100 to 500, a cursor at
    // y 480 is 20 below the panel's top.
    return {cursor.x() - frame.left(), frame.bottom() - cursor.y()};
}

// Rebuilds the areas that take clicks: the hit area, plus the alert card and hover card while
// unfolded. Call it after changing expansion, since a folded notch must give its cards' space
// back.
void NotchWindowController::updateInteractiveRects()
{
    QList<QRectF> rects{hitArea()};
    if (m_model->isExpanded()) {
        if (const auto &alert = m_model->activeResetAlert())
            rects.append(resetCardRect(*alert));
        if (const auto &hovered = m_model->hoveredIndex())
            if (const auto card = tooltipRect(*hovered))
                rects.append(*card);
    }
    m_interactiveRects = rects;
    // Clicks outside these pass to the window below: the panel's input shape is exactly them.
    if (m_panel)
        m_panel->setInputRegion(rects);
}

// Hover, expansion and folding

void NotchWindowController::unfold()
{
    m_model->isExpanded.update(true);
}

// The hover goes with the fold; otherwise the card would be back at the next unfolding without the
// cursor being on its cell.
void NotchWindowController::fold()
{
    m_model->isExpanded.update(false);
    m_model->hoveredIndex.update(std::nullopt);
}

void NotchWindowController::setPointing(bool pointing)
{
    // Polls repeat the same answer many times over, so the panel is told only of a change.
    if (m_isPointing == pointing)
        return;
    m_isPointing = pointing;
    if (m_panel)
        m_panel->setPointing(pointing);
}

bool NotchWindowController::isPeeking() const
{
    return m_peekUntil && *m_peekUntil > m_clock.now();
}

// Reads the cursor afresh and updates expansion, hovered cell, handle hover and pointer shape in
// that order. It stands still during a move or a drag, when the cursor's place says nothing about
// hovering.
void NotchWindowController::cursorMoved()
{
    if (!m_panel || m_isOptionDragging || m_moving)
        return;
    const QPointF p = panelPoint();
    const auto hovered = m_model->hoveredIndex();
    const auto hoveredCard = hovered ? tooltipRect(*hovered) : std::nullopt;
    // The card counts as part of the notch, so resting on it keeps the notch open although it lies
    // outside the hit area.
    const bool overCard = hoveredCard && m_model->isExpanded() && hoveredCard->contains(p);
    const bool inHitArea = hitArea().contains(p);
    // Over a full-screen window even an always-open notch folds once the cursor leaves it.
    const bool fullScreenFolds = foldsForFullScreen && isFullScreenActive();
    setExpanded(overCard || inHitArea, fullScreenFolds);

    std::optional<int> cell;
    // Read again, because setExpanded may just have unfolded the notch; a cell can then be hovered
    // in the same pass.
    const bool expanded = m_model->isExpanded();
    if (expanded && notchRect().contains(p))
        cell = cellIndex(placement().along(p));
    else if (expanded && hoveredCard && hoveredCard->contains(p))
        cell = hovered;

    const bool overSettings = expanded && isOverHandle(p, m_model->orbHandlePoints());
    m_model->isHoveringSettings.update(overSettings);
    const bool overMove = expanded && isOverHandle(p, m_model->moveHandlePoints());
    m_model->isHoveringMove.update(overMove);
    setPointing(overSettings || overMove || (expanded && cell));

    if (!cell) {
        // The hover survives for hoverGrace, time enough to cross from the cell to its card. A
        // countdown already running is left alone, since restarting it at each poll would put the
        // end off again and again.
        if (m_model->hoveredIndex() && !m_clearHoverWork.isActive()) {
            QPointer<NotchWindowController> self(this);
            m_clearHoverWork = m_clock.schedule(hoverGrace, [self] {
                if (!self)
                    return;
                self->m_clearHoverWork.release();
                self->m_model->hoveredIndex.update(std::nullopt);
                self->updateInteractiveRects();
            });
        }
    } else {
        // Back on a cell or its card, the pending clearing is dropped.
        m_clearHoverWork.reset();
        if (m_model->hoveredIndex() != cell)
            m_model->hoveredIndex.set(cell);
    }
    updateInteractiveRects();
}

// Unfolds at once but folds only after foldGrace. A fold is not begun during a peek, while pinned,
// when already folded or when one is counting down; always-on prevents it too unless
// ignoreAlwaysOn is set.
void NotchWindowController::setExpanded(bool expanded, bool ignoreAlwaysOn)
{
    if (expanded) {
        m_foldWork.reset();
        unfold();
        return;
    }
    if (isPeeking() || !m_model->isExpanded() || m_foldWork.isActive() || m_model->isPinned())
        return;
    if (m_model->isAlwaysOn() && !ignoreAlwaysOn)
        return;
    QPointer<NotchWindowController> self(this);
    m_foldWork = m_clock.schedule(foldGrace, [self, ignoreAlwaysOn] {
        if (!self)
            return;
        self->m_foldWork.release();
        // The pin or the always-on mode may have been switched on during the grace, so both are
        // tested again.
        if (self->m_model->isPinned() || (self->m_model->isAlwaysOn() && !ignoreAlwaysOn))
            return;
        self->fold();
        self->setPointing(false);
        self->updateInteractiveRects();
    });
}

// Finds the cell whose centre is within half a pitch. With scale 1, slack 10, pitch 40 and ring
// centres at 30 and 70, the centres lie at 40 and 80: a position of 60 is exactly 20 from both and
// goes to cell 0, while 61 goes to cell 1.
std::optional<int> NotchWindowController::cellIndex(double along) const
{
    const double scale = m_model->sizeScale();
    const double halfPitch = m_model->cellPitch() * scale * 0.5;
    const int n = m_model->cellCount();
    const double s = m_model->slack(n);
    for (int i = 0; i < n; ++i) {
        if (std::abs(m_model->ringCenter(i) * scale + s - along) <= halfPitch)
            return i;
    }
    return std::nullopt;
}

double NotchWindowController::depthFromEdge(QPointF point) const
{
    const NotchPlacement p = placement();
    switch (p.edge) {
    case NotchEdge::right:
        return p.size.width() - point.x();
    case NotchEdge::left:
        return point.x();
    case NotchEdge::top:
        return point.y();
    case NotchEdge::bottom:
        return p.size.height() - point.y();
    }
    return 0;
}

// Takes the point back to the model's unscaled units and tests a circle around each handle point.
// With scale 2 and slack 20, a position of 120 along the edge becomes (120 - 20) / 2 = 50.
bool NotchWindowController::isOverHandle(QPointF point, const QList<QPointF> &handlePoints) const
{
    const double scale = m_model->sizeScale();
    const double along = (placement().along(point) - m_model->slack(m_model->cellCount())) / scale;
    const double depth = depthFromEdge(point) / scale;
    return std::any_of(handlePoints.begin(), handlePoints.end(),
                       [&](QPointF h) { return std::hypot(h.x() - along, h.y() - depth) <= handleReach; });
}

// Peeks and alert cards

void NotchWindowController::peek(double seconds, std::optional<qint32> focusing)
{
    if (m_visibility == NotchVisibility::hidden || !m_panel) {
        qCDebug(Log::usage(), "peek skipped: notch hidden");
        return;
    }
    qCDebug(Log::usage(), "peek for %fs, pid %d", seconds, focusing.value_or(-1));
    const QDateTime now = m_clock.now();
    // A click can still answer the peek for two seconds after it ends: a peek of 5 seconds leaves
    // the process waiting for 7. A peek without a process leaves an earlier one waiting.
    if (focusing)
        m_pendingFocus = std::pair{*focusing, now.addMSecs(milliseconds(seconds + 2).count())};
    m_peekUntil = now.addMSecs(milliseconds(seconds).count());
    m_panel->orderFront();
    // A countdown begun before the peek would otherwise fold it early.
    m_foldWork.reset();
    unfold();
    updateInteractiveRects();
    QPointer<NotchWindowController> self(this);
    m_peekWork = m_clock.schedule(milliseconds(seconds), [self] {
        if (self)
            self->endPeek();
    });
}

void NotchWindowController::endPeek()
{
    if (!m_panel)
        return;
    m_peekWork.release();
    // Cleared before the returns below, so that a notch left open can fold again in the usual way
    // when the cursor leaves.
    m_peekUntil.reset();
    if (m_model->isPinned())
        return;
    if (m_model->isAlwaysOn() && !(foldsForFullScreen && isFullScreenActive()))
        return;
    // With the cursor on the notch the peek turns into an ordinary hover, and cursorMoved folds it
    // later.
    if (hitArea().contains(panelPoint()))
        return;
    fold();
    setPointing(false);
    updateInteractiveRects();
    qCDebug(Log::usage(), "peek folded");
}

// Shows the alert's card for a while and tells whether it could be shown. The alert is set first;
// its click area is added by the peek, which unfolds the notch and rebuilds the rectangles.
bool NotchWindowController::showResetAlert(const UsageAlertEvent &event, double seconds)
{
    if (m_visibility == NotchVisibility::hidden || !m_panel) {
        qCDebug(Log::usage(), "reset alert skipped: notch hidden");
        return false;
    }
    m_model->activeResetAlert.set(event);
    peek(seconds, std::nullopt);
    QPointer<NotchWindowController> self(this);
    later(milliseconds(seconds), [self, event] {
        // A different alert may have taken the place meanwhile; that one stays until its own time
        // is up.
        if (self->m_model->activeResetAlert() != std::optional<UsageAlertEvent>(event))
            return;
        self->m_model->activeResetAlert.set(std::nullopt);
        self->updateInteractiveRects();
    });
    return true;
}

bool NotchWindowController::takePendingFocus()
{
    // Taken out whether or not it has expired, so one request answers at most one click.
    const auto pending = std::exchange(m_pendingFocus, std::nullopt);
    if (!pending || pending->second <= m_clock.now())
        return false;
    if (onFocus)
        onFocus(pending->first);
    return true;
}

// Full screen

bool NotchWindowController::isFullScreenActive()
{
    return fullScreenReading();
}

// Tells whether another application's window fills the notch's screen. The answer is kept for 250
// ms per screen, because each cursor poll may ask for it.
bool NotchWindowController::fullScreenReading()
{
    ScreenDescribing *screen = currentScreen();
    const QDateTime now = m_clock.now();
    if (m_lastFullScreenReading && m_lastFullScreenReading->screen == screen && m_lastFullScreenReading->at.msecsTo(now) < 250)
        return m_lastFullScreenReading->value;
    bool value = false;
    if (screen) {
        const std::optional<DesktopWindow> active = m_desktop.windows().activeWindow();
        if (active && active->isApplication && active->pid != m_desktop.ownProcess()) {
            // Window bounds come in device pixels and are converted before being compared with the
            // screen's frame.
            const QRectF bounds = m_desktop.fromDevicePixels(active->bounds);
            const QRectF frame = screen->frame();
            const bool onScreen = frame.contains(bounds.center());
            const auto near = [](double a, double b) { return std::abs(a - b) <= 4; };
            // Each side may be off by up to 4: on a screen 1920 wide, a window 1917 wide still
            // covers it and one 1915 wide does not.
            const bool covers = near(bounds.left(), frame.left()) && near(bounds.top(), frame.top()) &&
                                near(bounds.width(), frame.width()) && near(bounds.height(), frame.height());
            // The window's centre must be on this screen even when it reports full screen, so one
            // on another display leaves this notch alone.
            value = onScreen && (active->isFullScreen || covers);
        }
    }
    m_lastFullScreenReading = FullScreenReading{now, screen, value};
    return value;
}

void NotchWindowController::fullScreenMayHaveChanged()
{
    // The cached reading describes the time before the change and is dropped here, then again in
    // the follow-up, which looks once more after the windows have had time to settle.
    m_lastFullScreenReading.reset();
    handleActiveSpaceOrAppChange();
    QPointer<NotchWindowController> self(this);
    m_fullScreenFollowUp = m_clock.schedule(fullScreenFollowUpDelay, [self] {
        if (!self)
            return;
        self->m_fullScreenFollowUp.release();
        self->m_lastFullScreenReading.reset();
        self->handleActiveSpaceOrAppChange();
    });
}

bool NotchWindowController::cursorOnNotchOrCard() const
{
    const QPointF p = panelPoint();
    const auto hovered = m_model->hoveredIndex();
    const auto card = hovered ? tooltipRect(*hovered) : std::nullopt;
    return (m_model->isExpanded() && card && card->contains(p)) || hitArea().contains(p);
}

// Folds the notch over a full-screen window and brings an always-open or pinned one back
// afterwards. A pin outranks full screen, so a pinned notch goes on to the second half.
void NotchWindowController::handleActiveSpaceOrAppChange()
{
    if (m_stopped)
        return;
    if (foldsForFullScreen && isFullScreenActive() && !m_model->isPinned()) {
        if (!m_panel || !cursorOnNotchOrCard())
            foldForFullScreen();
        // Returns even when the cursor kept the notch open; falling through would unfold an
        // always-open notch again over the full-screen window.
        return;
    }
    if ((m_model->isAlwaysOn() || m_model->isPinned()) && !m_model->isExpanded() &&
        m_visibility != NotchVisibility::hidden) {
        unfold();
        updateInteractiveRects();
    }
}

// Folds without the usual grace and drops a countdown that is no longer needed. A running peek is
// left to end by itself.
void NotchWindowController::foldForFullScreen()
{
    if (isPeeking())
        return;
    m_foldWork.reset();
    if (!m_model->isExpanded())
        return;
    fold();
    setPointing(false);
    updateInteractiveRects();
}

// Clicks, the context menu and the pin

void NotchWindowController::pressed(QPointF panelPoint, bool alt)
{
    if (alt) {
        beginOptionDrag();
        return;
    }
    handleClick(panelPoint);
}

// The first match takes the click: the move handle, the orb, a waiting focus request, the hover
// card, a folded notch, then the space outside the body, and last the cells. The order matters
// because these areas overlap within the hit area.
void NotchWindowController::handleClick(QPointF q)
{
    if (!m_panel) {
        setExpanded(true);
        return;
    }
    const bool expanded = m_model->isExpanded();
    if (expanded && isOverHandle(q, m_model->moveHandlePoints())) {
        m_model->moveSpins.set(m_model->moveSpins() + 1);
        beginMove();
        return;
    }
    if (expanded && isOverHandle(q, m_model->orbHandlePoints())) {
        m_model->settingsSpins.set(m_model->settingsSpins() + 1);
        if (onOpenSettings)
            onOpenSettings();
        return;
    }
    // A click that answers a peek goes to the waiting process and closes the notch, instead of
    // refreshing the cell beneath it.
    if (takePendingFocus()) {
        m_peekWork.reset();
        m_peekUntil.reset();
        fold();
        setPointing(false);
        updateInteractiveRects();
        return;
    }
    if (const auto hovered = m_model->hoveredIndex(); expanded && hovered) {
        // The card sits outside the body, so without this return a click on it would toggle the
        // pin.
        if (const auto card = tooltipRect(*hovered); card && card->contains(q))
            return;
    }
    if (!expanded) {
        setExpanded(true);
        updateInteractiveRects();
        return;
    }
    // Clicks beside the body, such as on the alert card or between body and handles, toggle the
    // pin, as do clicks between cells.
    if (!notchRect().contains(q)) {
        togglePinned();
        return;
    }
    const std::optional<int> index = cellIndex(placement().along(q));
    if (!index || *index >= m_model->cellCount()) {
        togglePinned();
        return;
    }
    if (!onRefreshProvider)
        return;
    // Copied, because the model's list may change before the refresh has finished.
    const ProviderSnapshot snapshot = m_model->snapshots().at(*index);
    QPointer<NotchViewModel> model(m_model.get());
    Async::spawn(m_model.get(), Log::usage(), [model, snapshot, action = onRefreshProvider]() -> QCoro::Task<void> {
        co_await model->refresh(snapshot, action);
    });
}

// Pinning stops a pending fold and opens the notch. Unpinning does not fold; the next cursor pass
// decides that.
void NotchWindowController::togglePinned()
{
    m_model->isPinned.set(!m_model->isPinned());
    if (m_model->isPinned()) {
        m_foldWork.reset();
        unfold();
    }
    updateInteractiveRects();
}

QList<NotchMenuItem> NotchWindowController::contextMenu()
{
    qCDebug(Log::usage(), "context menu opened");
    QPointer<NotchWindowController> self(this);
    QList<NotchMenuItem> items;
    items.append(NotchMenuItem::command(L10n::t("Keep open", L10n::locale()), m_model->isPinned() ? QStringLiteral("✓") : QString(),
                                        [self] {
                                            if (self)
                                                self->togglePinned();
                                        }));
    items.append(NotchMenuItem::separator());
    items.append(NotchMenuItem::command(L10n::t("Refresh now", L10n::locale()), QStringLiteral("Ctrl+R"), [self] {
        if (self && self->onRefresh)
            self->onRefresh();
    }));
    // Actions are looked up by index when chosen, not when the menu is built, so the list may have
    // shrunk or changed by then; hence the second range check.
    for (int i = 0; i < signInItems.size(); ++i) {
        const MenuEntry &entry = signInItems.at(i);
        items.append(NotchMenuItem::command(entry.title ? entry.title() : QString(), {}, [self, i] {
            if (self && i < self->signInItems.size() && self->signInItems.at(i).action)
                self->signInItems.at(i).action();
        }));
    }
    // Where the window manager keeps Alt-drag for itself, the notch still moves from here.
    NotchMenuItem move = NotchMenuItem::command(L10n::t("Move to", L10n::locale()), {}, {});
    for (NotchEdge edge : NotchEdges::all) {
        move.submenu.append(NotchMenuItem::command(NotchEdges::title(edge), edge == m_model->edge() ? QStringLiteral("✓") : QString(),
                                                   [self, edge] {
                                                       // Choosing the present edge does nothing. The move
                                                       // itself is left to the callback.
                                                       if (self && self->m_model->edge() != edge && self->onMoveToEdge)
                                                           self->onMoveToEdge(edge);
                                                   }));
    }
    items.append(move);
    items.append(NotchMenuItem::separator());
    // The way back to the windows once they were closed: the notch may be all that shows.
    if (onOpenConsole)
        items.append(NotchMenuItem::command(L10n::t("Open Quib Deck", L10n::locale()), {}, [self] {
            if (self && self->onOpenConsole)
                self->onOpenConsole();
        }));
    if (onShowSettings)
        items.append(NotchMenuItem::command(L10n::t("Settings…", L10n::locale()), QStringLiteral("Ctrl+,"), [self] {
            if (self && self->onShowSettings)
                self->onShowSettings();
        }));
    if (onOpenConsole || onShowSettings)
        items.append(NotchMenuItem::separator());
    items.append(NotchMenuItem::command(L10n::t("Quit Quibcrest", L10n::locale()), QStringLiteral("Ctrl+Q"), [self] {
        // Without a handler, or with the controller gone, the entry still ends the application.
        if (self && self->onQuit)
            self->onQuit();
        else
            QCoreApplication::quit();
    }));
    return items;
}

// Moving

NotchEdge NotchWindowController::edgeAt(QPointF p, QSizeF size)
{
    const double right = size.width() - p.x();
    const double left = p.x();
    const double top = p.y();
    const double bottom = size.height() - p.y();
    // The nearest side wins, and a tie goes to right, left, top, then bottom. In a size of 1000 by
    // 800 the point (100, 90) is 900, 100, 90 and 710 away from them, so the top is taken.
    // Comparing for equality works because m is one of the four values unchanged.
    const double m = std::min(std::min(std::min(right, left), top), bottom);
    if (m == right)
        return NotchEdge::right;
    if (m == left)
        return NotchEdge::left;
    if (m == top)
        return NotchEdge::top;
    return NotchEdge::bottom;
}

// Starts choosing a new edge, with the present one as the first target. From here until endMove,
// pointer moves go to trackMove and hovering is suspended.
void NotchWindowController::beginMove()
{
    if (!m_panel || !currentScreen())
        return;
    m_moving = true;
    m_buttonSeenUp = false;
    m_model->isMoving.set(true);
    m_model->moveTarget.set(m_model->edge());
    showDropZones();
}

void NotchWindowController::showDropZones()
{
    ScreenDescribing *screen = currentScreen();
    if (!screen || !m_panel)
        return;
    const double scale = m_model->sizeScale();
    // The target zones are as deep as a folded notch and as long as the whole body, both at the
    // present scale.
    const double depth = foldedZoneDepth * scale;
    const double length = m_model->shapeLength(m_model->cellCount()) * scale;
    m_panel->showDropZones(screen->frame(), m_model->moveTarget(), depth, length);
}

// Follows the pointer to the nearest edge. While the button is held only the shown target changes;
// the release reports the edge, if it is a new one, and ends the move.
void NotchWindowController::trackMove(QPointF screenPoint, bool release)
{
    ScreenDescribing *screen = currentScreen();
    const QRectF frame = screen ? screen->frame() : QRectF();
    // edgeAt counts y downwards from the top, so the screen's upward y is turned over first.
    const NotchEdge edge = edgeAt({screenPoint.x() - frame.left(), frame.bottom() - screenPoint.y()}, frame.size());
    if (!release) {
        if (m_model->moveTarget() != edge)
            m_model->moveTarget.set(edge);
        showDropZones();
        return;
    }
    if (edge != m_model->edge() && onMoveToEdge)
        onMoveToEdge(edge);
    endMove();
}

void NotchWindowController::endMove()
{
    m_moving = false;
    m_model->isMoving.set(false);
    m_model->moveTarget.set(std::nullopt);
    // An empty frame and no target tell the panel that the move is over.
    if (m_panel)
        m_panel->showDropZones({}, std::nullopt, 0, 0);
}

void NotchWindowController::pressedMove(QPointF screenPoint, double dx, double dy)
{
    if (m_moving)
        trackMove(screenPoint, false);
    else if (m_isOptionDragging)
        dragged(dx, dy);
}

void NotchWindowController::released(QPointF screenPoint)
{
    if (m_moving)
        trackMove(screenPoint, true);
    else if (m_isOptionDragging)
        endOptionDrag();
}

// Ends a move or drag whose release did not arrive. A move is dropped without changing the edge,
// and a drag goes back to the offset it began with, without reporting a new position.
void NotchWindowController::pressLost()
{
    if (m_moving) {
        qCDebug(Log::usage(), "move lost its release");
        endMove();
    } else if (m_isOptionDragging) {
        qCDebug(Log::usage(), "drag lost its release");
        m_isOptionDragging = false;
        if (m_model->alongOffset() != m_dragStartOffset) {
            m_model->alongOffset.set(m_dragStartOffset);
            relocate();
        }
    } else {
        return;
    }
    // Hovering was suspended meanwhile, so the cursor's present place is taken up at once.
    cursorMoved();
}

// Takes the release as lost only when two polls in a row find the button up. Up then up ends the
// drag; up, down, up does not, since the middle poll clears the mark.
void NotchWindowController::checkDragHeld()
{
    if (!m_moving && !m_isOptionDragging) {
        m_buttonSeenUp = false;
        return;
    }
    // A release already on its way is handled before the next poll.
    if (m_desktop.isPrimaryButtonDown())
        m_buttonSeenUp = false;
    else if (std::exchange(m_buttonSeenUp, true))
        pressLost();
}

void NotchWindowController::beginOptionDrag()
{
    if (m_isOptionDragging)
        return;
    m_isOptionDragging = true;
    m_buttonSeenUp = false;
    // Kept so that pressLost can put the notch back.
    m_dragStartOffset = m_model->alongOffset();
    // Neither a pending hover change nor a pending fold may alter the notch while it is being
    // dragged.
    m_clearHoverWork.reset();
    m_foldWork.reset();
    m_model->hoveredIndex.update(std::nullopt);
    m_model->isHoveringSettings.update(false);
    m_model->isHoveringMove.update(false);
    setPointing(false);
    updateInteractiveRects();
}

void NotchWindowController::dragged(double dx, double dy)
{
    // Only the component along the edge counts: dy on the left and right edges, dx on the top and
    // bottom ones.
    m_model->alongOffset.set(m_model->alongOffset() + (NotchEdges::isVertical(m_model->edge()) ? dy : dx));
    relocate();
}

void NotchWindowController::endOptionDrag()
{
    // The new offset is reported while the drag flag still stands, so cursor passes during the
    // callback are ignored. The flag is tested afterwards, so a drag that the callback has already
    // ended is not ended twice.
    if (onReposition)
        onReposition(m_model->alongOffset());
    if (m_isOptionDragging) {
        m_isOptionDragging = false;
        cursorMoved();
    }
}

#include "moc_NotchWindowController.cpp"
