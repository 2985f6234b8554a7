#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>
#include <functional>
#include <optional>

// A drag of the sidebar's edge: each step adds what the pointer moved since the last one to
// the width, held between the narrowest and widest sidebar. Since only the movement counts,
// dragging back from past a limit changes the width again at once.
class SidebarResizerDrag
{
public:
    static constexpr double minimumWidth = 200;
    static constexpr double maximumWidth = 480;

    static double clamped(double width);

    // The width after a step to `translation` (the pointer's travel from where the drag began).
    double change(double width, double translation);
    void end() { m_lastTranslation.reset(); }
    bool isDragging() const { return m_lastTranslation.has_value(); }

private:
    std::optional<double> m_lastTranslation;
};

// The handle on the sidebar's trailing edge: a hairline with a wider invisible grip over it.
// While the pointer is over it the left-right resize cursor is pushed, and popped exactly once
// when it leaves or the handle goes away while hovered. A drag writes each new width through
// `setWidth` (the owner keeps and stores it).
class SidebarResizer : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double gripWidth = 7;
    static constexpr double lineWidth = 1;
    // Pointer travel, in global coordinates, before a press becomes a drag.
    static constexpr double minimumDistance = 1;

    SidebarResizer(double width, std::function<void(double)> setWidth, const ViewEnvironment &env = {},
                   QWidget *parent = nullptr);
    ~SidebarResizer() override;

    // The width the handle starts its next step from.
    void setWidth(double width) { m_width = width; }
    double width() const { return m_width; }
    bool isHovering() const { return m_hovering; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHovering(bool hovering);

    double m_width;
    std::function<void(double)> m_setWidth;
    ViewEnvironment m_env;
    bool m_hovering = false;
    std::optional<double> m_pressX;
    bool m_dragStarted = false;
    SidebarResizerDrag m_drag;
};
