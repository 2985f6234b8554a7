/*
 * Checks how profile folders are found, how their paths, keychain names and sign-in commands are
 * formed, and how the account file is decoded and cached. The fixture gives each test an empty
 * home in a temporary directory, points Paths at it, clears CLAUDE_CONFIG_DIR and puts an
 * in-memory keychain behind Keychain, so the user's own settings stay out of the results. Tests
 * plant folders and files first and call discover afterwards, since it answers from what is on
 * disk at that moment. The cache tests set modification times by hand, because date and size are
 * what the cache goes by.
 */
#include "Providers/Claude/ClaudeProfile.h"

#include "Platform/InMemoryKeychain.h"
#include "Platform/Paths.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/UsageLogCapture.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ClaudeProfileTests {

namespace {

using Account = ClaudeProfile::AccountFile::Account;

// Creates missing parents as well, and a folder that already exists counts as success.
void makeFolder(const QString &path)
{
    ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString();
}

// Makes the parent folder first, so a test can name a file in a folder that does not exist yet.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Changes the date and leaves the content alone.
void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    // Setting a time needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
    // would empty the file and so change its size too.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Sets or unsets CLAUDE_CONFIG_DIR for a scope and puts the old state back.
class ConfigDirScope
{
public:
    // Starts with the variable unset, whatever the test run inherited; a test that wants a value
    // calls set.
    ConfigDirScope()
        : m_wasSet(qEnvironmentVariableIsSet("CLAUDE_CONFIG_DIR"))
        , m_old(qgetenv("CLAUDE_CONFIG_DIR"))
    {
        qunsetenv("CLAUDE_CONFIG_DIR");
    }
    ~ConfigDirScope()
    {
        if (m_wasSet)
            qputenv("CLAUDE_CONFIG_DIR", m_old);
        else
            qunsetenv("CLAUDE_CONFIG_DIR");
    }
    void set(const QString &value) { qputenv("CLAUDE_CONFIG_DIR", value.toUtf8()); }

private:
    // Kept apart from the old value because qgetenv gives an empty array both for an unset
    // variable and for an empty one, and the destructor has to restore the right one of the two.
    bool m_wasSet;
    QByteArray m_old;
};

// The default profile has no slug and appears as "(default)", so its place in the list can be
// compared too.
QStringList slugsOf(const std::vector<ClaudeProfile> &profiles)
{
    QStringList slugs;
    for (const ClaudeProfile &profile : profiles)
        slugs.append(profile.slug.value_or(QStringLiteral("(default)")));
    return slugs;
}

class ClaudeProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.filePath("home");
        makeFolder(home);
        Paths::overrideHome(home);
    }
    // The override lives in Paths, outside the fixture, and would otherwise carry over into the
    // next test with a home that has been deleted.
    void TearDown() override { Paths::overrideHome(QString()); }

    // A folder ~/.claude-<slug> that looks like a profile.
    QString profileFolder(const QString &slug)
    {
        const QString path = home + "/.claude-" + slug;
        // One marker is enough for discovery, and "projects" is one of the five.
        makeFolder(path + "/projects");
        return path;
    }

    // Accepts every candidate, so the result depends on folder names and markers alone, and notes
    // in `asked` whom the callback was called for.
    std::vector<ClaudeProfile> discoverAll()
    {
        return ClaudeProfile::discover(home, [this](const ClaudeProfile &candidate) {
            asked.append(candidate.slug.value_or(QString()));
            return true;
        });
    }

    QTemporaryDir dir;
    QString home;
    QStringList asked;
    ConfigDirScope configDir;
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    // Declared after the keychain it is given, and therefore destroyed before it.
    Keychain::ScopedBackend backend{keychain};
};

} // namespace

TEST_F(ClaudeProfileTest, OnlyFoldersNamedLikeAProfileAndHoldingAMarkerAreAskedAbout)
{
    // Each entry from here on misses one condition: a slug, being a folder, holding a marker, the
    // dash after ".claude", or the leading dot.
    makeFolder(home + "/.claude-/projects"); // no slug
    writeFile(home + "/.claude-work", "{}"); // a file, not a folder
    makeFolder(home + "/.claude-empty");
    writeFile(home + "/.claude-notes/notes.txt", "not a marker");
    makeFolder(home + "/.claudex/projects");
    makeFolder(home + "/claude-plain/projects");

    const std::vector<ClaudeProfile> profiles = discoverAll();

    ASSERT_EQ(profiles.size(), 1u);
    // The default is listed although this home has no .claude folder. It is not put to the
    // callback either, or `asked` would hold an entry for it.
    EXPECT_EQ(profiles[0], (ClaudeProfile{std::nullopt, home + "/.claude"}));
    EXPECT_TRUE(asked.isEmpty()) << "no credential test for a folder that is not a profile";
}

