/*
 * Checks the in-memory keychain through its whole life of an item and in its locked, refusing and
 * unavailable states, then the free functions that pass calls on to the current backend. The
 * fixture tests talk to a keychain of their own whose clock they set by hand. The backend tests go
 * through state shared by the whole process, so those that store items first put a new keychain in
 * place with ScopedBackend, which gives the former one back at the end. The bool that ends most
 * calls says whether the user may be prompted.
 */
#include "Platform/InMemoryKeychain.h"
#include "Platform/Keychain.h"

#include "TestSupport/Printers.h"

#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace KeychainTests {

using namespace Keychain;

namespace {
// Sets neither label nor attributes, so the tests can see what the keychain fills in by itself.
NewItem newItem(const QString &service, const QString &account, const QByteArray &data)
{
    NewItem item;
    item.service = service;
    item.account = account;
    item.data = data;
    return item;
}

// GoogleTest builds a new fixture for each test, so items, counters and the locked state never
// carry over from one to another.
class InMemoryKeychainTest : public ::testing::Test
{
protected:
    // Must stay above the keychain: members are initialised in order of declaration, and the
    // keychain's clock reads this one. The lambda holds the fixture's pointer, not a copy of the
    // time, so assigning to it moves the clock.
    QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    InMemoryKeychain keychain{[this] { return now; }};
};
}

TEST(KeychainStatus, TheRefusalsAreExactlyTheThreeThatNeedTheUser)
{
    EXPECT_TRUE(isRefusal(interactionNotAllowed));
    EXPECT_TRUE(isRefusal(authorizationFailed));
    EXPECT_TRUE(isRefusal(userCancelled));
    // With the three above, these six make up all nine statuses. A missing item or a missing
    // service is a failure, but not a refusal.
    for (Status other : {success, itemNotFound, notAvailable, duplicateItem, invalidParameter, serviceFailure})
        EXPECT_FALSE(isRefusal(other)) << statusName(other).toStdString();
    EXPECT_EQ(statusName(interactionNotAllowed), "interactionNotAllowed");
}

TEST_F(InMemoryKeychainTest, AddFindReadUpdateRemove)
{
    // No match is reported as itemNotFound, not as success with an empty list.
    EXPECT_EQ(keychain.find(Query::byService("svc")).status, itemNotFound);
    ASSERT_EQ(keychain.add(newItem("svc", "quibcrest", "one"), false), success);
    // Service and account together identify an item, so different data does not make it a new one.
    // The stored "one" stays, as the reads below show.
    EXPECT_EQ(keychain.add(newItem("svc", "quibcrest", "again"), false), duplicateItem);

    const FindResult found = keychain.find(Query::byService("svc", QStringLiteral("quibcrest")));
    ASSERT_EQ(found.status, success);
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(found.items.size(), 1u);
    const Item item = found.items.front();
    EXPECT_EQ(item.service, "svc");
    EXPECT_EQ(item.account, "quibcrest");
    // No label was given, so the service name takes its place.
    EXPECT_EQ(item.label, "svc");
    EXPECT_EQ(item.modifiedAt, now);
    ASSERT_TRUE(item.persistentRef);

    // The reference and the service with account are two ways to the same item.
    EXPECT_EQ(keychain.read(Query::byReference(*item.persistentRef), false).data, QByteArray("one"));
    EXPECT_EQ(keychain.read(Query::byService("svc", QStringLiteral("quibcrest")), false).data, QByteArray("one"));
    EXPECT_EQ(keychain.read(Query::byService("svc", QStringLiteral("someone")), false).status, itemNotFound);

    // Moves the clock from 12:00:00 to 12:00:30. Without this step the date from add would equal
    // the one expected after the update, and a missing stamp would go unnoticed.
    now = now.addSecs(30);
    ASSERT_EQ(keychain.update(Query::byService("svc", QStringLiteral("quibcrest")), "two", false), success);
    // The reference was taken before the update and must still work, so an update changes the item
    // in place and does not replace it.
    const DataResult updated = keychain.read(Query::byReference(*item.persistentRef), false);
    EXPECT_EQ(updated.status, success);
    EXPECT_EQ(updated.data, QByteArray("two"));
    EXPECT_EQ(keychain.find(Query::byService("svc")).items.front().modifiedAt, now);
    // An update never creates an item; callers that want one must add it.
    EXPECT_EQ(keychain.update(Query::byService("svc", QStringLiteral("nobody")), "x", false), itemNotFound);

    EXPECT_EQ(keychain.remove(Query::byService("svc", QStringLiteral("quibcrest")), false), success);
    EXPECT_EQ(keychain.remove(Query::byService("svc", QStringLiteral("quibcrest")), false), itemNotFound);
    // A reference kept from before the removal now leads nowhere.
    EXPECT_EQ(keychain.read(Query::byReference(*item.persistentRef), false).status, itemNotFound);
}

