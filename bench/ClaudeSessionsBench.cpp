// Times the Claude session monitor's scan over 1,000 live sessions whose transcripts total
// 5 GB (sparse files): the first scan, steady ticks with nothing changed, and ticks where a
// tenth of the transcripts grew. Prints the time and the bytes read per tick; the goal is
// under 50 ms a tick, whatever the size of the transcripts.
//
//   ClaudeSessionsBench [folder]   (default: a temporary folder, removed at the end)

#include "Platform/ProcessInfo.h"
#include "Sessions/ClaudeSessionMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <unistd.h>

namespace {

constexpr int sessionCount = 1000;
constexpr qint64 transcriptSize = 5'000'000; // 1,000 of them: 5 GB

// Bytes this process has read through read() and the like (/proc/self/io "rchar").
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

QByteArray entry(int turn)
{
    return QByteArrayLiteral(R"({"parentUuid":"p","isSidechain":false,"type":"assistant","message":{"role":"assistant","stop_reason":"tool_use","content":[{"type":"text","text":"step )")
        + QByteArray::number(turn) + QByteArrayLiteral(R"( of the work, with some words to give the line a realistic length"}]},"uuid":"u"})") + '\n';
}

// A transcript of `transcriptSize` bytes: a hole, then about 80 KiB of entries at its end.
bool writeTranscript(const QString &path)
{
    QByteArray tail;
    for (int turn = 0; tail.size() < 80 * 1024; ++turn)
        tail += entry(turn);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(transcriptSize - tail.size())
        || !file.seek(transcriptSize - tail.size()))
        return false;
    return file.write(tail) == tail.size();
}

// This thread's processor time: what the scan costs whatever else the machine runs.
double cpuMilliseconds()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Tick
{
    double milliseconds = 0;
    double cpu = 0;
    qint64 bytes = 0;
    qsizetype sessions = 0;
};

Tick tick(const QString &sessions, ClaudeTranscriptReader &reader, ClaudeSessionMonitor::RecordCache &records)
{
    const qint64 before = bytesRead();
    const double cpuBefore = cpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
    const QList<AgentSession> list = ClaudeSessionMonitor::read(sessions, &reader, {}, ProcessInfo::system(), &records);
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    return Tick{elapsed, cpuMilliseconds() - cpuBefore, bytesRead() - before, list.size()};
}

void print(const char *name, const std::vector<Tick> &ticks)
{
    std::vector<double> times;
    std::vector<double> cpu;
    qint64 bytes = 0;
    for (const Tick &t : ticks) {
        times.push_back(t.milliseconds);
        cpu.push_back(t.cpu);
        bytes += t.bytes;
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-28s median %7.2f ms (cpu %7.2f ms)   worst %7.2f ms   %9lld bytes read per tick   %lld sessions\n", name,
                times[times.size() / 2], cpu[cpu.size() / 2], times.back(), static_cast<long long>(bytes / qint64(ticks.size())),
                static_cast<long long>(ticks.back().sessions));
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const QDir profile(root);
    const QString sessions = profile.filePath(QStringLiteral("sessions"));
    const QString projects = profile.filePath(QStringLiteral("projects"));
    QDir().mkpath(sessions);

    // Every record names this process, which is alive, with its real start time.
    const qint64 pid = ::getpid();
    const qint64 started = ProcessInfo::system().startTime(pid).value_or(QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch();
    QElapsedTimer setup;
    setup.start();
    for (int i = 0; i < sessionCount; ++i) {
        const QString id = QStringLiteral("0b5f2c1e-7d3a-4c51-9a55-%1").arg(i, 12, 10, QLatin1Char('0'));
        const QString cwd = QStringLiteral("/home/dev/project-%1").arg(i % 50);
        QDir().mkpath(projects + QLatin1Char('/') + ClaudeTranscript::projectSlug(cwd));
        if (!writeTranscript(projects + QLatin1Char('/') + ClaudeTranscript::projectSlug(cwd) + QLatin1Char('/') + id + QStringLiteral(".jsonl"))) {
            std::fprintf(stderr, "cannot write the transcripts under %s\n", qPrintable(projects));
            return 1;
        }
        QFile record(sessions + QStringLiteral("/%1.json").arg(i));
        if (!record.open(QIODevice::WriteOnly))
            return 1;
        record.write(QStringLiteral(R"({"pid":%1,"sessionId":"%2","cwd":"%3","startedAt":%4,"kind":"interactive","entrypoint":"cli"})")
                         .arg(pid)
                         .arg(id, cwd)
                         .arg(started)
                         .toUtf8());
    }
    std::printf("%d sessions, %.1f GB of transcripts (sparse), made in %.1f s\n", sessionCount,
                double(sessionCount) * double(transcriptSize) / 1e9, double(setup.elapsed()) / 1000);

    ClaudeTranscriptReader reader(projects);
    ClaudeSessionMonitor::RecordCache records;
    print("first scan", {tick(sessions, reader, records)});

    std::vector<Tick> steady;
    for (int i = 0; i < 20; ++i)
        steady.push_back(tick(sessions, reader, records));
    print("steady tick", steady);

    // A tenth of the agents write a line between ticks.
    std::vector<Tick> changing;
    const QStringList folders = QDir(projects).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (int round = 0; round < 10; ++round) {
        int touched = 0;
        for (const QString &folder : folders) {
            for (const QString &name : QDir(projects + QLatin1Char('/') + folder).entryList(QDir::Files)) {
                if (touched++ % 10 != round)
                    continue;
                QFile file(projects + QLatin1Char('/') + folder + QLatin1Char('/') + name);
                if (file.open(QIODevice::Append))
                    file.write(entry(1000 + round));
            }
        }
        changing.push_back(tick(sessions, reader, records));
    }
    print("tick, 100 transcripts grew", changing);
    return 0;
}
