/*
 * Drives the model behind the settings page without widgets, from the draft in its editor to the
 * stored record. A draft stays in the model until a save succeeds; the record then goes to the
 * preferences and its key to the keychain, so the tests look at both stores as well as at the
 * model. Saves, connection tests and scans are asynchronous: a test runs one to its end, or starts
 * it, changes something and then waits, to see what a late answer may still write. The last test
 * covers the text, number and colour helpers, which need no fixture.
 */
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/CustomEndpoints/CustomEndpointsSettingsModel.h"
#include "Settings/Preferences.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CustomEndpointsSettingsModelTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;
using Model = CustomEndpointsSettingsModel;

namespace {

// Members are destroyed in reverse order, so the page goes before the preferences and the network
// it was given, and the keychain backend is in place before the page is built.
class CustomEndpointsSettingsModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Preferences preferences{defaults};
    Testing::LoopbackHttpServer server;
    Async::ManualClock clock; // an answer takes no time: the endpoint is never slow
    CustomEndpointNetwork network{clock};
    Model page{preferences, &network};

    // Reads the keychain directly, so the checks see what was really stored and not the model's
    // own draftAPIKey.
    std::optional<QString> storedKey(const QString &id) const
    {
        return KeychainItem::read(CustomEndpoint::keychainService, CustomEndpoint::keychainAccount(id));
    }
    // A stored endpoint made through the editor.
    QString addEndpoint(const QString &name)
    {
        page.startNewEndpoint();
        page.updateDraft([&](CustomEndpoint &e) { e.name = name; });
        page.setBaseURL(server.url("/v1").toString());
        // Read before the save, because a successful save closes the editor and empties
        // editingEndpoint.
        const QString id = page.editingEndpoint.value()->id;
        Testing::runSync(page.saveEditingEndpoint());
        return id;
    }
};

}

TEST_F(CustomEndpointsSettingsModelTest, DraftsAreStoredOnlyWhenSaved)
{
    page.startNewEndpoint();
    const CustomEndpoint blank = *page.editingEndpoint.value();
    EXPECT_EQ(blank.baseURL, "https://");
    EXPECT_EQ(blank.iconPreset, "openai");
    EXPECT_TRUE(page.isCreatingNew.value());
    EXPECT_FALSE(page.isSaveEnabled()) << "no name yet";

    const CustomEndpointPreset preset = CustomEndpointPreset::templates().at(5);
    page.applyPreset(preset);
    const QString first = page.editingEndpoint.value()->id;
    page.applyPreset(preset);
    EXPECT_NE(page.editingEndpoint.value()->id, first) << "every draft gets a new id";
    EXPECT_EQ(page.editingEndpoint.value()->name, preset.name);
    EXPECT_FALSE(page.showTemplates.value());
    EXPECT_TRUE(page.endpoints().isEmpty());

    // Of these three values the address alone blocks the save: a blank name is accepted and a
    // disabled endpoint may be stored. The address is judged on saving, so the button stays
    // enabled until then.
    page.updateDraft([](CustomEndpoint &e) {
        e.name = " ";
        e.baseURL = "ftp://localhost/v1";
        e.isEnabled = false;
    });
    EXPECT_TRUE(page.isSaveEnabled()) << "a name of one blank counts";
    Testing::runSync(page.saveEditingEndpoint());
    EXPECT_EQ(page.urlValidationError.value(), "URL must start with http:// or https:// and have a valid host.");
    EXPECT_TRUE(page.endpoints().isEmpty());
    page.setBaseURL(QStringLiteral("  https://api.example.com/v1 \n"));
    EXPECT_FALSE(page.urlValidationError.value()) << "typing a good address clears the message";
    page.draftAPIKey.set(QStringLiteral("  sk-new  "));
    const QString id = page.editingEndpoint.value()->id;
    Testing::runSync(page.saveEditingEndpoint());

    ASSERT_EQ(page.endpoints().size(), 1);
    EXPECT_EQ(page.endpoints().first().baseURL, "https://api.example.com/v1") << "stored without its blanks";
    EXPECT_EQ(storedKey(id), "sk-new");
    EXPECT_FALSE(preferences.isConnected("custom-endpoint-" + id)) << "added switched off";
    EXPECT_FALSE(page.editingEndpoint.value());
    EXPECT_EQ(page.draftAPIKey.value(), "");

    // Opening an endpoint loads its stored key into the draft. This matters because a blank key
    // field on saving means deletion.
    Testing::runSync(page.edit(id));
    EXPECT_FALSE(page.isCreatingNew.value());
    EXPECT_EQ(page.draftAPIKey.value(), "sk-new");
    page.updateDraft([](CustomEndpoint &e) { e.isEnabled = true; });
    page.draftAPIKey.set(QStringLiteral("   "));
    Testing::runSync(page.saveEditingEndpoint());
    EXPECT_FALSE(storedKey(id)) << "a blank key deletes the stored one";
    EXPECT_TRUE(preferences.isConnected("custom-endpoint-" + id));
}

