/*
 * Runs the file tree on a temporary folder and checks what it passes to the console through its
 * two hooks, onError and onFilesChanged. The hooks are set before open(), so nothing is missed.
 * Opening fills the model through the event loop, so the tests wait for rows or a root before they
 * operate on files.
 */
#include "Console/Root/ProjectFileTree.h"

#include "Files/ProjectPaths.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ProjectFileTreeTests {

TEST(ProjectFileTree, OpensTheProjectAndHandsEachNewErrorToTheConsole)
{
    QTemporaryDir dir;
    const QString root = Git::resolved(dir.filePath(QStringLiteral("project")));
    QDir().mkpath(root);
    {
        // The inner scope closes the file, so it is on disk before the tree reads the folder.
        QFile file(root + QStringLiteral("/README.md"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Async::ManualClock clock;
    ProjectFileTree tree(clock);
    QStringList errors;
    tree.onError = [&errors](const QString &error) { errors << error; };

    tree.open(root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model().visibleRows().size() == 1; }));
    const FileNode readme{root + QStringLiteral("/README.md"), false};
    tree.model().create(QStringLiteral("a:b"), readme, false);
    Testing::drain(); // the refresh after it clears the error
    // The same error again: it is handed on a second time because the refresh had cleared the
    // first.
    tree.model().create(QStringLiteral("a:b"), readme, false);
    // Spaces alone count as an empty name, which gives the third error.
    tree.model().rename(readme, QStringLiteral("   "));
    EXPECT_EQ(errors, QStringList({"Name contains invalid characters", "Name contains invalid characters",
                                   "Name cannot be empty"}));

    tree.open(std::nullopt);
    EXPECT_TRUE(tree.model().visibleRows().isEmpty());
    EXPECT_EQ(errors.size(), 3) << "closing is no error";
}

TEST(ProjectFileTree, EachFileOperationTellsTheConsoleThatFilesMayHaveChanged)
{
    QTemporaryDir dir;
    const QString root = Git::resolved(dir.filePath(QStringLiteral("project")));
    QDir().mkpath(root);
    Async::ManualClock clock;
    ProjectFileTree tree(clock);
    int changed = 0;
    tree.onFilesChanged = [&changed] { ++changed; };
    tree.open(root);
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model().root().has_value(); }));

    const FileNode top{root, true};
    const std::optional<QString> made = tree.model().create(QStringLiteral("new.txt"), top, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(changed, 1);
    tree.model().rename(FileNode{*made, false}, QStringLiteral("renamed.txt"));
    EXPECT_EQ(changed, 2);
    // trash() is asynchronous, unlike create() and rename(), whose effect on the count shows as
    // soon as they return.
    Testing::runSync(tree.model().trash(FileNode{root + QStringLiteral("/renamed.txt"), false}));
    EXPECT_EQ(changed, 3);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/renamed.txt")));
    // A refused one may have done nothing, and still says so: the read after it costs little.
    tree.model().create(QStringLiteral("a:b"), top, false);
    EXPECT_EQ(changed, 4);
}

} // namespace ProjectFileTreeTests
