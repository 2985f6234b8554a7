/*
 * Works the LM Studio settings row as a user would, with key presses and mouse clicks on a shown
 * widget, and then compares what is visible with what reached the preferences or the in-memory
 * keychain. A token save finishes after the click that starts it, so its outcome is awaited by
 * pumping the event loop. Each test gets a new row on cleared credentials.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Model/UsageStore.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Providers/LMStudio/LMStudioLocalProvider.h"
#include "Providers/LMStudio/Views/LMStudioSettingsRow.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace LMStudioSettingsRowTests {

namespace {
// The row is held by pointer, unlike the other members, so that SetUp can build it after the
// environment and cache are cleared and TearDown can destroy it while the store and preferences
// still exist.
class LMStudioSettingsRowTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Preferences preferences{defaults};
    std::shared_ptr<LMStudioLocalProvider> provider =
        std::make_shared<LMStudioLocalProvider>(QUrl(preferences.lmstudioEndpoint()), nullptr, [] { return std::nullopt; });
    UsageStore store{{provider}, UsageStore::Intervals{}, UsageArchive(defaults), {"lmstudio"}, {}};
    std::unique_ptr<LMStudioSettingsRow> row;

    void SetUp() override
    {
        qunsetenv("LM_API_TOKEN");
        LMStudioCredentials::resetCacheForTesting();
        row = std::make_unique<LMStudioSettingsRow>(preferences, store, nullptr);
        // QTest clicks the middle of a widget, so the row needs a size, has to be shown and must
        // have handled its pending events before a test clicks on it.
        row->resize(560, 400);
        row->show();
        Testing::drain();
    }
    void TearDown() override
    {
        // The row goes first, so that the cache is emptied after its last user in the test is
        // gone.
        row.reset();
        LMStudioCredentials::resetCacheForTesting();
    }
    // Replaces the field's text, clicks Save and waits until either outcome is visible; the caller
    // checks which one it was. An outcome already on show when the wait begins would end it at
    // once.
    void saveToken(const QString &token)
    {
        row->tokenField()->setText(QString());
        QTest::keyClicks(row->tokenField(), token);
        QTest::mouseClick(row->saveButton(), Qt::LeftButton);
        Testing::pumpUntil([&] { return row->savedText()->isVisibleTo(row.get()) || row->tokenProblem()->isVisibleTo(row.get()); });
    }
};
}

TEST_F(LMStudioSettingsRowTest, ShowsTheStoredAddressAndAppliesATypedOne)
{
    EXPECT_EQ(row->addressField()->text(), "http://127.0.0.1:1234");
    EXPECT_EQ(row->addressButton()->text(), "Check connection");
    EXPECT_FALSE(row->addressButton()->isEnabled());
    EXPECT_EQ(row->statusLine()->text(), "Monitoring off.");
    // Selecting everything makes the typed text replace the stored address instead of being
    // inserted into it.
    row->addressField()->selectAll();
    QTest::keyClicks(row->addressField(), " http://localhost:5678/ ");
    EXPECT_EQ(row->addressButton()->text(), "Apply");
    QTest::mouseClick(row->addressButton(), Qt::LeftButton);
    EXPECT_EQ(preferences.lmstudioEndpoint(), "http://127.0.0.1:5678");
    EXPECT_EQ(row->addressField()->text(), "http://127.0.0.1:5678");
    EXPECT_FALSE(row->liveFigures()->isVisibleTo(row.get())) << "no metrics object";
}

// The first save meets an unavailable keychain and the second a working one, with the same typed
// token.
TEST_F(LMStudioSettingsRowTest, ATokenIsSavedOnlyWhenTheKeyringTakesIt)
{
    keychain->setUnavailable(true);
    saveToken("sk-lm-abcdefgh:abcdefghijklmnopqrst");
    EXPECT_TRUE(row->tokenProblem()->isVisibleTo(row.get()));
    EXPECT_FALSE(row->savedText()->isVisibleTo(row.get()));
    EXPECT_EQ(row->tokenField()->text(), "sk-lm-abcdefgh:abcdefghijklmnopqrst");
    keychain->setUnavailable(false);
    // The field still holds the token, so a click is enough to try again. The wait is for the
    // saved text alone, since the problem text of the first attempt may still be visible and would
    // satisfy the helper.
    QTest::mouseClick(row->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(Testing::pumpUntil([&] { return row->savedText()->isVisibleTo(row.get()); }));
    EXPECT_EQ(row->tokenField()->text(), "");
    EXPECT_EQ(KeychainItem::read(LMStudioCredentials::keychainService, QStringLiteral("quibcrest")),
              QStringLiteral("sk-lm-abcdefgh:abcdefghijklmnopqrst"));
    // The Remove button is awaited separately because it need not appear at the same moment as the
    // saved text.
    EXPECT_TRUE(Testing::pumpUntil([&] { return row->removeButton()->isVisibleTo(row.get()); }));
}

} // namespace LMStudioSettingsRowTests
