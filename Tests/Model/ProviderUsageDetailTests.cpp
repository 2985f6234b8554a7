/*
 * Checks the usage detail value type on two sides: the questions asked of a built value, and its
 * passage to and from JSON. Small builders assemble the values, so a test spells out just the
 * numbers it is about, and one deliberately awkward detail is shared by the equality, round-trip
 * and failure tests. Cases that differ in a single input sit in tables of named rows, with a trace
 * that tells which row failed. The failure tables start from a valid value and damage one thing,
 * so a refusal can be blamed on that change alone.
 */
#include "Model/ProviderUsageDetail.h"

#include "TestSupport/Printers.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace ProviderUsageDetailTests {

using nlohmann::json;

namespace {
// Expects a text ending in Z, which names the same instant whatever zone the machine runs in. A
// text Qt cannot read gives an invalid date instead of an error, so a typo here shows up only in a
// later comparison.
QDateTime utc(const char *iso)
{
    QDateTime date = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    return date.toTimeZone(QTimeZone::utc());
}

// The arguments fill the struct by position: date first, then the three token counts, requests and
// cost. Reordering the fields of UsageDetailDay would silently shift these numbers, since the four
// counts share one type.
UsageDetailDay day(qint64 hit, qint64 miss, qint64 out, qint64 requests, double cost,
                   const char *date = "2025-03-01T00:00:00Z")
{
    return UsageDetailDay{utc(date), hit, miss, out, requests, cost};
}

// The label is derived from the key, so groups with the same key also share a label, as two models
// under one key would.
UsageDetailGroup group(const char *key, const char *model, QList<UsageDetailDay> days)
{
    return UsageDetailGroup{QString::fromUtf8(key), QStringLiteral("Label of ") + QString::fromUtf8(key),
                            QString::fromUtf8(model), std::move(days)};
}

// The range, the offset (28800 s, or 8 hours) and the currency are fixed because the visibility
// and totals tests look only at the groups.
ProviderUsageDetail detail(QList<UsageDetailGroup> groups)
{
    return ProviderUsageDetail{utc("2025-02-01T00:00:00Z"), utc("2025-03-03T00:00:00Z"), 28800,
                               QStringLiteral("CNY"), std::move(groups)};
}

// Flattens groups to their ids so that one comparison checks selection and order together.
QStringList ids(const QList<UsageDetailGroup> &groups)
{
    QStringList out;
    for (const UsageDetailGroup &g : groups)
        out << g.id();
    return out;
}

// A detail that exercises every field: fractional dates, a negative offset, text outside ASCII.
ProviderUsageDetail fullDetail()
{
    // The offset is -9 h 30 min, so it is negative and not a whole number of hours. The later .001
    // s has no exact binary fraction, so reading must land on the same millisecond again.
    ProviderUsageDetail d{utc("2024-12-31T23:59:59.125Z"), utc("2025-01-30T16:00:00.5Z"), -34200,
                          QStringLiteral("€UR"), {}};
    // The groups cover a null label, an empty day list, a key that contains the id separator,
    // negative numbers and the largest qint64. Tests below address groups and days by index, so
    // keep two days in the first group, none in the second and one in the third.
    d.groups = {
        UsageDetailGroup{QStringLiteral("sk-1"), QStringLiteral("Ключ «main»"), QStringLiteral("deepseek-chat"),
                         {day(1200, 300, 450, 7, 0.0123, "2025-01-01T00:00:00Z"),
                          day(0, 0, 0, 0, 0, "2025-01-02T00:00:00.001Z")}},
        UsageDetailGroup{QStringLiteral("sk-2"), QString(), QStringLiteral("deepseek-reasoner"), {}},
        UsageDetailGroup{QStringLiteral("sk|3"), QStringLiteral("pipe"), QStringLiteral("m"),
                         {day(-5, std::numeric_limits<qint64>::max(), 0, -1, -2.5)}},
    };
    return d;
}
}

