/*
 * Tests the MiniMax provider from credentials to snapshot, with four local TLS servers playing the
 * API and web hosts of both regions. A fetch uses a coding-plan key if there is one, otherwise a
 * cookie and otherwise the in-app console session, and these lanes do not fall back on one
 * another. All share one back-off, whose deadline is kept in the defaults and whose count lives in
 * the provider. Time moves only when a test advances the manual clock, and a second provider on
 * the same defaults plays a restart. The last tests cover accounts, sign-out and the addresses.
 */
#include "Providers/MiniMax/MiniMaxProvider.h"

#include "L10n.h"
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Model/UsageStore.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Providers/LocalhostTrust.h"

#include "TestSupport/UsageLogCapture.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <variant>

namespace MiniMaxProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {

// The key lane uses both paths, while the cookie lane asks only the second.
const QByteArray tokenPlanPath = "/v1/token_plan/remains";
const QByteArray codingPlanPath = "/v1/api/openplatform/coding_plan/remains";

// The usage count is read as what is left: of 1500 in total 1200 remain, so 300 / 1500 = 0.2 is
// used. The weekly window gives the remaining share directly, so 75 percent left becomes 25 used.
const QByteArray goodAnswer = R"({"base_resp":{"status_code":0,"status_msg":"success"},
    "data":{"current_subscribe_title":"Plus","model_remains":[{"model_name":"MiniMax-M2",
      "current_interval_total_count":1500,"current_interval_usage_count":1200,
      "current_weekly_remaining_percent":75,"weekly_boost_permill":1000}]}})";
// A well-formed success that lists no windows. The key lane treats it as unreadable and goes on to
// the next path.
const QByteArray noLanes = R"({"base_resp":{"status_code":0},"model_remains":[]})";

// The Retry-After text is sent as given, so a test can pass seconds or an HTTP date; without it
// the header is missing altogether.
CannedResponse answer(int status, QByteArray body, std::optional<QByteArray> retryAfter = std::nullopt)
{
    CannedResponse response = CannedResponse::json(status, std::move(body));
    if (retryAfter)
        response.headers.append(qMakePair(QByteArray("Retry-After"), *retryAfter));
    return response;
}

// The in-app console session, as a test drives it.
class FakeWebLane : public UsageProvider
{
public:
    // A function and not a stored snapshot, so that a test can also make the page throw.
    std::function<ProviderSnapshot()> page = [] { return ProviderSnapshot(); };
    std::optional<ProviderAccount> signedIn;
    int fetches = 0;
    int signIns = 0;
    int switches = 0;
    int signOuts = 0;

    QString id() const override { return QStringLiteral("minimax"); }
    QString displayName() const override { return QStringLiteral("MiniMax"); }
    ProviderGlyph glyph() const override { return ProviderGlyph::minimax; }
    // Can be replaced by a test to play a console whose sign-in window does not open.
    SignInRoute route = SignInRoute::modal(QStringLiteral("MiniMax"));
    SignInRoute signInRoute() const override { return route; }
    std::optional<ProviderAccount> account() const override { return signedIn; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken) override
    {
        // Counted before the page is produced, so a fetch that throws is counted too.
        ++fetches;
        co_return page();
    }
    void presentSignIn() override { ++signIns; }
    void presentAccountSwitch() override { ++switches; }
    QCoro::Task<void> signOut() override
    {
        ++signOuts;
        co_return;
    }
};

