#include "App/Views/TrayArtwork.h"
#include "TestSupport/AppLanguageScope.h"
#include "TrayTesting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>

namespace TrayArtworkTests {

namespace {

using Mark = TrayArtwork::Mark;

QFont font13()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

double w(const QString &text) { return QFontMetricsF(font13()).horizontalAdvance(text); }

TraySummary::Entry entry(const QString &percent = "42%", const QString &countdown = "2h 05m",
                               ProviderGlyph glyph = ProviderGlyph::claude)
{
    TraySummary::Entry e;
    e.id = "claude";
    e.glyph = glyph;
    e.percent = percent;
    e.countdown = countdown;
    e.detail = "Claude";
    return e;
}

TrayArtwork artwork(QList<TraySummary::Entry> entries)
{
    return TrayArtwork{TraySummary{std::move(entries), std::nullopt}, font13(), 22};
}

QList<Mark> ofKind(const QList<Mark> &marks, Mark::Kind kind)
{
    QList<Mark> found;
    for (const Mark &mark : marks)
        if (mark.kind == kind)
            found << mark;
    return found;
}

QStringList texts(const QList<Mark> &marks)
{
    QStringList found;
    for (const Mark &mark : ofKind(marks, Mark::Kind::text))
        found << mark.text;
    return found;
}

// The opacity of the pixel under a point given in points.
double alphaAt(const QImage &image, QPointF point)
{
    const double ratio = image.devicePixelRatio();
    const QPoint pixel(int(std::floor(point.x() * ratio)), int(std::floor(point.y() * ratio)));
    if (!image.rect().contains(pixel))
        return 0;
    return qAlpha(image.pixel(pixel)) / 255.0;
}

// The point at `degrees` clockwise from twelve o'clock on a circle.
QPointF onClock(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180;
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// One mark alone, painted into a transparent image at four pixels per point.
QImage paintAlone(const Mark &mark, QSizeF size = {16, 16})
{
    QImage image(int(size.width() * 4), int(size.height() * 4), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(4);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TrayArtwork::draw(painter, mark);
    return image;
}

Mark glyphMark(ProviderGlyph glyph, std::optional<double> ring, double opacity = 1)
{
    Mark mark;
    mark.kind = Mark::Kind::glyph;
    mark.glyph = glyph;
    mark.rect = QRectF(1, 1, 14, 14);
    mark.ringFraction = ring;
    mark.opacity = opacity;
    return mark;
}

constexpr double ringRadius = (14 - 1.5) / 2;
const QPointF ringCentre(8, 8);

}

TEST(TrayArtwork, OneEntryIsMarkPercentAndCountdown)
{
    const TrayArtwork art = artwork({entry("7%", "2h 05m")});
    EXPECT_DOUBLE_EQ(art.pointSize(), 13);
    const TrayArtwork::Layout layout = art.layout();

    EXPECT_TRUE(ofKind(layout.marks, Mark::Kind::rule).isEmpty());
    const QList<Mark> glyphs = ofKind(layout.marks, Mark::Kind::glyph);
    ASSERT_EQ(glyphs.size(), 1);
    // Mark square [14.3] = 14, centred on the caps' middle.
    const double capHeight = QFontMetricsF(font13()).capHeight();
    const double baselineUp = std::round(22 - capHeight) / 2;
    EXPECT_EQ(glyphs.first().rect, QRectF(0, 22 - (baselineUp + capHeight / 2) - 7, 14, 14));
    EXPECT_FALSE(glyphs.first().ringFraction);

    const QList<Mark> words = ofKind(layout.marks, Mark::Kind::text);
    ASSERT_EQ(texts(layout.marks), QStringList({"7%", " · ", "2h 05m"}));
    // A 4 pt gap ([3.9]), then the percentage right-aligned in the room of "00%".
    const double percentX = 14 + 4 + (w("00%") - w("7%"));
    EXPECT_DOUBLE_EQ(words.at(0).baseline.x(), percentX);
    EXPECT_DOUBLE_EQ(words.at(0).baseline.y(), 22 - baselineUp);
    EXPECT_DOUBLE_EQ(words.at(1).baseline.x(), percentX + w("7%"));
    const double countdownX = percentX + w("7%") + w(" · ");
    EXPECT_DOUBLE_EQ(words.at(2).baseline.x(), countdownX);
    // The countdown takes at least the room of "4h 59m".
    EXPECT_DOUBLE_EQ(art.countdownRoom(), w("4h 59m"));
    EXPECT_EQ(layout.width, std::ceil(countdownX + std::max(w("2h 05m"), w("4h 59m"))));
    const TrayArtwork shortCountdown = artwork({entry("7%", "<1m")});
    EXPECT_EQ(shortCountdown.layout().width, std::ceil(countdownX + w("4h 59m")));
}

TEST(TrayArtwork, ARuleSeparatesEntriesAndCountdownsGoFromThree)
{
    TraySummary::Entry stale = entry("55%", "1h 00m", ProviderGlyph::openai);
    stale.isStale = true;
    const TrayArtwork::Layout two = artwork({entry(), stale}).layout();
    const QList<Mark> rules = ofKind(two.marks, Mark::Kind::rule);
    ASSERT_EQ(rules.size(), 1);
    const Mark &rule = rules.first();
    EXPECT_DOUBLE_EQ(rule.opacity, 0.35);
    EXPECT_DOUBLE_EQ(rule.rect.width(), 1);
    EXPECT_DOUBLE_EQ(rule.rect.height(), 14);
    // [0.55 × 13] = 7 on each side of the rule.
    const QList<Mark> words = ofKind(two.marks, Mark::Kind::text);
    const Mark &firstCountdown = words.at(2);
    const double firstEnd = firstCountdown.baseline.x() + std::max(w("2h 05m"), w("4h 59m"));
    EXPECT_DOUBLE_EQ(rule.rect.x(), std::round(firstEnd + 7));
    const QList<Mark> glyphs = ofKind(two.marks, Mark::Kind::glyph);
    EXPECT_DOUBLE_EQ(glyphs.at(1).rect.x(), rule.rect.x() + 1 + 7);
    EXPECT_EQ(texts(two.marks), QStringList({"42%", " · ", "2h 05m", "55%", " · ", "1h 00m"}));

    // Everything of the stale entry is at half opacity; the rule before it stays at 0.35.
    for (qsizetype index = two.marks.indexOf(rule) + 1; index < two.marks.size(); ++index)
        EXPECT_DOUBLE_EQ(two.marks.at(index).opacity, 0.5);
    for (qsizetype index = 0; index < two.marks.indexOf(rule); ++index)
        EXPECT_DOUBLE_EQ(two.marks.at(index).opacity, 1.0);

    for (const int count : {3, 4}) {
        SCOPED_TRACE(count);
        QList<TraySummary::Entry> entries;
        for (int index = 0; index < count; ++index)
            entries << entry(QString("%1%").arg(10 * (index + 1)));
        const TrayArtwork::Layout layout = artwork(entries).layout();
        EXPECT_EQ(ofKind(layout.marks, Mark::Kind::rule).size(), count - 1);
        EXPECT_EQ(texts(layout.marks).size(), count); // percentages only
        EXPECT_FALSE(texts(layout.marks).contains(" · "));
    }
}

TEST(TrayArtwork, LabelsAndDashes)
{
    struct Row { const char *name; QString percent; QString countdown; std::optional<QString> label; QStringList expected; };
    const Row rows[] = {
        {"nothing to show: one dash", "—", "—", std::nullopt, {"—"}},
        {"nothing to show, with a label", "—", "—", QString("work"), {"work", "—"}},
        {"a percentage without a countdown", "40%", "—", std::nullopt, {"40%", " · ", "—"}},
        {"a countdown without a percentage", "—", "12m", QString("work"), {"work", "—", " · ", "12m"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TraySummary::Entry e = entry(row.percent, row.countdown);
        e.label = row.label;
        const TrayArtwork::Layout layout = artwork({e}).layout();
        EXPECT_EQ(texts(layout.marks), row.expected);
        if (row.label) { // after the mark and its 4 pt gap, then another 4 pt gap
            EXPECT_DOUBLE_EQ(ofKind(layout.marks, Mark::Kind::text).at(1).baseline.x(), 18 + w(*row.label) + 4
                                 + (row.percent == "—" && row.countdown == "—" ? 0 : w("00%") - w(row.percent)));
        }
    }
    const TrayArtwork::Layout dashOnly = artwork({entry("—", "—")}).layout();
    EXPECT_EQ(dashOnly.width, std::ceil(18 + w("—")));
}

TEST(TrayArtwork, WidthIsWholeAndEmptyIsNothing)
{
    const TrayArtwork empty = artwork({});
    EXPECT_EQ(empty.layout().width, 0);
    EXPECT_TRUE(empty.layout().marks.isEmpty());
    EXPECT_TRUE(empty.image().isNull());
    EXPECT_TRUE(empty.squareImage(22).isNull());

    for (const QString &percent : {QString("7%"), QString("100%"), QString("—")}) {
        const TrayArtwork art = artwork({entry(percent, "3m"), entry("1%", "—")});
        const double width = art.layout().width;
        EXPECT_EQ(width, std::floor(width));
        const QImage image = art.image(2);
        EXPECT_EQ(image.size(), QSize(int(2 * width), 44));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2);
    }
}

TEST(TrayArtwork, WeeklyRingPixels)
{
    struct Row { const char *name; double fraction; double opacity; double atHalfPastOne; double atHalfPastSeven; };
    const Row rows[] = {
        {"zero: only the track", 0.0, 1, 0.32, 0.32},
        {"a quarter", 0.25, 1, 1, 0.32},
        {"more than full", 1.3, 1, 1, 1},
        {"a quarter, stale", 0.25, 0.5, 1 - 0.84 * 0.5, 0.16},
    };
    const auto ringAlone = [](double fraction, double opacity) {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(4);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        TrayArtwork::drawRing(painter, QRectF(1, 1, 14, 14), fraction, opacity);
        return image;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QImage image = ringAlone(row.fraction, row.opacity);
        EXPECT_NEAR(alphaAt(image, onClock(ringCentre, ringRadius, 45)), row.atHalfPastOne, 0.03);
        EXPECT_NEAR(alphaAt(image, onClock(ringCentre, ringRadius, 225)), row.atHalfPastSeven, 0.03);
        EXPECT_EQ(alphaAt(image, ringCentre), 0);
        EXPECT_EQ(alphaAt(image, onClock(ringCentre, ringRadius + 1.5, 45)), 0);
    }
    // The used arc starts at twelve o'clock and runs clockwise.
    const QImage quarter = ringAlone(0.25, 1);
    EXPECT_NEAR(alphaAt(quarter, onClock(ringCentre, ringRadius, 10)), 1, 0.03);
    EXPECT_NEAR(alphaAt(quarter, onClock(ringCentre, ringRadius, 80)), 1, 0.03);
    EXPECT_NEAR(alphaAt(quarter, onClock(ringCentre, ringRadius, 340)), 0.32, 0.03);
    // A mark draws its ring there, and its glyph inside it.
    const QImage ringed = paintAlone(glyphMark(ProviderGlyph::commandcode, 0.25));
    EXPECT_NEAR(alphaAt(ringed, onClock(ringCentre, ringRadius, 45)), 1, 0.03);
    EXPECT_NEAR(alphaAt(ringed, onClock(ringCentre, ringRadius, 225)), 0.32, 0.03);
}

TEST(TrayArtwork, MarksFromTheirOutlinesInsideOrWithoutTheRing)
{
    // commandcode: four corner squares and a cross whose middle the even-odd rule leaves open.
    const QPointF cornerWithoutRing(1 + 3.2, 1 + 3.2); // inside the corner square drawn across the whole square
    const QPointF cornerWithRing(1 + 4.4, 1 + 4.4);    // inside it once the ring shrinks the mark
    const QPointF middle(8, 8);
    const QPointF bar(8, 1 + 14 * 0.3);

    const QImage whole = paintAlone(glyphMark(ProviderGlyph::commandcode, std::nullopt));
    EXPECT_NEAR(alphaAt(whole, cornerWithoutRing), 1, 0.02);
    EXPECT_NEAR(alphaAt(whole, bar), 1, 0.02);
    EXPECT_EQ(alphaAt(whole, middle), 0);

    const QImage ringed = paintAlone(glyphMark(ProviderGlyph::commandcode, 0.0));
    EXPECT_EQ(alphaAt(ringed, cornerWithoutRing), 0);
    EXPECT_NEAR(alphaAt(ringed, cornerWithRing), 1, 0.02);
    EXPECT_EQ(alphaAt(ringed, middle), 0);

    const QImage stale = paintAlone(glyphMark(ProviderGlyph::commandcode, std::nullopt, 0.5));
    EXPECT_NEAR(alphaAt(stale, cornerWithoutRing), 0.5, 0.02);

    // The size correction shrinks the mark about its centre: commandcode's corner square
    // starts at 0.12 of the square, 0.96 of the way out.
    const double edge = 8 - (0.5 - 0.12) * 14 * 0.96;
    EXPECT_NEAR(alphaAt(whole, QPointF(edge + 0.3, 3.5)), 1, 0.02);
    EXPECT_EQ(alphaAt(whole, QPointF(edge - 0.3, 3.5)), 0);

}

TEST(TrayArtwork, RulesAndTextsInTheImage)
{
    TraySummary::Entry stale = entry("88%", "1h 00m", ProviderGlyph::devin);
    stale.isStale = true;
    const TrayArtwork art = artwork({entry("42%", "2h 05m", ProviderGlyph::devin), stale});
    const TrayArtwork::Layout layout = art.layout();
    const QImage image = art.image(4);

    const Mark rule = ofKind(layout.marks, Mark::Kind::rule).first();
    EXPECT_NEAR(alphaAt(image, rule.rect.center()), 0.35, 0.02);
    EXPECT_EQ(alphaAt(image, rule.rect.center() - QPointF(1, 0)), 0);

    // The darkest ink of each text box: full for the fresh entry, half for the stale one.
    const double capHeight = QFontMetricsF(font13()).capHeight();
    const auto darkest = [&](const Mark &text) {
        double most = 0;
        const QRectF box(text.baseline - QPointF(0, capHeight), QSizeF(w(text.text), capHeight));
        for (double y = box.top(); y < box.bottom(); y += 0.25)
            for (double x = box.left(); x < box.right(); x += 0.25)
                most = std::max(most, alphaAt(image, QPointF(x, y)));
        return most;
    };
    const QList<Mark> words = ofKind(layout.marks, Mark::Kind::text);
    ASSERT_EQ(words.size(), 6);
    EXPECT_NEAR(darkest(words.at(0)), 1, 0.02);
    EXPECT_NEAR(darkest(words.at(3)), 0.5, 0.02);
    // Between the two: nothing but the rule.
    EXPECT_EQ(alphaAt(image, QPointF(rule.rect.x() - 3, rule.rect.center().y())), 0);
}

TEST(TrayArtwork, TextIsPaintedWithTheFontItWasMeasuredWith)
{
    // A font well apart from the painter's default, so that painting with the wrong one shows.
    QFont large;
    large.setPixelSize(24);
    const TrayArtwork art{TraySummary{{entry("42%", "4h 59m", ProviderGlyph::devin)}, std::nullopt}, large, 32};
    const TrayArtwork::Layout layout = art.layout();
    const QImage image = art.image(1);
    const Mark last = ofKind(layout.marks, Mark::Kind::text).last();
    ASSERT_EQ(last.text, "4h 59m");

    int rightmostInk = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 64)
                rightmostInk = x;
    const double end = last.baseline.x() + QFontMetricsF(large).horizontalAdvance(last.text);
    // The last letter's ink ends within its side bearing (well under a fifth of the size) of
    // the laid-out end; the painter's default font, half this size, ends far short of it.
    EXPECT_GE(rightmostInk, end - 0.2 * 24);
    EXPECT_LE(rightmostInk, end);
}

TEST(TrayArtwork, TheSquareShowsAsManyReadingsAsItHasLegibleRows)
{
    const QList<TraySummary::Entry> four{entry("42%"), entry("7%", "3m", ProviderGlyph::deepseek),
                                              entry("—", "—", ProviderGlyph::kiro), entry("100%", "1h", ProviderGlyph::openai)};
    struct Row { int side; int entries; int rows; bool marks; };
    const Row rows[] = {{16, 4, 1, false}, {22, 1, 1, false}, {22, 2, 2, true}, {22, 4, 2, true},
                        {32, 4, 3, true},  {48, 4, 4, true},  {64, 2, 2, true}, {48, 1, 1, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.side << " pt, " << row.entries << " readings");
        const TrayArtwork art = artwork(four.mid(0, row.entries));
        const TrayArtwork::Layout layout = art.squareLayout(row.side);
        EXPECT_EQ(layout.width, row.side);
        const QList<Mark> glyphs = ofKind(layout.marks, Mark::Kind::glyph);
        const QList<Mark> figures = ofKind(layout.marks, Mark::Kind::text);
        ASSERT_EQ(glyphs.size(), row.marks ? row.rows : 0);
        ASSERT_EQ(figures.size(), row.rows);
        const double height = double(row.side) / row.rows;
        EXPECT_GE(height, TrayArtwork::minimumRowHeight);
        const QRectF square(0, 0, row.side, row.side);
        for (int index = 0; index < row.rows; ++index) {
            SCOPED_TRACE(index);
            const Mark &figure = figures.at(index);
            const QRectF band(0, height * index, row.side, height);
            // The figure: the percentage, or without its "%"; in its row, inside the square,
            // right of the mark, as large as the room allows.
            ASSERT_TRUE(figure.font);
            const QString percent = four.at(index).percent;
            EXPECT_TRUE(figure.text == percent || figure.text + "%" == percent) << figure.text.toStdString();
            const QFontMetricsF metrics(*figure.font);
            const QRectF ink(figure.baseline - QPointF(0, metrics.capHeight()),
                             QSizeF(metrics.horizontalAdvance(figure.text), metrics.capHeight()));
            EXPECT_TRUE(band.contains(ink)) << ink.x() << ", " << ink.y() << ", " << ink.width() << " × " << ink.height();
            EXPECT_GE(figure.font->pixelSize(), 6);
            EXPECT_EQ(figure.font->weight(), QFont::DemiBold);
            if (row.marks) {
                const Mark &glyph = glyphs.at(index);
                EXPECT_EQ(glyph.glyph, four.at(index).glyph) << "in the readings' order";
                EXPECT_TRUE(band.contains(glyph.rect));
                EXPECT_TRUE(ink.left() >= glyph.rect.right() || ink.top() >= glyph.rect.bottom()) << "beside it or below it";
            }
            if (figure.text.count(QRegularExpression("[0-9]")) <= 2) { // two figures stand out, as large as the room allows
                EXPECT_GE(metrics.capHeight(), std::min(0.45 * height, 0.45 * row.side / 2));
            }
        }
    }
    // A hundred does not fit beside a mark in a row of 11 pt: every row goes without its mark.
    const QList<Mark> hundred = artwork({entry("42%"), entry("100%", "1h", ProviderGlyph::openai)}).squareLayout(22).marks;
    EXPECT_TRUE(ofKind(hundred, Mark::Kind::glyph).isEmpty());
    EXPECT_EQ(texts(hundred), QStringList({"42", "100"})) << "the sign goes in every row or in none";
    // The rows' figures share one size.
    EXPECT_EQ(ofKind(hundred, Mark::Kind::text).at(0).font, ofKind(hundred, Mark::Kind::text).at(1).font);
    // The sign goes before the figures shrink: kept in a row of its own at 48 pt, dropped at 22.
    EXPECT_EQ(texts(artwork({entry("42%")}).squareLayout(48).marks), QStringList({"42%"}));
    EXPECT_EQ(texts(artwork({entry("42%")}).squareLayout(22).marks), QStringList({"42"}));
    EXPECT_EQ(texts(artwork({entry("—", "—")}).squareLayout(22).marks), QStringList({"—"}));
}

TEST(TrayArtwork, TheSquaresRowsKeepTheirStalenessAndTheRingWhereThereIsRoom)
{
    TraySummary::Entry first = entry("42%", "2h 05m", ProviderGlyph::commandcode);
    first.weeklyFraction = 0.25;
    TraySummary::Entry stale = entry("9%", "1h 00m", ProviderGlyph::openai);
    stale.isStale = true;
    stale.weeklyFraction = 0.5;
    const TrayArtwork art = artwork({first, stale});
    // Two rows of 11 pt: marks too small for a ring.
    const QList<Mark> small = art.squareLayout(22).marks;
    for (const Mark &glyph : ofKind(small, Mark::Kind::glyph))
        EXPECT_FALSE(glyph.ringFraction);
    for (const Mark::Kind kind : {Mark::Kind::glyph, Mark::Kind::text}) {
        const QList<Mark> marks = ofKind(small, kind);
        ASSERT_EQ(marks.size(), 2); // a mark and a figure per row
        EXPECT_DOUBLE_EQ(marks.at(0).opacity, 1.0);
        EXPECT_DOUBLE_EQ(marks.at(1).opacity, 0.5);
    }
    // One reading in a 48 pt square: a mark of 20 pt, with its ring.
    const QList<Mark> large = artwork({first}).squareLayout(48).marks;
    ASSERT_EQ(ofKind(large, Mark::Kind::glyph).size(), 1);
    EXPECT_EQ(ofKind(large, Mark::Kind::glyph).first().ringFraction, 0.25);

    // Drawn: ink in the mark's place and in the figure's, at any pixel ratio.
    for (const double ratio : {1.0, 2.0}) {
        const QImage square = art.squareImage(22, ratio);
        EXPECT_EQ(square.size(), QSize(int(22 * ratio), int(22 * ratio)));
        for (const Mark &mark : small) {
            const QRectF box = mark.kind == Mark::Kind::glyph
                ? mark.rect
                : QRectF(mark.baseline - QPointF(0, QFontMetricsF(*mark.font).capHeight()),
                         QSizeF(QFontMetricsF(*mark.font).horizontalAdvance(mark.text), QFontMetricsF(*mark.font).capHeight()));
            double most = 0;
            for (double y = box.top(); y < box.bottom(); y += 0.5)
                for (double x = box.left(); x < box.right(); x += 0.5)
                    most = std::max(most, alphaAt(square, QPointF(x, y)));
            EXPECT_NEAR(most, mark.opacity, 0.1) << mark.text.toStdString();
        }
    }
}

TEST(TrayArtwork, CountdownRoomFollowsTheLanguage)
{
    const double english = artwork({entry()}).countdownRoom();
    EXPECT_DOUBLE_EQ(english, w("4h 59m"));
    Testing::AppLanguageScope german("de");
    EXPECT_DOUBLE_EQ(artwork({entry()}).countdownRoom(), w("4 h 59 min"));
}

} // namespace TrayArtworkTests
