/*
 * Checks how KeychainItem chooses one item among several and how it reads, stores and removes
 * secrets. The winner and decoding tests pass plain values in. The others use a fixture whose
 * in-memory keychain is installed by a ScopedBackend, so the KeychainItem calls reach it without
 * being handed it. A test first sets the clock, lock, prompt answer or refusal, then calls, then
 * inspects the result, the contents or the counters. Those settings last until changed, so their
 * order within a test matters.
 */
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace KeychainItemTests {

using namespace Keychain;

namespace {
// A fixed instant from which the other dates are counted in seconds, so no result depends on the
// real clock.
const QDateTime base(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

// A reference of nullopt and an empty one are different inputs: the first rules an item out, the
// second does not.
Item item(const QString &service, const QString &account, std::optional<QDateTime> modifiedAt,
          std::optional<QByteArray> reference)
{
    Item result;
    result.service = service;
    result.account = account;
    result.modifiedAt = modifiedAt;
    result.persistentRef = reference;
    return result;
}

class KeychainItemTest : public ::testing::Test
{
protected:
    QDateTime now = base;
    // The clock reads the fixture's now at each call, so a test moves time on by assigning to it.
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>([this] { return now; });
    // Built from keychain, so it has to be declared after it; members are destroyed in reverse
    // order, so it also goes first.
    ScopedBackend scope{keychain};
};
}

TEST(KeychainItemWinner, TheDatedItemBeatsTheUndatedOneInEitherOrder)
{
    const Item undated = item("svc", "a", std::nullopt, "ref-undated");
    const Item dated = item("svc", "b", base, "ref-dated");
    // Both orders are tried because a winner that simply took the first or last item would pass
    // one of them.
    EXPECT_EQ(KeychainItem::winner({undated, dated})->persistentRef, "ref-dated");
    EXPECT_EQ(KeychainItem::winner({dated, undated})->persistentRef, "ref-dated");
}

TEST(KeychainItemWinner, OnEqualDatesTheFirstListedWins)
{
    const auto winner = KeychainItem::winner({item("svc", "a", base, "first"), item("svc", "b", base, "second")});
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->persistentRef, "first");
    // Two missing dates count as a tie too, and the list order decides again.
    EXPECT_EQ(KeychainItem::winner({item("svc", "a", std::nullopt, "first"), item("svc", "b", std::nullopt, "second")})->persistentRef,
              "first");
}

TEST(KeychainItemWinner, TheStrictlyNewestWinsAndItsFieldsAreKept)
{
    // The newest stands in the middle, so neither the first nor the last place could explain the
    // result.
    const auto winner = KeychainItem::winner({item("one", "a", base, "r1"), item("two", "b", base.addSecs(5), "r2"),
                                              item("three", "c", base.addSecs(-5), "r3")});
    ASSERT_TRUE(winner);
    EXPECT_EQ(*winner, (KeychainItem::Match{base.addSecs(5), "r2", "two"}));
}

TEST(KeychainItemWinner, ItemsWithoutAReferenceAreIgnored)
{
    EXPECT_FALSE(KeychainItem::winner({}));
    EXPECT_FALSE(KeychainItem::winner({item("svc", "a", base, std::nullopt)}));
    // The item without a reference is 60 seconds newer, so it must be left out before dates are
    // compared, or it would hide the usable one.
    const auto winner = KeychainItem::winner({item("svc", "a", base.addSecs(60), std::nullopt), item("svc", "b", base, "kept")});
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->persistentRef, "kept");
    // An empty reference is still a reference, and a missing service reads as empty text.
    const auto bare = KeychainItem::winner({item("", "a", std::nullopt, QByteArray(""))});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->service, "");
    EXPECT_FALSE(bare->modifiedAt);
}

TEST_F(KeychainItemTest, NewestFindsByServiceAndAccount)
{
    keychain->insert(item("svc", "a", base, "ra"), "A");
    keychain->insert(item("svc", "b", base.addSecs(10), "rb"), "B");
    // The newest item of all, yet a search for "svc" must pass over it and give "rb".
    keychain->insert(item("other", "a", base.addSecs(20), "ro"), "O");
    EXPECT_EQ(KeychainItem::newest("svc")->persistentRef, "rb");
    EXPECT_EQ(KeychainItem::newest("svc", QStringLiteral("a"))->persistentRef, "ra");
    EXPECT_FALSE(KeychainItem::newest("svc", QStringLiteral("c")));
    EXPECT_FALSE(KeychainItem::newest("missing"));
}