// Puts the provider together from parts a test can change. The servers, the defaults and the clock
// belong to the fixture, so several providers in one test share the stored back-off, the time and
// the request counts.
class MiniMaxProviderTest : public ::testing::Test
{
protected:
    MiniMaxProviderTest()
    {
        // The four servers use self-signed certificates, which this session would otherwise refuse
        // before any request was answered.
        LocalhostTrust::apply(session);
        MiniMaxCredentials::apiKeyCache().forget();
        MiniMaxCredentials::cookieCache().forget();
    }
    ~MiniMaxProviderTest() override
    {
        MiniMaxCredentials::apiKeyCache().forget();
        MiniMaxCredentials::cookieCache().forget();
    }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("d.json")};
    // Noon on 10 January 2030, UTC. The Retry-After date used in the rate-limit test lies twelve
    // hours before this moment.
    Async::ManualClock clock{QDateTime(QDate(2030, 1, 10), QTime(12, 0), QTimeZone::utc())};
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    // One server for each pair of region and address, so the request counts tell exactly which
    // host was asked.
    Testing::LoopbackHttpServer internationalAPI{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Testing::LoopbackHttpServer internationalWeb{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Testing::LoopbackHttpServer chinaAPI{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Testing::LoopbackHttpServer chinaWeb{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Async::HttpSession session;

    // The key and the cookie are read again through the loaders at each fetch, so a test may
    // change them while a provider exists. The web lane and the region are copied in make() and
    // need a new provider to take effect, although changes inside the same FakeWebLane object are
    // seen.
    std::optional<QString> key = QStringLiteral("mm-key");
    std::optional<QString> cookie;
    // Atomic, so the count holds on whichever thread the provider loads the cookie.
    std::atomic<int> cookieLoads = 0;
    std::shared_ptr<FakeWebLane> web;
    MiniMaxRegion region = MiniMaxRegion::international;

    // With `savedCredentials` the key and cookie are the keychain's, else the test's.
    std::unique_ptr<MiniMaxProvider> make(bool savedCredentials = false)
    {
        MiniMaxProvider::Options options;
        options.region = region;
        options.web = web;
        // An empty environment is set explicitly, so that variables of the machine running the
        // tests cannot supply credentials.
        options.environment = MiniMaxCredentials::Environment();
        if (!savedCredentials) {
            options.loadAPIKey = [this] { return key; };
            options.loadCookieHeader = [this] {
                ++cookieLoads;
                return cookie;
            };
        }
        // The API address is given as a bare root, while the web address already carries the
        // coding-plan path. The provider builds its list of request addresses from these two.
        options.addresses = [this](MiniMaxRegion r) {
            const bool china = r == MiniMaxRegion::china;
            return MiniMaxProvider::Addresses{(china ? chinaAPI : internationalAPI).url("/"),
                                              (china ? chinaWeb : internationalWeb).url(codingPlanPath)};
        };
        // Each provider gets its own archive over the same defaults. What was stored, such as a
        // back-off deadline, therefore outlives the provider, while its counters start again.
        return std::make_unique<MiniMaxProvider>(session, UsageArchive(defaults), options, clock);
    }

    // Turns a usage error into a value that can be compared. Other exceptions, among them
    // Async::HttpError, pass through to the caller.
    std::variant<ProviderSnapshot, UsageProviderError> fetch(MiniMaxProvider &provider)
    {
        try {
            return Testing::runSync(provider.fetchSnapshot({}), 30s);
        } catch (const UsageProviderError &error) {
            return error;
        }
    }
    static UsageProviderError error(const std::variant<ProviderSnapshot, UsageProviderError> &result)
    {
        EXPECT_TRUE(std::holds_alternative<UsageProviderError>(result));
        return std::holds_alternative<UsageProviderError>(result) ? std::get<UsageProviderError>(result)
                                                                  : UsageProviderError::apiError("no failure");
    }
    static ProviderSnapshot reading(const std::variant<ProviderSnapshot, UsageProviderError> &result)
    {
        EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
        return std::holds_alternative<ProviderSnapshot>(result) ? std::get<ProviderSnapshot>(result) : ProviderSnapshot();
    }
    // The sum over all four hosts, which lets one comparison show that no host at all was
    // contacted.
    int requests() const
    {
        return internationalAPI.requestCount() + internationalWeb.requestCount() + chinaAPI.requestCount()
            + chinaWeb.requestCount();
    }
};

}

// The API host does not know the path, so the second address, on the web host, gives the reading.
TEST_F(MiniMaxProviderTest, TheKeyLaneTriesTheRemainsPathsInTurn)
{
    Testing::UsageLogCapture log;
    internationalAPI.setResponse(tokenPlanPath, answer(404, "{}"));
    internationalWeb.setResponse(tokenPlanPath, answer(200, goodAnswer));
    // The spaces and the word Bearer are part of the stored text. They are stripped before the
    // header is built, otherwise it would read "Bearer Bearer mm-key".
    key = QStringLiteral("  Bearer mm-key ");
    cookie = QStringLiteral("a=1");
    auto provider = make();

    const ProviderSnapshot shown = reading(fetch(*provider));
    EXPECT_EQ(shown.id, "minimax");
    EXPECT_EQ(shown.fidelity, Fidelity::official);
    EXPECT_EQ(shown.headlineID, "session");
    EXPECT_EQ(shown.weeklyID, "weekly");
    EXPECT_EQ(shown.plan, "Plus");
    ASSERT_EQ(shown.windows.size(), 2);
    EXPECT_EQ(shown.windows[0].usedFraction, 0.2);
    EXPECT_EQ(shown.windows[1].used, 25);

    const Testing::ReceivedRequest request = internationalWeb.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("Authorization"), "Bearer mm-key");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_EQ(request.header("Cookie"), std::nullopt) << "the key lane sends no cookie";
    // The second address answered, so the third was not asked.
    EXPECT_EQ(requests(), 2);
    EXPECT_EQ(cookieLoads, 1) << "the cookie is looked up even when the key decides";
    EXPECT_EQ(log.lines().count("minimax: remains path missing, trying next"), 1);
    EXPECT_EQ(provider->account(), std::nullopt) << "no saved credential in this test's keychain";
}

// Each case sets the answers of the three addresses in the order they are asked, and gives the
// outcome with the number of requests it took.
TEST_F(MiniMaxProviderTest, HowThePathLoopEnds)
{
    const QByteArray refusedKey = R"({"base_resp":{"status_code":1004,"status_msg":"invalid"}})";
    // 404 and 405 both mean a missing path and are reported as 404, even when the third address
    // refuses the key inside a 200. One unreadable answer among missing ones turns the outcome
    // into nothingMetered. A 500, or an error code inside a 200 such as 1002, ends the loop after
    // one request, although the next addresses would have answered well.
    const struct
    {
        const char *name;
        CannedResponse apiTokenPlan, webTokenPlan, apiCodingPlan;
        std::variant<double, UsageProviderError> outcome; // a used fraction, or the failure
        int requests;
    } cases[] = {
        {"every path missing", answer(404, "{}"), answer(405, "{}"), answer(200, refusedKey),
         UsageProviderError::badResponse(404), 3},
        {"unreadable and missing", answer(200, noLanes), answer(200, "<html>"), answer(404, "{}"),
         UsageProviderError::nothingMetered(L10n::t("MiniMax reported no usage windows", L10n::locale())), 3},
        {"a server error ends it at once", answer(500, "{}"), answer(200, goodAnswer), answer(200, goodAnswer),
         UsageProviderError::badResponse(500), 1},
        {"the last path answers", answer(404, "{}"), answer(200, noLanes), answer(200, goodAnswer), 0.2, 3},
        {"an envelope failure in a 200 is the parser's", answer(200, R"({"base_resp":{"status_code":1002}})"),
         answer(200, goodAnswer), answer(200, goodAnswer), UsageProviderError::badResponse(1002), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All hosts go back to 404 first, so that no answer of the previous case is left over, and
        // a request to China would be answered but would spoil the count.
        for (Testing::LoopbackHttpServer *server : {&internationalAPI, &internationalWeb, &chinaAPI, &chinaWeb}) {
            server->setResponse(tokenPlanPath, answer(404, "{}"));
            server->setResponse(codingPlanPath, answer(404, "{}"));
        }
        internationalAPI.setResponse(tokenPlanPath, c.apiTokenPlan);
        internationalWeb.setResponse(tokenPlanPath, c.webTokenPlan);
        internationalAPI.setResponse(codingPlanPath, c.apiCodingPlan);
        // The servers count over the whole test, so the case is judged by the difference.
        const int before = requests();
        const auto result = fetch(*make());
        // A double in the outcome stands for a reading and an error for a failure.
        // windows.value(0) gives a default window if the list is empty, so a wrong result fails
        // the comparison instead of reading past the end.
        if (std::holds_alternative<double>(c.outcome))
            EXPECT_EQ(reading(result).windows.value(0).usedFraction, std::get<double>(c.outcome));
        else
            EXPECT_EQ(error(result), std::get<UsageProviderError>(c.outcome));
        EXPECT_EQ(requests() - before, c.requests) << "no China hosts either";
    }
}

// A refused key is tried once more on the other region's hosts, in this direction only.
TEST_F(MiniMaxProviderTest, AKeyTheInternationalHostsRefuseIsTriedInChina)
{
    Testing::UsageLogCapture log;
    internationalAPI.setResponse(tokenPlanPath, answer(401, "{}"));
    // The refusal can also be inside a 200. Here the envelope's 403 counts like an HTTP 403, and
    // the good answer on the next China host is never reached.
    chinaAPI.setResponse(tokenPlanPath, answer(200, R"({"base_resp":{"status_code":403}})"));
    chinaWeb.setResponse(tokenPlanPath, answer(200, goodAnswer));
    auto provider = make();

    EXPECT_EQ(error(fetch(*provider)), UsageProviderError::needsAuth()) << "a refusal in China is final";
    EXPECT_EQ(chinaWeb.requestCount(), 0);
    // The same provider fetches again. Its region has not moved to China after the fallback, so
    // the international host is asked and refuses a second time.
    chinaAPI.setResponse(tokenPlanPath, answer(200, goodAnswer));
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
    EXPECT_EQ(internationalAPI.requestCount(), 2) << "every fetch starts with the preferred region";
    EXPECT_EQ(internationalWeb.requestCount(), 0) << "a refusal ends the international loop at once";
    EXPECT_TRUE(log.all().contains("minimax: international API hosts rejected the key, retrying china"));

    // The region is copied into the provider in make(), so the change needs a new one.
    region = MiniMaxRegion::china;
    chinaAPI.setResponse(tokenPlanPath, answer(401, "{}"));
    EXPECT_EQ(error(fetch(*make())), UsageProviderError::needsAuth());
    EXPECT_EQ(internationalAPI.requestCount(), 2) << "China has no fallback";
}

// Walks the back-off through its growth, its limit, a network failure, a restart and its reset.
TEST_F(MiniMaxProviderTest, RateLimitsBackOffEveryLaneAcrossRestarts)
{
    Testing::UsageLogCapture log;
    // Without a usable header the delay doubles with each limit in a row: 60, 120, 240, 480, and
    // then 960 held to 900. A Retry-After of 30 is below the 480 due at that step and does not
    // shorten it, and a date in the past changes nothing. The second and third answers are 200s
    // whose limit stands in the body, once nested under data and once as text.
    const struct
    {
        CannedResponse response;
        double delay;
    } steps[] = {
        {answer(429, "{}"), 60},
        {answer(200, R"({"data":{"base_resp":{"status_code":2045}}})"), 120},
        {answer(200, R"({"status_code":"429"})"), 240},
        {answer(429, "{}", QByteArray("30")), 480},
        {answer(429, "{}"), 900},
        {answer(429, "{}", QByteArray("Thu, 10 Jan 2030 00:00:00 GMT")), 900},
    };
    auto provider = make();
    for (const auto &step : steps) {
        // After each step the clock moves by exactly the delay, which ends the back-off. Otherwise
        // the next fetch would be turned away without reaching the server.
        internationalAPI.setResponse(tokenPlanPath, step.response);
        EXPECT_EQ(error(fetch(*provider)), UsageProviderError::rateLimited(step.delay));
        clock.advance(std::chrono::seconds(qint64(step.delay)));
    }
    EXPECT_TRUE(log.lines().contains("minimax: rate limited (1x), next attempt in 60s")) << log.all().toStdString();
    EXPECT_EQ(provider->consecutiveRateLimits(), 6);

    // A network failure between two rate limits leaves the count alone.
    internationalAPI.setResponse(tokenPlanPath, [] {
        CannedResponse dropped;
        dropped.delivery = CannedResponse::Delivery::dropConnection;
        return dropped;
    }());
    // Called directly because fetch() would not catch this: a dropped connection comes out as an
    // HttpError, not as a usage error.
    EXPECT_THROW(Testing::runSync(provider->fetchSnapshot({}), 30s), Async::HttpError);
    EXPECT_EQ(provider->consecutiveRateLimits(), 6);

    // The server's Retry-After, held to 900 s.
    internationalAPI.setResponse(tokenPlanPath, answer(429, "{}", QByteArray("300")));
    // A new provider starts with a count of zero, so its own delay would be 60 and the server's
    // 300 is the longer one.
    auto fresh = make();
    EXPECT_EQ(error(fetch(*fresh)), UsageProviderError::rateLimited(300));

    // Inside the back-off nothing is asked, also after a restart, and nothing is counted.
    const int before = requests();
    // 100 of the 300 seconds have passed, so 200 remain. The provider made two lines down has seen
    // no limit itself and can know this only from the shared defaults.
    clock.advance(100s);
    EXPECT_EQ(error(fetch(*fresh)), UsageProviderError::rateLimited(200));
    EXPECT_EQ(error(fetch(*make())), UsageProviderError::rateLimited(200));
    EXPECT_EQ(requests(), before);
    // Still the single real 429; the fetch that was turned away did not raise the count.
    EXPECT_EQ(fresh->consecutiveRateLimits(), 1);

    // A good reading clears both.
    clock.advance(200s);
    // 100 and 200 seconds make up the full 300, so this fetch reaches the server again.
    internationalAPI.setResponse(tokenPlanPath, answer(200, goodAnswer));
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*fresh)));
    EXPECT_EQ(fresh->consecutiveRateLimits(), 0);
    EXPECT_FALSE(defaults.contains("backoffUntil.minimax"));
    // The server asks for 2000 seconds and is held to the same limit of 900.
    internationalAPI.setResponse(tokenPlanPath, answer(429, "{}", QByteArray("2000")));
    EXPECT_EQ(error(fetch(*fresh)), UsageProviderError::rateLimited(900));
}

