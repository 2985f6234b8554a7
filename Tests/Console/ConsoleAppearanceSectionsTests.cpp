/*
 * Drives the appearance page with real widgets and clicks, then compares the controls with what
 * reached appearance.json. A control sends its change to the ConsoleAppearance model, which writes
 * it in the background, and the control then shows the stored value, so tests call settle() before
 * they look. Colour picks also wait for a pause on a manual clock that the tests advance
 * themselves. Later tests cover the shared colour panel, its placement and the look of a theme
 * swatch without a model.
 */
#include "ConsoleKit/AppearanceSettings.h"
#include "Console/State/ConsoleAppearance.h"
#include "Console/Views/ColorDot.h"
#include "Console/Views/ColorPanelAnchor.h"
#include "Console/Views/ConsoleAppearanceSections.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/ThemeSwatch.h"
#include "ConsoleDataFolder.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "L10n.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace ConsoleAppearanceSectionsTests {

// Turns a hex text into the colour a widget reports. value() throws on malformed text, so a typing
// error in an expectation cannot pass as some other colour.
QColor hex(const char *text)
{
    return ConsoleThemeColors::qColor(ConsoleColor::fromHex(QString::fromLatin1(text)).value());
}

// The ids of the marked swatches in row order. Returning a list lets a test tell no mark, one mark
// and several marks apart.
QStringList selected(const QList<ThemeSwatch *> &swatches)
{
    QStringList ids;
    for (ThemeSwatch *swatch : swatches)
        if (swatch->isSelected())
            ids.push_back(swatch->theme().id);
    return ids;
}

// Puts a valid settings file in place. Call it before make(), so that the model finds the mode
// when it is created.
void storeMode(const char *mode)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = QString::fromLatin1(mode);
    AppearanceSettings::save(settings);
}

// Holds one data folder, clock, model and window for each test. Members are destroyed in reverse
// order, so the window with its controls goes before the model they point to, and the model goes
// before its clock. A test prepares the file first and then calls make().
class Sections : public ::testing::Test
{
protected:
    ConsoleDataFolder folder;
    Async::ManualClock clock;
    std::unique_ptr<ConsoleAppearance> model;
    std::unique_ptr<QWidget> window;
    // Owned by the window as its child. A test that deletes it earlier must also clear this
    // pointer.
    ConsoleAppearanceSections *sections = nullptr;
    // Counts successful saves through the model's onSaved, so a refused change leaves it
    // unchanged.
    int saves = 0;

    // Separate from construction so that a test can store a file or switch the language before
    // anything is built.
    void make()
    {
        // A pointer resting over the window could put a control into its hover state.
        QCursor::setPos(5000, 5000);
        model = std::make_unique<ConsoleAppearance>(clock, QStringLiteral("1.0"));
        model->onSaved = [this] { ++saves; };
        window = std::make_unique<QWidget>();
        sections = new ConsoleAppearanceSections(model.get(), {}, window.get());
        sections->setGeometry(0, 0, 520, 900);
        window->resize(520, 900);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QCoreApplication::processEvents();
    }
    void clickSegment(SegmentedControl *picker, int index)
    {
        // Clicks the middle of the segment, in the picker's own coordinates, and waits, so the
        // caller can check the stored result at once.
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(index).center().toPoint());
        settle();
    }
    // Lets the changes sent come back from the model's writer.
    void settle()
    {
        // Work already queued runs first, then the wait lasts until the model has no save under
        // way. A failed ASSERT here leaves only settle(), and the test itself carries on.
        Testing::drain();
        if (model) {
            ASSERT_TRUE(Testing::pumpUntil([this] { return !model->isSaving(); }));
        }
    }
};

TEST_F(Sections, TheDisclosureTitlesStayOnOneLineInJapanese)
{
    // Has to be in force before make(), because the titles are translated while the sections are
    // built.
    Testing::AppLanguageScope japanese(QStringLiteral("ja"));
    make();
    for (const char *source : {"All interface colors", "Terminal palette"}) {
        const QString title = L10n::t(source, L10n::locale());
        // Without a translation the English title would be measured instead, and the test would
        // prove nothing about Japanese.
        ASSERT_NE(title, QString::fromLatin1(source));
        SettingsText *label = nullptr;
        for (SettingsText *text : sections->findChildren<SettingsText *>())
            if (text->text() == title)
                label = text;
        ASSERT_NE(label, nullptr) << source;
        // A label lower than two line heights cannot have wrapped. The width check after it rules
        // out a single line that is cut short.
        EXPECT_LT(label->height(), 2 * label->fontMetrics().height()) << source << ": drawn on one line";
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(title)) << source;
    }
}

