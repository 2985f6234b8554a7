/*
 * Checks how session records in a folder become a sorted list of live sessions. Most tests call
 * read directly: it takes records from the folder, drops those whose process is gone, reused or
 * ignored, and lets a transcript supply the turn where a record has no status. The fixture keeps
 * one fake process table and one transcript reader per test, so repeated reads share what the
 * reader remembers. The timer tests run the monitor on a manual clock, pumping until a scan ends
 * before they look at the published list. One test uses a real child process instead of the fake
 * table.
 */
#include "Sessions/ClaudeSessionMonitor.h"

#include "SessionsTesting.h"
#include "TestSupport/ForeignFiles.h"
#include "TestSupport/SleepingChild.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ClaudeSessionMonitorTests {

using namespace std::chrono_literals;
using SessionsTesting::utc;
using SessionsTesting::write;
using State = AgentSession::State;

namespace {

const QDateTime started = utc("2025-03-04T09:00:00Z");

QByteArray record(qint32 pid, const QString &extra = {})
{
    // The pid is used twice, so process 1 works in /w/app1, whose transcripts lie in the project
    // folder -w-app1. Extra members are added behind a comma, and none is written when there are
    // none.
    return QStringLiteral(R"({"pid": %1, "cwd": "/w/app%1"%2})").arg(pid).arg(extra.isEmpty() ? QString() : ", " + extra).toUtf8();
}

QString ms(const QDateTime &date)
{
    return QString::number(date.toMSecsSinceEpoch());
}

class ClaudeSessionMonitorTest : public ::testing::Test
{
protected:
    QString sessions() const { return root.filePath(QStringLiteral("sessions")); }
    QString projects() const { return root.filePath(QStringLiteral("projects")); }
    // Without a date the file keeps the time of writing. Pass one when the record has no time of
    // its own and the test compares order or dates.
    void writeRecord(const QString &file, const QByteArray &bytes, std::optional<QDateTime> modified = std::nullopt)
    {
        write(sessions() + '/' + file, bytes, modified);
    }
    QList<AgentSession> read(const QSet<qint32> &ignoring = {})
    {
        // Every call hands over the same reader, so a turn seen in one scan can still matter in
        // the next.
        return ClaudeSessionMonitor::read(sessions(), &reader, ignoring, processes);
    }
    QStringList ids(const QList<AgentSession> &list) const
    {
        QStringList result;
        for (const AgentSession &s : list)
            result.append(s.id);
        return result;
    }

    QTemporaryDir root;
    SessionsTesting::FakeProcesses processes;
    ClaudeTranscriptReader reader{projects()};
};

}

TEST_F(ClaudeSessionMonitorTest, ListsOnlyRecordsOfLiveUnreusedProcessesNotIgnored)
{
    // The recorded start and the process's real start may differ by less than 300 seconds: 299 is
    // still the same process, 300 is a reused id.
    processes.add(10, started.addSecs(299));
    processes.add(11, started.addSecs(300)); // the id now belongs to another process
    processes.add(12);                       // no start time readable: the probe alone decides
    processes.add(13, started);
    processes.add(14, started);
    writeRecord("a.json", record(10, R"("startedAt": )" + ms(started)));
    writeRecord("b.json", record(11, R"("startedAt": )" + ms(started)));
    writeRecord("c.json", record(12, R"("startedAt": )" + ms(started)));
    // Process 13 is alive and its record is valid; it is missing from the result only because the
    // read below ignores it.
    writeRecord("d.json", record(13, R"("status": "busy")"));
    // A record without a start time has nothing to compare, so a live process is enough.
    writeRecord("e.json", record(14));
    // Process 99 was never added, so this record has no live process behind it.
    writeRecord("gone.json", record(99));
    writeRecord("f.JSON", record(10));
    writeRecord("broken.json", "{\"pid\": 13, ");
    writeRecord("array.json", "[]");

    const QStringList listed = ids(read({13}));
    // Compared as sets, because this test is about which sessions are listed and not about their
    // order.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), (QSet<QString>{"claude.10", "claude.12", "claude.14"}));
    processes.remove(10);
    EXPECT_FALSE(ids(read()).contains("claude.10"));
    // A sessions folder that does not exist gives an empty list, and no reader is needed for that.
    EXPECT_TRUE(ClaudeSessionMonitor::read(root.filePath("missing"), nullptr, {}, processes).isEmpty());
}

