/*
 * Turns the entries of a status summary into a transparent image drawn in black ink. layout()
 * walks the entries from left to right and produces positioned marks (rules, glyphs, text) and the
 * total width; draw() paints one mark; image() sizes a canvas from the layout and paints the whole
 * list. squareImage() reuses the same layout but enlarges just its first glyph. Measuring and
 * painting must use the same font, since text is placed by the widths measured in layout().
 */
#include "App/StatusItemArtwork.h"

#include "L10n.h"
#include "Model/ResetCopy.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Halves away from zero.
double rounded(double value)
{
    return std::round(value);
}

QColor ink(double opacity)
{
    // Only the alpha varies between marks. The clamp keeps a value outside 0 to 1 from reaching
    // setAlphaF().
    QColor colour(Qt::black);
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

QImage blankImage(double width, double height, double devicePixelRatio)
{
    // Rounding up keeps a partly covered last pixel: 101 units at a ratio of 1.25 are 126.25
    // pixels, so 127 are made. A zero size gives a null image, which is how an empty layout ends
    // up in image().
    const int pixelsWide = int(std::ceil(width * devicePixelRatio));
    const int pixelsHigh = int(std::ceil(height * devicePixelRatio));
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return {};
    QImage image(pixelsWide, pixelsHigh, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painters on this image work in logical units, the same ones layout()
    // uses.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// layout() compares percent and countdown with this exact string, so entries without figures must
// carry the same character to be shortened to one dash.
const QString dash = QStringLiteral("—");

}

double StatusItemArtwork::pointSize() const
{
    // A font sized in points reports a pixel size of -1 and is converted: 10 points at 96 dpi
    // become 10 * 96 / 72 = 13.3 pixels.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

double StatusItemArtwork::countdownRoom() const
{
    // The width of a countdown with 17970 seconds left, which is 4 h 59 min 30 s. The fixed moment
    // makes the result depend on font and language but not on the clock. If no text comes back,
    // the room is 0.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    const QString longest = ResetCopy::countdown(now.addSecs(17970), now, L10n::locale()).value_or(QString());
    return QFontMetricsF(font).horizontalAdvance(longest);
}

StatusItemArtwork::Layout StatusItemArtwork::layout() const
{
    Layout result;
    if (summary.entries.isEmpty())
        return result;

    const QFontMetricsF metrics(font);
    const auto w = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    const double p = pointSize();
    const double capHeight = metrics.capHeight();
    const double room = countdownRoom();
    // With three or more entries the countdowns are left out and the percentages stay.
    const bool drawsCountdowns = summary.entries.size() < 3;

    // Caps centred vertically on a half-point grid, measured from the bottom edge.
    const double baselineUp = rounded(height - capHeight) / 2;
    // Qt's y axis points down, so the distance from the bottom is turned round here. For a height
    // of 22 and caps of 9.3, 12.7 rounds to 13, baselineUp is 6.5, the baseline 15.5 and the
    // middle 10.85.
    const double baseline = height - baselineUp;
    const double middle = height - (baselineUp + capHeight / 2);

    const auto text = [](const QString &string, double x, double y, double opacity) {
        Mark mark;
        mark.kind = Mark::Kind::text;
        mark.text = string;
        mark.baseline = QPointF(x, y);
        mark.opacity = opacity;
        return mark;
    };

    double x = 0;
    for (qsizetype index = 0; index < summary.entries.size(); ++index) {
        const StatusItemSummary::Entry &entry = summary.entries.at(index);

        if (index > 0) {
            // The same gap stands on both sides of the rule. With p = 13 and x = 50 the gap is 7,
            // the rule sits at 57 and the next entry starts at 65.
            const double gap = rounded(0.55 * p);
            const double ruleX = rounded(x + gap);
            const double ruleHeight = rounded(1.1 * p);
            Mark rule;
            rule.kind = Mark::Kind::rule;
            rule.rect = QRectF(ruleX, middle - ruleHeight / 2, 1, ruleHeight);
            rule.opacity = 0.35;
            result.marks.append(rule);
            x = ruleX + 1 + gap;
        }

        const double opacity = entry.isStale ? 0.5 : 1.0;

        const double side = rounded(1.1 * p);
        Mark glyph;
        glyph.kind = Mark::Kind::glyph;
        glyph.glyph = entry.glyph;
        glyph.rect = QRectF(x, middle - side / 2, side, side);
        glyph.ringFraction = entry.weeklyFraction;
        glyph.opacity = opacity;
        result.marks.append(glyph);
        // From here x is the left edge of whatever comes next; each step below must advance it by
        // what it drew.
        x += side + rounded(0.3 * p);

        if (entry.label) {
            result.marks.append(text(*entry.label, x, baseline, opacity));
            x += w(*entry.label) + rounded(0.3 * p);
        }

        // An entry with neither figure gets a single dash, without the separator and without the
        // room kept for percent or countdown.
        if (entry.percent == dash && entry.countdown == dash) {
            result.marks.append(text(dash, x, baseline, opacity));
            x += w(dash);
            continue;
        }

        // Right-aligned in the room of "00%", so the figures stay put as they change.
        x += std::max(0.0, w(QStringLiteral("00%")) - w(entry.percent));
        // A text wider than "00%", such as "100%", is not shifted left over the glyph: it starts
        // at x and pushes the rest right.
        result.marks.append(text(entry.percent, x, baseline, opacity));
        x += w(entry.percent);

        if (drawsCountdowns) {
            const QString separator = QStringLiteral(" · ");
            result.marks.append(text(separator, x, baseline, opacity));
            x += w(separator);
            result.marks.append(text(entry.countdown, x, baseline, opacity));
            // A short countdown still takes the full room, so the image keeps its width while time
            // runs down; a longer one widens it.
            x = std::max(x + w(entry.countdown), x + room);
        }
    }
    result.width = std::ceil(x);
    return result;
}

// Text is drawn in the font the painter already has, so the caller sets it first. Saving and
// restoring keeps one mark's pen, brush and hints from reaching the next.
void StatusItemArtwork::draw(QPainter &painter, const Mark &mark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor colour = ink(mark.opacity);

    switch (mark.kind) {
    case Mark::Kind::rule:
        painter.fillRect(mark.rect, colour);
        break;
    case Mark::Kind::text:
        painter.setPen(colour);
        painter.drawText(mark.baseline, mark.text);
        break;
    case Mark::Kind::glyph: {
        QRectF square = mark.rect;
        if (mark.ringFraction) {
            // The inset leaves space for the stroke: the 1.25 wide arc reaches 0.625 beyond its
            // path, which stays 0.125 inside the mark's box.
            const QRectF ringBox = mark.rect.adjusted(0.75, 0.75, -0.75, -0.75);
            const double radius = std::min(ringBox.width(), ringBox.height()) / 2;
            const QRectF circle(ringBox.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            painter.setBrush(Qt::NoBrush);
            // The faint full circle is drawn even at fraction 0, and fades with a stale entry:
            // 0.32 * 0.5 = 0.16.
            painter.setPen(QPen(ink(0.32 * mark.opacity), 1.0));
            painter.drawEllipse(circle);
            const double fraction = *mark.ringFraction;
            if (fraction > 0) {
                // From twelve o'clock, clockwise.
                QPainterPath arc;
                arc.arcMoveTo(circle, 90);
                // Qt counts angles counterclockwise from three o'clock, hence the start at 90 and
                // the negative sweep. A fraction of 0.25 sweeps -90 degrees and ends at three
                // o'clock; above 1 it stops at a full turn.
                arc.arcTo(circle, 90, -360 * std::min(fraction, 1.0));
                painter.setPen(QPen(colour, 1.25, Qt::SolidLine, Qt::RoundCap));
                painter.drawPath(arc);
            }
            // Inside a ring the glyph shrinks to stay clear of the stroke; without one it fills
            // the whole box.
            square = mark.rect.adjusted(2.25, 2.25, -2.25, -2.25);
        }
        // The view applies the mark's size correction about the square's centre.
        const double side = std::min(square.width(), square.height());
        const QPointF origin = square.center() - QPointF(side / 2, side / 2);
        ProviderGlyphView{mark.glyph, std::nullopt, side}.paint(painter, origin, colour);
        break;
    }
    }
    painter.restore();
}

QImage StatusItemArtwork::image(double devicePixelRatio) const
{
    const Layout laidOut = layout();
    QImage result = blankImage(laidOut.width, height, devicePixelRatio);
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.setFont(font); // the font the layout measured
    for (const Mark &mark : laidOut.marks)
        draw(painter, mark);
    return result;
}

QImage StatusItemArtwork::squareImage(double side, double devicePixelRatio) const
{
    if (summary.entries.isEmpty())
        return {};
    const Layout laidOut = layout();
    const auto first = std::find_if(laidOut.marks.cbegin(), laidOut.marks.cend(),
                                    [](const Mark &mark) { return mark.kind == Mark::Kind::glyph; });
    QImage result = blankImage(side, side, devicePixelRatio);
    // A missing glyph leaves the image transparent, and the check for an empty box also keeps the
    // division below from dividing by zero.
    if (result.isNull() || first == laidOut.marks.cend() || first->rect.isEmpty())
        return result;

    Mark mark = *first;
    const double factor = side / mark.rect.width();
    // The box moves to the origin because layout() had centred it in the bar's height. Scaling the
    // painter enlarges the ring's strokes too: a 14 unit glyph for a side of 32 is drawn about
    // 2.29 times larger.
    mark.rect = QRectF(0, 0, mark.rect.width(), mark.rect.height());
    QPainter painter(&result);
    painter.scale(factor, factor);
    draw(painter, mark);
    return result;
}
