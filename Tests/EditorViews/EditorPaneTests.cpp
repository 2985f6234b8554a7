/*
 * Runs the editor pane over a real console model, with real editor tabs on files in a project
 * folder, and checks the tab bar, its menu and buttons, the badges, saving, closing, renaming,
 * soft wrap and the fade. Project owns the model and records what the pane asks of the desktop and
 * of the user; Shown puts a pane over it. Files are read and tabs may close asynchronously, so the
 * tests pump the event loop until a state is reached, or drain it before checking that nothing
 * more happened. The pane refers to the project's model and settings, so a Project has to outlive
 * every pane built on it. Answers to save questions are queued before the action that asks.
 */
#include "ConsoleModel/ConsoleModelTesting.h"

#include "Console/Editor/Views/CodeTextView.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/EditorPane.h"
#include "Console/Editor/Views/EditorStatusBar.h"
#include "Console/Root/EditorTab.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "TestSupport/DrawnText.h"
#include "TestSupport/Testing.h"
#include "TestSupport/ToolTipText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace EditorPaneTests {

using namespace ConsoleModelTesting;
using Kind = EditorModel::Content::Kind;

// The console model with real editor tabs over real files in a project folder.
struct Project : Console
{
    // Absolute path of the project folder; file() resolves its names against it.
    QString root;
    // Paths handed to the reveal callback, in order and with repeats, so a test can tell one call
    // from two.
    QStringList revealed;
    QStringList openedWithDefault;
    // What the default-application callback reports back; a test sets it to false to act out a
    // failed opening.
    bool defaultAppOpens = true;

    Project()
    {
        root = project(QStringLiteral("project"));
        // The last project and the editor factory have to be in place before build() creates the
        // model.
        defaults->set(QStringLiteral("quib.lastProject"), root);
        // Makes real EditorTabs, which the casts in editor() rely on. The inner callback looks up
        // the model when a question is asked, not when the factory is set, so it may be written
        // before the model exists. Both lambdas hold this object's address, so a Project must stay
        // where it was built.
        makeEditor = [this](const QString &path, const QString &root, std::optional<int> line) {
            return std::make_shared<EditorTab>(path, root, line, clock,
                                               [this](const QString &name) { return model->askSaveChanges(name); });
        };
        build();
    }

    // Replaces the desktop's actions with recorders, so no file manager or other application
    // starts. The callbacks write into this object and are valid as long as it lives.
    EditorDesktop desktop()
    {
        return {.reveal = [this](const QString &path) { revealed << path; },
                .openDefault =
                    [this](const QString &path) -> QCoro::Task<bool> {
                        // Recorded before the coroutine answers, so a test can check the path
                        // right after the click and the result later.
                        openedWithDefault << path;
                        co_return defaultAppOpens;
                    }};
    }

