/*
 * Turns logind's sleep signal into didWake. The subscription is made once, when shared() first
 * creates the watcher, and lasts as long as the process.
 */
#include "Platform/SleepWatcher.h"

#include <QDBusConnection>

SleepWatcher &SleepWatcher::shared()
{
    static SleepWatcher *watcher = new SleepWatcher; // lives for the process
    return *watcher;
}

SleepWatcher::SleepWatcher()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                    QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                    SLOT(prepareForSleep(bool)));
}

void SleepWatcher::prepareForSleep(bool sleeping)
{
    // The argument is true just before sleep and false after waking.
    if (!sleeping)
        emit didWake();
}

#include "moc_SleepWatcher.cpp"