// Here the key is present but unusable, so the cookie decides.
TEST_F(MiniMaxProviderTest, TheCookieLaneAsksTheRemainsAddressOnce)
{
    // A key that starts with sk-api-, in capitals or not, does not count as a coding-plan key. The
    // key lane is passed over without a request.
    key = QStringLiteral("SK-API-pay-as-you-go");
    cookie = QStringLiteral("_token=abc; lang=en");
    web = std::make_shared<FakeWebLane>();
    internationalWeb.setResponse(codingPlanPath, answer(200, goodAnswer));
    auto provider = make();

    // The same answer is marked as derived when it comes through the cookie and as official when
    // it comes through the key.
    EXPECT_EQ(reading(fetch(*provider)).fidelity, Fidelity::derived);
    const Testing::ReceivedRequest request = internationalWeb.requests().first();
    EXPECT_EQ(request.header("Cookie"), "_token=abc; lang=en");
    EXPECT_EQ(request.header("Authorization"), std::nullopt);
    EXPECT_EQ(internationalAPI.requestCount(), 0);

    // One provider takes all four failures in a row, which works because none of them starts a
    // back-off. A refusal in the body or the status asks for sign-in, 405 is reported as 404, and
    // 502 keeps its number.
    const struct
    {
        CannedResponse response;
        UsageProviderError error;
    } failures[] = {
        {answer(200, R"({"base_resp":{"status_code":1004}})"), UsageProviderError::needsAuth()},
        {answer(403, "{}"), UsageProviderError::needsAuth()},
        {answer(405, "{}"), UsageProviderError::badResponse(404)},
        {answer(502, "{}"), UsageProviderError::badResponse(502)},
    };
    for (const auto &failure : failures) {
        internationalWeb.setResponse(codingPlanPath, failure.response);
        EXPECT_EQ(error(fetch(*provider)), failure.error);
    }
    EXPECT_EQ(web->fetches, 0) << "the cookie lane never falls back to the web lane";
    // A refused cookie is not tried in the other region, unlike a refused key.
    EXPECT_EQ(chinaWeb.requestCount(), 0);
}

