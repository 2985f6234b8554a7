#include "Platform/ProcessHandle.h"
#include "Platform/ProcessTable.h"

#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <ostream>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// Readable failures.
static void PrintTo(const ProcessTable::Entry &e, std::ostream *out)
{
    *out << "{pid " << e.pid << ", state " << e.state << ", uid " << e.realUid << '/' << e.effectiveUid << ", name "
         << e.name.toStdString() << ", start " << e.startTicks << ", ignores TERM " << e.ignoresTerminate << ", parent " << e.parentPid << '}';
}
static void PrintTo(const ProcessTable::Stat &s, std::ostream *out)
{
    *out << "{comm " << s.comm.toStdString() << ", state " << s.state << ", start " << s.startTicks << ", parent " << s.parentPid << '}';
}
static void PrintTo(const ProcessTable::Status &s, std::ostream *out)
{
    *out << "{uid " << s.realUid << '/' << s.effectiveUid << ", ignored " << std::hex << s.ignoredSignals << std::dec << '}';
}

namespace ProcessTableTests {

namespace {

// The fields after "pid (comm) " of a stat line, with the given state and start time.
QByteArray statLine(qint64 pid, const QByteArray &comm, char state, quint64 start)
{
    return QByteArray::number(pid) + " (" + comm + ") " + state
        + " 1 100 100 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 " + QByteArray::number(start) + " 123456 7 18446744073709551615\n";
}

QByteArray statusText(uint real, uint effective, const QByteArray &ignored)
{
    return "Name:\tsleep\nUmask:\t0022\nState:\tS (sleeping)\nTgid:\t1\nPid:\t1\n"
           "Uid:\t" + QByteArray::number(real) + '\t' + QByteArray::number(effective) + "\t1000\t1000\n"
           "Gid:\t1000\t1000\t1000\t1000\n"
           "SigBlk:\t0000000000000000\nSigIgn:\t" + ignored + "\nSigCgt:\t0000000000000000\n";
}

bool write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A child that is reaped (and killed first if still running) when the test ends.
class Child
{
public:
    // One the test spawned itself.
    explicit Child(pid_t pid) : m_pid(pid) {}
    explicit Child(const QByteArrayList &arguments)
    {
        std::vector<char *> argv;
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        if (::posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }

    pid_t pid() const { return m_pid; }
    int wait()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_reaped = true;
        return status;
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
};

} // namespace

TEST(ProcessTable, ParsesTheStatLine)
{
    struct Case
    {
        QByteArray text;
        std::optional<ProcessTable::Stat> expected;
    };
    const QList<Case> cases = {
        {statLine(42, "quibcrest", 'S', 5000), ProcessTable::Stat{"quibcrest", 'S', 5000, 1, 100, 100}},
        // The short name ends at the last ')', whatever it holds.
        {statLine(42, "a) (b c", 'R', 7), ProcessTable::Stat{"a) (b c", 'R', 7, 1, 100, 100}},
        {statLine(42, "", 'Z', 0), ProcessTable::Stat{"", 'Z', 0, 1, 100, 100}},
        {"42 (quibcrest) S 1 100 100", std::nullopt},
        {"42 quibcrest S 1 100 100 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 5000", std::nullopt},
        {statLine(42, "quibcrest", 'S', 5000).replace(" 5000 ", " 5x00 "), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcessTable::parseStat(c.text), c.expected) << c.text.toStdString();
}

TEST(ProcessTable, ParsesTheStatus)
{
    struct Case
    {
        QByteArray text;
        std::optional<ProcessTable::Status> expected;
    };
    const QList<Case> cases = {
        {statusText(1000, 1000, "0000000000000000"), ProcessTable::Status{1000, 1000, 0}},
        // SIGTERM (15) is bit 14.
        {statusText(1000, 0, "0000000000004000"), ProcessTable::Status{1000, 0, 0x4000}},
        {QByteArray(statusText(1, 2, "0")).replace("Uid:", "Gidx:"), std::nullopt},
        {QByteArray(statusText(1, 2, "0")).replace("SigIgn:", "SigIgnored:"), std::nullopt},
        {statusText(1, 2, "zz"), std::nullopt},
        {"Uid:\t1000\n", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProcessTable::parseStatus(c.text), c.expected) << c.text.toStdString();
}

TEST(ProcessTable, NamesTheExecutableFromItsLink)
{
    const QList<std::pair<QByteArray, QString>> cases = {
        {"/usr/bin/quibcrest", "quibcrest"},
        // Replaced on disk by an update while it runs.
        {"/opt/Quibcrest/quibcrest (deleted)", "quibcrest"},
        {"/tmp/my dir/quib crest", "quib crest"},
        {"quibcrest", "quibcrest"},
    };
    for (const auto &[target, name] : cases)
        EXPECT_EQ(ProcessTable::executableName(target), name) << target.toStdString();
}

TEST(ProcessTable, ScanSkipsWhatCannotBeRead)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char *name : {"100", "101", "102", "103", "104", "sys", "12a"})
        ASSERT_TRUE(dir.mkdir(name));

    // Complete, with an executable replaced on disk.
    ASSERT_TRUE(write(dir.filePath("100/stat"), statLine(100, "quibcrest", 'S', 5000)));
    ASSERT_TRUE(write(dir.filePath("100/status"), statusText(1000, 1000, "0000000000004000")));
    ASSERT_TRUE(QFile::link("/nowhere/quibcrest (deleted)", dir.filePath("100/exe")));
    // No readable exe link: the short name stands in.
    ASSERT_TRUE(write(dir.filePath("101/stat"), statLine(101, "sleep", 'R', 6000)));
    ASSERT_TRUE(write(dir.filePath("101/status"), statusText(1001, 1002, "0000000000000000")));
    // Gone between its stat and its status.
    ASSERT_TRUE(write(dir.filePath("102/stat"), statLine(102, "quibcrest", 'S', 1)));
    // Malformed.
    ASSERT_TRUE(write(dir.filePath("103/stat"), "103 (quibcrest"));
    ASSERT_TRUE(write(dir.filePath("103/status"), statusText(1000, 1000, "0")));
    // 104 is empty: gone before anything was read. Not processes: sys, 12a, self.
    ASSERT_TRUE(write(dir.filePath("sys/stat"), statLine(1, "sys", 'S', 1)));
    ASSERT_TRUE(QFile::link(dir.filePath("100"), dir.filePath("self")));

    QList<ProcessTable::Entry> entries = ProcessTable::scan(root.path());
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
    const QList<ProcessTable::Entry> expected = {
        {100, 'S', 1000, 1000, "quibcrest", 5000, true, 1},
        {101, 'R', 1001, 1002, "sleep", 6000, false, 1},
    };
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(ProcessTable::scan(dir.filePath("missing")).isEmpty());
}

// The processes of a name are those scan() names so, whether by the exe link or, where it
// cannot be read, the short name in stat.
TEST(ProcessTable, ScanNamedFindsWhatScanNamesSo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char *name : {"300", "301", "302", "303", "304", "305"})
        ASSERT_TRUE(dir.mkdir(name));
    // Named by its exe link, replaced on disk.
    ASSERT_TRUE(write(dir.filePath("300/stat"), statLine(300, "quibcrest", 'S', 5000)));
    ASSERT_TRUE(write(dir.filePath("300/status"), statusText(1000, 1000, "0000000000000000")));
    ASSERT_TRUE(QFile::link("/opt/Quibcrest/quibcrest (deleted)", dir.filePath("300/exe")));
    // Started through a link of another name: the short name says so, the exe link does not.
    ASSERT_TRUE(write(dir.filePath("301/stat"), statLine(301, "qc", 'S', 5001)));
    ASSERT_TRUE(write(dir.filePath("301/status"), statusText(1000, 1000, "0000000000000000")));
    ASSERT_TRUE(QFile::link("/usr/bin/quibcrest", dir.filePath("301/exe")));
    // The short name alone, no exe link to read.
    ASSERT_TRUE(write(dir.filePath("302/stat"), statLine(302, "quibcrest", 'R', 5002)));
    ASSERT_TRUE(write(dir.filePath("302/status"), statusText(1001, 1001, "0000000000004000")));
    // Its short name is the program's, its executable another.
    ASSERT_TRUE(write(dir.filePath("303/stat"), statLine(303, "quibcrest", 'S', 5003)));
    ASSERT_TRUE(write(dir.filePath("303/status"), statusText(1000, 1000, "0000000000000000")));
    ASSERT_TRUE(QFile::link("/usr/bin/sleep", dir.filePath("303/exe")));
    // Another program; and a copy whose status is gone.
    ASSERT_TRUE(write(dir.filePath("304/stat"), statLine(304, "sleep", 'S', 5004)));
    ASSERT_TRUE(write(dir.filePath("304/status"), statusText(1000, 1000, "0000000000000000")));
    ASSERT_TRUE(write(dir.filePath("305/stat"), statLine(305, "quibcrest", 'S', 5005)));

