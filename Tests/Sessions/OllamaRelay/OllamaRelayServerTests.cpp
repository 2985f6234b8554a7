/*
 * Drives an HTTP relay over real loopback sockets, with a raw client on one side and a scripted
 * engine standing in for Ollama on the other. The fixture starts the engine first, points the
 * relay at the engine's port, and gives the tests the relay's own port for their requests. What
 * the engine recorded shows what was forwarded, and what the client received shows what was
 * relayed back. The relay's callbacks arrive on its own thread and are collected under a lock, so
 * tests wait for them instead of reading straight away. Tests that need a different upstream build
 * the relay themselves, and the last test checks starting and stopping without traffic.
 */
#include "Model/OllamaError.h"
#include "RelayTesting.h"
#include "Sessions/OllamaRelay/OllamaRelayServer.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <system_error>
#include <tuple>

namespace OllamaRelayServerTests {

using namespace RelayTesting;

namespace {
// The length matches the two-byte body. There is no Connection header here, so one seen by a
// client was written by the relay.
const std::string okAnswer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

// What the relay reported, from its thread.
struct Reports
{
    // Its lock guards both vectors below, and its notify wakes a test blocked in until().
    Waiter waiter;
    // One entry per call, in order: exchange id, model, and whether it is thinking. An empty model
    // with false marks the end of a request.
    std::vector<std::tuple<std::uint64_t, std::string, bool>> observed;
    std::vector<std::pair<std::string, LocalModelPerformance>> performances;

    // The returned callback captures this, so the Reports object must outlive the relay that holds
    // the callback.
    OllamaRelayServer::Observe observe()
    {
        return [this](std::uint64_t id, const std::string &model, bool thinking) {
            {
                // The inner scope releases the lock before notify(), so a woken test does not run
                // straight into a lock still held here.
                std::lock_guard lock(waiter.lock());
                observed.emplace_back(id, model, thinking);
            }
            waiter.notify();
        };
    }
    OllamaRelayServer::OnPerformance onPerformance()
    {
        return [this](const std::string &model, const LocalModelPerformance &performance) {
            {
                std::lock_guard lock(waiter.lock());
                performances.emplace_back(model, performance);
            }
            waiter.notify();
        };
    }
    // Returns a copy made under the lock, so a test can compare it while the relay goes on
    // reporting. The id is dropped because tests cannot predict it.
    std::vector<std::pair<std::string, bool>> changes()
    {
        std::lock_guard lock(waiter.lock());
        std::vector<std::pair<std::string, bool>> list;
        for (const auto &[id, model, thinking] : observed)
            list.emplace_back(model, thinking);
        return list;
    }
    std::size_t performanceCount()
    {
        std::lock_guard lock(waiter.lock());
        return performances.size();
    }
    // Waits for at least count entries, not exactly count. Tests that care about extra reports
    // compare the full list from changes() afterwards. The predicate reads the vector directly,
    // because changes() takes the waiter's lock itself.
    bool waitForObserved(std::size_t count) { return waiter.until([&] { return observed.size() >= count; }); }
};

// Holds one engine and one relay per test. A test either calls start() or assigns relay and port
// itself when it needs a special upstream; exchange() works with both, since it uses only port.
class RelayServerTest : public ::testing::Test
{
protected:
    // Declared before the relay so that it is destroyed after it: the relay's callbacks point into
    // this object.
    Reports reports;
    std::unique_ptr<FakeEngine> engine;
    std::unique_ptr<OllamaRelayServer> relay;
    std::uint16_t port = 0;

    // The engine has to exist first, because its port goes into the relay's upstream address.
    // Asking the relay for port 0 lets the system choose a free one, and the number returned is
    // what clients must use. Requests that name the port can therefore be built only after this
    // call.
    void start(FakeEngine::Handler handler, OllamaRelayServer::Options options = {})
    {
        engine = std::make_unique<FakeEngine>(std::move(handler));
        relay = std::make_unique<OllamaRelayServer>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(engine->port())),
                                                    reports.observe(), reports.onPerformance(), options);
        port = relay->start(0);
    }

    // A test that never called start() leaves engine null, and resetting a null pointer does
    // nothing.
    void TearDown() override
    {
        relay.reset(); // closes every connection, so the engine's handlers end
        engine.reset();
    }

