#include "Console/Views/WindowDragArea.h"

#include <QMouseEvent>
#include <QWindow>

WindowDragArea::WindowDragArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void WindowDragArea::toggleMaximized(QWidget *window)
{
    if (!window)
        return;
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void WindowDragArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QWidget *top = window();
    if (!top || top == this)
        return;
    QWindow *handle = top->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    m_grab = event->globalPosition().toPoint() - top->pos();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grab && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - *m_grab);
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent *)
{
    m_grab.reset();
}

void WindowDragArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grab.reset();
    if (window() != this)
        toggleMaximized(window());
}