// Runs the same answer through the key lane and the cookie lane and compares what each writes to
// the log.
TEST_F(MiniMaxProviderTest, AnswersReachTheLogAsTheirShapeOnly)
{
    // The account's figures and anything secret-looking in them stay out of the log, in both lanes.
    QByteArray leaky = goodAnswer;
    leaky.replace(R"("current_subscribe_title":"Plus")",
                  R"("current_subscribe_title":"Plus","owner":"someone@example.com","api_key":"sk-cp-leaked-0123456789")");
    // If the title were written differently in goodAnswer, replace() would change nothing, and the
    // missing secrets in the log would prove nothing.
    ASSERT_NE(leaky, goodAnswer);
    // The line may hold the size and the names of the top-level members. Names further down, such
    // as current_subscribe_title, are not listed.
    const QString shape = QStringLiteral("minimax usage answer: %1 bytes, JSON object: base_resp, data").arg(leaky.size());
    for (const bool cookieLane : {false, true}) {
        SCOPED_TRACE(cookieLane ? "cookie lane" : "key lane");
        if (cookieLane) {
            // The cookie lane is reached only without a usable key, so the key is taken away for
            // the second round.
            key.reset();
            cookie = QStringLiteral("_token=abc");
            internationalWeb.setResponse(codingPlanPath, answer(200, leaky));
        } else {
            internationalAPI.setResponse(tokenPlanPath, answer(200, leaky));
        }
        // Created anew in each round and before the fetch, so every lane is judged by its own
        // lines.
        Testing::UsageLogCapture log;
        // The plan still reaches the snapshot, so the answer was really read and not merely kept
        // from the log.
        EXPECT_EQ(reading(fetch(*make())).plan, "Plus");
        EXPECT_TRUE(log.lines(QtDebugMsg).contains(shape)) << log.all().toStdString();
        for (const char *secret : {"sk-cp-leaked-0123456789", "someone@example.com", "MiniMax-M2", "Plus"})
            EXPECT_FALSE(log.all().contains(QLatin1String(secret))) << secret;
    }
}

