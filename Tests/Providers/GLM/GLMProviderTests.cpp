/*
 * Runs the provider against a local test server and a clock that the tests move by hand, to check
 * what is sent, what a fetch yields and how long rate limits hold it back. The fixture writes a
 * settings file with a key, and make() builds a provider whose two base addresses both lead to the
 * test server. The date of the next allowed attempt is kept in the fixture's defaults and so
 * passes from one provider to the next, while the count of rate limits belongs to a single
 * provider.
 */
#include "TestSupport/UsageLogCapture.h"
#include "Providers/GLM/GLMProvider.h"
#include "Providers/GLM/GLMUsage.h"
#include "Providers/VendorApiTesting.h"
#include "TestSupport/Printers.h"

namespace GLMProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
// Both bases share one server, so the /cn prefix is what shows which of them a request went to.
const QByteArray quotaPath = "/api/monitor/usage/quota/limit";
const QByteArray chinaQuotaPath = "/cn/api/monitor/usage/quota/limit";

// The service's answer for a Coding Plan with its three allowances.
const QByteArray workedAnswer = R"({"code":200,"msg":"Operation successful","success":true,"data":{"limits":[
    {"type":"TIME_LIMIT","unit":5,"number":1,"usage":1000,"currentValue":31,"remaining":969,"percentage":3,"nextResetTime":1893456000000},
    {"type":"TOKENS_LIMIT","unit":3,"number":5,"percentage":42,"nextResetTime":1893474000000},
    {"type":"TOKENS_LIMIT","unit":6,"number":1,"percentage":17,"nextResetTime":1893888000000}],"level":" pro\n"}})";

// Tests change the key files or the server's answers first and then call make(), since the
// provider starts reading the key files in the background by itself.
class GLMProviderTest : public VendorApiTest
{
protected:
    // These places lie under the fixture's home folder and match the relative paths that the tests
    // pass to write().
    GLMCredentials::Locations locations{home.filePath(".claude/settings.json"), home.filePath(".zcode/v2/config.json"),
                                        home.filePath(".zcode/v2/credentials.json"), home.filePath(".local/share/opencode/auth.json")};

    GLMProviderTest() { useKey("glm-secret-key", "https://api.z.ai/api/anthropic"); }

    // Replaces the whole settings file. Key and address are pasted in without escaping, so neither
    // may contain a quote or a backslash.
    void useKey(const QByteArray &key, const QByteArray &baseURL)
    {
        write(".claude/settings.json", R"({"env":{"ANTHROPIC_AUTH_TOKEN":")" + key + R"(","ANTHROPIC_BASE_URL":")" + baseURL + "\"}}");
    }

    // Each call gives a new provider on the same defaults, session and clock, so a second call
    // within a test stands for a restart of the program.
    std::unique_ptr<GLMProvider> make()
    {
        GLMProvider::Options options;
        options.locations = locations;
        options.internationalBase = server.url("/");
        options.chinaBase = server.url("/cn");
        return std::make_unique<GLMProvider>(session, UsageArchive(defaults), options, clock);
    }
};
}

TEST_F(GLMProviderTest, ReadsTheQuotaWithTheBorrowedKey)
{
    server.setResponse(quotaPath, CannedResponse::json(200, workedAnswer));
    auto provider = make();
    // The key files are read in the background; the account comes once that read is done.
    ASSERT_TRUE(Testing::pumpUntil([&] { return provider->account().has_value(); }));
    // The key files alone are enough for an account; the plan is known only from the service's
    // answer.
    EXPECT_EQ(provider->account()->plan, std::nullopt) << "no plan before the first reading";

    const ProviderSnapshot snapshot = reading(fetch(*provider));
    expectOfficialReadingOf(snapshot, *provider);
    EXPECT_EQ(snapshot.headlineID, "session");
    EXPECT_EQ(snapshot.weeklyID, "weekly");
    EXPECT_EQ(snapshot.plan, "pro") << "trimmed for the reading";
    // Comparing with the parser's own result shows that the provider passes the windows on
    // unchanged and in the same order.
    EXPECT_EQ(snapshot.windows, GLMUsage::parse(workedAnswer).windows);
    ASSERT_EQ(snapshot.windows.size(), 3);
    EXPECT_EQ(snapshot.windows[0].id, "session");
    EXPECT_EQ(snapshot.windows[2].id, "mcp");

    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, quotaPath);
    EXPECT_EQ(request.header("Authorization"), "glm-secret-key") << "the key alone, without a scheme word";
    EXPECT_EQ(request.header("Content-Type"), "application/json");

    const ProviderAccount account = *provider->account();
    EXPECT_EQ(account.plan, " pro\n") << "the account keeps the plan as received";
    EXPECT_EQ(account.source, "Claude Code");
    EXPECT_EQ(account.label, std::nullopt);
    EXPECT_EQ(account.manageURL, QUrl("https://z.ai/manage-apikey/apikey-list"));
}

