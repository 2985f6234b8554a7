/*
 * Draws a round accent colour button. look() computes the target appearance from choice,
 * selection, hover and environment; evaluate() stores it and sets the disc scale moving;
 * paintEvent() draws presentedLook(), the target with the scale of the moment. Animation steps
 * therefore only repaint and never recompute colours.
 */
#include "Settings/Views/AccentColorSwatch.h"

#include "DesignSystem/ChoiceColors.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "L10n.h"

#include <QPainter>

AccentColorSwatch::Look AccentColorSwatch::look(AccentColorChoice choice, bool isSelected, bool isHovered,
                                                const ViewEnvironment &env)
{
    const QColor primary = env.chromePalette.ink;
    QColor rim = primary;
    rim.setAlphaF(env.quibcrestReduceTransparency() ? 0.35f : 0.18f);
    QColor ring = primary;
    // An unselected ring is fully transparent, which paintEvent() uses as the sign to skip it.
    ring.setAlphaF(isSelected ? 1.0f : 0.0f);
    return Look{color(choice, env.colorScheme == ColorScheme::dark), isHovered && !isSelected ? 1.15 : 1.0, rim, ring};
}

AccentColorSwatch::AccentColorSwatch(AccentColorChoice choice, bool isSelected, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_choice(choice), m_selected(isSelected)
{
    setFixedSize(sizeHint());
    m_scale.setOnChange([this] { update(); });
    describe();
    evaluate(Cause::none);
}

void AccentColorSwatch::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    describe();
    evaluate(Cause::none);
}

void AccentColorSwatch::describe()
{
    const QString name = title(m_choice);
    setToolTip(name);
    setAccessibleName(name);
    setAccessibleDescription(m_selected ? L10n::t("Selected", L10n::locale()) : L10n::t("Not selected", L10n::locale()));
}

void AccentColorSwatch::evaluate(Cause cause)
{
    m_target = look(m_choice, m_selected, isHovered(), environment());
    // Only hovering animates. Selecting a hovered swatch drops its disc from 1.15 to 1.0 at once.
    m_scale.set(m_target.discScale, cause == Cause::hover ? environment().animation(hoverMotion) : Motion::none());
    update();
}

AccentColorSwatch::Look AccentColorSwatch::presentedLook() const
{
    Look look = m_target;
    look.discScale = m_scale.value();
    return look;
}

bool AccentColorSwatch::hitButton(const QPoint &pos) const
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Adding half a pixel tests the pixel's centre. With a radius of 11, the corner pixel (0, 0)
    // is 10.5 off on both axes, 220.5 against 121, and takes no click.
    const QPointF d = QPointF(pos) + QPointF(0.5, 0.5) - centre;
    return d.x() * d.x() + d.y() * d.y() <= (side / 2) * (side / 2);
}

void AccentColorSwatch::paintEvent(QPaintEvent *)
{
    const Look look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, side, side);
    // The disc spans 3 to 19 in the 22 pt frame and grows to 18.4 pt when hovered, so it still
    // fits.
    const QRectF disc(frame.center() - QPointF(discSide / 2, discSide / 2), QSizeF(discSide, discSide));
    painter.save();
    ChromePainting::scaleAbout(painter, disc, look.discScale);
    ChromePainting::fill(painter, disc, discSide / 2, look.fill);
    ChromePainting::strokeInside(painter, disc, discSide / 2, look.rim, 1);
    // Ends the scaling here, so the ring and the focus mark keep their size.
    painter.restore();
    if (look.ring.alphaF() > 0)
        ChromePainting::strokeInside(painter, frame, side / 2, look.ring, 1.5);
    paintFocus(painter, frame, side / 2);
}

#include "moc_AccentColorSwatch.cpp"
