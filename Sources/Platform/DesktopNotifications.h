#pragma once

#include "Platform/UserNotifying.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

// Notifications shown by the desktop's notification service (org.freedesktop.Notifications
// on the session bus). Posting again under an identifier replaces that notification while it
// is shown. When the service does not answer (no bus, no service, an error, or no answer in
// time) the fallback shows the notification instead. Posting never waits. Main thread.
class DesktopNotifications : public QObject, public UserNotifying
{
    Q_OBJECT
public:
    using Fallback = std::function<void(const UserNotification &notification)>;

    static constexpr std::chrono::milliseconds defaultAnswerTime{5000};

    // On the session bus.
    explicit DesktopNotifications(Fallback fallback, QObject *parent = nullptr);
    DesktopNotifications(const QDBusConnection &bus, Fallback fallback,
                         std::chrono::milliseconds answerTime = defaultAnswerTime, QObject *parent = nullptr);

    void post(const UserNotification &notification) override;

private slots:
    void notificationClosed(uint id, uint reason);

private:
    void send(const UserNotification &notification);
    // The service's id, or absent with the error when it did not answer.
    void answered(const UserNotification &notification, std::optional<uint> id, const QString &error);

    QDBusConnection m_bus;
    Fallback m_fallback;
    std::chrono::milliseconds m_answerTime;
    QHash<QString, uint> m_shown; // identifier to the service's id, while shown
    // Identifiers whose call has not been answered yet, with the newest notification posted
    // meanwhile under the same identifier: it is sent once the service's id is known.
    QHash<QString, std::optional<UserNotification>> m_pending;
};
