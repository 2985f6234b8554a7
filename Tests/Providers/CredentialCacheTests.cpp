/*
 * Exercises CredentialCache by moving a hand-set clock and swapping what a fake source returns,
 * then checking which value or exception comes back. The source hands the cache two callbacks, one
 * giving the item's modification date and one loading the credential, and counts the calls to
 * both. Those counters carry much of the proof: a remembered failure and a fresh one of the same
 * type look alike except for the number of loads. The closing tests leave the fixtures aside and
 * use default options, a second thread and an in-memory keychain.
 */
#include "Providers/CredentialCache.h"

#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"

#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace CredentialCacheTests {

using namespace std::chrono_literals;

namespace {
struct SourceFailed : std::runtime_error
{
    SourceFailed()
        : std::runtime_error("the source failed")
    {
    }
};
// Shares only the base std::runtime_error with SourceFailed, so a failureIs test for one type does
// not match the other. ExpiringCacheTest declares this one permanent; SourceFailed stays
// retryable.
struct AccessRefused : std::runtime_error
{
    AccessRefused()
        : std::runtime_error("keychain access refused")
    {
    }
};

struct Credential
{
    QString token;
    // The fixture treats expiresAt <= now as expired, so a credential is already expired at this
    // very instant.
    QDateTime expiresAt;
    bool operator==(const Credential &) const = default;
};

// Fixed time origin for the fixtures, and the source's first modification date too. UTC keeps
// addDays() and addSecs() clear of local clock changes.
const QDateTime start(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

// A credential source the test drives: what it returns, and how often it was asked.
template<typename T>
struct Source
{
    // Empty stands for a source that has no date to offer.
    std::optional<QDateTime> modifiedAt;
    std::function<T()> answer;
    int stampCalls = 0;
    int reloads = 0;

    typename CredentialCache<T>::ItemModifiedAt stamp()
    {
        // Captures the Source itself, so the Source must outlive the callback. A later change to
        // modifiedAt is seen at the next call.
        return [this] {
            ++stampCalls;
            return modifiedAt;
        };
    }
    typename CredentialCache<T>::Reload reload()
    {
        return [this] {
            // Counted before answer() runs, so a load that throws is counted as well.
            ++reloads;
            return answer();
        };
    }
};

class TextCacheTest : public ::testing::Test
{
protected:
    // Declared before the cache, whose clock lambda reads it through this: members are initialised
    // in order of declaration.
    QDateTime now = start;
    CredentialCache<QString> cache{{.now = [this] { return now; }}};
    Source<QString> source{start, [] { return QStringLiteral("key-1"); }};

    QString value() { return cache.value(source.stamp(), source.reload()); }
    // Changes only what the next load does; whatever the cache already holds or remembers stays as
    // it is.
    void failWith(std::function<QString()> thrower) { source.answer = std::move(thrower); }
};

class ExpiringCacheTest : public ::testing::Test
{
protected:
    QDateTime now = start;
    // The cache's clock and the expiry check read the same now, so moving that one member ages the
    // credential and the failure window together.
    CredentialCache<Credential> cache{{
        .now = [this] { return now; },
        .isPermanentFailure = CredentialCache<Credential>::failureIs<AccessRefused>,
        .isExpired = [this](const Credential &credential) { return credential.expiresAt <= now; },
    }};
    // The expiry is worked out when the load runs: a load at 12:00 expires at 13:00, a load at
    // 13:00 expires at 14:00. Two loads at different times therefore compare unequal although the
    // token is the same.
    Source<Credential> source{start, [this] { return Credential{"token", now.addSecs(3600)}; }};

    Credential value() { return cache.value(source.stamp(), source.reload()); }
};
}

TEST_F(TextCacheTest, AnEmptyCacheLoadsWhateverTheStampSays)
{
    source.modifiedAt = std::nullopt;
    EXPECT_EQ(value(), "key-1");
    EXPECT_EQ(source.reloads, 1);
    EXPECT_EQ(cache.stored(), QStringLiteral("key-1"));

    // A second empty cache on the same source, this time with a date; the shared counter therefore
    // goes from 1 to 2.
    CredentialCache<QString> other({.now = [this] { return now; }});
    source.modifiedAt = start;
    EXPECT_EQ(other.value(source.stamp(), source.reload()), "key-1");
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(TextCacheTest, AHeldCredentialIsReturnedWithoutAskingAnything)
{
    EXPECT_EQ(value(), "key-1");
    // Noted after the first load, so the check further down covers just the second call.
    const int stamps = source.stampCalls;
    source.answer = [] { return QStringLiteral("key-2"); };
    source.modifiedAt = start.addSecs(5); // changed, but nobody asks
    // Far past the 300 s failure window. This cache was given no isExpired, so age alone does not
    // make it load again.
    now = now.addSecs(10'000);
    EXPECT_EQ(value(), "key-1");
    EXPECT_EQ(source.stampCalls, stamps);
    EXPECT_EQ(source.reloads, 1);
}

TEST_F(ExpiringCacheTest, AHeldUnexpiredCredentialWinsEvenAfterARememberedFailure)
{
    const Credential first = value();
    // Expired, the item changed, and the reload fails: the failure is remembered and the
    // last good credential kept.
    now = first.expiresAt;
    // Needed to provoke the load: with an unchanged date the expired credential would be handed
    // out as it is.
    source.modifiedAt = start.addSecs(1);
    source.answer = []() -> Credential { throw SourceFailed(); };
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(cache.stored(), first);
    // The clock is set back: the held credential is valid again and is handed out without
    // asking anything, the remembered failure notwithstanding.
    now = start.addSecs(10);
    const int stamps = source.stampCalls;
    EXPECT_EQ(value(), first);
    EXPECT_EQ(source.stampCalls, stamps);
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(ExpiringCacheTest, AnExpiredCredentialOfAnUnchangedItemIsStillHandedOut)
{
    const Credential first = value();
    now = first.expiresAt.addSecs(1);
    EXPECT_EQ(value(), first);
    EXPECT_EQ(source.reloads, 1);
    // Two calls to value(), two date queries: one with the first load, one to find the item
    // unchanged after expiry.
    EXPECT_EQ(source.stampCalls, 2) << "one cheap date query per call past the first check";
}

TEST_F(ExpiringCacheTest, AnExpiredCredentialReloadsAtOnceWhenTheItemChanged)
{
    const Credential first = value();
    // Exactly the moment of expiry, which the <= in the fixture counts as expired. The new
    // credential expires an hour later, which is what makes it differ from the first.
    now = first.expiresAt;
    source.modifiedAt = start.addSecs(1);
    EXPECT_NE(value(), first);
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(TextCacheTest, ANonPermanentFailureIsRememberedForTheWindowThenRetried)
{
    failWith([]() -> QString { throw SourceFailed(); });
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 1);

    // The failure happened at start, so 299 s is the last whole second inside the window and 300 s
    // the first outside it. The item's date stays the same throughout; time alone brings the
    // retry.
    now = start.addSecs(299);
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 1) << "the remembered failure, without loading";

    now = start.addSecs(300);
    source.answer = [] { return QStringLiteral("key-1"); };
    EXPECT_EQ(value(), "key-1");
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(TextCacheTest, TheRememberedFailureIsTheSameError)
{
    int count = 0;
    // Each load throws a new number, so a second "failure 1" shows that the stored exception was
    // thrown again; another load would give "failure 2".
    failWith([&count]() -> QString { throw std::runtime_error("failure " + std::to_string(++count)); });
    try {
        value();
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "failure 1");
    }
    now = now.addSecs(10);
    try {
        value();
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "failure 1");
    }
}

TEST_F(ExpiringCacheTest, APermanentFailureOfAnUnchangedItemIsNeverRetriedByTime)
{
    source.answer = []() -> Credential { throw AccessRefused(); };
    EXPECT_THROW(value(), AccessRefused);
    // All three dates lie far beyond the 300 s after which an ordinary failure is retried.
    for (int days : {1, 30, 365}) {
        now = start.addDays(days);
        EXPECT_THROW(value(), AccessRefused);
    }
    EXPECT_EQ(source.reloads, 1);

    // Drops the remembered failure too: the date is unchanged, yet the next value() loads at once.
    cache.forget();
    source.answer = [this] { return Credential{"after forget", now.addSecs(3600)}; };
    EXPECT_EQ(value().token, "after forget");
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(ExpiringCacheTest, APermanentFailureIsRetriedWhenTheItemChanges)
{
    source.answer = []() -> Credential { throw AccessRefused(); };
    EXPECT_THROW(value(), AccessRefused);
    // The clock stands still here, so the new date is the sole reason for the second load. Both
    // calls throw the same type, and the count tells a fresh failure from a remembered one.
    source.modifiedAt = start.addSecs(1);
    EXPECT_THROW(value(), AccessRefused);
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(TextCacheTest, WithoutAStampAFailureIsRememberedForTheRecheckWindow)
{
    source.modifiedAt = std::nullopt; // a file or the environment: no date to compare
    failWith([]() -> QString { throw SourceFailed(); });
    EXPECT_THROW(value(), SourceFailed);
    now = start.addSecs(10);
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 1);
    now = start.addSecs(300);
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 2);
}

TEST_F(TextCacheTest, AnItemCreatedAfterAFailedAttemptIsOnlyNoticedAfterTheWindow)
{
    source.modifiedAt = std::nullopt; // missing at the attempt
    failWith([]() -> QString { throw SourceFailed(); });
    EXPECT_THROW(value(), SourceFailed);

    // Going from no date to a date does not count as a change, unlike going from one date to
    // another. The failure therefore holds at 299 s, and the item is read at 300 s.
    source.modifiedAt = start.addSecs(5); // the item appears
    source.answer = [] { return QStringLiteral("key-1"); };
    now = start.addSecs(299);
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 1);
    now = start.addSecs(300);
    EXPECT_EQ(value(), "key-1");
}

// The local cache hides the fixture's and calls every credential expired, so a held one is not
// returned on its own account and the item's date has to decide.
TEST_F(TextCacheTest, AnUnchangedItemAfterASuccessSettlesWithoutTime)
{
    // "Never expired" credentials are always returned first; an expiring one shows the rule.
    CredentialCache<Credential> cache({.now = [this] { return now; },
                                       .isExpired = [](const Credential &) { return true; }});
    Source<Credential> expiring{start, [] { return Credential{"t", start}; }};
    cache.value(expiring.stamp(), expiring.reload());
    now = start.addDays(10);
    cache.value(expiring.stamp(), expiring.reload());
    EXPECT_EQ(expiring.reloads, 1) << "item unchanged and the last attempt succeeded";
}

TEST_F(TextCacheTest, ABackwardsClockStaysInsideTheWindow)
{
    source.modifiedAt = std::nullopt;
    failWith([]() -> QString { throw SourceFailed(); });
    EXPECT_THROW(value(), SourceFailed);
    // The time since the failure is now -3600 s, which must count as inside the window and not as
    // a reason to load.
    now = start.addSecs(-3600);
    EXPECT_THROW(value(), SourceFailed);
    EXPECT_EQ(source.reloads, 1);
}

TEST_F(TextCacheTest, ForgetEmptiesTheCacheAndTheNextValueLoads)
{
    EXPECT_EQ(value(), "key-1");
    cache.forget();
    EXPECT_EQ(cache.stored(), std::nullopt);
    source.answer = [] { return QStringLiteral("key-2"); };
    EXPECT_EQ(value(), "key-2");
    EXPECT_EQ(source.reloads, 2);
}

// The credential runs out at 60 s. At 120 s the changed date (100 s) causes a load, which fails
// and throws. At 130 s the date is the same as at that attempt, so the stored credential comes
// back without a third load.
TEST_F(TextCacheTest, AFailureAfterASuccessKeepsTheStoredCredential)
{
    CredentialCache<Credential> cache({.now = [this] { return now; },
                                       .isExpired = [this](const Credential &credential) { return credential.expiresAt <= now; }});
    Source<Credential> expiring{start, [] { return Credential{"first", start.addSecs(60)}; }};
    EXPECT_EQ(cache.value(expiring.stamp(), expiring.reload()).token, "first");
    now = start.addSecs(120);
    expiring.modifiedAt = start.addSecs(100);
    expiring.answer = []() -> Credential { throw SourceFailed(); };
    EXPECT_THROW(cache.value(expiring.stamp(), expiring.reload()), SourceFailed);
    // Settling now returns the stored (expired) credential rather than the failure.
    now = start.addSecs(130);
    EXPECT_EQ(cache.value(expiring.stamp(), expiring.reload()).token, "first");
    EXPECT_EQ(expiring.reloads, 2);
}

TEST(CredentialCache, TheDefaultsAreThreeHundredSecondsAndTheCurrentTime)
{
    CredentialCache<QString> cache;
    int reloads = 0;
    auto failing = [&reloads]() -> QString {
        ++reloads;
        throw SourceFailed();
    };
    auto noStamp = [] { return std::optional<QDateTime>(); };
    EXPECT_THROW(cache.value(noStamp, failing), SourceFailed);
    // Follows the first call at once on the real clock, so it falls inside the default window and
    // does not load.
    EXPECT_THROW(cache.value(noStamp, failing), SourceFailed);
    EXPECT_EQ(reloads, 1);
}

TEST(CredentialCache, FailureIsMatchesTheTypeAndItsDescendants)
{
    // A null exception pointer matches no type. The last check throws an int, which is not a
    // std::exception, and that must give false without escaping.
    EXPECT_FALSE(CredentialCache<int>::failureIs<AccessRefused>(nullptr));
    EXPECT_TRUE(CredentialCache<int>::failureIs<AccessRefused>(std::make_exception_ptr(AccessRefused())));
    EXPECT_TRUE(CredentialCache<int>::failureIs<std::runtime_error>(std::make_exception_ptr(AccessRefused())));
    EXPECT_FALSE(CredentialCache<int>::failureIs<AccessRefused>(std::make_exception_ptr(SourceFailed())));
    EXPECT_FALSE(CredentialCache<int>::failureIs<AccessRefused>(std::make_exception_ptr(42)));
}

TEST(CredentialCache, ASlowReloadDoesNotBlockReadersOfTheHeldCredential)
{
    std::atomic<bool> release{false};
    std::atomic<bool> entered{false};
    CredentialCache<QString> slow;
    std::thread loader([&] {
        slow.value([] { return std::nullopt; }, [&] {
            entered = true;
            Testing::waitUntil([&] { return release.load(); }, 60s);
            return QStringLiteral("slow");
        });
    });
    // However the test ends, the load is let go and waited for.
    const auto finish = qScopeGuard([&] {
        // If the ASSERT below returns early, a still joinable std::thread would end the program in
        // its destructor. The release comes before the join, or the join would wait for a load
        // that is itself waiting. After the normal path has joined, joinable() is false.
        release = true;
        if (loader.joinable())
            loader.join();
    });
    ASSERT_TRUE(Testing::waitUntil([&] { return entered.load(); }, 60s)) << "the load never started";
    // While the load runs, the lock is free: stored() and forget() answer at once.
    EXPECT_EQ(slow.stored(), std::nullopt);
    slow.forget();
    release = true;
    loader.join();
    // The forget() during the load did not cancel it: its result is stored when it finishes.
    EXPECT_EQ(slow.stored(), QStringLiteral("slow"));
}

// The usual owner: a keychain item's modification date decides, a keychain read reloads.
TEST(CredentialCache, WithAKeychainItemAsTheSource)
{
    // One clock serves both the keychain and the cache, so item dates and the failure window
    // follow the same time.
    QDateTime now = start;
    auto keychain = std::make_shared<InMemoryKeychain>([&now] { return now; });
    Keychain::ScopedBackend scope(keychain);
    CredentialCache<QString> cache({.now = [&now] { return now; }});
    int reloads = 0;
    auto stamp = []() -> std::optional<QDateTime> {
        const auto match = KeychainItem::newest("minimax-api-key", QStringLiteral("quibcrest"));
        // No item and an item without a date look the same to the cache.
        return match ? match->modifiedAt : std::nullopt;
    };
    auto reload = [&reloads]() -> QString {
        ++reloads;
        if (auto key = KeychainItem::read("minimax-api-key", QStringLiteral("quibcrest")))
            return *key;
        throw SourceFailed();
    };

    EXPECT_THROW(cache.value(stamp, reload), SourceFailed);
    ASSERT_TRUE(KeychainItem::store("minimax-api-key", "quibcrest", "mm-1"));
    now = now.addSecs(10);
    EXPECT_THROW(cache.value(stamp, reload), SourceFailed) << "created after a failed attempt: not noticed yet";
    // Now 310 s after the failed attempt, so the window is over and the key is read.
    now = now.addSecs(300);
    EXPECT_EQ(cache.value(stamp, reload), "mm-1");
    // The owner stores a new key and forgets the cached one.
    ASSERT_TRUE(KeychainItem::store("minimax-api-key", "quibcrest", "mm-2"));
    // This cache has no expiry check, so without forget() it would go on returning "mm-1". The
    // three loads are the failure, "mm-1" and "mm-2".
    cache.forget();
    EXPECT_EQ(cache.value(stamp, reload), "mm-2");
    EXPECT_EQ(reloads, 3);
}

} // namespace CredentialCacheTests
