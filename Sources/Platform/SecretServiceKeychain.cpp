// GLib's headers use "signals" as a field name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
// The header reads this macro, so it has to be defined before the include.
#define SECRET_API_SUBJECT_TO_CHANGE 1 // secret_item_new_for_dbus_path_sync: stable in practice since 0.18
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "Platform/SecretServiceKeychain.h"

#include "Platform/LateLibrary.h"
#include "Platform/Log.h"

#include <QUtf8StringView>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace Keychain;

namespace {

// add() writes this schema name into new items; searches do not ask for it, so items stored under
// another schema match too.
const char *const genericSchema = "org.freedesktop.Secret.Generic";
const char *const serviceKey = "service";
const char *const accountKey = "account";
const char *const schemaKey = "xdg:schema";

// libsecret, and the GIO, GObject and GLib functions used with it, loaded the first time the
// keychain is used: linked, libsecret and the libraries it brings (GIO, GObject, their
// loaders and mount tables) would be mapped at every start, before the first window.
// Each entry: the table's name for a function, and the function.
#define QUIB_SECRET_FUNCTIONS(X) \
    X(buildFilename, g_build_filename) \
    X(busGetSync, g_bus_get_sync) \
    X(cancellableCancel, g_cancellable_cancel) \
    X(cancellableIsCancelled, g_cancellable_is_cancelled) \
    X(cancellableNew, g_cancellable_new) \
    X(clearError, g_clear_error) \
    X(connectionIsClosed, g_dbus_connection_is_closed) \
    X(connectionSetExitOnClose, g_dbus_connection_set_exit_on_close) \
    X(dbusErrorQuark, g_dbus_error_quark) \
    X(proxyGetObjectPath, g_dbus_proxy_get_object_path) \
    X(errorMatches, g_error_matches) \
    X(fileTest, g_file_test) \
    X(freeMemory, g_free) \
    X(getUserRuntimeDir, g_get_user_runtime_dir) \
    X(hashTableIterInit, g_hash_table_iter_init) \
    X(hashTableIterNext, g_hash_table_iter_next) \
    X(hashTableNewFull, g_hash_table_new_full) \
    X(hashTableReplace, g_hash_table_replace) \
    X(hashTableUnref, g_hash_table_unref) \
    X(ioErrorQuark, g_io_error_quark) \
    X(listAppend, g_list_append) \
    X(listFree, g_list_free) \
    X(listFreeFull, g_list_free_full) \
    X(objectRef, g_object_ref) \
    X(objectUnref, g_object_unref) \
    X(setErrorLiteral, g_set_error_literal) \
    X(spawnErrorQuark, g_spawn_error_quark) \
    X(strEqual, g_str_equal) \
    X(strHash, g_str_hash) \
    X(dupString, g_strdup) \
    X(typeCheckInstanceIsA, g_type_check_instance_is_a) \
    X(variantIsObjectPath, g_variant_is_object_path) \
    X(collectionForAliasSync, secret_collection_for_alias_sync) \
    X(collectionGetLocked, secret_collection_get_locked) \
    X(errorGetQuark, secret_error_get_quark) \
    X(itemCreateSync, secret_item_create_sync) \
    X(itemDeleteSync, secret_item_delete_sync) \
    X(itemGetAttributes, secret_item_get_attributes) \
    X(itemGetLabel, secret_item_get_label) \
    X(itemGetLocked, secret_item_get_locked) \
    X(itemGetModified, secret_item_get_modified) \
    X(itemGetSecret, secret_item_get_secret) \
    X(itemGetType, secret_item_get_type) \
    X(itemLoadSecretSync, secret_item_load_secret_sync) \
    X(itemNewForDbusPathSync, secret_item_new_for_dbus_path_sync) \
    X(itemSetSecretSync, secret_item_set_secret_sync) \
    X(serviceGetCollections, secret_service_get_collections) \
    X(serviceGetType, secret_service_get_type) \
    X(serviceLoadCollectionsSync, secret_service_load_collections_sync) \
    X(serviceLockSync, secret_service_lock_sync) \
    X(serviceOpenSync, secret_service_open_sync) \
    X(serviceSearchSync, secret_service_search_sync) \
    X(serviceStoreSync, secret_service_store_sync) \
    X(serviceUnlockSync, secret_service_unlock_sync) \
    X(valueGet, secret_value_get) \
    X(valueNew, secret_value_new) \
    X(valueUnref, secret_value_unref)

struct Libsecret : LateLibrary::Table
{
// Each member takes its exact type from the header's declaration, so a call through the table is
// checked like a direct call. The members stay null until the library is loaded.
#define QUIB_SECRET_MEMBER(member, function) decltype(&function) member = nullptr;
    QUIB_SECRET_FUNCTIONS(QUIB_SECRET_MEMBER)
#undef QUIB_SECRET_MEMBER
};

// Any thread: loaded once. GLib's functions are looked up through libsecret, which links them.
const Libsecret &libsecret()
{
    // A function-local static: threads that arrive together wait for one load, and a failed load
    // is kept as the result too, not tried again.
    static const Libsecret loaded =
        LateLibrary::load<Libsecret>(QStringLiteral("secret-1"), 0, [](QLibrary &library, Libsecret &functions) {
// Expands to a chain of && after "true", so resolving stops at the first function that is not
// found and the whole load counts as failed.
#define QUIB_SECRET_RESOLVE(member, function) && LateLibrary::resolve(library, #function, functions.member)
            return true QUIB_SECRET_FUNCTIONS(QUIB_SECRET_RESOLVE);
#undef QUIB_SECRET_RESOLVE
        });
    return loaded;
}

// ---- Owning handles for GLib objects ------------------------------------------------------

template<typename T>
class GObjectRef
{
public:
    GObjectRef() = default;
    // Takes over the caller's reference without adding one. For a borrowed pointer, call objectRef
    // first, as sessionBus() does.
    explicit GObjectRef(T *adopted) : m_object(adopted) {}
    GObjectRef(const GObjectRef &) = delete;
    GObjectRef &operator=(const GObjectRef &) = delete;
    GObjectRef(GObjectRef &&other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    GObjectRef &operator=(GObjectRef &&other) noexcept
    {
        // The swap hands the old object to the other handle, which drops it when it is destroyed;
        // assigning a handle to itself changes nothing.
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~GObjectRef()
    {
        if (m_object)
            libsecret().objectUnref(m_object);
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
    ~ErrorHolder()
    {
        if (m_error)
            libsecret().clearError(&m_error);
    }
    GError **out()
    {
        // GLib wants the error location to be null when a call starts, so an earlier error is
        // freed first. That lets one holder serve several calls in turn.
        if (m_error)
            libsecret().clearError(&m_error);
        return &m_error;
    }
    // Borrowed: valid until the next out() or the end of the holder.
    const GError *get() const { return m_error; }
    explicit operator bool() const { return m_error != nullptr; }

private:
    GError *m_error = nullptr;
};

struct HashTableDeleter
{
    // A function object and not a plain function pointer, because the address is known only after
    // the library is loaded. unique_ptr does not call it for null.
    void operator()(GHashTable *table) const { libsecret().hashTableUnref(table); }
};
using HashTable = std::unique_ptr<GHashTable, HashTableDeleter>;

struct ValueDeleter
{
    void operator()(SecretValue *value) const { libsecret().valueUnref(value); }
};
using Value = std::unique_ptr<SecretValue, ValueDeleter>;

// A list of SecretItem proxies, each owned.
class ItemList
{
public:
    ItemList() = default;
    explicit ItemList(GList *adopted)
    {
        // Each element's reference moves into m_items, so afterwards only the list's links are
        // freed, not what they point to. A null list, which is GLib's empty list, gives no items.
        for (GList *link = adopted; link; link = link->next)
            m_items.emplace_back(static_cast<SecretItem *>(link->data));
        libsecret().listFree(adopted);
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
        // Created at first use and destroyed at process exit, where the destructor joins the
        // thread.
        static Watchdog watchdog;
        return watchdog;
    }

    Async::Registration arm(std::chrono::milliseconds limit, std::function<void()> expire) override
    {
        // Taken from the steady clock, so a change of the system time neither shortens nor
        // stretches a limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::lock_guard lock(m_lock);
        // The thread starts with the first limit. It needs m_lock before it looks at anything, so
        // it cannot run ahead of the entry added below.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const quint64 id = m_nextId++;
        m_entries.emplace(id, Entry{deadline, std::move(expire)});
        // The new deadline may be earlier than the one the thread sleeps towards. If it waits for
        // a limit 30 seconds away and one of 5 seconds is armed, it must wake and work out its
        // sleep again.
        m_wake.notify_one();
        // The handle keeps a plain pointer to this object, so it has to be disarmed or released
        // before the watchdog is destroyed.
        return Async::Registration([this, id] { disarm(id); });
    }

    ~Watchdog() override
    {
        {
            std::lock_guard lock(m_lock);
            m_stopping = true;
            m_wake.notify_one();
        }
        // Joined after the lock is given up: run() needs the lock to see m_stopping and leave.
        // Entries not yet due are dropped without being called.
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
        // Declared before the lock guard and so destroyed after it: whatever the callback owns is
        // let go without m_lock held.
        std::function<void()> dropped; // destroyed outside the lock
        std::lock_guard lock(m_lock);
        // Nothing is found when run() has already taken the entry out. The expiry may then still
        // be running or about to run, since disarming does not wait for it. The thread is not
        // woken either; at worst it wakes at the old deadline and sleeps again.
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
                // Needs no condition of its own: after any wake-up, even a spurious one, the loop
                // tests m_stopping and the entries again.
                m_wake.wait(lock);
                continue;
            }
            // The map is ordered by id, not by deadline, so the earliest has to be searched for.
            // With entry 1 due in 30 seconds and entry 2 in 5, the thread sleeps 5 seconds.
            auto earliest = m_entries.begin()->second.deadline;
            for (const auto &entry : m_entries)
                earliest = std::min(earliest, entry.second.deadline);
            if (std::chrono::steady_clock::now() < earliest) {
                m_wake.wait_until(lock, earliest);
                continue;
            }
            // Due callbacks are taken out of the map first and called later, so a disarm that
            // comes meanwhile finds no entry and does not touch them.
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
            // The callbacks run unlocked: m_lock is not recursive, so one that arms or disarms a
            // limit would otherwise block itself, and a slow one would hold up other threads.
            lock.unlock();
            for (const std::function<void()> &expire : due)
                expire();
            // Destroys the callbacks, with what they captured, before the lock is taken again.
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
    // Without libsecret there is nothing to cancel: the operation ends before it starts.
    Deadline(SecretServiceKeychain::TimeLimits &limits, std::chrono::milliseconds limit)
    {
        const Libsecret &lib = libsecret();
        if (!lib.loaded())
            return;
        // One reference belongs to this object, the one taken next to the expiry. Cancelling
        // through either reaches the same cancellable.
        m_cancellable = lib.cancellableNew();
        // The expiry keeps a reference of its own: it may run while this ends.
        std::shared_ptr<GCancellable> held(static_cast<GCancellable *>(lib.objectRef(m_cancellable)), lib.objectUnref);
        // The function pointer is copied into the callback, so the watchdog's thread needs no
        // look-up when it fires.
        m_expiry = limits.arm(limit, [held, cancel = lib.cancellableCancel] { cancel(held.get()); });
    }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;
    ~Deadline()
    {
        // Takes back the expiry, and with it its reference, unless the watchdog has already picked
        // it up; then it cancels an object no call waits on any more.
        m_expiry.reset();
        if (m_cancellable)
            libsecret().objectUnref(m_cancellable);
    }
    // Null when libsecret did not load. Borrowed: valid as long as this deadline.
    GCancellable *cancellable() const { return m_cancellable; }
    // The expiry is what cancels this cancellable, so a cancelled state means that the time ran
    // out.
    bool passed() const { return m_cancellable && libsecret().cancellableIsCancelled(m_cancellable); }

private:
    GCancellable *m_cancellable = nullptr; // Owned.
    Async::Registration m_expiry;
};

// ---- Conversions -----------------------------------------------------------------------------

HashTable newAttributeTable()
{
    const Libsecret &lib = libsecret();
    // The table frees keys and values with g_free, so what goes in must be allocated by GLib, as
    // insertAttribute() does with its copies.
    return HashTable(lib.hashTableNewFull(lib.strHash, lib.strEqual, lib.freeMemory, lib.freeMemory));
}

void insertAttribute(GHashTable *table, const QString &key, const QString &value)
{
    const Libsecret &lib = libsecret();
    // The temporary UTF-8 arrays live until the end of this statement, long enough to be copied.
    // Replacing frees the old key and value when the key is already there, so the last insert
    // wins.
    lib.hashTableReplace(table, lib.dupString(key.toUtf8().constData()), lib.dupString(value.toUtf8().constData()));
}

HashTable attributesFor(const Query &query)
{
    HashTable table = newAttributeTable();
    for (auto it = query.attributes.begin(); it != query.attributes.end(); ++it)
        insertAttribute(table.get(), it.key(), it.value());
    // Put in after the free attributes, so a "service" entry among those cannot change which
    // service is searched.
    insertAttribute(table.get(), QString::fromLatin1(serviceKey), query.service);
    // Without an account the key is left out altogether, which matches items of the service under
    // any account; an empty account would be searched for as an empty value.
    if (query.account)
        insertAttribute(table.get(), QString::fromLatin1(accountKey), *query.account);
    return table;
}

Item itemFrom(SecretItem *proxy, const QString &queriedService)
{
    const Libsecret &lib = libsecret();
    Item item;
    // The table is a reference of our own, released at the end of this block. The iterator's keys
    // and values belong to the table and are copied into QStrings before that.
    if (HashTable attributes{lib.itemGetAttributes(proxy)}) {
        GHashTableIter iter;
        gpointer key = nullptr;
        gpointer value = nullptr;
        lib.hashTableIterInit(&iter, attributes.get());
        bool sawService = false;
        while (lib.hashTableIterNext(&iter, &key, &value)) {
            const QString name = QString::fromUtf8(static_cast<const char *>(key));
            const QString text = QString::fromUtf8(static_cast<const char *>(value));
            if (name == QLatin1String(serviceKey)) {
                item.service = text;
                sawService = true;
            } else if (name == QLatin1String(accountKey)) {
                item.account = text;
            } else if (name != QLatin1String(schemaKey)) {
                // What is neither service, account nor schema is the caller's own attribute. The
                // schema name is left out, as it is bookkeeping that add() wrote and not part of
                // what the caller stored.
                item.attributes.insert(name, text);
            }
        }
        // An item found by path may carry no service attribute; the queried service then stands in
        // for it.
        if (!sawService)
            item.service = queriedService;
    } else {
        // A locked item may hide its attributes; it matched the service all the same.
        item.service = queriedService;
    }
    // The label is a copy that the caller has to free, unlike the object path below, which stays
    // with the proxy.
    if (gchar *label = lib.itemGetLabel(proxy)) {
        item.label = QString::fromUtf8(label);
        lib.freeMemory(label);
    }
    // Zero means that the service gave no time; modifiedAt then keeps its default instead of
    // showing 1970.
    if (const guint64 modified = lib.itemGetModified(proxy); modified > 0)
        item.modifiedAt = QDateTime::fromSecsSinceEpoch(qint64(modified), Qt::UTC);
    // The D-Bus object path serves as the persistent reference: items() accepts it in a later
    // query and goes straight to the item.
    if (const gchar *path = lib.proxyGetObjectPath(&proxy->parent_instance))
        item.persistentRef = QByteArray(path);
    return item;
}

Value valueFor(const QByteArray &data)
{
    // The type depends on the bytes: "abc" and empty data are valid UTF-8 and go as text, while a
    // lone byte 0xFF makes the value binary.
    const char *contentType = QUtf8StringView(data).isValidUtf8() ? "text/plain" : "application/octet-stream";
    return Value(libsecret().valueNew(data.constData(), data.size(), contentType));
}

bool isUnreachable(const GError *error)
{
    const Libsecret &lib = libsecret();
    // Every I/O or spawn error counts as unreachable whatever its code; D-Bus errors are sorted by
    // code below, as many of them are answers from a service that does run. The error must not be
    // null.
    if (error->domain == lib.ioErrorQuark() || error->domain == lib.spawnErrorQuark())
        return true;
    if (error->domain != lib.dbusErrorQuark())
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
        // Other D-Bus errors came from a running service, so statusOf() goes on to look for a
        // closer status.
        return false;
    }
}

bool isMissingObject(const GError *error)
{
    const Libsecret &lib = libsecret();
    // libsecret's own way to say that a path names nothing. The caller asks this for look-ups by
    // path, where the D-Bus codes below can mean the same.
    if (lib.errorMatches(error, lib.errorGetQuark(), SECRET_ERROR_NO_SUCH_OBJECT))
        return true;
    if (error->domain == lib.dbusErrorQuark()) {
        // Services answer a path that names nothing in different ways.
        return error->code == G_DBUS_ERROR_UNKNOWN_OBJECT || error->code == G_DBUS_ERROR_UNKNOWN_METHOD
            || error->code == G_DBUS_ERROR_UNKNOWN_INTERFACE || error->code == G_DBUS_ERROR_UNKNOWN_PROPERTY;
    }
    return false;
}

} // namespace

Status SecretServiceKeychain::statusOf(const GError *error, Step step, bool timeLimitPassed)
{
    // The order of the tests decides. This one comes first because a time limit that ends an
    // unlock also arrives as a "cancelled" error, which further down would read as notAvailable. A
    // missing error means that the call went through but fewer objects were unlocked than asked.
    if (step == Step::unlock && (timeLimitPassed || !error))
        return userCancelled; // dismissed by the user, or by libsecret at the time limit
    if (!error)
        return serviceFailure; // an answer without what was asked for
    // An error is libsecret's or GLib's, so they are loaded.
    const Libsecret &lib = libsecret();
    // The domains are fetched through the table, since GLib's macros for them would call functions
    // of libraries that are not linked.
    const GQuark io = lib.ioErrorQuark();
    const GQuark dbus = lib.dbusErrorQuark();
    const GQuark secret = lib.errorGetQuark();
    if (lib.errorMatches(error, io, G_IO_ERROR_CANCELLED)) // the time limit passed
        return notAvailable;
    if (lib.errorMatches(error, secret, SECRET_ERROR_IS_LOCKED))
        return interactionNotAllowed;
    if (lib.errorMatches(error, secret, SECRET_ERROR_ALREADY_EXISTS))
        return duplicateItem;
    if (lib.errorMatches(error, dbus, G_DBUS_ERROR_ACCESS_DENIED) || lib.errorMatches(error, dbus, G_DBUS_ERROR_AUTH_FAILED))
        return authorizationFailed;
    // Only for a look-up by path, and before the unreachable test: elsewhere an unknown object or
    // method says nothing about an item and ends as serviceFailure.
    if (step == Step::byPath && isMissingObject(error))
        return itemNotFound;
    // Comes before the unlock rule, so that a service lost while prompting is reported as not
    // available and not as a refused prompt.
    if (isUnreachable(error))
        return notAvailable;
    // A prompt that could not be shown: the keychain needed the user and got none.
    if (step == Step::unlock)
        return interactionNotAllowed;
    if (lib.errorMatches(error, dbus, G_DBUS_ERROR_INVALID_ARGS))
        return invalidParameter;
    return serviceFailure;
}

// ---- The backend ---------------------------------------------------------------------------

struct SecretServiceKeychain::Private
{
    Options options;
    // Guards connection, and is held while connecting, so that operations starting together end up
    // with one connection.
    std::mutex connectionLock;
    GDBusConnection *connection = nullptr; // Owned; kept so every operation shares it.
    // Set by the first "not available" report and cleared by a new connection, so each outage is
    // logged once at info level and then at debug level.
    std::atomic<bool> reportedUnavailable{false};

