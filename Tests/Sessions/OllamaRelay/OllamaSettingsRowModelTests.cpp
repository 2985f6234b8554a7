/*
 * Checks what the Ollama settings row shows and stores, using real preferences, a usage store, a
 * provider and a relay, with a loopback HTTP server in place of Ollama. Calls on the row change
 * the preferences, and an applied address also reaches the provider. Readings go through the store
 * to the provider, and their outcome comes back as the row's status line. Much of this work is
 * queued or asynchronous, so the tests drain or run it to its end before they look at the row.
 */
#include "Model/UsageStore.h"
#include "Platform/UserDefaults.h"
#include "Providers/Ollama/OllamaLocalProvider.h"
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"
#include "Sessions/OllamaRelay/OllamaSettingsRowModel.h"
#include "Settings/Preferences.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace OllamaSettingsRowModelTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
// Binds to a port chosen by the system and returns its number. The probe closes on return, so
// nothing is left listening there. That suits both uses: a port for the relay to take, and an
// address where no server answers.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The order of the members matters, since each is built from earlier ones: the provider needs the
// server's port, the store needs the provider and the defaults, and the row needs the preferences,
// store and relay.
class OllamaSettingsRowTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Preferences preferences{defaults};
    Testing::LoopbackHttpServer server;
    std::shared_ptr<OllamaLocalProvider> provider =
        std::make_shared<OllamaLocalProvider>(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())));
    UsageStore store{{provider}, UsageStore::Intervals{}, UsageArchive(defaults), {"ollama-local"}, {}};
    OllamaActivityRelay relay{OllamaActivityRelay::Options{freePort(), 10s}};
    OllamaSettingsRowModel row{preferences, store, &relay};

    // The response and the address are in place before appear(), so the row starts out with an
    // endpoint that answers and reports no models.
    void SetUp() override
    {
        server.setResponse("/api/ps", CannedResponse::json(200, R"({"models":[]})"));
        preferences.ollamaEndpoint.set(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        row.appear();
    }
    void monitor(bool on)
    {
        row.setMonitoring(on);
        Testing::drain();
    }
    // Runs the reading to its end before returning, so the status line can be checked at once.
    // When refresh() starts nothing, there is nothing to wait for.
    void readNow()
    {
        if (auto fetch = store.refresh(QStringLiteral("ollama-local")))
            Testing::runSync(*fetch);
    }
};
}

TEST_F(OllamaSettingsRowTest, TheAddressIsCheckedNormalisedAndStored)
{
    EXPECT_EQ(row.address(), preferences.ollamaEndpoint());
    EXPECT_EQ(row.addressButtonTitle(), "Check connection");
    EXPECT_FALSE(row.isAddressButtonEnabled()) << "nothing to check while monitoring is off";

    row.setAddress(QStringLiteral("https://127.0.0.1:11434"));
    EXPECT_EQ(row.addressButtonTitle(), "Apply");
    EXPECT_TRUE(row.isAddressButtonEnabled()) << "an edited address can be applied while monitoring is off";
    row.applyAddress();
    EXPECT_EQ(row.addressError(), "Use an HTTP address on this computer, such as http://127.0.0.1:11434.");
    // The second value of a Line is true for problems, such as this rejected address, and false
    // for ordinary states.
    EXPECT_EQ(row.statusLine(), (OllamaSettingsRowModel::Line{*row.addressError(), true}));
    EXPECT_EQ(preferences.ollamaEndpoint(), QStringLiteral("http://127.0.0.1:%1").arg(server.port())) << "nothing else changes";
    row.setAddress(row.address() + "x");
    EXPECT_FALSE(row.addressError()) << "typing clears the message";

    row.setAddress(QStringLiteral("  http://LOCALHOST:%1/ ").arg(server.port() + 1));
    row.applyAddress();
    const QString normalised = QStringLiteral("http://127.0.0.1:%1").arg(server.port() + 1);
    EXPECT_EQ(row.address(), normalised);
    EXPECT_EQ(preferences.ollamaEndpoint(), normalised);
    EXPECT_EQ(defaults.string(QStringLiteral("ollamaEndpoint")), normalised);
    EXPECT_EQ(provider->endpoint(), QUrl(normalised));
    EXPECT_EQ(row.addressButtonTitle(), "Check connection");
}

