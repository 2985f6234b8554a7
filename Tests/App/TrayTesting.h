/*
 * Supplies the readings, limit windows and summaries that tray tests feed in, all measured from
 * one fixed instant so that countdowns are the same on each run. Windows are wrapped into a
 * provider snapshot, and snapshots go on to the summary, with defaults for whatever a test leaves
 * out. The print functions let a failed expectation show dates and entries as readable text.
 */
#pragma once

#include "App/TraySummary.h"
#include "Model/LimitWindow.h"
#include "Model/ProviderSnapshot.h"
#include "TestSupport/Printers.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <optional>
#include <ostream>

// Readings for the tray item's tests.
namespace TrayTesting {

inline const QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(9, 0), QTimeZone::utc());

// Rounds instead of truncating: 5.1 s must give 5100 ms even if the floating-point product falls
// slightly short.
inline QDateTime later(double seconds) { return now.addMSecs(std::llround(seconds * 1000)); }

inline LimitWindow fiveHour(std::optional<double> used, std::optional<double> resetIn = std::nullopt)
{
    LimitWindow window;
    window.id = QStringLiteral("five_hour");
    window.label = QStringLiteral("Session");
    window.usedFraction = used;
    window.duration = 18000;
    if (resetIn)
        window.resetsAt = later(*resetIn);
    return window;
}

// The id matters beyond display: reading() looks for it to set the snapshot's weekly id.
inline LimitWindow weekly(std::optional<double> used, std::optional<double> resetIn = std::nullopt)
{
    LimitWindow window;
    window.id = QStringLiteral("seven_day");
    window.label = QStringLiteral("Weekly");
    window.usedFraction = used;
    window.duration = 604800;
    if (resetIn)
        window.resetsAt = later(*resetIn);
    return window;
}

inline ProviderSnapshot reading(const QString &id, QList<LimitWindow> windows, ProviderGlyph glyph = ProviderGlyph::claude)
{
    ProviderSnapshot snapshot;
    snapshot.id = id;
    snapshot.displayName = id == QLatin1String("claude") ? QStringLiteral("Claude") : id;
    snapshot.glyph = glyph;
    snapshot.status = ProviderStatus::ok();
    snapshot.windows = std::move(windows);
    // Walks the stored list, because the parameter has already been moved from.
    for (const LimitWindow &window : snapshot.windows)
        if (window.id == QLatin1String("seven_day"))
            snapshot.weeklyID = window.id;
    return snapshot;
}

// No argument leaves the choice absent, which counts as a different setting from an explicit set.
inline TrayLimits on(std::optional<QSet<QString>> chosen = std::nullopt) { return TrayLimits{true, std::move(chosen)}; }

inline TraySummary summarise(const QList<ProviderSnapshot> &snapshots, const TrayLimits &limits = on(),
                                   bool weeklyRing = false, ResetTimeFormat format = ResetTimeFormat::automatic,
                                   const QDateTime &at = now)
{
    return TraySummary::make(snapshots, limits, at, format, weeklyRing);
}

}

// Stays outside the namespace above: the test library finds it by argument-dependent lookup, and
// QDateTime is a global type.
inline void PrintTo(const QDateTime &date, std::ostream *out)
{
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}

inline void PrintTo(const std::optional<QDateTime> &date, std::ostream *out)
{
    if (date)
        PrintTo(*date, out);
    else
        *out << "(absent)";
}

inline void PrintTo(const TraySummary::Entry &entry, std::ostream *out)
{
    *out << '{' << entry.id.toStdString() << ' ' << entry.percent.toStdString() << ' ' << entry.countdown.toStdString()
         << " label=" << entry.label.value_or("∅").toStdString() << " stale=" << entry.isStale
         << " weekly=" << (entry.weeklyFraction ? std::to_string(*entry.weeklyFraction) : "∅") << " \""
         << entry.detail.toStdString() << "\"}";
}
