/*
 * Tests the settings window as a whole: how the controller makes, hides, reuses and toggles it,
 * and how the sidebar, keyboard focus, language and fonts behave inside it. The controller's tests
 * start without a window, while the others mostly use the view that WindowTest opens directly.
 * Tests about focus make the window active by hand first, because a widget holds the keyboard
 * focus only in the active window. Changes that arrive through queued work are drained or settled
 * before they are checked.
 */
#include "DesignSystem/Typography.h"
#include "TestSupport/Installed.h"
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "Settings/Views/AccountRow.h"
#include "Settings/Views/AccountsPane.h"
#include "Settings/Views/AppearancePane.h"
#include "Settings/Views/GeneralPane.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsSidebar.h"
#include "Settings/Views/SettingsWindowController.h"
#include "SettingsWindowTesting.h"
#include "TestSupport/AppLanguageScope.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace SettingsWindowTests {

using namespace SettingsTesting;

namespace {
// Makes a controller but does not show it, so a test can watch the window come into being. The
// pointer is moved away here because open(), which otherwise does so, is not used; the desktop is
// replaced before anything is shown.
class ControllerTest : public WindowTest
{
protected:
    std::unique_ptr<SettingsWindowController> controller;

    void SetUp() override
    {
        QCursor::setPos(5000, 5000);
        recorder.rows = {usage("claude", account())};
        controller = std::make_unique<SettingsWindowController>(preferences, recorder.actions(), nullptr, nullptr, nullptr);
        controller->setDesktop(recorder.desktop());
    }
    void TearDown() override { controller.reset(); }
};
}

TEST_F(ControllerTest, OneWindowMadeAtTheFirstShowHiddenOnCloseAndBroughtBackAsItWas)
{
    EXPECT_EQ(controller->window(), nullptr);
    controller->show();
    SettingsWindow *window = controller->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->size(), QSize(860, 600));
    // Equal minimum and maximum sizes are what fix the window's size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_EQ(window->windowTitle(), "Quibcrest Settings");
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint) << "the desktop's own title bar";

    // Moves off the section the window opens with, so that finding this one again after closing
    // and showing proves the state was kept.
    controller->view()->selectSection(SettingsSection::notifications);
    window->close();
    Testing::drain();
    EXPECT_FALSE(window->isVisible());
    controller->show();
    EXPECT_EQ(controller->window(), window) << "reused, not made again";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(controller->view()->state().selection(), SettingsSection::notifications);

    // A window left where no screen is any more comes back on one.
    window->move(-20000, -20000);
    controller->show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.intersects(window->frameGeometry()));
}

// With the console, the window names the application after it.
TEST_F(WindowTest, TheWindowNamesTheApplicationQuibdeckWithTheConsole)
{
    // The expected texts are English, so the language is held to English while this object lives.
    Testing::AppLanguageScope english("en");
    for (const bool console : {false, true}) {
        // Made afresh in each pass, because the controller takes the actions by move. The closure
        // copies the loop's value and so does not depend on the loop variable.
        SettingsActions actions = recorder.actions();
        actions.hasConsole = [console] { return console; };
        SettingsWindowController controller(preferences, std::move(actions), nullptr, nullptr, nullptr);
        controller.setDesktop(recorder.desktop());
        controller.show();
        const QString name = console ? "Quibdeck" : "Quibcrest";
        EXPECT_EQ(controller.window()->windowTitle(), name + " Settings");
        SettingsSidebar *sidebar = controller.view()->sidebar();
        EXPECT_EQ(sidebar->nameText()->text(), name);
        EXPECT_EQ(sidebar->quitRow()->text(), "Quit " + name);
        EXPECT_EQ(sidebar->versionText()->text(), name + " " + SettingsSidebar::appVersion());
    }
}

TEST_F(ControllerTest, TheNotchControlClosesOnlyAnActiveWindow)
{
    // With no window yet, toggling has to make and show one.
    controller->toggle();
    ASSERT_TRUE(controller->window()->isVisible());
    // Made active by hand and then asserted, because the next toggle hides the window only if it
    // is active.
    QApplication::setActiveWindow(controller->window());
    ASSERT_TRUE(controller->window()->isActiveWindow());
    controller->toggle();
    EXPECT_FALSE(controller->window()->isVisible());
    // Hidden now, so the same call shows it again.
    controller->toggle();
    EXPECT_TRUE(controller->window()->isVisible());
}

TEST_F(ControllerTest, OpeningLeavesNoTextFieldFocusedAndAClickAwayEndsEditing)
{
    controller->show();
    SettingsWindow *window = controller->window();
    QApplication::setActiveWindow(window);
    controller->view()->selectSection(SettingsSection::ollama); // no store: an empty pane
    controller->view()->selectSection(SettingsSection::accounts);
    Testing::drain();
    auto *field = window->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // Asserted first, since the later check that the focus is gone would mean nothing if the field
    // had never had it.
    ASSERT_TRUE(field->hasFocus());
    controller->show();
    Testing::drain();
    EXPECT_FALSE(field->hasFocus()) << "show() leaves no text field focused";

    // A click close to the field keeps editing; one elsewhere in the window ends it, after the
    // click was delivered.
    field->setFocus();
    QWidget *title = controller->view()->paneFrame()->titleText();
    // Two pixels past the field's right edge: outside the field, but near enough to count as still
    // editing it.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() + 2, 2));
    Testing::drain();
    EXPECT_TRUE(field->hasFocus());
    QTest::mouseClick(title, Qt::LeftButton);
    // The field gives up the focus only when queued work runs, after the click has reached its
    // target.
    Testing::drain();
    EXPECT_FALSE(field->hasFocus());
}

