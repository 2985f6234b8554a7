/*
 * Follows the provider marks from their raw names and outlines to the pixels they paint. The
 * expected values sit in one table in the order of the enumeration; the drawing tests paint a view
 * onto a transparent canvas, turn points of the mark's unit box into canvas points and sample the
 * colours there. Custom icons are written into the icon store's own folder, because a view finds
 * them by name alone. Artwork registered as a resource is seen by the whole process, so the test
 * that adds it has to remove it again.
 */
#include "Providers/Views/GlyphShape.h"
#include "Model/ProviderGlyph.h"
#include "Providers/Views/ProviderGlyphView.h"

#include "Model/CustomIconStore.h"
#include "Model/LocalModelBrand.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

// gtest finds a PrintTo through the type of its argument, which is why this one stands outside the
// test namespace. It makes failures show a raw name instead of a bare value.
static void PrintTo(ProviderGlyph glyph, std::ostream *out)
{
    *out << toRaw(glyph).toStdString();
}

namespace ProviderGlyphTests {

namespace {

// Far from the red used for icons and artwork, so a sample tells a recoloured mark from one drawn
// in its own colours.
const QColor foreground(20, 40, 230);

struct Canvas
{
    QImage image;
    qreal dpr = 1;

    // Pixel colour at a point given in points.
    QColor at(QPointF point) const
    {
        // pixelColor counts image pixels whatever the device pixel ratio, so the point is scaled
        // here: at a ratio of 2, point (50, 50) reads pixel (100, 100). The point has to lie
        // inside the image.
        return image.pixelColor(int(std::floor(point.x() * dpr)), int(std::floor(point.y() * dpr)));
    }
    // The box of pixels with more than half coverage, in points.
    QRectF ink() const
    {
        // The box starts inside out, so the first inked pixel sets all four sides. If there is
        // none, right stays at -1 and the result is an empty rectangle.
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 127) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            return {};
        // The last column and row belong to the box, hence the + 1: ink in columns 10 to 19 is 10
        // wide at a ratio of 1.
        return QRectF(left / dpr, top / dpr, (right + 1 - left) / dpr, (bottom + 1 - top) / dpr);
    }
    bool blank() const
    {
        // Stricter than ink(): even the faintest edge pixel means the canvas is not blank.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() != 0)
                    return false;
        return true;
    }
};

Canvas render(const ProviderGlyphView &view, QPointF origin = {}, QSizeF canvas = {}, qreal dpr = 1)
{
    // Without a canvas size the view's own frame is used. A view of size 0 has no frame to fall
    // back on, so its caller must pass a canvas.
    if (canvas.isEmpty())
        canvas = view.frameSize();
    Canvas result{QImage((canvas * dpr).toSize(), QImage::Format_ARGB32_Premultiplied), dpr};
    // The ratio is set before the painter starts, so painting is done in points and scaled to
    // pixels. The fill is needed because a new QImage holds undefined pixels.
    result.image.setDevicePixelRatio(dpr);
    result.image.fill(Qt::transparent);
    QPainter painter(&result.image);
    view.paint(painter, origin, foreground);
    return result;
}

// Where a point of the unit box lands once the mark's scale is applied about the centre.
QPointF placed(const ProviderGlyphView &view, QPointF origin, double u, double v)
{
    // For glm at size 100 the side is 95, so the unit point (0.5, 0.1) lands at (50, 50 - 0.4 *
    // 95), which is (50, 12) with the origin at zero.
    const double side = view.size * scale(view.glyph);
    const QPointF centre = origin + QPointF(view.size / 2, view.size / 2);
    return centre + QPointF((u - 0.5) * side, (v - 0.5) * side);
}

bool sameColor(const QColor &a, const QColor &b, int tolerance = 3)
{
    // The tolerance absorbs rounding from scaling and blending. Alpha is compared as well, so a
    // half-covered pixel does not pass for a solid one.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

void writeImage(const QString &path, QSize size, const QColor &color, bool disc = false)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(disc ? QColor(Qt::transparent) : color);
    if (disc) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        // The radii are 0.3 of the size, so a 50 pixel image gets a disc of radius 15 with clear
        // corners.
        painter.drawEllipse(centre, size.width() * 0.3, size.height() * 0.3);
    }
    // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs on.
    ASSERT_TRUE(image.save(path, "PNG"));
}

