/*
 * Joins the application's quit paths and the session manager's commit request to one quit
 * sequence, at most once per sequence.
 */
#include "App/Views/DesktopQuit.h"

#include "App/QuitSequence.h"

#include <QGuiApplication>
#include <QSessionManager>

void DesktopQuit::attach(QuitSequence &quit, QGuiApplication &application)
{
    if (!quit.attach(application))
        return;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &quit, [&quit](QSessionManager &manager) {
        bool granted = false;
        const bool goOn = quit.commitData([&manager, &granted] {
            granted = manager.allowsInteraction();
            return granted;
        });
        // `granted` stays false when commitData never calls the lambda, and then there is no
        // interaction to release.
        if (granted)
            manager.release();
        if (!goOn)
            manager.cancel();
    }, Qt::DirectConnection);
}
