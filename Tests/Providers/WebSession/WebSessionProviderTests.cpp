#include "TestSupport/UsageLogCapture.h"
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QJsonArray>

namespace WebSessionProviderTests {

using WebSessionTesting::FakeConsole;

// The pure rules.

TEST(WebSessionProviderRules, SameOriginNeedsSchemeHostAndEffectivePort)
{
    const QUrl origin("https://platform.example.com/");
    const struct
    {
        const char *url;
        bool matches;
    } cases[] = {
        {"https://platform.example.com/usage?x=1", true},
        {"https://PLATFORM.Example.com:443/", true},
        {"HTTPS://platform.example.com", true},
        {"https://platform.example.com:8443/", false},
        {"http://platform.example.com/", false},
        {"https://other.example.com/", false},
        {"/relative/path", false},
        {"about:blank", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebSessionProvider::matchesOrigin(QUrl(c.url), origin), c.matches) << c.url;
    EXPECT_FALSE(WebSessionProvider::matchesOrigin(std::nullopt, origin));
    EXPECT_TRUE(WebSessionProvider::matchesOrigin(QUrl("http://127.0.0.1:80/a"), QUrl("http://127.0.0.1/")));
    // Two ports absent on both sides count as equal; one absent differs from any number.
    EXPECT_TRUE(WebSessionProvider::matchesOrigin(QUrl("ftp://host/a"), QUrl("ftp://host/")));
    EXPECT_FALSE(WebSessionProvider::matchesOrigin(QUrl("ftp://host:21/a"), QUrl("ftp://host/")));
}

TEST(WebSessionProviderRules, WebsiteDataHostsStartWithTheOriginLowerCasedOnce)
{
    WebSessionSite site;
    site.origin = QUrl("https://Console.Example.com/");
    site.associatedHosts = {"home.example.com", "CONSOLE.example.com", "", "Account.example.net", "home.example.com"};
    EXPECT_EQ(WebSessionProvider::websiteDataHosts(site),
              (QStringList{"console.example.com", "home.example.com", "account.example.net"}));
    site.origin = QUrl("about:blank");
    site.associatedHosts.clear();
    EXPECT_TRUE(WebSessionProvider::websiteDataHosts(site).isEmpty());
}

TEST(WebSessionProviderRules, ProbeValuesBecomeReadingsOrNothing)
{
    using State = WebSessionProvider::AuthenticationState;
    const auto read = [](bool ok, QJsonValue value) {
        return WebSessionProvider::authenticationState(WebSessionPage::Result{ok, value, {}});
    };
    EXPECT_EQ(read(true, true), (State{true, std::nullopt}));
    EXPECT_EQ(read(true, false), (State{false, std::nullopt}));
    EXPECT_EQ(read(true, QStringLiteral(R"({"authenticated":true,"fingerprint":"ab12"})")), (State{true, QStringLiteral("ab12")}));
    EXPECT_EQ(read(true, QStringLiteral(R"({"authenticated":true,"fingerprint":null})")), (State{true, std::nullopt}));
    EXPECT_EQ(read(true, QStringLiteral(R"({"authenticated":false})")), (State{false, std::nullopt}));
    EXPECT_EQ(read(true, QStringLiteral("{}")), std::nullopt);
    EXPECT_EQ(read(true, QStringLiteral(R"({"authenticated":"true"})")), std::nullopt);
    EXPECT_EQ(read(true, QStringLiteral("true")), std::nullopt);
    EXPECT_EQ(read(true, QJsonValue::Null), std::nullopt);
    EXPECT_EQ(read(true, QJsonObject{{"authenticated", true}}), std::nullopt);
    EXPECT_EQ(read(false, true), std::nullopt);
}

TEST(WebSessionProviderRules, RecordedAddressesReachTheLogWithoutQueriesOrFragments)
{
    EXPECT_EQ(WebSessionProvider::redactedForLog({"https://user:secret@api.example.com/v1/usage?token=abc#frag",
                                                  "https://api.example.com/v1/usage?token=def", "/api/list?page=2",
                                                  "/api/item#part", "/api/plain"}),
              (QStringList{"/api/item", "/api/list", "/api/plain", "https://api.example.com/v1/usage"}));
}

TEST(WebSessionProviderRules, OnlyALoopbackOriginIsTakenFromTheEnvironment)
{
    EXPECT_EQ(WebSessionSite::loopbackOrigin("http://127.0.0.1:8123/"), QUrl("http://127.0.0.1:8123/"));
    EXPECT_EQ(WebSessionSite::loopbackOrigin(" http://localhost:9000/x?y#z "), QUrl("http://localhost:9000/x"));
    EXPECT_EQ(WebSessionSite::loopbackOrigin("http://[::1]:9000/"), QUrl("http://[::1]:9000/"));
    for (const char *refused : {"https://platform.deepseek.com/", "http://127.0.0.1.example.com/", "file:///tmp/x",
                                "http://user:pw@127.0.0.1/", "http://10.0.0.1/", "127.0.0.1:80", ""})
        EXPECT_EQ(WebSessionSite::loopbackOrigin(refused), std::nullopt) << refused;
}

// Fetching.

TEST_F(WebSessionProviderTest, SignedOutFetchFailsAtOnceWithoutStartingTheEngine)
{
    auto p = provider(consoleSite(console.origin()));
    EXPECT_EQ(describe(failureOf(*p)), "needs sign-in");
    EXPECT_EQ(p->webView(), nullptr);
    EXPECT_EQ(p->account(), std::nullopt);
    EXPECT_EQ(p->signInRoute(), SignInRoute::modal("Console"));
    EXPECT_EQ(console.server.requestCount(), 0);
}

TEST_F(WebSessionProviderTest, AFetchReadsTheSignedInPageAndKeepsItOpen)
{
    auto p = provider(consoleSite(console.origin()));
    signIn(*p, console, "alice");
    const int homeLoads = console.count("/");

    const ProviderSnapshot first = fetch(*p);
    EXPECT_EQ(first.id, "console");
    EXPECT_EQ(first.displayName, "Console");
    EXPECT_EQ(first.glyph, ProviderGlyph::deepseek);
    EXPECT_EQ(first.fidelity, Fidelity::derived);
    EXPECT_EQ(first.status, ProviderStatus::ok());
    ASSERT_EQ(first.windows.size(), 1);
    EXPECT_EQ(first.windows[0].usedFraction, 0.25);
    EXPECT_EQ(first.headlineID, "session");
    EXPECT_EQ(first.weeklyID, std::nullopt);
    EXPECT_EQ(first.usageDetail, std::nullopt);
    EXPECT_TRUE(p->isLoaded());
    EXPECT_EQ(fetch(*p), first);
    // The origin was loaded once after the sign-in, then reused.
    EXPECT_EQ(console.count("/"), homeLoads + 1);
    EXPECT_EQ(console.count("/usage"), 2);

    const std::optional<ProviderAccount> account = p->account();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->source, "Console");
    EXPECT_EQ(account->label, std::nullopt);
    EXPECT_EQ(account->manageURL, console.server.url("/usage"));
}

TEST_F(WebSessionProviderTest, EachKindOfAnswerHasItsOutcome)
{
    auto p = provider(consoleSite(console.origin()));
    const auto answering = [this](const QString &script) {
        WebSessionSite site = consoleSite(console.origin());
        site.script = script;
        return site;
    };
    ProviderUsageDetail detail;
    detail.currency = QStringLiteral("CNY");
    const struct
    {
        const char *script;
        std::string outcome; // a failure's text, or "ok"
        bool keepsSignedIn;
        const char *logged; // the warning line after the id, or ""
        bool withDetail = false;
    } cases[] = {
        {"return JSON.stringify({ status: 200, body: '{\"used\":0.5}' });", "ok", true, ""},
        {"return JSON.stringify({ status: 204, body: '{\"used\":0}' });", "ok", true, ""},
        {"return JSON.stringify({ status: 200, body: '{\"used\":0.5}' });", "ok", true, "", true},
        {"return JSON.stringify({ status: 302, body: '' });", "HTTP 302", true, ""},
        {"return JSON.stringify({ status: 500, body: 'oops' });", "HTTP 500", true, ""},
        {"return JSON.stringify({ status: 401, body: '' });", "needs sign-in", false, ""},
        {"return JSON.stringify({ status: 403, body: '' });", "needs sign-in", false, ""},
        {"return JSON.stringify({ status: 1004, body: '' });", "needs sign-in", false, ""},
        {"return JSON.stringify({ status: 200, body: 'signed-out' });", "needs sign-in", false, ""},
        {"return JSON.stringify({ status: 200, body: 'quota table missing' });", "quota table missing", true, ""},
        {"return 'not json';", "HTTP 0", true, " response unreadable: 8 bytes, not JSON"},
        {"return { status: 200, body: '' };", "HTTP 0", true, " response unreadable: 24 bytes, JSON object: body, status"},
        {"return JSON.stringify({ status: '200', body: '' });", "HTTP 0", true, " response unreadable: 26 bytes, JSON object: status, body"},
        {"return JSON.stringify({ status: 200 });", "HTTP 0", true, " response unreadable: 14 bytes, JSON object: status"},
        {"return JSON.stringify({ status: 200.5, body: '' });", "HTTP 0", true, " response unreadable: 26 bytes, JSON object: status, body"},
        {"return 42;", "HTTP 0", true, " response unreadable: 2 bytes, JSON number"},
        {"throw new Error('console moved');", "HTTP 0", true, " fetch script failed: console moved"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        WebSessionSite site = answering(QString::fromUtf8(c.script));
        if (c.withDetail)
            site.detailParse = [detail](const QString &) { return std::optional<ProviderUsageDetail>(detail); };
        p->replaceSite(site);
        defaults.set(QStringLiteral("console.signedIn"), true);
        Testing::UsageLogCapture log;
        const std::exception_ptr failure = failureOf(*p);
        EXPECT_EQ(failure ? describe(failure) : "ok", c.outcome);
        EXPECT_EQ(flag(), c.keepsSignedIn);
        const QStringList warnings = log.lines(QtWarningMsg);
        if (*c.logged) {
            EXPECT_EQ(warnings, QStringList{QStringLiteral("console") + QString::fromUtf8(c.logged)});
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        }
        if (!failure) {
            EXPECT_EQ(fetch(*p).usageDetail, c.withDetail ? std::optional<ProviderUsageDetail>(detail) : std::nullopt);
        }
    }
}

TEST_F(WebSessionProviderTest, AnswersReachTheLogAsTheirShapeOnly)
{
    const QString body = QStringLiteral("{\"used\":0.1,\"owner@example.com\":1,\"token\":\"sk-web-secret-4242\",\"pad\":\"")
        + QString(3000, QLatin1Char('x')) + QStringLiteral("\"}");
    const QString script =
        QStringLiteral("return JSON.stringify({ status: 200, body: '%1', probes: 'sk-probe-secret'.repeat(200) });").arg(body);
    for (const QString &id : {QStringLiteral("console"), QStringLiteral("deepseek"), QStringLiteral("qianwenai")}) {
        SCOPED_TRACE(id.toStdString());
        WebSessionSite site = consoleSite(console.origin(), id);
        site.script = script;
        auto p = provider(site);
        defaults.set(id + QStringLiteral(".signedIn"), true);
        Testing::UsageLogCapture log;
        fetch(*p);
        EXPECT_EQ(log.lines(QtInfoMsg),
                  (QStringList{id + QStringLiteral(" usage answer (status 200): %1 bytes, JSON object: used, token, pad (+1 more)")
                                        .arg(body.toUtf8().size()),
                               id + QStringLiteral(" probes: 3000 bytes, not JSON")}));
        for (const char *secret : {"sk-web-secret-4242", "owner@example.com", "sk-probe-secret", "xxxx"})
            EXPECT_FALSE(log.all().contains(QLatin1String(secret))) << secret;
    }
}

TEST_F(WebSessionProviderTest, APageThatNeverSettlesOnTheOriginFailsAfterFortyChecks)
{
    // Forty checks, a quarter of a second apart, as in the application.
    const auto checkAll = [this](Testing::CannedResponse home, const std::function<bool(WebSessionPage &)> &settled) {
        console.server.setResponse("/", home);
        Async::ManualClock clock;
        WebSessionProvider::Environment e = environment(&clock);
        e.timing = WebSessionProvider::Timing();
        WebSessionProvider p(consoleSite(console.origin()), e);
        defaults.set(QStringLiteral("console.signedIn"), true);
        Testing::UsageLogCapture log;
        Async::SharedTask<ProviderSnapshot> fetching = Async::share(p.fetchSnapshot({}));
        ASSERT_TRUE(Testing::pumpUntil([&] { return p.webView() && settled(*p.webView()); }));
        for (int check = 1; check < 40; ++check)
            clock.advance(std::chrono::milliseconds(250));
        Testing::drain();
        EXPECT_FALSE(fetching.isDone());
        clock.advance(std::chrono::milliseconds(250));
        ASSERT_TRUE(fetching.isDone());
        EXPECT_EQ(describe(fetching.exception()), "HTTP 0");
        EXPECT_EQ(log.lines(QtWarningMsg), QStringList{"console page never reached a same-origin state"});
        EXPECT_FALSE(p.isLoaded());
    };
    {
        SCOPED_TRACE("keeps loading");
        checkAll(Testing::CannedResponse::silent(), [](WebSessionPage &page) { return page.isLoading(); });
    }
    {
        SCOPED_TRACE("lands on another origin");
        const QByteArray away = "http://localhost:" + QByteArray::number(console.server.port()) + "/console";
        checkAll(Testing::CannedResponse::redirect(302, away),
                 [](WebSessionPage &page) { return page.url().host() == "localhost" && !page.isLoading(); });
    }
}

TEST_F(WebSessionProviderTest, ACancelledWaitForThePageEndsTheFetch)
{
    console.server.setResponse("/", Testing::CannedResponse::silent());
    Async::ManualClock clock;
    auto p = provider(consoleSite(console.origin()), &clock);
    defaults.set(QStringLiteral("console.signedIn"), true);
    Async::CancellationSource cancellation;
    Async::SharedTask<ProviderSnapshot> fetching = Async::share(p->fetchSnapshot(cancellation.token()));
    clock.advance(std::chrono::milliseconds(50));
    EXPECT_FALSE(fetching.isDone());
    cancellation.cancel();
    ASSERT_TRUE(fetching.isDone());
    EXPECT_THROW(fetching.result(), Async::Cancelled);
}

TEST_F(WebSessionProviderTest, ASiteOfAnotherIdIsRefused)
{
    auto p = provider(consoleSite(console.origin()));
    p->setLoaded(true);
    p->replaceSite(consoleSite(QUrl("http://127.0.0.1:1/"), QStringLiteral("other")));
    EXPECT_EQ(p->site().origin, console.origin());
    EXPECT_TRUE(p->isLoaded());
    p->replaceSite(consoleSite(QUrl("http://127.0.0.1:1/")));
    EXPECT_EQ(p->site().origin, QUrl("http://127.0.0.1:1/"));
    EXPECT_FALSE(p->isLoaded());
}

TEST_F(WebSessionProviderTest, TheCallRecorderListsWhatThePageRequestedWithoutAssets)
{
    console.server.setHandler("/busy", [](const Testing::ReceivedRequest &) {
        return WebSessionTesting::html("<script src=\"/app.js\"></script><script>"
                                       "fetch('/api/list?page=1'); fetch('/api/list?page=1');"
                                       "fetch(new Request('/api/list?page=1'));"
                                       "fetch('/chunk.js'); fetch('/theme.css'); fetch('/font.woff2');"
                                       "fetch('/_next/static/build/manifest'); fetch('data:text/plain,hello');"
                                       "const x = new XMLHttpRequest(); x.open('GET', '/api/xhr'); x.send();"
                                       "</script>");
    });
    console.server.setResponse("/app.js", Testing::CannedResponse::text(200, "fetch('/api/from-script');"));
    Async::ManualClock clock;
    auto p = provider(consoleSite(console.origin()), &clock);
    p->setLoaded(true);
    Async::SharedTask<QStringList> recording = Async::share(p->recordCalls(console.server.url("/busy"), std::chrono::seconds(8)));
    // The page settles before the eight seconds are up.
    ASSERT_TRUE(Testing::pumpUntil([&] { return console.count("/api/xhr") == 1 && console.count("/api/from-script") == 1; }));
    clock.advance(std::chrono::seconds(8));
    const QStringList calls = Testing::runSync(recording);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(console.server.port());
    EXPECT_EQ(calls, (QStringList{"/api/from-script", "/api/list?page=1", "/api/xhr", base + "/api/list?page=1"}));
    EXPECT_FALSE(p->isLoaded());
    EXPECT_EQ(WebSessionProvider::redactedForLog(calls), (QStringList{"/api/from-script", "/api/list", "/api/xhr", base + "/api/list"}));
}

} // namespace WebSessionProviderTests