    // Where GLib finds the session bus, looked for once: the address in the environment, or
    // the socket $XDG_RUNTIME_DIR/bus. With neither, GLib "autolaunches" a bus through
    // `dbus-launch`, which outside a desktop session fails after starting a process, at every
    // look-up; then there is no bus and no keychain, and nothing is started for it.
    enum class Bus { none, environment, runtimeSocket };
    std::once_flag busLookedFor;
    Bus bus = Bus::none;
    // Filled in by findSessionBus() when the environment gives no address; the path is then tested
    // again before each new connection.
    QByteArray runtimeSocket;

    // Whether connecting cannot make GLib start a bus.
    bool hasSessionBus()
    {
        // The search runs once per keychain object, so a bus address set later in the environment
        // is not noticed.
        std::call_once(busLookedFor, [this] { bus = findSessionBus(runtimeSocket); });
        // Once the socket is gone, GLib would autolaunch in its place.
        if (bus == Bus::runtimeSocket)
            return libsecret().fileTest(runtimeSocket.constData(), G_FILE_TEST_EXISTS);
        return bus != Bus::none;
    }

    static Bus findSessionBus(QByteArray &socket)
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (!address.isEmpty()) {
            // An address that only asks for autolaunching names no bus.
            for (const QByteArray &entry : address.split(';')) {
                // D-Bus addresses are a list parted by semicolons.
                // "autolaunch:;unix:path=/tmp/bus" holds a real address and counts as a bus;
                // "autolaunch:" alone does not.
                if (!entry.trimmed().isEmpty() && !entry.trimmed().startsWith("autolaunch:"))
                    return Bus::environment;
            }
            // The socket is not tried here: with the variable set, GLib goes by the variable, and
            // connecting would autolaunch.
            return Bus::none;
        }
        // The same place GLib looks (its runtime folder falls back to the cache folder).
        const Libsecret &lib = libsecret();
        // The null ends the variable argument list. The path is allocated by GLib, so it is copied
        // into the QByteArray and then freed with GLib's function.
        gchar *path = lib.buildFilename(lib.getUserRuntimeDir(), "bus", nullptr);
        const bool exists = lib.fileTest(path, G_FILE_TEST_EXISTS);
        socket = QByteArray(path);
        lib.freeMemory(path);
        return exists ? Bus::runtimeSocket : Bus::none;
    }

