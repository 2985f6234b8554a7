/*
 * Checks how a fetch payload, a JSON object that carries three service answers as strings, becomes
 * limit windows and a per-day breakdown. The helpers paste small pieces of JSON into whole
 * answers, so a test spells out just the part it is about. The earlier tests take the summary
 * answer through reading and windows, the later ones take the amount and cost answers through
 * detail. Failures are told apart by exception type: a payload or summary of the wrong shape gives
 * a DecodingError, while a ParseError carries a kind that says what was wrong with the content.
 */
#include "Providers/DeepSeek/DeepSeekUsage.h"
#include "TestSupport/Printers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace DeepSeekUsageTests {

namespace {
// A fetch payload around the three answers, for 1 to 31 March 2025 (UTC+8).
constexpr qint64 start = 1740758400; // 2025-03-01 00:00 +08:00
// The range is half open: 31 days of 86400 s make 2678400 s, and a bucket stamped with this very
// second already falls outside.
constexpr qint64 end = 1743436800;   // 2025-04-01 00:00 +08:00
QString payload(const QString &summary, const QString &amount = QStringLiteral("{}"), const QString &cost = QStringLiteral("{}"))
{
    // The answers go in as strings, not as nested objects, so a test can also pass text that is
    // not JSON at all. The offset 28800 s is 8 hours and has to match the +08:00 of start and end.
    const QJsonObject object{{"summary", summary}, {"amount", amount}, {"cost", cost},
                             {"start", start},     {"end", end},       {"time_zone_seconds", 28800}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The arguments are raw JSON, so an estimate meant as a string must bring its own quotes. The
// single call of arg fills all three places in one pass, which keeps a percent sign in one
// argument from being taken for a place of the next.
QString summary(const QString &wallets, const QString &costs, const QString &estimate = QStringLiteral("null"))
{
    return QStringLiteral(R"({"code":0,"data":{"biz_code":0,"biz_data":{"normal_wallets":%1,"total_costs":%2,)"
                          R"("total_available_token_estimation":%3}}})")
        .arg(wallets, costs, estimate);
}

// Gives a copy of the exception if work throws an E. Both no exception and one of another type
// give nullopt, so a test that expects E fails in either case instead of being aborted.
template <typename E>
std::optional<E> thrown(const std::function<void()> &work)
{
    try {
        work();
    } catch (const E &error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

// Reduces a ParseError to its kind. A DecodingError or a normal return ends as nullopt, which is
// unequal to every Case.
std::optional<DeepSeekUsage::ParseError::Case> parseError(const std::function<void()> &work)
{
    const auto error = thrown<DeepSeekUsage::ParseError>(work);
    return error ? std::optional(error->kind()) : std::nullopt;
}

// Comparing two QDateTime values compares instants, so UTC serves here although the payload's days
// begin at midnight UTC+8.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}
}

TEST(DeepSeekUsage, TheFirstWalletsSpendAndBalanceMakeTheWindows)
{
    // The first wallet sets the currency. Its cost is found by currency and not by position: the
    // CNY amount 9.5 is taken although USD comes first in the costs, and the USD balance of 900
    // plays no part.
    const QString text = payload(summary(R"([{"currency":"CNY","balance":"110.5"},{"currency":"USD","balance":"900"}])",
                                         R"([{"currency":"USD","amount":"3"},{"currency":"CNY","amount":"9.5"}])",
                                         R"("12345678")"));
    const DeepSeekUsage::Reading reading = DeepSeekUsage::reading(DeepSeekUsage::payload(text).summary);
    EXPECT_EQ(reading, (DeepSeekUsage::Reading{"CNY", 9.5, 110.5, 12345678}));

    const QList<LimitWindow> windows = DeepSeekUsage::windows(text);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0].id, "spend");
    EXPECT_EQ(windows[0].label, "Account usage (CNY)");
    // The fraction is what was spent out of spent plus balance: 9.5 / (9.5 + 110.5), about 0.079.
    EXPECT_DOUBLE_EQ(*windows[0].usedFraction, 9.5 / 120);
    EXPECT_EQ(windows[0].money, (UsageMoneyBreakdown{"CNY", 9.5, 110.5}));
    EXPECT_EQ(windows[0].detail, std::nullopt);
    EXPECT_EQ(windows[1].id, "available-tokens");
    EXPECT_EQ(windows[1].label, "Available tokens (estimate)");
    // Large counts are shortened to one decimal, here 12345678 to 12.3M. This window has a text
    // but no fraction, the reverse of the spend window.
    EXPECT_EQ(windows[1].detail, "12.3M available");
    EXPECT_EQ(windows[1].usedFraction, std::nullopt);
}

TEST(DeepSeekUsage, ReadingsOfTheSummary)
{
    // Costs and estimates that cannot be read do not fail the reading: the cost counts as 0 and
    // the estimate is left out. The estimate must be a plain whole number within 64 bits, so an
    // exponent or a blank drops it, while a minus sign is kept.
    const struct
    {
        const char *name;
        QString wallets;
        QString costs;
        QString estimate;
        double spent;
        std::optional<qint64> tokens;
    } cases[] = {
        {"costs only in another currency", R"([{"currency":"CNY","balance":"10"}])", R"([{"currency":"USD","amount":"3"}])", "null", 0, {}},
        {"nothing left, nothing spent", R"([{"currency":"CNY","balance":"0"}])", "[]", "null", 0, {}},
        {"a cost with a leading blank is lenient", R"([{"currency":"CNY","balance":"1"}])", R"([{"currency":"CNY","amount":" 2"}])", "null", 0, {}},
        {"an estimate in exponent form", R"([{"currency":"CNY","balance":"1"}])", "[]", R"("1.5e6")", 0, {}},
        {"an estimate with a blank", R"([{"currency":"CNY","balance":"1"}])", "[]", R"(" 5")", 0, {}},
        {"a negative estimate", R"([{"currency":"CNY","balance":"1"}])", "[]", R"("-5")", 0, -5},
        {"an estimate beyond 64 bits", R"([{"currency":"CNY","balance":"1"}])", "[]", R"("99999999999999999999")", 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DeepSeekUsage::Reading reading = DeepSeekUsage::reading(summary(c.wallets, c.costs, c.estimate));
        EXPECT_EQ(reading.spent, c.spent);
        EXPECT_EQ(reading.availableTokens, c.tokens);
    }
    // With nothing spent and nothing left the division would be 0 / 0, so the expected fraction is
    // a plain 0.0. Without an estimate there is no second window.
    const QList<LimitWindow> empty = DeepSeekUsage::windows(payload(summary(R"([{"currency":"CNY","balance":"0"}])", "[]")));
    EXPECT_EQ(empty[0].usedFraction, 0.0);
    EXPECT_EQ(empty.size(), 1);
    // Taking the window with value(1) gives a default one if it is absent, so the comparison fails
    // instead of reading past the end of the list.
    const QList<LimitWindow> negative = DeepSeekUsage::windows(payload(summary(R"([{"currency":"CNY","balance":"1"}])", "[]", R"("-5")")));
    EXPECT_EQ(negative.value(1).detail, "-5 available");
}

TEST(DeepSeekUsage, SummariesThatDoNotRead)
{
    using Case = DeepSeekUsage::ParseError::Case;
    // Returns the work without running it, because the exception has to come up inside the try
    // block of thrown. The text is captured by copy, so it outlives the temporary string it was
    // made from.
    const auto read = [](const QString &text) { return [text] { DeepSeekUsage::reading(text); }; };
    // An absent or null data member counts as having no wallet, just like an empty wallet list. An
    // empty data object is another matter and is refused further down as a wrong shape.
    EXPECT_EQ(parseError(read(R"({"data":null})")), Case::noWallet);
    EXPECT_EQ(parseError(read(R"({"code":0})")), Case::noWallet);
    EXPECT_EQ(parseError(read(summary("[]", "[]"))), Case::noWallet);
    // Balances are read strictly: a blank on either side, a minus sign or an infinite value is
    // malformed. A cost is refused when negative, though one with a leading blank reads as 0 in
    // the test above.
    EXPECT_EQ(parseError(read(summary(R"([{"currency":"CNY","balance":" 110.5"}])", "[]"))), Case::malformed);
    EXPECT_EQ(parseError(read(summary(R"([{"currency":"CNY","balance":"110.5 "}])", "[]"))), Case::malformed);
    EXPECT_EQ(parseError(read(summary(R"([{"currency":"CNY","balance":"-1"}])", "[]"))), Case::malformed);
    EXPECT_EQ(parseError(read(summary(R"([{"currency":"CNY","balance":"1"}])", R"([{"currency":"CNY","amount":"-2"}])"))), Case::malformed);
    EXPECT_EQ(parseError(read(summary(R"([{"currency":"CNY","balance":"inf"}])", "[]"))), Case::malformed);
    // Shapes a typed decoder refuses.
    for (const QString &text : {QStringLiteral(R"({"data":{}})"), summary(R"([{"currency":"CNY","balance":110.5}])", "[]"),
                                QStringLiteral(R"({"data":{"biz_data":{"normal_wallets":[]}}})"), QStringLiteral("<html>"),
                                summary(R"([{"currency":"CNY"}])", "[]"), summary(R"([{"currency":"CNY","balance":"1"}])", "[]", "5")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(thrown<DeepSeekUsage::DecodingError>(read(text)));
    }
    // The detail names the answer, the key and the reason, while what() is a sentence without any
    // of these.
    const auto missing = thrown<DeepSeekUsage::DecodingError>(read(QStringLiteral(R"({"data":{}})")));
    EXPECT_EQ(missing->detail(), "summary: biz_data: missing key");
    EXPECT_STREQ(missing->what(), "DeepSeek's answer could not be read.");
}

TEST(DeepSeekUsage, PayloadsNeedEveryMemberWithItsType)
{
    // The three answers pass through untouched. Letters that are not JSON are accepted here, since
    // only the later steps parse them.
    EXPECT_EQ(DeepSeekUsage::payload(payload("s", "a", "c")),
              (DeepSeekUsage::FetchPayload{"s", "a", "c", start, end, 28800}));
    // One defect each: a missing member, an object for a string, a string for a number, a fraction
    // for a whole number, an array at the top, and no JSON.
    for (const char *text : {R"({"summary":"s","amount":"a","cost":"c","start":1,"end":2})",
                             R"({"summary":{},"amount":"a","cost":"c","start":1,"end":2,"time_zone_seconds":0})",
                             R"({"summary":"s","amount":"a","cost":"c","start":"1","end":2,"time_zone_seconds":0})",
                             R"({"summary":"s","amount":"a","cost":"c","start":1.5,"end":2,"time_zone_seconds":0})", "[]", "nope"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(thrown<DeepSeekUsage::DecodingError>([text] { DeepSeekUsage::payload(QString::fromUtf8(text)); }));
    }
    // Half of a surrogate pair cannot become UTF-8.
    EXPECT_EQ(parseError([] { DeepSeekUsage::payload(QString(QChar(0xD800))); }), DeepSeekUsage::ParseError::Case::malformed);
}

// The breakdown.

namespace {
// Amounts have their series directly under biz_data.
QString amountAnswer(const QString &series)
{
    return QStringLiteral(R"({"data":{"biz_data":{"series":%1}}})").arg(series);
}
// Costs have one more level than amounts: a list with an entry per currency, each holding its own
// series.
QString costAnswer(const QString &currencies)
{
    return QStringLiteral(R"({"data":{"biz_data":{"data":%1}}})").arg(currencies);
}
QString bucket(qint64 time, const QString &usage)
{
    return QStringLiteral(R"({"time":%1,"usage":%2})").arg(time).arg(usage);
}
const qint64 day1 = start;
// Buckets are stamped with the start of a UTC+8 day, so the next day is exactly 86400 s on.
const qint64 day2 = start + 86400;
}

TEST(DeepSeekUsageDetail, AmountsAndCostsOfOneKeyAndModelMeetInOneGroup)
{
    const QString key = QStringLiteral(R"({"name":"ci","tracking_id":"k-1"})");
    const QString amount = amountAnswer(QStringLiteral(R"([{"api_key":%1,"model":"deepseek-chat","buckets":[%2,%3]}])")
                                            .arg(key, bucket(day1, R"({"PROMPT_CACHE_HIT_TOKEN":"100","PROMPT_CACHE_MISS_TOKEN":20,"RESPONSE_TOKEN":"7.9","REQUEST":null})"),
                                                 bucket(end, R"({"REQUEST":"5"})")));
    // The first currency in the list decides, so the CNY series is ignored and its model makes no
    // group. The USD buckets are given with day2 before day1 to show that the days come out in
    // time order.
    const QString cost = costAnswer(QStringLiteral(R"([{"currency":"USD","series":[{"api_key":%1,"model":"deepseek-chat","buckets":[{"time":%2,"cost":"0.5"},{"time":%3,"cost":1.25}]}]},)"
                                                   R"({"currency":"CNY","series":[{"model":"other","buckets":[{"time":%2,"cost":"9"}]}]}])")
                                        .arg(key).arg(day2).arg(day1));
    const std::optional<ProviderUsageDetail> detail = DeepSeekUsage::detail(payload("{}", amount, cost));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->start, at(start));
    EXPECT_EQ(detail->end, at(end));
    EXPECT_EQ(detail->timeZoneSeconds, 28800);
    EXPECT_EQ(detail->currency, "USD");
    ASSERT_EQ(detail->groups.size(), 1);
    const UsageDetailGroup &group = detail->groups[0];
    EXPECT_EQ(group.apiKeyID, "k-1");
    EXPECT_EQ(group.apiKeyLabel, "ci");
    EXPECT_EQ(group.model, "deepseek-chat");
    // A bucket at the end of the range is left out; a day with cost alone has no counts.
    EXPECT_EQ(group.days, (QList<UsageDetailDay>{{at(day1), 100, 20, 7, 0, 1.25}, {at(day2), 0, 0, 0, 0, 0.5}}));
}

TEST(DeepSeekUsageDetail, KeysAreToldApartByTrackingIDAndShownByName)
{
    // A key without a tracking ID is identified by its name, and one without either as unknown.
    // Names are trimmed for display, so t-1 and t-2 share the label beta yet stay separate groups.
    // A series with no buckets still makes a group.
    const QString amount = amountAnswer(QStringLiteral(
        R"([{"api_key":{"name":" beta ","tracking_id":"t-1"},"model":"m","buckets":[]},)"
        R"({"api_key":{"name":"beta","tracking_id":"t-2"},"model":"m","buckets":[]},)"
        R"({"api_key":{"name":"Alpha"},"model":"m2","buckets":[]},)"
        R"({"api_key":{"name":"Alpha"},"model":"m1","buckets":[]},)"
        R"({"api_key":{"tracking_id":"t-3"},"model":"m","buckets":[]},)"
        R"({"model":"m","buckets":[]}])"));
    const std::optional<ProviderUsageDetail> detail = DeepSeekUsage::detail(payload("{}", amount, "{}"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->currency, "CNY");
    QStringList seen;
    for (const UsageDetailGroup &group : detail->groups)
        seen.append(group.apiKeyID + " " + group.apiKeyLabel + " " + group.model);
    // Labels sort first, with capitals before small letters, which puts Unnamed ahead of beta.
    // Equal labels are then ordered by their ID or model.
    EXPECT_EQ(seen, (QStringList{"Alpha Alpha m1", "Alpha Alpha m2", "t-3 Unnamed API key m", "unknown Unnamed API key m",
                                 "t-1 beta m", "t-2 beta m"}));
}

TEST(DeepSeekUsageDetail, CountsReadLenientlyAndAnswersStrictly)
{
    // The value is pasted in as raw JSON, so the same count can be tried as a number or, with
    // quotes, as a string.
    const auto requestsOf = [](const QString &value) {
        const QString amount = amountAnswer(QStringLiteral(R"([{"model":"m","buckets":[%1]}])").arg(bucket(day1, QStringLiteral(R"({"REQUEST":%1})").arg(value))));
        return DeepSeekUsage::detail(payload("{}", amount, "{}"))->groups.value(0).days.value(0).requests;
    };
    // Fractions are cut toward zero, so -2.7 gives -2 and not -3. Exponents are accepted here,
    // unlike in the estimate, but 1e300 does not fit into 64 bits and gives 0.
    EXPECT_EQ(requestsOf("null"), 0);
    EXPECT_EQ(requestsOf(R"("2.7")"), 2);
    EXPECT_EQ(requestsOf(R"("-2.7")"), -2);
    EXPECT_EQ(requestsOf(R"("1e3")"), 1000);
    EXPECT_EQ(requestsOf(R"("abc")"), 0);
    EXPECT_EQ(requestsOf(R"("1e300")"), 0);
    EXPECT_EQ(requestsOf("9223372036854775807"), INT64_MAX);

    // No answer at all: no breakdown, and no failure.
    EXPECT_EQ(DeepSeekUsage::detail(payload("{}", R"({"code":0})", R"({"data":null})")), std::nullopt);
    // A cost answer that is present but empty is enough for a breakdown, with no groups and CNY as
    // the currency.
    const ProviderUsageDetail noCosts = *DeepSeekUsage::detail(payload("{}", "{}", costAnswer("[]")));
    EXPECT_EQ(noCosts.currency, "CNY");
    EXPECT_TRUE(noCosts.groups.isEmpty());

    using Case = DeepSeekUsage::ParseError::Case;
    // Once an answer has come, a wrong shape in it is a failure: no JSON, a bucket without usage,
    // a boolean count, a series without a model, or no series at all. Here it is a ParseError,
    // where the summary gives a DecodingError.
    for (const QString &amount : {QStringLiteral("<html>busy</html>"), amountAnswer(R"([{"model":"m","buckets":[{"time":1}]}])"),
                                  amountAnswer(QStringLiteral(R"([{"model":"m","buckets":[%1]}])").arg(bucket(day1, R"({"REQUEST":true})"))),
                                  amountAnswer(R"([{"buckets":[]}])"), QStringLiteral(R"({"data":{"biz_data":{}}})")}) {
        SCOPED_TRACE(amount.toStdString());
        EXPECT_EQ(parseError([&] { DeepSeekUsage::detail(payload("{}", amount, "{}")); }), Case::malformed);
    }
    EXPECT_EQ(parseError([] { DeepSeekUsage::detail(payload("{}", "{}", costAnswer(R"([{"currency":"USD"}])"))); }), Case::malformed);
}

TEST(DeepSeekUsageDetail, SumsThatOverflowStayAtTheLimit)
{
    const QString big = bucket(day1, R"({"RESPONSE_TOKEN":"9223372036854775807"})");
    // Both places take the same bucket, so two counts of INT64_MAX fall on one day and are added.
    // The sum has to stop at the limit, because signed overflow is undefined in C++.
    const QString amount = amountAnswer(QStringLiteral(R"([{"model":"m","buckets":[%1,%1]}])").arg(big));
    EXPECT_EQ(DeepSeekUsage::detail(payload("{}", amount, "{}"))->groups[0].days[0].outputTokens, INT64_MAX);
}

} // namespace DeepSeekUsageTests
