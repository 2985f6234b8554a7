/*
 * Collects the text a widget paints without producing any image. The static of() renders the
 * widget into a temporary device, QPainter asks that device for its engine, and the engine ignores
 * every drawing call except text items, which it appends to its list. The device owns the engine,
 * and texts() reads the list straight from it.
 */
#include "Support/DrawnText.h"

#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

namespace Testing {

// Claims every feature, so that QPainter hands over text as text and never as outlines.
class DrawnText::Engine final : public QPaintEngine
{
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        const QString text = item.text();
        // Pieces of only whitespace are dropped; others are kept untrimmed.
        if (!text.trimmed().isEmpty())
            texts.append(text);
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
};

DrawnText::DrawnText(QSize size) : m_size(size), m_engine(std::make_unique<Engine>()) {}

// Defined here because the unique_ptr needs the complete Engine type to delete it.
DrawnText::~DrawnText() = default;

QPaintEngine *DrawnText::paintEngine() const { return m_engine.get(); }

const QStringList &DrawnText::texts() const { return m_engine->texts; }

int DrawnText::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Converts pixels to millimetres at 96 dpi in whole numbers: 960 pixels are 10 inches, or
        // 254 mm.
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

QStringList DrawnText::of(QWidget &widget)
{
    // A widget with no width or height still gets a device of at least one pixel each way.
    DrawnText device(widget.size().expandedTo(QSize(1, 1)));
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    // Returned by value, so the list outlives the local device.
    return device.texts();
}
}
