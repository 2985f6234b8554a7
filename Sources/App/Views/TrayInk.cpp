/*
 * Colours a template image by its alpha and lays a halo of the opposite lightness behind it.
 * forScheme picks the two colours; apply then works in two passes, first spreading the coverage
 * into a halo strength for each pixel, then compositing the fill over that halo. The result keeps
 * the template's pixel size, so a halo reaching past the edge is cut off there.
 */
#include "App/Views/TrayInk.h"

#include <algorithm>
#include <cmath>
#include <vector>

TrayInk TrayInk::forScheme(DesktopAppearance::ColorScheme scheme)
{
    switch (scheme) {
    case DesktopAppearance::ColorScheme::dark:
        return {QColor(255, 255, 255), QColor(0, 0, 0, 235)};
    case DesktopAppearance::ColorScheme::light:
        return {QColor(0, 0, 0), QColor(255, 255, 255, 235)};
    case DesktopAppearance::ColorScheme::unknown:
        break;
    }
    return {QColor(255, 255, 255), QColor(0, 0, 0, 235)};
}

double TrayInk::haloRadius(int pixels)
{
    // The minimum holds up to 24 pixels; a 48-pixel icon gets a radius of 4.
    return std::max(2.0, pixels / 12.0);
}

QImage TrayInk::apply(const QImage &templateImage) const
{
    if (templateImage.isNull())
        return {};
    // Pixels, not points: the halo is measured on the image as it is shown.
    const QImage coverage = templateImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = coverage.width(), height = coverage.height();
    const double radius = haloRadius(std::min(width, height));
    const int reach = int(std::ceil(radius + 0.5));

    // The halo: the coverage spread over a disc of the radius, its rim antialiased.
    const int span = 2 * reach + 1;
    // Weights are 1 near the centre and fall to 0 across one pixel at the rim. For radius 2 the
    // reach is 3, and distances 1, 2 and 3 weigh 1, 0.5 and 0.
    std::vector<double> disc(size_t(span) * size_t(span));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            disc[size_t(dy + reach) * size_t(span) + size_t(dx + reach)] = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
    std::vector<double> spread(size_t(width) * size_t(height), 0.0);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const double alpha = qAlpha(line[x]) / 255.0;
            if (alpha <= 0)
                continue;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                        continue;
                    const double weight = disc[size_t(dy + reach) * size_t(span) + size_t(dx + reach)] * alpha;
                    double &target = spread[size_t(sy) * size_t(width) + size_t(sx)];
                    // The strongest contribution wins instead of the sum, so overlapping discs
                    // stay within 1 and the halo is even along a stroke.
                    target = std::max(target, weight);
                }
        }
    }

    QImage result(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The fill over its halo: the halo shows only around the mark, never tinting it.
            const double mark = qAlpha(line[x]) / 255.0;
            // The halo gets just the share the mark leaves open, so the two alphas never add up to
            // more than 1. A fully covered pixel has no halo; an uncovered one at full spread has
            // the outline's own alpha, 235 of 255.
            const double halo = spread[size_t(y) * size_t(width) + size_t(x)] * outline.alphaF() * (1 - mark * fill.alphaF());
            const double markAlpha = mark * fill.alphaF();
            // Colours are multiplied by their alphas here because the result's format is
            // premultiplied.
            const auto channel = [&](double f, double o) { return int(std::lround(255 * (f * markAlpha + o * halo))); };
            out[x] = qRgba(channel(fill.redF(), outline.redF()), channel(fill.greenF(), outline.greenF()),
                           channel(fill.blueF(), outline.blueF()), int(std::lround(255 * (markAlpha + halo))));
        }
    }
    result.setDevicePixelRatio(templateImage.devicePixelRatio());
    return result;
}
