#include "Git/Views/GitLabels.h"

#include "DesignSystem/Palette.h"

#include <QLabel>
#include <QPainter>

QColor GitLabels::primary(const ChromePalette &palette)
{
    return withOpacity(palette.ink, 0.95);
}

QColor GitLabels::secondary(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
}

QColor GitLabels::quiet(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.72 : 0.6);
}

QLabel *GitLabels::make(const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    recolor(label, colour);
    return label;
}

void GitLabels::recolor(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

GitElidedLabel::GitElidedLabel(const QString &text, Qt::TextElideMode mode, const QFont &font, const QColor &colour,
                               QWidget *parent)
    : QWidget(parent), m_text(text), m_mode(mode), m_colour(colour)
{
    setFont(font);
    // Shrinks to nothing before its neighbours do; asks for its whole text otherwise.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GitElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void GitElidedLabel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QString GitElidedLabel::shownText() const
{
    return fontMetrics().elidedText(m_text, m_mode, width());
}

QSize GitElidedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_text) + 1, metrics.height()};
}

QSize GitElidedLabel::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void GitElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}