TEST_F(CustomEndpointsSettingsModelTest, ASaveThatCannotBeDoneSaysSoAndKeepsTheDraft)
{
    const QString id = addEndpoint("Kept");
    Testing::runSync(page.edit(id));
    page.draftAPIKey.set(QStringLiteral("sk-typed"));
    page.updateDraft([](CustomEndpoint &e) { e.name = "Edited"; });

    // The refused key must stop the save before the record is written: the stored name is still
    // Kept, and the draft survives with its typed key for another try.
    keychain->setUnavailable(true);
    Testing::runSync(page.saveEditingEndpoint());
    EXPECT_EQ(page.saveError.value(), "The API key could not be saved in the keyring, so nothing was saved.");
    EXPECT_EQ(page.endpoints().first().name, "Kept");
    ASSERT_TRUE(page.editingEndpoint.value());
    EXPECT_EQ(page.draftAPIKey.value(), "sk-typed");
    keychain->setUnavailable(false);

    // Deleted from its row while the editor was open elsewhere.
    KeychainItem::store(CustomEndpoint::keychainService, CustomEndpoint::keychainAccount(id), "left-behind");
    // Removes the record from under the open draft. The save has to notice that an edited
    // endpoint, unlike a new one, must already exist; otherwise it would store the record again.
    preferences.removeCustomEndpoint(id);
    Testing::runSync(page.saveEditingEndpoint());
    EXPECT_EQ(page.saveError.value(), "This endpoint was deleted while you were editing it, so nothing was saved.");
    EXPECT_TRUE(page.endpoints().isEmpty()) << "not brought back";
    EXPECT_FALSE(storedKey(id)) << "its orphaned key is deleted";
    EXPECT_TRUE(page.editingEndpoint.value()) << "not closed as if saved";
    page.cancel();
    EXPECT_FALSE(page.editingEndpoint.value());
    EXPECT_FALSE(page.saveError.value());
}

TEST_F(CustomEndpointsSettingsModelTest, TheConnectionTestFillsTheDraftItWasRunFor)
{
    // The ids arrive as c, a, b and are kept sorted. With no model chosen yet, the first of the
    // sorted list is selected.
    server.setResponse("/v1/models", CannedResponse::json(200, R"({"data":[{"id":"c"},{"id":"a"},{"id":"b"}]})"));
    page.startNewEndpoint();
    page.setBaseURL(server.url("/v1").toString());
    EXPECT_TRUE(page.isTestEnabled());
    Testing::runSync(page.runTestConnection());
    EXPECT_FALSE(page.isTesting.value());
    EXPECT_EQ(page.testResult.value()->health, CustomEndpointHealth::online);
    EXPECT_EQ(page.editingEndpoint.value()->availableModels, QStringList({"a", "b", "c"}));
    EXPECT_EQ(page.editingEndpoint.value()->selectedModel, "a");
    EXPECT_EQ(page.editingEndpoint.value()->lastHealthStatus, CustomEndpointHealth::online);

    server.setResponse("/v1/models", CannedResponse::json(500, "{}"));
    Testing::runSync(page.runTestConnection());
    EXPECT_EQ(page.testResult.value()->error, "The endpoint answered 500");
    EXPECT_EQ(page.editingEndpoint.value()->lastHealthStatus, CustomEndpointHealth::unreachable);
    EXPECT_EQ(page.editingEndpoint.value()->availableModels.size(), 3) << "a failed test keeps the models";

    // The test is started here but not waited for. The server still answers 500, so a result
    // written to the wrong draft would show as unreachable, while the new draft must stay idle.
    auto late = Async::share(page.runTestConnection());
    page.startNewEndpoint(); // another draft before the answer
    Testing::runSync(late);
    EXPECT_TRUE(page.editingEndpoint.value()->availableModels.isEmpty());
    EXPECT_EQ(page.editingEndpoint.value()->lastHealthStatus, CustomEndpointHealth::idle);
}

TEST_F(CustomEndpointsSettingsModelTest, RowsTestSwitchAndDeleteTheStoredRecords)
{
    const QString first = addEndpoint("First");
    const QString second = addEndpoint("Second");
    KeychainItem::store(CustomEndpoint::keychainService, CustomEndpoint::keychainAccount(first), "sk-first");
    server.setResponse("/v1/models", CannedResponse::json(200, R"({"data":[{"id":"m"}]})"));

    // The record changes while its test runs: only the probe's findings are written over it.
    auto test = Async::share(page.testSingleEndpoint(first));
    // Falls between the start and the end of the test. If the model wrote back the copy it started
    // with, isEnabled would return to true.
    page.setEnabled(first, false);
    Testing::runSync(test);
    const CustomEndpoint tested = page.endpoints().first();
    EXPECT_FALSE(tested.isEnabled);
    EXPECT_EQ(tested.lastHealthStatus, CustomEndpointHealth::online);
    EXPECT_TRUE(tested.lastLatencyMs.has_value());
    EXPECT_EQ(tested.availableModels, QStringList{"m"});
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-first");
    EXPECT_FALSE(preferences.isConnected("custom-endpoint-" + first));

    Testing::runSync(page.edit(second));
    Testing::runSync(page.deleteEndpoint(first));
    EXPECT_FALSE(storedKey(first));
    EXPECT_TRUE(page.editingEndpoint.value()) << "another endpoint's draft stays open";
    Testing::runSync(page.deleteEndpoint(second));
    EXPECT_FALSE(page.editingEndpoint.value()) << "deleting the endpoint being edited closes the editor";
    EXPECT_TRUE(page.endpoints().isEmpty());
}

