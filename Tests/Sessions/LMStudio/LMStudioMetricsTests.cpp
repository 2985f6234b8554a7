#include "Model/LMStudioError.h"
#include "Platform/NotificationCenter.h"
#include "Sessions/LMStudio/LMStudioMetrics.h"
#include "Sessions/LMStudio/LMStudioMetricsStatus.h"
#include "TestSupport/FakeLMStudioServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace LMStudioMetricsTests {

using namespace std::chrono_literals;
using nlohmann::json;
using Phase = LocalModelActivity::Phase;

namespace {

// Answers calls from tables the test changes; a held call waits for the test to settle it.
class FakeLink final : public LMStudioCalling
{
public:
    json instances = json::parse(R"([
        {"identifier": "qwen", "instanceReference": "ref-qwen", "type": "llm"},
        {"identifier": "gemma", "instanceReference": "ref-gemma", "type": "llm"},
        {"identifier": "nomic", "instanceReference": "ref-nomic", "type": "embedding"}])");
    QMap<std::string, json> states; // by instance reference
    std::optional<std::exception_ptr> failure;
    bool hold = false;
    QList<Async::Promise<json>> held; // oldest first
    QStringList calls;
    int closes = 0;

    QCoro::Task<json> call(QString endpoint, std::optional<json> parameter) override
    {
        calls << endpoint;
        co_await Async::nextTurn();
        if (hold) {
            Async::Promise<json> promise;
            held.append(promise);
            co_return co_await promise.task();
        }
        if (failure)
            std::rethrow_exception(*failure);
        if (endpoint == QLatin1String("listLoaded")) {
            json copy = instances; // co_return would move from the member itself
            co_return copy;
        }
        const std::string reference = (*parameter)["specifier"]["instanceReference"];
        co_return states.value(reference, json(nullptr));
    }
    void close() override { ++closes; }
    int count(const char *endpoint) const { return int(calls.count(QString::fromLatin1(endpoint))); }
};

json state(const char *status, double queued = 0)
{
    return json{{"status", status}, {"queued", queued}};
}

class LMStudioMetricsTest : public ::testing::Test
{
protected:
    QTemporaryDir logs;
    Async::ManualClock clock{QDateTime(QDate(2025, 6, 1), QTime(12, 0), QTimeZone::utc())};
    std::shared_ptr<FakeLink> link = std::make_shared<FakeLink>();
    QList<QUrl> linkedTo;
    std::unique_ptr<LMStudioMetrics> metrics;

    void SetUp() override
    {
        LMStudioMetrics::Options options;
        options.makeLink = [this](const QUrl &endpoint) {
            linkedTo << endpoint;
            return link;
        };
        options.logsDirectory = logs.path();
        options.calendar.timeZone = QTimeZone::utc();
        options.logTimeZone = QTimeZone::utc();
        metrics = std::make_unique<LMStudioMetrics>(options, clock);
    }
    void TearDown() override
    {
        link->hold = false;
        metrics.reset();
        Testing::drain(); // a call between its turns reaches its hold, or not, now
        for (const auto &promise : std::exchange(link->held, {}))
            promise.reject(std::make_exception_ptr(std::runtime_error("test over")));
        Testing::drain();
    }

    void start()
    {
        metrics->configure(true, QStringLiteral("http://localhost:1234/"));
        ASSERT_TRUE(Testing::pumpUntil([&] { return metrics->historyLoaded.value(); }));
        Testing::drain();
    }
    // Moves the clock on and lets what it started finish.
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        Testing::drain();
    }
    void appendLog(const QByteArray &bytes)
    {
        QDir().mkpath(logs.filePath("2025-06"));
        QFile file(logs.filePath("2025-06/2025-06-01.1.log"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(bytes);
    }
    static QByteArray prediction(const char *time, const char *instance, int output, const char *stats = "")
    {
        QByteArray text = QByteArray("[2025-06-01 ") + time + "][INFO][" + instance + "] Generated prediction: {\n"
                          "  \"usage\": {\n    \"prompt_tokens\": 10,\n    \"completion_tokens\": " + QByteArray::number(output)
                          + "\n  }";
        if (*stats)
            text += QByteArray(",\n  \"stats\": {\n    ") + stats + "\n  }";
        return text + "\n}\n";
    }
    // Appends to the log once no read is under way, and lets the clock start the read that
    // picks the lines up.
    void logAndRead(const QByteArray &bytes)
    {
        ASSERT_TRUE(Testing::pumpUntil([&] { return !metrics->isReadingLog(); }));
        const auto before = metrics->ledger.value();
        appendLog(bytes);
        advance(1s);
        ASSERT_TRUE(Testing::pumpUntil([&] { return !(metrics->ledger.value() == before); }));
        Testing::drain();
    }
};

}

