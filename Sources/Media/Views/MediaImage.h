#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <memory>

class QSvgRenderer;

// What the canvas draws: a decoded bitmap (a still image or one frame of an animation) or a
// drawing that stays sharp at every zoom.
struct MediaCanvasContent
{
    QImage raster;
    std::shared_ptr<QSvgRenderer> vector;

    bool isVector() const { return vector != nullptr; }
    bool operator==(const MediaCanvasContent &other) const
    {
        return vector == other.vector && raster.cacheKey() == other.raster.cacheKey();
    }
};

// A loaded raster or vector image, ready to draw: nothing is decoded when it is shown.
struct MediaImage
{
    QList<MediaCanvasContent> frames; // never empty
    QList<double> delays;             // seconds on screen, one per frame; 0 for a still image
    QSizeF size;                      // shown at this size at 100 %: pixels, or a drawing's points
    QString info;                     // the facts line
    bool hasAlpha = false;            // may be transparent: a checkerboard goes behind it
    bool upscales = false;            // zoom to fit may enlarge it beyond 100 %
};
