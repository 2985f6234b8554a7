/*
 * Checks how a starting program finds older copies of itself and what it then does with each. The
 * decision is first tested on made-up process table entries, then against real child processes,
 * whose terminating signals show what was done to them. Those tests share an order of steps: start
 * the children, wait until each runs, wait for the clock tick to pass, then build a Self that
 * counts as started after them. The process list is handed in as a callable, which limits a call
 * to the test's own children and lets a test replay an outdated scan. The last test adds the step
 * before retiring, where a start first asks for an answer.
 */
#include "App/SingleInstance.h"

#include "InstanceTesting.h"
#include "Platform/Paths.h"
#include "TestSupport/Printers.h"
#include "TestSupport/UsageLogCapture.h"

#include <QDir>

#include <memory>
#include <ostream>

// GoogleTest uses this when a comparison of Retirement values fails, so the message shows the pid
// and outcome instead of raw bytes.
static void PrintTo(const SingleInstance::Retirement &r, std::ostream *out)
{
    // Indexed by the numeric value of the outcome, so the strings must follow the order of the
    // enumerators, with one entry for each.
    static const char *const names[] = {"asked", "forced", "gone", "failed", "spared"};
    *out << "{pid " << r.pid << ", " << names[int(r.outcome)] << '}';
}

namespace SingleInstanceTests {

using namespace InstanceTesting;
using Outcome = SingleInstance::Outcome;

TEST(SingleInstance, DecidesWhichProcessesAreOlderCopies)
{
    // Self starts at tick 1000 with pid 4000, and the base entry at tick 999 with pid 500. The
    // margin of a single tick means that a small change to an entry is enough to flip the result.
    SingleInstance::Self self = selfStartingAt(1000);
    self.pid = 4000;
    const ProcessTable::Entry older{500, 'S', self.uid, self.uid, "quibcrest", 999, false};
    struct Case
    {
        const char *what;
        ProcessTable::Entry entry;
        bool older;
    };
    // Changes a copy of the base entry, so a case differs from an accepted one just in the fields
    // it names and cases can't affect each other.
    const auto with = [&older](auto change) {
        ProcessTable::Entry entry = older;
        change(entry);
        return entry;
    };
    // Age is ordered by start tick, then by pid. At tick 1000, pid 500 is older than pid 4000 but
    // 4001 is not; at tick 1001 the lower pid 500 no longer helps. The case for this process keeps
    // tick 999, so it is the pid that rules it out. Both user ids must match, and a stopped
    // process still counts while an ended one doesn't.
    const QList<Case> cases = {
        {"started earlier", older, true},
        {"started at boot", with([](auto &e) { e.startTicks = 0; }), true},
        {"ignores SIGTERM", with([](auto &e) { e.ignoresTerminate = true; }), true},
        {"stopped", with([](auto &e) { e.state = 'T'; }), true},
        {"this process", with([&](auto &e) { e.pid = self.pid; }), false},
        {"started in the same tick with a lower pid", with([](auto &e) { e.startTicks = 1000; }), true},
        {"started in the same tick with a higher pid", with([](auto &e) { e.startTicks = 1000; e.pid = 4001; }), false},
        {"started later", with([](auto &e) { e.startTicks = 1001; }), false},
        {"another user's", with([&](auto &e) { e.realUid = e.effectiveUid = self.uid + 1; }), false},
        {"running with another user's rights", with([&](auto &e) { e.effectiveUid = self.uid + 1; }), false},
        {"started by another user", with([&](auto &e) { e.realUid = self.uid + 1; }), false},
        {"another program", with([](auto &e) { e.name = "sleep"; }), false},
        {"a name that only begins alike", with([](auto &e) { e.name = "quibcrest-helper"; }), false},
        {"another case", with([](auto &e) { e.name = "Quibcrest"; }), false},
        {"ended, not yet reaped", with([](auto &e) { e.state = 'Z'; }), false},
        {"dead", with([](auto &e) { e.state = 'X'; }), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SingleInstance::isOlderInstance(c.entry, self), c.older) << c.what;

    // Of two copies started in the same tick, exactly one counts the other as older.
    for (const qint64 otherPid : {qint64(3999), qint64(4001)}) {
        // With pid 3999 the other copy is older than self and self is not older than it; with 4001
        // it is the reverse. If both answers were yes, the two copies would retire each other; if
        // both were no, both would stay.
        SingleInstance::Self other = self;
        other.pid = otherPid;
        const ProcessTable::Entry selfEntry{self.pid, 'S', self.uid, self.uid, "quibcrest", 1000, false};
        const ProcessTable::Entry otherEntry{other.pid, 'S', self.uid, self.uid, "quibcrest", 1000, false};
        EXPECT_NE(SingleInstance::isOlderInstance(otherEntry, self), SingleInstance::isOlderInstance(selfEntry, other))
            << otherPid;
    }

    // The entry is the one accepted above, so the missing name alone has to turn the answer to no.
    SingleInstance::Self nameless = self;
    nameless.executableName.clear();
    EXPECT_FALSE(SingleInstance::isOlderInstance(older, nameless));
}

// Copies of the program started with other runtime folders or displays belong to other
// sessions (a second desktop, a remote one, a test's display): never signalled. Ours are,
// however their variables name the same place.
TEST(SingleInstance, RetiresOnlyCopiesStartedInItsOwnPlace)
{
    SleepCopies executables;
    const QString quibcrest = executables.copy(QStringLiteral("quibcrest"));
    const QString ours = InstanceChannel::here().runtimeDirectory;
    ASSERT_FALSE(ours.isEmpty());
    QTemporaryDir another;
    // Runtime folders are meant to be accessible to their owner alone. Giving this one such
    // permissions leaves its location as the difference from ours.
    ASSERT_TRUE(QFile::setPermissions(another.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QTemporaryDir links;
    // A second path to the same folder, which a plain comparison of path strings would take for
    // another place.
    ASSERT_TRUE(QFile::link(ours, links.filePath(QStringLiteral("runtime"))));

    // The inherited values of these three variables are dropped before a case adds its own.
    // Otherwise a variable could appear twice and the lookup would find the inherited one first,
    // and a case that leaves a variable out would still have it.
    QByteArrayList base;
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        if (!variable.startsWith("XDG_RUNTIME_DIR=") && !variable.startsWith("DISPLAY=") && !variable.startsWith("TMPDIR="))
            base.append(variable);
    }
    const auto with = [&base](const QStringList &variables) {
        QByteArrayList environment = base;
        for (const QString &variable : variables)
            environment.append(QFile::encodeName(variable));
        return environment;
    };
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=");
    struct Case
    {
        const char *what;
        QStringList variables;
        bool retired;
    };
    // Self will be on display :41. A screen suffix such as .1 doesn't make it another display, but
    // having no display does. The third case combines the link with a trailing slash, so both
    // spellings have to be resolved. The last case has no XDG_RUNTIME_DIR and points TMPDIR at
    // another folder, which must not match ours.
    const QList<Case> cases = {
        {"the same runtime folder and display", {runtime + ours, "DISPLAY=:41"}, true},
        {"another screen of the display", {runtime + ours, "DISPLAY=:41.1"}, true},
        {"the runtime folder by another name", {runtime + links.filePath("runtime") + "/", "DISPLAY=:41"}, true},
        {"another runtime folder", {runtime + another.path(), "DISPLAY=:41"}, false},
        {"another display", {runtime + ours, "DISPLAY=:42"}, false},
        {"no display", {runtime + ours}, false},
        {"no runtime folder from the session", {"TMPDIR=" + another.path(), "DISPLAY=:41"}, false},
    };
    // Filled together with pids in the order of cases, so one index finds the case, the child and
    // its pid in the loop below.
    std::vector<std::unique_ptr<Child>> copies;
    std::vector<pid_t> pids;
    quint64 latest = 0;
    for (const Case &c : cases) {
        copies.push_back(std::make_unique<Child>(QStringList{quibcrest, "60"}, with(c.variables)));
        const std::optional<ProcessTable::Entry> entry = waitUntilRunning(copies.back()->pid(), "quibcrest");
        ASSERT_TRUE(entry) << c.what;
        latest = std::max(latest, entry->startTicks);
        pids.push_back(copies.back()->pid());
    }
    // Start times count in clock ticks, and several processes can share one. Moving past the
    // latest makes every copy older by time, so the order of pids plays no part and the place
    // alone decides.
    waitForTickAfter(latest);
    SingleInstance::Self self = selfStartingAt(ProcessTable::ticksSinceBoot());
    self.place.display = QStringLiteral(":41");

    // This call has to come before the real one: it must leave all the copies running, or the next
    // call would have fewer to find.
    SingleInstance::Self nowhere = self;
    nowhere.place.runtimeDirectory.clear();
    EXPECT_TRUE(SingleInstance::retireOlderInstances(nowhere, onlyThese(pids)).isEmpty()) << "a start without a door retires nobody";

    QList<SingleInstance::Retirement> retired = SingleInstance::retireOlderInstances(self, onlyThese(pids));
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Case &c = cases[qsizetype(i)];
        const bool listed = std::any_of(retired.begin(), retired.end(), [&](const auto &r) { return r.pid == pids[i]; });
        // The returned list and the fate of the process are checked separately, since a copy could
        // be signalled without being listed or listed without being signalled.
        EXPECT_EQ(listed, c.retired) << c.what;
        if (c.retired)
            EXPECT_EQ(terminatingSignal(copies[i]->waitForEnd(10s)), SIGTERM) << c.what;
        else
            EXPECT_TRUE(copies[i]->isRunning()) << c.what;
    }
}

TEST(SingleInstance, SelfIsThisProcess)
{
    const SingleInstance::Self self = SingleInstance::Self::current();
    EXPECT_EQ(self.pid, ::getpid());
    EXPECT_EQ(self.uid, ::getuid());
    EXPECT_EQ(self.executableName, "quibcrest");
    // The start tick is compared with the process table's own reading because isOlderInstance sets
    // the two against each other, which works only if both use the same unit and origin.
    const std::optional<ProcessTable::Entry> entry = ProcessTable::read(::getpid());
    ASSERT_TRUE(entry);
    EXPECT_EQ(self.startTicks, entry->startTicks);
    EXPECT_EQ(self.place.runtimeDirectory, Paths::runtimeDirectory());
}

TEST(SingleInstance, AsksOlderCopiesToQuitAndForcesOneThatIgnoresTheRequest)
{
    SleepCopies executables;
    const QString quibcrest = executables.copy("quibcrest");
    const QString other = executables.copy("quibcrest-helper");

    Child older({quibcrest, "60"});
    // A shell that ignores SIGTERM and hands that on to the copy it becomes.
    Child stubborn({"/bin/sh", "-c", "trap '' TERM; exec \"$0\" 60", quibcrest});
    // Older than self and alike in the first letters of its name, so only the full name keeps it
    // from being signalled.
    Child otherProgram({other, "60"});
    ASSERT_TRUE(waitUntilRunning(older.pid(), "quibcrest"));
    // The process takes this name at the exec, which comes after the trap, so SIGTERM is already
    // ignored once the name shows.
    const std::optional<ProcessTable::Entry> stubbornEntry = waitUntilRunning(stubborn.pid(), "quibcrest", true);
    ASSERT_TRUE(stubbornEntry);
    ASSERT_TRUE(waitUntilRunning(otherProgram.pid(), "quibcrest-helper"));

    // This process "starts" after those three and before the next one.
    quint64 latest = 0;
    for (const pid_t pid : {older.pid(), stubborn.pid(), otherProgram.pid()})
        latest = std::max(latest, ProcessTable::read(pid)->startTicks);
    // The two waits put self strictly between the groups. If the latest of the three started at
    // tick 5000, self gets 5001 or later, and the newer copy starts at least one tick after that.
    waitForTickAfter(latest);
    const SingleInstance::Self self = selfStartingAt(ProcessTable::ticksSinceBoot());
    waitForTickAfter(self.startTicks);
    Child newer({quibcrest, "60"});
    const std::optional<ProcessTable::Entry> newerEntry = waitUntilRunning(newer.pid(), "quibcrest");
    ASSERT_TRUE(newerEntry);
    ASSERT_GT(newerEntry->startTicks, self.startTicks);

    // Must exist before the call below, whose log lines are checked at the end.
    Testing::UsageLogCapture log;
    QList<SingleInstance::Retirement> retired = SingleInstance::retireOlderInstances(
        self, onlyThese({older.pid(), stubborn.pid(), otherProgram.pid(), newer.pid()}));
    // Pids need not follow the order in which the children were started, so both lists are sorted
    // and the test doesn't depend on the order of the result.
    std::sort(retired.begin(), retired.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
    QList<SingleInstance::Retirement> expected = {{older.pid(), Outcome::asked}, {stubborn.pid(), Outcome::forced}};
    std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
    EXPECT_EQ(retired, expected);

    // The signal that ended each child confirms the reported outcome: the first went at the
    // request, while the stubborn one needed SIGKILL.
    EXPECT_EQ(terminatingSignal(older.waitForEnd(10s)), SIGTERM);
    EXPECT_EQ(terminatingSignal(stubborn.waitForEnd(10s)), SIGKILL);
    EXPECT_TRUE(otherProgram.isRunning());
    EXPECT_TRUE(newer.isRunning());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("retiring an older instance (pid %1)").arg(older.pid())));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("retiring an older instance (pid %1)").arg(stubborn.pid())));
}

