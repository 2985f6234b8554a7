/*
 * Checks how Codex sessions are derived from rollout files, the state database that lists them and
 * the desktop thread catalogue. Some tests hand raw bytes to CodexRolloutActivity::state and look
 * only at the verdict. The fixture's tests build a temporary home, where rollout() writes a file
 * together with its database row and read() turns both into sessions. The fixture's clock value
 * and cache carry over from one read to the next within a test, which is how ageing and saved
 * queries are checked. The remaining tests run the monitor on a manual clock and look for profile
 * folders.
 */
#include "Sessions/CodexActivityMonitor.h"

#include "Platform/Paths.h"
#include "SessionsTesting.h"
#include "TestSupport/Testing.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CodexActivityMonitorTests {

using namespace std::chrono_literals;
using CodexRolloutActivity::State;
using SessionsTesting::database;
using SessionsTesting::utc;
using SessionsTesting::write;

namespace {

// Gives one complete JSON line with the given payload type. The closing newline matters, because a
// last line that is cut short is not taken as an event.
QByteArray event(const char *type)
{
    return QByteArray(R"({"timestamp":"2025-03-04T09:00:00Z","type":"event_msg","payload":{"type":")") + type + "\"}}\n";
}
// Gives a line of exactly the asked size that is no task event, so tests can place an event at a
// known offset. The 4 taken off are the closing quote, two braces and the newline. A size too
// small for the JSON around the text gives the shortest line with an empty text.
QByteArray filler(qint64 bytes)
{
    QByteArray line = R"({"type":"response_item","payload":{"type":"message","text":")";
    line += QByteArray(std::max<qint64>(bytes - line.size() - 4, 0), 'x') + "\"}}\n";
    return line;
}
std::optional<State> verdict(const QByteArray &bytes)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, since QBuffer ignores setData while it
    // is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return CodexRolloutActivity::state(buffer);
}

}

TEST(CodexRolloutActivity, TheNewestTaskEventDecides)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::optional<State> expected;
    };
    const QByteArray window(CodexRolloutActivity::windowBytes, 'x');
    // The newest task event wins, and later events of other kinds, such as token_count, leave its
    // verdict standing. An aborted turn cancels the start before it and gives no verdict. A
    // payload that is plain text, or a task_started under an outer type other than event_msg, does
    // not count. A half-written last line is passed over, so the task_complete before it still
    // decides.
    const QList<Case> cases = {
        {"started", event("task_complete") + event("task_started") + event("token_count"), State::working},
        {"complete", event("task_started") + event("task_complete") + event("agent_message"), State::complete},
        {"aborted", event("task_started") + event("turn_aborted"), std::nullopt},
        {"no task event", event("token_count") + R"({"type":"event_msg","payload":"x"})" "\n" R"({"type":"x","payload":{"type":"task_started"}})" "\n", std::nullopt},
        {"cut last line", event("task_complete") + R"({"type":"event_msg","payload":{"type":"task_sta)", State::complete},
        {"empty", QByteArray(), std::nullopt},
        // 300 KiB whose last task event lies in its first 40 KiB: found in the second window.
        {"second window", filler(20 * 1024) + event("task_started") + filler(20 * 1024) + filler(260 * 1024), State::working},
        // An 80 KiB event line straddling the window boundary is read whole, in the earlier window.
        {"straddling", filler(200 * 1024) + R"({"type":"event_msg","pad":")" + QByteArray(80 * 1024, 'y') +
                           R"(","payload":{"type":"task_complete"}})" "\n" + filler(CodexRolloutActivity::windowBytes - 1024),
         State::complete},
        // Beyond the last 1 MiB nothing is found.
        {"too far", event("task_started") + filler(1024 * 1024 + 10), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verdict(c.bytes), c.expected) << c.name;
}

TEST(CodexRolloutActivity, AnEventLineCutByTheWindowIsCompletedFromTheLaterWindow)
{
    // The event line starts 100 bytes before the window boundary and ends after it.
    const qint64 tailSize = CodexRolloutActivity::windowBytes;
    const QByteArray line = event("task_started");
    const QByteArray head = filler(50 * 1024);
    const QByteArray bytes = head + line + filler(tailSize - (line.size() - 100));
    // Guards the sizes worked out above: if filler() gave another length, the window would begin
    // elsewhere and the verdict would say nothing about this layout.
    ASSERT_EQ(bytes.size() - tailSize, head.size() + 100);
    EXPECT_EQ(verdict(bytes), State::working);
    // The overload that takes a path must agree with the one that takes a device, and a missing
    // file gives no verdict instead of an error.
    QTemporaryDir dir;
    write(dir.filePath("r.jsonl"), bytes);
    EXPECT_EQ(CodexRolloutActivity::state(dir.filePath("r.jsonl")), State::working);
    EXPECT_FALSE(CodexRolloutActivity::state(dir.filePath("missing.jsonl")));
}

