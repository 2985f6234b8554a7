/*
 * Runs real programs on a terminal and checks what they are given, what comes back and what is
 * left once they end. Most tests build a spec with shell(), start it through Terminal, which
 * gathers output and notes the exit, and pump the event loop until what they wait for arrives.
 * Scripts print a word such as "ready" once their traps are set, and a test must wait for it
 * before it sends a key or closes. Processes and descriptors are checked through /proc, so the
 * tests need Linux.
 */
#include "Platform/RawNames.h"
#include "Platform/Terminal/TerminalProcess.h"

#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace TerminalProcessTests {

using namespace std::chrono_literals;

// A fixed environment keeps the results independent of the one the tests run in. PATH also serves
// to find programs named without a folder.
QMap<QString, QString> environment()
{
    return {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
            {QStringLiteral("TERM"), QStringLiteral("xterm-256color")},
            {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
}

// With sh -c, the first argument appended after the script becomes its $0, which is how tests pass
// a word in.
TerminalProcessSpec shell(const QString &script)
{
    TerminalProcessSpec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), script};
    spec.environment = environment();
    return spec;
}

// The count includes the descriptor that reads the folder itself, so compare two counts rather
// than rely on one. QDir::System is needed because links to pipes and sockets point to no real
// file and would be left out.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size());
}

// A zombie keeps its /proc entry until its parent waits for it, so false means ended and reaped.
bool processExists(qint64 pid)
{
    return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A started terminal and everything it printed.
struct Terminal
{
    std::unique_ptr<TerminalProcess> process = std::make_unique<TerminalProcess>();
    QByteArray output;
    bool exited = false;

    explicit Terminal(const TerminalProcessSpec &spec)
    {
        QObject::connect(process.get(), &TerminalProcess::received, [this](const QByteArray &bytes) { output += bytes; });
        QObject::connect(process.get(), &TerminalProcess::exited, [this] { exited = true; });
        // Started after both connections, so that no early output or exit is missed. The lambdas
        // hold this, so a Terminal must stay where it was built.
        process->start(spec);
    }
    // Searches all output so far, so a text cut across two deliveries is still found.
    bool waitForOutput(const QByteArray &text) { return Testing::pumpUntil([&] { return output.contains(text); }); }
    bool waitForExit() { return Testing::pumpUntil([&] { return exited; }); }
};

TEST(TerminalProcess, RunsTheProgramWithItsArgv0ArgumentsEnvironmentAndFolderOnATerminal)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TerminalProcessSpec spec = shell(QStringLiteral("printf '%s|%s|%s|' \"$0\" \"$GREETING\" \"$(pwd -P)\"; "
                                                    "test -t 0 && test -t 1 && printf tty; cat /proc/self/cmdline"));
    spec.arguments.append(QStringLiteral("zero"));
    spec.environment.insert(QStringLiteral("GREETING"), QStringLiteral("grüß dich"));
    spec.workingDirectory = folder.path();
    Terminal run(spec);
    ASSERT_TRUE(run.waitForExit());
    // pwd -P resolves symbolic links, so the temporary folder's path must be resolved as well
    // before comparing.
    const QString canonical = QDir(folder.path()).canonicalPath();
    EXPECT_TRUE(run.output.startsWith(("zero|grüß dich|" + canonical + "|tty").toUtf8())) << run.output.constData();

    TerminalProcessSpec named;
    named.program = QStringLiteral("cat"); // looked up in the given PATH
    named.argv0 = QStringLiteral("-quibcat");
    named.arguments = {QStringLiteral("/proc/self/cmdline")};
    named.environment = environment();
    Terminal cat(named);
    ASSERT_TRUE(cat.waitForExit());
    // The length is given because the text holds NULs: 8 for -quibcat, 18 for the path and one NUL
    // after each make 28.
    EXPECT_EQ(cat.output, QByteArray("-quibcat\0/proc/self/cmdline\0", 28));
}

// A file name read as raw bytes (not UTF-8) reaches the child as those bytes.
TEST(TerminalProcess, AnArgumentGoesAsTheBytesItWasReadFrom)
{
    TerminalProcessSpec spec = shell(QStringLiteral("printf %s \"$0\" | od -An -tx1"));
    spec.arguments.append(RawNames::decode("caf\xe9.txt"));
    Terminal run(spec);
    ASSERT_TRUE(run.waitForExit());
    EXPECT_TRUE(run.output.contains("63 61 66 e9 2e 74 78 74")) << run.output.constData();
}

