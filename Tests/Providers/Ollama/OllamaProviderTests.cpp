/*
 * Checks the usage reading of the hosted Ollama service, from the parser up to signing out through
 * the store. The parser turns the named limits into windows, adds one for each model with a usable
 * request count and chooses a headline. The provider takes a key from the environment or the
 * keychain, sends it as a bearer token and maps the answer to a snapshot or a UsageProviderError.
 * The fixture gives each test an in-memory keychain and a loopback HTTPS server, and both key
 * sources are emptied before and after, because the environment outlives a single test.
 */
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Model/UsageStore.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/LocalhostTrust.h"
#include "Providers/Ollama/OllamaCredentials.h"
#include "Providers/Ollama/OllamaProvider.h"
#include "Providers/Ollama/OllamaUsage.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <variant>

namespace OllamaProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
// Mixes model entries that count with ones that do not. 12 and 40.0 are whole and above zero and
// give windows; 0, 2.5 and the entry without a name give none. Three limits and two models make
// five windows.
const QByteArray usage = R"({"limits":{
  "session":{"usage":0.25,"models":[{"name":"gpt-oss:120b","request_count":12},{"name":"qwen3-coder:480b","request_count":0}]},
  "weekly":{"usage":0.5,"models":[{"name":"gpt-oss:120b","request_count":40.0},{"name":"deepseek-v3.1:671b","request_count":2.5},
                                  {"request_count":3}]},
  "monthly":{"usage":1.3}}})";

QStringList ids(const QList<LimitWindow> &windows)
{
    QStringList list;
    for (const LimitWindow &window : windows)
        list << window.id;
    return list;
}

