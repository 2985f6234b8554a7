#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

// Plain one-line labels of the git panel's lists, cards and dialogs.
namespace GitLabels {
// A label in a font and colour; the colour is set again with recolor().
QLabel *make(const QString &text, const QFont &font, const QColor &colour);
void recolor(QLabel *label, const QColor &colour);
}