TEST(TerminalProcess, LeadsASessionOfItsOwn)
{
    // The sixth field of /proc/<pid>/stat is the session id. Cutting at spaces works because the
    // shell's name in the second field has none.
    Terminal run(shell(QStringLiteral("cut -d' ' -f6 /proc/$$/stat; echo $$")));
    ASSERT_TRUE(run.waitForExit());
    // The terminal turns each \n into \r\n, so a \r stays on the lines and is trimmed below.
    const QList<QByteArray> lines = run.output.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].trimmed(), lines[1].trimmed()); // session id = its own pid
    EXPECT_EQ(lines[1].trimmed().toLongLong(), run.process->pid());
}

TEST(TerminalProcess, ReportsExitStatusesAndSignalsAndLeavesNoZombie)
{
    struct Case
    {
        const char *script;
        // Exactly one of code and signal is set in each row: a child killed by a signal has no
        // exit code.
        std::optional<int> code;
        std::optional<int> signal;
    };
    const Case cases[] = {
        {"exit 0", 0, std::nullopt},
        {"exit 3", 3, std::nullopt},
        {"echo bye; exit 255", 255, std::nullopt},
        {"kill -TERM $$", std::nullopt, SIGTERM},
        {"kill -KILL $$", std::nullopt, SIGKILL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        Terminal run(shell(QString::fromLatin1(c.script)));
        ASSERT_TRUE(run.waitForExit());
        EXPECT_EQ(run.process->exitCode(), c.code);
        EXPECT_EQ(run.process->exitSignal(), c.signal);
        EXPECT_FALSE(run.process->isRunning());
        EXPECT_FALSE(processExists(run.process->pid())); // reaped
    }
}

TEST(TerminalProcess, DeliversAllOutputBeforeItsExit)
{
    Terminal run(shell(QStringLiteral("seq 1 20000")));
    ASSERT_TRUE(run.waitForExit());
    // Checked with no more pumping after the exit, so output delivered later than the exit would
    // fail here.
    EXPECT_TRUE(run.output.endsWith("19999\r\n20000\r\n")) << run.output.right(40).constData();
}

// Ctrl+C on a flood: the output the child wrote before the interrupt and the screen has not
// shown yet is dropped, as the kernel drops what is still in the terminal.
TEST(TerminalProcess, TheInterruptKeyDropsOutputNotYetDelivered)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written"));
    // The marker file is made after DONE is written, so once it exists the whole flood has left
    // the child, while the test has pumped no events since START.
    Terminal run(shell(QStringLiteral("trap 'echo AFTER; exit 0' INT; printf START; head -c 600000 /dev/zero | tr '\\0' x; "
                                      "printf DONE; touch '%1'; while :; do sleep 1; done")
                           .arg(written)));
    ASSERT_TRUE(run.waitForOutput("START"));
    // No event loop runs: the reader holds what the child writes.
    ASSERT_TRUE(Testing::waitUntil([&] { return QFile::exists(written); }, 60s));
    std::this_thread::sleep_for(200ms); // and takes the rest off the terminal
    // 0x03 is the terminal's usual interrupt character: the kernel turns it into SIGINT for the
    // foreground group, which runs the trap.
    run.process->send("\x03");
    // The trap's answer comes after the interrupt and is never dropped with what came before it.
    ASSERT_TRUE(Testing::pumpUntil([&] { return run.output.contains("AFTER"); }, 60s));
    // DONE was written before the marker file, hence before the interrupt, so it belongs to what
    // is dropped.
    EXPECT_FALSE(run.output.contains("DONE"));
    EXPECT_LT(run.output.count('x'), 600000);
    // Any other key leaves the output alone.
    Terminal other(shell(QStringLiteral("printf START; read line; head -c 300000 /dev/zero | tr '\\0' y; printf DONE; "
                                        "touch '%1'; read line")
                             .arg(written + u'2')));
    ASSERT_TRUE(other.waitForOutput("START"));
    other.process->send("\r");
    ASSERT_TRUE(Testing::waitUntil([&] { return QFile::exists(written + u'2'); }, 60s));
    // Sent while the output is still undelivered, as the interrupt was, but DONE must arrive this
    // time.
    other.process->send("q");
    ASSERT_TRUE(other.waitForOutput("DONE"));
}

TEST(TerminalProcess, SendsInputAndTheChildSeesItsNewSize)
{
    Terminal run(shell(QStringLiteral("stty size; read line; stty size; echo \"got $line\"")));
    // stty prints rows before columns, while resize() takes columns first: 132, 43 comes back as
    // 43 132. Waiting for the first size keeps the resize from overtaking it, and the script's
    // read holds the second stty back until Enter.
    ASSERT_TRUE(run.waitForOutput("24 80\r\n"));
    run.process->resize(132, 43);
    run.process->send("hello\r");
    ASSERT_TRUE(run.waitForExit());
    EXPECT_TRUE(run.output.contains("43 132\r\ngot hello")) << run.output.constData();
}

