/*
 * Sends requests through an HttpSession to loopback servers and checks how each one ends: with a
 * response, with one of the HttpError kinds, or with Cancelled. Most tests turn a request into a
 * SharedTask, pump the event loop until a condition holds, and reduce the task to one word with
 * outcomeOf, so success and failure are compared alike. Where time matters the session runs on a
 * ManualClock that moves only when a test advances it; the limits given to pumpUntil merely bound
 * the wait. One fixture speaks plain HTTP, the other TLS with a self-signed certificate, which a
 * session accepts only after a TLS policy is installed.
 */
#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Platform/SharedTask.h"
#include "TestSupport/Installed.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QSslKey>
#include <QSslSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HttpSessionTests {

using namespace std::chrono_literals;

using Async::HttpError;
using Async::HttpResponse;
using Async::HttpSession;
using Async::SharedTask;
using Testing::CannedResponse;
using Testing::LoopbackHttpServer;

namespace {

// How a request ended, as one comparable word.
std::string outcomeOf(const SharedTask<HttpResponse> &task)
{
    // Checked before result() is called, so a request still in flight reads as "pending" and a
    // test can assert that nothing has happened yet.
    if (!task.isDone())
        return "pending";
    // result() rethrows whatever ended the request. The std::exception handler has to stay last:
    // placed earlier, it would also take any of the types above it that derive from
    // std::exception.
    try {
        task.result();
        return "response";
    } catch (const HttpError &e) {
        switch (e.kind()) {
        case HttpError::Kind::timedOut: return "timedOut";
        case HttpError::Kind::transport: return "transport";
        case HttpError::Kind::sessionGone: return "sessionGone";
        case HttpError::Kind::tooLarge: return "tooLarge";
        }
    } catch (const Async::Cancelled &) {
        return "Cancelled";
    } catch (const std::exception &e) {
        return std::string("other: ") + e.what();
    }
    // Reached only if an HttpError carries a kind that the switch does not list; a new kind needs
    // its own word there before tests can expect it.
    return "unknown";
}

// Gives the text of an HttpError, or an empty string if the request got its response. Unlike
// outcomeOf it neither checks for a pending task nor catches other exceptions, so Cancelled passes
// through to the caller. Where it is streamed after an assertion, it is evaluated only when that
// assertion fails.
QString messageOf(const SharedTask<HttpResponse> &task)
{
    try {
        task.result();
    } catch (const HttpError &e) {
        return e.message();
    }
    return {};
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own server
// and session and its own request count. That is why tests can compare requestCount() with
// absolute numbers.
class HttpSessionTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test waits on a server that
    // never opened its port.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    QNetworkRequest request(const QString &path) const { return QNetworkRequest(server.url(path)); }

    // Sends a GET without a body and shares the task, so that its state can be polled and its
    // result read more than once. The request gets going before this returns: tests look at the
    // outcome or at inFlightCount() straight afterwards, without pumping. The session is a
    // parameter because several tests use one of their own.
    SharedTask<HttpResponse> start(HttpSession &via, QNetworkRequest request, std::chrono::milliseconds timeout = 10s,
                                   Async::CancellationToken token = {})
    {
        return Async::share(via.send(std::move(request), "GET", {}, timeout, std::move(token)));
    }

    // Waits until the server has really seen the requests, so that a cancellation, timeout or
    // teardown that follows hits a request in flight and not one still being connected. It asks
    // for at least the count because Qt may send a request again.
    bool receives(int count) const
    {
        return Testing::pumpUntil([this, count] { return server.requestCount() >= count; }, 10s);
    }

    // Declared before the session and therefore destroyed after it, so the session's connections
    // end while their server still exists.
    LoopbackHttpServer server;
    HttpSession session;
};

} // namespace

