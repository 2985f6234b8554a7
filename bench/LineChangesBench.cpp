// What the editor's change markers cost on a large file: a 20,000-line source file (about
// 40 characters a line) against its base after one edit in the middle, after a hundred edits
// spread over the file, and after every second line was edited (where the difference has
// most to do). Prints the median time of each and the process's peak
// memory, which stays linear in the size of the texts.
//   build/bench/LineChangesBench [lines]
#include "Git/LineChanges.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sys/resource.h>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QStringList sourceLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        switch (i % 5) {
        case 0: lines.append(QStringLiteral("    const auto value%1 = compute(input, %1);").arg(i)); break;
        case 1: lines.append(QStringLiteral("    if (value%1 > limit)").arg(i - 1)); break;
        case 2: lines.append(QStringLiteral("        return std::nullopt;")); break;
        case 3: lines.append(QString()); break;
        default: lines.append(QStringLiteral("    // step %1 of the long function").arg(i)); break;
        }
    }
    return lines;
}

double medianMilliseconds(const QString &base, const QString &current, int runs, qsizetype &markers)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const LineChanges changes = LineChanges::compute(base, current);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        markers = changes.changes.size() + changes.deletedAfter.size();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 20'000;
    const QStringList lines = sourceLines(count);
    const QString base = lines.join(u'\n') + u'\n';

    QStringList oneEdit = lines;
    oneEdit[count / 2] = QStringLiteral("    const auto edited = compute(input, 0);");
    QStringList spread = lines;
    for (int i = 0; i < 100; ++i)
        spread[(i * 197 + 13) % count] += QStringLiteral(" // touched");
    QStringList different;
    for (int i = 0; i < count; ++i)
        different.append(i % 2 ? lines[i] + QStringLiteral(" x") : lines[i]);

    const long before = peakKilobytes();
    qsizetype markers = 0;
    const double one = medianMilliseconds(base, oneEdit.join(u'\n') + u'\n', 51, markers);
    std::printf("%d lines, one edit:        %8.3f ms median (%lld markers)\n", count, one,
                static_cast<long long>(markers));
    const double hundred = medianMilliseconds(base, spread.join(u'\n') + u'\n', 11, markers);
    std::printf("%d lines, 100 edits:       %8.3f ms median (%lld markers)\n", count, hundred,
                static_cast<long long>(markers));
    const double worst = medianMilliseconds(base, different.join(u'\n') + u'\n', 3, markers);
    std::printf("%d lines, every 2nd edited:%8.3f ms median (%lld markers)\n", count, worst,
                static_cast<long long>(markers));
    std::printf("peak memory: %ld KiB (%ld KiB before computing, texts included)\n", peakKilobytes(), before);
    std::printf("target: one edit under 30 ms: %s\n", one < 30 ? "met" : "MISSED");
    return 0;
}
