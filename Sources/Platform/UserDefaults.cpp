/*
 * Keeps a map of settings in memory and mirrors it to a JSON file. The constructor loads the file;
 * set, remove and merge change the map under m_lock, mark it dirty and queue one save on the
 * object's own thread. save turns the map into bytes and hands them to a single background writer
 * shared by all stores, and synchronize waits for that writer. Values pass through normalised on
 * the way in, so the map holds only the few types that toJson can write and the typed getters test
 * for.
 */
#include "Platform/UserDefaults.h"

#include "Platform/FileStore.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <cmath>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
// Data and dates have no JSON form of their own: they are written as one-member objects
// with these tags.
const char *const dataTag = "$data";
const char *const dateTag = "$date";

// Covers the types normalised produces, so a new stored type needs a case here, in fromJson and in
// normalised.
json toJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QByteArray:
        return json{{dataTag, value.toByteArray().toBase64().toStdString()}};
    case QMetaType::QDateTime:
        // Written in UTC with milliseconds, the same format fromJson parses.
        return json{{dateTag, value.toDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString()}};
    case QMetaType::QVariantList: {
        json array = json::array();
        for (const QVariant &item : value.toList())
            array.push_back(toJson(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        json object = json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object[it.key().toStdString()] = toJson(it.value());
        return object;
    }
    default:
        return nullptr;
    }
}

// The way back from toJson. What has no counterpart, such as null, becomes an invalid QVariant,
// which the lists and maps below leave out.
QVariant fromJson(const json &value)
{
    switch (value.type()) {
    case json::value_t::boolean:
        return value.get<bool>();
    case json::value_t::number_integer:
        return QVariant::fromValue<qint64>(value.get<qint64>());
    // The parser gives non-negative whole numbers as unsigned, so a saved 5 arrives here and must
    // become a qint64 again for integer() to find it. 9223372036854775808, one past the qint64
    // range, becomes a double instead of wrapping to a negative number.
    case json::value_t::number_unsigned: {
        const auto number = value.get<quint64>();
        if (number > quint64(std::numeric_limits<qint64>::max()))
            return double(number);
        return QVariant::fromValue<qint64>(qint64(number));
    }
    case json::value_t::number_float:
        return value.get<double>();
    case json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case json::value_t::array: {
        QVariantList list;
        for (const json &item : value) {
            QVariant converted = fromJson(item);
            if (converted.isValid())
                list.append(converted);
        }
        return list;
    }
    case json::value_t::object: {
        // Only an object with the tag as its single member and a string in it is read as data;
        // with a second member it stays an ordinary map.
        if (value.size() == 1 && value.contains(dataTag) && value[dataTag].is_string())
            return QByteArray::fromBase64(QByteArray::fromStdString(value[dataTag].get<std::string>()));
        if (value.size() == 1 && value.contains(dateTag) && value[dateTag].is_string()) {
            const QDateTime date = QDateTime::fromString(QString::fromStdString(value[dateTag].get<std::string>()), Qt::ISODateWithMs);
            return date.isValid() ? QVariant(date.toUTC()) : QVariant();
        }
        QVariantMap map;
        for (auto it = value.begin(); it != value.end(); ++it) {
            QVariant converted = fromJson(it.value());
            if (converted.isValid())
                map.insert(QString::fromStdString(it.key()), converted);
        }
        return map;
    }
    default:
        return {};
    }
}

std::optional<QVariantMap> parse(const QByteArray &bytes)
{
    // The last argument turns exceptions off: malformed or empty input gives a discarded value,
    // caught by the next check.
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    return fromJson(document).toMap();
}

// Every store's writes, one at a time in the order they were saved. Lives as long as the
// program, so a store destroyed during exit still has its last write done.
QThreadPool &writer()
{
    // Allocated and never deleted, so no static destructor can take the pool away before a late
    // store is done with it.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(1);
        return created;
    }();
    return *pool;
}

}

UserDefaults::UserDefaults(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_path(filePath)
{
    load();
}

// A save still queued for this object would be dropped with it, so the pending change is written
// here, before the members go.
UserDefaults::~UserDefaults()
{
    synchronize();
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults *store = [] {
        auto *created = new UserDefaults(Paths::appConfig() + QStringLiteral("/defaults.json"));
        // It lives for the process: write what is pending before the application ends.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, created, &UserDefaults::synchronize);
        return created;
    }();
    return *store;
}

// Waits for writes already handed to the writer, so it does not read a file about to be replaced.
// A change whose save is still queued in its store is not in the result.
std::optional<QVariantMap> UserDefaults::readFile(const QString &filePath)
{
    writer().waitForDone();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

void UserDefaults::load()
{
    // A store of the same file may have saved what is still on its way to the disk.
    writer().waitForDone();
    QFile file(m_path);
    // No file is the normal first start: the store stays empty and nothing is logged.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Log::usage(), "defaults: cannot read %s (%s); moved it aside as a .backup and started empty",
                  qPrintable(m_path), qPrintable(file.errorString()));
        FileStore::moveAside(m_path);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto values = parse(bytes)) {
        m_values = std::move(*values);
        return;
    }
    qCWarning(Log::usage(), "defaults: %s is not a settings file; kept it as a .backup copy and started empty", qPrintable(m_path));
    FileStore::keepCorruptCopy(m_path, bytes);
}

// Only the change that turns the flag on queues a save, so three set calls in a row cost one
// write. The queued call runs from the event loop of this object's thread, whichever thread made
// the change.
void UserDefaults::scheduleSave()
{
    if (m_dirty.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &UserDefaults::save, Qt::QueuedConnection);
}

