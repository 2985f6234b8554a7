/*
 * Turns the text returned by the console's usage script into limit windows and a per-key,
 * per-model daily breakdown. Both public paths start with payload(), which splits the envelope
 * into its three answers: windows() goes on with the summary through reading(), while detail()
 * merges the amount and cost answers into shared groups. Structure is checked strictly by Decoder,
 * whose failures are DecodingErrors, whereas many of the values inside fall back to zero. detail()
 * turns decoding failures inside the amount and cost answers into a malformed ParseError; those of
 * the envelope and the summary pass through unchanged.
 */
#include "Providers/DeepSeek/DeepSeekUsage.h"

#include "L10n.h"
#include "Providers/WebSession/Site/ConsoleValues.h"

#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

using nlohmann::json;

namespace DeepSeekUsage {

// The message is translated once, at construction, in the locale of that moment.
ParseError::ParseError(Case c)
    : m_case(c)
    , m_what(c == Case::noWallet ? L10n::t("DeepSeek reported no wallet for this account.", L10n::locale()).toStdString()
                                 : L10n::t("DeepSeek's answer could not be read.", L10n::locale()).toStdString())
{
}

// The technical detail is kept apart from the message, which is the same text a malformed
// ParseError carries.
DecodingError::DecodingError(QString detail)
    : m_detail(std::move(detail))
    , m_what(L10n::t("DeepSeek's answer could not be read.", L10n::locale()).toStdString())
{
}

namespace {

// The text's UTF-8 bytes; a text with half a surrogate pair has none.
std::string utf8(const QString &text)
{
    // A high surrogate followed by a low one is stepped over as a pair; one left alone on either
    // side is refused here, because the conversion below would silently put a replacement in its
    // place.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            throw ParseError(ParseError::Case::malformed);
    }
    return text.toStdString();
}

// Strict member access, in the manner of a typed decoder: a missing required member and a
// member of another type are decoding errors; null counts as missing for an optional one.
class Decoder
{
public:
    explicit Decoder(QString context) : m_context(std::move(context)) {}

