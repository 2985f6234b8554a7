/*
 * Checks how the console model opens, orders, activates, moves and closes editor tabs, using
 * editors that only record what they are told. The model makes each tab through the fixture's
 * factory and the tests then act on it through its callbacks, such as onClose and onSwitch, or
 * through the model. Closing modified files goes through queued answers, and a save stays pending
 * until the test settles its promise, so the steps of a run can be checked one at a time.
 */
#include "ConsoleModelTesting.h"

#include "Platform/SharedTask.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ConsoleModelEditorsTests {

using namespace ConsoleModelTesting;

// Stands in for the editor's model: a file path, a modified flag the test sets and a save the
// test settles.
class FakeEditor final : public ConsoleEditor
{
public:
    FakeEditor(QString path, std::optional<int> line) : m_path(std::move(path)), m_line(line) {}

    QString path() const override { return m_path; }
    std::optional<int> line() const override { return m_line; }
    void setLine(std::optional<int> line) override { m_line = line; }
    bool isModified() const override { return modified; }
    void refreshModified() override { ++refreshed; }
    void goTo(int line) override { wentTo << line; }
    QCoro::Task<bool> save() override
    {
        ++saves;
        // Suspends until the test resolves the promise, which lets a test look at the model while
        // a save is under way.
        co_return co_await saved.task();
    }

    bool modified = false;
    int refreshed = 0;
    int saves = 0;
    // Lines passed to goTo(), kept apart from setLine() so a test can tell an immediate jump from
    // a line stored for later.
    QList<int> wentTo;
    Async::Promise<bool> saved;

private:
    QString m_path;
    std::optional<int> m_line;
};

struct Editors : Console
{
    QString root;
    // Holds every editor the factory made, closed ones included, so a test can still inspect or
    // call a tab the model has let go.
    QList<std::shared_ptr<FakeEditor>> made;

    Editors()
    {
        root = project(QStringLiteral("project"));
        defaults->set(QStringLiteral("quib.lastProject"), root);
        // Must be assigned before build(), which copies the factory into the model's setup.
        makeEditor = [this](const QString &path, const QString &, std::optional<int> line) {
            auto editor = std::make_shared<FakeEditor>(path, line);
            made << editor;
            return editor;
        };
        build();
    }
    // Ends saves that are still suspended. This body runs before the base destructor, so the model
    // still exists when such a save resumes.
    ~Editors()
    {
        for (const auto &editor : std::as_const(made))
            editor->saved.resolve(false);
    }

    // Creates the file with any missing parent folders below the project and returns its full
    // path.
    QString file(const QString &name)
    {
        const QString path = QDir(root).filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write("text\n");
        return path;
    }

    QStringList tabs() const
    {
        QStringList names;
        for (const auto &editor : model->editors())
            names << QFileInfo(editor->path()).fileName();
        return names;
    }
    // The active editor's id is its path; only the file name is returned, and an empty string when
    // no editor is active.
    QString active() const { return model->activeEditorID() ? QFileInfo(*model->activeEditorID()).fileName() : QString(); }
    // Searches every editor ever made and not just the open tabs, so a closed tab is still found.
    // The first match by file name wins, so tests use distinct names.
    std::shared_ptr<FakeEditor> tab(const QString &name) const
    {
        for (const auto &editor : made)
            if (QFileInfo(editor->path()).fileName() == name)
                return editor;
        return nullptr;
    }
};

TEST(ConsoleModelEditors, AFileOpensOnceWhetherThroughALinkOrDirectly)
{
    Editors editors;
    const QString real = editors.file(QStringLiteral("src/main.cpp"));
    ASSERT_TRUE(QFile::link(real, QDir(editors.root).filePath("main-link.cpp")));

    // A relative path is taken from the project folder. For a new tab the line arrives through the
    // factory.
    editors.model->openFile(QStringLiteral("main-link.cpp"), 3);
    ASSERT_EQ(editors.made.size(), 1);
    EXPECT_EQ(editors.made.first()->line(), 3);
    // The link and its target are the same file, so the open tab is reused and no second editor is
    // made.
    editors.model->openFile(real, 9);
    EXPECT_EQ(editors.made.size(), 1);
    // The active tab jumps to the line at once.
    EXPECT_EQ(editors.made.first()->wentTo, QList<int>{9});
    EXPECT_EQ(editors.model->editor(), editors.made.first());
}

