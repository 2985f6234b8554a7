/*
 * Tests how command-line tools are located, using real files in a temporary home folder. The
 * fixture points Paths at that folder before each test and puts PATH back afterwards. A test sets
 * PATH, creates folders and files, and then compares the search path, a lookup or the child
 * environment with what it expects. toolFolders supplies the expected list of fixed folders, so a
 * change to the searched folders or their order has to be made there as well.
 */
#include "Support/Executables.h"

#include "Platform/Paths.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ExecutablesTests {

namespace {

class ExecutablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test before the home folder is overridden if the temporary folder could not be
        // created.
        ASSERT_TRUE(home.isValid());
        Paths::overrideHome(home.path());
    }
    void TearDown() override
    {
        Paths::overrideHome(QString());
        qputenv("PATH", savedPath);
    }

    void setPath(const QString &path) { qputenv("PATH", path.toUtf8()); }

    QString makeFolder(const QString &path)
    {
        // EXPECT is used in these helpers because ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    QString makeFile(const QString &path, bool executable)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // The permissions are set outright and replace those the file was created with, so the
        // owner's execute bit is there only when asked for.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }

    // The folders that follow the application's PATH, nvm's node aside.
    QStringList toolFolders(const QStringList &nvm = {}) const
    {
        const QString h = home.path();
        QStringList folders{QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                            QStringLiteral("/usr/local/sbin")};
        for (const char *folder : {"bin", ".local/bin", ".npm-global/bin", ".yarn/bin", ".bun/bin", ".cargo/bin",
                                   ".asdf/bin", ".asdf/shims", ".pyenv/bin", ".pyenv/shims"})
            folders << h + u'/' + QLatin1String(folder);
        folders << QStringLiteral("/home/linuxbrew/.linuxbrew/bin") << QStringLiteral("/home/linuxbrew/.linuxbrew/sbin")
                << h + QStringLiteral("/.linuxbrew/bin") << h + QStringLiteral("/.linuxbrew/sbin");
        // The position matters because whole lists are compared: the nvm folder comes after the
        // Homebrew folders and before .volta. With no argument it adds nothing.
        folders << nvm << h + QStringLiteral("/.volta/bin") << h + QStringLiteral("/go/bin");
        return folders;
    }

    QTemporaryDir home;
    // Read when the fixture is constructed, which googletest does anew for each test, so before
    // the test body changes PATH.
    QByteArray savedPath = qgetenv("PATH");
};

}

TEST_F(ExecutablesTest, SearchPathKeepsTheAbsoluteFoldersOfPathOnceThenTheToolFolders)
{
    // Of these five entries, the empty one, the relative one and the second /usr/bin are dropped,
    // which leaves /usr/bin and /bin.
    setPath(QStringLiteral("/usr/bin::relative/dir:/bin:/usr/bin"));
    QStringList expected = toolFolders();
    // Both are tool folders too, but a folder is listed once, at its earliest place, so they leave
    // the tail and move to the front. They are prepended in reverse to end up as /usr/bin, then
    // /bin.
    expected.removeAll(QStringLiteral("/usr/bin"));
    expected.removeAll(QStringLiteral("/bin"));
    expected.prepend(QStringLiteral("/bin"));
    expected.prepend(QStringLiteral("/usr/bin"));
    EXPECT_EQ(Executables::searchPath(), expected);

    qunsetenv("PATH");
    EXPECT_EQ(Executables::searchPath(), toolFolders());
}

TEST_F(ExecutablesTest, OnlyTheNewestNvmNodeJoinsTheSearchPath)
{
    struct Row { const char *name; QStringList versions; bool makeFolder; const char *expected; };
    // Sorted as text, v9.8.0 would come after v20.11.1, since 9 is greater than 2; as numbers, 20
    // beats 9. In the next row the first numbers tie at 20, and 11 beats 9. A null expectation
    // means no nvm folder is added.
    const Row rows[] = {
        {"no nvm folder", {}, false, nullptr},
        {"empty nvm folder", {}, true, nullptr},
        {"numbers compare as numbers", {QStringLiteral("v9.8.0"), QStringLiteral("v20.11.1")}, true, "v20.11.1"},
        {"every run of digits", {QStringLiteral("v20.11.1"), QStringLiteral("v20.9.0")}, true, "v20.11.1"},
        {"one version", {QStringLiteral("v18.19.0")}, true, "v18.19.0"},
    };
    // PATH contributes no folder here, so the result is the tool folders alone.
    setPath(QString());
    const QString versions = home.path() + QStringLiteral("/.nvm/versions/node");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without an nvm folder, or versions from the row before would still
        // count.
        QDir(home.path() + QStringLiteral("/.nvm")).removeRecursively();
        if (row.makeFolder)
            makeFolder(versions);
        for (const QString &version : row.versions)
            makeFolder(versions + u'/' + version + QStringLiteral("/bin"));
        const QStringList nvm = row.expected ? QStringList{versions + u'/' + QLatin1String(row.expected) + QStringLiteral("/bin")}
                                             : QStringList{};
        EXPECT_EQ(Executables::searchPath(), toolFolders(nvm));
    }
}