    // Writes the bytes and returns the absolute path. An existing file is truncated, which lets a
    // test play another program overwriting an open file. Folders are not created: for "src/b.txt"
    // the caller makes "src" first. The file is closed, and so flushed, on return.
    QString file(const QString &name, const QByteArray &bytes = "text\n")
    {
        const QString path = QDir(root).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // Finds the model of an open file by exact path. An unknown path is reported as a test
    // failure, and the first editor stands in so that a reference can be returned; this needs at
    // least one open editor. The reference belongs to the tab and ends with it.
    EditorModel &editor(const QString &path)
    {
        for (const std::shared_ptr<ConsoleEditor> &open : model->editors())
            if (open->path() == path)
                return std::dynamic_pointer_cast<EditorTab>(open)->model();
        ADD_FAILURE() << "no editor for " << path.toStdString();
        return std::dynamic_pointer_cast<EditorTab>(model->editors().first())->model();
    }

    // Opens the file and waits until its content is read.
    EditorModel &open(const QString &path, Kind kind = Kind::text)
    {
        // The tab exists as soon as openFile() returns, while its content comes later; hence the
        // direct lookup and then the wait.
        model->openFile(path);
        EditorModel &opened = editor(path);
        // The expected kind has to be named for files that are not text, or the wait would run out
        // on a kind that never comes.
        EXPECT_TRUE(Testing::pumpUntil([&] { return opened.content().kind == kind; }));
        return opened;
    }

    // Types at the end of the editor's code view, as a user would.
    static void type(EditorModel &editor, const QString &more = QStringLiteral("more\n"))
    {
        // Edits through a cursor on the document, so the view needs no focus. A widget's read-only
        // state does not stop such an edit, which lets a test change even a read-only file's text.
        // With the default text, "one\n" becomes "one\nmore\n".
        QTextCursor cursor(CodeTextView::of(editor).view()->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(more);
    }

    // The open files in the model's order, to compare with the order the tab bar shows.
    QStringList paths() const
    {
        QStringList paths;
        for (const std::shared_ptr<ConsoleEditor> &open : model->editors())
            paths << open->path();
        return paths;
    }

    // Returns the bytes on disk, not the editor's text. A file that cannot be opened gives an
    // empty result, the same as an empty file.
    static QByteArray read(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
};

// A pane on screen over the project's console model.
struct Shown
{
    std::unique_ptr<EditorPane> pane;

    // Takes the settings and the desktop callbacks from the project, which must therefore be
    // declared before this object and destroyed after it.
    explicit Shown(Project &project)
    {
        // Moves the pointer to a fixed place first, so that hover effects do not vary with its
        // last position.
        QCursor::setPos(1000, 1000);
        pane = std::make_unique<EditorPane>(
            *project.model,
            EditorPane::Setup{.defaults = project.defaults.get(), .desktop = project.desktop(), .mediaViewer = {}});
        pane->resize(900, 500);
        pane->show();
    }
    EditorTabBar &bar() const { return *pane->tabBar(); }
    // The tab's own actions, without the strip's moves that buildContextMenu() adds. A path
    // without a tab fails the test and gives an empty list.
    QList<QAction *> menu(const QString &path) const
    {
        EditorPaneTab *tab = bar().tab(path);
        EXPECT_NE(tab, nullptr);
        return tab ? tab->menuActions() : QList<QAction *>();
    }
    void choose(const QString &path, int item) const { menu(path).at(item)->trigger(); }
};

// Indexes into menu(), so the order here has to match the order of the tab's actions.
enum MenuItem { closeItem, closeOthersItem, closeAllItem, revealItem, copyPathItem };

// Checks the rule by itself, with no pane or file. After the kind, the flags stand for modified,
// read only, saving, changed on disk and deleted on disk. The look holds the disk badge, the
// read-only mark, whether the text actions show, and whether saving is possible.
TEST(EditorPaneRules, TrailingAreaFollowsTheActiveEditorsFlags)
{
    using EditorPanes::DiskBadge;
    using EditorPanes::EditorFlags;
    using EditorPanes::TrailingLook;
    struct Row
    {
        const char *name;
        EditorFlags flags;
        TrailingLook look;
    };
    // The rows that differ in a single flag show what that flag does: "saving" is "modified text"
    // with saving under way, and saving is no longer offered. With both disk flags set, deletion
    // wins. A failed file offers no saving even though it is marked modified.
    const Row rows[] = {
        {"untouched text", {Kind::text, false, false, false, false, false}, {DiskBadge::none, false, true, false}},
        {"modified text", {Kind::text, true, false, false, false, false}, {DiskBadge::none, false, true, true}},
        {"saving", {Kind::text, true, false, true, false, false}, {DiskBadge::none, false, true, false}},
        {"read only", {Kind::text, true, true, false, false, false}, {DiskBadge::none, true, true, false}},
        {"changed on disk", {Kind::text, true, false, false, true, false}, {DiskBadge::changed, false, true, true}},
        {"changed, then deleted", {Kind::text, true, false, false, true, true}, {DiskBadge::deleted, false, true, true}},
        {"deleted", {Kind::text, false, false, false, false, true}, {DiskBadge::deleted, false, true, false}},
        {"media", {Kind::media, false, false, false, false, false}, {DiskBadge::none, false, false, false}},
        {"failed", {Kind::failed, true, false, false, false, false}, {DiskBadge::none, false, false, false}},
        {"notice", {Kind::notice, false, true, false, false, false}, {DiskBadge::none, true, false, false}},
        {"loading", {Kind::loading, false, false, false, false, false}, {DiskBadge::none, false, false, false}},
    };
    for (const Row &row : rows) {
        // Names the row in a failure message, as every row goes through the same expectation.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TrailingLook::of(row.flags), row.look);
    }
}

TEST(EditorPaneRules, TabTextsAndOthers)
{
    EXPECT_EQ(EditorPanes::fileName(QStringLiteral("/p/src/main.cpp")), QStringLiteral("main.cpp"));
    EXPECT_EQ(EditorPanes::closeHelp(QStringLiteral("main.cpp")), QStringLiteral("Close main.cpp (Ctrl+W)"));
    EXPECT_EQ(EditorPanes::tabHelp(QStringLiteral("/p/src/main.cpp")),
              QStringLiteral("/p/src/main.cpp\nCtrl+Tab next file, Ctrl+Shift+Tab previous"));

    const auto a = std::make_shared<FoldingEditor>(QStringLiteral("/p/a"));
    const auto b = std::make_shared<FoldingEditor>(QStringLiteral("/p/b"));
    const auto c = std::make_shared<FoldingEditor>(QStringLiteral("/p/c"));
    const QList<std::shared_ptr<ConsoleEditor>> all{a, b, c};
    // The editor to leave out is matched by its address, and the rest keep their order.
    EXPECT_EQ(EditorPanes::others(all, b.get()), (QList<std::shared_ptr<ConsoleEditor>>{a, c}));
    EXPECT_TRUE(EditorPanes::others({a}, a.get()).isEmpty());
}

TEST(EditorPane, TabsFollowTheOpenedFilesInOrderWithTheActiveOneSelected)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.cpp"));
    const QString b = project.file(QStringLiteral("b.py"));
    const QString c = project.file(QStringLiteral("c.txt"));
    project.open(a);
    project.open(b);
    // A new tab opens after the active one.
    project.model->setActiveEditorID(a);
    project.open(c);

    EXPECT_EQ(shown.bar().paths(), (QStringList{a, c, b}));
    EXPECT_EQ(shown.bar().strip()->selection(), c);
    for (const QString &path : {a, b, c}) {
        SCOPED_TRACE(path.toStdString());
        EditorPaneTab *tab = shown.bar().tab(path);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->isSelected(), path == c);
        EXPECT_EQ(tab->row()->title(), EditorPanes::fileName(path));
        EXPECT_EQ(tab->toolTip(), EditorPanes::tabHelp(path));
        EXPECT_EQ(tab->closeButton()->help(), EditorPanes::closeHelp(EditorPanes::fileName(path)));
        EXPECT_EQ(tab->row()->icon().symbol, QStringLiteral("doc.text"));
    }

    // Clicking a tab makes its file the active one.
    QTest::mouseClick(shown.bar().tab(b)->row(), Qt::LeftButton);
    EXPECT_EQ(project.model->activeEditorID(), b);
    EXPECT_TRUE(shown.bar().tab(b)->isSelected());
    EXPECT_FALSE(shown.bar().tab(c)->isSelected());

    // Typing marks the tab; saving clears the mark.
    EditorModel &editor = project.editor(b);
    // Clean at first, which shows that the mark below comes from the typing and not from loading.
    EXPECT_FALSE(shown.bar().tab(b)->isDirty());
    project.type(editor);
    EXPECT_TRUE(shown.bar().tab(b)->isDirty());
    // The mark belongs to the edited file's tab alone.
    EXPECT_FALSE(shown.bar().tab(a)->isDirty());
    // Waits for the save to finish, so the mark can be checked right after.
    EXPECT_TRUE(Testing::runSync(editor.save()));
    EXPECT_FALSE(shown.bar().tab(b)->isDirty());
}

// A file's name shows as typed in the status bar and in the tooltips of the tab, its close
// button and the status bar, even where it looks like markup.
TEST(EditorPane, AFileNameThatLooksLikeMarkupShowsAsTypedInTheStatusBarAndTheTooltips)
{
    Project project;
    Shown shown(project);
    // file() does not create folders, so "src" has to exist before the name below is written.
    QDir(project.root).mkpath(QStringLiteral("src"));
    const QString path = project.file(QStringLiteral("src/<img src=x>.c"));
    project.open(path);
    EditorPaneTab *tab = shown.bar().tab(path);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Testing::shownToolTip(tab), EditorPanes::tabHelp(path));
    EXPECT_EQ(Testing::shownToolTip(tab->closeButton()), EditorPanes::closeHelp(QStringLiteral("<img src=x>.c")));
    // The status bar comes with the editor's view, which may not be there yet when the content has
    // been read.
    ASSERT_TRUE(Testing::pumpUntil([&] { return shown.pane->view() && shown.pane->view()->statusBar(); }));
    QLabel *pathLabel = shown.pane->view()->statusBar()->pathLabel();
    // The status bar gives the path relative to the project folder, unlike the tab's tooltip,
    // which holds the absolute path.
    EXPECT_EQ(Testing::shownToolTip(pathLabel), QStringLiteral("src/<img src=x>.c"));
    // Makes the label wide enough to draw the whole path, since the drawn text is compared next.
    pathLabel->resize(400, pathLabel->height());
    EXPECT_EQ(Testing::DrawnText::of(*pathLabel), QStringList{"src/<img src=x>.c"}) << "the label itself too";
}