TEST_F(Sections, UnderSystemModeBothRowsMarkTheirStoredThemes)
{
    storeMode("system");
    make();
    EXPECT_EQ(sections->modePicker()->selection().toString(), QStringLiteral("system"));
    // In system mode either palette may come into use, so each row marks its own theme.
    EXPECT_EQ(selected(sections->swatches("light")), QStringList{"paper"});
    EXPECT_EQ(selected(sections->swatches("dark")), QStringList{"violet"});
    EXPECT_EQ(sections->swatches("light").size() + sections->swatches("dark").size(), 8);
    EXPECT_EQ(sections->footer()->text(), QStringLiteral("Saved on this computer. Kept across app updates."));
    EXPECT_EQ(sections->footer()->tone(), TextTone::secondary);
}

TEST_F(Sections, ActionsSendTheirChangesAndTheControlsShowWhatWasStored)
{
    make();
    // Index 2 is the place in the dark row, not in the full list of themes.
    sections->swatches("dark").at(2)->click(); // midnight
    settle();
    EXPECT_EQ(AppearanceSettings::load().settings.dark.id, QStringLiteral("midnight"));
    EXPECT_EQ(selected(sections->swatches("dark")), QStringList{"midnight"});

    clickSegment(sections->modePicker(), 0);
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("light"));
    // Choosing the light mode also switches the palette being edited, which matters for the colour
    // change further down.
    EXPECT_EQ(sections->palettePicker()->selection().toString(), QStringLiteral("light")) << "the edited palette follows the mode";

    QTest::mouseClick(sections->glassSwitch(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(AppearanceSettings::load().settings.glass);
    EXPECT_TRUE(sections->glassSwitch()->isChecked());
    // One save each for the theme, the mode and the glass switch.
    EXPECT_EQ(saves, 3);

    // A custom colour leaves the dark row with no theme of that id.
    clickSegment(sections->palettePicker(), 1);
    model->setColor("accent-primary", ConsoleColor::rgb(255, 0, 0));
    // A colour is sent only after a pause of 200 ms. Until the clock has moved that far there is
    // nothing for settle() to wait for.
    clock.advance(200ms);
    settle();
    ASSERT_EQ(AppearanceSettings::load().settings.dark.id, QStringLiteral("custom"));
    EXPECT_EQ(selected(sections->swatches("dark")), QStringList());
    EXPECT_EQ(selected(sections->swatches("light")), QStringList{"paper"});
}

TEST_F(Sections, AFailedChangeShowsInTheFooterAndTheControlsKeepTheStoredValues)
{
    // An unreadable file makes the model show the defaults and has each change refused.
    folder.write("appearance.json", "{ not json");
    make();
    clickSegment(sections->modePicker(), 0);
    // The click asked for light, but the picker shows the stored state, and that is still the
    // default dark.
    EXPECT_EQ(sections->modePicker()->selection().toString(), QStringLiteral("dark"));
    EXPECT_EQ(sections->footer()->text(), QStringLiteral("Could not read appearance.json. The original file is preserved."));
    EXPECT_EQ(sections->footer()->tone(), TextTone::destructive);
    EXPECT_EQ(folder.read("appearance.json"), QByteArray("{ not json"));
    QTest::mouseClick(sections->glassSwitch(), Qt::LeftButton);
    settle();
    // A clicked switch must return to the stored value once the change has failed.
    EXPECT_FALSE(sections->glassSwitch()->isChecked());
    EXPECT_EQ(saves, 0);
}

// Which palette is being edited is a matter of the page alone, so switching it changes the wells
// and creates no file.
TEST_F(Sections, ChoosingThePaletteToEditShowsItsColoursAndWritesNothing)
{
    make();
    EXPECT_EQ(sections->well("accent-primary")->color(), hex("#a78bfa"));
    clickSegment(sections->palettePicker(), 0);
    EXPECT_EQ(model->editingPalette(), QStringLiteral("light"));
    EXPECT_EQ(sections->well("accent-primary")->color(), hex("#6240bd"));
    EXPECT_FALSE(QFile::exists(folder.file("appearance.json")));
    EXPECT_EQ(saves, 0);
}

TEST_F(Sections, TheFoldedColourGroupsOpenOnTheirDisclosure)
{
    make();
    ColorDot *background = sections->well("bg-primary");
    ColorDot *red = sections->well("ansi-red");
    // The wells exist while their group is folded, so a test can find them before opening
    // anything.
    ASSERT_TRUE(background && red);
    // isVisibleTo() asks about the well relative to the window, so the answer depends on the
    // folding and not on whether the window itself is on screen.
    EXPECT_FALSE(background->isVisibleTo(window.get()));
    EXPECT_FALSE(red->isVisibleTo(window.get()));
    EXPECT_TRUE(sections->well("folder-icon")->isVisibleTo(window.get()));
    sections->interfaceDisclosure()->click();
    EXPECT_TRUE(background->isVisibleTo(window.get()));
    // Each disclosure opens its own group only, so the terminal colours stay folded.
    EXPECT_FALSE(red->isVisibleTo(window.get()));
    EXPECT_EQ(red->accessibleName(), QStringLiteral("red colour"));
}

TEST_F(Sections, ResetAsksFirstAndOnlyResetSendsIt)
{
    // A mode other than the default makes the reset visible, as it has to turn light into dark.
    storeMode("light");
    make();
    sections->resetButton()->click();
    ASSERT_TRUE(sections->isConfirmingReset());
    QMessageBox *box = sections->resetConfirmation();
    EXPECT_EQ(box->text(), QStringLiteral("Reset all appearance settings to the defaults?"));
    // Rejecting the question must close it and send nothing.
    box->reject();
    settle();
    EXPECT_FALSE(sections->isConfirmingReset());
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("light"));
    EXPECT_EQ(saves, 0);

    sections->resetButton()->click();
    box = sections->resetConfirmation();
    QAbstractButton *reset = nullptr;
    // Finds the button by its role, so its text can be checked separately below.
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
            reset = button;
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->text(), QStringLiteral("Reset"));
    reset->click();
    settle();
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("dark"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(sections->modePicker()->selection().toString(), QStringLiteral("dark"));
}