TEST(HttpResponse, HeaderLookupIgnoresCaseAndTakesTheFirst)
{
    HttpResponse response;
    response.headers = {{"Content-Type", "application/json"}, {"Retry-After", "30"}, {"retry-after", "99"}};
    struct Case
    {
        const char *name;
        std::optional<QByteArray> expected;
    };
    // The two spellings of Retry-After hold 30 and 99, and every spelling of the lookup must find
    // 30, the first in the list. "Retry" guards against prefix matching, and the empty name must
    // match nothing.
    for (const Case &c : {Case{"content-type", "application/json"}, Case{"RETRY-AFTER", "30"},
                         Case{"Retry-After", "30"}, Case{"Retry", std::nullopt}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(response.header(c.name), c.expected);
    }
}

TEST_F(HttpSessionTest, AnAnswerCarriesStatusHeadersAndBodyAndTheServerSeesTheRequest)
{
    CannedResponse canned = CannedResponse::json(200, R"({"used":12})");
    canned.headers.append(qMakePair(QByteArray("X-RateLimit-Remaining"), QByteArray("7")));
    server.setResponse("/usage", canned);

    // The query has an ampersand and an escaped space, and both must arrive exactly as written:
    // target keeps the whole string, while path() stops at the question mark.
    QNetworkRequest outgoing = request(QStringLiteral("/usage?window=5h&org=a%20b"));
    outgoing.setRawHeader("Authorization", "Bearer test-token");
    outgoing.setRawHeader("Accept", "application/json");
    const HttpResponse response = Testing::runSync(session.send(outgoing));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"used":12})");
    EXPECT_EQ(response.header("x-ratelimit-remaining"), QByteArray("7"));
    EXPECT_EQ(response.header("CONTENT-TYPE"), QByteArray("application/json"));
    // A header that is absent yields nullopt, which callers can tell from a header that is present
    // with an empty value.
    EXPECT_EQ(response.header("X-Missing"), std::nullopt);

    ASSERT_EQ(server.requestCount(), 1);
    const Testing::ReceivedRequest received = server.requests().front();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.target, "/usage?window=5h&org=a%20b");
    EXPECT_EQ(received.path(), "/usage");
    EXPECT_EQ(received.header("authorization"), QByteArray("Bearer test-token"));
    EXPECT_EQ(received.header("Accept"), QByteArray("application/json"));
    EXPECT_EQ(session.inFlightCount(), 0);
}

TEST_F(HttpSessionTest, EveryVerbCarriesItsBody)
{
    // The answer repeats the method, a space and the body as the server received them, so one
    // comparison covers both directions. A POST of {"q":1} comes back as "POST {"q":1}", and a GET
    // without a body as "GET " with the space left at the end.
    server.setHandler("/echo", [](const Testing::ReceivedRequest &r) {
        return CannedResponse::text(200, r.method + " " + r.body);
    });
    struct Case
    {
        QByteArray verb;
        QByteArray body;
        QByteArray answer;
    };
    // HEAD is the odd row: the handler builds "HEAD " for it too, but HTTP allows no body in the
    // answer to a HEAD, so the client must see an empty one.
    const Case cases[] = {
        {"GET", "", "GET "},
        {"POST", R"({"q":1})", R"(POST {"q":1})"},
        {"PUT", "replace", "PUT replace"},
        {"PATCH", "change", "PATCH change"},
        {"DELETE", "", "DELETE "},
        {"HEAD", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verb.toStdString());
        QNetworkRequest outgoing = request(QStringLiteral("/echo"));
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const HttpResponse response = Testing::runSync(session.send(outgoing, c.verb, c.body));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, c.answer);
        // The requests run one after another, so the last one recorded belongs to this case.
        const Testing::ReceivedRequest received = server.requests().back();
        EXPECT_EQ(received.method, c.verb);
        EXPECT_EQ(received.body, c.body);
    }
}

// QNetworkReply reports 4xx and 5xx statuses as errors of its own. The session has to keep those
// apart from failed connections, because callers need the status and headers such as Retry-After
// to decide what to do next.
TEST_F(HttpSessionTest, EveryHttpStatusIsAResponse)
{
    struct Case
    {
        int status;
        QByteArray header;
        QByteArray value;
    };
    const Case cases[] = {
        {200, {}, {}},
        {201, {}, {}},
        {204, {}, {}},
        {304, "ETag", "\"v1\""},
        {400, {}, {}},
        {401, "WWW-Authenticate", "Bearer realm=\"usage\""},
        {403, {}, {}},
        {404, {}, {}},
        {409, {}, {}},
        {418, {}, {}},
        {429, "Retry-After", "30"},
        {500, {}, {}},
        {502, {}, {}},
        {503, "Retry-After", "120"},
        {599, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const QByteArray path = "/status/" + QByteArray::number(c.status);
        // HTTP gives 204 and 304 no body, so these two expect an empty one; the others expect text
        // naming their status, such as "status 404".
        const QByteArray body = (c.status == 204 || c.status == 304) ? QByteArray() : "status " + QByteArray::number(c.status);
        CannedResponse canned = CannedResponse::text(c.status, body);
        // An empty header name marks a row that sends no extra header; the same test below skips
        // the check for it.
        if (!c.header.isEmpty())
            canned.headers.append(qMakePair(c.header, c.value));
        server.setResponse(path, canned);

        const SharedTask<HttpResponse> task = start(session, request(QString::fromUtf8(path)));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
        // Has to be fatal, since result() on the next line would throw for any other outcome and
        // hide the message.
        ASSERT_EQ(outcomeOf(task), "response") << messageOf(task).toStdString();
        const HttpResponse response = task.result();
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, body);
        if (!c.header.isEmpty()) {
            EXPECT_EQ(response.header(c.header), c.value);
        }
    }
}

