/*
 * Runs the site's scripts in a web page against a small local console, then takes a reading
 * through the whole provider. The session is a userToken item in localStorage. The usage script
 * turns it into a bearer header, asks for summary, amount and cost, and returns a status with the
 * three answers packed into its body; the probe script tells whether there is a token and gives
 * its digest. A script test opens the page first, since the storage belongs to the page's origin,
 * then stores a token and runs the script.
 */
#include "Providers/DeepSeek/DeepSeekSite.h"
#include "Providers/DeepSeek/DeepSeekUsage.h"
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace DeepSeekSiteTests {

using WebSessionTesting::ScriptPage;
using Testing::CannedResponse;
using Testing::ReceivedRequest;

namespace {
// These figures come back in the last test: 9.5 as the cost and 110.5 as the balance, both in CNY.
const QByteArray summaryAnswer = R"({"code":0,"data":{"biz_data":{"normal_wallets":[{"currency":"CNY","balance":"110.5"}],)"
                                 R"("total_costs":[{"currency":"CNY","amount":"9.5"}],"total_available_token_estimation":"12345678"}}})";
const QByteArray amountAnswer = R"({"data":{"biz_data":{"series":[]}}})";
const QByteArray costAnswer = R"({"data":{"biz_data":{"data":[{"currency":"CNY","series":[]}]}}})";

// A DeepSeek console on 127.0.0.1: the three usage answers for the bearer "tok-<name>" of a
// signed-in page, 401 otherwise, or the statuses a test sets.
class FakeDeepSeek
{
public:
    // The handlers capture this, so a FakeDeepSeek has to stay where it was built while its server
    // runs.
    FakeDeepSeek()
    {
        server.setHandler("/", [](const ReceivedRequest &) { return WebSessionTesting::html("DeepSeek Platform"); });
        server.setHandler("/usage", [](const ReceivedRequest &) { return WebSessionTesting::html("Usage"); });
        // Signing in is one page load: ?as=alice stores a value of tok-alice and moves on to
        // /usage, where the item is already in place.
        server.setHandler("/sign_in", [](const ReceivedRequest &request) {
            const QString name = WebSessionTesting::queryItem(request, QStringLiteral("as"));
            return WebSessionTesting::html(QStringLiteral("<script>localStorage.setItem('userToken', JSON.stringify({value: 'tok-%1', "
                                                          "__version: '0'})); location.replace('/usage');</script>")
                                               .arg(name)
                                               .toUtf8());
        });
        // Builds the handler for one of the three requests. The body is copied into it, but
        // statuses is looked up when a request arrives, so a test can change the outcome between
        // two runs.
        const auto answer = [this](const QByteArray &body, const char *which) {
            return [this, body, which](const ReceivedRequest &request) {
                const int forced = statuses.value(QByteArray(which), 0);
                if (forced)
                    return CannedResponse::json(forced, "{\"which\":\"" + QByteArray(which) + "\"}");
                const bool signedIn = request.header("Authorization").value_or(QByteArray()).startsWith("Bearer tok-");
                return signedIn ? CannedResponse::json(200, body) : CannedResponse::json(401, R"({"code":40003})");
            };
        };
        server.setHandler("/api/v0/users/get_user_summary", answer(summaryAnswer, "summary"));
        server.setHandler("/api/v0/usage/by_api_key/amount", answer(amountAnswer, "amount"));
        server.setHandler("/api/v0/usage/by_api_key/cost", answer(costAnswer, "cost"));
    }

    ReceivedRequest last(const QByteArray &path) const { return WebSessionTesting::lastRequest(server, path); }

    Testing::LoopbackHttpServer server;
    QHash<QByteArray, int> statuses;
};

QJsonObject object(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString sha256(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// Stores the item (or removes it, for an absent one) in the console's storage.
void storeToken(ScriptPage &page, const std::optional<QString> &item)
{
    // Packing the item in a JSON array and cutting off the brackets leaves a quoted and escaped
    // JavaScript string: {"a":1} becomes "{\"a\":1}". Without the escaping, a quote inside the
    // item would end the literal.
    const QString script = item ? QStringLiteral("localStorage.setItem('userToken', %1);")
                                      .arg(QString::fromUtf8(QJsonDocument(QJsonArray{*item}).toJson(QJsonDocument::Compact).mid(1).chopped(1)))
                                : QStringLiteral("localStorage.removeItem('userToken');");
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_TRUE(page.run(script).ok);
}
}

TEST(DeepSeekSite, TheUsageScriptSendsTheSessionTokenInEveryForm)
{
    FakeDeepSeek console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    // What may be in storage, and the header it must give. A token inside an object is found and
    // trimmed, an empty value is passed over for the next field, and an existing Bearer prefix is
    // not doubled. An object without a known field is sent as it stands; an absent or empty item
    // sends no header.
    const struct
    {
        std::optional<QString> item;
        std::optional<QByteArray> authorization;
    } cases[] = {
        {R"({"value":{"token":"  tok-a  "}})", "Bearer tok-a"},
        {R"({"accessToken":"tok-b"})", "Bearer tok-b"},
        {R"({"value":"","token":"tok-c"})", "Bearer tok-c"},
        {R"("Bearer tok-d")", "Bearer tok-d"},
        {"  tok-e  ", "Bearer tok-e"},
        {R"({"other":1})", R"(Bearer {"other":1})"},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item.value_or("(absent)").toStdString());
        storeToken(page, c.item);
        const WebSessionPage::Result result = page.run(Sites::deepSeek(console.server.url("/")).script);
        // A 401 from the console does not make the run fail, so the header can also be checked in
        // the cases that the console turns away.
        ASSERT_TRUE(result.ok) << result.failure.toStdString();
        const ReceivedRequest summary = console.last("/api/v0/users/get_user_summary");
        EXPECT_EQ(summary.header("Authorization"), c.authorization);
        EXPECT_EQ(summary.header("x-client-platform"), "web");
        EXPECT_EQ(summary.header("Accept"), "application/json");
    }
}

TEST(DeepSeekSite, TheFirstFailedRequestGivesTheStatus)
{
    FakeDeepSeek console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    storeToken(page, QStringLiteral("tok-a"));
    const QString script = Sites::deepSeek(console.server.url("/")).script;

    // Two failures at once show the precedence: amount before cost here, summary before amount
    // below. The code itself plays no part, as 401 wins once and 500 wins once.
    console.statuses = {{"amount", 401}, {"cost", 500}};
    EXPECT_EQ(object(page.run(script).value.toString()).value("status").toInt(), 401);
    console.statuses = {{"summary", 500}, {"amount", 401}};
    EXPECT_EQ(object(page.run(script).value.toString()).value("status").toInt(), 500);

    console.statuses.clear();
    const QJsonObject answer = object(page.run(script).value.toString());
    EXPECT_EQ(answer.value("status").toInt(), 200);
    const DeepSeekUsage::FetchPayload payload = DeepSeekUsage::payload(answer.value("body").toString());
    EXPECT_EQ(payload.summary, QString::fromUtf8(summaryAnswer));
    EXPECT_EQ(payload.amount, QString::fromUtf8(amountAnswer));
    EXPECT_EQ(payload.cost, QString::fromUtf8(costAnswer));
    // 30 days are 2592000 seconds; the hour of tolerance allows for a change to or from summer
    // time inside the range.
    EXPECT_NEAR(double(payload.end - payload.start), 30 * 86400.0, 3600.0);
    // Built from the payload, so it shows that the range sent with both requests is the one
    // reported with the answers.
    const QString query = QStringLiteral("start=%1&end=%2&tz=%3").arg(payload.start).arg(payload.end).arg(payload.timeZoneSeconds);
    EXPECT_EQ(console.last("/api/v0/usage/by_api_key/amount").target, "/api/v0/usage/by_api_key/amount?" + query.toUtf8());
    EXPECT_EQ(console.last("/api/v0/usage/by_api_key/cost").target, "/api/v0/usage/by_api_key/cost?" + query.toUtf8());
}

// The range is the last 30 days of the page's own clock and zone.
TEST(DeepSeekSite, TheRangeIsTheLastThirtyLocalDays)
{
    FakeDeepSeek console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    storeToken(page, QStringLiteral("tok-a"));
    // 10:00 on 15 March 2025 in UTC+8, for the scripts of our world only.
    ASSERT_TRUE(page.run(R"JS(
const RealDate = Date;
const offset = 8 * 3600 * 1000;
const now = RealDate.UTC(2025, 2, 15, 2, 0, 0);
globalThis.Date = class {
  constructor(...a) {
    this.t = a.length === 0 ? now : a.length === 1 ? a[0] : RealDate.UTC(a[0], a[1], a[2] ?? 1, a[3] ?? 0, a[4] ?? 0, a[5] ?? 0) - offset;
  }
  static now() { return now; }
  local() { return new RealDate(this.t + offset); }
  getFullYear() { return this.local().getUTCFullYear(); }
  getMonth() { return this.local().getUTCMonth(); }
  getDate() { return this.local().getUTCDate(); }
  getTime() { return this.t; }
  valueOf() { return this.t; }
  getTimezoneOffset() { return -480; }
};)JS").ok);
    const QJsonObject answer = object(page.run(Sites::deepSeek(console.server.url("/")).script).value.toString());
    const DeepSeekUsage::FetchPayload payload = DeepSeekUsage::payload(answer.value("body").toString());
    const QTimeZone east8(28800);
    // The range ends at the midnight after today, 16 March. 14 to 28 February are 15 days and 1 to
    // 15 March another 15, which makes 30 with today included.
    EXPECT_EQ(payload.start, QDateTime(QDate(2025, 2, 14), QTime(0, 0), east8).toSecsSinceEpoch());
    EXPECT_EQ(payload.end, QDateTime(QDate(2025, 3, 16), QTime(0, 0), east8).toSecsSinceEpoch());
    // JavaScript gives the offset in minutes and with the opposite sign: -480 becomes 480 * 60 =
    // 28800.
    EXPECT_EQ(payload.timeZoneSeconds, 28800);
}

TEST(DeepSeekSite, TheProbeAnswersWithTheTokensDigest)
{
    FakeDeepSeek console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.server.url("/")));
    const QString probe = *Sites::deepSeek(console.server.url("/")).authProbeScript;
    const auto probed = [&](const std::optional<QString> &item) {
        storeToken(page, item);
        const WebSessionPage::Result result = page.run(probe);
        return WebSessionProvider::authenticationState(result);
    };
    using State = WebSessionProvider::AuthenticationState;
    EXPECT_EQ(probed(std::nullopt), (State{false, std::nullopt}));
    EXPECT_EQ(probed(QStringLiteral(R"({"value":{"token":" tok-a "}})")), (State{true, sha256("tok-a")}));
    // The text of a plain JSON string is hashed with its prefix, so this digest differs from that
    // of tok-b alone.
    EXPECT_EQ(probed(QStringLiteral(R"("Bearer tok-b")")), (State{true, sha256("Bearer tok-b")}));
    // Plain text is a token for the usage script, but not for the probe.
    EXPECT_EQ(probed(QStringLiteral("tok-c")), (State{false, std::nullopt}));
    EXPECT_EQ(page.run(probe).value.toString(), R"({"authenticated":false})");
    // An object holding just this value string counts as signed out, whereas the sign-in page's
    // item, which has a __version as well, leads to a fingerprint in the next test.
    EXPECT_EQ(probed(QStringLiteral(R"({"value":"someone-else"})")), (State{false, std::nullopt}));
}

TEST_F(WebSessionProviderTest, DeepSeekIsReadThroughItsSignedInConsole)
{
    FakeDeepSeek deepSeek;
    auto p = provider(Sites::deepSeek(deepSeek.server.url("/")));
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    EXPECT_EQ(describe(failureOf(*p)), "needs sign-in");

    p->presentSignIn(false);
    browse(*p, deepSeek.server.url("/sign_in?as=alice"));
    // Both conditions are needed: the sign-in page redirects itself, and the window must not be
    // closed before /usage has loaded with the token stored.
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->webView()->url().path() == "/usage" && p->webView()->isSettled(); }));
    // The console is not polled: closing the window decides.
    EXPECT_FALSE(p->isSignedIn());
    dynamic_cast<QWidget *>(p->signInWindow())->close();
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated == 1; }));
    EXPECT_EQ(p->lastAuthFingerprint(), sha256("tok-alice"));

    const ProviderSnapshot snapshot = fetch(*p);
    EXPECT_EQ(snapshot.id, "deepseek");
    EXPECT_EQ(snapshot.displayName, "DeepSeek");
    EXPECT_EQ(snapshot.glyph, ProviderGlyph::deepseek);
    EXPECT_EQ(snapshot.fidelity, Fidelity::derived);
    ASSERT_EQ(snapshot.windows.size(), 2);
    EXPECT_EQ(snapshot.windows[0].money, (UsageMoneyBreakdown{"CNY", 9.5, 110.5}));
    ASSERT_TRUE(snapshot.usageDetail);
    EXPECT_EQ(snapshot.usageDetail->currency, "CNY");
    EXPECT_EQ(p->account()->manageURL, deepSeek.server.url("/usage"));

    // The console signs the session out: the reading asks for a sign-in again.
    deepSeek.statuses = {{"cost", 401}};
    // One 401 among the three answers is enough, and it also ends the signed-in state.
    EXPECT_EQ(describe(failureOf(*p)), "needs sign-in");
    EXPECT_FALSE(p->isSignedIn());
}

} // namespace DeepSeekSiteTests