TEST_F(Sections, AWellSendsPicksAfterThePauseAndShowsTheStoredColour)
{
    make();
    ColorDot *accent = sections->well("accent-primary");
    accent->click();
    // There is one panel for all wells, shared through ColorPanelAnchor, so it outlives this
    // test's window.
    QColorDialog *panel = ColorPanelAnchor::shared().panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentColor(), hex("#a78bfa"));
    // Stored colours have six digits, so there is no place to keep an alpha value.
    EXPECT_FALSE(panel->testOption(QColorDialog::ShowAlphaChannel));
    // Two picks within the pause lead to a single save, and the later one, blue, is what gets
    // stored.
    panel->setCurrentColor(QColor(255, 0, 0));
    panel->setCurrentColor(QColor(0, 0, 255));
    EXPECT_EQ(accent->color(), hex("#a78bfa")) << "the well shows the stored colour while the user drags";
    // 199 ms is just short of the pause, and one more millisecond completes the 200.
    clock.advance(199ms);
    EXPECT_EQ(saves, 0);
    clock.advance(1ms);
    settle();
    EXPECT_EQ(AppearanceSettings::load().settings.dark.colors.value("accent-primary"), QStringLiteral("#0000ff"));
    EXPECT_EQ(accent->color(), QColor(0, 0, 255));
    EXPECT_EQ(saves, 1);
    panel->hide();
}

TEST_F(Sections, ThePanelLeftOpenReportsToNobodyOnceItsWellIsGone)
{
    make();
    const QString stored = AppearanceSettings::load().settings.dark.colors.value("accent-primary");
    sections->well("accent-primary")->click();
    QColorDialog *panel = ColorPanelAnchor::shared().panel();
    ASSERT_TRUE(panel);
    // Switching panes or the language rebuilds the sections while the panel stays open.
    delete sections;
    sections = nullptr;
    panel->setCurrentColor(QColor(255, 0, 0));
    // Well past the 200 ms pause, so a pick that was still waiting would have been sent by now.
    clock.advance(1s);
    settle();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(AppearanceSettings::load().settings.dark.colors.value("accent-primary"), stored);
    panel->hide();
}

