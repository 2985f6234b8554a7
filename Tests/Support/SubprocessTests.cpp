/*
 * Runs small shell scripts as child programs through Subprocess, blocking or awaited, and compares
 * the output or the thrown SubprocessError with what each script was written to cause. The fixture
 * writes the scripts into a temporary directory of its own. A script that must be tracked prints
 * its pid first, and the helpers look that number up in /proc to see whether its process group has
 * ended. Tests that change the environment or the signal handling of the test program collect
 * their results first, restore the state, and only then compare, so that a failed assertion cannot
 * leave the change behind for later tests.
 */
#include "Support/Subprocess.h"

#include "Platform/SharedTask.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Executables.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <vector>

namespace SubprocessTests {

using namespace std::chrono_literals;
using Testing::AppLanguageScope;

namespace {

// Turns the expected exception into a value, so that a test can check its parts one by one. An
// empty result means the run ended without one, so callers assert it before reading it. Exceptions
// of other types pass through to the test.
template <typename F>
std::optional<SubprocessError> failureOf(F &&run)
{
    try {
        run();
    } catch (const SubprocessError &error) {
        return error;
    }
    return std::nullopt;
}

// Processes of the group that have not ended (zombies count as ended).
int livingMembers(qint64 group)
{
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // Only the flag matters here: it tells the numbered process folders from entries such as
        // "self".
        bool isProcess = false;
        entry.toLongLong(&isProcess);
        if (!isProcess)
            continue;
        // A process may end between the listing and this open; it then counts as ended.
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The line reads "pid (name) state ppid pgrp …", and the name may itself hold blanks and
        // parentheses. Splitting therefore starts after the last ')': "42 (a b) S 1 40 …" gives
        // "S", "1", "40", with the group at index 2.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' '); // state, ppid, pgrp…
        // The size check covers a read that came back empty because the process went away after
        // the open.
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == group)
            ++count;
    }
    return count;
}

// Signals take effect some time after they are sent, so the group is polled for up to ten seconds
// instead of being looked at once.
bool groupEnds(qint64 group)
{
    return Testing::pumpUntil([group] { return livingMembers(group) == 0; }, 10s);
}

// Reads the pid that a script prints with "echo $$". As the tool leads its own group, that pid is
// also the group's number. Text that is no number gives 0, which the callers refuse before they
// look for the group.
qint64 firstLineNumber(const QString &text)
{
    return text.section(u'\n', 0, 0).toLongLong();
}

// GoogleTest builds a new fixture for each test, so scripts and marker files of one test are not
// seen by another.
class SubprocessTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running without a directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // An executable file of the test's own, named `name`.
    QString script(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // Opening for writing empties an existing file, so a test may use the same script name for
        // row after row.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file must be closed before it is run: Linux refuses to execute a file that is still
        // open for writing.
        file.close();
        // The owner needs read permission as well as execute, because the interpreter named in the
        // first line opens the script itself.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The body is run by sh, so it sees the run's arguments as "$1", "$2" and so on, and "$$" is
    // the pid of the tool.
    QString tool(const QString &name, const QByteArray &body) { return script(name, "#!/bin/sh\n" + body + "\n"); }

    // Writes the tool and runs it on the calling thread, with the test's directory as working
    // directory. Relative files that a body creates therefore land in `dir`. The defaults, 30
    // seconds and 1 MiB, are meant to stay out of the way of tests that are not about limits.
    Subprocess::Output run(const QString &name, const QByteArray &body, const QStringList &arguments = {},
                           std::chrono::milliseconds timeout = 30s, qint64 maxBytes = 1 << 20,
                           const Subprocess::Options &options = Subprocess::Options())
    {
        return Subprocess::runBlocking(tool(name, body), arguments, dir.path(), timeout, maxBytes, options);
    }

    // For tools that ignore SIGTERM: a short grace keeps such tests from waiting long for the
    // harder end.
    static Subprocess::Options withGrace(std::chrono::milliseconds grace)
    {
        Subprocess::Options options;
        options.killGrace = grace;
        return options;
    }

    // Removed with all scripts and markers when the fixture is destroyed.
    QTemporaryDir dir;
    // Messages are compared word for word and follow the application language, so it is held at
    // English for the length of the test.
    AppLanguageScope english{QStringLiteral("en")};
};

}

