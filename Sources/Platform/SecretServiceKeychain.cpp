// GLib's headers use "signals" as a field name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#define SECRET_API_SUBJECT_TO_CHANGE 1 // secret_item_new_for_dbus_path_sync: stable in practice since 0.18
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "Platform/SecretServiceKeychain.h"

#include "Platform/Log.h"

#include <QUtf8StringView>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace Keychain;

namespace {

const char *const genericSchema = "org.freedesktop.Secret.Generic";
const char *const serviceKey = "service";
const char *const accountKey = "account";
const char *const schemaKey = "xdg:schema";

// ---- Owning handles for GLib objects ------------------------------------------------------

template<typename T>
class GObjectRef
{
public:
    GObjectRef() = default;
    explicit GObjectRef(T *adopted) : m_object(adopted) {}
    GObjectRef(const GObjectRef &) = delete;
    GObjectRef &operator=(const GObjectRef &) = delete;
    GObjectRef(GObjectRef &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    GObjectRef &operator=(GObjectRef &&other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~GObjectRef()
    {
        if (m_object)
            g_object_unref(m_object);
    }
    T *get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

class ErrorHolder
{
public:
    ErrorHolder() = default;
    ErrorHolder(const ErrorHolder &) = delete;
    ErrorHolder &operator=(const ErrorHolder &) = delete;
    ~ErrorHolder() { g_clear_error(&m_error); }
    GError **out()
    {
        g_clear_error(&m_error);
        return &m_error;
    }
    const GError *get() const { return m_error; }
    explicit operator bool() const { return m_error != nullptr; }

private:
    GError *m_error = nullptr;
};

struct HashTableDeleter
{
    void operator()(GHashTable *table) const { g_hash_table_unref(table); }
};
using HashTable = std::unique_ptr<GHashTable, HashTableDeleter>;

struct ValueDeleter
{
    void operator()(SecretValue *value) const { secret_value_unref(value); }
};
using Value = std::unique_ptr<SecretValue, ValueDeleter>;

// A list of SecretItem proxies, each owned.
class ItemList
{
public:
    ItemList() = default;
    explicit ItemList(GList *adopted)
    {
        for (GList *link = adopted; link; link = link->next)
            m_items.emplace_back(SECRET_ITEM(link->data));
        g_list_free(adopted);
    }
    void append(GObjectRef<SecretItem> item) { m_items.push_back(std::move(item)); }
    const std::vector<GObjectRef<SecretItem>> &items() const { return m_items; }
    bool empty() const { return m_items.empty(); }

private:
    std::vector<GObjectRef<SecretItem>> m_items;
};

// ---- Time limits ---------------------------------------------------------------------------

// Calls the expiries of time limits when their deadlines pass, from one thread of its own.
// libsecret's blocking calls iterate a private main context, so no timer of the calling
// thread could fire meanwhile.
class Watchdog final : public SecretServiceKeychain::TimeLimits
{
public:
    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    Async::Registration arm(std::chrono::milliseconds limit, std::function<void()> expire) override
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::lock_guard lock(m_lock);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const quint64 id = m_nextId++;
        m_entries.emplace(id, Entry{deadline, std::move(expire)});
        m_wake.notify_one();
        return Async::Registration([this, id] { disarm(id); });
    }

    ~Watchdog() override
    {
        {
            std::lock_guard lock(m_lock);
            m_stopping = true;
            m_wake.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Entry
    {
        std::chrono::steady_clock::time_point deadline;
        std::function<void()> expire;
    };

    Watchdog() = default;

    void disarm(quint64 id)
    {
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(m_lock);
        if (auto found = m_entries.find(id); found != m_entries.end()) {
            dropped = std::move(found->second.expire);
            m_entries.erase(found);
        }
    }

    void run()
    {
        std::unique_lock lock(m_lock);
        while (!m_stopping) {
            if (m_entries.empty()) {
                m_wake.wait(lock);
                continue;
            }
            auto earliest = m_entries.begin()->second.deadline;
            for (const auto &entry : m_entries)
                earliest = std::min(earliest, entry.second.deadline);
            if (std::chrono::steady_clock::now() < earliest) {
                m_wake.wait_until(lock, earliest);
                continue;
            }
            std::vector<std::function<void()>> due;
            const auto now = std::chrono::steady_clock::now();
            for (auto it = m_entries.begin(); it != m_entries.end();) {
                if (it->second.deadline <= now) {
                    due.push_back(std::move(it->second.expire));
                    it = m_entries.erase(it);
                } else {
                    ++it;
                }
            }
            lock.unlock();
            for (const std::function<void()> &expire : due)
                expire();
            due.clear();
            lock.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::map<quint64, Entry> m_entries;
    quint64 m_nextId = 1;
    bool m_stopping = false;
    std::thread m_thread;
};

// One operation's cancellable, cancelled when its time limit passes: a cancellable is the
// one thing all of libsecret's blocking calls honour.
class Deadline
{
public:
    Deadline(SecretServiceKeychain::TimeLimits &limits, std::chrono::milliseconds limit)
        : m_cancellable(g_cancellable_new())
    {
        // The expiry keeps a reference of its own: it may run while this ends.
        std::shared_ptr<GCancellable> held(G_CANCELLABLE(g_object_ref(m_cancellable)), g_object_unref);
        m_expiry = limits.arm(limit, [held] { g_cancellable_cancel(held.get()); });
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;
    ~Deadline()
    {
        m_expiry.reset();
        g_object_unref(m_cancellable);
    }
    GCancellable *cancellable() const { return m_cancellable; }
    bool passed() const { return g_cancellable_is_cancelled(m_cancellable); }

private:
    GCancellable *m_cancellable; // Owned.
    Async::Registration m_expiry;
};

// ---- Conversions -----------------------------------------------------------------------------

HashTable newAttributeTable()
{
    return HashTable(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
}

void insertAttribute(GHashTable *table, const QString &key, const QString &value)
{
    g_hash_table_replace(table, g_strdup(key.toUtf8().constData()), g_strdup(value.toUtf8().constData()));
}

HashTable attributesFor(const Query &query)
{
    HashTable table = newAttributeTable();
    for (auto it = query.attributes.begin(); it != query.attributes.end(); ++it)
        insertAttribute(table.get(), it.key(), it.value());
    insertAttribute(table.get(), QString::fromLatin1(serviceKey), query.service);
    if (query.account)
        insertAttribute(table.get(), QString::fromLatin1(accountKey), *query.account);
    return table;
}

Item itemFrom(SecretItem *proxy, const QString &queriedService)
{
    Item item;
    if (HashTable attributes{secret_item_get_attributes(proxy)}) {
        GHashTableIter iter;
        gpointer key = nullptr;
        gpointer value = nullptr;
        g_hash_table_iter_init(&iter, attributes.get());
        bool sawService = false;
        while (g_hash_table_iter_next(&iter, &key, &value)) {
            const QString name = QString::fromUtf8(static_cast<const char *>(key));
            const QString text = QString::fromUtf8(static_cast<const char *>(value));
            if (name == QLatin1String(serviceKey)) {
                item.service = text;
                sawService = true;
            } else if (name == QLatin1String(accountKey)) {
                item.account = text;
            } else if (name != QLatin1String(schemaKey)) {
                item.attributes.insert(name, text);
            }
        }
        if (!sawService)
            item.service = queriedService;
    } else {
        // A locked item may hide its attributes; it matched the service all the same.
        item.service = queriedService;
    }
    if (gchar *label = secret_item_get_label(proxy)) {
        item.label = QString::fromUtf8(label);
        g_free(label);
    }
    if (const guint64 modified = secret_item_get_modified(proxy); modified > 0)
        item.modifiedAt = QDateTime::fromSecsSinceEpoch(qint64(modified), Qt::UTC);
    if (const gchar *path = g_dbus_proxy_get_object_path(G_DBUS_PROXY(proxy)))
        item.persistentRef = QByteArray(path);
    return item;
}

Value valueFor(const QByteArray &data)
{
    const char *contentType = QUtf8StringView(data).isValidUtf8() ? "text/plain" : "application/octet-stream";
    return Value(secret_value_new(data.constData(), data.size(), contentType));
}

bool isUnreachable(const GError *error)
{
    if (error->domain == G_IO_ERROR || error->domain == G_SPAWN_ERROR)
        return true;
    if (error->domain != G_DBUS_ERROR)
        return false;
    switch (error->code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_NO_REPLY:
    case G_DBUS_ERROR_TIMEOUT:
    case G_DBUS_ERROR_TIMED_OUT:
    case G_DBUS_ERROR_DISCONNECTED:
    case G_DBUS_ERROR_NO_SERVER:
    case G_DBUS_ERROR_NO_NETWORK:
    case G_DBUS_ERROR_BAD_ADDRESS:
    case G_DBUS_ERROR_FILE_NOT_FOUND:
    case G_DBUS_ERROR_IO_ERROR:
    case G_DBUS_ERROR_LIMITS_EXCEEDED:
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SETUP_FAILED:
    case G_DBUS_ERROR_SPAWN_CONFIG_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_PERMISSIONS_INVALID:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID:
    case G_DBUS_ERROR_SPAWN_NO_MEMORY:
        return true;
    default:
        return false;
    }
}

bool isMissingObject(const GError *error)
{
    if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT))
        return true;
    if (error->domain == G_DBUS_ERROR) {
        // Services answer a path that names nothing in different ways.
        return error->code == G_DBUS_ERROR_UNKNOWN_OBJECT || error->code == G_DBUS_ERROR_UNKNOWN_METHOD
            || error->code == G_DBUS_ERROR_UNKNOWN_INTERFACE || error->code == G_DBUS_ERROR_UNKNOWN_PROPERTY;
    }
    return false;
}

} // namespace

Status SecretServiceKeychain::statusOf(const GError *error, Step step, bool timeLimitPassed)
{
    if (step == Step::unlock && (timeLimitPassed || !error))
        return userCancelled; // dismissed by the user, or by libsecret at the time limit
    if (!error)
        return serviceFailure; // an answer without what was asked for
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) // the time limit passed
        return notAvailable;
    if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
        return interactionNotAllowed;
    if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_ALREADY_EXISTS))
        return duplicateItem;
    if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED)
        || g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_AUTH_FAILED))
        return authorizationFailed;
    if (step == Step::byPath && isMissingObject(error))
        return itemNotFound;
    if (isUnreachable(error))
        return notAvailable;
    // A prompt that could not be shown: the keychain needed the user and got none.
    if (step == Step::unlock)
        return interactionNotAllowed;
    if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS))
        return invalidParameter;
    return serviceFailure;
}

