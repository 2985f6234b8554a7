#pragma once

#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

namespace Testing {

// A tooltip's text as Qt's tooltip label shows it: rendered as rich text when Qt takes it for
// markup, else as it is.
inline QString shownToolTip(const QString &tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

inline QString shownToolTip(const QWidget *widget)
{
    return shownToolTip(widget->toolTip());
}

}
