/*
 * Shows an image that can be zoomed and panned. The scroll view holds the state, an origin in
 * canvas points and a magnification, and the canvas, which is its viewport, reads both back at
 * each paint. Keys, wheel, gestures and drags end in setOrigin, which constrains the origin and
 * writes the scroll bars; a bar the user moves comes back through scrollContentsBy. The
 * magnification must be set before setOrigin, which computes with it. Zoom changes leave through
 * onZoom and reach the proxy on a later turn.
 */
#include "Media/Views/MediaZoomableImage.h"

#include "DesignSystem/Palette.h"
#include "Media/MediaZoomRules.h"
#include "Media/Views/MediaScrollBars.h"

#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>
#include <cmath>

using namespace MediaZoomRules;

MediaCanvas::MediaCanvas(MediaZoomScrollView *scrollView) : m_scrollView(scrollView)
{
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleDescription(QStringLiteral("image"));
}

void MediaCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const double m = m_scrollView->magnification();
    const QRectF bounds(QPointF(0, 0), m_scrollView->canvasSize());
    // The dirty part, in canvas points.
    const QPointF origin = m_scrollView->visibleRect().topLeft();
    // At magnification 2 with the origin at (100, 50), a dirty rectangle at (40, 20) of 200 by 100
    // pixels becomes one at (120, 60) of 100 by 50 points.
    const QRectF dirty(origin + QPointF(event->rect().topLeft()) / m, QSizeF(event->rect().size()) / m);
    const QRectF area = dirty.intersected(bounds);
    if (area.isEmpty())
        return;
    // In this order a canvas point p lands at (p - origin) * m, the inverse of canvasPoint. With
    // the two calls swapped, the origin would be taken as screen pixels and the image would slip
    // at any zoom but 1.
    painter.scale(m, m);
    painter.translate(-origin);
    painter.setClipRect(area);
    if (checker) {
        painter.fillRect(area, checker->first);
        QPainterPath squares;
        for (const QRectF &square : checkerSquares(area, m))
            squares.addRect(square);
        painter.fillPath(squares, checker->second);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooths(m));
    if (!content)
        return;
    // A drawing is rendered whole into the canvas bounds at the current scale, so it stays sharp;
    // the clip keeps the painting to the dirty part.
    if (content->isVector()) {
        painter.setRenderHint(QPainter::Antialiasing);
        content->vector->render(&painter, bounds);
        return;
    }
    const QImage &image = content->raster;
    if (image.isNull())
        return;
    // Only the visible part of the bitmap is drawn.
    const double sx = image.width() / bounds.width(), sy = image.height() / bounds.height();
    // A bitmap 4000 pixels wide on a canvas of 2000 points has sx = 2, so points 100 to 300 are
    // read from pixels 200 to 600. Empty bounds never get here to divide by zero, as the area
    // would have been empty too.
    const QRectF source(area.left() * sx, area.top() * sy, area.width() * sx, area.height() * sy);
    painter.drawImage(area, image, source);
}

void MediaCanvas::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    m_lastDrag = event->position();
}

void MediaCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (onDoubleClick)
        onDoubleClick(m_scrollView->canvasPoint(event->position()));
}

void MediaCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_lastDrag;
    // Moved on with every event, so that pan gets only the step since the last one and not the
    // whole drag again.
    m_lastDrag = event->position();
    m_scrollView->pan(delta);
}

MediaZoomScrollView::MediaZoomScrollView(QWidget *parent) : QAbstractScrollArea(parent), m_canvas(new MediaCanvas(this))
{
    // The scroll area takes ownership of the canvas here, and from now on the canvas's events pass
    // through viewportEvent first.
    setViewport(m_canvas);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_canvas->onDoubleClick = [view = QPointer(this)](QPointF point) {
        if (view)
            view->toggleActualSize(point);
    };
    m_canvas->grabGesture(Qt::PinchGesture);
}

QRectF MediaZoomScrollView::visibleRect() const
{
    return QRectF(m_origin, QSizeF(viewport()->size()) / m_magnification);
}

QPointF MediaZoomScrollView::canvasPoint(QPointF widgetPoint) const
{
    return m_origin + widgetPoint / m_magnification;
}

void MediaZoomScrollView::setCanvasSize(QSizeF size)
{
    if (size == m_canvasSize)
        return;
    m_canvasSize = size;
    // While following the fit, a new size is fitted afresh; after a user's zoom the magnification
    // stays and only the origin is constrained to the new size.
    if (m_fits)
        fit();
    else
        setOrigin(m_origin);
}

