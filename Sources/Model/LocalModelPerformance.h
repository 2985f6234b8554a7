#pragma once

#include "L10n.h"
#include "Platform/Locale.h"
#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// One measurement of a local model's generation speed. The rate is derived, never stored.
// Its units are fixed; numbers follow the locale given, the application's by default.
// Pure value; callable from any thread.
struct LocalModelPerformance
{
    enum class Band { veryFast, smooth, slow, verySlow };

    qint64 outputTokens = 1; // at least 1
    double generationSeconds = 1; // above 0
    QDateTime measuredAt;
    bool isApproximate = false; // timed by us rather than counted by the engine

    bool operator==(const LocalModelPerformance &) const = default;

    // A reading of outputTokens at the given rate, its duration in whole nanoseconds; absent
    // for no tokens, a rate that is not a finite number above 0, or a duration that is not
    // between one nanosecond and 1,000,000,000 s.
    static std::optional<LocalModelPerformance> make(qint64 outputTokens, double tokensPerSecond,
                                                     const QDateTime &measuredAt);

    // The final record of a streamed chat or generate answer: "done" true, no "error", and
    // "eval_count" and "eval_duration" (nanoseconds) positive integers. Anything else is absent.
    static std::optional<LocalModelPerformance> parse(const nlohmann::json &object, const QDateTime &now);

    // A JSON number (not a boolean) whose plain decimal text reads as an integer above 0.
    static std::optional<qint64> positiveInteger(const nlohmann::json &value);

    double tokensPerSecond() const;
    Band band() const;

    // "42.5 tok/s", "<0.1 tok/s", "~7 tok/s".
    QString speedText(const Locale &locale = L10n::locale()) const;
    // The notch label's short form: "80 tok/s", "<1 tok/s", "1.2K t/s".
    QString headlineText(const Locale &locale = L10n::locale()) const;

    // "Very slow", "Slow", "Smooth", "Very fast".
    static QString title(Band band);
};

template <>
struct EnumTable<LocalModelPerformance::Band>
{
    static constexpr EnumCase<LocalModelPerformance::Band> cases[] = {
        {LocalModelPerformance::Band::veryFast, "veryFast"},
        {LocalModelPerformance::Band::smooth, "smooth"},
        {LocalModelPerformance::Band::slow, "slow"},
        {LocalModelPerformance::Band::verySlow, "verySlow"},
    };
};