TEST_F(ClaudeProfileTest, AnyOfTheFiveMarkersFileOrFolderMakesAProfile)
{
    const QStringList markers = {"sessions", "projects", "settings.json", "history.jsonl", ".claude.json"};
    for (int i = 0; i < markers.size(); ++i) {
        const QString folder = home + QStringLiteral("/.claude-m%1").arg(i);
        // The kind goes by position and not by what the name suggests: "projects" and
        // "history.jsonl" become folders, and the other three become empty files. Presence under
        // the right name is what counts.
        if (i % 2)
            makeFolder(folder + '/' + markers[i]);
        else
            writeFile(folder + '/' + markers[i], "");
    }

    EXPECT_EQ(slugsOf(discoverAll()), (QStringList{"(default)", "m0", "m1", "m2", "m3", "m4"}));
}

TEST_F(ClaudeProfileTest, ASymbolicLinkToAProfileFolderCountsAndKeepsItsOwnPath)
{
    makeFolder(dir.filePath("elsewhere/projects"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), home + "/.claude-linked"));
    // The link has a fitting name but leads nowhere, so no marker can be found behind it and it
    // drops out of the result.
    ASSERT_TRUE(QFile::link(dir.filePath("missing"), home + "/.claude-dangling"));

    const std::vector<ClaudeProfile> profiles = discoverAll();

    ASSERT_EQ(profiles.size(), 2u);
    // The path is that of the link and not of its target. The keychain name is a hash of the path,
    // so resolving the link would lead to a different item.
    EXPECT_EQ(profiles[1], (ClaudeProfile{QStringLiteral("linked"), home + "/.claude-linked"}));
}

TEST_F(ClaudeProfileTest, ProfilesAreSortedByUnicodeScalarsAfterTheDefault)
{
    // Compared by its raw code points this slug would come before "f", since it begins with a
    // plain e. Composed, it is U+00E9, which lies beyond z at U+007A, so it goes last. The slug
    // returned keeps its two original code points, as QString equality does not compose them.
    const QString decomposedE = QStringLiteral("e\u0301"); // é as e + combining acute
    for (const QString &slug : {QStringLiteral("zeta"), QStringLiteral("Alpha"), QStringLiteral("beta"),
                                QStringLiteral("f"), decomposedE})
        profileFolder(slug);

    EXPECT_EQ(slugsOf(discoverAll()), (QStringList{"(default)", "Alpha", "beta", "f", "zeta", decomposedE}))
        << "uppercase before lowercase; é compares as U+00E9";
}

TEST_F(ClaudeProfileTest, TheDefaultProfileNeedsNoFolderAndNoLogin)
{
    // Called without a callback, so the built-in login test applies. The default profile is
    // returned even so, with no login stored anywhere.
    const std::vector<ClaudeProfile> profiles = ClaudeProfile::discover(home);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].configDirectory, home + "/.claude");
    EXPECT_TRUE(profiles[0].isDefault());

    const QString missing = dir.filePath("no-such-home");
    EXPECT_EQ(ClaudeProfile::discover(missing), (std::vector<ClaudeProfile>{{std::nullopt, missing + "/.claude"}}))
        << "a home that cannot be listed still gives the default profile";
}