// ---- The backend ---------------------------------------------------------------------------

struct SecretServiceKeychain::Private
{
    Options options;
    std::mutex connectionLock;
    GDBusConnection *connection = nullptr; // Owned; kept so every operation shares it.
    std::atomic<bool> reportedUnavailable{false};

    // Where GLib finds the session bus, looked for once: the address in the environment, or
    // the socket $XDG_RUNTIME_DIR/bus. With neither, GLib "autolaunches" a bus through
    // `dbus-launch`, which outside a desktop session fails after starting a process, at every
    // look-up; then there is no bus and no keychain, and nothing is started for it.
    enum class Bus { none, environment, runtimeSocket };
    std::once_flag busLookedFor;
    Bus bus = Bus::none;
    QByteArray runtimeSocket;

    // Whether connecting cannot make GLib start a bus.
    bool hasSessionBus()
    {
        std::call_once(busLookedFor, [this] { bus = findSessionBus(runtimeSocket); });
        // Once the socket is gone, GLib would autolaunch in its place.
        if (bus == Bus::runtimeSocket)
            return g_file_test(runtimeSocket.constData(), G_FILE_TEST_EXISTS);
        return bus != Bus::none;
    }

    static Bus findSessionBus(QByteArray &socket)
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!address.isEmpty()) {
            // An address that only asks for autolaunching names no bus.
            for (const QByteArray &entry : address.split(';')) {
                if (!entry.trimmed().isEmpty() && !entry.trimmed().startsWith("autolaunch:"))
                    return Bus::environment;
            }
            return Bus::none;
        }
        // The same place GLib looks (its runtime folder falls back to the cache folder).
        gchar *path = g_build_filename(g_get_user_runtime_dir(), "bus", nullptr);
        const bool exists = g_file_test(path, G_FILE_TEST_EXISTS);
        socket = QByteArray(path);
        g_free(path);
        return exists ? Bus::runtimeSocket : Bus::none;
    }

    ~Private()
    {
        if (connection)
            g_object_unref(connection);
    }
};

