#include "RelayTesting.h"
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"
#include "TestSupport/Testing.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace OllamaActivityRelayTests {

using namespace RelayTesting;

namespace {
QDateTime at(int hour, int minute)
{
    return QDateTime(QDate(2025, 6, 1), QTime(hour, minute), QTimeZone::utc());
}

LocalModelPerformance reading(qint64 tokens, const QDateTime &when)
{
    return LocalModelPerformance{tokens, 1.0, when, false};
}

QString engineAddress(const FakeEngine &engine)
{
    return QStringLiteral("http://localhost:%1/").arg(engine.port());
}

class ActivityRelayTest : public ::testing::Test
{
protected:
    Async::ManualClock clock{at(10, 0)};
    std::uint16_t relayPort = unusedPort();
    std::unique_ptr<OllamaActivityRelay> relay =
        std::make_unique<OllamaActivityRelay>(OllamaActivityRelay::Options{relayPort, std::chrono::seconds(10)}, clock);
    QStringList statuses;
    Subscription watching = relay->status.subscribe(relay.get(), [this](const QString &s) { statuses << s; });

    void settle() { Testing::runSync(relay->configuration(), std::chrono::seconds(20)); }
};
}

TEST_F(ActivityRelayTest, StartsInFrontOfTheServerAndStopsWhenSwitchedOff)
{
    FakeEngine engine([](EngineConnection &c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"); });
    EXPECT_EQ(relay->status.value(), "Off");
    relay->configure(true, engineAddress(engine));
    EXPECT_EQ(relay->status.value(), "Starting…");
    EXPECT_FALSE(relay->ready.value());
    settle();
    EXPECT_TRUE(relay->ready.value());
    EXPECT_EQ(relay->status.value(), QStringLiteral("Ready · http://127.0.0.1:%1").arg(relayPort));

    Client client(relayPort);
    client.send(request(relayPort, "GET", "/api/tags"));
    client.readAll();
    EXPECT_EQ(client.status(), 200);

    relay->configure(false, QStringLiteral("http://127.0.0.1:11434"));
    EXPECT_EQ(relay->status.value(), "Off");
    EXPECT_FALSE(relay->ready.value());
    settle();
    EXPECT_THROW(Client{relayPort}, std::runtime_error) << "nothing listens any more";
}

TEST_F(ActivityRelayTest, TheLatestOfTwoQuickConfigurationsWins)
{
    FakeEngine first([](EngineConnection &c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfirst"); });
    FakeEngine second([](EngineConnection &c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecond"); });
    relay->configure(true, engineAddress(first));
    relay->configure(true, engineAddress(second));
    settle();
    EXPECT_EQ(statuses.count(relay->readyText()), 1) << "the first configuration's ready line never shows";
    Client client(relayPort);
    client.send(request(relayPort, "GET", "/api/tags"));
    EXPECT_TRUE(client.readAll().ends_with("second"));
    EXPECT_TRUE(first.requests().empty());
}

TEST_F(ActivityRelayTest, ABadAddressOrABusyPortCannotStart)
{
    for (const QString &address : {QStringLiteral("http://127.0.0.1:%1").arg(relayPort), QStringLiteral("https://127.0.0.1:11434"),
                                   QStringLiteral("http://192.168.1.2:11434")}) {
        relay->configure(true, address);
        settle();
        EXPECT_EQ(relay->status.value(), OllamaActivityRelay::cannotStartText()) << address.toStdString();
        EXPECT_FALSE(relay->ready.value());
    }

    const int squatter = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(relayPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(squatter, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(squatter, 1), 0);
    relay->configure(true, QStringLiteral("http://127.0.0.1:11434"));
    settle();
    EXPECT_EQ(relay->status.value(), OllamaActivityRelay::cannotStartText());
    ::close(squatter);
}

TEST_F(ActivityRelayTest, AModelThinksSinceItsEarliestOpenRequest)
{
    relay->observe(1, QStringLiteral("qwen3"), true, at(10, 0));
    relay->observe(2, QStringLiteral("qwen3:latest"), true, at(10, 2));
    relay->observe(1, QStringLiteral("qwen3"), true, at(10, 5)); // still thinking: the start stays
    EXPECT_EQ(relay->thinkingModels.value(), (QHash<QString, QDateTime>{{"qwen3:latest", at(10, 0)}}));
    relay->observe(1, QStringLiteral("qwen3"), false, at(10, 6));
    EXPECT_EQ(relay->thinkingModels.value(), (QHash<QString, QDateTime>{{"qwen3:latest", at(10, 2)}}));
    relay->observe(2, QString(), false, at(10, 7)); // the end of the request
    EXPECT_TRUE(relay->thinkingModels.value().isEmpty());

    // A request whose model changes while thinking starts over under the new key.
    relay->observe(3, QStringLiteral("qwen3"), true, at(11, 0));
    relay->observe(3, QStringLiteral("llama3.2:3b"), true, at(11, 1));
    EXPECT_EQ(relay->thinkingModels.value(), (QHash<QString, QDateTime>{{"llama3.2:3b", at(11, 1)}}));
}

TEST_F(ActivityRelayTest, KeepsTheNewestSpeedOfAtMost128Models)
{
    int published = 0;
    Subscription counting = relay->performances.subscribe(relay.get(), [&](const auto &) { ++published; });
    Testing::drain();
    published = 0;
    relay->recordPerformance(reading(10, at(10, 5)), QStringLiteral("qwen3"));
    relay->recordPerformance(reading(20, at(10, 4)), QStringLiteral("qwen3:latest")); // older: ignored
    relay->recordPerformance(reading(30, at(10, 5)), QString()); // no model: ignored
    EXPECT_EQ(relay->performances.value().value("qwen3:latest").outputTokens, 10);
    EXPECT_EQ(published, 1);

    for (int i = 1; i < OllamaActivityRelay::performanceLimit; ++i)
        relay->recordPerformance(reading(1, at(12, 0).addSecs(i)), QStringLiteral("model-%1").arg(i));
    ASSERT_EQ(relay->performances.value().size(), 128);
    relay->recordPerformance(reading(1, at(9, 0)), QStringLiteral("ancient")); // the oldest of all: evicts itself
    EXPECT_FALSE(relay->performances.value().contains("ancient:latest"));
    relay->recordPerformance(reading(1, at(13, 0)), QStringLiteral("newest"));
    EXPECT_TRUE(relay->performances.value().contains("newest:latest"));
    EXPECT_FALSE(relay->performances.value().contains("qwen3:latest")) << "the oldest reading makes room";
    EXPECT_EQ(relay->performances.value().size(), 128);
}

TEST_F(ActivityRelayTest, SwitchingOffClearsTheReadingsAtOnce)
{
    relay->observe(1, QStringLiteral("qwen3"), true, at(10, 0));
    relay->recordPerformance(reading(10, at(10, 1)), QStringLiteral("qwen3"));
    relay->configure(false, QStringLiteral("http://127.0.0.1:11434"));
    EXPECT_TRUE(relay->thinkingModels.value().isEmpty());
    EXPECT_TRUE(relay->performances.value().isEmpty());
    settle();
}

TEST_F(ActivityRelayTest, ReportsOfARelayedAnswerReachTheMainThread)
{
    Gate answered;
    FakeEngine engine([&](EngineConnection &c) {
        c.send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        c.sendChunk(R"({"model":"deepseek-r1:8b","message":{"thinking":"hmm"},"done":false})" "\n");
        if (!answered.wait())
            return;
        c.sendChunk(R"({"model":"deepseek-r1:8b","message":{"content":"Hi"},"done":false})" "\n");
        c.sendChunk(R"({"model":"deepseek-r1:8b","done":true,"eval_count":64,"eval_duration":1000000000})" "\n");
        c.send("0\r\n\r\n");
    });
    relay->configure(true, engineAddress(engine));
    settle();
    std::thread client([&] {
        Client c(relayPort);
        c.send(request(relayPort, "POST", "/api/chat", {}, R"({"model":"deepseek-r1:8b"})"));
        c.readAll();
    });
    EXPECT_TRUE(Testing::pumpUntil([&] { return relay->thinkingModels.value().contains("deepseek-r1:8b"); }));
    EXPECT_EQ(relay->thinkingModels.value().value("deepseek-r1:8b"), clock.now());
    answered.open();
    EXPECT_TRUE(Testing::pumpUntil([&] { return relay->performances.value().contains("deepseek-r1:8b"); }));
    EXPECT_TRUE(Testing::pumpUntil([&] { return relay->thinkingModels.value().isEmpty(); }));
    EXPECT_EQ(relay->performances.value().value("deepseek-r1:8b").outputTokens, 64);
    answered.open();
    client.join();
}

} // namespace OllamaActivityRelayTests
