/*
 * Checks the tab bar that sits over the terminals, from plain text and colour rules up to clicks,
 * menus, renaming and animation on a live widget. The first tests call free functions with small
 * tables of inputs. The later ones use Fixture, which holds a terminal store and builds a bar over
 * it in show(); events sent to the widgets change the store, and the tests then compare store and
 * bar. Requests to close a terminal or show the editor end in recording callbacks instead. Holding
 * and pulsing are stepped by hand, so those checks do not wait for real time.
 */
#include "ConsoleTerminals.h"

#include "Console/Views/TerminalTabBar.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace TerminalTabBarTests {

TEST(TerminalTabTexts, ShortcutsCloseAndEditorHelpsUseLinuxKeys)
{
    // The argument is a zero-based position and the key is one higher, so 0 gives 1 and 8 gives 9.
    // Positions 9 and -1 lie just outside that range and give an empty text, not a wrong key.
    EXPECT_EQ(TerminalTabs::shortcutHelp(0), QStringLiteral("Ctrl+Shift+1"));
    EXPECT_EQ(TerminalTabs::shortcutHelp(8), QStringLiteral("Ctrl+Shift+9"));
    EXPECT_EQ(TerminalTabs::shortcutHelp(9), QString());
    EXPECT_EQ(TerminalTabs::shortcutHelp(-1), QString());
    EXPECT_EQ(TerminalTabs::closeHelp(QStringLiteral("build")), QStringLiteral("Close build (Ctrl+Shift+W)"));
    EXPECT_EQ(TerminalTabs::showEditorHelp(3), QStringLiteral("Show Editor (3 open)"));

    struct Row
    {
        bool hidden;
        qsizetype editors;
        bool shown;
    };
    // The four rows are the full truth table of hidden against having editors. Only a hidden
    // editor with at least one open tab gets the button.
    for (const Row row : {Row{true, 2, true}, Row{true, 0, false}, Row{false, 2, false}, Row{false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << row.hidden << " " << row.editors);
        EXPECT_EQ(TerminalTabs::showsEditorButton(row.hidden, row.editors), row.shown);
    }
}

TEST(TerminalTabTexts, TheAgentDotHelpNamesOnlyAgentsTheCatalogKnows)
{
    // The id is turned into the catalog's display name, so "claude" reads "Claude Code". An
    // unknown id and no id at all both give nullopt, which is distinct from an empty text.
    EXPECT_EQ(TerminalTabs::activityHelp(QStringLiteral("claude"), true), QStringLiteral("Claude Code running"));
    EXPECT_EQ(TerminalTabs::activityHelp(QStringLiteral("claude"), false), QStringLiteral("Claude Code idle"));
    EXPECT_EQ(TerminalTabs::activityHelp(QStringLiteral("no-such-agent"), true), std::nullopt);
    EXPECT_EQ(TerminalTabs::activityHelp(std::nullopt, true), std::nullopt);
    // The room for the dot follows the agent id, known or not.
    EXPECT_EQ(TerminalTabs::iconWidth(QStringLiteral("no-such-agent")), 8);
    // Only a missing id gives back the width. The unknown agent above still reserves 8, although
    // activityHelp has no text for it.
    EXPECT_EQ(TerminalTabs::iconWidth(std::nullopt), 0);
}

TEST(TerminalTabTexts, CommittingARenameKeepsAutomaticNamesAndIgnoresACancelledField)
{
    using TerminalTabs::RenameOutcome;
    // One call to commitRename: whether the tab is in rename mode, the custom name if there is
    // one, the name the field started with, and the text at the moment of committing.
    struct Row
    {
        bool renaming;
        std::optional<QString> custom;
        const char *current, *edited;
        RenameOutcome outcome;
    };
    // Rename mode is checked first, so the first row is ignored although its text differs. The
    // comparison is exact: "Terminal 1 " with a trailing space is a rename, while the same text
    // without it just finishes and leaves the name automatic. A blank text is passed on as a
    // rename too.
    const Row rows[] = {
        {false, std::nullopt, "Terminal 1", "other", RenameOutcome::ignore},
        {true, std::nullopt, "Terminal 1", "Terminal 1", RenameOutcome::finish},
        {true, std::nullopt, "Terminal 1", "Terminal 1 ", RenameOutcome::rename},
        {true, std::nullopt, "Terminal 1", "build", RenameOutcome::rename},
        // A custom name equal to the text is handed on: the store trims and keeps it.
        {true, QStringLiteral("build"), "build", "build", RenameOutcome::rename},
        {true, QStringLiteral("build"), "build", "  ", RenameOutcome::rename},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.edited);
        EXPECT_EQ(TerminalTabs::commitRename(row.renaming, row.custom, QString::fromUtf8(row.current),
                                             QString::fromUtf8(row.edited)),
                  row.outcome);
    }
}

