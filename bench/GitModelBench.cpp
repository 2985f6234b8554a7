// What reading the changes of a large repository costs: a generated repository of 100,000
// files with 1,000 of them changed and 200 untracked.
// 1. The git model's full load of the changes (the changes, the sync state and the stashes, side
//    by side, with the panel hidden) against `git status --porcelain=v2 -z` plus
//    `git diff --numstat -z` run directly, alternating in the same run (medians).
// 2. The CPU of a tick after a change (one load: this process's and its git children's CPU),
//    and of the idle poll as the console runs it (the project's files watched, nothing
//    changing), panel shown and hidden, as a share of one core.
// The editor's line markers are measured by LineChangesBench.
//   build/bench/GitModelBench [files]
#include "Git/GitModel.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr int filesPerFolder = 100;

QString fileName(const QString &root, int index)
{
    return root + QStringLiteral("/src/module%1/file%2.txt").arg(index / filesPerFolder).arg(index % filesPerFolder);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray contentOf(int index)
{
    QByteArray text;
    for (int line = 0; line < 8; ++line)
        text += "line " + QByteArray::number(line) + " of file " + QByteArray::number(index) + '\n';
    return text;
}

Subprocess::Output git(const QString &root, const QStringList &arguments)
{
    return Subprocess::runBlocking(QStringLiteral("git"), arguments, root, 600s, 256 * 1024 * 1024);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU time of this process (all threads) and of its children that have ended, in ms.
double cpuMs()
{
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    rusage self = {};
    rusage children = {};
    ::getrusage(RUSAGE_SELF, &self);
    ::getrusage(RUSAGE_CHILDREN, &children);
    return ms(self.ru_utime) + ms(self.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
}

struct Sample
{
    double wallMs = 0;
    double cpuMs = 0;
};

template<typename Work>
Sample measure(Work &&work)
{
    const double cpuBefore = cpuMs();
    QElapsedTimer timer;
    timer.start();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, cpuMs() - cpuBefore};
}

// One forced load of the model, as an action or a project switch starts it.
QCoro::Task<void> loadChanges(GitModel &model)
{
    const Async::SharedTask<void> load = model.loadChanges(true);
    co_await load;
}

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int total = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 100'000;
    const int changed = std::max(1, total / 100);
    const int untracked = std::max(1, total / 500);

    QTemporaryDir temporary;
    const QString root = temporary.path() + QStringLiteral("/project");
    // The machine's git configuration stays out of the figures; the repository has no fsmonitor,
    // and no garbage collection starts in the background to outlive the folder.
    const QString global = temporary.path() + QStringLiteral("/gitconfig");
    writeFile(global, "[user]\n\tname = Bench\n\temail = bench@example.invalid\n[init]\n\tdefaultBranch = main\n"
                      "[commit]\n\tgpgsign = false\n[gc]\n\tauto = 0\n[maintenance]\n\tauto = false\n");
    qputenv("GIT_CONFIG_GLOBAL", global.toUtf8());
    qputenv("GIT_CONFIG_NOSYSTEM", "1");

    QElapsedTimer setup;
    setup.start();
    for (int folder = 0; folder * filesPerFolder < total; ++folder)
        QDir().mkpath(root + QStringLiteral("/src/module%1").arg(folder));
    for (int i = 0; i < total; ++i)
        if (!writeFile(fileName(root, i), contentOf(i)))
            return 1;
    git(root, {QStringLiteral("init"), QStringLiteral("-q")});
    git(root, {QStringLiteral("add"), QStringLiteral("-A")});
    git(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("Generated")});
    // Spread over the tree: every changed file gains a line, every untracked one is new in an
    // existing folder, so status names each of them.
    for (int i = 0; i < changed; ++i) {
        const int index = int(qint64(i) * total / changed);
        if (!writeFile(fileName(root, index), contentOf(index) + "an edited line\n"))
            return 1;
    }
    for (int i = 0; i < untracked; ++i) {
        const int folder = int(qint64(i) * (total / filesPerFolder) / untracked);
        if (!writeFile(root + QStringLiteral("/src/module%1/new%2.txt").arg(folder).arg(i), contentOf(i)))
            return 1;
    }
    // Once, so the index's stat data is fresh for both sides.
    git(root, {QStringLiteral("status"), QStringLiteral("--porcelain")});
    std::printf("repository: %d files, %d changed, %d untracked (made in %.1f s); %u cores\n", total, changed, untracked,
                double(setup.elapsed()) / 1e3, std::thread::hardware_concurrency());

    // The poller waits on a clock that never moves: only the loads below run.
    Async::ManualClock clock;
    UserDefaults defaults(temporary.path() + QStringLiteral("/defaults.json"));
    GitModel model(clock, &defaults);
    model.setProject(root);
    const QStringList status{QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("-z")};
    const QStringList numstat{QStringLiteral("diff"), QStringLiteral("--numstat"), QStringLiteral("-z")};
    std::vector<double> ourWall, ourCpu, gitWall, gitCpu;
    qsizetype count = 0;
    for (int run = 0; run < 12; ++run) {
        const Sample ours = measure([&] {
            QCoro::Task<void> task = loadChanges(model);
            QCoro::waitFor(task);
            count = GitModel::changedFileCount(model.changes());
        });
        const Sample direct = measure([&] {
            git(root, status);
            git(root, numstat);
        });
        if (run == 0)
            continue; // warm-up
        ourWall.push_back(ours.wallMs);
        ourCpu.push_back(ours.cpuMs);
        gitWall.push_back(direct.wallMs);
        gitCpu.push_back(direct.cpuMs);
    }
    const double load = median(ourWall);
    const double direct = median(gitWall);
    std::printf("full load of the changes (%lld files listed): %.1f ms median, %.1f ms CPU\n",
                static_cast<long long>(count), load, median(ourCpu));
    std::printf("git status --porcelain=v2 -z + git diff --numstat -z: %.1f ms median, %.1f ms CPU\n", direct,
                median(gitCpu));
    std::printf("ratio %.2f (target 1.3): %s\n", load / direct, load <= 1.3 * direct ? "met" : "MISSED");

    // A load's CPU: what a tick costs after something in the project changed.
    const double perLoad = median(ourCpu);
    std::printf("a tick after a change (one load): %.1f ms CPU: %.2f %% of a core at one every 5 s\n", perLoad,
                perLoad / 5000.0 * 100.0);

    // The idle poll as the console runs it: the project's files watched, the panel shown, then
    // hidden, and nothing changing. The clock moves one poll per step; each step's work runs to
    // its end before the next.
    // Its own clock: the model above must not tick along.
    Async::ManualClock watchedClock;
    GitModel watched(watchedClock, &defaults);
    watched.setWatchesFiles(true);
    watched.setProject(root);
    QElapsedTimer waited;
    waited.start();
    while (!watched.isWatching() && waited.elapsed() < 600'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!watched.isWatching()) {
        std::printf("the project's files could not be watched: every tick loads\n");
        return 1;
    }
    const auto settle = [&] {
        // Until no git run is out and nothing is queued.
        for (int quiet = 0; quiet < 20;) {
            const bool busy = Subprocess::pool()->activeThreadCount() > 0 || QThreadPool::globalInstance()->activeThreadCount() > 0;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            quiet = busy ? 0 : quiet + 1;
        }
    };
    for (const bool shown : {true, false}) {
        watched.setVisible(shown);
        settle();
        // The first ticks read what the setup left; the measured ones find nothing new.
        for (int i = 0; i < 3; ++i) {
            watchedClock.advance(GitModel::pollInterval);
            settle();
        }
        constexpr int ticks = 24;
        const Sample idle = measure([&] {
            for (int i = 0; i < ticks; ++i) {
                watchedClock.advance(GitModel::pollInterval);
                settle();
            }
        });
        const double share = idle.cpuMs / (ticks * 5000.0) * 100.0;
        std::printf("idle poll, panel %s, nothing changed: %.3f ms CPU per tick, %.3f %% of a core (target 2 %%): %s\n",
                    shown ? "shown" : "hidden", idle.cpuMs / ticks, share, share < 2 ? "met" : "MISSED");
    }
    return 0;
}
