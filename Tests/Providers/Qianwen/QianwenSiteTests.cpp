/*
 * Runs the site's page scripts in a scripted web page against a fake console, then takes the whole
 * provider from sign-in to reading. The usage script first asks the home host for a security
 * token; only a signed-in page gets one, and it is then posted to the data gateway with the query.
 * The script returns a JSON string with a status and a body, and turns known signed-out markers
 * into 401. The fake reads its settings on each request, so a test can change an answer while the
 * page stays signed in.
 */
#include "Providers/Qianwen/QianwenSite.h"
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace QianwenSiteTests {

using WebSessionTesting::ScriptPage;
using Testing::CannedResponse;
using Testing::ReceivedRequest;

namespace {
// The plan sits three "data" levels down, below "DataV2". The share arrives as the text "0.4" and
// agrees with the amounts: 600 of 1000 left means 400 used.
const QByteArray planAnswer =
    R"({"code":"200","successResponse":true,"data":{"success":true,"DataV2":{"data":{"data":)"
    R"({"per1WeekPercentage":"0.4","totalCredits":1000,"remainingCredits":600}}}}})";

// A QianwenAI console on 127.0.0.1, serving its home and data gateway hosts too: the home host
// hands a signed-in page the security token "sec-<name>"; the gateway answers what a test sets.
class FakeQianwen
{
public:
    FakeQianwen()
    {
        server.setHandler("/", [](const ReceivedRequest &) { return WebSessionTesting::html("QianwenAI"); });
        server.setHandler("/console", [](const ReceivedRequest &) { return WebSessionTesting::html("Token plan"); });
        // The name in the query becomes the session value, and the redirect lands on the console
        // page as a real sign-in would.
        server.setHandler("/signin", [](const ReceivedRequest &request) {
            const QByteArray name = WebSessionTesting::queryItem(request, QStringLiteral("as")).toUtf8();
            return WebSessionTesting::redirectSettingSession("/console?as=" + name, name);
        });
        // The session cookie decides the answer: without one, or with an empty one, the reply is
        // still HTTP 200 and only its code says that a login is needed. The handlers capture this,
        // so the object has to stay where it is while the server runs.
        server.setHandler("/tool/user/info.json", [this](const ReceivedRequest &request) {
            if (homeStatus != 200)
                return CannedResponse::json(homeStatus, "{}");
            const std::optional<QByteArray> session = WebSessionTesting::cookie(request, "session");
            if (!session || session->isEmpty())
                return CannedResponse::json(200, R"({"code":"ConsoleNeedLogin","message":"login first"})");
            return CannedResponse::json(200, R"({"code":"200","data":{"secToken":"sec-)" + *session + R"("}})");
        });
        server.setHandler("/data/api.json", [this](const ReceivedRequest &) { return gateway; });
    }

    QianwenConsole console() const
    {
        const QUrl base = server.url(QStringLiteral("/"));
        // All three addresses share one base, so one server plays every host. The two example
        // domains are there only to be listed among the website data hosts.
        return QianwenConsole{base, base, base, QStringLiteral("account.example"), QStringLiteral("aliyun.example")};
    }
    WebSessionSite site() const { return Sites::qianwen(console()); }
    int count(const QByteArray &path) const { return WebSessionTesting::requestCount(server, path); }
    ReceivedRequest lastGatewayRequest() const { return WebSessionTesting::lastRequest(server, "/data/api.json"); }

    Testing::LoopbackHttpServer server;
    int homeStatus = 200;
    CannedResponse gateway = CannedResponse::json(200, planAnswer);
};

// Text that is not a JSON object gives an empty object, so the checks that follow see status 0 and
// an empty body instead of crashing.
QJsonObject object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Signs the page in on the fake console, as the console's own sign-in would.
void signInPage(ScriptPage &page, FakeQianwen &console, const char *name)
{
    // A failed assertion here ends only this helper; the calling test carries on and fails at its
    // own checks.
    ASSERT_TRUE(page.open(console.server.url(QStringLiteral("/signin?as=") + QString::fromLatin1(name))));
}
}

TEST(QianwenSite, ASignedOutHomeAnswersWithoutAskingTheGateway)
{
    FakeQianwen console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    const QJsonObject answer = object(page.run(console.site().script).value.toString());
    EXPECT_EQ(answer.value("status").toInt(), 401);
    // The script passes on the code alone and leaves out the server's message.
    EXPECT_EQ(answer.value("body").toString(), R"({"code":"ConsoleNeedLogin"})");
    EXPECT_EQ(console.count("/data/api.json"), 0);
}

TEST(QianwenSite, TheUsageQueryCarriesTheSecurityTokenAndTheConsolesParameters)
{
    FakeQianwen console;
    ScriptPage page;
    signInPage(page, console, "alice");
    const QJsonObject answer = object(page.run(console.site().script).value.toString());
    EXPECT_EQ(answer.value("status").toInt(), 200);
    EXPECT_EQ(answer.value("body").toString(), QString::fromUtf8(planAnswer));

    const ReceivedRequest request = console.lastGatewayRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    // QUrlQuery does not read a plus as a space, as form encoding does, so it is replaced first. A
    // real plus sign arrives as %2B and is not affected.
    const QList<QPair<QString, QString>> form = QUrlQuery(QString::fromUtf8(request.body).replace('+', ' ')).queryItems(QUrl::FullyDecoded);
    QStringList names;
    for (const auto &[name, value] : form)
        names.append(name);
    // Compares the complete list, so an additional, absent or reordered field fails as well.
    EXPECT_EQ(names, (QStringList{"product", "action", "sec_token", "region", "params"}));
    const QUrlQuery query(QString::fromUtf8(request.body).replace('+', ' '));
    EXPECT_EQ(query.queryItemValue("product"), "sfm_bailian");
    EXPECT_EQ(query.queryItemValue("action"), "BroadScopeAspnGateway");
    // Proves that the token was fetched from the home host with alice's session before the query
    // was sent.
    EXPECT_EQ(query.queryItemValue("sec_token"), "sec-alice");
    EXPECT_EQ(query.queryItemValue("region"), "cn-beijing");
    // The value is JSON packed into a form field, so it has to be fully decoded before it can be
    // parsed.
    const QJsonObject params = object(query.queryItemValue("params", QUrl::FullyDecoded));
    EXPECT_EQ(params.value("Api").toString(), "zeldaHttp.apikeyMgr./tokenplan/personal/api/v2/usage");
    EXPECT_EQ(params.value("V").toString(), "1.0");
    // The domain is the host of the console page, here the loopback address; the whole object is
    // compared, so an added entry fails too.
    EXPECT_EQ(params.value("Data").toObject().value("cornerstoneParam").toObject(),
              (QJsonObject{{"domain", "127.0.0.1"}, {"consoleSite", "QIANWENAI"}, {"console", "ONE_CONSOLE"},
                           {"xsp_lang", "zh-CN"}, {"protocol", "V2"}, {"productCode", "p_efm"}}));
}

TEST(QianwenSite, SignedOutMarkersInTheGatewaysAnswerMeanSignedOut)
{
    FakeQianwen console;
    ScriptPage page;
    signInPage(page, console, "alice");
    // The marker may stand in the top code, in the code inside "data" or in its error code, where
    // surrounding blanks are ignored. Other refusals and plain HTML keep status 200 and are left
    // to the parser, and a server error keeps its 500.
    const struct
    {
        CannedResponse gateway;
        int status;
    } cases[] = {
        {CannedResponse::json(200, R"({"code":"200","data":{"success":false,"errorCode":"  bailiangateway.login.notlogined  "}})"), 401},
        {CannedResponse::json(200, R"({"code":"NO_LOGIN"})"), 401},
        {CannedResponse::json(200, R"({"data":{"code":"ConsoleNeedLogin"}})"), 401},
        {CannedResponse::json(200, R"({"code":"200","data":{"success":false,"errorCode":"BadRequest"}})"), 200},
        {CannedResponse::text(200, "<html>maintenance</html>"), 200},
        {CannedResponse::json(500, "{}"), 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gateway.body.toStdString());
        console.gateway = c.gateway;
        const QJsonObject answer = object(page.run(console.site().script).value.toString());
        EXPECT_EQ(answer.value("status").toInt(), c.status);
        // Even when the status is changed to 401, the gateway's body is passed on unaltered.
        EXPECT_EQ(answer.value("body").toString(), QString::fromUtf8(c.gateway.body));
    }
}

TEST(QianwenSite, TheProbeHandsOverTheTokensDigestNotTheToken)
{
    FakeQianwen console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    const QString probe = *console.site().authProbeScript;
    EXPECT_EQ(page.run(probe).value.toString(), R"({"authenticated":false})");
    signInPage(page, console, "alice");
    // The same probe text is run again after sign-in; it depends on the page's current session,
    // not on when it was made.
    const std::optional<WebSessionProvider::AuthenticationState> reading = WebSessionProvider::authenticationState(page.run(probe));
    ASSERT_TRUE(reading);
    EXPECT_TRUE(reading->authenticated);
    // The fingerprint is the SHA-256 of "sec-alice" in hex, enough to tell one session from
    // another without handing over the token.
    EXPECT_EQ(reading->fingerprint, QString::fromLatin1(QCryptographicHash::hash("sec-alice", QCryptographicHash::Sha256).toHex()));
    // The session cookie is still there, but without an answer from the home host the probe
    // reports signed out.
    console.homeStatus = 500;
    EXPECT_EQ(page.run(probe).value.toString(), R"({"authenticated":false})");
}

TEST_F(WebSessionProviderTest, QianwenIsReadOnceTheConsoleShowsASession)
{
    FakeQianwen qianwen;
    auto p = provider(qianwen.site());
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    p->presentSignIn(false);
    // Waits until the gate has recorded the signed-out state before signing in, so that the
    // session appearing next is a change it can observe.
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->switchGate() && p->switchGate()->sawLogout; }));
    browse(*p, qianwen.server.url("/signin?as=alice"));
    // The console is polled: the sign-in completes by itself.
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated == 1; }));
    // The sign-in window is closed by the time the callback has been counted.
    EXPECT_EQ(p->signInWindow(), nullptr);

    const ProviderSnapshot snapshot = fetch(*p);
    EXPECT_EQ(snapshot.id, "qianwenai");
    EXPECT_EQ(snapshot.glyph, ProviderGlyph::qianwenAI);
    EXPECT_EQ(snapshot.headlineID, "week");
    EXPECT_EQ(snapshot.weeklyID, "week");
    ASSERT_EQ(snapshot.windows.size(), 1);
    // The text "0.4" from the answer has become a number.
    EXPECT_EQ(snapshot.windows[0].usedFraction, 0.4);
    EXPECT_EQ(snapshot.windows[0].remaining, 600);
    EXPECT_EQ(snapshot.usageDetail, std::nullopt);
    EXPECT_EQ(p->account()->manageURL, qianwen.server.url("/home/analytics/token-plan/individual"));
    // The three equal base addresses collapse into one host, followed by the two account domains.
    EXPECT_EQ(WebSessionProvider::websiteDataHosts(p->site()), (QStringList{"127.0.0.1", "account.example", "aliyun.example"}));

    // A marker that reaches the parser signs the reading out too.
    qianwen.gateway = CannedResponse::json(200, R"({"code":"200","successResponse":false,"data":{"errorMsg":"ConsoleNeedLogin"}})");
    // The marker stands in "errorMsg", and the parser's sign-in error also ends the provider's
    // signed-in state.
    EXPECT_EQ(describe(failureOf(*p)), "needs sign-in");
    EXPECT_FALSE(p->isSignedIn());
}

} // namespace QianwenSiteTests