TEST_F(HttpSessionTest, ConnectionFailuresAreTransportErrorsWithoutTheQuery)
{
    // A server is opened only to be given a port and then closed again, which leaves a URL where
    // nothing listens and the connection is refused.
    auto closed = std::make_unique<LoopbackHttpServer>();
    const QUrl refused = closed->url(QStringLiteral("/usage?key=secret-value"));
    closed.reset();

    CannedResponse dropped;
    dropped.delivery = CannedResponse::Delivery::dropConnection;
    server.setResponse("/dropped", dropped);
    // The canned status is 200, so this case shows that a good status does not rescue an answer
    // whose body breaks off: it must fail and not hand over the part that arrived.
    CannedResponse truncated = CannedResponse::json(200, QByteArray(4096, 'x'));
    truncated.delivery = CannedResponse::Delivery::truncatedBody;
    server.setResponse("/truncated", truncated);

    struct Case
    {
        const char *name;
        QUrl url;
    };
    const Case cases[] = {
        {"refused", refused},
        {"dropped", server.url(QStringLiteral("/dropped?key=secret-value"))},
        {"truncated", server.url(QStringLiteral("/truncated?key=secret-value"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SharedTask<HttpResponse> task = start(session, QNetworkRequest(c.url));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
        EXPECT_EQ(outcomeOf(task), "transport");
        // A query can hold a key, and error messages tend to be shown or logged. The message must
        // therefore say something, yet leave out the query that all three URLs carry.
        const QString message = messageOf(task);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.contains(QStringLiteral("secret-value"))) << message.toStdString();
        EXPECT_EQ(session.inFlightCount(), 0);
    }
}

TEST_F(HttpSessionTest, TheTimeLimitIsExactOnAnInjectedClock)
{
    Async::ManualClock clock;
    HttpSession timed(clock);
    server.setResponse("/slow", CannedResponse::silent());

    const SharedTask<HttpResponse> task = start(timed, request(QStringLiteral("/slow")), 30s);
    // The server must have the request before the clock moves; otherwise the check below that the
    // connection closes could pass without one ever having been open.
    ASSERT_TRUE(receives(1));
    EXPECT_EQ(server.openConnectionCount(), 1);
    // 29,999 ms of the 30,000 ms limit have passed here. Draining the event loop gives a limit
    // that fired too early the chance to show before the task is called pending.
    clock.advance(29'999ms);
    Testing::drain();
    EXPECT_EQ(outcomeOf(task), "pending");

    // The last millisecond makes it exactly 30,000. Nothing is pumped between this and the check,
    // so the timeout must complete the task from within advance().
    clock.advance(1ms);
    EXPECT_EQ(outcomeOf(task), "timedOut");
    EXPECT_TRUE(messageOf(task).contains(QStringLiteral("timed out"))) << messageOf(task).toStdString();
    EXPECT_EQ(timed.inFlightCount(), 0);
    // The server learns of the abort only through its socket, so this has to be pumped for, unlike
    // the outcome above.
    EXPECT_TRUE(Testing::pumpUntil([&] { return server.openConnectionCount() == 0; }, 10s))
        << "the request was aborted";
    // A timer left on the clock would fire later for a request that no longer exists.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(HttpSessionTest, AnAnswerJustWithinTheLimitArrives)
{
    Async::ManualClock clock;
    HttpSession timed(clock);
    // The clock moves while the server is handling the request, when the limit is already armed.
    // With 9,999 of 10,000 ms used up, the answer has one millisecond to spare, and since the
    // clock then stands still it cannot miss the limit by real delay.
    server.setHandler("/delayed", [&](const Testing::ReceivedRequest &) {
        clock.advance(9'999ms); // the server takes all but the last millisecond
        return CannedResponse::text(200, "eventually");
    });
    const HttpResponse response = Testing::runSync(timed.send(request(QStringLiteral("/delayed")), "GET", {}, 10s));
    EXPECT_EQ(response.body, "eventually");
    EXPECT_EQ(clock.pendingCount(), 0) << "the time limit was disarmed";
}

TEST_F(HttpSessionTest, CancellationAbortsTheRequestAndThrowsCancelled)
{
    server.setResponse("/slow", CannedResponse::silent());
    {
        SCOPED_TRACE("cancelled before sending");
        Async::CancellationSource source;
        // The token is cancelled before send() sees it, so the task must end at once, without a
        // turn of the event loop. The drain afterwards lets a request that was started by mistake
        // reach the server and be counted.
        source.cancel();
        const SharedTask<HttpResponse> task = start(session, request(QStringLiteral("/slow")), 10s, source.token());
        EXPECT_EQ(outcomeOf(task), "Cancelled");
        Testing::drain();
        EXPECT_EQ(server.requestCount(), 0) << "nothing was sent";
    }
    {
        SCOPED_TRACE("cancelled in flight");
        Async::CancellationSource source;
        const SharedTask<HttpResponse> task = start(session, request(QStringLiteral("/slow")), 10s, source.token());
        // The block above left the request count at zero, so waiting for one request really waits
        // for this one.
        ASSERT_TRUE(receives(1));
        EXPECT_EQ(outcomeOf(task), "pending");
        source.cancel();
        EXPECT_EQ(outcomeOf(task), "Cancelled") << "resumes inline from cancel()";
        EXPECT_EQ(session.inFlightCount(), 0);
        EXPECT_TRUE(Testing::pumpUntil([&] { return server.openConnectionCount() == 0; }, 10s));
    }
}

TEST_F(HttpSessionTest, TearingTheSessionDownFailsItsRequestsWithSessionGone)
{
    server.setResponse("/slow", CannedResponse::silent());
    auto doomed = std::make_unique<HttpSession>();
    // Two requests are left open because teardown has to settle all of them, not just the first.
    // The query keeps their targets apart while both still match the silent "/slow".
    const SharedTask<HttpResponse> first = start(*doomed, request(QStringLiteral("/slow")));
    const SharedTask<HttpResponse> second = start(*doomed, request(QStringLiteral("/slow?again")));
    ASSERT_TRUE(receives(2));

    // The destructor may only arrange for the failure; the awaiting coroutines resume from the
    // event loop. If they were resumed inside it, their code could run against a half-destroyed
    // session.
    doomed.reset();
    EXPECT_EQ(outcomeOf(first), "pending") << "never resumed inside the destructor";
    Testing::drain();
    EXPECT_EQ(outcomeOf(first), "sessionGone");
    EXPECT_EQ(outcomeOf(second), "sessionGone");
}

TEST_F(HttpSessionTest, AnAwaiterMayDestroyTheSessionWhenItsAnswerArrives)
{
    server.setResponse("/fast", CannedResponse::text(200, "first"));
    server.setResponse("/slow", CannedResponse::silent());
    // A plain pointer, because the coroutine below deletes the session itself while this test is
    // still waiting.
    auto *doomed = new HttpSession;
    const SharedTask<HttpResponse> slow = start(*doomed, request(QStringLiteral("/slow")));
    const QNetworkRequest fast = request(QStringLiteral("/fast"));
    const SharedTask<QByteArray> consumer = Async::launch(nullptr, [doomed, fast]() -> QCoro::Task<QByteArray> {
        const HttpResponse response = co_await doomed->send(fast);
        // Runs as soon as send() delivers the answer, so the session must not touch its own
        // members after resuming an awaiter. The response is a local of this coroutine and
        // outlives the session, and the slow request still open must end as sessionGone.
        delete doomed;
        co_return response.body;
    });
    ASSERT_TRUE(Testing::pumpUntil([&] { return consumer.isDone() && slow.isDone(); }, 10s));
    EXPECT_EQ(consumer.result(), "first");
    EXPECT_EQ(outcomeOf(slow), "sessionGone");
}

TEST_F(HttpSessionTest, RedirectsAreFollowedWithinTheirOriginOnly)
{
    server.setResponse("/old", CannedResponse::redirect(302, "/new"));
    server.setResponse("/new", CannedResponse::text(200, "moved here"));
    // Same host and port as the server, but https where it speaks http. Only the scheme differs,
    // and that alone must make it another origin.
    const QByteArray elsewhere = QStringLiteral("https://127.0.0.1:%1/new").arg(server.port()).toUtf8();
    server.setResponse("/upgrade", CannedResponse::redirect(301, elsewhere));
    {
        SCOPED_TRACE("same scheme");
        const HttpResponse response = Testing::runSync(session.send(request(QStringLiteral("/old"))));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "moved here");
        // Under load Qt may resend a request on a fresh connection, so count targets, not requests.
        ASSERT_GE(server.requestCount(), 2);
        EXPECT_EQ(server.requests().last().target, "/new");
    }
    // Counts requests by their exact target, so one that Qt sent twice cannot be mistaken for a
    // followed redirect.
    const auto requestsFor = [&](const QByteArray &target) {
        const auto all = server.requests();
        return std::count_if(all.begin(), all.end(), [&](const auto &r) { return r.target == target; });
    };
    // "/new" was already fetched by the first block, so the check below compares with this number
    // and not with zero.
    const auto newBefore = requestsFor("/new");
    {
        SCOPED_TRACE("another scheme");
        const SharedTask<HttpResponse> task = start(session, request(QStringLiteral("/upgrade")));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
        EXPECT_EQ(outcomeOf(task), "transport");
        EXPECT_TRUE(messageOf(task).contains(QStringLiteral("not followed"))) << messageOf(task).toStdString();
        Testing::drain();
        EXPECT_GE(requestsFor("/upgrade"), 1);
        EXPECT_EQ(requestsFor("/new"), newBefore) << "nothing went to the other scheme";
        EXPECT_EQ(session.inFlightCount(), 0);
    }
    {
        // A caller who asks for ManualRedirectPolicy gets the redirect itself as an ordinary
        // response: the 301 with its Location header, not the "not followed" error of the block
        // above.
        SCOPED_TRACE("the caller's manual policy");
        QNetworkRequest manual = request(QStringLiteral("/upgrade"));
        manual.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const HttpResponse response = Testing::runSync(session.send(manual));
        EXPECT_EQ(response.status, 301);
        EXPECT_EQ(response.header("location"), elsewhere);
    }
}

TEST_F(HttpSessionTest, ARedirectPolicyWidensTheOriginRuleForItsOwnSessionOnly)
{
    // A second server on the same host has another port, which is enough to make it another
    // origin.
    LoopbackHttpServer other;
    other.setResponse("/models", CannedResponse::text(200, "over here"));
    other.setResponse("/refused", CannedResponse::text(200, "never"));
    server.setResponse("/moved", CannedResponse::redirect(302, other.url(QStringLiteral("/models")).toString().toUtf8()));
    server.setResponse("/refused", CannedResponse::redirect(302, other.url(QStringLiteral("/refused")).toString().toUtf8()));

    HttpSession widened;
    QList<QPair<QUrl, QUrl>> asked;
    // Records each question and accepts by the target's path alone, so "/models" is followed and
    // "/refused" is not, although both lie on the same other server. This shows that the policy's
    // answer decides each redirect, not merely that a policy is installed.
    widened.setRedirectPolicy([&asked](const QUrl &requested, const QUrl &target) {
        asked.append({requested, target});
        return target.path() == QLatin1String("/models");
    });
    const HttpResponse response = Testing::runSync(widened.send(request(QStringLiteral("/moved"))));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "over here");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].first, server.url(QStringLiteral("/moved")));
    EXPECT_EQ(asked[0].second, other.url(QStringLiteral("/models")));

    const SharedTask<HttpResponse> refused = start(widened, request(QStringLiteral("/refused")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return refused.isDone(); }, 10s));
    EXPECT_EQ(outcomeOf(refused), "transport");

    // The fixture's session has no policy and is sent to the same redirect that was followed
    // above, so a policy leaking from one session to another would show here.
    const SharedTask<HttpResponse> plain = start(session, request(QStringLiteral("/moved")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return plain.isDone(); }, 10s));
    EXPECT_EQ(outcomeOf(plain), "transport") << "another session keeps the same-origin rule";
    Testing::drain();
    // The single request is the "/models" one that was allowed. Neither the refused redirect nor
    // the one from the plain session may have reached this server.
    EXPECT_EQ(other.requestCount(), 1);
}