    // Sends the request and reads the whole answer.
    std::unique_ptr<Client> exchange(const std::string &text)
    {
        // Reading to the end works as a way to get one whole answer because the relay closes the
        // connection after it.
        auto client = std::make_unique<Client>(port);
        client->send(text);
        client->readAll();
        return client;
    }

    // Polls because the relay finishes an exchange on its own thread, possibly a moment after the
    // client has seen the end of the answer.
    bool noExchangeLeft()
    {
        return Testing::pumpUntil([this] { return relay->openExchanges() == 0; });
    }
};

// Ends every line with a newline, the last one included: "a" and "b" give "a\nb\n".
std::string ndjson(std::initializer_list<const char *> lines)
{
    std::string out;
    for (const char *line : lines)
        out += std::string(line) + "\n";
    return out;
}
}

TEST_F(RelayServerTest, RefusesWhatDoesNotComeFromALocalProgramTalkingToTheRelay)
{
    start([](EngineConnection &c) { c.send(okAnswer); });
    const std::string p = std::to_string(port);
    // Builds a head from a request line, a Host line and further headers. Host and more must each
    // bring their own CRLF, as only the closing blank line is added. An empty host therefore gives
    // a request without that header.
    const auto withHost = [&](const std::string &host, const std::string &more = {}, const std::string &line = "GET /api/tags HTTP/1.1") {
        return line + "\r\n" + host + more + "\r\n";
    };
    const std::string host = "Host: 127.0.0.1:" + p + "\r\n";
    struct Case
    {
        std::string name;
        std::string text;
        int status;
    };
    // Each case changes one thing about the ordinary request, so its status can be put down to
    // that change. Faults in the request's form or its Host expect 400, while a well-formed
    // request from a foreign web page expects 403. The Host must name the relay's own port,
    // whereas an Origin may have any loopback port from 1 up, or none.
    const std::vector<Case> cases = {
        {"ordinary", withHost(host), 200},
        {"localhost in capitals", withHost("Host: LOCALHOST:" + p + "\r\n"), 200},
        {"no port", withHost("Host: localhost\r\n"), 400},
        {"IPv6 loopback", withHost("Host: [::1]:" + p + "\r\n"), 400},
        {"another port", withHost("Host: 127.0.0.1:" + std::to_string(port + 1) + "\r\n"), 400},
        {"two hosts", withHost(host + host), 400},
        {"no host", withHost(""), 400},
        {"double slash", withHost(host, {}, "GET //api/tags HTTP/1.1"), 400},
        {"backslash", withHost(host, {}, "GET /api\\tags HTTP/1.1"), 400},
        {"absolute form", withHost(host, {}, "GET http://127.0.0.1:" + p + "/api/tags HTTP/1.1"), 400},
        {"CONNECT", withHost(host, {}, "CONNECT 127.0.0.1:11434 HTTP/1.1"), 400},
        {"upgrade", withHost(host, "Connection: Upgrade\r\nUpgrade: websocket\r\n"), 400},
        {"cross-site", withHost(host, "Sec-Fetch-Site: Cross-Site\r\n"), 403},
        {"same-origin", withHost(host, "Sec-Fetch-Site: same-origin\r\n"), 200},
        {"no fetch site", withHost(host, "Sec-Fetch-Site: none\r\n"), 200},
        {"local page", withHost(host, "Origin: http://localhost:5173\r\n"), 200},
        {"https loopback", withHost(host, "Origin: https://127.0.0.1\r\n"), 200},
        {"IPv6 page", withHost(host, "Origin: http://[::1]:3000/\r\n"), 200},
        {"null origin", withHost(host, "Origin: null\r\n"), 403},
        {"other site", withHost(host, "Origin: http://example.com\r\n"), 403},
        {"empty port", withHost(host, "Origin: http://localhost:\r\n"), 403},
        {"port zero", withHost(host, "Origin: http://localhost:0\r\n"), 403},
        {"origin with a path", withHost(host, "Origin: http://localhost/app\r\n"), 403},
        {"two origins", withHost(host, "Origin: http://localhost\r\nOrigin: http://localhost\r\n"), 403},
        {"not HTTP", "GARBAGE\r\n\r\n", 400},
        {"head too large", withHost(host, "X-Padding: " + std::string(90 * 1024, 'a') + "\r\n"), 400},
        {"smuggled length", withHost(host, "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n", "POST /api/chat HTTP/1.1"), 400},
    };
    int served = 0;
    for (const Case &c : cases) {
        const auto client = exchange(c.text);
        EXPECT_EQ(client->status(), c.status) << c.name << ": " << client->received();
        // A refusal must have an empty body and announce the close, so that a client does not wait
        // for more.
        if (c.status != 200) {
            EXPECT_NE(client->received().find("content-length: 0\r\nconnection: close\r\n\r\n"), std::string::npos) << c.name;
        }
        served += c.status == 200;
    }
    // The table has seven cases that expect 200, so the engine must have recorded exactly seven
    // requests. The answers came from the engine, which records a request before answering it, so
    // no wait is needed.
    EXPECT_EQ(int(engine->requests().size()), served) << "a refused request never reaches Ollama";
    EXPECT_TRUE(noExchangeLeft());
}

