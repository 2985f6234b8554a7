/*
 * Checks that the token usage and reset credit records survive the trip to JSON and back with
 * their content untouched. One set of shared JSON constants feeds both types: the tests compare
 * field by field, encode, write the result to text, parse it again and compare with the start.
 * Unknown keys beside the known ones are dropped on reading, while a missing key or a wrong type
 * makes the conversion throw.
 */
#include "Model/CodexResetCredits.h"
#include "Model/CodexTokenUsage.h"

#include "TestSupport/Printers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <limits>

namespace CodexPassthroughTests {

using nlohmann::json;

namespace {
// Holds what a typed reading could lose: a total beyond 32 bits, an explicit null, a fraction, and
// a nested member that no reader knows.
const json summary = json::parse(R"({"lifetimeTokens": 123456789012, "peakDailyTokens": null,
                                     "longestRunningTurnSeconds": 61.5, "currentStreakDays": 3,
                                     "future": {"nested": ["kept", 1, 2.5, true]}})");
// The extra key and its non-ASCII text must come back from the text form as they went in.
const json buckets = json::parse(R"([{"startDate": "2025-03-01", "tokens": 1200},
                                     {"startDate": "2025-03-02", "tokens": 0, "extra": "ü"}])");
const json credits = json::parse(R"([{"id": "c1", "status": "available", "expiresAt": 768000000.5},
                                     {"id": "c2", "status": "used"}])");
}

TEST(CodexTokenUsage, EqualWhenBothFieldsAreEqual)
{
    const CodexTokenUsage usage{summary, buckets};
    EXPECT_EQ(usage, (CodexTokenUsage{summary, buckets}));
    // Changing one field at a time shows that each takes part in the comparison by itself.
    EXPECT_NE(usage, (CodexTokenUsage{nullptr, buckets}));
    EXPECT_NE(usage, (CodexTokenUsage{summary, json::array()}));
    json otherSummary = summary;
    otherSummary["currentStreakDays"] = 4;
    EXPECT_NE(usage, (CodexTokenUsage{otherSummary, buckets}));
    // A default record has a null summary and an empty array of buckets, so it can be encoded and
    // read back like a filled one.
    EXPECT_EQ(CodexTokenUsage{}, (CodexTokenUsage{nullptr, json::array()}));
}

TEST(CodexTokenUsage, PassesItsContentThroughUnchanged)
{
    const std::pair<const char *, CodexTokenUsage> rows[] = {
        {"full", {summary, buckets}},
        {"no summary", {nullptr, buckets}},
        {"empty", {}},
        {"empty summary object", {json::object(), json::array()}},
    };
    for (const auto &[name, usage] : rows) {
        SCOPED_TRACE(name);
        const json encoded = usage;
        ASSERT_TRUE(encoded.is_object());
        // Exactly two keys, so a default record encodes to the same shape as a full one.
        EXPECT_EQ(encoded.size(), 2u);
        EXPECT_EQ(encoded.at("summary"), usage.summary.value()) << "the key is written also when it holds null";
        EXPECT_EQ(encoded.at("dailyUsageBuckets"), usage.dailyUsageBuckets.value());
        // Going through text, not just the json object, also covers number formatting and UTF-8.
        const CodexTokenUsage restored = json::parse(encoded.dump()).get<CodexTokenUsage>();
        EXPECT_EQ(restored, usage);
        // nlohmann::json keeps object keys sorted, so equal content gives equal text.
        EXPECT_EQ(json(restored).dump(), encoded.dump());
    }
}

TEST(CodexTokenUsage, ReadingIgnoresUnknownKeys)
{
    // Only keys beside the two fields are dropped; unknown members inside summary are kept, as the
    // equality below shows.
    const json input = {{"summary", summary}, {"dailyUsageBuckets", buckets}, {"plan", "pro"}, {"v", 2}};
    EXPECT_EQ(input.get<CodexTokenUsage>(), (CodexTokenUsage{summary, buckets}));
}