// A group carries usage when its token sum, its request sum or its cost sum over all days is above
// zero. The three sums are judged separately, so a negative one cannot hide a positive one.
TEST(ProviderUsageDetail, WhichGroupsCarryUsage)
{
    struct Row
    {
        const char *name;
        QList<UsageDetailDay> days;
        bool visible;
    };
    // Signs matter only after summing: 5 and -4 tokens leave 1 and show the group, while 5 and -5
    // leave 0 and hide it. In the last row two maximal counts would wrap to -2 and hide a busy
    // group, so the sum has to stop at the limit.
    const Row rows[] = {
        {"no days", {}, false},
        {"all zero", {day(0, 0, 0, 0, 0), day(0, 0, 0, 0, 0)}, false},
        {"cache hits only", {day(1, 0, 0, 0, 0)}, true},
        {"cache misses only", {day(0, 1, 0, 0, 0)}, true},
        {"output only", {day(0, 0, 1, 0, 0)}, true},
        {"a cent of cost", {day(0, 0, 0, 0, 0.01)}, true},
        {"one request", {day(0, 0, 0, 1, 0)}, true},
        {"tokens summed over days", {day(5, 0, 0, 0, 0), day(0, 0, -4, 0, 0)}, true},
        {"tokens cancel out", {day(5, 0, 0, 0, 0), day(0, -5, 0, 0, 0)}, false},
        {"negative tokens, positive cost", {day(-10, 0, 0, 0, 0.5)}, true},
        {"negative cost, positive requests", {day(0, 0, 0, 2, -1)}, true},
        {"everything negative", {day(-1, -1, -1, -1, -1)}, false},
        {"cost cancels out", {day(0, 0, 0, 0, 0.25), day(0, 0, 0, 0, -0.25)}, false},
        {"token sum stops at the limit",
         {day(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 0, 0, 0)}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // With a single group, the three answers must agree: usage or none, one visible group or
        // none, one key or none.
        const ProviderUsageDetail d = detail({group("k", "m", row.days)});
        EXPECT_EQ(d.hasUsage(), row.visible);
        EXPECT_EQ(d.visibleGroups().size(), row.visible ? 1 : 0);
        EXPECT_EQ(d.visibleAPIKeyCount(), row.visible ? 1 : 0);
    }
}

// A detail without groups is valid, and its totals are the plain starting zeros.
TEST(ProviderUsageDetail, EmptyDetailHasNothing)
{
    const ProviderUsageDetail d = detail({});
    EXPECT_TRUE(d.visibleGroups().isEmpty());
    EXPECT_EQ(d.totalCost(), 0.0);
    EXPECT_EQ(d.totalTokens(), 0);
    EXPECT_EQ(d.totalRequests(), 0);
    EXPECT_EQ(d.visibleAPIKeyCount(), 0);
    EXPECT_FALSE(d.hasUsage());
}

TEST(ProviderUsageDetail, VisibleGroupsKeepOrderAndCountDistinctKeys)
{
    // key-a appears first without days and later with one request. It must therefore be counted
    // through its second group and listed at that group's place, not where the key was first seen.
    const ProviderUsageDetail d = detail({
        group("key-b", "chat", {day(10, 0, 0, 0, 0)}),
        group("key-a", "chat", {}),
        group("key-b", "reasoner", {day(0, 0, 3, 0, 0)}),
        group("key-c", "chat", {day(0, 0, 0, 0, 0)}),
        group("key-a", "reasoner", {day(0, 0, 0, 1, 0)}),
    });
    // Three groups remain but only two distinct keys, because key-b appears under two models.
    EXPECT_EQ(ids(d.visibleGroups()), (QStringList{"key-b|chat", "key-b|reasoner", "key-a|reasoner"}));
    EXPECT_EQ(d.visibleAPIKeyCount(), 2) << "key-b counts once; key-c carries nothing";
    EXPECT_TRUE(d.hasUsage());
}

// The id joins key and model with a bar, because the key alone cannot tell these two groups apart.
TEST(ProviderUsageDetail, SameKeyTwoModelsCountsOnceWithDistinctIds)
{
    const ProviderUsageDetail d = detail({group("sk-1", "deepseek-chat", {day(1, 2, 3, 1, 0.1)}),
                                          group("sk-1", "deepseek-reasoner", {day(4, 5, 6, 1, 0.2)})});
    ASSERT_EQ(d.visibleGroups().size(), 2);
    EXPECT_EQ(d.visibleAPIKeyCount(), 1);
    EXPECT_EQ(d.groups[0].id(), "sk-1|deepseek-chat");
    EXPECT_EQ(d.groups[1].id(), "sk-1|deepseek-reasoner");
    EXPECT_NE(d.groups[0].id(), d.groups[1].id());
}

// Totals ignore visibility. Group b has only negative sums and is hidden, yet it lowers all three
// totals.
TEST(ProviderUsageDetail, TotalsRunOverEveryGroup)
{
    const ProviderUsageDetail d = detail({
        group("a", "m", {day(100, 20, 30, 4, 1.5), day(1, 2, 3, 1, 0.25)}),
        group("b", "m", {day(-50, 0, -10, -2, -0.75)}), // carries nothing, still counted
        group("c", "m", {}),
        group("d", "m", {day(0, 0, 0, 0, 0)}),
    });
    EXPECT_EQ(d.visibleGroups().size(), 1);
    // The sum is 156 from group a less 60 from group b, so 96. Adding up just the visible groups
    // would give 156.
    EXPECT_EQ(d.totalTokens(), 100 + 20 + 30 + 1 + 2 + 3 - 50 - 10);
    EXPECT_EQ(d.totalRequests(), 4 + 1 - 2);
    EXPECT_DOUBLE_EQ(d.totalCost(), 1.5 + 0.25 - 0.75);
}

// Both ends of the range are checked, because signed overflow is undefined in C++ and a wrapped
// total would change sign.
TEST(ProviderUsageDetail, TotalsStopAtTheLimitsInsteadOfOverflowing)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    // The first day alone passes the token limit three times over; the second day then checks that
    // adding to a total already at the limit leaves it there.
    const ProviderUsageDetail high = detail({group("a", "m", {day(most, most, most, most, 0), day(1, 1, 1, most, 0)})});
    EXPECT_EQ(high.totalTokens(), most);
    EXPECT_EQ(high.totalRequests(), most);
    EXPECT_TRUE(high.hasUsage());
    // If requests wrapped, the minimum plus -1 would become the maximum, and hasUsage would turn
    // true for a detail with nothing but negative counts.
    const ProviderUsageDetail low = detail({group("a", "m", {day(least, least, 0, least, 0), day(-1, 0, 0, -1, 0)})});
    EXPECT_EQ(low.totalTokens(), least);
    EXPECT_EQ(low.totalRequests(), least);
    EXPECT_FALSE(low.hasUsage());
}

