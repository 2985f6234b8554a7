#include "ConsoleModelTesting.h"

#include "Console/Root/EditorTab.h"
#include "TestSupport/Testing.h"

#include <QFile>

#include <gtest/gtest.h>

namespace EditorTabTests {

using namespace ConsoleModelTesting;

class TextView final : public EditorTextView
{
public:
    QString content;
    QString text() const override { return content; }
    bool hasMarkedText() const override { return false; }
    bool isFindBarVisible() const override { return false; }
    void find(EditorFind) override {}
    void focus() override {}
    void showLine(qsizetype, qsizetype) override {}
    void setLineChanges(const LineChanges &) override {}
};

// The console model with the real editor behind its tabs, as the application builds it.
struct Tabs : Console
{
    QString root;
    QList<std::shared_ptr<EditorTab>> made;

    Tabs()
    {
        root = project(QStringLiteral("project"));
        defaults->set(QStringLiteral("quib.lastProject"), root);
        makeEditor = [this](const QString &path, const QString &root, std::optional<int> line) {
            auto tab = std::make_shared<EditorTab>(path, root, line, clock, [this](const QString &name) {
                return model->askSaveChanges(name);
            });
            made << tab;
            return tab;
        };
        build();
    }
    ~Tabs()
    {
        // The tests' text views go before the tabs.
        for (const std::shared_ptr<EditorTab> &tab : std::as_const(made))
            tab->model().setTextView(nullptr);
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(root).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // The tab's text, once loaded, shown in `view` and edited to `text` (its saved text followed by
    // `more` when none is given).
    EditorModel &edit(qsizetype index, TextView &view, std::optional<QString> text = std::nullopt)
    {
        EditorModel &editor = made.at(index)->model();
        EXPECT_TRUE(Testing::pumpUntil([&] { return editor.content().kind == EditorModel::Content::Kind::text; }));
        view.content = text.value_or(editor.savedText() + QStringLiteral("more\n"));
        editor.setTextView(&view);
        editor.textDidChange();
        return editor;
    }

    // Closes the unsaved tabs as a quit does: how often it went on and how often it stopped.
    std::pair<int, int> quit()
    {
        int thens = 0, orElses = 0;
        model->closeUnsavedEditors([&] { ++thens; }, [&] { ++orElses; });
        EXPECT_TRUE(Testing::pumpUntil([&] { return thens + orElses > 0; }));
        return {thens, orElses};
    }

    static QByteArray read(const QString &path)
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

TEST(EditorTab, QuittingAsksAboutEachUnsavedFileAndSavesIt)
{
    Tabs tabs;
    const QString a = tabs.file(QStringLiteral("a.txt"), "one\r\n");
    const QString b = tabs.file(QStringLiteral("b.txt"), "two\n");
    tabs.model->openFile(a, 1);
    tabs.model->openFile(b);
    ASSERT_EQ(tabs.made.size(), 2);
    TextView views[2];
    for (int i = 0; i < 2; ++i)
        tabs.edit(i, views[i]);
    EXPECT_EQ(tabs.made[0]->line(), 1);

    // Save the first, cancel at the second: the second stays open with its edits.
    tabs.questions.answers = {0, 1};
    EXPECT_EQ(tabs.quit(), std::pair(0, 1));
    EXPECT_EQ(Tabs::read(a), "one\r\nmore\r\n");
    EXPECT_EQ(Tabs::read(b), "two\n");
    ASSERT_EQ(tabs.model->editors().size(), 1);
    EXPECT_EQ(tabs.model->editors().first()->path(), b);
    EXPECT_TRUE(tabs.model->editors().first()->isModified());
    ASSERT_EQ(tabs.questions.asked.size(), 2);
}

// A file deleted on disk, or whose folder went too, no longer holds up the quit: the first is
// written anew, the second where the user says, and the quit goes on.
TEST(EditorTab, QuittingSavesFilesDeletedOnDiskAndQuits)
{
    Tabs tabs;
    QDir(tabs.root).mkpath(QStringLiteral("sub"));
    const QString a = tabs.file(QStringLiteral("a.txt"), "one\n");
    const QString b = tabs.file(QStringLiteral("sub/b.txt"), "two\n");
    tabs.model->openFile(a);
    tabs.model->openFile(b);
    ASSERT_EQ(tabs.made.size(), 2);
    TextView views[2];
    for (int i = 0; i < 2; ++i)
        tabs.edit(i, views[i]);
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QDir(tabs.root + QStringLiteral("/sub")).removeRecursively());

    tabs.questions.answers = {0, 0};
    tabs.questions.texts = {QStringLiteral("kept/b.txt")};
    EXPECT_EQ(tabs.quit(), std::pair(1, 0));
    EXPECT_EQ(Tabs::read(a), "one\nmore\n");
    EXPECT_EQ(Tabs::read(tabs.root + QStringLiteral("/kept/b.txt")), "two\nmore\n");
    EXPECT_EQ(tabs.questions.textMessages, QStringList{"Save \"b.txt\" As"});
    EXPECT_TRUE(tabs.model->editors().isEmpty());
}

// Cancelling the question of where to save keeps the quit from going on and the tab as it was;
// a save to a new place takes the tab there.
TEST(EditorTab, ATabSavedToAnotherPlaceMovesThere)
{
    Tabs tabs;
    QDir(tabs.root).mkpath(QStringLiteral("sub"));
    const QString b = tabs.file(QStringLiteral("sub/b.txt"), "two\n");
    tabs.model->openFile(b);
    TextView view;
    EditorModel &editor = tabs.edit(0, view, QStringLiteral("mine\n"));
    ASSERT_TRUE(QDir(tabs.root + QStringLiteral("/sub")).removeRecursively());

    tabs.questions.answers = {0};
    tabs.questions.texts = {std::nullopt};
    EXPECT_EQ(tabs.quit(), std::pair(0, 1));
    ASSERT_EQ(tabs.model->editors().size(), 1);
    EXPECT_TRUE(tabs.model->editors().first()->isModified());
    EXPECT_EQ(tabs.model->activeEditorID(), b);

    tabs.questions.texts = {QStringLiteral("sub/b.txt")};
    EXPECT_TRUE(editor.handle(EditorKey{EditorKey::Code::character, u's', false, true}, EditorFocus::editorText));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !editor.isModified(); }));
    EXPECT_EQ(Tabs::read(b), "mine\n") << "the same place, its folder made again";
    EXPECT_EQ(tabs.model->activeEditorID(), b);

    ASSERT_TRUE(QDir(tabs.root + QStringLiteral("/sub")).removeRecursively());
    view.content = QStringLiteral("again\n");
    editor.textDidChange();
    tabs.questions.texts = {QStringLiteral("elsewhere.txt")};
    EXPECT_TRUE(Testing::runSync(tabs.model->editors().first()->save()));
    const QString moved = tabs.root + QStringLiteral("/elsewhere.txt");
    EXPECT_EQ(Tabs::read(moved), "again\n");
    ASSERT_EQ(tabs.model->editors().size(), 1);
    EXPECT_EQ(tabs.model->editors().first()->path(), moved);
    EXPECT_EQ(tabs.model->activeEditorID(), moved);
}