struct Row
{
    ProviderGlyph glyph;
    const char *raw;
    double scale;
    // Polygons of the outline: 0 where the mark is drawn from its artwork, -1 where ours may have any number.
    int polygons;
};

// The rows must stand in the order of allCases, because the first test pairs them by index. A new
// glyph needs its row at the same position.
const Row table[] = {
    {ProviderGlyph::claude, "claude", 0.97, -1},
    {ProviderGlyph::devin, "devin", 1.0, 0},
    {ProviderGlyph::openai, "openai", 0.94, -1},
    {ProviderGlyph::third, "third", 1.0, -1},
    {ProviderGlyph::cursor, "cursor", 0.97, -1},
    {ProviderGlyph::antigravity, "gemini", 1.0, -1},
    {ProviderGlyph::geminiSpark, "gemini-spark", 1.0, -1},
    {ProviderGlyph::glm, "glm", 0.95, 1},
    {ProviderGlyph::qwen, "qwen", 1.0, 0},
    {ProviderGlyph::gemma, "gemma", 1.0, 0},
    {ProviderGlyph::meta, "meta", 1.0, 0},
    {ProviderGlyph::deepseek, "deepseek", 1.0, 0},
    {ProviderGlyph::mistral, "mistral", 1.0, 0},
    {ProviderGlyph::grok, "grok", 1.0, -1},
    {ProviderGlyph::opencode, "opencode", 0.95, 2},
    {ProviderGlyph::commandcode, "commandcode", 0.96, 6},
    {ProviderGlyph::copilot, "copilot", 0.96, -1},
    {ProviderGlyph::kimi, "kimi", 0.95, -1},
    {ProviderGlyph::kiro, "kiro", 0.95, -1},
    {ProviderGlyph::minimax, "minimax", 0.95, -1},
    {ProviderGlyph::ollama, "ollama", 0.95, -1},
    {ProviderGlyph::ollamaLocal, "ollama-local", 0.98, -1},
    {ProviderGlyph::lmstudio, "lmstudio", 0.96, 0},
    {ProviderGlyph::qianwenAI, "qianwenai", 0.97, 0},
};

}

TEST(ProviderGlyph, RawNamesAssetsAndScalesOfEveryCaseInOrder)
{
    const std::vector<ProviderGlyph> cases = allCases<ProviderGlyph>();
    // Ends the test on a mismatch, since the loop would otherwise read past the end of the table.
    ASSERT_EQ(cases.size(), std::size(table));
    for (size_t index = 0; index < cases.size(); ++index) {
        const Row &row = table[index];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(cases[index], row.glyph);
        EXPECT_EQ(toRaw(row.glyph), row.raw);
        EXPECT_EQ(fromRaw<ProviderGlyph>(QString::fromUtf8(row.raw)), row.glyph);
        EXPECT_DOUBLE_EQ(scale(row.glyph), row.scale);
        // The local engine has a raw name of its own but shares the cloud mark's asset, so the
        // usual "glyph-" plus raw name does not hold for it.
        const QString expectedAsset = row.glyph == ProviderGlyph::ollamaLocal
            ? QStringLiteral("glyph-ollama") : QStringLiteral("glyph-") + row.raw;
        EXPECT_EQ(assetName(row.glyph), expectedAsset);
    }
    // The lookup knows raw names, not enumerators: "gemini" gives antigravity, while the
    // enumerator spellings below are refused, as are other capitals, a leading space and the empty
    // text.
    EXPECT_EQ(fromRaw<ProviderGlyph>(u"gemini"), ProviderGlyph::antigravity);
    for (const char16_t *unknown : {u"antigravity", u"Claude", u"", u"ollamaLocal", u" claude", u"qianwenAI"})
        EXPECT_EQ(fromRaw<ProviderGlyph>(unknown), std::nullopt) << QString::fromUtf16(unknown).toStdString();
}

