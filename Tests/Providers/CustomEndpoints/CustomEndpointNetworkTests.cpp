/*
 * Runs CustomEndpointNetwork against real HTTP servers on loopback ports, while a manual clock
 * supplies the time for latencies and time-outs. A probe asks one address for its model list and
 * turns each outcome tried here into a result with health, latency and error text; a scan asks a
 * table of ports and lists those that answer. The two treat redirects differently: the probe
 * reports them, the scan follows them while they stay on loopback. Tests that need to act during a
 * request share the task, wait until the server has seen the request, and only then move the
 * clock.
 */
#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace CustomEndpointNetworkTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {

class CustomEndpointNetworkTest : public ::testing::Test
{
protected:
    Testing::LoopbackHttpServer server;
    Async::ManualClock clock; // time passes only where a test says so
    // Built from the clock, which is therefore declared before it.
    CustomEndpointNetwork network{clock};

    CustomEndpointProbe probe(const QString &base, const QString &key = {}, const QString &header = QStringLiteral("Authorization"))
    {
        // The 10 s limit belongs to the test's own waiting; the probe's time-out runs on the
        // manual clock.
        return Testing::runSync(network.testEndpoint(base, key, header), 10s);
    }
    QString base(const char *path = "/v1") const { return server.url(QString::fromLatin1(path)).toString(); }
};

// Takes the port from a running test server, so a scan reaches that server and not the fixed ports
// of scanTable().
CustomEndpointNetwork::ScanRow row(const char *name, const Testing::LoopbackHttpServer &server, const char *icon)
{
    return CustomEndpointNetwork::ScanRow{QString::fromLatin1(name), server.port(), {}, QString::fromLatin1(icon),
                                          QStringLiteral("#14B8A6")};
}

}

TEST_F(CustomEndpointNetworkTest, AsksForTheModelListAndReadsIt)
{
    // The ids come unsorted and the last entry has none: the result must be sorted and leave that
    // entry out.
    server.setResponse("/v1/models", CannedResponse::json(200, R"({"data":[{"id":"b"},{"id":"a"},{"object":"model"}]})"));
    const CustomEndpointProbe result = probe(base());
    EXPECT_EQ(result.health, CustomEndpointHealth::online);
    // The clock does not move during this probe, so the measured time is zero; an answered probe
    // still reports at least 1 ms.
    EXPECT_GE(result.latencyMs, 1);
    EXPECT_EQ(result.models, QStringList({"a", "b"}));
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(server.requests().last().header("Authorization")) << "no key, no header";

    // A trailing slash must not lead to "/v1//models". Only the path matters here and is checked
    // with the others below, so the result is dropped.
    probe(base("/v1/"));
    server.setResponse("/custom/models", CannedResponse::json(200, "not json"));
    // An address that already ends in /models is asked as it stands, without a second /models.
    const CustomEndpointProbe plain = probe(base("/custom/models"));
    EXPECT_EQ(plain.health, CustomEndpointHealth::online) << "a body that is not a list is no failure";
    EXPECT_TRUE(plain.models.isEmpty());
    QList<QByteArray> paths;
    for (const auto &request : server.requests())
        paths << request.path();
    EXPECT_EQ(paths, (QList<QByteArray>{"/v1/models", "/v1/models", "/custom/models"}));

    EXPECT_EQ(CustomEndpointNetwork::health(800), CustomEndpointHealth::online);
    EXPECT_EQ(CustomEndpointNetwork::health(801), CustomEndpointHealth::slow);
}

