// The changes list when one change touches 2,000 listed files: a repository of 2,000 tracked
// files, all edited, shown in the Changes tab's list; then every file is staged, then edited
// again (each row's counts change), then the edits are undone. For each change: the longest
// turn of the UI thread's event loop (from waking to blocking again) until the list shows it,
// and the UI thread's CPU. Runs offscreen unless a display platform is given:
//   build/bench/GitRowsBench [files]
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Git/GitModel.h"
#include "Git/Views/GitChangesList.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <time.h>

namespace {

using namespace std::chrono_literals;

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void git(const QString &root, const QStringList &arguments)
{
    Subprocess::runBlocking(QStringLiteral("git"), arguments, root, 600s, 64 * 1024 * 1024);
}

double threadCpuMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest stretch between two beats of a 1 ms timer on the UI thread: its longest turn.
class TurnWatch
{
public:
    TurnWatch()
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(1);
        QObject::connect(&m_beat, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
            m_since.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_since.start();
        m_beat.start();
    }
    double stop()
    {
        m_beat.stop();
        return m_longest;
    }

private:
    QTimer m_beat;
    QElapsedTimer m_since;
    double m_longest = 0;
};

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int files = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;

    QTemporaryDir temporary;
    const QString global = temporary.path() + QStringLiteral("/gitconfig");
    writeFile(global, "[user]\n\tname = Bench\n\temail = bench@example.invalid\n[init]\n\tdefaultBranch = main\n"
                      "[commit]\n\tgpgsign = false\n[gc]\n\tauto = 0\n[maintenance]\n\tauto = false\n");
    qputenv("GIT_CONFIG_GLOBAL", global.toUtf8());
    qputenv("GIT_CONFIG_NOSYSTEM", "1");
    const QString root = temporary.path() + QStringLiteral("/project");
    const auto name = [&root](int i) { return root + QStringLiteral("/src/part%1/file%2.txt").arg(i / 100).arg(i); };
    for (int i = 0; i < files; i += 100)
        QDir().mkpath(root + QStringLiteral("/src/part%1").arg(i / 100));
    for (int i = 0; i < files; ++i)
        writeFile(name(i), "one\ntwo\n");
    git(root, {QStringLiteral("init"), QStringLiteral("-q")});
    git(root, {QStringLiteral("add"), QStringLiteral("-A")});
    git(root, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("Generated")});
    for (int i = 0; i < files; ++i)
        writeFile(name(i), "one\ntwo\nthree\n");

    Async::ManualClock clock;
    UserDefaults defaults(temporary.path() + QStringLiteral("/defaults.json"));
    GitModel model(clock, &defaults);
    model.setProject(root);
    model.setVisible(true);
    QScrollArea window;
    auto *list = new GitChangesList(model, ConsoleColors::preview(false));
    window.setWidget(list);
    window.setWidgetResizable(true);
    window.resize(420, 900);
    window.show();
    // Runs the loop until `done`, then until nothing runs and nothing is queued any more.
    const auto waitFor = [](const std::function<bool()> &done) {
        QEventLoop loop;
        QTimer check;
        int quiet = 0;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&check, &QTimer::timeout, [&] {
            const bool busy = Subprocess::pool()->activeThreadCount() > 0 || QThreadPool::globalInstance()->activeThreadCount() > 0;
            quiet = done() && !busy ? quiet + 1 : 0;
            if (quiet >= 20 || waited.elapsed() > 120'000)
                loop.quit();
        });
        check.start(5);
        loop.exec();
    };
    waitFor([&] { return model.loaded() && model.changes().unstaged.size() == files; });
    std::printf("%d files listed; %d cores\n", GitModel::changedFileCount(model.changes()), QThread::idealThreadCount());

    TurnWatch turns;
    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::function<bool()> shown;
    };
    const Step steps[] = {
        {"all staged", [&] { git(root, {QStringLiteral("add"), QStringLiteral("-A")}); },
         [&] { return model.changes().staged.size() == files && model.changes().unstaged.isEmpty(); }},
        {"all edited again",
         [&] {
             for (int i = 0; i < files; ++i)
                 writeFile(name(i), "one\ntwo\nthree\nfour\n");
         },
         [&] { return model.changes().unstaged.size() == files; }},
        {"all undone", [&] { git(root, {QStringLiteral("reset"), QStringLiteral("-q"), QStringLiteral("--hard")}); },
         [&] { return model.changes().staged.isEmpty() && model.changes().unstaged.isEmpty(); }},
    };
    for (const Step &step : steps) {
        step.change();
        turns.start();
        const double cpuBefore = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        model.loadChanges(true);
        waitFor(step.shown);
        const double cpu = threadCpuMs() - cpuBefore;
        const double longest = turns.stop();
        // The last 100 ms are the wait for quiet.
        std::printf("%-17s %.0f ms until settled, UI thread %.0f ms CPU, longest turn %.1f ms (target 50): %s\n", step.what,
                    double(timer.elapsed()) - 100, cpu, longest, longest <= 50 ? "met" : "MISSED");
    }
    return 0;
}
