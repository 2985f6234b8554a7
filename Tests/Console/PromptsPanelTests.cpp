/*
 * Drives the saved-prompts panel at two levels: its static helpers run on plain lists, and the
 * widget itself runs over a real store and workspace in temporary folders. The fixture prepares
 * the store, a test fills it or opens a project, and show() then builds the panel on that shared
 * state. Clicks, keys and direct calls go in; the results are read from the action log, the
 * toaster, the cards and the store's lists. Store writes finish after the call that starts them,
 * so tests pump the event loop before they look. Time comes from a manual clock that tests advance
 * to separate timestamps and to expire toasts.
 */
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Toaster.h"
#include "Console/State/Workspace.h"
#include "Console/Views/PromptsPanel.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenu.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/SymbolView.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"
#include "ConsolePrinters.h"
#include "ConsoleDataFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace PromptsPanelTests {

using Scope = SavedPrompts::Scope;

// Leaves createdAt empty, so the ordering tests rest on updatedAt, favorite and list position
// alone. The defaults let a test name just the fields it depends on.
SavedPrompt prompt(const char *id, const char *title, std::optional<QString> updatedAt = std::nullopt,
                   bool favorite = false, const char *content = "text", const char *category = "general")
{
    return SavedPrompt{.id = id,
                       .title = title,
                       .content = content,
                       .category = category,
                       .favorite = favorite,
                       .createdAt = std::nullopt,
                       .updatedAt = updatedAt};
}

// Reduces items to keys such as "g:1" or "p:1", so one comparison covers membership, scope and
// order. The prefix keeps a global and a project prompt with the same id apart.
QStringList keys(const std::vector<PromptItem> &items)
{
    QStringList out;
    for (const PromptItem &item : items)
        out << item.key();
    return out;
}

TEST(PromptsListing, TheScopeFilterPicksTheListsAndAnUnknownValueListsBoth)
{
    // Id 1 is in both lists on purpose: "all" has to give g:1, g:2 and p:1 rather than merge the
    // two. With no dates and no favourites, the global list simply precedes the project list.
    const QList<SavedPrompt> global{prompt("1", "G1"), prompt("2", "G2")};
    const QList<SavedPrompt> project{prompt("1", "P1")};
    struct Row
    {
        const char *scope;
        QStringList keys;
    };
    // The filter value is read back from stored defaults, so an empty or unexpected one must still
    // list everything instead of leaving the panel blank.
    for (const Row &row : {Row{"all", {"g:1", "g:2", "p:1"}}, Row{"global", {"g:1", "g:2"}},
                           Row{"project", {"p:1"}}, Row{"weird", {"g:1", "g:2", "p:1"}}, Row{"", {"g:1", "g:2", "p:1"}}}) {
        SCOPED_TRACE(row.scope);
        EXPECT_EQ(keys(PromptsPanel::items(global, project, row.scope, {})), row.keys);
    }
}

