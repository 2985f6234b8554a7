#pragma once

#include "Model/ProviderGlyph.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

// One provider mark in a size × size frame: the user's own icon for a custom endpoint when
// it loads, else the mark's image resource drawn in the foreground colour, else its outline.
// Whatever is drawn is scaled by the mark's size correction about the frame's centre.
struct ProviderGlyphView
{
    ProviderGlyph glyph{};
    std::optional<QString> customIconFilename{};
    double size{};

    // The frame takes its room even when there is nothing to draw in it.
    QSizeF frameSize() const { return {size, size}; }
    // Draws into the frame whose top-left corner is `origin`.
    void paint(QPainter &painter, QPointF origin, const QColor &foreground) const;

    // Whether the mark has artwork or an outline to draw.
    static bool hasMark(ProviderGlyph glyph);

    bool operator==(const ProviderGlyphView &) const = default;
};