TEST_F(HttpSessionTest, ConcurrentRequestsEachGetTheirOwnAnswer)
{
    // The delays make the answers come back in the order 1, 3, 2, 4, 0 and not in the order of
    // sending, so a session that matched answers to requests by arrival would fail.
    const std::vector<int> delays = {40, 0, 20, 5, 30};
    std::vector<SharedTask<HttpResponse>> tasks;
    for (std::size_t i = 0; i < delays.size(); ++i) {
        const QByteArray path = "/item/" + QByteArray::number(static_cast<int>(i));
        CannedResponse canned = CannedResponse::text(200, "answer " + QByteArray::number(static_cast<int>(i)));
        canned.delay = std::chrono::milliseconds(delays[i]);
        server.setResponse(path, canned);
        tasks.push_back(start(session, request(QString::fromUtf8(path))));
    }
    // Read before the event loop gets a turn, so none of the five can have finished yet, not even
    // the one with no delay.
    EXPECT_EQ(session.inFlightCount(), static_cast<int>(delays.size()));
    ASSERT_TRUE(Testing::pumpUntil([&] {
        return std::all_of(tasks.begin(), tasks.end(), [](const auto &t) { return t.isDone(); });
    }, 10s));
    for (std::size_t i = 0; i < tasks.size(); ++i)
        EXPECT_EQ(tasks[i].result().body, "answer " + QByteArray::number(static_cast<int>(i)));
    EXPECT_EQ(session.inFlightCount(), 0);
}

