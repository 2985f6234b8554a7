/*
 * Lays out, animates and paints the inside of the notch: its body, the provider cells, two round
 * handles and the hover or alert card. look() turns the model into a target layout; evaluate()
 * compares it with the last target, starts the motions and stores it in m_target. The motions'
 * callbacks then ask for repaints or move the card widgets. Painting combines m_target with the
 * current animated values, and presentedLook() hands the same combination to the panel for its
 * mask. Cells and cards that leave stay until their fade ends and are erased by a queued prune().
 */
#include "Notch/Views/NotchRootView.h"

#include "DesignSystem/NotchMotion.h"
#include "DesignSystem/Typography.h"
#include "Model/Fixtures.h"
#include "Notch/NotchPlacement.h"
#include "Notch/Views/NotchEnvironment.h"
#include "Platform/UserDefaults.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// Lengths of the root view (design value × 44/39).
constexpr double curlRadius = SideNotchShape::notchCurlRadius;
constexpr double cornerRadius = SideNotchShape::notchCornerRadius;
constexpr double columnExtra = 54.116239316239316; // the ring and its gap above the label
constexpr double cardGap = NotchLayout::cardGap;
constexpr double cardTail = NotchLayout::cardTail;
constexpr double sideCardDepth = NotchLayout::sideCardWidth;
constexpr double wideCardLength = NotchLayout::wideCardLength;
constexpr double sideAlertLength = NotchLayout::sideAlertLength;
constexpr double wideAlertDepth = NotchLayout::wideAlertDepth;
constexpr double cardSlide = 9.025641025641026;
constexpr double cellSlide = 10.52991452991453;
constexpr double nudge = 2;
// The folded handles grow out of the folded pill.
constexpr double foldedIntoPill = 121.0 / 76;
constexpr double staggerStep = 0.045;
constexpr double staggerCap = 0.18;

// A point in fractions of the body's size: the middle of the side at the screen edge, which stays
// put when the body is scaled.
QPointF anchorOf(NotchEdge edge)
{
    switch (edge) {
    case NotchEdge::right:
        return {1, 0.5};
    case NotchEdge::left:
        return {0, 0.5};
    case NotchEdge::top:
        return {0.5, 0};
    case NotchEdge::bottom:
        return {0.5, 1};
    }
    return {1, 0.5};
}

// The corner of the body the cells stay pinned to, so they keep their distance from the edge while
// the body's size animates.
Qt::Alignment overlayAlignmentOf(NotchEdge edge)
{
    switch (edge) {
    case NotchEdge::right:
        return Qt::AlignTop | Qt::AlignRight;
    case NotchEdge::left:
    case NotchEdge::top:
        return Qt::AlignTop | Qt::AlignLeft;
    case NotchEdge::bottom:
        return Qt::AlignBottom | Qt::AlignLeft;
    }
    return Qt::AlignTop | Qt::AlignRight;
}

// Cell 0 waits 0, cell 2 waits 0.09, and from cell 4 on the wait stays at 0.18, so a long row does
// not take ever longer to arrive.
double stagger(int index)
{
    return std::min(index * staggerStep, staggerCap);
}

// The hover card's length along the edge: its estimated height on a side edge.
double tooltipLength(const NotchViewModel &model, const ProviderSnapshot &snapshot)
{
    return NotchEdges::isVertical(model.edge()) ? model.cardHeightEstimate(snapshot) : wideCardLength;
}

// How far the ring's centre lies from the card's centre along the edge, so the tail can point at
// the ring when the card is not centred on it. A ring at 40 and a card centred at 150 give -110.
double tailOffset(const NotchViewModel &model, int index, const ProviderSnapshot &snapshot)
{
    return model.slack(model.cellCount()) + model.ringCenter(index) * model.sizeScale() -
           model.tooltipAlong(index, tooltipLength(model, snapshot));
}
}

// `along` runs down or to the right from the panel's corner, and `depth` inwards from the screen
// edge. In a 300 × 800 panel on the right edge, along 100 and depth 20 give (280, 100).
QPointF NotchRootLook::mapped(double along, double depth) const
{
    switch (edge) {
    case NotchEdge::right:
        return {panel.width() - depth, along};
    case NotchEdge::left:
        return {depth, along};
    case NotchEdge::top:
        return {along, depth};
    case NotchEdge::bottom:
        return {along, panel.height() - depth};
    }
    return {};
}