namespace {

// One operation: its deadline, its service proxy and the mapping of failures to statuses.
class Operation
{
public:
    Operation(SecretServiceKeychain::Private &d, const char *name, bool interactive)
        : m_d(d)
        , m_name(name)
        , m_interactive(interactive)
        , m_deadline(d.options.timeLimits ? *d.options.timeLimits : Watchdog::instance(),
                     interactive ? d.options.interactiveTimeLimit : d.options.timeLimit)
    {
    }

    GCancellable *cancellable() const { return m_deadline.cancellable(); }
    SecretService *service() const { return m_service.get(); }

    // Reaches the Secret Service; success or the status that ends the operation.
    Status open()
    {
        ErrorHolder error;
        GObjectRef<GDBusConnection> bus = sessionBus(error);
        if (!bus)
            return fail(error.get());
        m_service = GObjectRef<SecretService>(
            secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, cancellable(), error.out()));
        if (!m_service)
            return fail(error.get());
        return success;
    }

    // The items of a query, by path or by attributes.
    Status items(const Query &query, ItemList &out)
    {
        ErrorHolder error;
        if (query.persistentRef) {
            const QByteArray path = *query.persistentRef;
            if (path.isEmpty() || path.contains('\0') || !g_variant_is_object_path(path.constData()))
                return invalidParameter;
            GObjectRef<SecretItem> item(
                secret_item_new_for_dbus_path_sync(service(), path.constData(), SECRET_ITEM_NONE, cancellable(), error.out()));
            if (!item)
                return fail(error.get(), SecretServiceKeychain::Step::byPath);
            out.append(std::move(item));
            return success;
        }
        HashTable attributes = attributesFor(query);
        GList *found = secret_service_search_sync(service(), nullptr, attributes.get(), SECRET_SEARCH_ALL, cancellable(), error.out());
        if (error)
            return fail(error.get());
        out = ItemList(found);
        return out.empty() ? itemNotFound : success;
    }