TEST(ActivityDotLook, RunningIsTheSuccessColourWithARingUnlessMotionIsReduced)
{
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light);
        const ChromePalette palette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
        const ActivityDotLook running = ActivityDotLook::look(true, false, palette);
        EXPECT_EQ(running.colour, palette.success);
        EXPECT_TRUE(running.ring);
        EXPECT_EQ(running.accessibleName, QStringLiteral("Running"));
        // The second argument is reduced motion; it takes the ring away even while the agent runs.
        EXPECT_FALSE(ActivityDotLook::look(true, true, palette).ring);
        const ActivityDotLook idle = ActivityDotLook::look(false, false, palette);
        EXPECT_FALSE(idle.ring);
        // rgb() leaves the alpha out, so the ink colour and its opacity are checked separately.
        // The opacity depends on the palette: 0.6 on the light one and 0.5 on the other.
        EXPECT_EQ(idle.colour.rgb(), palette.ink.rgb());
        EXPECT_NEAR(idle.colour.alphaF(), light ? 0.6 : 0.5, 0.002);
        EXPECT_EQ(idle.accessibleName, QStringLiteral("Idle"));
    }

    // The ring starts on the dot at 0.6 and has grown past it, fading, half way.
    ActivityDotLook look = ActivityDotLook::look(true, false, ChromePalette::settings());
    // A fixed opaque green replaces the palette colour, so the pixel checks below do not depend on
    // the theme.
    look.colour = QColor(0, 200, 0);
    const auto drawn = [&](double progress) {
        return Render::paint(QSizeF(16, 16), [&](QPainter &painter) { look.paint(painter, QPointF(8, 8), progress); });
    };
    const QImage start = drawn(0);
    EXPECT_EQ(Render::at(start, QPointF(8, 8)).green(), 200);
    // The point is 5 from the centre. At progress 0 the ring has the dot's radius of 3 and ends at
    // x = 11, so x = 13 is still transparent.
    EXPECT_EQ(Render::at(start, QPointF(13, 8)).alpha(), 0);
    const QImage middle = drawn(0.5);
    // Radius 3 × (1 + 1.4 × 0.5) = 5.1: ink at 4.5 pt, at 0.6 × 0.5.
    EXPECT_NEAR(Render::at(middle, QPointF(12.5, 8)).alphaF(), 0.3, 0.03);
    // At progress 1 the radius is 3 × 2.4 = 7.2, which reaches well past this point at 4.5. It is
    // transparent because the ring has faded to 0.6 × 0, not because the ring is too small.
    EXPECT_EQ(Render::at(drawn(1), QPointF(12.5, 8)).alpha(), 0);
}

// The store, the bar over it and what its actions were asked to do.
struct Fixture : ConsoleTerminals::Terminals
{
    // Sessions the bar asked to close, in the order asked. Recording is all that happens: they
    // stay in the store.
    QList<TerminalSession *> closed;
    int showEditor = 0;
    std::unique_ptr<TerminalTabBar> bar;

    // The bar goes first, while the store, toaster and clock it was built with, and the members
    // its actions write to, still exist.
    ~Fixture() { bar.reset(); }

