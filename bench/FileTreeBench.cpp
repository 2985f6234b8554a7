// The project file tree on a generated project of 100,000 files: one folder of 20,000 entries,
// the rest in nested folders.
// 1. Listing and sorting the folder of 20,000 entries, against `find <folder> -maxdepth 1` in
//    the same run (median of several runs each).
// 2. The delay from a file created on disk to the tree holding it, with that big folder open
//    (the watcher's latency plus the refresh of the root and the open folder).
// 3. The CPU this process spends on a burst of 10,000 files that another process creates in an
//    open folder, until the tree's listing holds them all: reading the events and listing.
//   build/bench/FileTreeBench [files]
#include "Files/FileTree.h"
#include "Files/FileTreeModel.h"
#include "Platform/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <sys/resource.h>

namespace {

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processCpuMs()
{
    rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the event loop until `done` holds; false after a minute.
bool waitFor(FileTreeModel &model, const std::function<bool()> &done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&model, &FileTreeModel::childrenChanged, &loop, [&] {
        if (done())
            loop.exit(0);
    });
    limit.start(60000);
    return loop.exec() == 0;
}

// Runs the event loop for a while, idle unless something happens.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The child's part: creates `count` files in `folder`.
int createFiles(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i)
        if (!touch(folder + QStringLiteral("/burst-%1.txt").arg(i)))
            return 1;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--create")
        return createFiles(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));

    QCoreApplication app(argc, argv);
    const int total = argc > 1 ? std::max(30000, std::atoi(argv[1])) : 100000;
    const int bigCount = 20000;
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/project");
    const QString big = root + QStringLiteral("/assets");
    QDir().mkpath(big);
    for (int i = 0; i < bigCount; ++i)
        touch(big + QStringLiteral("/Asset_%1.png").arg(i * 7919 % 100003));
    int made = bigCount;
    for (int a = 0; made < total; ++a) {
        const QString folder = root + QStringLiteral("/src/module%1/part%2").arg(a / 10).arg(a % 10);
        QDir().mkpath(folder);
        for (int i = 0; i < 1000 && made < total; ++i, ++made)
            touch(folder + QStringLiteral("/file%1.cpp").arg(i));
    }
    for (int i = 0; i < 20; ++i)
        touch(root + QStringLiteral("/top%1.md").arg(i));
    std::printf("project: %d files, one folder of %d entries\n", made + 20, bigCount);

    // 1. Listing against find, alternating, after one warm-up each.
    std::vector<double> ours;
    std::vector<double> finds;
    qsizetype entries = 0;
    for (int run = 0; run < 8; ++run) {
        QElapsedTimer timer;
        timer.start();
        entries = FileTree::listNow(big).size();
        if (run > 0)
            ours.push_back(double(timer.nsecsElapsed()) / 1e6);
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        timer.restart();
        find.start(QStringLiteral("find"), {big, QStringLiteral("-maxdepth"), QStringLiteral("1")});
        find.waitForFinished(-1);
        if (run > 0)
            finds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double listMs = median(ours);
    const double findMs = median(finds);
    std::printf("listing and sorting %lld entries: %.1f ms; find -maxdepth 1: %.1f ms; ratio %.2f (target 1.5)\n",
                static_cast<long long>(entries), listMs, findMs, listMs / findMs);

    // 2. From a change on disk to the tree holding it.
    FileTreeModel model;
    model.open(root);
    if (!waitFor(model, [&] { return model.children().contains(root); }))
        return 1;
    model.setExpanded({big, true}, true);
    if (!waitFor(model, [&] { return model.children().value(big).size() == bigCount; }))
        return 1;
    std::vector<double> delays;
    for (int i = 0; i < 15; ++i) {
        const QString created = root + QStringLiteral("/new-%1.txt").arg(i);
        QElapsedTimer timer;
        timer.start();
        touch(created);
        const bool seen = waitFor(model, [&] {
            const QList<FileNode> listing = model.children().value(root);
            return std::any_of(listing.begin(), listing.end(), [&](const FileNode &node) { return node.url == created; });
        });
        if (!seen)
            return 1;
        delays.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Let the refreshes of this change end before the next one.
        idle(300);
    }
    std::printf("change on disk to the tree: median %.0f ms, worst %.0f ms (target 300 ms)\n", median(delays),
                *std::max_element(delays.begin(), delays.end()));

    // 3. The CPU of a burst of 10,000 files made by another process in the open folder.
    const QString burst = root + QStringLiteral("/burst");
    QDir().mkpath(burst);
    if (!waitFor(model, [&] { return model.children().value(root).size() > 20; }))
        return 1;
    model.setExpanded({burst, true}, true);
    if (!waitFor(model, [&] { return model.children().contains(burst); }))
        return 1;
    idle(500);
    int listings = 0;
    QObject::connect(&model, &FileTreeModel::childrenChanged, [&] { ++listings; });
    const double before = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--create"), burst, QStringLiteral("10000")});
    if (!waitFor(model, [&] { return model.children().value(burst).size() == 10000; }))
        return 1;
    const double elapsed = double(wall.elapsed());
    child.waitForFinished(-1);
    // Whatever the burst still causes (a last batch after the watcher's cap) counts too.
    idle(1500);
    const double cpu = processCpuMs() - before;
    std::printf("burst of 10,000 files: %.0f ms of this process's CPU (target under 1000 ms), %d listing "
                "changes applied, all shown after %.0f ms\n",
                cpu, listings, elapsed);
    return 0;
}
