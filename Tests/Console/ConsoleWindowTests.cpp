/*
 * Checks the console window in three layers: the arithmetic that stores, restores and centres its
 * frame, the look that a theme and the desktop give its chrome, and then live windows run by a
 * controller. The compositor is always a passed-in answer, a bool or a callback, so both outcomes
 * can be tested on one machine. Tests that save an appearance do so before they build the theme; a
 * theme that already exists gets refresh() after a later save. The window tests share a
 * UserDefaults store with the controller and drain or pump the event loop before they read what
 * the platform or a delayed save has done.
 */
#include "ConsoleDataFolder.h"
#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Views/ConsoleChrome.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/ConsoleWindowController.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace ConsoleWindowTests {

// Starts from the defaults so that mode and glass are the two values a test decides. Saving does
// not touch a theme object, so a caller that already has one follows this with refresh().
void storeAppearance(bool dark, bool glass)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    settings.glass = glass;
    AppearanceSettings::save(settings);
}

// A content widget that records the environment it is handed.
class Content : public QWidget, public EnvironmentReceiver
{
public:
    // Each call overwrites the last, so a test sees the newest environment but not how many were
    // delivered.
    void setEnvironment(const ViewEnvironment &env) override { received = env; }
    ViewEnvironment received;
};

// ---- ConsoleWindowFrame -------------------------------------------------------------------

TEST(ConsoleWindowFrame, AStoredFrameComesBackAndAnythingElseIsNone)
{
    // Writing and reading must be exact inverses, or the window would creep a little at every
    // start.
    const QRect frame(120, 80, 1000, 700);
    EXPECT_EQ(ConsoleWindowFrame::restored(ConsoleWindowFrame::stored(frame)), frame);
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariant()), std::nullopt);
    // The right four numbers in the wrong shape are still refused, since only a map with named
    // entries counts. The maps below fail one at a time: height missing, then x given as text
    // although it would convert to a number.
    EXPECT_EQ(ConsoleWindowFrame::restored(QStringLiteral("120 80 1000 700")), std::nullopt);
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariantMap{{"x", 1}, {"y", 2}, {"width", 800}}), std::nullopt);
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariantMap{{"x", "1"}, {"y", 2}, {"width", 800}, {"height", 600}}),
              std::nullopt);
    // A width of 0 is refused outright, while the 300 by 100 frame further down is grown to the
    // minimum. Too small is repaired, but empty is not a frame at all.
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariantMap{{"x", 1}, {"y", 2}, {"width", 0}, {"height", 600}}), std::nullopt);
    // 1e300 is a valid double that no int can hold, so the range has to be checked before the
    // conversion.
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariantMap{{"x", 1e300}, {"y", 2}, {"width", 800}, {"height", 600}}),
              std::nullopt);
    // Smaller than the window may be: grown to the minimum.
    EXPECT_EQ(ConsoleWindowFrame::restored(QVariantMap{{"x", 5}, {"y", 6}, {"width", 300}, {"height", 100}}),
              QRect(5, 6, 720, 420));
}

TEST(ConsoleWindowFrame, CentredAtTheStartingOriginOrOffEveryScreen)
{
    // Two screens side by side: the second covers x from 1920 to 3199, so a frame at x 2000 is
    // still reachable and one at 5000 is not.
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // The exact origin means "never placed", even though it lies on a screen. One pixel to the
    // right, as in the next check, already counts as the user's own choice.
    EXPECT_TRUE(ConsoleWindowFrame::needsCentring(QRect(0, 0, 1400, 850), screens));
    EXPECT_FALSE(ConsoleWindowFrame::needsCentring(QRect(1, 0, 1400, 850), screens));
    EXPECT_FALSE(ConsoleWindowFrame::needsCentring(QRect(2000, 100, 900, 600), screens));
    EXPECT_TRUE(ConsoleWindowFrame::needsCentring(QRect(5000, 100, 900, 600), screens)) << "its screen is gone";

    // The spare room is halved on each axis: (1920 - 1400) / 2 = 260 and (1080 - 850) / 2 = 115.
    EXPECT_EQ(ConsoleWindowFrame::centred({1400, 850}, QRect(0, 0, 1920, 1080)), QRect(260, 115, 1400, 850));
    // The width is cut from 1400 to 1280, which leaves no spare room, so x is the screen's own
    // 1920. The height fits, and y is 30 + (994 - 850) / 2 = 102, counted from the screen's top
    // and not from 0.
    EXPECT_EQ(ConsoleWindowFrame::centred({1400, 850}, QRect(1920, 30, 1280, 994)), QRect(1920, 102, 1280, 850))
        << "shrunk to a smaller screen";
    // The minimum wins over the screen, so here the window is larger than the 640 by 400 it stands
    // on. Only the size is checked, not where it ends up.
    EXPECT_EQ(ConsoleWindowFrame::centred({1400, 850}, QRect(0, 0, 640, 400)).size(), QSize(720, 420))
        << "never below the minimum";
}