TEST_F(KeychainItemTest, NewestAcrossServicesPrefersTheNewerAndOnATieTheEarlierService)
{
    keychain->insert(item("first", "a", base, "r1"), "1");
    keychain->insert(item("second", "a", base, "r2"), "2");
    // Both dates are equal, so the order of the services in the list decides; turning the list
    // round turns the result.
    EXPECT_EQ(KeychainItem::newest(QStringList{"first", "second"})->persistentRef, "r1");
    EXPECT_EQ(KeychainItem::newest(QStringList{"second", "first"})->persistentRef, "r2");

    keychain->insert(item("third", "a", base.addSecs(1), "r3"), "3");
    // One second newer is enough for "third" to beat the earlier "first", and a service without
    // items does not end the search.
    const auto newest = KeychainItem::newest(QStringList{"first", "missing", "third", "second"});
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->service, "third");
    EXPECT_FALSE(KeychainItem::newest(QStringList{"missing", "gone"}));
    EXPECT_FALSE(KeychainItem::newest(QStringList{}));
}

TEST_F(KeychainItemTest, NewestNeverTouchesSecretsEvenWhenLocked)
{
    keychain->insert(item("svc", "a", base, "ra"), "A");
    keychain->setLocked(true);
    EXPECT_TRUE(KeychainItem::newest("svc"));
    EXPECT_TRUE(KeychainItem::newest(QStringList{"svc"}));
    // Both counters at zero show that the choice rests on dates and references alone, so it works
    // while locked and without bothering the user.
    EXPECT_EQ(keychain->promptCount(), 0);
    EXPECT_EQ(keychain->secretReadCount(), 0);
}

TEST_F(KeychainItemTest, ReadGivesTheNewestItemsTextOrAbsent)
{
    keychain->insert(item("svc", "old", base, "r-old"), "old value");
    keychain->insert(item("svc", "new", base.addSecs(1), "r-new"), "n\xC3\xA9w value");
    keychain->insert(item("bad", "quibcrest", base, "r-bad"), QByteArray("\xff\xfe", 2));
    // The secret is there, but without a reference the item cannot win, so read has nothing to
    // fetch.
    keychain->insert(item("noref", "quibcrest", base, std::nullopt), "unreachable");

    EXPECT_EQ(KeychainItem::read("svc"), QStringLiteral("n\u00e9w value"));
    // Naming the account reaches the older item, which the search by service alone passes over.
    EXPECT_EQ(KeychainItem::read("svc", QStringLiteral("old")), QStringLiteral("old value"));
    EXPECT_EQ(KeychainItem::read("bad"), std::nullopt) << "not valid UTF-8";
    EXPECT_EQ(KeychainItem::read("noref"), std::nullopt) << "no reference, no winner";
    EXPECT_EQ(KeychainItem::read("missing"), std::nullopt);
}

TEST_F(KeychainItemTest, ReadLeavesTheUnlockPromptOnAndReportsRefusalsAsAbsent)
{
    ASSERT_TRUE(KeychainItem::store("svc", "quibcrest", "value"));
    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    // A dismissed prompt looks like a missing item to the caller; the prompt count shows that the
    // user was in fact asked.
    EXPECT_EQ(KeychainItem::read("svc", QStringLiteral("quibcrest")), std::nullopt);
    EXPECT_EQ(keychain->promptCount(), 1);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::unlock);
    EXPECT_EQ(KeychainItem::read("svc", QStringLiteral("quibcrest")), QStringLiteral("value"));

    // read folds a refusal into nullopt as well. A caller that must tell it from a missing item
    // needs lookup, which throws.
    keychain->setReadRefusal(authorizationFailed);
    EXPECT_EQ(KeychainItem::read("svc", QStringLiteral("quibcrest")), std::nullopt);
}

TEST_F(KeychainItemTest, StoreAddsAMissingItemAndReplacesAnExistingOne)
{
    EXPECT_TRUE(KeychainItem::store("lmstudio-api-token", "quibcrest", "first"));
    auto contents = keychain->contents();
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].first.service, "lmstudio-api-token");
    EXPECT_EQ(contents[0].first.account, "quibcrest");
    EXPECT_EQ(contents[0].second, QByteArray("first"));
    EXPECT_EQ(contents[0].first.modifiedAt, base);

    // Time moves on between the two stores, so the later check shows that replacing an item also
    // renews its date.
    now = base.addSecs(90);
    EXPECT_TRUE(KeychainItem::store("lmstudio-api-token", "quibcrest", "sec\u00f6nd"));
    contents = keychain->contents();
    ASSERT_EQ(contents.size(), 1u) << "replaced, not added";
    EXPECT_EQ(contents[0].second, QStringLiteral("sec\u00f6nd").toUtf8());
    EXPECT_EQ(contents[0].first.modifiedAt, now);
    EXPECT_EQ(KeychainItem::read("lmstudio-api-token", QStringLiteral("quibcrest")), QStringLiteral("sec\u00f6nd"));

    // Another account of the same service is another item.
    EXPECT_TRUE(KeychainItem::store("lmstudio-api-token", "someone-else", "x"));
    // Service and account together identify an item, so a new account adds a second one.
    EXPECT_EQ(keychain->contents().size(), 2u);
}

