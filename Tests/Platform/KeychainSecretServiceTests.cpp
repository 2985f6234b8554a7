#include "Platform/KeychainItem.h"
#include "Platform/SecretServiceKeychain.h"

#include "Support/Installed.h"
#include "Support/PrivateKeyring.h"
#include "Support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Keychain;
using namespace std::chrono_literals;

namespace {

struct EnvScope
{
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved;
    void set(const char *name, const QByteArray &value)
    {
        saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qunsetenv(name);
    }
    ~EnvScope()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
};

NewItem newItem(const QString &service, const QString &account, const QByteArray &data)
{
    NewItem item;
    item.service = service;
    item.account = account;
    item.data = data;
    return item;
}

// Every operation of a backend that cannot reach a Secret Service: absent and failure, fast.
void expectEverythingUnavailable(SecretServiceKeychain &keychain)
{
    const Query query = Query::byService("quibcrest-test", QStringLiteral("quibcrest"));
    EXPECT_EQ(keychain.find(query).status, notAvailable);
    EXPECT_TRUE(keychain.find(query).items.empty());
    for (bool interactive : {false, true}) {
        const DataResult read = keychain.read(query, interactive);
        EXPECT_EQ(read.status, notAvailable);
        EXPECT_FALSE(read.data);
        EXPECT_EQ(keychain.read(Query::byReference("/org/freedesktop/secrets/collection/login/1"), interactive).status,
                  notAvailable);
        EXPECT_EQ(keychain.add(newItem("quibcrest-test", "quibcrest", "x"), interactive), notAvailable);
        EXPECT_EQ(keychain.update(query, "x", interactive), notAvailable);
        EXPECT_EQ(keychain.remove(query, interactive), notAvailable);
    }
}

} // namespace

TEST(SecretServiceKeychain, WithNoSessionBusReadsAreAbsentAndWritesFailQuickly)
{
    QTemporaryDir dir;
    EnvScope env;
    env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("no-bus-here").toUtf8());
    env.unset("DISPLAY"); // no autolaunch of a bus either

    QElapsedTimer timer;
    timer.start();
    SecretServiceKeychain keychain;
    expectEverythingUnavailable(keychain);

    // The layer above: absent, false, and the one throwing lookup.
    ScopedBackend scope(std::make_shared<SecretServiceKeychain>());
    EXPECT_FALSE(KeychainItem::newest("quibcrest-test"));
    EXPECT_FALSE(KeychainItem::read("quibcrest-test", QStringLiteral("quibcrest")));
    EXPECT_FALSE(KeychainItem::store("quibcrest-test", "quibcrest", "value"));
    EXPECT_FALSE(KeychainItem::remove("quibcrest-test", "quibcrest"));
    try {
        KeychainItem::lookup("quibcrest-test", "quibcrest");
        ADD_FAILURE() << "lookup did not throw";
    } catch (const KeychainError &error) {
        EXPECT_EQ(error.status(), notAvailable);
    }

    // Other threads meet the same answer.
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&keychain, &wrong] {
            if (keychain.read(Query::byService("quibcrest-test"), false).status != notAvailable)
                ++wrong;
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(timer.elapsed(), 3000);
}

TEST(SecretServiceKeychain, ABusThatNeverAnswersEndsAtTheTimeLimit)
{
    // A socket that accepts connections (into its backlog) and never says a word.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("silent-bus").toUtf8();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 16), 0);

    EnvScope env;
    env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
    SecretServiceKeychain keychain({.timeLimit = 300ms, .interactiveTimeLimit = 400ms});

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(keychain.find(Query::byService("quibcrest-test")).status, notAvailable);
    EXPECT_LT(timer.elapsed(), 2000);
    timer.restart();
    EXPECT_EQ(keychain.read(Query::byService("quibcrest-test"), true).status, notAvailable);
    EXPECT_EQ(keychain.add(newItem("quibcrest-test", "quibcrest", "x"), false), notAvailable);
    EXPECT_LT(timer.elapsed(), 3000);
    ::close(listener);
}

// ---- Without any session bus -------------------------------------------------------------

namespace {
const char *const noBusFlag = "QUIBCREST_KEYCHAIN_NO_BUS";
}

