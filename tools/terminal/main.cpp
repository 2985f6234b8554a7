// One terminal window running the user's shell, for looking at the emulator by hand:
//   build/tools/terminal [program [arguments…]]
// The window closes when the program ends.

#include "Platform/Terminal/Views/TerminalView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <cstdio>
#include <system_error>

// Fills a process spec from the command line or the environment, starts it in a terminal view and
// runs the event loop. The view's signals then drive the window: one renames it, the other ends
// the loop. Both are connected before the process starts, so an early signal is not missed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    TerminalProcessSpec spec;
    const QStringList arguments = app.arguments().mid(1);
    if (!arguments.isEmpty()) {
        // With "terminal ls -l", the program is ls and its only argument is -l.
        spec.program = arguments.first();
        spec.arguments = arguments.mid(1);
    } else {
        spec.program = qEnvironmentVariable("SHELL", QStringLiteral("/bin/bash"));
        // A login shell, as a terminal window starts it.
        spec.argv0 = u'-' + QFileInfo(spec.program).fileName();
    }
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &name : system.keys())
        spec.environment.insert(name, system.value(name));
    // Set after the copy, so these win over inherited values.
    spec.environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    spec.environment.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
    spec.workingDirectory = QDir::homePath();

    TerminalView view;
    view.setWindowTitle(QFileInfo(spec.program).fileName());
    view.resize(view.sizeHint());
    QObject::connect(&view, &TerminalView::titleChanged, &view, [&view](const QString &title) {
        // An empty title leaves the previous one standing.
        if (!title.isEmpty())
            view.setWindowTitle(title);
    });
    QObject::connect(&view, &TerminalView::processExited, &app, &QApplication::quit);
    try {
        view.startProcess(spec);
    } catch (const std::system_error &error) {
        std::fprintf(stderr, "terminal: cannot start %s: %s\n", qPrintable(spec.program), error.what());
        return 1;
    }
    view.show();
    const int status = app.exec();
    // Also reached when the window is closed while the program still runs.
    view.closeProcess();
    return status;
}