TEST(ProviderUsageDetail, EqualityCoversEveryField)
{
    const ProviderUsageDetail base = fullDetail();
    // Two separately built values are compared, so equality has to come from the contents.
    EXPECT_EQ(base, fullDetail());
    using Change = void (*)(ProviderUsageDetail &);
    // Each row alters one thing, so an equality operator that skips that field fails under the
    // row's name. The steps of 1 ms and 0.0001 also rule out a comparison with a tolerance that
    // coarse.
    const std::pair<const char *, Change> changes[] = {
        {"start", [](ProviderUsageDetail &d) { d.start = d.start.addMSecs(1); }},
        {"end", [](ProviderUsageDetail &d) { d.end = d.end.addSecs(-1); }},
        {"timeZoneSeconds", [](ProviderUsageDetail &d) { d.timeZoneSeconds = 0; }},
        {"currency", [](ProviderUsageDetail &d) { d.currency = "USD"; }},
        {"group order", [](ProviderUsageDetail &d) { d.groups.swapItemsAt(0, 1); }},
        {"apiKeyID", [](ProviderUsageDetail &d) { d.groups[0].apiKeyID = "sk-9"; }},
        {"apiKeyLabel", [](ProviderUsageDetail &d) { d.groups[0].apiKeyLabel = "other"; }},
        {"model", [](ProviderUsageDetail &d) { d.groups[0].model = "other"; }},
        {"day dropped", [](ProviderUsageDetail &d) { d.groups[0].days.removeLast(); }},
        {"date", [](ProviderUsageDetail &d) { d.groups[0].days[0].date = d.groups[0].days[0].date.addDays(1); }},
        {"cacheHitTokens", [](ProviderUsageDetail &d) { d.groups[0].days[0].cacheHitTokens += 1; }},
        {"cacheMissTokens", [](ProviderUsageDetail &d) { d.groups[0].days[0].cacheMissTokens += 1; }},
        {"outputTokens", [](ProviderUsageDetail &d) { d.groups[0].days[0].outputTokens += 1; }},
        {"requests", [](ProviderUsageDetail &d) { d.groups[0].days[0].requests += 1; }},
        {"cost", [](ProviderUsageDetail &d) { d.groups[0].days[0].cost += 0.0001; }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // A fresh copy per row keeps the changes from piling up, which would let one row's
        // difference mask a field ignored in the next.
        ProviderUsageDetail changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
}

TEST(ProviderUsageDetail, RoundTripsThroughJsonText)
{
    const ProviderUsageDetail original = fullDetail();
    // Goes through real text, not just a json value, so number formatting and the non-ASCII
    // strings are tested as well.
    const std::string text = json(original).dump();
    const ProviderUsageDetail restored = json::parse(text).get<ProviderUsageDetail>();
    EXPECT_EQ(restored, original);
    // This count survives only as an integer. As a double, 2^63 - 1 would become 2^63, which no
    // longer fits in qint64.
    EXPECT_EQ(restored.groups[2].days[0].cacheMissTokens, std::numeric_limits<qint64>::max());
    // QDateTime equality compares instants, so the check above would also pass for a date restored
    // in local time. The offset has to be tested by itself.
    EXPECT_EQ(restored.start.offsetFromUtc(), 0) << "read back in UTC";
}

// Dates are written as seconds from 2001-01-01T00:00:00Z. So 10.5 s after it is 10.5, one second
// before it is -1.0, and the next midnight is 86400.0.
TEST(ProviderUsageDetail, WritesFieldNamesAndReferenceDateSeconds)
{
    ProviderUsageDetail d{utc("2001-01-01T00:00:10.5Z"), utc("2000-12-31T23:59:59Z"), 19800, "INR", {}};
    d.groups = {UsageDetailGroup{"k", "K", "m", {day(1, 2, 3, 4, 5.25, "2001-01-02T00:00:00Z")}}};
    const json encoded = d;
    const json expected = json::parse(R"({
        "start": 10.5, "end": -1.0, "timeZoneSeconds": 19800, "currency": "INR",
        "groups": [{"apiKeyID": "k", "apiKeyLabel": "K", "model": "m",
                    "days": [{"date": 86400.0, "cacheHitTokens": 1, "cacheMissTokens": 2,
                              "outputTokens": 3, "requests": 4, "cost": 5.25}]}]})");
    // Objects compare without regard to key order, and 1 equals 1.0 here. That is why the integer
    // type of a count is checked separately below.
    EXPECT_EQ(encoded, expected) << encoded.dump();
    // The id is computed from apiKeyID and model, so it is not stored.
    EXPECT_FALSE(encoded["groups"][0].contains("id"));
    EXPECT_TRUE(encoded["groups"][0]["days"][0]["requests"].is_number_integer());
}

TEST(ProviderUsageDetail, ReadingIgnoresUnknownKeysAndAcceptsWholeNumbersWrittenAsFractions)
{
    // Unknown keys appear at all three levels: extra, then id and colour, then note. Counts
    // written as 1e3 and 12e2 are parsed as floating point but hold the whole numbers 1000 and
    // 1200, so they are accepted, as is the offset -3600.0.
    const json input = json::parse(R"({
        "start": 0, "end": 86400.25, "timeZoneSeconds": -3600.0, "currency": "CNY", "extra": [1, 2],
        "groups": [{"apiKeyID": "k", "apiKeyLabel": "", "model": "m", "id": "ignored", "colour": null,
                    "days": [{"date": 3600, "cacheHitTokens": 1e3, "cacheMissTokens": 0,
                              "outputTokens": 12e2, "requests": 2, "cost": 3,
                              "note": {"nested": true}}]}]})");
    const ProviderUsageDetail d = input.get<ProviderUsageDetail>();
    EXPECT_EQ(d.start, utc("2001-01-01T00:00:00Z"));
    // 86400.25 s is one day and 250 ms after the reference date.
    EXPECT_EQ(d.end, utc("2001-01-02T00:00:00.250Z"));
    EXPECT_EQ(d.timeZoneSeconds, -3600);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(d.groups.size(), 1);
    // The stored id "ignored" has no effect, since the id is still built from key and model.
    EXPECT_EQ(d.groups[0].id(), "k|m");
    ASSERT_EQ(d.groups[0].days.size(), 1);
    const UsageDetailDay &first = d.groups[0].days[0];
    EXPECT_EQ(first.date, utc("2001-01-01T01:00:00Z"));
    EXPECT_EQ(first.cacheHitTokens, 1000);
    EXPECT_EQ(first.outputTokens, 1200);
    EXPECT_EQ(first.requests, 2);
    EXPECT_EQ(first.cost, 3.0);
}

