/*
 * Recolours a template image by its alpha and puts an outline around it. apply() widens the
 * coverage by stamping it at small offsets, colours that as the outline, cuts the mark's own shape
 * out and lays the fill there. forScheme() supplies the two colours.
 */
#include "App/StatusItemInk.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The template's coverage in one colour.
QImage coloured(const QImage &coverage, const QColor &colour)
{
    QImage result(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(colour);
    QPainter painter(&result);
    // DestinationIn multiplies the colour by the coverage's alpha, so a colour of alpha 150 stays
    // at 150 under full coverage.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
    return result;
}

}

StatusItemInk StatusItemInk::forScheme(DesktopAppearance::ColorScheme scheme)
{
    switch (scheme) {
    case DesktopAppearance::ColorScheme::dark:
        return {QColor(255, 255, 255), QColor(0, 0, 0, 150)};
    case DesktopAppearance::ColorScheme::light:
        return {QColor(0, 0, 0), QColor(255, 255, 255, 150)};
    case DesktopAppearance::ColorScheme::unknown:
        break;
    }
    return {QColor(255, 255, 255), QColor(0, 0, 0, 230)};
}

QImage StatusItemInk::apply(const QImage &templateImage) const
{
    if (templateImage.isNull())
        return {};
    // Pixels, not points: the outline is measured on the image as it is shown.
    QImage coverage = templateImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    coverage.setDevicePixelRatio(1);

    // The shorter side decides: 22 pixels give 1, 48 give 2, and tiny images still get 1.
    const int radius = std::max(1, int(std::lround(std::min(coverage.width(), coverage.height()) / 24.0)));
    QImage spread(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    spread.fill(Qt::transparent);
    {
        QPainter painter(&spread);
        // Adding radius to the squared limit rounds the disc out. Radius 1 allows sums up to 2, so
        // the diagonals count and nine copies are drawn; radius 2 allows 6, which leaves out the
        // corners at 8.
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (dx * dx + dy * dy <= radius * radius + radius)
                    painter.drawImage(dx, dy, coverage);
    }

    QImage result = coloured(spread, outline);
    {
        QPainter painter(&result);
        // The fill replaces the outline where the mark is, so a translucent outline never tints it.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(0, 0, coverage);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, coloured(coverage, fill));
    }
    // Restoring the ratio keeps the logical size the template had.
    result.setDevicePixelRatio(templateImage.devicePixelRatio());
    return result;
}