TEST(TerminalProcess, CloseHangsUpTheChildAndItsForegroundJob)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString marker = folder.filePath(QStringLiteral("hup"));
    // An interactive-like shell running a foreground job in a group of its own.
    Terminal run(shell(QStringLiteral("set -m; sh -c 'trap \"echo hup > %1; exit 0\" HUP; echo ready; while :; do sleep 0.05; done'; "
                                 "sleep 100")
                      .arg(marker)));
    ASSERT_TRUE(run.waitForOutput("ready"));
    run.process->close();
    ASSERT_TRUE(run.waitForExit());
    EXPECT_EQ(run.process->exitSignal(), SIGHUP);
    // The job writes its file on its own time, perhaps after the shell's exit was reported, so
    // this waits.
    ASSERT_TRUE(Testing::pumpUntil([&] { return QFile::exists(marker); }));
    EXPECT_EQ(run.process->masterDescriptor(), -1);
}

TEST(TerminalProcess, CloseEndsAChildThatIgnoresTheHangupWithSigterm)
{
    Terminal run(shell(QStringLiteral("trap '' HUP; echo ready; while :; do sleep 0.05; done")));
    // Must be set before close(). It keeps the wait short between the hangup, which this script
    // ignores, and SIGTERM.
    run.process->setCloseGrace(50ms);
    ASSERT_TRUE(run.waitForOutput("ready"));
    run.process->close();
    ASSERT_TRUE(run.waitForExit());
    EXPECT_EQ(run.process->exitSignal(), SIGTERM);
}

TEST(TerminalProcess, LeavesNoDescriptorBehindWhetherClosedOrDestroyedRunning)
{
    const int before = openDescriptors();
    {
        // exec makes sleep take the shell's place, so one process with the known pid is all there
        // is to end.
        Terminal run(shell(QStringLiteral("echo ready; exec sleep 100")));
        ASSERT_TRUE(run.waitForOutput("ready"));
        run.process->close();
        ASSERT_TRUE(run.waitForExit());
    }
    EXPECT_EQ(openDescriptors(), before);

    qint64 pid = 0;
    {
        Terminal run(shell(QStringLiteral("echo ready; exec sleep 100")));
        ASSERT_TRUE(run.waitForOutput("ready"));
        // Kept because the process object is destroyed at the end of this block with its child
        // still running.
        pid = run.process->pid();
    }
    // Ended and reaped on a thread of its own, which gives back the pidfd.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !processExists(pid) && openDescriptors() == before; }));
}

TEST(TerminalProcess, TheChildInheritsNoDescriptorOfTheApplication)
{
    // Opened without close-on-exec, as a library might.
    const int opened = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(opened, 0);
    // F_DUPFD takes the lowest free number from 100 up and leaves close-on-exec off. A number that
    // high won't be mistaken for a descriptor the shell opens for itself.
    const int leaky = ::fcntl(opened, F_DUPFD, 100);
    ::close(opened);
    ASSERT_GE(leaky, 100);
    Terminal run(shell(QStringLiteral("for fd in 0 1 2 %1; do test -e /proc/$$/fd/$fd && printf '%s ' $fd; done").arg(leaky)));
    ASSERT_TRUE(run.waitForExit());
    ::close(leaky);
    EXPECT_EQ(run.output.trimmed(), "0 1 2") << run.output.constData();
}

TEST(TerminalProcess, AProgramThatCannotStartThrowsAndLeavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notExecutable = folder.filePath(QStringLiteral("script"));
    {
        QFile file(notExecutable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("echo never\n");
    }
    // Without an execute bit the start fails with EACCES, even for root.
    QFile::setPermissions(notExecutable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int before = openDescriptors();
    struct Case
    {
        QString program;
        QString folder;
        int error;
    };
    // The third row has a program that exists and a folder that does not, which must fail the
    // start too.
    const Case cases[] = {
        {QStringLiteral("/nonexistent/program"), QString(), ENOENT},
        {QStringLiteral("no-such-program-anywhere"), QString(), ENOENT},
        {QStringLiteral("/bin/sh"), QStringLiteral("/nonexistent/folder"), ENOENT},
        {notExecutable, QString(), EACCES},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        TerminalProcessSpec spec;
        spec.program = c.program;
        spec.workingDirectory = c.folder;
        spec.environment = environment();
        TerminalProcess process;
        try {
            // The failure has to come out of start() itself as a system_error with the errno
            // value; a start that returns is a test failure.
            process.start(spec);
            ADD_FAILURE() << "started";
        } catch (const std::system_error &error) {
            EXPECT_EQ(error.code().value(), c.error);
        }
        EXPECT_FALSE(process.isRunning());
    }
    // Counted after all four failed starts, so a descriptor left by one of them shows.
    EXPECT_EQ(openDescriptors(), before);
}

}