TEST(CodexTokenUsage, MalformedInputFails)
{
    // Both keys are required. The summary may be an object or null, the buckets must be an array,
    // so null is refused for one and accepted for the other.
    const std::pair<const char *, json> rows[] = {
        {"null", nullptr},
        {"array", json::array({summary, buckets})},
        {"text", "summary"},
        {"no summary key", {{"dailyUsageBuckets", buckets}}},
        {"no buckets key", {{"summary", summary}}},
        {"summary as array", {{"summary", json::array()}, {"dailyUsageBuckets", buckets}}},
        {"summary as number", {{"summary", 3}, {"dailyUsageBuckets", buckets}}},
        {"buckets null", {{"summary", summary}, {"dailyUsageBuckets", nullptr}}},
        {"buckets as object", {{"summary", summary}, {"dailyUsageBuckets", json::object()}}},
    };
    for (const auto &[name, input] : rows) {
        SCOPED_TRACE(name);
        EXPECT_THROW(input.get<CodexTokenUsage>(), std::exception);
    }
    // The text is cut off, so json::parse throws before any conversion starts.
    EXPECT_THROW(json::parse(R"({"summary": null, "dailyUsageBuckets": [)").get<CodexTokenUsage>(), std::exception);
}

TEST(CodexResetCredits, EqualWhenBothFieldsAreEqual)
{
    const CodexResetCredits held{2, credits};
    EXPECT_EQ(held, (CodexResetCredits{2, credits}));
    EXPECT_NE(held, (CodexResetCredits{1, credits}));
    EXPECT_NE(held, (CodexResetCredits{2, json::array()}));
    EXPECT_EQ(CodexResetCredits{}, (CodexResetCredits{0, json::array()}));
}

TEST(CodexResetCredits, RoundTripsAndIgnoresUnknownKeys)
{
    // The count is kept as reported: −1 is not raised to 0, and the largest qint64 must stay an
    // integer, since a double cannot hold 2^63 − 1 exactly.
    const std::pair<const char *, CodexResetCredits> rows[] = {
        {"two credits", {2, credits}},
        {"none", {}},
        {"negative count as reported", {-1, json::array()}},
        {"largest count", {std::numeric_limits<qint64>::max(), credits}},
    };
    for (const auto &[name, held] : rows) {
        SCOPED_TRACE(name);
        // Not const, because an unknown key is added below and the same object is read again.
        json encoded = held;
        EXPECT_EQ(encoded.at("availableCount"), held.availableCount);
        EXPECT_EQ(encoded.at("credits"), held.credits.value());
        EXPECT_EQ(json::parse(encoded.dump()).get<CodexResetCredits>(), held);
        encoded["unknown"] = {{"a", 1}};
        EXPECT_EQ(encoded.get<CodexResetCredits>(), held);
    }
    // A count written as a double is accepted when it is whole: 3.0 reads as 3, while 1.5 is
    // refused in the test below.
    EXPECT_EQ((json{{"availableCount", 3.0}, {"credits", json::array()}}).get<CodexResetCredits>().availableCount, 3);
}

TEST(CodexResetCredits, MalformedInputFails)
{
    // 18446744073709551615 is 2^64 − 1: it fits an unsigned 64-bit integer but not the signed
    // count, so it must throw, not wrap to −1.
    const std::pair<const char *, json> rows[] = {
        {"null", nullptr},
        {"array", json::array({1, credits})},
        {"no count", {{"credits", credits}}},
        {"no credits", {{"availableCount", 1}}},
        {"count null", {{"availableCount", nullptr}, {"credits", credits}}},
        {"count with a fraction", {{"availableCount", 1.5}, {"credits", credits}}},
        {"count as text", {{"availableCount", "1"}, {"credits", credits}}},
        {"count as boolean", {{"availableCount", true}, {"credits", credits}}},
        {"count beyond 64 bits", {{"availableCount", 18446744073709551615ull}, {"credits", credits}}},
        {"count beyond 64 bits as double", {{"availableCount", 1e30}, {"credits", credits}}},
        {"credits null", {{"availableCount", 1}, {"credits", nullptr}}},
        {"credits as object", {{"availableCount", 1}, {"credits", json::object()}}},
    };
    for (const auto &[name, input] : rows) {
        SCOPED_TRACE(name);
        EXPECT_THROW(input.get<CodexResetCredits>(), std::exception);
    }
}

} // namespace CodexPassthroughTests