TEST(SingleInstance, LeavesAProcessThatEndedAlone)
{
    SleepCopies executables;
    Child ended({executables.copy("quibcrest"), "60"});
    const std::optional<ProcessTable::Entry> entry = waitUntilRunning(ended.pid(), "quibcrest");
    ASSERT_TRUE(entry);
    // Self is placed 1000 ticks after the child, which makes the child older by time without
    // waiting. An empty result can then come only from its having ended.
    const SingleInstance::Self self = selfStartingAt(entry->startTicks + 1000);

    // Ended but not yet reaped: not listed as a copy at all.
    ::kill(ended.pid(), SIGKILL);
    // The kill takes effect some time after the call, so the state is polled. A dead child stays
    // in the process table as Z until its parent collects it, which is why this check comes before
    // waitForEnd.
    ASSERT_TRUE(Testing::pumpUntil([&] {
        const std::optional<ProcessTable::Entry> now = ProcessTable::read(ended.pid());
        return now && now->state == 'Z';
    }));
    EXPECT_TRUE(SingleInstance::retireOlderInstances(self, onlyThese({ended.pid()})).isEmpty());

    // Gone since the scan: where it was started can no longer be read, so it is nobody's copy.
    ASSERT_TRUE(ended.waitForEnd(10s));
    // Replays the entry read while the child was alive. Its state, name and start tick still pass
    // as an older copy, so the rejection has to come from looking at the process again.
    EXPECT_TRUE(SingleInstance::retireOlderInstances(self, [&entry] { return QList<ProcessTable::Entry>{*entry}; }).isEmpty());
}