TEST(PromptsListing, TheSearchIsTrimmedOfSpacesAndMatchesTitleOrTextButNotTheCategory)
{
    // The searched word sits in a different place each time: in a's title in capitals, in b's text
    // and in c's category. A category match would therefore show up as an extra g:c.
    const QList<SavedPrompt> global{prompt("a", "Review the DIFF", {}, false, "look closely", "git"),
                                    prompt("b", "Explain", {}, false, "Walk me through the Diff"),
                                    prompt("c", "Plan", {}, false, "outline", "diffing")};
    struct Row
    {
        const char *search;
        QStringList keys;
    };
    // Trimming touches the ends only: " \tDiFf\t " becomes "DiFf" and matches without regard to
    // case, while the space inside "me through" stays part of the needle. "\ndiff" keeps its line
    // break, which none of the titles or texts contains.
    const Row rows[] = {
        {"diff", {"g:a", "g:b"}},
        {" \tDiFf\t ", {"g:a", "g:b"}},
        {"   ", {"g:a", "g:b", "g:c"}}, // only spaces: no filter
        {"git", {}},                   // the category is not searched
        {"diffing", {}},
        {"\ndiff", {}}, // line breaks are not trimmed
        {"me through", {"g:b"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << '"' << row.search << '"');
        EXPECT_EQ(keys(PromptsPanel::items(global, {}, "all", row.search)), row.keys);
    }
}

TEST(PromptsListing, FavouritesFirstThenNewestWithTiesInListOrder)
{
    // The dates are deliberately out of order, and fav-old is older than the plain prompts, so it
    // can lead them only through its favourite flag. The prompt called none checks that a missing
    // date counts as oldest.
    const QList<SavedPrompt> global{prompt("old", "x", "2026-01-01T00:00:00.000Z"),
                                    prompt("none", "x"),
                                    prompt("new", "x", "2026-03-01T00:00:00.000Z"),
                                    prompt("fav-old", "x", "2025-01-01T00:00:00.000Z", true),
                                    prompt("same", "x", "2026-02-01T00:00:00.000Z")};
    // The first entry repeats the id and the date of the global "same", which leaves only the list
    // order to decide between them.
    const QList<SavedPrompt> project{prompt("same", "x", "2026-02-01T00:00:00.000Z"),
                                     prompt("fav-none", "x", std::nullopt, true),
                                     prompt("fav-new", "x", "2026-04-01T00:00:00.000Z", true),
                                     prompt("same2", "x", "2026-02-01T00:00:00.000Z")};
    // Favourites come as April 2026, January 2025, then undated. Among the rest, March is followed
    // by the three February ties as g:same, p:same, p:same2, global before project and each in its
    // own order, then January and the undated one. A sort that shuffles equal entries would break
    // the middle part.
    EXPECT_EQ(keys(PromptsPanel::items(global, project, "all", {})),
              (QStringList{"p:fav-new", "g:fav-old", "p:fav-none", "g:new", "g:same", "p:same", "p:same2", "g:old",
                           "g:none"}));
}

TEST(PromptsListing, AddProposesTheProjectOnlyWithAProjectAndNotUnderTheGlobalFilter)
{
    struct Row
    {
        bool hasProject;
        const char *scope;
        Scope proposed;
    };
    // Only "global" turns the proposal away from an open project, so "weird" still proposes the
    // project. Without a project even the "project" filter has to propose global, because the
    // store refuses project prompts then.
    for (const Row row : {Row{true, "all", Scope::project}, Row{true, "project", Scope::project},
                          Row{true, "global", Scope::global}, Row{true, "weird", Scope::project},
                          Row{false, "all", Scope::global}, Row{false, "project", Scope::global}}) {
        SCOPED_TRACE(testing::Message() << row.hasProject << ' ' << row.scope);
        const PromptDraft draft = PromptsPanel::newDraft(row.hasProject, row.scope);
        // Comparing whole drafts also checks that every other field of a new draft keeps its
        // default.
        EXPECT_EQ(draft, (PromptDraft{.scope = row.proposed}));
    }
}

TEST(PromptsListing, ABlankCategoryIsStoredAsGeneralAndAnyOtherAsTyped)
{
    EXPECT_EQ(PromptsPanel::storedCategory(""), "general");
    EXPECT_EQ(PromptsPanel::storedCategory(" \t "), "general");
    // Trimming decides only whether the category is blank; the spaces of a real one are stored
    // with it.
    EXPECT_EQ(PromptsPanel::storedCategory(" Git "), " Git ");
    EXPECT_EQ(PromptsPanel::storedCategory("general"), "general");
}

// A real prompt store and workspace in temporary folders, a defaults file of the test's own
// and actions that record what the panel asked for.
class PromptsPanelHost : public ::testing::Test
{
protected:
    // The store starts without a project, and its first load is waited for so that tests begin
    // with settled lists. Tests that need a project call openProject() afterwards.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        project = root.filePath("project");
        QDir().mkpath(project);
        workspace = std::make_unique<Workspace>(Workspace::read(root.filePath("workspaces.json"), clock.now()), clock);
        defaults = std::make_unique<UserDefaults>(root.filePath("defaults.json"));
        prompts = std::make_unique<SavedPrompts>(std::nullopt, clock);
        Testing::runSync(prompts->started());
    }
    // The panel holds plain pointers to the store and the workspace, so it goes first. Waiting for
    // the saves lets pending writes finish before the temporary folder is deleted with the
    // fixture.
    void TearDown() override
    {
        panel.reset();
        workspace->waitForSaves();
    }

    // The workspace and the store are each told the path separately, so both must be set or they
    // would disagree about the open project. Setting the path does not by itself bring in the
    // list; the reload does.
    void openProject()
    {
        workspace->add(project);
        workspace->open(project);
        prompts->setProjectPath(project);
        Testing::runSync(prompts->reload());
    }

    // Builds the panel from whatever the store and the defaults hold at that moment, so a stored
    // filter has to be set beforehand. Prompts may be added before or after, since the panel
    // follows the store.
    PromptsPanel &show()
    {
        PromptsPanelActions actions;
        actions.paste = [this](const QString &text) { log << "paste " + text; };
        actions.focusActive = [this] { log << "focus"; };
        actions.closePanel = [this] { log << "close"; };
        // Answers at once from the answer field instead of opening a dialog, which would hold up
        // the test. The question is logged even when the reply is no.
        actions.confirm = [this](const QString &message, const QString &detail, const QString &action) {
            log << "ask " + message + " | " + detail + " | " + action;
            return answer;
        };
        ViewEnvironment env;
        env.chromePalette = ChromePalette::lightPreview();
        panel = std::make_unique<PromptsPanel>(prompts.get(), workspace.get(), *defaults, actions,
                                               ConsoleColors::preview(false), env, &clock);
        panel->resize(360, 700);
        // Keeps the real pointer away from the cards, so that hover state comes from the events a
        // test sends.
        QCursor::setPos(5000, 5000);
        panel->show();
        Testing::drain();
        return *panel;
    }

    // Waits for the write and unwraps the stored prompt, id included. Project scope needs
    // openProject() first, because without a project the store gives back no prompt to unwrap.
    SavedPrompt added(Scope scope, const char *title, const char *content = "text")
    {
        return *Testing::runSync(prompts->add(scope, title, content, "general"));
    }
    // Reads the cards in display order, so it checks filtering and sorting as the user sees them
    // rather than the store's own order. Needs a panel from show().
    QStringList shownTitles() const
    {
        QStringList out;
        for (PromptCard *card : panel->cards())
            out << card->item().prompt.title;
        return out;
    }
    // Returns as soon as a toast is present, including one left from an earlier step. A test
    // expecting a second toast must first advance the clock past the previous one's time.
    std::optional<Toaster::Message> toastAfterStore()
    {
        Testing::pumpUntil([&] { return panel->toaster()->current().has_value(); });
        return panel->toaster()->current();
    }

    // The global prompt file lives in this folder, so it has to be in place before the store
    // starts.
    ConsoleDataFolder data;
    QTemporaryDir root;
    QString project;
    // Members are destroyed in reverse order, so the clock outlives the workspace, the store and
    // the panel that are built with it.
    Async::ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)};
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<SavedPrompts> prompts;
    std::unique_ptr<PromptsPanel> panel;
    // One entry for each action in the order of the calls, which lets a test check that the paste
    // comes before the focus.
    QStringList log;
    // Read at the moment of each confirmation, so a test can refuse one click and accept the next
    // with the same panel.
    bool answer = true;
};