TEST_F(GLMProviderTest, AChinaKeyGoesToTheChinaBase)
{
    // Overwrites the key that the fixture's constructor wrote, and has to come before make() so
    // that the background read finds the China address.
    useKey("cn-key", "https://open.bigmodel.cn/api/anthropic");
    server.setResponse(chinaQuotaPath, CannedResponse::json(200, workedAnswer));
    auto provider = make();
    reading(fetch(*provider));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().first().target, chinaQuotaPath);
    EXPECT_EQ(provider->account()->manageURL, QUrl("https://open.bigmodel.cn/usage"));
}

TEST_F(GLMProviderTest, NoKeyAnywhere)
{
    // Takes away the key that the fixture's constructor wrote, which leaves no settings file at
    // all.
    QFile::remove(locations.claudeSettings);
    auto provider = make();
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth());
    EXPECT_EQ(provider->account(), std::nullopt);

    // The provider stays the same while the files change, so a fetch has to look at the files
    // again for the new result to show.
    write(".zcode/v2/config.json", R"({"provider":{"glm-start-plan":{"enabled":false,"options":{"apiKey":"s"}}}})");
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::needsAuth()) << "a disabled Start Plan is no plan";

    write(".zcode/v2/config.json", R"({"provider":{"glm-start-plan":{"options":{"apiKey":"s"}}}})");
    const UsageProviderError startPlan = failure(fetch(*provider));
    // An enabled Start Plan has a key but nothing to measure, so the user is told that instead of
    // being asked to sign in.
    EXPECT_EQ(startPlan.kind(), UsageProviderError::Case::nothingMetered);
    EXPECT_TRUE(startPlan.message().contains("Start Plan"));
    // Without a usable key none of the three fetches may reach the server.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(provider->signInRoute().kind(), SignInRoute::Case::guidance);
}

TEST_F(GLMProviderTest, FailuresOfTheService)
{
    // The HTTP status is judged before the body: a 404 fails even with a perfectly readable
    // answer. In a 200 answer the code member decides, so 401 there asks for a sign-in just like
    // the HTTP status, and 1302 is reported as it stands.
    const std::initializer_list<FailureCase> cases = {
        {"401", CannedResponse::text(401, "no"), UsageProviderError::needsAuth()},
        {"403", CannedResponse::text(403, "no"), UsageProviderError::needsAuth()},
        {"a 401 code in a 200 answer", CannedResponse::json(200, R"({"code":401,"success":false})"), UsageProviderError::needsAuth()},
        {"404", CannedResponse::json(404, workedAnswer), UsageProviderError::badResponse(404)},
        {"500", CannedResponse::text(500, "oops"), UsageProviderError::badResponse(500)},
        {"another code in a 200 answer", CannedResponse::json(200, R"({"code":1302})"), UsageProviderError::badResponse(1302)},
    };
    auto provider = make();
    expectFailures(*provider, quotaPath, cases);
    // None of these failures is a rate limit, so they neither count as one nor delay the next
    // fetch.
    EXPECT_EQ(provider->consecutiveRateLimits(), 0);
    EXPECT_EQ(provider->retryNoEarlierThan(), std::nullopt);

    // The percentage is a string where a number is needed. The error text has to name the path to
    // it, including the index in the list.
    server.setResponse(quotaPath, CannedResponse::json(200, R"({"data":{"limits":[{"percentage":"42"}]}})"));
    const Outcome malformed = fetch(*provider);
    ASSERT_TRUE(std::holds_alternative<std::string>(malformed));
    EXPECT_NE(std::get<std::string>(malformed).find("data.limits[0].percentage"), std::string::npos);
    EXPECT_TRUE(UsageProviderError::status(std::make_exception_ptr(GLMUsage::DecodingError("x")), clock.now()).is(ProviderStatus::Case::error));
}

