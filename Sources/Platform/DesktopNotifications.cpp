/*
 * Sends user notifications to the desktop's notification service over D-Bus without blocking, and
 * hands them to the fallback when the call fails. A post goes through send to an asynchronous
 * Notify call, whose outcome reaches answered on a later turn of the event loop. One call per
 * identifier is in flight at a time, because the id the service returns is what lets the next post
 * replace the notification on screen.
 */
#include "Platform/DesktopNotifications.h"

#include "Platform/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString applicationName = QStringLiteral("Quibcrest");
// The icon the installed program brings to the hicolor theme.
const QString applicationIcon = QStringLiteral("quibcrest");
}

DesktopNotifications::DesktopNotifications(Fallback fallback, QObject *parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), std::move(fallback), defaultAnswerTime, parent)
{
}

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, Fallback fallback,
                                           std::chrono::milliseconds answerTime, QObject *parent)
    : QObject(parent), m_bus(bus), m_fallback(std::move(fallback)), m_answerTime(answerTime)
{
    // A closed notification's id is not reused for the next one under its identifier.
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

void DesktopNotifications::post(const UserNotification &notification)
{
    // While a call is in flight only the newest post is kept: if A, B and C come before A's reply,
    // C overwrites B and is sent with A's id.
    const auto pending = m_pending.find(notification.identifier);
    if (pending != m_pending.end()) {
        *pending = notification;
        return;
    }
    send(notification);
}

void DesktopNotifications::send(const UserNotification &notification)
{
    // Marks the identifier as in flight with nothing waiting; this must precede both ways out
    // below.
    m_pending.insert(notification.identifier, std::nullopt);
    if (!m_bus.isConnected()) {
        // A call on a bus that is not there would never report back.
        QMetaObject::invokeMethod(
            this, [this, notification] { answered(notification, std::nullopt, m_bus.lastError().name()); },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // An id of 0 asks for a new notification; -1 leaves the display time to the service.
    call << applicationName << m_shown.value(notification.identifier, 0u) << applicationIcon << notification.title
         << notification.body << QStringList() << QVariantMap() << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, int(m_answerTime.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notification](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError())
            answered(notification, std::nullopt, reply.error().name());
        else
            answered(notification, reply.value(), QString());
    });
}

void DesktopNotifications::answered(const UserNotification &notification, std::optional<uint> id, const QString &error)
{
    // Taken out before send below, which enters the identifier afresh.
    const std::optional<UserNotification> newer = m_pending.take(notification.identifier);
    if (id) {
        m_shown.insert(notification.identifier, *id);
    } else {
        qCInfo(Log::usage(), "notifications: the notification service did not answer (%s); using the fallback",
               qPrintable(error));
        if (m_fallback)
            m_fallback(notification);
    }
    // Runs after a failure too, so the newer notification gets its own attempt.
    if (newer)
        send(*newer);
}

void DesktopNotifications::notificationClosed(uint id, uint)
{
    m_shown.removeIf([id](const auto &entry) { return entry.value() == id; });
}

#include "moc_DesktopNotifications.cpp"
