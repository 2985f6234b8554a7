#include "DesignSystem/Views/WindowPatch.h"

#include "Platform/Gui/WindowPixels.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QRegion>
#include <QWidget>

#include <cstring>

void WindowPatch::capture(QWidget *widget, QPainter &painter, const QRegion &painted, const QRectF &rect)
{
    clear();
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QImage *backing = WindowPixels::backingImage(window, top->backingStore());
    // Only a paint straight into the window's own image, not one into an effect's or a grab's.
    if (!backing || painter.opacity() != 1 || !painter.paintEngine() || painter.paintEngine()->paintDevice() != backing)
        return;
    const QRect device = painter.deviceTransform().mapRect(rect).toAlignedRect();
    const QRect inWidget = painter.worldTransform().mapRect(rect).toAlignedRect();
    if (device.isEmpty() || !backing->rect().contains(device) || !(QRegion(inWidget) - painted).isEmpty() ||
        !unobscured(widget, inWidget))
        return;
    m_base = backing->copy(device);
    m_frame = QImage(m_base.size(), m_base.format());
    // Text is laid out for the device it is drawn on: the widget's resolution, not an image's.
    m_frame.setDotsPerMeterX(qRound(widget->logicalDpiX() / 0.0254));
    m_frame.setDotsPerMeterY(qRound(widget->logicalDpiY() / 0.0254));
    m_at = device.topLeft();
    m_inWidget = inWidget;
    m_widgetOffset = widget->mapTo(top, QPoint());
    m_transform = painter.deviceTransform() * QTransform::fromTranslate(-device.x(), -device.y());
    m_hints = painter.renderHints();
    m_window = window;
    m_ratio = window->devicePixelRatio();
}

void WindowPatch::clear()
{
    m_base = QImage();
    m_frame = QImage();
    m_window.clear();
}

bool WindowPatch::present(QWidget *widget, const std::function<void(QPainter &)> &draw)
{
    if (m_base.isNull() || !m_window || !widget->isVisible())
        return false;
    QWidget *top = widget->window();
    const QImage *backing = WindowPixels::backingImage(m_window, top->backingStore());
    const QRect place(m_at, m_base.size());
    if (top->windowHandle() != m_window || m_window->devicePixelRatio() != m_ratio ||
        widget->mapTo(top, QPoint()) != m_widgetOffset || !backing || backing->format() != m_base.format() ||
        !backing->rect().contains(place) || !unobscured(widget, m_inWidget)) {
        clear();
        return false;
    }
    std::memcpy(m_frame.bits(), m_base.constBits(), size_t(m_base.sizeInBytes()));
    {
        QPainter painter(&m_frame);
        painter.setRenderHints(m_hints);
        painter.setTransform(m_transform);
        draw(painter);
    }
    // Qt's image of the window keeps what is sent, for whatever Qt sends of it next (an expose,
    // a neighbour's repaint): the rows are written in place, never through a detaching copy.
    auto *rows = const_cast<uchar *>(backing->constBits());
    const qsizetype line = backing->bytesPerLine();
    const qsizetype width = qsizetype(m_frame.width()) * 4;
    for (int y = 0; y < m_frame.height(); ++y)
        std::memcpy(rows + (m_at.y() + y) * line + m_at.x() * 4, m_frame.constScanLine(y), size_t(width));
    return WindowPixels::put(m_window, m_frame, m_at);
}

std::optional<QRect> WindowPatch::unobscured(const QWidget *widget, const QRect &rect)
{
    if (!widget->rect().contains(rect))
        return std::nullopt;
    const auto over = [](const QObject *object, const QRect &area) {
        if (!object->isWidgetType())
            return false;
        const auto *other = static_cast<const QWidget *>(object);
        return !other->isWindow() && other->isVisible() && other->geometry().intersects(area);
    };
    // A widget's children are drawn over it, and so are the siblings after it, at every level.
    for (const QObject *child : widget->children())
        if (over(child, rect))
            return std::nullopt;
    QRect at = rect;
    for (const QWidget *level = widget; !level->isWindow(); level = level->parentWidget()) {
        const QWidget *parent = level->parentWidget();
        if (!parent)
            return std::nullopt;
        at.translate(level->pos());
        if (!parent->rect().contains(at))
            return std::nullopt;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i)
            if (over(siblings[i], at))
                return std::nullopt;
    }
    return at;
}
