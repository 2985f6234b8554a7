/*
 * Turns the remains answer into limit windows and a plan name, keeping no state between calls.
 * parse lifts the members of "data" to the top level, throws on a service error before it looks at
 * a window, then takes the first text lane, in rank order, that gives one. A lane is read twice
 * through the same Meter, with the session keys and with the weekly keys, and both readings share
 * the rules in counted. The field readers answer nullopt instead of throwing, so a malformed field
 * counts as absent. envelopeStatus is a separate path that only reports a code and judges nothing.
 */
#include "Providers/MiniMax/MiniMaxUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace MiniMaxUsage {

namespace {

using nlohmann::json;

// Both lengths are in seconds (5 x 3600 and 7 x 86400) and apply when a lane's own start and end
// give no usable duration.
constexpr double sessionLength = 18'000;
constexpr double weekLength = 604'800;
// Every double in [-2^63, 2^63) converts to a 64-bit integer; nothing else does.
constexpr double int64Bound = 9223372036854775808.0;

std::optional<qint64> truncated(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // The upper bound is excluded because 2^63 is a valid double but one more than qint64 can
    // hold, and converting it would be undefined behaviour.
    if (whole < -int64Bound || whole >= int64Bound)
        return std::nullopt;
    return qint64(whole);
}

std::optional<qint64> rounded(double value)
{
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. NaN and infinity pass through
    // round and are refused by truncated.
    return truncated(std::round(value));
}

// A whole decimal number with an optional sign, nothing else.
std::optional<qint64> decimalInteger(const QString &text)
{
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    // The plus sign is dropped but a minus is kept for the conversion. Digits beyond the 64-bit
    // range clear ok and give nullopt.
    const qint64 value = (text.startsWith(u'+') ? text.mid(1) : text).toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString text(const json &value)
{
    // The value must already be known to be a JSON string; get throws on another type.
    return QString::fromStdString(value.get<std::string>()).trimmed();
}

// A JSON number or boolean as an integer (a fraction dropped).
std::optional<qint64> integerOfNumber(const json &value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Tested before is_number_integer, which is also true for unsigned values; a number above the
    // qint64 maximum would otherwise turn negative.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float())
        return truncated(value.get<double>());
    return std::nullopt;
}

// The answer's readers: a text may also hold a decimal fraction, which is truncated.
std::optional<qint64> readInt(const json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        const QString trimmed = text(*value);
        // Whole numbers are tried first to stay exact: "9007199254740993" read through a double
        // would lose its last unit. "12.9" falls through to the fraction and gives 12.
        if (const std::optional<qint64> whole = decimalInteger(trimmed))
            return whole;
        if (const std::optional<double> fraction = decimalNumber(trimmed))
            return truncated(*fraction);
        return std::nullopt;
    }
    return integerOfNumber(*value);
}

std::optional<double> readNumber(const json *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_boolean())
        return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_number()) {
        const double number = value->get<double>();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    if (value->is_string())
        return decimalNumber(text(*value));
    return std::nullopt;
}

