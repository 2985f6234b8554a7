/*
 * Drives a FileTreeModel over a real temporary project and checks which rows it shows, when it
 * reads the disk again and which errors it announces. The Tree fixture installs a lister that
 * records every folder it is asked for, so tests can count reads, and gives the model a clock that
 * the tests advance by hand. Listings are asynchronous: a test opens the root, pumps the event
 * loop until the folder turns up in children(), and only then compares rows. Changes on disk take
 * a longer path, since the watcher gathers them first and the refresh follows once the clock has
 * passed the latency.
 */
#include "Files/FileTreeModel.h"

#include "Files/FilesError.h"
#include "Files/ProjectPaths.h"
#include "Platform/FolderWatcher.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FileTreeModelTests {

using namespace std::chrono_literals;

namespace {

// Creates an empty file, or empties one that is there. The assertion returns only from this
// helper, so a failed open marks the test as failed but lets its caller run on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A project on disk and a tree over it whose listings are counted.
struct Tree
{
    QTemporaryDir temporary;
    QString root;
    // Declared before the model, which takes it by reference or pointer at construction: members
    // are built in this order and destroyed in reverse.
    Async::ManualClock clock;
    FileTreeModel model{clock};
    // Folders in the order the lister was asked for them. Tests clear it to count only the reads
    // that follow.
    QStringList listed;
    QStringList raised; // every error the tree announced

    Tree()
    {
        // A refresh can clear an error before a test gets to look at error(). Collecting each one
        // as it is announced keeps it; the signal for a cleared error is skipped.
        QObject::connect(&model, &FileTreeModel::errorChanged, [this] {
            if (model.error())
                raised.append(*model.error());
        });
        // Paths are compared as plain strings with the model's keys, so the root gets its one
        // spelling here and path() builds the others from it.
        root = Git::resolved(temporary.filePath(QStringLiteral("project")));
        QDir().mkpath(root + QStringLiteral("/src/deep"));
        QDir().mkpath(root + QStringLiteral("/docs"));
        touch(root + QStringLiteral("/README.md"));
        touch(root + QStringLiteral("/src/main.cpp"));
        touch(root + QStringLiteral("/src/deep/inner.h"));
        // Installed before any open(), so the very first listing is recorded too. The listing
        // itself is still the real one from disk.
        model.setLister([this](QString folder) -> QCoro::Task<QList<FileNode>> {
            listed.append(folder);
            return FileTree::list(folder);
        });
    }

    QString path(const char *relative) const { return root + u'/' + QString::fromUtf8(relative); }
    FileNode folder(const char *relative) const { return {path(relative), true}; }
    FileNode file(const char *relative) const { return {path(relative), false}; }

    // Opens the root and waits for its first listing.
    bool opened()
    {
        model.open(root);
        // The key appears with the listing, even for an empty folder, so this does not depend on
        // what the project holds.
        return Testing::pumpUntil([this] { return model.children().contains(root); });
    }
    void refreshAndWait() { Testing::runSync(model.refresh()); }

    // Relative path and depth of each visible row.
    QStringList rows() const
    {
        // Two spaces stand for one level and the path stays relative to the root: inner.h at depth
        // 2 reads "    src/deep/inner.h". A folder ends in a slash.
        QStringList shown;
        for (const FileTreeModel::Row &row : model.visibleRows())
            shown.append(QString(row.depth * 2, u' ') + FileTree::relativePath(row.node.url, root) +
                         (row.node.isDirectory ? QStringLiteral("/") : QString()));
        return shown;
    }

    // Until the watcher has read this many changes and reported them.
    bool changesArrive(qsizetype paths = 1)
    {
        // The order matters. Advancing the clock before the watcher holds the paths would spend
        // the latency while there was nothing to report.
        if (!Testing::pumpUntil([this, paths] { return model.watcher().pendingCount() >= paths; }))
            return false;
        Testing::drain();
        clock.advance(FolderWatcher::defaultLatency);
        return true;
    }
};

} // namespace