TEST_F(CustomEndpointsSettingsModelTest, ScanningShowsWhatItFound)
{
    // Plays the part of an earlier scan's findings, which must vanish when the new scan starts and
    // not when it ends.
    page.detectedPresets.set({CustomEndpointPreset{}});
    auto scan = Async::share(page.scanLocalEngines());
    EXPECT_TRUE(page.isScanningPorts.value());
    EXPECT_TRUE(page.detectedPresets.value().isEmpty()) << "the last findings go at once";
    // The wait is limited to 20 seconds, and nothing is asserted about what was found, so the test
    // does not depend on engines running on the machine.
    Testing::runSync(scan, 20s);
    EXPECT_FALSE(page.isScanningPorts.value());
}

TEST(CustomEndpointsSettingsTexts, FieldsColoursAndReadouts)
{
    EXPECT_EQ(Model::tokenFieldText(10), "10");
    EXPECT_EQ(Model::tokenFieldText(2.5), "2.5");
    EXPECT_EQ(Model::tokenFieldText(std::nullopt), "");
    EXPECT_EQ(Model::dollarFieldText(20), "20.00");
    EXPECT_EQ(Model::parseNumber("2.50"), 2.5);
    EXPECT_EQ(Model::parseNumber("-5"), -5.0);
    EXPECT_EQ(Model::parseNumber("1e3"), 1000.0);
    // The whole text must be a finite decimal number: blanks, thousands separators, hexadecimal
    // and infinity are refused, and 1e999 is too large for a double.
    for (const char *unreadable : {" 10", "ten", "  ", "", "1,000", "1e999", "inf", "0x10"})
        EXPECT_EQ(Model::parseNumber(unreadable), std::nullopt) << unreadable;

    using Rgba = Model::Rgba;
    // Hex pairs: 63 is 99, 66 is 102, F1 is 241, with full alpha when none is given. A three-digit
    // form doubles its digits, so a becomes aa, 170. With eight digits the alpha comes first, so
    // 80 gives 128.
    EXPECT_EQ(Model::color("#6366F1"), (Rgba{99, 102, 241, 255}));
    EXPECT_EQ(Model::color("#abc"), (Rgba{170, 187, 204, 255}));
    EXPECT_EQ(Model::color("80FF0000"), (Rgba{255, 0, 0, 128}));
    // The 0x is not stripped as # is: the text counts as eight characters, and its alpha comes out
    // as 0.
    EXPECT_EQ(Model::color("0x6366F1"), (Rgba{99, 102, 241, 0}));
    for (const char *fallback : {"#12345", "", "#"})
        EXPECT_EQ(Model::color(fallback), (Rgba{99, 102, 241, 255})) << fallback;

    CustomEndpoint e;
    e.monthlyBudgetUSD = 0;
    e.currentSpendUSD = 3;
    EXPECT_EQ(Model::usageReadout(e), (Model::Readout{std::nullopt, "Spend: $3.00"}));
    e.monthlyBudgetUSD = 100;
    e.currentSpendUSD = 130;
    e.displayRemaining = true;
    // 100 - 130 is held at 0, for the fraction as for the text.
    EXPECT_EQ(Model::usageReadout(e), (Model::Readout{0.0, "$0.00 / $100.00 left"}));
    e.displayRemaining = false;
    e.currentSpendUSD = 25;
    EXPECT_EQ(Model::usageReadout(e), (Model::Readout{0.25, "$25.00 / $100.00"}));
    e.trackingUnit = CustomEndpointTrackingUnit::tokens;
    // The dollar figures still in the record are ignored once the unit is tokens. With no token
    // figures set, the use reads as 0M without a fraction.
    EXPECT_EQ(Model::usageReadout(e), (Model::Readout{std::nullopt, "Tokens: 0M"}));

    EXPECT_EQ(Model::badgeLabel(e), "Not Checked");
    e.lastHealthStatus = CustomEndpointHealth::unreachable;
    e.lastLatencyMs = 42;
    // A measured latency wins over the health state: the unreachable endpoint shows 42 ms.
    EXPECT_EQ(Model::badgeLabel(e), "42 ms");
}

} // namespace CustomEndpointsSettingsModelTests