TEST(ProviderGlyph, OutlinesAreOwnMarksAndTheGivenOnesExactly)
{
    for (const Row &row : table) {
        SCOPED_TRACE(row.raw);
        const GlyphOutline &shape = outline(row.glyph);
        // Marks drawn from artwork must have no outline at all, so a stray polygon here is a
        // failure too.
        if (row.polygons == 0) {
            EXPECT_TRUE(shape.isEmpty());
            continue;
        }
        ASSERT_FALSE(shape.isEmpty());
        if (row.polygons > 0) {
            EXPECT_EQ(shape.size(), row.polygons);
        }
        for (const GlyphPolygon &polygon : shape) {
            EXPECT_GE(polygon.size(), 3);
            for (const QPointF &point : polygon) {
                // An outline may reach 0.03 beyond its box on each side, which is 3 points for a
                // mark of size 100 at scale 1.
                EXPECT_TRUE(point.x() >= -0.03 && point.x() <= 1.03 && point.y() >= -0.03 && point.y() <= 1.03)
                    << point.x() << ", " << point.y();
            }
        }
    }

    // Every mark can be told from every other, but the local engine wears the cloud one's.
    EXPECT_EQ(outline(ProviderGlyph::ollamaLocal), outline(ProviderGlyph::ollama));
    for (const Row &a : table)
        for (const Row &b : table) {
            const bool sameArtwork = a.glyph == ProviderGlyph::ollama && b.glyph == ProviderGlyph::ollamaLocal;
            // Comparing addresses takes each pair once and leaves out a row paired with itself.
            // Checking just a for emptiness is enough, because an outline with polygons already
            // differs from an empty one.
            if (&a < &b && !outline(a.glyph).isEmpty() && !sameArtwork) {
                EXPECT_NE(outline(a.glyph), outline(b.glyph)) << a.raw << " and " << b.raw;
            }
        }

    EXPECT_EQ(outline(ProviderGlyph::opencode),
              (GlyphOutline{{{0.15, 0.1}, {0.62, 0.44}, {0.15, 0.78}, {0.15, 0.6}, {0.44, 0.44}, {0.15, 0.28}},
                            {{0.15, 0.84}, {0.75, 0.84}, {0.75, 0.96}, {0.15, 0.96}}}));
    EXPECT_EQ(outline(ProviderGlyph::glm),
              (GlyphOutline{{{0.02, 0.0}, {0.98, 0.0}, {0.98, 0.185}, {0.318, 0.8}, {0.98, 0.8}, {0.98, 1.0},
                             {0.02, 1.0}, {0.02, 0.815}, {0.682, 0.2}, {0.02, 0.2}}}));
    qsizetype points = 0;
    for (const GlyphPolygon &polygon : outline(ProviderGlyph::commandcode))
        points += polygon.size();
    // The table gives this mark six polygons, and 24 points fit six four-cornered shapes.
    EXPECT_EQ(points, 24);
}

TEST(ProviderGlyph, JsonHoldsTheRawNameAndRefusesOthers)
{
    EXPECT_EQ(nlohmann::json(ProviderGlyph::antigravity), nlohmann::json("gemini"));
    EXPECT_EQ(nlohmann::json(ProviderGlyph::ollamaLocal).dump(), "\"ollama-local\"");

    const std::vector<ProviderGlyph> all = allCases<ProviderGlyph>();
    // Sends every glyph through JSON and back at once, so a name that is written but not read
    // again would show.
    EXPECT_EQ(nlohmann::json(all).get<std::vector<ProviderGlyph>>(), all);
    EXPECT_EQ(nlohmann::json::parse(R"("qianwenai")").get<ProviderGlyph>(), ProviderGlyph::qianwenAI);

    // An enumerator name, wrong capitals, an empty text and values that are not strings all have
    // to throw the JSON library's own exception type, so one handler covers them.
    for (const char *bad : {R"("antigravity")", R"("Claude")", R"("")", "0", "null", R"(["claude"])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(nlohmann::json::parse(bad).get<ProviderGlyph>(), nlohmann::json::exception);
    }
}

TEST(GlyphShape, PathMapsTheUnitBoxIntoTheRectangle)
{
    // Each point maps to x = 10 + 100u and y = 20 + 50v. The last polygon leaves the unit box and
    // must not be clipped: (1.03, 0.5) becomes (113, 45) and (0.5, -0.03) becomes (60, 18.5). Each
    // subpath is closed, so its first point comes back at the end.
    const GlyphShape shape{{
        {{0, 0}, {1, 0}, {1, 1}},
        {},
        {{0.25, 0.5}, {0.75, 0.5}, {0.5, 1.0}},
        {{0.5, -0.03}, {1.03, 0.5}, {0.5, 0.5}},
    }};
    const QPainterPath path = shape.path(QRectF(10, 20, 100, 50));
    const QList<QPolygonF> subpaths = path.toSubpathPolygons();
    ASSERT_EQ(subpaths.size(), 3) << "the empty polygon is skipped, the others stay apart";
    EXPECT_EQ(subpaths[0], QPolygonF({{10, 20}, {110, 20}, {110, 70}, {10, 20}}));
    EXPECT_EQ(subpaths[1], QPolygonF({{35, 45}, {85, 45}, {60, 70}, {35, 45}}));
    EXPECT_EQ(subpaths[2], QPolygonF({{60, 18.5}, {113, 45}, {60, 45}, {60, 18.5}}));

    EXPECT_TRUE(GlyphShape{}.path(QRectF(0, 0, 10, 10)).isEmpty());
}

TEST(ProviderGlyphView, CrossingBarsLeaveTheirSharedSquareOpen)
{
    const ProviderGlyphView view{ProviderGlyph::commandcode, std::nullopt, 100};
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const Canvas canvas = render(view, {}, {}, dpr);
        struct Probe { double u, v; bool ink; };
        // The probes are in unit-box coordinates. Where the bars overlap the area is covered
        // twice, and it stays clear as under the odd-even fill rule; filling by winding could
        // close it.
        const Probe probes[] = {
            {0.5, 0.5, false},  // where the two bars cross
            {0.46, 0.54, false},
            {0.5, 0.3, true},   // vertical bar alone
            {0.3, 0.5, true},   // horizontal bar alone
            {0.22, 0.22, true}, // a corner square
            {0.78, 0.78, true},
            {0.37, 0.2, false}, // between square and bar
            {0.05, 0.5, false},
        };
        for (const Probe &probe : probes) {
            SCOPED_TRACE(testing::Message() << probe.u << ", " << probe.v);
            const QColor color = canvas.at(placed(view, {}, probe.u, probe.v));
            if (probe.ink)
                EXPECT_TRUE(sameColor(color, foreground)) << color.name(QColor::HexArgb).toStdString();
            else
                EXPECT_EQ(color.alpha(), 0);
        }
    }
}