TEST(EditorPane, ClosingADirtyTabAsksThroughTheConsoleModel)
{
    struct Row
    {
        const char *name;
        // An index into the buttons in that order, so 0 saves, 1 cancels and 2 discards.
        qsizetype answer; // the save question's buttons: Save, Cancel, Don't Save
        bool stays;
        QByteArray onDisk;
    };
    const Row rows[] = {
        {"cancel", 1, true, "one\n"},
        {"don't save", 2, false, "one\n"},
        {"save", 0, false, "one\nmore\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new project for each row, so neither a queued answer nor a file changed by the row
        // before can carry over.
        Project project;
        Shown shown(project);
        const QString a = project.file(QStringLiteral("a.txt"), "one\n");
        const QString b = project.file(QStringLiteral("b.txt"));
        EditorModel &editor = project.open(a);
        project.open(b);
        project.type(editor);
        // Queued before the click, because the question takes its answer from this list when it is
        // asked.
        project.questions.answers << row.answer;

        // The tab of a file that is not the active one: closing it brings it forward first.
        EditorPaneTab *tab = shown.bar().tab(a);
        ASSERT_NE(tab, nullptr);
        tab->closeButton()->click();
        ASSERT_EQ(project.questions.asked.size(), 1);
        EXPECT_EQ(project.questions.asked.first().message, QStringLiteral("Save changes to \"a.txt\"?"));
        // Closing may finish later, as saving comes first in one row. In the "cancel" row the
        // condition holds at once, so the drain that follows is what would bring a late closing to
        // light.
        EXPECT_TRUE(Testing::pumpUntil([&] { return project.paths().contains(a) == row.stays; }));
        Testing::drain();
        EXPECT_EQ(shown.bar().paths().contains(a), row.stays);
        // After Cancel the file stays in front, because it was brought forward for the question;
        // after closing, b is active again.
        EXPECT_EQ(project.model->activeEditorID(), row.stays ? a : b);
        // "More" reaches the disk just in the "save" row; the other two leave the first content
        // untouched.
        EXPECT_EQ(Project::read(a), row.onDisk);
    }
}

TEST(EditorPane, CtrlWClosesOneTabWhateverViewComesNext)
{
    Project project;
    Shown shown(project);
    shown.pane->activateWindow();
    // Shortcuts go to the active window, so the key below would be lost if the window were not
    // active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.pane.get()));
    const QString a = project.file(QStringLiteral("a.txt"));
    const QString b = project.file(QStringLiteral("b.txt"));
    const QString c = project.file(QStringLiteral("c.txt"));
    project.open(a);
    project.open(b);
    project.open(c);
    Testing::drain();
    // Nothing holds the keyboard: the key goes to the window, where the next tab's view also
    // takes its keys once it is on screen.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    // Through the window, as a real key comes: a shortcut check (which closes the tab), then the
    // key press.
    QTest::keyClick(shown.pane->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    Testing::drain();
    // The last opened file, c, was active and is the one to go. If the same key press also reached
    // the view of the next tab, b would be closed too and only a would remain.
    EXPECT_EQ(project.paths(), (QStringList{a, b}));
}

TEST(EditorPane, ARenamedFilesTabFollowsItAndSavesThere)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.txt"), "one\n");
    QDir(project.root).mkdir(QStringLiteral("src"));
    const QString inside = project.file(QStringLiteral("src/b.txt"), "two\n");
    EditorModel &editor = project.open(a);
    project.open(inside);
    project.model->setActiveEditorID(a);
    // Leaves an unsaved edit in the first file, so the test can show that it survives the
    // renaming.
    project.type(editor);

    // The file tree renames the file, then the folder of the other.
    const QString renamed = QDir(project.root).filePath(QStringLiteral("c.txt"));
    ASSERT_TRUE(QFile::rename(a, renamed));
    // The model learns of a renaming through this callback, not by watching the disk, so the test
    // renames the file itself and then reports it.
    project.files->onRenamed(a, renamed);
    const QString folder = QDir(project.root).filePath(QStringLiteral("lib"));
    ASSERT_TRUE(QDir().rename(QDir(project.root).filePath(QStringLiteral("src")), folder));
    // One report for the folder has to move the files below it as well: "src/b.txt" becomes
    // "lib/b.txt".
    project.files->onRenamed(QDir(project.root).filePath(QStringLiteral("src")), folder);
    const QString moved = folder + QStringLiteral("/b.txt");

    EXPECT_EQ(project.paths(), (QStringList{renamed, moved}));
    EXPECT_EQ(shown.bar().paths(), (QStringList{renamed, moved}));
    EXPECT_EQ(project.model->activeEditorID(), renamed);
    EXPECT_EQ(shown.pane->viewPath(), renamed);
    EXPECT_EQ(shown.bar().tab(renamed)->row()->title(), QStringLiteral("c.txt"));
    EXPECT_TRUE(shown.bar().tab(renamed)->isDirty()) << "the edit goes along";
    // The check has to look at the new path; at the old one it would find no file and report a
    // deletion.
    Testing::runSync(editor.checkDisk());
    EXPECT_FALSE(editor.deletedOnDisk());

    EXPECT_TRUE(Testing::runSync(editor.save()));
    EXPECT_EQ(Project::read(renamed), "one\nmore\n");
    // Saving must not bring the old file back, as it would if the editor still held the former
    // path.
    EXPECT_FALSE(QFile::exists(a));
}

TEST(EditorPane, MenuClosesOthersAndAllAndMovesWithinTheStrip)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.txt"));
    project.open(a);

    // The only tab: "Close Others" closes nothing; moving it anywhere leaves it in place.
    shown.choose(a, closeOthersItem);
    EXPECT_EQ(project.paths(), QStringList{a});
    ChromeTab *only = shown.bar().tab(a);
    // The menu is built on request and owned by the caller. Its actions live no longer than the
    // menu, so it is kept until the last trigger.
    std::unique_ptr<QMenu> menu(only->buildContextMenu(nullptr));
    const QList<QAction *> items = menu->actions();
    // The tab's items, a divider, then the strip's own moves.
    ASSERT_GE(items.size(), 3);
    // The strip's moves are found from the end, so the check does not depend on how many items the
    // tab puts before them.
    EXPECT_EQ(items.at(items.size() - 2)->text(), QStringLiteral("Move to Start"));
    EXPECT_EQ(items.last()->text(), QStringLiteral("Move to End"));
    items.last()->trigger();
    EXPECT_EQ(project.paths(), QStringList{a});

    const QString b = project.file(QStringLiteral("b.txt"));
    const QString c = project.file(QStringLiteral("c.txt"));
    project.open(b);
    project.open(c);
    ASSERT_EQ(shown.bar().paths(), (QStringList{a, b, c}));
    // Builds a new menu for each move and triggers its last entry for the end or the one before it
    // for the start.
    auto move = [&](const QString &path, bool toEnd) {
        std::unique_ptr<QMenu> menu(shown.bar().tab(path)->buildContextMenu(nullptr));
        (toEnd ? menu->actions().last() : menu->actions().at(menu->actions().size() - 2))->trigger();
    };
    // Moving the last tab to the end and the first to the start changes nothing. After that a goes
    // to the end, giving b, c, a, and c to the start, giving c, b, a.
    move(c, true);
    move(a, false);
    EXPECT_EQ(shown.bar().paths(), (QStringList{a, b, c}));
    move(a, true);
    EXPECT_EQ(shown.bar().paths(), (QStringList{b, c, a}));
    move(c, false);
    EXPECT_EQ(shown.bar().paths(), (QStringList{c, b, a}));

    shown.choose(b, closeOthersItem);
    EXPECT_EQ(project.paths(), QStringList{b});
    // None of the closed files had been modified, so closing them asks nothing.
    EXPECT_TRUE(project.questions.asked.isEmpty());

    project.open(a);
    project.type(project.editor(a));
    // One unsaved file among them: it alone is asked about, and Cancel keeps it and stops there.
    project.questions.answers << 1;
    // The open files are b and the modified a. The clean b closes without a question, and a stays
    // because of the Cancel.
    shown.choose(b, closeAllItem);
    EXPECT_EQ(project.questions.asked.size(), 1);
    EXPECT_EQ(project.paths(), QStringList{a});
    // The second answer is "Don't Save", so the button closes what the menu left open.
    project.questions.answers << 2;
    shown.bar().closeAllButton()->click();
    EXPECT_TRUE(project.paths().isEmpty());
    Testing::drain();
    EXPECT_TRUE(shown.bar().paths().isEmpty());
}

