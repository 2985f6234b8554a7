/*
 * Decodes the JSON usage body into limits and two older windows, then turns those into one sorted
 * list of windows to show. The decoding helpers take a JSON value together with the path that led
 * to it, so an error thrown deep inside still names its place. Missing and null values pass only
 * through the optional readers; the required ones throw. limitWindows works on the decoded values
 * alone: limits with a reset time come first, then merge adds an older window whose id is still
 * free, and displayOrder settles the final order.
 */
#include "Providers/Claude/ClaudeUsageResponse.h"
#include "Platform/Text.h"

#include "L10n.h"
#include "Platform/InternetDate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;
using Kind = UsageResponse::DecodingError::Kind;

// Seconds: 5 × 3,600. The older fiveHour window gets this length too, since limitWindows gives it
// the id "session".
constexpr double sessionDuration = 18'000;
constexpr double weekDuration = 604'800;

// One character's worth of text: a surrogate pair stays whole.
qsizetype firstCharacterLength(const QString &text)
{
    // A high surrogate without its low half counts as one unit, so the length never exceeds the
    // text.
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return 2;
    return text.isEmpty() ? 0 : 1;
}

QString capitalised(const QString &word)
{
    // The rest is lowered as well, so "OPUS" and "opus" both give "Opus". An empty word has a head
    // of 0 and stays empty.
    const qsizetype head = firstCharacterLength(word);
    return word.left(head).toUpper() + word.mid(head).toLower();
}

// "five_hour" → "fiveHour", "RESETS_AT" → "resetsAt"; leading and trailing underscores stay;
// a key without inner underscores is kept as it is.
QString camelFromSnake(const QString &key)
{
    qsizetype first = 0;
    while (first < key.size() && key[first] == u'_')
        ++first;
    if (first == key.size())
        return key;
    // key[first] is not an underscore, so the backward search stops there at the latest. For
    // "_five_hour_", first is 1 and last is 9, the core is "five_hour" and the result
    // "_fiveHour_".
    qsizetype last = key.size() - 1;
    while (key[last] == u'_')
        --last;
    const QString core = key.mid(first, last - first + 1);
    const QStringList parts = core.split(u'_', Qt::SkipEmptyParts);
    // A single part may already be camel case: lowering "fiveHour" would give "fivehour", which
    // matches no member name.
    if (parts.size() == 1)
        return key;
    QString joined = parts.first().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i)
        joined += capitalised(parts[i]);
    return key.left(first) + joined + key.mid(last + 1);
}

QString appended(const QString &path, const char *member)
{
    return path.isEmpty() ? QString::fromLatin1(member) : path + u'.' + QLatin1String(member);
}

// The members of one JSON object that a type reads, by converted key. When two keys convert
// to the same member, the first in the body counts.
template<size_t N>
class Members
{
public:
    // Keeps pointers into the object instead of copies, so the JSON must outlive this value. Keys
    // that match none of the names are passed over.
    Members(const Json &object, const std::array<const char *, N> &names)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString converted = camelFromSnake(QString::fromStdString(it.key()));
            for (size_t i = 0; i < N; ++i)
                if (!m_values[i] && converted == QLatin1String(names[i])) {
                    m_values[i] = &it.value();
                    break;
                }
        }
    }
    // Absent when the key is missing.
    const Json *operator[](size_t i) const { return m_values[i]; }

private:
    std::array<const Json *, N> m_values{};
};

// Being noreturn, it lets callers use a value straight after their checks, and lets optionalDate
// end without a return.
[[noreturn]] void fail(Kind kind, const QString &path, const QString &description)
{
    throw UsageResponse::DecodingError(kind, path, description);
}

const Json &requireObject(const Json &value, const QString &path)
{
    if (!value.is_object())
        fail(Kind::typeMismatch, path, QStringLiteral("Expected an object"));
    return value;
}

QString requiredText(const Json *value, const QString &path)
{
    if (!value)
        fail(Kind::keyNotFound, path, QStringLiteral("No value for the key"));
    if (value->is_null())
        fail(Kind::valueNotFound, path, QStringLiteral("Expected text but found null"));
    if (!value->is_string())
        fail(Kind::typeMismatch, path, QStringLiteral("Expected text"));
    return QString::fromStdString(value->get<std::string>());
}

double requiredNumber(const Json *value, const QString &path)
{
    if (!value)
        fail(Kind::keyNotFound, path, QStringLiteral("No value for the key"));
    if (value->is_null())
        fail(Kind::valueNotFound, path, QStringLiteral("Expected a number but found null"));
    if (!value->is_number())
        fail(Kind::typeMismatch, path, QStringLiteral("Expected a number"));
    const double number = value->get<double>();
    // NaN or infinity would otherwise be carried on into usedFraction.
    if (!std::isfinite(number))
        fail(Kind::dataCorrupted, path, QStringLiteral("Number out of range"));
    return number;
}

