#include "Platform/KeychainItem.h"
#include "Platform/SecretServiceKeychain.h"

#include "TestSupport/Installed.h"
#include "TestSupport/PrivateKeyring.h"
#include "TestSupport/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <future>
#include <map>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace KeychainSecretServiceTests {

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

// Time limits that pass only when the test says so. Safe from any thread.
class ManualTimeLimits final : public SecretServiceKeychain::TimeLimits
{
public:
    Async::Registration arm(std::chrono::milliseconds limit, std::function<void()> expire) override
    {
        std::lock_guard lock(m_lock);
        const quint64 id = m_nextId++;
        m_armed.emplace(id, Entry{limit, m_elapsed + limit, std::move(expire)});
        m_changed.notify_all();
        return Async::Registration([this, id] {
            std::function<void()> dropped; // destroyed outside the lock
            std::lock_guard lock(m_lock);
            if (auto found = m_armed.find(id); found != m_armed.end()) {
                dropped = std::move(found->second.expire);
                m_armed.erase(found);
            }
        });
    }

    // Moves time on by `by`: every limit that passes expires, in due order.
    void advance(std::chrono::milliseconds by)
    {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(m_lock);
            m_elapsed += by;
            std::multimap<std::chrono::milliseconds, quint64> order;
            for (const auto &[id, entry] : m_armed)
                if (entry.due <= m_elapsed)
                    order.emplace(entry.due, id);
            for (const auto &[at, id] : order) {
                due.push_back(std::move(m_armed.at(id).expire));
                m_armed.erase(id);
            }
        }
        for (const std::function<void()> &expire : due)
            expire();
    }

    // Whether `count` limits are armed at once (the wait only guards against a hang).
    bool waitUntilArmed(std::size_t count)
    {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_armed.size() >= count; });
    }
    // The limits armed now, as they were asked for, oldest first.
    std::vector<std::chrono::milliseconds> armed()
    {
        std::lock_guard lock(m_lock);
        std::vector<std::chrono::milliseconds> limits;
        for (const auto &[id, entry] : m_armed)
            limits.push_back(entry.limit);
        return limits;
    }

private:
    struct Entry
    {
        std::chrono::milliseconds limit;
        std::chrono::milliseconds due;
        std::function<void()> expire;
    };

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::map<quint64, Entry> m_armed;
    std::chrono::milliseconds m_elapsed{0};
    quint64 m_nextId = 1;
};

// A keychain call on a thread of its own, since it blocks its caller.
template<typename F>
auto onItsOwnThread(F call)
{
    return std::async(std::launch::async, std::move(call));
}

template<typename T>
bool hasEnded(const std::future<T> &call)
{
    return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What a call came to, once it ended without any more time passing. The wait only guards
// against a hang: past it, every limit passes so that the call ends and the test can report.
template<typename T>
T outcomeOf(std::future<T> &call, ManualTimeLimits &limits)
{
    if (call.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the call waits for a time limit that has not passed";
        limits.advance(std::chrono::hours(24));
    }
    return call.get();
}

NewItem newItem(const QString &service, const QString &account, const QByteArray &data)
{
    NewItem item;
    item.service = service;
    item.account = account;
    item.data = data;
    return item;
}

// A socket that accepts connections (into its backlog) and never says a word.
class SilentBus
{
public:
    SilentBus()
    {
        const QByteArray path = m_dir.filePath("silent-bus").toUtf8();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0
            && ::listen(m_listener, 16) == 0)
            m_address = "unix:path=" + path;
    }
    SilentBus(const SilentBus &) = delete;
    SilentBus &operator=(const SilentBus &) = delete;
    ~SilentBus()
    {
        if (m_listener >= 0)
            ::close(m_listener);
    }
    bool isListening() const { return !m_address.isEmpty(); }
    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    int m_listener = -1;
    QByteArray m_address;
};

// Every operation of a backend that cannot reach a Secret Service: absent and failure.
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

// Each operation, on the backend and through the layer above, with no bus to reach.
void expectNoBusReached(const std::shared_ptr<ManualTimeLimits> &limits)
{
    SecretServiceKeychain keychain({.timeLimits = limits});
    expectEverythingUnavailable(keychain);

    // The layer above: absent, false, and the one throwing lookup.
    ScopedBackend scope(std::make_shared<SecretServiceKeychain>(SecretServiceKeychain::Options{.timeLimits = limits}));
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
}
} // namespace

// Every answer comes at once: no time limit passes while the test runs.
TEST(SecretServiceKeychain, WithNoSessionBusReadsAreAbsentAndWritesFailAtOnce)
{
    QTemporaryDir dir;
    EnvScope env;
    env.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("no-bus-here").toUtf8());
    env.unset("DISPLAY"); // no autolaunch of a bus either
    const auto limits = std::make_shared<ManualTimeLimits>();
    auto call = onItsOwnThread([limits] { expectNoBusReached(limits); });
    outcomeOf(call, *limits);
}

