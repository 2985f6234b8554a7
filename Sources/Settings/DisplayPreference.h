#pragma once

#include <QList>
#include <QString>
#include <optional>

// Which display the notch is pinned to. Stored as the display identifier under "notchDisplay";
// following the active window removes the key.
class DisplayPreference
{
public:
    static DisplayPreference display(const QString &identifier) { return DisplayPreference(identifier); }
    static DisplayPreference followActiveWindow() { return DisplayPreference(); }

    bool isFollowActiveWindow() const { return !m_identifier.has_value(); }
    // The pinned display's identifier; absent when following the active window.
    const std::optional<QString> &identifier() const { return m_identifier; }

    bool operator==(const DisplayPreference &) const = default;

private:
    DisplayPreference() = default;
    explicit DisplayPreference(const QString &identifier) : m_identifier(identifier) {}
    std::optional<QString> m_identifier;
};

inline size_t qHash(const DisplayPreference &preference, size_t seed = 0)
{
    return preference.identifier() ? qHash(*preference.identifier(), seed ^ 1) : seed;
}
