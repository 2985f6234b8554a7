/*
 * Puts one notch on screen as an overlay window and turns its mouse input into callbacks. Frames
 * arrive in NotchScreen's coordinates, are converted to Qt's, and size both the window and the
 * root view that does the drawing. The input region decides where presses are taken, both as an
 * X11 input shape and in the press handler. A left press grabs the keyboard and ends through
 * endPress, as a release or as a loss. A second window class paints the drop zones shown while the
 * notch is moved.
 */
#include "Notch/Views/NotchPanel.h"

#include "DesignSystem/AppearanceCenter.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Notch/Views/NotchRootView.h"
#include "Notch/Views/NotchScreen.h"
#include "Notch/Views/SideNotchShape.h"
#include "Platform/Gui/X11Panel.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegion>

namespace {

// Shared by the notch and its drop zones. No window manager stacks such windows, so the code
// raises them itself.
constexpr Qt::WindowFlags panelFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;

void prepareOverlay(QWidget *window)
{
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setFocusPolicy(Qt::NoFocus);
}

QRect toQt(const QRectF &frame)
{
    return NotchScreen::coordinates().toQt(frame).toRect();
}

// `panel` runs the chosen action once the menu's own click has returned: an action may close
// this panel and the menu with it (quitting stops every notch), which must not happen while
// the menu is still handling the click.
void fill(QMenu *menu, QWidget *panel, const QList<NotchMenuItem> &items)
{
    for (const NotchMenuItem &item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
        } else if (!item.submenu.isEmpty()) {
            // The same panel is passed down, so actions in nested menus are queued on it too.
            fill(menu->addMenu(item.title), panel, item.submenu);
        } else {
            QAction *action = menu->addAction(item.title);
            // A check mark in the shortcut field ticks the item; other non-empty text is read as a
            // key sequence.
            if (item.shortcut == QStringLiteral("✓")) {
                action->setCheckable(true);
                action->setChecked(true);
            } else if (!item.shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(item.shortcut));
            }
            // With the panel as context, the queued call outlives the menu and is dropped if the
            // panel goes first. The lambda keeps its own copy of the callback, since the item list
            // need not live that long.
            QObject::connect(
                action, &QAction::triggered, panel,
                [action = item.action] {
                    if (action)
                        action();
                },
                Qt::QueuedConnection);
        }
    }
}

} // namespace

NotchPanel::NotchPanel(NotchViewModel &model, const QRectF &frame, const NotchCardFactory &cards)
    : QWidget(nullptr, panelFlags)
{
    prepareOverlay(this);
    setAttribute(Qt::WA_Hover); // hover passes at once, between the cursor polls
    setWindowTitle(QStringLiteral("Quibcrest notch"));
    // Must exist before setFrame below, which resizes it. As a child widget it is deleted with the
    // panel.
    m_root = new NotchRootView(model, AppearanceCenter::shared().environment(), this);
    if (cards)
        m_root->setCardFactory(cards);
    new AppearanceFollower(this, AppearanceCenter::shared().environment());
    setFrame(frame);
}

NotchPanel::~NotchPanel() = default;

void NotchPanel::setFrame(const QRectF &frame)
{
    // frame() returns this unrounded value, while the window gets whole pixels.
    m_frame = frame;
    const QRect geometry = toQt(frame);
    setGeometry(geometry);
    m_root->setGeometry(0, 0, geometry.width(), geometry.height());
}

void NotchPanel::orderFront()
{
    if (!isVisible())
        show();
    raise();
    // Showing already applies the shape through event(); this call covers a panel that was visible
    // before.
    applyShape();
}

void NotchPanel::orderOut()
{
    hide();
}

void NotchPanel::setInputRegion(const QList<QRectF> &rects)
{
    if (rects == m_region)
        return;
    m_region = rects;
    applyShape();
}

bool NotchPanel::inRegion(QPointF point) const
{
    // Points are in panel coordinates. An empty list accepts nothing.
    return std::any_of(m_region.begin(), m_region.end(), [&](const QRectF &r) { return r.contains(point); });
}