TEST(FileTreeModel, RowsWalkTheOpenedFoldersAndReopeningShowsTheOldStateWithoutReadingTheDisk)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    EXPECT_EQ(tree.rows(), QStringList({"docs/", "src/", "README.md"}));

    tree.model.setExpanded(tree.folder("src"), true);
    // Expanding only starts the listing; the rows below the folder exist once it has landed.
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().contains(tree.path("src")); }));
    tree.model.setExpanded(tree.folder("src/deep"), true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().contains(tree.path("src/deep")); }));
    const QStringList open{"docs/", "src/", "  src/deep/", "    src/deep/inner.h", "  src/main.cpp", "README.md"};
    EXPECT_EQ(tree.rows(), open);
    // The root, src and src/deep: a folder is watched when it is open, and docs is still closed.
    EXPECT_EQ(tree.model.watcher().folders().size(), 3);

    // Closing keeps the listings and the opened folder below; opening again reads nothing.
    const qsizetype reads = tree.listed.size();
    tree.model.setExpanded(tree.folder("src"), false);
    EXPECT_EQ(tree.rows(), QStringList({"docs/", "src/", "README.md"}));
    EXPECT_TRUE(tree.model.expanded().contains(tree.path("src/deep")));
    tree.model.setExpanded(tree.folder("src"), true);
    EXPECT_EQ(tree.rows(), open);
    // A read started by the reopening would be recorded by now, so the unchanged count means that
    // there was none.
    Testing::drain();
    EXPECT_EQ(tree.listed.size(), reads);

    // A file node is no folder to open.
    tree.model.setExpanded(tree.file("README.md"), true);
    EXPECT_FALSE(tree.model.expanded().contains(tree.path("README.md")));
}

TEST(FileTreeModel, AChangeOnDiskIsListedOnceAfterTheLatencyAndABurstOfTenThousandListsOnce)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    // With src open, a refresh has two folders to list, which is where the 2 in both counts below
    // comes from.
    tree.model.setExpanded(tree.folder("src"), true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().contains(tree.path("src")); }));
    tree.listed.clear();

    touch(tree.path("created-in-a-terminal.txt"));
    ASSERT_TRUE(tree.changesArrive());
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.rows().contains("created-in-a-terminal.txt"); }));
    EXPECT_EQ(tree.listed.size(), 2) << "the root and the opened folder, once each";

    // A checkout touching 10,000 files: one refresh, not 10,000.
    tree.listed.clear();
    for (int i = 0; i < 10000; ++i)
        touch(tree.path("src/") + QStringLiteral("generated-%1.cpp").arg(i));
    ASSERT_TRUE(tree.changesArrive(10000));
    // The 10,000 generated files plus main.cpp and the folder deep make 10,002 entries.
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().value(tree.path("src")).size() == 10002; }));
    // Gives a second refresh, had one been left waiting, time to run before the reads are counted.
    tree.clock.advance(2s);
    Testing::drain();
    EXPECT_EQ(tree.listed.size(), 2);
}

TEST(FileTreeModel, ChangesOnlyUnderGitOrNodeModulesListNothingAndAnOverflowListsEverything)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    tree.listed.clear();

    QDir().mkdir(tree.path("node_modules"));
    touch(tree.path(".git")); // a linked worktree's .git file
    // The watcher does receive both paths, as the pending count shows. They are dropped later,
    // when the model decides whether to list.
    ASSERT_TRUE(tree.changesArrive(2));
    Testing::drain();
    EXPECT_TRUE(tree.listed.isEmpty());

    // Events the kernel dropped may hide any change.
    tree.model.watcher().onChange({.paths = {}, .overflowed = true});
    // Only the root is open here, so listing everything means one read.
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.listed.size() == 1; }));
    EXPECT_EQ(tree.listed, QStringList{tree.root});
}