    const auto byPid = [](QList<ProcessTable::Entry> entries) {
        std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
        return entries;
    };
    QList<ProcessTable::Entry> named = ProcessTable::scan(root.path());
    named.removeIf([](const ProcessTable::Entry &entry) { return entry.name != "quibcrest"; });
    const QList<ProcessTable::Entry> expected = {
        {300, 'S', 1000, 1000, "quibcrest", 5000, false, 1},
        {301, 'S', 1000, 1000, "quibcrest", 5001, false, 1},
        {302, 'R', 1001, 1001, "quibcrest", 5002, true, 1},
    };
    EXPECT_EQ(byPid(named), expected);
    EXPECT_EQ(byPid(ProcessTable::scanNamed(QStringLiteral("quibcrest"), root.path())), expected);
    EXPECT_EQ(byPid(ProcessTable::scanNamed(QStringLiteral("sleep"), root.path())),
              (QList<ProcessTable::Entry>{{303, 'S', 1000, 1000, "sleep", 5003, false, 1},
                                          {304, 'S', 1000, 1000, "sleep", 5004, false, 1}}));
    EXPECT_TRUE(ProcessTable::scanNamed(QStringLiteral("quibcrest"), dir.filePath("missing")).isEmpty());
}

TEST(ProcessTable, CommandLinesGiveParentsAndWhatRunsBelowTheRoots)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char *name : {"200", "201", "202", "203", "204"})
        ASSERT_TRUE(dir.mkdir(name));
    // Below 1: arguments with a blank inside one, an executable replaced on disk.
    ASSERT_TRUE(write(dir.filePath("200/stat"), statLine(200, "node", 'S', 1)));
    ASSERT_TRUE(QFile::link("/opt/node/bin/node (deleted)", dir.filePath("200/exe")));
    ASSERT_TRUE(write(dir.filePath("200/cmdline"), QByteArray("node\0/my scripts/cli.js\0--fast\0", 31)));
    // Another user's process: neither link nor arguments readable.
    ASSERT_TRUE(write(dir.filePath("201/stat"), statLine(201, "sshd", 'S', 1)));
    // A kernel thread, under 2.
    ASSERT_TRUE(write(dir.filePath("202/stat"), statLine(202, "kworker/0:1", 'I', 1).replace(" I 1 ", " I 2 ")));
    ASSERT_TRUE(write(dir.filePath("202/cmdline"), ""));
    // Malformed: left out.
    ASSERT_TRUE(write(dir.filePath("203/stat"), "203 (x"));
    // Two levels below 1.
    ASSERT_TRUE(write(dir.filePath("204/stat"), statLine(204, "claude", 'S', 1).replace(" S 1 ", " S 200 ")));
    ASSERT_TRUE(QFile::link("/opt/claude/2.0.1", dir.filePath("204/exe")));
    ASSERT_TRUE(write(dir.filePath("204/cmdline"), QByteArray("claude\0", 7)));

    auto sorted = [&](int depth) {
        std::optional<QList<ProcessTable::CommandLine>> lines = ProcessTable::commandLines({1}, depth, root.path());
        if (lines)
            std::sort(lines->begin(), lines->end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
        return lines;
    };
    const QList<ProcessTable::CommandLine> deep = {
        {200, 1, "node", "/opt/node/bin/node", {"node", "/my scripts/cli.js", "--fast"}},
        {201, 1, "sshd", {}, {}},
        {202, 2, "kworker/0:1", {}, {}},
        {204, 200, "claude", "/opt/claude/2.0.1", {"claude"}},
    };
    EXPECT_EQ(sorted(2), deep);
    // One level: what runs two levels down is not read.
    QList<ProcessTable::CommandLine> shallow = deep;
    shallow[3].executable.clear();
    shallow[3].arguments.clear();
    EXPECT_EQ(sorted(1), shallow);
    EXPECT_FALSE(ProcessTable::commandLines({1}, 2, dir.filePath("missing"))) << "no table, not an empty one";
}

