// What reading the changes of a large repository costs, on three generated repositories:
//   untracked  100,000 files, 1,000 of them changed, 100 untracked folders of 5 files each;
//   history    50,000 commits over 2,000 files, 20 of them changed;
//   folders    25,250 folders (more than a tree the file watch takes) of 50,500 files, 50 changed.
// For each:
// 1. The git model's full load of the changes (the changes, the sync state and the stashes,
//    side by side), with the panel hidden and shown, against
//    `git status --porcelain=v2 -z -uall` plus `git diff --numstat -z` run directly,
//    alternating in the same run (medians of 5 after a warm-up).
// 2. The CPU of the idle poll as the console runs it (the project's files watched where they
//    can be, nothing changing), panel shown and hidden, as a share of one core, beside one
//    `git status` per poll interval.
// The editor's line markers are measured by LineChangesBench, the rows by GitRowsBench.
//   build/bench/GitModelBench [untracked|history|folders ...]
//   build/bench/GitModelBench make <shape> <folder>   only writes that repository (kept)
//   build/bench/GitModelBench load <folder>           one full load of it, as a whole process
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
#include <QTimer>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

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

Subprocess::Output git(const QString &root, const QStringList &arguments, std::optional<QByteArray> input = std::nullopt)
{
    Subprocess::Options options;
    options.input = std::move(input);
    return Subprocess::runBlocking(QStringLiteral("git"), arguments, root, 1200s, 256 * 1024 * 1024, options);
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

// Moves one poll at a time when told, like a test's clock, and with real time in between.
class StepClock final : public Async::Clock
{
public:
    StepClock() { m_real.start(); }
    QDateTime now() const override { return m_steps.now().addMSecs(m_real.elapsed()); }
    Async::Registration schedule(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        return m_steps.schedule(delay, std::move(callback));
    }
    void advance(std::chrono::milliseconds by) { m_steps.advance(by); }

private:
    Async::ManualClock m_steps;
    QElapsedTimer m_real;
};

// One forced load of the model, as an action or a project switch starts it.
QCoro::Task<void> loadChanges(GitModel &model)
{
    const Async::SharedTask<void> load = model.loadChanges(true);
    co_await load;
}

// Until no git run is out and nothing is queued, waiting in the event loop (a loop that spun
// meanwhile would count its own spinning as the poll's CPU).
void settle()
{
    QEventLoop loop;
    QTimer look;
    int quiet = 0;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const bool busy =
            Subprocess::pool()->activeThreadCount() > 0 || QThreadPool::globalInstance()->activeThreadCount() > 0;
        quiet = busy ? 0 : quiet + 1;
        if (quiet >= 20)
            loop.quit();
    });
    look.start(5);
    loop.exec();
}

void initialise(const QString &root)
{
    QDir().mkpath(root);
    git(root, {QStringLiteral("init"), QStringLiteral("-q")});
}

void commitAll(const QString &root)
{
    git(root, {QStringLiteral("add"), QStringLiteral("-A")});
    git(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("Generated")});
}

// Files in folders of 100, every hundredth changed, and 100 new folders of 5 files each.
bool makeUntracked(const QString &root)
{
    constexpr int total = 100'000;
    const auto name = [&root](int index) {
        return root + QStringLiteral("/src/module%1/file%2.txt").arg(index / 100).arg(index % 100);
    };
    initialise(root);
    for (int folder = 0; folder * 100 < total; ++folder)
        QDir().mkpath(root + QStringLiteral("/src/module%1").arg(folder));
    for (int i = 0; i < total; ++i)
        if (!writeFile(name(i), contentOf(i)))
            return false;
    commitAll(root);
    for (int i = 0; i < total; i += 100)
        if (!writeFile(name(i + 7), contentOf(i + 7) + "an edited line\n"))
            return false;
    for (int folder = 0; folder < 100; ++folder) {
        const QString path = root + QStringLiteral("/src/module%1/added").arg(folder * 10);
        QDir().mkpath(path);
        for (int i = 0; i < 5; ++i)
            if (!writeFile(path + QStringLiteral("/new%1.txt").arg(i), contentOf(i)))
                return false;
    }
    return true;
}