    ~Private()
    {
        if (connection)
            libsecret().objectUnref(connection);
    }
};

namespace {

// One operation: its deadline, its service proxy and the mapping of failures to statuses.
class Operation
{
public:
    // The time limit starts here and covers the whole operation, not each call. With a limit of 10
    // seconds, an open() that takes 4 leaves 6 for searching, unlocking and reading together.
    // Interactive operations get their own limit, as a prompt waits for the user.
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
        const Libsecret &lib = libsecret();
        // Nothing else may run without the library, as the table's pointers are null. There is no
        // GError to map either, so the loader's message is logged directly.
        if (!lib.loaded())
            return report(notAvailable, lib.failure);
        ErrorHolder error;
        // Connecting ourselves first keeps GLib from starting a bus and turns off exit-on-close.
        // The connection is not passed on: GLib shares one session connection per process, so
        // libsecret gets the same one.
        GObjectRef<GDBusConnection> bus = sessionBus(error);
        if (!bus)
            return fail(error.get());
        // With no flags, neither a session is opened nor are collections loaded here; lockAll()
        // therefore loads them itself.
        m_service = GObjectRef<SecretService>(
            lib.serviceOpenSync(lib.serviceGetType(), nullptr, SECRET_SERVICE_NONE, cancellable(), error.out()));
        if (!m_service)
            return fail(error.get());
        return success;
    }