TEST(ProviderGlyphView, TheMarkIsScaledAboutTheCentreOfItsFrame)
{
    // glm spans x 0.02 to 0.98 and y 0 to 1 of its box.
    const ProviderGlyphView glm{ProviderGlyph::glm, std::nullopt, 200};
    const QPointF origin(30, 10);
    const QRectF ink = render(glm, origin, {260, 220}).ink();
    const double side = 200 * 0.95;
    // The centre is (30 + 100, 10 + 100) and the side 190, so the ink should start at x = 130 -
    // 91.2 = 38.8 and y = 15, and be 182.4 wide and 190 high. One point of slack covers
    // whole-pixel edges.
    const QRectF expected(130 - 0.48 * side, 110 - 0.5 * side, 0.96 * side, side);
    EXPECT_NEAR(ink.left(), expected.left(), 1.0);
    EXPECT_NEAR(ink.right(), expected.right(), 1.0);
    EXPECT_NEAR(ink.top(), expected.top(), 1.0);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), 1.0);

    // The local engine draws the cloud mark, a little larger, about the same centre.
    const QRectF cloud = render({ProviderGlyph::ollama, std::nullopt, 200}, origin, {260, 220}).ink();
    const QRectF local = render({ProviderGlyph::ollamaLocal, std::nullopt, 200}, origin, {260, 220}).ink();
    ASSERT_FALSE(cloud.isEmpty());
    EXPECT_NEAR(local.center().x(), cloud.center().x(), 1.0);
    EXPECT_NEAR(local.center().y(), cloud.center().y(), 1.0);
    // Both sizes come from the same outline, so their ratio is that of the two scales, about 1.03.
    EXPECT_NEAR(local.width() / cloud.width(), 0.98 / 0.95, 0.01);
    EXPECT_NEAR(local.height() / cloud.height(), 0.98 / 0.95, 0.01);
    // Its outline is centred in the box.
    EXPECT_NEAR(cloud.center().x(), 130, 1.0);
    EXPECT_NEAR(cloud.center().y(), 110, 1.0);
}

