/*
 * Turns the body of a quota answer into a plan name and a sorted list of windows. parse() has
 * decode() read the JSON through Members, which throws a DecodingError naming the path of a member
 * of the wrong type. It then judges the code inside the answer and last hands the limits to
 * windows(). There a limit with a percentage gets an id, which drives both its label and its place
 * in the display order. Nothing is kept between calls.
 */
#include "Providers/GLM/GLMUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

constexpr qint64 unitHours = 3;
constexpr qint64 unitWeeks = 6;
// Beyond this a time cannot be a reset date (about 275,000 years either way).
constexpr double latestMilliseconds = 8.64e15;

// Reads the members of one object, each with its expected JSON type; absent and null read as
// absent, any other type fails the decode.
class Members
{
public:
    Members(const Json &object, QString path) : m_object(object), m_path(std::move(path)) {}

    const Json *find(const char *name) const
    {
        const auto found = m_object.find(name);
        return found == m_object.end() || found->is_null() ? nullptr : &*found;
    }

    std::optional<qint64> integer(const char *name) const
    {
        const Json *value = find(name);
        if (!value)
            return std::nullopt;
        // The parser stores a number without a minus sign as unsigned, so ordinary values such as
        // 200 take this branch. One above the qint64 maximum, such as 9223372036854775808, fits
        // neither branch and ends in the mismatch, as does 5.0, which is stored as floating point.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(value->get<std::uint64_t>());
        // is_number_integer() is also true for unsigned values, so they are excluded here;
        // otherwise an oversized one would be converted to a negative number.
        if (value->is_number_integer() && !value->is_number_unsigned())
            return qint64(value->get<std::int64_t>());
        throw mismatch(name, "an integer");
    }

    std::optional<double> number(const char *name) const
    {
        const Json *value = find(name);
        if (!value)
            return std::nullopt;
        // Integers pass as well and are converted to double, so 42 and 42.5 are both accepted.
        if (!value->is_number())
            throw mismatch(name, "a number");
        return value->get<double>();
    }

    std::optional<bool> boolean(const char *name) const
    {
        const Json *value = find(name);
        if (!value)
            return std::nullopt;
        if (!value->is_boolean())
            throw mismatch(name, "a Boolean");
        return value->get<bool>();
    }

    std::optional<QString> text(const char *name) const
    {
        const Json *value = find(name);
        if (!value)
            return std::nullopt;
        if (!value->is_string())
            throw mismatch(name, "a text");
        return QString::fromStdString(value->get<std::string>());
    }

    const Json *object(const char *name) const { return typed(name, &Json::is_object, "an object"); }
    const Json *array(const char *name) const { return typed(name, &Json::is_array, "an array"); }

    // "limits" inside "data" becomes "data.limits"; at the top level the path is empty and the
    // name stands alone, without a leading dot.
    QString pathOf(const char *name) const { return m_path.isEmpty() ? QString::fromLatin1(name) : m_path + u'.' + QLatin1String(name); }

private:
    // The caller passes the type test as a member function pointer. An absent member returns null
    // without an error, so callers must check the pointer before using it.
    const Json *typed(const char *name, bool (Json::*test)() const noexcept, const char *expected) const
    {
        const Json *value = find(name);
        if (value && !(value->*test)())
            throw mismatch(name, expected);
        return value;
    }

    GLMUsage::DecodingError mismatch(const char *name, const char *expected) const
    {
        return GLMUsage::DecodingError(QStringLiteral("%1 is not %2").arg(pathOf(name), QLatin1String(expected)));
    }

    // A reference into the parsed document, which therefore has to outlive this object.
    const Json &m_object;
    QString m_path;
};

// An exception from one element is not caught on the way up, so a single malformed limit fails the
// whole answer.
GLMUsage::Limit decodeLimit(const Json &value, const QString &path)
{
    if (!value.is_object())
        throw GLMUsage::DecodingError(QStringLiteral("%1 is not an object").arg(path));
    const Members members(value, path);
    GLMUsage::Limit limit;
    limit.type = members.text("type");
    limit.unit = members.integer("unit");
    limit.number = members.integer("number");
    limit.percentage = members.number("percentage");
    // Read for their type only: the window shows none of them.
    (void)members.number("currentValue");
    (void)members.number("usage");
    (void)members.number("total");
    limit.nextResetTime = members.number("nextResetTime");
    return limit;
}

std::optional<QDateTime> resetDate(const std::optional<double> &milliseconds)
{
    // Tested before rounding, because llround() has no defined result for a value beyond its
    // integer range. An out-of-range time only loses the reset date; the window itself stays.
    if (!milliseconds || std::abs(*milliseconds) > latestMilliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*milliseconds)), QTimeZone::utc());
}

// In seconds: number 5 with unit 3 gives 5 * 3600 = 18000, number 1 with unit 6 gives 604800. The
// number becomes a double before it is multiplied, so a huge one cannot overflow qint64.
std::optional<double> duration(const GLMUsage::Limit &limit)
{
    if (!limit.unit || !limit.number)
        return std::nullopt;
    if (*limit.unit == unitHours)
        return double(*limit.number) * 3600;
    if (*limit.unit == unitWeeks)
        return double(*limit.number) * 7 * 86400;
    return std::nullopt;
}

