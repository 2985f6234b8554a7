/*
 * Turns a tray summary into a list of marks and paints them, either as a strip of variable width
 * or as a square icon. The two layout methods only measure and place; draw is the one step that
 * paints a mark, and both image methods run it over a layout on a transparent image. Measuring and
 * painting have to use the same font, so image gives the painter the layout's font and the
 * square's texts carry their own.
 */
#include "App/Views/TrayArtwork.h"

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
#include <limits>

namespace {

// Halves away from zero.
double rounded(double value)
{
    return std::round(value);
}

// The clamp keeps the alpha within the range QColor accepts. The colour is always black, so
// staleness and emphasis show only through alpha.
QColor ink(double opacity)
{
    QColor colour(Qt::black);
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

// Sizes are in points and round up to whole pixels, so a partial pixel is not cut off: 22 points
// at a ratio of 1.25 are 27.5 and become 28. With the ratio set on the image, painters go on
// working in points. The fill is needed because a new QImage holds uninitialised pixels.
QImage blankImage(double width, double height, double devicePixelRatio)
{
    const int pixelsWide = int(std::ceil(width * devicePixelRatio));
    const int pixelsHigh = int(std::ceil(height * devicePixelRatio));
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return {};
    QImage image(pixelsWide, pixelsHigh, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

// Entries without figures are recognised by comparing with exactly this string, so it has to match
// what the summary holds for them.
const QString dash = QStringLiteral("—");

}

double TrayArtwork::pointSize() const
{
    // A font set in points reports a pixel size of -1 and is converted through the screen's
    // density: 9 points at 96 dpi give 12. Without a screen, 96 is assumed.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

double TrayArtwork::countdownRoom() const
{
    // A fixed instant in UTC makes the result depend on the font and the language but not on the
    // current time. If no countdown text comes back, the room is 0.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
    const QString longest = ResetCopy::countdown(now.addSecs(17970), now, L10n::locale()).value_or(QString());
    return QFontMetricsF(font).horizontalAdvance(longest);
}

// Works from left to right with x as the pen: each piece is placed at x, which then moves past it.
// The final x gives the width.
TrayArtwork::Layout TrayArtwork::layout() const
{
    Layout result;
    if (summary.entries.isEmpty())
        return result;

    const QFontMetricsF metrics(font);
    const auto w = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    const double p = pointSize();
    const double capHeight = metrics.capHeight();
    const double room = countdownRoom();
    const bool drawsCountdowns = summary.entries.size() < 3;

    // Caps centred vertically on a half-point grid, measured from the bottom edge.
    const double baselineUp = rounded(height - capHeight) / 2;
    // With a height of 22 and a cap height of 9.4, the difference of 12.6 rounds to 13, so
    // baselineUp is 6.5, the baseline lies at 15.5 and middle at 10.8. Glyphs and rules are
    // centred on middle, not on half the height, so they line up with the capitals.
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
        const TraySummary::Entry &entry = summary.entries.at(index);

        if (index > 0) {
            // At a point size of 12 the gap is 7 (6.6 rounded). An entry ending at 50.3 then puts
            // the rule at 57 and the next entry at 65. Rounding the rule's position starts the
            // one-point line on a whole point.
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

        // At a point size of 12 the square is 13 points wide and the space after it is 4.
        const double side = rounded(1.1 * p);
        Mark glyph;
        glyph.kind = Mark::Kind::glyph;
        glyph.glyph = entry.glyph;
        glyph.rect = QRectF(x, middle - side / 2, side, side);
        glyph.ringFraction = entry.weeklyFraction;
        glyph.opacity = opacity;
        result.marks.append(glyph);
        x += side + rounded(0.3 * p);

        if (entry.label) {
            result.marks.append(text(*entry.label, x, baseline, opacity));
            x += w(*entry.label) + rounded(0.3 * p);
        }

        // With neither figure known, a single dash stands for both, and no room is reserved for a
        // countdown.
        if (entry.percent == dash && entry.countdown == dash) {
            result.marks.append(text(dash, x, baseline, opacity));
            x += w(dash);
            continue;
        }

        // Right-aligned in the room of "00%", so the figures stay put as they change.
        x += std::max(0.0, w(QStringLiteral("00%")) - w(entry.percent));
        // A percentage wider than "00%", such as "100%", got no shift above and pushes what
        // follows to the right.
        result.marks.append(text(entry.percent, x, baseline, opacity));
        x += w(entry.percent);

        if (drawsCountdowns) {
            const QString separator = QStringLiteral(" · ");
            result.marks.append(text(separator, x, baseline, opacity));
            x += w(separator);
            result.marks.append(text(entry.countdown, x, baseline, opacity));
            // A countdown shorter than the room still takes all of it: from 80, a text 30 wide in
            // a room of 45 moves x to 125. This keeps the width steady while the time runs down; a
            // longer text takes its own width.
            x = std::max(x + w(entry.countdown), x + room);
        }
    }
    result.width = std::ceil(x);
    return result;
}

void TrayArtwork::drawRing(QPainter &painter, const QRectF &rect, double fraction, double opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset exceeds half the thicker pen's width (0.625), so the stroke stays inside the
    // rectangle.
    const QRectF ringBox = rect.adjusted(0.75, 0.75, -0.75, -0.75);
    const double radius = std::min(ringBox.width(), ringBox.height()) / 2;
    const QRectF circle(ringBox.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.32 * opacity), 1.0));
    painter.drawEllipse(circle);
    // At zero the arc is left out altogether, so the round cap cannot leave a dot on the track.
    if (fraction > 0) {
        // From twelve o'clock, clockwise.
        QPainterPath arc;
        arc.arcMoveTo(circle, 90);
        // Qt counts angles anticlockwise, so the negative sweep runs clockwise: 0.25 sweeps 90
        // degrees and ends at three o'clock. Shares above 1 stop at a full circle.
        arc.arcTo(circle, 90, -360 * std::min(fraction, 1.0));
        painter.setPen(QPen(ink(opacity), 1.25, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc);
    }
    painter.restore();
}

void TrayArtwork::draw(QPainter &painter, const Mark &mark)
{
    // Saving and restoring keeps one mark's font and pen from carrying over to the next, so a text
    // without its own font gets the one the caller set.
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
        if (mark.font)
            painter.setFont(*mark.font);
        painter.setPen(colour);
        painter.drawText(mark.baseline, mark.text);
        break;
    case Mark::Kind::glyph: {
        QRectF square = mark.rect;
        if (mark.ringFraction) {
            drawRing(painter, mark.rect, *mark.ringFraction, mark.opacity);
            // The ring's inner edge reaches at most 1.375 points in (0.75 plus half of 1.25), so
            // this inset leaves a gap of 0.875 around the glyph. A mark of 16 points keeps 11.5
            // for the glyph.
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

QImage TrayArtwork::image(double devicePixelRatio) const
{
    // Without entries the width stays 0, so blankImage returns a null image and no painter is
    // opened on it.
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

namespace {

// Without the sign "42%" becomes "42"; a text that does not end in "%" is left as it is.
QString figureText(const TraySummary::Entry &entry, bool withSign)
{
    if (entry.percent == dash && entry.countdown == dash)
        return dash;
    return !withSign && entry.percent.endsWith(QLatin1Char('%')) ? entry.percent.chopped(1) : entry.percent;
}

// The largest pixel size at which the text fits the box, caps at most three quarters of its
// height; 6 at least.
int fittedSize(const QString &text, QFont font, const QRectF &box)
{
    // Tries whole sizes downwards from slightly above the box height: a box 16 high starts at 16.
    // The final 6 is returned without a test, so the text may still overflow there, and a caller
    // that cares has to measure again.
    for (int size = std::max(6, int(box.height() * 1.05)); size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.capHeight() <= box.height() * 0.75 && metrics.horizontalAdvance(text) <= box.width())
            return size;
    }
    return 6;
}

// The entries' figures, one per box, at one size: the largest at which all fit. The "%" goes
// where keeping it would cost any figure more than a fifth of its size. Caps centred,
// right-aligned.
QList<TrayArtwork::Mark> figures(const QList<TraySummary::Entry> &entries, QFont font,
                                       const QList<QRectF> &boxes)
{
    // Set before measuring, because the weight changes the widths.
    font.setWeight(QFont::DemiBold);
    bool withSign = true;
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        const QString full = figureText(entries.at(index), true), bare = figureText(entries.at(index), false);
        // If "42%" fits at 11 and "42" at 15, the limit is 12 and the sign goes; at 13 it would
        // stay. One such entry drops the sign for all, so the figures look alike.
        withSign = withSign && fittedSize(full, font, boxes.at(index)) >= 0.8 * fittedSize(bare, font, boxes.at(index));
    }
    int size = std::numeric_limits<int>::max();
    // The tightest box decides the size for all. At least one box is required, since otherwise
    // size would keep its huge starting value.
    for (qsizetype index = 0; index < boxes.size(); ++index)
        size = std::min(size, fittedSize(figureText(entries.at(index), withSign), font, boxes.at(index)));
    font.setPixelSize(size);
    const QFontMetricsF metrics(font);
    QList<TrayArtwork::Mark> result;
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        TrayArtwork::Mark text;
        text.kind = TrayArtwork::Mark::Kind::text;
        text.text = figureText(entries.at(index), withSign);
        text.font = font;
        text.opacity = entries.at(index).isStale ? 0.5 : 1.0;
        const QRectF &box = boxes.at(index);
        // Half the cap height below the box's centre puts the capitals' middle on that centre.
        text.baseline = QPointF(box.right() - metrics.horizontalAdvance(text.text), box.center().y() + metrics.capHeight() / 2);
        result.append(text);
    }
    return result;
}

// The flag only permits a ring: an entry without a weekly fraction still gets none.
TrayArtwork::Mark mark(const TraySummary::Entry &entry, const QRectF &rect, bool ring)
{
    TrayArtwork::Mark glyph;
    glyph.kind = TrayArtwork::Mark::Kind::glyph;
    glyph.glyph = entry.glyph;
    glyph.rect = rect;
    if (ring)
        glyph.ringFraction = entry.weeklyFraction;
    glyph.opacity = entry.isStale ? 0.5 : 1.0;
    return glyph;
}

}

TrayArtwork::Layout TrayArtwork::squareLayout(double side) const
{
    Layout result;
    // Written as a negation so that NaN is turned away along with zero and negative sides.
    if (summary.entries.isEmpty() || !(side > 0))
        return result;
    result.width = side;
    // A side of 22 has room for two rows, so a third entry is left out. A side below 10 still gets
    // one row.
    const qsizetype rows = std::min<qsizetype>(summary.entries.size(), std::max(1, int(side / minimumRowHeight)));
    const QList<TraySummary::Entry> shown = summary.entries.mid(0, rows);
    const double row = side / double(rows);
    const double inset = std::max(0.5, side * 0.03);

    if (rows == 1) {
        const QRectF square(inset, inset, side - 2 * inset, side - 2 * inset);
        if (side < 2 * 16) {
            // Too small for both: the figure alone.
            result.marks << figures(shown, font, {square});
        } else {
            // The mark with its ring above, the figure below.
            const double markSide = square.height() * 0.5;
            result.marks.append(mark(shown.first(), QRectF(square.center().x() - markSide / 2, square.top(), markSide, markSide), true));
            result.marks << figures(shown, font, {QRectF(square.left(), square.top() + markSide + inset, square.width(),
                                                         square.height() - markSide - inset)});
        }
        return result;
    }

    // One row each: the mark, then the figure. Where the figures would not fit beside the marks
    // at a legible size, they go without marks.
    for (const bool withMarks : {true, false}) {
        // The second pass starts over without marks. Its result stands even if it fails the test
        // below, as there is nothing further to fall back to.
        result.marks.clear();
        QList<QRectF> boxes;
        for (qsizetype index = 0; index < rows; ++index) {
            const double top = row * double(index);
            double left = inset;
            if (withMarks) {
                // The mark is bounded by the row's height and by the square's width. Two rows in
                // 64 points give the smaller of 25.6 and 21.76, enough for a ring; three rows in
                // 32 give about 8.5, which is not.
                const double markSide = std::min(row * 0.8, side * 0.34);
                const QRectF glyph(inset, top + (row - markSide) / 2, markSide, markSide);
                result.marks.append(mark(shown.at(index), glyph, markSide >= 16)); // a smaller ring leaves too small a mark
                left = glyph.right() + inset;
            }
            boxes.append(QRectF(left, top, side - inset - left, row));
        }
        const QList<Mark> texts = figures(shown, font, boxes);
        result.marks << texts;
        // All the texts share one font, so the first is enough to measure with. In a row of 11 the
        // capitals have to be at least 4.4 high, and the widths are checked again because
        // fittedSize may return 6 for a text that does not fit.
        const QFontMetricsF metrics(*texts.first().font);
        bool legible = metrics.capHeight() >= 0.4 * row;
        for (qsizetype index = 0; index < rows; ++index)
            legible = legible && metrics.horizontalAdvance(texts.at(index).text) <= boxes.at(index).width();
        if (legible)
            break;
    }
    return result;
}

QImage TrayArtwork::squareImage(double side, double devicePixelRatio) const
{
    // Needed because the image's size comes from side and not from the layout: without this, an
    // empty summary would give a transparent square instead of a null image.
    if (summary.entries.isEmpty())
        return {};
    QImage result = blankImage(side, side, devicePixelRatio);
    if (result.isNull())
        return result;
    QPainter painter(&result);
    painter.setFont(font);
    for (const Mark &mark : squareLayout(side).marks)
        draw(painter, mark);
    return result;
}
