/*
 * Checks how custom endpoints are stored and what is worked out from them. Records go through
 * decodeList and encodeList as a JSON array; missing optional members take defaults, older key
 * names are accepted, and one bad record makes the whole list throw. The remaining tests cover the
 * budget shares, the address check, the short text for token amounts and the built-in presets.
 */
#include "Model/CustomEndpoint.h"
#include "Model/CustomIconStore.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace CustomEndpointTests {

namespace {
// Wraps one object in brackets, since decodeList takes an array. If the count is wrong, value(0)
// gives a default endpoint instead of reading past the end, so the test goes on to report its
// other checks.
CustomEndpoint decodeOne(const char *json)
{
    const QList<CustomEndpoint> list = CustomEndpoint::decodeList(QByteArray("[") + json + "]");
    EXPECT_EQ(list.size(), 1);
    return list.value(0);
}

// True means that decodeList threw. A list that decodes gives false, even when it holds no record.
bool listReadsEmpty(const char *json)
{
    try {
        CustomEndpoint::decodeList(json);
        return false;
    } catch (const std::exception &) {
        return true;
    }
}
}

TEST(CustomEndpoint, AMinimalRecordTakesEveryDefault)
{
    // These three members, id, name and baseURL, are enough for a record to be read.
    const CustomEndpoint e = decodeOne(R"({"id":"a","name":"A","baseURL":"https://x/v1"})");
    EXPECT_EQ(e.headerKey, "Authorization");
    EXPECT_EQ(e.selectedModel, "");
    EXPECT_TRUE(e.availableModels.isEmpty());
    EXPECT_TRUE(e.isEnabled);
    EXPECT_EQ(e.accentColorHex, "#6366F1");
    EXPECT_EQ(e.iconPreset, std::nullopt);
    EXPECT_EQ(e.trackingUnit, CustomEndpointTrackingUnit::currency);
    EXPECT_EQ(e.monthlyBudgetUSD, std::nullopt);
    EXPECT_FALSE(e.displayRemaining);
    EXPECT_FALSE(e.showCurrency);
    EXPECT_EQ(e.lastLatencyMs, std::nullopt);
    EXPECT_EQ(e.lastHealthStatus, CustomEndpointHealth::idle);
    EXPECT_EQ(e.lastCheckedAt, std::nullopt);
    EXPECT_EQ(e.legacyAPIKey, std::nullopt);
    EXPECT_EQ(e.providerID(), "custom-endpoint-a");
}

TEST(CustomEndpoint, OlderKeysAreReadAndNotWrittenBack)
{
    // The older budget and spend keys fill the present fields, and the key text loses its outer
    // spaces.
    CustomEndpoint old = decodeOne(R"({"id":"a","name":"A","baseURL":"u","budgetMonthlyUSD":20,"directSpendUSD":5,"apiKey":"  sk-1  "})");
    EXPECT_EQ(old.monthlyBudgetUSD, 20.0);
    EXPECT_EQ(old.currentSpendUSD, 5.0);
    EXPECT_EQ(old.legacyAPIKey, "sk-1");
    // Cleared before encoding, so the check below shows that apiKey is absent once the field is
    // empty.
    old.legacyAPIKey.reset();
    const nlohmann::json written = nlohmann::json::parse(CustomEndpoint::encodeList({old}).toStdString())[0];
    EXPECT_EQ(written["monthlyBudgetUSD"], 20.0);
    EXPECT_EQ(written["currentSpendUSD"], 5.0);
    for (const char *gone : {"budgetMonthlyUSD", "directSpendUSD", "apiKey"})
        EXPECT_FALSE(written.contains(gone)) << gone;

    // When both names are present the newer one wins: 30, not 20.
    EXPECT_EQ(decodeOne(R"({"id":"a","name":"A","baseURL":"u","monthlyBudgetUSD":30,"budgetMonthlyUSD":20})").monthlyBudgetUSD, 30.0);
    // Trimming leaves nothing, which counts as no key at all, not as an empty one.
    EXPECT_EQ(decodeOne(R"({"id":"a","name":"A","baseURL":"u","apiKey":"   "})").legacyAPIKey, std::nullopt);
    EXPECT_EQ(decodeOne(R"({"id":"a","name":"A","baseURL":"u","iconPreset":null})").iconPreset, std::nullopt);
}

TEST(CustomEndpoint, RoundTripsAndLeavesDefaultFlagsOut)
{
    CustomEndpoint e;
    e.id = "x";
    e.name = "X";
    e.baseURL = "http://localhost:8000/v1";
    const QByteArray bytes = CustomEndpoint::encodeList({e});
    const nlohmann::json written = nlohmann::json::parse(bytes.toStdString())[0];
    // Members still at their default, or without a value, are left out, and the decoder fills them
    // in again; the equality below depends on both sides agreeing on the defaults.
    for (const char *absent : {"trackingUnit", "displayRemaining", "showCurrency", "lastCheckedAt", "iconPreset"})
        EXPECT_FALSE(written.contains(absent)) << absent;
    EXPECT_EQ(CustomEndpoint::decodeList(bytes), QList<CustomEndpoint>{e});

    // Starts from the minimal record and sets optional members away from their defaults, so that
    // they have to be written to survive.
    CustomEndpoint full = e;
    full.availableModels = {"m1", "m2"};
    full.isEnabled = false;
    full.iconPreset = "ollama";
    full.customIconFilename = "abc.png";
    full.trackingUnit = CustomEndpointTrackingUnit::tokens;
    full.monthlyBudgetTokensM = 10;
    full.currentTokensUsedM = 2.5;
    full.displayRemaining = true;
    full.showCurrency = true;
    full.lastLatencyMs = 42;
    full.lastHealthStatus = CustomEndpointHealth::slow;
    full.lastCheckedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 250), QTimeZone::utc());
    // Two records in one list show that the order is kept and that values of the first do not leak
    // into the second.
    EXPECT_EQ(CustomEndpoint::decodeList(CustomEndpoint::encodeList({full, e})), (QList<CustomEndpoint>{full, e}));
    const nlohmann::json fullJson = nlohmann::json::parse(CustomEndpoint::encodeList({full}).toStdString())[0];
    // From 1 January 2001 to 2 January 2026 is 9132 days, or 789004800 seconds; 03:04:05.250 adds
    // 11045.25.
    EXPECT_DOUBLE_EQ(fullJson["lastCheckedAt"].get<double>(), 789015845.25) << "seconds since 2001";
}