// `data` must hold the exact bytes of standard output, while the two texts lose white space at
// their end only. For example "ok \n\n" is read as "ok", but the blanks in front of "  a\tb" stay.
// A byte that is not UTF-8, such as 0xff, becomes U+FFFD in the text and stays 0xff in the data.
TEST_F(SubprocessTest, OutputIsDecodedAndTrimmedWhileDataKeepsTheBytes)
{
    struct Row { const char *name; QByteArray body; QString stdout; QString stderr; QByteArray data; };
    const Row rows[] = {
        {"trailing blank and line breaks", "printf 'ok \\n\\n'", QStringLiteral("ok"), QString(), "ok \n\n"},
        {"leading white space stays", "printf '  a\\tb \\r\\n'", QStringLiteral("  a\tb"), QString(), "  a\tb \r\n"},
        {"invalid UTF-8", "printf '\\377ok\\n'", QStringLiteral("\uFFFDok"), QString(), "\xffok\n"},
        {"standard error", "printf 'out\\n'\nprintf 'warning\\t\\n' >&2", QStringLiteral("out"),
         QStringLiteral("warning"), "out\n"},
        {"nothing", "true", QString(), QString(), QByteArray()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Subprocess::Output output = run(QStringLiteral("print"), row.body);
        EXPECT_EQ(output.stdout, row.stdout);
        EXPECT_EQ(output.stderr, row.stderr);
        EXPECT_EQ(output.data, row.data);
    }
}

// Each argument is printed in brackets on a line of its own. An argument that was split would show
// up as an extra line, and a dropped empty one as a missing "[]".
TEST_F(SubprocessTest, ArgumentsReachTheToolAsTheyAreWithoutAShell)
{
    const QStringList arguments{QStringLiteral("two words"), QString(), QStringLiteral("$HOME"), QStringLiteral("*"),
                                QStringLiteral("'quoted' \"twice\""), QStringLiteral("a;b|c"),
                                QStringLiteral("$(touch injected)"), QStringLiteral("naïve ✓")};
    const Subprocess::Output output = run(QStringLiteral("echoargs"), "printf '[%s]\\n' \"$@\"", arguments);

    QStringList expected;
    for (const QString &argument : arguments)
        expected << u'[' + argument + u']';
    EXPECT_EQ(output.stdout, expected.join(u'\n'));
    // Had a shell expanded "$(touch injected)", the file would now lie in the working directory.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected"))));
}

// The shown text is the tool's standard error where there is some, and otherwise the message.
// Standard output is kept in the failure but does not stand in for an empty standard error, as the
// row "partial" shows. A tool ended by a signal has no exit code.
TEST_F(SubprocessTest, FailuresCarryTheirCaseSentenceAndShownText)
{
    struct Row
    {
        const char *name;
        QByteArray body;
        SubprocessError::Case kind;
        std::optional<qint32> exitCode;
        QString message;
        QString shown;
        QString stdout;
    };
    // Longer than the shown text may be: of these 1500 characters only the first 1200 are expected
    // back.
    const QString longText(1500, u'x');
    const Row rows[] = {
        {"fail", "echo 'bad thing' >&2\nexit 1", SubprocessError::Case::exited, 1,
         QStringLiteral("fail exited with status 1."), QStringLiteral("bad thing"), QString()},
        {"quiet", "exit 1", SubprocessError::Case::exited, 1, QStringLiteral("quiet exited with status 1."),
         QStringLiteral("quiet exited with status 1."), QString()},
        {"partial", "echo partial\nexit 3", SubprocessError::Case::exited, 3,
         QStringLiteral("partial exited with status 3."), QStringLiteral("partial exited with status 3."),
         QStringLiteral("partial")},
        {"killed", "echo 'going' >&2\nkill -TERM $$", SubprocessError::Case::signalled, std::nullopt,
         QStringLiteral("killed was terminated by signal 15."), QStringLiteral("going"), QString()},
        {"long", "head -c 1500 /dev/zero | tr '\\0' x >&2\nexit 1", SubprocessError::Case::exited, 1,
         QStringLiteral("long exited with status 1."), longText.left(1200), QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The row's name is also the script's file name, which is how it comes to stand in the
        // expected message.
        const std::optional<SubprocessError> failure =
            failureOf([&] { run(QString::fromUtf8(row.name), row.body); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), row.kind);
        EXPECT_EQ(failure->exitCode(), row.exitCode);
        EXPECT_EQ(failure->message(), row.message);
        EXPECT_EQ(failure->errorDescription(), row.shown);
        EXPECT_EQ(failure->stdout(), row.stdout);
        EXPECT_FALSE(failure->messageFirst());
    }
}

// Checks the blocking and the awaited run alike: a tool that cannot be found is reported as such,
// with no exit code and no output.
TEST_F(SubprocessTest, AMissingToolFailsBeforeAnythingStarts)
{
    const std::optional<SubprocessError> blocking = failureOf(
        [&] { Subprocess::runBlocking(QStringLiteral("quibcrest-no-such-tool"), {}, dir.path(), 5s, 1024); });
    ASSERT_TRUE(blocking);
    EXPECT_EQ(blocking->kind(), SubprocessError::Case::notFound);
    EXPECT_EQ(blocking->errorDescription(), QStringLiteral("Command not found: quibcrest-no-such-tool"));
    EXPECT_EQ(blocking->exitCode(), std::nullopt);
    EXPECT_TRUE(blocking->stdout().isEmpty() && blocking->stderr().isEmpty());

    // A path to a file that is not executable is no tool either.
    const QString plain = tool(QStringLiteral("plain"), "echo never");
    // Without the execute bits the lookup must refuse the file, although it exists and the path to
    // it is complete.
    QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner);
    const std::optional<SubprocessError> awaited = failureOf(
        [&] { Testing::runSync(Subprocess::run(plain, {}, dir.path(), 5s, 1024)); });
    ASSERT_TRUE(awaited);
    EXPECT_EQ(awaited->kind(), SubprocessError::Case::notFound);
    EXPECT_EQ(awaited->message(), QStringLiteral("Command not found: ") + plain);
}

// Both tools exist and are executable, so the lookup accepts them and only the start itself fails.
// The time limit of 60 seconds is far off, so a start failure that went unnoticed would show as
// another kind of error.
TEST_F(SubprocessTest, ALaunchTheSystemRefusesFailsAtOnceAndNotWithATimeOut)
{
    struct Row { const char *name; QString tool; QString workingDirectory; };
    const Row rows[] = {
        {"a working directory that does not exist", tool(QStringLiteral("ok"), "echo ok"),
         dir.filePath(QStringLiteral("missing"))},
        {"an interpreter that does not exist", script(QStringLiteral("orphan"), "#!/nonexistent/interpreter\n"),
         dir.path()},
    };
    // Whether a tool ends with its caller selects between two ways to start it, and both must
    // report the failure alike.
    for (const bool endsWithCaller : {false, true}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(endsWithCaller ? "ends with its caller" : "spawned");
            // The message names the tool by the last part of its path: "/tmp/x/orphan" gives
            // "orphan".
            const QString name = row.tool.section(u'/', -1);
            Subprocess::Options options;
            options.endsWithCaller = endsWithCaller;
            const std::optional<SubprocessError> failure =
                failureOf([&] { Subprocess::runBlocking(row.tool, {}, row.workingDirectory, 60s, 1024, options); });
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->kind(), SubprocessError::Case::couldNotStart);
            // Only the start of the sentence is compared, because the reason after the colon
            // depends on the system.
            EXPECT_TRUE(failure->errorDescription().startsWith(QStringLiteral("Could not start ") + name + u':'))
                << failure->errorDescription().toStdString();
            EXPECT_EQ(failure->exitCode(), std::nullopt);
        }
    }
}