TEST_F(InMemoryKeychainTest, QueriesMatchAccountAndExtraAttributes)
{
    NewItem first = newItem("svc", "a", "1");
    first.attributes = {{"kind", "token"}};
    ASSERT_EQ(keychain.add(first, false), success);
    ASSERT_EQ(keychain.add(newItem("svc", "b", "2"), false), success);
    ASSERT_EQ(keychain.add(newItem("other", "a", "3"), false), success);

    // A query without an account matches any account of the service: "a" and "b", but not the item
    // under "other".
    EXPECT_EQ(keychain.find(Query::byService("svc")).items.size(), 2u);
    Query byKind = Query::byService("svc");
    // Attributes narrow the match further. Item "b" has none, so only "a" is left.
    byKind.attributes = {{"kind", "token"}};
    const FindResult kind = keychain.find(byKind);
    ASSERT_EQ(kind.items.size(), 1u);
    EXPECT_EQ(kind.items.front().account, "a");
    EXPECT_EQ(kind.items.front().attributes.value("kind"), "token");
    // The value has to match as well as the key.
    byKind.attributes = {{"kind", "cookie"}};
    EXPECT_EQ(keychain.find(byKind).status, itemNotFound);
}

TEST_F(InMemoryKeychainTest, ItemsWithoutDateOrReferenceCanBeInserted)
{
    Item bare;
    bare.service = "svc";
    bare.account = "x";
    // Unlike add, insert stores the item as it is given: no date from the clock and no new
    // reference. Both stay unset in the results, so callers must test them before use.
    keychain.insert(bare, "secret");
    const FindResult found = keychain.find(Query::byService("svc"));
    ASSERT_EQ(found.items.size(), 1u);
    EXPECT_FALSE(found.items.front().modifiedAt);
    EXPECT_FALSE(found.items.front().persistentRef);
    EXPECT_EQ(keychain.read(Query::byService("svc"), false).data, QByteArray("secret"));
}

TEST_F(InMemoryKeychainTest, ALockedCollectionStillFindsButNeedsThePromptForSecrets)
{
    ASSERT_EQ(keychain.add(newItem("svc", "quibcrest", "one"), false), success);
    // Locked only after the item is in, since add is itself refused on a locked collection.
    keychain.setLocked(true);

    EXPECT_EQ(keychain.find(Query::byService("svc")).status, success);
    // With prompting not allowed, a locked collection answers interactionNotAllowed at once, and
    // the data stays unset.
    const DataResult quiet = keychain.read(Query::byService("svc"), false);
    EXPECT_EQ(quiet.status, interactionNotAllowed);
    EXPECT_FALSE(quiet.data);
    EXPECT_EQ(keychain.update(Query::byService("svc"), "x", false), interactionNotAllowed);
    EXPECT_EQ(keychain.remove(Query::byService("svc"), false), interactionNotAllowed);
    EXPECT_EQ(keychain.add(newItem("svc", "new", "x"), false), interactionNotAllowed);
    // None of the four refused calls showed a prompt or counted as reading a secret.
    EXPECT_EQ(keychain.promptCount(), 0);
    EXPECT_EQ(keychain.secretReadCount(), 0);

    // The two ways of saying no stay apart: a dismissed prompt gives userCancelled, a denied one
    // authorizationFailed. Both leave the collection locked.
    keychain.setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    EXPECT_EQ(keychain.read(Query::byService("svc"), true).status, userCancelled);
    keychain.setPromptAnswer(InMemoryKeychain::PromptAnswer::deny);
    EXPECT_EQ(keychain.read(Query::byService("svc"), true).status, authorizationFailed);
    EXPECT_TRUE(keychain.isLocked());

    keychain.setPromptAnswer(InMemoryKeychain::PromptAnswer::unlock);
    // Unlocking at the prompt lets the same call go on to return the data, and the collection
    // stays open afterwards.
    const DataResult granted = keychain.read(Query::byService("svc"), true);
    EXPECT_EQ(granted.status, success);
    EXPECT_EQ(granted.data, QByteArray("one"));
    EXPECT_FALSE(keychain.isLocked());
    // One prompt each for dismiss, deny and unlock.
    EXPECT_EQ(keychain.promptCount(), 3);
}

