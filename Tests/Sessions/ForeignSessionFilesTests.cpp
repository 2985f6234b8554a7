/*
 * Puts a named pipe where each reader of agents' files expects a regular file, and checks that the
 * reader returns without waiting and still reports what the other files say. Opening a pipe for
 * reading normally blocks until a writer comes, so one such file could stall a scan for good. Each
 * entry of a table plants its files in a fresh home, runs one reader and states the count it must
 * give. A separate test covers symbolic links, which fileTail does not follow.
 */
#include "Sessions/AntigravityActivityMonitor.h"
#include "Sessions/CodexActivityMonitor.h"
#include "Sessions/CodexStoreCache.h"
#include "Sessions/CursorActivityMonitor.h"
#include "Sessions/FileTail.h"
#include "Sessions/LMStudio/LMStudioLogTail.h"

#include "SessionsTesting.h"
#include "TestSupport/ForeignFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ForeignSessionFilesTests {

using SessionsTesting::database;
using SessionsTesting::utc;
using SessionsTesting::write;

namespace {

const QDateTime now = utc("2025-03-04T09:00:00Z");

// What one reader of agents' files makes of a home folder: how many sessions or events.
struct Reader
{
    // Names the entry in failure messages through SCOPED_TRACE, since all entries run inside one
    // test.
    const char *what;
    // Puts the tool's files in place, one of them a named pipe; returns the pipes.
    std::function<QStringList(const QTemporaryDir &)> plant;
    // Runs the reader on the planted home and reduces its answer to a number, so readers with
    // different result types fit one table.
    std::function<qsizetype(const QTemporaryDir &)> read;
    // 0 where the pipe takes the place of the only source, 1 where another file still gives a
    // session or an event. The entry for a file's tail counts bytes instead.
    qsizetype expected;
};

}