TEST(ProviderUsageDetail, MalformedInputFailsTheWholeDetail)
{
    const json good = fullDetail();
    // Without this check, a reader that refused everything would pass the whole table.
    ASSERT_NO_THROW(good.get<ProviderUsageDetail>());
    using Break = void (*)(json &);
    // Missing keys, nulls and wrong types are refused at each level, and so are numbers that would
    // lose something. 3600.5 has a fraction, 9223372036854775808 is one above the largest qint64,
    // and -1e17 s is 1e20 ms, beyond the 64-bit milliseconds of QDateTime. nlohmann's plain
    // integer conversion would cut 3600.5 to 3600, so it is not enough for the reader.
    const std::pair<const char *, Break> breaks[] = {
        {"not an object", [](json &j) { j = json::array({j}); }},
        {"null", [](json &j) { j = nullptr; }},
        {"no start", [](json &j) { j.erase("start"); }},
        {"no end", [](json &j) { j.erase("end"); }},
        {"no timeZoneSeconds", [](json &j) { j.erase("timeZoneSeconds"); }},
        {"no currency", [](json &j) { j.erase("currency"); }},
        {"no groups", [](json &j) { j.erase("groups"); }},
        {"start as text", [](json &j) { j["start"] = "2025-01-01T00:00:00Z"; }},
        {"start null", [](json &j) { j["start"] = nullptr; }},
        {"start far out of range", [](json &j) { j["start"] = 1e300; }},
        {"end out of range", [](json &j) { j["end"] = -1e17; }},
        {"timeZoneSeconds with a fraction", [](json &j) { j["timeZoneSeconds"] = 3600.5; }},
        {"timeZoneSeconds as text", [](json &j) { j["timeZoneSeconds"] = "3600"; }},
        {"timeZoneSeconds as boolean", [](json &j) { j["timeZoneSeconds"] = true; }},
        {"timeZoneSeconds beyond 64 bits", [](json &j) { j["timeZoneSeconds"] = 9223372036854775808ull; }},
        {"timeZoneSeconds beyond 64 bits as double", [](json &j) { j["timeZoneSeconds"] = 1e19; }},
        {"currency as number", [](json &j) { j["currency"] = 156; }},
        {"groups as object", [](json &j) { j["groups"] = json::object(); }},
        {"group as array", [](json &j) { j["groups"][0] = json::array(); }},
        {"group without apiKeyID", [](json &j) { j["groups"][0].erase("apiKeyID"); }},
        {"group without apiKeyLabel", [](json &j) { j["groups"][1].erase("apiKeyLabel"); }},
        {"group with null apiKeyLabel", [](json &j) { j["groups"][1]["apiKeyLabel"] = nullptr; }},
        {"group without model", [](json &j) { j["groups"][0].erase("model"); }},
        {"group without days", [](json &j) { j["groups"][1].erase("days"); }},
        {"days null", [](json &j) { j["groups"][1]["days"] = nullptr; }},
        {"day without requests", [](json &j) { j["groups"][0]["days"][1].erase("requests"); }},
        {"day without date", [](json &j) { j["groups"][0]["days"][0].erase("date"); }},
        {"day without cost", [](json &j) { j["groups"][2]["days"][0].erase("cost"); }},
        {"day without cacheHitTokens", [](json &j) { j["groups"][0]["days"][0].erase("cacheHitTokens"); }},
        {"day without cacheMissTokens", [](json &j) { j["groups"][0]["days"][0].erase("cacheMissTokens"); }},
        {"day without outputTokens", [](json &j) { j["groups"][0]["days"][0].erase("outputTokens"); }},
        {"requests with a fraction", [](json &j) { j["groups"][0]["days"][0]["requests"] = 1.5; }},
        {"outputTokens as text", [](json &j) { j["groups"][0]["days"][0]["outputTokens"] = "12"; }},
        {"cacheHitTokens null", [](json &j) { j["groups"][0]["days"][0]["cacheHitTokens"] = nullptr; }},
        {"cost as text", [](json &j) { j["groups"][0]["days"][0]["cost"] = "0.5"; }},
        {"cost as boolean", [](json &j) { j["groups"][0]["days"][0]["cost"] = false; }},
        {"date as object", [](json &j) { j["groups"][0]["days"][0]["date"] = json::object(); }},
        {"day as number", [](json &j) { j["groups"][0]["days"][0] = 7; }},
    };
    for (const auto &[name, breakIt] : breaks) {
        SCOPED_TRACE(name);
        json input = good;
        breakIt(input);
        EXPECT_THROW(input.get<ProviderUsageDetail>(), std::exception);
        ProviderUsageDetail target = fullDetail();
        // The marker differs from the currency in the input. A reader that filled the target field
        // by field would overwrite it before reaching, say, a damaged day, so everything has to be
        // read before the target is assigned.
        target.currency = "untouched";
        EXPECT_THROW(from_json(input, target), std::exception);
        EXPECT_EQ(target.currency, "untouched") << "a failed read leaves the target as it was";
    }
}

