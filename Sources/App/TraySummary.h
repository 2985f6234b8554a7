#pragma once

#include "Model/LimitWindow.h"
#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Settings/TrayLimits.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What the tray item shows while limits are on: up to four readings, one tooltip line each,
// and the next moment a shown countdown changes. Pure; main thread (texts read L10n::locale()).
struct TraySummary
{
    struct Entry
    {
        QString id;
        ProviderGlyph glyph = ProviderGlyph::claude;
        std::optional<QString> label; // only when another shown entry wears the same mark
        QString percent;              // "42%", or "—"
        QString countdown;            // "2h 05m", or "—"
        bool isStale = false;
        std::optional<double> weeklyFraction; // not capped; the drawing caps it
        QString detail;

        bool operator==(const Entry &) const = default;
    };

    QList<Entry> entries;
    std::optional<QDateTime> nextChange;

    bool operator==(const TraySummary &) const = default;

    static constexpr qsizetype maximumEntries = 4;

    static TraySummary make(const QList<ProviderSnapshot> &snapshots, const TrayLimits &limits,
                                  const QDateTime &now, ResetTimeFormat format, bool showsWeeklyLimit);

    // "Session: 42% Used · 58% left · Resets in 12 min". The status menu writes its window
    // lines with it too.
    static QString windowLine(const LimitWindow &window, const QDateTime &now, ResetTimeFormat format);

private:
    static Entry entry(const ProviderSnapshot &snapshot, bool sharesMark, const QDateTime &now,
                       ResetTimeFormat format, bool showingWeeklyLimit);
    static QString detail(const ProviderSnapshot &snapshot, const std::optional<LimitWindow> &window, bool isOver,
                          const std::optional<QString> &countdown, const QDateTime &now, ResetTimeFormat format);
};
