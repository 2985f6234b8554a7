/*
 * Runs KiroCLI against shell scripts that stand in for kiro-cli, and checks how the real tool is
 * searched for. A test passes a script body to fake(), runs the resulting path through
 * KiroCLI::run or runError(), and compares the text or error; some scripts also leave files in the
 * test's folder that written() reads back. The cases cover the command and environment, the choice
 * of output stream, failures, time-outs and large output. The locateBinary test stands apart: it
 * passes its own environment map and starts no tool.
 */
#include "Providers/Kiro/KiroCLI.h"

#include "Model/UsageProviderError.h"
#include "Support/Subprocess.h"

#include "Providers/Kiro/FakeKiroCLI.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace KiroCLITests {


namespace {

using namespace std::chrono_literals;

const QString esc(QChar(0x1B));
// A coloured heading, a bar of block characters and the figures, 10 of 50 being the 20%. It ends
// in a newline, which printing() depends on.
const QString report = esc + "[1mEstimated Usage" + esc + "[0m | resets on 4/1 | KIRO FREE\n"
                     + QString(4, QChar(0x2588)) + " 20%\n(10.00 of 50 covered in plan)\n";

// A file that cannot be opened reads as empty, which isRunning() takes to mean that the process is
// gone.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process still runs (a zombie has ended: nobody may be left to reap it here).
bool isRunning(qint64 pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    // The process name stands in parentheses and may itself contain ")" or spaces, so the search
    // runs from the end. The state letter follows one space later: in "42 (sh) Z 1" the bracket is
    // at 6 and the Z at 8.
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && stat.size() > close + 2 && stat.at(close + 2) != 'Z';
}

// The provider error a run ends with; absent when it returns or fails otherwise.
std::optional<UsageProviderError> runError(const QString &kiro, const KiroCLI::RunLimits &limits = KiroCLI::RunLimits())
{
    try {
        KiroCLI::run(kiro, limits);
    } catch (const UsageProviderError &error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}

// gtest builds a new fixture for each test, so each gets its own folder, removed again with
// m_tools.
class KiroCLIRun : public ::testing::Test
{
protected:
    // A `kiro-cli` that runs `body` under /bin/sh; "@OUT@" stands for this test's folder.
    QString fake(QByteArray body)
    {
        body.replace("@OUT@", QFile::encodeName(m_tools.path()));
        const QString path = m_tools.filePath(QStringLiteral("kiro-cli"));
        // Each call overwrites the same script, so a test that loops over cases must finish one
        // run before it prepares the next.
        installFakeTool(path, "#!/bin/sh\n" + body);
        return path;
    }
    QByteArray written(const QString &name) const { return readAll(m_tools.filePath(name)); }

    // The quoted REPORT keeps the shell from expanding anything in the text. The text must end in
    // a newline, or the closing REPORT would not stand on its own line and the here-document would
    // not end there. A redirection such as " >&2" goes on the cat line.
    static QByteArray printing(const QString &text, const char *stream = "")
    {
        return QByteArray("cat <<'REPORT'") + stream + "\n" + text.toUtf8() + "REPORT\n";
    }
    // Keeps the hanging cases short; runs that do not pass these limits use the RunLimits
    // defaults.
    static KiroCLI::RunLimits shortLimits()
    {
        KiroCLI::RunLimits limits;
        limits.timeLimit = 1s;
        limits.killGrace = 500ms;
        return limits;
    }

private:
    QTemporaryDir m_tools;
};

}

TEST_F(KiroCLIRun, RunsTheUsageChatCommandInTheTemporaryFolderAsAPlainTerminal)
{
    // The first variable must reach the tool unchanged, while the second must be replaced by
    // "classic".
    qputenv("QUIBCREST_KIRO_INHERITED", "yes");
    qputenv("KIRO_CHAT_UI", "fancy");
    // Records one argument per line, the folder, all of standard input and three variables. The
    // cat returns only at end of input, so an input left open would keep the script from reaching
    // its report.
    const QString kiro = fake("printf '%s\\n' \"$@\" > @OUT@/arguments\n"
                              "pwd -P > @OUT@/folder\n"
                              "cat > @OUT@/input\n"
                              "printf '%s %s %s' \"$TERM\" \"$KIRO_CHAT_UI\" \"$QUIBCREST_KIRO_INHERITED\" > @OUT@/environment\n"
                              + printing(report));

    EXPECT_EQ(KiroCLI::run(kiro), report) << "the report as printed, colours included";
    EXPECT_EQ(written("arguments"), "chat\n--no-interactive\n/usage\n");
    // pwd -P resolves symbolic links, so the expected folder has to be made canonical too.
    EXPECT_EQ(QString::fromUtf8(written("folder")).trimmed(), QFileInfo(QDir::tempPath()).canonicalFilePath());
    EXPECT_EQ(written("input"), QByteArray());
    EXPECT_EQ(written("environment"), "dumb classic yes");
    qunsetenv("QUIBCREST_KIRO_INHERITED");
    qunsetenv("KIRO_CHAT_UI");
}

TEST_F(KiroCLIRun, TheStreamThatHoldsTheReportIsTheOneReturned)
{
    // Text taken from standard error is expected trimmed, while standard output keeps its final
    // newline. The octal \377 is the byte 0xFF, which cannot occur in UTF-8, and such output is an
    // error even though it contains the report's wording.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<QString> text; // absent: badResponse(0)
    } cases[] = {
        {"report on standard error, banner on standard output", "echo 'Welcome to Kiro'\n" + printing(report, " >&2"),
         report.trimmed()},
        {"only a banner", "echo 'Welcome to Kiro'\n", QStringLiteral("Welcome to Kiro\n")},
        {"blank standard output, text on standard error", "echo '  '\necho 'warming up' >&2\n",
         QStringLiteral("warming up")},
        {"nothing at all", "echo ' '\necho '' >&2\n", std::nullopt},
        {"standard output that is not UTF-8", "printf 'Estimated Usage \\377\\n'\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString kiro = fake(c.body);
        if (c.text)
            EXPECT_EQ(KiroCLI::run(kiro), *c.text);
        else
            EXPECT_EQ(runError(kiro), UsageProviderError::badResponse(0));
    }
    // The second text wins when it alone has the report's wording; when both have it, the first
    // one does.
    EXPECT_EQ(KiroCLI::usageText("banner", "Estimated Usage"), "Estimated Usage");
    EXPECT_EQ(KiroCLI::usageText("Estimated Usage", "Estimated Usage too"), "Estimated Usage");
}

TEST_F(KiroCLIRun, OnlyASignedOutToolAsksForASignIn)
{
    // The exit code alone does not decide: exit 1 means needsAuth with the sign-in wording, but a
    // plain failure with a network message. A complete report does not make up for a failing exit
    // either. In the flood, exec puts the endless yes in place of the shell, and the run must end
    // with badResponse(0) instead of collecting output until the time limit.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<UsageProviderError> error; // absent: a failed reading with the runner's sentence
    } cases[] = {
        {"signed out, said on standard error", "echo 'error: Not logged in' >&2\nexit 1\n", UsageProviderError::needsAuth()},
        {"signed out, coloured", "printf '\\033[31mRun \\033[1mkiro-cli login\\033[0m\\n'\nexit 3\n",
         UsageProviderError::needsAuth()},
        {"a report, then a crash", printing(report) + "exit 2\n", std::nullopt},
        {"a network failure", "echo 'error: dispatch failure' >&2\nexit 1\n", std::nullopt},
        {"killed by a signal", "kill -KILL $$\n", std::nullopt},
        {"a flood", "exec yes 'Estimated Usage'\n", UsageProviderError::badResponse(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString kiro = fake(c.body);
        const std::optional<UsageProviderError> error = runError(kiro);
        // A run that returns text, or throws something other than UsageProviderError, leaves this
        // empty and stops the test before the dereference below.
        ASSERT_TRUE(error.has_value());
        if (c.error) {
            EXPECT_EQ(*error, *c.error);
        } else {
            EXPECT_EQ(error->kind(), UsageProviderError::Case::apiError);
            EXPECT_TRUE(error->message().contains("kiro-cli")) << error->message().toStdString();
        }
    }
}

TEST_F(KiroCLIRun, AToolThatHangsIsEndedWithItsWholeGroup)
{
    // Each script notes its own process id and that of its background sleep. An ignored signal
    // stays ignored in child processes, so in the second case the sleep does not react to SIGTERM
    // either, and both need a signal that cannot be ignored. The third shows that a report already
    // printed does not turn a time-out into a success.
    const struct
    {
        const char *name;
        QByteArray body;
    } cases[] = {
        {"hangs", "sleep 60 &\necho $$ $! > @OUT@/pids\nwait\n"},
        {"ignores SIGTERM", "trap '' TERM\nsleep 60 &\necho $$ $! > @OUT@/pids\nwhile :; do sleep 1; done\n"},
        {"prints a report, then hangs", printing(report) + "sleep 60 &\necho $$ $! > @OUT@/pids\nwait\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString kiro = fake(c.body);
        // Left alone each would end after a minute, with or without a report, or never: only
        // the limit makes it a time-out.
        EXPECT_EQ(runError(kiro, shortLimits()), UsageProviderError::timedOut());

        const QList<QByteArray> pids = written("pids").trimmed().split(' ');
        ASSERT_EQ(pids.size(), 2);
        // The processes may take a moment to disappear, hence the polling. Ten seconds is well
        // under the sleep's sixty, so a sleep that merely ran out cannot pass for one that was
        // ended.
        for (const QByteArray &pid : pids)
            EXPECT_TRUE(Testing::pumpUntil([&] { return !isRunning(pid.toLongLong()); }, 10s)) << pid.toStdString();
    }
}

TEST_F(KiroCLIRun, OutputLargerThanAPipeIsCollectedWhole)
{
    // The 5000 lines of up to 44 bytes come to about 219,000 bytes, more than the usual 64 KiB a
    // Linux pipe holds. A runner that waited for the exit before reading would block, with the
    // script stuck on a full pipe.
    const QString kiro = fake("i=0\nwhile [ $i -lt 5000 ]; do echo \"line $i of a long report, Estimated Usage\"; "
                              "i=$((i+1)); done\n");
    const QString text = KiroCLI::run(kiro);
    EXPECT_GT(text.size(), 200'000);
    // The last line shows that the tail written just before the exit is not lost.
    EXPECT_TRUE(text.endsWith("line 4999 of a long report, Estimated Usage\n"));
}

TEST_F(KiroCLIRun, AToolThatCannotStartFailsWithTheRunnersError)
{
    const QString kiro = fake("exit 0\n");
    // Takes away the execute permission that installFakeTool() gave, so the start itself fails and
    // no exit code or output exists to judge.
    QFile(kiro).setPermissions(QFileDevice::ReadOwner);
    EXPECT_THROW(KiroCLI::run(kiro), SubprocessError);
}

TEST(KiroCLILocate, TheOverrideThenTheHomeFolderThenThePath)
{
    QTemporaryDir root;
    const QString home = root.filePath("home");
    const QString inHome = home + "/.local/bin/kiro-cli";
    const QString onPath = root.filePath("bin/kiro-cli");
    const QString other = root.filePath("other/kiro-cli");
    installFakeTool(inHome, "#!/bin/sh\n");
    installFakeTool(onPath, "#!/bin/sh\n");
    installFakeTool(other, "#!/bin/sh\n");
    installFakeTool(root.filePath("plain"), "text");
    QFile(root.filePath("plain")).setPermissions(QFileDevice::ReadOwner);
    // A folder normally has execute permission as well, so a check of the permission alone would
    // accept it as the tool.
    QDir().mkpath(root.filePath("folder/kiro-cli"));
    installFakeTool(home + "/tool/kiro-cli", "#!/bin/sh\n");

    using Environment = QMap<QString, QString>;
    // An override that is not blank is final: if it names nothing runnable, the search ends
    // without trying the home folder or the path. It is trimmed first, as the blank and newline
    // around the first one show. In the tilde case for the path, HOME is "other/.." and the result
    // keeps the "..", so found paths are joined but not normalised.
    const struct
    {
        const char *name;
        Environment environment;
        std::optional<QString> found;
    } cases[] = {
        {"the override", {{"HOME", home}, {"KIRO_CLI_PATH", " " + other + "\n"}}, other},
        {"an override naming nothing usable stops the search",
         {{"HOME", home}, {"KIRO_CLI_PATH", root.filePath("plain")}, {"PATH", root.filePath("bin")}}, std::nullopt},
        {"an override naming a folder", {{"HOME", home}, {"KIRO_CLI_PATH", root.filePath("folder/kiro-cli")}}, std::nullopt},
        {"a relative override", {{"HOME", home}, {"KIRO_CLI_PATH", "kiro-cli"}}, std::nullopt},
        {"an override with a tilde", {{"HOME", home}, {"KIRO_CLI_PATH", "~/tool/kiro-cli"}}, home + "/tool/kiro-cli"},
        {"a blank override is none", {{"HOME", home}, {"KIRO_CLI_PATH", "  "}}, inHome},
        {"the home folder before the path", {{"HOME", home}, {"PATH", root.filePath("bin")}}, inHome},
        {"HOME moves the first place", {{"HOME", root.filePath("elsewhere")}, {"PATH", root.filePath("bin")}}, onPath},
        {"empty, relative and folder entries of the path are skipped",
         {{"HOME", root.filePath("elsewhere")}, {"PATH", ":bin::" + root.filePath("folder") + ":" + root.filePath("bin")}},
         onPath},
        {"a tilde in the path", {{"HOME", root.filePath("other/..")}, {"PATH", "~/bin"}, {"KIRO_CLI_PATH", ""}},
         root.filePath("other/../bin/kiro-cli")},
        {"nothing", {{"HOME", root.filePath("elsewhere")}, {"PATH", ""}}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KiroCLI::locateBinary(c.environment), c.found);
    }
    // The tilde follows the HOME in the map: a tool folder exists under home but not under
    // elsewhere, so nothing is found.
    EXPECT_EQ(KiroCLI::locateBinary({{"HOME", root.filePath("elsewhere")}, {"PATH", "~/tool"}}), std::nullopt);
    // A C file call stops at the null character and would see the valid path before it, so such a
    // name has to be refused.
    EXPECT_FALSE(KiroCLI::isRunnable(other + QChar(u'\0')));
}

} // namespace KiroCLITests
