/*
 * Records the text a widget paints by rendering it into a paint device whose engine keeps strings
 * with their positions and ignores all other drawing. of() and piecesOf() build a device of the
 * widget's size, render once and return copies of the lists, so the results outlive the device.
 * Positions are converted to device coordinates while recording, which lets pieces from different
 * widgets be compared afterwards.
 */
#include "TestSupport/DrawnText.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

#include <algorithm>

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
    // The point is the left end of the baseline, so the box begins one ascent above it: y = 20
    // with ascent 12 and descent 3 covers 8 to 23 before the transform. Blank text leaves no
    // entry.
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        texts.append(text);
        const QTransform transform = painter()->deviceTransform();
        const QRectF rect =
            transform.mapRect(QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        // A widget is painted into its own visible region; a clip of its own narrows that.
        QRectF clip = QRectF(QPointF(0, 0), QSizeF(paintDevice()->width(), paintDevice()->height()));
        // The system clip is already in device coordinates, whereas the painter's own clip below
        // is in logical ones and has to be mapped first.
        if (!systemClip().isEmpty())
            clip &= QRectF(systemClip().boundingRect());
        // Saved before the painter's own clip narrows it, so texts of one widget share a region
        // whatever clips it sets. runsInto() tells widgets apart by it.
        const QRectF region = clip;
        if (painter()->hasClipping())
            clip &= transform.mapRect(painter()->clipBoundingRect());
        pieces.append({text, rect, clip, region});
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    QList<Piece> pieces;
};

bool DrawnText::Piece::cutAtClip() const
{
    // Half a pixel for the rounding of advances and of the widgets' geometry.
    constexpr double slack = 0.5;
    return rect.left() < clip.left() - slack || rect.right() > clip.right() + slack;
}

bool DrawnText::Piece::runsInto(const Piece &other) const
{
    constexpr double readableGap = 2;
    if (widget == other.widget)
        return false;
    // The height both boxes have in common, negative when one lies wholly above the other. Boxes
    // from 0 to 16 and 10 to 26 share 6, less than half of 16, so they count as two lines.
    const double shared = std::min(rect.bottom(), other.rect.bottom()) - std::max(rect.top(), other.rect.top());
    if (shared < std::min(rect.height(), other.rect.height()) / 2)
        return false; // not on one line
    // From the end of the left text to the start of the right one: 0 to 50 and 51 to 90 leave 1,
    // which is below 2. Overlapping texts give a negative gap and count as well.
    const double gap = std::max(rect.left(), other.rect.left()) - std::min(rect.right(), other.rect.right());
    return gap < readableGap;
}

DrawnText::DrawnText(QSize size) : m_size(size), m_engine(std::make_unique<Engine>()) {}

DrawnText::~DrawnText() = default;

QPaintEngine *DrawnText::paintEngine() const { return m_engine.get(); }

const QStringList &DrawnText::texts() const { return m_engine->texts; }

const QList<DrawnText::Piece> &DrawnText::pieces() const { return m_engine->pieces; }

int DrawnText::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres at the 96 dots per inch reported below, in whole numbers: 960 pixels are 10
        // inches, or 254 mm.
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
    return device.texts();
}

QList<DrawnText::Piece> DrawnText::piecesOf(QWidget &widget)
{
    DrawnText device(widget.size().expandedTo(QSize(1, 1)));
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.pieces();
}
}
