/*
 * Drives the settings panes with mouse clicks and direct preference writes, then checks both the
 * widgets and the stored preferences. Tests build on WindowTest: preferences and recorder answers
 * that matter at opening are set first, open() makes the view, select() brings up a section, and
 * the pane is then fetched by its type. Where rows are rebuilt after a change, settle() runs
 * before they are read again. The sound tests also swap static folders and voices in SessionChime,
 * which outlive the fixture and so are put back at the end.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Settings/Views/AccentColorSwatch.h"
#include "Settings/Views/AppearancePane.h"
#include "Settings/Views/DeepSeekPricingPane.h"
#include "Settings/Views/GeneralPane.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/TrayLimitRows.h"
#include "Settings/Views/NotificationsPane.h"
#include "Settings/Views/SettingsView.h"
#include "Sound/SessionChime.h"
#include "SettingsWindowTesting.h"

#include <QFile>
#include <QTest>
#include <QTimeEdit>

namespace PanesTests {

using namespace SettingsTesting;

namespace {
// Starts each test with the appearance pane already selected and the preferences at their
// defaults, since the store's file lies in a new temporary directory.
class AppearancePaneTest : public WindowTest
{
protected:
    void SetUp() override
    {
        open();
        select(SettingsSection::appearance);
    }
    // Asked for anew at each use instead of being kept, so it follows whatever pane the view holds
    // now; it is null while another kind of pane is selected.
    AppearancePane *appearance() { return pane<AppearancePane>(); }
    // Drags a slider's knob to a value, as the pointer would.
    static void drag(SettingsSlider *slider, double value)
    {
        // Press and release both land where the knob would stand for the value, and no move is
        // sent in between. The slider works out that point itself, so the tests do not depend on
        // its width.
        QTest::mousePress(slider, Qt::LeftButton, {}, slider->knobCentre(value).toPoint());
        QTest::mouseRelease(slider, Qt::LeftButton, {}, slider->knobCentre(value).toPoint());
    }
    static void choose(SegmentedControl *control, int index)
    {
        // Indexes count from 0 in the order the segments are laid out; a click in the middle keeps
        // clear of the borders between them.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->segmentRect(index).center().toPoint());
    }
};
}

TEST_F(AppearancePaneTest, LimitSlidersKeepTheirBoundsShowCutPercentagesAndReset)
{
    EXPECT_EQ(appearance()->watchText()->text(), "50%");
    EXPECT_EQ(appearance()->criticalText()->text(), "70%");
    // Asks for 95% while the critical limit is still 70%. The watch limit stops one hundredth
    // below it, at 0.69.
    drag(appearance()->watchSlider(), 0.95);
    EXPECT_NEAR(preferences.watchLimit(), 0.69, 1e-9) << "held under the critical limit";
    EXPECT_EQ(appearance()->watchText()->text(), "69%");
    drag(appearance()->criticalSlider(), 1.0);
    EXPECT_EQ(appearance()->criticalText()->text(), "100%");
    // Puts both limits below their defaults. The default watch limit, 0.5, now lies above the
    // current critical limit, 0.3, so a reset that wrote watch first and had it held under
    // critical would not arrive at 0.5.
    preferences.criticalLimit.set(0.3);
    preferences.watchLimit.set(0.2);
    QTest::mouseClick(appearance()->resetLimitsButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(preferences.watchLimit(), 0.5);
    EXPECT_DOUBLE_EQ(preferences.criticalLimit(), 0.7);
    // The opposite direction: the default critical limit, 0.7, lies below the current watch limit,
    // 0.8. Together the two cases show that the reset does not depend on where the limits stood.
    preferences.criticalLimit.set(0.9);
    preferences.watchLimit.set(0.8);
    QTest::mouseClick(appearance()->resetLimitsButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(preferences.watchLimit(), 0.5);
    EXPECT_DOUBLE_EQ(preferences.criticalLimit(), 0.7);
}

TEST_F(AppearancePaneTest, ConditionalRowsFollowTheirSettingsAndKeepTheStoredValues)
{
    // isVisibleTo tells whether the row would show if the pane did, so the answer does not depend
    // on the window really being on a screen.
    EXPECT_FALSE(appearance()->dashedSwitch()->isVisibleTo(appearance()));
    // Stored while its row is still hidden, so the checks below prove that the hidden value is
    // kept and shows up with the row.
    preferences.weeklyRingDashed.set(true);
    choose(appearance()->weeklyRingPicker(), 1);
    EXPECT_EQ(preferences.weeklyRing(), WeeklyRing::inside);
    EXPECT_TRUE(appearance()->dashedSwitch()->isVisibleTo(appearance()));
    EXPECT_TRUE(appearance()->dashedSwitch()->isChecked());

    // Custom size: the slider at the kept scale; back to the preset keeps it.
    preferences.customNotchScale.set(0.875);
    choose(appearance()->sizeModePicker(), 1);
    EXPECT_TRUE(preferences.usesCustomNotchScale());
    EXPECT_TRUE(appearance()->scaleSlider()->isVisibleTo(appearance()));
    // 0.875 is 87.5 percent, which the readout rounds up to 88%.
    EXPECT_EQ(appearance()->scaleText()->text(), "88%");
    choose(appearance()->sizeModePicker(), 0);
    EXPECT_FALSE(appearance()->scaleSlider()->isVisibleTo(appearance()));
    EXPECT_DOUBLE_EQ(preferences.customNotchScale(), 0.875);

    // The edge moves the notch: its preference changes at once.
    choose(appearance()->edgePicker(), 2);
    EXPECT_EQ(preferences.notchEdge(), NotchEdge::top);
    // The store keeps the edge as a word, so the saved form is checked apart from the typed
    // preference.
    EXPECT_EQ(store.string("notchEdge"), QStringLiteral("top"));

    // Tray rows only with the tray presence.
    EXPECT_FALSE(appearance()->trayRows()->isVisibleTo(appearance()));
    choose(appearance()->presencePicker(), 1);
    EXPECT_TRUE(appearance()->trayRows()->isVisibleTo(appearance()));
}

TEST_F(AppearancePaneTest, APinnedDisplayThatIsGoneStaysChosenAsUnavailable)
{
    // Two displays share a name and differ only in identifier: the pin is looked up by identifier,
    // while the sentence shows the name.
    const QList<DisplayOption> displays{{"a", "Dell"}, {"b", "Dell"}};
    EXPECT_EQ(AppearancePane::displayExplanation(DisplayPreference::followActiveWindow(), displays),
              "Moves to the display containing the window receiving keyboard input.");
    EXPECT_EQ(AppearancePane::displayExplanation(DisplayPreference::display("b"), displays), "Pinned to Dell.");
    EXPECT_EQ(AppearancePane::displayExplanation(DisplayPreference::display("gone"), displays),
              "That display is disconnected. Quibcrest follows the active window until it returns.");

    // No connected screen has this identifier, so the picker has to show an entry for a display
    // that it cannot name.
    preferences.displayPreference.set(DisplayPreference::display("gone"));
    ChromeDropdown *picker = appearance()->displayPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->label(), "Unavailable display");
    picker->setOpen(true);
    picker->rows().first()->click(); // "Follow active window"
    Testing::drain();
    EXPECT_TRUE(preferences.displayPreference().isFollowActiveWindow());
    // Fetched again after the drain and not through the earlier pointer, so the check holds even
    // if the picker was rebuilt. The entry for the missing display must be gone once it is no
    // longer the choice.
    appearance()->displayPicker()->setOpen(true);
    for (ChromeRow *row : appearance()->displayPicker()->rows())
        EXPECT_NE(row->title(), "Unavailable display");
    appearance()->displayPicker()->setOpen(false);

    // All displays: no display picker, and the stored choice stays.
    preferences.displayPreference.set(DisplayPreference::display("x"));
    choose(appearance()->scopePicker(), 1);
    EXPECT_FALSE(appearance()->displayNote()->isVisibleTo(appearance()));
    EXPECT_EQ(preferences.displayPreference(), DisplayPreference::display("x"));
}

TEST_F(AppearancePaneTest, RecentreMovesTheNotchAndConfirmsForAMoment)
{
    QTest::mouseClick(appearance()->recentreButton(), Qt::LeftButton);
    EXPECT_EQ(recorder.calls, QStringList({"resetPosition"}));
    EXPECT_TRUE(appearance()->didRecentre());
    // The confirmation ends by itself, so events are pumped until the flag falls, for five seconds
    // at most.
    EXPECT_TRUE(Testing::pumpUntil([&] { return !appearance()->didRecentre(); }, std::chrono::seconds(5)));
}

TEST_F(AppearancePaneTest, SwatchesSelectTheAccentAndOnlyTheCircleTakesClicks)
{
    const QList<AccentColorSwatch *> swatches = appearance()->swatches();
    ASSERT_EQ(swatches.size(), 11);
    EXPECT_TRUE(swatches[0]->isSelected());
    EXPECT_EQ(swatches[0]->toolTip(), "Device accent color");
    EXPECT_EQ(swatches[4]->toolTip(), "#FFD400");
    // This point is inside the widget but outside its circle, so the accent has to stay as it was.
    // The click after it names no point and therefore lands in the middle of the widget.
    QTest::mouseClick(swatches[4], Qt::LeftButton, {}, QPoint(1, 1)); // a corner of the square
    EXPECT_EQ(preferences.accentColor(), AccentColorChoice::system);
    QTest::mouseClick(swatches[4], Qt::LeftButton);
    EXPECT_EQ(preferences.accentColor(), AccentColorChoice::yellow);
    // Choosing yellow must also take the mark off the device swatch, which was selected at the
    // start; exactly one swatch may stay selected.
    EXPECT_EQ(std::count_if(swatches.begin(), swatches.end(), [](AccentColorSwatch *s) { return s->isSelected(); }), 1);
    EXPECT_EQ(swatches[4]->accessibleDescription(), "Selected");

    ViewEnvironment env;
    // The look is computed without a widget, so each case can be asked for directly. The second
    // flag enlarges the disc to 1.15, unless the first one is set too, which holds it at 1.0.
    EXPECT_DOUBLE_EQ(AccentColorSwatch::look(AccentColorChoice::red, false, true, env).discScale, 1.15);
    EXPECT_DOUBLE_EQ(AccentColorSwatch::look(AccentColorChoice::red, true, true, env).discScale, 1.0);
    EXPECT_NEAR(AccentColorSwatch::look(AccentColorChoice::red, false, false, env).rim.alphaF(), 0.18, 0.01);
    // With less transparency the rim becomes more solid, from 0.18 to 0.35. The tolerance leaves
    // room for the rounding of a colour's alpha.
    env.setQuibcrestReduceTransparency(true);
    EXPECT_NEAR(AccentColorSwatch::look(AccentColorChoice::red, false, false, env).rim.alphaF(), 0.35, 0.01);
}

TEST_F(WindowTest, TrayRowsChooseProvidersFromTheDefaultChoice)
{
    // Both settings are needed for the checks below: without the tray presence the rows are
    // hidden, and with the limits off the group of provider switches is.
    preferences.appPresence.set(AppPresence::tray);
    preferences.showsLimitsInTray.set(true);
    open();
    ProviderSnapshot claude, codex, glm;
    claude.id = "claude";
    claude.displayName = "Claude";
    codex.id = "codex-work";
    codex.displayName = "Codex (work)";
    glm.id = "glm";
    glm.displayName = "GLM";
    // Offered before the appearance pane is selected, so the rows have their choices when they are
    // first looked at.
    view->state().offerTrayChoices({claude, codex, glm});
    select(SettingsSection::appearance);
    TrayLimitRows *rows = pane<AppearancePane>()->trayRows();
    const QList<ChromeSwitch *> switches = rows->providerSwitches();
    ASSERT_EQ(switches.size(), 2) << "GLM has no five-hour window";
    // Nothing has been stored yet, so both switches are on through the default choice alone.
    EXPECT_TRUE(switches[0]->isChecked());
    EXPECT_TRUE(switches[1]->isChecked());
    EXPECT_FALSE(rows->pastTwoNote()->isVisibleTo(rows));
    // Unticking one default stores the other, not an empty set.
    QTest::mouseClick(switches[0], Qt::LeftButton);
    EXPECT_EQ(preferences.trayProviders(), QSet<QString>({"codex-work"}));
    // Off: only the first switch and its note.
    QTest::mouseClick(rows->limitsSwitch(), Qt::LeftButton);
    EXPECT_FALSE(rows->group()->isVisibleTo(rows));
}

TEST_F(WindowTest, SoundRowsListTheSoundsHereAndKeepAMissingChoice)
{
    QTemporaryDir sounds;
    // Empty files are enough, because the list goes by file name: the text file is left out, and
    // the other two appear without their extensions.
    for (const char *name : {"beep.wav", "Chime.oga", "notes.txt"}) {
        QFile file(sounds.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The second folder is never created, so no theme sounds mix with the two files made above.
    SessionChime::setFolders(SessionChime::Folders{{sounds.path()}, sounds.filePath("no-theme")});
    QStringList played;
    // Notes which file was asked for and hands back a voice that starts without making a sound, so
    // the test needs no audio device. The closure refers to the local list, so it must not stay
    // installed after the test.
    SessionChime::setVoiceFactory([&](const QString &path, SessionChime::VoiceFailed, QString &) -> std::unique_ptr<SessionChime::Voice> {
        played.append(QFileInfo(path).fileName());
        struct Silent : SessionChime::Voice
        {
            bool start() override { return true; }
        };
        return std::make_unique<Silent>();
    });
    preferences.sessionEndSoundName.set("beep");
    open(false);
    select(SettingsSection::notifications);
    auto *notifications = pane<NotificationsPane>();
    const std::vector<SoundRow *> &rows = notifications->soundRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->entryLabels(), QStringList({"beep", "Chime"}));
    // No blocked sound was set in this test, so the second row holds its default, for which the
    // folder has no file.
    EXPECT_EQ(rows[1]->entryLabels(), QStringList({"Warning (missing)", "beep", "Chime"})) << "the stored name stays chosen, named for the user";
    EXPECT_EQ(rows[1]->picker()->label(), "Warning (missing)");
    EXPECT_EQ(rows[0]->playButton()->help(), "Play beep");

    // With the sound off the pickers are disabled, the play buttons still play.
    preferences.sessionEndSound.set(false);
    EXPECT_FALSE(rows[0]->picker()->isEnabled());
    QTest::mouseClick(rows[0]->playButton(), Qt::LeftButton);
    // Waits up to two seconds for the player before the list of played files is read.
    SessionChime::waitForPlayer(std::chrono::seconds(2));
    EXPECT_EQ(played, QStringList({"beep.wav"}));

    // Choosing another sound makes the missing entry go.
    rows[1]->picker()->setSelection("Chime");
    // The test sends the signal itself, standing in for a user's choice, right after setting the
    // selection that goes with it.
    emit rows[1]->picker()->selectionChanged("Chime");
    settle();
    EXPECT_EQ(preferences.sessionBlockedSoundName(), "Chime");
    EXPECT_EQ(rows[1]->entryLabels(), QStringList({"beep", "Chime"}));

    // Built without preview closures: no preview buttons; the peek picker follows its switch.
    EXPECT_EQ(notifications->previewResetButton(), nullptr);
    preferences.announceSessionEnd.set(false);
    EXPECT_FALSE(notifications->peekPicker()->isEnabled());
    EXPECT_EQ(notifications->peekNote()->text(), "Long enough to read the session's name and reach for it.");
    // An empty factory and no folders take the test's replacements away again; both are static and
    // would otherwise reach later tests.
    SessionChime::setVoiceFactory({});
    SessionChime::setFolders(std::nullopt);
}

TEST_F(WindowTest, SoundRowsNameTheSystemSoundsByWhatTheyAreForAndKeepTheirStoredNames)
{
    // One folder stands for the user's own sounds and the other for the desktop's sound theme, so
    // a name can be found in either.
    QTemporaryDir home, theme;
    for (const char *file : {"complete.oga", "dialog-warning.oga", "bell.oga", "dialog-error.oga"}) {
        QFile sound(theme.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    }
    QFile own(home.filePath("Ping.wav")); // the user's own "Ping" plays instead of the theme's bell
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    SessionChime::setFolders(SessionChime::Folders{{home.path()}, theme.path()});
    preferences.sessionEndSoundName.set("Glass");
    preferences.sessionBlockedSoundName.set("Sosumi"); // its theme file is not installed here
    open(false);
    select(SettingsSection::notifications);
    const std::vector<SoundRow *> &rows = pane<NotificationsPane>()->soundRows();
    ASSERT_EQ(rows.size(), 4u);
    // Five files give four entries, because the user's Ping.wav takes the place of the theme's
    // bell. The entries are sorted by the label shown and not by file name: dialog-error.oga comes
    // second, as "Error".
    EXPECT_EQ(rows[0]->entryLabels(), QStringList({"Complete", "Error", "Ping", "Warning"}));
    EXPECT_EQ(rows[0]->picker()->label(), "Complete");
    EXPECT_EQ(rows[0]->playButton()->help(), "Play Complete");
    EXPECT_EQ(rows[1]->entryLabels(), QStringList({"Question (missing)", "Complete", "Error", "Ping", "Warning"}));

    // Choosing by the shown name stores the name the settings always stored.
    rows[0]->picker()->setSelection("Funk");
    emit rows[0]->picker()->selectionChanged("Funk");
    settle();
    EXPECT_EQ(preferences.sessionEndSoundName(), "Funk");
    EXPECT_EQ(rows[0]->picker()->label(), "Warning");
    SessionChime::setFolders(std::nullopt);
}

TEST_F(WindowTest, PreviewButtonsRunTheirClosuresAsTheyAre)
{
    open(true);
    select(SettingsSection::notifications);
    auto *notifications = pane<NotificationsPane>();
    QTest::mouseClick(notifications->previewSessionButton(), Qt::LeftButton);
    QTest::mouseClick(notifications->previewWeeklyButton(), Qt::LeftButton);
    QTest::mouseClick(notifications->previewResetButton(), Qt::LeftButton);
    // The recorder notes calls in order, so comparing the whole list shows that each button ran
    // its own closure once and nothing else was asked for.
    EXPECT_EQ(recorder.calls, QStringList({"previewSession", "previewWeekly", "previewReset"}));
}

TEST_F(WindowTest, TheLoginSwitchShowsWhyTheDesktopRefused)
{
    open();
    select(SettingsSection::general);
    auto *general = pane<GeneralPane>();
    EXPECT_FALSE(general->problemNote()->isVisibleTo(general));
    // Written straight to the preference in place of a refused request. The note has to follow at
    // once, as no settle() comes before the checks.
    preferences.launchAtLoginProblem.set(QStringLiteral("Refused."));
    EXPECT_TRUE(general->problemNote()->isVisibleTo(general));
    EXPECT_EQ(general->problemNote()->text(), "Refused.");
}

TEST_F(WindowTest, TheDeepSeekPaneEditsTheStoredRule)
{
    open();
    select(SettingsSection::deepseek);
    auto *deepseek = pane<DeepSeekPricingPane>();
    // The default rule has two windows, the first starting at 01:00. An added window goes to the
    // end of the list and starts at 00:00.
    ASSERT_EQ(deepseek->windowRows().size(), 2);
    EXPECT_EQ(deepseek->windowRows()[0].start->time(), QTime(1, 0));
    QTest::mouseClick(deepseek->addButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(deepseek->windowRows().size(), 3);
    EXPECT_EQ(deepseek->windowRows()[2].start->time(), QTime(0, 0));
    // A start past the end snaps below it.
    deepseek->windowRows()[0].start->setTime(QTime(10, 0));
    // 10:00 would be minute 600. The stored start is minute 239 instead, which is 3 × 60 + 59, so
    // the field jumps to 03:59, the last minute before an end at 04:00.
    EXPECT_EQ(preferences.deepSeekPricingSchedule().windows[0].startMinute, 239);
    EXPECT_EQ(deepseek->windowRows()[0].start->time(), QTime(3, 59));
    // Saturday on, and the rule greyed while the display is off.
    QTest::mouseClick(deepseek->weekdayBoxes()[5], Qt::LeftButton);
    EXPECT_TRUE(preferences.deepSeekPricingSchedule().peakWeekdays.contains(7));
    QTest::mouseClick(deepseek->enabledSwitch(), Qt::LeftButton);
    EXPECT_FALSE(deepseek->ruleSection()->isEnabled());
    // The restore button still takes a click while the rule section is disabled. It has to undo
    // all the edits above: the added window, the moved start and the extra weekday.
    QTest::mouseClick(deepseek->restoreButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(preferences.deepSeekPricingSchedule(), DeepSeekPricing::Schedule::current());
}

} // namespace PanesTests
