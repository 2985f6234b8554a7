/*
 * Types a key into the Ollama row of the accounts pane and reads it back through a second Secret
 * Service object. The test is entered twice: the first pass asks for itself to be run in a private
 * keyring, and the pass that finds itself inside one does the work.
 */
#include "Platform/KeychainItem.h"
#include "Platform/SecretServiceKeychain.h"
#include "Providers/Ollama/OllamaCredentials.h"
#include "Providers/Ollama/Views/OllamaAccountExtra.h"
#include "Settings/Views/AccountRow.h"
#include "Settings/Views/AccountsPane.h"
#include "Settings/Views/Kit/CredentialEntry.h"
#include "SettingsWindowTesting.h"
#include "TestSupport/PrivateKeyring.h"

#include "DesignSystem/Views/ChromeButton.h"

#include <QLineEdit>
#include <QTest>

namespace SettingsSecretServiceTests {

using namespace SettingsTesting;

namespace {
// Tells the two passes apart, so the check and the launch below must be given the same name.
const char *const liveFlag = "QUIBCREST_SETTINGS_KEYRING_LIVE";

// A key typed into the Ollama row lands in the real keyring, and another connection reads it.
class SettingsSecretServiceTest : public WindowTest
{
protected:
    void typeAndReadBack()
    {
        // Takes the place of the fixture's in-memory keyring until this function returns.
        Keychain::ScopedBackend real(std::make_shared<SecretServiceKeychain>());
        preferences.connectedProviders.set({});
        recorder.rows = {usage("ollama")};
        open();
        settle();
        auto *ollama = qobject_cast<OllamaAccountExtra *>(pane<AccountsPane>()->row("ollama")->extra());
        ASSERT_NE(ollama, nullptr);
        CredentialEntry *entry = ollama->keyEntry();
        entry->field()->setText("  ollama-key-\xC3\xAB\n");
        QTest::mouseClick(entry->saveButton(), Qt::LeftButton);
        // Saving goes on after the click returns, so the outcome may be read only when the entry
        // has stopped saving.
        ASSERT_TRUE(Testing::pumpUntil([entry] { return !entry->isSaving(); }, std::chrono::seconds(30)));
        EXPECT_EQ(entry->lastOutcome(), CredentialEntry::Outcome::saved) << entry->statusText().toStdString();
        EXPECT_EQ(entry->statusText(), "Saved");
        EXPECT_EQ(recorder.calls, QStringList({"signIn ollama"}));

        SecretServiceKeychain other;
        const auto read = other.read(Keychain::Query::byService(QString::fromLatin1(OllamaCredentials::keychainService),
                                                                QStringLiteral("quibcrest")),
                                     false);
        EXPECT_EQ(read.status, Keychain::success);
        EXPECT_EQ(read.data, QByteArray("ollama-key-\xC3\xAB")) << "trimmed, and stored as UTF-8";
        // Takes the view down while the real backend is still in place, as the scope above ends
        // only after this line.
        view.reset();
    }
};
} // namespace

TEST_F(SettingsSecretServiceTest, ATypedKeyLandsInTheRealKeyring)
{
    if (Testing::insidePrivateKeyring(liveFlag)) {
        if (!HasFailure())
            typeAndReadBack();
        return;
    }
    // Has to match the fixture and test name exactly; renaming either means changing this text
    // too.
    Testing::runInPrivateKeyring(liveFlag, QStringLiteral("SettingsSecretServiceTest.ATypedKeyLandsInTheRealKeyring"));
}

} // namespace SettingsSecretServiceTests
