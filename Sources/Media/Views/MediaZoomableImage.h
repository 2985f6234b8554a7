#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Media/Views/MediaImage.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <optional>

class MediaZoomScrollView;

// Draws the image, over a checkerboard where it may be transparent, at the scroll view's
// magnification; a double click toggles the actual size and a drag moves the image.
class MediaCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit MediaCanvas(MediaZoomScrollView *scrollView);

    std::optional<MediaCanvasContent> content;
    std::optional<std::pair<QColor, QColor>> checker;
    std::function<void(QPointF)> onDoubleClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    MediaZoomScrollView *m_scrollView;
    QPointF m_lastDrag;
};

// The canvas in a scrolling frame that zooms: it follows zoom to fit until the user zooms, and
// keeps an image smaller than the visible area in the middle. Ctrl with +, = or - zooms in steps
// while the focus is in it, Ctrl+0 fits.
class MediaZoomScrollView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit MediaZoomScrollView(QWidget *parent = nullptr);

    MediaCanvas *canvas() const { return m_canvas; }
    bool upscales = false;
    std::function<void(double)> onZoom;
    bool fits() const { return m_fits; }

    double magnification() const { return m_magnification; }
    QSizeF canvasSize() const { return m_canvasSize; }
    void setCanvasSize(QSizeF size);
    // The part of the canvas on screen, in canvas points.
    QRectF visibleRect() const;
    // From a point on the canvas widget to canvas points.
    QPointF canvasPoint(QPointF widgetPoint) const;

    void fit();
    // Clamps and applies the magnification centred on `point` (canvas points), or on the middle
    // of what is visible.
    void apply(double magnification, std::optional<QPointF> point = std::nullopt);
    void zoomBy(double factor);
    void toggleActualSize(std::optional<QPointF> point = std::nullopt);
    // Moves what is visible by a distance on screen, as a drag does.
    void pan(QPointF screenDelta);
    // Which step a key asks for: 1.25, 0.8, 0 for fit; none when it is not a zoom key.
    static std::optional<double> zoomKey(const QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void tile();
    void setOrigin(QPointF origin);
    void syncScrollBars();
    void gestureZoom(double magnification, QPointF widgetPoint);
    void report();

    MediaCanvas *m_canvas;
    bool m_fits = true;
    double m_magnification = 1;
    QSizeF m_canvasSize;
    QPointF m_origin;
    bool m_syncing = false;
};

// How the stage's toolbar reaches the canvas, and the zoom it shows in percent.
class MediaZoomProxy : public QObject
{
    Q_OBJECT
public:
    QPointer<MediaZoomScrollView> view;
    int percent() const { return m_percent; }
    void setPercent(int percent);

signals:
    void percentChanged(int percent);

private:
    int m_percent = 100;
};

// The canvas of the image stage: builds the scroll view and hands it the image and its look.
class MediaZoomableImage : public MediaZoomScrollView
{
    Q_OBJECT
public:
    struct Value
    {
        MediaCanvasContent content{};
        QSizeF size{};
        bool checker = false;
        bool upscales = false;
        QString label{};
    };

    MediaZoomableImage(const Value &value, MediaZoomProxy *proxy, const ViewEnvironment &env = {},
                       QWidget *parent = nullptr);
    void setValue(const Value &value, const ViewEnvironment &env);

    // The checkerboard's two colours for a palette.
    static std::pair<QColor, QColor> checkerColours(const ChromePalette &palette);

private:
    QPointer<MediaZoomProxy> m_proxy;
    QColor m_thumb;
};
