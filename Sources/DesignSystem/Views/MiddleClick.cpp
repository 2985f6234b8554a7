/*
 * Filters the target's events as its child, so it is destroyed with it.
 */
#include "DesignSystem/Views/MiddleClick.h"

#include <QMouseEvent>
#include <QWidget>

MiddleClick::MiddleClick(QWidget *target, std::function<void()> action) : QObject(target), m_action(std::move(action))
{
    target->installEventFilter(this);
}

bool MiddleClick::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton)
        return false;
    if (m_action)
        m_action();
    // The press is consumed even when the action is empty, so the target doesn't handle it.
    return true;
}

#include "moc_MiddleClick.cpp"