TEST(HttpSessionTls, ASelfSignedLoopbackCertificateNeedsTheTlsPolicy)
{
    QUIB_SKIP_UNLESS_INSTALLED(QSslSocket::supportsSsl(), "Qt's TLS backend (OpenSSL)");
    const QSslCertificate certificate = Testing::selfSignedCertificate();
    const QSslKey key = Testing::selfSignedKey();
    ASSERT_FALSE(certificate.isNull());
    ASSERT_FALSE(key.isNull());
    LoopbackHttpServer server(certificate, key);
    ASSERT_TRUE(server.isListening());
    server.setResponse("/secure", CannedResponse::text(200, "over tls"));
    const QUrl url = server.url(QStringLiteral("/secure"));
    EXPECT_EQ(url.scheme(), "https");

    struct Case
    {
        const char *name;
        bool installPolicy;
        bool accept;
        const char *expected;
    };
    // Three rows separate the causes: without a policy the certificate is refused, a policy that
    // says no changes nothing, and only one that says yes lets the answer through.
    const Case cases[] = {
        {"no policy", false, false, "transport"},
        {"policy refuses", true, false, "transport"},
        {"policy accepts loopback", true, true, "response"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HttpSession session;
        std::vector<QUrl> asked;
        QList<QSslError> seen;
        if (c.installPolicy) {
            const bool accept = c.accept;
            session.setTlsErrorPolicy([&asked, &seen, accept](const QList<QSslError> &errors, const QUrl &where) {
                asked.push_back(where);
                seen = errors;
                // QHostAddress parses address literals and does not look names up, so this accepts
                // only a URL whose host is written as a loopback address.
                return accept && QHostAddress(where.host()).isLoopback();
            });
        }
        const SharedTask<HttpResponse> task = Async::share(session.send(QNetworkRequest(url)));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
        EXPECT_EQ(outcomeOf(task), c.expected) << messageOf(task).toStdString();
        if (c.installPolicy) {
            // One request makes one connection and may ask the policy only once, with the URL that
            // was requested.
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked.front(), url);
            // The policy must be told the real reason. Several errors may be listed together, so
            // it is enough that the self-signed one is among them.
            const bool selfSigned = std::any_of(seen.begin(), seen.end(), [](const QSslError &e) {
                return e.error() == QSslError::SelfSignedCertificate;
            });
            EXPECT_TRUE(selfSigned);
        }
        if (outcomeOf(task) == "response") {
            EXPECT_EQ(task.result().body, "over tls");
        }
    }
}

