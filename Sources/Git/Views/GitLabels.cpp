/*
 * Makes labels that show their text literally, even when it looks like markup, and colours each
 * one through its own copy of the palette.
 */
#include "Git/Views/GitLabels.h"

#include <QLabel>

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
