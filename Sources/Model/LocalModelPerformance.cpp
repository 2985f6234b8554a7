/*
 * Turns token counts and durations into a measurement, and a measurement into a rate, a speed band
 * and display text. A measurement comes either from a known rate, through make(), or from an
 * engine's final JSON record, through parse(). Both refuse input that would leave a count or
 * duration at zero or below, and tokensPerSecond() relies on that when it divides. Band and texts
 * are worked out from that rate on each call.
 */
#include "Model/LocalModelPerformance.h"

#include "Platform/IcuText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <unicode/numberformatter.h>

namespace {
QString formatted(const icu::number::LocalizedNumberFormatter &formatter, double value)
{
    // ICU functions do nothing when handed a failed status, so one check after both calls is
    // enough. On failure the number is shown with one decimal, without the locale's form.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value, 'f', 1);
    return IcuText::toQString(text);
}

icu::number::LocalizedNumberFormatter formatterFor(const Locale &locale)
{
    return icu::number::NumberFormatter::withLocale(icu::Locale(locale.icuName().constData()));
}

// Reads "+12", "-3", "512" as a signed 64-bit integer; nothing else.
std::optional<qint64> integerFromText(const char *text)
{
    // The digits are checked by hand because strtoll alone would accept leading spaces. A sign
    // with nothing after it is refused.
    const char *digits = text + ((*text == '+' || *text == '-') ? 1 : 0);
    if (*digits == '\0')
        return std::nullopt;
    for (const char *c = digits; *c; ++c)
        if (*c < '0' || *c > '9')
            return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // spoil a good result.
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (errno == ERANGE || *end != '\0')
        return std::nullopt;
    return qint64(value);
}
}

std::optional<LocalModelPerformance> LocalModelPerformance::make(qint64 outputTokens, double tokensPerSecond,
                                                                 const QDateTime &measuredAt)
{
    if (outputTokens < 1 || !std::isfinite(tokensPerSecond) || !(tokensPerSecond > 0))
        return std::nullopt;
    // 100 tokens at 40 per second give 2.5 s. A tiny rate can overflow to infinity, which is
    // refused here.
    const double seconds = double(outputTokens) / tokensPerSecond;
    if (!std::isfinite(seconds) || !(seconds > 0) || !(seconds < 1'000'000'000))
        return std::nullopt;
    // The bound above keeps the product below 10^18, within qint64; converting a larger double
    // would be undefined.
    const auto nanoseconds = qint64(seconds * 1'000'000'000.0); // truncated toward zero
    // Less than a nanosecond truncates to 0, which would later be a zero divisor.
    if (nanoseconds < 1)
        return std::nullopt;
    return LocalModelPerformance{outputTokens, double(nanoseconds) / 1'000'000'000.0, measuredAt, false};
}

std::optional<qint64> LocalModelPerformance::positiveInteger(const nlohmann::json &value)
{
    std::optional<qint64> number;
    // Values above the signed maximum stay absent instead of wrapping to a negative number.
    if (value.is_number_integer() && value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        if (raw <= std::uint64_t(std::numeric_limits<qint64>::max()))
            number = qint64(raw);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // A whole number sent as 512.0 counts; 12.5, or one whose plain text needs an
        // exponent (1e+20), does not.
        char text[64];
        // Sixteen significant digits print 512.0 as "512" and 12.5 as "12.5", whose point
        // integerFromText() refuses. Whole numbers from 10^16 up take an exponent and are refused
        // as well.
        std::snprintf(text, sizeof text, "%.16g", value.get<double>());
        number = integerFromText(text);
    }
    if (!number || *number <= 0)
        return std::nullopt;
    return number;
}

std::optional<LocalModelPerformance> LocalModelPerformance::parse(const nlohmann::json &object, const QDateTime &now)
{
    if (!object.is_object())
        return std::nullopt;
    const auto done = object.find("done");
    if (done == object.end() || !done->is_boolean() || !done->get<bool>())
        return std::nullopt;
    // The key's presence is enough, whatever its value.
    if (object.contains("error"))
        return std::nullopt;
    const auto count = object.find("eval_count");
    const auto duration = object.find("eval_duration");
    if (count == object.end() || duration == object.end())
        return std::nullopt;
    const auto tokens = positiveInteger(*count);
    const auto nanoseconds = positiveInteger(*duration);
    if (!tokens || !nanoseconds)
        return std::nullopt;
    // A count of 100 with 2,500,000,000 ns gives 2.5 s, hence 40 tok/s.
    return LocalModelPerformance{*tokens, double(*nanoseconds) / 1'000'000'000.0, now, false};
}

double LocalModelPerformance::tokensPerSecond() const
{
    return double(outputTokens) / generationSeconds;
}

LocalModelPerformance::Band LocalModelPerformance::band() const
{
    // Tested from the fastest down, with each lower bound inclusive: 20 is smooth, 19.9 is slow.
    const double rate = tokensPerSecond();
    if (rate >= 40)
        return Band::veryFast;
    if (rate >= 20)
        return Band::smooth;
    if (rate >= 10)
        return Band::slow;
    return Band::verySlow;
}

QString LocalModelPerformance::speedText(const Locale &locale) const
{
    const QString prefix = isApproximate ? QStringLiteral("~") : QString();
    const double rate = tokensPerSecond();
    if (rate < 0.1)
        return prefix + QStringLiteral("<0.1 tok/s");
    // At most one decimal and no trailing zero: 42.53 gives 42.5, 40.0 gives 40.
    const auto formatter = formatterFor(locale).precision(icu::number::Precision::minMaxFraction(0, 1));
    return prefix + formatted(formatter, rate) + QStringLiteral(" tok/s");
}

QString LocalModelPerformance::headlineText(const Locale &locale) const
{
    const QString prefix = isApproximate ? QStringLiteral("~") : QString();
    const double rate = tokensPerSecond();
    if (!(rate >= 1))
        return prefix + QStringLiteral("<1 tok/s");
    // precision() returns a new formatter, so this one serves as the base for both forms below.
    const auto compact = formatterFor(locale).notation(icu::number::Notation::compactShort());
    if (rate < 1000)
        return prefix + formatted(compact.precision(icu::number::Precision::minMaxSignificantDigits(1, 3)), rate)
            + QStringLiteral(" tok/s");
    // From 1000 up, two significant digits and a shorter unit save room: 1,234 becomes "1.2K t/s".
    return prefix + formatted(compact.precision(icu::number::Precision::minMaxSignificantDigits(1, 2)), rate)
        + QStringLiteral(" t/s");
}

QString LocalModelPerformance::title(Band band)
{
    switch (band) {
    case Band::veryFast:
        return QStringLiteral("Very fast");
    case Band::smooth:
        return QStringLiteral("Smooth");
    case Band::slow:
        return QStringLiteral("Slow");
    case Band::verySlow:
        return QStringLiteral("Very slow");
    }
    return {};
}