TEST(ProviderGlyphView, EveryMarkAndEveryModelFamilyPaintsInkOfItsOwnInItsFrame)
{
    std::vector<ProviderGlyph> glyphs = allCases<ProviderGlyph>();
    // Each model family's glyph has to be among the provider glyphs, so the loop below covers the
    // families without a pass of their own.
    for (const LocalModelBrand brand : allCases<LocalModelBrand>())
        EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), brand.glyph()), glyphs.end()) << toRaw(brand).toStdString();

    std::vector<std::pair<ProviderGlyph, QImage>> drawn;
    for (const ProviderGlyph glyph : glyphs) {
        SCOPED_TRACE(toRaw(glyph).toStdString());
        EXPECT_TRUE(ProviderGlyphView::hasMark(glyph));
        const ProviderGlyphView view{glyph, std::nullopt, 40};
        EXPECT_EQ(view.frameSize(), QSizeF(40, 40));
        // The canvas leaves 10 points around the 40 point frame, so ink that strays outside is
        // seen instead of cut off.
        const Canvas canvas = render(view, {10, 10}, {60, 60});
        const QRectF ink = canvas.ink();
        ASSERT_FALSE(ink.isEmpty()) << "an empty mark";
        // The frame runs from 10 to 50; one point more on each side is allowed for edge pixels.
        EXPECT_TRUE(QRectF(9, 9, 42, 42).contains(ink)) << "ink stays in its frame";
        EXPECT_GE(std::max(ink.width(), ink.height()), 40 * 0.7) << "the mark fills its frame";
        int covered = 0;
        for (int y = 0; y < canvas.image.height(); ++y)
            for (int x = 0; x < canvas.image.width(); ++x) {
                const QColor pixel = canvas.image.pixelColor(x, y);
                covered += pixel.alpha() > 127;
                // Colour is checked on fully opaque pixels, since premultiplied storage rounds the
                // colour of partly covered ones.
                if (pixel.alpha() == 255) {
                    EXPECT_TRUE(sameColor(pixel, foreground)) << "drawn in the foreground colour";
                }
            }
        // At least an eighth of the frame: more than 200 of its 1600 pixels.
        EXPECT_GT(covered, 40 * 40 / 8) << "enough ink to be seen at ring size";
        drawn.emplace_back(glyph, canvas.image);
    }
    // No two providers look alike, except the local engine, which wears the cloud mark.
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            const bool sameArtwork = drawn[a].first == ProviderGlyph::ollama && drawn[b].first == ProviderGlyph::ollamaLocal;
            if (!sameArtwork) {
                EXPECT_NE(drawn[a].second, drawn[b].second) << toRaw(drawn[a].first).toStdString() << " and "
                                                            << toRaw(drawn[b].first).toStdString();
            }
        }
    // Size 0 must paint nothing for a mark with an outline, and on the next line for one drawn
    // from artwork.
    EXPECT_TRUE(render({ProviderGlyph::glm, std::nullopt, 0}, {}, {10, 10}).blank());
    EXPECT_TRUE(render({ProviderGlyph::deepseek, std::nullopt, 0}, {}, {10, 10}).blank());
}

TEST(ProviderGlyphView, ACustomIconIsDrawnInItsOwnColours)
{
    const QColor red(230, 10, 10);
    const QString folder = CustomIconStore::customIconsDirectory();
    writeImage(QDir(folder).filePath("endpoint-tall.png"), {10, 20}, red);

    // A tall icon fits the height and is centred across; glm's own mark is not drawn.
    const ProviderGlyphView view{ProviderGlyph::glm, QStringLiteral("endpoint-tall.png"), 100};
    // glm's scale makes the box 95 points, so the 10 by 20 icon becomes 47.5 by 95. It covers x
    // from 26.25 to 73.75 and y from 2.5 to 97.5, which puts (50, 4) inside and (20, 50) and (50,
    // 1) outside.
    const Canvas canvas = render(view);
    EXPECT_TRUE(sameColor(canvas.at({50, 50}), red));
    EXPECT_TRUE(sameColor(canvas.at({50, 4}), red));
    EXPECT_EQ(canvas.at({20, 50}).alpha(), 0);
    EXPECT_EQ(canvas.at(placed(view, {}, 0.1, 0.1)).alpha(), 0) << "where glm's top bar would be";
    // The glyph's size correction applies to the icon too: 0.95 for glm, none for devin.
    EXPECT_EQ(canvas.at({50, 1}).alpha(), 0);
    // At devin's scale of 1 the icon fills the full height, so the point that was clear for glm is
    // now red.
    EXPECT_TRUE(sameColor(render({ProviderGlyph::devin, QStringLiteral("endpoint-tall.png"), 100}).at({50, 1}), red));
}

