/*
 * Posts notifications through the client and checks what reaches a notification service on a
 * private bus, or the fallback when no service answers. The fixture holds the bus, a fake service
 * and the list the fallback fills; a test that wants the service there calls startService before
 * client. The service is served from the test's own thread, so its slots run only while the test
 * pumps events. The ids it hands out, from 41 upwards, show whether a notification replaced an
 * earlier one.
 */
#include "Platform/DesktopNotifications.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Installed.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/Testing.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

namespace DesktopNotificationsTests {

using namespace std::chrono_literals;

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

// Just enough of a notification service: records every Notify call and answers with the
// replaced id or a new one, or never answers.
class FakeNotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call
    {
        QString application;
        uint replacesID = 0;
        QString icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    QList<Call> calls;
    bool answers = true;
    uint nextID = 41;

public slots:
    uint Notify(const QString &application, uint replacesID, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        // Recorded before the answers check, so a call that gets no reply is still counted.
        calls.append({application, replacesID, icon, summary, body, actions, hints, timeout});
        if (!answers) {
            setDelayedReply(true); // and never reply
            // Not sent: with a delayed reply Qt ignores the slot's return value.
            return 0;
        }
        // A replaced notification keeps its id and uses up no new one: calls replacing 0, 41 and 0
        // are answered 41, 41 and 42.
        return replacesID ? replacesID : nextID++;
    }
};

// Counts the closing signals that reach a connection.
class ClosedSignalProbe : public QObject
{
    Q_OBJECT
public:
    int received = 0;

public slots:
    // Its signature must match the two unsigned arguments of the signal, the id and the reason, or
    // Qt does not deliver it.
    void closed(uint, uint) { ++received; }
};

UserNotification note(const char *identifier, const char *title, const char *body = "body")
{
    return UserNotification{identifier, "claude", title, body};
}

class DesktopNotificationsTest : public ::testing::Test
{
protected:
    std::unique_ptr<PrivateBus> bus;
    FakeNotificationService service;
    QList<UserNotification> fallenBack;

    void SetUp() override
    {
        QUIB_SKIP_UNLESS_INSTALLED(PrivateBus::isAvailable(), "dbus-daemon (package dbus-daemon)");
        bus = std::make_unique<PrivateBus>();
        ASSERT_TRUE(bus->isRunning());
    }

    void startService()
    {
        // The names "service" and "client" are how other code here finds the same connections
        // again through QDBusConnection(name).
        QDBusConnection connection = bus->connect(QStringLiteral("service"));
        ASSERT_TRUE(connection.isConnected());
        // The object is registered before the name, so nobody who sees the name can call a missing
        // object.
        ASSERT_TRUE(connection.registerObject(objectPath, &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(connection.registerService(serviceName));
    }
    std::unique_ptr<DesktopNotifications> client(std::chrono::milliseconds answerTime = DesktopNotifications::defaultAnswerTime)
    {
        QDBusConnection connection = bus->connect(QStringLiteral("client"));
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(connection.isConnected());
        // The callback keeps a pointer to the fixture, so the client must not outlive it; the
        // tests hold it in a local variable.
        return std::make_unique<DesktopNotifications>(
            connection, [this](const UserNotification &n) { fallenBack.append(n); }, answerTime);
    }
    // Sends the signal from the service's own connection, so startService must have run; the
    // client then sees it come from the owner of the name.
    void closeFromService(uint id)
    {
        QDBusMessage closed = QDBusMessage::createSignal(objectPath, serviceName, QStringLiteral("NotificationClosed"));
        closed << id << uint(2);
        ASSERT_TRUE(QDBusConnection(QStringLiteral("service")).send(closed));
    }
    QList<uint> replacedIDs() const
    {
        QList<uint> ids;
        for (const auto &call : service.calls)
            ids.append(call.replacesID);
        return ids;
    }
};
}

TEST_F(DesktopNotificationsTest, PostsTheNotificationUnderTheApplicationsName)
{
    startService();
    auto notifications = client();
    notifications->post(note("claude.reset.1", "Claude has reset", "Its 5-hour limit is available again."));
    EXPECT_TRUE(service.calls.isEmpty()); // nothing waits for the service

    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 1; }));
    // The reference points into the list and holds while no further call is appended.
    const FakeNotificationService::Call &call = service.calls.first();
    EXPECT_EQ(call.application, "Quibcrest");
    EXPECT_EQ(call.icon, "quibcrest");
    EXPECT_EQ(call.replacesID, 0u);
    EXPECT_EQ(call.summary, "Claude has reset");
    EXPECT_EQ(call.body, "Its 5-hour limit is available again.");
    EXPECT_TRUE(call.actions.isEmpty());
    EXPECT_EQ(call.timeout, -1); // the service's own time
    // Lets pending events run, so a fallback that was wrongly queued would show in the list.
    Testing::drain();
    EXPECT_TRUE(fallenBack.isEmpty());
}