TEST(FileTreeModel, AListingOfTheProjectBeforeIsNeverStored)
{
    Tree tree;
    QTemporaryDir other;
    touch(other.filePath(QStringLiteral("b.txt")));
    // Holds back the first project's listing until the test resolves it, after the second project
    // has been opened.
    Async::Promise<QList<FileNode>> slow;
    tree.model.setLister([&](QString folder) -> QCoro::Task<QList<FileNode>> {
        if (folder == tree.root)
            return [](Async::SharedTask<QList<FileNode>> wait) -> QCoro::Task<QList<FileNode>> {
                // The task is passed as a parameter because a coroutine keeps its parameters in
                // its own frame. A capture would live in the temporary lambda, which is gone
                // before the coroutine resumes.
                co_return co_await wait;
            }(slow.task());
        return FileTree::list(folder);
    });
    tree.model.open(tree.root);
    const QString b = QDir::cleanPath(other.path());
    tree.model.open(b);
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().contains(b); }));
    // The late answer for the first project arrives while the second is open, and must not add a
    // key to children().
    slow.resolve({FileNode{tree.path("README.md"), false}});
    Testing::drain();
    EXPECT_FALSE(tree.model.children().contains(tree.root));
    EXPECT_EQ(tree.model.children().size(), 1);
    // Reads 2 after two calls of open().
    EXPECT_EQ(tree.model.generation(), 2u);

    // No root: nothing shown, nothing watched.
    tree.model.open(std::nullopt);
    EXPECT_TRUE(tree.model.visibleRows().isEmpty());
    EXPECT_TRUE(tree.model.watcher().folders().isEmpty());
}

TEST(FileTreeModel, AFolderThatWentLeavesQuietlyAndOneThatCannotBeListedSaysSo)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    tree.model.setExpanded(tree.folder("docs"), true);
    tree.model.setExpanded(tree.folder("src"), true);
    // Three keys: the root, docs and src. Both folders must be listed before one is removed, or
    // there would be no stored listing to drop.
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.children().size() == 3; }));

    ASSERT_TRUE(QDir(tree.path("docs")).removeRecursively());
    tree.refreshAndWait();
    // A folder that no longer exists is not an error: its expansion and its listing both go.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !tree.model.expanded().contains(tree.path("docs")); }));
    EXPECT_FALSE(tree.model.children().contains(tree.path("docs")));
    EXPECT_FALSE(tree.model.error());

    // The disk refuses the folder that is still there.
    tree.model.setLister([&](QString folder) -> QCoro::Task<QList<FileNode>> {
        if (folder == tree.path("src"))
            throw FilesError(QStringLiteral("Permission denied"));
        return FileTree::list(folder);
    });
    QSignalSpy errors(&tree.model, &FileTreeModel::errorChanged);
    tree.refreshAndWait();
    // The lister's exception surfaces as error(), with the relative path in the text, and not as a
    // throw from refresh().
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.model.error().has_value(); }));
    EXPECT_EQ(*tree.model.error(), QStringLiteral("Could not list \"src\": Permission denied"));
    EXPECT_FALSE(tree.model.expanded().contains(tree.path("src")));
    EXPECT_FALSE(tree.model.children().contains(tree.path("src")));
    // The row for src comes from the root's listing, which succeeded, so it stays visible though
    // the folder has been closed.
    EXPECT_EQ(tree.rows(), QStringList({"src/", "README.md"}));
}

TEST(FileTreeModel, CreatingGoesInsideAFolderOrBesideAFileAndEveryOperationRefreshesEvenWhenItFails)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());

    // Surrounding blanks are trimmed, and README.md being a file, the new one lands beside it in
    // the root. The file exists as soon as create() returns; just the rows come later.
    tree.model.create(QStringLiteral("  notes.txt\t"), tree.file("README.md"), false);
    EXPECT_TRUE(QFile::exists(tree.path("notes.txt")));
    tree.model.create(QStringLiteral("api"), tree.folder("src"), true);
    EXPECT_TRUE(QFileInfo(tree.path("src/api")).isDir());
    EXPECT_TRUE(tree.model.expanded().contains(tree.path("src"))) << "a collapsed folder opens to show it";
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.rows().contains("  src/api/") && tree.rows().contains("notes.txt"); }));
    EXPECT_FALSE(tree.model.error());

    // Refusals: a bad name, an occupied one; each still lists again.
    struct Case
    {
        QString name;
        bool folder;
        QString error;
    };
    // The last two names are taken: notes.txt was created above and src comes from the fixture.
    const QList<Case> cases{
        {QStringLiteral("   "), false, QStringLiteral("Name cannot be empty")},
        {QStringLiteral("a:b"), true, QStringLiteral("Name contains invalid characters")},
        {QStringLiteral("notes.txt"), false, QStringLiteral("File already exists")},
        {QStringLiteral("src"), true, QStringLiteral("Folder already exists")},
    };
    for (const Case &each : cases) {
        tree.listed.clear();
        tree.model.create(each.name, tree.file("README.md"), each.folder);
        // Checked before the loop is pumped, because the refresh that follows clears the error.
        EXPECT_EQ(tree.model.error().value_or(QString()), each.error) << each.name.toStdString();
        ASSERT_TRUE(Testing::pumpUntil([&] { return tree.listed.contains(tree.root); })) << each.name.toStdString();
    }
}

