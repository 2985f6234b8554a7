#include "Files/FileTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace FileTreeTests {

struct Folder
{
    QTemporaryDir temporary;
    QString root;

    Folder()
    {
        // The temporary folder itself may lie behind a link (/tmp on some systems).
        root = FileTree::resolved(temporary.filePath("project"));
        QDir().mkpath(root + QStringLiteral("/src"));
        QDir().mkpath(root + QStringLiteral("/.git"));
        QDir().mkpath(temporary.filePath("elsewhere"));
        QFile::link(temporary.filePath("elsewhere"), root + QStringLiteral("/out"));
        QFile::link(root + QStringLiteral("/src"), root + QStringLiteral("/source"));
    }
};

TEST(FileTree, ContentIsStrictlyInsideTheResolvedRootAndOutsideGitsMetadata)
{
    Folder folder;
    const QString &root = folder.root;
    struct Case
    {
        QString path;
        bool content;
    };
    const QList<Case> cases{
        {root + QStringLiteral("/src/main.cpp"), true},
        {root + QStringLiteral("/src/new/file.txt"), true}, // not there yet
        {root + QStringLiteral("/source/main.cpp"), true},  // a link that stays inside
        {root + QStringLiteral("/.gitignore"), true},
        {root + QStringLiteral("/src/.github/ci.yml"), true},
        {root, false},
        {root + QStringLiteral("/"), false},
        {root + QStringLiteral("/.git/config"), false},
        {root + QStringLiteral("/src/.git/HEAD"), false},
        {root + QStringLiteral("/out/secret"), false}, // a link that leads out
        {root + QStringLiteral("/src/../../elsewhere/x"), false},
        {root + QStringLiteral("-other/file"), false}, // a sibling sharing the name's start
        {QStringLiteral("relative/file"), false},
    };
    for (const Case &each : cases)
        EXPECT_EQ(FileTree::isContent(each.path, root), each.content) << each.path.toStdString();
    // The root may itself be named through a link.
    QFile::link(root, folder.temporary.filePath("alias"));
    EXPECT_TRUE(FileTree::isContent(root + QStringLiteral("/src/a"), folder.temporary.filePath("alias")));
}

TEST(FileTree, ResolvingKeepsTheMissingTailAfterTheExistingPart)
{
    Folder folder;
    EXPECT_EQ(FileTree::resolved(folder.root + QStringLiteral("/source/deep/er/x.txt")),
              folder.root + QStringLiteral("/src/deep/er/x.txt"));
    EXPECT_EQ(FileTree::resolved(folder.root + QStringLiteral("/src/./a/../b")), folder.root + QStringLiteral("/src/b"));
}

} // namespace FileTreeTests
