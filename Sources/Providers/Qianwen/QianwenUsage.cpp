/*
 * Reads the console's usage answer into a single weekly window. payload() first judges whether the
 * answer is a success and unwraps its nested data; windows() then takes a used share and, where
 * possible, credit amounts from the plan inside. The small readers beneath them accept numbers
 * both as JSON numbers and as text, and give an absent value for what they cannot read, so
 * decisions about errors stay in the two public functions.
 */
#include "Providers/Qianwen/QianwenUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/InternetDate.h"
#include "Providers/WebSession/Site/ConsoleValues.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

using nlohmann::json;

namespace QianwenUsage {

namespace {

// Stands in for a missing "data" object, so that later lookups simply find nothing. It has static
// lifetime because payload() binds a reference to it.
const json emptyObject = json::object();

// The pointer leads into the given object and is valid as long as that lives. A member that is
// JSON null gives a non-null pointer, which the readers below then refuse by type.
const json *member(const json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string trimmed(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

std::string decimalText(const json &number)
{
    // Comes first because an unsigned number also passes the integer test, where a value above the
    // signed range would turn negative.
    if (number.is_number_unsigned())
        return std::to_string(number.get<std::uint64_t>());
    if (number.is_number_integer())
        return std::to_string(number.get<qint64>());
    char buffer[64];
    // Gives the shortest text that reads back as the same number, without regard to locale: 200.0
    // becomes 200.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number.get<double>());
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<QString> name(const json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return QString::fromStdString(decimalText(*value));
    if (value->is_string()) {
        const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    }
    return std::nullopt;
}

std::optional<qint64> integer(const json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number_unsigned()) {
        const std::uint64_t n = value->get<std::uint64_t>();
        // An unsigned value beyond the signed range is absent rather than wrapped to a negative
        // one.
        return n <= std::uint64_t(INT64_MAX) ? std::optional<qint64>(qint64(n)) : std::nullopt;
    }
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float())
        return ConsoleValues::truncated(value->get<double>());
    if (value->is_string()) {
        const std::string text = trimmed(value->get<std::string>());
        if (text.empty())
            return std::nullopt;
        // The whole-number reading is tried first so that large values keep all their digits; a
        // double is exact for integers up to 2^53.
        if (const std::optional<qint64> whole = ConsoleValues::decimalInteger(text))
            return whole;
        if (const std::optional<double> number = ConsoleValues::decimalNumber(text))
            return ConsoleValues::truncated(*number);
    }
    return std::nullopt;
}

std::optional<double> number(const json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number()) {
        const double n = value->get<double>();
        return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
    }
    if (value->is_string())
        return ConsoleValues::decimalNumber(trimmed(value->get<std::string>()));
    return std::nullopt;
}

std::optional<QDateTime> date(const json *value)
{
    if (!value)
        return std::nullopt;
    // Comes before the text branch, so digits in quotes count as a timestamp and are not tried as
    // an RFC 3339 date.
    if (const std::optional<double> n = number(value)) {
        // Up to the year 5000 or so; beyond, no date.
        constexpr double latest = 1e14;
        double seconds = 0;
        // The size tells the unit. 1,760,000,000,000 is above 1e12 and is taken as milliseconds,
        // 1,760,000,000 as seconds, and both give the same moment. Anything up to and including
        // 1e9 is no date.
        if (*n > 1e12)
            seconds = *n / 1000;
        else if (*n > 1e9)
            seconds = *n;
        else
            return std::nullopt;
        if (seconds > latest)
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000)), QTimeZone::utc());
    }
    if (value->is_string())
        return InternetDate::parseRfc3339(QString::fromStdString(value->get<std::string>()).trimmed());
    return std::nullopt;
}

// The inner codes are more specific and win over the outer one. An outer 200 is not used as a
// name, since it says nothing about the failure: with outer 200 and errorCode "NO_LOGIN" the
// result is NO_LOGIN.
std::optional<QString> failureName(const json &root, const json &data)
{
    if (std::optional<QString> code = name(member(data, "errorCode")))
        return code;
    if (std::optional<QString> code = name(member(data, "code")))
        return code;
    const std::optional<qint64> rootCode = integer(member(root, "code"));
    if (!rootCode || *rootCode != 200)
        return name(member(root, "code"));
    return std::nullopt;
}

