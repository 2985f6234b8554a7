/*
 * Asks the session bus to show a path selected in a file manager, and opens its folder once that
 * call has come back as an error.
 */
#include "Platform/Gui/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

void FileManager::reveal(const QString &path)
{
    const QString uri = QUrl::fromLocalFile(path).toString();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{uri} << QString();
    // Worked out now, as the handler runs after this function has returned; /a/b.txt gives /a.
    const QString folder = QFileInfo(path).absolutePath();
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, folder] {
        // Without a file manager that selects items, the folder around it opens.
        if (watcher->isError())
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        // The watcher has no parent to free it, and this runs inside its own signal, so deletion
        // waits.
        watcher->deleteLater();
    });
}