TEST_F(RelayServerTest, ForwardsTheRequestWithOnlyConnectionHeadersRewritten)
{
    start([](EngineConnection &c) { c.send(okAnswer); });
    // The body is 31 bytes long. It goes out as a first chunk of 16 bytes, written as hexadecimal
    // 10, and a second of 15, written as f. The engine should see the two joined again, with a
    // Content-Length of 31.
    const std::string body = R"({"model":"qwen3","prompt":"hi"})";
    // A chunked body from the client goes on with its length; hop-by-hop headers stay behind.
    std::string text = "POST /api/generate?verbose=1 HTTP/1.1\r\nHost: localhost:" + std::to_string(port)
        + "\r\nConnection: keep-alive, X-Private\r\nKeep-Alive: timeout=5\r\nX-Private: secret\r\nTE: trailers\r\n"
          "Accept-Encoding: gzip\r\nUser-Agent: test-agent\r\nTransfer-Encoding: chunked\r\n\r\n";
    char second[16];
    std::snprintf(second, sizeof second, "%zx", body.size() - 16);
    text += "10\r\n" + body.substr(0, 16) + "\r\n" + second + "\r\n" + body.substr(16) + "\r\n0\r\n\r\n";
    const auto client = exchange(text);
    EXPECT_EQ(client->status(), 200);
    ASSERT_TRUE(engine->waitForRequests(1));
    const SeenRequest seen = engine->requests().front();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/api/generate?verbose=1");
    EXPECT_EQ(seen.body, body);
    // The client addressed the relay, but the engine must find its own address in Host.
    EXPECT_EQ(seen.header("host"), "127.0.0.1:" + std::to_string(engine->port()));
    EXPECT_EQ(seen.header("content-length"), std::to_string(body.size()));
    // The client offered gzip. Asking for identity instead keeps the answer in plain text, which
    // the relay needs in order to follow it for thinking and speed.
    EXPECT_EQ(seen.header("accept-encoding"), "identity");
    EXPECT_EQ(seen.header("connection"), "close");
    EXPECT_EQ(seen.header("user-agent"), "test-agent");
    // X-Private is an ordinary header by name. It has to go because the client's Connection header
    // lists it, which makes it a hop-by-hop header.
    for (const char *gone : {"keep-alive", "x-private", "te", "transfer-encoding"})
        EXPECT_EQ(seen.count(gone), 0) << gone;
    EXPECT_EQ(seen.count("host"), 1);
    EXPECT_EQ(seen.count("connection"), 1);
    // The answer keeps its headers, framing and body, and says the connection closes.
    EXPECT_NE(client->received().find("Content-Type: application/json\r\n"), std::string::npos);
    // The capitals show that the engine's header was passed on as it came, while the relay's own
    // header below is in lower case.
    EXPECT_NE(client->received().find("Content-Length: 2\r\n"), std::string::npos);
    EXPECT_TRUE(client->received().ends_with("connection: close\r\n\r\n{}"));
}