// The panel reports changes of its current colour, and open() itself sets that colour. The
// starting colour (70, 80, 90) must therefore appear in neither list, and a later pick must reach
// only the handler given last.
TEST(ColorPanel, ASecondWellRetargetsThePanelWithoutReportingAColour)
{
    std::vector<QColor> first;
    std::vector<QColor> second;
    ColorPanelAnchor &anchor = ColorPanelAnchor::shared();
    anchor.open(QColor(10, 20, 30), {}, [&](const QColor &c) { first.push_back(c); });
    anchor.panel()->setCurrentColor(QColor(40, 50, 60));
    anchor.open(QColor(70, 80, 90), {}, [&](const QColor &c) { second.push_back(c); });
    EXPECT_EQ(anchor.panel()->currentColor(), QColor(70, 80, 90));
    anchor.panel()->setCurrentColor(QColor(1, 2, 3));
    EXPECT_EQ(first, std::vector<QColor>{QColor(40, 50, 60)});
    EXPECT_EQ(second, std::vector<QColor>{QColor(1, 2, 3)});
    anchor.panel()->hide();
}

TEST(ColorPanel, PlacementBesideTheWellWithinTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize panel(300, 400);
    struct Row
    {
        const char *name;
        QRectF well;
        QPoint expected;
    };
    // The panel goes 12 to the right of the well and level with its top: 100 + 20 + 12 = 132. It
    // is held back at the right edge (1920 - 300 = 1620), at the bottom (1080 - 400 = 680) and at
    // the top (0). To the left there is no limit, so -400 + 32 stays at -368.
    for (const Row &row : {Row{"beside", QRectF(100, 200, 20, 20), QPoint(132, 200)},
                           Row{"near the right edge", QRectF(1800, 200, 20, 20), QPoint(1620, 200)},
                           Row{"near the bottom", QRectF(100, 1000, 20, 20), QPoint(132, 680)},
                           Row{"above the top", QRectF(100, -50, 20, 20), QPoint(132, 0)},
                           Row{"left edge not limited", QRectF(-400, 200, 20, 20), QPoint(-368, 200)}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ColorPanelAnchor::placement(row.well, panel, screen), row.expected);
    }
}

TEST(ThemeSwatch, TheChosenThemeIsFramedInItsAccent)
{
    const ConsoleAppearance::Theme theme{"violet", "Violet", "dark", ConsoleColor::rgb(16, 16, 24), ConsoleColor::rgb(22, 22, 30),
                                         ConsoleColor::rgb(228, 228, 237), ConsoleColor::rgb(167, 139, 250)};
    // A chosen swatch has a border of width 2 in the theme's own accent, the last colour in the
    // list above.
    const ThemeSwatchLook chosen = ThemeSwatchLook::look(theme, true, {});
    EXPECT_EQ(chosen.border, QColor(167, 139, 250));
    EXPECT_DOUBLE_EQ(chosen.borderWidth, 2);
    const ThemeSwatchLook other = ThemeSwatchLook::look(theme, false, {});
    // The tolerance leaves room for an alpha rounded to one byte: 0.12 becomes 31 of 255, about
    // 0.1216. rgb() leaves alpha out, so the next line compares the colour alone.
    EXPECT_NEAR(other.border.alphaF(), 0.12, 0.002);
    EXPECT_EQ(other.border.rgb(), QColor(Qt::white).rgb());
    EXPECT_DOUBLE_EQ(other.borderWidth, 1);
    EXPECT_EQ(chosen.background, QColor(16, 16, 24));

    ThemeSwatch swatch(theme, true, {});
    EXPECT_EQ(swatch.accessibleName(), QStringLiteral("Violet"));
    // The selection is also given as text, so it does not depend on seeing the frame.
    EXPECT_EQ(swatch.accessibleDescription(), QStringLiteral("Selected"));
}

}
