/*
 * Checks which shells are offered, which one runs by default, and what program name, arguments,
 * folder and environment a terminal is started with. The fixture points the home, search path,
 * data folder and runtime folder at a temporary folder through environment variables, and the
 * tests add programs, a key file or further variables before asking TerminalStore. Expectations
 * about system shells adapt to what the machine has installed. The last test puts the pieces
 * together and starts a real bash with them.
 */
#include "Terminal/Views/TerminalStore.h"
#include "TerminalTesting.h"

#include "Platform/Paths.h"
#include "Support/Executables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TerminalShellsTests {

using TerminalTesting::ScopedVariable;
using Shell = TerminalStore::Shell;
using TypeSafeKey = TerminalStore::TypeSafeKey;

// Empty permissions leave those the system gives a new file, or those of the file being
// overwritten. A failed ASSERT returns only from this helper, so the calling test is marked as
// failed but goes on.
void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

// The execute bits are what make the file count as a program; the test of a tool that is not
// executable leaves them out.
void writeProgram(const QString &path)
{
    writeFile(path, "#!/bin/sh\nexit 0\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
}

// Lets an expectation include /bin/zsh only on machines that have it.
bool installed(const QString &path)
{
    return Executables::isExecutableFile(path);
}

// A home, a tool folder at the front of PATH, a data folder and a runtime folder of the test's
// own, so that nothing of the machine's user leaks in.
class TerminalShells : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        for (const char *folder : {"home", "bin", "data", "runtime"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QLatin1String(folder)));
        // Open to the owner alone, because a runtime folder that others can enter yields no
        // Peekaboo socket.
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_home.emplace("HOME", path("home").toLocal8Bit());
        // The test's own folder comes first, so a fish or nu written there is found before one
        // installed on the machine.
        m_path.emplace("PATH", (path("bin") + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
        m_data.emplace("QUIB_USER_DATA_DIR", path("data").toLocal8Bit());
        m_runtime.emplace("XDG_RUNTIME_DIR", path("runtime").toLocal8Bit());
        // Unset rather than empty, so a key in the environment of whoever runs the tests cannot
        // reach the results.
        m_key.emplace("TYPESAFE_API_KEY", std::nullopt);
    }

    QString path(const char *relative) const { return m_root.filePath(QLatin1String(relative)); }
    QString keyFile() const { return path("data/typesafe-key"); }

    QTemporaryDir m_root;
    // Optional because the values depend on m_root and are filled in by SetUp. Being declared
    // after m_root, they are destroyed before the temporary folder is removed.
    std::optional<ScopedVariable> m_home, m_path, m_data, m_runtime, m_key;
};

TEST_F(TerminalShells, TheDefaultShellIsShellElseTheUsersLoginShell)
{
    {
        ScopedVariable shell("SHELL", QByteArray("/usr/bin/tcsh"));
        EXPECT_EQ(TerminalStore::defaultShell(), QStringLiteral("/usr/bin/tcsh")) << "not checked for being executable";
    }
    // The user database may have no entry for this user, or one with an empty shell; /bin/sh is
    // expected in both cases.
    const passwd *entry = ::getpwuid(::getuid());
    const QString own = entry && entry->pw_shell && *entry->pw_shell ? QString::fromLocal8Bit(entry->pw_shell)
                                                                      : QStringLiteral("/bin/sh");
    // A missing SHELL and an empty one must give the same answer.
    for (const std::optional<QByteArray> &value : {std::optional<QByteArray>(), std::optional<QByteArray>("")}) {
        ScopedVariable shell("SHELL", value);
        EXPECT_EQ(TerminalStore::defaultShell(), own);
    }
}

TEST_F(TerminalShells, TheDefaultShellComesFirstAndFishAndNushellAreFoundOnTheSearchPath)
{
    writeProgram(path("bin/fish"));
    writeProgram(path("bin/nu"));
    ScopedVariable shell("SHELL", QByteArray("/bin/bash"));

    // Bash leads only because SHELL names it; the rest keep the built-in order, in which Zsh would
    // come first.
    QList<Shell> expected{{QStringLiteral("Bash"), QStringLiteral("/bin/bash")}};
    if (installed(QStringLiteral("/bin/zsh")))
        expected.append({QStringLiteral("Zsh"), QStringLiteral("/bin/zsh")});
    expected.append({QStringLiteral("Shell"), QStringLiteral("/bin/sh")});
    expected.append({QStringLiteral("Fish"), path("bin/fish")});
    expected.append({QStringLiteral("Nushell"), path("bin/nu")});

    const QList<Shell> shells = TerminalStore::availableShells();
    // Must stop the test on a mismatch, since the loop uses the same index in both lists.
    ASSERT_EQ(shells.size(), expected.size());
    for (qsizetype i = 0; i < shells.size(); ++i) {
        EXPECT_EQ(shells[i].name, expected[i].name) << i;
        EXPECT_EQ(shells[i].path, expected[i].path) << i;
    }
    EXPECT_EQ(TerminalStore::shell(path("bin/nu")), path("bin/nu"));
    EXPECT_EQ(TerminalStore::shell(QStringLiteral("/bin/sh")), QStringLiteral("/bin/sh"));
}

TEST_F(TerminalShells, AToolThatIsNotExecutableIsNotOffered)
{
    writeFile(path("bin/fish"), "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner);
    // This variable hides the fixture's path function, which is why the calls from here on need
    // this->.
    ScopedVariable path("PATH", this->path("bin").toLocal8Bit());
    for (const Shell &shell : TerminalStore::availableShells())
        EXPECT_NE(shell.path, this->path("bin/fish"));
}

TEST_F(TerminalShells, AShellOutsideTheListRunsByDefaultButCannotBeRequested)
{
    // The program is executable and on the search path, so only its absence from the known shells
    // can keep it off the list.
    writeProgram(path("bin/tcsh"));
    ScopedVariable shell("SHELL", path("bin/tcsh").toLocal8Bit());

    const QList<Shell> shells = TerminalStore::availableShells();
    ASSERT_FALSE(shells.isEmpty());
    // The built-in order stays: Zsh (when installed), Bash, Shell.
    EXPECT_EQ(shells.front().path, installed(QStringLiteral("/bin/zsh")) ? QStringLiteral("/bin/zsh") : QStringLiteral("/bin/bash"));
    // Without an argument the default shell is returned, even though it is not on offer.
    EXPECT_EQ(TerminalStore::shell(), path("bin/tcsh"));
    try {
        // Must throw: reaching the next line means the request was let through, and that is
        // reported as a failure.
        TerminalStore::shell(path("bin/tcsh"));
        ADD_FAILURE() << "a shell that is not offered was allowed";
    } catch (const TerminalError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Shell not allowed: ") + path("bin/tcsh"));
    }
    // Only the exact path of an offered shell passes.
    EXPECT_THROW(TerminalStore::shell(QStringLiteral("/bin/../bin/sh")), TerminalError);
    // A null string is still a request, not the same as leaving the argument out, so it does not
    // fall back to the default.
    EXPECT_THROW(TerminalStore::shell(QString()), TerminalError);
}

TEST_F(TerminalShells, ALoginShellIsDashAndItsNameAndFishIsInteractive)
{
    const QMap<QString, QString> environment{{QStringLiteral("A"), QStringLiteral("1")}};
    const TerminalStore::LoginShell fish =
        TerminalStore::loginShell(QStringLiteral("/usr/local/bin/fish"), QStringLiteral("/work"), environment);
    EXPECT_EQ(fish.program, QStringLiteral("/usr/local/bin/fish"));
    // A dash in front of argv0 is the Unix convention that tells a shell to act as a login shell.
    EXPECT_EQ(fish.argv0, QStringLiteral("-fish"));
    EXPECT_EQ(fish.arguments, QStringList{QStringLiteral("-i")});
    EXPECT_EQ(fish.workingDirectory, QStringLiteral("/work"));
    EXPECT_EQ(fish.environment, environment);

    // Only a program named exactly fish gets -i; a name that merely starts with it does not.
    const TerminalStore::LoginShell fish5 = TerminalStore::loginShell(QStringLiteral("/usr/bin/fish5"), {}, {});
    EXPECT_EQ(fish5.argv0, QStringLiteral("-fish5"));
    EXPECT_TRUE(fish5.arguments.isEmpty());
    EXPECT_EQ(TerminalStore::loginShell(QStringLiteral("/bin/zsh"), {}, {}).argv0, QStringLiteral("-zsh"));
}

TEST_F(TerminalShells, TheEnvironmentIsTheApplicationsMadeFitForATerminal)
{
    // Each of these is set beforehand so that its removal or replacement shows; a variable that
    // was never there would pass unnoticed.
    ScopedVariable noColor("NO_COLOR", QByteArray("1"));
    ScopedVariable lcAll("LC_ALL", QByteArray("C"));
    ScopedVariable claudeCode("CLAUDECODE", QByteArray("1"));
    ScopedVariable entry("CLAUDE_CODE_ENTRYPOINT", QByteArray("cli"));
    ScopedVariable child("CLAUDE_CODE_CHILD_SESSION", QByteArray("1"));
    ScopedVariable port("CLAUDE_CODE_SSE_PORT", QByteArray("1234"));
    ScopedVariable electron("ELECTRON_RUN_AS_NODE", QByteArray("1"));
    ScopedVariable peekaboo("PEEKABOO_DAEMON_SOCKET", QByteArray("/tmp/someone-elses.sock"));
    ScopedVariable term("TERM", QByteArray("dumb"));
    // Stands for any unrelated variable, which must come through unchanged.
    ScopedVariable own("QUIB_TEST_KEEP", QByteArray("kept"));

    const QMap<QString, QString> environment = TerminalStore::environment(TypeSafeKey::withheld);
    EXPECT_EQ(environment.value("PATH"), Executables::searchPath().join(u':'));
    EXPECT_TRUE(environment.value("PATH").startsWith(path("bin") + u':'));
    EXPECT_EQ(environment.value("TERM"), QStringLiteral("xterm-256color"));
    EXPECT_EQ(environment.value("COLORTERM"), QStringLiteral("truecolor"));
    EXPECT_EQ(environment.value("TERM_PROGRAM"), QStringLiteral("Quibdeck"));
    // The inherited socket is replaced by a path inside the private runtime folder, not passed on.
    EXPECT_EQ(environment.value("PEEKABOO_DAEMON_SOCKET"), path("runtime/quibdeck-peekaboo.sock"));
    EXPECT_EQ(environment.value("QUIB_TEST_KEEP"), QStringLiteral("kept"));
    EXPECT_EQ(environment.value("HOME"), path("home"));
    // LC_ALL outranks LANG, so an inherited C would cancel the UTF-8 locale that LANG asks for.
    for (const char *gone : {"NO_COLOR", "LC_ALL", "CLAUDECODE", "CLAUDE_CODE_ENTRYPOINT", "CLAUDE_CODE_CHILD_SESSION",
                             "CLAUDE_CODE_SSE_PORT", "ELECTRON_RUN_AS_NODE"})
        EXPECT_FALSE(environment.contains(QLatin1String(gone))) << gone;
}

TEST_F(TerminalShells, LangIsSetOnlyWhenMissingOrEmpty)
{
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {QByteArray("de_DE.UTF-8"), QStringLiteral("de_DE.UTF-8")},
        {QByteArray(""), QStringLiteral("en_US.UTF-8")},
        {std::nullopt, QStringLiteral("en_US.UTF-8")},
    };
    for (const auto &[given, expected] : cases) {
        ScopedVariable lang("LANG", given);
        EXPECT_EQ(TerminalStore::environment(TypeSafeKey::withheld).value("LANG"), expected);
    }
}

// A socket name in the shared temporary folder could be taken by anyone first.
TEST_F(TerminalShells, WithoutAPrivateRuntimeFolderThereIsNoPeekabooSocket)
{
    // Gives everyone else full access, so the folder no longer counts as private.
    QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::WriteOther | QFile::ExeOther);
    ScopedVariable peekaboo("PEEKABOO_DAEMON_SOCKET", QByteArray("/tmp/someone-elses.sock"));
    // The inherited value has to go as well, not just the one that would have been made from the
    // runtime folder.
    EXPECT_FALSE(TerminalStore::environment(TypeSafeKey::withheld).contains("PEEKABOO_DAEMON_SOCKET"));
}