    // The items of a query, by path or by attributes.
    Status items(const Query &query, ItemList &out)
    {
        const Libsecret &lib = libsecret();
        ErrorHolder error;
        if (query.persistentRef) {
            const QByteArray path = *query.persistentRef;
            // GLib's test reads a C string and would stop at a zero byte, accepting "/a/b" from
            // "/a/b\0c"; hence the separate test. Anything that is not an object path is refused
            // before the service is asked.
            if (path.isEmpty() || path.contains('\0') || !lib.variantIsObjectPath(path.constData()))
                return invalidParameter;
            GObjectRef<SecretItem> item(
                lib.itemNewForDbusPathSync(service(), path.constData(), SECRET_ITEM_NONE, cancellable(), error.out()));
            if (!item)
                return fail(error.get(), SecretServiceKeychain::Step::byPath);
            out.append(std::move(item));
            return success;
        }
        HashTable attributes = attributesFor(query);
        // SECRET_SEARCH_ALL asks for every match and not just the first. Locked items are found as
        // well, and nothing is unlocked here.
        GList *found = lib.serviceSearchSync(service(), nullptr, attributes.get(), SECRET_SEARCH_ALL, cancellable(), error.out());
        // An empty list is returned as null, just like a failure, so the error decides and not the
        // pointer.
        if (error)
            return fail(error.get());
        out = ItemList(found);
        return out.empty() ? itemNotFound : success;
    }