TEST_F(PromptsPanelHost, EmptyListsAndSearchesShowTheirOwnPlaceholders)
{
    show();
    ASSERT_TRUE(panel->emptyState());
    EXPECT_EQ(panel->emptyState()->titleLabel()->text(), "No saved prompts");
    EXPECT_EQ(panel->emptyState()->symbolView()->name(), "bookmark");
    ASSERT_TRUE(panel->emptyState()->messageLabel());
    EXPECT_EQ(panel->emptyState()->messageLabel()->text(), "Click Add to save your first prompt.");

    // A search of only spaces filters nothing, but the list is empty while something is typed.
    panel->setSearch("   ");
    ASSERT_TRUE(panel->emptyState());
    EXPECT_EQ(panel->emptyState()->titleLabel()->text(), "No prompts match");
    EXPECT_EQ(panel->emptyState()->symbolView()->name(), "magnifyingglass");
    EXPECT_FALSE(panel->emptyState()->messageLabel());

    // Added after show() and with the search of spaces still set: the card appears without any
    // call to the panel, which shows that the panel listens to the store.
    added(Scope::global, "One");
    EXPECT_FALSE(panel->emptyState());
    EXPECT_EQ(shownTitles(), QStringList{"One"});
    EXPECT_EQ(panel->sidePanel()->title(), "Saved Prompts");
}

