/*
 * Tests how the LM Studio API token is looked up, saved, removed and split into its two halves,
 * and how the related errors compare and read. The fixture puts an in-memory keychain behind the
 * credential functions and clears the environment variable and the cached token around each of its
 * tests, because both outlive a single test. Keychain counters and a signal spy then tell a cached
 * read from a real search, and a successful change from a failed one.
 */
#include "Model/LMStudioError.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/NotificationCenter.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "TestSupport/Printers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace LMStudioCredentialsTests {

namespace {
class LMStudioCredentialsTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    // Declared after the keychain because members are initialized in declaration order and this
    // one is built from it.
    Keychain::ScopedBackend scope{keychain};

    void SetUp() override
    {
        // A value set on the machine running the tests would win over the keychain and hide what
        // they store there.
        qunsetenv("LM_API_TOKEN");
        LMStudioCredentials::resetCacheForTesting();
    }
    void TearDown() override
    {
        qunsetenv("LM_API_TOKEN");
        LMStudioCredentials::resetCacheForTesting();
    }
};
}

TEST_F(LMStudioCredentialsTest, TheEnvironmentWinsUnlessItIsBlank)
{
    qputenv("LM_API_TOKEN", "  sk-env\n");
    EXPECT_EQ(LMStudioCredentials::token(), "sk-env");
    EXPECT_TRUE(LMStudioCredentials::isPresent());

    // A blank variable counts as none, so the lookup goes on to the keychain: empty at first, then
    // holding "sk-stored" while the variable is still blank.
    qputenv("LM_API_TOKEN", "   ");
    EXPECT_EQ(LMStudioCredentials::token(), std::nullopt);
    EXPECT_FALSE(LMStudioCredentials::isPresent());
    ASSERT_TRUE(LMStudioCredentials::store("sk-stored"));
    EXPECT_TRUE(LMStudioCredentials::isPresent());
    EXPECT_EQ(LMStudioCredentials::token(), "sk-stored");
}

TEST_F(LMStudioCredentialsTest, StoringOrRemovingIsSeenAtOnceAndAnnounced)
{
    QSignalSpy posted(&NotificationCenter::defaultCenter(), &NotificationCenter::posted);
    ASSERT_TRUE(LMStudioCredentials::store("sk-old"));
    EXPECT_EQ(LMStudioCredentials::token(), "sk-old");
    // Taken after one read, so the comparison does not depend on how many reads storing and first
    // loading cost.
    const int readsAfterFirst = keychain->secretReadCount();
    EXPECT_EQ(LMStudioCredentials::token(), "sk-old");
    EXPECT_EQ(keychain->secretReadCount(), readsAfterFirst) << "served from memory";

    ASSERT_TRUE(LMStudioCredentials::store(" sk-new \n"));
    EXPECT_EQ(LMStudioCredentials::token(), "sk-new");
    // Reads the item itself instead of calling token(), which shows the trimming happens before
    // the write.
    EXPECT_EQ(KeychainItem::read("lmstudio-api-token", QStringLiteral("quibcrest")), "sk-new") << "stored trimmed";
    ASSERT_TRUE(LMStudioCredentials::remove());
    EXPECT_EQ(LMStudioCredentials::token(), std::nullopt);
    // Two stores and one removal make three; the refused operations below must leave this count
    // alone.
    EXPECT_EQ(posted.count(), 3);
    EXPECT_EQ(posted.at(0).at(0).toString(), "LMStudioCredentialsDidChange");

    EXPECT_FALSE(LMStudioCredentials::remove()) << "nothing left to remove";
    EXPECT_FALSE(LMStudioCredentials::store("  \n ")) << "a blank token is not saved";
    EXPECT_FALSE(LMStudioCredentials::isPresent());
    EXPECT_EQ(posted.count(), 3);

    keychain->setUnavailable(true);
    EXPECT_FALSE(LMStudioCredentials::store("sk-x"));
    EXPECT_EQ(posted.count(), 3) << "a failed write announces nothing";
}

// The local engine reads its token every second: with none saved, the keychain is searched
// once, not at every read, and a token saved through us is read at once.
TEST_F(LMStudioCredentialsTest, NoTokenSavedIsSearchedForOnceAWhile)
{
    EXPECT_EQ(LMStudioCredentials::token(), std::nullopt);
    // The miss above is itself remembered, so the ten reads below add no search.
    const int searches = keychain->findCount();
    for (int second = 0; second < 10; ++second)
        EXPECT_EQ(LMStudioCredentials::token(), std::nullopt);
    EXPECT_EQ(keychain->findCount(), searches);

    // Saving has to replace the remembered miss, or token() would go on answering nullopt.
    ASSERT_TRUE(LMStudioCredentials::store("sk-lm-abcdefgh:abcdefghijklmnopqrst"));
    EXPECT_EQ(LMStudioCredentials::token(), "sk-lm-abcdefgh:abcdefghijklmnopqrst");
    ASSERT_TRUE(LMStudioCredentials::remove());
    EXPECT_EQ(LMStudioCredentials::token(), std::nullopt);
}

TEST(LMStudioCredentials, TokenParts)
{
    const auto parts = LMStudioCredentials::parts("\n sk-lm-Ab3dEf7h:0123456789abcdefGHIJ \n");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->clientIdentifier, "Ab3dEf7h");
    EXPECT_EQ(parts->clientPasskey, "0123456789abcdefGHIJ");

    // Accepted is "sk-lm-", 8 ASCII letters or digits, a colon, then 20 more; these strings each
    // break that form.
    for (const char *bad : {
             "sk-lm-Ab3dEf7:0123456789abcdefGHIJ",     // 7
             "sk-lm-Ab3dEf7hh:0123456789abcdefGHIJ",   // 9
             "sk-lm-Ab3dEf7h:0123456789abcdefGHI",     // 19
             "sk-lm-Ab3dEf7h:0123456789abcdefGHIJK",   // 21
             "sk-lm-Ab3d:Ef7h:0123456789abcdefGHIJ",   // two colons
             "sk-lm-:0123456789abcdefGHIJ",            // empty piece
             "sk-lm-Ab3d-f7h:0123456789abcdefGHIJ",    // hyphen
             "sk-lm-Ab3d_f7h:0123456789abcdefGHIJ",    // underscore
             "sk-lm-Ab3dÉf7h:0123456789abcdefGHIJ",    // not ASCII
             "Ab3dEf7h:0123456789abcdefGHIJ",          // no prefix
             "xx-lm-Ab3dEf7h:0123456789abcdefGHIJ",
         })
        EXPECT_EQ(LMStudioCredentials::parts(QString::fromUtf8(bad)), std::nullopt) << bad;
}

TEST(LMStudioError, Descriptions)
{
    EXPECT_EQ(LMStudioError::http(401).errorDescription(),
              "LM Studio returned HTTP 401. Check the server address and configuration.");
    // Equality takes in the status code, not just the kind of error.
    EXPECT_EQ(LMStudioError::http(401), LMStudioError::http(401));
    EXPECT_FALSE(LMStudioError::http(401) == LMStudioError::http(403));
    EXPECT_TRUE(LMStudioError::invalidEndpoint().errorDescription().contains("this computer"));
}

} // namespace LMStudioCredentialsTests