TEST_F(KeychainItemTest, StoreReportsAFailedWrite)
{
    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    // The keychain is still empty, so this store has to add; the next refusal comes after "old"
    // was stored and so has to update.
    EXPECT_FALSE(KeychainItem::store("svc", "quibcrest", "new")) << "add refused";
    keychain->setLocked(false);
    ASSERT_TRUE(KeychainItem::store("svc", "quibcrest", "old"));
    // The prompt answer is still dismiss from above, so locking again is enough to make the write
    // fail.
    keychain->setLocked(true);
    EXPECT_FALSE(KeychainItem::store("svc", "quibcrest", "new")) << "update refused";
    keychain->setUnavailable(true);
    EXPECT_FALSE(KeychainItem::store("svc", "quibcrest", "new"));
    keychain->setUnavailable(false);
    keychain->setLocked(false);
    // The lock and the unavailability are lifted first, so that this read can show the refused
    // writes left the old value whole.
    EXPECT_EQ(KeychainItem::read("svc", QStringLiteral("quibcrest")), QStringLiteral("old"));
}

TEST_F(KeychainItemTest, RemoveIsTrueOnlyWhenSomethingWasDeleted)
{
    EXPECT_FALSE(KeychainItem::remove("svc", "quibcrest"));
    ASSERT_TRUE(KeychainItem::store("svc", "quibcrest", "value"));
    ASSERT_TRUE(KeychainItem::store("svc", "other", "value"));
    EXPECT_TRUE(KeychainItem::remove("svc", "quibcrest"));
    EXPECT_FALSE(KeychainItem::remove("svc", "quibcrest"));
    // The item of the other account stays, as removal matches the account as well as the service.
    EXPECT_EQ(keychain->contents().size(), 1u);
}

TEST_F(KeychainItemTest, LookupSeparatesMissingFromFailed)
{
    EXPECT_EQ(KeychainItem::lookup("svc", "quibcrest"), std::nullopt);
    ASSERT_TRUE(KeychainItem::store("svc", "quibcrest", "value"));
    EXPECT_EQ(KeychainItem::lookup("svc", "quibcrest"), QStringLiteral("value"));
    // 0xC3 must be followed by a byte from 0x80 to 0xBF, and 0x28 is not one. lookup treats such a
    // secret as absent and does not throw.
    keychain->insert(item("bytes", "quibcrest", base, "rb"), QByteArray("\xc3\x28", 2));
    EXPECT_EQ(KeychainItem::lookup("bytes", "quibcrest"), std::nullopt);

    keychain->setReadRefusal(authorizationFailed);
    try {
        KeychainItem::lookup("svc", "quibcrest");
        // Reached only when lookup returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const KeychainError &error) {
        EXPECT_EQ(error.status(), authorizationFailed);
        EXPECT_STREQ(error.what(), "The keyring refused access.");
    }
    // Cleared so that the last throw can come only from the dismissed prompt.
    keychain->setReadRefusal(std::nullopt);

    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    EXPECT_THROW(KeychainItem::lookup("svc", "quibcrest"), KeychainError);
}

TEST_F(KeychainItemTest, ErrorTextsNeverCarryTheSecret)
{
    ASSERT_TRUE(KeychainItem::store("svc", "quibcrest", "hunter2-secret"));
    keychain->setReadRefusal(userCancelled);
    try {
        KeychainItem::lookup("svc", "quibcrest");
        ADD_FAILURE() << "no error";
    } catch (const KeychainError &error) {
        // Searches for the first part of the secret only, so a shortened copy in the message would
        // be found too.
        EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos);
        EXPECT_EQ(error.status(), userCancelled);
    }
}

TEST(KeychainItemDecoding, OnlyStrictUtf8IsText)
{
    // Empty bytes are valid and give empty text, not an absent value.
    EXPECT_EQ(KeychainItem::decodeUtf8(""), QString(""));
    EXPECT_EQ(KeychainItem::decodeUtf8("plain"), QStringLiteral("plain"));
    EXPECT_EQ(KeychainItem::decodeUtf8("\xE2\x9C\x93"), QStringLiteral("\u2713"));
    // These two bytes spell a slash in a longer form than needed, which strict UTF-8 forbids.
    EXPECT_EQ(KeychainItem::decodeUtf8(QByteArray("\xC0\xAF", 2)), std::nullopt) << "overlong";
    // Decodes by pattern to U+D800, half of a UTF-16 pair and not a character by itself.
    EXPECT_EQ(KeychainItem::decodeUtf8(QByteArray("\xED\xA0\x80", 3)), std::nullopt) << "surrogate";
    // 0xE2 opens a sequence of three bytes and only two are given; with the third, 0x93, it is the
    // check mark above.
    EXPECT_EQ(KeychainItem::decodeUtf8(QByteArray("\xE2\x9C", 2)), std::nullopt) << "truncated";
}

} // namespace KeychainItemTests
