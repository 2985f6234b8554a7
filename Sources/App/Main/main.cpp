#include "App/QuitSequence.h"
#include "App/Views/AppDelegate.h"
#include "App/Views/DesktopQuit.h"
#include "Platform/AppInfo.h"
#include "Platform/Runtime.h"
#include "Providers/WebSession/WebEngineProcess.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    // The web consoles' engine, loaded later, needs no sandbox when running as root; set now so
    // that every child of the program sees the same environment.
    WebEngineProcess::prepare();
    // The notch needs global placement, stacking and the pointer of every window, which only
    // X11 gives: a Wayland session runs the program through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(AppInfo::executable));
    QApplication::setDesktopFileName(QString::fromLatin1(AppInfo::executable)); // its desktop entry

    QuitSequence quit;
    DesktopQuit::attach(quit, app);
    // The autostart entry marks a start at login; any other start is the user's.
    const bool atLogin = QApplication::arguments().contains(QStringLiteral("--autostart"));
    AppDelegate delegate(quit, atLogin ? AppDelegate::StartedBy::login : AppDelegate::StartedBy::user);
    // Under the test runner the program builds nothing: its tests start the delegate themselves,
    // with fakes at its edges.
    if (!Runtime::isUnderTest())
        QTimer::singleShot(0, &delegate, &AppDelegate::startUp);
    return app.exec();
}
