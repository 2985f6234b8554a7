/*
 * Checks listing, path and name rules, creating, renaming and trashing against real temporary
 * folders. The fixture gives each test a project and a second folder outside it, so paths and
 * links that lead out can be shown to be refused and their targets left alone. Refusals are thrown
 * as FilesError; failure() turns them into text, and contents(), occupied() and entries() then
 * read the disk back to show that nothing moved. The trash tests add a data folder of their own
 * through the environment. Since messages are compared word for word, the application language is
 * pinned to English where they matter.
 */
#include "Files/FileTree.h"
#include "Files/FilesError.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace FileTreeTests {

using namespace std::chrono_literals;

const QString outsideMessage = QStringLiteral("Path is outside project directory or targets protected metadata");
const QString nameTaken = QStringLiteral("A file with that name already exists");

// Writes a file along with the folders above it, replacing any earlier content. A failed assertion
// leaves only this helper, not the test that called it.
void plant(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The marker keeps a missing file apart from an empty one, which a plain empty result could not
// do.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Uses lstat, which does not follow links: a link whose target is missing still occupies its name,
// while QFile::exists would say that nothing is there.
bool occupied(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Hidden and System bring in dot files and broken links, so a leftover of any such kind shows up
// in the comparison.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Returns the message of the FilesError that the call throws, or a null string if it throws
// nothing, which then fails the comparison with an expected text. An exception of another type
// passes through and fails the test.
template<typename Call>
QString failure(Call call)
{
    try {
        call();
    } catch (const FilesError &error) {
        return error.message();
    }
    return {};
}

class FileTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // empty root.
        ASSERT_TRUE(project.isValid() && elsewhere.isValid());
        root = project.path();
    }

    // Joins without cleaning, so "../outside.txt" reaches the code under test with its dots
    // intact.
    QString at(const QString &relative) const { return root + u'/' + relative; }

    // "name/" for a folder, "name" for anything else, in the listing's order.
    QStringList listed(const QString &folder)
    {
        QStringList names;
        const QString prefix = folder + u'/';
        // Keeps the order of the listing and checks on the way that each url is a full path below
        // the folder and doubles as the node's id.
        for (const FileNode &node : Testing::runSync(FileTree::list(folder), 30s)) {
            EXPECT_TRUE(node.url.startsWith(prefix)) << node.url.toStdString();
            EXPECT_EQ(node.id(), node.url);
            names += node.url.mid(prefix.size()) + (node.isDirectory ? QStringLiteral("/") : QString());
        }
        return names;
    }

    // A member, so it holds for the whole test, including the parts that compare messages.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    QString root;
};

// ---- Listing -----------------------------------------------------------------------------

TEST_F(FileTreeTest, ListingPutsFoldersFirstAndLeavesOutDependenciesAndGitMetadata)
{
    plant(at("README.md"));
    plant(at(".env"));
    plant(at("src/main.cpp"));
    plant(at("node_modules/left-pad/index.js"));
    plant(at(".git/HEAD"));
    plant(at("file9.txt"));
    plant(at("file10.txt"));
    plant(at("zeta/a"));
    const QStringList names = listed(root);
    EXPECT_EQ(names.mid(0, 2), (QStringList{"src/", "zeta/"}));
    const QStringList files = names.mid(2);
    // Compared as a set: where .env and README.md sort among the files is left open.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), (QSet<QString>{".env", "README.md", "file10.txt", "file9.txt"}));
    // Character by character "1" comes before "9", so file10.txt precedes file9.txt; an order by
    // number would turn them round.
    EXPECT_LT(files.indexOf("file10.txt"), files.indexOf("file9.txt")) << "the order is not numeric-aware";
}