// Returns whichever outcome occurred. A std::get for the other one throws, so a test expecting the
// wrong outcome fails instead of reading a bad value.
std::variant<OllamaUsage::Result, UsageProviderError> parsed(const QByteArray &body)
{
    try {
        return OllamaUsage::parse(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
}

// Member order matters: scope is built from keychain, so keychain has to come first. The provider
// is created in SetUp, once the session has been told to accept the server's certificate, and is
// destroyed before the session it was given.
class OllamaProviderTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    Testing::LoopbackHttpServer server{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Async::HttpSession session;
    std::unique_ptr<OllamaProvider> provider;

    void SetUp() override
    {
        // A variable set in the shell that runs the tests would win over the stored key and change
        // what is sent.
        qunsetenv(OllamaCredentials::environmentVariable);
        OllamaCredentials::remove();
        // The server's certificate is self-signed, so without this the session would refuse the
        // connection and no request would arrive.
        LocalhostTrust::apply(session);
        provider = std::make_unique<OllamaProvider>(session, server.url("/api/usage"));
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so a value set by one test would otherwise
        // reach the next.
        qunsetenv(OllamaCredentials::environmentVariable);
        OllamaCredentials::remove();
    }

    // Only UsageProviderError becomes a value. Anything else, such as a cancellation, escapes and
    // fails the test.
    std::variant<ProviderSnapshot, UsageProviderError> fetch()
    {
        try {
            return Testing::runSync(provider->fetchSnapshot({}), 20s);
        } catch (const UsageProviderError &error) {
            return error;
        }
    }
    UsageProviderError::Case failureCase()
    {
        const auto result = fetch();
        EXPECT_TRUE(std::holds_alternative<UsageProviderError>(result));
        // EXPECT_TRUE lets the function run on, so a successful fetch must not reach std::get. The
        // test has already failed by then, and apiError merely fills the return value.
        return std::holds_alternative<UsageProviderError>(result) ? std::get<UsageProviderError>(result).kind()
                                                                  : UsageProviderError::Case::apiError;
    }
};
}

TEST(OllamaUsage, ReadsTheWindowsAndTheirModels)
{
    const OllamaUsage::Result result = std::get<OllamaUsage::Result>(parsed(usage));
    // Windows are sorted by id, which puts each model right after its limit. The order does not
    // decide the headline: weekly is chosen although monthly comes first.
    EXPECT_EQ(ids(result.windows), (QStringList{"monthly", "session", "session.gpt-oss:120b", "weekly", "weekly.gpt-oss:120b"}));
    EXPECT_EQ(result.headlineID, "weekly");
    EXPECT_EQ(result.windows[0].usedFraction, 1.3) << "not clamped";
    EXPECT_EQ(result.windows[0].label, "Monthly usage");
    EXPECT_EQ(result.windows[2].label, "gpt-oss:120b");
    EXPECT_EQ(result.windows[2].used, 12);
    // A model's window has a request count but no share, because the answer states no limit for
    // it.
    EXPECT_FALSE(result.windows[2].usedFraction);
    EXPECT_EQ(result.windows[4].used, 40);
}

TEST(OllamaUsage, PrefersWeeklyThenMonthlyThenSession)
{
    // The first two rows step down the preference as limits go missing. In the third, usage as
    // text or as a boolean is no number, and a session at 0 earns no headline, even with a counted
    // model beside it as in the fourth.
    const std::pair<const char *, std::optional<QString>> cases[] = {
        {R"({"limits":{"session":{"usage":0.1},"monthly":{"usage":0.2}}})", "monthly"},
        {R"({"limits":{"session":{"usage":0.1}}})", "session"},
        {R"({"limits":{"session":{"usage":0},"weekly":{"usage":"0.5"},"monthly":{"usage":true}}})", std::nullopt},
        {R"({"limits":{"session":{"usage":0,"models":[{"name":"m","request_count":1}]}}})", std::nullopt},
    };
    for (const auto &[body, headline] : cases) {
        const auto result = parsed(body);
        // A row without a headline may pass in two ways: parse throws nothingMetered, or it
        // returns a result whose headlineID is empty.
        if (!headline && std::holds_alternative<UsageProviderError>(result)) {
            EXPECT_EQ(std::get<UsageProviderError>(result).kind(), UsageProviderError::Case::nothingMetered) << body;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<OllamaUsage::Result>(result)) << body;
        EXPECT_EQ(std::get<OllamaUsage::Result>(result).headlineID, headline) << body;
    }
}

TEST(OllamaUsage, SaysWhenNothingCanBeRead)
{
    // These are objects with no window to show, so the service is taken to have nothing recorded.
    // A limit that lists models but has no usage of its own counts as nothing too.
    for (const char *body : {"{}", R"({"limits":{}})", R"({"limits":[]})", R"({"limits":{"weekly":{"models":[{"name":"m","request_count":1},"x"]}}})"}) {
        const auto result = parsed(body);
        ASSERT_TRUE(std::holds_alternative<UsageProviderError>(result)) << body;
        EXPECT_EQ(std::get<UsageProviderError>(result), UsageProviderError::nothingMetered("No Ollama usage recorded yet for this period."));
    }
    // Without a JSON object at the root the answer itself is unusable, which is a different error.
    // The 0 stands where an HTTP status would be. "\xff" is not valid UTF-8.
    for (const char *body : {"[]", "", "not json", "\xff"})
        EXPECT_EQ(std::get<UsageProviderError>(parsed(body)), UsageProviderError::badResponse(0)) << body;
}

TEST_F(OllamaProviderTest, SendsTheSavedKeyOverHttpsAndReadsTheAnswer)
{
    server.setResponse("/api/usage", CannedResponse::json(200, usage));
    EXPECT_FALSE(provider->account());
    // The padding and the line break must be gone from the header checked below, where a line
    // break would not be legal.
    ASSERT_TRUE(OllamaCredentials::store("  ok-key-1\n"));
    EXPECT_EQ(provider->account(), (ProviderAccount{std::nullopt, std::nullopt, "Ollama", OllamaProvider::manageURL()}));

    const auto result = fetch();
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
    const ProviderSnapshot &snapshot = std::get<ProviderSnapshot>(result);
    EXPECT_EQ(snapshot.id, "ollama");
    EXPECT_EQ(snapshot.glyph, ProviderGlyph::ollama);
    EXPECT_EQ(snapshot.headlineID, "weekly");
    EXPECT_EQ(snapshot.weeklyID, "weekly");
    EXPECT_EQ(snapshot.windows.size(), 5);
    const auto request = server.requests().last();
    EXPECT_EQ(request.header("Authorization"), "Bearer ok-key-1");
    EXPECT_EQ(request.header("Accept"), "application/json");

    // A new key saved in the settings is read at the next fetch.
    ASSERT_TRUE(OllamaCredentials::store("ok-key-2"));
    // The result is of no interest here; the fetch is made only for the header it sends.
    fetch();
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer ok-key-2");
    EXPECT_FALSE(OllamaCredentials::store("   ")) << "a blank key is not saved";
}

TEST_F(OllamaProviderTest, TheEnvironmentKeyWinsWhenItHasText)
{
    server.setResponse("/api/usage", CannedResponse::json(200, usage));
    ASSERT_TRUE(OllamaCredentials::store("stored"));
    // A variable that is set but blank counts as absent, so the stored key is used. Taken
    // literally, it would send an empty token.
    qputenv(OllamaCredentials::environmentVariable, "   ");
    fetch();
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer stored");
    qputenv(OllamaCredentials::environmentVariable, "from-env\n");
    fetch();
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer from-env");
}

TEST_F(OllamaProviderTest, MapsTheServiceAnswersToFailures)
{
    ASSERT_TRUE(OllamaCredentials::store("key"));
    // Refused keys ask for a sign-in, and other error statuses keep their number. A 204 or a
    // broken body ends as badResponse(0), because the failure lies in the content. The redirect is
    // reported as 302 and not followed, so the key does not go to another address.
    const std::pair<CannedResponse, UsageProviderError> cases[] = {
        {CannedResponse::text(401, "unauthorized"), UsageProviderError::needsAuth()},
        {CannedResponse::text(403, "forbidden"), UsageProviderError::needsAuth()},
        {CannedResponse::text(429, "slow down"), UsageProviderError::badResponse(429)},
        {CannedResponse::text(500, "oops"), UsageProviderError::badResponse(500)},
        {CannedResponse::text(204, ""), UsageProviderError::badResponse(0)},
        {CannedResponse::json(200, "[1,2]"), UsageProviderError::badResponse(0)},
        {CannedResponse::json(200, "{\"limits\":"), UsageProviderError::badResponse(0)},
        {CannedResponse::redirect(302, "https://127.0.0.1:1/elsewhere"), UsageProviderError::badResponse(302)},
    };
    for (const auto &[answer, expected] : cases) {
        server.setResponse("/api/usage", answer);
        const auto result = fetch();
        ASSERT_TRUE(std::holds_alternative<UsageProviderError>(result)) << answer.status;
        EXPECT_EQ(std::get<UsageProviderError>(result), expected) << answer.status;
    }
    // One request for each of the eight rows. Had the provider paused after the 429, the five rows
    // behind it would have sent nothing.
    EXPECT_EQ(server.requestCount(), 8) << "429 keeps no back-off of its own";
    EXPECT_TRUE(OllamaCredentials::key()) << "401 does not drop the key";
}

TEST_F(OllamaProviderTest, WithoutAKeyNothingIsSent)
{
    EXPECT_EQ(failureCase(), UsageProviderError::Case::needsAuth);
    EXPECT_EQ(server.requestCount(), 0);

    // With a key in place, only the address can be the reason for the refusal that follows.
    ASSERT_TRUE(OllamaCredentials::store("key"));
    OllamaProvider plain(session, QUrl(QStringLiteral("http://127.0.0.1:%1/api/usage").arg(server.port())));
    EXPECT_THROW(Testing::runSync(plain.fetchSnapshot({})), UsageProviderError) << "never over plain HTTP";
    EXPECT_EQ(server.requestCount(), 0);

    // Signing out removes the stored key, so the same provider is back to asking for a sign-in.
    Testing::runSync(provider->signOut());
    EXPECT_FALSE(OllamaCredentials::isPresent());
    EXPECT_EQ(failureCase(), UsageProviderError::Case::needsAuth);
}

// Signing out goes through the store, as the settings window and the tray do it.
TEST_F(OllamaProviderTest, AKeyTheKeychainKeepsKeepsTheReadingAndTheCallerIsTold)
{
    server.setResponse("/api/usage", CannedResponse::json(200, usage));
    ASSERT_TRUE(OllamaCredentials::store("ok-key"));
    // The key stays in the keychain, as the fetch below still finds it. The account shown
    // afterwards therefore comes from that fetch and not from the call to store.
    OllamaCredentials::forget();
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("d.json"));
    auto ollama = std::make_shared<OllamaProvider>(session, server.url("/api/usage"));
    Async::ManualClock clock(QDateTime::currentDateTimeUtc());
    UsageStore store({ollama}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
    // Taken after the key was stored, so keychain calls made while setting up do not count against
    // the store.
    const int onMainThread = keychain->mainThreadCallCount();
    // The list is empty until the first fetch is done, and first() needs an entry, so emptiness is
    // tested before it.
    const auto shown = [&store] {
        const QList<ProviderSnapshot> list = store.snapshots.value();
        return !list.isEmpty() && list.first().hasReading();
    };

    // The reading arrives later through the event loop, hence the pumping on the next line.
    store.refresh("ollama");
    ASSERT_TRUE(Testing::pumpUntil(shown, 20s));
    // What the settings window lists, on the main thread.
    ASSERT_EQ(store.providerSummaries().size(), 1);
    EXPECT_TRUE(store.providerSummaries().first().account) << "the fetch found the saved key";

    // From here on the keychain refuses to delete, as if the user had dismissed its prompt.
    keychain->setRemoveFailure(Keychain::userCancelled);
    try {
        Testing::runSync(store.signOut("ollama"));
        // Reached only when signOut did not throw, which would leave the caller believing that the
        // key is gone.
        ADD_FAILURE() << "the failed deletion went unreported";
    } catch (const SignOutError &error) {
        EXPECT_EQ(error.message(), "The saved Ollama API key could not be removed from the keyring.");
    }
    EXPECT_TRUE(shown()) << "the reading stays until the key is gone";
    // A new archive over the same defaults shows what was saved, not what the store holds in
    // memory.
    EXPECT_TRUE(UsageArchive(defaults).load().contains("ollama"));
    EXPECT_TRUE(store.providerSummaries().first().account);

    // With deletion allowed again, the same call completes. Reading, archive entry and account all
    // go together, but only after the key has gone.
    keychain->setRemoveFailure(std::nullopt);
    Testing::runSync(store.signOut("ollama"));
    EXPECT_FALSE(shown());
    EXPECT_FALSE(UsageArchive(defaults).load().contains("ollama"));
    EXPECT_FALSE(store.providerSummaries().first().account);
    EXPECT_EQ(keychain->mainThreadCallCount(), onMainThread) << "the keychain is never asked on the main thread";
    EXPECT_TRUE(keychain->contents().empty());
    store.stop();
}

} // namespace OllamaProviderTests