// What the file tree's question before the trash names: the edited tabs at a path or inside it.
TEST(EditorTab, TheUnsavedTabsOfAFileOrAFolderAreNamed)
{
    Tabs tabs;
    QDir(tabs.root).mkpath(QStringLiteral("src"));
    QDir(tabs.root).mkpath(QStringLiteral("src2"));
    for (const char *name : {"src/a.txt", "src2/b.txt", "src/c.txt"})
        tabs.model->openFile(tabs.file(QString::fromLatin1(name), "x\n"));
    TextView views[3];
    tabs.edit(0, views[0]);
    tabs.edit(1, views[1]);
    tabs.edit(2, views[2], QStringLiteral("x\n")); // typed and undone: nothing unsaved
    const auto at = [&](const char *relative) { return tabs.root + u'/' + QString::fromLatin1(relative); };
    EXPECT_EQ(tabs.model->unsavedEditors(at("src")), QStringList{"a.txt"});
    EXPECT_EQ(tabs.model->unsavedEditors(at("src/a.txt")), QStringList{"a.txt"});
    EXPECT_EQ(tabs.model->unsavedEditors(at("src/c.txt")), QStringList());
    EXPECT_EQ(tabs.model->unsavedEditors(tabs.root), (QStringList{"a.txt", "b.txt"}));
}

TEST(EditorTab, TheEditorsKeysReachTheConsoleModel)
{
    Tabs tabs;
    tabs.model->openFile(tabs.file(QStringLiteral("a.txt"), "a\n"));
    tabs.model->openFile(tabs.file(QStringLiteral("b.txt"), "b\n"));
    EditorModel &b = tabs.made[1]->model();
    ASSERT_TRUE(Testing::pumpUntil([&] { return b.content().kind == EditorModel::Content::Kind::text; }));
    TextView view;
    view.content = b.savedText();
    b.setTextView(&view);

    // Ctrl+Tab goes to the next tab (round to the first); Ctrl+W on an unmodified tab closes it.
    EXPECT_TRUE(b.handle(EditorKey{EditorKey::Code::tab, {}, false, true}, EditorFocus::editorText));
    EXPECT_EQ(tabs.model->activeEditorID(), tabs.made[0]->path());
    EXPECT_TRUE(b.handle(EditorKey{EditorKey::Code::character, u'w', false, true}, EditorFocus::editorText));
    ASSERT_EQ(tabs.model->editors().size(), 1);
    EXPECT_EQ(tabs.model->editors().first()->path(), tabs.made[0]->path());
}

TEST(EditorTab, WhatTheConsoleWritesHasGitReadTheChangesAgain)
{
    Tabs tabs;
    const QString path = tabs.file(QStringLiteral("a.txt"), "a\n");
    tabs.model->openFile(path);
    EditorModel &editor = tabs.made[0]->model();
    ASSERT_TRUE(Testing::pumpUntil([&] { return editor.content().kind == EditorModel::Content::Kind::text; }));
    TextView view;
    view.content = editor.savedText();
    editor.setTextView(&view);

    // Nothing to write: nothing changed.
    EXPECT_TRUE(Testing::runSync(tabs.made[0]->save()));
    EXPECT_EQ(tabs.git->staleMarks, 0);
    view.content = QStringLiteral("a\nb\n");
    editor.textDidChange();
    EXPECT_TRUE(Testing::runSync(tabs.made[0]->save()));
    EXPECT_EQ(Tabs::read(path), "a\nb\n");
    EXPECT_EQ(tabs.git->staleMarks, 1);

    // An operation of the file tree.
    tabs.files->onFilesChanged();
    EXPECT_EQ(tabs.git->staleMarks, 2);
}

} // namespace EditorTabTests
