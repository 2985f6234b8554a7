/*
 * Checks how Cursor's composer headers, JSON values in a SQLite table, become sessions. Most tests
 * pass one header to CursorActivityMonitor::session with a launch time and a current time, so each
 * rule about age and launch can be tried alone. Others fill a temporary database and go through
 * read(), which adds the choice of rows and their order. The launch time comes from the running
 * processes, which are faked here, and the last test joins process, database and timer in a
 * running monitor.
 */
#include "Sessions/CursorActivityMonitor.h"

#include "SessionsTesting.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace CursorActivityMonitorTests {

using namespace std::chrono_literals;
using SessionsTesting::database;
using SessionsTesting::utc;
using State = AgentSession::State;

namespace {
const QDateTime now = utc("2025-03-04T12:00:00Z");
// One hour before now. Times on either side of it tell whether something belongs to the present
// run of Cursor.
const QDateTime launched = now.addSecs(-3600);

QByteArray ms(const QDateTime &date)
{
    return QByteArray::number(date.toMSecsSinceEpoch());
}

// Calls the parser with a limit of 900 seconds and the subagent argument false, so that the header
// alone decides whether it is a subagent's.
std::optional<AgentSession> session(const QByteArray &header, std::optional<QDateTime> launch = launched, const QDateTime &at = now)
{
    return CursorActivityMonitor::session(header, false, launch, 900, at);
}
}

TEST(CursorActivityMonitor, ARunWorksThenFinishesThenFadesAfterFifteenMinutes)
{
    const QDateTime run = now.addSecs(-600);
    const QByteArray header = R"({"composerId":"c1","name":"Refactor","subtitle":"src/app.ts","unfinishedRunAt":)" + ms(run) +
                              R"(,"conversationCheckpointLastUpdatedAt":)" + ms(run) + "}";
    const std::optional<AgentSession> busy = session(header);
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->id, QStringLiteral("cursor.c1"));
    EXPECT_EQ(busy->name, QStringLiteral("Refactor"));
    EXPECT_EQ(busy->detail, QStringLiteral("src/app.ts"));
    EXPECT_EQ(busy->state, State::busy);
    EXPECT_EQ(busy->since, run);
    EXPECT_FALSE(busy->waitingFor);

    // Ages are seconds since the last checkpoint, which is also the run's start. Up to 900 the run
    // counts as working. From 901 to 909 it shows success, from 910 to 915 it is idle, and at 916
    // it is no longer listed.
    const QList<std::pair<int, std::optional<State>>> ages = {
        {900, State::busy}, {901, State::success}, {909, State::success}, {910, State::idle}, {915, State::idle}, {916, std::nullopt}};
    for (const auto &[age, state] : ages) {
        const std::optional<AgentSession> s = session(header, launched, run.addSecs(age));
        EXPECT_EQ(s ? std::optional<State>(s->state) : std::nullopt, state) << age;
    }
    // At now the run is only 600 seconds old and would be busy, so in both of these checks it is
    // the launch time alone that hides it.
    EXPECT_FALSE(session(header, std::nullopt));          // Cursor not running
    EXPECT_FALSE(session(header, run.addSecs(1)));        // the run predates this launch
}

