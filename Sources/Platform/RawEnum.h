#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

// Closed sets of choices stored by their raw strings. Each enumeration specialises
// EnumTable<E> with `static constexpr EnumCase<E> cases[]` in declaration order; texts are
// English sources, localised by whoever shows them.
// Marks an English source text that is looked up later (a table of titles, say), so the
// translation check finds it.
#define L10N_NOOP(text) text

template <typename E>
struct EnumCase
{
    E value;
    const char *raw;
    const char *title = nullptr;
    const char *explanation = nullptr;
};

template <typename E>
struct EnumTable;

template <typename E>
constexpr const EnumCase<E> &enumCase(E value)
{
    for (const auto &entry : EnumTable<E>::cases)
        if (entry.value == value)
            return entry;
    return EnumTable<E>::cases[0];
}

template <typename E>
QString toRaw(E value)
{
    return QString::fromUtf8(enumCase(value).raw);
}

// Exact, case-sensitive match; anything else is absent.
template <typename E>
std::optional<E> fromRaw(QStringView raw)
{
    for (const auto &entry : EnumTable<E>::cases)
        if (raw == QString::fromUtf8(entry.raw))
            return entry.value;
    return std::nullopt;
}

template <typename E>
std::vector<E> allCases()
{
    std::vector<E> values;
    for (const auto &entry : EnumTable<E>::cases)
        values.push_back(entry.value);
    return values;
}