TEST_F(CustomEndpointNetworkTest, SendsTheKeyUnderItsHeader)
{
    server.setResponse("/v1/models", CannedResponse::json(200, "{}"));
    // Key and header name are trimmed. Under Authorization, in any letter case, "Bearer " is put
    // in front unless the key already starts with it; under another header the key goes out bare.
    // A blank header name also means Authorization, but the key is then sent without the prefix.
    const struct
    {
        const char *key, *header;
        const char *sentName, *sentValue; // null: no key header
    } cases[] = {
        {" sk-1 \n", "Authorization", "Authorization", "Bearer sk-1"},
        {"sk-1", "  AUTHORIZATION ", "Authorization", "Bearer sk-1"},
        {"bearer sk-2", "Authorization", "Authorization", "bearer sk-2"},
        {"sk-3", "X-Api-Key", "X-Api-Key", "sk-3"},
        {"sk-4", "  ", "Authorization", "sk-4"},
        {"  ", "Authorization", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        probe(base(), QString::fromUtf8(c.key), QString::fromUtf8(c.header));
        // The server keeps the requests of all cases, so the last one belongs to this case.
        const Testing::ReceivedRequest sent = server.requests().last();
        if (c.sentName)
            EXPECT_EQ(sent.header(c.sentName), QByteArray(c.sentValue)) << c.key << " / " << c.header;
        else
            EXPECT_FALSE(sent.header("Authorization")) << "a blank key";
    }
}

TEST_F(CustomEndpointNetworkTest, EveryProblemIsAnAnswerAndNothingIsFollowed)
{
    // Wrong in four ways: no http scheme (the text before the colon reads as one), another scheme,
    // spaces around the address, and no host. The third wraps the live server's address, so a
    // request count of zero shows that it was refused and not trimmed.
    const QList<QString> invalid = {"localhost:8000", "ftp://localhost/v1", " " + base() + " ", "https://"};
    for (const QString &address : invalid) {
        const CustomEndpointProbe result = probe(address);
        EXPECT_EQ(result, (CustomEndpointProbe{CustomEndpointHealth::unreachable, 0, {},
                                               QString("The address must start with http:// or https://"), 0}))
            << address.toStdString();
    }
    EXPECT_EQ(server.requestCount(), 0);

    Testing::LoopbackHttpServer elsewhere;
    // Points at a second live server, whose request count would give away a followed redirect.
    server.setResponse("/v1/models", CannedResponse::redirect(302, elsewhere.url("/v1/models").toString().toUtf8()));
    const CustomEndpointProbe moved = probe(base());
    EXPECT_EQ(moved.error, "The endpoint answered 302");
    EXPECT_EQ(elsewhere.requestCount(), 0) << "never off the address the user typed";
    EXPECT_EQ(server.requestCount(), 1);

    server.setResponse("/v1/models", CannedResponse::json(401, "{}"));
    // An error status makes the endpoint unreachable, yet status and latency are filled in,
    // because an answer did arrive.
    const CustomEndpointProbe refused = probe(base());
    EXPECT_EQ(refused.health, CustomEndpointHealth::unreachable);
    EXPECT_EQ(refused.httpStatus, 401);
    EXPECT_EQ(refused.error, "The endpoint answered 401");
    EXPECT_GE(refused.latencyMs, 1);

    network.probeTimeout = 200ms;
    server.setResponse("/v1/models", CannedResponse::silent());
    const Async::SharedTask<CustomEndpointProbe> silent = Async::share(network.testEndpoint(base(), {}, {}));
    // The third request, after the 302 and the 401; the invalid addresses sent none. Moving the
    // clock before the request is out would not measure its time-out.
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.requestCount() == 3; }));
    clock.advance(199ms);
    Testing::drain();
    EXPECT_FALSE(silent.isDone());
    clock.advance(1ms);
    // Checked with no event loop turn in between: the task must be done by the time advance()
    // returns. The latency then equals the 200 ms time-out.
    ASSERT_TRUE(silent.isDone());
    EXPECT_EQ(silent.result().error, "The endpoint did not answer in time");
    EXPECT_EQ(silent.result().latencyMs, 200);
    // Taken while the server is still open, so the probe goes to a port that has just stopped
    // listening.
    const QString gone = base();
    server.close();
    EXPECT_EQ(probe(gone).error, "Could not reach the endpoint");
}