TEST_F(PromptsPanelHost, TheScopeChoiceIsStoredAndAStrangeStoredValueShowsNoLabel)
{
    defaults->set(PromptsPanel::scopeKey, QStringLiteral("sideways"));
    openProject();
    added(Scope::global, "G");
    added(Scope::project, "P");
    show();
    // No choice matches "sideways", so the dropdown has nothing to name, yet the list treats the
    // value like "all" and shows both scopes.
    EXPECT_EQ(panel->scopeDropdown()->label(), "");
    EXPECT_EQ(shownTitles(), (QStringList{"G", "P"}));

    panel->scopeDropdown()->setOpen(true);
    const QList<ChromeRow *> rows = panel->scopeDropdown()->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2]->title(), "Project");
    // One click has to do three things: filter the cards, write the choice to the defaults and
    // update the label.
    rows[2]->click();
    EXPECT_EQ(shownTitles(), QStringList{"P"});
    EXPECT_EQ(PromptsPanel::storedScope(*defaults), "project");
    EXPECT_EQ(panel->scopeDropdown()->label(), "Project");
}

TEST_F(PromptsPanelHost, PasteSendsTheTextAsStoredThenFocusesAndReturnPastesTheFirstMatch)
{
    added(Scope::global, "First", "echo one\n");
    // Gives Second a later timestamp. Newest come first, so First ends up as the second card.
    clock.advance(std::chrono::seconds(1));
    added(Scope::global, "Second", "line\twith tab");
    show();
    ASSERT_EQ(shownTitles(), (QStringList{"Second", "First"}));

    // Uses the card that is not at the top, so a double-click that pasted the first entry instead
    // of its own would be noticed.
    QTest::mouseDClick(panel->cards()[1], Qt::LeftButton, {}, QPoint(40, 30));
    // The trailing line break has to survive: trimming it would change what the terminal receives.
    EXPECT_EQ(log, (QStringList{"paste echo one\n", "focus"}));

    log.clear();
    panel->setSearch("nothing like it");
    QTest::keyClick(panel->searchField()->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(log.isEmpty()) << "no match: not even the focus moves";

    // Only First contains the word, in its text "echo one". Return must take the top of the
    // filtered list, since Second still heads the full one.
    panel->setSearch("ONE");
    QTest::keyClick(panel->searchField()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{"paste echo one\n", "focus"}));
}

TEST_F(PromptsPanelHost, TheCardOffersPasteIntoTerminalToAssistiveTools)
{
    added(Scope::global, "First", "echo one\n");
    show();
    ASSERT_EQ(panel->cards().size(), 1);
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(panel->cards().first());
    ASSERT_NE(card, nullptr);
    QAccessibleActionInterface *actions = card->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains("Paste into Terminal")) << actions->actionNames().join(", ").toStdString();
    EXPECT_EQ(actions->localizedActionName("Paste into Terminal"), "Paste into Terminal");
    // Invoked through the accessibility interface, the action has to end in the same paste and
    // focus as a double-click.
    actions->doAction("Paste into Terminal");
    EXPECT_EQ(log, (QStringList{"paste echo one\n", "focus"}));
}

// The list is drawn over the panel's own surface: it paints nothing of the application's
// palette, which keeps the desktop's colours when the console's appearance changes.
TEST_F(PromptsPanelHost, TheListPaintsNoBackgroundOfItsOwn)
{
    added(Scope::global, "First");
    // Red stands in for a desktop colour. If the list filled itself from the application's
    // palette, the sampled pixel would be opaque instead of empty.
    QPalette red = QApplication::palette();
    red.setColor(QPalette::Window, Qt::red);
    const QPalette before = QApplication::palette();
    // Installed before show() so that the panel's widgets are created under the red palette.
    QApplication::setPalette(red);
    show();
    ASSERT_EQ(panel->cards().size(), 1);
    QWidget *list = panel->cards().first()->parentWidget();
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background that render() draws by default; with it,
    // the pixel would be filled whatever the list itself does.
    list->render(&image, {}, {}, QWidget::DrawChildren);
    // The palette belongs to the whole application, so it is put back before later tests can pick
    // it up.
    QApplication::setPalette(before);
    // Beside the card, within the list's side padding.
    EXPECT_EQ(qAlpha(image.pixel(4, panel->cards().first()->geometry().center().y())), 0);
}