    // Builds a new bar over the current store and replaces an earlier one, so references from a
    // previous call are no longer valid. The actions capture this, which ties the bar to this
    // Fixture object. The environment is passed in at construction, so a test that needs reduced
    // motion has to set it before calling.
    TerminalTabBar &show(ViewEnvironment env = {})
    {
        TerminalTabBar::Actions actions{[this](TerminalSession *session) { closed << session; },
                                        [this] { ++showEditor; }};
        bar = std::make_unique<TerminalTabBar>(*store, toaster, std::move(actions), env, clock);
        bar->resize(900, 38);
        QCursor::setPos(3000, 3000);
        bar->show();
        Testing::drain();
        return *bar;
    }

    // Reads the titles from the strip, not from the store, so a comparison covers both what is
    // drawn on the tabs and their order.
    QStringList titles() const
    {
        QStringList list;
        for (const auto &[id, tab] : bar->strip()->tabs())
            list << tab->row()->title();
        return list;
    }
};

TEST(TerminalTabBar, OneTabPerTerminalWithItsShortcutAndTheActiveOneSelected)
{
    Fixture f;
    QList<TerminalSession *> sessions;
    // Ten terminals are one more than the nine shortcuts, so the last tab must show no shortcut.
    // It is also the active one, because opening a terminal activates it.
    for (int i = 0; i < 10; ++i)
        sessions << f.open();
    TerminalTabBar &bar = f.show();
    ASSERT_EQ(bar.strip()->tabs().size(), 10u);
    EXPECT_EQ(f.titles().first(), QStringLiteral("Terminal 1"));
    EXPECT_EQ(f.titles().last(), QStringLiteral("Terminal 10"));
    EXPECT_EQ(bar.tab(sessions[0])->toolTip(), QStringLiteral("Ctrl+Shift+1"));
    EXPECT_EQ(bar.tab(sessions[8])->toolTip(), QStringLiteral("Ctrl+Shift+9"));
    EXPECT_EQ(bar.tab(sessions[9])->toolTip(), QString());
    EXPECT_EQ(bar.tab(sessions[9])->closeButton()->help(), QStringLiteral("Close Terminal 10 (Ctrl+Shift+W)"));
    EXPECT_EQ(bar.strip()->selection(), sessions[9]->id());

    // The click has to travel from the row to the store and back to the strip, so the active
    // session, the selection and both tabs' own state are checked.
    QTest::mouseClick(bar.tab(sessions[2])->row(), Qt::LeftButton);
    EXPECT_EQ(f.store->active(), sessions[2]);
    EXPECT_EQ(bar.strip()->selection(), sessions[2]->id());
    EXPECT_TRUE(bar.tab(sessions[2])->isSelected());
    EXPECT_FALSE(bar.tab(sessions[9])->isSelected());
}

TEST(TerminalTabBar, ThePlusButtonOpensATerminalAndHoldingItOffersTheShells)
{
    Fixture f;
    f.open();
    TerminalTabBar &bar = f.show();
    EXPECT_EQ(bar.newTerminalButton()->help(), QStringLiteral("New Terminal (Ctrl+Shift+T). Hold for a shell."));
    // A click presses and releases without the clock moving, so the hold delay never runs out and
    // one terminal opens.
    QTest::mouseClick(bar.newTerminalButton(), Qt::LeftButton);
    ASSERT_EQ(f.store->visible().size(), 2);
    EXPECT_EQ(bar.strip()->selection(), f.store->visible().last()->id());
    EXPECT_EQ(bar.strip()->tabs().size(), 2u);

    // Held: the menu opens and the release that follows creates nothing.
    QTest::mousePress(bar.newTerminalButton(), Qt::LeftButton);
    EXPECT_EQ(bar.newTerminalButton()->menu(), nullptr);
    // The menu is still null after the press. Moving the clock by exactly holdDelay is enough to
    // open it while the button is down.
    f.clock.advance(NewTerminalButton::holdDelay);
    QMenu *menu = bar.newTerminalButton()->menu();
    ASSERT_NE(menu, nullptr);
    QTest::mouseRelease(bar.newTerminalButton(), Qt::LeftButton);
    EXPECT_EQ(f.store->visible().size(), 2);

    const QList<QAction *> items = menu->actions();
    // Separators are kept as "-" so that a position in titles is the same position in items; the
    // lookup of "Bash" below depends on this.
    QStringList titles;
    for (QAction *item : items)
        titles << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QStringList expected{QStringLiteral("New Terminal"), QStringLiteral("-")};
    for (const TerminalStore::Shell &shell : TerminalStore::availableShells())
        expected << shell.name;
    EXPECT_EQ(titles, expected);
    ASSERT_TRUE(expected.contains(QStringLiteral("Bash")));
    items.at(titles.indexOf(QStringLiteral("Bash")))->trigger();
    ASSERT_EQ(f.store->visible().size(), 3);
    // The new terminal runs the shell chosen.
    const qint64 pid = f.store->visible().last()->view()->processId();
    // The exe link in /proc names the program the process is really running. Both sides are
    // resolved to canonical paths, since /bin may itself be a link.
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath(),
              QFileInfo(QStringLiteral("/bin/bash")).canonicalFilePath());
    menu->close();
}