// A named pipe in place of a transcript, a log or a database: every reader passes over it at
// once and reads what the other files say.
TEST(ForeignSessionFiles, APipeInPlaceOfATranscriptLogOrDatabaseHoldsNoReaderUp)
{
    // The cache is new for each call, so the answer always comes from the files and not from an
    // earlier query.
    const auto codex = [](const QTemporaryDir &home) {
        CodexStoreCache cache;
        return CodexActivityMonitor::read(home.filePath("state.sqlite"), home.filePath("desktop.db"),
                                          CodexActivityMonitor::staleAfter, now, CodexProfile{}, cache)
            .size();
    };
    const auto antigravity = [](const QTemporaryDir &home) {
        return AntigravityActivityMonitor::read(QStringList{home.filePath("brain")}, 45, now).size();
    };
    const QString transcript = "brain/c1/.system_generated/logs/transcript.jsonl";
    const QByteArray working = R"({"type":"USER_INPUT","text":"add a test"})" "\n";

    // Entries that capture by reference use the transcript path and text declared above, so the
    // table must not outlive this test.
    const Reader readers[] = {
        {"Codex's state database",
         [](const QTemporaryDir &home) {
             Testing::makeFifo(home.filePath("state.sqlite"));
             return QStringList{home.filePath("state.sqlite")};
         },
         codex, 0},
        {"a rollout Codex lists",
         [](const QTemporaryDir &home) {
             const QString rollout = home.filePath("rollout.jsonl");
             Testing::makeFifo(rollout);
             // The database is a real one and lists the pipe as its only rollout, so the reader
             // gets as far as the rollout itself before it has to pass over it.
             database(home.filePath("state.sqlite"), {"CREATE TABLE threads (rollout_path TEXT, archived INTEGER, updated_at_ms INTEGER)"});
             database(home.filePath("state.sqlite"), {qPrintable("INSERT INTO threads VALUES ('" + rollout + "', 0, 1)")});
             return QStringList{rollout};
         },
         codex, 0},
        {"Codex's desktop database",
         [](const QTemporaryDir &home) {
             Testing::makeFifo(home.filePath("desktop.db"));
             return QStringList{home.filePath("desktop.db")};
         },
         codex, 0},
        {"an Antigravity transcript",
         [&](const QTemporaryDir &home) {
             QDir().mkpath(QFileInfo(home.filePath(transcript)).path());
             Testing::makeFifo(home.filePath(transcript));
             return QStringList{home.filePath(transcript)};
         },
         antigravity, 0},
        {"an Antigravity conversation database",
         [&](const QTemporaryDir &home) {
             // The transcript is a regular file three seconds old. It must still give its session
             // although the conversation database is a pipe.
             write(home.filePath(transcript), working, now.addSecs(-3));
             const QString db = home.filePath("conversations/c1.db");
             QDir().mkpath(QFileInfo(db).path());
             Testing::makeFifo(db);
             return QStringList{db};
         },
         antigravity, 1},
        {"Cursor's state database",
         [](const QTemporaryDir &home) {
             Testing::makeFifo(home.filePath("state.vscdb"));
             return QStringList{home.filePath("state.vscdb")};
         },
         [](const QTemporaryDir &home) { return CursorActivityMonitor::read(home.filePath("state.vscdb"), now, 900, now).size(); },
         0},
        {"the newest LM Studio log",
         [](const QTemporaryDir &home) {
             // The older log holds one chat line and the pipe sorts after it as the newest.
             // History and poll are added up, so that line must be counted once and the pipe must
             // add nothing.
             write(home.filePath("logs/2025-06/a.log"), "[2025-06-01 10:00:01][INFO][m] Running chat completion\n");
             Testing::makeFifo(home.filePath("logs/2025-06/b.log"));
             return QStringList{home.filePath("logs/2025-06/b.log")};
         },
         [](const QTemporaryDir &home) {
             LMStudioLogTail tail(home.filePath("logs"), QTimeZone::utc());
             return tail.loadHistory().size() + tail.poll().size();
         },
         1},
        {"an older LM Studio log",
         [](const QTemporaryDir &home) {
             // Here the pipe comes first and the readable log is the newer one, so history must go
             // on past the pipe to reach its one event.
             Testing::makeFifo(home.filePath("logs/2025-05/a.log"));
             write(home.filePath("logs/2025-06/a.log"), "[2025-06-01 10:00:01][INFO][m] Running chat completion\n");
             return QStringList{home.filePath("logs/2025-05/a.log")};
         },
         [](const QTemporaryDir &home) { return LMStudioLogTail(home.filePath("logs"), QTimeZone::utc()).loadHistory().size(); },
         1},
        {"a file's tail",
         [](const QTemporaryDir &home) {
             Testing::makeFifo(home.filePath("tail.jsonl"));
             return QStringList{home.filePath("tail.jsonl")};
         },
         [](const QTemporaryDir &home) { return fileTail(home.filePath("tail.jsonl"), 64).value_or("absent").size(); },
         6},
    };
    for (const Reader &reader : readers) {
        SCOPED_TRACE(reader.what);
        QTemporaryDir home;
        // The pipe for the older LM Studio log goes straight into this folder, so it has to exist
        // before the files are planted.
        QDir().mkpath(home.filePath("logs/2025-05"));
        const QStringList pipes = reader.plant(home);
        // Declared after the home, so it is destroyed first, while the folder with the pipes is
        // still there.
        const Testing::PipeRelease release(pipes);
        // The result is empty when the reader had to wait on a pipe, so it must be checked before
        // the count is used.
        const auto count = Testing::withoutBlocking(pipes, [&] { return reader.read(home); });
        ASSERT_TRUE(count) << "the reader waited on the pipe";
        EXPECT_EQ(*count, reader.expected);
    }
}

TEST(ForeignSessionFiles, ATailIsReadOnlyFromTheFileItself)
{
    QTemporaryDir home;
    write(home.filePath("real.jsonl"), "0123456789");
    // The link points to a readable file with the same content, so a missing value for it can only
    // come from its being a link. The last 4 of the ten bytes are 6789.
    ASSERT_TRUE(QFile::link(home.filePath("real.jsonl"), home.filePath("link.jsonl")));
    EXPECT_EQ(fileTail(home.filePath("real.jsonl"), 4), QByteArray("6789"));
    EXPECT_EQ(fileTail(home.filePath("link.jsonl"), 4), std::nullopt);
    EXPECT_EQ(fileTail(home.filePath("missing.jsonl"), 4), std::nullopt);
}

} // namespace ForeignSessionFilesTests
