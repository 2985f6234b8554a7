/*
 * Checks three value-level pieces of the session code. ActivitySummary::make reduces a list of
 * sessions to one state, a queue count and a note; AgentSession equality is what the list
 * comparisons rest on; and SessionCompletionWatcher::absorb is fed successive maps of sessions by
 * provider. The watcher holds state between calls, so the order of the absorb calls in its test is
 * part of the test. Sessions are built by one helper with a fixed default time, which keeps
 * results independent of the real clock.
 */
#include "Sessions/ActivitySummary.h"
#include "Sessions/SessionCompletionWatcher.h"

#include "SessionsTesting.h"

#include <gtest/gtest.h>

namespace ActivitySummaryTests {

using State = AgentSession::State;
using SessionsTesting::utc;

namespace {
AgentSession session(const char *id, State state, const char *since = "2025-03-04T09:00:00Z")
{
    AgentSession s;
    s.id = QString::fromLatin1(id);
    s.name = QStringLiteral("name of ") + s.id;
    s.state = state;
    s.since = utc(since);
    return s;
}
}

TEST(ActivitySummary, TheStateThatNeedsTheUserMostWins)
{
    struct Case
    {
        const char *name;
        QList<State> states;
        ActivitySummary::State expected;
    };
    // The ranking is waiting, then busy, then success, then idle, whatever the position in the
    // list. For example {success, busy, idle} gives working, because one busy session outranks a
    // finished one before it.
    const QList<Case> cases = {
        {"waiting before busy", {State::busy, State::waiting, State::busy, State::busy}, ActivitySummary::State::waiting},
        {"waiting after busy", {State::waiting, State::busy}, ActivitySummary::State::waiting},
        {"busy before done", {State::success, State::busy, State::idle}, ActivitySummary::State::working},
        {"done before idle", {State::idle, State::success}, ActivitySummary::State::success},
        {"idle alone", {State::idle}, ActivitySummary::State::idle},
    };
    for (const Case &c : cases) {
        QList<AgentSession> list;
        // The growing list size serves as the id ("0", "1", ...), so repeated states still make
        // distinct sessions and the list comparison below would notice a changed order.
        for (State state : c.states)
            list.append(session(qPrintable(QString::number(list.size())), state));
        const std::optional<ActivitySummary> summary = ActivitySummary::make(list);
        ASSERT_TRUE(summary) << c.name;
        EXPECT_EQ(summary->state, c.expected) << c.name;
        EXPECT_EQ(summary->sessions, list) << c.name; // unsorted, unfiltered
    }
}

TEST(ActivitySummary, AnEmptyListHasNoSummaryAndTheQueueIsNeverNegative)
{
    EXPECT_FALSE(ActivitySummary::make({}, 5, QStringLiteral("note")));
    // A queue of -3 is clamped to 0, while the 2 below passes through unchanged.
    EXPECT_EQ(ActivitySummary::make({session("a", State::idle)}, -3)->queued, 0);
    const std::optional<ActivitySummary> queued = ActivitySummary::make({session("a", State::idle)}, 2, QStringLiteral("2 waiting"));
    EXPECT_EQ(queued->queued, 2);
    EXPECT_EQ(queued->note, QStringLiteral("2 waiting"));
}

TEST(AgentSession, EveryFieldCountsForEquality)
{
    const AgentSession base = session("a", State::busy);
    AgentSession withProcess = base;
    withProcess.processID = 7;
    AgentSession later = base;
    later.since = base.since.addMSecs(1);
    AgentSession waitingFor = base;
    // The optional now holds a null string, whereas base holds no value at all.
    waitingFor.waitingFor = QString();
    EXPECT_NE(base, withProcess);
    EXPECT_NE(base, later);
    EXPECT_NE(base, waitingFor); // an empty text is not an absent one
    EXPECT_EQ(base, session("a", State::busy));
}

TEST(SessionCompletionWatcher, AnnouncesBusySessionsThatFinishOrWaitNewestFirst)
{
    // One watcher serves the whole test, since each map is judged against what the earlier calls
    // left behind.
    SessionCompletionWatcher watcher;
    using Map = SessionCompletionWatcher::Sessions;
    // The first map only seeds: a session already done at launch is never announced.
    EXPECT_TRUE(watcher
                    .absorb(Map{{"claude", {session("claude.1", State::busy), session("claude.2", State::busy),
                                            session("claude.3", State::idle)}},
                                {"codex", {session("codex.r", State::busy)}}})
                    .isEmpty());

    // These times fix the expected order: 09:02:00 for the blocked session, 09:01:00 and 09:00:30
    // for the two finished ones. They also cut across the order in which the map lists them.
    const AgentSession finished = session("claude.1", State::idle, "2025-03-04T09:01:00Z");
    const AgentSession blocked = session("claude.2", State::waiting, "2025-03-04T09:02:00Z");
    const AgentSession done = session("codex.r", State::success, "2025-03-04T09:00:30Z");
    const QList<SessionCompletionEvent> events = watcher.absorb(
        Map{{"claude", {finished, blocked, session("claude.3", State::busy)}}, {"codex", {done}}});
    // Busy to idle and busy to success both count as finished; busy to waiting counts as blocked.
    const QList<SessionCompletionEvent> expected = {
        {blocked, SessionCompletionReason::blocked, "claude"},
        {finished, SessionCompletionReason::finished, "claude"},
        {done, SessionCompletionReason::finished, "codex"},
    };
    EXPECT_EQ(events, expected);

    // Idle to busy, a vanished session and one that stays done raise nothing; nor does the
    // same session id under another provider.
    EXPECT_TRUE(watcher
                    .absorb(Map{{"claude", {finished, session("claude.3", State::busy)}},
                                {"other", {session("codex.r", State::idle)}}})
                    .isEmpty());
}

} // namespace ActivitySummaryTests
