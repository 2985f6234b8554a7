#pragma once

#include <QDateTime>
#include <QObject>
#include <QReadWriteLock>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <memory>
#include <optional>

// Typed settings in one JSON file, written whole and atomically after every change.
//
// Values are bool, integer, double, text, data, date, list and dictionary (as QVariant:
// bool, qint64, double, QString, QByteArray, QDateTime, QVariantList, QVariantMap).
// A typed read of a value of another type gives absent; the one exception is an integer
// read as a double, since a number is a number. Reads and writes are safe from any thread;
// a write announces its key through changed() on the writing thread, and the file is saved
// on the thread that owns the store.
//
// Changes are saved together on the next turn of the event loop (and at the latest when the
// store is destroyed or synchronize() is called), so a burst of assignments costs one write.
// The owner's thread only serialises them: one writer thread shared by every store writes and
// flushes the files in the order they were saved, so a toggle never waits for the disk. A
// store opened, or a file read, in this process sees every write saved before.
//
// A file that cannot be parsed is copied beside itself as "<file>.backup" (a later corrupt
// copy never replaces an earlier one) and the store starts empty.
class UserDefaults : public QObject
{
    Q_OBJECT
public:
    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);
    ~UserDefaults() override;

    // The application's store, <config>/quibcrest/defaults.json, created on first use.
    static UserDefaults &standard();
    bool isStandard() const { return this == &standard(); }

    QString filePath() const { return m_path; }

    bool contains(const QString &key) const;
    QVariant object(const QString &key) const; // invalid when absent
    QStringList keys() const;
    QVariantMap dictionaryRepresentation() const;

    std::optional<bool> boolValue(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const;
    std::optional<double> doubleValue(const QString &key) const;
    std::optional<QString> string(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;
    std::optional<QVariantList> list(const QString &key) const;
    // A list whose members are all text.
    std::optional<QStringList> stringList(const QString &key) const;
    std::optional<QVariantMap> dictionary(const QString &key) const;

    // Stores a value of a supported type and saves the file. An invalid QVariant removes the
    // key; a value of an unsupported type (or a non-finite double) is refused with a log line.
    // Returns whether the value was accepted.
    bool set(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Copies of every value, for a one-time migration from another store.
    void merge(const QVariantMap &values);

    // Writes pending changes now and waits for every write of this process saved before.
    // Returns false when this store's last write failed.
    bool synchronize();

    // Reads a store's file without keeping a store open; absent when it is missing or unparsable.
    static std::optional<QVariantMap> readFile(const QString &filePath);

signals:
    void changed(const QString &key);

private:
    void load();
    void scheduleSave();
    void save();
    static std::optional<QVariant> normalised(const QVariant &value);

    QString m_path;
    mutable QReadWriteLock m_lock;
    QVariantMap m_values;
    std::atomic<bool> m_dirty = false;
    std::shared_ptr<std::atomic<bool>> m_writeFailed = std::make_shared<std::atomic<bool>>(false);
};
