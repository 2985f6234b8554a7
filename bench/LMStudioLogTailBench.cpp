// Shows that a poll of LM Studio's server log costs what was appended, not what the log holds:
// the same appends are timed on a log of 2 MB and on one grown to 2 GB. The history replay,
// which reads every byte once at start, is timed too. Everything is written under a folder
// of its own (the first argument, else a temporary folder) and removed at the end.
#include "Sessions/LMStudio/LMStudioLogTail.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <unistd.h>
#include <cstdio>
#include <vector>

namespace {

// Log lines as LM Studio writes them: requests, prompt progress and a prediction record.
QByteArray logBlock(qsizetype size)
{
    const QByteArray unit = "[2025-06-01 10:00:00][INFO][qwen3-8b] Running chat completion on conversation with 4 messages.\n"
                            "[2025-06-01 10:00:01][INFO][qwen3-8b] Prompt processing progress: 100.0%\n"
                            "[2025-06-01 10:00:02][INFO][qwen3-8b] Generated prediction: {\n"
                            "  \"id\": \"chatcmpl-1\",\n"
                            "  \"choices\": [\n    {\n      \"message\": {\n        \"content\": \"Some reply text.\"\n"
                            "      }\n    }\n  ],\n"
                            "  \"usage\": {\n    \"prompt_tokens\": 120,\n    \"completion_tokens\": 48\n  },\n"
                            "  \"stats\": {\n    \"tokens_per_second\": 42.5,\n    \"generation_time\": 1.1\n  }\n}\n";
    QByteArray block;
    do
        block += unit;
    while (block.size() + unit.size() <= size);
    return block;
}

bool append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return file.write(bytes) == bytes.size();
}

double millis(qint64 nanos)
{
    return double(nanos) / 1e6;
}

struct Poll
{
    double medianMs;
    qsizetype events;
};

// The median of several polls, each after appending `bytes` anew.
Poll timePolls(LMStudioLogTail &tail, const QString &path, const QByteArray &bytes, int repeats)
{
    std::vector<double> times;
    qsizetype events = 0;
    for (int i = 0; i < repeats; ++i) {
        if (!bytes.isEmpty() && !append(path, bytes))
            return {-1, 0};
        QElapsedTimer timer;
        timer.start();
        events = tail.poll().size();
        times.push_back(millis(timer.nsecsElapsed()));
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], events};
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<QTemporaryDir> temporary;
    QString root;
    if (argc > 1) {
        root = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("lmstudio-log-bench"));
        QDir(root).removeRecursively();
    } else {
        temporary = std::make_unique<QTemporaryDir>();
        root = temporary->path();
    }

    const qint64 small = 2LL * 1024 * 1024, large = 2LL * 1024 * 1024 * 1024;
    std::vector<QByteArray> appends = {QByteArray()};
    for (const qsizetype bytes : {1024, 64 * 1024, 1024 * 1024, 16 * 1024 * 1024})
        appends.push_back(logBlock(bytes));
    const QByteArray grow = logBlock(64 * 1024 * 1024);

    // Both logs are written (and flushed, so that no write-back competes with the polls) and
    // replayed first; then each append is timed on both, in turn.
    struct Log
    {
        QString folder, path;
        std::unique_ptr<LMStudioLogTail> tail;
        double historyMs = 0;
    };
    std::vector<Log> logs;
    for (const qint64 size : {small, large}) {
        Log log;
        log.folder = QDir(root).filePath(QString::number(size));
        QDir().mkpath(log.folder + QStringLiteral("/2025-06"));
        log.path = log.folder + QStringLiteral("/2025-06/server.log");
        std::fprintf(stderr, "writing a log of %lld MB…\n", size / (1024 * 1024));
        for (qint64 written = 0; written < size;) {
            const QByteArray piece = size - written >= grow.size() ? grow : logBlock(size - written);
            if (!append(log.path, piece)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(log.path));
                return 1;
            }
            written += piece.size();
        }
        QFile flushed(log.path);
        if (flushed.open(QIODevice::ReadWrite))
            ::fsync(flushed.handle());

        log.tail = std::make_unique<LMStudioLogTail>(log.folder, QTimeZone::utc());
        QElapsedTimer timer;
        timer.start();
        qsizetype replayed = 0;
        log.tail->loadHistory([&replayed](const LMStudioServerLog::Event &) { ++replayed; });
        log.historyMs = millis(timer.nsecsElapsed());
        std::fprintf(stderr, "history of %lld bytes: %lld events\n", qint64(log.tail->offset()), qint64(replayed));
        logs.push_back(std::move(log));
    }

    std::vector<std::array<Poll, 2>> results;
    for (const QByteArray &bytes : appends) {
        const int repeats = bytes.size() >= 16 * 1024 * 1024 ? 5 : 21;
        std::array<std::vector<double>, 2> times;
        std::array<qsizetype, 2> events{};
        for (int i = 0; i < repeats; ++i)
            for (std::size_t which = 0; which < logs.size(); ++which) {
                const Poll poll = timePolls(*logs[which].tail, logs[which].path, bytes, 1);
                times[which].push_back(poll.medianMs);
                events[which] = poll.events;
            }
        std::array<Poll, 2> row;
        for (std::size_t which = 0; which < 2; ++which) {
            std::sort(times[which].begin(), times[which].end());
            row[which] = {times[which][times[which].size() / 2], events[which]};
        }
        results.push_back(row);
    }
    for (const Log &log : logs)
        QDir(log.folder).removeRecursively();
    if (!temporary)
        QDir(root).removeRecursively();

    std::printf("LM Studio server log tail: one poll after appending N bytes (median, ms)\n");
    std::printf("%12s %14s %14s %10s\n", "appended", "log of 2 MB", "log of 2 GB", "events");
    for (std::size_t i = 0; i < appends.size(); ++i)
        std::printf("%12lld %14.3f %14.3f %10lld\n", qint64(appends[i].size()), results[i][0].medianMs, results[i][1].medianMs,
                    qint64(results[i][1].events));
    std::printf("history replay (read once at start): 2 MB in %.1f ms, 2 GB in %.1f ms\n", logs[0].historyMs,
                logs[1].historyMs);
    return 0;
}