// Centred along the edge and flush with it, before scaling. A 60 × 200 body in a 300 × 800 panel
// on the right edge has its centre at (270, 400) and its top left at (240, 300).
QRectF NotchRootLook::bodyFrame(QSizeF size) const
{
    const bool side = NotchEdges::isVertical(edge);
    const QPointF centre = mapped((side ? panel.height() : panel.width()) / 2, (side ? size.width() : size.height()) / 2);
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QTransform NotchRootLook::bodyTransform(QSizeF size) const
{
    const QRectF frame = bodyFrame(size);
    const QPointF a = frame.topLeft() + QPointF(anchor.x() * size.width(), anchor.y() * size.height());
    // A point goes through these calls from last to first: placed relative to the anchor, scaled,
    // moved to the anchor, then nudged. The nudge is therefore not scaled, and the anchor moves by
    // the nudge alone.
    QTransform t;
    t.translate(nudge.x(), nudge.y());
    t.translate(a.x(), a.y());
    t.scale(scale, scale);
    t.translate(frame.left() - a.x(), frame.top() - a.y());
    return t;
}

// Scales about the handle's own centre, so folding changes its size and not its place.
QTransform NotchRootLook::handleTransform(QPointF centre, double handleScale) const
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale * handleScale, scale * handleScale);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// Draws the silhouettes into a one-bit bitmap and turns the set pixels into a region. It has to
// use the same transforms as paintEvent, or the mask would cut off what is painted. Cells are left
// out because they are clipped to the body. An empty panel gives an empty region, which the caller
// must handle.
QRegion NotchPresentedLook::paintedRegion() const
{
    const QSize size(int(std::ceil(look.panel.width())), int(std::ceil(look.panel.height())));
    if (size.isEmpty())
        return {};
    // Filled without smoothing: a pixel counts when its centre is inside.
    QBitmap bitmap(size);
    // A new bitmap's pixels are undefined, and leftover ones would end up in the region.
    bitmap.clear();
    QPainter painter(&bitmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.setTransform(look.bodyTransform(bodySize));
    painter.drawPath(look.shape.path(QRectF(QPointF(), bodySize)));
    if (handleOpacity > 0) {
        const auto handle = [&](const RoundHandleLook &handle, QPointF centre) {
            painter.setTransform(look.handleTransform(centre, handleScale));
            for (const QPainterPath &area : handle.areas(centre))
                painter.drawPath(area);
        };
        handle(orb, look.orbCentre);
        if (look.showsMoveHandle)
            handle(move, look.moveCentre);
    }
    // Card outlines are already in the view's coordinates, so the last handle's transform has to
    // go.
    painter.resetTransform();
    for (const Card &card : cards)
        if (card.opacity > 0)
            painter.drawPath(card.outline);
    // Painting must be finished before the bitmap is read.
    painter.end();
    return QRegion(bitmap);
}

// Compares what the body alone is painted from. A new field that changes the body belongs here
// too, or a folded notch at rest would not repaint for it. Cells, handles and cards are covered by
// showsMoreThanBody().
bool NotchRootLook::drawsSameBody(const NotchRootLook &o) const
{
    return panel == o.panel && edge == o.edge && scale == o.scale && bodySize == o.bodySize && anchor == o.anchor &&
           nudge == o.nudge && shape == o.shape && surface == o.surface;
}

// Reads the model and touches no state of the view. The result is where everything should come to
// rest; the motions towards it are started by evaluate().
NotchRootLook NotchRootView::look(const NotchViewModel &model, QSizeF panel, const ViewEnvironment &env)
{
    NotchRootLook look;
    const NotchEdge edge = model.edge();
    const bool side = NotchEdges::isVertical(edge);
    const NotchLayout &layout = model.layout();
    const QList<ProviderSnapshot> &snapshots = model.snapshots();
    const int n = model.cellCount();
    const double s = model.sizeScale();
    const QPointF outward = NotchEdges::outwardDirection(edge);

    look.panel = panel;
    look.edge = edge;
    look.scale = s;
    look.isExpanded = model.isExpanded();
    // The size before scaling; bodyTransform() applies the scale when the body is painted.
    look.bodySize = NotchPlacement::panelSize(edge, model.notchLength(), model.notchDepth());
    look.anchor = anchorOf(edge);
    look.nudge = outward * nudge;
    look.shape = {edge, curlRadius, cornerRadius};
    look.surface = Palette::surface(env);

    // The cells: a row or column after the lead-in, in an overlay as deep as the body's cells,
    // aligned to the corner where the row starts at the edge.
    const double depth = layout.bodyDepth(edge);
    const double along = layout.cellAlong(edge);
    const double spacing = model.cellSpacing(n);
    const double leadIn = NotchLayout::padStart(edge) + model.leadIn();
    const double column = layout.percentLineHeight() + columnExtra;
    // With a lead-in of 20, three cells of 60 and a spacing of 10 this is 20 + 180 + 20 = 220, and
    // the cells start at 20, 90 and 160. The max keeps the spacing from counting as negative when
    // there are no cells.
    const double length = leadIn + n * along + std::max(n - 1, 0) * spacing;
    look.percentLineHeight = layout.percentLineHeight();
    look.overlayAlignment = overlayAlignmentOf(edge);
    look.overlaySize = side ? QSizeF(depth, length) : QSizeF(length, depth);
    for (int i = 0; i < n; ++i) {
        const double start = leadIn + i * (along + spacing);
        look.cellFrames.push_back(side ? QRectF(0, start, depth, along)
                                       : QRectF(start, (depth - column) / 2, along, column));
    }
    look.cellSlide = outward * cellSlide;

    look.orb = {model.isHoveringSettings(), edge, model.orbArcRadius(), model.settingsSpins()};
    // The slack is added as it is, while the handle's own offsets take the notch's scale.
    look.orbCentre = look.mapped(model.slack(n) + model.orbAlong() * s, model.orbInset() * s);
    look.showsMoveHandle = model.showsMoveHandle();
    look.move = {model.isHoveringMove() || model.isMoving(), model.isMoving(), edge, model.orbArcRadius(),
                 model.moveSpins()};
    look.moveCentre = look.mapped(model.slack(n), model.orbInset() * s);
    // 121/76 is about 1.59: the handles swell by that much while they fade into the folded notch,
    // and shrink back to 1 as it unfolds.
    look.foldedHandleScale = look.isExpanded ? 1 : foldedIntoPill;

    // The card: an alert while no cell is hovered, else the hovered cell's card; none folded.
    const double drawnDepth = model.notchDrawnDepth();
    const std::optional<int> hovered = model.hoveredIndex();
    const std::optional<ProviderSnapshot> hoveredSnapshot = model.hoveredSnapshot();
    if (const std::optional<UsageAlertEvent> &alert = model.activeResetAlert(); alert && look.isExpanded && !hovered) {
        NotchCardPlacement card;
        card.kind = NotchCardRequest::Kind::resetAlert;
        // An alert without an index of its own goes to the first cell. With no cells at all a
        // fixture snapshot is used, so the card has data to show in each case.
        card.index = model.resetAlertIndex(*alert).value_or(0);
        if (card.index < n)
            card.snapshot = snapshots[card.index];
        else if (n > 0)
            card.snapshot = snapshots.first();
        else
            card.snapshot = Fixtures::snapshots(model.now(), Calendar::current()).first();
        const double alongCentre = model.tooltipAlong(card.index, side ? sideAlertLength : wideCardLength);
        // The centre lies half a card beyond the gap: a drawn depth of 50, a gap of 10 and a card
        // 200 deep put it 160 in from the edge.
        card.centre = look.mapped(alongCentre, drawnDepth + cardGap + (side ? sideCardDepth : wideAlertDepth) / 2);
        card.size = side ? QSizeF(sideCardDepth, sideAlertLength) : QSizeF(wideCardLength, wideAlertDepth);
        card.tailOffset = tailOffset(model, card.index, card.snapshot);
        look.card = card;
    } else if (hoveredSnapshot && hovered && look.isExpanded) {
        NotchCardPlacement card;
        card.index = *hovered;
        card.snapshot = *hoveredSnapshot;
        const double estimate = model.cardHeightEstimate(card.snapshot);
        const double alongCentre = model.tooltipAlong(card.index, tooltipLength(model, card.snapshot));
        // On a top or bottom edge the tail adds to the card's depth; on a side edge the depth is
        // fixed and the estimate sets the length.
        const double half = side ? sideCardDepth / 2 : (estimate + cardTail) / 2;
        card.centre = look.mapped(alongCentre, drawnDepth + cardGap + half);
        card.size = side ? QSizeF(sideCardDepth, estimate) : QSizeF(wideCardLength, estimate + cardTail);
        card.tailOffset = tailOffset(model, card.index, card.snapshot);
        look.card = card;
    }
    look.cardSlide = outward * cardSlide;
    return look;
}

// One cell with its motions. The callbacks capture the entry's address, so it must never be moved;
// the map holds it through a unique_ptr for that reason.
struct NotchRootView::CellEntry
{
    explicit CellEntry(NotchRootView &view) : state([&view, this] { view.cellChanged(*this); })
    {
        opacity.setOnChange([&view, this] { view.cellFaded(*this); });
        offset.setOnChange([&view, this] { view.cellChanged(*this); });
    }

    ProviderCellState state;
    Animated<double> opacity{0};
    Animated<QPointF> offset;
    QRectF frame;
    // Gone from the model and fading out; prune() erases it once its opacity stands still.
    bool removing = false;
    // The cell as the model has it; the state takes it only while the cell is on screen.
    std::optional<ProviderCell> value;
    // Whether the state has taken the latest value. updateCells clears it with each new value, and
    // showCell sets it on handing the value over.
    bool drawsValue = false;
    bool onScreen = false;
};

// One card with its motions, either the current one in m_card or one on its way out in
// m_leavingCards. The widget is a child of the view, so the entry holds it weakly and checks it
// before use.
struct NotchRootView::CardEntry
{
    NotchCardRequest::Kind kind = NotchCardRequest::Kind::tooltip;
    QPointer<NotchCardWidget> widget;
    QSizeF size;
    bool leaving = false;
    Animated<double> opacity{0};
    Animated<QPointF> slide;
    Animated<QPointF> centre;
    Animated<double> tail{0};
};

NotchRootView::NotchRootView(NotchViewModel &model, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_model(model), m_base(env), m_orb([this] { handleChanged(); }), m_move([this] { handleChanged(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_bodySize.setOnChange([this] { update(); });
    m_handleOpacity.setOnChange([this] { update(); });
    m_handleScale.setOnChange([this] { update(); });
    connect(&m_model, &NotchViewModel::changed, this, &NotchRootView::modelChanged);
    // Sets a first target without motion. A card due already appears once setCardFactory evaluates
    // again.
    evaluate();
}

NotchRootView::~NotchRootView() = default;

void NotchRootView::setCardFactory(NotchCardFactory factory)
{
    m_cardFactory = std::move(factory);
    evaluate();
}

void NotchRootView::setEnvironment(const ViewEnvironment &env)
{
    m_base = env;
    evaluate();
}

ViewEnvironment NotchRootView::notchEnvironment() const
{
    // Every surface of the notch is opaque and dark, whatever the desktop's scheme.
    ViewEnvironment env = m_base;
    env.colorScheme = ColorScheme::dark;
    return ::notchEnvironment(m_model, env, env.colorScheme);
}

// What modelChanged() compares to decide whether a folded notch needs a new layout. A model value
// missing here goes unnoticed while the notch rests folded.
NotchRootView::BodyInputs NotchRootView::bodyInputs() const
{
    return {m_model.isExpanded(), m_model.edge(), m_model.sizeScale()};
}

// Nothing skipped here is lost: unfolding changes bodyInputs(), the test fails, and evaluate()
// reads the whole model afresh.
void NotchRootView::modelChanged()
{
    // A folded notch at rest shows its body alone: news of what it hides (readings, live
    // activity, the clock) is neither laid out nor drawn until it unfolds.
    if (m_hasTarget && !m_target.isExpanded && bodyInputs() == m_evaluatedBody && !showsMoreThanBody())
        return;
    evaluate();
}

void NotchRootView::evaluate()
{
    m_evaluatedBody = bodyInputs();
    const ViewEnvironment env = notchEnvironment();
    const NotchRootLook next = look(m_model, size(), env);
    // On the first run there is no earlier target, so nothing counts as changed and neither the
    // unfold nor the glide is played.
    const bool first = !m_hasTarget;
    const bool expandedChanged = !first && next.isExpanded != m_target.isExpanded;
    const std::optional<int> hovered = m_model.hoveredIndex();
    const bool hoverChanged = !first && hovered != m_hoveredIndex;
    const bool sameBody = !first && next.drawsSameBody(m_target);
    // Stored before updateCells, because showCell hands values to the cells with m_env.
    m_env = env;

    // The size moves only when folding or unfolding; other changes, such as a cell more or less,
    // take effect at once.
    m_bodySize.set(next.bodySize, expandedChanged ? env.animation(NotchMotion::unfold) : Motion::none());
    updateCells(next, env, expandedChanged);

    // The handles arrive after the last cell, and merge back into the folded notch.
    const Motion arrival = NotchMotion::contents.delay(stagger(m_model.cellCount()));
    // With three cells the handles wait 0.135 before they arrive; folding uses the merge motion
    // without that wait.
    const Motion handles =
        expandedChanged ? env.animation(next.isExpanded ? arrival : NotchMotion::merge) : Motion::none();
    m_handleOpacity.set(next.isExpanded ? 1 : 0, handles);
    m_handleScale.set(next.foldedHandleScale, handles);
    RoundHandleState::Causes orbCauses, moveCauses;
    if (!first) {
        // Tells each handle what differs from the last target, so it can pick its motion. The
        // first run has nothing to compare with and passes no causes.
        orbCauses = {next.orb.isHovered != m_target.orb.isHovered, false, next.orb.spins != m_target.orb.spins};
        moveCauses = {next.move.isHovered != m_target.move.isHovered, next.move.isArmed != m_target.move.isArmed,
                      next.move.spins != m_target.move.spins};
    }
    // Handles merged away take their looks at once.
    const ViewEnvironment handleEnv = handlesShown() ? env : env.still();
    m_orb.setLook(next.orb.look(handleEnv), orbCauses, handleEnv);
    m_move.setLook(next.move.look(handleEnv), moveCauses, handleEnv);

    // The motion for a card that appears or leaves. Folding outranks a change of hover; the short
    // ease covers the rest, such as an alert arriving with no hover change.
    const Motion transition = env.animation(expandedChanged ? NotchMotion::unfold
                                            : hoverChanged  ? NotchMotion::glide
                                                            : Motion::easeOut(0.18));
    // The place matters: updateCells above needs m_hasTarget still false on the first run, and
    // leaveCard, reached from updateCard, reads the new m_target.cardSlide.
    m_target = next;
    m_hoveredIndex = hovered;
    m_hasTarget = true;
    updateCard(next, env, transition, hoverChanged ? env.animation(NotchMotion::glide) : Motion::none());
    // A folded notch at rest shows its body alone: news of what it hides repaints nothing.
    if (!sameBody || showsMoreThanBody())
        update();
}

bool NotchRootView::handlesShown() const
{
    // The target counts as well, so handles about to fade in are live from the first step, while
    // their opacity is still 0.
    return m_shown && (m_handleOpacity.value() > 0 || m_handleOpacity.target() > 0);
}

// Lets modelChanged() and evaluate() skip work for a folded notch at rest. Whatever else may be
// painted while folded has to be counted here, or its updates would be dropped.
bool NotchRootView::showsMoreThanBody() const
{
    const bool cells = std::any_of(m_cells.begin(), m_cells.end(), [](const auto &item) { return item.second->onScreen; });
    return cells || handlesShown() || m_bodySize.isAnimating() || m_card || !m_leavingCards.empty();
}

void NotchRootView::handleChanged()
{
    if (m_handleOpacity.value() > 0)
        update();
}

void NotchRootView::cellChanged(CellEntry &cell)
{
    if (cell.onScreen)
        update();
}

// Runs as the fade moves. Reaching 0 is what takes the cell off screen, so showCell is asked each
// time, and the repaint is not tied to onScreen, so the last step is cleared from the picture too.
void NotchRootView::cellFaded(CellEntry &cell)
{
    update();
    showCell(cell);
    if (cell.removing && !cell.opacity.isAnimating())
        prune();
}

void NotchRootView::showCell(CellEntry &cell)
{
    // On screen while the view is shown and the cell is not faded out (or is fading in).
    const bool onScreen = m_shown && (cell.opacity.value() > 0 || cell.opacity.target() > 0);
    if (onScreen && !cell.drawsValue && cell.value) {
        // What came while it was away is there at once; what comes next moves.
        if (!cell.onScreen)
            cell.state.setValue(*cell.value, m_env.still());
        // The step above took the value without motion; this one uses the live environment, and
        // for a cell already on screen it is the only update.
        cell.state.setValue(*cell.value, m_env);
        cell.drawsValue = true;
    }
    // The state hears only of real changes, not of each step of a fade.
    if (onScreen != cell.onScreen) {
        cell.onScreen = onScreen;
        cell.state.setShown(onScreen);
    }
}

// Matches cells by snapshot id: all entries are marked as removing, those still in the model are
// unmarked, and the rest fade out. A cell that comes back during its fade keeps its entry. Two
// snapshots with the same id would share one entry, and the later would win.
void NotchRootView::updateCells(const NotchRootLook &next, const ViewEnvironment &env, bool expandedChanged)
{
    const bool first = m_cells.empty() && !m_hasTarget;
    const QList<ProviderSnapshot> &snapshots = m_model.snapshots();
    const double opacity = next.isExpanded ? 1 : 0;
    const QPointF offset = next.isExpanded ? QPointF() : next.cellSlide;
    const Motion unfold = env.animation(NotchMotion::unfold);
    for (auto &[id, entry] : m_cells)
        if (!entry->removing)
            entry->removing = true; // until found again below
    for (int i = 0; i < snapshots.size(); ++i) {
        const ProviderSnapshot &snapshot = snapshots[i];
        std::unique_ptr<CellEntry> &entry = m_cells[snapshot.id];
        const bool inserted = !entry;
        if (inserted)
            entry = std::make_unique<CellEntry>(*this);
        entry->removing = false;
        // Needs a frame for each snapshot, and look() makes cellCount() of them, so that count
        // must not be below the number of snapshots.
        entry->frame = next.cellFrames[size_t(i)];
        entry->value = ProviderCell{snapshot,
                                    m_model.activity(snapshot),
                                    m_model.isRefreshing(snapshot),
                                    m_model.weeklyRing(),
                                    1.0,
                                    false,
                                    Typography::percent()};
        entry->drawsValue = false;
        // Cells present from the start stand in place at once, without fading in.
        if (first) {
            entry->opacity.reset(opacity);
            entry->offset.reset(offset);
        } else if (inserted) {
            // Fades and slides in from the edge.
            entry->opacity.reset(0);
            entry->offset.reset(next.cellSlide);
            entry->opacity.set(opacity, unfold);
            entry->offset.set(offset, unfold);
        } else {
            // Both folding and unfolding stagger the cells, so cell 2 starts 0.09 after cell 0.
            // Otherwise the values jump to their targets.
            const Motion motion = expandedChanged ? env.animation(NotchMotion::contents.delay(stagger(i))) : Motion::none();
            entry->opacity.set(opacity, motion);
            entry->offset.set(offset, motion);
        }
        showCell(*entry);
    }
    // What is gone fades and slides out towards the edge, then goes.
    for (auto &[id, entry] : m_cells) {
        // A target of 0 means the cell is already on its way out or folded away, and restarting
        // its motion at each evaluation would drag the fade out.
        if (!entry->removing || entry->opacity.target() == 0)
            continue;
        entry->opacity.set(0, unfold);
        entry->offset.set(next.cellSlide, unfold);
    }
    // A cell already at 0 starts no new fade whose end would ask for this, so it is asked for
    // here.
    prune();
}

NotchCardRequest NotchRootView::request(const NotchCardPlacement &placement) const
{
    NotchCardRequest request;
    request.kind = placement.kind;
    request.snapshot = placement.snapshot;
    request.activity = m_model.activity(placement.snapshot);
    request.now = m_model.now();
    request.direction = NotchEdges::tooltipDirection(m_model.edge());
    request.sessionCap = m_model.sessionCap(m_model.cellCount());
    request.resetTimeFormat = m_model.resetTimeFormat();
    request.deepSeekPricingEnabled = m_model.deepSeekPricingEnabled();
    request.deepSeekPricingSchedule = m_model.deepSeekPricingSchedule();
    request.tailOffset = placement.tailOffset;
    request.onFocusSession = m_model.onFocusSession;
    request.showsTail = true;
    request.showUsagePace = UserDefaults::standard().boolValue(QStringLiteral("showUsagePace")).value_or(false);
    if (placement.kind == NotchCardRequest::Kind::resetAlert) {
        request.event = m_model.activeResetAlert();
        // Only the model's pointer is captured, not the view, so the model must outlive each copy
        // of this callback.
        NotchViewModel *model = &m_model;
        request.onDismiss = [model] { model->activeResetAlert.set(std::nullopt); };
    }
    request.size = placement.size;
    return request;
}

void NotchRootView::updateCard(const NotchRootLook &next, const ViewEnvironment &env, const Motion &transition,
                               const Motion &glide)
{
    // A widget serves one kind of card. When a hover card follows an alert, the old one leaves and
    // a new one is made below.
    if (!next.card || (m_card && m_card->kind != next.card->kind))
        leaveCard(transition);
    if (!next.card)
        return;
    const NotchCardPlacement &placement = *next.card;
    const NotchCardRequest wanted = request(placement);
    if (m_card) {
        // The same card glides to the newly hovered cell, and stands still otherwise.
        m_card->size = placement.size;
        m_card->centre.set(placement.centre, glide);
        m_card->tail.set(placement.tailOffset, glide);
        if (m_card->widget)
            m_card->widget->setRequest(wanted, env);
        presentCard(*m_card);
        return;
    }
    if (!m_cardFactory)
        return;
    // The factory may return null for a kind; m_card then stays empty and the next evaluation asks
    // again.
    NotchCardWidget *widget = m_cardFactory(placement.kind, this);
    if (!widget)
        return;
    m_card = std::make_unique<CardEntry>();
    CardEntry *card = m_card.get();
    card->kind = placement.kind;
    card->widget = widget;
    card->size = placement.size;
    // The captured address stays valid when the card leaves, because leaveCard moves the
    // unique_ptr and not the entry.
    const auto changed = [this, card] {
        presentCard(*card);
        if (card->leaving && !card->opacity.isAnimating())
            prune();
    };
    for (Animated<double> *field : {&card->opacity, &card->tail})
        field->setOnChange(changed);
    card->slide.setOnChange(changed);
    card->centre.setOnChange(changed);
    card->centre.reset(placement.centre);
    card->tail.reset(placement.tailOffset);
    // The start of the entrance: shifted by the slide and invisible. The set() calls below move
    // both to rest, after the request has been filled in.
    card->slide.reset(next.cardSlide);
    card->opacity.reset(0);
    widget->setRequest(wanted, env);
    card->opacity.set(1, transition);
    card->slide.set(QPointF(), transition);
    // Places the widget before it is shown, so its first frame is not drawn at a stale position.
    presentCard(*card);
    widget->show();
}

void NotchRootView::presentCard(CardEntry &card)
{
    if (!card.widget)
        return;
    // The slide is added on top of the centre, so a card can glide to another cell while it is
    // still sliding in.
    const QPointF topLeft = card.centre.value() + card.slide.value() - QPointF(card.size.width() / 2, card.size.height() / 2);
    card.widget->setGeometry(QRectF(topLeft, card.size).toAlignedRect());
    card.widget->setCardOpacity(std::clamp(card.opacity.value(), 0.0, 1.0));
    card.widget->setTailOffset(card.tail.value());
}

void NotchRootView::leaveCard(const Motion &motion)
{
    if (!m_card)
        return;
    // m_card is empty from here on, so a successor can appear while this card still fades.
    std::unique_ptr<CardEntry> card = std::move(m_card);
    card->leaving = true;
    card->opacity.set(0, motion);
    card->slide.set(m_target.cardSlide, motion);
    m_leavingCards.push_back(std::move(card));
    // Covers a card whose opacity does not animate. The sweep is queued, so it finds the card in
    // the list it was just added to.
    prune();
}

void NotchRootView::prune()
{
    // Never from inside a step of the motion being ended: on the next turn.
    if (m_pruneQueued)
        return;
    m_pruneQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so a request made during the sweep queues another one.
            m_pruneQueued = false;
            const auto cells = std::erase_if(m_cells, [](const auto &item) {
                const CellEntry &entry = *item.second;
                return entry.removing && !entry.opacity.isAnimating();
            });
            const auto cards = std::erase_if(m_leavingCards, [](const std::unique_ptr<CardEntry> &card) {
                if (card->opacity.isAnimating())
                    return false;
                // Erasing the entry frees only a weak pointer, so the widget has to be deleted on
                // its own.
                if (card->widget)
                    card->widget->deleteLater();
                return true;
            });
            if (cells + cards > 0)
                update();
        },
        Qt::QueuedConnection);
}

NotchCardWidget *NotchRootView::card() const
{
    return m_card ? m_card->widget.data() : nullptr;
}

// Pairs the target with the values animated at this moment, just as paintEvent does, so the
// panel's mask fits the frame about to be painted.
NotchPresentedLook NotchRootView::presentedLook() const
{
    NotchPresentedLook presented;
    presented.look = m_target;
    presented.bodySize = m_bodySize.value();
    presented.handleOpacity = m_handleOpacity.value();
    presented.handleScale = m_handleScale.value();
    presented.orb = m_orb.presentedLook();
    presented.move = m_move.presentedLook();
    const auto add = [&](const CardEntry &card) {
        if (!card.widget || !card.widget->isVisible())
            return;
        // Moved by the widget's position into the view's coordinates, as paintedRegion() expects.
        presented.cards.push_back({card.widget->outline().translated(card.widget->pos()), card.widget->cardOpacity()});
    };
    if (m_card)
        add(*m_card);
    for (const std::unique_ptr<CardEntry> &card : m_leavingCards)
        add(*card);
    return presented;
}

double NotchRootView::presentedCellOpacity(const QString &cellID) const
{
    const auto found = m_cells.find(cellID);
    return found == m_cells.end() ? 0 : found->second->opacity.value();
}

QPointF NotchRootView::presentedCellOffset(const QString &cellID) const
{
    const auto found = m_cells.find(cellID);
    return found == m_cells.end() ? QPointF() : found->second->offset.value();
}

// A circle around the orb's resting place: a side of 40 at scale 1.5 gives a radius of 30. A
// folded notch has no orb to hit, even while it still fades out.
bool NotchRootView::isOnOrb(QPointF point) const
{
    if (!m_target.isExpanded)
        return false;
    const QPointF d = point - m_target.orbCentre;
    return std::hypot(d.x(), d.y()) <= m_target.orb.side() / 2 * m_target.scale;
}

void NotchRootView::clickOrb()
{
    // The count works as a signal: evaluate() compares it with the last target's and passes the
    // difference to the handle as a cause.
    m_model.settingsSpins.set(m_model.settingsSpins() + 1);
    if (m_model.onOpenSettings)
        m_model.onOpenSettings();
}

void NotchRootView::mousePressEvent(QMouseEvent *event)
{
    // Written on each press, so a right press or one beside the orb also clears an earlier orb
    // press.
    m_orbPressed = event->button() == Qt::LeftButton && isOnOrb(event->position());
    if (!m_orbPressed)
        event->ignore(); // the panel's own click handling takes it
}

void NotchRootView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_orbPressed) {
        event->ignore();
        return;
    }
    m_orbPressed = false;
    // A press that slides off the orb before the release does not count as a click.
    if (isOnOrb(event->position()))
        clickOrb();
}

void NotchRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // look() places everything from the panel's size, so a new size needs a new target.
    evaluate();
}

void NotchRootView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set before the loop, since showCell reads it to decide what is on screen.
    m_shown = true;
    for (auto &[id, entry] : m_cells)
        showCell(*entry);
}

void NotchRootView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // With this false every cell counts as off screen, and the values that come meanwhile wait for
    // the next showing.
    m_shown = false;
    for (auto &[id, entry] : m_cells)
        showCell(*entry);
}

void NotchRootView::paintEvent(QPaintEvent *)
{
    const NotchRootLook &t = m_target;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The body, clipped to its silhouette, scaled about the edge and nudged into it.
    painter.save();
    // The animated size, not the target's, so outline and clip grow with the unfolding.
    const QSizeF size = m_bodySize.value();
    painter.setTransform(t.bodyTransform(size), true);
    const QPainterPath outline = t.shape.path(QRectF(QPointF(), size));
    painter.setClipPath(outline);
    painter.fillPath(outline, t.surface);
    // Pins the cells to their corner: a body 100 wide with an overlay of 60 starts them at 40. A
    // body folded to 30 gives -30, and the clip hides what sticks out.
    const QPointF overlay((t.overlayAlignment & Qt::AlignRight) ? size.width() - t.overlaySize.width() : 0,
                          (t.overlayAlignment & Qt::AlignBottom) ? size.height() - t.overlaySize.height() : 0);
    for (const auto &[id, entry] : m_cells) {
        if (!entry->onScreen || !(entry->opacity.value() > 0))
            continue;
        painter.save();
        painter.setOpacity(std::clamp(entry->opacity.value(), 0.0, 1.0));
        painter.translate(overlay + entry->frame.topLeft() + entry->offset.value());
        entry->state.paint(painter, QRectF(QPointF(), entry->frame.size()), t.percentLineHeight);
        painter.restore();
    }
    painter.restore();

    // The handles, each scaled with the notch and by its folded scale.
    if (!(m_handleOpacity.value() > 0))
        return;
    const auto handle = [&](const RoundHandleLook &look, QPointF centre) {
        painter.save();
        painter.setOpacity(std::clamp(m_handleOpacity.value(), 0.0, 1.0));
        // Has to stay in step with paintedRegion(), which draws the handles with the same
        // transform for the mask.
        painter.setTransform(t.handleTransform(centre, m_handleScale.value()), true);
        look.paint(painter, centre);
        painter.restore();
    };
    handle(m_orb.presentedLook(), t.orbCentre);
    if (t.showsMoveHandle)
        handle(m_move.presentedLook(), t.moveCentre);
}

#include "moc_NotchRootView.cpp"
