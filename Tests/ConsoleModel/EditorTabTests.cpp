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
    for (int i = 0; i < 2; ++i) {
        EditorModel &editor = tabs.made[i]->model();
        ASSERT_TRUE(Testing::pumpUntil([&] { return editor.content().kind == EditorModel::Content::Kind::text; }));
        views[i].content = editor.savedText() + QStringLiteral("more\n");
        editor.setTextView(&views[i]);
        editor.textDidChange();
    }
    EXPECT_EQ(tabs.made[0]->line(), 1);

    // Save the first, cancel at the second: the second stays open with its edits.
    tabs.questions.answers = {0, 1};
    int thens = 0, orElses = 0;
    tabs.model->closeUnsavedEditors([&] { ++thens; }, [&] { ++orElses; });
    ASSERT_TRUE(Testing::pumpUntil([&] { return thens + orElses > 0; }));
    EXPECT_EQ(std::pair(thens, orElses), std::pair(0, 1));
    EXPECT_EQ(Tabs::read(a), "one\r\nmore\r\n");
    EXPECT_EQ(Tabs::read(b), "two\n");
    ASSERT_EQ(tabs.model->editors().size(), 1);
    EXPECT_EQ(tabs.model->editors().first()->path(), b);
    EXPECT_TRUE(tabs.model->editors().first()->isModified());
    ASSERT_EQ(tabs.questions.asked.size(), 2);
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

} // namespace EditorTabTests