    // Unlocks the given objects when any is locked: without a prompt this is refused.
    Status unlock(const std::vector<GDBusProxy *> &objects)
    {
        GList *locked = nullptr;
        int count = 0;
        for (GDBusProxy *object : objects) {
            const bool isLocked = SECRET_IS_ITEM(object) ? secret_item_get_locked(SECRET_ITEM(object))
                                                         : secret_collection_get_locked(SECRET_COLLECTION(object));
            if (isLocked) {
                locked = g_list_append(locked, object);
                ++count;
            }
        }
        if (!locked)
            return success;
        if (!m_interactive) {
            g_list_free(locked);
            return interactionNotAllowed;
        }
        ErrorHolder error;
        GList *unlocked = nullptr;
        const gint done = secret_service_unlock_sync(service(), locked, cancellable(), &unlocked, error.out());
        g_list_free(locked);
        g_list_free_full(unlocked, g_object_unref);
        if (error || done < count)
            return fail(error.get(), SecretServiceKeychain::Step::unlock);
        return success;
    }

    // Maps a failure to a status and logs it (never with a secret: GLib's messages name
    // methods, object paths and buses only).
    Status fail(const GError *error, SecretServiceKeychain::Step step = SecretServiceKeychain::Step::any)
    {
        const Status status = SecretServiceKeychain::statusOf(error, step, m_deadline.passed());
        if (status == itemNotFound)
            return status;
        return report(status, error);
    }

private:
    Status report(Status status, const GError *error)
    {
        const QString message = error ? QString::fromUtf8(error->message) : QStringLiteral("no error");
        if (status == notAvailable) {
            if (!m_d.reportedUnavailable.exchange(true))
                qCInfo(Log::usage(), "keychain: the Secret Service is not available (%s: %s)", m_name, qPrintable(message));
            else
                qCDebug(Log::usage(), "keychain: %s: Secret Service not available: %s", m_name, qPrintable(message));
        } else {
            qCInfo(Log::usage(), "keychain: %s: %s (%s)", m_name, qPrintable(statusName(status)), qPrintable(message));
        }
        return status;
    }

