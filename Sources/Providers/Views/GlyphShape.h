#pragma once

#include "Model/ProviderGlyph.h"

#include <QPainterPath>
#include <QRectF>

// An outline laid into a rectangle. Polygons stay separate subpaths; how they combine is
// the fill rule of whoever fills the path.
struct GlyphShape
{
    GlyphOutline outline{};

    QPainterPath path(const QRectF &rect) const;

    bool operator==(const GlyphShape &) const = default;
};