void NotchPanel::applyShape()
{
    // winId() would create a native window where there is none, so an uncreated panel is left
    // alone; its Show event leads back here.
    if (X11Panel::isAvailable() && testAttribute(Qt::WA_WState_Created)) {
        const double dpr = devicePixelRatioF();
        QList<QRect> device;
        // Device pixels, rounded outwards: at a ratio of 1.5 a span from 3 to 10 becomes 4.5 to 15
        // and covers 4 to 15.
        for (const QRectF &r : m_region)
            device.append(QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect());
        X11Panel::setInputShape(winId(), device);
        // Without a compositor transparent pixels show black.
        setCutsToPainting(!X11Panel::compositorRuns());
    }
    // Still needed when the mode stays the same, as setCutsToPainting then returns early.
    cutToPainting();
}

void NotchPanel::setCutsToPainting(bool cuts)
{
    if (cuts == m_cutsToPainting)
        return;
    // Leaving the mode must clear the mask, or the last frame's cut would stay on the window.
    m_cutsToPainting = cuts;
    if (cuts)
        cutToPainting();
    else
        clearMask();
}

void NotchPanel::cutToPainting()
{
    if (!m_cutsToPainting || !isVisible())
        return;
    const QRegion painted = m_root->presentedLook().paintedRegion();
    // An empty mask would show the whole window.
    setMask(painted.isEmpty() ? QRegion(0, 0, 1, 1) : painted);
}

bool NotchPanel::event(QEvent *event)
{
    // Every frame is cut to its painting before it is painted; pixels outside the cut are
    // neither painted nor shown.
    if (event->type() == QEvent::UpdateRequest)
        cutToPainting();
    // An UpdateRequest paints inside this call, so the cut has to come before it; the reactions
    // below find the event already handled.
    const bool handled = QWidget::event(event);
    // A new native window starts with no shape of ours.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        applyShape();
    if ((event->type() == QEvent::Enter || event->type() == QEvent::HoverMove) && onPointerMoved)
        onPointerMoved();
    // Hidden, or its mouse grab taken away: no release will come for a press.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::UngrabMouse) && m_pressed)
        losePress();
    return handled;
}

void NotchPanel::setPointing(bool pointing)
{
    if (pointing)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void NotchPanel::setOpacity(double opacity, std::chrono::milliseconds duration)
{
    // Two fades must not write windowOpacity at once. The pointer clears itself when the stopped
    // animation is deleted.
    if (m_fade)
        m_fade->stop();
    if (duration.count() <= 0) {
        setWindowOpacity(opacity);
        return;
    }
    // Without a start value the fade begins at the current opacity: one interrupted at 0.4 goes on
    // from 0.4.
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(int(duration.count()));
    m_fade->setEndValue(opacity);
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NotchPanel::popUpMenu(const QList<NotchMenuItem> &items, QPointF panelPoint)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this function and deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(menu, this, items);
    menu->popup(mapToGlobal(panelPoint.toPoint()));
}

void NotchPanel::showDropZones(const QRectF &screen, std::optional<NotchEdge> target, double depth, double length)
{
    if (!target) {
        if (m_dropZones)
            m_dropZones->hide();
        m_dropZones.reset();
        return;
    }
    if (!m_dropZones)
        m_dropZones = std::make_unique<NotchDropZones>();
    m_dropZones->show(screen, *target, depth, length);
    // Showing the zones raised their window, so the panel goes back on top of it.
    raise();
}

void NotchPanel::mousePressEvent(QMouseEvent *event)
{
    // Checked here too, since the input shape is set only where X11Panel is available.
    if (!inRegion(event->position())) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (onContextMenu)
            onContextMenu(event->position());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A new left press while the last one never ended: the old one is reported lost first, so each
    // onPress keeps its own ending.
    if (m_pressed)
        losePress();
    // Set before onPress runs: if that callback hides the panel, the Hide event finds a press to
    // lose.
    m_pressed = true;
    m_lastGlobal = event->globalPosition();
    // The panel never has the focus: Escape reaches it during a press only through a grab.
    grabKeyboard();
    if (onPress)
        onPress(event->position(), event->modifiers().testFlag(Qt::AltModifier));
}

void NotchPanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // Global positions, because the panel itself may move under the pointer during a drag and
    // local ones would shift with it. The position is converted for the callback; the step stays
    // in Qt's units.
    const QPointF global = event->globalPosition();
    const QPointF step = global - m_lastGlobal;
    m_lastGlobal = global;
    if (onPressedMove)
        onPressedMove(NotchScreen::coordinates().fromQt(global), step.x(), step.y());
}

void NotchPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    // Ended before onRelease, so hiding the panel from that callback does not report a loss as
    // well.
    endPress();
    if (onRelease)
        onRelease(NotchScreen::coordinates().fromQt(event->globalPosition()));
}

void NotchPanel::keyPressEvent(QKeyEvent *event)
{
    if (m_pressed && event->key() == Qt::Key_Escape) {
        losePress();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NotchPanel::endPress()
{
    m_pressed = false;
    // Another widget may have taken the grab meanwhile; its grab is left alone.
    if (keyboardGrabber() == this)
        releaseKeyboard();
}

void NotchPanel::losePress()
{
    endPress();
    if (onPressLost)
        onPressLost();
}

// Drop zones

NotchDropZones::NotchDropZones() : QWidget(nullptr, panelFlags | Qt::WindowTransparentForInput)
{
    prepareOverlay(this);
}

// Centred along its edge and flush with it. On a 1000 × 800 screen with depth 50 and length 200,
// the right zone starts at (950, 300) and is 50 wide and 200 high.
QRectF NotchDropZones::zone(NotchEdge edge, QSizeF size, double depth, double length)
{
    const double w = size.width(), h = size.height();
    switch (edge) {
    case NotchEdge::right:
        return {w - depth, (h - length) * 0.5, depth, length};
    case NotchEdge::left:
        return {0, (h - length) * 0.5, depth, length};
    case NotchEdge::top:
        return {(w - length) * 0.5, 0, length, depth};
    case NotchEdge::bottom:
        return {(w - length) * 0.5, h - depth, length, depth};
    }
    return {};
}

void NotchDropZones::show(const QRectF &screen, NotchEdge target, double depth, double length)
{
    m_target = target;
    m_depth = depth;
    m_length = length;
    setGeometry(toQt(screen));
    // Without a compositor the transparent rest of this screen-sized window would show black, so
    // the window is cut to the zones and a margin around them.
    if (!X11Panel::compositorRuns()) {
        QRegion region;
        for (NotchEdge edge : NotchEdges::all)
            region += zone(edge, size(), depth, length).adjusted(-8, -8, 8, 8).toAlignedRect();
        setMask(region);
    }
    if (!isVisible())
        QWidget::show();
    raise();
    update();
}

void NotchDropZones::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (NotchEdge edge : NotchEdges::all) {
        const bool isTarget = edge == m_target;
        QRectF r = zone(edge, size(), m_depth, m_length);
        // The target grows by 6% about its own centre: 50 × 200 becomes 53 × 212, reaching 1.5
        // further on the left and right and 6 further at the top and bottom.
        const QPointF centre = r.center();
        if (isTarget)
            r = QRectF(0, 0, r.width() * 1.06, r.height() * 1.06);
        r.moveCenter(centre);
        const SideNotchShape shape{edge, SideNotchShape::notchCurlRadius, SideNotchShape::notchCornerRadius};
        QPainterPath path = shape.path(QRectF(QPointF(0, 0), r.size()));
        path.translate(r.topLeft());
        QColor surface(Qt::black);
        surface.setAlphaF(isTarget ? 0.62f : 0.30f);
        painter.fillPath(path, surface);
        QPen pen(QColor(255, 255, 255, isTarget ? 255 : 184), 6.017094017094017, Qt::CustomDashLine, Qt::RoundCap,
                 Qt::MiterJoin);
        // Qt counts dashes in pen widths, so dividing by the width gives dashes of about 12.79 and
        // gaps of about 9.78 units.
        pen.setDashPattern({12.786324786324787 / 6.017094017094017, 9.777777777777779 / 6.017094017094017});
        pen.setMiterLimit(10);
        painter.strokePath(path, pen);
    }
}

#include "moc_NotchPanel.cpp"
