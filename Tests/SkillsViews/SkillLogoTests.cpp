/*
 * Checks how a skill's logo is loaded, what replaces it when there is none, and what ends up on
 * the screen. A usable name gives a square image; an unusable one gives a null image and no error,
 * and that null image is what leads to the fallback symbol. The last test renders the widget and
 * reads single pixels, so its coordinates rest on the frame being 32 by 32.
 */
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Symbols.h"
#include "Skills/SkillCatalog.h"
#include "Skills/Views/SkillLogo.h"
#include "TestSupport/Render.h"

#include <QFile>

#include <gtest/gtest.h>

namespace SkillLogoTests {

// What the first bytes of a logo file must be for its extension.
bool holdsItsKind(const QString &name, const QByteArray &data)
{
    // The escape ends at P because P is not a hex digit; a letter from A to F in that place would
    // be read as part of the number.
    if (name.endsWith(QLatin1String(".png")))
        return data.startsWith("\x89PNG\r\n\x1a\n");
    if (name.endsWith(QLatin1String(".svg")))
        return data.startsWith("<svg") || data.startsWith("<?xml");
    // RIFF is a container used by other formats too. Its first four bytes are followed by a
    // four-byte length, so the name of the actual format stands at offset 8.
    if (name.endsWith(QLatin1String(".webp")))
        return data.startsWith("RIFF") && data.mid(8, 4) == "WEBP";
    if (name.endsWith(QLatin1String(".jpg")))
        return data.startsWith("\xff\xd8\xff");
    // The endings are matched by case, so an unlisted or upper-case ending fails the check and
    // does not slip through.
    return false;
}

TEST(SkillLogo, EveryCatalogLogoIsAnImageOfTheKindItsNameSays)
{
    QStringList names;
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.logo)
            names.append(*skill.logo);
    // Keeps the loop from passing because the catalog handed it few logos or none.
    ASSERT_GE(names.size(), 18);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = SkillLogo::image(name);
        ASSERT_FALSE(image.isNull());
        // The frame is 32 wide, so a scale of 2 needs 64 pixels. The image must also be square, as
        // it is stretched to fill the frame.
        EXPECT_GE(image.width(), 64) << "sharp at a scale of 2";
        EXPECT_EQ(image.width(), image.height());
        // Reads the raw bytes again, because an image that decodes does not prove that its
        // extension is right.
        QFile file(QStringLiteral(":/SkillLogos/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(holdsItsKind(name, file.readAll()));
    }
}

TEST(SkillLogo, MissingNamesAndFilesThatAreNoImagesGiveNone)
{
    // The symbols' resources are in; a path out of the logos' folder must not reach them.
    ASSERT_TRUE(Symbols::exists(QStringLiteral("puzzlepiece.extension")));
    // A good name must load first, or the null results below could simply come from missing
    // resources.
    ASSERT_FALSE(SkillLogo::image(QStringLiteral("rtk.png")).isNull());
    for (const char *name : {"", "absent.png", "rtk", "rtk.PNG", "not-an-image.png", "cut-short.png", "cut-short.svg",
                             "../symbols/puzzlepiece.extension.svg", "/symbols/puzzlepiece.extension.svg", "..", "."}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SkillLogo::image(QString::fromUtf8(name)).isNull());
    }
}

TEST(SkillLogo, TheFallbackSymbolIsInsetAndSoftenedPerPalette)
{
    const ChromePalette light = ConsoleThemeColors::chrome(ConsoleColors::preview(false), false);
    const ChromePalette dark = ConsoleThemeColors::chrome(ConsoleColors::preview(true), false);
    for (const auto &name : {std::optional<QString>(), std::optional<QString>(QStringLiteral("absent.png")),
                             std::optional<QString>(QStringLiteral("not-an-image.png"))}) {
        const SkillLogo::Look lightLook = SkillLogo::look(name, light);
        EXPECT_TRUE(lightLook.image.isNull());
        // A 16 by 16 symbol centred in the frame: (32 - 16) / 2 = 8 on each side.
        EXPECT_EQ(lightLook.symbolFrame, QRectF(8, 8, 16, 16));
        // rgb() leaves the alpha out, so opacity is checked apart, as a share of the ink's own
        // alpha.
        EXPECT_EQ(lightLook.symbolColour.rgb(), light.ink.rgb());
        EXPECT_NEAR(lightLook.symbolColour.alphaF(), 0.6 * light.ink.alphaF(), 0.01);
        EXPECT_NEAR(SkillLogo::look(name, dark).symbolColour.alphaF(), 0.5 * dark.ink.alphaF(), 0.01);
    }
    EXPECT_FALSE(SkillLogo::look(QStringLiteral("qmd.png"), light).image.isNull());
}

TEST(SkillLogo, DrawsTheLogoInARoundedSquareAndTheSymbolOnNothing)
{
    const ConsoleColors colors = ConsoleColors::preview(true);
    SkillLogo logo(QStringLiteral("rtk.png"), colors);
    EXPECT_EQ(logo.size(), QSize(32, 32));
    const QImage expected = SkillLogo::image(QStringLiteral("rtk.png"));
    for (double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage drawn = Render::grab(logo, Qt::transparent, dpr);
        EXPECT_EQ(Render::at(drawn, QPointF(0.5, 0.5)).alpha(), 0) << "the corner is rounded off";
        EXPECT_EQ(Render::at(drawn, QPointF(31.5, 31.5)).alpha(), 0);
        // Stretched to the frame: the picture's left edge lands on the frame's left edge.
        const QColor edge = expected.pixelColor(1, expected.height() / 2);
        // Taken at half height, away from the rounded corners. The tolerance leaves room for
        // blending when the picture is scaled.
        EXPECT_TRUE(Render::sameColor(Render::at(drawn, QPointF(0.5, 16)), edge, 12));
        EXPECT_EQ(Render::at(drawn, QPointF(16, 2)).alpha(), 255);
    }

    logo.setName(std::nullopt);
    const QImage symbol = Render::grab(logo, Qt::transparent, 2);
    const ChromePalette palette = ConsoleThemeColors::chrome(colors, false);
    int strongest = 0;
    for (int y = 0; y < symbol.height(); ++y) {
        for (int x = 0; x < symbol.width(); ++x) {
            const QColor pixel = symbol.pixelColor(x, y);
            // The image is drawn at a scale of 2, so pixels are halved: pixel 16 lies at 8.0 and
            // pixel 47 at 23.5, both inside, while pixel 48 lies at 24 and is outside.
            const QPointF point(x / 2.0, y / 2.0);
            const bool inside = point.x() >= 8 && point.x() < 24 && point.y() >= 8 && point.y() < 24;
            if (!inside) {
                ASSERT_EQ(pixel.alpha(), 0) << "no background outside the inset at " << x << "," << y;
                continue;
            }
            strongest = std::max(strongest, pixel.alpha());
            // Faint edge pixels lose their colour's precision; the stroke's body keeps it.
            if (pixel.alpha() > 64) {
                EXPECT_TRUE(Render::sameColor(QColor(pixel.rgb()), QColor(palette.ink.rgb()), 8));
            }
        }
    }
    // Half of 255 is 127.5. Reaching about that value also proves that some pixels passed the
    // limit of 64 and had their colour checked.
    EXPECT_NEAR(strongest, 0.5 * 255, 6) << "ink at half opacity on a dark palette";
}

}
