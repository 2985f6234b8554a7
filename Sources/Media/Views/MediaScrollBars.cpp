/*
 * Builds one rgba() string from the thumb colour and puts it into a separate style sheet for each
 * of the area's two scroll bars. The sheets are set on the bars and not on the area, so its other
 * children keep their look.
 */
#include "Media/Views/MediaScrollBars.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void styleMediaScrollBars(QAbstractScrollArea *area, const QColor &thumb)
{
    // QColor gives all four channels as 0 to 255, so opaque black becomes rgba(0,0,0,255).
    const QString colour = QStringLiteral("rgba(%1,%2,%3,%4)").arg(thumb.red()).arg(thumb.green()).arg(thumb.blue()).arg(thumb.alpha());
    area->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:8px;background:transparent;margin:4px 1px 4px 0}"
                       "QScrollBar::handle:vertical{background:%1;border-radius:3px;min-height:24px}"
                       "QScrollBar::add-line,QScrollBar::sub-line{height:0}"
                       "QScrollBar::add-page,QScrollBar::sub-page{background:transparent}")
            .arg(colour));
    area->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{height:8px;background:transparent;margin:0 4px 1px 4px}"
                       "QScrollBar::handle:horizontal{background:%1;border-radius:3px;min-width:24px}"
                       "QScrollBar::add-line,QScrollBar::sub-line{width:0}"
                       "QScrollBar::add-page,QScrollBar::sub-page{background:transparent}")
            .arg(colour));
}
