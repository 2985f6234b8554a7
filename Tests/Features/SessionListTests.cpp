/*
 * Checks how a summary of agent sessions becomes a short, ordered list, what each row says, and
 * which process a click asks to focus. Ordering comes before the cap, so the cap drops the
 * lowest-ranked sessions and leftOut counts them. Painting, computed height and row rectangles
 * must describe the same geometry, because clicks are matched against those rectangles. One list
 * is reused within a test, so its cap and sessions carry over between checks.
 */
#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/SessionList.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace SessionListTests {

using FeaturesTesting::environment;
using S = AgentSession::State;

namespace {
const QDateTime ten = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());

AgentSession session(const char *id, S state, int minutesAfterTen, std::optional<qint32> pid = std::nullopt)
{
    AgentSession s;
    s.id = id;
    s.name = id;
    s.detail = QStringLiteral("detail of %1").arg(id);
    s.state = state;
    s.since = ten.addSecs(minutesAfterTen * 60);
    s.processID = pid;
    return s;
}

QStringList ids(const QList<AgentSession> &sessions)
{
    QStringList out;
    for (const AgentSession &s : sessions)
        out << s.id;
    return out;
}
}

TEST(SessionList, WaitingFirstThenWorkingFinishedIdleNewestFirstAndCapped)
{
    SessionList list{*ActivitySummary::make({session("busy10", S::busy, 0), session("wait09", S::waiting, -60),
                                             session("idle05", S::idle, 5), session("busy02", S::busy, 2),
                                             session("done01", S::success, 1)}),
                     ten, 10, {}};
    // State outranks time: wait09 began at 09:00 and is the oldest, yet comes first. Time decides
    // within a state, so busy02 from 10:02 precedes busy10 from 10:00.
    EXPECT_EQ(ids(list.shown()), QStringList({"wait09", "busy02", "busy10", "done01", "idle05"}));
    EXPECT_EQ(list.leftOut(), 0);

    // Equal rank and time keep the summary's order.
    list.summary.sessions = {session("a", S::busy, 3), session("b", S::busy, 3)};
    EXPECT_EQ(ids(list.shown()), QStringList({"a", "b"}));

    struct Case
    {
        qsizetype cap;
        int rows;
        qsizetype leftOut;
    };
    list.summary.sessions = {session("a", S::busy, 1), session("b", S::busy, 2), session("c", S::busy, 3),
                             session("d", S::busy, 4), session("e", S::busy, 5)};
    // Shown and left out add up to the five sessions: a cap of 2 leaves 3. A negative cap counts
    // as 0, and a cap above the total shows all five with nothing left over.
    for (const Case &c : {Case{2, 2, 3}, Case{0, 0, 5}, Case{-4, 0, 5}, Case{9, 5, 0}}) {
        SCOPED_TRACE(c.cap);
        list.cap = c.cap;
        EXPECT_EQ(list.shown().size(), c.rows);
        EXPECT_EQ(list.leftOut(), c.leftOut);
    }
    Testing::AppLanguageScope english("en");
    list.cap = 2;
    EXPECT_EQ(list.overflowText(), "and 3 more");
}

TEST(SessionList, SecondLineWordAndColourOfEachState)
{
    Testing::AppLanguageScope english("en");
    const ViewEnvironment env = environment();
    AgentSession waiting = session("w", S::waiting, 0);
    waiting.waitingFor = QStringLiteral("permission to run git push");
    EXPECT_EQ((SessionRow{waiting, ten}.secondLine()), "permission to run git push");
    // With an empty reason a waiting session falls back to its detail, so the line is not blank. A
    // busy session ignores the reason even when it is set.
    waiting.waitingFor = QString();
    EXPECT_EQ((SessionRow{waiting, ten}.secondLine()), "detail of w");
    AgentSession busy = session("b", S::busy, 0);
    busy.waitingFor = QStringLiteral("ignored");
    EXPECT_EQ((SessionRow{busy, ten}.secondLine()), "detail of b");

    EXPECT_EQ((SessionRow{busy, ten}.stateWord()), "working");
    EXPECT_EQ((SessionRow{waiting, ten}.stateWord()), "waiting");
    EXPECT_EQ((SessionRow{session("d", S::success, 0), ten}.stateWord()), "complete");
    const SessionRow idle{session("i", S::idle, 0), ten};
    EXPECT_EQ(idle.stateWord(), "idle");
    EXPECT_EQ(idle.stateColor(env), env.tooltipSecondaryInk().resolved(env.colorScheme));
    EXPECT_EQ((SessionRow{waiting, ten}.stateColor(env)), Palette::watch(env));
}

TEST(SessionList, PaintedHeightIsTheComputedOneAndClicksFocusOnlyWithAProcess)
{
    const ViewEnvironment env = environment();
    const double L = 12;
    std::vector<qint32> focused;
    SessionList list{*ActivitySummary::make({session("a", S::busy, 1, 41), session("b", S::idle, 2),
                                             session("c", S::waiting, 3, 43)}),
                     ten, 2, [&](qint32 pid) { focused.push_back(pid); }};
    // With three sessions, these caps cover no rows, some rows with one left out, and all rows.
    // The last value stays in force, which the three rectangles checked below rely on.
    for (qsizetype cap : {0, 2, 3}) {
        list.cap = cap;
        double painted = 0;
        Render::paint({220, 200}, [&](QPainter &p) {
            CardColumn column(p, {0, 0}, 200, L);
            list.paint(column, env, 0);
            painted = column.height();
        });
        EXPECT_NEAR(painted, list.height(L), 1e-9) << cap;
    }
    // Rows: c (waiting, pid 43), a (busy, pid 41), b (idle, no process).
    const QList<QRectF> rects = list.rowRects({0, 0}, 200, L);
    ASSERT_EQ(rects.size(), 3);
    EXPECT_TRUE(list.click(rects[0].center(), {0, 0}, 200, L));
    // A point near the row's bottom edge, away from its centre, must hit as well: the whole
    // rectangle takes clicks.
    EXPECT_TRUE(list.click(QPointF(150, rects[1].bottom() - 1), {0, 0}, 200, L));
    EXPECT_TRUE(list.click(rects[2].center(), {0, 0}, 200, L));
    // The third click landed on the row without a process: it returned true but added nothing
    // here.
    EXPECT_EQ(focused, (std::vector<qint32>{43, 41}));
    list.onFocus = {};
    // The result tells whether a row was hit, not whether anything was focused, so it stays true
    // with no callback set. The next point lies above the first row and gives false.
    EXPECT_TRUE(list.click(rects[0].center(), {0, 0}, 200, L));
    EXPECT_FALSE(list.click({100, 2}, {0, 0}, 200, L));
}

} // namespace SessionListTests