TEST(EditorPane, RevealCopyAndOpenWithTheDefaultApp)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.txt"));
    EditorModel &editor = project.open(a);

    // The menu item and the bar's button lead to the same callback, so the path is recorded twice.
    shown.choose(a, revealItem);
    shown.bar().revealButton()->click();
    EXPECT_EQ(project.revealed, (QStringList{a, a}));

    shown.choose(a, copyPathItem);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), a);
    // Copying is reported through the console's toast, while a failed opening further down is
    // reported in the editor's own toaster.
    ASSERT_TRUE(project.toast());
    EXPECT_EQ(project.toast()->text, QStringLiteral("Path copied."));
    EXPECT_TRUE(project.toast()->success);

    shown.bar().openButton()->click();
    EXPECT_EQ(project.openedWithDefault, QStringList{a});
    // Lets the opening finish before checking that success shows no message; without this a late
    // one would be missed.
    Testing::drain();
    EXPECT_FALSE(editor.toaster().current());
    project.defaultAppOpens = false;
    shown.bar().openButton()->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return editor.toaster().current().has_value(); }));
    EXPECT_EQ(editor.toaster().current()->text, QStringLiteral("No application can open this file"));
    EXPECT_FALSE(editor.toaster().current()->success);
}

TEST(EditorPane, SaveButtonSavesOnlyAModifiedWritableText)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.txt"), "one\n");
    EditorModel &editor = project.open(a);
    // The bar has one save button that follows the active editor, so this pointer also serves for
    // the second file.
    ChromeButton *save = shown.bar().saveButton();
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->toolTip(), QStringLiteral("Save (Ctrl+S)"));

    project.type(editor);
    EXPECT_TRUE(save->isEnabled());
    save->click();
    // Waits for both: the text has to be unmodified and the save has to be over, as saving
    // switches the button off by itself.
    EXPECT_TRUE(Testing::pumpUntil([&] { return !editor.isModified() && !editor.saving(); }));
    EXPECT_EQ(Project::read(a), QByteArray("one\nmore\n"));
    EXPECT_FALSE(save->isEnabled());

    // A file that is not UTF-8 is only shown: marked, and its Save stays off even after typing.
    const QString locked = project.file(QStringLiteral("latin1.txt"), "caf\xe9\n");
    EditorModel &readOnly = project.open(locked);
    ASSERT_TRUE(readOnly.isReadOnly());
    EXPECT_TRUE(shown.bar().readOnlyBadge()->isVisible());
    EXPECT_EQ(shown.bar().tab(locked)->row()->icon().symbol, QStringLiteral("lock.doc"));
    // This edit goes through the document and does change the text, so it is the read-only state,
    // not a lack of changes, that keeps the button off.
    project.type(readOnly);
    EXPECT_FALSE(save->isEnabled());

    // Back on the writable file the badge goes.
    project.model->setActiveEditorID(a);
    EXPECT_FALSE(shown.bar().readOnlyBadge()->isVisible());
}

