/*
 * Runs the OpenCode provider against a local fake server, with a credentials file in a temporary
 * home and a clock that moves only when a test advances it. A fetch reads the key, sends one
 * request unless a wait is pending, and ends in a snapshot or a typed error. The wait after a rate
 * limit is kept in the defaults, which providers built in the same test share. The order of canned
 * answers and clock steps therefore matters, because each fetch depends on the rate limits before
 * it.
 */
#include "TestSupport/UsageLogCapture.h"
#include "Providers/OpenCodeGo/OpenCodeProvider.h"
#include "Providers/VendorApiTesting.h"
#include "TestSupport/Printers.h"

namespace OpenCodeProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
const QByteArray usagePath = "/zen/go/v1/usage";
// The percentages mix whole and fractional numbers, and the reset times come with and without
// milliseconds, so both forms have to parse.
const QByteArray workedAnswer = R"({"usage":{"rolling":{"percent":42,"resetsAt":"2029-12-31T15:00:00Z"},
    "weekly":{"percent":18.5,"resetsAt":"2030-01-06T00:00:00.000Z"},"monthly":{"percent":7,"resetsAt":"2030-02-01T00:00:00Z"}}})";

class OpenCodeProviderTest : public VendorApiTest
{
protected:
    // The key file is written before each test body, so a test about a bad or absent key has to
    // overwrite or remove it.
    OpenCodeProviderTest() { write(".local/share/opencode/auth.json", R"({"opencode-go":{"type":"api","key":"go-secret-key"}})"); }

    // Each call gives a new provider over the same defaults, server and clock. Calling it twice in
    // one test imitates an application restart.
    std::unique_ptr<OpenCodeProvider> make()
    {
        OpenCodeProvider::Options options;
        options.authPath = home.filePath(".local/share/opencode/auth.json");
        options.endpoint = server.url("/zen/go/v1/usage");
        return std::make_unique<OpenCodeProvider>(session, UsageArchive(defaults), options, clock);
    }
};
}

TEST_F(OpenCodeProviderTest, ReadsTheGoWindowsWithTheStoredKey)
{
    Testing::UsageLogCapture log;
    server.setResponse(usagePath, CannedResponse::json(200, workedAnswer));
    auto provider = make();
    const ProviderSnapshot snapshot = reading(fetch(*provider));
    expectOfficialReadingOf(snapshot, *provider);
    EXPECT_EQ(snapshot.headlineID, "rolling");
    EXPECT_EQ(snapshot.weeklyID, "weekly");
    EXPECT_EQ(snapshot.plan, "Go");
    ASSERT_EQ(snapshot.windows.size(), 3);
    // The month ends at the reset on 1 February 2030, so it is January's 31 days.
    EXPECT_EQ(snapshot.windows[2].duration, 31 * 86400);

    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.target, usagePath);
    EXPECT_EQ(request.header("Authorization"), "Bearer go-secret-key");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(provider->account(), (ProviderAccount{std::nullopt, "Go", "OpenCode", QUrl("https://opencode.ai")}));
    EXPECT_TRUE(log.all().contains("go usage endpoint answered 200")) << log.all().toStdString();
    // The key goes out in the request header but must not reach the log.
    EXPECT_FALSE(log.all().contains("go-secret-key"));

    // Only the weekly window is sent, and without a reset time; it still counts as a reading.
    server.setResponse(usagePath, CannedResponse::json(200, R"({"usage":{"weekly":{"percent":3}}})"));
    const ProviderSnapshot weeklyOnly = reading(fetch(*provider));
    ASSERT_EQ(weeklyOnly.windows.size(), 1);
    EXPECT_EQ(weeklyOnly.headlineID, "rolling") << "named even when absent";
}

TEST_F(OpenCodeProviderTest, NoKey)
{
    write(".local/share/opencode/auth.json", R"({"opencode-go":""})");
    auto provider = make();
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    EXPECT_EQ(provider->account(), std::nullopt);
    // An absent file must give the same error as an empty key.
    QFile::remove(home.filePath(".local/share/opencode/auth.json"));
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    // Without a key the provider gives up before it contacts the server.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(OpenCodeProviderTest, FailuresOfTheService)
{
    // A refused key asks for sign-in, while 403 means a key with nothing to meter. Bodies that
    // cannot be read arrive with status 200 and are reported as bad response 0, which sets them
    // apart from a real HTTP error such as 500.
    const std::initializer_list<FailureCase> cases = {
        {"401", CannedResponse::text(401, "no"), UsageProviderError::needsAuth()},
        {"403", CannedResponse::text(403, "no"), UsageProviderError::nothingMetered("No OpenCode Go subscription on this key")},
        {"500", CannedResponse::text(500, "oops"), UsageProviderError::badResponse(500)},
        {"a body that is not UTF-8", CannedResponse::json(200, "{\"usage\":\"\xff\"}"), UsageProviderError::badResponse(0)},
        {"a body that is not JSON", CannedResponse::json(200, "{\"usage\":"), UsageProviderError::badResponse(0)},
        {"an empty object", CannedResponse::json(200, "{}"), UsageProviderError::badResponse(0)},
    };
    // One rate limit comes first, so that the count has something to lose when the other failures
    // follow.
    server.setResponse(usagePath, tooMany());
    auto provider = make();
    fetch(*provider);
    // Lets the first wait run out; otherwise the following fetches would be held back and never
    // see the canned failures.
    clock.advance(60s);
    expectFailures(*provider, usagePath, cases);
    EXPECT_EQ(provider->consecutiveRateLimits(), 1) << "only a reading resets the count";
    EXPECT_TRUE(provider->retryNoEarlierThan());
}

TEST_F(OpenCodeProviderTest, RateLimitsBackOffAcrossRestarts)
{
    server.setResponse(usagePath, tooMany("3600"));
    auto provider = make();
    // The server asks for 3600 s, and the provider cuts that to its ceiling of 900 s.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(900)) << "never more than 900 s";
    EXPECT_TRUE(defaults.contains("backoffUntil.opencode"));
    clock.advance(900s);
    server.setResponse(usagePath, tooMany());
    // No wait is named this time, so the provider's own step applies: 120 s for the second rate
    // limit in a row.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(120));
    clock.advance(120s);
    server.setResponse(usagePath, tooMany("5"));
    // The step has doubled to 240 s, and the shorter 5 s named by the server does not lower it.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(240)) << "5 s on the third rate limit";
    const int sent = server.requestCount();

    clock.advance(40s);
    // 40 s of the 240 s have passed, so 200 s remain. The error reports the time left, not the
    // original wait.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(200));
    auto restarted = make();
    EXPECT_EQ(failure(fetch(*restarted)), UsageProviderError::rateLimited(200)) << "the stored date holds across a restart";
    // Neither the old provider nor the restarted one sent anything while the wait was running.
    EXPECT_EQ(server.requestCount(), sent);

    clock.advance(200s);
    server.setResponse(usagePath, CannedResponse::json(200, workedAnswer));
    // A successful reading removes the stored date and sets the count back to zero.
    reading(fetch(*restarted));
    EXPECT_FALSE(defaults.contains("backoffUntil.opencode"));
    EXPECT_EQ(restarted->consecutiveRateLimits(), 0);
    EXPECT_EQ(restarted->retryNoEarlierThan(), std::nullopt);
}

TEST_F(OpenCodeProviderTest, AnswersThatAreNotReadings)
{
    auto provider = make();
    expectAnswersThatAreNotReadings(*provider, usagePath, workedAnswer);
}

} // namespace OpenCodeProviderTests
