#include "App/Views/TrayMark.h"
#include "App/Views/TrayArtwork.h"
#include "App/Views/TrayInk.h"
#include "TrayTesting.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace TrayInkTests {

using Scheme = DesktopAppearance::ColorScheme;

namespace {

double luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// WCAG's contrast ratio, from 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage onPanel(const QImage &icon, const QColor &panel)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter painter(&shown);
    painter.drawImage(0, 0, icon);
    return shown;
}

// How much of the mark is legible on the panel: the share of the template's solid pixels that
// have ink contrasting at least 3:1 with the panel at most `reach` pixels away. A mark traced
// by such ink all along reads as its shape even where its fill matches the panel.
double legibleShare(const QImage &templateImage, const QImage &shown, const QColor &panel, int reach)
{
    const QRgb background = panel.rgb();
    int solid = 0, legible = 0;
    for (int y = 0; y < templateImage.height(); ++y)
        for (int x = 0; x < templateImage.width(); ++x) {
            if (qAlpha(templateImage.pixel(x, y)) < 160)
                continue;
            ++solid;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    found = shown.rect().contains(near) && contrast(shown.pixel(near), background) >= 3;
                }
            legible += found;
        }
    return solid ? double(legible) / solid : 0;
}

struct Form
{
    const char *name;
    QImage image;
};

QList<Form> forms()
{
    const auto entry = [](const char *id, ProviderGlyph glyph, const char *percent) {
        TraySummary::Entry e;
        e.id = QString::fromLatin1(id);
        e.glyph = glyph;
        e.percent = QString::fromUtf8(percent);
        e.countdown = "2h 05m";
        e.weeklyFraction = 0.6;
        return e;
    };
    QFont font;
    font.setPixelSize(13);
    const TrayArtwork one{TraySummary{{entry("claude", ProviderGlyph::claude, "42%")}, std::nullopt}, font, 22};
    const TrayArtwork two{TraySummary{{entry("claude", ProviderGlyph::claude, "42%"),
                                                   entry("codex", ProviderGlyph::openai, "100%")},
                                                  std::nullopt},
                                font, 22};
    return {
        {"application mark, 16 px", TrayMark::image(16)},
        {"application mark, 22 px", TrayMark::image(22)},
        {"application mark, 48 px", TrayMark::image(48)},
        {"one reading, 22 px", one.squareImage(22)},
        {"one reading, 48 px", one.squareImage(48)},
        {"two readings, 22 px", two.squareImage(22)},
        {"two readings, 32 px", two.squareImage(32)},
    };
}

// The pixels of the icon shown on the panel that stand out from it at least 4.5:1.
int standingOut(const QImage &shown, const QColor &panel)
{
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += contrast(shown.pixel(x, y), panel.rgb()) >= 4.5;
    return count;
}

int solidPixels(const QImage &templateImage)
{
    int count = 0;
    for (int y = 0; y < templateImage.height(); ++y)
        for (int x = 0; x < templateImage.width(); ++x)
            count += qAlpha(templateImage.pixel(x, y)) >= 160;
    return count;
}

}

TEST(TrayInk, TheMarkReadsOnDarkAndLightPanelsWhateverTheScheme)
{
    const QColor panels[] = {QColor(0x20, 0x20, 0x20), QColor(0x2b, 0x2b, 0x2b), QColor(0xf2, 0xf2, 0xf2), Qt::black, Qt::white};
    const Scheme schemes[] = {Scheme::dark, Scheme::light, Scheme::unknown};
    for (const Form &form : forms()) {
        ASSERT_FALSE(form.image.isNull()) << form.name;
        for (const Scheme scheme : schemes) {
            const QImage icon = TrayInk::forScheme(scheme).apply(form.image);
            ASSERT_EQ(icon.size(), form.image.size());
            for (const QColor &panel : panels) {
                SCOPED_TRACE(testing::Message() << form.name << ", scheme " << int(scheme) << ", panel "
                                                << panel.name().toStdString());
                const QImage shown = onPanel(icon, panel);
                // Traced all along by contrasting ink (within the dot's radius and a pixel: the
                // middle of the dot is that far from its edge)…
                const int reach = int(std::ceil(2.25 / TrayMark::side * form.image.width())) + 1;
                EXPECT_GE(legibleShare(form.image, shown, panel, reach), 0.99);
                // …and drawn with at least as much of it as the mark has pixels, so that a mark
                // whose fill matches the panel still shows its whole shape, not a faint rim.
                EXPECT_GE(standingOut(shown, panel), solidPixels(form.image));
            }
        }
    }
}

TEST(TrayInk, TheFillFollowsTheSchemeAndFillsTheMarkItself)
{
    const QImage mark = TrayMark::image(22);
    const QPoint dot(11, 11);
    ASSERT_EQ(qAlpha(mark.pixel(dot)), 255);
    struct Row
    {
        Scheme scheme;
        QColor panel; // the panel of that scheme
    };
    for (const Row &row : {Row{Scheme::dark, QColor(0x2b, 0x2b, 0x2b)}, Row{Scheme::light, QColor(0xf2, 0xf2, 0xf2)}}) {
        const QImage shown = onPanel(TrayInk::forScheme(row.scheme).apply(mark), row.panel);
        // On the panel its scheme stands for, the fill alone contrasts fully.
        EXPECT_GE(contrast(shown.pixel(dot), row.panel.rgb()), 7) << int(row.scheme);
        EXPECT_GE(legibleShare(mark, shown, row.panel, 0), 0.99) << int(row.scheme);
    }
    // Unknown: light, like a dark panel's mark.
    EXPECT_GT(luminance(TrayInk::forScheme(Scheme::unknown).apply(mark).pixel(dot)), 0.9);
}

} // namespace TrayInkTests
