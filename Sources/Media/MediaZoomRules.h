#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The arithmetic of the zoomable image canvas, in the canvas's points. Any thread.
namespace MediaZoomRules {

inline constexpr double minimumMagnification = 0.01;
inline constexpr double maximumMagnification = 64;
inline constexpr double zoomInFactor = 1.25;
inline constexpr double zoomOutFactor = 0.8;
// Within this of 1, the image counts as shown at its actual size.
inline constexpr double actualSizeTolerance = 0.001;
// Changes of the fit scale smaller than this do not re-fit on layout.
inline constexpr double refitThreshold = 0.0001;
inline constexpr double checkerSquare = 8; // on screen, at every zoom
// From this magnification on, enlarged pixels stay sharp blocks.
inline constexpr double crispMagnification = 2;

double clamped(double magnification);

// A PDF's zoom keeps within these: its pages are drawn whole at the zoomed size.
inline constexpr double pdfMinimumZoom = 0.25;
inline constexpr double pdfMaximumZoom = 4;
double pdfClamped(double zoom);

// The magnification that shows the whole `content` in `area`: never above 1 unless the image
// may be enlarged; 1 when either has no size.
double fitScale(QSizeF content, QSizeF area, bool upscales);

bool isActualSize(double magnification);

// The zoom read-out: magnification in percent, halves rounded away from zero.
int percent(double magnification);

// The top-left corner, in canvas points, of a visible rectangle of `visible` size that wants to
// start at `origin`: kept inside the canvas, and centred on an axis where the canvas is smaller
// than what is visible (then the corner is negative).
QPointF constrainedOrigin(QPointF origin, QSizeF visible, QSizeF canvas);

// The checkerboard's darker squares inside `area`, at a magnification: each 8 points on screen.
QList<QRectF> checkerSquares(QRectF area, double magnification);

// Whether a bitmap is smoothed when drawn at this magnification.
inline bool smooths(double magnification) { return magnification < crispMagnification; }

} // namespace MediaZoomRules