TEST_F(DesktopNotificationsTest, ARepeatedIdentifierReplacesItsNotificationAndOthersStandAlone)
{
    startService();
    auto notifications = client();
    notifications->post(note("claude.80.1", "first"));
    notifications->post(note("claude.80.1", "second")); // before the service answered the first
    notifications->post(note("claude.80.1", "third"));  // the newest one wins
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 2; }));
    notifications->post(note("codex.80.1", "other"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 3; }));
    notifications->post(note("claude.80.1", "fourth"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 4; }));

    // The first call gets 41. "second" is dropped in favour of "third" while that answer is
    // pending, and "third" replaces 41. The other identifier starts from 0 and gets 42, so
    // "fourth" still replaces 41.
    EXPECT_EQ(replacedIDs(), (QList<uint>{0, 41, 0, 41}));
    EXPECT_EQ(service.calls.at(1).summary, "third");
    EXPECT_EQ(service.calls.at(3).summary, "fourth");
    EXPECT_TRUE(fallenBack.isEmpty());
}

TEST_F(DesktopNotificationsTest, AClosedNotificationIsNotReplacedButShownAnew)
{
    startService();
    auto notifications = client();
    ClosedSignalProbe probe;
    ASSERT_TRUE(QDBusConnection(QStringLiteral("client"))
                    .connect(serviceName, objectPath, serviceName, QStringLiteral("NotificationClosed"), &probe,
                             SLOT(closed(uint, uint))));
    notifications->post(note("claude.reset.1", "first"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 1; }));
    closeFromService(41);
    // The client's connection hands the signal to both receivers at once, so once the probe
    // has it, the client has it too: a busy machine may take a while to get there.
    ASSERT_TRUE(Testing::pumpUntil([&] { return probe.received == 1; }));
    notifications->post(note("codex.reset.1", "other"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 2; }));
    Testing::drain();

    notifications->post(note("claude.reset.1", "again"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return service.calls.size() == 3; }));
    // The ids answered are 41, 42 and 43. Had the client kept 41 after it was closed, the last
    // entry would be 41.
    EXPECT_EQ(replacedIDs(), (QList<uint>{0, 0, 0}));
}

TEST_F(DesktopNotificationsTest, WithNoServiceOnTheBusTheFallbackShowsIt)
{
    auto notifications = client();
    const UserNotification alert = note("claude.100.1", "Claude limit reached");
    notifications->post(alert);
    EXPECT_TRUE(fallenBack.isEmpty()); // later, never inside post

    ASSERT_TRUE(Testing::pumpUntil([&] { return !fallenBack.isEmpty(); }));
    EXPECT_EQ(fallenBack, QList<UserNotification>{alert});
}

TEST_F(DesktopNotificationsTest, AServiceThatDoesNotAnswerInTimeLeavesItToTheFallback)
{
    service.answers = false;
    startService();
    // A short limit keeps the test quick; the service receives the call but its reply never comes.
    auto notifications = client(200ms);
    const UserNotification alert = note("claude.100.1", "Claude limit reached");
    notifications->post(alert);

    ASSERT_TRUE(Testing::pumpUntil([&] { return !fallenBack.isEmpty(); }));
    // The call is not repeated after the time runs out.
    EXPECT_EQ(service.calls.size(), 1);
    EXPECT_EQ(fallenBack, QList<UserNotification>{alert});
}

TEST(DesktopNotifications, WithoutABusTheFallbackShowsIt)
{
    const QString name = QStringLiteral("nowhere");
    QList<UserNotification> fallenBack;
    {
        // The inner scope ends the client and the connection copy before the name is disconnected
        // below. The folder is new, so no socket named "none" is in it.
        QTemporaryDir dir;
        const QDBusConnection nowhere =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("none")), name);
        ASSERT_FALSE(nowhere.isConnected());
        DesktopNotifications notifications(nowhere, [&](const UserNotification &n) { fallenBack.append(n); });
        notifications.post(note("claude.reset.1", "Claude has reset"));
        ASSERT_TRUE(Testing::pumpUntil([&] { return !fallenBack.isEmpty(); }, 5s));
    }
    QDBusConnection::disconnectFromBus(name);
    EXPECT_EQ(fallenBack.size(), 1);
}

} // namespace DesktopNotificationsTests

#include "DesktopNotificationsTests.moc"