TEST(TerminalTabBar, AtTheLimitANewTerminalIsAFailureToast)
{
    Fixture f;
    for (int i = 0; i < 10; ++i)
        f.open();
    TerminalTabBar &bar = f.show();
    QTest::mouseClick(bar.newTerminalButton(), Qt::LeftButton);
    EXPECT_EQ(f.store->visible().size(), 10);
    EXPECT_EQ(bar.strip()->tabs().size(), 10u);
    ASSERT_TRUE(f.toaster.current());
    EXPECT_EQ(f.toaster.current()->text, QStringLiteral("Maximum terminal limit (10) reached for this project"));
    EXPECT_FALSE(f.toaster.current()->success);

    // A shell that is not offered is refused the same way.
    bar.createTerminal(QStringLiteral("/bin/no-such-shell"));
    // With ten terminals open, the limit is reported even for a shell that is not allowed, so the
    // limit takes precedence. The empty store of g below is needed to reach the message about the
    // shell.
    EXPECT_EQ(f.toaster.current()->text, QStringLiteral("Maximum terminal limit (10) reached for this project"));
    Fixture g;
    g.show().createTerminal(QStringLiteral("/bin/no-such-shell"));
    ASSERT_TRUE(g.toaster.current());
    EXPECT_EQ(g.toaster.current()->text, QStringLiteral("Shell not allowed: /bin/no-such-shell"));
    EXPECT_TRUE(g.store->visible().isEmpty());
}

