/*
 * Tests the JSON frames exchanged with LM Studio and the link that carries calls over them. The
 * wire tests decode and build frames directly. The link tests run an LMStudioLink against a fake
 * server: a call connects if there is no connection, sends an authentication frame, waits to be
 * accepted, then sends a numbered call and waits for the frame bearing that number. A test scripts
 * the server through its handler or authReply and afterwards inspects the connections, frames and
 * close codes it recorded. The link's time-out runs on a manual clock, so it passes only when a
 * test advances it.
 */
#include "Providers/LMStudio/LMStudioLink.h"
#include "Providers/LMStudio/LMStudioWire.h"
#include "TestSupport/FakeLMStudioServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>
#include <variant>

namespace LMStudioLinkTests {

using namespace std::chrono_literals;
using nlohmann::json;
using Answer = Testing::FakeLMStudioServer::Answer;
using Inbound = LMStudioWire::Inbound;

TEST(LMStudioWire, DecodesEachKindOfFrame)
{
    const auto kind = [](const char *text) { return LMStudioWire::decode(QByteArray(text)); };
    // Text that is not JSON, and JSON that is not an object, give no frame at all; an object of
    // unknown type still decodes, as Kind::other.
    EXPECT_FALSE(kind("not json"));
    EXPECT_FALSE(kind("[1, 2]"));
    EXPECT_FALSE(kind("\"text\""));

    auto auth = kind(R"({"success": false, "error": {"title": "Invalid passkey"}})");
    ASSERT_TRUE(auth);
    EXPECT_EQ(auth->kind, Inbound::Kind::authReply);
    EXPECT_FALSE(auth->success);
    EXPECT_EQ(auth->message, "Invalid passkey");
    // An authentication error may be an object with a title or a plain string, and it is ignored
    // when success is true.
    EXPECT_EQ(kind(R"({"success": false, "error": "plain"})")->message, "plain");
    EXPECT_EQ(kind(R"({"success": true, "error": {"message": "x"}})")->message, std::nullopt);
    EXPECT_EQ(kind(R"({"success": 1, "type": "rpcResult", "callId": 1})")->kind, Inbound::Kind::rpcResult)
        << "only a boolean success makes an authentication reply";

    auto result = kind(R"({"type": "rpcResult", "callId": 7})");
    EXPECT_EQ(result->callId, 7);
    // value() throws on an empty optional, so this also checks that a missing result is stored as
    // an explicit null.
    EXPECT_TRUE(result->result.value().is_null()) << "no result is JSON null";
    // The number must be a JSON integer: "7" and 7.5 turn the frame into Kind::other, so it can
    // never be matched to call 7.
    EXPECT_EQ(kind(R"({"type": "rpcResult", "callId": "7", "result": 1})")->kind, Inbound::Kind::other);
    EXPECT_EQ(kind(R"({"type": "rpcResult", "callId": 7.5, "result": 1})")->kind, Inbound::Kind::other);

    // The title wins over the message, and without either the text is the fixed word "error". A
    // plain string is not used here, unlike in an authentication reply.
    EXPECT_EQ(kind(R"({"type": "rpcError", "callId": 2, "error": {"title": "T", "message": "M"}})")->message, "T");
    EXPECT_EQ(kind(R"({"type": "rpcError", "callId": 2, "error": {"message": "M"}})")->message, "M");
    EXPECT_EQ(kind(R"({"type": "rpcError", "callId": 2, "error": "text"})")->message, "error");
    EXPECT_EQ(kind(R"({"type": "communicationWarning"})")->message, "communication warning");
    EXPECT_EQ(kind(R"({"type": "communicationWarning", "warning": "slow down"})")->message, "slow down");
    EXPECT_EQ(kind(R"({"type": 3})")->kind, Inbound::Kind::other);

    const json call = LMStudioWire::rpcCall("listLoaded", 1, std::nullopt);
    // Without a parameter the key is left out, while an empty object is still sent. The keys come
    // out in alphabetical order because nlohmann::json sorts them, which makes the exact text
    // comparable.
    EXPECT_EQ(LMStudioWire::encode(call), R"({"callId":1,"endpoint":"listLoaded","type":"rpcCall"})");
    EXPECT_TRUE(LMStudioWire::rpcCall("x", 2, json::object()).contains("parameter"));
}

TEST(LMStudioWire, ReadsLoadedInstancesAndProcessingStates)
{
    const auto instances = LMStudioLoadedInstance::parse(json::parse(R"([
        {"identifier": "qwen", "instanceReference": "ref-1", "type": "llm", "modelKey": "qwen/qwen3"},
        {"identifier": "", "instanceReference": "ref-2", "type": "llm"},
        {"identifier": "nomic", "instanceReference": "ref-3"},
        {"identifier": "no-reference", "type": "llm"}])"));
    // Of the four entries, the one with an empty identifier and the one without a reference are
    // dropped. A missing type or modelKey does not drop an entry.
    ASSERT_EQ(instances.size(), 2);
    EXPECT_EQ(instances[0], (LMStudioLoadedInstance{"qwen", "ref-1", QString("llm"), QString("qwen/qwen3")}));
    EXPECT_EQ(instances[1].type, std::nullopt);
    // An element that is not an object empties the whole list, even though the entry before it is
    // complete; an incomplete object is merely skipped.
    EXPECT_TRUE(LMStudioLoadedInstance::parse(json::parse(R"([{"identifier": "a", "instanceReference": "b"}, 3])")).isEmpty());
    EXPECT_TRUE(LMStudioLoadedInstance::parse(json::object()).isEmpty());

    using Status = LMStudioProcessingState::Status;
    const auto state = [](const char *text) { return LMStudioProcessingState::from(json::parse(text)); };
    // The queue length is cut to a whole number and never goes below zero: 2.7 becomes 2, -1
    // becomes 0, and a boolean counts as 0.
    EXPECT_EQ(state(R"({"status": "generating", "queued": 2.7})"), (LMStudioProcessingState{Status::generating, {}, 2}));
    EXPECT_EQ(state(R"({"status": "idle", "queued": -1})")->queued, 0);
    EXPECT_EQ(state(R"({"status": "processingPrompt", "queued": true})")->queued, 0);
    EXPECT_EQ(state(R"({"status": "computingEmbedding"})")->status, Status::computingEmbedding);
    // Status names are case-sensitive. An unknown one is kept as text beside Status::other, while
    // a missing or non-string status gives no state at all.
    EXPECT_EQ(state(R"({"status": "Generating"})"), (LMStudioProcessingState{Status::other, "Generating", 0}));
    EXPECT_FALSE(state(R"({"queued": 1})"));
    EXPECT_FALSE(state(R"({"status": 1})"));
}

TEST(LMStudioWire, RandomKeysUseTheWholeAlphabetAndDiffer)
{
    const QRegularExpression shape(QStringLiteral("^[a-zA-Z0-9]{20}$"));
    EXPECT_TRUE(shape.match(LMStudioWire::randomKey(20)).hasMatch());
    EXPECT_NE(LMStudioWire::randomKey(20), LMStudioWire::randomKey(20));
    QSet<QChar> seen;
    // With 5000 draws from 62 characters each is expected about 80 times, so a missing one means
    // the generator cannot produce it, not bad luck.
    for (const QChar c : LMStudioWire::randomKey(5000))
        seen.insert(c);
    // 26 lower-case letters, 26 upper-case letters and 10 digits.
    EXPECT_EQ(seen.size(), 62);
}

namespace {

// Gives each test its own server, clock and token. Outcome is public because the free helper
// functions after the class have to name it.
class LMStudioLinkTest : public ::testing::Test
{
public:
    using Outcome = std::variant<json, LMStudioLinkError, std::string>;

protected:
    Testing::FakeLMStudioServer server;
    Async::ManualClock clock;
    std::optional<QString> token;