TEST_F(PromptsPanelHost, CopyPutsThePlainTextOnTheClipboardWithAToast)
{
    added(Scope::global, "Copy me", "the text");
    show();
    // Different text goes in first, so the check below cannot pass on something left in the
    // clipboard by an earlier test.
    QGuiApplication::clipboard()->setText("something else");
    // Card buttons are addressed by position: in these tests 1 copies, 2 toggles the favourite and
    // 4 deletes. Reordering them on the card means changing these indexes.
    panel->cards()[0]->buttons()[1]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the text");
    // Copying involves no store write, so the toast is expected at once, without pumping.
    ASSERT_TRUE(panel->toaster()->current());
    EXPECT_EQ(*panel->toaster()->current(), (Toaster::Message{"Copied to clipboard", true}));
}

TEST_F(PromptsPanelHost, AddingWritesToTheProposedScopeAndReportsIt)
{
    openProject();
    show();
    panel->addButton()->click();
    PromptEditor *editor = panel->editor();
    ASSERT_TRUE(editor);
    // With a project open and no filter stored, the proposal is the project, as newDraft() gives
    // it for "all".
    EXPECT_EQ(editor->draft().scope, Scope::project);
    editor->titleField()->setText("Deploy");
    editor->textEditor()->setPlainText("make deploy");
    // A blank category typed here must arrive in the store as "general", which takes the value
    // through storedCategory() on the way.
    editor->categoryField()->setText(" \t");
    editor->submit();
    EXPECT_EQ(panel->editor(), editor) << "the sheet waits for the write";
    EXPECT_FALSE(editor->saveButton()->isEnabled()) << "no second save while the write runs";
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Prompt saved", true}));
    EXPECT_FALSE(panel->editor()) << "the sheet closes once written";
    ASSERT_EQ(prompts->project().size(), 1);
    EXPECT_EQ(prompts->project()[0].title, "Deploy");
    EXPECT_EQ(prompts->project()[0].category, "general");
    EXPECT_EQ(shownTitles(), QStringList{"Deploy"});
}

TEST_F(PromptsPanelHost, AProjectPromptWithoutAProjectFailsAndTheDraftComesBackInTheSheet)
{
    show();
    const PromptDraft draft{.title = "x", .content = "y", .scope = Scope::project};
    // Called directly with no sheet open, so after the failure the panel has to open one itself to
    // give the draft back.
    panel->save(draft);
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not save the prompt", false}));
    EXPECT_TRUE(prompts->global().isEmpty());
    ASSERT_TRUE(panel->editor());
    EXPECT_EQ(panel->editor()->draft(), draft);
}

// The project's prompt folder replaced by a plain file: nothing can be written there.
static void breakPromptFolder(const QString &project)
{
    const QString folder = QFileInfo(SavedPrompts::projectFile(project)).path();
    // Also succeeds when the folder does not exist yet, as in a project that has had no prompt.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
}

TEST_F(PromptsPanelHost, AFailedWriteKeepsWhatWasTypedInTheSheet)
{
    openProject();
    show();
    // Done after openProject() has loaded the list, so the failure hits the write and not the
    // first read.
    breakPromptFolder(project);

    panel->addButton()->click();
    PromptEditor *editor = panel->editor();
    ASSERT_TRUE(editor);
    editor->titleField()->setText("Deploy");
    editor->textEditor()->setPlainText("make deploy");
    editor->submit();
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not save the prompt", false}));
    EXPECT_TRUE(prompts->project().isEmpty());
    // The same editor object is expected, not a fresh one with copied text: a failure in an open
    // sheet must leave that sheet alone.
    ASSERT_EQ(panel->editor(), editor) << "the sheet stays open";
    EXPECT_EQ(editor->titleField()->text(), "Deploy");
    EXPECT_EQ(editor->textEditor()->toPlainText(), "make deploy");
    EXPECT_TRUE(editor->saveButton()->isEnabled()) << "Save works again for another try";

    // Closed while the write ran: the draft comes back in a new sheet.
    clock.advance(Toaster::failureTime);
    // The first failure toast must be gone, or toastAfterStore() would return it at once and the
    // second failure would go unchecked.
    ASSERT_FALSE(panel->toaster()->current());
    editor->submit();
    // Rejecting right after submit() closes the sheet while the write is still running, so the
    // panel has to hold on to the draft by itself.
    editor->reject();
    EXPECT_FALSE(panel->editor());
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not save the prompt", false}));
    ASSERT_TRUE(panel->editor());
    EXPECT_EQ(panel->editor()->draft().title, "Deploy");
    EXPECT_EQ(panel->editor()->draft().content, "make deploy");
    EXPECT_EQ(panel->editor()->draft().scope, Scope::project);

    // With the folder back, the same sheet saves and closes.
    clock.advance(Toaster::failureTime);
    // Removes the plain file that blocks the folder's path. The store then has to create the
    // folder again as part of the save.
    ASSERT_TRUE(QFile::remove(QFileInfo(SavedPrompts::projectFile(project)).path()));
    panel->editor()->submit();
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Prompt saved", true}));
    EXPECT_FALSE(panel->editor());
    ASSERT_EQ(prompts->project().size(), 1);
    EXPECT_EQ(prompts->project()[0].title, "Deploy");
}

