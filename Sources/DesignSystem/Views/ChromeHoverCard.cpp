/*
 * Draws a rounded card whose fill, border and optional accent stripe grow stronger under the
 * pointer. Enter and leave events reach setHovered(), and evaluate() then sends three animated
 * colours towards the look for the new state. Hover changes use the environment's version of
 * hoverMotion, while palette and accent changes pass no motion. Painting reads presentedLook(),
 * the colours of the moment, not the target.
 */
#include "DesignSystem/Views/ChromeHoverCard.h"

#include "DesignSystem/Views/ChromePainting.h"

#include <QPainter>
#include <QVBoxLayout>

// Only opacities change with hover: on a light palette the fill goes from 0.081 to 0.18 of the ink
// and the border from 0.126 to 0.162. The stripe goes from half to full accent, and is fully
// transparent without one.
ChromeHoverCard::Look ChromeHoverCard::look(bool isHovered, const std::optional<QColor> &accent,
                                            const ChromePalette &palette)
{
    const bool light = palette.isLight;
    const double fill = isHovered ? (light ? 0.18 : 0.1) : (light ? 0.081 : 0.045);
    const double border = isHovered ? (light ? 0.162 : 0.09) : (light ? 0.126 : 0.07);
    return Look{withOpacity(palette.ink, fill), withOpacity(palette.ink, border),
                accent ? withOpacity(*accent, isHovered ? 1.0 : 0.5) : QColor(0, 0, 0, 0)};
}

ChromeHoverCard::ChromeHoverCard(std::optional<QColor> accent, QWidget *content, const ViewEnvironment &env,
                                 QWidget *parent)
    : QWidget(parent), m_env(env), m_accent(accent), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    // The stripe's width is added to the padding, 12 + 3 = 15, so the content keeps its 12 from
    // the stripe's inner edge.
    const int left = int(padding + (accent ? stripeWidth : 0));
    layout->setContentsMargins(left, int(padding), int(padding), int(padding));
    if (content)
        layout->addWidget(content, 0, Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_Hover);
    for (auto *field : {&m_fill, &m_border, &m_stripe})
        field->setOnChange([this] { update(); });
    // Also makes the first evaluation, without motion, so the card starts in its resting look.
    setEnvironment(env);
}

void ChromeHoverCard::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    pushEnvironment(m_content, env);
    evaluate(Motion::none());
}

void ChromeHoverCard::setHovered(bool hovered)
{
    // A repeated call with the same state stops here and does not set the animated colours again.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    evaluate(m_env.animation(hoverMotion));
}

void ChromeHoverCard::setAccent(std::optional<QColor> accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    evaluate(Motion::none());
}

void ChromeHoverCard::evaluate(const Motion &motion)
{
    const Look target = look(m_hovered, m_accent, m_env.chromePalette);
    m_fill.set(target.fill, motion);
    m_border.set(target.border, motion);
    m_stripe.set(target.stripe, motion);
    update();
}

ChromeHoverCard::Look ChromeHoverCard::presentedLook() const
{
    return Look{m_fill.value(), m_border.value(), m_stripe.value()};
}

void ChromeHoverCard::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void ChromeHoverCard::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void ChromeHoverCard::paintEvent(QPaintEvent *)
{
    const Look l = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.save();
    // The fill and the stripe are plain rectangles; the clip gives them the card's rounded
    // corners. It is lifted before the border is drawn, so it does not cut into the stroke's
    // smooth edge.
    painter.setClipPath(ChromePainting::rounded(bounds, cornerRadius));
    painter.fillRect(bounds, l.fill);
    if (m_accent)
        painter.fillRect(QRectF(bounds.left(), bounds.top(), stripeWidth, bounds.height()), l.stripe);
    painter.restore();
    ChromePainting::strokeInside(painter, bounds, cornerRadius, l.border);
}

#include "moc_ChromeHoverCard.cpp"