TEST(CursorActivityMonitor, APendingQuestionWaitsForTheUser)
{
    // Two hours old: this is before the launch an hour ago and also beyond the 900 seconds, so
    // neither reason to list a question holds.
    const QByteArray old = R"({"composerId":"p","hasBlockingPendingActions":true,"lastUpdatedAt":)" + ms(now.addSecs(-7200)) + "}";
    EXPECT_FALSE(session(old));                                         // before this launch, and old
    EXPECT_FALSE(session(old, std::nullopt));
    // Either field is enough for a waiting session: the blocking flag is false here, and the
    // pending plan given as the number 1 counts.
    const QByteArray recent = R"({"composerId":"p","hasBlockingPendingActions":false,"hasPendingPlan":1,"lastUpdatedAt":)" +
                              ms(now.addSecs(-60)) + "}";
    const std::optional<AgentSession> waiting = session(recent, std::nullopt); // closed, but recent
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->state, State::waiting);
    EXPECT_EQ(waiting->waitingFor, QStringLiteral("needs your input"));
    EXPECT_EQ(waiting->name, QStringLiteral("Untitled chat"));
    EXPECT_EQ(waiting->detail, QStringLiteral("Cursor"));
    // Since the launch, however old: still waiting; a pending plan given as text does not count.
    const QByteArray sinceLaunch = R"({"composerId":"p","hasBlockingPendingActions":true,"lastUpdatedAt":)" + ms(launched) + "}";
    EXPECT_EQ(session(sinceLaunch, launched, now.addDays(2))->state, State::waiting);
    EXPECT_FALSE(session(R"({"composerId":"p","hasPendingPlan":"true","lastUpdatedAt":)" + ms(now) + "}"));
}

TEST(CursorActivityMonitor, HeadersThatAreNotListed)
{
    // A run started just now would be listed, so a header that ends with this text can only be
    // refused for what stands before it.
    const QByteArray run = R"(,"unfinishedRunAt":)" + ms(now) + "}";
    for (const QByteArray &header : {QByteArray(R"({"name":"x")") + run, QByteArray(R"({"composerId":7)") + run,
                                     QByteArray(R"({"composerId":"c","isSubagent":"Yes ")") + run, QByteArray("[1]"),
                                     QByteArray(R"({"composerId":"c","unfinishedRunAt":")") + ms(now) + "\"}", QByteArray("{\xff")})
        EXPECT_FALSE(session(header)) << header.toStdString();
    // The header is sound here, but the caller says that it belongs to a subagent, and that is
    // enough to leave it out.
    EXPECT_FALSE(CursorActivityMonitor::session(R"({"composerId":"c")" + run, true, launched, 900, now));
    // Surrounding white space and letter case are ignored. The 2 in the next list shows that a
    // number other than 1 is not a yes.
    for (const char *text : {"1", " TRUE\n", "yes"})
        EXPECT_TRUE(CursorActivityMonitor::flag(QString::fromLatin1(text))) << text;
    for (const char *text : {"0", "no", "", "2"})
        EXPECT_FALSE(CursorActivityMonitor::flag(QString::fromLatin1(text))) << text;
    // A fraction of a millisecond is kept as far as dates go: 1500 ms is 1.5 s after 1970.
    const std::optional<AgentSession> early = CursorActivityMonitor::session(
        R"({"composerId":"c","hasBlockingPendingActions":true,"createdAt":1500})", false, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), 900, now);
    ASSERT_TRUE(early);
    // With no lastUpdatedAt, createdAt gives the time. The launch is set to 1970 so that this
    // question counts as asked since then and is listed despite its age.
    EXPECT_EQ(early->since.toMSecsSinceEpoch(), 1500);
}