// The latency runs from the request to its answer; past 800 ms the endpoint is slow.
TEST_F(CustomEndpointNetworkTest, TheLatencyOfTheAnswerDecidesOnlineOrSlow)
{
    const struct
    {
        std::chrono::milliseconds takes;
        qint64 latency;
        CustomEndpointHealth health;
    } cases[] = {
        {0ms, 1, CustomEndpointHealth::online},
        {800ms, 800, CustomEndpointHealth::online},
        {801ms, 801, CustomEndpointHealth::slow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.takes.count());
        // Moves the clock between request and answer, so the latency is exactly c.takes; just the
        // 0 ms case is raised to 1. The handler refers to the current case and is replaced on each
        // pass.
        server.setHandler("/v1/models", [&](const Testing::ReceivedRequest &) {
            clock.advance(c.takes); // the time the endpoint takes to answer
            return CannedResponse::json(200, "{}");
        });
        const CustomEndpointProbe result = probe(base());
        EXPECT_EQ(result.latencyMs, c.latency);
        EXPECT_EQ(result.health, c.health);
    }
}

TEST(CustomEndpointModels, ReadsEitherListShapeSortedAndBounded)
{
    const auto ids = [](const QByteArray &body) { return CustomEndpointNetwork::modelIDs(body); };
    EXPECT_EQ(ids(R"({"models":[{"name":"x"},{"id":"y"},{}]})"), QStringList({"x", "y"}));
    // The entry in data is a bare string and yields no id, so the ids come from models instead.
    EXPECT_EQ(ids(R"({"data":["text"],"models":[{"name":"m"}]})"), QStringList({"m"})) << "data holding a plain text";
    // Ids that differ only in letter case are both kept, "B" first, and an empty id is dropped.
    EXPECT_EQ(ids(R"({"data":[{"id":"b"},{"id":"B"},{"id":""}]})"), QStringList({"B", "b"}));
    EXPECT_TRUE(ids("[1]").isEmpty());
    QByteArray many = R"({"data":[)";
    // Numbers from 1000 to 1249 all have four digits, so sorting them as text keeps their numeric
    // order. Cutting 250 ids to 200 leaves m1000 to m1199.
    for (int i = 0; i < 250; ++i)
        many += (i ? "," : "") + QByteArray(R"({"id":"m)") + QByteArray::number(1000 + i) + "\"}";
    // An id of 201 characters that would sort ahead of every "m" id. With "m1000" first in the
    // result, it must have been left out for its length.
    many += R"(,{"id":")" + QByteArray(201, 'a') + R"("}]})";
    const QStringList bounded = ids(many);
    ASSERT_EQ(bounded.size(), 200);
    EXPECT_EQ(bounded.first(), "m1000");
    EXPECT_EQ(bounded.last(), "m1199");
}

TEST(CustomEndpointScan, ListsTheServersThatAnswerOnTheirPortsOnly)
{
    QList<quint16> ports;
    // The order of the rows counts too, since the lists are compared element by element.
    for (const auto &row : CustomEndpointNetwork::scanTable())
        ports << row.port;
    EXPECT_EQ(ports, (QList<quint16>{8000, 8080, 1234, 11434, 5000}));

    Testing::LoopbackHttpServer ollama, lmstudio, missing, moved, target;
    ollama.setResponse("/v1/models", CannedResponse::json(200, "{}"));
    // The body is not JSON, but the scan lists the server all the same: a 200 is enough.
    lmstudio.setResponse("/v1/models", CannedResponse::json(200, "garbage"));
    moved.setResponse("/v1/models", CannedResponse::redirect(302, target.url("/v1/models").toString().toUtf8()));
    target.setResponse("/v1/models", CannedResponse::json(200, "{}"));
    Async::ManualClock clock; // no port times out
    CustomEndpointNetwork network(clock);
    const QList<CustomEndpointPreset> found = Testing::runSync(network.scan({row("Local Ollama", ollama, "ollama-local"),
                                                                             row("Local AI Server", missing, "openai"),
                                                                             row("Local LM Studio / Proxy", lmstudio, "lmstudio"),
                                                                             row("Local vLLM", moved, "ollama")}));
    // The rows went in as Ollama, AI Server, LM Studio, vLLM. The result is in name order, without
    // the AI Server, which was given no response for this path.
    ASSERT_EQ(found.size(), 3);
    const QString lmPort = QString::number(lmstudio.port());
    EXPECT_EQ(found[0], (CustomEndpointPreset{"detected-" + lmPort, "Local LM Studio / Proxy (:" + lmPort + ")",
                                              "http://localhost:" + lmPort + "/v1", "Authorization", "", "lmstudio", "#14B8A6"}));
    EXPECT_EQ(found[1].name, "Local Ollama (:" + QString::number(ollama.port()) + ")");
    const QString movedPort = QString::number(moved.port());
    EXPECT_EQ(found[2], (CustomEndpointPreset{"detected-" + movedPort, "Local vLLM (:" + movedPort + ")",
                                              "http://localhost:" + movedPort + "/v1", "Authorization", "", "ollama", "#14B8A6"}))
        << "listed under the port that was scanned, not the one it was sent on to";
    EXPECT_EQ(target.requestCount(), 1) << "a redirect to another loopback port is followed";
}

