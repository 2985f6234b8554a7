/*
 * Checks how a stored custom endpoint becomes a usage reading. The plain tests hand records to
 * static functions, with a fixed date and zone, and compare the window, the reset date and the
 * change signature. The fixture tests go through storage instead: they write one record to the
 * defaults in a temporary folder, and the provider looks it up by id and probes a loopback server.
 * A changed record reaches the provider once it has been saved again, while the API key travels
 * separately through an in-memory keychain.
 */
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"
#include "Providers/CustomEndpoints/CustomEndpointProvider.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <variant>

namespace CustomEndpointProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {

const QTimeZone local = QTimeZone(QByteArrayLiteral("Europe/Paris"));
// February has no 31st, so the reset expected from this date, 1 February, cannot be reached by
// keeping the day and raising the month.
const QDateTime now(QDate(2025, 1, 31), QTime(15, 0), local);

// The two figures go into the pair of fields that matches the unit: dollars, or tokens in
// millions, so 12 means 12M. The other pair stays unset, which the change signature below shows as
// -1.
CustomEndpoint record(CustomEndpointTrackingUnit unit, std::optional<double> budget, std::optional<double> used, bool remaining = false)
{
    CustomEndpoint e;
    e.id = "abc";
    e.name = "My Endpoint";
    e.baseURL = "http://localhost:8000/v1";
    e.trackingUnit = unit;
    if (unit == CustomEndpointTrackingUnit::tokens) {
        e.monthlyBudgetTokensM = budget;
        e.currentTokensUsedM = used;
    } else {
        e.monthlyBudgetUSD = budget;
        e.currentSpendUSD = used;
    }
    e.displayRemaining = remaining;
    return e;
}

LimitWindow window(const CustomEndpoint &e)
{
    Calendar calendar;
    calendar.timeZone = local;
    return CustomEndpointProvider::window(e, now, calendar);
}

}

TEST(CustomEndpointWindow, TurnsTheFiguresTypedIntoOneWindow)
{
    using Unit = CustomEndpointTrackingUnit;
    const QDateTime february(QDate(2025, 2, 1), QTime(0, 0), local);

    const LimitWindow used = window(record(Unit::currency, 100, 25));
    EXPECT_EQ(used.id, "monthly-budget");
    EXPECT_EQ(used.label, "Monthly Budget");
    EXPECT_EQ(used.detail, "$25.00 / $100.00");
    EXPECT_EQ(used.usedText, "$25.00");
    EXPECT_EQ(used.usedFraction, 0.25);
    EXPECT_EQ(used.bandOverride, std::nullopt);
    EXPECT_EQ(used.resetsAt, february);
    // 30 days of 86400 seconds, although January has 31. The reset date follows the calendar; this
    // length does not.
    EXPECT_EQ(used.duration, 2592000.0);
    EXPECT_FALSE(used.prefersUsedText);

    const LimitWindow left = window(record(Unit::currency, 100, 25, true));
    EXPECT_EQ(left.label, "Remaining Budget");
    EXPECT_EQ(left.detail, "$75.00 / $100.00 remaining");
    EXPECT_EQ(left.usedText, "$75.00");
    EXPECT_EQ(left.usedFraction, 0.75);
    // In the remaining view the fraction is what is left, so the band has to come from the
    // spending: 85 of 100 leaves 0.15 and is critical. Overspending stays exhausted, and a
    // negative spend counts as ample.
    const struct
    {
        double spend;
        UsageBand band;
    } bands[] = {{25, UsageBand::ample}, {60, UsageBand::watch}, {85, UsageBand::critical}, {100, UsageBand::exhausted},
                 {130, UsageBand::exhausted}, {-5, UsageBand::ample}};
    for (const auto &b : bands)
        EXPECT_EQ(window(record(Unit::currency, 100, b.spend, true)).bandOverride, b.band) << b.spend;
    EXPECT_EQ(window(record(Unit::currency, 100, 130, true)).usedText, "$0.00");
    EXPECT_EQ(window(record(Unit::currency, 100, 130, true)).usedFraction, 0.0);

    const LimitWindow tokens = window(record(Unit::tokens, 50, 12));
    EXPECT_EQ(tokens.id, "token-budget");
    EXPECT_EQ(tokens.label, "Monthly Tokens");
    EXPECT_EQ(tokens.detail, "12M / 50M tokens");
    EXPECT_EQ(tokens.usedText, "12M");
    EXPECT_EQ(tokens.usedFraction, 0.24);
    EXPECT_EQ(window(record(Unit::tokens, 50, 12, true)).detail, "38M / 50M tokens remaining");

    // Without a token budget there is nothing to divide by, so the window has no fraction and no
    // reset and prefers its text. 0.2 million is written as 200k.
    const LimitWindow tracking = window(record(Unit::tokens, std::nullopt, 0.2));
    EXPECT_EQ(tracking.id, "token-tracking");
    EXPECT_EQ(tracking.label, "Tokens Used");
    EXPECT_EQ(tracking.usedText, "200k");
    EXPECT_EQ(tracking.detail, "200k tokens");
    EXPECT_EQ(tracking.usedFraction, std::nullopt);
    EXPECT_EQ(tracking.resetsAt, std::nullopt);
    EXPECT_TRUE(tracking.prefersUsedText);

    // A budget of zero counts as no budget, so nothing is divided by it and the window falls back
    // to spend tracking.
    const LimitWindow spend = window(record(Unit::currency, 0, 3));
    EXPECT_EQ(spend.id, "spend-tracking");
    EXPECT_EQ(spend.label, "Total Spend");
    EXPECT_EQ(spend.detail, "$3.00");
    EXPECT_EQ(spend.usedText, "$3.00");

    CustomEndpoint showing = record(Unit::currency, 100, 25);
    showing.showCurrency = true;
    EXPECT_TRUE(window(showing).prefersUsedText);
}