// 50,000 commits, each changing one of 2,000 files, written by fast-import.
bool makeHistory(const QString &root)
{
    constexpr int files = 2000;
    constexpr int commits = 50'000;
    initialise(root);
    QByteArray stream;
    stream.reserve(64 * 1024 * 1024);
    const auto data = [&stream](const QByteArray &bytes) {
        stream += "data " + QByteArray::number(bytes.size()) + '\n' + bytes + '\n';
    };
    for (int i = 0; i < commits; ++i) {
        stream += "commit refs/heads/main\nmark :" + QByteArray::number(i + 1) + '\n';
        stream += "committer Bench <bench@example.invalid> " + QByteArray::number(1'700'000'000 + i * 60) + " +0000\n";
        data("Commit " + QByteArray::number(i));
        if (i == 0) {
            for (int f = 0; f < files; ++f) {
                stream += "M 100644 inline src/file" + QByteArray::number(f) + ".txt\n";
                data(contentOf(f));
            }
        } else {
            stream += "from :" + QByteArray::number(i) + '\n';
            const int f = i % files;
            stream += "M 100644 inline src/file" + QByteArray::number(f) + ".txt\n";
            data(contentOf(f) + "change " + QByteArray::number(i) + '\n');
        }
    }
    git(root, {QStringLiteral("fast-import"), QStringLiteral("--quiet")}, stream);
    git(root, {QStringLiteral("reset"), QStringLiteral("-q"), QStringLiteral("--hard"), QStringLiteral("main")});
    for (int f = 0; f < files; f += 100) {
        const QString path = root + QStringLiteral("/src/file%1.txt").arg(f);
        QFile file(path);
        if (!file.open(QIODevice::Append) || file.write("an edited line\n") < 0)
            return false;
    }
    return true;
}

// 250 folders of 100 folders of 2 files each.
bool makeFolders(const QString &root)
{
    initialise(root);
    int index = 0;
    for (int outer = 0; outer < 250; ++outer) {
        for (int inner = 0; inner < 100; ++inner) {
            const QString folder = root + QStringLiteral("/tree/d%1/e%2").arg(outer).arg(inner);
            QDir().mkpath(folder);
            for (int f = 0; f < 2; ++f, ++index)
                if (!writeFile(folder + QStringLiteral("/f%1.txt").arg(f), contentOf(index)))
                    return false;
        }
        if (!writeFile(root + QStringLiteral("/tree/d%1/top.txt").arg(outer), contentOf(outer)))
            return false;
    }
    commitAll(root);
    for (int outer = 0; outer < 250; outer += 5)
        if (!writeFile(root + QStringLiteral("/tree/d%1/e3/f0.txt").arg(outer), "changed\n"))
            return false;
    return true;
}

bool make(const QString &shape, const QString &root)
{
    if (shape == QLatin1String("untracked"))
        return makeUntracked(root);
    if (shape == QLatin1String("history"))
        return makeHistory(root);
    if (shape == QLatin1String("folders"))
        return makeFolders(root);
    return false;
}

// The loads side by side with git, then the idle poll.
int bench(const QString &shape, const QString &base)
{
    const QString root = base + u'/' + shape;
    QElapsedTimer setup;
    setup.start();
    if (!make(shape, root)) {
        std::printf("%s: the repository could not be written\n", qPrintable(shape));
        return 1;
    }
    // Once, so the index's stat data is fresh for both sides.
    git(root, {QStringLiteral("status"), QStringLiteral("--porcelain")});
    std::printf("\n%s: repository made in %.1f s\n", qPrintable(shape), double(setup.elapsed()) / 1e3);

    // The poller waits on a clock that never moves: only the loads below run.
    Async::ManualClock clock;
    UserDefaults defaults(base + QStringLiteral("/defaults-") + shape + QStringLiteral(".json"));
    const QStringList status{QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("-z"),
                             QStringLiteral("-uall")};
    const QStringList numstat{QStringLiteral("diff"), QStringLiteral("--numstat"), QStringLiteral("-z")};
    double gitStatusCpu = 0;
    for (const bool shown : {false, true}) {
        GitModel model(clock, &defaults);
        model.setProject(root);
        settle();
        if (shown) {
            model.setVisible(true);
            settle();
        }
        std::vector<double> ourWall, ourCpu, gitWall, gitCpu, statusCpu;
        qsizetype count = 0;
        for (int run = 0; run < 6; ++run) {
            const Sample ours = measure([&] {
                QCoro::Task<void> task = loadChanges(model);
                QCoro::waitFor(task);
                count = GitModel::changedFileCount(model.changes());
            });
            const Sample direct = measure([&] {
                const Sample alone = measure([&] { git(root, status); });
                statusCpu.push_back(alone.cpuMs);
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
        gitStatusCpu = median(statusCpu);
        std::printf("  load, panel %s (%lld files listed): %.1f ms median, %.1f ms CPU; git: %.1f ms, %.1f ms CPU; "
                    "ratio %.2f (target 1.3): %s\n",
                    shown ? "shown " : "hidden", static_cast<long long>(count), load, median(ourCpu), direct,
                    median(gitCpu), load / direct, load <= 1.3 * direct ? "met" : "MISSED");
    }

    // The idle poll as the console runs it: the project's files watched, the panel shown, then
    // hidden, and nothing changing. The clock moves one poll per step; each step's work runs to
    // its end before the next, and takes its real time on the clock (what a status costs spaces
    // the next).
    StepClock watchedClock;
    GitModel watched(watchedClock, &defaults);
    watched.setWatchesFiles(true);
    watched.setProject(root);
    settle();
    QElapsedTimer waited;
    waited.start();
    while (!watched.isWatching() && !watched.asksStatusOnTicks() && waited.elapsed() < 20'000)
        settle();
    std::printf("  the working tree is %s\n", watched.isWatching()            ? "watched"
                                               : watched.asksStatusOnTicks() ? "not watched, its git folders are"
                                                                             : "not watched");
    for (const bool shown : {true, false}) {
        watched.setVisible(shown);
        settle();
        // The first ticks read what the setup left; the measured ones find nothing new.
        for (int i = 0; i < 6; ++i) {
            watchedClock.advance(GitModel::pollInterval);
            settle();
        }
        // Ten minutes of polls: a status spaced by what it costs runs a few times in them.
        constexpr int ticks = 120;
        const Sample idle = measure([&] {
            for (int i = 0; i < ticks; ++i) {
                watchedClock.advance(GitModel::pollInterval);
                settle();
            }
        });
        const double share = idle.cpuMs / (ticks * 5000.0) * 100.0;
        std::printf("  idle poll, panel %s: %.2f ms CPU per tick, %.3f %% of a core (target 0.5 %%): %s\n",
                    shown ? "shown " : "hidden", idle.cpuMs / ticks, share, share < 0.5 ? "met" : "MISSED");
    }
    std::printf("  one git status per poll interval: %.2f %% of a core\n", gitStatusCpu / 5000.0 * 100.0);
    return 0;
}

}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);

    QTemporaryDir temporary;
    // The machine's git configuration stays out of the figures; the repository has no fsmonitor,
    // and no garbage collection starts in the background to outlive the folder.
    const QString global = temporary.path() + QStringLiteral("/gitconfig");
    writeFile(global, "[user]\n\tname = Bench\n\temail = bench@example.invalid\n[init]\n\tdefaultBranch = main\n"
                      "[commit]\n\tgpgsign = false\n[gc]\n\tauto = 0\n[maintenance]\n\tauto = false\n");
    qputenv("GIT_CONFIG_GLOBAL", global.toUtf8());
    qputenv("GIT_CONFIG_NOSYSTEM", "1");

    if (arguments.value(0) == QLatin1String("make") && arguments.size() == 3) {
        if (!make(arguments.at(1), arguments.at(2)))
            return 1;
        git(arguments.at(2), {QStringLiteral("status"), QStringLiteral("--porcelain")});
        return 0;
    }
    if (arguments.value(0) == QLatin1String("load") && arguments.size() == 2) {
        Async::ManualClock clock;
        UserDefaults defaults(temporary.path() + QStringLiteral("/defaults.json"));
        GitModel model(clock, &defaults);
        // Setting the project starts the load.
        QEventLoop loop;
        QObject::connect(&model, &GitModel::loadedChanged, &loop, [&] {
            if (model.loaded())
                loop.quit();
        });
        QObject::connect(&model, &GitModel::loadErrorChanged, &loop, [&] {
            if (model.loadError())
                loop.quit();
        });
        model.setProject(arguments.at(1));
        loop.exec();
        std::printf("%d files listed\n", GitModel::changedFileCount(model.changes()));
        return model.loaded() ? 0 : 1;
    }
    if (arguments.isEmpty())
        arguments = QStringList{QStringLiteral("untracked"), QStringLiteral("history"), QStringLiteral("folders")};
    std::printf("%u cores\n", std::thread::hardware_concurrency());
    for (const QString &shape : arguments)
        if (bench(shape, temporary.path()) != 0)
            return 1;
    return 0;
}
