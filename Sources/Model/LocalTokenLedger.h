#pragma once

#include "L10n.h"
#include "Model/LocalPrediction.h"
#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

// Tokens of a local engine's finished predictions, per key (a model) and per calendar day,
// with each key's latest prediction. Kept in memory only: every launch starts empty.
// Only recording prunes, and only relative to the recorded day: days more than 60 days
// before it go. Value type; its owners use it on the main thread.
struct LocalTokenLedger
{
    struct Totals
    {
        qint64 requests = 0;
        qint64 inputTokens = 0;
        qint64 outputTokens = 0;
        qint64 reasoningTokens = 0;
        qint64 draftTokens = 0;
        qint64 acceptedDraftTokens = 0;

        bool operator==(const Totals &) const = default;

        // One more request and its token counts (an absent count adds nothing).
        void add(const LocalPrediction &prediction);
    };

    struct Summary
    {
        Totals today;
        std::optional<LocalPrediction> last;

        bool operator==(const Summary &) const = default;

        // How much of the context the last prompt filled, at most 1; absent without a last
        // prompt size or a context length above 0.
        std::optional<double> contextFraction(std::optional<qint64> contextLength) const;
        // "0.5% · 650", "50% · 48k", "650 tokens" without a context length, "—" without a prompt size.
        QString contextText(std::optional<qint64> contextLength, const Locale &locale = L10n::locale()) const;
        // "12k in · 3k out".
        QString tokensTodayText(const Locale &locale = L10n::locale()) const;
    };

    Calendar calendar = Calendar::current(); // where days begin
    std::map<QString, std::map<QDateTime, Totals>> days; // key -> day start -> totals
    std::map<QString, LocalPrediction> last; // key -> latest prediction

    bool operator==(const LocalTokenLedger &other) const;

    // Files the prediction under key, or under its instance without one.
    void record(const LocalPrediction &prediction, const std::optional<QString> &key = std::nullopt);
    // Today's totals over every key.
    Totals totalsToday(const QDateTime &now) const;
    // Today's totals and the latest prediction of key; absent for a key never recorded.
    std::optional<Summary> summary(const QString &key, const QDateTime &now) const;
};
