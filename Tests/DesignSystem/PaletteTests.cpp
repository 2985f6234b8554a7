/*
 * Checks how colours, fonts and the view environment are resolved. Palette functions take the
 * host's colours first and fall back to built-in ones; given an environment, they also pick the
 * light or dark variant. The appearance center is one shared object whose answers come from
 * replaceable source functions, and it announces changes that a follower passes on to the controls
 * of a window. Tests that replace a source clear it again before they end, since the next test
 * sees the same object.
 */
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

namespace PaletteTests {

namespace {
QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }
}

TEST(Palette, WithoutAHostThemeEveryDerivedTokenIsItsBuiltInOne)
{
    const HostColors none;
    EXPECT_EQ(Palette::watch(none), Palette::BuiltIn::watch);
    // The built-in critical colour is a single colour, so it has to be wrapped to compare with a
    // pair for light and dark.
    EXPECT_EQ(Palette::critical(none), DynamicColor::fixed(Palette::BuiltIn::critical)) << "the same in both appearances";
    EXPECT_EQ(Palette::text(none), Palette::BuiltIn::text);
    EXPECT_EQ(Palette::textSecondary(none), Palette::BuiltIn::textSecondary);
    EXPECT_EQ(Palette::ringTrack(none), Palette::BuiltIn::ringTrack);
    EXPECT_EQ(Palette::barTrack(none), Palette::BuiltIn::barTrack);
}

TEST(Palette, HostColoursWinOverTheBuiltInOnes)
{
    HostColors host;
    host.text = QColor(Qt::white);
    // Only the text colour was set: both tracks are derived from it, at 0.18 and 0.16 opacity.
    EXPECT_EQ(Palette::ringTrack(host), DynamicColor::fixed(white(0.18)));
    EXPECT_EQ(Palette::barTrack(host), DynamicColor::fixed(white(0.16)));

    // A theme without "warning" hands over its grey fallback, which then wins.
    const QColor grey(142, 142, 147);
    host.watch = grey;
    EXPECT_EQ(Palette::watch(host), DynamicColor::fixed(grey));
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.hostColors = host;
    // With an environment the result is one plain colour, already picked for its scheme, rather
    // than a light and dark pair.
    EXPECT_EQ(Palette::watch(env), grey);
    env.hostColors = {};
    EXPECT_EQ(Palette::watch(env), Palette::BuiltIn::watch.dark) << "nothing is cached";
}

TEST(Palette, SuccessAndSurfaceAreTheHostsOrAmpleAndBlack)
{
    ViewEnvironment env;
    env.colorScheme = ColorScheme::light;
    EXPECT_EQ(Palette::success(env), Palette::ample.light);
    // Unlike success, the fallback surface does not follow the scheme: it is black in light and
    // dark alike.
    EXPECT_EQ(Palette::surface(env), QColor(Qt::black));
    env.colorScheme = ColorScheme::dark;
    EXPECT_EQ(Palette::success(env), Palette::ample.dark);
    EXPECT_EQ(Palette::surface(env), QColor(Qt::black));

    env.hostColors.success = QColor(1, 2, 3);
    env.hostColors.surface = QColor(4, 5, 6);
    EXPECT_EQ(Palette::success(env), QColor(1, 2, 3));
    EXPECT_EQ(Palette::surface(env), QColor(4, 5, 6));
}

TEST(Palette, AnAppearanceThatIsNotPlainlyDarkDrawsLight)
{
    AppearanceCenter &center = AppearanceCenter::shared();
    // While the source gives an answer, that answer is used and the application palette does not
    // matter.
    center.setColorSchemeSource([] { return std::optional(ColorScheme::dark); });
    EXPECT_EQ(center.environment().colorScheme, ColorScheme::dark);

    // The source says nothing: the application palette's lightness decides.
    center.setColorSchemeSource([] { return std::optional<ColorScheme>(); });
    // The application palette is shared by the whole process, so it is kept to be put back after
    // the two trials.
    const QPalette saved = QGuiApplication::palette();
    QPalette light = saved;
    // Only the window colour is changed, 240 here and 30 below, so the scheme must follow from
    // that role.
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(center.colorScheme(), ColorScheme::light);
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(center.colorScheme(), ColorScheme::dark);
    QGuiApplication::setPalette(saved);
    // An empty function removes the source, so later tests do not inherit one that never answers.
    center.setColorSchemeSource({});

    EXPECT_EQ(ViewEnvironment{}.colorScheme, ColorScheme::light);
    EXPECT_EQ(Palette::text(ViewEnvironment{}), QColor(Qt::black));
}