// ---- ConsoleChrome ------------------------------------------------------------------------

TEST(ConsoleChromeLook, GlassOnlyWithTheSettingWithoutReducedTransparencyAndWithACompositor)
{
    struct Row
    {
        bool glass, reduce, compositor, translucent;
    };
    // The one translucent row has the setting on, transparency not reduced and a compositor
    // present. The two rows after it each take away one of those conditions.
    for (const Row &row : {Row{false, false, true, false}, Row{true, false, true, true}, Row{true, true, true, false},
                           Row{true, false, false, false}, Row{false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << row.glass << row.reduce << row.compositor);
        EXPECT_EQ(ConsoleChromeLook::allowsGlass(row.glass, row.reduce, row.compositor), row.translucent);
    }
}

TEST(ConsoleChromeLook, OpaqueWindowsShowTheThemesBackgroundAndGlassTheUnderWindowMaterial)
{
    ConsoleDataFolder folder;
    storeAppearance(true, true);
    ConsoleTheme theme;
    // An assertion, because every glass check below would be meaningless if the theme had not
    // picked up the saved setting.
    ASSERT_TRUE(theme.isTranslucent());
    ViewEnvironment desktop;

    // The last argument says whether a compositor is running.
    const ConsoleChromeLook glass = ConsoleChrome::look(theme, desktop, true);
    EXPECT_TRUE(glass.translucent);
    EXPECT_EQ(glass.colorScheme, ColorScheme::dark);
    EXPECT_EQ(glass.background.alpha(), 0);
    const ViewEnvironment glassEnv = ConsoleChrome::environment(theme, desktop, true);
    EXPECT_TRUE(glassEnv.chromePalette.isTranslucent);
    // The expected material is worked out from the environment the chrome derives, not from the
    // plain desktop one, because that is the environment whose palette is marked translucent.
    EXPECT_EQ(glass.material, VisualEffect::fill(VisualEffect::Material::underWindowBackground, glassEnv));
    EXPECT_LT(glass.material.alpha(), 255);
    EXPECT_EQ(glass.accent, ConsoleThemeColors::color(theme, QStringLiteral("accent-primary")));

    // Transparency reduced, or no compositor: opaque "bg-primary", nothing behind.
    const QColor bgPrimary = ConsoleThemeColors::color(theme, QStringLiteral("bg-primary"));
    // A copy, so that desktop stays without reduced transparency for the second look in the loop,
    // which loses its glass through the missing compositor instead.
    ViewEnvironment reduced = desktop;
    reduced.setQuibcrestReduceTransparency(true);
    for (const ConsoleChromeLook &look : {ConsoleChrome::look(theme, reduced, true), ConsoleChrome::look(theme, desktop, false)}) {
        EXPECT_FALSE(look.translucent);
        EXPECT_EQ(look.background, bgPrimary);
        EXPECT_EQ(look.background.alpha(), 255);
        // An invalid colour is how a look says that it has no material.
        EXPECT_FALSE(look.material.isValid());
    }
    EXPECT_FALSE(ConsoleChrome::environment(theme, desktop, false).chromePalette.isTranslucent)
        << "without a compositor no surface paints see-through";

    storeAppearance(false, false);
    // The theme was built from the dark glass settings; without this it would still be compared
    // against those.
    theme.refresh();
    // The compositor is reported as running here, so the window is opaque because of the setting
    // alone.
    const ConsoleChromeLook light = ConsoleChrome::look(theme, desktop, true);
    EXPECT_EQ(light.colorScheme, ColorScheme::light);
    EXPECT_FALSE(light.translucent);
    EXPECT_TRUE(ConsoleChrome::environment(theme, desktop, true).chromePalette.isLight);
}

TEST(ConsoleChrome, ThemeChangesReachTheContentAndTheWindowAtOnce)
{
    ConsoleDataFolder folder;
    storeAppearance(true, false);
    ConsoleTheme theme;
    auto *content = new Content;
    ConsoleChrome chrome(theme, content, [] { return true; });
    // The size puts the pixel sampled at the end, (150, 100), in the middle of the window.
    chrome.resize(300, 200);
    EXPECT_EQ(content->received.colorScheme, ColorScheme::dark);
    EXPECT_EQ(content->received.chromePalette, ConsoleThemeColors::chrome(theme));

    storeAppearance(false, false);
    theme.refresh();
    // No event loop runs between refresh() and these checks, so the new theme has to travel to the
    // content, the look and the palette within that call.
    EXPECT_EQ(content->received.colorScheme, ColorScheme::light);
    EXPECT_TRUE(content->received.chromePalette.isLight);
    EXPECT_EQ(chrome.currentLook().colorScheme, ColorScheme::light);
    EXPECT_EQ(chrome.palette().color(QPalette::Highlight), ConsoleThemeColors::color(theme, QStringLiteral("accent-primary")));
    // Opaque: the whole window is "bg-primary".
    const QImage drawn = chrome.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(150, 100).rgba(), ConsoleThemeColors::color(theme, QStringLiteral("bg-primary")).rgba());
}