TEST_F(ClaudeProfileTest, ClaudeConfigDirNamesTheDefaultProfile)
{
    const QString work = profileFolder("work");
    profileFolder("team");

    // The folder is now the default and loses its slug, so "work" is gone from the list while
    // "team" stays.
    configDir.set(work);
    const std::vector<ClaudeProfile> profiles = discoverAll();
    EXPECT_EQ(slugsOf(profiles), (QStringList{"(default)", "team"})) << "the configured folder is not listed twice";
    const ClaudeProfile &configured = profiles[0];
    EXPECT_EQ(configured.configDirectory, work);
    // The hashed name comes first and the plain one second. The default profile has both even when
    // its folder is not ~/.claude.
    EXPECT_EQ(configured.keychainServices(),
              (QStringList{"Claude Code-credentials-" + ClaudeProfile::keychainSuffix(work), "Claude Code-credentials"}));
    // The command has to set the variable although this is the default profile, because a bare
    // `claude` would use ~/.claude. The source name, in contrast, stays as plain as for the
    // standard folder.
    EXPECT_EQ(configured.signInCommand(), "CLAUDE_CONFIG_DIR=~/.claude-work claude");
    EXPECT_EQ(configured.sourceName(), "Claude Code");
    EXPECT_EQ(configured.credentialsFilePath(), work + "/.credentials.json");
    EXPECT_EQ(configured.accountFilePath(), work + "/.claude.json") << "with the variable set, the file is inside";

    configDir.set(QString());
    const ClaudeProfile standard = ClaudeProfile::defaultProfile(home);
    EXPECT_EQ(standard.configDirectory, home + "/.claude") << "an empty variable counts as unset";
    EXPECT_EQ(standard.signInCommand(), "claude");
    EXPECT_EQ(standard.credentialsFilePath(), home + "/.claude/.credentials.json");
    // Without the variable the account file lies beside the .claude folder, while the credentials
    // file stays inside it.
    EXPECT_EQ(standard.accountFilePath(), home + "/.claude.json");
}

TEST_F(ClaudeProfileTest, TheDefaultTestLooksForTheLoginFileOrTheHashedKeychainItem)
{
    // The content is no login, but discovery goes by the file being there and does not judge what
    // it holds.
    writeFile(profileFolder("file") + "/.credentials.json", "{}");
    const QString item = profileFolder("item");
    const QString legacy = profileFolder("legacy");
    profileFolder("none");
    Keychain::Item stored;
    // Two items go into the keychain: one under the hashed name for "item", and one under the
    // plain name, which must not count for "legacy" or any other folder with a slug. The differing
    // references keep the two items distinct.
    stored.service = "Claude Code-credentials-" + ClaudeProfile::keychainSuffix(item);
    stored.account = "user";
    stored.persistentRef = QByteArray("ref-item");
    keychain->insert(stored, "{}");
    stored.service = "Claude Code-credentials";
    stored.persistentRef = QByteArray("ref-legacy");
    keychain->insert(stored, "{}");

    Testing::UsageLogCapture log;
    // No callback is passed, so this runs the built-in test for a login file or keychain item.
    const std::vector<ClaudeProfile> profiles = ClaudeProfile::discover(home);

    EXPECT_EQ(slugsOf(profiles), (QStringList{"(default)", "file", "item"}));
    // The log names the folder relative to home and gives the exact keychain name that was looked
    // up, so a missing login can be traced from the line alone.
    EXPECT_TRUE(log.lines().contains("ignoring ~/.claude-none: looks like a profile but has no token under Claude Code-credentials-"
                                     + ClaudeProfile::keychainSuffix(home + "/.claude-none")))
        << log.all().toStdString();
    EXPECT_TRUE(log.lines().contains("ignoring ~/.claude-legacy: looks like a profile but has no token under Claude Code-credentials-"
                                     + ClaudeProfile::keychainSuffix(legacy)))
        << "the unhashed name belongs to the default profile only";
    EXPECT_EQ(keychain->secretReadCount(), 0) << "discovery reads attributes only";
}

TEST(ClaudeProfileNames, KeychainServicesHashTheFolderPath)
{
    // Fixed values for fixed paths: a change to the way the path is hashed would make existing
    // keychain items impossible to find. The whole path goes in, so the same folder name under
    // another home gives another suffix.
    EXPECT_EQ(ClaudeProfile::keychainSuffix("/Users/user/.claude"), "8b1e2988");
    EXPECT_EQ(ClaudeProfile::keychainSuffix("/Users/user/.claude-work"), "2bd86767");

    const ClaudeProfile standard{std::nullopt, "/Users/user/.claude"};
    const ClaudeProfile work{QStringLiteral("work"), "/Users/user/.claude-work"};
    EXPECT_EQ(standard.keychainServices(), (QStringList{"Claude Code-credentials-8b1e2988", "Claude Code-credentials"}));
    EXPECT_EQ(work.keychainServices(), (QStringList{"Claude Code-credentials-2bd86767"}));
}

TEST(ClaudeProfileNames, EqualProfilesHashAlike)
{
    const ClaudeProfile a{QStringLiteral("work"), "/h/.claude-work"};
    const ClaudeProfile same{QStringLiteral("work"), "/h/.claude-work"};
    const ClaudeProfile standard{std::nullopt, "/h/.claude-work"};
    EXPECT_EQ(a, same);
    EXPECT_EQ(qHash(a), qHash(same));
    EXPECT_NE(a, standard);
    // The two equal profiles fall together. The third has the same folder but no slug, which is
    // enough to make it a different profile.
    EXPECT_EQ((QSet<ClaudeProfile>{a, same, standard}).size(), 2);
}

