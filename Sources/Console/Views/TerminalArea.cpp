/*
 * Shows the sessions of a project as cells, the active one alone or several in a grid. Store
 * signals lead to TerminalArea::rebuild, which lists the places in order, keeps cells whose
 * session is still shown and leaves the frames to layOut. A cell borrows its session's terminal
 * view by becoming its parent, so the view's current parent tells which cell holds it. Each cell
 * sums up its flags, theme and environment in a TerminalCellLook, painted partly below the
 * terminal by the cell and partly above it by an overlay.
 */
#include "Console/Views/TerminalArea.h"

#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "L10n.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace TerminalAreaDrawing {
namespace {

// A radius of 0, as an unframed cell has, gives a plain rectangle.
QPainterPath roundedPath(QRectF frame, double radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(frame, radius, radius);
    else
        path.addRect(frame);
    return path;
}

// A stroke of `width` inside the edge of the rounded frame.
void strokeInside(QPainter &painter, QRectF frame, double radius, const QColor &colour, double width)
{
    // A pen is centred on its path, so the path moves in by half the width to keep the whole
    // stroke inside. With radius 8 and width 2 it is inset by 1 and rounded by 7, and the stroke's
    // outer edge keeps the rounding of 8.
    const double half = width / 2;
    const QRectF inner = frame.adjusted(half, half, -half, -half);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedPath(inner, std::max(0.0, radius - half)));
}

// Rounds the edges and lets the size follow from them: a frame from 6 to 102.5 becomes 6 to 103,
// 97 pixels wide.
QRect snapped(const QRectF &frame)
{
    const QPoint topLeft(int(std::lround(frame.left())), int(std::lround(frame.top())));
    const QPoint bottomRight(int(std::lround(frame.right())), int(std::lround(frame.bottom())));
    // QRect's two-point constructor counts the bottom-right pixel as inside, so without the step
    // back each place would be one pixel too wide and too high.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// The cell's frame and highlights, above the terminal; clicks and drags pass through to it.
class CellOverlay : public QWidget
{
public:
    explicit CellOverlay(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // A copy set by the owning cell, which must call update() afterwards for it to be seen.
    TerminalCellLook look;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        look.paintOverlays(painter, QRectF(rect()));
    }
};

} // namespace
} // namespace TerminalAreaDrawing

// Gathers a cell's state into values to paint. An optional left empty is skipped when painting, so
// an unframed cell with no drag over it draws its surface at most.
TerminalCellLook TerminalCellLook::look(bool framed, bool active, bool dropTarget, const QColor &background,
                                        const ViewEnvironment &env)
{
    const ChromePalette &palette = env.chromePalette;
    TerminalCellLook look;
    look.radius = framed ? framedRadius : 0;
    // The theme's own alpha counts too: a background at 0.8 with a surface opacity of 0.5 asks for
    // 0.4. With no opacity given there is no surface.
    if (const std::optional<double> opacity = ChromeSurface::fillOpacity(env))
        look.surface = withOpacity(background, background.alphaF() * *opacity);
    if (framed)
        look.border = active ? withOpacity(palette.accent, 0.7) : withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07);
    if (dropTarget) {
        look.dropFill = withOpacity(palette.accent, 0.08);
        look.dropBorder = palette.accent;
    }
    look.terminalOpacity = terminalBackgroundOpacity(env);
    return look;
}

// At 0 the cell's surface, lying behind the terminal, shows through it.
double TerminalCellLook::terminalBackgroundOpacity(const ViewEnvironment &env)
{
    return env.chromePalette.isTranslucent && !env.quibcrestReduceTransparency() ? 0 : 1;
}

// Only the left and top are inset: a 300 by 200 cell gives the terminal 294 by 196 at (6, 4). A
// cell smaller than the insets gives a size of 0, not a negative one.
QRect TerminalCellLook::terminalFrame(QSize size)
{
    return QRect(int(leadingInset), int(topInset), std::max(0, size.width() - int(leadingInset)),
                 std::max(0, size.height() - int(topInset)));
}

