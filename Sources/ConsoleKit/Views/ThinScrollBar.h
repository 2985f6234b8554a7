#pragma once

#include <QColor>

class QScrollBar;

// The console's scroll indicator, vertical or horizontal as the bar is: a thin rounded thumb
// over the content, no arrows, no track.
void styleThinScrollBar(QScrollBar *bar, const QColor &thumb);