TEST(CustomEndpointWindow, ResetsAtTheStartOfNextMonth)
{
    Calendar calendar;
    calendar.timeZone = local;
    EXPECT_EQ(CustomEndpointProvider::nextMonthlyResetDate(now, calendar), QDateTime(QDate(2025, 2, 1), QTime(0, 0), local));
    EXPECT_EQ(CustomEndpointProvider::nextMonthlyResetDate(QDateTime(QDate(2025, 12, 15), QTime(23, 59), local), calendar),
              QDateTime(QDate(2026, 1, 1), QTime(0, 0), local));
}

TEST(CustomEndpointWindow, ProvidersAreRebuiltOnlyForWhatTheyShow)
{
    CustomEndpoint a = record(CustomEndpointTrackingUnit::currency, 20, 5);
    CustomEndpoint b = a;
    b.id = "def";
    const QStringList before = CustomEndpointProvider::changeSignature({a, b});
    ASSERT_EQ(before.size(), 2);
    // 20 and 5 are the dollar budget and spend, and the two -1 are the unset token figures. The
    // order of the parts is fixed.
    EXPECT_EQ(before[0], "abc:My Endpoint:http://localhost:8000/v1:currency:20:5:-1:-1:false:false:::#6366F1:");

    // A header key, a model list and a latency leave the signature as it was, so a new latency
    // alone does not look like a change.
    CustomEndpoint unseen = a;
    unseen.headerKey = "X-Key";
    unseen.availableModels = {"m"};
    unseen.lastLatencyMs = 12;
    EXPECT_EQ(CustomEndpointProvider::changeSignature({unseen, b}), before);
    CustomEndpoint renamed = a;
    renamed.name = "Other";
    EXPECT_NE(CustomEndpointProvider::changeSignature({renamed, b}), before);
    EXPECT_NE(CustomEndpointProvider::changeSignature({b, a}), before);
    CustomEndpoint off = a;
    off.isEnabled = false;
    EXPECT_EQ(CustomEndpointProvider::changeSignature({off, b}).size(), 1);
}

namespace {

// The order of the members matters: the keychain backend is in place before the provider is built,
// and the network and defaults outlive the provider, which is given pointers to them. The provider
// gets just the id "abc", before SetUp has stored a record under it, so it has to look the record
// up later.
class CustomEndpointProviderTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Testing::LoopbackHttpServer server;
    CustomEndpointNetwork network;
    CustomEndpoint stored = record(CustomEndpointTrackingUnit::currency, 100, 25);
    CustomEndpointProvider provider{"abc", &network, &defaults};

    void SetUp() override
    {
        stored.baseURL = server.url("/v1").toString();
        stored.iconPreset = "mistral";
        save();
    }
    void save() { defaults.set("customEndpoints", CustomEndpoint::encodeList({stored})); }

    // Runs the reading to its end, for at most 10 seconds, and turns a UsageProviderError into a
    // value, so that failures can be compared like results. Other exceptions pass through and fail
    // the test.
    std::variant<ProviderSnapshot, UsageProviderError> fetch()
    {
        try {
            return Testing::runSync(provider.fetchSnapshot({}), 10s);
        } catch (const UsageProviderError &error) {
            return error;
        }
    }
    static QString outcome(const std::variant<ProviderSnapshot, UsageProviderError> &result)
    {
        if (std::holds_alternative<ProviderSnapshot>(result))
            return "snapshot";
        return QString::fromUtf8(std::get<UsageProviderError>(result).what());
    }
};

}