// Without a key or cookie the console session is asked, and its answers and failures are treated
// like those of the other lanes.
TEST_F(MiniMaxProviderTest, TheWebLaneComesLast)
{
    key.reset();
    EXPECT_EQ(error(fetch(*make())), UsageProviderError::needsAuth()) << "no key, no cookie, no web session";

    web = std::make_shared<FakeWebLane>();
    ProviderUsageDetail detail;
    detail.currency = "CNY";
    // The page sets neither an id nor a fidelity and leaves spaces around the plan. The provider
    // supplies the first two and trims " Max " to "Max", while the windows and the usage detail
    // are passed on as they are.
    web->page = [detail] {
        ProviderSnapshot page;
        LimitWindow session;
        session.id = QStringLiteral("session");
        session.usedFraction = 0.5;
        page.windows = {session};
        page.plan = QStringLiteral(" Max ");
        page.usageDetail = detail;
        return page;
    };
    auto provider = make();
    const ProviderSnapshot shown = reading(fetch(*provider));
    EXPECT_EQ(shown.id, "minimax");
    EXPECT_EQ(shown.fidelity, Fidelity::derived);
    EXPECT_EQ(shown.plan, "Max");
    EXPECT_EQ(shown.usageDetail, detail);
    EXPECT_EQ(shown.windows.first().usedFraction, 0.5);
    EXPECT_EQ(requests(), 0);

    // A 429 thrown by the web lane starts the common back-off with its first delay of 60 seconds.
    web->page = []() -> ProviderSnapshot { throw UsageProviderError::badResponse(429); };
    EXPECT_EQ(error(fetch(*provider)), UsageProviderError::rateLimited(60));
    EXPECT_EQ(provider->consecutiveRateLimits(), 1);
    // The wait has to pass first, or the next fetch would report the rate limit and never reach
    // the changed page.
    clock.advance(60s);
    web->page = []() -> ProviderSnapshot { throw UsageProviderError::needsAuth(); };
    EXPECT_EQ(error(fetch(*provider)), UsageProviderError::needsAuth());

    provider->presentSignIn();
    provider->presentAccountSwitch();
    EXPECT_EQ(web->signIns, 1);
    EXPECT_EQ(web->switches, 1);
    // The existing provider notices the new key, because its loader is called at each fetch.
    key = QStringLiteral("mm-key");
    internationalAPI.setResponse(tokenPlanPath, answer(200, goodAnswer));
    const int fetches = web->fetches;
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
    EXPECT_EQ(web->fetches, fetches) << "a key wins over a signed-in console";
}