TEST_F(GLMProviderTest, RateLimitsBackOffAcrossRestarts)
{
    server.setResponse(quotaPath, tooMany());
    auto provider = make();
    // The delay doubles from 60 s and is capped: after 480 the next would be 960, which becomes
    // 900. The clock moves by exactly the delay, so a fetch at the very second of the stored date
    // must already be let through.
    for (const double delay : {60.0, 120.0, 240.0, 480.0, 900.0, 900.0}) {
        EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(delay));
        clock.advance(std::chrono::milliseconds(qint64(delay * 1000)));
    }
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(900));
    const int sent = server.requestCount();
    // Six requests from the loop and one after it.
    EXPECT_EQ(sent, 7);

    // Within the back-off nothing is sent, and the refusal is not counted.
    clock.advance(30s);
    // The remaining time is reported, not the full delay: 900 - 30 = 870.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(870));
    EXPECT_EQ(provider->consecutiveRateLimits(), 7);
    auto restarted = make();
    EXPECT_EQ(failure(fetch(*restarted)), UsageProviderError::rateLimited(870)) << "the stored date holds across a restart";
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_EQ(restarted->consecutiveRateLimits(), 0) << "the count starts again";

    // Together with the 30 s above this makes 900 s, just enough to reach the stored date.
    clock.advance(870s);
    server.setResponse(quotaPath, CannedResponse::json(200, workedAnswer));
    reading(fetch(*restarted));
    EXPECT_FALSE(defaults.contains("backoffUntil.glm")) << "a reading removes the stored date";
    server.setResponse(quotaPath, tooMany());
    EXPECT_EQ(failure(fetch(*restarted)), UsageProviderError::rateLimited(60)) << "and starts the delays again";
    EXPECT_TRUE(defaults.contains("backoffUntil.glm"));

    // The last rate limit stored a date 60 s ahead, so an hour later it has long passed.
    clock.advance(3600s);
    server.setResponse(quotaPath, CannedResponse::json(200, workedAnswer));
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*make()))) << "a stored date in the past holds nothing back";
}

TEST_F(GLMProviderTest, RetryAfterWinsWhenLonger)
{
    struct Case
    {
        const char *name;
        // This many rate limits without a Retry-After header come first, to raise the provider's
        // own delay: after two of them the third stands at 240 s.
        int earlierRateLimits;
        QByteArray retryAfter;
        std::optional<int> dateAhead; // an HTTP date this many seconds from now instead
        double expected;
    };
    // The longer of the provider's own delay and Retry-After counts, up to 900 s. On the third
    // rate limit 600 beats 240 but 5 does not; on the second, a date 300 s ahead beats 120. A
    // negative, past or unreadable value leaves the own delay in force.
    const Case cases[] = {
        {"600 s on the third rate limit", 2, "600", {}, 600},
        {"5 s on the third rate limit", 2, "5", {}, 240},
        {"never more than 900 s", 0, "5000", {}, 900},
        {"a negative value", 0, "-5", {}, 60},
        {"blanks around the seconds", 0, " \t120 ", {}, 120},
        {"an HTTP date", 1, {}, 300, 300},
        {"an HTTP date that has passed", 1, {}, -3600, 120},
        {"anything else", 0, "soon", {}, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults outlive the provider, so a date left by the previous case would make the
        // new provider refuse before it sends anything.
        defaults.remove("backoffUntil.glm");
        auto provider = make();
        server.setResponse(quotaPath, tooMany());
        for (int i = 0; i < c.earlierRateLimits; ++i) {
            fetch(*provider);
            // Moves the clock exactly to the next allowed attempt. Without this the following
            // fetch would be refused locally and would not raise the delay.
            clock.advance(std::chrono::milliseconds(clock.now().msecsTo(*provider->retryNoEarlierThan())));
        }
        // The date is taken from the test clock after the loop has moved it. GMT is literal text
        // in the format and converts nothing, so the clock's time has to be in UTC.
        const QByteArray header = c.dateAhead
            ? clock.now().addSecs(*c.dateAhead).toString("ddd, dd MMM yyyy HH:mm:ss 'GMT'").toLatin1()
            : c.retryAfter;
        server.setResponse(quotaPath, tooMany(header));
        EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(c.expected)) << header.toStdString();
    }
}

TEST_F(GLMProviderTest, ARateLimitCodeInTheAnswerDoesNotHoldTheNextFetchBack)
{
    // Set up ahead of the provider, so that the final check for the key covers the lines from its
    // start as well.
    Testing::UsageLogCapture log;
    server.setResponse(quotaPath, CannedResponse::json(200, R"({"code":429,"success":false,"msg":"busy"})"));
    auto provider = make();
    // A 429 code inside a 200 answer is counted as a rate limit but brings a delay of 0 s, so the
    // second fetch below goes out at once although the clock has not moved.
    EXPECT_EQ(failure(fetch(*provider)), UsageProviderError::rateLimited(0));
    EXPECT_EQ(provider->consecutiveRateLimits(), 1);
    EXPECT_TRUE(log.all().contains("glm: rate limited (1x), next attempt in 0s")) << log.all().toStdString();
    fetch(*provider);
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(provider->consecutiveRateLimits(), 2);
    EXPECT_FALSE(log.all().contains("glm-secret-key")) << "the key never reaches the log";
}

TEST_F(GLMProviderTest, AnswersThatAreNotReadings)
{
    auto provider = make();
    expectAnswersThatAreNotReadings(*provider, quotaPath, workedAnswer);
    // Answers that cannot be used as readings must not be mistaken for rate limits.
    EXPECT_EQ(provider->consecutiveRateLimits(), 0);
}

} // namespace GLMProviderTests