bool isSignedOutMarker(const QString &text)
{
    for (const char *marker : {"ConsoleNeedLogin", "BailianGateway.Login.NotLogined", "NO_LOGIN"})
        if (text.compare(QLatin1String(marker), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A missing member or one of another type is not false, so silence about success does not count as
// a failure.
bool isFalse(const json *value)
{
    return value && value->is_boolean() && !value->get<bool>();
}

} // namespace

PassthroughJson payload(const QString &text)
{
    const json root = json::parse(text.toStdString(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw UsageProviderError::badResponse(0);
    const json *dataMember = member(root, "data");
    const json &data = dataMember && dataMember->is_object() ? *dataMember : emptyObject;

    const json *successResponse = member(root, "successResponse");
    // A boolean "successResponse" decides alone, even against "success" inside the data; the inner
    // flag is consulted when the outer one is missing or not a boolean.
    const bool failed = successResponse && successResponse->is_boolean() ? !successResponse->get<bool>()
                                                                        : isFalse(member(data, "success"));
    if (failed) {
        const std::optional<QString> failure = failureName(root, data);
        const std::optional<QString> message = name(member(data, "errorMsg"));
        // The message is compared with the signed-out markers just when no code was found. This
        // test comes before the general error, which would otherwise hide that a new sign-in is
        // needed.
        const std::optional<QString> candidate = failure ? failure : message;
        if (candidate && isSignedOutMarker(*candidate))
            throw UsageProviderError::needsAuth();
        if (failure)
            throw UsageProviderError::apiError(*failure);
        // The service's own message is not passed on; a fixed, translated sentence takes its
        // place.
        if (message)
            throw UsageProviderError::apiError(L10n::t("QianwenAI refused the request.", L10n::locale()));
        throw UsageProviderError::badResponse(0);
    }
    // An answer that reports no failure must still carry code 200, as a number or as text.
    if (integer(member(root, "code")) != std::optional<qint64>(200))
        throw UsageProviderError::badResponse(0);
    const json *level1 = member(data, "DataV2");
    if (!level1 || !level1->is_object())
        throw UsageProviderError::badResponse(0);
    const json *level2 = member(*level1, "data");
    if (!level2 || !level2->is_object())
        throw UsageProviderError::badResponse(0);
    // The plan may sit at data.DataV2.data.data or one level higher; when the innermost object is
    // missing, its parent is taken as the plan.
    const json *level3 = member(*level2, "data");
    return PassthroughJson(level3 && level3->is_object() ? *level3 : *level2);
}

QList<LimitWindow> windows(const QString &text, const QDateTime &now)
{
    const PassthroughJson found = payload(text);
    const json &plan = found.value();
    std::optional<double> share = number(member(plan, "per1WeekPercentage"));
    // The share is already a fraction despite its member's name: 0.35 means 35 percent, and 1.2 is
    // cut to 1.
    if (share)
        share = std::clamp(*share, 0.0, 1.0);
    std::optional<qint64> total = integer(member(plan, "totalCredits"));
    // The second name is tried when the first cannot be read; a total of 0 is a reading and stops
    // the search.
    if (!total)
        total = integer(member(plan, "totalQuota"));
    std::optional<qint64> remaining = integer(member(plan, "remainingCredits"));
    if (!remaining)
        remaining = integer(member(plan, "availableQuota"));

    // A positive total guards the division below, and with neither amount negative the subtraction
    // cannot overflow.
    const bool amountsCount = total && remaining && *total > 0 && *remaining >= 0;
    std::optional<qint64> used;
    if (amountsCount) {
        // With 1000 in total and 250 remaining, 750 are used and the share is 0.75. With 1200
        // remaining, the used amount is held at 0. A share reported by the service takes
        // precedence over this one.
        used = std::max<qint64>(*total - *remaining, 0);
        if (!share)
            share = std::clamp(double(*used) / double(*total), 0.0, 1.0);
    }
    if (!share)
        throw UsageProviderError::nothingMetered(L10n::t("QianwenAI reported no Token Plan usage", L10n::locale()));

    LimitWindow week;
    week.id = QStringLiteral("week");
    week.label = L10n::t("Weekly limit", L10n::locale());
    week.usedFraction = share;
    // With a percentage alone the window carries no amounts, so a reader must be ready for their
    // absence.
    if (amountsCount) {
        week.remaining = remaining;
        week.used = used;
    }
    const std::optional<QDateTime> reset = date(member(plan, "per1WeekResetTime"));
    // A reset time at or before now is dropped; the window itself and its seven-day length remain.
    if (reset && *reset > now)
        week.resetsAt = reset;
    week.duration = 604800;
    return {week};
}

}