TEST_F(InMemoryKeychainTest, RefusedReadsAndAMissingServiceAnswerTheirStatus)
{
    ASSERT_EQ(keychain.add(newItem("svc", "quibcrest", "one"), false), success);
    // Applies although the collection is unlocked and prompting is allowed.
    keychain.setReadRefusal(authorizationFailed);
    const DataResult refused = keychain.read(Query::byService("svc"), true);
    EXPECT_EQ(refused.status, authorizationFailed);
    EXPECT_FALSE(refused.data);
    // Cleared so that the statuses below come from the missing service alone.
    keychain.setReadRefusal(std::nullopt);

    // The item is still stored and prompting is allowed, yet all five operations answer
    // notAvailable.
    keychain.setUnavailable(true);
    EXPECT_EQ(keychain.find(Query::byService("svc")).status, notAvailable);
    EXPECT_EQ(keychain.read(Query::byService("svc"), true).status, notAvailable);
    EXPECT_EQ(keychain.add(newItem("svc", "b", "x"), true), notAvailable);
    EXPECT_EQ(keychain.update(Query::byService("svc"), "x", true), notAvailable);
    EXPECT_EQ(keychain.remove(Query::byService("svc"), true), notAvailable);
}

TEST(KeychainBackend, UnderTheTestRunnerTheDefaultIsInMemory)
{
    // The cast gives null for a backend of any other type, so this shows that no test reaches a
    // real keyring by default.
    EXPECT_NE(dynamic_cast<InMemoryKeychain *>(backend().get()), nullptr);
}

TEST(KeychainBackend, AScopedBackendServesTheFreeFunctionsAndIsPutBack)
{
    const std::shared_ptr<Backend> before = backend();
    auto memory = std::make_shared<InMemoryKeychain>();
    {
        ScopedBackend scope(memory);
        // The shared pointer itself is installed, so the test can read the counters of the
        // keychain that serves the free functions.
        EXPECT_EQ(backend(), memory);
        EXPECT_EQ(add(newItem("svc", "quibcrest", "one"), false), success);
        EXPECT_EQ(find(Query::byService("svc")).items.size(), 1u);
        EXPECT_EQ(read(Query::byService("svc"), false).data, QByteArray("one"));
        EXPECT_EQ(update(Query::byService("svc"), "two", false), success);
        EXPECT_EQ(remove(Query::byService("svc"), false), success);
        // The add, the update and the remove count as writes; find and read do not.
        EXPECT_EQ(memory->writeCount(), 3);
    }
    EXPECT_EQ(backend(), before);
}

// Eight threads make 50 rounds each, 400 in all, on one shared keychain. Each keeps to its own
// account, so it knows exactly what it should read back.
TEST(KeychainBackend, ManyThreadsAtOnce)
{
    auto memory = std::make_shared<InMemoryKeychain>();
    ScopedBackend scope(memory);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The number is captured by value because the loop goes on changing it; the counter is
        // shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([t, &failures] {
            const QString account = QStringLiteral("account-%1").arg(t);
            for (int i = 0; i < 50; ++i) {
                const QByteArray data = QByteArray::number(i);
                // In round 0 the account does not exist, so the update finds nothing and the item
                // is added; rounds 1 to 49 update it. An update that failed in another way shows
                // up in the read, which would still give the number before.
                const Status stored = update(Query::byService("svc", account), data, false) == itemNotFound
                                          ? add(newItem("svc", account, data), false)
                                          : success;
                if (stored != success || read(Query::byService("svc", account), false).data != data)
                    ++failures;
            }
        });
    }
    // Must come before the counter is checked and before the scope ends, and destroying a thread
    // not yet joined would end the program.
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    // One item per account: no add was lost and none was stored twice.
    EXPECT_EQ(find(Query::byService("svc")).items.size(), 8u);
}

} // namespace KeychainTests
