// What one pass of the console's agent detector costs: reading the process table and walking
// the processes below every terminal's shell. The table is a /proc-like folder of 2,000
// processes (stat, exe link, cmdline, as the kernel shows them), written under a temporary
// folder, so the figure does not depend on what this machine runs; the real /proc is timed
// too, for comparison. The program keeps to one core while it measures.
//   build/bench/AIToolDetectorBench [processes]
#include "Console/State/AIToolDetector.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <sched.h>
#include <unistd.h>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Process
{
    qint64 pid;
    qint64 parent;
    QByteArray name;
    QByteArray executable;
    QByteArrayList arguments;
};

// Terminals: a login shell each, most with an agent under a wrapper, some with plain tools.
// The rest: daemons, editors, browsers' helpers and kernel threads under 1 and 2.
QList<Process> machine(int count, QList<qint64> &shells)
{
    QList<Process> processes;
    processes.append({1, 0, "systemd", "/usr/lib/systemd/systemd", {"/sbin/init", "splash"}});
    processes.append({2, 0, "kthreadd", {}, {}});
    qint64 next = 100;
    for (int terminal = 0; terminal < 40; ++terminal) {
        const qint64 shell = next++;
        shells.append(shell);
        processes.append({shell, 1, "zsh", "/usr/bin/zsh", {"-zsh"}});
        const qint64 wrapper = next++;
        processes.append({wrapper, shell, "bash", "/usr/bin/bash", {"bash", "./run.sh"}});
        switch (terminal % 4) {
        case 0:
            processes.append({next++, wrapper, "claude", "/home/u/.local/share/claude/versions/2.0.14", {"claude"}});
            break;
        case 1:
            processes.append({next++, wrapper, "node", "/usr/bin/node",
                              {"node", "--no-warnings", "/usr/lib/node_modules/@google/gemini-cli/dist/index.js"}});
            break;
        case 2:
            processes.append({next++, wrapper, "python3.12", "/usr/bin/python3.12", {"python3", "-m", "kimi_cli"}});
            break;
        default:
            // No agent: the whole tree below the shell is searched.
            for (int i = 0; i < 6; ++i)
                processes.append({next++, wrapper, "make", "/usr/bin/make", {"make", "-j8", "all"}});
            break;
        }
    }
    while (processes.size() < count) {
        const qint64 pid = next++;
        if (pid % 5 == 0)
            processes.append({pid, 2, "kworker/3:1-events", {}, {}});
        else
            processes.append({pid, 1, "chrome", "/opt/google/chrome/chrome",
                              {"/opt/google/chrome/chrome", "--type=renderer", "--enable-features=SomeFeature,Other",
                               "--lang=en-US", "--num-raster-threads=4", "--field-trial-handle=1234567890"}});
    }
    return processes;
}

bool writeTable(const QString &root, const QList<Process> &processes)
{
    for (const Process &process : processes) {
        const QString folder = root + '/' + QString::number(process.pid);
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray stat = QByteArray::number(process.pid) + " (" + process.name + ") S "
            + QByteArray::number(process.parent) + " 100 100 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 5000 123456 7 0\n";
        QByteArray cmdline;
        for (const QByteArray &argument : process.arguments)
            cmdline += argument + '\0';
        if (!write(folder + "/stat", stat) || !write(folder + "/cmdline", cmdline))
            return false;
        if (!process.executable.isEmpty() && !QFile::link(QString::fromUtf8(process.executable), folder + "/exe"))
            return false;
    }
    return true;
}

struct Figures
{
    double median;
    double worst;
    double cpuMedian; // the thread's own CPU time: what the pass costs whatever else runs
    int found;
    qsizetype processes; // in the table the last pass read
};

double threadCpuMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Figures time(const QString &root, const QList<qint64> &shells, int repeats)
{
    std::vector<double> times;
    std::vector<double> cpu;
    int found = 0;
    qsizetype processes = 0;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        const std::optional<AIToolDetector::Table> table = AIToolDetector::processTable(shells, root);
        found = 0;
        processes = table ? table->command.size() : 0;
        if (table) {
            for (const qint64 shell : shells)
                found += AIToolDetector::tool(shell, *table).has_value();
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    return {times[times.size() / 2], times.back(), cpu[cpu.size() / 2], found, processes};
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(100, atoi(argv[1])) : 2000;

    // One core: the one this started on.
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    const bool pinned = ::sched_setaffinity(0, sizeof one, &one) == 0;

    double load = 0;
    ::getloadavg(&load, 1);

    // In memory, as /proc is.
    QTemporaryDir folder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/AIToolDetectorBench-XXXXXX") : QString());
    QList<qint64> shells;
    const QList<Process> processes = machine(count, shells);
    if (!folder.isValid() || !writeTable(folder.path(), processes)) {
        std::fprintf(stderr, "could not write the table\n");
        return 1;
    }

    const Figures synthetic = time(folder.path(), shells, 51);
    std::printf("A detector pass over %lld processes and %lld shells (/proc-like table): median %.2f ms (CPU %.2f ms), "
                "worst %.2f ms, %d agents found; %s, %ld cores online, load %.1f; target under 20 ms\n",
                static_cast<long long>(processes.size()), static_cast<long long>(shells.size()), synthetic.median,
                synthetic.cpuMedian, synthetic.worst, synthetic.found, pinned ? "on one core" : "not pinned", cores, load);

    // Every process of this machine read whole, as if all were below the shells.
    const Figures system = time(QStringLiteral("/proc"), {0, 1, 2}, 21);
    std::printf("This machine's /proc, %lld processes: median %.2f ms (CPU %.2f ms), worst %.2f ms\n",
                static_cast<long long>(system.processes), system.median, system.cpuMedian, system.worst);
    return 0;
}