bool isAbsent(const Json *value)
{
    return !value || value->is_null();
}

std::optional<QString> optionalText(const Json *value, const QString &path)
{
    if (isAbsent(value))
        return std::nullopt;
    if (!value->is_string())
        fail(Kind::typeMismatch, path, QStringLiteral("Expected text"));
    return QString::fromStdString(value->get<std::string>());
}

// A missing or null date is simply absent, but text that does not parse fails the whole body, with
// that text quoted in the description.
std::optional<QDateTime> optionalDate(const Json *value, const QString &path)
{
    const std::optional<QString> text = optionalText(value, path);
    if (!text)
        return std::nullopt;
    if (auto date = InternetDate::parseRfc3339(*text))
        return date;
    fail(Kind::dataCorrupted, path, QStringLiteral("Unparseable date ") + *text);
}

UsageResponse::Scope decodeScope(const Json &value, const QString &path)
{
    const Members<1> members(requireObject(value, path), {"model"});
    UsageResponse::Scope scope;
    if (!isAbsent(members[0])) {
        const QString modelPath = appended(path, "model");
        const Members<1> model(requireObject(*members[0], modelPath), {"displayName"});
        scope.model = UsageResponse::Scope::Model{optionalText(model[0], appended(modelPath, "displayName"))};
    }
    return scope;
}

UsageResponse::Limit decodeLimit(const Json &value, const QString &path)
{
    // The order of the names fixes the indices used below, so a new name belongs at the end unless
    // the indices change with it.
    const Members<4> members(requireObject(value, path), {"kind", "percent", "resetsAt", "scope"});
    UsageResponse::Limit limit;
    limit.kind = requiredText(members[0], appended(path, "kind"));
    limit.percent = requiredNumber(members[1], appended(path, "percent"));
    limit.resetsAt = optionalDate(members[2], appended(path, "resetsAt"));
    if (!isAbsent(members[3])) {
        // A scope of another shape is only a missing label, never a broken body.
        try {
            // The assignment happens only after decodeScope has returned, so when it throws,
            // limit.scope is still empty and labelOf falls back to the kind. Errors in the other
            // three fields are not caught here and end the decoding.
            limit.scope = decodeScope(*members[3], appended(path, "scope"));
        } catch (const UsageResponse::DecodingError &) {
        }
    }
    return limit;
}

// A window that is present must hold a utilization, or the whole decoding fails. Its reset time
// may be missing; merge then leaves the window out.
std::optional<UsageResponse::Window> decodeWindow(const Json *value, const QString &path)
{
    if (isAbsent(value))
        return std::nullopt;
    const Members<2> members(requireObject(*value, path), {"utilization", "resetsAt"});
    UsageResponse::Window window;
    window.utilization = requiredNumber(members[0], appended(path, "utilization"));
    window.resetsAt = optionalDate(members[1], appended(path, "resetsAt"));
    return window;
}

// "weekly_opus" gets 604,800 seconds, which is 7 × 86,400. The kind "scoped" has neither form and
// so gets no duration.
std::optional<double> durationOf(const QString &id)
{
    if (id == QLatin1String("session"))
        return sessionDuration;
    if (id.startsWith(QLatin1String("weekly_")))
        return weekDuration;
    return std::nullopt;
}

LimitWindow window(const QString &id, const QString &label, double percent, const QDateTime &resetsAt)
{
    LimitWindow window;
    window.id = id;
    window.label = label;
    // The body counts in percent and the window in fractions: 37 becomes 0.37. Nothing is clamped,
    // so 120 would give 1.2.
    window.usedFraction = percent / 100;
    window.resetsAt = resetsAt;
    window.duration = durationOf(id);
    return window;
}

// A limit's own label: the model it is scoped to, else its kind's.
QString labelOf(const UsageResponse::Limit &limit)
{
    if (limit.scope && limit.scope->model && limit.scope->model->displayName) {
        const QString name = Text::trimmedSpacesAndTabs(*limit.scope->model->displayName);
        if (!name.isEmpty())
            return name;
    }
    return UsageResponse::label(limit.kind);
}

