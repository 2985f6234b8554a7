#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

// The empty parts of the console's toolbar stand in for a title bar: a drag there moves the
// window and a double click maximises it, or restores it when it is maximised. The move is
// the window manager's own where it offers one; elsewhere the window follows the pointer.
class WindowDragArea : public QWidget
{
    Q_OBJECT
public:
    explicit WindowDragArea(QWidget *parent = nullptr);

    // Maximises a window that is not, restores one that is.
    static void toggleMaximized(QWidget *window);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Where the left button went down, until a drag starts or it is released.
    std::optional<QPoint> m_press;
    // Where the pointer was against the window's corner when a move of our own began.
    std::optional<QPoint> m_grab;
};
