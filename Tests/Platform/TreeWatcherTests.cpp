/*
 * Runs the folder watcher against real folders in a temporary directory and real inotify events. A
 * walk first turns a root into a list of folders; add() puts watches on that list, and take() then
 * hands over what has happened since the last look. The tests act out the part of the owner:
 * change something on disk, take, and pass newFolders back to add(), because a folder made later
 * gets no watch by itself. The shortage of watches is staged by replacing the call that adds one.
 */
#include "Platform/TreeWatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>

namespace TreeWatcherTests {

// The assertion returns from this helper alone, so a test whose file could not be opened goes on
// with the failure recorded.
void write(const QString &path, const QByteArray &content = "x\n")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

struct Tree
{
    QTemporaryDir temporary;
    // Read from temporary, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    QString root = temporary.path();

    QString path(const QString &relative) const { return root + u'/' + relative; }
    void mkdir(const QString &relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }
};

TEST(TreeWatcher, AWalkListsFoldersOnlySkipsTheNamedOnesFollowsNoLinkAndStopsAtItsLimit)
{
    Tree tree;
    tree.mkdir(QStringLiteral("src/deep/er"));
    tree.mkdir(QStringLiteral(".git/objects/ab"));
    tree.mkdir(QStringLiteral("docs"));
    write(tree.path(QStringLiteral("src/file.txt")));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("src")), tree.path(QStringLiteral("linked"))));

    const TreeWatcher::Walk walk = TreeWatcher::walk(tree.root, {QStringLiteral(".git")});
    EXPECT_TRUE(walk.complete);
    ASSERT_FALSE(walk.folders.isEmpty());
    EXPECT_EQ(walk.folders.first(), tree.root);
    // Beyond the root coming first, no order is asked of the walk, so both lists are sorted before
    // they are compared.
    QStringList sorted = walk.folders;
    sorted.sort();
    QStringList expected{tree.root, tree.path(QStringLiteral("docs")), tree.path(QStringLiteral("src")),
                         tree.path(QStringLiteral("src/deep")), tree.path(QStringLiteral("src/deep/er"))};
    expected.sort();
    EXPECT_EQ(sorted, expected);

    // The tree has five folders to list, so a limit of 3 cuts the walk: three come back and
    // complete is false.
    const TreeWatcher::Walk cut = TreeWatcher::walk(tree.root, {QStringLiteral(".git")}, 3);
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.folders.size(), 3);
    EXPECT_FALSE(TreeWatcher::walk(tree.path(QStringLiteral("missing")), {}).complete);
    EXPECT_FALSE(TreeWatcher::walk(tree.path(QStringLiteral("linked")), {}).complete) << "the root is a link";
}

TEST(TreeWatcher, ReportsWritesNewEntriesModesAndNewFoldersAndNothingWhenNothingHappened)
{
    Tree tree;
    tree.mkdir(QStringLiteral("src"));
    write(tree.path(QStringLiteral("src/a.txt")));
    TreeWatcher watcher;
    ASSERT_TRUE(watcher.add(TreeWatcher::walk(tree.root, {}).folders));
    EXPECT_TRUE(watcher.isLive());
    // Taken once before anything happens, so that a change left over from adding the watches would
    // fail here.
    EXPECT_FALSE(watcher.take().changed);

    // Reading a file is no change.
    QFile read(tree.path(QStringLiteral("src/a.txt")));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    read.readAll();
    read.close();
    EXPECT_FALSE(watcher.take().changed);

    const std::function<void()> changes[] = {
        [&] { write(tree.path(QStringLiteral("src/a.txt")), "edited\n"); },
        [&] { write(tree.path(QStringLiteral("b.txt"))); },
        [&] { ASSERT_TRUE(QFile::remove(tree.path(QStringLiteral("b.txt")))); },
        [&] { ASSERT_EQ(::chmod(QFile::encodeName(tree.path(QStringLiteral("src/a.txt"))).constData(), 0755), 0); },
        [&] {
            ASSERT_TRUE(QFile::rename(tree.path(QStringLiteral("src/a.txt")), tree.path(QStringLiteral("src/c.txt"))));
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const TreeWatcher::Changes seen = watcher.take();
        EXPECT_TRUE(seen.changed) << "change " << i;
        EXPECT_TRUE(seen.newFolders.isEmpty()) << "change " << i;
        EXPECT_FALSE(watcher.take().changed) << "change " << i << " is reported once";
    }

    tree.mkdir(QStringLiteral("src/new"));
    const TreeWatcher::Changes created = watcher.take();
    EXPECT_TRUE(created.changed);
    EXPECT_EQ(created.newFolders, QStringList{tree.path(QStringLiteral("src/new"))});
    // Until the owner adds it, what happens inside is unseen; once added, it is seen.
    write(tree.path(QStringLiteral("src/new/inner.txt")));
    EXPECT_FALSE(watcher.take().changed);
    ASSERT_TRUE(watcher.add(created.newFolders));
    write(tree.path(QStringLiteral("src/new/inner.txt")), "again\n");
    EXPECT_TRUE(watcher.take().changed);
    // The root, src and src/new make 3.
    EXPECT_EQ(watcher.count(), 3);
}

TEST(TreeWatcher, OutOfWatchesItIsNotLiveAndEveryLookReportsAChange)
{
    Tree tree;
    tree.mkdir(QStringLiteral("one"));
    tree.mkdir(QStringLiteral("two"));
    TreeWatcher watcher;
    int calls = 0;
    // Stands in for the system call: folder one gets a real watch, and the second call fails with
    // ENOSPC, which is how inotify reports that the user's limit of watches is reached.
    watcher.setAddWatch([&](int fd, const QByteArray &path, quint32 mask) {
        if (++calls == 2) {
            errno = ENOSPC;
            return -1;
        }
        return inotify_add_watch(fd, path.constData(), mask);
    });
    EXPECT_FALSE(watcher.add({tree.path(QStringLiteral("one")), tree.path(QStringLiteral("two"))}));
    EXPECT_FALSE(watcher.isLive());
    EXPECT_TRUE(watcher.take().changed);
    EXPECT_TRUE(watcher.take().changed);

    // A folder gone before its watch is no shortage: the watcher stays live.
    TreeWatcher other;
    EXPECT_TRUE(other.add({tree.path(QStringLiteral("gone")), tree.path(QStringLiteral("one"))}));
    EXPECT_TRUE(other.isLive());
    EXPECT_EQ(other.count(), 1);
    EXPECT_FALSE(other.take().changed);
}

} // namespace TreeWatcherTests