TEST(EditorPane, DiskBadgesFollowTheFileOnDisk)
{
    Project project;
    Shown shown(project);
    const QString a = project.file(QStringLiteral("a.txt"), "one\n");
    EditorModel &editor = project.open(a);
    EditorTabBar &bar = shown.bar();
    EXPECT_FALSE(bar.changedBadge()->isVisible());
    EXPECT_FALSE(bar.deletedBadge()->isVisible());

    // Another program writes the file under unsaved changes.
    project.type(editor);
    project.file(QStringLiteral("a.txt"), "theirs\n");
    {
        QFile touched(a);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        // Sets the time a minute ahead, so that it differs from the one at loading even if both
        // writes fall within the clock's resolution. Opening for reading and writing keeps the
        // content.
        touched.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    }
    // Runs the check directly and waits for it, so the test does not depend on when the pane would
    // do it.
    Testing::runSync(editor.checkDisk());
    ASSERT_TRUE(editor.changedOnDisk());
    EXPECT_TRUE(bar.changedBadge()->isVisible());
    EXPECT_EQ(bar.changedBadge()->toolTip(),
              QStringLiteral("Another app changed this file. Saving asks which version to keep."));
    EXPECT_FALSE(bar.deletedBadge()->isVisible());

    // Then deletes it: only the deletion shows.
    ASSERT_TRUE(QFile::remove(a));
    Testing::runSync(editor.checkDisk());
    ASSERT_TRUE(editor.deletedOnDisk());
    EXPECT_TRUE(bar.deletedBadge()->isVisible());
    EXPECT_FALSE(bar.changedBadge()->isVisible());
    EXPECT_EQ(bar.deletedBadge()->toolTip(), QStringLiteral("Another app deleted this file."));

    // The tints are the palette's, also after the appearance changes.
    ViewEnvironment env;
    env.chromePalette.destructive = QColor(200, 10, 20);
    env.chromePalette.warning = QColor(210, 150, 0);
    shown.pane->setEnvironment(env);
    // The colours are read from badges whether they are on screen or not: just the deletion badge
    // shows at this point, yet both tints have to be up to date.
    EXPECT_EQ(bar.deletedBadge()->tint(), env.chromePalette.destructive);
    EXPECT_EQ(bar.changedBadge()->tint(), env.chromePalette.warning);
    // The read-only badge has no tint of its own, whatever the palette.
    EXPECT_EQ(bar.readOnlyBadge()->tint(), std::nullopt);
}