// The three tools differ in what it takes to end them: the first yields to SIGTERM, the second
// ignores it, and in the third the shell yields while its child does not. Each prints its pid
// first so that the group can be checked afterwards.
TEST_F(SubprocessTest, TheTimeOutEndsTheWholeGroupEvenWhenItResists)
{
    struct Row { const char *name; QByteArray body; std::chrono::milliseconds timeout; const char *seconds; };
    // The message counts whole seconds and drops the rest: 500 ms reads as 0 and 1500 ms as 1.
    const Row rows[] = {
        {"hangs", "echo $$\necho working >&2\nexec sleep 30", 500ms, "0"},
        {"stubborn", "echo $$\ntrap '' TERM\nwhile :; do sleep 1; done", 500ms, "0"},
        // The script itself ends on SIGTERM; its child ignores it and keeps the output open,
        // marking the end of its sleep should it live that long.
        {"parent", "echo $$\n(trap '' TERM; sleep 30; touch \"$1\") &\nwait", 1500ms, "1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Passed to the script as "$1"; only the row "parent" writes it.
        const QString slept = dir.filePath(QStringLiteral("slept-") + QString::fromUtf8(row.name));
        const std::optional<SubprocessError> failure = failureOf(
            [&] { run(QString::fromUtf8(row.name), row.body, {slept}, row.timeout, 1 << 20, withGrace(300ms)); });
        ASSERT_TRUE(failure);
        EXPECT_FALSE(QFile::exists(slept)) << "the answer waited for the 30-second sleep";
        EXPECT_EQ(failure->kind(), SubprocessError::Case::timedOut);
        const QString message = QString::fromUtf8(row.name) + QStringLiteral(" timed out after ")
            + QLatin1String(row.seconds) + QStringLiteral(" seconds.");
        EXPECT_EQ(failure->message(), message);
        EXPECT_EQ(failure->errorDescription(), message) << "the message comes before the tool's own text";
        EXPECT_TRUE(failure->messageFirst());
        EXPECT_EQ(failure->exitCode(), std::nullopt);
        // Output printed before the time ran out is kept in the failure, which is where the
        // group's number comes from.
        const qint64 group = firstLineNumber(failure->stdout());
        ASSERT_GT(group, 0);
        EXPECT_TRUE(groupEnds(group));
    }
}

// The limit counts both streams together and is itself allowed: 1000 bytes plus 24 make exactly
// 1024, and the run succeeds. The data holds only the 1000 bytes of standard output.
TEST_F(SubprocessTest, OutputUpToTheLimitIsKeptAcrossBothStreams)
{
    const Subprocess::Output output =
        run(QStringLiteral("exact"), "head -c 1000 /dev/zero\nhead -c 24 /dev/zero >&2", {}, 30s, 1024);
    EXPECT_EQ(output.data, QByteArray(1000, '\0'));
}

// One byte too many: "chatty" with its line break is 7 bytes, so 7 + 1000 + 25 = 1032 against a
// limit of 1031. The marker shows that the tool received SIGTERM and had time to act on it. That
// it then exits with 0 does not turn the failure into a success.
TEST_F(SubprocessTest, OutputBeyondTheLimitAsksTheToolToStop)
{
    const QString marker = dir.filePath(QStringLiteral("got-sigterm"));
    // The sleep runs in the background because a shell handles a trapped signal at once during
    // "wait", but only after a foreground command has ended.
    const std::optional<SubprocessError> failure = failureOf([&] {
        run(QStringLiteral("over"),
            "trap 'touch \"$1\"; exit 0' TERM\necho 'chatty' >&2\nhead -c 1000 /dev/zero\nhead -c 25 /dev/zero >&2\n"
            "sleep 30 &\nwait",
            {marker}, 30s, 1025 + 6);
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SubprocessError::Case::tooMuchOutput);
    EXPECT_EQ(failure->message(), QStringLiteral("over printed too much output."));
    EXPECT_EQ(failure->errorDescription(), failure->message());
    EXPECT_TRUE(failure->messageFirst());
    EXPECT_TRUE(QFile::exists(marker));
}

// The output has no end, so only the limit can stop these tools. The time limit of 60 seconds is
// far beyond the 300 ms grace, so a run that could not end the second tool would report a time-out
// instead.
TEST_F(SubprocessTest, AFloodingToolEndsEvenWhenItIgnoresSigterm)
{
    struct Row { const char *name; QByteArray body; };
    const Row rows[] = {
        {"floods", "yes"},
        {"deaf", "trap '' TERM\nwhile :; do echo flood; done"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<SubprocessError> failure =
            failureOf([&] { run(QString::fromUtf8(row.name), row.body, {}, 60s, 65536, withGrace(300ms)); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), SubprocessError::Case::tooMuchOutput);
        // What is kept of the flood stays within the limit too.
        EXPECT_LE(failure->stdout().size(), 65536);
    }
}

// 5000 bytes break the limit of 100 at once, but the tool ignores SIGTERM, and sleep inherits that
// through exec. The grace of 2 seconds is longer than the time limit of 500 ms, so the time runs
// out while the tool still lives, and that is the failure to report.
TEST_F(SubprocessTest, TheTimeOutWinsOverTooMuchOutput)
{
    const std::optional<SubprocessError> failure = failureOf([&] {
        run(QStringLiteral("both"), "trap '' TERM\nhead -c 5000 /dev/zero\nexec sleep 30", {}, 500ms, 100,
            withGrace(2s));
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SubprocessError::Case::timedOut);
    EXPECT_EQ(failure->errorDescription(), QStringLiteral("both timed out after 0 seconds."));
}

// The script succeeds at once but leaves a child in its group. In the first row the child keeps
// the output pipe open, so waiting for the end of the output would take 30 seconds. In the second
// nothing on the pipes hints at the child, and it must be ended all the same.
TEST_F(SubprocessTest, WhatTheToolLeavesBehindEndsWithIt)
{
    struct Row { const char *name; QByteArray body; };
    // Each child marks the end of its sleep, should it live that long.
    const Row rows[] = {
        {"a child that holds the output", "echo $$\n(sleep 30; touch \"$1\") &\necho done"},
        {"a child that let go of it", "echo $$\n(sleep 30; touch \"$1\") </dev/null >/dev/null 2>&1 &\necho done"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString slept = dir.filePath(QStringLiteral("slept-") + QString::fromUtf8(row.name));
        const Subprocess::Output output = run(QStringLiteral("detach"), row.body, {slept});
        EXPECT_FALSE(QFile::exists(slept)) << "the answer waited for the child";
        // The first line is the pid; what follows it is the tool's real output.
        EXPECT_EQ(output.stdout.section(u'\n', 1), QStringLiteral("done"));
        const qint64 group = firstLineNumber(output.stdout);
        ASSERT_GT(group, 0);
        EXPECT_TRUE(groupEnds(group));
    }
}

// A tool without input must see the end of it at once, or "cat" would wait until the time limit. A
// tool that stops reading early breaks the pipe under the writer, and that must not count as a
// failure of the run.
TEST_F(SubprocessTest, InputIsFedWhenGivenAndOtherwiseEndsAtOnce)
{
    // 1 MiB is more than a pipe takes in one go, so input and output have to move at the same
    // time. The letters repeat every 26 bytes, which does not divide the usual block sizes: a lost
    // block of 4096 bytes would shift the rest by 14 letters and show.
    QByteArray large(1 << 20, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char('a' + i % 26);
    struct Row { const char *name; std::optional<QByteArray> input; QByteArray body; QByteArray data; };
    const Row rows[] = {
        {"no input", std::nullopt, "cat", QByteArray()},
        {"empty input", QByteArray(), "cat", QByteArray()},
        {"some input", QByteArray("hello\n"), "cat", "hello\n"},
        {"more than a pipe holds", large, "cat", large},
        {"a tool that reads part of it", large, "head -c 10", large.left(10)},
        {"a tool that never reads", large, "exit 0", QByteArray()},
    };
    for (const bool endsWithCaller : {false, true}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(endsWithCaller ? "ends with its caller" : "spawned");
            Subprocess::Options options;
            options.input = row.input;
            options.endsWithCaller = endsWithCaller;
            // The limit is 2 MiB because "cat" sends the whole 1 MiB of input back.
            const Subprocess::Output output = run(QStringLiteral("reader"), row.body, {}, 30s, 2 << 20, options);
            EXPECT_EQ(output.data, row.data);
        }
    }
}

// The first run expects the application's own search path as PATH and the C locale, whatever the
// test program has set. The second keeps the application's environment. In both, the caller's
// changes come on top.
TEST_F(SubprocessTest, TheToolGetsTheSearchPathTheCLocaleAndTheCallersChanges)
{
    qputenv("QUIB_GONE", "present");
    qputenv("QUIB_KEPT", "kept");
    qputenv("LC_ALL", "de_DE.UTF-8");
    // The blank in the name shows that the working directory is handed over whole.
    const QString folder = dir.filePath(QStringLiteral("work dir"));
    ASSERT_TRUE(QDir().mkpath(folder));
    Subprocess::Options options;
    options.setEnvironment.insert(QStringLiteral("QUIB_SET"), QStringLiteral("set value"));
    options.unsetEnvironment << QStringLiteral("QUIB_GONE");

    // "${NAME-unset}" prints "unset" only for a variable that is not set at all; an empty one
    // would print an empty line.
    const Subprocess::Output output = Subprocess::runBlocking(
        tool(QStringLiteral("env"),
             "printf '%s\\n' \"$PATH\" \"$LC_ALL\" \"${QUIB_SET-unset}\" \"${QUIB_GONE-unset}\" \"${QUIB_KEPT-unset}\" "
             "\"$(pwd)\""),
        {}, folder, 30s, 1 << 20, options);
    // Taken back before the comparison, so that later tests do not inherit them.
    qunsetenv("QUIB_GONE");
    qunsetenv("QUIB_KEPT");
    qunsetenv("LC_ALL");

    const QStringList expected{Executables::searchPath().join(u':'), QStringLiteral("C"), QStringLiteral("set value"),
                               QStringLiteral("unset"), QStringLiteral("kept"), folder};
    EXPECT_EQ(output.stdout.split(u'\n'), expected);

    qputenv("QUIB_KEPT", "kept");
    qputenv("LC_ALL", "de_DE.UTF-8");
    // Now PATH and LC_ALL must arrive as the test program has them, while QUIB_SET is still added.
    options.keepsApplicationEnvironment = true;
    const Subprocess::Output own = Subprocess::runBlocking(tool(QStringLiteral("env"), "printf '%s\\n' \"$PATH\" \"$LC_ALL\" \"${QUIB_SET-unset}\""),
                                                           {}, folder, 30s, 1 << 20, options);
    qunsetenv("QUIB_KEPT");
    qunsetenv("LC_ALL");
    EXPECT_EQ(own.stdout.split(u'\n'),
              (QStringList{QString::fromLocal8Bit(qgetenv("PATH")), QStringLiteral("de_DE.UTF-8"), QStringLiteral("set value")}))
        << "the application's own environment, with the caller's changes";
}

TEST_F(SubprocessTest, NoToolSeesTheVariablesThatTieGitToARepositoryButTheUsersOwnGitSetupStays)
{
    // Every variable the installed git itself counts as the repository's, and the namespace.
    QStringList local = Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("rev-parse"), QStringLiteral("--local-env-vars")},
                                                dir.path(), 30s, 1 << 20)
                            .stdout.split(u'\n', Qt::SkipEmptyParts);
    // Guards against an empty or unexpected answer from git, with which the checks below would
    // prove little.
    ASSERT_TRUE(local.contains(QStringLiteral("GIT_WORK_TREE"))) << local.join(u' ').toStdString();
    // Added by hand so that they are set and looked for along with the names git gave.
    local << QStringLiteral("GIT_NAMESPACE") << QStringLiteral("GIT_CONFIG_KEY_0") << QStringLiteral("GIT_CONFIG_VALUE_0");
    const QStringList kept{QStringLiteral("GIT_CONFIG_GLOBAL"), QStringLiteral("GIT_SSH_COMMAND"), QStringLiteral("GIT_ASKPASS")};
    // An empty optional records that the variable was not set, so that it is unset again
    // afterwards and not left behind as an empty one.
    QMap<QString, std::optional<QByteArray>> before;
    for (const QString &name : local + kept) {
        before.insert(name, qEnvironmentVariableIsSet(qPrintable(name)) ? std::optional(qgetenv(qPrintable(name))) : std::nullopt);
        qputenv(qPrintable(name), "/elsewhere");
    }
    // Prints names without values, sorted so that they can be compared with the sorted list of
    // expected names.
    const QString lister = tool(QStringLiteral("git-variables"), "env | grep '^GIT_' | cut -d= -f1 | sort\n");
    Subprocess::Options own;
    own.keepsApplicationEnvironment = true;
    // The caller may still set one for its run: git's own runner does so for its guards.
    Subprocess::Options guarded;
    guarded.setEnvironment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"), QStringLiteral("'core.pager'='cat'"));
    // The order matters: the loop at the end treats index 2, "guarded", differently.
    const QList<std::pair<const char *, Subprocess::Options>> runs{{"tools", {}}, {"own", own}, {"guarded", guarded}};
    std::vector<Subprocess::Output> outputs;
    // All runs come before the first check, because the environment must be put back in between.
    for (const auto &[name, options] : runs)
        outputs.push_back(Subprocess::runBlocking(lister, {}, dir.path(), 30s, 1 << 20, options));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value())
            qputenv(qPrintable(it.key()), *it.value());
        else
            qunsetenv(qPrintable(it.key()));
    }

    QStringList expected = kept;
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        SCOPED_TRACE(runs.at(qsizetype(i)).first);
        QStringList seen;
        // Other variables beginning with GIT_ that the machine may have set are left out of the
        // comparison.
        for (const QString &name : outputs.at(i).stdout.split(u'\n', Qt::SkipEmptyParts))
            if (local.contains(name) || kept.contains(name))
                seen << name;
        if (i == 2) {
            // Checks that the caller's variable arrived and takes it out, so that the remaining
            // names can be compared as in the other runs.
            EXPECT_TRUE(seen.removeOne(QStringLiteral("GIT_CONFIG_PARAMETERS")));
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(SubprocessTest, TheToolLeadsItsOwnGroupWithDefaultSignalHandling)
{
    // What the application ignores or blocks must not be what the tool inherits.
    struct sigaction ignore = {};
    // An ignored signal stays ignored across fork and exec, and so does a blocked one. Unless the
    // start resets both, the tools below would inherit them.
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction previousInt, previousPipe;
    sigaction(SIGINT, &ignore, &previousInt);
    sigaction(SIGPIPE, &ignore, &previousPipe);
    sigset_t term, previousMask;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    // With SIGTERM still blocked in the tool, "kill -TERM $$" would stay pending and the script
    // would go on to print "survived".
    pthread_sigmask(SIG_BLOCK, &term, &previousMask);

    // Holds the results of one way of starting until signal handling has been restored.
    struct Seen
    {
        Subprocess::Output group;
        std::optional<SubprocessError> interrupted;
        std::optional<SubprocessError> terminated;
        Subprocess::Output pipeline;
    };
    std::vector<Seen> seen;
    for (const bool endsWithCaller : {false, true}) {
        Subprocess::Options options;
        options.endsWithCaller = endsWithCaller;
        Seen one;
        // The shell splits the line at blanks, which works because the script's name, "group",
        // contains none. The fifth word is the process group.
        one.group = run(QStringLiteral("group"), "read -r pid comm state ppid pgrp rest < /proc/$$/stat\necho \"$pid $pgrp\"",
                        {}, 30s, 1 << 20, options);
        one.interrupted =
            failureOf([&] { run(QStringLiteral("interrupt"), "kill -INT $$\necho survived", {}, 30s, 1 << 20, options); });
        one.terminated =
            failureOf([&] { run(QStringLiteral("terminate"), "kill -TERM $$\necho survived", {}, 30s, 1 << 20, options); });
        // "head" closes the pipe after one line. With SIGPIPE ignored, "yes" would get a write
        // error instead and complain on standard error.
        one.pipeline = run(QStringLiteral("pipeline"), "yes | head -n 1 > /dev/null", {}, 30s, 1 << 20, options);
        seen.push_back(std::move(one));
    }

    // From here on the test program has its own handling back, and assertions may end the test
    // early.
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    sigaction(SIGPIPE, &previousPipe, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);

    for (const Seen &one : seen) {
        // The entries carry no label: the first came from the round with endsWithCaller false.
        SCOPED_TRACE(&one == &seen.front() ? "spawned" : "ends with its caller");
        const QStringList ids = one.group.stdout.split(u' ');
        ASSERT_EQ(ids.size(), 2);
        // A process leads its group exactly when its pid equals the group's number.
        EXPECT_EQ(ids[0], ids[1]);
        ASSERT_TRUE(one.interrupted);
        EXPECT_EQ(one.interrupted->message(), QStringLiteral("interrupt was terminated by signal 2."));
        ASSERT_TRUE(one.terminated);
        EXPECT_EQ(one.terminated->message(), QStringLiteral("terminate was terminated by signal 15."));
        EXPECT_EQ(one.pipeline.stderr, QString()) << "yes ends quietly on SIGPIPE";
    }
}

// Whether the process runs (a zombie has ended).
bool isRunning(qint64 pid)
{
    // A process that is gone has no stat file. The state letter follows the last ')' and a blank,
    // since the name before it may hold parentheses too.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

// Environment variable through which the outer test hands its directory to the second copy of the
// test program.
const char *const callerVariable = "QUIBCREST_SUBPROCESS_CALLER";

// Run by the next test in a child of the test program: runs a tool that notes its pid and
// then kills this process.
TEST(SubprocessCaller, DISABLED_RunsAToolThatKillsIt)
{
    // Without the directory this was not started by the outer test, for instance when someone runs
    // all disabled tests, so it skips.
    const QByteArray folder = qgetenv(callerVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by SubprocessTest.AToolThatEndsWithItsCallerEndsWhenTheCallerIsKilled";
    Subprocess::Options options;
    options.endsWithCaller = !qgetenv("QUIBCREST_SUBPROCESS_ENDS").isEmpty();
    // This call is not expected to return: the tool kills the process that is waiting in it.
    Subprocess::runBlocking(QString::fromLocal8Bit(folder) + QStringLiteral("/killer"), {}, QString::fromLocal8Bit(folder),
                            60s, 1024, options);
}

TEST_F(SubprocessTest, AToolThatEndsWithItsCallerEndsWhenTheCallerIsKilled)
{
    // The pid is written under another name and then renamed, so a file called "pid" is complete,
    // and it is there before the caller dies. "exec" keeps that pid for the sleep, which is then
    // the process to watch.
    tool(QStringLiteral("killer"), "echo $$ > pid.tmp\nmv pid.tmp pid\nkill -KILL $PPID\nexec sleep 120");
    for (const bool endsWithCaller : {true, false}) {
        SCOPED_TRACE(endsWithCaller ? "ends with its caller" : "spawned");
        // Otherwise the second round could read the pid of the first.
        QFile::remove(dir.filePath(QStringLiteral("pid")));
        ChildProcessSpec spec;
        spec.path = QCoreApplication::applicationFilePath();
        // The test program starts itself again, limited to the one disabled test.
        spec.arguments = {QStringLiteral("--gtest_also_run_disabled_tests"),
                          QStringLiteral("--gtest_filter=SubprocessCaller.DISABLED_RunsAToolThatKillsIt")};
        spec.environment = ChildProcessSpec::applicationEnvironment();
        spec.environment.insert(QString::fromLatin1(callerVariable), dir.path());
        if (endsWithCaller)
            spec.environment.insert(QStringLiteral("QUIBCREST_SUBPROCESS_ENDS"), QStringLiteral("1"));
        spec.timeLimit = 60s;
        const ChildProcessResult caller = ChildProcess::start(spec)->wait();
        // Confirms that the caller really was killed; had it ended in another way, the rest would
        // prove nothing.
        EXPECT_EQ(caller.end, ChildProcessResult::End::signalled) << caller.stdout.toStdString();
        QFile noted(dir.filePath(QStringLiteral("pid")));
        ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
        const qint64 pid = noted.readAll().trimmed().toLongLong();
        ASSERT_GT(pid, 0);
        // Without it the tool runs on: the difference this test tells apart.
        const bool ended = Testing::pumpUntil([pid] { return !isRunning(pid); }, endsWithCaller ? 30s : 0s);
        // Both directions are checked: with the option the tool must end within 30 seconds,
        // without it the tool must still be running.
        EXPECT_EQ(ended, endsWithCaller);
        // The tool that outlived its caller would otherwise sleep on for two minutes.
        if (!ended)
            ::kill(pid_t(pid), SIGKILL);
    }
}

// The caller hears of the tool before the tool runs anything, and can stop it from running.
TEST_F(SubprocessTest, TheCallerIsToldOfTheToolBeforeItRuns)
{
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString marking = tool(QStringLiteral("marking"), "touch \"$1\"");
    qint64 told = 0;
    bool ranBeforeTold = true;
    qint64 groupWhenTold = -1;
    Subprocess::Options options;
    // Notes, at the moment of the call, whether the tool has already left its marker and which
    // group it belongs to. Index 2 after the name is the group, as in livingMembers.
    options.onStarted = [&](qint64 pid) {
        told = pid;
        ranBeforeTold = QFile::exists(marker);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            groupWhenTold = line.mid(line.lastIndexOf(')') + 2).split(' ').value(2).toLongLong();
        }
    };
    Testing::runSync(Subprocess::run(marking, {marker}, dir.path(), 30s, 1024, options));
    EXPECT_GT(told, 0);
    EXPECT_FALSE(ranBeforeTold);
    EXPECT_EQ(groupWhenTold, told) << "it leads its group by then";
    EXPECT_TRUE(QFile::exists(marker));

    // Removed so that a marker found after the second run could only come from that run.
    QFile::remove(marker);
    // An exception from the callback must reach the caller of the run unchanged, and the tool must
    // not get to run.
    options.onStarted = [&](qint64 pid) {
        told = pid;
        throw std::runtime_error("not noted");
    };
    try {
        Subprocess::runBlocking(marking, {marker}, dir.path(), 30s, 1024, options);
        ADD_FAILURE() << "the run went on";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "not noted");
    }
    EXPECT_FALSE(QFile::exists(marker));
    // By the time the exception arrives, the process that was announced must have ended as well.
    EXPECT_FALSE(isRunning(told));
}

namespace {

// The parameters are taken by value because a coroutine may outlive the expressions it was called
// with. The thread is compared after the co_await, where it tells on which thread the run resumed
// its caller.
QCoro::Task<std::pair<QString, bool>> runAndNoteTheThread(QString tool, QString directory)
{
    const QStringList arguments{QStringLiteral("one two"), QString()};
    const Subprocess::Output output = co_await Subprocess::run(tool, arguments, directory, 30s, 1024);
    co_return std::make_pair(output.stdout, QThread::currentThread() == QCoreApplication::instance()->thread());
}

}

TEST_F(SubprocessTest, AnAwaitedRunResumesTheCallerOnItsOwnThread)
{
    // printf repeats its format for each argument, so "one two" and an empty argument give "one
    // two||"; a lost empty argument would give one bar less.
    const QString echo = tool(QStringLiteral("echo"), "printf '%s|' \"$@\"");
    const auto [printed, onMainThread] = Testing::runSync(runAndNoteTheThread(echo, dir.path()));
    EXPECT_EQ(printed, QStringLiteral("one two||"));
    EXPECT_TRUE(onMainThread);

    const QString failing = tool(QStringLiteral("failing"), "echo 'no luck' >&2\nexit 2");
    // The error of an awaited run must come out as the same exception that a blocking run throws.
    const std::optional<SubprocessError> failure =
        failureOf([&] { Testing::runSync(Subprocess::run(failing, {}, dir.path(), 30s, 1024)); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->exitCode(), 2);
    EXPECT_EQ(failure->errorDescription(), QStringLiteral("no luck"));
}

TEST_F(SubprocessTest, RunsProceedSideBySide)
{
    // Each run answers only once all eight have started: one at a time, none would.
    const QString arrivals = dir.filePath(QStringLiteral("arrivals"));
    ASSERT_TRUE(QDir().mkpath(arrivals));
    // Each run adds a file with its number and then waits until eight are there, so none can
    // finish before the last has started.
    const QString together = tool(QStringLiteral("together"),
                                  "touch \"$2/$1\"\nwhile [ \"$(ls \"$2\" | wc -l)\" -lt 8 ]; do sleep 0.01; done\n"
                                  "echo \"$1\"");
    std::vector<Async::SharedTask<Subprocess::Output>> runs;
    // All eight are started before any is waited for; sharing the tasks lets the test ask each
    // whether it is done.
    for (int i = 0; i < 8; ++i)
        runs.push_back(Async::share(Subprocess::run(together, {QString::number(i), arrivals}, dir.path(), 60s, 1024)));
    ASSERT_TRUE(Testing::pumpUntil(
        [&runs] { return std::all_of(runs.begin(), runs.end(), [](const auto &run) { return run.isDone(); }); }, 60s));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(runs[size_t(i)].result().stdout, QString::number(i));
}

TEST(SubprocessError, SentencesFollowTheApplicationLanguage)
{
    // This test has no fixture and therefore no English scope; the sentences are built while this
    // one is in force.
    AppLanguageScope german(QStringLiteral("de"));
    EXPECT_EQ(SubprocessError::notFound(QStringLiteral("git")).errorDescription(),
              QStringLiteral("Befehl nicht gefunden: git"));
    EXPECT_EQ(SubprocessError::timedOut(QStringLiteral("git"), 30, {}, {}).errorDescription(),
              QStringLiteral("git hat nach 30 Sekunden das Zeitlimit überschritten."));
}

namespace {

// Runs a tool, noting when the caller resumed, so that a test can tell what came before.
QCoro::Task<Subprocess::Output> runNotingTheEnd(QString tool, QString directory, qint64 maxBytes,
                                                Subprocess::Options options, bool *ended)
{
    // Only the test with the named pipe reads this argument; other tools ignore it.
    const QStringList arguments{directory + QStringLiteral("/gate")};
    Subprocess::Output output;
    // Notes the end on success and on failure alike, and before the result or exception goes to
    // whoever waits. `ended` must outlive the task.
    try {
        output = co_await Subprocess::run(tool, arguments, directory, 30s, maxBytes, options);
    } catch (...) {
        *ended = true;
        throw;
    }
    *ended = true;
    co_return output;
}

}

// The rows need different force: the first tool yields to SIGTERM, the second ignores it, and in
// the third the shell yields while its child keeps ignoring it through exec. In each case the
// whole group must be gone and the run must throw Cancelled, not a SubprocessError.
TEST_F(SubprocessTest, CancellingEndsTheWholeGroupAndTheRunThrowsCancelled)
{
    struct Row { const char *name; QByteArray body; };
    const Row rows[] = {
        {"sleeps", "echo $$\nexec sleep 30"},
        {"deaf", "echo $$\ntrap '' TERM\nwhile :; do sleep 1; done"},
        {"leaves a child", "echo $$\n(trap '' TERM; exec sleep 30) &\nwait"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Async::CancellationSource source;
        QByteArray printed;
        Subprocess::Options options = withGrace(300ms);
        options.cancellation = source.token();
        options.onOutput = [&printed](const Subprocess::Chunk &chunk) { printed += chunk.bytes; };
        bool ended = false;
        auto run = Async::share(runNotingTheEnd(tool(QStringLiteral("cancelled"), row.body), dir.path(), 1024, options, &ended));
        // Waits for the line break, so that the pid is complete before it is read as a number.
        ASSERT_TRUE(Testing::pumpUntil([&printed] { return printed.endsWith('\n'); }));
        const qint64 group = printed.trimmed().toLongLong();
        ASSERT_GT(group, 0);
        EXPECT_FALSE(ended);
        // Shows that the group is alive before cancelling; without this, finding it empty later
        // would prove nothing.
        EXPECT_GT(livingMembers(group), 0);

        source.cancel();
        // 20 seconds is less than the tool's sleep of 30, so a run that merely waited for the tool
        // to finish would fail here.
        ASSERT_TRUE(Testing::pumpUntil([&run] { return run.isDone(); }, 20s));
        EXPECT_THROW(run.result(), Async::Cancelled);
        EXPECT_TRUE(groupEnds(group));
    }

    // Cancelled before it starts: nothing runs.
    Async::CancellationSource early;
    early.cancel();
    Subprocess::Options options;
    options.cancellation = early.token();
    const QString marker = dir.filePath(QStringLiteral("started"));
    EXPECT_THROW(Testing::runSync(Subprocess::run(tool(QStringLiteral("never"), "touch \"$1\""), {marker}, dir.path(), 30s,
                                                  1024, options)),
                 Async::Cancelled);
    // The same token, already cancelled, must stop a blocking run too.
    EXPECT_THROW(run(QStringLiteral("never"), "touch \"$1\"", {marker}, 30s, 1024, options), Async::Cancelled);
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(SubprocessTest, OutputStreamsInOrderWhileTheToolRunsAndBeforeTheEnd)
{
    const QString gate = dir.filePath(QStringLiteral("gate"));
    // Opening a named pipe for reading blocks until someone opens it for writing, which holds the
    // tool at a known point without any timing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
    // The tool waits at the gate until the test has seen its first line.
    const QString talker = tool(QStringLiteral("talker"),
                                "echo first\necho 'to error' >&2\nread -r word < \"$1\"\necho \"$word\"\nseq 1 20000\necho last >&2");
    std::vector<Subprocess::Chunk> chunks;
    bool ended = false;
    bool toldAfterTheEnd = false;
    Subprocess::Options options;
    // Checks `ended` on each call, so a piece that is delivered after the caller has resumed would
    // be noticed.
    options.onOutput = [&](const Subprocess::Chunk &chunk) {
        toldAfterTheEnd = toldAfterTheEnd || ended;
        chunks.push_back(chunk);
    };
    // Puts the pieces of one stream together in the order they came; the order between the two
    // streams is not compared.
    const auto joined = [&chunks](Subprocess::Chunk::Stream stream) {
        QByteArray all;
        for (const Subprocess::Chunk &chunk : chunks)
            if (chunk.stream == stream)
                all += chunk.bytes;
        return all;
    };
    auto run = Async::share(runNotingTheEnd(talker, dir.path(), 1 << 20, options, &ended));
    ASSERT_TRUE(Testing::pumpUntil([&] { return joined(Subprocess::Chunk::Stream::standardOutput) == "first\n"; }));
    EXPECT_FALSE(ended);
    {
        // This open waits in turn for the tool to read, which it is about to do once its first
        // line has arrived. Leaving the block closes the pipe.
        QFile opening(gate);
        ASSERT_TRUE(opening.open(QIODevice::WriteOnly));
        opening.write("opened\n");
    }
    ASSERT_TRUE(Testing::pumpUntil([&run] { return run.isDone(); }, 20s));
    const Subprocess::Output output = run.result();
    EXPECT_FALSE(toldAfterTheEnd);
    EXPECT_GT(chunks.size(), 2u);
    // The streamed pieces must add up to the final data. "seq 1 20000" prints 108894 bytes, more
    // than a pipe usually holds, so they cannot come as one piece, yet stay below the limit of 1
    // MiB.
    EXPECT_EQ(joined(Subprocess::Chunk::Stream::standardOutput), output.data);
    EXPECT_TRUE(output.data.startsWith("first\nopened\n1\n2\n"));
    EXPECT_TRUE(output.data.endsWith("\n19999\n20000\n"));
    EXPECT_EQ(joined(Subprocess::Chunk::Stream::standardError), "to error\nlast\n");
}

TEST_F(SubprocessTest, StreamedOutputStaysWithinTheLimit)
{
    // Counts the bytes told to the caller. The piece in which the limit is passed must not push
    // the total above it.
    qint64 told = 0;
    Subprocess::Options options = withGrace(300ms);
    options.onOutput = [&told](const Subprocess::Chunk &chunk) { told += chunk.bytes.size(); };
    const std::optional<SubprocessError> failure = failureOf([&] {
        Testing::runSync(Subprocess::run(tool(QStringLiteral("flood"), "yes"), {}, dir.path(), 30s, 100'000, options));
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), SubprocessError::Case::tooMuchOutput);
    EXPECT_GT(told, 0);
    EXPECT_LE(told, 100'000);

    // Blocking runs tell the pieces on the calling thread as they come.
    told = 0;
    // The options still carry the counting callback. "seq" writes only to standard output, so the
    // count must equal the size of the data, 3893 bytes.
    const Subprocess::Output output = run(QStringLiteral("count"), "seq 1 1000", {}, 30s, 1 << 20, options);
    EXPECT_EQ(told, output.data.size());
}

} // namespace SubprocessTests
