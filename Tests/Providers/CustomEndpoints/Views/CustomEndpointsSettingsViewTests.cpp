/*
 * Works the settings page through its widgets: mouse clicks and key presses go in, and the checks
 * read the visible fields as well as the preferences and the keychain behind them. A save finishes
 * through the event loop, so a test has to run that loop before it looks at the outcome. One test
 * has a save turned down for its address and then accepted; the other has the keychain refuse the
 * key.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/CustomEndpoints/Views/CustomEndpointsSettingsView.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace CustomEndpointsSettingsViewTests {

namespace {
class CustomEndpointsViewTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Preferences preferences{defaults};
    Testing::LoopbackHttpServer server;
    CustomEndpointNetwork network;
    CustomEndpointsSettingsView page{preferences, &network};

    void SetUp() override
    {
        page.resize(620, 900);
        page.show();
        Testing::drain();
    }
    // Selecting first makes the typed text replace the old content, such as a previous address,
    // instead of being added to it.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // For a save that is expected to close the editor. The wait ends when the draft or the button
    // is gone, or after two seconds. Its result is not reported, so the caller's checks must
    // notice a save that failed.
    void pressSave()
    {
        QTest::mouseClick(page.saveButton(), Qt::LeftButton);
        Testing::pumpUntil([&] { return !page.saveButton() || !page.model().editingEndpoint.value(); }, std::chrono::seconds(2));
        Testing::drain();
    }
};
}

TEST_F(CustomEndpointsViewTest, TheEditorStoresANewEndpointAndItsKeyOnlyOnAValidSave)
{
    EXPECT_FALSE(page.editorSection()->isVisibleTo(&page));
    QTest::mouseClick(page.addButton(), Qt::LeftButton);
    ASSERT_NE(page.nameField(), nullptr);
    EXPECT_EQ(page.editorSection()->header()->text(), "New Custom Endpoint");
    EXPECT_FALSE(page.saveButton()->isEnabled()) << "no name yet";

    type(page.nameField(), "Local vLLM");
    type(page.baseURLField(), "ftp://example.com");
    type(page.keyField(), "  secret-key ");
    ASSERT_TRUE(page.saveButton()->isEnabled());
    // A plain click instead of pressSave(), since a rejected address leaves the editor open and
    // that wait would run to its limit.
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    Testing::drain();
    EXPECT_TRUE(page.urlError()->isVisibleTo(&page));
    EXPECT_EQ(page.urlError()->text(), "URL must start with http:// or https:// and have a valid host.");
    EXPECT_TRUE(preferences.customEndpoints().isEmpty()) << "nothing stored";

    // Typing a good address clears the message; Save stores the record and the trimmed key.
    type(page.baseURLField(), server.url("/v1").toString());
    EXPECT_FALSE(page.urlError()->isVisibleTo(&page));
    pressSave();
    ASSERT_EQ(preferences.customEndpoints().size(), 1);
    const CustomEndpoint stored = preferences.customEndpoints().first();
    EXPECT_EQ(stored.name, "Local vLLM");
    EXPECT_EQ(KeychainItem::read(CustomEndpoint::keychainService, CustomEndpoint::keychainAccount(stored.id)),
              QStringLiteral("secret-key"));
    EXPECT_FALSE(page.editorSection()->isVisibleTo(&page)) << "the editor closes";
    EXPECT_NE(page.row(stored.id), nullptr);
}

TEST_F(CustomEndpointsViewTest, ARefusedKeyStoresNothingAndSaysSo)
{
    QTest::mouseClick(page.addButton(), Qt::LeftButton);
    type(page.nameField(), "Proxy");
    type(page.baseURLField(), server.url("/v1").toString());
    type(page.keyField(), "key");
    keychain->setUnavailable(true);
    QTest::mouseClick(page.saveButton(), Qt::LeftButton);
    // The save ends later than the click, and saveProblem() may be null until there is a message,
    // so it is tested for null before its visibility.
    ASSERT_TRUE(Testing::pumpUntil([&] { return page.saveProblem() && page.saveProblem()->isVisibleTo(&page); }));
    EXPECT_EQ(page.saveProblem()->text(), "The API key could not be saved in the keyring, so nothing was saved.");
    EXPECT_TRUE(preferences.customEndpoints().isEmpty());
    EXPECT_EQ(page.keyField()->text(), "key") << "the typed key stays";
    keychain->setUnavailable(false);
    QTest::mouseClick(page.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(page.editorSection()->isVisibleTo(&page));
}

} // namespace CustomEndpointsSettingsViewTests