TEST_F(ClaudeProfileTest, PathsCommandsAndSourceNames)
{
    struct Case
    {
        const char *name;
        ClaudeProfile profile;
        QString homeRelative;
        QString signIn;
        QString source;
    };
    const QString outside = dir.filePath("srv/.claude-x");
    const QString quoted = dir.filePath("srv/it's/.claude-a");
    // Inside single quotes a shell cannot escape a quote, so each one is written as '\'': close
    // the quotes, add an escaped quote, open them again. "it's" becomes "it'\''s".
    const QString escapedQuoted = QString(quoted).replace("'", "'\\''");
    // Home is shortened to ~ only at a folder boundary: the "mere prefix" row begins with the same
    // characters as home but lies beside it and keeps its full path. With a space in the name, ~/
    // stays outside the quotes, because a shell does not expand a quoted tilde. The last row has
    // no slug but lies elsewhere, so its command sets the variable while its source name stays
    // short.
    const std::vector<Case> cases = {
        {"default", {std::nullopt, home + "/.claude"}, "~/.claude", "claude", "Claude Code"},
        {"slug", {QStringLiteral("work"), home + "/.claude-work"}, "~/.claude-work",
         "CLAUDE_CONFIG_DIR=~/.claude-work claude", "Claude Code in ~/.claude-work"},
        {"outside home", {QStringLiteral("x"), outside}, outside, "CLAUDE_CONFIG_DIR=" + outside + " claude",
         "Claude Code in " + outside},
        {"home as a mere prefix", {QStringLiteral("y"), home + "x/.claude-y"}, home + "x/.claude-y",
         "CLAUDE_CONFIG_DIR=" + home + "x/.claude-y claude", "Claude Code in " + home + "x/.claude-y"},
        {"space", {QStringLiteral("my work"), home + "/.claude-my work"}, "~/.claude-my work",
         "CLAUDE_CONFIG_DIR=~/'.claude-my work' claude", "Claude Code in ~/.claude-my work"},
        {"quote outside home", {QStringLiteral("a"), quoted}, quoted, "CLAUDE_CONFIG_DIR='" + escapedQuoted + "' claude",
         "Claude Code in " + quoted},
        {"default elsewhere", {std::nullopt, outside}, outside, "CLAUDE_CONFIG_DIR=" + outside + " claude", "Claude Code"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.profile.homeRelativePath(), c.homeRelative);
        EXPECT_EQ(c.profile.signInCommand(), c.signIn);
        EXPECT_EQ(c.profile.sourceName(), c.source);
    }
}