TEST(Palette, AChangeOfAppearanceIsAnnounced)
{
    AppearanceCenter &center = AppearanceCenter::shared();
    int announced = 0;
    // The lambda refers to a local counter while the center outlives the test, so the connection
    // is kept and cut at the end.
    const auto connection = QObject::connect(&center, &AppearanceCenter::changed, [&] { ++announced; });
    center.announceChange();
    center.setReduceMotionSource([] { return true; });
    // One from the explicit call and one from replacing the source, which announces by itself.
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(center.environment().accessibilityReduceMotion);
    // With reduced motion the environment turns the motion it is given into none, so callers
    // passing motions through it need no check of their own.
    EXPECT_TRUE(center.environment().animation(Motion::easeOut(0.2)).isNone());
    center.setReduceMotionSource({});
    EXPECT_FALSE(center.environment().accessibilityReduceMotion);
    QObject::disconnect(connection);
}

TEST(ViewEnvironment, TheAccentIsTheDesktopsHighlightAndTheTooltipInkThePalettes)
{
    const ViewEnvironment env;
    EXPECT_EQ(env.quibcrestAccentColor, QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(env.chromePalette, ChromePalette::settings());
    EXPECT_FALSE(env.chromePalette.isTranslucent);
    EXPECT_FALSE(env.insideChromeSurface);
    EXPECT_EQ(env.tooltipSecondaryInk(), Palette::BuiltIn::textSecondary);
}

TEST(ViewEnvironment, TooltipInkDefaultIsTheBuiltInOneWhateverTheHost)
{
    ViewEnvironment env;
    env.hostColors.textSecondary = QColor(1, 2, 3);
    EXPECT_EQ(env.tooltipSecondaryInk(), Palette::BuiltIn::textSecondary);
    // The host's colour gets into tooltips only when it is set explicitly, as here; the host
    // colours alone leave the default in place.
    env.setTooltipSecondaryInk(Palette::textSecondary(env.hostColors));
    EXPECT_EQ(env.tooltipSecondaryInk(), DynamicColor::fixed(QColor(1, 2, 3)));
}

TEST(ViewEnvironment, ReduceTransparencyFollowsTheDesktopWhateverIsStored)
{
    ViewEnvironment env;
    // The answer is the stored wish or the desktop's setting: stored alone gives true, desktop
    // alone gives true, and false needs both off.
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
    // Nothing but the flag was changed, so equality has to take it into account.
    EXPECT_NE(light, ChromePalette::settings());
}

// A whole size is a pixel size; a fractional one, which a QFont cannot hold in pixels, goes
// through the screen's logical dpi to the same size.
TEST(Typography, SizesAreLogicalPixelsWholeOrNot)
{
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // At 96 dpi, 9.5 pixels are 7.125 points, and 7.125 * 96 / 72 gives 9.5 back. QFont reports -1
    // points for a size set in pixels, so this suits fractional sizes; the whole size 12 is read
    // with pixelSize() below.
    for (const double size : {Typography::percentSize, Typography::cardTitleSize, Typography::cardBodySize, 9.5})
        EXPECT_NEAR(systemFont(size).pointSizeF() * dpi / 72, size, 1e-9) << size;
    EXPECT_NEAR(Typography::percent().pointSizeF() * dpi / 72, Typography::percentSize, 1e-9);
    const QFont whole = systemFont(12, QFont::Medium);
    EXPECT_EQ(whole.pixelSize(), 12);
    EXPECT_EQ(whole.weight(), QFont::Medium);
}

TEST(AppearanceFollower, AChangeOfAppearanceReachesEveryControlOfAWindow)
{
    ColorScheme scheme = ColorScheme::dark;
    AppearanceCenter &center = AppearanceCenter::shared();
    // The source reads the local by reference, so assigning it later changes the answer without
    // installing a new source.
    center.setColorSchemeSource([&scheme] { return std::optional(scheme); });
    QWidget window;
    auto *holder = new QWidget(&window);
    auto *button = new ChromeButton("OK", {}, {}, holder);
    // The follower sits on the window while the button is two levels down, so the environment has
    // to travel through the plain holder.
    auto *follower = new AppearanceFollower(&window, DesignSystemTesting::environment(true));
    EXPECT_EQ(button->environment().colorScheme, ColorScheme::dark);
    EXPECT_TRUE(button->environment().chromePalette.isLight) << "the rest of the base stays";
    scheme = ColorScheme::light;
    // Assigning the scheme announces nothing; replacing this source does, and the follower then
    // picks up both changes at once.
    center.setReduceMotionSource([] { return true; });
    EXPECT_EQ(button->environment().colorScheme, ColorScheme::light);
    EXPECT_TRUE(button->environment().accessibilityReduceMotion);
    EXPECT_EQ(follower->environment(), button->environment());
    // This source refers to a local of the test, so it must not stay in the shared center after
    // the return.
    center.setColorSchemeSource({});
    center.setReduceMotionSource({});
}

} // namespace PaletteTests