    std::unique_ptr<LMStudioLink> make()
    {
        // The lambda reads the fixture's token whenever the link asks, so a test can change it
        // later. It captures the fixture, and the clock belongs to the fixture too, so a link must
        // not outlive its test.
        return std::make_unique<LMStudioLink>(server.httpURL(), QStringLiteral("llm"), 3s, [this] { return token; }, clock);
    }

    static Outcome call(LMStudioLink &link, const QString &endpoint = QStringLiteral("listLoaded"),
                        std::optional<json> parameter = std::nullopt)
    {
        // Folds the three possible endings into one value: the JSON result, an error of the
        // protocol, or a transport failure kept as its text. Other exceptions are not caught here.
        try {
            return Testing::runSync(link.call(endpoint, parameter), 10s);
        } catch (const LMStudioLinkError &error) {
            return error;
        } catch (const LMStudioLinkTransportError &error) {
            return std::string(error.what());
        }
    }
    static bool transportFailure(const Outcome &outcome) { return std::holds_alternative<std::string>(outcome); }
};

LMStudioLinkError linkError(const LMStudioLinkTest::Outcome &outcome)
{
    EXPECT_TRUE(std::holds_alternative<LMStudioLinkError>(outcome));
    return std::holds_alternative<LMStudioLinkError>(outcome) ? std::get<LMStudioLinkError>(outcome)
                                                               : LMStudioLinkError::remote("not a link error");
}

json value(const LMStudioLinkTest::Outcome &outcome)
{
    EXPECT_TRUE(std::holds_alternative<json>(outcome));
    return std::holds_alternative<json>(outcome) ? std::get<json>(outcome) : json("failed");
}

}

TEST_F(LMStudioLinkTest, AuthenticatesOnceAndNumbersItsCalls)
{
    // Echoing the endpoint back lets the test tell which call each result belongs to.
    server.handler = [](const QString &endpoint, qint64 callId, const json &) {
        return Answer{{Testing::FakeLMStudioServer::result(callId, json{{"endpoint", endpoint.toStdString()}})}};
    };
    auto link = make();
    link->close(); // never connected: nothing happens
    EXPECT_EQ(value(call(*link)), json({{"endpoint", "listLoaded"}}));
    const json parameter = {{"specifier", {{"type", "instanceReference"}, {"instanceReference", "r"}}}, {"throwIfNotFound", true}};
    EXPECT_EQ(value(call(*link, "getInstanceProcessingState", parameter)), json({{"endpoint", "getInstanceProcessingState"}}));
    // The connection stays for every later call.
    EXPECT_TRUE(link->isConnected());
    EXPECT_EQ(value(call(*link, "getInstanceProcessingState", parameter)), json({{"endpoint", "getInstanceProcessingState"}}));

    // Three calls went out, yet there was one connection and one authentication frame.
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(server.paths, QList<QString>{"/llm"});
    ASSERT_EQ(server.authFrames.size(), 1);
    const json auth = server.authFrames.first();
    EXPECT_EQ(auth["authVersion"], 1);
    // Without a token the link makes up its credentials: a fixed prefix with 8 random characters,
    // and a passkey of 20.
    const QString identifier = QString::fromStdString(auth["clientIdentifier"].get<std::string>());
    EXPECT_TRUE(QRegularExpression("^quibcrest-[a-zA-Z0-9]{8}$").match(identifier).hasMatch()) << identifier.toStdString();
    EXPECT_TRUE(QRegularExpression("^[a-zA-Z0-9]{20}$").match(QString::fromStdString(auth["clientPasskey"])).hasMatch());
    ASSERT_EQ(server.calls.size(), 3);
    // Comparing the whole frame also proves that a call without a parameter carries no "parameter"
    // key.
    EXPECT_EQ(server.calls[0], json({{"type", "rpcCall"}, {"endpoint", "listLoaded"}, {"callId", 1}}));
    EXPECT_EQ(server.calls[1]["callId"], 2);
    EXPECT_EQ(server.calls[1]["parameter"], parameter);
    EXPECT_EQ(server.calls[2]["callId"], 3);

    // A new connection authenticates afresh, with new random credentials, and numbering goes on.
    link->close();
    // The server notices the closing only once events have been processed, so its record has to be
    // waited for.
    EXPECT_TRUE(Testing::pumpUntil([&] { return server.closeCodes.size() == 1; }));
    EXPECT_EQ(server.closeCodes.first(), 1001);
    call(*link);
    EXPECT_EQ(server.connections, 2);
    // The counter belongs to the link and not to the connection: calls 1 to 3 used the first
    // connection, and this one is 4.
    EXPECT_EQ(server.calls.last()["callId"], 4);
    EXPECT_NE(server.authFrames[1]["clientPasskey"], auth["clientPasskey"]);
}

TEST_F(LMStudioLinkTest, PresentsTheTokenAsItsTwoHalvesOrWhole)
{
    // The surrounding whitespace must go before the split, or neither half would match.
    token = QStringLiteral("\n sk-lm-AbCd1234:abcdefghij0123456789 \n");
    auto link = make();
    call(*link);
    EXPECT_EQ(server.authFrames.last()["clientIdentifier"], "AbCd1234");
    EXPECT_EQ(server.authFrames.last()["clientPasskey"], "abcdefghij0123456789");

    // A token without the two-part form is sent whole as the passkey, under the bare identifier
    // with no random suffix.
    token = QStringLiteral("some-other-token");
    auto other = make();
    call(*other);
    EXPECT_EQ(server.authFrames.last()["clientIdentifier"], "quibcrest");
    EXPECT_EQ(server.authFrames.last()["clientPasskey"], "some-other-token");
}

TEST_F(LMStudioLinkTest, ARefusedOrStrangeAuthenticationFailsAndCloses)
{
    server.acceptedPasskeys = {"right"};
    token = QStringLiteral("wrong");
    auto link = make();
    // The refusal carries no text here, so the description checked next falls back to telling the
    // user how to create a token.
    EXPECT_EQ(linkError(call(*link)), LMStudioLinkError::unauthorized(std::nullopt));
    EXPECT_EQ(linkError(call(*link)).errorDescription(),
              "LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and paste it in "
              "Settings → LM Studio.");
    EXPECT_FALSE(link->isConnected());

    server.acceptedPasskeys.clear();
    server.authReply = R"({"success": false, "error": {"title": "Passkey expired"}})";
    EXPECT_EQ(linkError(call(*link)), LMStudioLinkError::unauthorized(QString("Passkey expired")));
    // While authenticating, a readable frame of the wrong kind is as fatal as unreadable text.
    // Once a call is waiting, both are skipped instead, as the next test shows.
    server.authReply = R"({"type": "rpcResult", "callId": 1, "result": 1})";
    EXPECT_EQ(linkError(call(*link)), LMStudioLinkError::badFrame());
    server.authReply = "garbage";
    EXPECT_EQ(linkError(call(*link)), LMStudioLinkError::badFrame());
    EXPECT_TRUE(server.calls.isEmpty()) << "no call goes out before the server accepted us";
    // Two calls with the wrong token, then one each for the expired passkey, the result frame and
    // the garbage: five connections, each closed by the link.
    EXPECT_TRUE(Testing::pumpUntil([&] { return server.closeCodes.size() == 5; }));
    for (int code : server.closeCodes)
        EXPECT_EQ(code, 1001);
}

TEST_F(LMStudioLinkTest, SkipsFramesThatAreNotItsAnswer)
{
    server.handler = [](const QString &, qint64 callId, const json &) {
        // Only the last of these seven frames answers the call. The first call is number 1, so the
        // stale result bears 0, and the error for 99 must not fail a call it does not belong to.
        return Answer{{"not json", "<binary-free garbage>", R"({"type": "somethingElse"})", R"({"success": true})",
                       Testing::FakeLMStudioServer::result(callId - 1, "stale"),
                       R"({"type": "rpcError", "callId": 99, "error": {"title": "not ours"}})",
                       QByteArray(R"({"type": "rpcResult", "callId": )") + QByteArray::number(callId) + "}"}};
    };
    auto link = make();
    EXPECT_TRUE(value(call(*link)).is_null()) << "a result frame without result is null";
    EXPECT_TRUE(link->isConnected());
}

TEST_F(LMStudioLinkTest, AnyFailureDropsTheConnectionAndTheNextCallReconnects)
{
    // All rows run on one link, so a row's position is its call number: the second row has to say
    // callId 2. Adding or moving rows means renumbering the error frames, or they are skipped as
    // belonging to another call. The warning has no number and still fails the waiting call.
    const struct
    {
        Answer answer;
        std::optional<LMStudioLinkError> error; // none: a transport failure
    } cases[] = {
        {Answer{{R"({"type": "rpcError", "callId": 1, "error": "oops"})"}}, LMStudioLinkError::remote("error")},
        {Answer{{R"({"type": "rpcError", "callId": 2, "error": {"title": "No such instance"}})"}},
         LMStudioLinkError::remote("No such instance")},
        {Answer{{R"({"type": "communicationWarning"})"}}, LMStudioLinkError::remote("communication warning")},
        {Answer{{"<binary>"}}, LMStudioLinkError::badFrame()},
        {Answer{{}, 0, true}, std::nullopt},
    };
    auto link = make();
    int connections = 0;
    for (const auto &c : cases) {
        // The handler is set anew for each row and ignores the call number, so the frames go out
        // exactly as the table has them.
        server.handler = [&c](const QString &, qint64, const json &) { return c.answer; };
        const Outcome outcome = call(*link);
        if (c.error)
            EXPECT_EQ(linkError(outcome), *c.error);
        else
            EXPECT_TRUE(transportFailure(outcome));
        EXPECT_FALSE(link->isConnected());
        // The expected count grows by one per row, from 1 to 5, which fails both for a connection
        // kept after an error and for an extra retry.
        EXPECT_EQ(server.connections, ++connections) << "every call after a failure connects anew";
    }
    EXPECT_EQ(server.calls.last()["callId"], 5) << "numbering never restarts";
}

TEST_F(LMStudioLinkTest, ALateAnswerIsWaitedForUntilTheTimeOut)
{
    server.handler = [](const QString &, qint64 callId, const json &) {
        // The answer is held back, but the manual clock stands still meanwhile, so the link's 3 s
        // cannot run out however slow the machine is.
        return Answer{{Testing::FakeLMStudioServer::result(callId, "late")}, 150};
    };
    auto link = make();
    EXPECT_EQ(value(call(*link)), "late") << "an answer within the time-out arrives";

    server.handler = [](const QString &, qint64, const json &) { return Answer{}; }; // silence
    // Started without waiting for it, because the clock has to be moved while the call is still
    // open.
    auto pending = Async::share(link->call("listLoaded", std::nullopt));
    // The clock may move only after the call has reached the server; this is the second one, the
    // late answer above having been the first.
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.calls.size() == 2; }));
    // One millisecond short of the 3 s limit. Draining the events afterwards gives a time-out that
    // fired too early the chance to show.
    clock.advance(2999ms);
    Testing::drain();
    EXPECT_FALSE(pending.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&] { return pending.isDone(); }));
    try {
        pending.result();
        // Reached only if result() returned a value instead of throwing.
        ADD_FAILURE() << "answered";
    } catch (const LMStudioLinkError &error) {
        EXPECT_EQ(error, LMStudioLinkError::timedOut());
        EXPECT_EQ(error.errorDescription(), "LM Studio did not answer in time.");
    }
    // Timing out also closes the connection, so the next call needs a second one.
    EXPECT_TRUE(Testing::pumpUntil([&] { return server.closeCodes.size() == 1; }));
    EXPECT_EQ(server.closeCodes.first(), 1001);

    server.handler = [](const QString &, qint64 callId, const json &) { return Answer{{Testing::FakeLMStudioServer::result(callId, 1)}}; };
    EXPECT_EQ(value(call(*link)), 1);
    EXPECT_EQ(server.connections, 2);
}

TEST_F(LMStudioLinkTest, ClosingFailsAWaitingCallAtOnce)
{
    server.handler = [](const QString &, qint64, const json &) { return Answer{}; };
    auto link = make();
    auto pending = Async::share(link->call("listLoaded", std::nullopt));
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.calls.size() == 1; }));
    link.reset(); // the owner lets go: the call ends without touching the link
    // The manual clock never moves in this test, so the call cannot be ending through its
    // time-out.
    ASSERT_TRUE(Testing::pumpUntil([&] { return pending.isDone(); }, 1s));
    EXPECT_THROW(pending.result(), LMStudioLinkTransportError);
}

TEST_F(LMStudioLinkTest, AServerThatIsNotThereIsATransportFailure)
{
    // Built by hand because make() always points at the running fake server.
    LMStudioLink link(QUrl("http://127.0.0.1:1"), QStringLiteral("llm"), 3s, [] { return std::nullopt; }, clock);
    EXPECT_TRUE(transportFailure(call(link)));
}

} // namespace LMStudioLinkTests