TEST_F(ClaudeProfileTest, TheSignInCommandSetsExactlyTheFolderInAPosixShell)
{
    // A home with a space and a quote, and folder names a shell would otherwise act on.
    const QString oddHome = dir.filePath("it's my home");
    makeFolder(oddHome);
    Paths::overrideHome(oddHome);
    const QString bin = dir.filePath("bin");
    writeFile(bin + "/claude", "#!/bin/sh\nprintf '%s' \"$CLAUDE_CONFIG_DIR\"\n");
    ASSERT_TRUE(QFile::setPermissions(bin + "/claude", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // If the shell acted on the first name, `touch` would create a file called "pwned". The other
    // two cover a quoted path outside home and a name that needs no quoting below a home that
    // does.
    const std::vector<ClaudeProfile> profiles = {
        {QStringLiteral("o'neil & co $(touch pwned) `touch pwned`; *"), oddHome + "/.claude-o'neil & co $(touch pwned) `touch pwned`; *"},
        {QStringLiteral("x"), dir.filePath("else where/it's/.claude-x")},
        {QStringLiteral("plain"), oddHome + "/.claude-plain"},
    };

    for (const QString &shell : {QStringLiteral("/bin/sh"), QStringLiteral("/bin/bash")}) {
        // A shell that is not installed is passed over, not counted as a failure.
        if (!QFileInfo(shell).isExecutable())
            continue;
        for (const ClaudeProfile &profile : profiles) {
            SCOPED_TRACE((shell + ": " + profile.signInCommand()).toStdString());
            QProcess process;
            QProcessEnvironment environment;
            environment.insert("HOME", oddHome);
            environment.insert("PATH", bin + ":/usr/bin:/bin");
            process.setProcessEnvironment(environment);
            // A relative `touch` would write here, which is where the last check looks.
            process.setWorkingDirectory(dir.path());
            process.start(shell, {"-c", profile.signInCommand()});
            ASSERT_TRUE(process.waitForFinished(30000));
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), profile.configDirectory);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
}

TEST(ClaudeProfileAccountFile, DecodeTakesOnlyTheThreeKeysAndTheirTypes)
{
    using File = ClaudeProfile::AccountFile;
    // Three outcomes need telling apart: no File at all means the bytes could not be read as an
    // account file, a File without an Account means that nobody is named, and an Account may still
    // lack either of its fields.
    const auto account = [](std::optional<QString> email, std::optional<QString> organization) {
        return std::optional<File>(File{Account{std::move(email), std::move(organization)}});
    };
    const std::optional<File> noAccount = File{};
    const std::optional<File> unreadable;
    struct Case
    {
        const char *json;
        std::optional<File> expected;
    };
    // Unknown keys are ignored, and null counts as absent. A wrong type in either field makes the
    // whole file unreadable, so a good address beside an organization given as an array is not
    // kept. Key names are case-sensitive: "OAuthAccount" is just another unknown key, hence no
    // account and no failure.
    const std::vector<Case> cases = {
        {R"({"oauthAccount":{"emailAddress":"ada@example.com","organizationUuid":"org-1","x":1},"numStartups":4})",
         account("ada@example.com", "org-1")},
        {R"({"oauthAccount":{"organizationUuid":"org-1"}})", account(std::nullopt, "org-1")},
        {R"({"oauthAccount":{"emailAddress":null,"organizationUuid":null}})", account(std::nullopt, std::nullopt)},
        {R"({"oauthAccount":{}})", account(std::nullopt, std::nullopt)},
        {R"({"projects":{}})", noAccount},
        {R"({"oauthAccount":null})", noAccount},
        {R"({"oauthAccount":{"emailAddress":42}})", unreadable},
        {R"({"oauthAccount":{"emailAddress":"a@b","organizationUuid":["org"]}})", unreadable},
        {R"({"oauthAccount":"ada@example.com"})", unreadable},
        {R"({"OAuthAccount":{"emailAddress":"a@b"}})", noAccount},
        {R"([{"oauthAccount":{}}])", unreadable},
        {R"({"oauthAccount":{"emailAddress":"a@b"}} trailing)", unreadable},
        {"", unreadable},
        {"{\"oauthAccount\":{\"emailAddress\":\"\xff\"}}", unreadable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(File::decode(QByteArray(c.json)), c.expected);
    }
}

TEST_F(ClaudeProfileTest, EachProfileReadsItsOwnAccountFile)
{
    writeFile(home + "/.claude.json", R"({"oauthAccount":{"emailAddress":"home@example.com"}})");
    // A decoy: without CLAUDE_CONFIG_DIR the default profile must not look inside its own folder.
    writeFile(home + "/.claude/.claude.json", R"({"oauthAccount":{"emailAddress":"inside@example.com"}})");
    const QString work = profileFolder("work");
    writeFile(work + "/.claude.json", R"({"oauthAccount":{"emailAddress":"work@example.com","organizationUuid":"org-w"}})");

    const std::vector<ClaudeProfile> profiles = discoverAll();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].account(), (Account{"home@example.com", std::nullopt})) << "beside ~/.claude, not in it";
    EXPECT_EQ(profiles[1].account(), (Account{"work@example.com", "org-w"}));
    // A profile whose folder does not exist has no account, and asking for it is not an error.
    EXPECT_EQ(ClaudeProfile({QStringLiteral("gone"), home + "/.claude-gone"}).account(), std::nullopt);
}

TEST_F(ClaudeProfileTest, TheAccountCacheRereadsAFileOnlyWhenItsDateOrSizeChanges)
{
    AccountFileCache cache;
    const QString path = dir.filePath("account/.claude.json");
    const QDateTime stamp(QDate(2025, 5, 1), QTime(9, 30), Qt::UTC);
    // The date is set after writing, since writing moves it to the present.
    const auto fileWith = [&](const QString &email, const QDateTime &when) {
        writeFile(path, (R"({"oauthAccount":{"emailAddress":")" + email + R"("}})").toUtf8());
        setModified(path, when);
    };

    fileWith("aaa@example.com", stamp);
    EXPECT_EQ(cache.account(path), (Account{"aaa@example.com", std::nullopt}));
    ASSERT_TRUE(cache.entry(path));
    EXPECT_EQ(cache.entry(path)->modified, stamp);

    // "bbb" is as long as "aaa", so size and date both match the entry although the content
    // differs. The old answer coming back proves that the file was not opened again.
    fileWith("bbb@example.com", stamp);
    EXPECT_EQ(cache.account(path), (Account{"aaa@example.com", std::nullopt})) << "same size and date: not read";

    fileWith("bbb@example.com", stamp.addSecs(1));
    EXPECT_EQ(cache.account(path), (Account{"bbb@example.com", std::nullopt})) << "a new date";

    // Here the date stays and the address is longer, so the size alone has to trigger the new
    // read.
    fileWith("longer@example.com", stamp.addSecs(1));
    EXPECT_EQ(cache.account(path), (Account{"longer@example.com", std::nullopt})) << "a new size";

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(cache.account(path), std::nullopt);
    EXPECT_EQ(cache.entry(path), std::nullopt) << "a missing file drops its entry";

    fileWith("ccc@example.com", stamp.addSecs(1));
    EXPECT_EQ(cache.account(path), (Account{"ccc@example.com", std::nullopt})) << "recreated: read afresh";
}

TEST_F(ClaudeProfileTest, AnUnreadableAccountFileIsRememberedUntilItChanges)
{
    AccountFileCache cache;
    const QString path = dir.filePath("broken/.claude.json");
    const QDateTime stamp(QDate(2025, 5, 1), QTime(9, 30), Qt::UTC);
    const QByteArray good = R"({"oauthAccount":{"emailAddress":"a@b.c"}})";
    // As many bytes as the good file but not valid JSON, so the later swap can leave the size
    // unchanged.
    writeFile(path, QByteArray(good.size(), '{'));
    setModified(path, stamp);

    EXPECT_EQ(cache.account(path), std::nullopt);
    // An unreadable file does get an entry, one with an empty account, whereas a missing file gets
    // none. The entry is what spares the cache from trying the same bytes again.
    ASSERT_TRUE(cache.entry(path));
    EXPECT_EQ(cache.entry(path)->account, std::nullopt);
    EXPECT_EQ(cache.entry(path)->size, quint64(good.size()));

    writeFile(path, good);
    setModified(path, stamp);
    EXPECT_EQ(cache.account(path), std::nullopt) << "unchanged date and size: the old answer stands";

    // Only the date moves, by 60 s; the good content has been in place since the step before and
    // is now read.
    setModified(path, stamp.addSecs(60));
    EXPECT_EQ(cache.account(path), (Account{"a@b.c", std::nullopt}));
}

// In place of the account file: a pipe, a link, a file past its bound. None is read, and
// none holds the reader up.
TEST_F(ClaudeProfileTest, OnlyTheAccountFileItselfWithinItsBoundIsRead)
{
    // One cache serves all the cases, so the account found in the first must not be given out
    // again when something else stands at the same path.
    AccountFileCache cache;
    const QString path = dir.filePath("odd/.claude.json");
    const QString real = dir.filePath("odd/real.json");
    const QByteArray good = R"({"oauthAccount":{"emailAddress":"a@b.c"}})";
    const struct
    {
        const char *what;
        std::function<void()> plant;
        std::optional<Account> account;
    } cases[] = {
        {"the account file", [&] { writeFile(path, good); }, Account{"a@b.c", std::nullopt}},
        {"a named pipe", [&] { Testing::makeFifo(path); }, std::nullopt},
        {"a link to an account file",
         [&] {
             writeFile(real, good);
             ASSERT_TRUE(QFile::link(real, path));
         },
         std::nullopt},
        {"a file past the bound",
         [&] {
             writeFile(path, good);
             QFile file(path);
             // The file still begins with the good JSON and is filled up with zero bytes to one
             // byte over the limit.
             ASSERT_TRUE(file.resize(ClaudeProfile::accountFileLimit + 1)); // sparse: takes no room
         },
         std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        // Removing a link leaves its target in place, so the target needs a removal of its own.
        QFile::remove(real);
        c.plant();
        // Two optionals are nested here: the outer is empty if the read got stuck, the inner if
        // there was no account. Checking the outer first keeps a blocked read from passing for a
        // refused file.
        const auto account = Testing::withoutBlocking({path}, [&] { return cache.account(path); });
        ASSERT_TRUE(account) << "the read waited on what it found";
        EXPECT_EQ(*account, c.account);
    }
}

} // namespace ClaudeProfileTests
