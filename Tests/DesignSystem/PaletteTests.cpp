#include "DesignSystem/AppearanceCenter.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "DesignSystemTesting.h"

#include <QScreen>
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {
QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }
}

TEST(Palette, WithoutAHostThemeEveryDerivedTokenIsItsBuiltInOne)
{
    const HostColors none;
    EXPECT_EQ(Palette::watch(none), Palette::BuiltIn::watch);
    EXPECT_EQ(Palette::critical(none), DynamicColor::fixed(QColor(255, 63, 0)));
    EXPECT_EQ(Palette::text(none), Palette::BuiltIn::text);
    EXPECT_EQ(Palette::textSecondary(none), Palette::BuiltIn::textSecondary);
    EXPECT_EQ(Palette::ringTrack(none).dark, white(0.188));
    EXPECT_EQ(Palette::barTrack(none).dark, white(0.176));
    EXPECT_EQ(Palette::watch(none).dark, QColor(242, 255, 0));
    EXPECT_EQ(Palette::watch(none).light, QColor(176, 136, 0));
    EXPECT_EQ(Palette::ample.light, QColor(0, 163, 86));
}

TEST(Palette, HostColoursWinOverTheBuiltInOnes)
{
    HostColors host;
    host.text = QColor(Qt::white);
    EXPECT_EQ(Palette::ringTrack(host), DynamicColor::fixed(white(0.18)));
    EXPECT_EQ(Palette::barTrack(host), DynamicColor::fixed(white(0.16)));

    // A theme without "warning" hands over its grey fallback, which then wins.
    const QColor grey(142, 142, 147);
    host.watch = grey;
    EXPECT_EQ(Palette::watch(host), DynamicColor::fixed(grey));
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.hostColors = host;
    EXPECT_EQ(Palette::watch(env), grey);
    env.hostColors = {};
    EXPECT_EQ(Palette::watch(env), QColor(242, 255, 0)) << "nothing is cached";
}

TEST(Palette, FixedColoursLookTheSameInBothAppearances)
{
    for (const DynamicColor &c : {Palette::critical(HostColors{}), DynamicColor::fixed(Palette::generationFast),
                                  DynamicColor::fixed(Palette::generationSlow)})
        EXPECT_EQ(c.dark, c.light);
    EXPECT_EQ(Palette::generationFast, QColor(10, 132, 255));
    EXPECT_EQ(Palette::darkGlassDim, QColor::fromRgbF(0, 0, 0, 0.6f));
}

TEST(Palette, AnAppearanceThatIsNotPlainlyDarkDrawsLight)
{
    AppearanceCenter &center = AppearanceCenter::shared();
    center.setColorSchemeSource([] { return std::optional(ColorScheme::dark); });
    EXPECT_EQ(center.environment().colorScheme, ColorScheme::dark);

    // The source says nothing: the application palette's lightness decides.
    center.setColorSchemeSource([] { return std::optional<ColorScheme>(); });
    const QPalette saved = QGuiApplication::palette();
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(center.colorScheme(), ColorScheme::light);
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(center.colorScheme(), ColorScheme::dark);
    QGuiApplication::setPalette(saved);
    center.setColorSchemeSource({});

    EXPECT_EQ(ViewEnvironment{}.colorScheme, ColorScheme::light);
    EXPECT_EQ(Palette::text(ViewEnvironment{}), QColor(Qt::black));
}

TEST(Palette, AChangeOfAppearanceIsAnnounced)
{
    AppearanceCenter &center = AppearanceCenter::shared();
    int announced = 0;
    const auto connection = QObject::connect(&center, &AppearanceCenter::changed, [&] { ++announced; });
    center.announceChange();
    center.setReduceMotionSource([] { return true; });
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(center.environment().accessibilityReduceMotion);
    EXPECT_TRUE(center.environment().animation(Motion::easeOut(0.2)).isNone());
    center.setReduceMotionSource({});
    EXPECT_FALSE(center.environment().accessibilityReduceMotion);
    QObject::disconnect(connection);
}

