/*
 * Paints a named symbol centred in a fixed square, once as a passive view that can be rotated and
 * once as a button. Both derive their size from the point size alone, so changing the colour or
 * rotation needs a repaint but no new layout.
 */
#include "DesignSystem/Views/SymbolView.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromePainting.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

namespace {
QSize symbolSize(double points)
{
    // Rounded up so the symbol isn't clipped: a side of 13.2 gives 14 pixels.
    const int side = int(std::ceil(Symbols::side(points)));
    return QSize(side, side);
}
}

SymbolView::SymbolView(const QString &name, double points, QFont::Weight weight, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_name(name), m_points(points), m_weight(weight), m_colour(colour)
{
    // Clicks go through to the widget beneath, so a symbol laid on a button doesn't block it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(symbolSize(points));
}

void SymbolView::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void SymbolView::setRotation(double degrees)
{
    m_rotation = degrees;
    update();
}

QSize SymbolView::sizeHint() const
{
    return symbolSize(m_points);
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    if (m_rotation != 0) {
        // Moves the origin to the centre and back, so the symbol turns in place instead of
        // swinging around the corner.
        painter.translate(centre);
        painter.rotate(m_rotation);
        painter.translate(-centre);
    }
    Symbols::paint(painter, m_name, centre, m_points, m_weight, m_colour);
}

SymbolButton::SymbolButton(const QString &name, double points, QFont::Weight weight, const QColor &colour,
                           QWidget *parent)
    : QAbstractButton(parent), m_name(name), m_points(points), m_weight(weight), m_colour(colour)
{
    // Reached with Tab, but a mouse click doesn't take the focus.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(symbolSize(points));
}

void SymbolButton::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QSize SymbolButton::sizeHint() const
{
    return symbolSize(m_points);
}

void SymbolButton::keyPressEvent(QKeyEvent *event)
{
    // The base class clicks on Space; Return and Enter are added here, and other keys go on to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Symbols::paint(painter, m_name, QRectF(rect()).center(), m_points, m_weight, m_colour);
    if (hasFocus())
        ChromePainting::focusRing(painter, rect(), 999, m_colour);
}

#include "moc_SymbolView.cpp"
