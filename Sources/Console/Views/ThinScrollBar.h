#pragma once

#include <QColor>

class QScrollBar;

// The console's vertical scroll indicator: a thin rounded thumb over the content, no arrows,
// no track.
void styleThinScrollBar(QScrollBar *bar, const QColor &thumb);