    json parse(const std::string &bytes) const
    {
        // With exceptions switched off the library returns a discarded value for bad input, so the
        // failure can be reported as a DecodingError like the others.
        json value = json::parse(bytes, nullptr, false);
        if (value.is_discarded())
            fail(QStringLiteral("not JSON"));
        return value;
    }
    const json &object(const json &value, const char *what) const
    {
        if (!value.is_object())
            fail(QString::fromLatin1(what) + QStringLiteral(": not an object"));
        return value;
    }
    // The result refers into the object passed in, so that object must outlive it. The same holds
    // for optional(), object() and array().
    const json &required(const json &object, const char *key) const
    {
        const auto found = object.find(key);
        if (found == object.end())
            fail(QString::fromLatin1(key) + QStringLiteral(": missing key"));
        if (found->is_null())
            fail(QString::fromLatin1(key) + QStringLiteral(": null"));
        return *found;
    }
    const json *optional(const json &object, const char *key) const
    {
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }
    std::string string(const json &value, const char *key) const
    {
        if (!value.is_string())
            fail(QString::fromLatin1(key) + QStringLiteral(": not a string"));
        return value.get<std::string>();
    }
    qint64 integer(const json &value, const char *key) const
    {
        // The library stores non-negative literals as unsigned, so this branch takes 0 up to
        // INT64_MAX and the next one the negatives. 9223372036854775808 fits neither and fails, as
        // does 5.0, which is stored as a floating-point number.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(INT64_MAX))
            return value.get<qint64>();
        if (value.is_number_integer() && !value.is_number_unsigned())
            return value.get<qint64>();
        fail(QString::fromLatin1(key) + QStringLiteral(": not a 64-bit integer"));
    }
    const json &array(const json &value, const char *key) const
    {
        if (!value.is_array())
            fail(QString::fromLatin1(key) + QStringLiteral(": not a list"));
        return value;
    }
    // The context names the answer being read: a wallet without a currency gives "summary:
    // currency: missing key".
    [[noreturn]] void fail(const QString &what) const { throw DecodingError(m_context + QStringLiteral(": ") + what); }

private:
    QString m_context;
};

QString text(const std::string &bytes) { return QString::fromStdString(bytes); }

// A JSON scalar as text: null "0", a string itself, an integer in decimal, another number in
// its shortest form. Absent for anything else.
std::optional<std::string> scalarString(const json &value)
{
    if (value.is_null())
        return std::string("0");
    if (value.is_string())
        return value.get<std::string>();
    // Has to come before the signed test, which is also true for unsigned values; a count above
    // INT64_MAX would otherwise be read as a qint64 and come out wrong.
    if (value.is_number_unsigned())
        return std::to_string(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return std::to_string(value.get<qint64>());
    if (value.is_number_float()) {
        char buffer[64];
        // Without a format or precision, to_chars writes the shortest text that reads back as the
        // same double, so 0.1 stays "0.1".
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
        if (error != std::errc())
            return std::nullopt;
        return std::string(buffer, end);
    }
    return std::nullopt;
}

// The counts of a usage kind: a decimal integer, else a number with its fraction cut off,
// else 0.
qint64 integer(const std::optional<std::string> &value)
{
    if (!value)
        return 0;
    // Whole numbers are tried first because a double holds integers exactly only up to 2^53;
    // larger counts would lose digits on the second route.
    if (const std::optional<qint64> whole = ConsoleValues::decimalInteger(*value))
        return *whole;
    // A text such as "12.7" ends up here and counts as 12. When truncated() yields nothing, the
    // count is 0.
    if (const std::optional<double> number = ConsoleValues::decimalNumber(*value))
        return ConsoleValues::truncated(*number).value_or(0);
    return 0;
}

struct APIKey
{
    QString id;
    QString label;
};

// Chooses the identity that groups usage and the label shown for it. {"name":" ci
// ","tracking_id":"t1"} gives id "t1" and label "ci"; with the name alone, "ci" serves as both, so
// nameless-tracking series of the same name and model share a group. Without either, the id is
// "unknown".
APIKey apiKey(const json *key)
{
    const QString unnamed = L10n::t("Unnamed API key", L10n::locale());
    if (!key)
        return {QStringLiteral("unknown"), unnamed};
    // Lenient, unlike Decoder: a member that is missing, not a string or blank after trimming
    // comes out empty and does not fail the answer.
    const auto member = [key](const char *name) {
        const auto found = key->find(name);
        return found != key->end() && found->is_string() ? text(found->get<std::string>()).trimmed() : QString();
    };
    const QString name = member("name");
    const QString tracking = member("tracking_id");
    if (!name.isEmpty())
        return {tracking.isEmpty() ? name : tracking, name};
    if (!tracking.isEmpty())
        return {tracking, unnamed};
    return {QStringLiteral("unknown"), unnamed};
}

struct DayAccumulator
{
    qint64 cacheHitTokens = 0;
    qint64 cacheMissTokens = 0;
    qint64 outputTokens = 0;
    qint64 requests = 0;
    double cost = 0;
};

struct GroupAccumulator
{
    QString apiKeyID;
    QString apiKeyLabel;
    QString model;
    // Keyed by the bucket's time in epoch seconds; the map keeps the days in ascending order for
    // the final output.
    std::map<qint64, DayAccumulator> days;
};

// The groups in the order they were first met, keyed by id + "|" + model.
class Groups
{
public:
    // The reference is good only until the next call, since adding a group may move the whole
    // vector. When a group already exists its first label stays, even if the new key carries
    // another one.
    GroupAccumulator &at(const APIKey &key, const QString &model)
    {
        const QString id = key.id + QLatin1Char('|') + model;
        const auto found = m_index.find(id);
        if (found != m_index.end())
            return m_groups[found->second];
        // The size before the push is the position the new group is about to take.
        m_index.emplace(id, m_groups.size());
        m_groups.push_back(GroupAccumulator{key.id, key.label, model, {}});
        return m_groups.back();
    }
    // Sorting this list makes the positions in m_index stale, so at() must not be called
    // afterwards; detail() sorts only once both answers are merged.
    std::vector<GroupAccumulator> &all() { return m_groups; }

private:
    std::map<QString, std::size_t> m_index;
    std::vector<GroupAccumulator> m_groups;
};

// A series' key record, when it has one that is an object.
const json *keyRecord(const Decoder &decoder, const json &series)
{
    // A missing or null record is allowed and leads apiKey() to its "unknown" entry; a record of
    // another type is a decoding error.
    const json *key = decoder.optional(series, "api_key");
    if (key)
        decoder.object(*key, "api_key");
    return key;
}

// Unicode order of canonically equivalent texts, code point by code point.
std::u32string sortKey(const QString &text)
{
    // Composing first makes "é" equal to "e" plus a combining accent. Comparing code points and
    // not UTF-16 units places characters beyond U+FFFF after all others, where their surrogates
    // would sort before U+FF00.
    const QList<uint> points = text.normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(points.begin(), points.end());
}

} // namespace

// Opens only the envelope: the three answers are JSON texts inside JSON strings and stay unparsed
// here. All six members are required, so even a caller that needs just the summary gets a
// DecodingError when another one is missing.
FetchPayload payload(const QString &jsonText)
{
    const Decoder decoder(QStringLiteral("payload"));
    const json root = decoder.parse(utf8(jsonText));
    decoder.object(root, "payload");
    FetchPayload result;
    result.summary = text(decoder.string(decoder.required(root, "summary"), "summary"));
    result.amount = text(decoder.string(decoder.required(root, "amount"), "amount"));
    result.cost = text(decoder.string(decoder.required(root, "cost"), "cost"));
    result.start = decoder.integer(decoder.required(root, "start"), "start");
    result.end = decoder.integer(decoder.required(root, "end"), "end");
    result.timeZoneSeconds = decoder.integer(decoder.required(root, "time_zone_seconds"), "time_zone_seconds");
    return result;
}

// Extracts the balance, spend and token estimate from the summary answer. Missing or null "data"
// means no wallet, but once "data" is there, a missing "biz_data" or list is a decoding error.
Reading reading(const QString &summaryJSON)
{
    const Decoder decoder(QStringLiteral("summary"));
    const json root = decoder.parse(utf8(summaryJSON));
    decoder.object(root, "summary");
    const json *data = decoder.optional(root, "data");
    if (!data)
        throw ParseError(ParseError::Case::noWallet);
    const json &bizData = decoder.object(decoder.required(decoder.object(*data, "data"), "biz_data"), "biz_data");
    const json &wallets = decoder.array(decoder.required(bizData, "normal_wallets"), "normal_wallets");
    const json &costs = decoder.array(decoder.required(bizData, "total_costs"), "total_costs");
    struct Pair
    {
        std::string currency;
        std::string value;
    };
    // Both lists and the estimate are decoded in full before the check for an empty wallet list,
    // so a damaged entry is reported as a decoding error even when there is no wallet.
    std::vector<Pair> walletList;
    for (const json &wallet : wallets) {
        decoder.object(wallet, "wallet");
        walletList.push_back({decoder.string(decoder.required(wallet, "currency"), "currency"),
                              decoder.string(decoder.required(wallet, "balance"), "balance")});
    }
    std::vector<Pair> costList;
    for (const json &cost : costs) {
        decoder.object(cost, "cost");
        costList.push_back({decoder.string(decoder.required(cost, "currency"), "currency"),
                            decoder.string(decoder.required(cost, "amount"), "amount")});
    }
    std::optional<std::string> estimate;
    if (const json *value = decoder.optional(bizData, "total_available_token_estimation"))
        estimate = decoder.string(*value, "total_available_token_estimation");
    if (walletList.empty())
        throw ParseError(ParseError::Case::noWallet);

    // Only the first wallet is reported, and its currency selects the cost to go with it. Amounts
    // in different currencies are not added up.
    const Pair &wallet = walletList.front();
    Reading result;
    result.currency = text(wallet.currency);
    // Spend is read leniently: no matching cost, or one that is not a number, is nothing spent.
    const auto matching = std::find_if(costList.begin(), costList.end(),
                                       [&wallet](const Pair &cost) { return cost.currency == wallet.currency; });
    if (matching != costList.end())
        result.spent = ConsoleValues::decimalNumber(matching->value).value_or(0);
    // Stricter than the spend: an unreadable balance cannot pass for zero, since that would look
    // like an exhausted account.
    const std::optional<double> balance = ConsoleValues::decimalNumber(wallet.value);
    if (!balance)
        throw ParseError(ParseError::Case::malformed);
    result.balance = *balance;
    if (result.spent < 0 || result.balance < 0)
        throw ParseError(ParseError::Case::malformed);
    // An estimate that is a string but not a decimal integer leaves the field unset, and windows()
    // then omits the token window.
    if (estimate)
        result.availableTokens = ConsoleValues::decimalInteger(*estimate);
    return result;
}

// Uses the summary alone, so unreadable amount or cost texts do not disturb these windows as long
// as the envelope itself decodes.
QList<LimitWindow> windows(const QString &payloadJSON)
{
    const Reading money = reading(payload(payloadJSON).summary);
    LimitWindow spend;
    spend.id = QStringLiteral("spend");
    spend.label = L10n::t("Account usage (%1)", L10n::locale(), {money.currency});
    // Spend plus remaining balance stands for the whole: 2.5 spent with 7.5 left gives 2.5 / 10 =
    // 0.25. With both at zero the fraction is set to 0 to avoid dividing by zero.
    const double total = money.spent + money.balance;
    spend.usedFraction = total > 0 ? std::clamp(money.spent / total, 0.0, 1.0) : 0.0;
    spend.money = UsageMoneyBreakdown{money.currency, money.spent, money.balance};
    QList<LimitWindow> list{spend};
    // Tests whether an estimate exists, not its size, so an estimate of 0 still gets its window.
    if (money.availableTokens) {
        LimitWindow tokens;
        tokens.id = QStringLiteral("available-tokens");
        tokens.label = L10n::t("Available tokens (estimate)", L10n::locale());
        tokens.detail = L10n::t("%1 available", L10n::locale(), {LimitWindow::compact(*money.availableTokens)});
        list.append(tokens);
    }
    return list;
}

std::optional<ProviderUsageDetail> detail(const QString &payloadJSON)
{
    // Outside the try blocks below, so a broken envelope leaves as a DecodingError.
    const FetchPayload fetched = payload(payloadJSON);
    const Decoder amountDecoder(QStringLiteral("amount"));
    const Decoder costDecoder(QStringLiteral("cost"));
    // Declared out here because series and currencies point into these two documents and are used
    // after the first try block ends.
    json amount;
    json cost;
    const json *series = nullptr;
    const json *currencies = nullptr;
    // Either answer unreadable spoils the whole breakdown.
    try {
        amount = amountDecoder.parse(utf8(fetched.amount));
        amountDecoder.object(amount, "amount");
        // A missing or null "data" or "biz_data" leaves series null, meaning no breakdown from
        // this answer. A "biz_data" without "series" is a decoding error instead.
        if (const json *data = amountDecoder.optional(amount, "data"))
            if (const json *biz = amountDecoder.optional(amountDecoder.object(*data, "data"), "biz_data"))
                series = &amountDecoder.array(amountDecoder.required(amountDecoder.object(*biz, "biz_data"), "series"), "series");
        cost = costDecoder.parse(utf8(fetched.cost));
        costDecoder.object(cost, "cost");
        if (const json *data = costDecoder.optional(cost, "data"))
            if (const json *biz = costDecoder.optional(costDecoder.object(*data, "data"), "biz_data"))
                currencies = &costDecoder.array(costDecoder.required(costDecoder.object(*biz, "biz_data"), "data"), "data");
    } catch (const DecodingError &) {
        throw ParseError(ParseError::Case::malformed);
    }
    // One answer with data is enough: tokens without costs, or costs without tokens, still make a
    // breakdown.
    if (!series && !currencies)
        return std::nullopt;

    // The end is exclusive: with start 0 and end 86400, a bucket at 0 counts and one at 86400 does
    // not.
    const auto inRange = [&fetched](qint64 time) { return fetched.start <= time && time < fetched.end; };
    Groups groups;
    // Stays in force when the cost answer has no currency entry to replace it.
    QString currency = QStringLiteral("CNY");
    try {
        if (series) {
            for (const json &one : *series) {
                amountDecoder.object(one, "series");
                const APIKey key = apiKey(keyRecord(amountDecoder, one));
                const QString model = text(amountDecoder.string(amountDecoder.required(one, "model"), "model"));
                const json &buckets = amountDecoder.array(amountDecoder.required(one, "buckets"), "buckets");
                // Decoded whole before any of it counts, as a typed decoder would.
                std::vector<std::pair<qint64, std::map<std::string, std::string>>> read;
                for (const json &bucket : buckets) {
                    amountDecoder.object(bucket, "bucket");
                    const qint64 time = amountDecoder.integer(amountDecoder.required(bucket, "time"), "time");
                    const json &usage = amountDecoder.object(amountDecoder.required(bucket, "usage"), "usage");
                    std::map<std::string, std::string> kinds;
                    for (const auto &[kind, value] : usage.items()) {
                        const std::optional<std::string> scalar = scalarString(value);
                        if (!scalar)
                            amountDecoder.fail(QStringLiteral("usage: Expected scalar"));
                        kinds.emplace(kind, *scalar);
                    }
                    read.emplace_back(time, std::move(kinds));
                }
                // Created before the range check, so a series whose buckets all lie outside the
                // range still appears in the result, with no days.
                GroupAccumulator &group = groups.at(key, model);
                for (const auto &bucket : read) {
                    if (!inRange(bucket.first))
                        continue;
                    // The first access to a time creates a zeroed day; a repeated time, in this
                    // series or another of the same group, adds to it.
                    DayAccumulator &day = group.days[bucket.first];
                    const std::map<std::string, std::string> &kinds = bucket.second;
                    // A kind absent from the bucket counts as 0. Kinds other than the four asked
                    // for below must still be scalars, but are otherwise ignored.
                    const auto count = [&kinds](const char *kind) {
                        const auto found = kinds.find(kind);
                        return integer(found == kinds.end() ? std::nullopt : std::optional<std::string>(found->second));
                    };
                    day.cacheHitTokens = ConsoleValues::saturatingAdd(day.cacheHitTokens, count("PROMPT_CACHE_HIT_TOKEN"));
                    day.cacheMissTokens = ConsoleValues::saturatingAdd(day.cacheMissTokens, count("PROMPT_CACHE_MISS_TOKEN"));
                    day.outputTokens = ConsoleValues::saturatingAdd(day.outputTokens, count("RESPONSE_TOKEN"));
                    day.requests = ConsoleValues::saturatingAdd(day.requests, count("REQUEST"));
                }
            }
        }
        if (currencies) {
            std::vector<std::pair<QString, const json *>> entries;
            for (const json &entry : *currencies) {
                costDecoder.object(entry, "currency entry");
                entries.emplace_back(text(costDecoder.string(costDecoder.required(entry, "currency"), "currency")),
                                     &costDecoder.array(costDecoder.required(entry, "series"), "series"));
            }
            // Every entry decodes; only the first one counts.
            std::vector<std::tuple<APIKey, QString, std::vector<std::pair<qint64, std::string>>>> first;
            for (std::size_t index = 0; index < entries.size(); ++index) {
                for (const json &one : *entries[index].second) {
                    costDecoder.object(one, "series");
                    const APIKey key = apiKey(keyRecord(costDecoder, one));
                    const QString model = text(costDecoder.string(costDecoder.required(one, "model"), "model"));
                    std::vector<std::pair<qint64, std::string>> buckets;
                    for (const json &bucket : costDecoder.array(costDecoder.required(one, "buckets"), "buckets")) {
                        costDecoder.object(bucket, "bucket");
                        const qint64 time = costDecoder.integer(costDecoder.required(bucket, "time"), "time");
                        // Looked up directly, not through required(), because a null cost is
                        // accepted here: scalarString() turns it into "0". Only an absent key
                        // fails.
                        const auto found = bucket.find("cost");
                        if (found == bucket.end())
                            costDecoder.fail(QStringLiteral("cost: missing key"));
                        const std::optional<std::string> scalar = scalarString(*found);
                        if (!scalar)
                            costDecoder.fail(QStringLiteral("cost: Expected scalar"));
                        buckets.emplace_back(time, *scalar);
                    }
                    // With entries for CNY and then USD, the USD series are checked for shape and
                    // dropped, so costs of two currencies never meet in one sum.
                    if (index == 0)
                        first.emplace_back(key, model, std::move(buckets));
                }
            }
            if (!entries.empty())
                currency = entries.front().first;
            for (const auto &[key, model, buckets] : first) {
                // The same key id and model lead to the group filled from the amount answer, which
                // puts tokens and cost side by side. A pair found only here gets a new group whose
                // token counts stay 0.
                GroupAccumulator &group = groups.at(key, model);
                for (const auto &[time, value] : buckets) {
                    if (!inRange(time))
                        continue;
                    // A cost text that is not a number adds nothing, while the rest of the
                    // breakdown stands.
                    group.days[time].cost += ConsoleValues::decimalNumber(value).value_or(0);
                }
            }
        }
    } catch (const DecodingError &) {
        throw ParseError(ParseError::Case::malformed);
    }

    std::vector<GroupAccumulator> &all = groups.all();
    // Orders by label, then by model; groups equal in both, such as two keys of the same name,
    // keep the order in which they were first met.
    std::stable_sort(all.begin(), all.end(), [](const GroupAccumulator &a, const GroupAccumulator &b) {
        const std::u32string labelA = sortKey(a.apiKeyLabel);
        const std::u32string labelB = sortKey(b.apiKeyLabel);
        if (labelA != labelB)
            return labelA < labelB;
        return sortKey(a.model) < sortKey(b.model);
    });
    ProviderUsageDetail result;
    // These are absolute instants expressed in UTC; the offset of the user's zone travels beside
    // them in timeZoneSeconds.
    result.start = QDateTime::fromSecsSinceEpoch(fetched.start, QTimeZone::utc());
    result.end = QDateTime::fromSecsSinceEpoch(fetched.end, QTimeZone::utc());
    result.timeZoneSeconds = fetched.timeZoneSeconds;
    result.currency = currency;
    for (const GroupAccumulator &group : all) {
        UsageDetailGroup out{group.apiKeyID, group.apiKeyLabel, group.model, {}};
        // Days come out in ascending order, and only those that had a bucket in range; gaps are
        // not filled with zero days.
        for (const auto &[time, day] : group.days)
            out.days.append(UsageDetailDay{QDateTime::fromSecsSinceEpoch(time, QTimeZone::utc()), day.cacheHitTokens,
                                           day.cacheMissTokens, day.outputTokens, day.requests, day.cost});
        result.groups.append(out);
    }
    return result;
}

}