TEST(ViewEnvironment, Defaults)
{
    const ViewEnvironment env;
    EXPECT_EQ(env.notchSurfaceStyle, NotchSurfaceStyle::glass);
    EXPECT_EQ(env.quibcrestAccentColor, QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(env.chromePalette, ChromePalette::settings());
    EXPECT_FALSE(env.chromePalette.isTranslucent);
    EXPECT_FALSE(env.quibcrestHeadlessGlass);
    EXPECT_FALSE(env.insideChromeSurface);
    EXPECT_EQ(env.tooltipSecondaryInk(), Palette::BuiltIn::textSecondary);
}

TEST(ViewEnvironment, TooltipInkDefaultIsTheBuiltInOneWhateverTheHost)
{
    ViewEnvironment env;
    env.hostColors.textSecondary = QColor(1, 2, 3);
    EXPECT_EQ(env.tooltipSecondaryInk(), Palette::BuiltIn::textSecondary);
    env.setTooltipSecondaryInk(Palette::textSecondary(env.hostColors));
    EXPECT_EQ(env.tooltipSecondaryInk(), DynamicColor::fixed(QColor(1, 2, 3)));
}

TEST(ViewEnvironment, ReduceTransparencyFollowsTheDesktopWhateverIsStored)
{
    ViewEnvironment env;
    env.setQuibcrestReduceTransparency(true);
    EXPECT_TRUE(env.quibcrestReduceTransparency());
    env.accessibilityReduceTransparency = true;
    env.setQuibcrestReduceTransparency(false);
    EXPECT_TRUE(env.quibcrestReduceTransparency());
    env.accessibilityReduceTransparency = false;
    EXPECT_FALSE(env.quibcrestReduceTransparency());
}

TEST(ChromePalette, PalettesDifferingOnlyInLightnessDiffer)
{
    ChromePalette light = ChromePalette::settings();
    light.isLight = true;
    EXPECT_NE(light, ChromePalette::settings());
    EXPECT_EQ(ChromePalette::settings().window, QColor::fromRgbF(0.055f, 0.055f, 0.063f));
    EXPECT_EQ(ChromePalette::settings().destructive, QColor::fromRgbF(1.0f, 0.42f, 0.40f));
}

TEST(Typography, ReadingSizesKeepTheirFractions)
{
    EXPECT_DOUBLE_EQ(Typography::percentSize, 22000.0 / 1547);
    EXPECT_DOUBLE_EQ(Typography::cardBodySize, Typography::percentSize * 2 / 3);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    EXPECT_NEAR(Typography::percent().pointSizeF() * dpi / 72, Typography::percentSize, 1e-9);
    EXPECT_EQ(Typography::percent().weight(), QFont::DemiBold);
    EXPECT_EQ(Typography::cardBody().weight(), QFont::Normal);
    EXPECT_EQ(systemFont(12, QFont::Medium).pixelSize(), 12);
}

TEST(AppearanceFollower, AChangeOfAppearanceReachesEveryControlOfAWindow)
{
    ColorScheme scheme = ColorScheme::dark;
    AppearanceCenter &center = AppearanceCenter::shared();
    center.setColorSchemeSource([&scheme] { return std::optional(scheme); });
    QWidget window;
    auto *holder = new QWidget(&window);
    auto *button = new ChromeButton("OK", {}, {}, holder);
    auto *follower = new AppearanceFollower(&window, DesignSystemTesting::environment(true));
    EXPECT_EQ(button->environment().colorScheme, ColorScheme::dark);
    EXPECT_TRUE(button->environment().chromePalette.isLight) << "the rest of the base stays";
    scheme = ColorScheme::light;
    center.setReduceMotionSource([] { return true; });
    EXPECT_EQ(button->environment().colorScheme, ColorScheme::light);
    EXPECT_TRUE(button->environment().accessibilityReduceMotion);
    EXPECT_EQ(follower->environment(), button->environment());
    center.setColorSchemeSource({});
    center.setReduceMotionSource({});
}