void MediaZoomScrollView::fit()
{
    m_fits = true;
    apply(fitScale(m_canvasSize, viewport()->size(), upscales));
}

// Leaves m_fits alone: the callers decide whether the view goes on following the fit.
void MediaZoomScrollView::apply(double magnification, std::optional<QPointF> point)
{
    const QRectF visible = visibleRect();
    const double m = clamped(magnification);
    // Must be read before m_magnification changes, since visibleRect depends on it. For a viewport
    // of 800 by 600, a centre of (500, 400) and m = 2, the origin asked for is (500 - 200, 400 -
    // 150) = (300, 250).
    const QPointF centre = point.value_or(visible.center());
    m_magnification = m;
    setOrigin(centre - QPointF(viewport()->width(), viewport()->height()) / (2 * m));
    m_canvas->update();
    report();
}

void MediaZoomScrollView::zoomBy(double factor)
{
    m_fits = false;
    apply(m_magnification * factor);
}

void MediaZoomScrollView::toggleActualSize(std::optional<QPointF> point)
{
    // At actual size the way back is to the fit, where the point plays no part.
    if (isActualSize(m_magnification)) {
        fit();
        return;
    }
    m_fits = false;
    apply(1, point);
}

void MediaZoomScrollView::pan(QPointF screenDelta)
{
    // Subtracted so the image follows the pointer: a drag of 30 pixels to the right at
    // magnification 1.5 moves the origin 20 points to the left.
    setOrigin(m_origin - screenDelta / m_magnification);
    m_canvas->update();
}

void MediaZoomScrollView::setOrigin(QPointF origin)
{
    m_origin = constrainedOrigin(origin, QSizeF(viewport()->size()) / m_magnification, m_canvasSize);
    syncScrollBars();
}

void MediaZoomScrollView::syncScrollBars()
{
    // Setting a range or value can call scrollContentsBy, which would replace the exact origin
    // with one derived from the rounded bar value; the flag stops that.
    m_syncing = true;
    const QSizeF shown = m_canvasSize * m_magnification;
    const QSize area = viewport()->size();
    // The bars count screen pixels: a canvas 1000 points wide at 1.5 in a viewport of 800 gives 0
    // to 700. The range goes first because setValue clamps to it. An image centred in a larger
    // view has a negative origin, which the bar shows as 0.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(shown.width() - area.width()))));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setValue(int(std::lround(std::max(0.0, m_origin.x()) * m_magnification)));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(shown.height() - area.height()))));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setValue(int(std::lround(std::max(0.0, m_origin.y()) * m_magnification)));
    m_syncing = false;
}

void MediaZoomScrollView::scrollContentsBy(int, int)
{
    if (m_syncing)
        return;
    const QSizeF visible = QSizeF(viewport()->size()) / m_magnification;
    QPointF origin = m_origin;
    // On an axis where the canvas is smaller than the view, the bar rests at 0 and says nothing of
    // the centred position, so the origin is kept. Otherwise a bar value of 300 at magnification
    // 1.5 means an origin of 200.
    if (visible.width() <= m_canvasSize.width())
        origin.setX(horizontalScrollBar()->value() / m_magnification);
    if (visible.height() <= m_canvasSize.height())
        origin.setY(verticalScrollBar()->value() / m_magnification);
    m_origin = constrainedOrigin(origin, visible, m_canvasSize);
    m_canvas->update();
}

void MediaZoomScrollView::tile()
{
    if (!m_fits) {
        setOrigin(m_origin);
        m_canvas->update();
        return;
    }
    const double scale = fitScale(m_canvasSize, viewport()->size(), upscales);
    // A difference up to refitThreshold leaves the magnification as it is, so a tiny change of
    // size does not alter the zoom.
    if (std::abs(scale - m_magnification) > refitThreshold)
        m_magnification = clamped(scale);
    setOrigin(m_origin);
    m_canvas->update();
    report();
}

void MediaZoomScrollView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    tile();
}

std::optional<double> MediaZoomScrollView::zoomKey(const QKeyEvent *event)
{
    // Ctrl alone (Shift allowed, since + is Shift-= on many layouts); any other modifier passes.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::ShiftModifier;
    if (modifiers != Qt::ControlModifier)
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return zoomInFactor;
    case Qt::Key_Minus: return zoomOutFactor;
    case Qt::Key_0: return 0.0;
    default: return std::nullopt;
    }
}