TEST(SecretServiceKeychain, ABusThatNeverAnswersEndsAtTheTimeLimit)
{
    SilentBus bus;
    ASSERT_TRUE(bus.isListening());
    EnvScope env;
    env.set("DBUS_SESSION_BUS_ADDRESS", bus.address());
    const auto limits = std::make_shared<ManualTimeLimits>();
    SecretServiceKeychain keychain({.timeLimit = 300ms, .interactiveTimeLimit = 400ms, .timeLimits = limits});

    // Each call waits on the silent bus until exactly its own limit passes.
    const struct
    {
        const char *name;
        std::function<Status()> call;
        std::chrono::milliseconds limit;
    } rows[] = {
        {"find", [&] { return keychain.find(Query::byService("quibcrest-test")).status; }, 300ms},
        {"prompted read", [&] { return keychain.read(Query::byService("quibcrest-test"), true).status; }, 400ms},
        {"quiet add", [&] { return keychain.add(newItem("quibcrest-test", "quibcrest", "x"), false); }, 300ms},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto call = onItsOwnThread(row.call);
        ASSERT_TRUE(limits->waitUntilArmed(1));
        EXPECT_EQ(limits->armed(), std::vector<std::chrono::milliseconds>{row.limit});
        limits->advance(row.limit - 1ms);
        EXPECT_FALSE(hasEnded(call)) << "ended before its limit";
        limits->advance(1ms);
        EXPECT_EQ(outcomeOf(call, *limits), notAvailable);
    }
}

// The same on real time: the limit ends the wait (the guard is far beyond it).
TEST(SecretServiceKeychain, RealTimeLimitsEndTheWaitToo)
{
    SilentBus bus;
    ASSERT_TRUE(bus.isListening());
    EnvScope env;
    env.set("DBUS_SESSION_BUS_ADDRESS", bus.address());
    SecretServiceKeychain keychain({.timeLimit = 100ms, .interactiveTimeLimit = 100ms});
    auto call = onItsOwnThread([&] { return keychain.read(Query::byService("quibcrest-test"), true).status; });
    ASSERT_EQ(call.wait_for(60s), std::future_status::ready) << "the time limit never passed";
    EXPECT_EQ(call.get(), notAvailable);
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
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(keychain.add(newItem(liveService, "quibcrest", "s\xC3\xAB" "cret-1"), false), success);
    EXPECT_EQ(keychain.add(newItem(liveService, "quibcrest", "again"), false), duplicateItem);

    const FindResult found = keychain.find(mine);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(found.status, success);
    ASSERT_EQ(found.items.size(), 1u);
    const Item item = found.items.front();
    EXPECT_EQ(item.service, liveService);
    EXPECT_EQ(item.account, "quibcrest");
    EXPECT_EQ(item.label, liveService);
    EXPECT_TRUE(item.attributes.isEmpty()) << item.attributes.keys().join(",").toStdString();
    ASSERT_TRUE(item.modifiedAt);
    EXPECT_EQ(item.modifiedAt->timeSpec(), Qt::UTC);
    // The service keeps whole seconds.
    EXPECT_GE(item.modifiedAt->toSecsSinceEpoch(), before);
    EXPECT_LE(item.modifiedAt->toSecsSinceEpoch(), after);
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

    // A locked keyring: finds still answer, quiet calls are refused without waiting for any
    // time limit, and a prompt that nobody can answer ends in a refusal instead of a hang.
    ASSERT_EQ(keychain.lockAll(), success);
    const FindResult whileLocked = keychain.find(mine);
    EXPECT_EQ(whileLocked.status, success);
    ASSERT_EQ(whileLocked.items.size(), 1u);
    EXPECT_EQ(whileLocked.items.front().service, liveService);
    EXPECT_EQ(whileLocked.items.front().persistentRef, item.persistentRef);
    const auto limits = std::make_shared<ManualTimeLimits>();
    SecretServiceKeychain quietly({.timeLimits = limits});
    auto quiet = onItsOwnThread([&] {
        const DataResult read = quietly.read(mine, false);
        return std::vector<Status>{read.data ? success : read.status, quietly.update(mine, "x", false),
                                   quietly.remove(mine, false), quietly.add(newItem(liveService, "third", "x"), false)};
    });
    EXPECT_EQ(outcomeOf(quiet, *limits), std::vector<Status>(4, interactionNotAllowed));

    // Whether the prompt fails at once or stays open until its limit, it ends in a refusal.
    SecretServiceKeychain impatient({.timeLimit = 5s, .interactiveTimeLimit = 3s});
    const DataResult prompted = impatient.read(mine, true);
    EXPECT_TRUE(isRefusal(prompted.status)) << statusName(prompted.status).toStdString();
    EXPECT_FALSE(prompted.data);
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

} // namespace KeychainSecretServiceTests