TEST(TerminalTabBar, RenamingInPlaceCommitsOnReturnOrFocusLossAndEscapeKeepsTheName)
{
    Fixture f;
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    TerminalTabBar &bar = f.show();
    // Keyboard focus needs an active window, and the focus checks further down rely on it.
    bar.activateWindow();

    // A double click as the window system delivers it: the first click activates, the second
    // opens the field with the name.
    TerminalTab *tab = bar.tab(first);
    QTest::mouseClick(tab->row(), Qt::LeftButton);
    EXPECT_FALSE(tab->isRenaming());
    QTest::mousePress(tab->row(), Qt::LeftButton);
    QTest::mouseDClick(tab->row(), Qt::LeftButton);
    QTest::mouseRelease(tab->row(), Qt::LeftButton);
    EXPECT_EQ(f.store->active(), first);
    ASSERT_TRUE(tab->isRenaming());
    EXPECT_EQ(tab->nameField()->text(), QStringLiteral("Terminal 1"));
    EXPECT_EQ(tab->nameField()->placeholderText(), QStringLiteral("Name"));
    EXPECT_EQ(tab->sizeHint().width(), 140);

    // Escape: the tab as it was, and the focus it loses on the way commits nothing.
    QTest::keyClicks(tab->nameField(), QStringLiteral("x"));
    QTest::keyClick(tab->nameField(), Qt::Key_Escape);
    EXPECT_FALSE(tab->isRenaming());
    // The tab has already left rename mode here, which is the case commitRename answers with
    // ignore. Otherwise the typed "x" could become the name.
    tab->nameField()->clearFocus();
    EXPECT_EQ(first->customName(), std::nullopt);
    EXPECT_EQ(first->name(), QStringLiteral("Terminal 1"));

    // Return on the untouched automatic name keeps it automatic.
    tab->startRenaming();
    QTest::keyClick(tab->nameField(), Qt::Key_Return);
    EXPECT_FALSE(tab->isRenaming());
    EXPECT_EQ(first->customName(), std::nullopt);

    // A new name, then a blank one that gives the automatic name back.
    tab->renameAction()->trigger();
    tab->nameField()->setText(QStringLiteral("  build "));
    QTest::keyClick(tab->nameField(), Qt::Key_Return);
    // The spaces around "  build " are gone: the field's text is handed on as typed and trimmed
    // when it is stored.
    EXPECT_EQ(first->customName(), QStringLiteral("build"));
    EXPECT_EQ(bar.tab(first)->row()->title(), QStringLiteral("build"));
    EXPECT_EQ(bar.tab(first)->closeButton()->help(), QStringLiteral("Close build (Ctrl+Shift+W)"));
    bar.tab(first)->startRenaming();
    bar.tab(first)->nameField()->setText(QStringLiteral("   "));
    // Enter on the keypad is a different key code from Return and has to commit as well.
    QTest::keyClick(bar.tab(first)->nameField(), Qt::Key_Enter);
    EXPECT_EQ(first->customName(), std::nullopt);
    EXPECT_EQ(first->name(), QStringLiteral("Terminal 1"));

    // Clicking elsewhere commits.
    bar.tab(second)->startRenaming();
    // The field must hold the focus before it can lose it. clearFocus does nothing on a widget
    // without focus, and then nothing would commit.
    Testing::drain();
    bar.tab(second)->nameField()->setText(QStringLiteral("server"));
    bar.tab(second)->nameField()->clearFocus();
    Testing::drain();
    EXPECT_FALSE(bar.tab(second)->isRenaming());
    EXPECT_EQ(second->customName(), QStringLiteral("server"));

    // Both clicks of a double click handled in one go: the focus the first one's activation
    // gives the terminal later does not end the rename the second one started.
    first->view()->setParent(&bar);
    first->view()->show();
    f.store->activate(first);
    bar.tab(first)->startRenaming();
    Testing::drain();
    EXPECT_TRUE(bar.tab(first)->isRenaming());
    EXPECT_TRUE(bar.tab(first)->nameField()->hasFocus());
    // Done with the name, the typing goes on in the terminal, not on a tab's button.
    QTest::keyClick(bar.tab(first)->nameField(), Qt::Key_Escape);
    Testing::drain();
    EXPECT_TRUE(first->view()->hasFocus());
    // Takes the view out of the bar again. A widget deletes its children, so the view would
    // otherwise be destroyed together with the bar.
    first->view()->setParent(nullptr);
}

TEST(TerminalTabBar, TheContextMenuRenamesClosesAndMovesTabs)
{
    Fixture f;
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    TerminalSession *third = f.open();
    TerminalTabBar &bar = f.show();

    // The menu is built without a parent, so the test owns it and must delete it.
    std::unique_ptr<QMenu> menu(bar.tab(third)->buildContextMenu(nullptr));
    QStringList titles;
    for (QAction *item : menu->actions())
        titles << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(titles, (QStringList{"Rename…", "-", "Close", "-", "Move to Start", "Move to End"}));

    // Move to Start on the last tab: it is first, and the automatic names follow the order.
    menu->actions().at(4)->trigger();
    EXPECT_EQ(f.store->visible(), (QList<TerminalSession *>{third, first, second}));
    // The titles read the same as before the move because automatic names are given by position:
    // third is now "Terminal 1" and first is "Terminal 2". The order of sessions in the store is
    // what shows the move.
    EXPECT_EQ(f.titles(), (QStringList{"Terminal 1", "Terminal 2", "Terminal 3"}));
    EXPECT_EQ(bar.tab(third)->toolTip(), QStringLiteral("Ctrl+Shift+1"));
    std::unique_ptr<QMenu> firstMenu(bar.tab(third)->buildContextMenu(nullptr));
    firstMenu->actions().at(5)->trigger();
    EXPECT_EQ(f.store->visible(), (QList<TerminalSession *>{first, second, third}));

    // Closing goes to the console model, which may ask first; the close button and the middle
    // button ask the same.
    bar.tab(second)->closeAction()->trigger();
    bar.tab(first)->closeButton()->click();
    QTest::mouseClick(bar.tab(third)->row(), Qt::MiddleButton);
    // One entry for each way of closing, in the order used: menu action, close button, middle
    // click. The count stays at 3 because the bar only asks and does not remove the terminal
    // itself.
    EXPECT_EQ(f.closed, (QList<TerminalSession *>{second, first, third}));
    EXPECT_EQ(f.store->visible().size(), 3);
}