TEST(SingleInstance, NeverSignalsAProcessThatTookOverAScannedPid)
{
    SleepCopies executables;
    Child running({executables.copy("quibcrest"), "60"});
    const std::optional<ProcessTable::Entry> entry = waitUntilRunning(running.pid(), "quibcrest");
    ASSERT_TRUE(entry);
    const SingleInstance::Self self = selfStartingAt(entry->startTicks + 1000);

    // The scan saw another process under this pid: one that started earlier.
    ProcessTable::Entry earlier = *entry;
    // A pid can be reused, so a process is identified by pid and start tick together. If the child
    // started at tick 5001, the scan claims 5000: old enough to be retired, but not what a fresh
    // read finds. The result is listed as gone and no signal is sent.
    earlier.startTicks -= 1;
    const QList<SingleInstance::Retirement> retired =
        SingleInstance::retireOlderInstances(self, [&earlier] { return QList<ProcessTable::Entry>{earlier}; });
    EXPECT_EQ(retired, (QList<SingleInstance::Retirement>{{entry->pid, Outcome::gone}}));
    EXPECT_TRUE(running.isRunning());
}

TEST(SingleInstance, NeverRetiresACopyThatHoldsTerminals)
{
    SleepCopies executables, shells;
    CopyWithTerminal busy(shells);
    Child idle({executables.copy(QStringLiteral("quibcrest")), "60"});
    ASSERT_TRUE(busy.ready());
    ASSERT_TRUE(waitUntilRunning(idle.pid(), "quibcrest"));
    // Confirms that the idle copy holds no terminals, so this is what separates the two copies in
    // the outcomes below.
    EXPECT_FALSE(SingleInstance::holdsTerminals(idle.pid(), ProcessTable::scan()));
    const quint64 latest = std::max(ProcessTable::read(busy.pid())->startTicks, ProcessTable::read(idle.pid())->startTicks);
    waitForTickAfter(latest);
    const SingleInstance::Self self = selfStartingAt(ProcessTable::ticksSinceBoot());

    QList<SingleInstance::Retirement> retired =
        SingleInstance::retireOlderInstances(self, onlyThese({busy.pid(), idle.pid()}));
    std::sort(retired.begin(), retired.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
    // A spared copy is still reported, so the caller can tell it from having found no older copy.
    QList<SingleInstance::Retirement> expected = {{busy.pid(), Outcome::spared}, {idle.pid(), Outcome::asked}};
    std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) { return a.pid < b.pid; });
    EXPECT_EQ(retired, expected);
    EXPECT_EQ(terminatingSignal(idle.waitForEnd(10s)), SIGTERM);
    EXPECT_TRUE(busy.isRunning()) << "the copy with a terminal was signalled";
}

