/*
 * Drives KimiProvider against a local test server with a sign-in file in a temporary home. The
 * fixture writes that file before each test, make() points a provider at it and at the server, and
 * the tests then fetch and compare the snapshot or the error. Log captures check that tokens and
 * answer contents stay out of the log. Request counts show when the provider asks the service and
 * when it gives up beforehand.
 */
#include "TestSupport/UsageLogCapture.h"
#include "Providers/Kimi/KimiProvider.h"
#include "Providers/VendorApiTesting.h"
#include "TestSupport/Printers.h"

namespace KimiProviderTests {

using Testing::CannedResponse;

namespace {
const QByteArray usagesPath = "/coding/v1/usages";
// The rolling window has 5 of 20 used, the fraction 0.25 expected below; the weekly total has 30
// of 100.
const QByteArray workedAnswer = R"({"user":{"membership":{"level":"LEVEL_BASIC"}},
    "usage":{"used":30,"limit":100,"resetTime":"2030-01-06T00:00:00Z"},
    "limits":[{"window":{"duration":300,"timeUnit":"TIME_UNIT_MINUTE"},"detail":{"used":5,"limit":20,"resetTime":"2029-12-31T15:00:00Z"}}]})";

class KimiProviderTest : public VendorApiTest
{
protected:
    // The expiry must lie after the fixture clock's time, or the tests that expect a reading would
    // end in credentialExpired.
    KimiProviderTest() { signIn(1893459600); } // 2030-01-01T01:00:00Z

    // Replaces the file in place, so a test can change the sign-in after make() has built the
    // provider.
    void signIn(qint64 expiresAt)
    {
        write(".kimi-code/credentials/kimi-code.json",
              R"({"access_token":"kimi-secret-token","expires_at":)" + QByteArray::number(expiresAt) + "}");
    }

    std::unique_ptr<KimiProvider> make()
    {
        return std::make_unique<KimiProvider>(session, home.filePath(".kimi-code/credentials/kimi-code.json"), server.url("/coding/v1/usages"),
                                              clock);
    }
};
}

TEST_F(KimiProviderTest, ReadsTheLimitsWithTheAgentsToken)
{
    // Capturing has to start before the fetch, since the assertions at the end look for lines
    // written during it.
    Testing::UsageLogCapture log;
    server.setResponse(usagesPath, CannedResponse::json(200, workedAnswer));
    auto provider = make();
    const ProviderSnapshot snapshot = reading(fetch(*provider));
    expectOfficialReadingOf(snapshot, *provider);
    EXPECT_EQ(snapshot.headlineID, "rolling");
    EXPECT_EQ(snapshot.weeklyID, "weekly");
    EXPECT_EQ(snapshot.plan, "Basic");
    ASSERT_EQ(snapshot.windows.size(), 2);
    EXPECT_EQ(snapshot.headline()->id, "rolling");
    EXPECT_DOUBLE_EQ(*snapshot.headline()->usedFraction, 0.25);

    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.target, usagesPath);
    EXPECT_EQ(request.header("Authorization"), "Bearer kimi-secret-token");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(provider->account()->source, "Kimi Code");
    EXPECT_TRUE(log.all().contains("GET 127.0.0.1/coding/v1/usages")) << log.all().toStdString();
    EXPECT_TRUE(log.all().contains("kimi usages endpoint answered 200"));
    // The token was sent in the Authorization header above, yet must not show up in the log.
    EXPECT_FALSE(log.all().contains("kimi-secret-token"));
}

TEST_F(KimiProviderTest, AnswersReachTheLogAsTheirShapeOnly)
{
    QByteArray leaky = workedAnswer;
    // The private values sit inside the nested membership object, next to the level the plan is
    // read from.
    leaky.replace(R"("level":"LEVEL_BASIC")", R"("level":"LEVEL_BASIC","email":"someone@example.com","token":"sk-kimi-leaked-42")");
    // replace() leaves the text unchanged when the pattern is missing, and the checks for leaks
    // would then pass without testing anything.
    ASSERT_NE(leaky, workedAnswer);
    server.setResponse(usagesPath, CannedResponse::json(200, leaky));
    Testing::UsageLogCapture log;
    EXPECT_EQ(reading(fetch(*make())).plan, "Basic");
    // The debug line may give the size and the top-level keys only, so nested keys and values have
    // no place in it.
    EXPECT_TRUE(log.lines(QtDebugMsg).contains(QStringLiteral("kimi usages answer: %1 bytes, JSON object: user, usage, limits")
                                                   .arg(leaky.size())))
        << log.all().toStdString();
    for (const char *secret : {"sk-kimi-leaked-42", "someone@example.com", "LEVEL_BASIC"})
        EXPECT_FALSE(log.all().contains(QLatin1String(secret))) << secret;
}

TEST_F(KimiProviderTest, NoUsableSignIn)
{
    // One provider serves all three fetches while the file changes under it, so the sign-in must
    // be read again on each fetch.
    auto provider = make();
    signIn(QDateTime(QDate(2029, 12, 31), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch());
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::credentialExpired());
    // An expiry that cannot be read means needsAuth, not credentialExpired, which is for a
    // readable date in the past.
    write(".kimi-code/credentials/kimi-code.json", R"({"access_token":"t","expires_at":"soon"})");
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    QFile::remove(home.filePath(".kimi-code/credentials/kimi-code.json"));
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    EXPECT_EQ(provider->account(), std::nullopt);
    // All three failures must come before any network traffic.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(KimiProviderTest, AnswersOfTheService)
{
    // Both 429 rows expect 60 seconds, so the 600 in Retry-After must have no effect. The two
    // broken 200 bodies differ: a lone UTF-8 lead byte keeps the status in badResponse(200), while
    // valid text that is cut-off JSON gives badResponse(0).
    const std::initializer_list<FailureCase> cases = {
        {"401", CannedResponse::text(401, "no"), UsageProviderError::needsAuth()},
        {"403", CannedResponse::text(403, "no"), UsageProviderError::needsAuth()},
        {"404", CannedResponse::text(404, "none"), UsageProviderError::nothingMetered("No Kimi Code plan on this account")},
        {"429 with a Retry-After that is not read", tooMany("600"), UsageProviderError::rateLimited(60)},
        {"429 again is asked again", tooMany(), UsageProviderError::rateLimited(60)},
        {"500", CannedResponse::text(500, "oops"), UsageProviderError::badResponse(500)},
        {"a body that is not UTF-8", CannedResponse::json(200, "{\"usage\":\"\xc3\"}"), UsageProviderError::badResponse(200)},
        {"a body that is not JSON", CannedResponse::json(200, "{\"usage\":"), UsageProviderError::badResponse(0)},
        {"nothing usable", CannedResponse::json(200, "{}"), UsageProviderError::nothingMetered("No Kimi Code usage limits on this account")},
    };
    // The provider is shared by all rows, so a pause kept after a 429 would leave the request
    // count below the number of cases.
    auto provider = make();
    expectFailures(*provider, usagesPath, cases);
    EXPECT_EQ(server.requestCount(), int(cases.size())) << "no back-off: every fetch asks";
}

TEST_F(KimiProviderTest, AnswersThatAreNotReadings)
{
    auto provider = make();
    expectAnswersThatAreNotReadings(*provider, usagesPath, workedAnswer);
}

} // namespace KimiProviderTests