TEST_F(CustomEndpointProviderTest, ProbesTheStoredEndpointAndShowsItsWindow)
{
    KeychainItem::store(CustomEndpoint::keychainService, "endpoint-abc", "sk-stored");
    // A 200 is enough for the probe: this body is not JSON, and the reading still succeeds because
    // its figures come from the stored record.
    server.setResponse("/v1/models", CannedResponse::json(200, "not json at all"));
    const auto result = fetch();
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
    const ProviderSnapshot &snapshot = std::get<ProviderSnapshot>(result);
    EXPECT_EQ(snapshot.id, "custom-endpoint-abc");
    EXPECT_EQ(snapshot.displayName, "My Endpoint");
    EXPECT_EQ(snapshot.glyph, ProviderGlyph::mistral);
    EXPECT_EQ(snapshot.fidelity, Fidelity::derived);
    EXPECT_TRUE(snapshot.status.is(ProviderStatus::Case::ok));
    ASSERT_EQ(snapshot.windows.size(), 1);
    EXPECT_EQ(snapshot.headlineID, "monthly-budget");
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-stored");
    EXPECT_FALSE(provider.isVisibleWhenAbsent());

    stored.name = "Renamed";
    stored.currentSpendUSD = 50;
    save();
    EXPECT_EQ(provider.displayName(), "Renamed") << "read afresh, no rebuild";
    EXPECT_EQ(std::get<ProviderSnapshot>(fetch()).windows.first().usedFraction, 0.5);

    // A key the keychain will not delete is reported, and stays.
    keychain->setRemoveFailure(Keychain::authorizationFailed);
    try {
        Testing::runSync(provider.signOut());
        ADD_FAILURE() << "a key left in the keychain went unreported";
    } catch (const SignOutError &error) {
        EXPECT_EQ(error.message(), "The API key of Renamed could not be removed from the keyring.");
    }
    EXPECT_EQ(KeychainItem::read(CustomEndpoint::keychainService, QStringLiteral("endpoint-abc")), "sk-stored");
    keychain->setRemoveFailure(std::nullopt);
    // The test's own keychain calls run on this thread, so the baseline is taken after the read
    // above and compared before the read below.
    const int onMainThread = keychain->mainThreadCallCount();
    Testing::runSync(provider.signOut());
    EXPECT_NO_THROW(Testing::runSync(provider.signOut())) << "nothing left to delete is no failure";
    EXPECT_EQ(keychain->mainThreadCallCount(), onMainThread) << "the keychain is asked off the main thread";
    EXPECT_FALSE(KeychainItem::read(CustomEndpoint::keychainService, QStringLiteral("endpoint-abc")));
}

TEST_F(CustomEndpointProviderTest, MapsEachProblemToItsError)
{
    // The server's status is not passed on as it is: 401 and 403 both ask for a sign-in, while a
    // 500 and a redirect both end as 503.
    const struct
    {
        CannedResponse answer;
        const char *expected;
    } answers[] = {
        {CannedResponse::json(401, "{}"), "needs sign-in"},
        {CannedResponse::json(403, "{}"), "needs sign-in"},
        {CannedResponse::json(500, "{}"), "HTTP 503"},
        {CannedResponse::redirect(301, "http://127.0.0.1:9/"), "HTTP 503"},
    };
    for (const auto &a : answers) {
        server.setResponse("/v1/models", a.answer);
        EXPECT_EQ(outcome(fetch()), a.expected) << a.answer.status;
    }
    const int requests = server.requestCount();

    stored.isEnabled = false;
    save();
    EXPECT_EQ(outcome(fetch()), "needs sign-in");
    stored.isEnabled = true;
    stored.baseURL = "localhost:1234";
    save();
    EXPECT_EQ(outcome(fetch()), "HTTP 400");
    EXPECT_EQ(server.requestCount(), requests) << "neither asks the network";
    // With the record gone the provider still has to answer: name and glyph fall back to general
    // ones, and the account is absent.
    defaults.set("customEndpoints", QByteArray("[]"));
    EXPECT_EQ(outcome(fetch()), "needs sign-in");
    EXPECT_EQ(provider.displayName(), "Custom Endpoint");
    EXPECT_EQ(provider.glyph(), ProviderGlyph::openai);
    EXPECT_FALSE(provider.account());

    // The good address is restored before the server closes, so the 503 comes from the refused
    // connection and not from the address.
    stored.baseURL = server.url("/v1").toString();
    save();
    server.close();
    EXPECT_EQ(outcome(fetch()), "HTTP 503") << "refused";
}

TEST_F(CustomEndpointProviderTest, TheAccountNamesTheModelOrAddress)
{
    stored.baseURL = "http://localhost:8000/v1";
    save();
    ProviderAccount account = *provider.account();
    EXPECT_EQ(account.label, "My Endpoint");
    EXPECT_EQ(account.plan, "http://localhost:8000/v1");
    EXPECT_EQ(account.source, "Custom Endpoint");
    EXPECT_EQ(account.manageURL, std::nullopt);
    stored.baseURL = "https://api.example.com/v1";
    stored.selectedModel = "gpt-x";
    save();
    account = *provider.account();
    // A selected model replaces the address as the plan. The https address also yields a manage
    // link, which the localhost one did not.
    EXPECT_EQ(account.plan, "gpt-x");
    EXPECT_EQ(account.manageURL, QUrl("https://api.example.com/v1"));
    EXPECT_EQ(provider.signInRoute().kind(), SignInRoute::Case::guidance);
}

} // namespace CustomEndpointProviderTests