// Outside a desktop session GLib would "autolaunch" a bus through `dbus-launch` at every
// look-up. The test program runs again with no bus address, an empty runtime folder and a
// display (GLib autolaunches only with one), and a `dbus-launch` first on PATH that writes
// down each start.
TEST(SecretServiceKeychain, WithoutASessionBusLookUpsAreAbsentAndNoBusIsLaunched)
{
    const Query query = Query::byService("quibcrest-test", QStringLiteral("quibcrest"));
    if (qEnvironmentVariableIsSet(noBusFlag)) {
        ASSERT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        SecretServiceKeychain keychain;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(keychain.find(query).status, notAvailable);
            EXPECT_FALSE(keychain.read(query, true).data);
            EXPECT_EQ(keychain.add(newItem("quibcrest-test", "quibcrest", "x"), true), notAvailable);
        }
        ScopedBackend scope(std::make_shared<SecretServiceKeychain>());
        EXPECT_FALSE(KeychainItem::newest("quibcrest-test"));
        EXPECT_EQ(KeychainItem::read("quibcrest-test", QStringLiteral("quibcrest")), std::nullopt);
        return;
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")) && QDir().mkpath(dir.filePath("run")));
    QFile::setPermissions(dir.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString launches = dir.filePath("launches");
    QFile fake(dir.filePath("bin/dbus-launch"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho \"$*\" >> \"$QUIBCREST_LAUNCHES\"\nexit 1\n");
    fake.close();
    fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("DISPLAY", ":97");
    environment.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    environment.insert("PATH", dir.filePath("bin") + ":" + environment.value("PATH", "/usr/bin:/bin"));
    environment.insert("QUIBCREST_LAUNCHES", launches);
    environment.insert(noBusFlag, "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SecretServiceKeychain.WithoutASessionBusLookUpsAreAbsentAndNoBusIsLaunched"});
    ASSERT_TRUE(child.waitForFinished(120'000)) << "the inner run did not end";
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    QFile log(launches);
    EXPECT_FALSE(log.exists()) << "dbus-launch was started: " << (log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : "");
}

// ---- Against a real Secret Service ---------------------------------------------------------
//
// Runs only where the packages dbus-daemon (dbus-run-session) and gnome-keyring
// (gnome-keyring-daemon) are installed; skipped otherwise (see Support/PrivateKeyring.h).

namespace {
const char *const liveFlag = "QUIBCREST_KEYCHAIN_LIVE";
const QString liveService = QStringLiteral("quibcrest-live-test");

void exerciseTheRealService()
{
    SecretServiceKeychain keychain;
    const Query mine = Query::byService(liveService, QStringLiteral("quibcrest"));

    ASSERT_EQ(keychain.find(Query::byService(liveService)).status, itemNotFound);
    ASSERT_EQ(keychain.add(newItem(liveService, "quibcrest", "s\xC3\xAB" "cret-1"), false), success);
    EXPECT_EQ(keychain.add(newItem(liveService, "quibcrest", "again"), false), duplicateItem);

    const FindResult found = keychain.find(mine);
    ASSERT_EQ(found.status, success);
    ASSERT_EQ(found.items.size(), 1u);
    const Item item = found.items.front();
    EXPECT_EQ(item.service, liveService);
    EXPECT_EQ(item.account, "quibcrest");
    EXPECT_EQ(item.label, liveService);
    EXPECT_TRUE(item.attributes.isEmpty()) << item.attributes.keys().join(",").toStdString();
    ASSERT_TRUE(item.modifiedAt);
    EXPECT_LE(qAbs(item.modifiedAt->secsTo(QDateTime::currentDateTimeUtc())), 60);
    ASSERT_TRUE(item.persistentRef);
    EXPECT_TRUE(item.persistentRef->startsWith("/org/freedesktop/secrets/")) << item.persistentRef->constData();

    EXPECT_EQ(keychain.read(Query::byReference(*item.persistentRef), false).data, QByteArray("s\xC3\xAB" "cret-1"));
    EXPECT_EQ(keychain.read(mine, false).data, QByteArray("s\xC3\xAB" "cret-1"));
    EXPECT_EQ(keychain.read(Query::byService(liveService, QStringLiteral("nobody")), false).status, itemNotFound);
    EXPECT_EQ(keychain.read(Query::byReference("/org/freedesktop/secrets/collection/login/999999"), false).status, itemNotFound);
    EXPECT_EQ(keychain.read(Query::byReference("memory:1"), false).status, invalidParameter);

    // Bytes that are not text survive, and a read from another thread works.
    const QByteArray binary("\x00\xff\xfe\x01", 4);
    ASSERT_EQ(keychain.update(mine, binary, false), success);
    DataResult fromThread;
    std::thread([&] { fromThread = keychain.read(mine, false); }).join();
    EXPECT_EQ(fromThread.status, success);
    EXPECT_EQ(fromThread.data, binary);
    EXPECT_EQ(keychain.update(Query::byService(liveService, QStringLiteral("nobody")), "x", false), itemNotFound);
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 5; ++i) {
                if (keychain.read(mine, false).data != binary)
                    ++wrong;
            }
        });
    for (auto &reader : readers)
        reader.join();
    EXPECT_EQ(wrong, 0) << "reads from several threads at once";

    // Extra attributes go in and match.
    NewItem tagged = newItem(liveService, "other", "tagged");
    tagged.attributes = {{"kind", "cookie"}};
    tagged.label = "Tagged item";
    ASSERT_EQ(keychain.add(tagged, false), success);
    Query byKind = Query::byService(liveService);
    byKind.attributes = {{"kind", "cookie"}};
    const FindResult kind = keychain.find(byKind);
    ASSERT_EQ(kind.items.size(), 1u);
    EXPECT_EQ(kind.items.front().account, "other");
    EXPECT_EQ(kind.items.front().label, "Tagged item");
    EXPECT_EQ(kind.items.front().attributes.value("kind"), "cookie");
    EXPECT_EQ(keychain.find(Query::byService(liveService)).items.size(), 2u);

    // The layer above, on this backend.
    {
        ScopedBackend scope(std::make_shared<SecretServiceKeychain>());
        EXPECT_TRUE(KeychainItem::store(liveService, "item", "first"));
        EXPECT_TRUE(KeychainItem::store(liveService, "item", "second"));
        EXPECT_EQ(KeychainItem::read(liveService, QStringLiteral("item")), QStringLiteral("second"));
        EXPECT_EQ(KeychainItem::lookup(liveService, "item"), QStringLiteral("second"));
        EXPECT_EQ(KeychainItem::lookup(liveService, "missing"), std::nullopt);
        EXPECT_EQ(KeychainItem::read(liveService, QStringLiteral("quibcrest")), std::nullopt) << "not UTF-8";
        ASSERT_TRUE(KeychainItem::newest(liveService, QStringLiteral("item")));
        EXPECT_TRUE(KeychainItem::remove(liveService, "item"));
        EXPECT_FALSE(KeychainItem::remove(liveService, "item"));
        EXPECT_EQ(KeychainItem::read(liveService, QStringLiteral("item")), std::nullopt);
    }

    // A locked keyring: finds still answer, quiet reads are refused at once, and a prompt
    // that nobody can answer ends in a refusal instead of a hang.
    ASSERT_EQ(keychain.lockAll(), success);
    const FindResult whileLocked = keychain.find(mine);
    EXPECT_EQ(whileLocked.status, success);
    ASSERT_EQ(whileLocked.items.size(), 1u);
    EXPECT_EQ(whileLocked.items.front().service, liveService);
    EXPECT_EQ(whileLocked.items.front().persistentRef, item.persistentRef);
    QElapsedTimer timer;
    timer.start();
    const DataResult quiet = keychain.read(mine, false);
    EXPECT_EQ(quiet.status, interactionNotAllowed);
    EXPECT_FALSE(quiet.data);
    EXPECT_EQ(keychain.update(mine, "x", false), interactionNotAllowed);
    EXPECT_EQ(keychain.remove(mine, false), interactionNotAllowed);
    EXPECT_EQ(keychain.add(newItem(liveService, "third", "x"), false), interactionNotAllowed);
    EXPECT_LT(timer.elapsed(), 3000);

    SecretServiceKeychain impatient({.timeLimit = 5s, .interactiveTimeLimit = 3s});
    timer.restart();
    const DataResult prompted = impatient.read(mine, true);
    EXPECT_TRUE(isRefusal(prompted.status)) << statusName(prompted.status).toStdString();
    EXPECT_FALSE(prompted.data);
    EXPECT_LT(timer.elapsed(), 10000);
}
} // namespace

TEST(SecretServiceKeychain, StoresReadsAndDeletesInARealSecretService)
{
    if (Testing::insidePrivateKeyring(liveFlag)) {
        if (!HasFailure())
            exerciseTheRealService();
        return;
    }
    Testing::runInPrivateKeyring(liveFlag, QStringLiteral("SecretServiceKeychain.StoresReadsAndDeletesInARealSecretService"));
}