namespace {

// A vendor's HTTPS host and another origin, both on loopback with the test certificate.
class HttpSessionVendorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QUIB_SKIP_UNLESS_INSTALLED(QSslSocket::supportsSsl(), "Qt's TLS backend (OpenSSL)");
        ASSERT_TRUE(vendor.isListening());
        ASSERT_TRUE(elsewhere.isListening());
        trustLoopback(session);
    }

    // Accepts every certificate error for any URL, so it fits only sessions that talk to this
    // fixture's servers. The redirect tests need it: a refusal must come from the origin rule, not
    // from the other server's certificate. It is static and takes the session so that tests with a
    // session of their own can use it too.
    static void trustLoopback(HttpSession &via)
    {
        via.setTlsErrorPolicy([](const QList<QSslError> &, const QUrl &) { return true; });
    }

    // A request to the vendor, signed in.
    QNetworkRequest signedIn(const QString &path) const
    {
        QNetworkRequest request(vendor.url(path));
        request.setRawHeader("Authorization", "Bearer vendor-secret");
        request.setRawHeader("anthropic-beta", "oauth-2025-04-20");
        return request;
    }

    // Always uses the fixture's session, whose limits run on the manual clock. A limit given here
    // passes only when the test advances that clock, however slow the machine is.
    SharedTask<HttpResponse> start(QNetworkRequest request, std::chrono::milliseconds timeout = 10s)
    {
        return Async::share(session.send(std::move(request), "GET", {}, timeout));
    }

    // Declared before the session, which is built on it, so the clock is still there while the
    // session is destroyed.
    Async::ManualClock clock;
    LoopbackHttpServer vendor{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    LoopbackHttpServer elsewhere{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    HttpSession session{clock};
};

} // namespace