TEST(ProviderUsageDetail, TruncatedOrInvalidTextNeverParses)
{
    const std::string text = json(fullDetail()).dump();
    // The cuts leave an empty text, a lone opening brace, half the text, and all but the closing
    // brace.
    for (const std::size_t cut : {std::size_t(0), std::size_t(1), text.size() / 2, text.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(json::parse(text.substr(0, cut)).get<ProviderUsageDetail>(), std::exception);
    }
    // NaN is not a JSON literal, so the parser itself refuses it.
    EXPECT_THROW(json::parse(R"({"start": NaN})"), std::exception);
}

// nlohmann writes NaN and infinity as null, which the reader above refuses. Throwing while writing
// avoids producing text that could not be read back.
TEST(ProviderUsageDetail, WritingRefusesWhatJsonCannotHold)
{
    struct Row
    {
        const char *name;
        void (*change)(ProviderUsageDetail &);
    };
    // Some rows damage the second day or the third group, so checking only the first entries would
    // not pass.
    const Row rows[] = {
        {"cost not a number", [](ProviderUsageDetail &d) { d.groups[0].days[0].cost = std::nan(""); }},
        {"infinite cost",
         [](ProviderUsageDetail &d) { d.groups[0].days[1].cost = std::numeric_limits<double>::infinity(); }},
        {"invalid start", [](ProviderUsageDetail &d) { d.start = QDateTime(); }},
        {"invalid end", [](ProviderUsageDetail &d) { d.end = QDateTime(); }},
        {"invalid day date", [](ProviderUsageDetail &d) { d.groups[2].days[0].date = QDateTime(); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ProviderUsageDetail d = fullDetail();
        row.change(d);
        json out;
        // The exact type matters: nlohmann's own exceptions do not derive from
        // std::invalid_argument, so this accepts only a deliberate check during conversion.
        EXPECT_THROW(out = d, std::invalid_argument);
    }
}

} // namespace ProviderUsageDetailTests
