#include "App/AppInfo.h"
#include "App/QuitSequence.h"
#include "App/Views/AppDelegate.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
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
