#pragma once

#include "Model/ProviderSnapshot.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>

class UserDefaults;

// The last good reading of every provider and every provider's rate-limit back-off date, kept
// in the user defaults so that both survive a restart. A value: copies address the same
// stored state. Callable from any thread.
class UsageArchive
{
public:
    struct Archived
    {
        ProviderSnapshot snapshot;
        QDateTime fetchedAt;
        bool operator==(const Archived &) const = default;
    };
    using Mapping = QMap<QString, Archived>;

    UsageArchive(UserDefaults &defaults, QString key = QStringLiteral("lastGoodReadings"),
                 QString backoffKey = QStringLiteral("backoffUntil"));

    // Rewrites the whole set; an empty mapping stores an empty array.
    void save(const Mapping &readings) const;
    // The archived readings as stale readings since their fetch time; empty when nothing usable
    // is stored (one bad entry loses them all).
    Mapping load() const;

    // The provider's back-off date while it lies in the future.
    std::optional<QDateTime> loadBackoffUntil(const QString &providerID,
                                              const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // Stores the date, or removes it when absent.
    void saveBackoffUntil(const std::optional<QDateTime> &until, const QString &providerID) const;
    // "backoffUntil" for "claude", else "backoffUntil.<id>".
    QString backoffKeyFor(const QString &providerID) const;

    const QString &key() const { return m_key; }

private:
    UserDefaults *m_defaults; // Not owned.
    QString m_key;
    QString m_backoffKey;
};
