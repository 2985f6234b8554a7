#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

// Text colours and plain labels the git panel's lists and cards share.
namespace GitLabels {
// Primary text: ink at 0.95.
QColor primary(const ChromePalette &palette);
// Secondary captions: ink at 0.6 in a light palette, 0.5 in a dark one.
QColor secondary(const ChromePalette &palette);
// Quiet marks (icons, counts): ink at 0.72 in a light palette, 0.6 in a dark one.
QColor quiet(const ChromePalette &palette);

// A one-line label in a font and colour; the colour is set again with recolor().
QLabel *make(const QString &text, const QFont &font, const QColor &colour);
void recolor(QLabel *label, const QColor &colour);
}

// A one-line label that shortens its text with "…" where `mode` says when it lacks room,
// and gives way first in a row.
class GitElidedLabel : public QWidget
{
    Q_OBJECT
public:
    GitElidedLabel(const QString &text, Qt::TextElideMode mode, const QFont &font, const QColor &colour,
                   QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setColour(const QColor &colour);
    // The text as drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::TextElideMode m_mode;
    QColor m_colour;
};