// ---- ConsoleWindowController --------------------------------------------------------------

// Where the window stands, give or take the frame the platform draws around it.
void expectCentred(const QWidget &window, const QRect &centred)
{
    EXPECT_EQ(window.size(), centred.size());
    // The distance is the horizontal and vertical offsets added together, so 2 across and 2 down
    // still passes and 3 and 2 does not.
    EXPECT_LE((window.geometry().center() - centred.center()).manhattanLength(), 4)
        << window.geometry().x() << "," << window.geometry().y();
}

// The folder is declared before the store because the store's initialiser asks it for a path.
// Destruction runs the other way round, so the store is gone before its directory is removed.
struct Defaults
{
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> store = std::make_unique<UserDefaults>(folder.filePath("defaults.json"));
};

TEST(ConsoleWindowController, FirstStartIsCentredAtItsFirstSizeAndClosingOnlyHides)
{
    ConsoleDataFolder folder;
    Defaults defaults;
    ConsoleTheme theme;
    // Created without a matching delete: the chrome becomes its parent, as checked below, and a Qt
    // parent deletes its children.
    auto *content = new Content;
    int focused = 0;
    ConsoleWindowController controller(theme, content, [&focused] { ++focused; }, *defaults.store, [] { return false; });
    ConsoleWindow *window = controller.window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quib Deck"));
    EXPECT_EQ(window->minimumSize(), QSize(720, 420));
    // Before it is shown the window sits at the origin, the very position that needsCentring()
    // treats as unplaced. Centring is therefore left to show(), when the window has a screen to be
    // centred on.
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1400, 850));
    EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground)) << "no compositor: an opaque window";
    EXPECT_FALSE(defaults.store->contains("QuibdeckWindow")) << "nothing is written before the window shows";

    controller.show();
    Testing::drain();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focused, 1);
    const QRect screen = window->screen()->availableGeometry();
    expectCentred(*window, ConsoleWindowFrame::centred({1400, 850}, screen));
    EXPECT_EQ(content->parentWidget(), window->chrome());

    // Closing hides the same window, content and all; showing brings them back.
    EXPECT_FALSE(window->close());
    // close() returned false because the close event was refused, yet the window is gone from
    // view. That keeps the object alive for the next show().
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(content->parentWidget(), window->chrome());
    controller.show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focused, 2);

    // Never smaller than the minimum.
    window->resize(300, 200);
    EXPECT_EQ(window->size(), QSize(720, 420));
}

TEST(ConsoleWindowController, TheMenuBarTakesTheHeightItsItemsNeedInAnotherScript)
{
    ConsoleDataFolder folder;
    Defaults defaults;
    ConsoleTheme theme;
    ConsoleWindowController controller(theme, new Content, {}, *defaults.store, [] { return false; });
    ConsoleWindow *window = controller.window();
    auto *bar = new QMenuBar;
    QList<QMenu *> menus;
    for (const char *title : {"Quibcrest", "File", "Claude Commands", "View"})
        menus << bar->addMenu(QString::fromLatin1(title));
    window->setMenuBar(bar);
    controller.show();
    Testing::drain();
    // This is the object name Qt itself gives the menu bar's overflow button. The search may find
    // nothing, which allShown accepts as no overflow.
    const QToolButton *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    const auto allShown = [&] {
        for (QMenu *menu : menus)
            if (bar->actionGeometry(menu->menuAction()).isEmpty())
                return false;
        return !(overflow && overflow->isVisible());
    };
    // Everything must fit before the titles change, so that a failure later can be blamed on the
    // taller text.
    ASSERT_TRUE(allShown());

    // Japanese titles, drawn in a CJK face, and a larger font: each asks for a taller bar.
    const QStringList japanese{QStringLiteral("Quibcrest"), QStringLiteral("ファイル"), QStringLiteral("Claude コマンド"),
                               QStringLiteral("表示")};
    for (qsizetype i = 0; i < menus.size(); ++i)
        menus[i]->setTitle(japanese[i]);
    QFont larger = bar->font();
    larger.setPixelSize(20);
    bar->setFont(larger);
    // The bar gets its new height through the event loop, not inside setFont(), hence the wait.
    EXPECT_TRUE(Testing::pumpUntil([&] { return bar->height() >= bar->sizeHint().height(); }))
        << bar->height() << " of " << bar->sizeHint().height();
    EXPECT_TRUE(allShown()) << "the items went into the overflow button";
    // The chrome has to move down with the bar; otherwise the bar would cover the top of it.
    EXPECT_EQ(window->chrome()->geometry().top(), bar->height());
}