TEST(EditorPane, MediaAndUnreadableFilesKeepOnlyTheFileActions)
{
    Project project;
    Shown shown(project);
    const QString picture = project.file(QStringLiteral("logo.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // The length is given because the first byte is zero: taken as a C string, the data would be
    // empty. Despite its ".txt" name the file ends as a notice, so the content decides here and
    // not the name.
    const QString binary = project.file(QStringLiteral("blob.txt"), QByteArray("\0\1\2\3binary", 10));
    const QString text = project.file(QStringLiteral("a.txt"));
    struct Row
    {
        QString path;
        Kind kind;
        bool textActions;
    };
    // The text row comes last, so it also shows that the text actions return after two files that
    // hid them.
    const Row rows[] = {{picture, Kind::media, false}, {binary, Kind::notice, false}, {text, Kind::text, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        project.open(row.path, row.kind);
        EditorTabBar &bar = shown.bar();
        EXPECT_EQ(bar.wrapButton()->isVisible(), row.textActions);
        EXPECT_EQ(bar.findButton()->isVisible(), row.textActions);
        EXPECT_EQ(bar.saveButton()->isVisible(), row.textActions);
        EXPECT_TRUE(bar.revealButton()->isVisible());
        EXPECT_TRUE(bar.openButton()->isVisible());
        EXPECT_TRUE(bar.closeAllButton()->isVisible());
    }
    EXPECT_EQ(shown.bar().tab(picture)->row()->icon().symbol, QStringLiteral("photo"));
}

TEST(EditorPane, SoftWrapIsOneSettingForEveryEditorAndOutlivesTheWindow)
{
    Project project;
    const QString a = project.file(QStringLiteral("a.txt"));
    // Both files are written before a pane exists but not opened, so the pane starts without an
    // editor.
    const QString b = project.file(QStringLiteral("b.txt"));
    {
        Shown shown(project);
        EXPECT_TRUE(shown.pane->wrap());
        EXPECT_TRUE(shown.bar().wrapButton()->isActive());
        // Without an open file the pane has no editor view, yet the wrap setting can already be
        // read from the bar.
        EXPECT_EQ(shown.pane->view(), nullptr);
        project.open(a);
        project.open(b);
        // The body is the active file's editor view.
        ASSERT_NE(shown.pane->view(), nullptr);
        EXPECT_EQ(shown.pane->view()->model(), &project.editor(b));
        // Kept across the click below, to show that the setting reaches a view that is already
        // open.
        CodeView *code = CodeTextView::of(project.editor(b)).view();
        EXPECT_EQ(code->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        shown.bar().wrapButton()->click();
        EXPECT_FALSE(shown.pane->wrap());
        EXPECT_FALSE(shown.bar().wrapButton()->isActive());
        EXPECT_EQ(shown.bar().wrapButton()->accessibleDescription(), QStringLiteral("Off"));
        EXPECT_EQ(code->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Another tab gets the same setting.
        project.model->setActiveEditorID(a);
        EXPECT_EQ(shown.pane->view()->model(), &project.editor(a));
        // This view was opened while wrapping was still on and was in the background during the
        // click.
        EXPECT_EQ(CodeTextView::of(project.editor(a)).view()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // Writes the settings to disk, so that the second store below reads the file and not the first
    // store's memory.
    ASSERT_TRUE(project.defaults->synchronize());
    UserDefaults relaunched(project.defaults->filePath());
    EXPECT_EQ(relaunched.boolValue(QStringLiteral("editorSoftWrap")), false);
    // A second pane on the same model but with the reread settings. The store is declared before
    // the pane and so outlives it.
    EditorPane again(*project.model, {.defaults = &relaunched, .desktop = project.desktop(), .mediaViewer = {}});
    EXPECT_FALSE(again.wrap());
    EXPECT_FALSE(again.tabBar()->wrapButton()->isActive());
}

TEST(EditorPane, FadesInAndOutAlsoWithReducedMotion)
{
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion);
        // Takes the place of real time, so animations move when step() is called and the halfway
        // values can be checked. It is created before the pane, whose fade starts on showing.
        ManualAnimationDriver clock;
        Project project;
        ViewEnvironment env;
        env.accessibilityReduceMotion = reduceMotion;
        EditorPane pane(*project.model, {.defaults = project.defaults.get(), .desktop = project.desktop(), .mediaViewer = {}},
                        env);
        pane.resize(600, 300);
        pane.show();
        // A step of zero lets the animation begin without moving it on, so the pane is still
        // almost transparent.
        clock.step(0);
        EXPECT_LT(pane.presentedOpacity(), 0.05);
        // An effect draws the pane while it fades; it has to be gone once the fade ends.
        EXPECT_NE(pane.graphicsEffect(), nullptr);
        // Reduced motion leaves out the growing but keeps the fade, so the scale is 1 from the
        // first frame.
        EXPECT_DOUBLE_EQ(pane.presentedScale(), reduceMotion ? 1.0 : EditorPane::hiddenScale);
        clock.step(175);
        // Wide limits, so the test holds for different easing curves as long as the fade is
        // clearly under way.
        EXPECT_GT(pane.presentedOpacity(), 0.2);
        EXPECT_LT(pane.presentedOpacity(), 0.8);
        if (reduceMotion) {
            EXPECT_DOUBLE_EQ(pane.presentedScale(), 1.0);
        } else {
            EXPECT_GT(pane.presentedScale(), EditorPane::hiddenScale);
            EXPECT_LT(pane.presentedScale(), 1.0);
        }
        clock.step(400);
        EXPECT_DOUBLE_EQ(pane.presentedOpacity(), 1.0);
        EXPECT_DOUBLE_EQ(pane.presentedScale(), 1.0);
        // At rest the editor draws directly.
        EXPECT_EQ(pane.graphicsEffect(), nullptr);

        // Hidden, it stays over what lies below until it has faded, letting clicks through.
        pane.hide();
        // hide() starts the fade and the widget stays visible to Qt until it ends. Code that needs
        // to know whether the pane is on its way out has to ask isLeaving().
        EXPECT_TRUE(pane.isVisible());
        EXPECT_TRUE(pane.isLeaving());
        EXPECT_TRUE(pane.testAttribute(Qt::WA_TransparentForMouseEvents));
        clock.step(0);
        clock.step(175);
        EXPECT_GT(pane.presentedOpacity(), 0.2);
        EXPECT_LT(pane.presentedOpacity(), 0.8);
        // Shown again halfway: it comes back from there, and takes clicks again.
        pane.show();
        EXPECT_FALSE(pane.isLeaving());
        EXPECT_FALSE(pane.testAttribute(Qt::WA_TransparentForMouseEvents));
        // Taken before the clock moves again, so the next check shows the fade going on from this
        // value instead of starting from zero.
        const double halfway = pane.presentedOpacity();
        clock.step(0);
        clock.step(50);
        EXPECT_GT(pane.presentedOpacity(), halfway);
        clock.step(400);
        EXPECT_DOUBLE_EQ(pane.presentedOpacity(), 1.0);

        // This time the fade out runs to its end: the widget is really hidden and takes mouse
        // events again, so the next showing starts from a normal state.
        pane.hide();
        clock.step(0);
        clock.step(400);
        EXPECT_FALSE(pane.isVisible());
        EXPECT_FALSE(pane.isLeaving());
        EXPECT_FALSE(pane.testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

} // namespace EditorPaneTests
