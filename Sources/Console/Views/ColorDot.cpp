/*
 * Draws a filled circle in the current colour and, on a click, hands the shared panel that colour,
 * the well's window frame and a callback. Picks leave through the callback given at construction
 * and don't touch the colour held here; after construction only setColor changes it, so the owner
 * must feed the saved value back.
 */
#include "Console/Views/ColorDot.h"

#include "Console/Views/ColorPanelAnchor.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/OutsideClickDismissal.h"
#include "L10n.h"

#include <QPainter>
#include <QPointer>

ColorDot::ColorDot(const QColor &color, const QString &label, std::function<void(const QColor &)> onChange,
                   const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_color(color), m_onChange(std::move(onChange))
{
    setFixedSize(sizeHint());
    setAccessibleName(L10n::t("%1 colour", L10n::locale(), {label}));
    // The panel outlives its wells (a pane switch or a language change rebuilds them while it
    // stays open): it reports only while the well that opened it is there.
    setAction([this] {
        ColorPanelAnchor::shared().open(m_color, frame(), [well = QPointer<ColorDot>(this)](const QColor &color) {
            if (well && well->m_onChange)
                well->m_onChange(color);
        });
    });
}

void ColorDot::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QRectF ColorDot::frame() const
{
    return windowFrame(this);
}

void ColorDot::evaluate(Cause)
{
    update();
}

bool ColorDot::hitButton(const QPoint &pos) const
{
    // Measures from the middle of the pixel to the middle of the widget, so the corners of the
    // square don't count: pixel (0, 0) is about 13.4 away from the centre, beyond the radius of
    // 10.
    return QLineF(QPointF(pos) + QPointF(0.5, 0.5), QRectF(rect()).center()).length() <= side / 2;
}

void ColorDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0, 0, side, side);
    ChromePainting::fill(painter, circle, side / 2, m_color);
    ChromePainting::strokeInside(painter, circle, side / 2, QColor::fromRgbF(1, 1, 1, 0.25f), 1);
    if (hasFocus())
        paintFocus(painter, circle, side / 2);
}

#include "moc_ColorDot.cpp"
