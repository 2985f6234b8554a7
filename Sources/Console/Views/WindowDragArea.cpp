#include "Console/Views/WindowDragArea.h"

#include <QApplication>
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
    if (event->button() != Qt::LeftButton || window() == this)
        return;
    m_press = event->globalPosition().toPoint();
    m_grab.reset();
}

void WindowDragArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *top = window();
    const QPoint at = event->globalPosition().toPoint();
    if (m_grab) {
        top->move(at - *m_grab);
        return;
    }
    // Only a real drag hands the pointer to the window manager: a press it took at once
    // would swallow the second click of a double click.
    if ((at - *m_press).manhattanLength() < QApplication::startDragDistance())
        return;
    QWindow *handle = top->windowHandle();
    if (handle && handle->startSystemMove()) {
        m_press.reset();
        return;
    }
    m_grab = *m_press - top->pos();
    top->move(at - *m_grab);
}

void WindowDragArea::mouseReleaseEvent(QMouseEvent *)
{
    m_press.reset();
    m_grab.reset();
}

void WindowDragArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press.reset();
    m_grab.reset();
    if (window() != this)
        toggleMaximized(window());
}

#include "moc_WindowDragArea.cpp"
