/*
 * Checks where the MiniMax API key and cookie come from and what happens to them on saving,
 * reading and removal. A lookup goes through the environment variables in a fixed order and then
 * to the saved item, which for the key is kept in a process-wide cache after it has been read.
 * Saving normalises the pasted text, writes it to the keychain and drops the cached value, so the
 * next lookup sees the new one. The keychain is an in-memory one that counts reads and writes and
 * can be made to fail.
 */
#include "Providers/MiniMax/MiniMaxCredentials.h"

#include "L10n.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace MiniMaxCredentialsTests {

using namespace MiniMaxCredentials;

namespace {

// Both caches outlive a single test, so they are emptied on the way in and on the way out. The
// constructor's body runs after the members are built and the destructor's before they go, so the
// test keychain is installed each time.
class MiniMaxCredentialsTest : public ::testing::Test
{
protected:
    MiniMaxCredentialsTest()
    {
        apiKeyCache().forget();
        cookieCache().forget();
    }
    ~MiniMaxCredentialsTest() override
    {
        apiKeyCache().forget();
        cookieCache().forget();
    }

    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};

    // Looks at the stored items directly, past the cache and the lookup code, so a test can tell
    // what was written from what is remembered. An item that does not exist gives an empty array.
    QByteArray saved(const QString &service) const
    {
        for (const auto &[item, data] : keychain->contents())
            if (item.service == service && item.account == "quibcrest")
                return data;
        return {};
    }
};

}

TEST_F(MiniMaxCredentialsTest, TheEnvironmentWinsOverTheSavedKey)
{
    ASSERT_EQ(storeAPIKey("saved-key").outcome, StoreResult::Outcome::saved);
    // The reader passed to loadAPIKey() counts its calls, which makes visible whether the keychain
    // was needed at all.
    int keychainReads = 0;
    const auto keychainReader = [&keychainReads] {
        ++keychainReads;
        return cachedAPIKey();
    };
    // The order is MiniMax_CODING_API_KEY, then MINIMAX_CODING_API_KEY, then MINIMAX_API_KEY. A
    // blank value counts as absent and lets the next name decide, a value is trimmed, and a name
    // in another spelling, such as minimax_api_key, is ignored.
    const struct
    {
        Environment environment;
        std::optional<QString> key;
    } cases[] = {
        {{{"MINIMAX_API_KEY", " env-key \n"}}, "env-key"},
        {{{"MiniMax_CODING_API_KEY", "  "}, {"MINIMAX_API_KEY", "third"}}, "third"},
        {{{"MINIMAX_CODING_API_KEY", "second"}, {"MINIMAX_API_KEY", "third"}}, "second"},
        {{{"MiniMax_CODING_API_KEY", "first"}, {"MINIMAX_CODING_API_KEY", "second"}}, "first"},
        {{{"minimax_api_key", "other spelling"}}, "saved-key"},
        {{}, "saved-key"},
    };
    // Only the last two of the six cases find no usable variable, so the reader runs twice.
    for (const auto &c : cases) {
        EXPECT_EQ(loadAPIKey(c.environment, keychainReader), c.key);
    }
    EXPECT_EQ(keychainReads, 2) << "the keychain is asked only when no variable gave a key";
    EXPECT_TRUE(isAPIKeyPresent({}));
}

TEST_F(MiniMaxCredentialsTest, CookiesFromTheEnvironmentThenTheSavedOne)
{
    EXPECT_EQ(loadCookieHeader({}), std::nullopt);
    EXPECT_FALSE(isCookiePresent({}));

    // The first variable holds a command that carries no cookie. That does not end the search: the
    // second is read and trimmed from " a=1 " to "a=1".
    const Environment commandWithoutCookie{{"MINIMAX_COOKIE", "curl https://x -H 'accept: */*'"},
                                           {"MINIMAX_COOKIE_HEADER", " a=1 "}};
    EXPECT_EQ(loadCookieHeader(commandWithoutCookie), "a=1");
    EXPECT_TRUE(isCookiePresent(commandWithoutCookie));

    ASSERT_EQ(storeCookieHeader("Cookie: saved=1").outcome, StoreResult::Outcome::saved);
    // The variable gives no value, so the saved cookie is used, whose "Cookie: " prefix was
    // dropped when it was stored.
    EXPECT_EQ(loadCookieHeader({{"MINIMAX_COOKIE", "Cookie:"}}), "saved=1") << "a header line without a value";
    EXPECT_TRUE(isCookiePresent({}));
}

