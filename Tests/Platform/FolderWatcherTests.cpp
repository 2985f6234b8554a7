/*
 * Checks which paths a folder watcher reports and when. The tests touch files in a temporary
 * folder, pump the event loop until the watcher has read the kernel's events into its pending set,
 * and then move a manual clock, which releases the pending paths as one batch. That order matters:
 * time moved before the paths are read would not count towards their delay. The two times at work
 * are a latency of 120 ms after the latest event and a cap of 1 s after the first.
 */
#include "Platform/FolderWatcher.h"

#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/inotify.h>

namespace FolderWatcherTests {

using namespace std::chrono_literals;

namespace {

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

struct Watched
{
    // Declared before the watcher, which takes it in its constructor and must not outlive it.
    Async::ManualClock clock;
    FolderWatcher watcher{clock};
    QList<FolderWatcher::Batch> batches;

    Watched()
    {
        // The callback holds this object's address, so a Watched must stay where it was built.
        watcher.onChange = [this](const FolderWatcher::Batch &batch) { batches.append(batch); };
    }

    // Until the watcher has read this many paths from the kernel.
    bool read(qsizetype paths)
    {
        return Testing::pumpUntil([&] { return watcher.pendingCount() >= paths; });
    }
};

// The console log's warnings while it lives.
class ConsoleWarnings
{
public:
    // Qt takes a plain function as handler, so handle is static and the kept lines are too. While
    // it is installed, other messages are not passed on to the earlier handler.
    ConsoleWarnings() { m_previous = qInstallMessageHandler(&ConsoleWarnings::handle); }
    ~ConsoleWarnings()
    {
        qInstallMessageHandler(m_previous);
        lines().clear();
    }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void handle(QtMsgType level, const QMessageLogContext &context, const QString &message)
    {
        // The category may be null, and qstrcmp compares the text, not the pointers.
        if (level == QtWarningMsg && context.category && qstrcmp(context.category, "com.quibdeck.quibcrest.console") == 0)
            lines().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST(FolderWatcher, ABurstOfTenThousandFilesIsOneBatchAfterTheLatency)
{
    QTemporaryDir dir;
    Watched w;
    w.watcher.setFolders({dir.path()});
    for (int i = 0; i < 10000; ++i)
        touch(dir.path() + QStringLiteral("/f%1").arg(i));
    ASSERT_TRUE(w.read(10000));

    // Creating the files took real time, but the manual clock has not moved, so the latest event
    // is at 0 ms and the batch is due at 120.
    w.clock.advance(119ms);
    EXPECT_TRUE(w.batches.isEmpty());
    w.clock.advance(1ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_EQ(w.batches[0].paths.size(), 10000);
    EXPECT_EQ(w.batches[0].paths.first(), dir.path() + QStringLiteral("/f0"));
    EXPECT_FALSE(w.batches[0].overflowed);
    w.clock.advance(2s);
    EXPECT_EQ(w.batches.size(), 1) << "the burst's cap fires nothing more";
}

TEST(FolderWatcher, EventsWithinTheLatencyJoinTheBatchAndAStreamThatNeverPausesIsCutAtTheCap)
{
    QTemporaryDir dir;
    Watched w;
    w.watcher.setFolders({dir.path()});
    touch(dir.path() + QStringLiteral("/a"));
    ASSERT_TRUE(w.read(1));
    w.clock.advance(100ms);
    touch(dir.path() + QStringLiteral("/b"));
    ASSERT_TRUE(w.read(2));
    // This brings the clock to 200 ms. The event at 0 alone would have been due at 120, but the
    // one at 100 moved it to 220, which the next 20 ms reach.
    w.clock.advance(100ms);
    EXPECT_TRUE(w.batches.isEmpty()) << "the second event moved the report on";
    w.clock.advance(20ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_EQ(w.batches[0].paths, QStringList({dir.path() + QStringLiteral("/a"), dir.path() + QStringLiteral("/b")}));

    // One event every 100 ms: no pause reaches the latency, the cap reports after 1 s.
    for (int i = 0; i < 10; ++i) {
        touch(dir.path() + QStringLiteral("/s%1").arg(i));
        ASSERT_TRUE(w.read(i + 1));
        w.clock.advance(100ms);
    }
    // The last event comes 900 ms after the first, so the latency alone would report at 1020; the
    // cap does so when the tenth step reaches 1000.
    ASSERT_EQ(w.batches.size(), 2);
    EXPECT_EQ(w.batches[1].paths.size(), 10);
}

TEST(FolderWatcher, OnlyTheListingsOfTheWatchedFoldersCount)
{
    QTemporaryDir dir;
    const QString sub = dir.path() + QStringLiteral("/sub");
    // Made before the folder is watched, so neither sub nor existing is reported as new.
    ASSERT_TRUE(QDir().mkdir(sub));
    touch(dir.path() + QStringLiteral("/existing"));
    Watched w;
    w.watcher.setFolders({dir.path()});

    // A file's content and a folder that is not watched change no watched listing.
    {
        QFile file(dir.path() + QStringLiteral("/existing"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("more");
    }
    touch(sub + QStringLiteral("/inner"));
    // The marker shows the events above were read before it.
    touch(dir.path() + QStringLiteral("/marker"));
    ASSERT_TRUE(w.read(1));
    Testing::drain();
    w.clock.advance(120ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_EQ(w.batches[0].paths, QStringList{dir.path() + QStringLiteral("/marker")});

    // Renames report both names; a folder taken off the set reports nothing more.
    w.watcher.setFolders({sub});
    EXPECT_EQ(w.watcher.folders(), QStringList{sub});
    touch(dir.path() + QStringLiteral("/ignored"));
    ASSERT_TRUE(QFile::rename(sub + QStringLiteral("/inner"), sub + QStringLiteral("/renamed")));
    ASSERT_TRUE(w.read(2));
    Testing::drain();
    w.clock.advance(120ms);
    ASSERT_EQ(w.batches.size(), 2);
    EXPECT_EQ(w.batches[1].paths, QStringList({sub + QStringLiteral("/inner"), sub + QStringLiteral("/renamed")}));
}

TEST(FolderWatcher, AWatchedFolderThatGoesIsReportedAndItsWatchDropped)
{
    QTemporaryDir dir;
    const QString sub = dir.path() + QStringLiteral("/sub");
    ASSERT_TRUE(QDir().mkdir(sub));
    Watched w;
    w.watcher.setFolders({dir.path(), sub});
    ASSERT_TRUE(QDir().rmdir(sub));
    // The folder's own end and its parent's entry name the same path.
    ASSERT_TRUE(w.read(1));
    // The watcher drops the folder by itself, with no call to setFolders.
    ASSERT_TRUE(Testing::pumpUntil([&] { return w.watcher.folders() == QStringList{dir.path()}; }));
    w.clock.advance(120ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_TRUE(w.batches[0].paths.contains(sub)) << w.batches[0].paths.join(u' ').toStdString();
    EXPECT_TRUE(w.watcher.isLive());

    // Watching it again once it is back works, and clear() drops what was not reported yet.
    ASSERT_TRUE(QDir().mkdir(sub));
    w.watcher.setFolders({dir.path(), sub});
    EXPECT_EQ(w.watcher.folders().size(), 2);
    touch(sub + QStringLiteral("/late"));
    ASSERT_TRUE(w.read(1));
    w.watcher.clear();
    w.clock.advance(2s);
    EXPECT_EQ(w.batches.size(), 1);
    EXPECT_TRUE(w.watcher.folders().isEmpty());
}

TEST(FolderWatcher, AKernelQueueOverflowIsReportedSoThatEverythingIsListedAgain)
{
    QFile limitFile(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    ASSERT_TRUE(limitFile.open(QIODevice::ReadOnly));
    // Read from the running kernel, as it can be configured. With 16384 the loop below makes 16385
    // files while no event loop runs, so the queue cannot hold them all.
    const int limit = limitFile.readAll().trimmed().toInt();
    ASSERT_GT(limit, 0);
    QTemporaryDir dir;
    Watched w;
    w.watcher.setFolders({dir.path()});
    // More events than the kernel queues, all before the watcher reads one.
    for (int i = 0; i <= limit; ++i)
        touch(dir.path() + QStringLiteral("/f%1").arg(i));
    ASSERT_TRUE(Testing::pumpUntil([&] { return w.watcher.pendingCount() > limit; }));
    w.clock.advance(120ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_TRUE(w.batches[0].overflowed);
}

TEST(FolderWatcher, RunningOutOfWatchesIsLoggedOnceAndTheWatchedFoldersKeepReporting)
{
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a");
    const QString b = dir.path() + QStringLiteral("/b");
    const QString c = dir.path() + QStringLiteral("/c");
    for (const QString &folder : {a, b, c})
        ASSERT_TRUE(QDir().mkdir(folder));
    // Built before the watcher, so it is there for the first warning and goes last.
    ConsoleWarnings log;
    Watched w;
    int granted = 0;
    // The system's limit, reached after two watches.
    w.watcher.setAddWatch([&granted](int fd, const QByteArray &path, quint32 mask) {
        // The first two folders, dir and a, get real watches; b is refused with ENOSPC, the error
        // inotify gives at the user's watch limit, and so is any later request.
        if (granted == 2) {
            errno = ENOSPC;
            return -1;
        }
        ++granted;
        return inotify_add_watch(fd, path.constData(), mask);
    });
    w.watcher.setFolders({dir.path(), a, b});
    w.watcher.setFolders({dir.path(), a, b, c});
    EXPECT_FALSE(w.watcher.isLive());
    EXPECT_EQ(w.watcher.folders().size(), 2);
    EXPECT_EQ(log.lines().filter(QStringLiteral("out of inotify watches")).size(), 1)
        << log.lines().join(u'\n').toStdString();

    touch(a + QStringLiteral("/seen"));
    touch(b + QStringLiteral("/unseen"));
    touch(dir.path() + QStringLiteral("/marker"));
    // Two paths, as the event in b never arrives; the marker made last shows that an event from b
    // would have been read by now.
    ASSERT_TRUE(w.read(2));
    Testing::drain();
    w.clock.advance(120ms);
    ASSERT_EQ(w.batches.size(), 1);
    EXPECT_EQ(w.batches[0].paths, QStringList({a + QStringLiteral("/seen"), dir.path() + QStringLiteral("/marker")}));
}

} // namespace FolderWatcherTests