TEST_F(PromptsPanelHost, AFailedFavouriteOrDeletionIsReported)
{
    openProject();
    added(Scope::project, "Kept");
    show();
    ASSERT_EQ(panel->cards().size(), 1);
    // Taken before the folder is broken, so both calls below work on a prompt the panel really
    // showed.
    const PromptItem item = panel->cards()[0]->item();
    breakPromptFolder(project);

    panel->toggleFavorite(item);
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not save the prompt", false}));

    clock.advance(Toaster::failureTime);
    ASSERT_FALSE(panel->toaster()->current());
    // The confirmation answers yes by default, so the deletion goes on to the store and fails
    // there.
    panel->remove(item);
    EXPECT_EQ(log.last(), "ask Delete \"Kept\"? | This cannot be undone. | Delete");
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not delete the prompt", false}));
}

TEST_F(PromptsPanelHost, AnEditSaysUpdatedOnlyWhenThePromptWasFound)
{
    const SavedPrompt kept = added(Scope::global, "Kept");
    const SavedPrompt gone = added(Scope::global, "Gone");
    show();

    panel->edit({kept, Scope::global});
    ASSERT_TRUE(panel->editor());
    EXPECT_EQ(panel->editor()->heading(), "Edit Prompt");
    EXPECT_EQ(panel->editor()->categoryField()->text(), "") << "the default category shows as none";
    panel->editor()->titleField()->setText("Kept, changed");
    panel->editor()->submit();
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Prompt updated", true}));
    EXPECT_EQ(prompts->global()[0].title, "Kept, changed");

    // Deleted elsewhere while the sheet was open: nothing was updated, so nothing is claimed.
    panel->edit({gone, Scope::global});
    // Removed through the store behind the open sheet, which still holds the prompt. The order
    // matters: edit() has to come first for the sheet to be out of date.
    ASSERT_TRUE(Testing::runSync(prompts->remove(Scope::global, gone.id)));
    // Clears the "Prompt updated" toast, which would otherwise be taken for the result of the next
    // submit.
    clock.advance(Toaster::successTime);
    ASSERT_FALSE(panel->toaster()->current());
    panel->editor()->submit();
    EXPECT_EQ(toastAfterStore(), (Toaster::Message{"Could not save the prompt", false}));
    // Saving an edit whose id is gone must not bring the prompt back as a new one; only Kept
    // remains.
    EXPECT_EQ(prompts->global().size(), 1);
}

TEST_F(PromptsPanelHost, DeletingAsksFirstAndWorksOnTheRowsOwnScope)
{
    openProject();
    const SavedPrompt global = added(Scope::global, "Twin");
    // The same id in the project's file: another prompt, another row.
    const QString path = SavedPrompts::projectFile(project);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand because the store makes up its own ids, so add() could not produce a twin.
    file.write(QStringLiteral(R"({"prompts":[{"id":"%1","title":"Twin","content":"p"}]})").arg(global.id).toUtf8());
    file.close();
    Testing::runSync(prompts->reload());
    show();
    ASSERT_EQ(panel->cards().size(), 2);
    // Picks the card by scope, so the test does not depend on how the two twins are sorted.
    PromptCard *projectCard = panel->cards()[0]->item().scope == Scope::project ? panel->cards()[0] : panel->cards()[1];

    answer = false;
    projectCard->buttons()[4]->click();
    EXPECT_EQ(log, QStringList{"ask Delete \"Twin\"? | This cannot be undone. | Delete"});
    // Gives a deletion started in spite of the refusal time to finish, so that it would be caught
    // by the next check.
    Testing::drain();
    EXPECT_EQ(prompts->project().size(), 1);

    answer = true;
    projectCard->buttons()[4]->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return prompts->project().isEmpty(); }));
    EXPECT_EQ(prompts->global().size(), 1) << "the global twin stays";
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_EQ(panel->cards()[0]->item().key(), "g:" + global.id);
}

