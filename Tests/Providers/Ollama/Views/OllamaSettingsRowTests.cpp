/*
 * Drives the Ollama settings row with simulated keys and clicks, and checks both what it draws and
 * what it stores. Preferences and the usage store sit on one temporary defaults file, and the row
 * is built over both. The steps build on one another: the initial state, a refused address, a
 * corrected address, then the monitor switch.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Model/UsageStore.h"
#include "Platform/UserDefaults.h"
#include "Providers/Ollama/OllamaLocalProvider.h"
#include "Providers/Ollama/Views/OllamaSettingsRow.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace OllamaSettingsRowTests {

TEST(OllamaSettingsRow, DrawsTheRowModelAndHandsItEveryAction)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    Preferences preferences(defaults);
    auto provider = std::make_shared<OllamaLocalProvider>(QUrl("http://127.0.0.1:1"), OllamaLocalProvider::makeSession());
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {"ollama-local"}, {});
    OllamaSettingsRow row(preferences, store, nullptr);
    row.resize(560, 400);
    row.show();
    Testing::drain();

    EXPECT_EQ(row.addressField()->text(), "http://127.0.0.1:11434");
    EXPECT_EQ(row.statusLine()->text(), "Monitoring off.");
    EXPECT_FALSE(row.speedSwitch()->isEnabled());
    EXPECT_FALSE(row.relayStatus()->isVisibleTo(&row));

    // A refused address shows the message and typing clears it; an accepted one is stored normalised.
    row.addressField()->selectAll();
    QTest::keyClicks(row.addressField(), "http://example.com:11434");
    QTest::keyClick(row.addressField(), Qt::Key_Return);
    EXPECT_EQ(row.statusLine()->tone(), TextTone::warning);
    EXPECT_EQ(preferences.ollamaEndpoint(), "http://127.0.0.1:11434");
    // Selecting first makes the typed keys replace the field's text instead of adding to it.
    row.addressField()->selectAll();
    QTest::keyClicks(row.addressField(), " http://localhost:11434/ ");
    // The button has not been pressed yet, so typing alone has to bring the plain status back.
    EXPECT_EQ(row.statusLine()->text(), "Monitoring off.");
    QTest::mouseClick(row.addressButton(), Qt::LeftButton);
    // Both spaces and the final slash are dropped, and localhost becomes 127.0.0.1.
    EXPECT_EQ(row.addressField()->text(), "http://127.0.0.1:11434");

    // Switching monitoring on connects the provider under the id given to the store, which also
    // unlocks the speed switch.
    QTest::mouseClick(row.monitorSwitch(), Qt::LeftButton);
    EXPECT_TRUE(preferences.isConnected("ollama-local"));
    EXPECT_TRUE(row.speedSwitch()->isEnabled());
}

} // namespace OllamaSettingsRowTests
