#pragma once

#include "App/TraySummary.h"
#include "Model/ProviderGlyph.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// The tray item's picture of a summary: per entry a separator rule (not before the first),
// the provider's mark with its weekly ring, the profile label, the percentage and, with at most
// two entries, " · " and the countdown. Drawn in black with varying opacity, as a template the
// host tints. Main thread (countdownRoom reads L10n::locale()).
struct TrayArtwork
{
    TraySummary summary{};
    QFont font{};
    double height = 22; // points

    // One drawing instruction, in the image's coordinates (origin top left, y down).
    struct Mark
    {
        enum class Kind { glyph, text, rule };

        Kind kind = Kind::text;
        double opacity = 1;
        ProviderGlyph glyph = ProviderGlyph::claude; // glyph
        QRectF rect{};                               // glyph, rule
        std::optional<double> ringFraction{};        // glyph: the weekly ring when present
        QString text{};                              // text
        QPointF baseline{};                          // text: where its baseline starts
        std::optional<QFont> font{};                 // text: its own font, else the painter's

        bool operator==(const Mark &) const = default;
    };

    struct Layout
    {
        double width = 0; // whole points
        QList<Mark> marks{};
    };

    // What image() draws, in drawing order.
    Layout layout() const;
    // layout().width × height points at the given pixel ratio; a null image when empty.
    QImage image(double devicePixelRatio = 1) const;

    // A tray icon is a square: as many entries as it has rows of legible height, one row each,
    // the mark (with its weekly ring where there is room) and the percentage as large as the row
    // allows ("%" dropped where keeping it would shrink the figure much). One entry alone has
    // its mark above its figure, or below 32 points its figure alone. The countdowns stay in
    // the tooltip.
    Layout squareLayout(double side) const;
    // squareLayout(side) drawn into a square of `side` points; a null image when there are no entries.
    QImage squareImage(double side, double devicePixelRatio = 1) const;
    // The least height of one row of the square: below it figures are no longer legible.
    static constexpr double minimumRowHeight = 10;

    // The font's size in points (pixels at scale 1).
    double pointSize() const;
    // The width every shown countdown takes at least: that of one 4 h 59 min 30 s away.
    double countdownRoom() const;

    static void draw(QPainter &painter, const Mark &mark);
    // The weekly ring of a mark in `rect`: its track, and the used share from twelve o'clock.
    static void drawRing(QPainter &painter, const QRectF &rect, double fraction, double opacity);
};