// account() combines a saved credential with the plan from the most recent reading.
TEST_F(MiniMaxProviderTest, TheAccountCarriesTheLastReadingsPlan)
{
    // Saved in the keychain because account() goes by saved credentials. The fetches themselves
    // use the fixture's key through the loader.
    MiniMaxCredentials::storeAPIKey("saved");
    internationalAPI.setResponse(tokenPlanPath, answer(200, goodAnswer));
    auto provider = make();
    EXPECT_EQ(provider->account()->plan, std::nullopt);
    fetch(*provider);
    EXPECT_EQ(provider->account()->plan, "Plus");
    // This answer is a good reading without a plan title. The account drops "Plus" instead of
    // keeping a plan the latest reading did not confirm.
    internationalAPI.setResponse(tokenPlanPath,
                                 answer(200, R"({"model_remains":[{"current_interval_remaining_percent":10}]})"));
    fetch(*provider);
    EXPECT_EQ(provider->account()->plan, std::nullopt);
    EXPECT_EQ(provider->signInRoute(), SignInRoute::modal("MiniMax"));
}

// Checks which source names the account while the sources appear one after another.
TEST_F(MiniMaxProviderTest, WithoutAKeyOrCookieTheSignedInConsoleIsTheAccount)
{
    web = std::make_shared<FakeWebLane>();
    auto provider = make();
    EXPECT_EQ(provider->account(), std::nullopt) << "a console that is not signed in";
    // Set after the provider was made, which works because both hold the same FakeWebLane.
    web->signedIn = ProviderAccount{std::nullopt, std::nullopt, "MiniMax", QUrl("https://console.example/usage")};
    EXPECT_EQ(provider->account(), web->signedIn);
    MiniMaxCredentials::storeCookieHeader("a=1");
    EXPECT_EQ(provider->account()->manageURL->path(), "/user-center/payment/coding-plan") << "a saved credential comes first";

    // A console whose sign-in window cannot open says why, as the settings window shows it.
    EXPECT_EQ(provider->signInRoute(), SignInRoute::modal("MiniMax"));
    web->route = SignInRoute::guidance("The MiniMax sign-in window cannot open.");
    EXPECT_EQ(provider->signInRoute(), web->route);
}