TEST(ProcessTable, CommandLinesListAChildWithItsArguments)
{
    Child child({"/bin/sleep", "60"});
    ASSERT_GT(child.pid(), 0);
    const std::optional<QList<ProcessTable::CommandLine>> lines = ProcessTable::commandLines({::getpid()}, 1);
    ASSERT_TRUE(lines);
    const auto found = std::find_if(lines->begin(), lines->end(), [&child](const auto &line) { return line.pid == child.pid(); });
    ASSERT_NE(found, lines->end());
    EXPECT_EQ(found->parentPid, ::getpid());
    EXPECT_EQ(found->shortName, "sleep");
    EXPECT_EQ(QFileInfo(found->executable).fileName(), QFileInfo(QFileInfo("/bin/sleep").canonicalFilePath()).fileName());
    EXPECT_EQ(found->arguments, (QByteArrayList{"/bin/sleep", "60"}));
}

// What a process was started with, and nothing when that cannot be read or is larger than any
// real environment.
TEST(ProcessTable, ReadsTheEnvironmentAProcessWasStartedWith)
{
    QByteArray place("XDG_RUNTIME_DIR=/run/user/1000"), display("DISPLAY=:0"), blank("A= b ");
    char *argv[] = {const_cast<char *>("/bin/sleep"), const_cast<char *>("60"), nullptr};
    char *envp[] = {place.data(), display.data(), blank.data(), nullptr};
    // The kernel lays both out once the program's exec has gone past the point where
    // posix_spawn returns.
    const auto started = [](pid_t pid) { return Testing::pumpUntil([pid] { return ProcessTable::arguments(pid).has_value(); }); };
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp), 0);
    Child child(pid);
    ASSERT_TRUE(started(pid));
    EXPECT_EQ(ProcessTable::environment(pid), (QByteArrayList{place, display, blank}));
    char *none[] = {nullptr};
    ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, none), 0);
    Child bare(pid);
    ASSERT_TRUE(started(pid));
    EXPECT_EQ(ProcessTable::environment(pid), QByteArrayList());
    EXPECT_FALSE(ProcessTable::environment(0x7fffffff));

    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir("7"));
    ASSERT_TRUE(write(dir.filePath("7/environ"), QByteArray(5 * 1024 * 1024, 'x')));
    EXPECT_FALSE(ProcessTable::environment(7, root.path()));
    ASSERT_TRUE(write(dir.filePath("7/environ"), QByteArray("A=1\0B=2\0", 8)));
    EXPECT_EQ(ProcessTable::environment(7, root.path()), (QByteArrayList{"A=1", "B=2"}));
}