TEST(SingleInstance, AStartWaitsLongerForABusyCopyAndLeavesItRunning)
{
    SleepCopies executables, shells;
    CopyWithTerminal busy(shells);
    ASSERT_TRUE(busy.ready());
    waitForTickAfter(ProcessTable::read(busy.pid())->startTicks);
    const SingleInstance::Self self = selfStartingAt(ProcessTable::ticksSinceBoot());
    // The two waits differ so that the recorded list shows which was used. The ask callback below
    // returns at once, so the test doesn't spend this time in it.
    const SingleInstance::Waits waits{100ms, 900ms};

    struct Case
    {
        const char *what;
        // Counts from 1. The wait is recorded before the comparison, so the size is at least 1 and
        // 0 can't match.
        int answersOnAsk; // 0: never
        SingleInstance::Start start;
        QList<std::chrono::milliseconds> waited;
    };
    // In the second case the first ask records 100ms, and size 1 is not 2, so it fails. The copy
    // with a terminal then earns a second ask with 900ms, where size 2 matches and the start is
    // handed over. With no answer there either, the result is busy, not a launch beside the
    // running copy.
    const QList<Case> cases = {
        {"answers at once", 1, SingleInstance::Start::handedOver, {100ms}},
        {"answers in the longer wait", 2, SingleInstance::Start::handedOver, {100ms, 900ms}},
        {"never answers", 0, SingleInstance::Start::busy, {100ms, 900ms}},
    };
    for (const Case &c : cases) {
        QList<std::chrono::milliseconds> waited;
        const auto ask = [&](std::chrono::milliseconds wait) {
            waited.append(wait);
            return waited.size() == c.answersOnAsk;
        };
        // The same busy copy serves all the cases, so each has to leave it running for the next.
        EXPECT_EQ(SingleInstance::settle(ask, waits, self, onlyThese({busy.pid()})), c.start) << c.what;
        EXPECT_EQ(waited, c.waited) << c.what;
        EXPECT_TRUE(busy.isRunning()) << c.what;
    }

    // Without a copy holding terminals, a start that got no answer launches once the copies were asked to go.
    Child idle({executables.copy(QStringLiteral("quibcrest")), "60"});
    ASSERT_TRUE(waitUntilRunning(idle.pid(), "quibcrest"));
    waitForTickAfter(ProcessTable::read(idle.pid())->startTicks);
    int asked = 0;
    // The callback counts the ask and returns false. The busy copy still runs but is left out of
    // the list, so nothing here holds terminals: the longer wait is skipped, one ask is made, and
    // the idle copy is told to quit.
    EXPECT_EQ(SingleInstance::settle([&](std::chrono::milliseconds) { return ++asked, false; }, waits,
                                     selfStartingAt(ProcessTable::ticksSinceBoot()), onlyThese({idle.pid()})),
              SingleInstance::Start::launch);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(terminatingSignal(idle.waitForEnd(10s)), SIGTERM);
    EXPECT_TRUE(busy.isRunning());
}

} // namespace SingleInstanceTests