// Signs out once with a working keychain and once with one that refuses.
TEST_F(MiniMaxProviderTest, SigningOutRemovesTheSavedCredentials)
{
    MiniMaxCredentials::storeAPIKey("saved-key");
    MiniMaxCredentials::storeCookieHeader("a=1");
    // This read fills the cache, so the check after signing out shows that the remembered key is
    // dropped along with the stored one.
    EXPECT_EQ(MiniMaxCredentials::cachedAPIKey(), "saved-key");
    auto provider = make();
    provider->presentSignIn(); // nothing to open without a web session
    Testing::runSync(provider->signOut());
    EXPECT_TRUE(keychain->contents().empty());
    EXPECT_EQ(MiniMaxCredentials::cachedAPIKey(), std::nullopt);

    web = std::make_shared<FakeWebLane>();
    // The key has to be saved before the keychain is made unavailable, or the save itself would
    // fail.
    MiniMaxCredentials::storeAPIKey("saved-key");
    keychain->setUnavailable(true);
    provider = make();
    // signOut() must throw here, so simply coming back from it is recorded as a failure.
    try {
        Testing::runSync(provider->signOut());
        ADD_FAILURE() << "a deletion the keychain refused went unreported";
    } catch (const MiniMaxCredentials::KeychainFailure &failure) {
        EXPECT_FALSE(failure.message().isEmpty());
    }
    // The keychain's failure is reported, but it must not keep the web session signed in.
    EXPECT_EQ(web->signOuts, 1) << "the web session is signed out all the same";
}

// As the settings window and the tray do it: through the store, the account listed on the
// main thread, and a sign-out the keychain refuses.
TEST_F(MiniMaxProviderTest, TheKeychainIsLeftToOtherThreadsAndAFailedSignOutKeepsTheReading)
{
    ASSERT_EQ(MiniMaxCredentials::storeAPIKey("saved-key").outcome, MiniMaxCredentials::StoreResult::Outcome::saved);
    MiniMaxCredentials::apiKeyCache().forget(); // as after a restart
    internationalAPI.setResponse(tokenPlanPath, answer(200, goodAnswer));
    // With true the provider gets no loaders from the test and looks up the saved key itself. The
    // keychain calls counted here are therefore its own.
    std::shared_ptr<MiniMaxProvider> provider = make(true);
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
    // The store may list the provider before its first fetch has succeeded, so an entry counts
    // only once it has a reading.
    const auto shown = [&store] {
        const QList<ProviderSnapshot> list = store.snapshots.value();
        return !list.isEmpty() && list.first().hasReading();
    };
    // Taken after the key was saved, since that call ran on this thread and would otherwise be
    // counted against the store.
    const int onMainThread = keychain->mainThreadCallCount();

    store.refresh("minimax");
    ASSERT_TRUE(Testing::pumpUntil(shown, 30s));
    EXPECT_EQ(internationalAPI.requests().last().header("Authorization"), "Bearer saved-key");
    // The summary is built on the main thread, where the keychain may not be asked, so the account
    // has to rest on what the fetch has already learnt.
    ASSERT_TRUE(store.providerSummaries().first().account) << "the fetch found the saved key";

    // Only deletion fails from here on; the saved key can still be read.
    keychain->setRemoveFailure(Keychain::serviceFailure);
    try {
        Testing::runSync(store.signOut("minimax"));
        ADD_FAILURE() << "the failed deletion went unreported";
    } catch (const SignOutError &error) {
        EXPECT_EQ(error.message(), "The saved MiniMax key or cookie could not be removed from the keyring.");
    }
    // Because the credentials are still stored, the reading and the account both stay. Clearing
    // them would show a signed-out provider that could still fetch.
    EXPECT_TRUE(shown());
    EXPECT_TRUE(store.providerSummaries().first().account);

    // With deletion working again the same call removes the reading, the account and the stored
    // item.
    keychain->setRemoveFailure(std::nullopt);
    Testing::runSync(store.signOut("minimax"));
    EXPECT_FALSE(shown());
    EXPECT_FALSE(store.providerSummaries().first().account);
    EXPECT_TRUE(keychain->contents().empty());
    EXPECT_EQ(keychain->mainThreadCallCount(), onMainThread) << "the keychain is never asked on the main thread";
    store.stop();
}

