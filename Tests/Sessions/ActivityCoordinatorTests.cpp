/*
 * Runs an ActivityCoordinator with two fake monitors and checks which are started, which are
 * stopped and what reaches the delivery callback. A list published by a running monitor is
 * forwarded on a later turn of the event loop, so tests drain before they look for it. The empty
 * list sent when a monitor is switched off arrives within setEnabled itself.
 */
#include "Sessions/ActivityCoordinator.h"

#include "SessionsTesting.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace ActivityCoordinatorTests {

namespace {

// Counts starts and stops without doing any work. publish sets the inherited sessions value
// whether or not the monitor was started, which lets a test prepare lists beforehand.
class FakeMonitor : public AgentActivityMonitor
{
public:
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void publish(QList<AgentSession> list) { sessions.set(std::move(list)); }
    int starts = 0, stops = 0;
};

AgentSession session(const char *id, AgentSession::State state)
{
    AgentSession s;
    s.id = QString::fromLatin1(id);
    s.state = state;
    return s;
}

struct Delivered
{
    QString id;
    QList<AgentSession> sessions;
    // Compares the id and the whole session list, so a test can check the exact sequence of
    // deliveries in one expectation.
    bool operator==(const Delivered &) const = default;
};

class ActivityCoordinatorTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeMonitor> claude = std::make_shared<FakeMonitor>();
    std::shared_ptr<FakeMonitor> codex = std::make_shared<FakeMonitor>();
    QList<Delivered> delivered;
    // Declared last because members are built in order and destroyed in reverse: the monitors must
    // exist when it is constructed, and the list its callback writes to must outlive it.
    ActivityCoordinator coordinator{{{"claude", claude}, {"codex", codex}},
                                    [this](const QString &id, const QList<AgentSession> &list) { delivered.append({id, list}); }};
};

}

TEST_F(ActivityCoordinatorTest, RunsExactlyTheConnectedMonitorsAndClearsThoseSwitchedOff)
{
    // No monitor is registered for "grok", so it is ignored and does not appear among the active
    // IDs.
    coordinator.setEnabled({"claude", "grok"});
    EXPECT_EQ(coordinator.activeIDs(), QSet<QString>{"claude"});
    EXPECT_EQ(claude->starts, 1);
    EXPECT_EQ(codex->starts, 0);

    coordinator.setEnabled({"claude", "codex"});
    coordinator.setEnabled({"claude", "codex"}); // the same set again changes nothing
    EXPECT_EQ(claude->starts, 1);
    EXPECT_EQ(codex->starts, 1);
    Testing::drain();
    // Drops the lists sent on subscription, so that what follows holds only the effects of
    // switching off.
    delivered.clear();

    coordinator.setEnabled({"codex"});
    EXPECT_EQ(claude->stops, 1);
    EXPECT_EQ(codex->stops, 0);
    // Checked without draining, which shows that the empty list was delivered directly by the call
    // above.
    EXPECT_EQ(delivered, (QList<Delivered>{{"claude", {}}}));
    claude->publish({session("claude.1", AgentSession::State::busy)}); // no longer forwarded
    codex->publish({session("codex.r", AgentSession::State::busy)});
    Testing::drain();
    EXPECT_EQ(delivered, (QList<Delivered>{{"claude", {}}, {"codex", {session("codex.r", AgentSession::State::busy)}}}));
}

TEST_F(ActivityCoordinatorTest, ForwardsListsOnTheNextTurnAndDropsOnesQueuedBeforeSwitchingOff)
{
    coordinator.setEnabled({"claude"});
    const QList<AgentSession> busy = {session("claude.1", AgentSession::State::busy)};
    claude->publish(busy);
    EXPECT_TRUE(delivered.isEmpty()); // never inline with the monitor's own update
    Testing::drain();
    // The list current at subscription, then the new one.
    EXPECT_EQ(delivered, (QList<Delivered>{{"claude", {}}, {"claude", busy}}));

    delivered.clear();
    // Left undelivered on purpose: the monitor is switched off while this idle list is still
    // queued, and only the empty list may arrive.
    claude->publish({session("claude.1", AgentSession::State::idle)});
    coordinator.setEnabled({}); // the queued list must not follow the empty one
    Testing::drain();
    EXPECT_EQ(delivered, (QList<Delivered>{{"claude", {}}}));
}

TEST_F(ActivityCoordinatorTest, IsBusyOnlyForABusySessionOfARunningMonitor)
{
    // codex is busy but not yet enabled, so its session must not count; waiting and idle sessions
    // do not count as busy either.
    codex->publish({session("codex.r", AgentSession::State::busy)});
    claude->publish({session("claude.1", AgentSession::State::waiting), session("claude.2", AgentSession::State::idle)});
    coordinator.setEnabled({"claude"});
    EXPECT_FALSE(coordinator.isBusy());
    coordinator.setEnabled({"claude", "codex"});
    // No drain comes first, so the answer cannot depend on lists still waiting to be delivered.
    EXPECT_TRUE(coordinator.isBusy());
}

TEST_F(ActivityCoordinatorTest, SwitchingEverythingOffSendsOneEmptyListPerActiveProvider)
{
    coordinator.setEnabled({"claude", "codex"});
    Testing::drain();
    delivered.clear();
    coordinator.setEnabled({});
    EXPECT_TRUE(coordinator.activeIDs().isEmpty());
    EXPECT_EQ(claude->stops + codex->stops, 2);
    // The IDs are held in a set, which has no fixed order, so the deliveries are sorted before
    // they are compared.
    std::sort(delivered.begin(), delivered.end(), [](const Delivered &a, const Delivered &b) { return a.id < b.id; });
    EXPECT_EQ(delivered, (QList<Delivered>{{"claude", {}}, {"codex", {}}}));
}

} // namespace ActivityCoordinatorTests