    GObjectRef<GDBusConnection> sessionBus(ErrorHolder &error)
    {
        std::lock_guard lock(m_d.connectionLock);
        if (m_d.connection && g_dbus_connection_is_closed(m_d.connection)) {
            g_object_unref(m_d.connection);
            m_d.connection = nullptr;
        }
        if (!m_d.connection) {
            if (!m_d.hasSessionBus()) {
                g_set_error_literal(error.out(), G_IO_ERROR, G_IO_ERROR_NOT_FOUND,
                                    "no session bus address, and no bus is started for the keychain");
                return {};
            }
            GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable(), error.out());
            if (!bus)
                return {};
            // GLib's shared bus connection ends the process when the bus goes away.
            g_dbus_connection_set_exit_on_close(bus, FALSE);
            m_d.connection = bus;
            m_d.reportedUnavailable = false;
        }
        return GObjectRef<GDBusConnection>(G_DBUS_CONNECTION(g_object_ref(m_d.connection)));
    }

    SecretServiceKeychain::Private &m_d;
    const char *m_name;
    bool m_interactive;
    Deadline m_deadline;
    GObjectRef<SecretService> m_service;
};

} // namespace

SecretServiceKeychain::TimeLimits::~TimeLimits() = default;

SecretServiceKeychain::SecretServiceKeychain()
    : SecretServiceKeychain(Options{})
{
}

SecretServiceKeychain::SecretServiceKeychain(Options options)
    : d(std::make_unique<Private>())
{
    d->options = options;
}

SecretServiceKeychain::~SecretServiceKeychain() = default;

FindResult SecretServiceKeychain::find(const Query &query)
{
    Operation operation(*d, "find", false);
    if (const Status status = operation.open(); status != success)
        return {status, {}};
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return {status, {}};
    FindResult result;
    result.status = success;
    for (const auto &item : found.items())
        result.items.push_back(itemFrom(item.get(), query.service));
    return result;
}

DataResult SecretServiceKeychain::read(const Query &query, bool interactive)
{
    Operation operation(*d, "read", interactive);
    if (const Status status = operation.open(); status != success)
        return {status, std::nullopt};
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return {status, std::nullopt};
    SecretItem *item = found.items().front().get();
    if (const Status status = operation.unlock({G_DBUS_PROXY(item)}); status != success)
        return {status, std::nullopt};
    ErrorHolder error;
    if (!secret_item_load_secret_sync(item, operation.cancellable(), error.out()))
        return {operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any), std::nullopt};
    Value value(secret_item_get_secret(item));
    if (!value) // the service withheld it: still locked
        return {interactive ? operation.fail(nullptr) : interactionNotAllowed, std::nullopt};
    gsize length = 0;
    const gchar *bytes = secret_value_get(value.get(), &length);
    return {success, QByteArray(bytes, qsizetype(length))};
}