TEST(CustomEndpoint, OneUnreadableRecordMakesTheWholeListUnreadable)
{
    // The first record is good, yet the unknown unit in the second makes the call throw, so no
    // partial list is returned.
    EXPECT_TRUE(listReadsEmpty(R"([{"id":"a","name":"A","baseURL":"u"},{"id":"b","name":"B","baseURL":"u","trackingUnit":"credits"}])"));
    EXPECT_TRUE(listReadsEmpty(R"([{"id":"a","name":"A","baseURL":"u","lastHealthStatus":"down"}])"));
    EXPECT_TRUE(listReadsEmpty(R"([{"id":"a","name":"A"}])"));
    EXPECT_TRUE(listReadsEmpty(R"([{"id":1,"name":"A","baseURL":"u"}])"));
    EXPECT_TRUE(listReadsEmpty(R"([{"id":"a","name":"A","baseURL":"u","isEnabled":"yes"}])"));
    // The latency is a whole number of milliseconds; 1.5 is refused, not rounded.
    EXPECT_TRUE(listReadsEmpty(R"([{"id":"a","name":"A","baseURL":"u","lastLatencyMs":1.5}])"));
    EXPECT_TRUE(listReadsEmpty(R"({"id":"a"})"));
    EXPECT_TRUE(listReadsEmpty("not json"));
    EXPECT_FALSE(listReadsEmpty(R"([{"id":"a","name":"A","baseURL":"u","extra":{"x":1}}])")) << "unknown keys are ignored";
}