// GoogleTest builds a new fixture for each test, so the home, the cache and the time never leak
// from one to another. At the start the state database holds an empty threads table, and the
// desktop database does not exist until a test creates it.
class CodexActivityMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database(state(), {"CREATE TABLE threads (rollout_path TEXT, archived INTEGER, updated_at_ms INTEGER)"});
    }
    QString state() const { return home.filePath(".codex/state_5.sqlite"); }
    QString desktop() const { return home.filePath(".codex/sqlite/codex-dev.db"); }
    // Writes a rollout and lists it in the state database. The two times are independent: order
    // goes into updated_at_ms and ranks the rows, while modified is the file's own time, from
    // which the session's age and start are taken.
    QString rollout(const char *name, const QByteArray &bytes, const QDateTime &modified, bool archived = false, int order = 1)
    {
        const QString path = home.filePath(QStringLiteral(".codex/sessions/%1").arg(QLatin1String(name)));
        write(path, bytes, modified);
        const QByteArray insert = QStringLiteral("INSERT INTO threads VALUES ('%1', %2, %3)")
                                      .arg(path)
                                      .arg(archived ? 1 : 0)
                                      .arg(order)
                                      .toUtf8();
        database(state(), {insert.constData()});
        return path;
    }
    // Reads with the fixture's current time and its one cache, so a test can move the time or
    // change a file and read again as the next poll would.
    QList<AgentSession> read(const CodexProfile &profile = {})
    {
        return CodexActivityMonitor::read(state(), desktop(), CodexActivityMonitor::staleAfter, now, profile, cache);
    }

    QTemporaryDir home;
    QDateTime now = utc("2025-03-04T09:00:00Z");
    CodexStoreCache cache;
};

TEST_F(CodexActivityMonitorTest, AFreshRolloutIsOneSessionUntilItIsOlderThanEightSeconds)
{
    rollout("rollout-A.jsonl", event("task_started"), now.addSecs(-3));
    const QList<AgentSession> busy = read();
    ASSERT_EQ(busy.size(), 1);
    EXPECT_EQ(busy[0].id, QStringLiteral("codex.rollout-A.jsonl"));
    EXPECT_EQ(busy[0].name, QStringLiteral("Codex"));
    EXPECT_EQ(busy[0].state, AgentSession::State::busy);
    EXPECT_EQ(busy[0].detail, QStringLiteral("Working"));
    EXPECT_EQ(busy[0].since, now.addSecs(-3));
    EXPECT_FALSE(busy[0].processID);

    // The same stores are read under a named profile. Only the id's prefix and the shown name
    // change, which keeps sessions of two profiles apart.
    const QList<AgentSession> work = read(CodexProfile{QStringLiteral("work"), home.filePath(".codex-work")});
    EXPECT_EQ(work[0].id, QStringLiteral("codex-work.rollout-A.jsonl"));
    EXPECT_EQ(work[0].name, QStringLiteral("Codex (work)"));

    // Only the file changes here, not the database, so the new verdict shows that the rollout is
    // read afresh even when its listing is not. At exactly 8 seconds it is still listed; one
    // millisecond more and it is gone.
    write(home.filePath(".codex/sessions/rollout-A.jsonl"), event("task_started") + event("task_complete"), now.addSecs(-8));
    const QList<AgentSession> done = read();
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0].state, AgentSession::State::success);
    EXPECT_EQ(done[0].detail, QStringLiteral("Complete"));
    now = now.addMSecs(1);
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(CodexActivityMonitorTest, TakesTheNewestListedRolloutThatExists)
{
    rollout("old.jsonl", event("task_started"), now, false, 1);
    // The archived row has the highest rank, 9, and is still passed over. That leaves the row at
    // 7, added below, ahead of those at 5 and 1.
    rollout("archived.jsonl", event("task_started"), now, true, 9);
    const QString gone = rollout("gone.jsonl", event("task_started"), now, false, 5);
    QFile::remove(gone);
    // A path written with "~" means the home folder.
    Paths::overrideHome(home.path());
    write(home.filePath("tilde.jsonl"), event("turn_aborted"), now);
    database(state(), {"INSERT INTO threads VALUES ('~/tilde.jsonl', 0, 7)"});
    const QList<AgentSession> list = read();
    // This stands before the assertions because a failing ASSERT_EQ leaves the test at once and
    // would skip it, so that the temporary home would stay in force for later tests.
    Paths::overrideHome(QString());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id, QStringLiteral("codex.tilde.jsonl"));
    EXPECT_EQ(list[0].state, AgentSession::State::busy); // an aborted turn gives no verdict
}