TEST_F(MiniMaxCredentialsTest, PastedTextIsSavedNormalised)
{
    EXPECT_EQ(storeAPIKey(" \n"), (StoreResult{StoreResult::Outcome::nothingToSave, QString()}));
    EXPECT_EQ(keychain->writeCount(), 0);

    ASSERT_EQ(storeAPIKey(" old-key ").outcome, StoreResult::Outcome::saved);
    // This read puts "old-key" into the cache. Without it, the later check for "new-key" would
    // pass even if saving left the cache alone.
    EXPECT_EQ(cachedAPIKey(), "old-key");
    ASSERT_EQ(storeAPIKey("\tnew-key\n").outcome, StoreResult::Outcome::saved);
    EXPECT_EQ(saved(apiKeyService), "new-key");
    EXPECT_EQ(cachedAPIKey(), "new-key") << "saving forgets the cached key";

    // The command runs over two lines joined by a backslash, and only the value of its -b option
    // is stored.
    ASSERT_EQ(storeCookieHeader("curl 'https://x' \\\n  -b 'a=1; b=2'").outcome, StoreResult::Outcome::saved);
    EXPECT_EQ(saved(cookieService), "a=1; b=2") << "the cookie, never the command";
    // A paste without a cookie returns before anything is written, so it cannot wipe out the
    // cookie saved earlier.
    const StoreResult none = storeCookieHeader("curl 'https://x' -H 'accept: */*'");
    EXPECT_EQ(none.outcome, StoreResult::Outcome::nothingToSave);
    EXPECT_EQ(none.message, L10n::t("No cookie was found in the pasted text.", L10n::locale()));
    EXPECT_EQ(saved(cookieService), "a=1; b=2") << "the earlier cookie stays";
}

TEST_F(MiniMaxCredentialsTest, ASavedKeyStaysInMemoryUntilForgotten)
{
    // This lookup finds nothing. The result must not be remembered past the save that follows, or
    // the new key would stay unseen.
    EXPECT_EQ(cachedAPIKey(), std::nullopt);
    // Saved through the settings window: readable at once, despite the failed read just now.
    storeAPIKey("k1");
    EXPECT_EQ(cachedAPIKey(), "k1");
    // Changed behind the cache's back: the cached key stands until it is forgotten.
    ASSERT_TRUE(KeychainItem::store(apiKeyService, keychainAccount, "k2"));
    // The count is taken after the direct store, so the equal count below shows that the next
    // lookup was answered from memory, without reading a secret.
    const int reads = keychain->secretReadCount();
    EXPECT_EQ(cachedAPIKey(), "k1");
    EXPECT_EQ(keychain->secretReadCount(), reads);
    apiKeyCache().forget();
    EXPECT_EQ(cachedAPIKey(), "k2");
}

TEST_F(MiniMaxCredentialsTest, AnAccountNeedsAKeyOrACookie)
{
    EXPECT_EQ(account(MiniMaxRegion::international, {}), std::nullopt);
    // The count spans the cookie's save and both account() calls.
    const int reads = keychain->secretReadCount();
    storeCookieHeader("a=1");
    const std::optional<ProviderAccount> international = account(MiniMaxRegion::international, {});
    const std::optional<ProviderAccount> china = account(MiniMaxRegion::china, {});
    ASSERT_TRUE(international && china);
    EXPECT_EQ(international->source, "MiniMax");
    EXPECT_EQ(international->label, std::nullopt);
    EXPECT_EQ(international->plan, std::nullopt);
    EXPECT_EQ(international->manageURL->path(), "/user-center/payment/coding-plan");
    EXPECT_EQ(china->manageURL->path(), international->manageURL->path());
    // Both regions use the same page path but on different hosts.
    EXPECT_NE(china->manageURL->host(), international->manageURL->host());
    EXPECT_EQ(keychain->secretReadCount(), reads) << "presence is judged without reading a secret";
    EXPECT_TRUE(account(MiniMaxRegion::china, {{"MINIMAX_API_KEY", "k"}}).has_value());
}

TEST_F(MiniMaxCredentialsTest, KeychainFailuresAreReported)
{
    // Both items are saved, so one removeSaved() call has to delete two of them to leave the
    // keychain empty.
    storeAPIKey("k1");
    storeCookieHeader("a=1");
    EXPECT_EQ(removeSaved(), std::nullopt);
    EXPECT_TRUE(keychain->contents().empty());
    EXPECT_EQ(removeSaved(), std::nullopt) << "nothing left to delete is no failure";

    // The keychain is already empty at this point, yet removal now reports a failure: a keychain
    // that cannot be asked is told apart from one with nothing in it.
    keychain->setUnavailable(true);
    const StoreResult key = storeAPIKey("k2");
    EXPECT_EQ(key.outcome, StoreResult::Outcome::failed);
    EXPECT_EQ(key.message, L10n::t("The MiniMax API key could not be saved in the keyring.", L10n::locale()));
    EXPECT_EQ(storeCookieHeader("a=2").outcome, StoreResult::Outcome::failed);
    EXPECT_EQ(removeSaved(), L10n::t("The saved MiniMax key or cookie could not be removed from the keyring.", L10n::locale()));
}

} // namespace MiniMaxCredentialsTests