TEST_F(HttpSessionVendorTest, ARedirectToAnotherOriginIsRefusedAndTheCredentialStaysHome)
{
    vendor.setResponse("/usage", CannedResponse::json(200, R"({"from":"vendor"})"));
    elsewhere.setResponse("/usage", CannedResponse::json(200, R"({"from":"elsewhere"})"));
    const QString vendorPort = QString::number(vendor.port());
    struct Case
    {
        const char *name;
        QString location;
        bool followed;
    };
    const Case cases[] = {
        {"same origin", QStringLiteral("/usage"), true},
        {"another port", elsewhere.url(QStringLiteral("/usage")).toString(), false},
        {"another host", QStringLiteral("https://localhost:%1/usage").arg(vendorPort), false},
        {"another scheme", QStringLiteral("http://127.0.0.1:%1/usage").arg(vendorPort), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CannedResponse moved = CannedResponse::redirect(302, c.location.toUtf8());
        moved.body = "<p>Moved</p>"; // never part of the answer
        vendor.setResponse("/moved", moved);
        // The vendor's record grows from case to case; this marks where the requests of this one
        // begin.
        const int vendorRequests = vendor.requestCount();
        const SharedTask<HttpResponse> task = start(signedIn(QStringLiteral("/moved")));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 10s));
        Testing::drain();
        EXPECT_EQ(elsewhere.requestCount(), 0) << "nothing reached the other origin";
        if (c.followed) {
            ASSERT_EQ(outcomeOf(task), "response") << messageOf(task).toStdString();
            EXPECT_EQ(task.result().body, R"({"from":"vendor"})");
            EXPECT_EQ(vendor.requests().last().path(), "/usage");
            // Within the origin the credential must go along with the redirect, or the followed
            // request would arrive signed out.
            EXPECT_EQ(vendor.requests().last().header("Authorization"), QByteArray("Bearer vendor-secret"));
            continue;
        }
        EXPECT_EQ(outcomeOf(task), "transport");
        EXPECT_TRUE(messageOf(task).contains(QStringLiteral("not followed"))) << messageOf(task).toStdString();
        EXPECT_FALSE(messageOf(task).contains(QStringLiteral("vendor-secret")));
        // Looks only at this case's requests. Qt may have sent "/moved" more than once, so the
        // check is on the paths and not on the number.
        const auto sent = vendor.requests().mid(vendorRequests);
        EXPECT_TRUE(std::all_of(sent.begin(), sent.end(), [](const auto &r) { return r.path() == "/moved"; }))
            << "the redirect's target got no request";
        EXPECT_EQ(session.inFlightCount(), 0);
    }
}

TEST_F(HttpSessionVendorTest, AfterAStalledHandshakeTimesOutTheNextRequestGetsThrough)
{
    vendor.setResponse("/usage", CannedResponse::json(200, R"({"from":"vendor"})"));
    CannedResponse slow = CannedResponse::json(200, R"({"from":"elsewhere"})");
    // The delay keeps this request unanswered while the stalled one times out, so it can show
    // whether a timeout disturbs its neighbours.
    slow.delay = 100ms;
    elsewhere.setResponse("/usage", slow);
    vendor.setStallsConnections(true);
    const SharedTask<HttpResponse> stalled = start(signedIn(QStringLiteral("/usage")), 15s);
    const SharedTask<HttpResponse> meanwhile = start(QNetworkRequest(elsewhere.url(QStringLiteral("/usage"))), 60s);
    ASSERT_TRUE(Testing::pumpUntil(
        [&] { return vendor.stalledConnectionCount() == 1 && elsewhere.requestCount() == 1; }, 10s));
    // Uses up the stalled request's 15 s in full but only 15 of the other's 60, so just one of the
    // two limits can fire.
    clock.advance(15s);
    EXPECT_EQ(outcomeOf(stalled), "timedOut");
    ASSERT_TRUE(Testing::pumpUntil([&] { return meanwhile.isDone(); }, 10s));
    EXPECT_EQ(outcomeOf(meanwhile), "response") << "a request in flight elsewhere goes on";

    // The host answers again; the stalled connection is still open on its side.
    vendor.setStallsConnections(false);
    // The clock does not move again, so this request cannot time out. If it were queued behind the
    // stalled connection it would hang, and the pumped wait below would report it.
    const SharedTask<HttpResponse> next = start(signedIn(QStringLiteral("/usage")), 15s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return next.isDone(); }, 10s)) << "it waited on the dead connection";
    ASSERT_EQ(outcomeOf(next), "response") << messageOf(next).toStdString();
    EXPECT_EQ(next.result().body, R"({"from":"vendor"})");
    // Still one: the old connection has stayed open on the server's side and the new request has
    // not added a second stalled one, so it must have got a connection of its own.
    EXPECT_EQ(vendor.stalledConnectionCount(), 1);
    Testing::drain();
    // Finding exactly one network manager under the session shows that none piles up after a
    // timeout. The drain comes first so that queued work gets its turn before they are counted.
    EXPECT_EQ(session.findChildren<QNetworkAccessManager *>().size(), 1) << "the old connections were let go";
}

