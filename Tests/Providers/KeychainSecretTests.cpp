#include "Providers/KeychainSecret.h"

#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Providers/KeychainRefusal.h"
#include "Providers/PromptPermission.h"

#include "Support/Printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>

using namespace Keychain;

namespace {
const QString service = QStringLiteral("Claude Code-credentials");
const QString account = QStringLiteral("ann");

class KeychainSecretTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Item item;
        item.service = service;
        item.account = account;
        item.modifiedAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        item.persistentRef = "ref-1";
        keychain->insert(item, R"({"accessToken":"sk-secret"})");
    }

    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    ScopedBackend scope{keychain};
};

// Answers every read with a fixed result; counts how many reads overlap.
class ScriptedKeychain final : public Backend
{
public:
    DataResult answer{success, QByteArray("data")};
    std::chrono::milliseconds hold{0};
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::atomic<int> reads{0};
    std::atomic<bool> lastInteractive{false};

    FindResult find(const Query &) override { return {itemNotFound, {}}; }
    DataResult read(const Query &, bool interactive) override
    {
        ++reads;
        lastInteractive = interactive;
        const int now = ++inside;
        int seen = mostInside;
        while (now > seen && !mostInside.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(hold);
        --inside;
        return answer;
    }
    Status add(const NewItem &, bool) override { return notAvailable; }
    Status update(const Query &, const QByteArray &, bool) override { return notAvailable; }
    Status remove(const Query &, bool) override { return notAvailable; }
};
}

TEST_F(KeychainSecretTest, ReadsByReferenceOrByServiceAndAccount)
{
    const auto byReference = KeychainSecret::read(Query::byReference("ref-1"), false);
    EXPECT_EQ(byReference.status, success);
    EXPECT_EQ(byReference.data, QByteArray(R"({"accessToken":"sk-secret"})"));
    EXPECT_EQ(KeychainSecret::read(Query::byService(service, account), false), byReference);
    EXPECT_EQ(KeychainSecret::read(Query::byReference("ref-2"), false), (KeychainSecret::Result{itemNotFound, std::nullopt}));
}

TEST_F(KeychainSecretTest, AQuietReadOfALockedKeychainIsRefusedWithoutAPrompt)
{
    keychain->setLocked(true);
    const auto result = KeychainSecret::read(Query::byReference("ref-1"), false);
    EXPECT_EQ(result.status, interactionNotAllowed);
    EXPECT_FALSE(result.data);
    EXPECT_EQ(keychain->promptCount(), 0);

    // Nothing process-wide was left switched off: the next interactive read may prompt.
    const auto prompted = KeychainSecret::read(Query::byReference("ref-1"), true);
    EXPECT_EQ(prompted.status, success);
    EXPECT_TRUE(prompted.data);
    EXPECT_EQ(keychain->promptCount(), 1);
}

TEST_F(KeychainSecretTest, AnInteractiveReadReportsTheUsersAnswer)
{
    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    EXPECT_EQ(KeychainSecret::read(Query::byReference("ref-1"), true), (KeychainSecret::Result{userCancelled, std::nullopt}));
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::deny);
    EXPECT_EQ(KeychainSecret::read(Query::byReference("ref-1"), true), (KeychainSecret::Result{authorizationFailed, std::nullopt}));
    EXPECT_EQ(keychain->promptCount(), 2);
}

TEST_F(KeychainSecretTest, ARefusalIsFinalThereIsNoRescueThroughAnotherProgram)
{
    keychain->setReadRefusal(interactionNotAllowed);
    for (bool interactive : {false, true}) {
        const auto result = KeychainSecret::read(Query::byService(service, account), interactive);
        EXPECT_EQ(result.status, interactionNotAllowed);
        EXPECT_FALSE(result.data);
    }
}

TEST(KeychainSecret, DataIsAbsentWheneverTheStatusIsNotSuccess)
{
    auto scripted = std::make_shared<ScriptedKeychain>();
    ScopedBackend scope(scripted);
    scripted->answer = {authorizationFailed, QByteArray("leaked")};
    EXPECT_EQ(KeychainSecret::read(Query::byService("svc"), false), (KeychainSecret::Result{authorizationFailed, std::nullopt}));
    scripted->answer = {success, std::nullopt};
    EXPECT_EQ(KeychainSecret::read(Query::byService("svc"), true), (KeychainSecret::Result{success, std::nullopt}));
    EXPECT_TRUE(scripted->lastInteractive);
}

TEST(KeychainSecret, EverySecretReadInTheProcessTakesItsTurn)
{
    auto scripted = std::make_shared<ScriptedKeychain>();
    scripted->hold = std::chrono::milliseconds(20);
    ScopedBackend scope(scripted);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] { KeychainSecret::read(Query::byService("svc"), t % 2 == 0); });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(scripted->reads, 4);
    EXPECT_EQ(scripted->mostInside, 1);
}

// The prompted-read flow of an owner, as the Claude keychain reader does it.
TEST_F(KeychainSecretTest, ThePromptedReadFlowOfAnOwner)
{
    QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    PromptPermission permission([&now] { return now; });
    KeychainRefusal refusal(QStringLiteral("keychainRefused.") + service);

    auto readOnce = [&]() -> std::optional<QByteArray> {
        if (refusal.isRefused() && !permission.isOwed())
            return std::nullopt; // refused: not read at all
        const auto match = KeychainItem::newest(service);
        if (!match)
            return std::nullopt;
        const bool interactive = permission.take();
        const auto result = KeychainSecret::read(Query::byReference(match->persistentRef), interactive);
        if (interactive && isRefusal(result.status))
            refusal.record();
        if (interactive && result.status == success)
            refusal.clear();
        return result.data;
    };

    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    EXPECT_FALSE(readOnce());
    EXPECT_FALSE(refusal.isRefused()) << "a quiet refusal is not recorded";
    EXPECT_EQ(keychain->promptCount(), 0);

    permission.grant(); // the user asked for the credential again
    EXPECT_FALSE(readOnce());
    EXPECT_TRUE(refusal.isRefused()) << "the dismissed prompt is";
    EXPECT_EQ(keychain->promptCount(), 1);

    const int findsBefore = keychain->findCount();
    EXPECT_FALSE(readOnce());
    EXPECT_EQ(keychain->findCount(), findsBefore) << "a refused source is not touched";

    permission.grant();
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::unlock);
    EXPECT_EQ(readOnce(), QByteArray(R"({"accessToken":"sk-secret"})"));
    EXPECT_FALSE(refusal.isRefused());
    EXPECT_EQ(keychain->promptCount(), 2);
    EXPECT_TRUE(readOnce()) << "unlocked now: the quiet read succeeds";
    EXPECT_EQ(keychain->promptCount(), 2);
}