TEST_F(TerminalShells, TheTypeSafeKeyReachesOnlyATerminalThatStartsAnAgentNeedingIt)
{
    writeFile(keyFile(), "tskey_0123456789\n", QFile::ReadOwner | QFile::WriteOwner);

    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::exported).value("TYPESAFE_API_KEY"),
              QStringLiteral("tskey_0123456789"));
    EXPECT_FALSE(TerminalStore::environment(TypeSafeKey::withheld).contains("TYPESAFE_API_KEY"))
        << "a plain shell got the key";
    // The file is only read.
    EXPECT_EQ(QFileInfo(keyFile()).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
              QFile::ReadOwner | QFile::WriteOwner);
    // 16 characters of key and the newline: the trimming applies to the value handed out, not to
    // the file.
    EXPECT_EQ(QFileInfo(keyFile()).size(), 17);
}

TEST_F(TerminalShells, TheKeyFileIsTrimmedAndWhatCannotBeReadGivesAnEmptyKey)
{
    // Content that cannot be used gives an empty variable, not a missing one. The bytes ff and fe
    // never occur in UTF-8, and the last row is 131072 bytes long.
    const std::pair<QByteArray, QString> contents[] = {
        {" \t tskey_abc \r\n\n", QStringLiteral("tskey_abc")},
        {"", QString()},
        {"tskey_\xff\xfe", QString()},                        // not UTF-8
        {QByteArray(128 * 1024, 'k'), QString()},             // no key is that long
    };
    for (const auto &[bytes, expected] : contents) {
        // Overwrites the row before, so the key file has to be read anew on each call to
        // environment.
        writeFile(keyFile(), bytes);
        const QMap<QString, QString> environment = TerminalStore::environment(TypeSafeKey::exported);
        // value alone returns an empty string for a missing key too, so presence is checked
        // separately.
        ASSERT_TRUE(environment.contains("TYPESAFE_API_KEY")) << bytes.left(20).toStdString();
        EXPECT_EQ(environment.value("TYPESAFE_API_KEY"), expected) << bytes.left(20).toStdString();
    }
}

