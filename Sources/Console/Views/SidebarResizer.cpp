/*
 * Draws a thin vertical line in a wider grip and turns horizontal drags on it into a new width,
 * reported through a callback. Press records the global x, moves past a threshold feed the total
 * translation to the drag helper, and release or hiding ends the drag. Hover state runs alongside
 * and controls an application-wide resize cursor.
 */
#include "Console/Views/SidebarResizer.h"

#include "DesignSystem/Palette.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

double SidebarResizerDrag::clamped(double width)
{
    return std::clamp(width, minimumWidth, maximumWidth);
}

// The translation counts from the press, while the width already holds the earlier steps, so only
// the difference is added: from 200, translations of 10 and then 15 give 210 and 215 if the limits
// allow. The last translation advances even when the width is clamped.
double SidebarResizerDrag::change(double width, double translation)
{
    const double delta = translation - m_lastTranslation.value_or(0);
    m_lastTranslation = translation;
    return clamped(width + delta);
}

SidebarResizer::SidebarResizer(double width, std::function<void(double)> setWidth, const ViewEnvironment &env,
                               QWidget *parent)
    : QWidget(parent), m_width(width), m_setWidth(std::move(setWidth)), m_env(env)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(int(gripWidth));
}

SidebarResizer::~SidebarResizer()
{
    // Pops the override cursor if it is still pushed; it belongs to the application and would
    // outlive the widget.
    setHovering(false);
}

void SidebarResizer::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

void SidebarResizer::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    QPainter painter(this);
    // The line stands in the middle of the grip.
    const double x = (width() - lineWidth) / 2;
    painter.fillRect(QRectF(x, 0, lineWidth, height()), withOpacity(p.ink, p.isLight ? 0.126 : 0.07));
}

void SidebarResizer::setHovering(bool hovering)
{
    // Only a change pushes or pops, so the cursor stack stays paired.
    if (m_hovering == hovering)
        return;
    m_hovering = hovering;
    if (hovering)
        QGuiApplication::setOverrideCursor(Qt::SizeHorCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void SidebarResizer::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void SidebarResizer::leaveEvent(QEvent *event)
{
    // A drag keeps the grip: the pointer runs ahead of the edge it moves.
    if (!m_pressX)
        setHovering(false);
    QWidget::leaveEvent(event);
}

void SidebarResizer::hideEvent(QHideEvent *event)
{
    // Hiding in mid-drag drops hover and drag together, so a later move without a new press does
    // nothing.
    setHovering(false);
    m_pressX.reset();
    m_dragStarted = false;
    m_drag.end();
    QWidget::hideEvent(event);
}

void SidebarResizer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressX = event->globalPosition().x();
    m_dragStarted = false;
}

void SidebarResizer::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressX)
        return;
    // Global coordinates, since the grip itself may move as the width changes.
    const double translation = event->globalPosition().x() - *m_pressX;
    // The threshold only holds back the start; once dragging, smaller translations count too, so
    // the pointer can return to where it began.
    if (!m_dragStarted && std::abs(translation) < minimumDistance)
        return;
    m_dragStarted = true;
    m_width = m_drag.change(m_width, translation);
    if (m_setWidth)
        m_setWidth(m_width);
}

void SidebarResizer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressX.reset();
    m_dragStarted = false;
    m_drag.end();
    // leaveEvent skipped the cursor reset during the drag, so a release outside the grip makes up
    // for it here.
    if (!rect().contains(event->position().toPoint()))
        setHovering(false);
}

#include "moc_SidebarResizer.cpp"