TEST_F(RelayServerTest, AnswersExpectContinueItself)
{
    // The client holds its body back until it has read the interim answer. If the relay waited for
    // the body, or left the 100 to the engine, the two sides would wait for each other.
    start([](EngineConnection &c) { c.send(okAnswer); });
    Client client(port);
    const std::string body = R"({"model":"m"})";
    client.send("POST /api/show HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nExpect: 100-continue\r\nContent-Length: "
                + std::to_string(body.size()) + "\r\n\r\n");
    ASSERT_TRUE(client.readUntil("\r\n\r\n"));
    EXPECT_EQ(client.received(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.send(body);
    client.readAll();
    EXPECT_TRUE(client.received().ends_with("{}"));
    ASSERT_TRUE(engine->waitForRequests(1));
    // The expectation has been met by the relay, so it must not be passed on and make the engine
    // send a second interim answer.
    EXPECT_EQ(engine->requests().front().count("expect"), 0);
    EXPECT_EQ(engine->requests().front().body, body);
}

TEST_F(RelayServerTest, TakesBodiesOfUpToThirtyTwoMebibytes)
{
    start([](EngineConnection &c) { c.send(okAnswer); });
    // Moving this much takes as long as the machine's load makes it: the answers are awaited
    // without a time limit of their own.
    const auto answered = [this](const std::string &body) {
        Client client(port);
        client.send(request(port, "POST", "/api/embed", {}, body));
        client.readToEnd();
        return client.status();
    };
    // 32 * 1024 * 1024 = 33,554,432 bytes, the largest body accepted. One byte more, tried below,
    // gets 413 and leaves the engine's count at one.
    const std::string limit(33'554'432, 'x');
    EXPECT_EQ(answered(limit), 200);
    // The engine answers only once it has the whole request, so it is recorded by now.
    ASSERT_EQ(engine->requests().size(), 1u);
    EXPECT_EQ(engine->requests().front().body.size(), limit.size());

    EXPECT_EQ(answered(limit + "x"), 413);
    EXPECT_EQ(engine->requests().size(), 1u);
}

TEST_F(RelayServerTest, StreamsEachPieceAsItArrivesAndReportsThinkingAndSpeed)
{
    // Each line waits for the client to have read the one before: the relay cannot be holding
    // anything back.
    std::vector<std::string> lines = {
        R"({"model":"qwen3","message":{"role":"assistant","content":"","thinking":"Let me see"},"done":false})" "\n",
        R"({"model":"qwen3","message":{"role":"assistant","content":"","thinking":" more"},"done":false})" "\n",
        R"({"model":"qwen3","message":{"role":"assistant","content":"Hello"},"done":false})" "\n",
        R"({"model":"qwen3","message":{"role":"assistant","content":""},"done":true,"eval_count":120,"eval_duration":2000000000})" "\n",
    };
    // One gate per line: the client opens gate i once it has read line i, and only then does the
    // engine send line i + 1.
    std::vector<std::unique_ptr<Gate>> read;
    for (std::size_t i = 0; i < lines.size(); ++i)
        read.push_back(std::make_unique<Gate>());
    start([&](EngineConnection &c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nTransfer-Encoding: chunked\r\n\r\n");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            c.sendChunk(lines[i]);
            if (!read[i]->wait())
                return;
        }
        c.send("0\r\n\r\n");
    });
    Client client(port);
    client.send(request(port, "POST", "/api/chat", {}, R"({"model":"qwen3","messages":[{"role":"user","content":"hi"}]})"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(client.readUntil(lines[i])) << "line " << i << " arrived on its own";
        // The engine is still held at the first gate here, so the list can contain only what the
        // first line caused. Opening the gate before this check would let later reports in.
        if (i == 0) {
            ASSERT_TRUE(reports.waitForObserved(1));
            EXPECT_EQ(reports.changes(), (std::vector<std::pair<std::string, bool>>{{"qwen3", true}}));
        }
        read[i]->open();
    }
    client.readAll();
    EXPECT_NE(client.received().find("transfer-encoding: chunked\r\nconnection: close\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(client.received().ends_with("0\r\n\r\n"));
    std::string all;
    for (const std::string &line : lines)
        all += line;
    // Compares the content with the chunk framing removed, so nothing may be lost, repeated or
    // reordered.
    EXPECT_EQ(client.chunkedBody(), all);

    ASSERT_TRUE(reports.waitForObserved(3));
    // Four lines give three reports, since only changes are reported: the second thinking line
    // adds nothing, "Hello" ends the thinking, and the empty model marks the end of the request.
    EXPECT_EQ(reports.changes(), (std::vector<std::pair<std::string, bool>>{{"qwen3", true}, {"qwen3", false}, {"", false}}));
    // Speed comes through a separate callback, so having seen the last state change does not prove
    // that it has arrived. Ollama gives durations in nanoseconds: 2,000,000,000 becomes 2.0
    // seconds, for 120 tokens.
    ASSERT_TRUE(reports.waiter.until([&] { return !reports.performances.empty(); }));
    EXPECT_EQ(reports.performances.front().first, "qwen3");
    EXPECT_EQ(reports.performances.front().second.outputTokens, 120);
    EXPECT_DOUBLE_EQ(reports.performances.front().second.generationSeconds, 2.0);
}

TEST_F(RelayServerTest, RelaysButDoesNotWatchFailuresOrEncodedAnswers)
{
    // Watched in a plain 200 answer, this text would yield both a thinking report and a speed.
    // That makes the empty reports at the end meaningful. The gzip answer carries the same plain
    // text and is only labelled as encoded, so the header alone must stop the watching.
    const std::string thinking = ndjson({R"({"model":"m","message":{"thinking":"x"}})", R"({"done":true,"eval_count":5,"eval_duration":10})"});
    start([&](EngineConnection &c) {
        if (c.request().target == "/api/chat") {
            c.send("HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(thinking.size()) + "\r\n\r\n" + thinking);
        } else {
            c.send("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(thinking.size()) + "\r\n\r\n"
                   + thinking);
        }
    });
    const std::string body = R"({"model":"m"})";
    const auto missing = exchange(request(port, "POST", "/api/chat", {}, body));
    EXPECT_EQ(missing->status(), 404);
    EXPECT_TRUE(missing->received().ends_with(thinking));
    const auto encoded = exchange(request(port, "POST", "/api/generate", {}, body));
    EXPECT_EQ(encoded->status(), 200);
    EXPECT_NE(encoded->received().find("Content-Encoding: gzip\r\n"), std::string::npos);
    EXPECT_TRUE(encoded->received().ends_with(thinking));
    EXPECT_TRUE(reports.changes().empty());
    EXPECT_EQ(reports.performanceCount(), 0u);
}

TEST_F(RelayServerTest, AClientThatLeavesMidStreamClosesTheUpstream)
{
    Gate upstreamClosed;
    // After one chunk the handler only waits for its peer to close, so the gate opens just when
    // the relay drops the upstream connection.
    start([&](EngineConnection &c) {
        c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        c.sendChunk(R"({"model":"m","message":{"thinking":"x"}})" "\n");
        if (c.waitForPeerClose())
            upstreamClosed.open();
    });
    auto client = std::make_unique<Client>(port);
    client->send(request(port, "POST", "/api/chat", {}, R"({"model":"m"})"));
    ASSERT_TRUE(client->readUntil("thinking"));
    // Waiting for the thinking report before leaving fixes the order: the second report can then
    // only be the one that ends the request.
    ASSERT_TRUE(reports.waitForObserved(1));
    client.reset();
    EXPECT_TRUE(upstreamClosed.wait());
    ASSERT_TRUE(reports.waitForObserved(2));
    EXPECT_EQ(reports.changes().back(), (std::pair<std::string, bool>{"", false})) << "the request is reported as ended";
    EXPECT_TRUE(noExchangeLeft());
}

TEST_F(RelayServerTest, AnUpstreamThatNeverAnswersIsLeftWhenTheClientLeaves)
{
    Gate upstreamClosed;
    start([&](EngineConnection &c) {
        if (c.waitForPeerClose())
            upstreamClosed.open();
    });
    auto client = std::make_unique<Client>(port);
    client->send(request(port, "GET", "/api/tags"));
    // The client may leave only after the request has reached the engine; otherwise there might be
    // no upstream connection to close. The relay has nothing to write to the client at this point,
    // so it must notice the departure without a failed send.
    ASSERT_TRUE(engine->waitForRequests(1));
    client.reset();
    EXPECT_TRUE(upstreamClosed.wait());
    EXPECT_TRUE(noExchangeLeft());
}

TEST_F(RelayServerTest, UpstreamFailuresBeforeTheAnswerGive502AndAfterItCutTheAnswer)
{
    // The first three targets fail before a valid answer head exists, by a reset, an orderly close
    // and a reply that is not HTTP. Any other target gets a valid head and one chunk before the
    // reset.
    start([](EngineConnection &c) {
        if (c.request().target == "/reset-before") {
            c.reset();
        } else if (c.request().target == "/close-before") {
            c.close();
        } else if (c.request().target == "/garbage") {
            c.send("SMTP ready\r\n\r\n");
        } else {
            c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            c.sendChunk("partial\n");
            c.reset();
        }
    });
    for (const char *target : {"/reset-before", "/close-before", "/garbage"})
        EXPECT_EQ(exchange(request(port, "GET", target))->status(), 502) << target;

    // The 200 has already been sent when the upstream breaks, so it cannot become a 502. Leaving
    // out the final zero-length chunk is how the client learns that the answer is incomplete.
    const auto cut = exchange(request(port, "GET", "/reset-after"));
    EXPECT_EQ(cut->status(), 200);
    EXPECT_FALSE(cut->received().ends_with("0\r\n\r\n")) << "the answer ends without its last chunk";

    relay.reset();
    relay = std::make_unique<OllamaRelayServer>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(unusedPort())), reports.observe(),
                                                reports.onPerformance());
    port = relay->start(0);
    EXPECT_EQ(exchange(request(port, "GET", "/api/tags"))->status(), 502) << "Ollama is not running";
}

TEST_F(RelayServerTest, AConnectThatNeverCompletesEndsAtTheTimeLimit)
{
    // A listener that never accepts, with its queue full: further connects wait unanswered.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 0), 0);
    // The address was bound with port 0, so the number the system chose has to be read back before
    // anyone can connect.
    socklen_t size = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr *>(&address), &size);
    std::vector<int> fillers;
    // Non-blocking sockets let the loop go on even when a connect gets no reply. They stay open
    // until the end, because closing them early could free room in the queue.
    for (int i = 0; i < 4; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
        fillers.push_back(filler);
    }

    // The time limit is 300 milliseconds, to keep the test short. The port from getsockname is in
    // network byte order and needs ntohs for the URL.
    relay = std::make_unique<OllamaRelayServer>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(ntohs(address.sin_port))),
                                                reports.observe(), reports.onPerformance(),
                                                OllamaRelayServer::Options{std::chrono::milliseconds(300)});
    port = relay->start(0);
    EXPECT_EQ(exchange(request(port, "GET", "/api/tags"))->status(), 502);
    relay.reset();
    for (const int filler : fillers)
        ::close(filler);
    ::close(silent);
}