std::optional<QString> readString(const json *value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    const QString trimmed = text(*value);
    // A blank text counts as absent, so a caller with fallback keys goes on to the next one.
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// The pointer leads into the object and is valid only while that object lives unchanged. A member
// holding JSON null is found, not nullptr; the readers then treat it as absent.
const json *member(const json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<json> parsedObject(const QByteArray &data)
{
    // The last argument turns exceptions off: broken input gives a discarded value, which fails
    // the object test just as an array does.
    json root = json::parse(data.constBegin(), data.constEnd(), nullptr, false);
    if (!root.is_object())
        return std::nullopt;
    return root;
}

json unwrap(const json &root)
{
    const json *data = member(root, "data");
    if (!data || !data->is_object())
        return root;
    // Works on a copy, where a member of "data" replaces one of the same name at the top. This can
    // hide the top level's "base_resp", which is why envelopeFailure is given the root as well.
    json payload = root;
    for (auto it = data->begin(); it != data->end(); ++it)
        payload[it.key()] = it.value();
    return payload;
}

// A refused credential in either envelope wins over another failure: with 1500 in the payload and
// 1004 in the root, the result is needsAuth, not badResponse(1500). Without an object in "data"
// both candidates are the same and the second pass changes nothing.
std::optional<UsageProviderError> envelopeFailure(const json &root, const json &payload)
{
    std::optional<UsageProviderError> remembered;
    for (const json *candidate : {member(payload, "base_resp"), member(root, "base_resp")}) {
        if (!candidate || !candidate->is_object())
            continue;
        // A status_code that reads settles it, even as 0.
        std::optional<qint64> code = readInt(member(*candidate, "status_code"));
        if (!code)
            code = readInt(member(*candidate, "code"));
        // An envelope without a readable code counts as success, whatever its message says; the
        // words below matter only for a failing status.
        const qint64 status = code.value_or(0);
        if (status == 0 || status == 200)
            continue;
        std::optional<QString> message = readString(member(*candidate, "status_msg"));
        if (!message)
            message = readString(member(*candidate, "msg"));
        const QString lowered = message.value_or(QString()).toLower();
        if (status == 401 || status == 403 || status == 1004)
            return UsageProviderError::needsAuth();
        for (const char *word : {"cookie", "log in", "login", "unauthorized"}) {
            if (lowered.contains(QLatin1String(word)))
                return UsageProviderError::needsAuth();
        }
        if (!remembered)
            remembered = UsageProviderError::badResponse(status);
    }
    return remembered;
}

// One window's raw fields, each absent when missing or unreadable. By the arithmetic in counted,
// usage holds the units left, not the units spent. start and end may be in seconds or
// milliseconds; remains is in milliseconds.
struct Meter
{
    std::optional<qint64> total, usage, status, boostPermill;
    std::optional<double> remainingPercent, start, end, remains;
};

Meter meter(const json &entry, bool weekly)
{
    const auto key = [weekly](const char *session, const char *week) { return weekly ? week : session; };
    Meter m;
    m.total = readInt(member(entry, key("current_interval_total_count", "current_weekly_total_count")));
    m.usage = readInt(member(entry, key("current_interval_usage_count", "current_weekly_usage_count")));
    m.remainingPercent = readNumber(member(entry, key("current_interval_remaining_percent", "current_weekly_remaining_percent")));
    m.status = readInt(member(entry, key("current_interval_status", "current_weekly_status")));
    m.start = readNumber(member(entry, key("start_time", "weekly_start_time")));
    m.end = readNumber(member(entry, key("end_time", "weekly_end_time")));
    m.remains = readNumber(member(entry, key("remains_time", "weekly_remains_time")));
    m.boostPermill = readInt(member(entry, key("interval_boost_permill", "weekly_boost_permill")));
    // The second spelling is read only when the first gives no number, so a boost of 0 under the
    // first one stands.
    if (!m.boostPermill)
        m.boostPermill = readInt(member(entry, key("interval_boost_permille", "weekly_boost_permille")));
    return m;
}

// Seconds or milliseconds since 1970 (milliseconds beyond 1e12).
std::optional<QDateTime> moment(double value)
{
    const double seconds = value > 1e12 ? value / 1000 : value;
    // 1700000000 and 1700000000000 both arrive here as the same 1700000000000 ms. A product too
    // large for 64 bits gives no moment.
    const std::optional<qint64> ms = rounded(seconds * 1000);
    if (!ms)
        return std::nullopt;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc());
    return when.isValid() ? std::optional<QDateTime>(when) : std::nullopt;
}

std::optional<double> duration(const std::optional<double> &start, const std::optional<double> &end)
{
    // Values up to 1e9, zero among them, are not taken as dates. For 1700000000 to 1700018000 the
    // result is 18000 seconds; an end at or before the start gives nullopt and the caller's fixed
    // length applies.
    if (!start || !end || *start <= 1e9 || *end <= 1e9)
        return std::nullopt;
    const std::optional<QDateTime> from = moment(*start);
    const std::optional<QDateTime> to = moment(*end);
    if (!from || !to)
        return std::nullopt;
    const double seconds = double(from->msecsTo(*to)) / 1000;
    return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

std::optional<QDateTime> resetTime(const Meter &m, const QDateTime &now)
{
    // An end that has already passed is no reset, so the relative time gets its turn: 3600000
    // means one hour after now. With neither, the window is still built, only without a reset
    // time.
    if (m.end && *m.end > 1e9) {
        if (const std::optional<QDateTime> end = moment(*m.end); end && *end > now)
            return end;
    }
    if (m.remains && *m.remains > 0) {
        const std::optional<qint64> ms = rounded(*m.remains);
        if (ms) {
            const QDateTime when = now.addMSecs(*ms);
            if (when.isValid())
                return when;
        }
    }
    return std::nullopt;
}

// Steps common to both windows: the reset, then the percent rule, else the count rule.
std::optional<LimitWindow> counted(const Meter &m, const QDateTime &now, LimitWindow window)
{
    window.resetsAt = resetTime(m, now);
    if (m.remainingPercent) {
        // The percentage is what is left, so 75 gives a used share of 0.25. More than 100 left is
        // raised to 0, but a negative percentage passes as a share above 1.
        double fraction = (100 - *m.remainingPercent) / 100;
        if (std::isnan(fraction) || fraction < 0)
            fraction = 0;
        window.usedFraction = fraction;
        if (const auto counts = scaledCounts(fraction, m.boostPermill)) {
            window.used = counts->first;
            window.remaining = counts->second;
        }
        return window;
    }
    // A total of at least 1 keeps the division below defined. With a total of 1500 and a usage of
    // 1200, 300 units are used, 1200 remain and the share is 0.2; a usage above the total gives 0
    // used.
    if (m.total && *m.total >= 1 && m.usage) {
        // Wide enough that no difference of two 64-bit counts overflows.
        const __int128 difference = __int128(*m.total) - __int128(*m.usage);
        const qint64 used = qint64(std::clamp<__int128>(difference, 0, std::numeric_limits<qint64>::max()));
        window.used = used;
        window.remaining = *m.usage;
        window.usedFraction = double(used) / double(*m.total);
        return window;
    }
    return std::nullopt;
}

std::optional<LimitWindow> sessionWindow(const json &entry, const QDateTime &now)
{
    const Meter m = meter(entry, false);
    // Absent counts pass as 0 here. A count other than zero, or less than 100 percent left, keeps
    // the window even at status 3.
    if (m.status == 3 && m.total.value_or(0) == 0 && m.usage.value_or(0) == 0 && m.remainingPercent
        && *m.remainingPercent >= 100)
        return std::nullopt; // the five-hour window is not running
    LimitWindow window;
    window.id = QStringLiteral("session");
    window.label = L10n::t("5h limit", L10n::locale());
    window.duration = duration(m.start, m.end).value_or(sessionLength);
    return counted(m, now, window);
}

std::optional<LimitWindow> weeklyWindow(const json &entry, const QDateTime &now)
{
    const Meter m = meter(entry, true);
    LimitWindow window;
    window.id = QStringLiteral("weekly");
    window.label = L10n::t("Weekly limit", L10n::locale());
    window.duration = duration(m.start, m.end).value_or(weekLength);
    // Returns before counted, so the placeholder carries no reset time and no units. It also makes
    // this lane the chosen one when its session window was left out.
    if (m.status == 3 && m.remainingPercent && *m.remainingPercent >= 100) {
        window.usedFraction = 0; // not running yet: a placeholder, so the reading is not empty
        return window;
    }
    return counted(m, now, window);
}

// Lower ranks are tried first: "general", then other text lanes, nameless ones included, then the
// rest.
int rank(const json &entry)
{
    const QString name = readString(member(entry, "model_name")).value_or(QString()).toLower();
    if (name == QLatin1String("general"))
        return 0;
    return isTextLane(name) ? 1 : 2;
}

QList<LimitWindow> windows(const json &payload, const QDateTime &now)
{
    std::vector<const json *> entries;
    if (const json *list = member(payload, "model_remains"); list && list->is_array()) {
        for (const json &element : *list)
            if (element.is_object())
                entries.push_back(&element);
    }
    // The sort is stable, so lanes of equal rank keep the answer's order. It moves pointers into
    // the payload, not copies, so the payload must stay unchanged until the loop ends.
    std::stable_sort(entries.begin(), entries.end(), [](const json *a, const json *b) { return rank(*a) < rank(*b); });
    for (const json *entry : entries) {
        const std::optional<QString> name = readString(member(*entry, "model_name"));
        if (name && !isTextLane(name))
            continue;
        QList<LimitWindow> built;
        if (std::optional<LimitWindow> session = sessionWindow(*entry, now))
            built.append(*session);
        if (std::optional<LimitWindow> weekly = weeklyWindow(*entry, now))
            built.append(*weekly);
        // Windows of different lanes are not mixed: one window is enough to settle on a lane, and
        // a lane with none passes the turn to the next.
        if (!built.isEmpty())
            return built;
    }
    return {};
}

}

bool isTextLane(const std::optional<QString> &name)
{
    if (!name)
        return true;
    // "MiniMax-M2" matches by its substring wherever it stands, while "m2." counts only at the
    // start of the name.
    const QString lowered = name->trimmed().toLower();
    return lowered.isEmpty() || lowered == QLatin1String("general") || lowered == QLatin1String("text generation")
        || lowered == QLatin1String("text-generation") || lowered.contains(QLatin1String("minimax-m"))
        || lowered.startsWith(QLatin1String("m2."));
}

std::optional<std::pair<qint64, qint64>> scaledCounts(double usedFraction, std::optional<qint64> boostPermill)
{
    if (!boostPermill || *boostPermill < 1)
        return std::nullopt;
    // Dereferencing is sound because a tenth of a 64-bit count is always in range. A boost of 1500
    // gives 150 units, and a share of 0.25 then makes 37.5, so 38 used and 112 left. A boost of 4
    // rounds to 0 and is raised to 1.
    const qint64 total = std::max<qint64>(1, *rounded(double(*boostPermill) / 10));
    const std::optional<qint64> used = rounded(usedFraction * double(total));
    if (!used)
        return std::nullopt;
    // Used is not capped at the total: a share of 1.2 of 150 units gives 180 used and 0 remaining.
    return std::make_pair(*used, std::max<qint64>(0, total - *used));
}

Reading parse(const QByteArray &data, const QDateTime &now)
{
    const std::optional<json> root = parsedObject(data);
    if (!root)
        throw UsageProviderError::badResponse(0);
    const json payload = unwrap(*root);
    // Must come before the windows are read, or a refused credential without lanes would be
    // reported as nothing metered.
    if (const std::optional<UsageProviderError> failure = envelopeFailure(*root, payload))
        throw *failure;

    Reading reading;
    reading.windows = windows(payload, now);
    if (reading.windows.isEmpty())
        throw UsageProviderError::nothingMetered(L10n::t("MiniMax reported no usage windows", L10n::locale()));
    // The first key with a text that is not blank names the plan; a missing plan is no failure.
    for (const char *key : {"current_subscribe_title", "plan_name", "combo_title"}) {
        if (const std::optional<QString> plan = readString(member(payload, key))) {
            reading.plan = plan;
            break;
        }
    }
    return reading;
}

std::optional<qint64> envelopeStatus(const QByteArray &data)
{
    const std::optional<json> root = parsedObject(data);
    if (!root)
        return std::nullopt;
    // Here a text must be a whole number: "429" is a status, "4x" none.
    const auto status = [](const json *value) -> std::optional<qint64> {
        if (!value)
            return std::nullopt;
        // Stricter than readInt: the text "1004.0" is no status here, though readInt would give
        // 1004.
        if (value->is_string())
            return decimalInteger(text(*value));
        return integerOfNumber(*value);
    };
    for (const char *key : {"status_code", "code"}) {
        if (const std::optional<qint64> code = status(member(*root, key)))
            return code;
    }
    const json *inner = member(*root, "base_resp");
    // The "base_resp" inside "data" is consulted only when the top level has no object of that
    // name, the reverse of the order in envelopeFailure. A top-level one without a code therefore
    // ends in nullopt.
    if (!inner || !inner->is_object())
        inner = member(*root, "data") ? member(*member(*root, "data"), "base_resp") : nullptr;
    if (!inner || !inner->is_object())
        return std::nullopt;
    for (const char *key : {"status_code", "code"}) {
        if (const std::optional<qint64> code = status(member(*inner, key)))
            return code;
    }
    return std::nullopt;
}

}
