/*
 * Checks the remembered "the user refused" flag, both held in memory and stored in UserDefaults
 * under a key. A relaunch is played by destroying the objects and building new ones with the same
 * key and, where used, the same file. The last test calls record, clear and isRefused from several
 * threads on one shared object.
 */
#include "Providers/KeychainRefusal.h"

#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace KeychainRefusalTests {

namespace {
const QString key = QStringLiteral("keychainRefused.Claude Code-credentials");
}

TEST(KeychainRefusal, InMemoryItStartsClearAndIsForgottenAtRelaunch)
{
    {
        KeychainRefusal refusal(key);
        EXPECT_FALSE(refusal.isRefused());
        refusal.record();
        EXPECT_TRUE(refusal.isRefused());
        refusal.clear();
        EXPECT_FALSE(refusal.isRefused());
        // Leaves the flag set when the object goes, so the clear state found below can only come
        // from starting anew.
        refusal.record();
    }
    KeychainRefusal relaunched(key);
    EXPECT_FALSE(relaunched.isRefused());
}

TEST(KeychainRefusal, WithDefaultsItSurvivesARelaunchUntilCleared)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    {
        // A new UserDefaults on the same path means that only the file carries the flag over. It
        // is declared before the refusal that points to it and is therefore destroyed after it.
        UserDefaults defaults(path);
        KeychainRefusal refusal(key, &defaults);
        EXPECT_FALSE(refusal.isRefused());
        refusal.record();
        EXPECT_TRUE(refusal.isRefused());
        EXPECT_EQ(defaults.boolValue(key), true);
    }
    {
        UserDefaults defaults(path);
        KeychainRefusal refusal(key, &defaults);
        EXPECT_TRUE(refusal.isRefused());
        refusal.clear();
        EXPECT_FALSE(refusal.isRefused());
        EXPECT_FALSE(defaults.contains(key)) << "clear removes the key";
    }
    UserDefaults defaults(path);
    EXPECT_FALSE(KeychainRefusal(key, &defaults).isRefused());
}

TEST(KeychainRefusal, OnlyAStoredTrueCountsAndKeysAreSeparate)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    KeychainRefusal refusal(key, &defaults);
    defaults.set(key, QStringLiteral("true"));
    EXPECT_FALSE(refusal.isRefused()) << "text is not a boolean";
    defaults.set(key, false);
    EXPECT_FALSE(refusal.isRefused());
    defaults.set(key, true);
    EXPECT_TRUE(refusal.isRefused());

    // The same defaults still hold true under the first key, and a different key must not see it.
    KeychainRefusal other(QStringLiteral("keychainRefused.claude"), &defaults);
    EXPECT_FALSE(other.isRefused());
    EXPECT_EQ(other.key(), "keychainRefused.claude");
}

TEST(KeychainRefusal, ManyThreadsAtOnce)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    KeychainRefusal refusal(key, &defaults);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&refusal, t] {
            for (int i = 0; i < 25; ++i) {
                // Neighbouring threads do the opposite at the same step: at i = 0 thread 0 clears
                // while thread 1 records. The value seen in between depends on timing, so it is
                // not checked.
                if ((i + t) % 2)
                    refusal.record();
                else
                    refusal.clear();
                (void)refusal.isRefused();
            }
        });
    // All threads must be done before the last record(), or a late clear() could undo it and make
    // the final check depend on timing.
    for (auto &thread : threads)
        thread.join();
    refusal.record();
    EXPECT_TRUE(refusal.isRefused());
}

} // namespace KeychainRefusalTests
