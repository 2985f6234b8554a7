#include "Sessions/LMStudio/LMStudioLogTail.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace LMStudioLogTailTests {

using Event = LMStudioServerLog::Event;

namespace {

class LMStudioLogTailTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    const QTimeZone zone = QTimeZone::utc();

    QString path(const QString &relative) const { return dir.filePath(relative); }

    void write(const QString &relative, const QByteArray &bytes, QIODevice::OpenMode mode = QIODevice::Append)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | mode));
        file.write(bytes);
    }

    static QByteArray request(int second, const char *instance = "m")
    {
        return QByteArray("[2025-06-01 10:00:") + QByteArray::number(second).rightJustified(2, '0') + "][INFO][" + instance
               + "] Running chat completion\n";
    }
    static Event started(int second, const char *instance = "m")
    {
        return Event::requestStarted(instance, QDateTime(QDate(2025, 6, 1), QTime(10, 0, second), QTimeZone::utc()));
    }
};

}

TEST_F(LMStudioLogTailTest, ListsTheLogFilesInReadingOrder)
{
    for (const char *name : {"2025-02/b.log", "2025-01/stem.10.log", "2025-01/stem.2.log", "2025-01/stem.log",
                             "2025-01/a.log", "2025-01/notes.txt", ".hidden/x.log", "top.log", "2025-01/deeper/z.log"})
        write(name, "");
    const QStringList files = LMStudioLogTail::logFiles(dir.path());
    QStringList relative;
    for (const QString &file : files)
        relative << QDir(dir.path()).relativeFilePath(file);
    EXPECT_EQ(relative, QStringList({"2025-01/a.log", "2025-01/stem.log", "2025-01/stem.2.log", "2025-01/stem.10.log",
                                     "2025-02/b.log"}));
    EXPECT_TRUE(LMStudioLogTail::logFiles(path("missing")).isEmpty());
}

TEST_F(LMStudioLogTailTest, ReplaysTheHistoryThenReadsOnlyWhatIsAppended)
{
    const QByteArray record = "[2025-06-01 10:00:09][INFO][m] Generated prediction: {\n  \"usage\": {\n"
                              "    \"prompt_tokens\": 3\n  }\n";
    write("2025-06/a.log", request(1) + record); // the record is still open when the file ends
    write("2025-06/b.log", request(2) + request(3).left(20));
    LMStudioLogTail tail(dir.path(), zone);
    const QList<Event> history = tail.loadHistory();
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history[0], started(1));
    EXPECT_EQ(history[1].kind, Event::Kind::prediction) << "every older file is finished";
    EXPECT_EQ(history[2], started(2));
    EXPECT_EQ(tail.file(), path("2025-06/b.log"));
    EXPECT_EQ(tail.offset(), quint64(QFileInfo(path("2025-06/b.log")).size()));

    // The rest of the cut line arrives: it is read once, whole.
    write("2025-06/b.log", request(3).mid(20));
    EXPECT_EQ(tail.poll(), QList<Event>{started(3)});
    EXPECT_TRUE(tail.poll().isEmpty());
    const quint64 offset = tail.offset();
    EXPECT_TRUE(tail.poll().isEmpty());
    EXPECT_EQ(tail.offset(), offset);

    // What was read is never read again, even when it changes in place.
    QFile inPlace(path("2025-06/b.log"));
    ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
    inPlace.write(request(7));
    inPlace.close();
    write("2025-06/b.log", request(4));
    EXPECT_EQ(tail.poll(), QList<Event>{started(4)});
}

TEST_F(LMStudioLogTailTest, FollowsANewFileAndAFileCutShort)
{
    LMStudioLogTail tail(dir.path(), zone);
    EXPECT_TRUE(tail.loadHistory().isEmpty());
    EXPECT_FALSE(tail.file());
    EXPECT_TRUE(tail.poll().isEmpty());

    write("2025-06/a.log", request(1) + "[2025-06-01 10:00:02][INFO][m] Generated prediction: {\n  \"usage\": {\n"
                                        "    \"completion_tokens\": 5\n  }\n");
    const QList<Event> first = tail.poll();
    EXPECT_EQ(first, QList<Event>{started(1)}) << "the first file is read from its start";

    write("2025-06/a.1.log", request(3));
    const QList<Event> switched = tail.poll();
    ASSERT_EQ(switched.size(), 2);
    EXPECT_EQ(switched[0].kind, Event::Kind::prediction) << "the old file's open record comes first";
    EXPECT_EQ(switched[0].prediction->outputTokens, 5);
    EXPECT_EQ(switched[1], started(3));

    write("2025-06/a.1.log", request(4), QIODevice::Truncate);
    write("2025-06/a.1.log", "");
    EXPECT_TRUE(tail.poll().isEmpty()) << "same length as before: nothing new";
    write("2025-06/a.1.log", "", QIODevice::Truncate);
    EXPECT_TRUE(tail.poll().isEmpty()) << "cut to nothing";
    EXPECT_EQ(tail.offset(), 0u);
    write("2025-06/a.1.log", request(5));
    EXPECT_EQ(tail.poll(), QList<Event>{started(5)}) << "read again from its start once it grows";
}

} // namespace LMStudioLogTailTests
