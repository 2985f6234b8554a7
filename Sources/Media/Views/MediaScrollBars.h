#pragma once

#include <QColor>

class QAbstractScrollArea;

// The media views' scroll bars in the console's look: a thin rounded thumb in the palette's
// ink over the content, no arrows and no track, so a dark theme never shows light bars.
void styleMediaScrollBars(QAbstractScrollArea *area, const QColor &thumb);
