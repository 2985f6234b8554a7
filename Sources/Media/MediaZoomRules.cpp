/*
 * Computes zoom limits, fit scale, scroll position and checkerboard for the image canvas. Each
 * function depends on its arguments alone, and unusable input such as NaN or an empty size gets a
 * harmless answer instead of spreading into the drawing.
 */
#include "Media/MediaZoomRules.h"

#include <algorithm>
#include <cmath>

namespace MediaZoomRules {

double clamped(double magnification)
{
    // NaN fails every comparison and would come out of the line below as the maximum. Infinities
    // may pass, as they end at a limit.
    if (std::isnan(magnification))
        return 1;
    return std::min(maximumMagnification, std::max(magnification, minimumMagnification));
}

double fitScale(QSizeF content, QSizeF area, bool upscales)
{
    if (!(content.width() > 0) || !(content.height() > 0) || !(area.width() > 0) || !(area.height() > 0))
        return 1;
    // The tighter axis decides: 200 × 100 in an area of 100 × 100 gives 0.5, not 1.
    const double s = std::min(area.width() / content.width(), area.height() / content.height());
    return upscales ? s : std::min(1.0, s);
}

double pdfClamped(double zoom)
{
    if (!std::isfinite(zoom))
        return 1;
    return std::clamp(zoom, pdfMinimumZoom, pdfMaximumZoom);
}

bool isActualSize(double magnification)
{
    return std::abs(magnification - 1) <= actualSizeTolerance;
}

int percent(double magnification)
{
    return int(std::round(magnification * 100));
}

QPointF constrainedOrigin(QPointF origin, QSizeF visible, QSizeF canvas)
{
    const auto axis = [](double o, double v, double c) {
        // A canvas of 300 in a view of 400 starts at -50, leaving 50 free on both sides.
        if (v > c)
            return (c - v) * 0.5;
        // Here c - v is not negative, so the bounds of the clamp are in order.
        return std::clamp(o, 0.0, c - v);
    };
    return {axis(origin.x(), visible.width(), canvas.width()), axis(origin.y(), visible.height(), canvas.height())};
}

QList<QRectF> checkerSquares(QRectF area, double magnification)
{
    QList<QRectF> squares;
    if (area.isEmpty() || !(magnification > 0))
        return squares;
    // The side in canvas points: at magnification 2 it is 4, which appears as 8 on screen.
    const double t = checkerSquare / magnification;
    // Rows and columns count from the canvas origin, not from `area`, so the pattern holds still
    // while the visible part moves. Edge squares are returned whole and can reach past `area`.
    const qint64 firstRow = qint64(std::floor(area.top() / t)), lastRow = qint64(std::floor(area.bottom() / t));
    const qint64 firstColumn = qint64(std::floor(area.left() / t)), lastColumn = qint64(std::floor(area.right() / t));
    for (qint64 row = firstRow; row <= lastRow; ++row)
        for (qint64 column = firstColumn; column <= lastColumn; ++column)
            if ((row + column) % 2 == 0)
                squares.append(QRectF(double(column) * t, double(row) * t, t, t));
    return squares;
}

} // namespace MediaZoomRules