TEST_F(HttpSessionVendorTest, AnAnswerIsReadUpToItsBoundAndNoFurther)
{
    constexpr qint64 bound = 1024 * 1024;
    // 64 MiB, far past the 1 MiB bound, so that a server whose client stops reading still has
    // bytes left to send when the connection closes.
    constexpr qint64 endless = 64 * 1024 * 1024;
    const qint64 standard = HttpSession::defaultBodyLimit;
    // Adds a Content-Length to the streamed answer, so that the size is known from the headers
    // before any of the body arrives.
    const auto announced = [](qint64 size) {
        CannedResponse response = CannedResponse::streamed(size);
        response.headers.append({"Content-Length", QByteArray::number(size)});
        return response;
    };
    struct Case
    {
        const char *name;
        CannedResponse response;
        std::optional<qint64> bound; // the session's default when absent
        const char *expected;
    };
    // A body of exactly the bound is still a response: 1,048,576 bytes pass a limit of 1,048,576.
    // The same edge is tested for the default limit, where the row leaves the bound out.
    const Case cases[] = {
        {"streamed up to the bound", CannedResponse::streamed(bound), bound, "response"},
        {"streamed past the bound", CannedResponse::streamed(endless), bound, "tooLarge"},
        {"announced past the bound", announced(endless), bound, "tooLarge"},
        {"up to the default bound", announced(standard), std::nullopt, "response"},
        {"past the default bound", CannedResponse::streamed(endless), std::nullopt, "tooLarge"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vendor.setResponse("/usage", c.response);
        const qint64 streamedBefore = vendor.streamedBytes();
        // A session of its own, so that no connection outlives its case.
        HttpSession own(clock);
        trustLoopback(own);
        const QNetworkRequest request = signedIn(QStringLiteral("/usage"));
        // Without a bound the argument is left off altogether, so the default that callers get is
        // what is tested, and not the constant passed in by hand.
        const SharedTask<HttpResponse> task = Async::share(
            c.bound ? own.send(request, "GET", {}, 10s, {}, *c.bound) : own.send(request, "GET", {}, 10s));
        ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 20s))
            << "streamed " << vendor.streamedBytes() - streamedBefore;
        ASSERT_EQ(outcomeOf(task), c.expected) << messageOf(task).toStdString();
        if (outcomeOf(task) == "response") {
            EXPECT_EQ(task.result().body.size(), c.response.streamedSize);
            continue;
        }
        EXPECT_TRUE(messageOf(task).contains(QStringLiteral("longer than"))) << messageOf(task).toStdString();
        EXPECT_EQ(own.inFlightCount(), 0);
        // Once the connection is closed the server can send no more, so the byte count compared
        // below is final.
        ASSERT_TRUE(Testing::pumpUntil([&] { return vendor.openConnectionCount() == 0; }, 10s))
            << "the request was aborted";
        EXPECT_LT(vendor.streamedBytes() - streamedBefore, c.response.streamedSize) << "the rest was never sent";
    }
}

TEST_F(HttpSessionVendorTest, AnAnswerAnnouncedPastItsBoundIsRefusedBeforeItsBodyIsRead)
{
    // With a bound of 32 MiB the answer announces 128. The bound is this large so that refusing by
    // the header and reading up to the bound differ clearly in the bytes sent.
    constexpr qint64 bound = 32 * 1024 * 1024;
    CannedResponse response = CannedResponse::streamed(4 * bound);
    response.headers.append({"Content-Length", QByteArray::number(4 * bound)});
    vendor.setResponse("/usage", response);
    const qint64 streamedBefore = vendor.streamedBytes();
    HttpSession own(clock);
    trustLoopback(own);
    const SharedTask<HttpResponse> task = Async::share(own.send(signedIn(QStringLiteral("/usage")), "GET", {}, 10s, {}, bound));
    ASSERT_TRUE(Testing::pumpUntil([&] { return task.isDone(); }, 20s));
    ASSERT_EQ(outcomeOf(task), "tooLarge") << messageOf(task).toStdString();
    EXPECT_EQ(own.inFlightCount(), 0);
    ASSERT_TRUE(Testing::pumpUntil([&] { return vendor.openConnectionCount() == 0; }, 10s)) << "the request was aborted";
    // Reading up to the bound would take 32 MiB from the server, so fewer than 8 proves that the
    // announced length decided. The allowance is above zero because the server may fill socket
    // buffers before it notices the abort.
    EXPECT_LT(vendor.streamedBytes() - streamedBefore, bound / 4) << "refused from the announcement, not read";
}

} // namespace HttpSessionTests
