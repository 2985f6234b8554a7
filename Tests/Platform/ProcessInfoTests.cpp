#include "Platform/ProcessInfo.h"
#include "Platform/ProcessTable.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include "TestSupport/SleepingChild.h"

#include <cstdlib>

#include <unistd.h>

namespace ProcessInfoTests {

namespace {

// Only the probe is real; the start time is what the test says.
class FixedStart : public ProcessInfo
{
public:
    explicit FixedStart(std::optional<QDateTime> start) : m_start(std::move(start)) {}
    std::optional<QDateTime> startTime(qint64) const override { return m_start; }

private:
    std::optional<QDateTime> m_start;
};

}

TEST(ProcessInfo, SeesARealChildWithItsStartParentAndArguments)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    Testing::SleepingChild child;
    const QDateTime after = QDateTime::currentDateTimeUtc();
    ASSERT_GT(child.pid(), 0);
    const ProcessInfo &system = ProcessInfo::system();
    EXPECT_TRUE(system.exists(child.pid()));
    const std::optional<QDateTime> started = system.startTime(child.pid());
    ASSERT_TRUE(started);
    // Between the clock read before and after the start, give or take the rounding: the boot
    // time is kept in whole seconds, the start in clock ticks.
    EXPECT_GE(*started, before.addSecs(-2));
    EXPECT_LE(*started, after.addSecs(1));
    EXPECT_EQ(system.parent(child.pid()), qint64(::getpid()));
    const QList<qint64> ancestry = system.ancestry(child.pid());
    ASSERT_GE(ancestry.size(), 2);
    EXPECT_EQ(ancestry.mid(0, 2), (QList<qint64>{child.pid(), ::getpid()}));
    EXPECT_TRUE(system.isAlive(child.pid(), started->addSecs(-299)));
    EXPECT_FALSE(system.isAlive(child.pid(), started->addSecs(-300)));
    EXPECT_TRUE(system.isAlive(child.pid(), std::nullopt));

    bool found = false;
    for (const ProcessInfo::RunningProcess &process : system.running(QStringLiteral("sleep")))
        if (process.pid == child.pid())
            found = process.arguments == QByteArrayList{"/bin/sleep", "60"} && process.started == started;
    EXPECT_TRUE(found);

    child.end();
    EXPECT_FALSE(system.exists(child.pid()));
    EXPECT_FALSE(system.isAlive(child.pid(), std::nullopt));
    EXPECT_FALSE(system.startTime(child.pid()));
    EXPECT_FALSE(system.exists(0));
    EXPECT_FALSE(system.exists(-1));
}

TEST(ProcessInfo, AStartThreeHundredSecondsOffIsAnotherProcess)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const qint64 self = ::getpid();
    EXPECT_TRUE(FixedStart(start).isAlive(self, start.addMSecs(299'999)));
    EXPECT_FALSE(FixedStart(start).isAlive(self, start.addSecs(300)));
    EXPECT_FALSE(FixedStart(start).isAlive(self, start.addSecs(-300)));
    EXPECT_TRUE(FixedStart(std::nullopt).isAlive(self, start)); // no start time: the probe decides
}

TEST(ProcessTable, ReadsTheBootTimeAndArguments)
{
    EXPECT_EQ(ProcessTable::parseBootTime("cpu  1 2 3\nintr 5\nbtime 1734400000\nprocesses 9\n"), 1'734'400'000);
    EXPECT_FALSE(ProcessTable::parseBootTime("cpu 1\nbtime x\n"));
    EXPECT_FALSE(ProcessTable::parseBootTime(""));
    EXPECT_TRUE(ProcessTable::bootTime());
    const std::optional<QByteArrayList> self = ProcessTable::arguments(::getpid());
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->isEmpty());
    EXPECT_FALSE(ProcessTable::arguments(2)); // a kernel thread has none
}

} // namespace ProcessInfoTests