    // Unlocks the given objects when any is locked: without a prompt this is refused.
    Status unlock(const std::vector<GDBusProxy *> &objects)
    {
        const Libsecret &lib = libsecret();
        GList *locked = nullptr;
        int count = 0;
        for (GDBusProxy *object : objects) {
            // Items and collections keep their lock state behind different functions. The type is
            // asked through the table because libsecret's cast and test macros would call its
            // functions directly.
            const bool isItem = lib.typeCheckInstanceIsA(reinterpret_cast<GTypeInstance *>(object), lib.itemGetType());
            const bool isLocked = isItem ? lib.itemGetLocked(reinterpret_cast<SecretItem *>(object))
                                         : lib.collectionGetLocked(reinterpret_cast<SecretCollection *>(object));
            if (isLocked) {
                // The list borrows the proxies, so the caller has to keep them alive during the
                // call and only the links are freed afterwards.
                locked = lib.listAppend(locked, object);
                ++count;
            }
        }
        // With nothing locked, even an operation that may not prompt goes on.
        if (!locked)
            return success;
        if (!m_interactive) {
            lib.listFree(locked);
            return interactionNotAllowed;
        }
        ErrorHolder error;
        GList *unlocked = nullptr;
        const gint done = lib.serviceUnlockSync(service(), locked, cancellable(), &unlocked, error.out());
        lib.listFree(locked);
        // This list owns a reference to each unlocked object, so both the links and the references
        // are released, whether the call failed or not.
        lib.listFreeFull(unlocked, lib.objectUnref);
        // A dismissed prompt sets no error; it shows in the count. If 3 objects were locked and 2
        // got unlocked, the error is null and the result is userCancelled.
        if (error || done < count)
            return fail(error.get(), SecretServiceKeychain::Step::unlock);
        return success;
    }