TEST_F(TerminalShells, AKeyFileThatIsNoRegularFileIsNotFollowedNorWaitedOn)
{
    // The target holds a usable key, so an empty result proves that the link was not followed.
    writeFile(path("home/elsewhere"), "tskey_from_a_link");
    ASSERT_TRUE(QFile::link(path("home/elsewhere"), keyFile()));
    // The fallback "unset" keeps a missing variable from passing as an empty one.
    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::exported).value("TYPESAFE_API_KEY", "unset"), QString());

    // Removes the link itself, not its target, and frees the name for the pipe.
    ASSERT_TRUE(QFile::remove(keyFile()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(keyFile()).constData(), 0600), 0);
    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::exported).value("TYPESAFE_API_KEY", "unset"), QString())
        << "a named pipe would block an ordinary open";

    ASSERT_TRUE(QFile::remove(keyFile()));
    // A folder in the key file's place must also give an empty key rather than an error.
    ASSERT_TRUE(QDir().mkdir(keyFile()));
    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::exported).value("TYPESAFE_API_KEY", "unset"), QString());
}

TEST_F(TerminalShells, WithoutAKeyFileTheApplicationsOwnValueStays)
{
    // With no key file and the variable unset by SetUp, nothing is added. That differs from an
    // unusable key file, which gives an empty value.
    EXPECT_FALSE(TerminalStore::environment(TypeSafeKey::exported).contains("TYPESAFE_API_KEY"));
    ScopedVariable own("TYPESAFE_API_KEY", QByteArray("tskey_users_own"));
    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::exported).value("TYPESAFE_API_KEY"),
              QStringLiteral("tskey_users_own"));
    // The user's own environment is theirs: a plain shell gets it as any program would.
    EXPECT_EQ(TerminalStore::environment(TypeSafeKey::withheld).value("TYPESAFE_API_KEY"),
              QStringLiteral("tskey_users_own"));
}

