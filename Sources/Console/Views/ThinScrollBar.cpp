#include "Console/Views/ThinScrollBar.h"

#include <QScrollBar>

void styleThinScrollBar(QScrollBar *bar, const QColor &thumb)
{
    bar->setStyleSheet(QStringLiteral("QScrollBar:vertical{width:6px;background:transparent;margin:4px 1px 4px 0}"
                                      "QScrollBar::handle:vertical{background:rgba(%1,%2,%3,%4);border-radius:2px;min-height:24px}"
                                      "QScrollBar::add-line,QScrollBar::sub-line{height:0}"
                                      "QScrollBar::add-page,QScrollBar::sub-page{background:transparent}")
                           .arg(thumb.red())
                           .arg(thumb.green())
                           .arg(thumb.blue())
                           .arg(thumb.alpha()));
}