TEST_F(RelayServerTest, ARequestWrittenOneByteAtATimeIsServed)
{
    start([](EngineConnection &c) { c.send(okAnswer); });
    Client client(port);
    const std::string text = request(port, "POST", "/api/show", "X-Note: bytes\r\n", R"({"model":"m"})");
    // Splits the request at every possible point, including inside a CRLF and between head and
    // body, so the relay must keep its parsing state from one read to the next.
    for (const char byte : text)
        ASSERT_TRUE(client.send(std::string_view(&byte, 1)));
    client.readAll();
    EXPECT_EQ(client.status(), 200);
    ASSERT_TRUE(engine->waitForRequests(1));
    EXPECT_EQ(engine->requests().front().body, R"({"model":"m"})");
}

TEST_F(RelayServerTest, OllamaIsReadOnlyAsFastAsTheClientTakesTheAnswer)
{
    // 256 MiB, sent as 4096 blocks of 64 KiB, is meant to be far more than the socket buffers
    // along the way can hold. With nobody reading, the engine's writes must stall unless the relay
    // stores the answer itself.
    const std::size_t total = 256u << 20;
    const std::string block(1 << 16, 'z');
    std::atomic<std::size_t> sentBeforeBlocking{0};
    Gate blocked;
    start([&](EngineConnection &c) {
        c.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(total) + "\r\n\r\n");
        std::size_t sent = 0;
        bool stalled = false;
        while (sent < total) {
            std::size_t part = 0;
            // Until the first stall, blocks go out without blocking, and part receives how much of
            // a block was taken. The rest of that block then follows with a blocking send, so the
            // body stays complete, and later blocks are all sent that way.
            if (!stalled && !c.sendWithoutBlocking(block, part)) {
                stalled = true; // the relay stopped reading
                sentBeforeBlocking = sent + part;
                blocked.open();
                if (!c.send(std::string_view(block).substr(part)))
                    return;
            } else if (stalled && !c.send(block)) {
                return;
            }
            sent += block.size();
        }
    });
    Client client(port);
    client.send(request(port, "GET", "/api/blob"));
    ASSERT_TRUE(blocked.wait()) << "Ollama was held back while the client read nothing";
    // A quarter is 64 MiB. A relay that kept reading into its own memory would let the engine get
    // well past that.
    EXPECT_LT(sentBeforeBlocking.load(), total / 4);

    std::size_t received = 0;
    char buffer[1 << 16];
    while (received < total) {
        const ssize_t n = ::recv(client.socket(), buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        received += std::size_t(n);
    }
    EXPECT_GT(received, total) << "head and the whole body arrived";
}

