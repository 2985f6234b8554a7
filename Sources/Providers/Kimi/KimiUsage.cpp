/*
 * Parses the usages answer into limit windows and a plan name. read takes the overall "usage"
 * object first and then the entries of "limits", passing each through the same helpers: member
 * looks a name up, count and date convert it, and window builds the result. The helpers report
 * anything missing or mistyped as absent instead of throwing, so one bad field costs only what
 * depends on it. Only two things fail the whole read: a body that is not an object, and a result
 * without windows.
 */
#include "Providers/Kimi/KimiUsage.h"

#include "L10n.h"
#include "Model/ProviderAccount.h"
#include "Model/UsageProviderError.h"
#include "Platform/InternetDate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

constexpr double weekSeconds = 604'800;

// Returns null for a missing name and also when the value is not an object, so callers can look up
// members without testing the type first. The pointer refers into the parsed document and is valid
// only while that lives.
const Json *member(const Json &object, const char *name)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::optional<QString> text(const Json *value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

// A JSON number cut towards zero, or a text of a decimal integer with an optional sign and
// nothing else; either within the signed 64-bit range. Anything else is absent.
std::optional<qint64> count(const Json *value)
{
    if (!value)
        return std::nullopt;
    // Unsigned must be tested first: is_number_integer is true for unsigned values too, and
    // reading one above the signed maximum as int64 would wrap to a negative count.
    if (value->is_number_unsigned()) {
        const std::uint64_t n = value->get<std::uint64_t>();
        return n <= std::uint64_t(std::numeric_limits<qint64>::max()) ? std::optional(qint64(n)) : std::nullopt;
    }
    if (value->is_number_integer())
        return qint64(value->get<std::int64_t>());
    if (value->is_number_float()) {
        // Cutting comes before the range test, so 1.9 counts as 1 and -0.5 as 0.
        const double n = std::trunc(value->get<double>());
        // 2^63 itself is out of range; every double below it converts exactly.
        if (!(n >= -9.223372036854775808e18 && n < 9.223372036854775808e18))
            return std::nullopt;
        return qint64(n);
    }
    if (!value->is_string())
        return std::nullopt;
    const std::string &digits = value->get_ref<const std::string &>();
    // Steps over one sign. An empty text or a lone "+" leaves no digits and is absent, as are
    // "12.5" and " 12", which hold a character that is not a digit.
    size_t at = digits.size() > 0 && (digits[0] == '+' || digits[0] == '-') ? 1 : 0;
    if (at == digits.size() || !std::all_of(digits.begin() + qsizetype(at), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    // The characters are already checked; ok catches the range, so "9223372036854775808", one
    // above the maximum, is absent.
    const qint64 n = QByteArray::fromStdString(digits).toLongLong(&ok, 10);
    return ok ? std::optional(n) : std::nullopt;
}

std::optional<QDateTime> date(const Json *value)
{
    const std::optional<QString> raw = text(value);
    return raw ? InternetDate::parseRfc3339(*raw) : std::nullopt;
}

struct Kind
{
    QString id;
    QString label;
    double duration;
};

std::optional<Kind> windowKind(const Json *window, const Locale &locale)
{
    // The unit is read only once the duration is a count of at least 1, so an absent unit below
    // stands for a failure in either field.
    const std::optional<qint64> n = window && window->is_object() ? count(member(*window, "duration")) : std::nullopt;
    const std::optional<QString> unit = n && *n >= 1 ? text(member(*window, "timeUnit")) : std::nullopt;
    if (!unit)
        return std::nullopt;
    // 300 minutes and 5 hours are the same span, 300 × 60 = 5 × 3600 = 18,000 seconds, so both
    // spellings give one kind. A length not matched here or below has no kind, and read skips its
    // entry.
    if ((*unit == QLatin1String("TIME_UNIT_MINUTE") && *n == 300) || (*unit == QLatin1String("TIME_UNIT_HOUR") && *n == 5))
        return Kind{QStringLiteral("rolling"), L10n::t("5h limit", locale), 18'000};
    if (*unit == QLatin1String("TIME_UNIT_WEEK") && *n == 1)
        return Kind{QStringLiteral("weekly"), L10n::t("Weekly limit", locale), weekSeconds};
    return std::nullopt;
}

// The window of a used count against a limit: a fraction when the limit is above 0, else the
// used count itself.
LimitWindow window(const Kind &kind, qint64 used, std::optional<qint64> limit, std::optional<QDateTime> resetsAt)
{
    LimitWindow w;
    w.id = kind.id;
    w.label = kind.label;
    // 75 used of 300 gives 0.25. The fraction is not capped, so 330 of 300 gives 1.1. A missing,
    // zero or negative limit cannot be divided by, and the bare count is kept instead.
    if (limit && *limit > 0)
        w.usedFraction = double(used) / double(*limit);
    else
        w.used = used;
    w.resetsAt = std::move(resetsAt);
    w.duration = kind.duration;
    return w;
}

std::optional<QString> plan(const Json &root)
{
    const Json *user = member(root, "user");
    const Json *membership = user ? member(*user, "membership") : nullptr;
    std::optional<QString> level = text(membership ? member(*membership, "level") : nullptr);
    if (!level || level->isEmpty())
        return std::nullopt;
    // The prefix is six characters long, so "LEVEL_PRO" becomes "PRO" before the words are
    // capitalized.
    if (level->startsWith(QLatin1String("LEVEL_")))
        level->remove(0, 6);
    const QString name = capitalizedWords(*level);
    return name.isEmpty() ? std::nullopt : std::optional(name);
}
}

QUrl KimiUsage::endpoint()
{
    static const QUrl url(QStringLiteral("https://api.kimi.com/coding/v1/usages"));
    return url;
}

KimiUsage::Read KimiUsage::read(QByteArrayView json)
{
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (!root.is_object())
        throw UsageProviderError::badResponse(0);
    const Locale locale = L10n::locale();
    Read result;

    const Json *usage = member(root, "usage");
    // Without a readable "used" there is no weekly total, but the limits below are still tried.
    if (const std::optional<qint64> used = usage ? count(member(*usage, "used")) : std::nullopt) {
        const Kind weekly{QStringLiteral("weekly"), L10n::t("Weekly limit", locale), weekSeconds};
        result.windows.append(window(weekly, *used, count(member(*usage, "limit")), date(member(*usage, "resetTime"))));
    }

    const Json *limits = member(root, "limits");
    // A single entry that is not an object discards the whole list, whereas an object with an
    // unusable kind or count is skipped on its own.
    if (limits && limits->is_array() && std::all_of(limits->begin(), limits->end(), [](const Json &e) { return e.is_object(); })) {
        for (const Json &limit : *limits) {
            const Json *detail = member(limit, "detail");
            if (!detail || !detail->is_object())
                continue;
            const std::optional<Kind> kind = windowKind(member(limit, "window"), locale);
            const std::optional<qint64> used = count(member(*detail, "used"));
            if (!kind || !used)
                continue;
            // A one-week entry gets the same "weekly" id as the total above, and both stay in the
            // list.
            result.windows.append(window(*kind, *used, count(member(*detail, "limit")), date(member(*detail, "resetTime"))));
        }
    }

    // Checked before the plan is read: a plan name alone does not make a reading.
    if (result.windows.isEmpty())
        throw UsageProviderError::nothingMetered(L10n::t("No Kimi Code usage limits on this account", locale));
    result.plan = plan(root);
    return result;
}