void TerminalCellLook::paintSurface(QPainter &painter, QRectF frame) const
{
    if (!surface)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(*surface);
    painter.drawPath(TerminalAreaDrawing::roundedPath(frame, radius));
}

// The order matters during a drag: the 2 wide drop border goes on last and so lies over the 1 wide
// cell border.
void TerminalCellLook::paintOverlays(QPainter &painter, QRectF frame) const
{
    if (border)
        TerminalAreaDrawing::strokeInside(painter, frame, radius, *border, 1);
    if (dropFill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*dropFill);
        painter.drawPath(TerminalAreaDrawing::roundedPath(frame, radius));
    }
    if (dropBorder)
        TerminalAreaDrawing::strokeInside(painter, frame, radius, *dropBorder, 2);
}

// The session may be null; the cell then has no view and no card.
TerminalCellView::TerminalCellView(TerminalStore &store, TerminalSession *session, bool framed, const ViewEnvironment &env,
                           QWidget *parent)
    : QWidget(parent), m_store(store), m_session(session), m_view(session ? session->view() : nullptr),
      m_framed(framed), m_env(env), m_overlay(new TerminalAreaDrawing::CellOverlay(this))
{
    if (m_session)
        connect(m_session, &TerminalSession::changed, this, &TerminalCellView::refreshCard);
    // This takes the view even from another cell that still holds it. That cell finds the parent
    // changed and leaves the view alone.
    host();
}

// Runs before QWidget's destructor deletes the children, which would otherwise take the borrowed
// view with them.
TerminalCellView::~TerminalCellView()
{
    release();
}

// Can be called repeatedly: parent and event filter change only when the view is elsewhere, while
// the hover hook, look and layout are renewed each time.
void TerminalCellView::host()
{
    setDropTarget(false);
    if (!m_view)
        return;
    if (m_view->parentWidget() != this) {
        m_view->setParent(this);
        m_view->installEventFilter(this);
    }
    // The view can outlive the cell, so the hook holds a guarded pointer and does nothing once the
    // cell is gone.
    const QPointer<TerminalCellView> cell(this);
    m_view->onDragHover = [cell](bool hovering) {
        if (cell)
            cell->setDropTarget(hovering);
    };
    // Laid out before it shows: a terminal shown at another size first tells its program so,
    // which redraws for a width it never keeps.
    setEnvironment(m_env);
    layOut();
    // Changing a widget's parent hides it, so the view has to be shown again.
    m_view->show();
}

void TerminalCellView::release()
{
    // The view is the store's: it goes back unparented, never with the cell. A view another
    // cell has taken since is left alone.
    if (!m_view || m_view->parentWidget() != this)
        return;
    // Undoes what host and layOut put on the view, so the next cell does not inherit this one's
    // filter, hook or rounded mask.
    m_view->removeEventFilter(this);
    m_view->onDragHover = [](bool) {};
    m_view->clearMask();
    // A widget without a parent is a window of its own, so the view is hidden before it loses this
    // one.
    m_view->hide();
    m_view->setParent(nullptr);
}

void TerminalCellView::setFramed(bool framed)
{
    if (framed == m_framed)
        return;
    // Framing affects the colours and the corner mask, so both the look and the layout are redone;
    // setActive needs only the look.
    m_framed = framed;
    setEnvironment(m_env);
    layOut();
}

void TerminalCellView::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setEnvironment(m_env);
}

void TerminalCellView::setDropTarget(bool on)
{
    if (on == m_dropTarget)
        return;
    m_dropTarget = on;
    // The drop colours are painted by the overlay alone, so the cell's surface needs no repaint.
    static_cast<TerminalAreaDrawing::CellOverlay *>(m_overlay)->look = look();
    m_overlay->update();
}

// Computed anew from the store's theme and the cell's flags on each call. The overlay keeps a
// copy, so a flag change has to renew it, as setEnvironment and setDropTarget do.
TerminalCellLook TerminalCellView::look() const
{
    const QColor background = ConsoleThemeColors::qColor(m_store.theme().background);
    return TerminalCellLook::look(m_framed, m_active, m_dropTarget, background, m_env);
}