TEST_F(PromptsPanelHost, AFavouriteMovesToTheTopAndShowsItsStarUntilThePointerComes)
{
    added(Scope::global, "A");
    clock.advance(std::chrono::seconds(1));
    added(Scope::global, "B");
    show();
    ASSERT_EQ(shownTitles(), (QStringList{"B", "A"}));
    // Held across the reordering to check that the panel moves the existing card instead of making
    // a new one, which would lose its hover state.
    PromptCard *a = panel->cards()[1];
    EXPECT_FALSE(a->showsStar());
    EXPECT_EQ(a->buttons()[2]->help(), "Favorite");

    clock.advance(std::chrono::seconds(1));
    a->buttons()[2]->click();
    // The order changes only after the store has written the favourite, so the test waits for the
    // titles A, B instead of checking right after the click.
    ASSERT_TRUE(Testing::pumpUntil([&] { return shownTitles() == QStringList{"A", "B"}; }));
    EXPECT_EQ(panel->cards()[0], a) << "the row is kept, not rebuilt";
    EXPECT_TRUE(a->item().prompt.favorite);
    EXPECT_TRUE(a->showsStar());
    EXPECT_EQ(a->buttons()[2]->systemImage(), "star.fill");
    EXPECT_EQ(a->buttons()[2]->help(), "Unfavorite");

    a->setHovered(true);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent() delivers before it returns, so the checks can follow directly. The buttons and
    // the star exclude each other: entering swaps the star for the buttons and leaving swaps them
    // back.
    QCoreApplication::sendEvent(a, &enter);
    EXPECT_TRUE(a->showsButtons());
    EXPECT_FALSE(a->showsStar());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(a, &leave);
    EXPECT_FALSE(a->showsButtons());
    EXPECT_TRUE(a->showsStar());
}

TEST_F(PromptsPanelHost, ARowShowsScopeTextCategoryAndItsMenu)
{
    openProject();
    // Goes to the store directly because added() fixes the category at "general", and this test
    // needs another one.
    Testing::runSync(prompts->add(Scope::project, "Long", "one\ntwo\nthree\nfour", "ops"));
    show();
    PromptCard *card = panel->cards()[0];
    EXPECT_EQ(card->categoryText(), "ops");
    // The card cuts four lines to three and adds an ellipsis. This affects the display only:
    // pasting from the menu below still sends all four lines.
    EXPECT_EQ(card->shownText(), "one\ntwo\nthree…");
    EXPECT_EQ(card->toolTip(), "Double-click to paste into the terminal");
    EXPECT_EQ(card->accessibleName(), "Long");

    // The caller owns the menu it gets from the card, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(card->menu());
    QStringList titles;
    QStringList destructive;
    // Separators are recorded as "-", so the comparison also fixes that the destructive entry
    // stands apart from the others.
    for (QAction *action : menu->actions()) {
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (ChromeMenu::role(action) == ButtonRole::destructive)
            destructive << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"Paste into Terminal", "Copy", "Favorite", "Edit…", "-", "Delete…"}));
    EXPECT_EQ(destructive, QStringList{"Delete…"});
    menu->actions()[0]->trigger();
    EXPECT_EQ(log, (QStringList{"paste one\ntwo\nthree\nfour", "focus"}));
    menu->actions()[3]->trigger();
    ASSERT_TRUE(panel->editor());
    EXPECT_EQ(panel->editor()->draft().id, card->item().prompt.id);
    panel->editor()->reject();
    EXPECT_FALSE(panel->editor()) << "cancel closes the sheet";

    // The button only asks through the closePanel action; taking the panel away is left to whoever
    // supplied that action.
    panel->sidePanel()->closeButton()->click();
    EXPECT_EQ(log.last(), "close");
}

}
