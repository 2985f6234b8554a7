// The console window's cost, in this process: a project list of 20 projects and 4 terminals
// (login shells) open before the window is made, then
//   - the time from making the window to its first paint,
//   - the idle cost once it is shown and the shells sit at their prompts: this process's CPU
//     as a share of one core over the measuring time, the shells' own, and this process's RSS.
// The goals: first paint under 400 ms; idle under 0.5 % of a core, RSS under 200 MB.
//
//   DISPLAY=:N build/bench/ConsoleBench [seconds, 10]      (or QT_QPA_PLATFORM=offscreen)
//
// Everything it writes lives in a temporary folder; the shells are /bin/sh.
#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "Console/Views/ConsoleRootView.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/State/Workspace.h"
#include "DesignSystem/AppearanceCenter.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/NotchFonts.h"
#include "Model/Fixtures.h"
#include "Notch/NotchViewModel.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// User and system time of a process, in clock ticks; absent once it is gone.
std::optional<qint64> cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return fields[11].toLongLong() + fields[12].toLongLong(); // utime, stime
}

qint64 shellTicks(const TerminalStore &store)
{
    qint64 total = 0;
    for (TerminalSession *session : store.sessions())
        total += cpuTicks(session->port().processId()).value_or(0);
    return total;
}

double residentMegabytes()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Notes the first paint of any widget of the window.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    std::optional<qint64> at;
    QWidget *window = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!at && window && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->window() == window)
                at = clock.nsecsElapsed();
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir data;
    qputenv("QUIB_USER_DATA_DIR", data.filePath(QStringLiteral("Quibdeck")).toUtf8());
    qputenv("SHELL", "/bin/sh");
    UserDefaults defaults(data.filePath(QStringLiteral("defaults.json")));
    std::unique_ptr<ConsoleTheme> theme = ConsoleThemeColors::makeDesktopTheme(AppearanceCenter::shared());

    ConsoleModel::Setup setup;
    auto terminals = std::make_unique<TerminalStore>(defaults);
    TerminalStore &store = *terminals;
    setup.terminals = std::move(terminals);
    setup.workspace = std::make_unique<Workspace>(
        Workspace::read(data.filePath(QStringLiteral("workspaces.json")), QDateTime::currentDateTimeUtc()),
        Async::Clock::system());
    for (int i = 1; i <= 20; ++i) {
        const QString folder = data.filePath(QStringLiteral("projects/project-%1").arg(i));
        QDir().mkpath(folder);
        setup.workspace->add(folder);
    }
    const QString current = setup.workspace->projects().first().path;
    setup.workspace->open(current);
    setup.defaults = &defaults;
    ConsoleModel model(*theme, std::move(setup));
    model.applyProject();
    // Opening the project may have opened its first terminal already.
    while (store.visible().size() < 4)
        store.create();

    NotchViewModel readings(NotchFonts::metrics());
    readings.updateSnapshots(Fixtures::snapshots(readings.now(), Calendar::current()));

    FirstPaint paint;
    app.installEventFilter(&paint);
    paint.clock.start();
    ConsoleRootView::Setup window;
    window.rings = &readings;
    window.cards = NotchCards::factory();
    window.defaults = &defaults;
    ConsoleRootView console(model, std::move(window));
    paint.window = console.window();
    console.show();
    while (!paint.at && paint.clock.elapsed() < 10'000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    app.removeEventFilter(&paint);
    if (!paint.at) {
        std::fprintf(stderr, "ConsoleBench: the window never painted\n");
        return 1;
    }
    std::printf("first paint: %.1f ms after making the window (20 projects, %lld terminals)\n",
                double(*paint.at) / 1e6, static_cast<long long>(store.sessions().size()));

    // The shells print their prompts and the window settles first.
    runFor(3000);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 ownBefore = cpuTicks(getpid()).value_or(0);
    const qint64 shellsBefore = shellTicks(store);
    QElapsedTimer measured;
    measured.start();
    runFor(seconds * 1000);
    const double elapsed = double(measured.nsecsElapsed()) / 1e9;
    const qint64 own = cpuTicks(getpid()).value_or(0) - ownBefore;
    const qint64 shells = shellTicks(store) - shellsBefore;
    std::printf("idle over %.1f s: %.2f %% of a core (shells %.2f %%), RSS %.1f MB\n", elapsed,
                100.0 * double(own) / double(ticksPerSecond) / elapsed,
                100.0 * double(shells) / double(ticksPerSecond) / elapsed, residentMegabytes());

    for (TerminalSession *session : store.sessions())
        store.close(session);
    model.workspace().waitForSaves();
    return 0;
}