Status SecretServiceKeychain::add(const NewItem &newItem, bool interactive)
{
    Operation operation(*d, "add", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList existing;
    const Status search = operation.items(Query::byService(newItem.service, newItem.account), existing);
    if (search == success)
        return duplicateItem;
    if (search != itemNotFound)
        return search;

    HashTable attributes = newAttributeTable();
    insertAttribute(attributes.get(), QString::fromLatin1(schemaKey), QString::fromLatin1(genericSchema));
    for (auto it = newItem.attributes.begin(); it != newItem.attributes.end(); ++it)
        insertAttribute(attributes.get(), it.key(), it.value());
    insertAttribute(attributes.get(), QString::fromLatin1(serviceKey), newItem.service);
    insertAttribute(attributes.get(), QString::fromLatin1(accountKey), newItem.account);
    const QByteArray label = (newItem.label.isEmpty() ? newItem.service : newItem.label).toUtf8();
    Value value = valueFor(newItem.data);

    ErrorHolder error;
    GObjectRef<SecretCollection> collection(secret_collection_for_alias_sync(
        operation.service(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, operation.cancellable(), error.out()));
    if (error)
        return operation.fail(error.get());
    if (!collection) {
        // No default collection yet: making one asks the user for its password.
        if (!interactive)
            return interactionNotAllowed;
        if (!secret_service_store_sync(operation.service(), nullptr, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                       label.constData(), value.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get());
        return success;
    }
    if (const Status status = operation.unlock({G_DBUS_PROXY(collection.get())}); status != success)
        return status;
    GObjectRef<SecretItem> created(secret_item_create_sync(collection.get(), nullptr, attributes.get(), label.constData(),
                                                           value.get(), SECRET_ITEM_CREATE_NONE, operation.cancellable(),
                                                           error.out()));
    if (!created)
        return operation.fail(error.get());
    return success;
}

Status SecretServiceKeychain::update(const Query &query, const QByteArray &data, bool interactive)
{
    Operation operation(*d, "update", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return status;
    std::vector<GDBusProxy *> objects;
    for (const auto &item : found.items())
        objects.push_back(G_DBUS_PROXY(item.get()));
    if (const Status status = operation.unlock(objects); status != success)
        return status;
    Value value = valueFor(data);
    for (const auto &item : found.items()) {
        ErrorHolder error;
        if (!secret_item_set_secret_sync(item.get(), value.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any);
    }
    return success;
}

Status SecretServiceKeychain::remove(const Query &query, bool interactive)
{
    Operation operation(*d, "delete", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return status;
    std::vector<GDBusProxy *> objects;
    for (const auto &item : found.items())
        objects.push_back(G_DBUS_PROXY(item.get()));
    if (const Status status = operation.unlock(objects); status != success)
        return status;
    for (const auto &item : found.items()) {
        ErrorHolder error;
        if (!secret_item_delete_sync(item.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any);
    }
    return success;
}

Status SecretServiceKeychain::lockAll()
{
    Operation operation(*d, "lock", false);
    if (const Status status = operation.open(); status != success)
        return status;
    ErrorHolder error;
    if (!secret_service_load_collections_sync(operation.service(), operation.cancellable(), error.out()))
        return operation.fail(error.get());
    GList *collections = secret_service_get_collections(operation.service());
    if (!collections)
        return itemNotFound;
    secret_service_lock_sync(operation.service(), collections, operation.cancellable(), nullptr, error.out());
    g_list_free_full(collections, g_object_unref);
    if (error)
        return operation.fail(error.get());
    return success;
}
