// How soon the program's first windows appear, against a bare window of the same toolkit, and
// how much memory the program holds once it has settled. On the X display in DISPLAY, with no
// window manager (so that a window's map is the program's own, not a frame's), it starts
//   - this benchmark again with "--bare", which shows one empty QWidget, and
//   - the program in a scratch home as a user starts it (the console opens), with a runtime
//     folder of its own, so that it is an instance of its own: it neither reaches nor retires
//     a copy the user runs on the same display,
// each five times, and prints the median time from exec to the first map of
// an override-redirect window (the notch) and of the console window, the ratio to the bare
// window, and the program's RSS 10 s after start with its largest mappings.
// The goal: the first window within 1.5x the bare window; RSS under 160 MB.
//
//   DISPLAY=:N build/bench/StartupBench [program, ../Sources/quibcrest beside this one] [runs, 5]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Times
{
    std::optional<double> notch;   // ms to the first override-redirect map
    std::optional<double> console; // ms to the first managed map
    qint64 pid = 0;
};

// Watches the root window for maps until both kinds were seen or the time is up.
Times watch(QProcess &process, const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
            bool bare, int waitMs)
{
    Times times;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        return times;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    QElapsedTimer clock;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    clock.start();
    process.start(program, arguments);
    times.pid = process.processId();
    while (clock.elapsed() < waitMs && !(times.console && (bare || times.notch))) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            QThread::usleep(200);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            const double ms = clock.nsecsElapsed() / 1e6;
            if (map->override_redirect) {
                if (!times.notch)
                    times.notch = ms;
            } else if (!times.console) {
                times.console = ms;
            }
        }
        free(event);
    }
    xcb_disconnect(connection);
    return times;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Resident memory of the process, and its largest mappings by resident size, from smaps.
void memory(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return;
    std::map<QString, qint64> byName;
    QString current;
    qint64 total = 0, anonymous = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':')) {
            current = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : QStringLiteral("[anonymous]");
        } else if (fields.size() >= 2 && fields[0] == "Rss:") {
            const qint64 kb = fields[1].toLongLong();
            byName[current] += kb;
            total += kb;
        } else if (fields.size() >= 2 && fields[0] == "Anonymous:") {
            anonymous += fields[1].toLongLong();
        }
    }
    std::printf("RSS %.1f MB (%.1f MB anonymous; goal under 160 MB); largest mappings:\n", total / 1024.0,
                anonymous / 1024.0);
    std::vector<std::pair<qint64, QString>> sorted;
    for (const auto &[name, kb] : byName)
        sorted.emplace_back(kb, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < sorted.size() && i < 12; ++i)
        std::printf("  %7.1f MB  %s\n", sorted[i].first / 1024.0, qPrintable(sorted[i].second));
}

}

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--bare") {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(400, 300);
        window.show();
        return app.exec();
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString here = QCoreApplication::applicationDirPath();
    const QString program = args.size() > 1 ? args[1] : QDir(here).filePath(QStringLiteral("../Sources/quibcrest"));
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !QFileInfo(program).isExecutable()) {
        std::fprintf(stderr, "usage: DISPLAY=:N StartupBench [program] [runs]\n");
        return 2;
    }

    std::vector<double> bare, notch, console;
    qint64 lastPid = 0;
    for (int run = 0; run < runs; ++run) {
        {
            QProcess process;
            const Times times = watch(process, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare")},
                                      QProcessEnvironment::systemEnvironment(), true, 10000);
            if (times.console)
                bare.push_back(*times.console);
            stop(process);
        }
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        const QString runtime = home.filePath(QStringLiteral(".runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.remove(QStringLiteral("QUIBCREST_DEMO"));
        QProcess process;
        const Times times = watch(process, program, {}, env, false, 15000);
        if (times.notch)
            notch.push_back(*times.notch);
        if (times.console)
            console.push_back(*times.console);
        if (run == runs - 1) {
            QThread::sleep(10);
            lastPid = times.pid;
            memory(lastPid);
        }
        stop(process);
    }
    const double b = median(bare);
    std::printf("bare Qt window: %.0f ms\n", b);
    std::printf("first notch window: %.0f ms (%.2fx; goal within 1.5x)\n", median(notch), b > 0 ? median(notch) / b : 0);
    std::printf("console window: %.0f ms (%.2fx)\n", median(console), b > 0 ? median(console) / b : 0);
    return 0;
}