TEST_F(RelayServerTest, MalformedAndVanishingClientsLeaveNothingBehind)
{
    start([](EngineConnection &c) { c.send(okAnswer); });
    const std::string p = std::to_string(port);
    // The positions matter, as the second loop picks entries 4 to 7. The string with the NUL byte
    // needs its length of 19 spelled out, or it would end after "GET /".
    const std::vector<std::string> bad = {
        "", "\r\n\r\n", "GET", "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nContent-Length: 100\r\n\r\nshort",
        "POST /api/chat HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        std::string("GET /\0 HTTP/1.1\r\n\r\n", 19), "GET / HTTP/9.9\r\nHost: 127.0.0.1:" + p + "\r\n\r\n",
        "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nContent-Length: -1\r\n\r\n",
    };
    // Each client is destroyed at the end of its round, so the connection closes without the
    // answer being read.
    for (const std::string &text : bad) {
        Client client(port);
        client.send(text); // then vanishes, or is refused
    }
    // Those the relay can tell are broken are answered; the others wait for more, as a slow
    // client would, until the client goes.
    for (const std::string &text : {bad[4], bad[5], bad[6], bad[7]})
        EXPECT_EQ(exchange(text)->status(), 400) << text;
    EXPECT_EQ(exchange(request(port, "GET", "/api/tags"))->status(), 200) << "the relay still serves";
    EXPECT_TRUE(noExchangeLeft());
}