TEST(CustomEndpoint, SharesOfTheAllowance)
{
    CustomEndpoint e;
    e.trackingUnit = CustomEndpointTrackingUnit::tokens;
    e.monthlyBudgetTokensM = 10;
    e.currentTokensUsedM = 4;
    // 4 of 10 million used leaves 1 − 0.4 = 0.6.
    EXPECT_DOUBLE_EQ(e.remainingTokensFraction(), 0.6);
    EXPECT_DOUBLE_EQ(e.usedTokensFraction(), 0.4);
    EXPECT_DOUBLE_EQ(e.usedFraction(), 0.4);
    e.displayRemaining = true;
    // With displayRemaining set, the same call returns the share that is left, so its meaning
    // depends on the flag.
    EXPECT_DOUBLE_EQ(e.usedTokensFraction(), 0.6);
    // 12 of 10 is over the budget: the share left stops at 0 and the share used at 1.
    e.currentTokensUsedM = 12;
    EXPECT_EQ(e.remainingTokensFraction(), 0.0);
    EXPECT_EQ(e.usedTokensFraction(), 0.0);
    e.displayRemaining = false;
    EXPECT_EQ(e.usedTokensFraction(), 1.0);
    // Without a budget there is nothing to divide by, so both shares are 0 and do not add up to 1.
    e.monthlyBudgetTokensM = 0;
    EXPECT_EQ(e.usedFraction(), 0.0);
    EXPECT_EQ(e.remainingFraction(), 0.0);

    CustomEndpoint money;
    money.trackingUnit = CustomEndpointTrackingUnit::tokens;
    money.monthlyBudgetUSD = 20;
    money.currentSpendUSD = 5;
    // The money figures are filled in, but the unit is tokens and no token budget is set.
    // Switching the unit alone brings out 5 / 20 = 0.25.
    EXPECT_EQ(money.usedFraction(), 0.0) << "the shares follow the tracking unit";
    money.trackingUnit = CustomEndpointTrackingUnit::currency;
    EXPECT_DOUBLE_EQ(money.usedFraction(), 0.25);
    EXPECT_DOUBLE_EQ(money.remainingFraction(), 0.75);
}

TEST(CustomEndpoint, AddressCheck)
{
    // Outer white space is ignored, and the scheme may be in either case.
    for (const char *ok : {" https://localhost/v1 \n", "HTTP://localhost:1234", "http://10.0.0.2:8000/v1?x=1"})
        EXPECT_TRUE(CustomEndpoint::isValidURL(ok)) << ok;
    for (const char *bad : {"ftp://localhost", "https://", "localhost:1234", "", "http:///v1"})
        EXPECT_FALSE(CustomEndpoint::isValidURL(bad)) << bad;
}

TEST(CustomEndpoint, TokenMillions)
{
    struct Row { double m; const char *text; };
    // Below 1 the amount is shown in thousands, from 1000 in billions. One decimal is kept under
    // 10 and a trailing .0 is dropped, so 9.96 gives 10M; from 10 up there are no decimals. The
    // unit is picked before rounding, which is why 999.6 gives 1000M and not 1.0B. Billions keep
    // their .0. Negative amounts and NaN read as zero.
    const Row rows[] = {
        {0, "0M"}, {-3, "0M"}, {std::nan(""), "0M"}, {0.25, "250k"}, {0.0015, "1.5k"}, {0.5, "500k"},
        {1, "1M"}, {1.25, "1.3M"}, {2.5, "2.5M"}, {2.04, "2M"}, {9.96, "10M"}, {12.4, "12M"},
        {999.6, "1000M"}, {1000, "1.0B"}, {1500, "1.5B"}, {2500, "2.5B"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(CustomEndpoint::formatTokenMillions(row.m), row.text) << row.m;
}

TEST(CustomEndpointPreset, TemplatesInOrder)
{
    const auto &templates = CustomEndpointPreset::templates();
    // An assertion, so that the element reads below do not run on a list of another length.
    ASSERT_EQ(templates.size(), 8);
    EXPECT_EQ(templates.first().id, "openrouter");
    EXPECT_EQ(templates.at(1).iconPreset, "grok");
    EXPECT_EQ(templates.last().baseURL, "http://localhost:11434/v1");
    // Each preset address has to pass the same check as an address given by the user.
    for (const CustomEndpointPreset &preset : templates)
        EXPECT_TRUE(CustomEndpoint::isValidURL(preset.baseURL)) << preset.id.toStdString();
}

} // namespace CustomEndpointTests