TEST_F(WindowTest, TheSidebarSelectsExpandsCountsAndQuits)
{
    preferences.connectedProviders.set({"claude", "glm"});
    recorder.rows = {usage("claude"), usage("glm"), usage("kimi")};
    open();
    settle();
    SettingsSidebar *sidebar = view->sidebar();
    // Three rows are listed and two of them are connected; the badge counts the connected ones.
    EXPECT_EQ(sidebar->countBadge()->text(), "2");
    EXPECT_TRUE(sidebar->row(SettingsSection::accounts)->isSelected());
    ASSERT_TRUE(qobject_cast<AccountsPane *>(view->pane()));

    // Collapsing hides the provider panes' rows but keeps a selected one's pane.
    QTest::mouseClick(sidebar->row(SettingsSection::ollama), Qt::LeftButton);
    settle();
    EXPECT_EQ(view->state().selection(), SettingsSection::ollama);
    EXPECT_EQ(view->paneFrame()->titleText()->text(), "Ollama");
    EXPECT_EQ(view->paneFrame()->subtitleText()->text(), "Models running in Ollama on this computer.");
    QTest::mouseClick(sidebar->chevron(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(view->state().accountsExpanded());
    // Collapsing is written to the store as well as held in the state, so it can outlast the
    // window.
    EXPECT_EQ(store.boolValue(SettingsState::accountsExpandedKey), false);
    EXPECT_FALSE(sidebar->row(SettingsSection::ollama)->isVisible());
    EXPECT_EQ(view->state().selection(), SettingsSection::ollama);
    view->selectSection(SettingsSection::deepseek);
    EXPECT_TRUE(view->state().accountsExpanded()) << "selecting a provider pane expands the entry";

    // Selecting the accounts reads the rows again; selecting it again does nothing.
    const int calls = recorder.providersCalls;
    QTest::mouseClick(sidebar->row(SettingsSection::accounts), Qt::LeftButton);
    EXPECT_EQ(recorder.providersCalls, calls + 1);
    QTest::mouseClick(sidebar->row(SettingsSection::accounts), Qt::LeftButton);
    EXPECT_EQ(recorder.providersCalls, calls + 1);

    preferences.connectedProviders.set({"claude", "glm", "kimi"});
    settle();
    EXPECT_EQ(sidebar->countBadge()->text(), "3");
    QTest::mouseClick(sidebar->quitRow(), Qt::LeftButton);
    // The whole list is compared, so this also shows that no earlier step signed in or out or
    // asked for anything else.
    EXPECT_EQ(recorder.calls, QStringList({"quit"}));
}

TEST_F(WindowTest, EveryControlIsReachedByTheKeyboard)
{
    preferences.connectedProviders.set({"claude"});
    recorder.rows = {usage("claude"), usage("ollama")};
    open();
    view->window()->activateWindow();
    // Key events go to the focused widget, and there is none unless the window is active.
    QApplication::setActiveWindow(view.get());
    settle();
    // Tab walks from the sidebar into the pane and through its switches, fields and buttons.
    QSet<QWidget *> reached;
    view->sidebar()->row(SettingsSection::accounts)->setFocus(Qt::TabFocusReason);
    // Sixty steps are meant to be more than the walk needs; going round again does no harm, as the
    // set ignores repeats. A pane with many more stops would need a higher bound.
    for (int i = 0; i < 60; ++i) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto *accounts = pane<AccountsPane>();
    EXPECT_TRUE(reached.contains(view->sidebar()->row(SettingsSection::general)));
    EXPECT_TRUE(reached.contains(view->sidebar()->quitRow()));
    EXPECT_TRUE(reached.contains(accounts->row("claude")->toggle()));
    EXPECT_TRUE(reached.contains(accounts->row("ollama")->toggle()));
    EXPECT_TRUE(reached.contains(accounts->row("ollama")->findChild<QLineEdit *>()));

    // Space toggles a switch; Return on a sidebar row selects its section.
    accounts->row("ollama")->toggle()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(accounts->row("ollama")->toggle(), Qt::Key_Space);
    EXPECT_TRUE(preferences.isConnected("ollama"));
    settle();
    view->sidebar()->row(SettingsSection::general)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view->sidebar()->row(SettingsSection::general), Qt::Key_Return);
    // Polled instead of checked at once, as the pane may be replaced only after the key press has
    // been handled.
    EXPECT_TRUE(Testing::pumpUntil([&] { return qobject_cast<GeneralPane *>(view->pane()) != nullptr; }));
}

TEST_F(WindowTest, ANewLanguageRedrawsTheWindowAndKeepsItsState)
{
    Testing::AppLanguageScope english("en");
    recorder.rows = {usage("claude", account())};
    open();
    select(SettingsSection::appearance);
    EXPECT_EQ(view->paneFrame()->titleText()->text(), "Appearance");
    EXPECT_EQ(view->sidebar()->row(SettingsSection::accounts)->title(), "Accounts");

    preferences.language.set(AppLanguage::german);
    settle();
    EXPECT_EQ(view->state().selection(), SettingsSection::appearance) << "the selection stays";
    EXPECT_NE(view->paneFrame()->titleText()->text(), "Appearance");
    // Compared with the translation table, so no German text is written here. The check before it
    // is needed too: if the lookup handed back the English text, this one alone would still pass.
    EXPECT_EQ(view->paneFrame()->titleText()->text(), L10n::t("Appearance", L10n::locale()));
    EXPECT_NE(view->sidebar()->row(SettingsSection::accounts)->title(), "Accounts");
    EXPECT_EQ(view->sidebar()->row(SettingsSection::deepseek)->title(), "DeepSeek") << "provider names stay";
    // Fetched after the language change, so it is the pane on show now and not one the redraw may
    // have replaced.
    auto *appearance = pane<AppearancePane>();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(appearance->languagePicker()->selection().toString(), "de");
}

TEST_F(WindowTest, TabReachesEveryControlOfEveryPane)
{
    recorder.rows = {usage("claude", account())};
    open();
    view->window()->activateWindow();
    QApplication::setActiveWindow(view.get());
    settle();
    // The kinds of widget that must be reachable by Tab. A new kind of control has to be added
    // here, or the test passes over it in silence.
    const auto isControl = [](QWidget *w) {
        return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
               qobject_cast<QAbstractSlider *>(w) || qobject_cast<SegmentedControl *>(w) ||
               qobject_cast<ChromeDropdown *>(w) || qobject_cast<SettingsSlider *>(w);
    };
    for (SettingsSection section : {SettingsSection::accounts, SettingsSection::deepseek, SettingsSection::customEndpoints,
                                    SettingsSection::appearance, SettingsSection::notifications, SettingsSection::general}) {
        SCOPED_TRACE(SettingsSections::title(section).toStdString());
        select(section);
        QSet<QWidget *> reached;
        QApplication::setActiveWindow(view.get());
        // Each walk starts at the section's own sidebar row, so it does not depend on where the
        // last one ended.
        view->sidebar()->row(section)->setFocus(Qt::TabFocusReason);
        // Stops early if a step leaves nothing focused, which the assertion after the loop then
        // reports. Otherwise it takes 150 steps, enough to go round more than once in a small
        // pane.
        for (int i = 0; i < 150 && QApplication::focusWidget(); ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // A control counts as reached if the focus was on it or on something inside it, because a
        // composite control may pass the focus to a child.
        const auto wasReached = [&](QWidget *w) {
            for (QWidget *r : reached)
                if (r && (r == w || w->isAncestorOf(r)))
                    return true;
            return false;
        };
        for (QWidget *w : view->pane()->findChildren<QWidget *>()) {
            // Tab skips hidden and disabled widgets, so they are not expected among those reached.
            if (!isControl(w) || !w->isVisibleTo(view.get()) || !w->isEnabled())
                continue;
            // A control inside another one (a segment of a picker) is reached through it.
            bool inner = false;
            // Climbs from the widget to the pane, looking for an enclosing control. The pane
            // itself is not tested, and a null parent ends the climb as well.
            for (QWidget *p = w->parentWidget(); p && p != view->pane(); p = p->parentWidget())
                inner = inner || isControl(p);
            if (inner)
                continue;
            EXPECT_TRUE(wasReached(w)) << w->metaObject()->className() << " " << w->accessibleName().toStdString() << " "
                                       << w->objectName().toStdString();
        }
    }
}

TEST_F(WindowTest, EveryPaneSetsItsTextInTheInterfaceFont)
{
    // Without the font installed Qt would fall back to another family and the comparison would
    // fail for a reason outside the code, so the test is skipped.
    QUIB_SKIP_UNLESS_INSTALLED(QFontDatabase::families().contains(QString::fromLatin1(interfaceFamily)),
                               "the Inter font (package fonts-inter)");
    open();
    for (const SettingsSection section : {SettingsSection::accounts, SettingsSection::appearance,
                                          SettingsSection::notifications, SettingsSection::general}) {
        select(section);
        // Searches the whole view and not just the pane, so the sidebar and the frame are checked
        // again with each section.
        for (QWidget *widget : view->findChildren<QWidget *>()) {
            // QFontInfo tells which font is really used, whereas the widget's own font would only
            // repeat the family that was asked for.
            const QFontInfo font(widget->font());
            // The readouts that are meant to be monospaced, and scroll bars, which show no text.
            if (font.fixedPitch() || qobject_cast<QScrollBar *>(widget))
                continue;
            EXPECT_EQ(font.family().toStdString(), interfaceFamily)
                << int(section) << " " << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

} // namespace SettingsWindowTests