TEST(ConsoleWindowController, TheFrameTheUserLeftComesBackAtTheNextStartUncentred)
{
    ConsoleDataFolder folder;
    Defaults defaults;
    ConsoleTheme theme;
    const QRect moved(40, 60, 900, 640);
    {
        // The block limits the controller's life, because its destruction is what must write the
        // last frame.
        ConsoleWindowController first(theme, new Content, {}, *defaults.store, [] { return false; });
        first.show();
        // Written once the frame rests, not on every step of a drag...
        const QRect resting(30, 50, 800, 600);
        first.window()->setGeometry(resting.translated(5, 5));
        first.window()->setGeometry(resting);
        EXPECT_TRUE(Testing::pumpUntil([&] {
            return ConsoleWindowFrame::restored(defaults.store->object("QuibdeckWindow")) == resting;
        }));
        // ...and a frame still waiting when the window goes.
        first.window()->setGeometry(moved);
        // Delivers the move to the window. The block ends straight after, so the save that still
        // waits has to be finished by the controller as it goes.
        Testing::drain();
    }
    EXPECT_EQ(ConsoleWindowFrame::restored(defaults.store->object("QuibdeckWindow")), moved);
    // Puts the values on disk, since the next store is built from the file and shares nothing with
    // this one in memory.
    ASSERT_TRUE(defaults.store->synchronize());
    // A new run reads the file afresh.
    auto reread = std::make_unique<UserDefaults>(defaults.folder.filePath("defaults.json"));
    ConsoleWindowController second(theme, new Content, {}, *reread, [] { return false; });
    // The frame is in place before show(), so the window does not appear elsewhere first and then
    // jump.
    EXPECT_EQ(second.window()->geometry(), moved);
    second.show();
    Testing::drain();
    EXPECT_EQ(second.window()->geometry(), moved) << "a restored frame is not centred";

    // A kept frame at the very origin is centred again.
    reread->set("QuibdeckWindow", ConsoleWindowFrame::stored(QRect(0, 0, 900, 640)));
    ConsoleWindowController third(theme, new Content, {}, *reread, [] { return false; });
    third.show();
    Testing::drain();
    // Only the position is discarded: the kept size of 900 by 640 is what gets centred, not the
    // first-start size.
    expectCentred(*third.window(), ConsoleWindowFrame::centred({900, 640}, third.window()->screen()->availableGeometry()));
}

TEST(ConsoleWindowController, WithACompositorTheWindowCanBeSeeThroughAndGlassClearsIt)
{
    ConsoleDataFolder folder;
    storeAppearance(true, true);
    Defaults defaults;
    ConsoleTheme theme;
    ConsoleWindowController controller(theme, new Content, {}, *defaults.store, [] { return true; });
    EXPECT_TRUE(controller.window()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(controller.window()->chrome()->currentLook().translucent);
    // With this on, Qt would fill the window with its palette colour before painting, and the
    // glass would have nothing to show through.
    EXPECT_FALSE(controller.window()->autoFillBackground());
}


// The alpha channel is chosen when the window is made: a compositor that starts later cannot
// give an opaque window glass, which would paint a see-through background on an opaque surface.
TEST(ConsoleWindowController, AWindowMadeWithoutACompositorStaysOpaqueWhenOneStartsLater)
{
    ConsoleDataFolder folder;
    storeAppearance(true, true);
    Defaults defaults;
    ConsoleTheme theme;
    // The callback captures this by reference, so changing it later changes the answer that the
    // controller's window gets.
    bool compositor = false;
    ConsoleWindowController controller(theme, new Content, [] {}, *defaults.store, [&compositor] { return compositor; });
    compositor = true;
    // Works the look out again while the setting and the compositor both allow glass. What still
    // holds it back is the opaque surface the window was created with.
    controller.window()->chrome()->apply();
    EXPECT_FALSE(controller.window()->chrome()->currentLook().translucent);
}
}