void UserDefaults::save()
{
    // The flag is cleared before the map is read. A change made after the snapshot sets it again
    // and queues another save; clearing it afterwards would lose that change. It also makes a
    // queued save do nothing when synchronize got there first.
    if (!m_dirty.exchange(false))
        return;
    json document;
    {
        // Held only for the conversion, so formatting and disk work do not block other threads.
        QReadLocker lock(&m_lock);
        document = toJson(m_values);
    }
    QByteArray bytes = QByteArray::fromStdString(document.dump(2));
    // The task takes the path, the bytes and m_writeFailed by value and never uses `this`, so it
    // does not depend on the store while it runs.
    writer().start([path = m_path, bytes = std::move(bytes), failed = m_writeFailed] {
        QDir().mkpath(QFileInfo(path).absolutePath());
        try {
            FileStore::writeAtomically(bytes, path);
            // A later success clears an earlier failure: the flag tells about the latest write
            // only.
            failed->store(false);
        } catch (const FileStoreError &) {
            qCWarning(Log::usage(), "defaults: cannot write %s", qPrintable(path));
            failed->store(true);
        }
    });
}

// Saves now what is pending and blocks until the shared pool is idle, other stores' writes
// included. The result is that of this store's latest write, even when this call had nothing new
// to save.
bool UserDefaults::synchronize()
{
    save();
    writer().waitForDone();
    return !m_writeFailed->load();
}

// Brings a value to its stored form, or gives nullopt when it has none. The getters compare exact
// types, so an int 5 must be stored as a qint64 or integer() would not return it.
std::optional<QVariant> UserDefaults::normalised(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return value;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant::fromValue<qint64>(value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const quint64 number = value.toULongLong();
        // Refused rather than wrapped to a negative number.
        if (number > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return QVariant::fromValue<qint64>(qint64(number));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no way to write infinity or NaN.
        if (!std::isfinite(number))
            return std::nullopt;
        return number;
    }
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        if (!date.isValid())
            return std::nullopt;
        return date.toUTC();
    }
    // One item that cannot be stored refuses the whole list, at any nesting depth; the maps below
    // do the same. A QStringList is stored as a plain list, which stringList turns back.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : value.toList()) {
            auto converted = normalised(item);
            if (!converted)
                return std::nullopt;
            list.append(*converted);
        }
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.begin(); it != source.end(); ++it) {
            auto converted = normalised(it.value());
            if (!converted)
                return std::nullopt;
            map.insert(it.key(), *converted);
        }
        return map;
    }
    default:
        return std::nullopt;
    }
}

bool UserDefaults::set(const QString &key, const QVariant &value)
{
    // An invalid value means removal and counts as success, even when the key was not there.
    if (!value.isValid()) {
        remove(key);
        return true;
    }
    auto stored = normalised(value);
    if (!stored) {
        qCWarning(Log::usage(), "defaults: refused a value of type %s for %s", value.typeName(), qPrintable(key));
        return false;
    }
    {
        // The lock ends with this block, before the signal: a directly connected receiver can then
        // call back into the store without waiting for a lock its own thread holds.
        QWriteLocker lock(&m_lock);
        m_values.insert(key, *stored);
    }
    scheduleSave();
    emit changed(key);
    return true;
}

void UserDefaults::remove(const QString &key)
{
    {
        QWriteLocker lock(&m_lock);
        // Removing an absent key writes nothing and signals nothing.
        if (m_values.remove(key) == 0)
            return;
    }
    scheduleSave();
    emit changed(key);
}

// Unlike set, it skips a value that cannot be stored, without a message, and keeps the rest; an
// invalid value is skipped too and removes nothing. One lock covers all the inserts, so readers
// see either none or all of them, and the signals follow once the whole batch is in.
void UserDefaults::merge(const QVariantMap &values)
{
    QStringList keys;
    {
        QWriteLocker lock(&m_lock);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (auto stored = normalised(it.value())) {
                m_values.insert(it.key(), *stored);
                keys.append(it.key());
            }
        }
    }
    if (keys.isEmpty())
        return;
    scheduleSave();
    for (const QString &key : keys)
        emit changed(key);
}

bool UserDefaults::contains(const QString &key) const
{
    QReadLocker lock(&m_lock);
    return m_values.contains(key);
}

// An absent key gives an invalid QVariant. Its type matches none of those the getters below ask
// for, so they return nullopt for a missing key and for a wrong type alike.
QVariant UserDefaults::object(const QString &key) const
{
    QReadLocker lock(&m_lock);
    return m_values.value(key);
}

QStringList UserDefaults::keys() const
{
    QReadLocker lock(&m_lock);
    return m_values.keys();
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    QReadLocker lock(&m_lock);
    return m_values;
}

// Nothing is converted: a stored 1 or "true" is not a bool.
std::optional<bool> UserDefaults::boolValue(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> UserDefaults::integer(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return value.toLongLong();
}

std::optional<double> UserDefaults::doubleValue(const QString &key) const
{
    const QVariant value = object(key);
    // Whole numbers count too, since a 3 in the file is loaded as a qint64. The reverse does not
    // hold: integer() rejects a stored 3.0.
    if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QDateTime> UserDefaults::date(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return value.toDateTime();
}

std::optional<QVariantList> UserDefaults::list(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return value.toList();
}

// All or nothing: a single item that is not a string gives nullopt, while an empty list gives an
// empty result.
std::optional<QStringList> UserDefaults::stringList(const QString &key) const
{
    const auto items = list(key);
    if (!items)
        return std::nullopt;
    QStringList strings;
    for (const QVariant &item : *items) {
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        strings.append(item.toString());
    }
    return strings;
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString &key) const
{
    const QVariant value = object(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

#include "moc_UserDefaults.cpp"