TEST_F(LMStudioMetricsTest, OffOrAnInvalidAddressRunsNothing)
{
    EXPECT_EQ(metrics->status.value(), "Off");
    metrics->configure(true, QStringLiteral("https://127.0.0.1:1234"));
    EXPECT_EQ(metrics->status.value(), "Use an HTTP address on this computer, such as http://127.0.0.1:1234.");
    EXPECT_TRUE(linkedTo.isEmpty());
    EXPECT_FALSE(metrics->isRunning());
    metrics->configure(false, QStringLiteral("http://127.0.0.1:1234"));
    EXPECT_EQ(metrics->status.value(), "Off");
    EXPECT_FALSE(metrics->isRunning());
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(LMStudioMetricsTest, PollsTheStatesAndListsTheInstancesEveryFiveSeconds)
{
    link->states["ref-qwen"] = state("generating", 2.7);
    link->states["ref-gemma"] = state("idle");
    start();
    EXPECT_EQ(linkedTo, QList<QUrl>{QUrl("http://127.0.0.1:1234")});
    EXPECT_EQ(metrics->status.value(), "Connected · 2 loaded") << "the embedding model is not counted";
    EXPECT_TRUE(metrics->linked.value());
    EXPECT_EQ(link->calls, QStringList({"listLoaded", "getInstanceProcessingState", "getInstanceProcessingState"}));
    const QDateTime firstSeen = clock.now();
    EXPECT_EQ(metrics->activities.value(),
              (QMap<QString, LocalModelActivity>{{"lmstudio:model:qwen", {Phase::generating, 2, firstSeen}}}));

    link->states["ref-gemma"] = state("processingPrompt");
    advance(400ms);
    EXPECT_EQ(link->count("listLoaded"), 1) << "the list is reused";
    EXPECT_EQ(link->count("getInstanceProcessingState"), 4);
    EXPECT_EQ(metrics->activities.value().value("lmstudio:model:qwen").since, firstSeen) << "still generating";
    EXPECT_EQ(metrics->activities.value().value("lmstudio:model:gemma").phase, Phase::processingPrompt);

    link->states["ref-gemma"] = state("generating");
    link->states["ref-qwen"] = state("computingEmbedding");
    advance(400ms);
    EXPECT_EQ(metrics->activities.value(),
              (QMap<QString, LocalModelActivity>{{"lmstudio:model:gemma", {Phase::generating, 0, clock.now()}}}))
        << "a new phase starts a new since; embedding work is no activity";

    advance(4000ms);
    EXPECT_EQ(link->count("listLoaded"), 1) << "4.8 s after listing";
    advance(400ms);
    EXPECT_EQ(link->count("listLoaded"), 2) << "listed again once 5 s have passed";
}

TEST_F(LMStudioMetricsTest, AFailedPollShowsWhyAndWaitsTwoSeconds)
{
    link->states["ref-qwen"] = state("generating");
    start();
    ASSERT_FALSE(metrics->activities.value().isEmpty());

    link->failure = std::make_exception_ptr(LMStudioLinkError::remote("No instance with that reference"));
    advance(400ms);
    EXPECT_EQ(metrics->status.value(), "No instance with that reference");
    EXPECT_FALSE(metrics->linked.value());
    EXPECT_TRUE(metrics->activities.value().isEmpty());
    const int calls = int(link->calls.size());
    advance(1600ms);
    EXPECT_EQ(link->calls.size(), calls) << "no poll within 2 s";

    link->failure = std::make_exception_ptr(std::runtime_error("connection refused"));
    advance(400ms);
    EXPECT_EQ(link->count("listLoaded"), 2) << "the list was forgotten";
    EXPECT_EQ(metrics->status.value(), LMStudioError::unavailable().errorDescription());

    // A new token lifts the pause and drops the connection at once.
    NotificationCenter::defaultCenter().post(QStringLiteral("LMStudioCredentialsDidChange"));
    link->failure.reset();
    advance(400ms);
    EXPECT_EQ(link->closes, 1);
    EXPECT_TRUE(metrics->linked.value());
    EXPECT_EQ(metrics->status.value(), "Connected · 2 loaded");
}

TEST_F(LMStudioMetricsTest, AResultFromAnEarlierConfigurationChangesNothing)
{
    start();
    link->hold = true;
    advance(400ms);
    ASSERT_EQ(link->held.size(), 1);
    const auto pending = link->held.takeFirst();
    metrics->configure(true, QStringLiteral("http://127.0.0.1:5678"));
    EXPECT_EQ(metrics->status.value(), "Connecting…");
    pending.resolve(json::array());
    Testing::drain();
    EXPECT_EQ(metrics->status.value(), "Connecting…");
    EXPECT_FALSE(metrics->linked.value());
    EXPECT_EQ(link->closes, 1) << "the old link was closed";
}

TEST_F(LMStudioMetricsTest, ReadsSpeedsAndTokensFromTheLog)
{
    appendLog(prediction("09:00:00", "qwen", 100, "\"tokens_per_second\": 50") + prediction("09:10:00", "gemma", 30) +
              prediction("09:20:00", "gemma", 40, "\"generation_time\": 2"));
    start();
    const LocalTokenLedger::Totals today = metrics->ledger.value().totalsToday(clock.now());
    EXPECT_EQ(today.requests, 3);
    EXPECT_EQ(today.outputTokens, 170);
    EXPECT_EQ(today.inputTokens, 30);
    const auto speeds = metrics->performances.value();
    ASSERT_EQ(speeds.size(), 2);
    EXPECT_EQ(speeds["lmstudio:model:qwen"].tokensPerSecond(), 50);
    EXPECT_EQ(speeds["lmstudio:model:qwen"].measuredAt, QDateTime(QDate(2025, 6, 1), QTime(9, 0), QTimeZone::utc()))
        << "history keeps the log's own time";
    EXPECT_EQ(speeds["lmstudio:model:gemma"].tokensPerSecond(), 20);

    logAndRead(prediction("08:00:00", "qwen", 60, "\"tokens_per_second\": 10"));
    EXPECT_EQ(metrics->performances.value()["lmstudio:model:qwen"].tokensPerSecond(), 10)
        << "read live, it carries the time it was read, so it is the newest";
    EXPECT_EQ(metrics->ledger.value().totalsToday(clock.now()).requests, 4);
}

TEST_F(LMStudioMetricsTest, TheSettingsFiguresSayWhatTheLogHolds)
{
    link->failure = std::make_exception_ptr(std::runtime_error("refused"));
    metrics->configure(true, QStringLiteral("http://127.0.0.1:1234"));
    EXPECT_EQ(LMStudioMetricsStatus::of(*metrics, clock.now()).history, "Reading LM Studio's server log…");
    ASSERT_TRUE(Testing::pumpUntil([&] { return metrics->historyLoaded.value(); }));
    Testing::drain();
    const LMStudioMetricsStatus failing = LMStudioMetricsStatus::of(*metrics, clock.now());
    EXPECT_EQ(failing.history, "No requests found in LM Studio's server log yet.");
    EXPECT_TRUE(failing.warns);

    link->failure.reset();
    appendLog(prediction("09:00:00", "qwen", 100) + prediction("09:10:00", "gemma", 30000));
    start();
    const LMStudioMetricsStatus linked = LMStudioMetricsStatus::of(*metrics, clock.now());
    EXPECT_FALSE(linked.warns);
    EXPECT_EQ(linked.status, "Connected · 2 loaded");
    EXPECT_EQ(linked.history, "Today: 2 requests · 20 tokens in · 30k out, across 2 model(s) with history.");
}

TEST_F(LMStudioMetricsTest, TimesAResponseWithoutAClockByTheGenerationItSaw)
{
    link->states["ref-qwen"] = state("generating");
    start();
    advance(2400ms);
    link->states["ref-qwen"] = state("idle");
    advance(400ms); // the generation ran 2.8 s
    logAndRead(prediction("12:00:00", "qwen", 140));
    const LocalModelPerformance approximate = metrics->performances.value()["lmstudio:model:qwen"];
    EXPECT_TRUE(approximate.isApproximate);
    EXPECT_EQ(approximate.outputTokens, 140);
    EXPECT_DOUBLE_EQ(approximate.generationSeconds, 2.8);
    EXPECT_TRUE(approximate.speedText().startsWith("~"));

    logAndRead(prediction("12:00:01", "qwen", 10));
    EXPECT_EQ(metrics->performances.value()["lmstudio:model:qwen"], approximate) << "the window was used up";

    link->states["ref-qwen"] = state("generating");
    advance(400ms);
    link->states["ref-qwen"] = state("idle");
    advance(400ms);
    advance(5000ms);
    logAndRead(prediction("12:00:02", "qwen", 10));
    EXPECT_EQ(metrics->performances.value()["lmstudio:model:qwen"], approximate) << "a window 5 s old is too old";
}

TEST_F(LMStudioMetricsTest, SwitchingOffEmptiesEverything)
{
    appendLog(prediction("09:00:00", "qwen", 100, "\"tokens_per_second\": 50"));
    link->states["ref-qwen"] = state("generating");
    start();
    ASSERT_FALSE(metrics->activities.value().isEmpty());
    metrics->configure(false, QStringLiteral("http://127.0.0.1:1234"));
    EXPECT_EQ(metrics->status.value(), "Off");
    EXPECT_FALSE(metrics->isRunning());
    EXPECT_TRUE(metrics->activities.value().isEmpty());
    EXPECT_TRUE(metrics->performances.value().isEmpty());
    EXPECT_TRUE(metrics->ledger.value().days.empty());
    EXPECT_FALSE(metrics->historyLoaded.value());
    const int calls = int(link->calls.size());
    advance(3s);
    EXPECT_EQ(link->calls.size(), calls);
}

TEST(LMStudioMetricsLive, FollowsARealServerThroughTheLink)
{
    Testing::FakeLMStudioServer server;
    server.handler = [](const QString &endpoint, qint64 callId, const json &) {
        if (endpoint == QLatin1String("listLoaded"))
            return Testing::FakeLMStudioServer::Answer{{Testing::FakeLMStudioServer::result(callId, json::parse(
                R"([{"identifier": "qwen", "instanceReference": "r", "type": "llm"}])"))}};
        return Testing::FakeLMStudioServer::Answer{{Testing::FakeLMStudioServer::result(callId, state("generating", 1))}};
    };
    QTemporaryDir logs;
    LMStudioMetrics::Options options;
    options.logsDirectory = logs.path();
    LMStudioMetrics metrics(options);
    metrics.configure(true, server.httpURL().toString());
    ASSERT_TRUE(Testing::pumpUntil([&] { return metrics.linked.value(); }));
    EXPECT_EQ(metrics.status.value(), "Connected · 1 loaded");
    EXPECT_EQ(metrics.activities.value().value("lmstudio:model:qwen").queued, 1);
    metrics.configure(false, QString());
    EXPECT_TRUE(Testing::pumpUntil([&] { return server.closeCodes.size() == 1; }));
    EXPECT_EQ(server.closeCodes.first(), 1001);
}

} // namespace LMStudioMetricsTests