TEST(ProcessTable, ReadsThisProcess)
{
    const std::optional<ProcessTable::Entry> self = ProcessTable::read(::getpid());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->pid, ::getpid());
    EXPECT_EQ(self->state, 'R');
    EXPECT_EQ(self->realUid, ::getuid());
    EXPECT_EQ(self->effectiveUid, ::geteuid());
    EXPECT_EQ(self->name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_GT(self->startTicks, 0u);
    EXPECT_LE(self->startTicks, ProcessTable::ticksSinceBoot());

    const QList<ProcessTable::Entry> all = ProcessTable::scan();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const auto &entry) {
        return entry.pid == ::getpid();
    }));
    EXPECT_FALSE(ProcessTable::read(0x7fffffff));
}

TEST(ProcessTable, SeesAChildStartAndEnd)
{
    const quint64 before = ProcessTable::ticksSinceBoot();
    Child child({"/bin/sleep", "60"});
    ASSERT_GT(child.pid(), 0);
    std::optional<ProcessTable::Entry> entry = ProcessTable::read(child.pid());
    ASSERT_TRUE(entry);
    EXPECT_GE(entry->startTicks, before);
    EXPECT_LE(entry->startTicks, ProcessTable::ticksSinceBoot());

    ::kill(child.pid(), SIGKILL);
    // Ended but not yet reaped (waitid without taking it): still listed, as a zombie.
    siginfo_t ended{};
    while (::waitid(P_PID, id_t(child.pid()), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    entry = ProcessTable::read(child.pid());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->state, 'Z');
    child.wait();
    EXPECT_FALSE(ProcessTable::read(child.pid()));
}

// Which processes still run of a group marked earlier, perhaps by another run of the program.
TEST(ProcessTable, AMarkedGroupRunsWhileAProcessOfItDoes)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const auto place = [&](qint64 pid, const QByteArray &comm, char state, quint64 start, qint64 group) {
        dir.mkpath(QString::number(pid));
        const QByteArray line = statLine(pid, comm, state, start).replace(" 1 100 100 ", " 1 " + QByteArray::number(group) + " 100 ");
        ASSERT_TRUE(write(dir.filePath(QString::number(pid) + "/stat"), line));
    };
    ASSERT_TRUE(dir.mkpath("sys/kernel/random"));
    ASSERT_TRUE(write(dir.filePath("sys/kernel/random/boot_id"), "5f1c2e7a-0d4b-4a51-9c3e-7b2a8d6f1e04\n"));
    place(500, "uv", 'S', 5000, 500);     // the leader
    place(501, "python3", 'R', 5100, 500); // what it started
    place(502, "sh", 'Z', 5200, 500);      // ended, not reaped
    place(503, "sleep", 'S', 5300, 700);   // another group
    place(504, "old", 'S', 4000, 500);     // older than the leader: not of this group's life

    const std::optional<ProcessTable::GroupMark> mark = ProcessTable::markGroup(500, root.path());
    ASSERT_TRUE(mark);
    EXPECT_EQ(*mark, (ProcessTable::GroupMark{500, 5000, "5f1c2e7a-0d4b-4a51-9c3e-7b2a8d6f1e04"}));
    EXPECT_FALSE(ProcessTable::markGroup(501, root.path())) << "it leads no group";
    EXPECT_FALSE(ProcessTable::markGroup(600, root.path())) << "gone";

    const auto pids = [&](const ProcessTable::GroupMark &of) {
        QList<qint64> found;
        for (const ProcessTable::Member &member : ProcessTable::runningInGroup(of, root.path()))
            found.append(member.pid);
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(pids(*mark), (QList<qint64>{500, 501}));
    ProcessTable::GroupMark otherBoot = *mark;
    otherBoot.boot = "0b7e4c2d-1f3a-4e6b-8d9c-2a5f7e1b3c60";
    EXPECT_EQ(pids(otherBoot), QList<qint64>{});
    // The leader's pid now names a process of another start: the group it led is gone.
    ProcessTable::GroupMark reused = *mark;
    reused.leaderStartTicks = 4500;
    EXPECT_EQ(pids(reused), QList<qint64>{});
    // The leader ended; what it started runs on in its group.
    QDir(dir.filePath("500")).removeRecursively();
    EXPECT_EQ(pids(*mark), QList<qint64>{501});
    EXPECT_EQ(ProcessTable::runningInGroup(*mark, root.path()).value(0).comm, "python3");
}

// A shell's jobs: its children that still run, in the background or stopped.
TEST(ProcessTable, TellsWhetherAProcessHasAChildThatStillRuns)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const auto place = [&](qint64 pid, char state, qint64 parent) {
        dir.mkpath(QString::number(pid));
        const QByteArray line = statLine(pid, "sh", state, 5000).replace(" 1 100 100 ", ' ' + QByteArray::number(parent) + " 100 100 ");
        ASSERT_TRUE(write(dir.filePath(QString::number(pid) + "/stat"), line));
    };
    place(100, 'S', 1);   // a shell with a job running
    place(101, 'S', 100);
    place(200, 'S', 1);   // one whose job was stopped
    place(201, 'T', 200);
    place(300, 'S', 1);   // one whose job ended and waits to be reaped
    place(301, 'Z', 300);
    place(400, 'S', 1);   // one with no child at all
    const struct
    {
        qint64 pid;
        bool expected;
    } cases[] = {{100, true}, {200, true}, {300, false}, {400, false}, {101, false}, {999, false}};
    for (const auto &each : cases)
        EXPECT_EQ(ProcessTable::hasLiveChild(each.pid, root.path()), std::optional(each.expected)) << each.pid;
    EXPECT_EQ(ProcessTable::hasLiveChild(100, root.filePath("missing")), std::nullopt);

    // In a group of its own (setsid runs it in the same process), so that its job ends with it.
    Child shell({"/usr/bin/setsid", "/bin/sh", "-c", "sleep 60 & wait"});
    ASSERT_GT(shell.pid(), 0);
    const auto ended = qScopeGuard([&] { ::kill(-shell.pid(), SIGKILL); });
    bool started = false;
    for (int look = 0; look < 1000 && !started; ++look) {
        started = ProcessTable::hasLiveChild(shell.pid()) == true;
        if (!started)
            ::usleep(10'000);
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(ProcessTable::hasLiveChild(::getpid()), true) << "the shell itself";
}

TEST(ProcessTable, AMarkedGroupOfRealProcessesEndsWithItsLastProcess)
{
    // A leader of its own group (setsid runs it in the same process) with a child that
    // outlives it.
    Child leader({"/usr/bin/setsid", "/bin/sh", "-c", "sleep 60 & exec sleep 60"});
    ASSERT_GT(leader.pid(), 0);
    // Once the leader runs sleep itself, its child has started: the group is complete.
    std::optional<ProcessTable::Stat> stat;
    for (int look = 0; look < 1000 && !(stat && stat->comm == "sleep"); ++look) {
        stat = ProcessTable::readStat(leader.pid());
        ::usleep(10'000);
    }
    ASSERT_TRUE(stat && stat->comm == "sleep");
    const std::optional<ProcessTable::GroupMark> mark = ProcessTable::markGroup(leader.pid());
    ASSERT_TRUE(mark);
    EXPECT_EQ(ProcessTable::runningInGroup(*mark).size(), 2);
    ::kill(leader.pid(), SIGKILL);
    leader.wait();
    EXPECT_EQ(ProcessTable::runningInGroup(*mark).size(), 1);
    ::kill(-leader.pid(), SIGKILL);
    bool ended = false;
    for (int look = 0; look < 1000 && !ended; ++look) {
        ended = ProcessTable::runningInGroup(*mark).isEmpty();
        ::usleep(10'000);
    }
    EXPECT_TRUE(ended);
}

TEST(ProcessHandle, SignalsTheProcessItHoldsUntilItEnded)
{
    Child child({"/bin/sleep", "60"});
    ASSERT_GT(child.pid(), 0);
    std::optional<ProcessHandle> handle = ProcessHandle::open(child.pid());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->pid(), child.pid());
    EXPECT_EQ(handle->signal(0), 0);

    // Moving keeps the one descriptor.
    ProcessHandle moved = std::move(*handle);
    EXPECT_FALSE(handle->holdsPidfd());
    EXPECT_EQ(moved.signal(SIGKILL), 0);
    const int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(moved.signal(SIGTERM), ESRCH);
}

TEST(ProcessHandle, OpensNothingForAMissingProcess)
{
    EXPECT_FALSE(ProcessHandle::open(0));
    EXPECT_FALSE(ProcessHandle::open(-1));
    EXPECT_FALSE(ProcessHandle::open(0x7fffffff));
}

} // namespace ProcessTableTests
