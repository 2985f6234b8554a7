/*
 * Watches the popup for being shown and hidden, and the whole application's input in between. The
 * popup's own filter stays for good and switches the application-wide one on and off. Presses and
 * Escape then pass through the duplicate check before a close is scheduled.
 */
#include "DesignSystem/Views/OutsideClickDismissal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

QRectF windowFrame(const QWidget *widget)
{
    if (!widget)
        return {};
    const QWidget *window = widget->window();
    return QRectF(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

OutsideClickDismissal::OutsideClickDismissal(QWidget *popup, QRectF trigger, std::function<void()> close)
    : QObject(popup), m_popup(popup), m_trigger(trigger), m_close(std::move(close))
{
    popup->installEventFilter(this);
    // A popup that is already visible sends no further Show event to start from.
    if (popup->isVisible())
        install();
}

OutsideClickDismissal::~OutsideClickDismissal()
{
    remove();
}

void OutsideClickDismissal::install()
{
    if (m_monitoring || !qApp)
        return;
    qApp->installEventFilter(this);
    m_monitoring = true;
}

void OutsideClickDismissal::remove()
{
    if (!m_monitoring)
        return;
    // The application object may already be gone when a popup is destroyed at shutdown.
    if (qApp)
        qApp->removeEventFilter(this);
    m_monitoring = false;
}

void OutsideClickDismissal::scheduleClose()
{
    // Bound to the application and holding a copy of the callback, so it still runs if this object
    // is deleted before the event loop gets to it.
    QTimer::singleShot(0, qApp, [close = m_close] {
        if (close)
            close();
    });
}

bool OutsideClickDismissal::isDuplicate(const QEvent *event)
{
    const auto *input = static_cast<const QInputEvent *>(event);
    const QPointF position = event->type() == QEvent::KeyPress ? QPointF() : static_cast<const QMouseEvent *>(event)->globalPosition();
    // A press ignored by a label and passed to its panel arrives twice with one timestamp, type
    // and global position; the second counts as a duplicate. Key presses have no position and
    // compare by an empty point.
    const bool same = input->timestamp() == m_lastTimestamp && int(event->type()) == m_lastType && position == m_lastPosition;
    m_lastTimestamp = input->timestamp();
    m_lastType = int(event->type());
    m_lastPosition = position;
    return same;
}

bool OutsideClickDismissal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup) {
        if (event->type() == QEvent::Show)
            install();
        else if (event->type() == QEvent::Hide)
            remove();
        return false;
    }
    // Input also passes through objects that aren't widgets, such as the native window, and the
    // casts below need a widget.
    if (!m_monitoring || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape is ours while the popup is open: no shortcut takes it.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        if (!isDuplicate(event))
            scheduleClose();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)
            return false;
        // Asked only after the button test, so middle presses don't replace the remembered press.
        if (isDuplicate(event))
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QWidget *window = widget->window();
        if (!window)
            return false;
        // The event's position is relative to the watched widget: a press at (5, 5) in a widget
        // placed at (100, 40) becomes (105, 45), comparable with the popup's frame.
        const QPointF point = QPointF(widget->mapTo(window, QPoint(0, 0))) + mouse->position();
        const QRectF frame = windowFrame(m_popup).adjusted(-slack, -slack, slack, slack);
        if (!frame.contains(point) && !m_trigger.contains(point))
            scheduleClose();
        return false;
    }
    default:
        return false;
    }
}

#include "moc_OutsideClickDismissal.cpp"
