/*
 * Runs GrokLocalProvider from the sign-in file through the HTTP request to the finished snapshot
 * or error. The fixture writes a valid sign-in under its own home, and make() builds a provider
 * from that file, the test server and the fixture's clock. A test sets the server's response
 * before it fetches, then looks at the result and at what the server received. The tests cover the
 * request headers, what may be logged, and which error each bad sign-in or answer leads to.
 */
#include "TestSupport/UsageLogCapture.h"
#include "Providers/Grok/GrokLocalProvider.h"
#include "Providers/VendorApiTesting.h"
#include "TestSupport/Printers.h"

namespace GrokLocalProviderTests {

using Testing::CannedResponse;

namespace {
const QByteArray billingPath = "/v1/billing";
const QByteArray workedAnswer = R"({"config":{"currentPeriod":{"type":"MONTHLY","start":"2029-12-01T00:00:00Z","end":"2030-01-01T00:00:00Z"},
    "creditUsagePercent":42,"productUsage":[{"product":"GrokBuild","usagePercent":42}]}})";

class GrokLocalProviderTest : public VendorApiTest
{
protected:
    // GoogleTest builds a new fixture for each test, so every test starts signed in, whatever an
    // earlier one did to the file.
    GrokLocalProviderTest() { signIn("2029-12-31T13:00:00.000Z"); }

    // Writes to the path that make() hands to the provider. Calling it again during a test changes
    // the sign-in under a provider that already exists.
    void signIn(const QByteArray &expiresAt)
    {
        write(".grok/auth.json", R"({"https://auth.x.ai::cli":{"key":"grok-secret-token","expires_at":")" + expiresAt
                                     + R"(","email":"me@example.com"}})");
    }

    std::unique_ptr<GrokLocalProvider> make()
    {
        return std::make_unique<GrokLocalProvider>(session, home.filePath(".grok/auth.json"), server.url("/v1/billing?format=credits"), clock);
    }
};
}

TEST_F(GrokLocalProviderTest, ReadsTheCreditsWithTheToolsToken)
{
    // Has to exist before the fetch, or the lines checked at the end would not be captured.
    Testing::UsageLogCapture log;
    // The response is set for the path alone; the query string shows up only in the recorded
    // request target.
    server.setResponse(billingPath, CannedResponse::json(200, workedAnswer));
    auto provider = make();
    const ProviderSnapshot snapshot = reading(fetch(*provider));
    expectOfficialReadingOf(snapshot, *provider);
    EXPECT_EQ(snapshot.headlineID, "credits");
    EXPECT_EQ(snapshot.weeklyID, "credits");
    EXPECT_EQ(snapshot.plan, std::nullopt);
    ASSERT_EQ(snapshot.windows.size(), 1);
    EXPECT_EQ(snapshot.windows[0].label, "Grok Build");
    EXPECT_DOUBLE_EQ(*snapshot.windows[0].usedFraction, 0.42);

    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.target, "/v1/billing?format=credits");
    EXPECT_EQ(request.header("Authorization"), "Bearer grok-secret-token");
    EXPECT_EQ(request.header("X-XAI-Token-Auth"), "xai-grok-cli");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(provider->account()->label, "me@example.com");
    EXPECT_TRUE(log.all().contains("grok credits -> ")) << log.all().toStdString();
    EXPECT_FALSE(log.all().contains("grok-secret-token"));
    EXPECT_FALSE(log.all().contains("creditUsagePercent")) << "the answer stays private";
}

TEST_F(GrokLocalProviderTest, NoUsableSignIn)
{
    // The provider is made first and the file changed afterwards, so these checks also prove that
    // the file is read again on every fetch. An expired entry is reported as credentialExpired; a
    // missing or cut-off file gives needsAuth.
    auto provider = make();
    signIn("2029-12-31T12:00:00Z");
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::credentialExpired()) << "an expiry equal to now has passed";
    QFile::remove(home.filePath(".grok/auth.json"));
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    EXPECT_EQ(provider->account(), std::nullopt);
    write(".grok/auth.json", "{\"https://auth.x.ai::cli\":");
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    // All three failures are settled from the file alone, before any request goes out.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(GrokLocalProviderTest, AnswersOfTheService)
{
    // The limit is 60 whether or not the server sends a Retry-After, even one of 600. A 200 answer
    // that is not UTF-8 keeps its status in the error, while one that is not JSON or has no config
    // gives 0.
    const std::initializer_list<FailureCase> cases = {
        {"401", CannedResponse::text(401, "no"), UsageProviderError::needsAuth()},
        {"403", CannedResponse::text(403, "no"), UsageProviderError::needsAuth()},
        {"429 with a Retry-After that is not read", tooMany("600"), UsageProviderError::rateLimited(60)},
        {"429 again is asked again", tooMany(), UsageProviderError::rateLimited(60)},
        {"500", CannedResponse::text(500, "oops"), UsageProviderError::badResponse(500)},
        {"a body that is not UTF-8", CannedResponse::json(200, "{\"config\":\"\xff\"}"), UsageProviderError::badResponse(200)},
        {"a body that is not JSON", CannedResponse::json(200, "{\"config\":"), UsageProviderError::badResponse(0)},
        {"no config", CannedResponse::json(200, "{}"), UsageProviderError::badResponse(0)},
    };
    auto provider = make();
    // One provider goes through all the cases in turn, so a wait remembered after a 429 would show
    // up as a missing request in the count below.
    expectFailures(*provider, billingPath, cases);
    EXPECT_EQ(server.requestCount(), int(cases.size())) << "no back-off: every fetch asks";
}

TEST_F(GrokLocalProviderTest, AnswersThatAreNotReadings)
{
    auto provider = make();
    expectAnswersThatAreNotReadings(*provider, billingPath, workedAnswer);
}

} // namespace GrokLocalProviderTests