    // Maps a failure to a status and logs it (never with a secret: GLib's messages name
    // methods, object paths and buses only).
    Status fail(const GError *error, SecretServiceKeychain::Step step = SecretServiceKeychain::Step::any)
    {
        const Status status = SecretServiceKeychain::statusOf(error, step, m_deadline.passed());
        // Finding nothing is an ordinary answer, so it is passed on without a log line.
        if (status == itemNotFound)
            return status;
        return report(status, error);
    }

private:
    Status report(Status status, const GError *error)
    {
        return report(status, error ? QString::fromUtf8(error->message) : QStringLiteral("no error"));
    }

    Status report(Status status, const QString &message)
    {
        if (status == notAvailable) {
            // exchange() returns the old value, so when several threads fail at once just one of
            // them writes the info line.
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
        const Libsecret &lib = libsecret();
        std::lock_guard lock(m_d.connectionLock);
        // A closed connection does not come back; it is dropped so that the next step asks GLib
        // for a new one.
        if (m_d.connection && lib.connectionIsClosed(m_d.connection)) {
            lib.objectUnref(m_d.connection);
            m_d.connection = nullptr;
        }
        if (!m_d.connection) {
            if (!m_d.hasSessionBus()) {
                // Fills in the same kind of error GLib would give. Its I/O domain makes statusOf()
                // answer notAvailable, so callers need no case of their own for a missing bus.
                lib.setErrorLiteral(error.out(), lib.ioErrorQuark(), G_IO_ERROR_NOT_FOUND,
                                    "no session bus address, and no bus is started for the keychain");
                return {};
            }
            GDBusConnection *bus = lib.busGetSync(G_BUS_TYPE_SESSION, cancellable(), error.out());
            if (!bus)
                return {};
            // GLib's shared bus connection ends the process when the bus goes away.
            lib.connectionSetExitOnClose(bus, FALSE);
            m_d.connection = bus;
            m_d.reportedUnavailable = false;
        }
        // The caller gets a reference of its own, so another operation may replace the stored
        // connection while this one still works.
        return GObjectRef<GDBusConnection>(static_cast<GDBusConnection *>(lib.objectRef(m_d.connection)));
    }

    // A plain reference: the operation must end before the keychain object does. Here each
    // operation is a local variable of one keychain method.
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
    // Not interactive, and unlock() is not called: locked items are listed with whatever the
    // service shows of them, and no prompt appears.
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
    // May be fetched before the load is known to have worked, but its functions may be called only
    // after open() succeeded, which checks that.
    const Libsecret &lib = libsecret();
    Operation operation(*d, "read", interactive);
    if (const Status status = operation.open(); status != success)
        return {status, std::nullopt};
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return {status, std::nullopt};
    // items() reports success only for a non-empty list, so there is a first item. When several
    // match, the others are ignored.
    SecretItem *item = found.items().front().get();
    if (const Status status = operation.unlock({&item->parent_instance}); status != success)
        return {status, std::nullopt};
    ErrorHolder error;
    // Search results come without their secrets, so the secret is fetched in a step of its own,
    // after unlocking. An item reached by path may have been deleted meanwhile, which byPath turns
    // into itemNotFound.
    if (!lib.itemLoadSecretSync(item, operation.cancellable(), error.out()))
        return {operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any), std::nullopt};
    Value value(lib.itemGetSecret(item));
    // After an interactive unlock this is unexpected and is logged as serviceFailure; without
    // interaction it means that the user would be needed.
    if (!value) // the service withheld it: still locked
        return {interactive ? operation.fail(nullptr) : interactionNotAllowed, std::nullopt};
    gsize length = 0;
    const gchar *bytes = lib.valueGet(value.get(), &length);
    // The bytes belong to the value and are copied here before it is released. The explicit length
    // keeps zero bytes inside the secret.
    return {success, QByteArray(bytes, qsizetype(length))};
}

Status SecretServiceKeychain::add(const NewItem &newItem, bool interactive)
{
    const Libsecret &lib = libsecret();
    Operation operation(*d, "add", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList existing;
    // An item counts as a duplicate by service and account alone; label and other attributes play
    // no part. The search is also made in locked collections, so it needs no prompt.
    const Status search = operation.items(Query::byService(newItem.service, newItem.account), existing);
    if (search == success)
        return duplicateItem;
    // itemNotFound is the one result that lets the add go on; after a failed search nobody knows
    // whether the item exists.
    if (search != itemNotFound)
        return search;

    HashTable attributes = newAttributeTable();
    insertAttribute(attributes.get(), QString::fromLatin1(schemaKey), QString::fromLatin1(genericSchema));
    // The order matters, since later inserts replace earlier ones: service and account come last
    // and cannot be overridden by the caller's attributes, or the duplicate search above would
    // miss the item next time.
    for (auto it = newItem.attributes.begin(); it != newItem.attributes.end(); ++it)
        insertAttribute(attributes.get(), it.key(), it.value());
    insertAttribute(attributes.get(), QString::fromLatin1(serviceKey), newItem.service);
    insertAttribute(attributes.get(), QString::fromLatin1(accountKey), newItem.account);
    // An empty label falls back to the service name, so the item can still be recognised in a
    // keychain manager.
    const QByteArray label = (newItem.label.isEmpty() ? newItem.service : newItem.label).toUtf8();
    Value value = valueFor(newItem.data);

    ErrorHolder error;
    // Null without an error means that no collection has the "default" alias, a case of its own
    // below.
    GObjectRef<SecretCollection> collection(lib.collectionForAliasSync(
        operation.service(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, operation.cancellable(), error.out()));
    if (error)
        return operation.fail(error.get());
    if (!collection) {
        // No default collection yet: making one asks the user for its password.
        if (!interactive)
            return interactionNotAllowed;
        // Storing through the service, unlike creating an item in a collection, makes the default
        // collection when there is none. The schema argument is null because the attribute table
        // already names the schema.
        if (!lib.serviceStoreSync(operation.service(), nullptr, attributes.get(), SECRET_COLLECTION_DEFAULT,
                                       label.constData(), value.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get());
        return success;
    }
    // A new item cannot be created in a locked collection, so it is the collection that is
    // unlocked here, not an item.
    if (const Status status = operation.unlock({&collection.get()->parent}); status != success)
        return status;
    // Without the replace flag the service is not asked to overwrite a matching item.
    GObjectRef<SecretItem> created(lib.itemCreateSync(collection.get(), nullptr, attributes.get(), label.constData(),
                                                           value.get(), SECRET_ITEM_CREATE_NONE, operation.cancellable(),
                                                           error.out()));
    if (!created)
        return operation.fail(error.get());
    return success;
}

Status SecretServiceKeychain::update(const Query &query, const QByteArray &data, bool interactive)
{
    const Libsecret &lib = libsecret();
    Operation operation(*d, "update", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return status;
    std::vector<GDBusProxy *> objects;
    // Borrowed pointers: found owns the items and outlives the vector's use.
    for (const auto &item : found.items())
        objects.push_back(&item.get()->parent_instance);
    // Every match is unlocked in one call before the first write, so a refused or dismissed prompt
    // leaves all secrets as they were.
    if (const Status status = operation.unlock(objects); status != success)
        return status;
    Value value = valueFor(data);
    for (const auto &item : found.items()) {
        ErrorHolder error;
        // Every match gets the same secret, one after another. The first failure ends the loop,
        // and the items before it keep the new secret: if the second of three fails, the first is
        // already changed.
        if (!lib.itemSetSecretSync(item.get(), value.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any);
    }
    return success;
}

Status SecretServiceKeychain::remove(const Query &query, bool interactive)
{
    const Libsecret &lib = libsecret();
    Operation operation(*d, "delete", interactive);
    if (const Status status = operation.open(); status != success)
        return status;
    ItemList found;
    if (const Status status = operation.items(query, found); status != success)
        return status;
    std::vector<GDBusProxy *> objects;
    for (const auto &item : found.items())
        objects.push_back(&item.get()->parent_instance);
    // As in update(), unlocking comes before the first change, so a refusal deletes nothing.
    if (const Status status = operation.unlock(objects); status != success)
        return status;
    for (const auto &item : found.items()) {
        ErrorHolder error;
        // Stops at the first failure; items deleted before it stay deleted. All matches go, so a
        // query without an account empties the service.
        if (!lib.itemDeleteSync(item.get(), operation.cancellable(), error.out()))
            return operation.fail(error.get(), query.persistentRef ? Step::byPath : Step::any);
    }
    return success;
}

Status SecretServiceKeychain::lockAll()
{
    const Libsecret &lib = libsecret();
    // Locking needs no prompt from the user here, so the shorter path without interaction is
    // taken.
    Operation operation(*d, "lock", false);
    if (const Status status = operation.open(); status != success)
        return status;
    ErrorHolder error;
    // open() did not load the collections, and until they are loaded the list below would be null.
    if (!lib.serviceLoadCollectionsSync(operation.service(), operation.cancellable(), error.out()))
        return operation.fail(error.get());
    // The list and a reference to each collection are ours, so both are released after the call
    // and before the error is looked at, which frees them on failure too.
    GList *collections = lib.serviceGetCollections(operation.service());
    if (!collections)
        return itemNotFound;
    // The number of objects locked is not asked for; only an error makes this fail.
    lib.serviceLockSync(operation.service(), collections, operation.cancellable(), nullptr, error.out());
    lib.listFreeFull(collections, lib.objectUnref);
    if (error)
        return operation.fail(error.get());
    return success;
}