// The value 3 is shared by all other ids, and displayOrder() tests for it by number, so a new rank
// has to be added in both places.
int rank(const QString &id)
{
    if (id == QLatin1String("session"))
        return 0;
    if (id == QLatin1String("weekly"))
        return 1;
    if (id == QLatin1String("mcp"))
        return 2;
    return 3;
}
}

GLMUsage::DecodingError::DecodingError(const QString &detail)
    : std::runtime_error(L10n::t("GLM's quota answer could not be read: %1", L10n::locale(), {detail}).toStdString())
{
}

GLMUsage::Response GLMUsage::decode(QByteArrayView body)
{
    // The last argument turns parser exceptions off, so malformed text comes back as a discarded
    // value and callers see a DecodingError instead of the library's own exception type.
    const Json document = Json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded())
        throw DecodingError(QStringLiteral("the answer is not JSON"));
    if (!document.is_object())
        throw DecodingError(QStringLiteral("the answer is not an object"));
    const Members top(document, {});
    Response response;
    response.code = top.integer("code");
    response.success = top.boolean("success");
    response.msg = top.text("msg");
    // A missing or null "data" is no error: level stays absent and limits empty, and parse() then
    // returns a payload without windows.
    if (const Json *data = top.object("data")) {
        response.hasData = true;
        const Members members(*data, QStringLiteral("data"));
        response.level = members.text("level");
        if (const Json *limits = members.array("limits")) {
            const QString path = members.pathOf("limits");
            // The index goes into the path, so a wrong type in the third limit is reported as,
            // say, "data.limits[2].unit".
            for (size_t i = 0; i < limits->size(); ++i)
                response.limits.push_back(decodeLimit((*limits)[i], QStringLiteral("%1[%2]").arg(path).arg(i)));
        }
    }
    return response;
}

GLMUsage::Payload GLMUsage::parse(QByteArrayView body)
{
    const Response response = decode(body);
    // An absent "success" compares unequal to true, just as false does, so code 500 alone throws
    // while code 500 with "success" true goes on. Without a code nothing is thrown here.
    if (response.success != true && response.code && *response.code != 200) {
        if (*response.code == 401 || *response.code == 403)
            throw UsageProviderError::needsAuth();
        if (*response.code == 429)
            throw UsageProviderError::rateLimited(0);
        throw UsageProviderError::badResponse(*response.code);
    }
    return Payload{response.level, windows(response.limits)};
}

QList<LimitWindow> GLMUsage::windows(const std::vector<Limit> &limits)
{
    QList<LimitWindow> result;
    for (const Limit &limit : limits) {
        // Without a percentage there is nothing to show as used, so the limit yields no window.
        if (!limit.percentage)
            continue;
        LimitWindow window;
        window.id = id(limit);
        window.label = label(limit);
        // 42 becomes 0.42. The value is not clamped, so 120 becomes 1.2.
        window.usedFraction = *limit.percentage / 100;
        window.resetsAt = resetDate(limit.nextResetTime);
        window.duration = duration(limit);
        result.append(window);
    }
    // The sort is stable so that limits with the same id keep the order the service sent them in.
    std::stable_sort(result.begin(), result.end(), &displayOrder);
    return result;
}

QString GLMUsage::id(const Limit &limit)
{
    // Tested before the length, so a limit of this type is "mcp" whatever its unit and number say.
    if (limit.type == QLatin1String("TIME_LIMIT"))
        return QStringLiteral("mcp");
    // With no complete length the lower-cased type serves as the id, so two such limits of one
    // type share it.
    if (!limit.unit || !limit.number)
        return limit.type ? limit.type->toLower() : QStringLiteral("unknown");
    // Only these exact lengths get a fixed name. Number 2 with unit 6 falls through to
    // "window-6x2", and number 1 with unit 3 to "window-3x1".
    if (*limit.unit == unitWeeks && *limit.number == 1)
        return QStringLiteral("weekly");
    if (*limit.unit == unitHours && *limit.number == 5)
        return QStringLiteral("session");
    return QStringLiteral("window-%1x%2").arg(*limit.unit).arg(*limit.number);
}

QString GLMUsage::label(const Limit &limit)
{
    const QString windowID = id(limit);
    const Locale locale = L10n::locale();
    if (windowID == QLatin1String("session"))
        return L10n::t("Current session", locale);
    if (windowID == QLatin1String("weekly"))
        return L10n::t("Weekly", locale);
    if (windowID == QLatin1String("mcp"))
        return L10n::t("MCP (1 month)", locale);
    // The prefix alone does not prove that a length exists, since an id may also come from the
    // type text; unit and number are therefore tested before they are read.
    if (windowID.startsWith(QLatin1String("window-")) && limit.unit && limit.number) {
        if (*limit.unit == unitHours)
            return L10n::t("Usage (%1 h)", locale, {*limit.number});
        if (*limit.unit == unitWeeks)
            return L10n::t("Usage (%1 wk)", locale, {*limit.number});
    }
    // Reached by ids made from the type, by "unknown", and by lengths in any other unit.
    return L10n::t("Usage", locale);
}

bool GLMUsage::displayOrder(const LimitWindow &a, const LimitWindow &b)
{
    const int left = rank(a.id);
    const int right = rank(b.id);
    if (left != right)
        return left < right;
    // Text order puts "window-3x10" before "window-3x2". Equal ids give false both ways, which the
    // sort requires of its comparison.
    return left == 3 && a.id < b.id;
}
