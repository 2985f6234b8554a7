/*
 * Checks how the console's theme and the shared appearance centre keep each other up to date, and
 * how colours convert between the console's own type and Qt's. A scheme set by the test flows from
 * the centre into the theme, which writes its colours back to the centre as host colours. That
 * write is itself announced as a change, so the tests count refreshes to show that the loop ends.
 */
#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "ConsoleDataFolder.h"
#include "DesignSystem/AppearanceCenter.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace ConsoleThemeColorsTests {

// The shared appearance centre with a colour scheme of the test's, put back afterwards.
class DesktopScheme
{
public:
    explicit DesktopScheme(ColorScheme scheme) : m_scheme(scheme)
    {
        // The centre keeps this function, which reads the member through this, so the object must
        // stay in place until its destructor has taken the function back.
        AppearanceCenter::shared().setColorSchemeSource([this]() -> std::optional<ColorScheme> { return m_scheme; });
    }
    ~DesktopScheme()
    {
        AppearanceCenter::shared().setColorSchemeSource({});
        AppearanceCenter::shared().setHostColors({});
    }
    void set(ColorScheme scheme)
    {
        m_scheme = scheme;
        // The centre asks for the scheme through the function above and can't notice the new value
        // until a change is announced.
        AppearanceCenter::shared().announceChange();
    }

private:
    ColorScheme m_scheme;
};

QColor hex(const char *text)
{
    return QColor(QString::fromLatin1(text));
}

TEST(ConsoleThemeColorsTests, TheDesktopThemeFollowsTheNotchsSchemeAndSetsTheHostColours)
{
    ConsoleDataFolder folder;
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = QStringLiteral("system");
    // The theme is given only the centre, so the mode must be saved before the theme is made.
    AppearanceSettings::save(settings);

    DesktopScheme desktop(ColorScheme::light);
    AppearanceCenter &center = AppearanceCenter::shared();
    // Declared after the scheme object and so destroyed before it, which lets that destructor
    // clear the host colours last.
    const std::unique_ptr<ConsoleTheme> theme = ConsoleThemeColors::makeDesktopTheme(center);
    EXPECT_FALSE(theme->isDark());
    EXPECT_EQ(center.hostColors().accent, hex("#6240bd"));
    EXPECT_EQ(center.hostColors().surface, hex("#f5f6f9"));
    EXPECT_EQ(center.hostColors().textSecondary, hex("#555d6f"));
    EXPECT_EQ(center.hostColors().info, hex("#285ca2"));

    int refreshes = 0;
    // Attached after the theme is made, so setting it up isn't counted.
    theme->onChange = [&] { ++refreshes; };
    desktop.set(ColorScheme::dark);
    Testing::drain();
    EXPECT_TRUE(theme->isDark());
    EXPECT_EQ(center.hostColors().accent, hex("#a78bfa"));
    EXPECT_EQ(center.hostColors().card, hex("#242430"));
    // Setting the host colours announces a change of the centre, which is no new scheme.
    EXPECT_EQ(refreshes, 1);
    // An announcement with the scheme unchanged must not refresh the theme again.
    center.announceChange();
    Testing::drain();
    EXPECT_EQ(refreshes, 1);

    const ChromePalette chrome = ConsoleThemeColors::chrome(*theme);
    EXPECT_EQ(chrome.window, hex("#101018"));
    EXPECT_EQ(chrome.onInk, hex("#0a0a0f"));
    EXPECT_EQ(chrome.destructive, hex("#e18c8c"));
    EXPECT_FALSE(chrome.isLight);
    EXPECT_FALSE(chrome.isTranslucent);
    // An unknown name gives a middle grey instead of an invalid colour.
    EXPECT_EQ(ConsoleThemeColors::color(*theme, QStringLiteral("missing")), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
}

TEST(ConsoleThemeColorsTests, ColoursCrossBetweenTheModelAndQtUnchanged)
{
    // The model writes alpha last and Qt writes it first, so the final 80 here turns up at the
    // front of Qt's text below.
    const ConsoleColor violet = *ConsoleColor::fromHex(u"#a78bfa80");
    const QColor colour = ConsoleThemeColors::qColor(violet);
    EXPECT_EQ(colour.name(QColor::HexArgb), QStringLiteral("#80a78bfa"));
    // The model's text leaves the alpha out.
    EXPECT_EQ(ConsoleThemeColors::consoleColor(colour)->hexString(), QStringLiteral("#a78bfa"));
    // Hue 0 at full saturation and value is pure red, so a colour held as HSV converts too.
    EXPECT_EQ(ConsoleThemeColors::consoleColor(QColor::fromHsv(0, 255, 255))->hexString(), QStringLiteral("#ff0000"));
    EXPECT_FALSE(ConsoleThemeColors::consoleColor(QColor()).has_value());
}

}