TEST(FileTreeModel, RenamingToTheSameNameDoesNothingAndARefusedRenameKeepsBothFiles)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    Testing::drain();
    tree.listed.clear();
    // Plants an error, so that a rename which does nothing can be told from one that resets the
    // state.
    tree.model.create(QStringLiteral("a:b"), tree.file("README.md"), false);
    ASSERT_TRUE(tree.model.error());

    QSignalSpy renamed(&tree.model, &FileTreeModel::renamed);
    // Trimmed, this is the name the file already has, so the call ends without touching error,
    // disk or listings.
    tree.model.rename(tree.file("README.md"), QStringLiteral(" README.md "));
    EXPECT_EQ(tree.model.error(), QStringLiteral("Name contains invalid characters")) << "kept";
    Testing::drain();
    EXPECT_EQ(tree.listed, QStringList{tree.root}) << "the create's refresh only";

    // The target is a folder, yet it is refused with the same text: any entry of that name counts
    // as taken.
    tree.model.rename(tree.file("README.md"), QStringLiteral("docs"));
    EXPECT_EQ(tree.model.error(), QStringLiteral("A file with that name already exists"));
    EXPECT_TRUE(QFile::exists(tree.path("README.md")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.listed.contains(tree.root); }));

    EXPECT_TRUE(renamed.isEmpty()) << "nothing was renamed";
    tree.model.rename(tree.file("README.md"), QStringLiteral("GUIDE.md"));
    EXPECT_FALSE(tree.model.error());
    // Whoever shows the file follows it.
    ASSERT_EQ(renamed.size(), 1);
    // The signal carries the old path first, then the new one.
    EXPECT_EQ(renamed[0], (QVariantList{tree.path("README.md"), tree.path("GUIDE.md")}));
    ASSERT_TRUE(Testing::pumpUntil([&] { return tree.rows().contains("GUIDE.md"); }));
    EXPECT_FALSE(tree.rows().contains("README.md"));
}

TEST(FileTreeModel, TrashMovesTheFileToTheUsersTrashAndRefusesGitsMetadata)
{
    Tree tree;
    ASSERT_TRUE(tree.opened());
    // The trash is kept below this folder, which may not exist yet in the test's environment.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    Testing::runSync(tree.model.trash(tree.file("README.md")));
    EXPECT_FALSE(QFile::exists(tree.path("README.md")));
    // Looks at the collected errors, since error() would be empty after the refresh even if the
    // move had failed.
    EXPECT_TRUE(tree.raised.isEmpty()) << tree.raised.join(u'\n').toStdString();
    EXPECT_FALSE(tree.rows().contains("README.md"));
    const QString trashed = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Trash/files/README.md");
    EXPECT_TRUE(QFile::exists(trashed)) << trashed.toStdString();

    touch(tree.path(".git"));
    Testing::runSync(tree.model.trash(tree.file(".git")));
    // The refresh after it clears the error again, as after every operation.
    EXPECT_EQ(tree.raised, QStringList{"Path is outside project directory or targets protected metadata"});
    EXPECT_TRUE(QFile::exists(tree.path(".git")));
    EXPECT_TRUE(tree.rows().contains(".git"));

    // Revealing it does nothing either; a project file is handed to the file manager.
    QStringList revealed;
    // Replaces the hand-over to the file manager, so the test records the path and opens no
    // window.
    tree.model.onReveal = [&revealed](const QString &path) { revealed.append(path); };
    tree.model.reveal(tree.file(".git"));
    tree.model.reveal(tree.folder("src"));
    EXPECT_EQ(revealed, QStringList{tree.path("src")});
    // Worked out from the path alone: src/deep was never opened or listed in this test.
    EXPECT_EQ(tree.model.relativePath(tree.file("src/deep/inner.h")), QStringLiteral("src/deep/inner.h"));
}

} // namespace FileTreeModelTests