// A line break inside a credential would end its header and begin another, so neither value is
// used and the fetch stops before any request.
TEST_F(MiniMaxProviderTest, CredentialsThatWouldForgeAHeaderAreNotSent)
{
    const MiniMaxCredentials::Environment environment{{"MINIMAX_API_KEY", "mm\r\nX-Injected: 1"},
                                                      {"MINIMAX_COOKIE", "a=1\r\nX-Injected: 1"}};
    // No loaders are set, so the provider reads both values from this environment itself.
    MiniMaxProvider::Options options;
    options.region = MiniMaxRegion::international;
    options.environment = environment;
    MiniMaxProvider provider(session, UsageArchive(defaults), options, clock);
    EXPECT_EQ(error(fetch(provider)), UsageProviderError::needsAuth());
    EXPECT_EQ(requests(), 0);

    // The prefix is recognised in either case and with extra spaces. " Bearer " trims to "Bearer",
    // which has no space after it and is therefore taken as the token itself. The pay-as-you-go
    // check runs after the prefix is removed, so "Bearer sk-api-x" gives nothing.
    EXPECT_EQ(MiniMaxProvider::codingPlanToken(QString("bearer  tok ")), "tok");
    EXPECT_EQ(MiniMaxProvider::codingPlanToken(QString(" Bearer ")), "Bearer");
    EXPECT_EQ(MiniMaxProvider::codingPlanToken(QString("Bearer sk-api-x")), std::nullopt);
    EXPECT_EQ(MiniMaxProvider::codingPlanToken(QString("  ")), std::nullopt);
}

// Covers the stored region setting and the list of addresses built for a key.
TEST_F(MiniMaxProviderTest, RegionsAndTheirAddresses)
{
    // The options name no region, so the provider takes it from the standard defaults, and does so
    // at each region() call: one provider follows all three changes.
    UserDefaults &standard = UserDefaults::standard();
    MiniMaxProvider::Options options;
    MiniMaxProvider provider(session, UsageArchive(defaults), options, clock);
    // Only the exact text "china" selects China; another spelling or an empty value falls back to
    // international.
    for (const auto &[stored, expected] : {std::pair{"China", MiniMaxRegion::international},
                                           std::pair{"china", MiniMaxRegion::china},
                                           std::pair{"", MiniMaxRegion::international}}) {
        standard.set("minimaxRegion", QString::fromLatin1(stored));
        EXPECT_EQ(provider.region(), expected) << stored;
    }
    // The standard defaults are shared by the whole process, so the entry is removed before other
    // tests can see it.
    standard.remove("minimaxRegion");

    for (const MiniMaxRegion region : {MiniMaxRegion::international, MiniMaxRegion::china}) {
        const MiniMaxProvider::Addresses hosts = MiniMaxProvider::defaultAddresses(region);
        const QList<QUrl> urls = MiniMaxProvider::apiKeyRemainsURLs(hosts);
        // The order is the token-plan path on the API host, the same path on the web host and then
        // the coding-plan path on the API host.
        ASSERT_EQ(urls.size(), 3);
        EXPECT_EQ(urls[0].host(), hosts.apiBase.host());
        EXPECT_EQ(urls[0].path(), tokenPlanPath);
        EXPECT_EQ(urls[1].host(), hosts.remainsURL.host());
        EXPECT_EQ(urls[1].path(), tokenPlanPath);
        EXPECT_EQ(urls[2].host(), hosts.apiBase.host());
        EXPECT_EQ(urls[2].path(), codingPlanPath);
        EXPECT_EQ(urls[0].scheme(), "https");
    }
    // With one host for both roles the first two addresses are the same, so three entries shrink
    // to two and no request is sent twice.
    const MiniMaxProvider::Addresses same{QUrl("https://one.example"), QUrl("https://one.example/x")};
    EXPECT_EQ(MiniMaxProvider::apiKeyRemainsURLs(same).size(), 2) << "an address is listed once";
}

} // namespace MiniMaxProviderTests