TEST_F(CodexActivityMonitorTest, TheDesktopThreadCompetesByTimeAndTheRolloutWinsATie)
{
    database(desktop(), {"CREATE TABLE local_thread_catalog (source_updated_at TEXT, display_title TEXT, thread_id TEXT)"});
    // The catalogue keeps its time as text in whole seconds, here 1741078798. The row with 12abc
    // shows that leading digits are not enough to make a time.
    const QByteArray twoSecondsAgo = QByteArray::number(now.addSecs(-2).toSecsSinceEpoch());
    database(desktop(), {("INSERT INTO local_thread_catalog VALUES ('" + twoSecondsAgo + "', 'Plan the release', 't1')").constData(),
                         "INSERT INTO local_thread_catalog VALUES ('12abc', 'Broken', 't2')"});
    QList<AgentSession> list = read();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id, QStringLiteral("codex.desktop"));
    EXPECT_EQ(list[0].name, QStringLiteral("Plan the release"));
    EXPECT_EQ(list[0].state, AgentSession::State::busy);
    EXPECT_EQ(list[0].detail, QStringLiteral("Working"));

    // The rollout's file time equals the desktop thread's, two seconds ago, so only the tie rule
    // can put the rollout first.
    rollout("rollout-B.jsonl", event("task_complete"), now.addSecs(-2));
    list = read();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id, QStringLiteral("codex.rollout-B.jsonl"));

    // The newest row carries a time that is no number: no desktop answer at all.
    database(desktop(), {"DELETE FROM local_thread_catalog WHERE thread_id = 't1'",
                         "INSERT INTO local_thread_catalog VALUES ('99999999999', '', 't3')",
                         "UPDATE local_thread_catalog SET source_updated_at = 'zzz' WHERE thread_id = 't3'"});
    // The rollout is moved a minute back, well past the stale limit, so a session in the list
    // could only come from the desktop catalogue.
    write(home.filePath(".codex/sessions/rollout-B.jsonl"), event("task_complete"), now.addSecs(-60));
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(CodexActivityMonitorTest, TheDatabasesAreQueriedAgainOnlyWhenTheyChange)
{
    rollout("rollout-A.jsonl", event("task_started"), now);
    read();
    read();
    // Two reads of an unchanged database cost one query. The insert made by the next rollout()
    // changes the database, so the read after it must query again or it would still name
    // rollout-A.
    EXPECT_EQ(cache.rolloutQueries(), 1);
    EXPECT_EQ(cache.desktopQueries(), 0); // no desktop database
    rollout("rollout-B.jsonl", event("task_started"), now, false, 2);
    EXPECT_EQ(read()[0].id, QStringLiteral("codex.rollout-B.jsonl"));
    EXPECT_EQ(cache.rolloutQueries(), 2);

    // A database of another shape, or locked by its tool, gives no session and no failure.
    database(state(), {"DROP TABLE threads", "CREATE TABLE threads (other TEXT)"});
    EXPECT_TRUE(read().isEmpty());
    QFile::remove(state());
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(CodexActivityMonitorTest, PollsEveryTwoSecondsAndPublishesOnlyChanges)
{
    Async::ManualClock clock(now);
    rollout("rollout-A.jsonl", event("task_started"), now.addSecs(-1));
    CodexActivityMonitor monitor(CodexProfile::defaultProfile(home.path()), state(), desktop(), clock);
    int published = 0;
    Subscription subscription = monitor.sessions.subscribe(&monitor, [&published](const auto &) { ++published; });
    Testing::drain();
    monitor.start();
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 1; }));
    clock.advance(2s);
    // Waits for the scan to end before counting, since a count taken earlier could miss a wrong
    // second publication.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    EXPECT_EQ(published, 2); // the empty list at subscription, then the session once
    // The rollout was 1 second old at the start, so after 2 and 6 seconds more it is 9 seconds
    // old, past the limit of 8, and the list empties without any change on disk.
    clock.advance(6s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().isEmpty(); }));
    monitor.stop();
}

TEST(CodexProfile, TheDefaultHomeThenEveryNamedOne)
{
    QTemporaryDir home;
    // The folders are made out of order to show that the named profiles come back sorted after the
    // default one. A bare .codex- has no name and .codex-file is no folder, so neither is a
    // profile.
    for (const char *folder : {".codex", ".codex-work", ".codex-alt", ".codex-"})
        QDir(home.path()).mkpath(QString::fromLatin1(folder));
    write(home.filePath(".codex-file"), "x");
    const std::vector<CodexProfile> profiles = CodexProfile::discover(home.path());
    const std::vector<CodexProfile> expected = {
        {std::nullopt, home.filePath(".codex")},
        {QStringLiteral("alt"), home.filePath(".codex-alt")},
        {QStringLiteral("work"), home.filePath(".codex-work")},
    };
    EXPECT_EQ(profiles, expected);
    EXPECT_EQ(profiles[2].providerID(), QStringLiteral("codex-work"));
    // CODEX_HOME takes precedence over the home folder passed in. The variable belongs to the
    // whole process, so it is removed again; the EXPECT before that lets the test go on even when
    // it fails.
    qputenv("CODEX_HOME", "/elsewhere/codex");
    EXPECT_EQ(CodexProfile::defaultProfile(home.path()).configDirectory, QStringLiteral("/elsewhere/codex"));
    qunsetenv("CODEX_HOME");
}

} // namespace CodexActivityMonitorTests