TEST(TerminalTabBar, TheShowEditorButtonAppearsOnlyForAHiddenEditorWithTabs)
{
    Fixture f;
    f.open();
    TerminalTabBar &bar = f.show();
    // Until setEditorState is called, the button is hidden.
    EXPECT_FALSE(bar.showEditorButton()->isVisible());
    bar.setEditorState(true, 2);
    EXPECT_TRUE(bar.showEditorButton()->isVisible());
    EXPECT_EQ(bar.showEditorButton()->help(), QStringLiteral("Show Editor (2 open)"));
    QTest::mouseClick(bar.showEditorButton(), Qt::LeftButton);
    EXPECT_EQ(f.showEditor, 1);
    bar.setEditorState(false, 2);
    EXPECT_FALSE(bar.showEditorButton()->isVisible());
    bar.setEditorState(true, 0);
    EXPECT_FALSE(bar.showEditorButton()->isVisible());
}

TEST(TerminalTabBar, AnAgentsTabShowsItsDotPulsingWhileItRuns)
{
    // Declared before the fixture, so it is destroyed after the bar whose animations it drives.
    ManualAnimationDriver animations;
    Fixture f;
    TerminalSession *plain = f.open();
    TerminalSession *agent = f.open();
    TerminalTabBar &bar = f.show();
    EXPECT_EQ(bar.tab(plain)->dot(), nullptr);
    EXPECT_EQ(bar.tab(plain)->row()->iconWidth(), 0);

    agent->setAiTool(QStringLiteral("claude"));
    agent->setAiToolRunning(true);
    Testing::drain();
    ActivityDot *dot = bar.tab(agent)->dot();
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(bar.tab(agent)->row()->iconWidth(), 8);
    EXPECT_EQ(dot->toolTip(), QStringLiteral("Claude Code running"));
    EXPECT_TRUE(dot->isVisible());
    EXPECT_TRUE(dot->isPulsing());
    animations.run(600);
    // Only a value strictly between start and end is required, so the check does not fix the
    // length or curve of the pulse.
    EXPECT_GT(dot->pulseProgress(), 0);
    EXPECT_LT(dot->pulseProgress(), 1);

    // Stopped: the idle colour, no ring.
    agent->setAiToolRunning(false);
    // The same dot object is updated in place, and at once: no events are handled between the
    // change and these checks.
    EXPECT_EQ(bar.tab(agent)->dot(), dot);
    EXPECT_EQ(dot->toolTip(), QStringLiteral("Claude Code idle"));
    EXPECT_FALSE(dot->isPulsing());
    EXPECT_FALSE(dot->look().ring);

    // An agent the catalog does not know keeps the room but shows no dot.
    agent->setAiTool(QStringLiteral("no-such-agent"));
    EXPECT_EQ(bar.tab(agent)->dot(), nullptr);
    EXPECT_EQ(bar.tab(agent)->row()->iconWidth(), 8);

    // Reduced motion: a steady dot.
    Fixture g;
    TerminalSession *running = g.open();
    // Here the agent is already running before the bar exists, so the tab has to pick up its state
    // while being built, unlike above, where it changes under a visible bar.
    running->setAiTool(QStringLiteral("codex"));
    running->setAiToolRunning(true);
    ViewEnvironment still;
    still.accessibilityReduceMotion = true;
    TerminalTabBar &steady = g.show(still);
    ASSERT_NE(steady.tab(running)->dot(), nullptr);
    EXPECT_FALSE(steady.tab(running)->dot()->isPulsing());
    EXPECT_FALSE(steady.tab(running)->dot()->look().ring);
}

} // namespace TerminalTabBarTests