TEST_F(ExecutablesTest, FindTakesTheFirstExecutableFileOnTheSearchPath)
{
    const QString first = makeFolder(home.path() + QStringLiteral("/first"));
    const QString second = makeFolder(home.path() + QStringLiteral("/second"));
    const QString third = makeFolder(home.path() + QStringLiteral("/third"));
    setPath(first + u':' + second + u':' + third);

    // The first folder holds only decoys, a directory named git and a tool without the execute
    // bit. The git in the third folder is valid but has to lose to the one in the second.
    makeFolder(first + QStringLiteral("/git"));
    makeFile(first + QStringLiteral("/tool"), false);
    const QString git = makeFile(second + QStringLiteral("/git"), true);
    const QString tool = makeFile(third + QStringLiteral("/tool"), true);
    makeFile(third + QStringLiteral("/git"), true);

    EXPECT_EQ(Executables::find(QStringLiteral("git")), git) << "a folder named git is passed over";
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), tool) << "a file that is not executable is passed over";
    EXPECT_EQ(Executables::find(QStringLiteral("quibcrest-no-such-tool")), std::nullopt);
}

TEST_F(ExecutablesTest, AFoundToolIsLookedUpAgainOnlyWhenThePathOrTheFileChanges)
{
    const QString first = makeFolder(home.path() + QStringLiteral("/first"));
    const QString second = makeFolder(home.path() + QStringLiteral("/second"));
    setPath(first + u':' + second);
    const QString later = makeFile(second + QStringLiteral("/tool"), true);
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), later);

    // One put earlier on the same PATH is not looked for while the one found stays…
    const QString earlier = makeFile(first + QStringLiteral("/tool"), true);
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), later);
    // …and is found once PATH changes, or once the one found goes.
    setPath(first + u':' + second + u':');
    // The trailing colon adds only an empty entry, so the folders searched are the same. The
    // changed PATH string is enough to cause a new lookup, which now meets the earlier file first.
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), earlier);
    // With the order swapped, the file in the second folder is the one found, so removing it next
    // tests the case where the found file disappears.
    setPath(second + u':' + first);
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), later);
    ASSERT_TRUE(QFile::remove(later));
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), earlier);
    // A file that is no longer executable is passed over, and a tool not found is looked for
    // on every call.
    ASSERT_TRUE(QFile(earlier).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), std::nullopt);
    // PATH is unchanged since the failed lookup and the other file is still not executable, so
    // only a fresh search can find this one.
    makeFile(later, true);
    EXPECT_EQ(Executables::find(QStringLiteral("tool")), later);
}

TEST_F(ExecutablesTest, HomebrewInTheHomeFolderIsFoundWithABarePath)
{
    setPath(QString());
    const QString brew = makeFile(makeFolder(home.path() + QStringLiteral("/.linuxbrew/bin")) + QStringLiteral("/brew"), true);
    // This folder lies outside the temporary home, so the test cannot hide what is installed
    // there.
    if (Executables::isExecutableFile(QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew")))
        GTEST_SKIP() << "this machine has Homebrew in its shared prefix, which comes first";
    EXPECT_EQ(Executables::find(QStringLiteral("brew")), brew);
}

TEST_F(ExecutablesTest, FindTakesANameWithASlashAsAPath)
{
    const QString onPath = makeFolder(home.path() + QStringLiteral("/onPath"));
    const QString elsewhere = makeFolder(home.path() + QStringLiteral("/elsewhere"));
    setPath(onPath);
    // A runnable file of the same name on PATH shows that a name with a slash is not searched for
    // there.
    makeFile(onPath + QStringLiteral("/tool"), true);
    const QString tool = makeFile(elsewhere + QStringLiteral("/tool"), true);
    const QString plain = makeFile(elsewhere + QStringLiteral("/plain"), false);

    EXPECT_EQ(Executables::find(tool), tool);
    // A path that cannot be run, or does not exist, gives no result.
    EXPECT_EQ(Executables::find(plain), std::nullopt);
    EXPECT_EQ(Executables::find(elsewhere + QStringLiteral("/missing")), std::nullopt);
}

TEST_F(ExecutablesTest, EnvironmentIsTheApplicationsWithTheSearchPathAndTheCLocale)
{
    setPath(QStringLiteral("/usr/bin"));
    qputenv("QUIB_KEPT", "kept value");
    // Set to something other than C, so that the replacement can be seen.
    qputenv("LC_ALL", "de_DE.UTF-8");

    const QMap<QString, QString> environment = Executables::environment();
    // PATH holds only /usr/bin here, but the environment carries the full search path, joined with
    // colons.
    EXPECT_EQ(environment.value(QStringLiteral("PATH")), Executables::searchPath().join(u':'));
    EXPECT_EQ(environment.value(QStringLiteral("LC_ALL")), QStringLiteral("C"));
    EXPECT_EQ(environment.value(QStringLiteral("QUIB_KEPT")), QStringLiteral("kept value"));
    EXPECT_EQ(environment.value(QStringLiteral("HOME")), qEnvironmentVariable("HOME"));

    // TearDown restores only the home folder and PATH, so these two variables are cleared here to
    // keep them out of later tests.
    qunsetenv("QUIB_KEPT");
    qunsetenv("LC_ALL");
}

} // namespace ExecutablesTests