TEST_F(ClaudeSessionMonitorTest, KeepsOneRecordPerSessionTheLatestStartWinning)
{
    const auto with = [](qint32 pid, const char *session, std::optional<QDateTime> start) {
        // A decoded record is used as the base, so session.id carries the pid and shows which
        // record survived.
        ClaudeSessionRecord r = *ClaudeSessionRecord::decode(record(pid), started);
        r.sessionID = QString::fromLatin1(session);
        r.startedAt = start;
        return r;
    };
    // Three sessions compete here. For "s" the start 5 seconds later wins and the first of the two
    // equal records stays; for "t" a known start beats a missing one; for "u" neither has a start
    // and the first stays. Record 6 has no session id, so it can duplicate nothing.
    const QList<ClaudeSessionRecord> records = {
        with(1, "s", started),           with(2, "s", started.addSecs(5)), with(3, "s", started.addSecs(5)),
        with(4, "t", std::nullopt),      with(5, "t", started),            *ClaudeSessionRecord::decode(record(6), started),
        with(7, "u", std::nullopt),      with(8, "u", std::nullopt),
    };
    QStringList kept;
    for (const ClaudeSessionRecord &r : ClaudeSessionMonitor::deduplicated(records))
        kept.append(r.session.id);
    // Sessions come in the order in which their ids first appeared, and the record without an id
    // follows at the end.
    EXPECT_EQ(kept, (QStringList{"claude.2", "claude.5", "claude.7", "claude.6"}));
}

TEST_F(ClaudeSessionMonitorTest, TheTranscriptDecidesOnlyForRecordsWithoutAStatus)
{
    for (qint32 pid : {1, 2, 3})
        processes.add(pid);
    const QDateTime turnWritten = started.addSecs(100);
    write(projects() + "/-w-app1/s1.jsonl", R"({"type":"assistant","message":{"stop_reason":"tool_use"}})" "\n", turnWritten);
    write(projects() + "/-w-app2/s2.jsonl", R"({"type":"assistant","message":{"stop_reason":"end_turn"}})" "\n", turnWritten);
    // This record has no status, so its transcript decides. The tool call makes it busy since the
    // transcript's date, 100 seconds after updatedAt, and the old waitingFor text is dropped.
    writeRecord("1.json", record(1, R"("sessionId": "s1", "waitingFor": "old", "updatedAt": )" + ms(started)));
    writeRecord("2.json", record(2, R"("sessionId": "s2", "status": "busy", "updatedAt": )" + ms(started)));
    // Without a session id there is no transcript to look up, so the state stays idle.
    writeRecord("3.json", record(3, R"("updatedAt": )" + ms(started)));

    const QList<AgentSession> list = read();
    // Session 1 leads through its transcript's later date; 2 and 3 share the same time and fall
    // back to the id.
    ASSERT_EQ(ids(list), (QStringList{"claude.1", "claude.2", "claude.3"})); // newest first, then by id as text
    EXPECT_EQ(list[0].state, State::busy);
    EXPECT_EQ(list[0].since, turnWritten);
    EXPECT_FALSE(list[0].waitingFor);
    EXPECT_EQ(list[1].state, State::busy); // the record's status wins over a finished transcript
    EXPECT_EQ(list[1].since, started);
    EXPECT_EQ(list[2].state, State::idle);

    // Without a reader, session 1 loses its transcript. All three times are then equal, so it
    // still comes first by id, but as idle.
    EXPECT_EQ(ClaudeSessionMonitor::read(sessions(), nullptr, {}, processes)[0].state, State::idle);
}

TEST_F(ClaudeSessionMonitorTest, ATranscriptThatStopsTellingLeavesTheTurnAsItWas)
{
    processes.add(1);
    writeRecord("1.json", record(1, R"("sessionId": "s1")"));
    const QString transcript = projects() + "/-w-app1/s1.jsonl";
    write(transcript, R"({"type":"user","message":{"content":"go"}})" "\n", started);
    ASSERT_EQ(read()[0].state, State::busy);
    // Replaced while being read: a cut line only. Then unreadable altogether.
    write(transcript, R"({"type":"assistant","mess)", started.addSecs(5));
    EXPECT_EQ(read()[0].state, State::busy);
    QFile::remove(transcript);
    EXPECT_EQ(read()[0].state, State::busy);
    // Neither the cut line nor the removal moved the start: it is still the date of the prompt and
    // not that of the later write.
    EXPECT_EQ(read()[0].since, started);
    write(transcript, R"({"type":"assistant","message":{"stop_reason":"end_turn"}})" "\n", started.addSecs(9));
    EXPECT_EQ(read()[0].state, State::idle);
}