void TerminalCellView::setCardMaker(CardMaker maker)
{
    m_cardMaker = std::move(maker);
    // Forces a new card even if the same tool is still missing, since another maker may give
    // another card.
    m_cardAsked = false;
    refreshCard();
}

void TerminalCellView::refreshCard()
{
    const std::optional<QString> missing = m_session ? m_session->missingTool() : std::nullopt;
    // m_cardAsked tells "not asked yet" from "asked, and nothing is missing"; m_cardFor is empty
    // in both cases. A session change that leaves the missing tool the same keeps the present
    // card.
    if (m_cardAsked && missing == m_cardFor)
        return;
    m_cardFor = missing;
    m_cardAsked = true;
    if (m_card) {
        // deleteLater frees the card only when control returns to the event loop, so it is hidden
        // now to disappear at once.
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    if (missing && m_cardMaker) {
        // The maker may return null for no card. One it does return becomes the cell's child and
        // is deleted with it.
        if (QWidget *card = m_cardMaker(m_session, m_env)) {
            card->setParent(this);
            m_card = card;
            card->show();
        }
    }
    layOut();
}

// Also serves as the refresh after a flag change: setFramed, setActive and host pass m_env back
// in.
void TerminalCellView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    const TerminalCellLook drawn = look();
    static_cast<TerminalAreaDrawing::CellOverlay *>(m_overlay)->look = drawn;
    if (m_view && m_view->parentWidget() == this && m_view->backgroundOpacity() != drawn.terminalOpacity)
        m_view->setBackgroundOpacity(drawn.terminalOpacity);
    if (m_card)
        pushEnvironment(m_card, env);
    m_overlay->update();
    update();
}

void TerminalCellView::layOut()
{
    m_overlay->setGeometry(rect());
    if (m_view && m_view->parentWidget() == this) {
        const QRect frame = TerminalCellLook::terminalFrame(size());
        m_view->setGeometry(frame);
        if (m_framed) {
            // The terminal's corners follow the cell's rounding.
            QPainterPath outline = TerminalAreaDrawing::roundedPath(QRectF(rect()), TerminalCellLook::framedRadius);
            // The outline is in cell coordinates and a mask in the view's own, so it moves by the
            // terminal's inset, 6 left and 4 up.
            outline.translate(-frame.topLeft());
            m_view->setMask(QRegion(outline.toFillPolygon().toPolygon()));
        } else {
            m_view->clearMask();
        }
    }
    // From the bottom up the order is terminal, overlay, card. A view that has just been given
    // this parent lands on top of its siblings, so the overlay is raised on each pass.
    m_overlay->raise();
    if (m_card) {
        // The card sits on the bottom edge and is never taller than the cell: in a cell 300 high,
        // a card of 80 starts at 220, and one of 400 is cut to 300 and starts at 0.
        const int height = m_card->hasHeightForWidth() ? m_card->heightForWidth(width()) : m_card->sizeHint().height();
        m_card->setGeometry(0, std::max(0, this->height() - height), width(), std::min(height, this->height()));
        m_card->raise();
    }
}

void TerminalCellView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Children cover what their parent paints, so only the surface is drawn here and the border
    // and highlights are left to the overlay.
    look().paintSurface(painter, QRectF(rect()));
}

void TerminalCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TerminalCellView::activate()
{
    // The guarded pointer is null once the session is destroyed; a press then does nothing.
    if (m_session)
        m_store.activate(m_session);
}

// Covers the strip left of and above the terminal; presses on the terminal itself are caught in
// eventFilter.
void TerminalCellView::mousePressEvent(QMouseEvent *event)
{
    activate();
    QWidget::mousePressEvent(event);
}

void TerminalCellView::hideEvent(QHideEvent *event)
{
    // A highlight never outlives the cell's place on screen.
    setDropTarget(false);
    QWidget::hideEvent(event);
}

