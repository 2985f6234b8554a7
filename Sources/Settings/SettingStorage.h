/*
 * Converts setting values to and from UserDefaults through specialisations of SettingStorage, each
 * pairing a static read that returns an optional with a static write. Simple types go straight to
 * the matching typed getter and to set(); the rest are first turned into a string, a list or
 * bytes. The optional and display specialisations store emptiness by removing the key, so their
 * read cannot tell a cleared value from one that was never written.
 */
#pragma once

#include "Model/DeepSeekPricing.h"
#include "Platform/RawEnum.h"
#include "Platform/UserDefaults.h"
#include "Settings/DisplayPreference.h"
#include "Settings/Setting.h"

#include <QSet>
#include <QStringList>
#include <optional>

// The stored forms of setting values. A stored value of another type reads as absent.

template <>
struct SettingStorage<bool>
{
    static std::optional<bool> read(const UserDefaults &d, const QString &key) { return d.boolValue(key); }
    static void write(UserDefaults &d, const QString &key, bool value) { d.set(key, value); }
};

template <>
struct SettingStorage<double>
{
    static std::optional<double> read(const UserDefaults &d, const QString &key) { return d.doubleValue(key); }
    static void write(UserDefaults &d, const QString &key, double value) { d.set(key, value); }
};

template <>
struct SettingStorage<qint64>
{
    static std::optional<qint64> read(const UserDefaults &d, const QString &key) { return d.integer(key); }
    static void write(UserDefaults &d, const QString &key, qint64 value) { d.set(key, value); }
};

template <>
struct SettingStorage<QString>
{
    static std::optional<QString> read(const UserDefaults &d, const QString &key) { return d.string(key); }
    static void write(UserDefaults &d, const QString &key, const QString &value) { d.set(key, value); }
};

template <>
struct SettingStorage<QStringList>
{
    static std::optional<QStringList> read(const UserDefaults &d, const QString &key) { return d.stringList(key); }
    static void write(UserDefaults &d, const QString &key, const QStringList &value) { d.set(key, value); }
};

// A set is stored as a list.
template <>
struct SettingStorage<QSet<QString>>
{
    static std::optional<QSet<QString>> read(const UserDefaults &d, const QString &key)
    {
        // A stored empty list still counts as a value and reads as an empty set; only an absent
        // list gives nullopt.
        const std::optional<QStringList> list = d.stringList(key);
        if (!list)
            return std::nullopt;
        // Duplicates in the stored list collapse: "a", "a", "b" reads as a set of two.
        return QSet<QString>(list->begin(), list->end());
    }
    static void write(UserDefaults &d, const QString &key, const QSet<QString> &value)
    {
        // QSet iterates in no defined order, so the list has to be sorted before it is stored.
        QStringList list(value.begin(), value.end());
        list.sort(); // the same set is the same file
        d.set(key, list);
    }
};

// Enumerations by their raw string; an unknown raw value reads as absent.
template <typename E>
    requires requires { EnumTable<E>::cases; }
// The constraint matches a type whose EnumTable has cases, so a new enumeration becomes storable
// once its table is written.
struct SettingStorage<E>
{
    static std::optional<E> read(const UserDefaults &d, const QString &key)
    {
        const std::optional<QString> raw = d.string(key);
        // For PeekDuration, the stored "long" comes back as PeekDuration::long_.
        return raw ? fromRaw<E>(*raw) : std::nullopt;
    }
    static void write(UserDefaults &d, const QString &key, E value) { d.set(key, toRaw(value)); }
};

// Absent is no key at all.
template <typename T>
struct SettingStorage<std::optional<T>>
{
    // The outer optional says whether a value was found and the inner one is the value itself. A
    // result that is present but holds an empty inner optional does not occur.
    static std::optional<std::optional<T>> read(const UserDefaults &d, const QString &key)
    {
        if (std::optional<T> value = SettingStorage<T>::read(d, key))
            return std::optional<T>(std::move(*value));
        return std::nullopt;
    }
    static void write(UserDefaults &d, const QString &key, const std::optional<T> &value)
    {
        if (value)
            SettingStorage<T>::write(d, key, *value);
        else
            d.remove(key);
    }
};

// The pinned display's identifier; following the active window is no key.
template <>
struct SettingStorage<DisplayPreference>
{
    static std::optional<DisplayPreference> read(const UserDefaults &d, const QString &key)
    {
        if (const std::optional<QString> identifier = d.string(key))
            return DisplayPreference::display(*identifier);
        return std::nullopt;
    }
    static void write(UserDefaults &d, const QString &key, const DisplayPreference &value)
    {
        // Without an identifier the key has to go; if it stayed, the next read would return the
        // display pinned before.
        if (value.identifier())
            d.set(key, *value.identifier());
        else
            d.remove(key);
    }
};

template <>
struct SettingStorage<DeepSeekPricing::Schedule>
{
    static std::optional<DeepSeekPricing::Schedule> read(const UserDefaults &d, const QString &key)
    {
        const std::optional<QByteArray> data = d.data(key);
        // Absent covers two cases: no data under the key, and data for which decode() returns no
        // schedule.
        return data ? DeepSeekPricing::Schedule::decode(*data) : std::nullopt;
    }
    static void write(UserDefaults &d, const QString &key, const DeepSeekPricing::Schedule &value)
    {
        d.set(key, value.encode());
    }
};