// Folds an older-form window in unless a limit already gave that id.
void merge(QList<LimitWindow> &windows, const std::optional<UsageResponse::Window> &older, const QString &id,
           const QString &label)
{
    if (!older || !older->resetsAt)
        return;
    // Comparing ids suffices because limitWindows appends the limits before it calls merge; the
    // other way round, both forms of one allowance would appear.
    if (std::any_of(windows.cbegin(), windows.cend(), [&id](const LimitWindow &w) { return w.id == id; }))
        return;
    windows.append(window(id, label, older->utilization, *older->resetsAt));
}

int rank(const LimitWindow &window)
{
    if (window.id == QLatin1String("session"))
        return 0;
    if (window.id == QLatin1String("weekly_all"))
        return 1;
    return 2;
}
}

// The base class is built first and copies the texts into its message, so moving them into the
// members afterwards loses nothing. The detail reads like "Expected a number (at
// limits[0].percent)"; an empty path leaves the bracket out.
UsageResponse::DecodingError::DecodingError(Kind kind, QString codingPath, QString description)
    : std::runtime_error(L10n::t("Claude's usage answer could not be read: %1", L10n::locale(),
                                 {description + (codingPath.isEmpty() ? QString() : QStringLiteral(" (at ") + codingPath + u')')})
                             .toStdString())
    , m_kind(kind)
    , m_codingPath(std::move(codingPath))
    , m_description(std::move(description))
{
}

UsageResponse UsageResponse::decode(QByteArrayView body)
{
    // Declared outside the try block because the Members values below point into it until decoding
    // ends.
    Json document;
    try {
        // The library reports a number too large for a double, such as 1e999, with another type
        // than its parse error, so the handler catches their common base.
        document = Json::parse(body.begin(), body.end());
    } catch (const Json::exception &) {
        fail(Kind::dataCorrupted, QString(), QStringLiteral("The given data was not valid JSON"));
    }

    const Members<3> members(requireObject(document, QString()), {"limits", "fiveHour", "sevenDay"});
    UsageResponse response;
    // A missing or null list leaves limits empty, and the older windows can still fill the result.
    if (!isAbsent(members[0])) {
        if (!members[0]->is_array())
            fail(Kind::typeMismatch, QStringLiteral("limits"), QStringLiteral("Expected an array"));
        response.limits.reserve(members[0]->size());
        for (size_t i = 0; i < members[0]->size(); ++i)
            response.limits.push_back(decodeLimit((*members[0])[i], QStringLiteral("limits[%1]").arg(i)));
    }
    response.fiveHour = decodeWindow(members[1], QStringLiteral("fiveHour"));
    response.sevenDay = decodeWindow(members[2], QStringLiteral("sevenDay"));
    return response;
}

QList<LimitWindow> UsageResponse::limitWindows() const
{
    QList<LimitWindow> windows;
    for (const Limit &limit : limits) {
        if (!limit.resetsAt)
            continue; // a limit without a reset time gives no window
        windows.append(window(limit.kind, labelOf(limit), limit.percent, *limit.resetsAt));
    }
    const Locale locale = L10n::locale();
    merge(windows, fiveHour, QStringLiteral("session"), L10n::t("Current session", locale));
    merge(windows, sevenDay, QStringLiteral("weekly_all"), L10n::t("All models", locale));
    // Limits may share a kind, and therefore an id, while their scopes name different models. The
    // stable sort keeps such limits in the order of the body.
    std::stable_sort(windows.begin(), windows.end(), displayOrder);
    return windows;
}

QString UsageResponse::label(const QString &kind)
{
    if (kind == QLatin1String("session"))
        return L10n::t("Current session", L10n::locale());
    if (kind == QLatin1String("weekly_all"))
        return L10n::t("All models", L10n::locale());
    if (kind == QLatin1String("weekly_opus"))
        return L10n::t("Opus", L10n::locale());
    if (kind == QLatin1String("weekly_sonnet"))
        return L10n::t("Sonnet", L10n::locale());
    if (kind == QLatin1String("weekly_scoped") || kind == QLatin1String("scoped"))
        return L10n::t("Scoped", L10n::locale());

    QString text = kind;
    // Other kinds are made readable without translation: "weekly_big_model" becomes "big_model",
    // then "big model", then "Big Model".
    text.remove(QStringLiteral("weekly_"));
    text.replace(u'_', u' ');
    QStringList words = text.split(u' ', Qt::KeepEmptyParts);
    for (QString &word : words)
        word = capitalised(word);
    return words.join(u' ');
}

bool UsageResponse::displayOrder(const LimitWindow &a, const LimitWindow &b)
{
    const int rankA = rank(a);
    const int rankB = rank(b);
    // Ids are compared only within one rank; text order alone would put "scoped" ahead of
    // "session".
    if (rankA != rankB)
        return rankA < rankB;
    return a.id < b.id;
}