// The values the terminal view will be given, started for real: bash sees itself as a login
// shell in the chosen folder with the terminal's environment.
TEST_F(TerminalShells, BashStartsAsALoginShellInTheFolderWithTheEnvironment)
{
    // Set here so that the "none" expected at the end shows it was removed on the way to the
    // process.
    ScopedVariable claudeCode("CLAUDECODE", QByteArray("1"));
    // The space in the name shows that the folder reaches the shell in one piece.
    ASSERT_TRUE(QDir().mkpath(path("home/project one")));
    const TerminalStore::LoginShell start = TerminalStore::loginShell(
        QStringLiteral("/bin/bash"), path("home/project one"), TerminalStore::environment(TypeSafeKey::withheld));

    // HOME points to the test's own folder, which has no startup files, so the user's own profile
    // cannot change the outcome.
    TerminalTesting::Child bash(start.program, start.argv0, start.arguments, start.environment, start.workingDirectory);
    ASSERT_GT(bash.pid(), 0);
    // With no arguments, bash takes its commands from its input. ${CLAUDECODE-none} gives "none"
    // only if the variable is unset; an empty one would print nothing.
    bash.write("shopt -q login_shell && echo login\n"
               "echo \"$0\"\n"
               "pwd\n"
               "echo \"$TERM $COLORTERM $TERM_PROGRAM ${CLAUDECODE-none}\"\n");
    // End of input makes bash exit, which in turn lets readAll reach the end of the output.
    bash.closeInput();
    const QList<QByteArray> lines = bash.readAll().split('\n');
    EXPECT_EQ(bash.wait(), 0);
    ASSERT_GE(lines.size(), 4);
    // /etc/profile may print before our lines; ours are the last four.
    const qsizetype end = lines.back().isEmpty() ? lines.size() - 1 : lines.size();
    // Output that ends in a newline splits into one extra, empty piece. Our four lines alone give
    // 5 pieces, so end is 4 and the first line is at index 0; lines from a profile shift both by
    // the same amount.
    EXPECT_EQ(lines[end - 4], "login");
    EXPECT_EQ(lines[end - 3], "-bash");
    EXPECT_EQ(QString::fromLocal8Bit(lines[end - 2]), path("home/project one"));
    EXPECT_EQ(lines[end - 1], "xterm-256color truecolor Quibdeck none");
}

} // namespace TerminalShellsTests