bool TerminalCellView::eventFilter(QObject *watched, QEvent *event)
{
    // Seen on its way to the terminal, which still gets it.
    if (watched == m_view && event->type() == QEvent::MouseButtonPress)
        activate();
    return QWidget::eventFilter(watched, event);
}

QColor TerminalEmptySlot::borderColour(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.162 : 0.09);
}

TerminalEmptySlot::TerminalEmptySlot(std::function<void()> create, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_env(env),
      m_button(new ChromeButton(L10n::t("New Terminal", L10n::locale()),
                                ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, env, this))
{
    m_button->setAction(std::move(create));
}

void TerminalEmptySlot::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_button->setEnvironment(env);
    update();
}

void TerminalEmptySlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    TerminalAreaDrawing::strokeInside(painter, QRectF(rect()), radius, borderColour(m_env.chromePalette), 1);
}

void TerminalEmptySlot::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize size = m_button->sizeHint();
    // In a slot smaller than the button the offset is negative, so both sides are cut equally: a
    // button of 100 in a slot of 60 starts at -20.
    m_button->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

TerminalArea::TerminalArea(TerminalStore &store, Toaster &toaster, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_store(store), m_toaster(toaster), m_env(env), m_emptyState(new QWidget(this))
{
    const Locale locale = L10n::locale();
    m_emptyMessage = new ChromeEmptyState(QStringLiteral("terminal"), L10n::t("No terminals for this project", locale),
                                          L10n::t("Press Ctrl+Shift+T to open one.", locale), env);
    m_emptyButton = new ChromeButton(L10n::t("New Terminal", locale),
                                     ChromeButtonStyle{ChromeButtonStyle::Kind::accent, false}, env);
    m_emptyButton->setAction([this] { createTerminal(); });
    // The layout gives its widgets m_emptyState as parent, which is why the message and button
    // were made without one.
    auto *stack = new QVBoxLayout(m_emptyState);
    stack->setSpacing(4);
    stack->addStretch(1);
    stack->addWidget(m_emptyMessage);
    stack->addWidget(m_emptyButton, 0, Qt::AlignHCenter);
    stack->addStretch(1);

    // Each of these signals leads to the same rebuild, which reads the store's state afresh and so
    // needs no details of the change.
    connect(&m_store, &TerminalStore::sessionsChanged, this, &TerminalArea::rebuild);
    connect(&m_store, &TerminalStore::activeChanged, this, &TerminalArea::rebuild);
    connect(&m_store, &TerminalStore::layoutChanged, this, &TerminalArea::rebuild);
    connect(&m_store, &TerminalStore::projectChanged, this, &TerminalArea::rebuild);
    // The signals tell only of later changes; sessions already in the store are placed here.
    rebuild();
}

TerminalArea::~TerminalArea()
{
    // Cells hand their views back to the store first.
    for (const auto &[id, cell] : m_cells)
        delete cell;
}

void TerminalArea::setCardMaker(TerminalCellView::CardMaker maker)
{
    // Kept as well as passed on, because cellFor hands it to cells made later.
    m_cardMaker = std::move(maker);
    for (const auto &[id, cell] : m_cells)
        cell->setCardMaker(m_cardMaker);
}

std::vector<TerminalCellView *> TerminalArea::cells() const
{
    std::vector<TerminalCellView *> list;
    for (QWidget *place : m_places)
        if (auto *cell = qobject_cast<TerminalCellView *>(place))
            list.push_back(cell);
    return list;
}

void TerminalArea::createTerminal()
{
    // No cell is added here; that is left to rebuild when the store signals.
    try {
        m_store.create();
    } catch (const TerminalError &error) {
        m_toaster.show(error.message(), false);
    }
}

// Moves a reusable cell from `old` to m_cells. What is left in `old` afterwards is no longer
// shown, and rebuild deletes it.
TerminalCellView *TerminalArea::cellFor(TerminalSession *session, bool framed, std::map<QString, TerminalCellView *> &old)
{
    TerminalCellView *cell = nullptr;
    // The id alone is not enough: a cell keeps one session for life, so another session object
    // under the same id needs a new cell.
    if (auto found = old.find(session->id()); found != old.end() && found->second->session() == session) {
        cell = found->second;
        old.erase(found);
        // Must be read before setFramed changes it. A switch between tabs and grid counts as a new
        // placing and resets the drop highlight through host.
        const bool placedAnew = cell->isFramed() != framed;
        cell->setFramed(framed);
        if (placedAnew)
            cell->host();
    } else {
        cell = new TerminalCellView(m_store, session, framed, m_env, this);
        cell->setCardMaker(m_cardMaker);
    }
    m_cells.emplace(session->id(), cell);
    return cell;
}

void TerminalArea::rebuild()
{
    const QList<TerminalSession *> visible = m_store.visible();
    TerminalSession *active = m_store.active();
    m_grid = m_store.viewMode() == TerminalStore::ViewMode::grid;
    m_shape = TerminalGrid::shape(m_store.gridLayout());

    std::map<QString, TerminalCellView *> old = std::exchange(m_cells, {});
    // Deletion is deferred because a slot's own button can lead here through createTerminal, while
    // it is still handling the click.
    for (TerminalEmptySlot *slot : std::exchange(m_slots, {})) {
        slot->hide();
        slot->deleteLater();
    }
    m_places.clear();
    m_rows = 0;

    if (!visible.isEmpty() && m_grid) {
        // indexOf gives -1 when the active session is not among the visible ones; as nullopt it
        // leaves the first positions in place.
        const qsizetype activePosition = visible.indexOf(active);
        const std::vector<qsizetype> shown = TerminalGrid::shown(
            visible.size(), activePosition >= 0 ? std::optional(activePosition) : std::nullopt, m_shape.capacity());
        // Three sessions in a 2 by 2 shape draw two rows: three cells, then one empty slot.
        m_rows = TerminalGrid::drawnRows(qsizetype(shown.size()), m_shape);
        for (const std::optional<qsizetype> &place : TerminalGrid::places(qsizetype(shown.size()), m_shape)) {
            if (place) {
                // Two lookups: the place indexes `shown`, whose entry indexes `visible`. They
                // differ when the active session has taken the last place.
                m_places.push_back(cellFor(visible.at(shown.at(size_t(*place))), true, old));
            } else {
                auto *slot = new TerminalEmptySlot([this] { createTerminal(); }, m_env, this);
                m_slots.push_back(slot);
                m_places.push_back(slot);
            }
        }
    } else if (!visible.isEmpty() && active) {
        m_places.push_back(cellFor(active, false, old));
    }

    // Cells no longer shown give their views back before the new ones show.
    for (const auto &[id, cell] : old)
        delete cell;
    for (const auto &[id, cell] : m_cells)
        cell->setActive(active && cell->session() == active);
    m_emptyState->setVisible(visible.isEmpty());
    // New cells take their places before they show, so their terminals show at their widths.
    layOut();
    // A child added to a parent that is already visible stays hidden until it is shown.
    for (QWidget *place : m_places)
        place->show();
}

// Uses the places and row count left by rebuild, so a resize moves widgets without asking the
// store.
void TerminalArea::layOut()
{
    m_emptyState->setGeometry(rect());
    if (m_grid && m_rows > 0) {
        const std::vector<QRectF> frames = TerminalGrid::frames(QSizeF(size()), m_rows, m_shape.columns);
        for (size_t i = 0; i < m_places.size() && i < frames.size(); ++i)
            m_places[i]->setGeometry(TerminalAreaDrawing::snapped(frames[i]));
    } else if (!m_places.empty()) {
        m_places.front()->setGeometry(rect());
    }
}

void TerminalArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TerminalArea::setEnvironment(const ViewEnvironment &env)
{
    // Kept for the cells and slots that later rebuilds create.
    m_env = env;
    m_emptyMessage->setEnvironment(env);
    m_emptyButton->setEnvironment(env);
    for (const auto &[id, cell] : m_cells)
        cell->setEnvironment(env);
    for (TerminalEmptySlot *slot : m_slots)
        slot->setEnvironment(env);
}

#include "moc_TerminalArea.cpp"
