#include "App/AppInfo.h"
#include "App/QuitSequence.h"
#include "App/Views/AppDelegate.h"
#include "Providers/WebSession/WebEngineProcess.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    // Before the application exists: the web consoles' engine needs a shared GL context, and no
    // sandbox when running as root.
    WebEngineProcess::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(AppInfo::executable));
    QApplication::setApplicationDisplayName(QString::fromLatin1(AppInfo::name));
    QApplication::setDesktopFileName(QString::fromLatin1(AppInfo::executable)); // its desktop entry

    QuitSequence quit;
    quit.attach(app);
    AppDelegate delegate(quit);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