TEST(CustomEndpointScan, FollowsRedirectsOnlyWhileTheyStayOnLoopback)
{
    const struct
    {
        const char *target;
        bool followed;
    } cases[] = {
        {"http://127.0.0.1:8001/v1/models", true},
        {"http://localhost:9000/v1/models", true},
        {"http://LOCALHOST/v1/models", true},
        {"https://[::1]:8443/v1/models", true},
        {"http://127.0.0.2/v1/models", true},
        {"http://192.168.1.10:8000/v1/models", false},
        {"http://10.0.0.1/v1/models", false},
        {"https://api.example.com/v1/models", false},
        {"http://localhost.example.com/v1/models", false},
        {"http://0.0.0.0:8000/v1/models", false},
        {"http://[::]:8000/v1/models", false},
        {"ftp://localhost/v1/models", false},
        {"file:///etc/passwd", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CustomEndpointNetwork::staysOnLoopback(QUrl(QString::fromLatin1(c.target))), c.followed) << c.target;

    // A server that sends the scan to an address that is not loopback is not listed, and the
    // scan goes no further. (Linux connects 0.0.0.0 to this machine, so the test stays on it.)
    Testing::LoopbackHttpServer moved, target;
    target.setResponse("/v1/models", CannedResponse::json(200, "{}"));
    // Carries the target's real port, so a followed redirect could show up in its request count.
    moved.setResponse("/v1/models", CannedResponse::redirect(302, "http://0.0.0.0:" + QByteArray::number(target.port()) + "/v1/models"));
    Async::ManualClock clock; // no port times out
    CustomEndpointNetwork network(clock);
    const QList<CustomEndpointPreset> found = Testing::runSync(network.scan({row("Local vLLM", moved, "ollama")}));
    EXPECT_TRUE(found.isEmpty());
    // Shows that the scan did reach the server, so the empty list comes from the redirect and not
    // from a port that was skipped.
    EXPECT_EQ(moved.requestCount(), 1);
    EXPECT_EQ(target.requestCount(), 0);
}

// A port that never answers holds the scan until its time-out, and not a moment longer.
TEST(CustomEndpointScan, APortThatNeverAnswersEndsAtTheTimeOut)
{
    Testing::LoopbackHttpServer silent;
    silent.setResponse("/v1/models", CannedResponse::silent());
    Async::ManualClock clock;
    CustomEndpointNetwork network(clock);
    // Shared and not run to its end, because the clock has to be moved while the scan is waiting.
    const Async::SharedTask<QList<CustomEndpointPreset>> scan =
        Async::share(network.scan({row("Local AI Server", silent, "openai")}));
    ASSERT_TRUE(Testing::pumpUntil([&] { return silent.requestCount() == 1; }));
    // Read from the network object, so the test holds for whatever time-out is set. The drain that
    // follows gives an early end the chance to show before isDone() is checked.
    clock.advance(network.scanTimeout - 1ms);
    Testing::drain();
    EXPECT_FALSE(scan.isDone());
    clock.advance(1ms);
    // Unlike the probe above, the scan may need further event loop turns to finish once its port
    // has timed out.
    ASSERT_TRUE(Testing::pumpUntil([&] { return scan.isDone(); }));
    EXPECT_TRUE(scan.result().isEmpty());
}

} // namespace CustomEndpointNetworkTests
