/*
 * Restyles a scroll bar through a style sheet chosen by its orientation and coloured from the
 * thumb. The orientation is read once and the colour is baked into the text, so a change of either
 * needs another call.
 */
#include "ConsoleKit/Views/ThinScrollBar.h"

#include <QScrollBar>

void styleThinScrollBar(QScrollBar *bar, const QColor &thumb)
{
    const bool vertical = bar->orientation() == Qt::Vertical;
    const QString sheet =
        vertical ? QStringLiteral("QScrollBar:vertical{width:6px;background:transparent;margin:4px 1px 4px 0}"
                                  "QScrollBar::handle:vertical{background:rgba(%1,%2,%3,%4);border-radius:2px;min-height:24px}"
                                  "QScrollBar::add-line,QScrollBar::sub-line{height:0}")
                 : QStringLiteral("QScrollBar:horizontal{height:6px;background:transparent;margin:0 4px 1px 4px}"
                                  "QScrollBar::handle:horizontal{background:rgba(%1,%2,%3,%4);border-radius:2px;min-width:24px}"
                                  "QScrollBar::add-line,QScrollBar::sub-line{width:0}");
    // Each sheet holds %1 to %4 once, so the four arg() calls fill red, green, blue and alpha in
    // that order.
    bar->setStyleSheet((sheet + QStringLiteral("QScrollBar::add-page,QScrollBar::sub-page{background:transparent}"))
                           .arg(thumb.red())
                           .arg(thumb.green())
                           .arg(thumb.blue())
                           .arg(thumb.alpha()));
}
