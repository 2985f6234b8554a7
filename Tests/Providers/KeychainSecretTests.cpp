#include "Providers/KeychainSecret.h"

#include "Model/UsageProviderError.h"
#include "Platform/InMemoryKeychain.h"
#include "Providers/Claude/ClaudeKeychain.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace KeychainSecretTests {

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

// Answers every read with a fixed result.
class ScriptedKeychain final : public Backend
{
public:
    DataResult answer{success, QByteArray("data")};
    std::atomic<bool> lastInteractive{false};

    FindResult find(const Query &) override { return {itemNotFound, {}}; }
    DataResult read(const Query &, bool interactive) override
    {
        lastInteractive = interactive;
        return answer;
    }
    Status add(const NewItem &, bool) override { return notAvailable; }
    Status update(const Query &, const QByteArray &, bool) override { return notAvailable; }
    Status remove(const Query &, bool) override { return notAvailable; }
};

// Holds every secret read inside the keychain until the test lets one go, as a prompt on
// screen would, and notes how many were inside at once.
class GatedKeychain final : public Backend
{
public:
    FindResult find(const Query &) override { return {itemNotFound, {}}; }
    DataResult read(const Query &, bool) override
    {
        std::unique_lock lock(m_lock);
        ++m_entered;
        m_mostInside = std::max(m_mostInside, ++m_inside);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_releases > 0; });
        --m_releases;
        --m_inside;
        return {success, QByteArray("data")};
    }
    Status add(const NewItem &, bool) override { return notAvailable; }
    Status update(const Query &, const QByteArray &, bool) override { return notAvailable; }
    Status remove(const Query &, bool) override { return notAvailable; }

    // Whether `count` reads have come in (the limit only guards against a hang).
    bool waitUntilEntered(int count)
    {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_entered >= count; });
    }
    void release(int count = 1)
    {
        std::lock_guard lock(m_lock);
        m_releases += count;
        m_changed.notify_all();
    }
    int mostInside() const
    {
        std::lock_guard lock(m_lock);
        return m_mostInside;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    int m_entered = 0;
    int m_inside = 0;
    int m_mostInside = 0;
    int m_releases = 0;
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
    auto gated = std::make_shared<GatedKeychain>();
    ScopedBackend scope(gated);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] { KeychainSecret::read(Query::byService("svc"), t % 2 == 0); });
    for (int turn = 1; turn <= 4; ++turn) {
        const bool entered = gated->waitUntilEntered(turn);
        EXPECT_TRUE(entered) << "read " << turn << " never reached the keychain";
        // The read inside holds the process-wide lock, so every other read waits behind it.
        const bool free = KeychainSecret::interactionLock().try_lock();
        if (free)
            KeychainSecret::interactionLock().unlock();
        EXPECT_FALSE(free) << "read " << turn << " runs outside the lock";
        if (!entered || free)
            break;
        gated->release();
    }
    gated->release(4); // whatever is left, so that a failure does not hang
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(gated->mostInside(), 1);
}

namespace {

// The Claude login as its tool stores it, valid for an hour after `now`.
QByteArray login(const QDateTime &now)
{
    return R"({"claudeAiOauth":{"accessToken":"sk-secret","expiresAt":)"
        + QByteArray::number(now.addSecs(3600).toMSecsSinceEpoch()) + "}}";
}

// What a load of the login came to: its token or the failure's case.
QString outcome(ClaudeKeychain &owner)
{
    try {
        return owner.load().accessToken;
    } catch (const UsageProviderError &error) {
        switch (error.kind()) {
        case UsageProviderError::Case::accessDenied:
            return QStringLiteral("access denied");
        case UsageProviderError::Case::needsAuth:
            return QStringLiteral("needs sign-in");
        default:
            return QStringLiteral("other failure");
        }
    }
}

} // namespace

// The one owner of prompted reads, the Claude login, reading through KeychainSecret from a
// locked keychain whose prompt plays each answer. A quiet read never prompts and is never
// remembered as a refusal; the user's refusal of a granted prompt is remembered, and the
// source is then left alone until the user asks again and lets a read through; a read the
// user let through unlocks the keychain for quiet reads.
TEST_F(KeychainSecretTest, OnlyTheUsersAnswerToAGrantedPromptIsRemembered)
{
    const struct
    {
        const char *name;
        std::function<void(InMemoryKeychain &)> answer;
        QString result;
        bool remembered;
        int prompts;
    } rows[] = {
        {"dismissed", [](InMemoryKeychain &k) { k.setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss); },
         "access denied", true, 1},
        {"denied", [](InMemoryKeychain &k) { k.setPromptAnswer(InMemoryKeychain::PromptAnswer::deny); }, "access denied",
         true, 1},
        {"unlocked, then refused", [](InMemoryKeychain &k) { k.setReadRefusal(authorizationFailed); }, "access denied",
         true, 1},
        {"keychain gone", [](InMemoryKeychain &k) { k.setUnavailable(true); }, "needs sign-in", false, 0},
        {"unlocked", [](InMemoryKeychain &) {}, "sk-secret", false, 1},
    };
    const QDateTime now(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        auto locked = std::make_shared<InMemoryKeychain>();
        ScopedBackend scoped(locked);
        Item item;
        item.service = service;
        item.account = account;
        item.modifiedAt = now;
        item.persistentRef = "ref-1";
        locked->insert(item, login(now));
        locked->setLocked(true);
        ClaudeKeychain owner({service}, {.now = [now] { return now; }});

        EXPECT_EQ(outcome(owner), "access denied") << "locked, and no prompt allowed";
        EXPECT_FALSE(owner.isRefused()) << "a quiet refusal is not the user's";
        EXPECT_EQ(locked->promptCount(), 0);

        row.answer(*locked);
        owner.askAgain();
        EXPECT_EQ(outcome(owner), row.result);
        EXPECT_EQ(owner.isRefused(), row.remembered);
        EXPECT_EQ(locked->promptCount(), row.prompts);

        locked->setUnavailable(false);
        const int finds = locked->findCount();
        owner.cache().forget();
        if (row.remembered) {
            EXPECT_EQ(outcome(owner), "access denied");
            EXPECT_EQ(locked->findCount(), finds) << "a refused source is not touched";
        } else if (row.result == "sk-secret") {
            EXPECT_EQ(outcome(owner), "sk-secret") << "unlocked now: the quiet read succeeds";
        }
        EXPECT_EQ(locked->promptCount(), row.prompts) << "no prompt without the user asking again";

        // The user asks again and lets the read through: whatever was remembered is forgotten.
        locked->setPromptAnswer(InMemoryKeychain::PromptAnswer::unlock);
        locked->setReadRefusal(std::nullopt);
        owner.askAgain();
        EXPECT_EQ(outcome(owner), "sk-secret");
        EXPECT_FALSE(owner.isRefused());
    }
}

} // namespace KeychainSecretTests