TEST_F(ClaudeSessionMonitorTest, AnUnchangedRecordIsNotReadAgain)
{
    processes.add(1);
    processes.add(2);
    ClaudeSessionMonitor::RecordCache cache;
    // The cache is the only thing shared between these scans, and fileReads counts the record
    // files opened across all of them.
    const auto scan = [&] { return ClaudeSessionMonitor::read(sessions(), nullptr, {}, processes, &cache); };
    writeRecord("1.json", record(1, R"("status": "busy")"), started);
    writeRecord("2.json", record(2), started);
    EXPECT_EQ(scan().size(), 2);
    EXPECT_EQ(scan().size(), 2);
    EXPECT_EQ(cache.fileReads, 2);

    // Rewritten with the same size and date, but a new file: read again.
    writeRecord("1.json.tmp", record(1, R"("status": "idle")"), started);
    ASSERT_TRUE(QFile::remove(sessions() + "/1.json"));
    ASSERT_TRUE(QFile::rename(sessions() + "/1.json.tmp", sessions() + "/1.json"));
    EXPECT_EQ(scan()[0].state, State::idle);
    EXPECT_EQ(cache.fileReads, 3);
    // Gone, then back: read again.
    ASSERT_TRUE(QFile::remove(sessions() + "/2.json"));
    // This scan has to run while the file is missing, so that the cache can forget it; the
    // rewritten file is then read as the fourth.
    EXPECT_EQ(scan().size(), 1);
    writeRecord("2.json", record(2), started);
    EXPECT_EQ(scan().size(), 2);
    EXPECT_EQ(cache.fileReads, 4);
    // A file that is no record is remembered as such.
    writeRecord("3.json", "not json", started);
    scan();
    scan();
    EXPECT_EQ(cache.fileReads, 5);
}

TEST_F(ClaudeSessionMonitorTest, ARecordWithoutAnyTimeTakesItsFileDateSoTheListStaysPut)
{
    processes.add(123);
    processes.add(45);
    const QDateTime written = utc("2025-03-04T10:00:00Z");
    writeRecord("x.json", record(123), written);
    writeRecord("y.json", record(45), written);
    const QList<AgentSession> first = read();
    // With equal dates the ids are compared as text, so "claude.123" comes before "claude.45".
    EXPECT_EQ(ids(first), (QStringList{"claude.123", "claude.45"}));
    EXPECT_EQ(first[0].since, written);
    EXPECT_EQ(read(), first);
}

TEST_F(ClaudeSessionMonitorTest, PublishesChangesFromTheTimerAndTheDebouncedFolderWatch)
{
    Async::ManualClock clock;
    processes.add(1);
    writeRecord("1.json", record(1, R"("status": "busy", "updatedAt": )" + ms(started)));
    ClaudeSessionMonitor monitor(sessions(), projects(), 2s, clock, processes);
    int published = 0;
    Subscription subscription = monitor.sessions.subscribe(&monitor, [&published](const auto &) { ++published; });
    // Anything delivered on subscribing is let through first and the counter reset, so it counts
    // only what the scans publish.
    Testing::drain();
    published = 0;

    monitor.start();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    ASSERT_EQ(monitor.sessions.value().size(), 1);
    EXPECT_TRUE(monitor.isWatchingDirectory());
    clock.advance(2s); // the same records again: nothing published
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    EXPECT_EQ(published, 1);

    // A new record: one rescan 0.12 s after the folder's last event.
    processes.add(2);
    writeRecord("2.json", record(2, R"("status": "waiting", "updatedAt": )" + ms(started.addSecs(1))));
    // Two pending timers mean the poll timer and the debounce. Waiting for both ensures the folder
    // event has arrived before the clock moves.
    ASSERT_TRUE(Testing::pumpUntil([&] { return clock.pendingCount() == 2; }));
    // 119 ms stops one millisecond short of the debounce, and the next step completes it. Both are
    // far below the 2 s poll, so the new session can come only from the folder watch.
    clock.advance(119ms);
    Testing::drain();
    EXPECT_EQ(monitor.sessions.value().size(), 1);
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 2; }));
    EXPECT_EQ(monitor.sessions.value()[0].state, State::waiting);

    // The process ends, its record stays: gone at the next liveness tick.
    processes.remove(2);
    clock.advance(2s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 1; }));

    // Stopped: no more scans, the last list stays.
    monitor.stop();
    EXPECT_FALSE(monitor.isWatchingDirectory());
    // Were the monitor still scanning, this would empty the list; that it keeps one entry after 10
    // s shows that no scan ran.
    processes.remove(1);
    clock.advance(10s);
    Testing::drain();
    EXPECT_EQ(monitor.sessions.value().size(), 1);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(ClaudeSessionMonitorTest, AFolderThatDoesNotExistYetIsFoundByTheTimer)
{
    Async::ManualClock clock;
    ClaudeSessionMonitor monitor(sessions(), std::nullopt, 2s, clock, processes);
    monitor.start();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    // There is no folder to watch yet, so the poll timer is the only way the record written below
    // can be found.
    EXPECT_FALSE(monitor.isWatchingDirectory());
    processes.add(3);
    writeRecord("3.json", record(3));
    clock.advance(2s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 1; }));
}

