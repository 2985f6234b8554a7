#pragma once

#include <QString>

// The media viewer in the console's colours, dark and light: a transparent PNG and an SVG on
// the image stage, an animation's toolbar, a PDF, and the failure views: media-*.png.
void writeMediaSheets(const QString &folder);
