/*
 * Draws text as a link, with font, colour, underline and opacity taken from the style's look for
 * the button's state. evaluate() stores that look, and both sizeHint() and paintEvent() read the
 * stored copy, so the constructor evaluates once before the button can be measured or painted.
 */
#include "DesignSystem/Views/ChromeLinkButton.h"

#include "DesignSystem/Views/ChromePainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

ChromeLinkButton::ChromeLinkButton(const QString &title, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent)
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    evaluate(Cause::none);
}

void ChromeLinkButton::setTint(std::optional<QColor> tint)
{
    m_tint = tint;
    evaluate(Cause::none);
}

QColor ChromeLinkButton::tint() const
{
    // Looked up at each call, so a link without its own tint takes the accent of the current
    // palette.
    return m_tint.value_or(environment().chromePalette.accent);
}

void ChromeLinkButton::evaluate(Cause)
{
    m_look = ChromeLinkButtonStyle{}.look(buttonState(), tint());
    update();
}

QSize ChromeLinkButton::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height())));
}

void ChromeLinkButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(m_look.opacity);
    QFont font = m_look.font;
    // Set on a copy, which leaves the stored look as the style gave it.
    font.setUnderline(m_look.underlined);
    painter.setFont(font);
    painter.setPen(m_look.foreground);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    paintFocus(painter, rect(), 3);
}

#include "moc_ChromeLinkButton.cpp"