TEST(ConsoleModelEditors, PathsOutsideTheProjectOrInGitsMetadataAreRefused)
{
    Editors editors;
    // Lies in the temporary folder that contains the project, one level above its root.
    const QString outside = editors.folder.filePath("outside.txt");
    QFile(outside).open(QIODevice::WriteOnly);
    // A link inside the project that leads to its parent folder. The path up/outside.txt looks
    // local until the link is resolved.
    ASSERT_TRUE(QFile::link(editors.folder.path(), QDir(editors.root).filePath("up")));
    editors.file(QStringLiteral(".git/config"));
    editors.file(QStringLiteral("notes.md"));

    for (const QString &path : {QStringLiteral("../outside.txt"), outside, QStringLiteral("up/outside.txt"),
                                QStringLiteral(".git/config"), QStringLiteral("")}) {
        // Replaces the toast left by the previous path, so that an old refusal cannot satisfy the
        // check for this one.
        editors.model->toaster().show(QString(), true);
        editors.model->openFile(path);
        EXPECT_EQ(editors.toast(),
                  (Toaster::Message{QStringLiteral("Path is outside project directory or targets protected metadata"),
                                    false}))
            << path.toStdString();
    }
    EXPECT_TRUE(editors.made.isEmpty());

    // Dots that stay inside the project are fine, and the tab gets the shortened path.
    editors.model->openFile(QStringLiteral("docs/../notes.md"));
    ASSERT_EQ(editors.made.size(), 1);
    EXPECT_EQ(editors.made.first()->path(), QDir(editors.root).filePath("notes.md"));
}

