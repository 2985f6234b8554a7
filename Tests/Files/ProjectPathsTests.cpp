#include "Files/ProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ProjectPathsTests {

struct Folder
{
    QTemporaryDir temporary;
    QString root;

    Folder()
    {
        // The temporary folder itself may lie behind a link (/tmp on some systems).
        root = Git::resolved(temporary.filePath("project"));
        QDir().mkpath(root + QStringLiteral("/src"));
        QDir().mkpath(root + QStringLiteral("/.git"));
        QDir().mkpath(temporary.filePath("elsewhere"));
        QFile::link(temporary.filePath("elsewhere"), root + QStringLiteral("/out"));
        QFile::link(root + QStringLiteral("/src"), root + QStringLiteral("/source"));
    }
};

TEST(ProjectPaths, ContentIsStrictlyInsideTheResolvedRootAndOutsideGitsMetadata)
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
        EXPECT_EQ(Git::isContent(each.path, root), each.content) << each.path.toStdString();
    // The root may itself be named through a link.
    QFile::link(root, folder.temporary.filePath("alias"));
    EXPECT_TRUE(Git::isContent(root + QStringLiteral("/src/a"), folder.temporary.filePath("alias")));
}

TEST(ProjectPaths, ResolvingKeepsTheMissingTailAfterTheExistingPart)
{
    Folder folder;
    EXPECT_EQ(Git::resolved(folder.root + QStringLiteral("/source/deep/er/x.txt")),
              folder.root + QStringLiteral("/src/deep/er/x.txt"));
    EXPECT_EQ(Git::resolved(folder.root + QStringLiteral("/src/./a/../b")), folder.root + QStringLiteral("/src/b"));
}

TEST(ProjectPaths, ResolvingTreatsADanglingLinkAsMissing)
{
    Folder folder;
    QFile::link(folder.temporary.filePath("nowhere"), folder.root + QStringLiteral("/dangling"));
    EXPECT_EQ(Git::resolved(folder.root + QStringLiteral("/dangling")), folder.root + QStringLiteral("/dangling"));
    EXPECT_EQ(Git::resolved(folder.root + QStringLiteral("/src/a/b/c")), folder.root + QStringLiteral("/src/a/b/c"));
}

TEST(ProjectPaths, ProjectFilesAreRelativeInsideTheRootAndOutsideGitsMetadata)
{
    Folder folder;
    // An entry is the link itself, so a link pointing out is one; what lies behind it is not.
    struct Case
    {
        const char *path;
        bool projectFile;
        bool projectEntry;
    };
    const Case cases[]{
        {".", true, true}, // the root itself
        {"src/main.cpp", true, true},
        {"src/new/file.txt", true, true},
        {"source/main.cpp", true, true},
        {"source", true, true},
        {".gitignore", true, true},
        {"out", false, true},
        {"src/../out", false, true},
        {"", false, false},
        {"/etc/passwd", false, false},
        {"../elsewhere/x", false, false},
        {"src/../../elsewhere", false, false},
        {"..", false, false},
        {"out/secret", false, false},
        {".git", false, false},
        {".git/config", false, false},
        {"src/.git/HEAD", false, false},
    };
    for (const Case &each : cases) {
        EXPECT_EQ(Git::isProjectFile(QString::fromUtf8(each.path), folder.root), each.projectFile) << each.path;
        EXPECT_EQ(Git::isProjectEntry(QString::fromUtf8(each.path), folder.root), each.projectEntry) << each.path;
    }
}

TEST(ProjectPaths, ReadsOnlyRegularFilesWithinTheLimit)
{
    Folder folder;
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(folder.root + u'/' + QString::fromUtf8(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString exact = write("exact", QByteArray(8, 'x'));
    const QString empty = write("empty", {});
    QFile::link(exact, folder.root + QStringLiteral("/link"));

    EXPECT_EQ(Git::readRegularFile(exact, 8), QByteArray(8, 'x'));
    EXPECT_EQ(Git::readRegularFile(exact, 7), std::nullopt);
    EXPECT_EQ(Git::readRegularFile(empty, 8), QByteArray());
    EXPECT_EQ(Git::readRegularFile(folder.root + QStringLiteral("/link"), 8), std::nullopt);
    EXPECT_EQ(Git::readRegularFile(folder.root + QStringLiteral("/src"), 8), std::nullopt);
    EXPECT_EQ(Git::readRegularFile(folder.root + QStringLiteral("/missing"), 8), std::nullopt);
}

} // namespace ProjectPathsTests
