/*
 * Runs the MiniMax web-session site against a console faked on a loopback server, first piece by
 * piece and then through the whole provider. The site tests check its fixed settings and its parse
 * step, then run its usage script and sign-in probe in a page that holds the console's cookie and
 * token. The later tests sign in through the provider's window and read snapshots over the same
 * session. The session cookie decides which answer the fake gives, and the windows' used fractions
 * show which console's numbers came through.
 */
#include "Providers/MiniMax/MiniMaxProvider.h"
#include "Providers/MiniMax/MiniMaxSite.h"
#include "Providers/MiniMax/MiniMaxUsage.h"

#include "Platform/InMemoryKeychain.h"
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace MiniMaxSiteTests {

using WebSessionTesting::ScriptPage;
using Testing::CannedResponse;
using Testing::ReceivedRequest;

namespace {

const QByteArray remainsPath = "/v1/api/openplatform/coding_plan/remains";
const QByteArray signedOutAnswer = R"({"base_resp":{"status_code":1004,"status_msg":"cookie is missing, log in again"}})";

// A remains answer with `used` of the five-hour window's 1,500 requests used.
QByteArray remainsAnswer(int used)
{
    // The "usage_count" field carries the requests left, so used = 300 writes 1200 and must parse
    // to a used fraction of 300 / 1500 = 0.2. The weekly percentage also counts what remains, and
    // it gives the parser a second window.
    return QStringLiteral(R"({"base_resp":{"status_code":0,"status_msg":"success"},"data":{"current_subscribe_title":"Plus",)"
                          R"("model_remains":[{"model_name":"MiniMax-M2","current_interval_total_count":1500,)"
                          R"("current_interval_usage_count":%1,"current_weekly_remaining_percent":75}]}})")
        .arg(1500 - used) // the service counts what is left
        .toUtf8();
}

// A MiniMax console on 127.0.0.1 that serves the remains address too. "/signin?as=<name>"
// sets the session cookie and the page's "access_token" item "tok-<name>", then goes on to
// "/usage"; the remains answer `remains` to a session and the service's 1004 otherwise, unless
// a test forces an answer.
class FakeMiniMax
{
public:
    // The default of 1,200 used requests reads back as 1200 / 1500 = 0.8.
    explicit FakeMiniMax(int used = 1200)
        : remains(remainsAnswer(used))
    {
        server.setHandler("/", [](const ReceivedRequest &) { return WebSessionTesting::html("MiniMax Platform"); });
        server.setHandler("/usage", [](const ReceivedRequest &) { return WebSessionTesting::html("Usage"); });
        // The cookie comes with the response and the token is stored before the page moves on, so
        // a page that has reached "/usage" from here has both. The name goes into the script and
        // the cookie as it is, so it has to be a plain word.
        server.setHandler("/signin", [](const ReceivedRequest &request) {
            const QByteArray name = WebSessionTesting::queryItem(request, QStringLiteral("as")).toUtf8();
            return WebSessionTesting::html("<script>localStorage.setItem('access_token', 'tok-" + name
                                               + "'); location.replace('/usage');</script>",
                                           {{"Set-Cookie", "session=" + name + "; Path=/"}});
        });
        // The handler looks at the object's fields on each request, so a test can change the
        // answer between two runs of a script without reloading the page.
        server.setHandler(remainsPath, [this](const ReceivedRequest &request) {
            if (forced)
                return *forced;
            const std::optional<QByteArray> session = WebSessionTesting::cookie(request, "session");
            // An empty session cookie counts as signed out. The signed-out answer also has HTTP
            // status 200, so only the code in its body tells the two apart.
            return CannedResponse::json(200, session && !session->isEmpty() ? remains : signedOutAnswer);
        });
    }

    // Both addresses lie on one server, which makes the script's request same-origin, so the
    // browser sends the session cookie with it.
    MiniMaxConsole console() const { return MiniMaxConsole{server.url("/"), server.url(QString::fromLatin1(remainsPath))}; }
    WebSessionSite site() const { return Sites::minimax(console()); }
    int remainsRequests() const { return WebSessionTesting::requestCount(server, remainsPath); }

    Testing::LoopbackHttpServer server;
    QByteArray remains;
    // Once set, this answer wins over the session check for every later remains request, until a
    // test replaces it.
    std::optional<CannedResponse> forced;
};

QJsonObject object(const QString &json)
{
    // Text that is not a JSON object gives an empty object here. A broken script result then shows
    // up as status 0 and an empty body, and fails the expectations.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString sha256(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// The failure of a step that must fail.
std::string failureOf(const std::function<void()> &step)
{
    // Only UsageProviderError becomes text; any other exception passes through and fails the test.
    // "no failure" matches none of the expected messages, so a step that wrongly succeeds is
    // reported too.
    try {
        step();
    } catch (const UsageProviderError &error) {
        return error.what();
    }
    return "no failure";
}

}

TEST(MiniMaxSite, EachRegionHasItsOwnConsoleAndRemainsAddress)
{
    const WebSessionSite international = Sites::minimax(MiniMaxRegion::international);
    const WebSessionSite china = Sites::minimax(MiniMaxRegion::china);
    for (const auto &[region, site] : {std::pair{MiniMaxRegion::international, international}, std::pair{MiniMaxRegion::china, china}}) {
        SCOPED_TRACE(site.origin.toString().toStdString());
        EXPECT_EQ(site.id, "minimax");
        EXPECT_EQ(site.displayName, "MiniMax");
        EXPECT_EQ(site.glyph, ProviderGlyph::minimax);
        EXPECT_EQ(site.origin, platformOrigin(region));
        EXPECT_EQ(site.fidelity, Fidelity::derived);
        EXPECT_EQ(site.associatedHosts, QStringList{remainsURL(region).host()});
        EXPECT_FALSE(site.pollsDuringSignIn);
        EXPECT_EQ(site.managePath, "usage");
        EXPECT_EQ(site.headlineID, std::nullopt);
        EXPECT_EQ(site.weeklyID, std::nullopt);
        EXPECT_FALSE(site.detailParse);
        // The quotes are part of the search, so the script must hold exactly this address as a
        // string; a longer address that merely starts with it would not match.
        const QString address = QLatin1Char('"') + remainsURL(region).toString() + QLatin1Char('"');
        EXPECT_TRUE(site.script.contains(address));
        ASSERT_TRUE(site.authProbeScript);
        EXPECT_TRUE(site.authProbeScript->contains(address));
    }
    EXPECT_NE(international.origin.host(), china.origin.host());
    EXPECT_NE(international.associatedHosts, china.associatedHosts);

    // "/remains" is a relative URL with an empty host. The list must stay empty instead of gaining
    // an empty entry.
    EXPECT_EQ(Sites::minimax(MiniMaxConsole{QUrl("https://console.example"), QUrl("/remains")}).associatedHosts, QStringList())
        << "a remains address without a host adds no host";
}

TEST(MiniMaxSite, TheParseStepGivesTheRemainsWindowsOnly)
{
    // A fixed time goes to both parse calls, so their windows can be compared for equality.
    const QDateTime now(QDate(2030, 1, 10), QTime(12, 0), QTimeZone::utc());
    const WebSessionSite site = Sites::minimax(MiniMaxRegion::international);
    const QList<LimitWindow> windows = site.parse(QString::fromUtf8(remainsAnswer(300)), now);
    EXPECT_EQ(windows, MiniMaxUsage::parse(remainsAnswer(300), now).windows);
    ASSERT_EQ(windows.size(), 2);
    // A missing fraction becomes -1, which fails the comparison instead of reading an empty
    // optional.
    EXPECT_DOUBLE_EQ(windows[0].usedFraction.value_or(-1), 0.2);
    EXPECT_EQ(failureOf([&] { site.parse(QString::fromUtf8(signedOutAnswer), now); }), "needs sign-in");
    EXPECT_EQ(failureOf([&] { site.parse(QStringLiteral("<html>"), now); }), "HTTP 0");
}

TEST(MiniMaxSite, TheUsageScriptReadsTheRemainsWithThePagesSession)
{
    FakeMiniMax console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/signin?as=alice")));
    const QString script = console.site().script;

    const QJsonObject answer = object(page.run(script).value.toString());
    EXPECT_EQ(answer.value("status").toInt(), 200);
    EXPECT_EQ(answer.value("body").toString(), QString::fromUtf8(console.remains));
    // The fake saw the page's own cookie, which shows that the script asked as the signed-in user.
    const ReceivedRequest request = WebSessionTesting::lastRequest(console.server, remainsPath);
    EXPECT_EQ(WebSessionTesting::cookie(request, "session"), "alice");
    EXPECT_EQ(request.header("Accept"), "application/json");

    // The service's 1004 means signed out, at the top or inside "data"; the body goes on as it came.
    const struct
    {
        CannedResponse remains;
        // The status the script reports, which can differ from the HTTP one. Code 1004, as a
        // number or as text, turns 200 and even 429 into 401. In the third case the code at the
        // top, 2045, takes precedence over the 1004 inside "data", so 200 stays.
        int status;
    } cases[] = {
        {CannedResponse::json(200, R"({"base_resp":{"status_code":1004}})"), 401},
        {CannedResponse::json(200, R"({"data":{"base_resp":{"status_code":"1004"}}})"), 401},
        {CannedResponse::json(200, R"({"base_resp":{"status_code":2045},"data":{"base_resp":{"status_code":1004}}})"), 200},
        {CannedResponse::json(200, R"({"base_resp":{"status_code":0}})"), 200},
        {CannedResponse::text(200, "<html>maintenance</html>"), 200},
        {CannedResponse::json(403, "{}"), 403},
        {CannedResponse::json(429, R"({"base_resp":{"status_code":1004}})"), 401},
        {CannedResponse::json(502, "{}"), 502},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remains.body.toStdString());
        console.forced = c.remains;
        const QJsonObject forced = object(page.run(script).value.toString());
        EXPECT_EQ(forced.value("status").toInt(), c.status);
        EXPECT_EQ(forced.value("body").toString(), QString::fromUtf8(c.remains.body));
    }
}

TEST(MiniMaxSite, TheProbeNamesTheSessionByItsTokensDigest)
{
    FakeMiniMax console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    const QString probe = *console.site().authProbeScript;
    const auto probed = [&] { return WebSessionProvider::authenticationState(page.run(probe)); };
    using State = WebSessionProvider::AuthenticationState;

    // The raw text is compared because a signed-out answer has no "fingerprint" key at all, while
    // a signed-in one without a token has it as null.
    EXPECT_EQ(page.run(probe).value.toString(), R"({"authenticated":false})") << "the service's 1004";
    ASSERT_TRUE(page.open(console.server.url("/signin?as=alice")));
    EXPECT_EQ(probed(), (State{true, sha256("tok-alice")}));
    // The cookie stays when the token goes: the session is still authenticated but can no longer
    // be named.
    ASSERT_TRUE(page.run(QStringLiteral("localStorage.removeItem('access_token');")).ok);
    EXPECT_EQ(page.run(probe).value.toString(), R"({"authenticated":true,"fingerprint":null})");
    // An empty token counts as no token. Hashing it would give every such session the same
    // fingerprint.
    ASSERT_TRUE(page.run(QStringLiteral("localStorage.setItem('access_token', '');")).ok);
    EXPECT_EQ(probed(), (State{true, std::nullopt}));
    console.forced = CannedResponse::json(500, "{}");
    EXPECT_EQ(probed(), (State{false, std::nullopt}));
    // This has to come last, since no request can be answered once the server is closed.
    console.server.close(); // a network failure
    EXPECT_EQ(probed(), (State{false, std::nullopt}));
}

namespace {
// The MiniMax provider over a web session of the MiniMax console, with no key or cookie
// anywhere.
class MiniMaxWebLaneTest : public WebSessionProviderTest
{
protected:
    // The caches are reached through static functions, so an entry could last from one test to the
    // next. Members are built before this body runs, so the in-memory keychain is already in
    // place.
    MiniMaxWebLaneTest()
    {
        MiniMaxCredentials::apiKeyCache().forget();
        MiniMaxCredentials::cookieCache().forget();
    }

    std::unique_ptr<MiniMaxProvider> minimax(std::shared_ptr<WebSessionProvider> web)
    {
        MiniMaxProvider::Options options;
        options.region = MiniMaxRegion::international;
        options.environment = MiniMaxCredentials::Environment();
        options.web = std::move(web);
        return std::make_unique<MiniMaxProvider>(http, UsageArchive(defaults), options);
    }

    // The user signs in on the console in the sign-in window and closes it: this console is
    // not polled, closing decides.
    static void signInAndClose(MiniMaxProvider &provider, WebSessionProvider &web, FakeMiniMax &on, const char *name)
    {
        // The order matters: closing the window triggers the sign-in check, so the page must first
        // have reached "/usage" with its cookie and token set. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        provider.presentSignIn();
        ASSERT_TRUE(web.signInWindow());
        browse(web, on.server.url(QStringLiteral("/signin?as=") + QString::fromLatin1(name)));
        ASSERT_TRUE(Testing::pumpUntil([&] { return web.webView()->url().path() == "/usage" && web.webView()->isSettled(); }));
        dynamic_cast<QWidget *>(web.signInWindow())->close();
        ASSERT_TRUE(Testing::pumpUntil([&] { return web.isSignedIn(); }));
    }

    static ProviderSnapshot read(MiniMaxProvider &provider)
    {
        return Testing::runSync(provider.fetchSnapshot({}), std::chrono::seconds(30));
    }

    static std::string fetchFailure(MiniMaxProvider &provider)
    {
        return MiniMaxSiteTests::failureOf([&] { read(provider); });
    }

    Keychain::ScopedBackend keychain{std::make_shared<InMemoryKeychain>()};
    Async::HttpSession http;
};
}

TEST_F(MiniMaxWebLaneTest, WithoutAKeyOrCookieTheSignedInConsoleIsRead)
{
    FakeMiniMax console;
    const std::shared_ptr<WebSessionProvider> web = provider(console.site());
    int authenticated = 0;
    web->onAuthenticated = [&] { ++authenticated; };
    const auto p = minimax(web);

    EXPECT_EQ(fetchFailure(*p), "needs sign-in");
    // The failed read above must not have created a web view.
    EXPECT_EQ(web->webView(), nullptr) << "no browser engine before a sign-in";
    EXPECT_EQ(p->account(), std::nullopt);

    signInAndClose(*p, *web, console, "alice");
    EXPECT_EQ(authenticated, 1);
    EXPECT_EQ(web->lastAuthFingerprint(), sha256("tok-alice"));

    const ProviderSnapshot shown = read(*p);
    EXPECT_EQ(shown.id, "minimax");
    EXPECT_EQ(shown.fidelity, Fidelity::derived);
    // The site itself names no headline or weekly window, so these ids come from the provider.
    EXPECT_EQ(shown.headlineID, "session");
    EXPECT_EQ(shown.weeklyID, "weekly");
    // The console's answer does hold the title "Plus", but the site's parse step returns a list of
    // windows and has no place for it.
    EXPECT_EQ(shown.plan, std::nullopt) << "the page's reading carries windows only";
    ASSERT_EQ(shown.windows.size(), 2);
    EXPECT_DOUBLE_EQ(shown.windows[0].usedFraction.value_or(-1), 0.8);
    EXPECT_EQ(p->account(), (ProviderAccount{std::nullopt, std::nullopt, "MiniMax", console.server.url("/usage")}));

    // The console ends the session.
    console.forced = CannedResponse::json(200, signedOutAnswer);
    EXPECT_EQ(fetchFailure(*p), "needs sign-in");
    // A read answered with 1004 also ends the session's signed-in state, not just that one fetch.
    EXPECT_FALSE(web->isSignedIn());
}

// The application hands the session the new region's site, then refreshes MiniMax.
TEST_F(MiniMaxWebLaneTest, ARegionChangeLoadsTheNewRegionsConsole)
{
    // The two consoles differ in usage, 300 / 1500 = 0.2 against 600 / 1500 = 0.4, so the fraction
    // tells which one was read.
    FakeMiniMax first(300);
    FakeMiniMax second(600);
    const std::shared_ptr<WebSessionProvider> web = provider(first.site());
    const auto p = minimax(web);
    signInAndClose(*p, *web, first, "alice");
    EXPECT_DOUBLE_EQ(read(*p).windows[0].usedFraction.value_or(-1), 0.2);
    // Signing in and reading may take several requests, so the count is kept as a baseline instead
    // of being compared with a fixed number.
    const int firstRequests = first.remainsRequests();

    web->replaceSite(second.site());
    EXPECT_FALSE(web->isLoaded());
    EXPECT_DOUBLE_EQ(read(*p).windows[0].usedFraction.value_or(-1), 0.4);
    EXPECT_TRUE(WebSessionProvider::matchesOrigin(web->webView()->url(), second.server.url("/")));
    EXPECT_EQ(first.remainsRequests(), firstRequests);
    // One read after the change costs exactly one remains request, with no extra probe beforehand.
    EXPECT_EQ(second.remainsRequests(), 1);
    EXPECT_EQ(web->account()->manageURL, second.server.url("/usage"));
}

} // namespace MiniMaxSiteTests