TEST_F(ClaudeSessionMonitorTest, ARealProcessIsListedWhileItRunsAndTheRenewersRunIsNot)
{
    Testing::SleepingChild child;
    ASSERT_GT(child.pid(), 0);
    // The start time comes from the system, so the record agrees with the running process and
    // passes the reuse check.
    const std::optional<QDateTime> childStart = ProcessInfo::system().startTime(child.pid());
    ASSERT_TRUE(childStart);
    writeRecord("child.json", record(child.pid(), R"("startedAt": )" + ms(*childStart)));
    writeRecord("self.json", record(qint32(::getpid()), R"("startedAt": )" + ms(childStart->addDays(-1))));
    const auto scan = [&](const QSet<qint32> &ignoring) {
        return ids(ClaudeSessionMonitor::read(sessions(), nullptr, ignoring, ProcessInfo::system()));
    };
    // Our own pid with a start a day off stands for a reused id.
    EXPECT_EQ(scan({}), QStringList{QStringLiteral("claude.%1").arg(child.pid())});
    // The same live child disappears as soon as its pid is in the ignored set.
    EXPECT_TRUE(scan({qint32(child.pid())}).isEmpty());
    child.end();
    EXPECT_TRUE(scan({}).isEmpty());
}

// Pipes and links in the sessions folder and in place of a transcript: the scan passes over
// them at once and lists what the real records say.
TEST_F(ClaudeSessionMonitorTest, PipesAndLinksAmongTheFilesAreNoRecordsAndNoTranscripts)
{
    for (qint32 pid : {1, 2, 3})
        processes.add(pid);
    // The session id leads to the transcript path that becomes a pipe below. Without a readable
    // transcript the record falls back to idle.
    writeRecord("1.json", record(1, R"("sessionId": "s1", "updatedAt": )" + ms(started)));
    // The file does not end in .json and is therefore no record itself; process 2 is alive, so
    // only the refusal to follow the link keeps it off the list.
    writeRecord("elsewhere.txt", record(2, R"("updatedAt": )" + ms(started)));
    ASSERT_TRUE(QFile::link(sessions() + "/elsewhere.txt", sessions() + "/2.json"));
    // Opening a pipe for reading normally waits for a writer, so a scan that opened this one like
    // a regular file would hang.
    Testing::makeFifo(sessions() + "/3.json");
    QDir().mkpath(projects() + "/-w-app1");
    const QString transcript = projects() + "/-w-app1/s1.jsonl";
    Testing::makeFifo(transcript);
    const QStringList pipes{sessions() + "/3.json", transcript};
    const Testing::PipeRelease release(pipes);

    const auto list = Testing::withoutBlocking(pipes, [&] { return read(); });
    ASSERT_TRUE(list) << "the scan waited on a pipe";
    ASSERT_EQ(ids(*list), QStringList{"claude.1"}) << "a linked record is not followed";
    EXPECT_EQ((*list)[0].state, State::idle) << "a transcript that is a pipe tells nothing";
}

} // namespace ClaudeSessionMonitorTests
