/*
 * Paints a provider's mark, or a ringed initial in its place, and wraps that painting in a
 * fixed-size widget. GlyphIcon's setters change what is stored and ask for a repaint; paintEvent
 * then centres the frame, applies the scale and hands over to paintMark. paintMark needs only a
 * painter, so other painting code can use it without the widget.
 */
#include "Settings/Views/Kit/GlyphIcon.h"

#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Typography.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QPainter>
#include <cmath>

void paintMark(QPainter &painter, ProviderGlyph glyph, const std::optional<QString> &customIconFilename, const QRectF &frame,
               const QColor &colour, const QString &name)
{
    // A custom icon counts as drawable whatever the glyph is. Without a name there is no initial
    // to show, so the glyph view is used then as well.
    const bool drawable = customIconFilename || ProviderGlyphView::hasMark(glyph);
    if (drawable || name.isEmpty()) {
        ProviderGlyphView{glyph, customIconFilename, frame.width()}.paint(painter, frame.topLeft(), colour);
        return;
    }
    const double side = frame.width();
    painter.save();
    painter.setPen(QPen(colour, std::max(1.0, side / 12)));
    painter.setBrush(Qt::NoBrush);
    // Half the pen width is added because a stroke straddles its path. For a side of 16 the pen is
    // 1.33 and the inset 1.67, so the ring's outer edge lies 1 inside the frame.
    const double inset = side / 16 + painter.pen().widthF() / 2;
    painter.drawEllipse(frame.adjusted(inset, inset, -inset, -inset));
    // The letter never goes below 6: a side of 10 would give 5.5 and gets 6, while 16 gives 8.8.
    painter.setFont(systemFont(std::max(6.0, side * 0.55), QFont::DemiBold));
    painter.drawText(frame, Qt::AlignCenter, name.left(1).toUpper());
    painter.restore();
}

GlyphIcon::GlyphIcon(ProviderGlyph glyph, std::optional<QString> customIconFilename, double size, const QColor &colour,
                     const QString &name, QWidget *parent)
    : QWidget(parent), m_glyph(glyph), m_customIconFilename(std::move(customIconFilename)), m_name(name), m_size(size),
      m_colour(colour)
{
    setFixedSize(sizeHint());
    // Clicks pass through to the widget beneath, so an icon inside a clickable row does not block
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GlyphIcon::setGlyph(ProviderGlyph glyph, std::optional<QString> customIconFilename, const QString &name)
{
    m_glyph = glyph;
    m_customIconFilename = std::move(customIconFilename);
    m_name = name;
    update();
}

void GlyphIcon::setColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

// Affects painting only; the widget's size stays the same, so the layout does not move while the
// scale changes.
void GlyphIcon::setScale(double scale)
{
    m_scale = scale;
    update();
}

QSize GlyphIcon::sizeHint() const
{
    // Rounded up so a fractional size fits: 14.5 gives a 15 pixel widget, and paintEvent leaves
    // 0.25 on each side.
    const int side = int(std::ceil(m_size));
    return QSize(side, side);
}

void GlyphIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    ChromePainting::scaleAbout(painter, frame, m_scale);
    paintMark(painter, m_glyph, m_customIconFilename, frame, m_colour, m_name);
}

#include "moc_GlyphIcon.cpp"