TEST(ProviderGlyphView, AnIconThatDoesNotLoadFallsBackToTheOutline)
{
    const QString folder = CustomIconStore::customIconsDirectory();
    // The name looks like an image but the content cannot be decoded, so the failure comes from
    // the loading and not from the name.
    QFile text(QDir(folder).filePath("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image at all");
    text.close();
    // A real image just outside the folder must not be reachable through the name.
    writeImage(QDir(folder).filePath("../outside.png"), {8, 8}, QColor(230, 10, 10));

    const ProviderGlyphView reference{ProviderGlyph::glm, std::nullopt, 60};
    const QImage expected = render(reference).image;
    // In turn: no such file, an undecodable file, an empty name, a relative way out of the folder
    // and an absolute one.
    for (const QString &name : {QStringLiteral("missing.png"), QStringLiteral("notes.png"), QString(),
                                QStringLiteral("../outside.png"), QString(folder + "/../outside.png")}) {
        SCOPED_TRACE(name.toStdString());
        const ProviderGlyphView view{ProviderGlyph::glm, name, 60};
        const Canvas canvas = render(view);
        // Matching the reference would also hold if both were blank. A solid sample in glm's top
        // bar proves that the outline was drawn.
        EXPECT_TRUE(sameColor(canvas.at(placed(view, {}, 0.5, 0.1)), foreground));
        EXPECT_TRUE(canvas.image == expected);
    }
}

TEST(ProviderGlyphView, ArtworkInTheResourcesWinsAndTakesTheForegroundColour)
{
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QUIB_SKIP_UNLESS_INSTALLED(QFileInfo(rcc).isExecutable(), "Qt's rcc (package qt6-base-dev-tools)");

    QTemporaryDir work;
    writeImage(work.filePath("disc.png"), {50, 50}, QColor(230, 10, 10), true);
    QFile qrc(work.filePath("glyphs.qrc"));
    ASSERT_TRUE(qrc.open(QIODevice::WriteOnly));
    // The alias gives the picture the name the view asks for, glyph-ollama, in the folder /glyphs.
    // The local engine shares that asset, so both marks should pick it up.
    qrc.write("<RCC><qresource prefix=\"/glyphs\"><file alias=\"glyph-ollama.png\">disc.png</file>"
              "</qresource></RCC>\n");
    // Closing flushes the text to disk before rcc reads it.
    qrc.close();
    QProcess process;
    process.setWorkingDirectory(work.path());
    // The bare file names are resolved against the working directory set above.
    process.start(rcc, {"--binary", "-o", "glyphs.rcc", "glyphs.qrc"});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString resource = work.filePath("glyphs.rcc");
    ASSERT_TRUE(QResource::registerResource(resource));

    for (const ProviderGlyph glyph : {ProviderGlyph::ollama, ProviderGlyph::ollamaLocal}) {
        SCOPED_TRACE(toRaw(glyph).toStdString());
        const ProviderGlyphView view{glyph, std::nullopt, 100};
        const Canvas canvas = render(view);
        // The disc's coverage in the foreground colour, instead of the outline with its eye holes.
        EXPECT_TRUE(sameColor(canvas.at(placed(view, {}, 0.5, 0.5)), foreground));
        // In the outline this point is an eye hole, so solid colour here shows that the artwork
        // replaced it. It lies 0.12 from the centre, inside the disc's 0.3, while the next point
        // is about 0.51 away and must be clear.
        EXPECT_TRUE(sameColor(canvas.at(placed(view, {}, 0.38, 0.5)), foreground));
        EXPECT_EQ(canvas.at(placed(view, {}, 0.22, 0.93)).alpha(), 0);
    }
    // Only that artwork: other marks keep their outlines.
    EXPECT_TRUE(sameColor(render({ProviderGlyph::glm, std::nullopt, 100}).at(placed({ProviderGlyph::glm, {}, 100}, {}, 0.5, 0.1)),
                          foreground));

    // Has to happen before the temporary folder is removed and before other tests draw this mark.
    // The sample that follows also shows that a view goes back to the outline once the artwork is
    // gone.
    ASSERT_TRUE(QResource::unregisterResource(resource));
    const ProviderGlyphView ollama{ProviderGlyph::ollama, std::nullopt, 100};
    EXPECT_EQ(render(ollama).at(placed(ollama, {}, 0.38, 0.5)).alpha(), 0) << "the outline's eye is back";
}

} // namespace ProviderGlyphTests
