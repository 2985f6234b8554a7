// How much of a core the program takes while a local model generates: with its notch folded
// alone, or with the console open as a user's own start opens it (the first project's
// terminals running).
// Starts the fake LM Studio (bench/FakeLMStudio, whose "qwen3-8b" generates 8 s of every 12)
// and the program connected to it, both in a scratch home, on the X display in DISPLAY with
// the pointer away from the notch; lets the program settle, then reads its CPU time from
// /proc/<pid>/stat over the measuring time and prints it as a share of one core. The goal is
// under 1 %.
//
//   DISPLAY=:N NotchIdleBench [seconds, 30] [program, ../Sources/quibcrest beside this one] [--console]
//
// It starts as at login ("--autostart") and closes the console window through the window
// manager, so the notch is all it shows; with "--console" it starts as a user does, with one
// project, and the console stays open on its terminal.
// The program runs in a process namespace of its own (through unshare, where there is one),
// so it neither sees nor asks to quit another running copy, and on a session bus of its own,
// as on a desktop (without one, every keychain look-up starts a bus anew) but apart from the
// caller's keychain.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <csignal>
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
    // The fields after the name, which may hold spaces, start after its closing parenthesis.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return fields[11].toLongLong() + fields[12].toLongLong(); // utime, stime
}

// The process unshare started in the new namespace, by its pid outside.
std::optional<qint64> onlyChild(qint64 pid)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray children = file.readAll().trimmed();
            if (!children.isEmpty())
                return children.split(' ').first().toLongLong();
        }
        QThread::msleep(50);
    }
    return std::nullopt;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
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

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool console = args.removeAll(QStringLiteral("--console")) > 0;
    const int seconds = args.size() > 1 ? args[1].toInt() : 30;
    const QString here = QCoreApplication::applicationDirPath();
    const QString program = args.size() > 2 ? args[2] : QDir(here).filePath(QStringLiteral("../Sources/quibcrest"));
    const QString fake = QDir(here).filePath(QStringLiteral("FakeLMStudio"));
    if (seconds <= 0 || qEnvironmentVariableIsEmpty("DISPLAY") || !QFileInfo(program).isExecutable() ||
        !QFileInfo(fake).isExecutable()) {
        std::fprintf(stderr, "usage: DISPLAY=:N NotchIdleBench [seconds] [program] [--console]\n"
                             "(needs an X display, the program and FakeLMStudio beside this benchmark)\n");
        return 2;
    }

    QTemporaryDir home;
    const QString logs = home.filePath(QStringLiteral(".lmstudio/server-logs"));
    QDir().mkpath(logs);
    QDir().mkpath(home.filePath(QStringLiteral(".config/quibcrest")));
    const quint16 port = freePort();
    // LM Studio alone is connected, at the fake's address.
    QFile defaults(home.filePath(QStringLiteral(".config/quibcrest/defaults.json")));
    if (!defaults.open(QIODevice::WriteOnly))
        return 1;
    defaults.write(QStringLiteral(R"({"connectedProviders": ["lmstudio"], "seenProviders": ["lmstudio"],)"
                                  R"( "lmstudioEndpoint": "http://127.0.0.1:%1"})")
                       .arg(port)
                       .toUtf8());
    defaults.close();
    if (console) {
        // One project, as after a first start; the console opens on it.
        const QString project = home.filePath(QStringLiteral("project"));
        QDir().mkpath(project);
        QDir().mkpath(home.filePath(QStringLiteral(".quibdeck")));
        QFile workspaces(home.filePath(QStringLiteral(".quibdeck/workspaces.json")));
        if (!workspaces.open(QIODevice::WriteOnly))
            return 1;
        workspaces.write(QStringLiteral(R"({"version": "1.1", "activeWorkspace": "default", "workspaces": {"default": )"
                                        R"({"name": "Default Workspace", "projects": [{"path": "%1", "name": "project"}]}}})")
                             .arg(project)
                             .toUtf8());
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.remove(QStringLiteral("QUIBCREST_DEMO"));
    // A door of its own for later starts, apart from any running copy's.
    const QString runtime = home.filePath(QStringLiteral(".runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!bus.waitForReadyRead(5000)) {
        std::fprintf(stderr, "cannot start a session bus (dbus-daemon)\n");
        stop(bus);
        return 1;
    }
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(bus.readLine().trimmed()));

    QProcess server;
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(fake, {QString::number(port), logs});
    if (!server.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(fake));
        stop(bus);
        return 1;
    }

    QProcess notch;
    notch.setProcessEnvironment(env);
    notch.setStandardOutputFile(home.filePath(QStringLiteral("program.log")));
    notch.setStandardErrorFile(home.filePath(QStringLiteral("program.log")));
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    QStringList command{program};
    if (!console)
        command << QStringLiteral("--autostart");
    if (!unshare.isEmpty())
        notch.start(unshare, QStringList{QStringLiteral("--user"), QStringLiteral("--map-current-user"), QStringLiteral("--pid"),
                                         QStringLiteral("--fork"), QStringLiteral("--kill-child"), QStringLiteral("--mount"),
                                         QStringLiteral("--mount-proc")} +
                                 command);
    else
        notch.start(command.takeFirst(), command);
    if (!notch.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        stop(server);
        stop(bus);
        return 1;
    }
    const std::optional<qint64> pid = unshare.isEmpty() ? std::optional<qint64>(notch.processId()) : onlyChild(notch.processId());
    if (!pid) {
        std::fprintf(stderr, "the program did not start\n");
        stop(notch);
        stop(server);
        stop(bus);
        return 1;
    }

    // Start-up opens the console window as well; for the notch alone it is closed as a user
    // closes it, through the window manager (wmctrl, which needs one running, such as openbox).
    if (!console) {
        const QString wmctrl = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
        bool closed = false;
        for (int attempt = 0; attempt < 40 && !wmctrl.isEmpty() && !closed; ++attempt) {
            QThread::msleep(250);
            closed = QProcess::execute(wmctrl, {QStringLiteral("-c"), QStringLiteral("Quib Deck")}) == 0;
        }
        if (!closed)
            std::fprintf(stderr, "could not close the console window (wmctrl and a window manager): "
                                 "the figure includes it\n");
    }
    // Start-up, the first readings, the log's history and the first generation all settle.
    const int settle = 15;
    std::fprintf(stderr, "settling for %d s, then measuring pid %lld for %d s\n", settle, *pid, seconds);
    QThread::sleep(settle);
    const std::optional<qint64> before = cpuTicks(*pid);
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const std::optional<qint64> after = cpuTicks(*pid);
    const double elapsed = wall.nsecsElapsed() / 1e9;

    if (*pid > 0 && cpuTicks(*pid))
        ::kill(pid_t(*pid), SIGTERM);
    notch.waitForFinished(5000);
    stop(notch);
    stop(server);
    stop(bus);
    if (!before || !after) {
        std::fprintf(stderr, "the program ended during the measurement; its log:\n");
        QFile log(home.filePath(QStringLiteral("program.log")));
        if (log.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "%s\n", log.readAll().right(2000).constData());
        return 1;
    }
    const double cpu = double(*after - *before) / double(::sysconf(_SC_CLK_TCK));
    std::printf("%s, local model generating: %.2f %% of a core (%.2f s CPU in %.1f s; goal under 1 %%)\n",
                console ? "console open" : "folded notch", cpu / elapsed * 100, cpu, elapsed);
    return 0;
}