TEST_F(OllamaSettingsRowTest, TheStatusLineFollowsMonitoringAndTheReading)
{
    preferences.ollamaMetricsEnabled.set(true);
    EXPECT_EQ(row.statusLine(), (OllamaSettingsRowModel::Line{"Monitoring off.", false}));
    EXPECT_FALSE(row.isSpeedSwitchEnabled());
    EXPECT_FALSE(row.showsRelayStatus()) << "hidden while not monitoring, whatever the switch says";
    row.setMeasuresSpeed(false);
    EXPECT_TRUE(preferences.ollamaMetricsEnabled()) << "the disabled switch keeps its value";

    // A server that stays silent keeps the reading in progress, so the "Checking" state can be
    // seen without a race.
    server.setResponse("/api/ps", CannedResponse::silent());
    monitor(true);
    EXPECT_TRUE(preferences.isConnected("ollama-local"));
    auto running = store.refresh(QStringLiteral("ollama-local"));
    ASSERT_TRUE(running);
    EXPECT_EQ(row.statusLine().text, "Checking Ollama…");
    EXPECT_FALSE(row.isAddressButtonEnabled()) << "no second check while one runs";
    // The unfinished reading has to be cancelled and its queued work drained, so that readNow()
    // below begins a fresh one.
    store.cancelRefresh(QStringLiteral("ollama-local"));
    Testing::drain();

    server.setResponse("/api/ps", CannedResponse::json(200, R"({"models":[]})"));
    readNow();
    EXPECT_EQ(row.statusLine(), (OllamaSettingsRowModel::Line{"Server reachable · No models loaded", false}));
    EXPECT_TRUE(row.isAddressButtonEnabled());

    provider->setEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(freePort())));
    readNow();
    EXPECT_EQ(row.statusLine(),
              (OllamaSettingsRowModel::Line{"Ollama server unavailable. Open Ollama and check the server address.", true}));
}

TEST_F(OllamaSettingsRowTest, TheRelayBlockTellsWhereToPointClients)
{
    monitor(true);
    row.setMeasuresSpeed(true);
    EXPECT_TRUE(row.showsRelayStatus());
    // Switching speed measurement on changes only the preference here. The relay stays off until
    // configure() is called on it below.
    EXPECT_EQ(row.relayStatusLine(), (OllamaSettingsRowModel::Line{"Off", true}));
    EXPECT_TRUE(row.relayReadyLines().isEmpty());

    relay.configure(true, preferences.ollamaEndpoint());
    Testing::runSync(relay.configuration(), 20s);
    EXPECT_EQ(row.relayStatusLine(), (OllamaSettingsRowModel::Line{"Listening at " + relay.address(), false}));
    QStringList lines = row.relayReadyLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Waiting for a completed response through this address.");
    EXPECT_EQ(lines[2], "OLLAMA_HOST=" + relay.address() + " ollama");

    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The count is of models, not responses: two records under different names give 2.
    relay.recordPerformance(LocalModelPerformance{10, 1.0, now, false}, QStringLiteral("qwen3"));
    relay.recordPerformance(LocalModelPerformance{10, 1.0, now, false}, QStringLiteral("llama3.2:3b"));
    EXPECT_EQ(row.relayReadyLines()[0], "Generation speed received for 2 model(s).");

    relay.configure(false, QStringLiteral("http://127.0.0.1:11434"));
    Testing::runSync(relay.configuration(), 20s);
}

} // namespace OllamaSettingsRowModelTests