TEST(CursorActivityMonitor, ReadsTheNewestComposersOfTheStateDatabase)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("User/globalStorage/state.vscdb");
    // The database does not exist yet, and that reads as no sessions.
    EXPECT_TRUE(CursorActivityMonitor::read(store, launched, 900, now).isEmpty());
    database(store, {"CREATE TABLE composerHeaders (value TEXT, isSubagent TEXT, isArchived INTEGER, recency INTEGER)"});
    // The run's time and the recency are set apart on purpose: recency picks the rows, while the
    // run's time orders the sessions.
    const auto insert = [&](const char *id, const QDateTime &run, int recency, const char *subagent = "0", int archived = 0) {
        const QByteArray value = QByteArray(R"({"composerId":")") + id + R"(","unfinishedRunAt":)" + ms(run) + "}";
        const QByteArray sql = "INSERT INTO composerHeaders VALUES ('" + value + "', '" + subagent + "', " +
                               QByteArray::number(archived) + ", " + QByteArray::number(recency) + ")";
        database(store, {sql.constData()});
    };
    insert("a", now.addSecs(-60), 10);
    insert("b", now.addSecs(-30), 5);
    insert("tie", now.addSecs(-60), 4);
    insert("sub", now, 20, " yes");
    insert("archived", now, 30, "0", 1);
    // These runs began 5000 seconds ago, before the launch, so they are never listed. They still
    // take up places among the 40 rows that are read.
    for (int i = 0; i < 40; ++i)
        insert(qPrintable(QStringLiteral("old%1").arg(i)), now.addSecs(-5000), 1);
    QStringList ids;
    for (const AgentSession &s : CursorActivityMonitor::read(store, launched, 900, now))
        ids.append(s.id);
    // b began 30 seconds ago and comes first, though a has the higher recency. a and tie began at
    // the same moment and keep the order of their recency, 10 before 4.
    EXPECT_EQ(ids, (QStringList{"cursor.b", "cursor.a", "cursor.tie"}));

    insert("beyond", now, 0); // below the 40 most recent
    EXPECT_EQ(CursorActivityMonitor::read(store, launched, 900, now).size(), 3);

    // Cursor holding a write lock does not keep the rows from us.
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(store).constData(), &writer), SQLITE_OK);
    // The lock has to be held for the next read to prove anything, hence an ASSERT.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(CursorActivityMonitor::read(store, launched, 900, now).size(), 3);
    // The lock must be given up before the table is dropped below, which needs to write.
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);

    // A database of another shape gives no session and no failure.
    database(store, {"DROP TABLE composerHeaders", "CREATE TABLE composerHeaders (value TEXT)"});
    EXPECT_TRUE(CursorActivityMonitor::read(store, launched, 900, now).isEmpty());
}

TEST(CursorActivityMonitor, CursorRunsSinceItsOldestMainProcessStarted)
{
    SessionsTesting::FakeProcesses processes;
    EXPECT_FALSE(CursorActivityMonitor::cursorLaunchDate(processes));
    // A process with a --type argument is a helper and gives no launch date, even though it
    // started before the main processes added next. Of those two the earlier start is taken.
    processes.addRunning("cursor", {10, {"/usr/share/cursor/cursor", "--type=renderer"}, launched.addSecs(-100)});
    EXPECT_FALSE(CursorActivityMonitor::cursorLaunchDate(processes));
    processes.addRunning("cursor", {11, {"/usr/share/cursor/cursor"}, launched.addSecs(10)});
    processes.addRunning("cursor", {12, {"/tmp/.mount_Cursor/cursor", "--no-sandbox"}, launched});
    EXPECT_EQ(CursorActivityMonitor::cursorLaunchDate(processes), launched);
    processes.clearRunning();
    // A main process whose start is unknown still counts as running. It gets a date far in the
    // past, so that no run is taken to predate the launch.
    processes.addRunning("cursor", {13, {}, std::nullopt});
    EXPECT_LT(*CursorActivityMonitor::cursorLaunchDate(processes), utc("1000-01-01T00:00:00Z"));
}

TEST(CursorActivityMonitor, PollsTheDatabaseOnItsTimer)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("state.vscdb");
    database(store, {"CREATE TABLE composerHeaders (value TEXT, isSubagent TEXT, isArchived INTEGER, recency INTEGER)"});
    Async::ManualClock clock(now);
    SessionsTesting::FakeProcesses processes;
    processes.addRunning("cursor", {1, {"cursor"}, launched});
    CursorActivityMonitor monitor(store, clock, processes);
    monitor.start();
    // Letting the first scan finish on the empty table leaves the new row to be found by the scan
    // two seconds later.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    const QByteArray sql = R"(INSERT INTO composerHeaders VALUES ('{"composerId":"c","unfinishedRunAt":)" + ms(now) + R"(}', '', 0, 1))";
    database(store, {sql.constData()});
    clock.advance(2s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 1; }));
    EXPECT_EQ(monitor.sessions.value()[0].state, State::busy);
    monitor.stop();
}

} // namespace CursorActivityMonitorTests