TEST(ConsoleModelEditors, NewTabsOpenBesideTheActiveOneAndOtherTabsKeepTheirLineForLater)
{
    Editors editors;
    for (const char *name : {"a", "b", "c"})
        editors.model->openFile(editors.file(QLatin1String(name)));
    EXPECT_EQ(editors.tabs(), (QStringList{"a", "b", "c"}));
    editors.model->setActiveEditorID(editors.tab("a")->path());
    // With the first of three tabs active, the new one goes to index 1 and pushes the others
    // right, not to the end of the row.
    editors.model->openFile(editors.file(QStringLiteral("d")));
    EXPECT_EQ(editors.tabs(), (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(editors.active(), QStringLiteral("d"));

    editors.model->openFile(QStringLiteral("c"), 40);
    EXPECT_EQ(editors.active(), QStringLiteral("c"));
    // This tab was open but not active, so the line is stored with setLine() and goTo() is not
    // called.
    EXPECT_EQ(editors.tab("c")->line(), 40);
    EXPECT_TRUE(editors.tab("c")->wentTo.isEmpty());

    // The editor's own keys step through the tabs, wrapping around.
    editors.tab("c")->onSwitch(1);
    EXPECT_EQ(editors.active(), QStringLiteral("a"));
    editors.tab("a")->onSwitch(-1);
    EXPECT_EQ(editors.active(), QStringLiteral("c"));
}

TEST(ConsoleModelEditors, ClosingATabHandsActivityToTheOneThatTakesItsPlace)
{
    Editors editors;
    for (const char *name : {"a", "b", "c"})
        editors.model->openFile(editors.file(QLatin1String(name)));
    editors.model->setActiveEditorID(editors.tab("b")->path());

    // Tab b is at index 1; once it is gone c slides into that index and becomes active. Closing c,
    // the last in the row, leaves no tab to its right, so a takes over.
    editors.tab("b")->onClose();
    EXPECT_EQ(editors.tabs(), (QStringList{"a", "c"}));
    EXPECT_EQ(editors.active(), QStringLiteral("c"));
    editors.tab("c")->onClose();
    EXPECT_EQ(editors.active(), QStringLiteral("a"));
    const int focused = editors.store->focusCount;
    // With no tab left the keyboard focus goes to the active terminal.
    editors.tab("a")->onClose();
    EXPECT_EQ(editors.model->activeEditorID(), std::nullopt);
    EXPECT_EQ(editors.store->focusCount, focused + 1);
    // A tab closed twice is gone once.
    editors.tab("a")->onClose();
    EXPECT_EQ(editors.store->focusCount, focused + 1);
}

TEST(ConsoleModelEditors, MovingATabIsClampedToTheRow)
{
    Editors editors;
    for (const char *name : {"a", "b", "c"})
        editors.model->openFile(editors.file(QLatin1String(name)));
    // Both moves overshoot the row: -3 stops at the first place and 99 at the last.
    editors.model->moveEditor(editors.tab("b"), -3);
    EXPECT_EQ(editors.tabs(), (QStringList{"b", "a", "c"}));
    editors.model->moveEditor(editors.tab("b"), 99);
    EXPECT_EQ(editors.tabs(), (QStringList{"a", "c", "b"}));
    // Moving a tab does not activate it; c was opened last and remains active.
    EXPECT_EQ(editors.active(), QStringLiteral("c"));
}

TEST(ConsoleModelEditors, AdjacentTabsAreTerminalsWhileTheEditorIsHidden)
{
    Editors editors;
    // Each create() also activates its terminal, so the third one is active when the files are
    // opened.
    TerminalSession *first = editors.store->visible().first();
    TerminalSession *second = editors.store->create({});
    TerminalSession *third = editors.store->create({});
    editors.model->openFile(editors.file(QStringLiteral("a")));
    editors.model->openFile(editors.file(QStringLiteral("b")));

    // While the editor is shown the step applies to files: from b, the last, it wraps to a and
    // leaves the terminals alone.
    editors.model->activateAdjacentTab(1);
    EXPECT_EQ(editors.active(), QStringLiteral("a"));
    EXPECT_EQ(editors.store->active(), third);

    const int focused = editors.store->focusCount;
    editors.tab("a")->onHide();
    EXPECT_TRUE(editors.model->editorHidden());
    EXPECT_EQ(editors.store->focusCount, focused + 1);
    // With the editor hidden the same call steps through the terminals, wrapping from the third to
    // the first and back again.
    editors.model->activateAdjacentTab(1);
    EXPECT_EQ(editors.store->active(), first);
    editors.model->activateAdjacentTab(-1);
    EXPECT_EQ(editors.store->active(), third);
    editors.model->activateAdjacentTab(-1);
    EXPECT_EQ(editors.store->active(), second);

    // Any opening or activation shows the editor again.
    editors.tab("b")->onActivate();
    EXPECT_FALSE(editors.model->editorHidden());
    EXPECT_EQ(editors.active(), QStringLiteral("b"));
}

TEST(ConsoleModelEditors, QuittingAsksAboutEachModifiedFileAndACancelStopsIt)
{
    Editors editors;
    for (const char *name : {"a", "b", "c"})
        editors.model->openFile(editors.file(QLatin1String(name)));
    editors.tab("a")->modified = true;
    editors.tab("c")->modified = true;
    editors.questions.answers << 2 << 1; // Don't Save, then Cancel
    QStringList outcome;

    editors.model->closeUnsavedEditors([&] { outcome << QStringLiteral("then"); },
                                       [&] { outcome << QStringLiteral("orElse"); });
    EXPECT_EQ(outcome, QStringList{QStringLiteral("orElse")});
    // The first file was closed without saving and the cancelled one stays. The unmodified b drew
    // no question and is still open too.
    EXPECT_EQ(editors.tabs(), (QStringList{"b", "c"}));
    ASSERT_EQ(editors.questions.asked.size(), 2);
    EXPECT_EQ(editors.questions.asked.first(), Alerts::saveChangesQuestion(QStringLiteral("a")));
    EXPECT_EQ(editors.questions.asked.last(), Alerts::saveChangesQuestion(QStringLiteral("c")));
    // The file asked about is shown while the question is asked.
    EXPECT_EQ(editors.active(), QStringLiteral("c"));
}

TEST(ConsoleModelEditors, ASaveFinishesBeforeTheNextQuestionAndAFailedSaveStopsTheRun)
{
    Editors editors;
    for (const char *name : {"a", "b", "c"})
        editors.model->openFile(editors.file(QLatin1String(name)));
    for (const char *name : {"a", "b", "c"})
        editors.tab(QLatin1String(name))->modified = true;
    editors.questions.answers << 0 << 0; // Save, Save
    QStringList outcome;

    editors.model->closeEditors(editors.model->editors(), [&] { outcome << QStringLiteral("then"); },
                                [&] { outcome << QStringLiteral("orElse"); });
    // The run is now suspended in the first file's save, so the second question has not been asked
    // yet.
    EXPECT_EQ(editors.questions.asked.size(), 1);
    EXPECT_EQ(editors.tab("a")->saves, 1);
    // A successful save closes its tab and resumes the run, which goes straight on to the question
    // about b.
    editors.tab("a")->saved.resolve(true);
    EXPECT_EQ(editors.tabs(), (QStringList{"b", "c"}));
    EXPECT_EQ(editors.questions.asked.size(), 2);
    // A failed save keeps its tab open and ends the run with orElse, so the modified c is never
    // asked about.
    editors.tab("b")->saved.resolve(false);
    EXPECT_EQ(outcome, QStringList{QStringLiteral("orElse")});
    EXPECT_EQ(editors.tabs(), (QStringList{"b", "c"}));
    EXPECT_EQ(editors.questions.asked.size(), 2);

    // Nothing modified: all close and the run ends with then.
    for (const auto &editor : editors.made)
        editor->modified = false;
    outcome.clear();
    editors.model->closeEditors(editors.model->editors(), [&] { outcome << QStringLiteral("then"); },
                                [&] { outcome << QStringLiteral("orElse"); });
    EXPECT_EQ(outcome, QStringList{QStringLiteral("then")});
    EXPECT_TRUE(editors.tabs().isEmpty());
}

} // namespace ConsoleModelEditorsTests