TEST(OllamaRelayServerStart, ListensOnlyWhereItMay)
{
    const auto make = [](const QString &upstream) {
        return std::make_unique<OllamaRelayServer>(QUrl(upstream), nullptr, nullptr);
    };
    // True only for an OllamaError of the expected kind. Other exceptions pass through and fail
    // the test, and a successful start gives false. The relay is a temporary, so one that did
    // start is gone again before the next call.
    const auto clashes = [&](const QString &upstream, std::uint16_t port) {
        try {
            make(upstream)->start(port);
        } catch (const OllamaError &error) {
            return error.kind() == OllamaError::Kind::invalidEndpoint;
        }
        return false;
    };
    // Listening on the upstream's own port would make the relay forward to itself. An address
    // without a port counts as port 80, the HTTP default, so it clashes as well.
    EXPECT_TRUE(clashes("http://127.0.0.1:11434", 11434));
    EXPECT_TRUE(clashes("http://127.0.0.1", 80));
    EXPECT_TRUE(clashes("https://127.0.0.1:11434", 0)) << "the upstream must be a local HTTP address";

    auto first = make("http://127.0.0.1:11434");
    const std::uint16_t port = first->start(0);
    EXPECT_NE(port, 0);
    EXPECT_THROW(make("http://127.0.0.1:11434")->start(port), std::system_error) << "the port is taken";
    // Stopping twice must do no harm, but a stopped relay cannot be started again; a new one has
    // to be made.
    first->stop();
    first->stop();
    EXPECT_THROW(first->start(0), std::logic_error);
}

} // namespace OllamaRelayServerTests