TEST_F(FileTreeTest, ListingTellsLinksAndGitFilesApartFromFolders)
{
    plant(at("real/inside.txt"));
    ASSERT_TRUE(QFile::link(at("real"), at("to-folder")));
    // A linked worktree's ".git" is a file; node_modules is left out whatever it is.
    plant(at("worktree/.git"), "gitdir: /elsewhere");
    // Here node_modules is a plain file, and below in linked it is a link to a folder. Both are
    // left out, so the name alone decides.
    plant(at("worktree/node_modules"));
    ASSERT_TRUE(QDir().mkpath(at("deps")));
    ASSERT_TRUE(QDir().mkpath(at("linked")));
    ASSERT_TRUE(QFile::link(at("deps"), at("linked/node_modules")));
    // The link to a folder comes last and without a slash: it counts as a file, whatever it points
    // to.
    EXPECT_EQ(listed(root), (QStringList{"deps/", "linked/", "real/", "worktree/", "to-folder"}));
    // As a folder .git is left out, but as a file it is listed.
    EXPECT_EQ(listed(at("worktree")), QStringList{".git"});
    EXPECT_TRUE(listed(at("linked")).isEmpty());
}

TEST_F(FileTreeTest, ListingAMissingFolderFails)
{
    // The text is the system's own for ENOENT, so it is built the same way here and not spelled
    // out.
    EXPECT_EQ(failure([&] { Testing::runSync(FileTree::list(at("nowhere")), 30s); }),
              QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// ---- Paths -------------------------------------------------------------------------------

TEST_F(FileTreeTest, ContentIsStrictlyInsideTheRootAndOutsideGitMetadata)
{
    plant(at("src/a.cpp"));
    plant(at(".git/config"));
    plant(elsewhere.filePath("outside.txt"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.txt"), at("escape")));
    ASSERT_TRUE(QFile::link(at("src/a.cpp"), at("alias")));
    // Links are judged by where they lead: alias ends inside the project and counts, escape ends
    // outside and does not. A path need not exist yet. Names are compared whole, so .gitignore is
    // content though it begins with .git, and "-sibling" is outside though its path begins with
    // the root's text. The root itself is not content.
    const struct
    {
        QString path;
        bool content;
    } rows[] = {
        {at("src/a.cpp"), true},
        {at("alias"), true},
        {at("not/yet/there.txt"), true},
        {at(".gitignore"), true},
        {root, false},
        {root + u'/', false},
        {at(".git/config"), false},
        {at("src/.git/HEAD"), false},
        {at("escape"), false},
        {elsewhere.filePath("outside.txt"), false},
        {at("../outside.txt"), false},
        {root + QStringLiteral("-sibling/file"), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FileTree::isContent(row.path, root), row.content) << row.path.toStdString();
}

TEST(FileTreePaths, RelativePathsAreCleanedAndOutsidePathsStayWhole)
{
    EXPECT_EQ(FileTree::relativePath("/work/project/src/a.cpp", "/work/project"), "src/a.cpp");
    // Both sides are cleaned first: src/../b.cpp becomes b.cpp, and the root's trailing slash
    // makes no difference.
    EXPECT_EQ(FileTree::relativePath("/work/project/src/../b.cpp", "/work/project/"), "b.cpp");
    EXPECT_EQ(FileTree::relativePath("/work/other/a.cpp", "/work/project"), "/work/other/a.cpp");
    // Begins with the root's text but is another folder, so a bare prefix test would wrongly cut
    // it.
    EXPECT_EQ(FileTree::relativePath("/work/project-two/a.cpp", "/work/project"), "/work/project-two/a.cpp");
}

TEST(FileTreePaths, WatchEventsBelowDependenciesAndGitMetadataAreIgnored)
{
    EXPECT_EQ(FileTree::ignoredNames(), (QSet<QString>{"node_modules", ".git"}));
    // A path is ignored if any one of its parts is an ignored name. Empty parts do not count, so
    // "//.git//" matches, and parts must match in full, so my_node_modules does not.
    const struct
    {
        const char *path;
        bool ignored;
    } rows[] = {
        {"", false},          {"src/a.cpp", false},       {".gitignore", false}, {"node_modules", true},
        {".git/index", true}, {"web/node_modules/x", true}, {"//.git//", true},  {"my_node_modules/x", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FileTree::isIgnoredWatchPath(QString::fromUtf8(row.path)), row.ignored) << row.path;
}

TEST(FileTreeNames, TypedNamesAreRefusedWhenBlankOrWithReservedCharacters)
{
    Testing::AppLanguageScope english{QStringLiteral("en")};
    const QString empty = QStringLiteral("Name cannot be empty");
    const QString invalid = QStringLiteral("Name contains invalid characters");
    // Blank means spaces and tabs only: "\t \t" is empty, while a lone "\n" passes. This check
    // looks at nothing but blanks and reserved characters, so ".", "..", a line break and a name
    // of 300 characters get through it. Blanks around a name are no reason to refuse it.
    const struct
    {
        QString name;
        std::optional<QString> error;
    } rows[] = {
        {"", empty},
        {"   ", empty},
        {"\t \t", empty},
        {" notes.txt ", std::nullopt},
        {"a:b", invalid},
        {" a/b ", invalid},
        {"back\\slash", invalid},
        {"star*", invalid},
        {"what?", invalid},
        {"\"quoted\"", invalid},
        {"<angle>", invalid},
        {"pipe|", invalid},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"line\nbreak", std::nullopt},
        {"\n", std::nullopt},
        {QString(300, u'n'), std::nullopt},
        {QStringLiteral(u"caf\u00e9 \u65e5\u672c"), std::nullopt},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FileTree::validateName(row.name), row.error) << row.name.toStdString();
}

TEST(FileTreeNames, TheRefusalIsTranslated)
{
    Testing::AppLanguageScope german{QStringLiteral("de")};
    const std::optional<QString> error = FileTree::validateName(QStringLiteral("   "));
    ASSERT_TRUE(error);
    // Asks only that the text differs from the English one, so the German wording can change
    // without touching the test.
    EXPECT_NE(*error, QStringLiteral("Name cannot be empty"));
}

// ---- Creating ----------------------------------------------------------------------------

TEST_F(FileTreeTest, ANewFileIsEmptyAndNeverReplacesWhatIsThere)
{
    // The mode of a new file depends on the umask of the process. With 022 the result is 0644; the
    // old mask goes back at once because it applies to the whole process.
    const mode_t mask = ::umask(022);
    FileTree::createFile(at("new.txt"), root);
    ::umask(mask);
    EXPECT_EQ(contents(at("new.txt")), "");
    // Qt reports the rights of the current user beside those of the owner. The test owns the file,
    // so both sets appear.
    EXPECT_EQ(QFileInfo(at("new.txt")).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);

    plant(at("kept.txt"), "keep me");
    // The link points to a file that does not exist. Creating through it would make that file
    // outside the project, so the link itself must count as taken.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("created-outside"), at("dangling")));
    EXPECT_EQ(failure([&] { FileTree::createFile(at("kept.txt"), root); }), QStringLiteral("File already exists"));
    EXPECT_EQ(failure([&] { FileTree::createFile(at("dangling"), root); }), QStringLiteral("File already exists"));
    EXPECT_EQ(contents(at("kept.txt")), "keep me");
    EXPECT_FALSE(occupied(elsewhere.filePath("created-outside")));
    // Unlike createFolder, createFile does not make the folders above it.
    EXPECT_EQ(failure([&] { FileTree::createFile(at("no/folder/file.txt"), root); }),
              QString::fromLocal8Bit(std::strerror(ENOENT)));
}

TEST_F(FileTreeTest, FoldersAreCreatedWithTheFoldersOnTheWay)
{
    FileTree::createFolder(at("a/b/c"), root);
    EXPECT_TRUE(QFileInfo(at("a/b/c")).isDir());
    EXPECT_EQ(failure([&] { FileTree::createFolder(at("a/b"), root); }), QStringLiteral("Folder already exists"));
    plant(at("file"));
    // A file in the way gives the same message as a folder.
    EXPECT_EQ(failure([&] { FileTree::createFolder(at("file"), root); }), QStringLiteral("Folder already exists"));
}

TEST_F(FileTreeTest, NothingIsCreatedOutsideTheProjectOrInGitMetadata)
{
    ASSERT_TRUE(QFile::link(elsewhere.path(), at("out")));
    // One path for each way out: into metadata, through a link, directly elsewhere, and the root
    // itself.
    const QString refused[] = {at(".git/hooks/post-checkout"), at("out/planted"), elsewhere.filePath("planted"), root};
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(failure([&] { FileTree::createFile(path, root); }), outsideMessage);
        EXPECT_EQ(failure([&] { FileTree::createFolder(path, root); }), outsideMessage);
    }
    EXPECT_TRUE(entries(elsewhere.path()).isEmpty());
    // createFolder makes the folders on the way, so a check that came too late would have left a
    // .git behind.
    EXPECT_FALSE(occupied(at(".git")));
}

// ---- Renaming and moving -----------------------------------------------------------------

TEST_F(FileTreeTest, ARenameOrMoveNeverOverwrites)
{
    plant(at("a.txt"), "a");
    plant(at("b.txt"), "b");
    plant(at("docs/a.txt"), "docs a");
    // A neighbour, a file in another folder, and the file itself: even a rename onto its own path
    // is refused at this level.
    for (const QString &onto : {at("b.txt"), at("docs/a.txt"), at("a.txt")}) {
        SCOPED_TRACE(onto.toStdString());
        EXPECT_EQ(failure([&] { FileTree::rename(at("a.txt"), onto, root); }), nameTaken);
    }
    EXPECT_EQ(contents(at("a.txt")), "a");
    EXPECT_EQ(contents(at("b.txt")), "b");
    EXPECT_EQ(contents(at("docs/a.txt")), "docs a");

    // Moving is the same call with a target in another folder.
    FileTree::rename(at("a.txt"), at("docs/moved.txt"), root);
    EXPECT_EQ(contents(at("docs/moved.txt")), "a");
    EXPECT_FALSE(occupied(at("a.txt")));
    FileTree::rename(at("docs"), at("documents"), root);
    EXPECT_EQ(entries(at("documents")), (QStringList{"a.txt", "moved.txt"}));
}

TEST_F(FileTreeTest, ACaseOnlyRenameNeverReplacesAnotherFile)
{
    // On a case-sensitive file system both names can be two different files.
    plant(at("readme.md"), "lower");
    plant(at("README.md"), "upper");
    EXPECT_EQ(failure([&] { FileTree::rename(at("readme.md"), at("README.md"), root); }), nameTaken);
    EXPECT_EQ(contents(at("readme.md")), "lower");
    EXPECT_EQ(contents(at("README.md")), "upper");

    plant(at("notes.md"), "notes");
    // Only the case changes and NOTES.md is free, so this goes through.
    FileTree::rename(at("notes.md"), at("NOTES.md"), root);
    EXPECT_EQ(entries(root), (QStringList{"NOTES.md", "README.md", "readme.md"}));
    EXPECT_EQ(contents(at("NOTES.md")), "notes");

    // Both names for one file, as a case-insensitive volume shows them: not refused.
    ASSERT_EQ(::link(QFile::encodeName(at("NOTES.md")).constData(), QFile::encodeName(at("Notes.md")).constData()), 0);
    // The hard link gives one file both names. The target exists, but it is not a different file,
    // so nothing can be lost and the rename must not be refused.
    EXPECT_NO_THROW(FileTree::rename(at("NOTES.md"), at("Notes.md"), root));
    EXPECT_EQ(contents(at("Notes.md")), "notes");
}

TEST_F(FileTreeTest, RenamingALinkRenamesTheLinkItself)
{
    plant(at("target.txt"), "t");
    ASSERT_TRUE(QFile::link(QStringLiteral("target.txt"), at("link")));
    // If the link were followed, target.txt would be the one to get the new name.
    FileTree::rename(at("link"), at("renamed-link"), root);
    EXPECT_TRUE(QFileInfo(at("renamed-link")).isSymLink());
    EXPECT_EQ(contents(at("target.txt")), "t");
    EXPECT_EQ(entries(root), (QStringList{"renamed-link", "target.txt"}));
}

TEST_F(FileTreeTest, RenamesIntoOrOutOfTheProjectAreRefused)
{
    plant(at("a.txt"), "a");
    plant(elsewhere.filePath("outside.txt"), "o");
    EXPECT_EQ(failure([&] { FileTree::rename(at("a.txt"), elsewhere.filePath("a.txt"), root); }), outsideMessage);
    EXPECT_EQ(failure([&] { FileTree::rename(at("a.txt"), at(".git/a.txt"), root); }), outsideMessage);
    EXPECT_EQ(failure([&] { FileTree::rename(elsewhere.filePath("outside.txt"), at("in.txt"), root); }), outsideMessage);
    // A missing source inside the project passes the path check, so the error is the system's and
    // not the one for outside paths.
    EXPECT_EQ(failure([&] { FileTree::rename(at("missing.txt"), at("b.txt"), root); }),
              QString::fromLocal8Bit(std::strerror(ENOENT)));
    // After four refusals both folders hold just what was planted.
    EXPECT_EQ(entries(root), QStringList{"a.txt"});
    EXPECT_EQ(entries(elsewhere.path()), QStringList{"outside.txt"});
}

// ---- Trash -------------------------------------------------------------------------------

class FileTreeTrash : public FileTreeTest
{
protected:
    void SetUp() override
    {
        FileTreeTest::SetUp();
        // A trash of the test's own, on the same file system as the project.
        saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        trashFiles = data.filePath("Trash/files");
    }
    // The environment belongs to the whole process, so the saved value goes back before another
    // test runs.
    void TearDown() override { qputenv("XDG_DATA_HOME", saved); }

    QTemporaryDir data;
    QByteArray saved;
    // Only a path. Nothing is created here, which lets a test plant a file in its place or check
    // that it never appeared.
    QString trashFiles;
};

TEST_F(FileTreeTrash, AnEntryMovesToTheFreedesktopTrash)
{
    plant(at("src/old.cpp"), "old code");
    Testing::runSync(FileTree::trash(at("src/old.cpp"), root), 30s);
    EXPECT_FALSE(occupied(at("src/old.cpp")));
    EXPECT_EQ(contents(trashFiles + QStringLiteral("/old.cpp")), "old code");
    // The freedesktop trash keeps a record beside each entry, named after it, that says where it
    // came from.
    const QByteArray info = contents(data.filePath("Trash/info/old.cpp.trashinfo"));
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=")) << info.toStdString();

    plant(at("build/out.o"), "o");
    Testing::runSync(FileTree::trash(at("build"), root), 30s);
    EXPECT_EQ(contents(trashFiles + QStringLiteral("/build/out.o")), "o");
    // The folder build went as a whole with its content, while src stays although its only file
    // has been trashed.
    EXPECT_EQ(entries(root), QStringList{"src"});
}

TEST_F(FileTreeTrash, AFailingTrashSaysSoAndMovesNothing)
{
    plant(at("keep.txt"), "keep");
    // A trash whose files folder cannot be made.
    plant(data.filePath("Trash/files"), "not a folder");
    const QString message = failure([&] { Testing::runSync(FileTree::trash(at("keep.txt"), root), 30s); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not move keep.txt to the trash"))) << message.toStdString();
    EXPECT_EQ(contents(at("keep.txt")), "keep");
    // A record without its file would show an entry in the trash that does not exist, so none may
    // be left behind.
    EXPECT_FALSE(occupied(data.filePath("Trash/info/keep.txt.trashinfo")));
}

TEST_F(FileTreeTrash, ATrashThatCannotBeSetUpMovesNothingAnywhere)
{
    plant(at("keep.txt"), "keep");
    // A file where the trash folder should be: Qt would "trash" into the working directory.
    plant(data.filePath("Trash"), "not a folder");
    const QString message = failure([&] { Testing::runSync(FileTree::trash(at("keep.txt"), root), 30s); });
    EXPECT_TRUE(message.contains(QStringLiteral("The trash folder"))) << message.toStdString();
    EXPECT_EQ(contents(at("keep.txt")), "keep");
    // A relative path, so this looks in the working directory of the test process.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("files/keep.txt")));
}

TEST_F(FileTreeTrash, OnlyProjectContentGoesToTheTrash)
{
    plant(at(".git/HEAD"), "ref");
    plant(elsewhere.filePath("outside.txt"), "o");
    ASSERT_TRUE(QFile::link(elsewhere.filePath("outside.txt"), at("escape")));
    // The link escape lies in the project but leads out of it, and is refused like the file it
    // points to.
    for (const QString &path : {at(".git"), at(".git/HEAD"), elsewhere.filePath("outside.txt"), at("escape"), root}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(failure([&] { Testing::runSync(FileTree::trash(path, root), 30s); }), outsideMessage);
    }
    EXPECT_EQ(contents(at(".git/HEAD")), "ref");
    EXPECT_EQ(contents(elsewhere.filePath("outside.txt")), "o");
    // The refusal comes before the trash is set up, so not even its folder was made.
    EXPECT_FALSE(occupied(trashFiles));
}

}