bool MediaZoomScrollView::event(QEvent *event)
{
    // The zoom keys win over the window's shortcuts while the focus is here.
    if (event->type() == QEvent::ShortcutOverride && zoomKey(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, which
        // keyPressEvent then handles.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a relative change: 0.1 at magnification 2 asks for 2.2.
            gestureZoom(m_magnification * (1 + gesture->value()), m_canvas->mapFromGlobal(gesture->globalPosition()));
            return true;
        }
        if (gesture->gestureType() == Qt::SmartZoomNativeGesture) {
            m_fits = false;
            toggleActualSize(canvasPoint(m_canvas->mapFromGlobal(gesture->globalPosition())));
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool MediaZoomScrollView::viewportEvent(QEvent *event)
{
    // Returning false lets the event go on to the canvas's own handlers. The base class instead
    // directs others, such as the wheel, to this view's handlers.
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return false; // the canvas handles these itself
    case QEvent::ShortcutOverride:
        // A click gives the canvas the focus, so the override can arrive there and not in event().
        if (zoomKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MediaZoomScrollView::keyPressEvent(QKeyEvent *event)
{
    const std::optional<double> step = zoomKey(event);
    if (!step) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Zero stands for the fit and is no factor; zoomBy would multiply the magnification by it.
    if (*step == 0)
        fit();
    else
        zoomBy(*step);
    event->accept();
}

void MediaZoomScrollView::wheelEvent(QWheelEvent *event)
{
    // Ctrl with the wheel is the mouse's pinch.
    if (event->modifiers() == Qt::ControlModifier && event->angleDelta().y() != 0) {
        // A wheel notch is 120 units, so two notches up give 1.25 * 1.25 = 1.5625 and one down
        // gives 1 / 1.25 = 0.8.
        gestureZoom(m_magnification * std::pow(zoomInFactor, event->angleDelta().y() / 120.0), event->position());
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void MediaZoomScrollView::gestureZoom(double magnification, QPointF widgetPoint)
{
    m_fits = false;
    // The point under the pointer stays where it is.
    const QPointF anchor = canvasPoint(widgetPoint);
    m_magnification = clamped(magnification);
    setOrigin(anchor - widgetPoint / m_magnification);
    m_canvas->update();
    report();
}

void MediaZoomScrollView::report()
{
    if (onZoom)
        onZoom(m_magnification);
}

void MediaZoomProxy::setPercent(int percent)
{
    // Zooms that round to the same percentage emit nothing.
    if (percent == m_percent)
        return;
    m_percent = percent;
    emit percentChanged(percent);
}

MediaZoomableImage::MediaZoomableImage(const Value &value, MediaZoomProxy *proxy, const ViewEnvironment &env,
                                       QWidget *parent)
    : MediaZoomScrollView(parent)
    , m_proxy(proxy)
{
    // Reported on a later turn, never while the stage is being laid out.
    onZoom = [proxy = QPointer(proxy)](double magnification) {
        const int value = percent(magnification);
        QTimer::singleShot(0, proxy, [proxy, value] {
            if (proxy)
                proxy->setPercent(value);
        });
    };
    if (proxy)
        proxy->view = this;
    // Comes after onZoom is set, because the first size triggers a fit whose zoom has to be
    // reported.
    setValue(value, env);
}

std::pair<QColor, QColor> MediaZoomableImage::checkerColours(const ChromePalette &palette)
{
    // On a light palette the opacities rise to 0.081 and 0.09.
    const double k = palette.isLight ? 1.8 : 1;
    return {withOpacity(palette.ink, 0.045 * k), withOpacity(palette.ink, 0.05 * k)};
}

void MediaZoomableImage::setValue(const Value &value, const ViewEnvironment &env)
{
    // Set before the size, since setCanvasSize may fit at once and fit reads it.
    upscales = value.upscales;
    if (value.checker)
        canvas()->checker = checkerColours(env.chromePalette);
    else
        canvas()->checker.reset();
    // Set again only when the look changes: an animation hands every frame through here.
    if (const QColor thumb = withOpacity(env.chromePalette.ink, 0.3); thumb != m_thumb) {
        m_thumb = thumb;
        styleMediaScrollBars(this, thumb);
    }
    canvas()->content = value.content;
    canvas()->setAccessibleName(value.label);
    canvas()->update();
    // An equal size leaves zoom and position untouched, so frames of an animation can change under
    // the user's zoom.
    if (canvasSize() != value.size)
        setCanvasSize(value.size);
}

#include "moc_MediaZoomableImage.cpp"
