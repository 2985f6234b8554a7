/*
 * Exercises the LM Studio settings row model without a window, on an in-memory keychain, a
 * temporary defaults file and, where a reading is needed, a loopback HTTP server. An address goes
 * from the edit through applying into the preferences and the provider; switching monitoring on
 * makes the store take a reading, and the status line follows it. Token work finishes later than
 * the call that starts it, so the tests either run the returned task to its end or pump the event
 * loop until a property changes. The environment variable and the credentials cache belong to the
 * whole process and are cleared before each test.
 */
#include "Model/UsageStore.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/UserDefaults.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Providers/LMStudio/LMStudioLocalProvider.h"
#include "Providers/LMStudio/LMStudioSettingsRowModel.h"
#include "Settings/Preferences.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace LMStudioSettingsRowModelTests {

using namespace std::chrono_literals;
using Tone = LMStudioSettingsRowModel::Tone;

namespace {

// Members are built from top to bottom and each takes what stands above it: the scope needs the
// keychain, the defaults need the directory, the store needs the provider and the row needs the
// store. They are destroyed in reverse, so the row goes before the store and preferences it was
// built from. Keep that order when adding a member.
class LMStudioSettingsRowModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    Keychain::ScopedBackend scope{keychain};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("defaults.json")};
    Preferences preferences{defaults};
    Testing::LoopbackHttpServer server;
    // The endpoint is handed over once, as the preferences hold it at this moment. A later change
    // has to be passed on to this object, which the address test checks.
    std::shared_ptr<LMStudioLocalProvider> provider =
        std::make_shared<LMStudioLocalProvider>(QUrl(preferences.lmstudioEndpoint()), nullptr, [] { return std::nullopt; });
    UsageStore store{{provider}, UsageStore::Intervals{}, UsageArchive(defaults), {"lmstudio"}, {}};
    LMStudioSettingsRowModel row{preferences, store};

    void SetUp() override
    {
        // The variable and the cache are cleared before appear(), because appear() starts a look
        // for the token. A token from the shell or from an earlier test could otherwise show up in
        // a test that expects none.
        qunsetenv("LM_API_TOKEN");
        LMStudioCredentials::resetCacheForTesting();
        row.appear();
    }
    // The cache outlives the fixture, so it is emptied again for whichever test runs next in this
    // process.
    void TearDown() override { LMStudioCredentials::resetCacheForTesting(); }
};

}

// Takes the field through three states: the stored default, an address that is refused and one
// that is accepted.
TEST_F(LMStudioSettingsRowModelTest, ChecksAndStoresTheAddressInItsNormalForm)
{
    EXPECT_EQ(row.address.value(), "http://127.0.0.1:1234");
    EXPECT_EQ(row.addressButtonTitle(), "Check connection");
    EXPECT_FALSE(row.isAddressButtonEnabled()) << "monitoring is off";
    EXPECT_EQ(row.statusLine(), (LMStudioSettingsRowModel::Line{"Monitoring off.", Tone::secondary}));

    // This text names a port but no scheme, and that is enough to be refused. The edit alone turns
    // the button into "Apply" and enables it, even though monitoring is off.
    row.editAddress(QStringLiteral("localhost:5678"));
    EXPECT_EQ(row.addressButtonTitle(), "Apply");
    EXPECT_TRUE(row.isAddressButtonEnabled());
    row.applyAddress();
    EXPECT_EQ(row.addressError.value(), "Use an HTTP address on this computer, such as http://127.0.0.1:1234.");
    EXPECT_EQ(row.statusLine().tone, Tone::warning);
    EXPECT_EQ(preferences.lmstudioEndpoint(), "http://127.0.0.1:1234") << "a refused address is not stored";

    row.editAddress(QStringLiteral(" HTTP://LOCALHOST:%1/ ").arg(server.port()));
    EXPECT_FALSE(row.addressError.value()) << "typing clears the error";
    row.applyAddress();
    const QString normal = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    // The same normal form has to arrive in the field, the preferences, the raw defaults entry and
    // the running provider. If one of them kept the typed spelling, the row and the requests could
    // disagree.
    EXPECT_EQ(row.address.value(), normal);
    EXPECT_EQ(preferences.lmstudioEndpoint(), normal);
    EXPECT_EQ(defaults.string("lmstudioEndpoint"), normal);
    EXPECT_EQ(provider->endpoint(), QUrl(normal));
}

// Follows one row through a reading under way, a failed reading and a good one, changing only what
// the server answers.
TEST_F(LMStudioSettingsRowModelTest, TheStatusLineFollowsTheReading)
{
    // A silent answer keeps the reading under way long enough to see the "Checking" line. The
    // second wait below then lasts until the provider gives up by itself.
    server.setResponse("/api/v1/models", Testing::CannedResponse::silent());
    row.editAddress(server.url(QStringLiteral("")).toString());
    row.applyAddress();
    // Monitoring goes on only after the address is applied, so that the first reading asks the
    // test server and not the default port 1234.
    row.setMonitoring(true);
    EXPECT_TRUE(preferences.isConnected("lmstudio"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return store.refreshing.value().contains("lmstudio"); }));
    EXPECT_EQ(row.statusLine(), (LMStudioSettingsRowModel::Line{"Checking LM Studio…", Tone::secondary}));
    EXPECT_FALSE(row.isAddressButtonEnabled()) << "a reading is under way";
    ASSERT_TRUE(Testing::pumpUntil([&] { return !store.refreshing.value().contains("lmstudio"); }));
    EXPECT_EQ(row.statusLine().text,
              "LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.");
    EXPECT_EQ(row.statusLine().tone, Tone::warning);

    // One model with one loaded instance is what makes the line read "1 model loaded".
    server.setResponse("/api/v1/models", Testing::CannedResponse::json(200, R"({"models": [{"type": "llm", "key": "k",
        "loaded_instances": [{"id": "a"}]}]})"));
    // The address has not been edited since it was applied, so the same applyAddress() call now
    // asks for a new reading. The failed reading must have given the button back first.
    ASSERT_TRUE(row.isAddressButtonEnabled());
    row.applyAddress(); // "Check connection"
    ASSERT_TRUE(Testing::pumpUntil([&] { return row.statusLine().text == "1 model loaded"; }));
    EXPECT_EQ(row.statusLine().tone, Tone::secondary);
}

// Compares the number of keychain calls made on the main thread before and after the row looks for
// a token and removes it.
TEST_F(LMStudioSettingsRowModelTest, WhatTheRowShowsOfTheTokenIsLookedUpOffTheMainThread)
{
    // This store call runs on the test's own thread, so the count is taken after it. Taken
    // earlier, it would include the test's own access and the final comparison would fail.
    ASSERT_TRUE(KeychainItem::store("lmstudio-api-token", "quibcrest", "sk-lm-abcdefgh:abcdefghij0123456789"));
    const int onMainThread = keychain->mainThreadCallCount();
    // The look started in SetUp ran before the token was stored, so the row has to appear again to
    // find it.
    row.appear();
    ASSERT_TRUE(Testing::pumpUntil([this] { return row.tokenStored.value(); }));
    EXPECT_TRUE(row.showsRemove());
    EXPECT_EQ(row.tokenNote(), "A token is stored and sent with every request.");
    // removeToken() returns a task, and runSync() carries it to its end, so the row's state is
    // settled on the next line.
    Testing::runSync(row.removeToken());
    EXPECT_FALSE(row.showsRemove());
    EXPECT_EQ(keychain->mainThreadCallCount(), onMainThread) << "the row never waits for the keychain";
}

namespace {

// Searches that answer what the keychain held when they began, each held until the test lets
// it go, as a slow keyring would hold them.
class HeldSearches final : public Keychain::Backend
{
public:
    explicit HeldSearches(std::shared_ptr<InMemoryKeychain> keychain) : m_keychain(std::move(keychain)) {}

    // Each search takes its number from m_begun before adding one. The first gets 0 and may answer
    // once m_released is 1; the second gets 1 and needs 2.
    Keychain::FindResult find(const Keychain::Query &query) override
    {
        // The answer is fetched before the wait and is therefore out of date if the keychain
        // changes meanwhile. Asked after the wait, both searches would see the newest content and
        // the test below would prove nothing.
        const Keychain::FindResult answer = m_keychain->find(query);
        std::unique_lock lock(m_lock);
        const int turn = m_begun++;
        // One condition variable serves both directions: this wakes the test in waitUntilBegun(),
        // while release() wakes the searches. That is why both notify all waiters and each waiter
        // checks its own condition.
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released > turn; });
        return answer;
    }
    // Only find() is held back. Reads and writes pass straight through to the wrapped keychain.
    Keychain::DataResult read(const Keychain::Query &query, bool interactive) override
    {
        return m_keychain->read(query, interactive);
    }
    Keychain::Status add(const Keychain::NewItem &item, bool interactive) override
    {
        return m_keychain->add(item, interactive);
    }
    Keychain::Status update(const Keychain::Query &query, const QByteArray &data, bool interactive) override
    {
        return m_keychain->update(query, data, interactive);
    }
    Keychain::Status remove(const Keychain::Query &query, bool interactive) override
    {
        return m_keychain->remove(query, interactive);
    }

    // Whether `count` searches have begun (the wait only guards against a hang).
    bool waitUntilBegun(int count)
    {
        std::unique_lock lock(m_lock);
        // The calling thread blocks here without running its event loop, so the searches must be
        // on other threads. A search on the test's own thread would already be stuck in find().
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_begun >= count; });
    }
    // Lets the first `count` searches answer.
    void release(int count)
    {
        std::lock_guard lock(m_lock);
        // The limit never goes back: release(1) after release(2) leaves it at 2.
        m_released = std::max(m_released, count);
        m_changed.notify_all();
    }

private:
    std::shared_ptr<InMemoryKeychain> m_keychain;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // Both counts are guarded by m_lock and only ever grow.
    int m_begun = 0;
    int m_released = 0;
};

}

// The row looks for the token twice, the token is saved in between, and the first look-up
// ends first: the newer answer is the one that stays.
TEST(LMStudioSettingsRow, TheNewerLookForTheTokenWins)
{
    // The held backend must be in place before the row's first look, so the fixture, which
    // installs the plain keychain and calls appear() in SetUp, does not serve here.
    qunsetenv("LM_API_TOKEN");
    LMStudioCredentials::resetCacheForTesting();
    auto memory = std::make_shared<InMemoryKeychain>();
    auto held = std::make_shared<HeldSearches>(memory);
    Keychain::ScopedBackend scope(held);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    Preferences preferences(defaults);
    auto provider = std::make_shared<LMStudioLocalProvider>(QUrl(preferences.lmstudioEndpoint()), nullptr,
                                                            [] { return std::nullopt; });
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {"lmstudio"}, {});
    LMStudioSettingsRowModel row(preferences, store);

    row.appear();
    // The first search has its empty answer once it counts as begun. Without this wait the token
    // could be inserted first, and both answers would contain it.
    ASSERT_TRUE(held->waitUntilBegun(1));
    // The item goes straight into the wrapped keychain, not through the row's own save, so only
    // the second look can tell the row about it.
    Keychain::Item saved;
    saved.service = QStringLiteral("lmstudio-api-token");
    saved.account = QStringLiteral("quibcrest");
    saved.modifiedAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    saved.persistentRef = "ref-1";
    memory->insert(saved, "sk-lm-abcdefgh:abcdefghij0123456789");
    row.appear();
    ASSERT_TRUE(held->waitUntilBegun(2));

    // The first look-up (nothing stored) ends and its answer reaches the main thread first.
    held->release(1);
    // With at most one pool thread still busy, the first search has returned and the second is
    // still held. Draining then delivers the first answer on the main thread before the second is
    // let go, which fixes the order the test is about.
    ASSERT_TRUE(Testing::pumpUntil([] { return QThreadPool::globalInstance()->activeThreadCount() <= 1; }));
    Testing::drain();
    held->release(2);
    EXPECT_TRUE(Testing::pumpUntil([&] { return row.tokenStored.value(); })) << "the older answer stayed";
    EXPECT_TRUE(row.showsRemove());
    LMStudioCredentials::resetCacheForTesting();
}

// Tries a blank token, a keychain that refuses and one that accepts, then removes the token twice.
TEST_F(LMStudioSettingsRowModelTest, ATokenIsSavedTrimmedAndOnlyThenReportedSaved)
{
    EXPECT_FALSE(row.showsRemove());
    // Trimming leaves nothing of this text. saveToken() is called although the button is disabled,
    // which shows that the refusal does not rest on the button alone.
    row.editToken(QStringLiteral("   \n"));
    EXPECT_FALSE(row.isSaveEnabled());
    Testing::runSync(row.saveToken());
    EXPECT_EQ(keychain->writeCount(), 0) << "a blank token is not stored";

    // A failed save leaves the field exactly as typed, spaces included, so that the next
    // saveToken() can succeed without new typing.
    keychain->setUnavailable(true);
    row.editToken(QStringLiteral(" sk-lm-abcdefgh:abcdefghij0123456789 "));
    Testing::runSync(row.saveToken());
    EXPECT_FALSE(row.tokenSaved.value());
    EXPECT_EQ(row.tokenError.value(), "The token could not be saved in the keyring.");
    EXPECT_EQ(row.token.value(), " sk-lm-abcdefgh:abcdefghij0123456789 ") << "the typed token stays";

    keychain->setUnavailable(false);
    // Success clears both the earlier error and the field, and the stored token has lost its outer
    // spaces.
    Testing::runSync(row.saveToken());
    EXPECT_TRUE(row.tokenSaved.value());
    EXPECT_FALSE(row.tokenError.value());
    EXPECT_EQ(row.token.value(), "");
    EXPECT_EQ(KeychainItem::read("lmstudio-api-token", QStringLiteral("quibcrest")), "sk-lm-abcdefgh:abcdefghij0123456789");
    EXPECT_TRUE(row.showsRemove());
    EXPECT_EQ(row.tokenNote(), "A token is stored and sent with every request.");

    // Removal also takes back the "saved" state, which would otherwise go on describing a token
    // that is gone.
    Testing::runSync(row.removeToken());
    EXPECT_FALSE(row.tokenSaved.value());
    EXPECT_FALSE(row.showsRemove());
    EXPECT_FALSE(row.tokenError.value());
    Testing::runSync(row.removeToken());
    EXPECT_FALSE(row.tokenError.value()) << "nothing left to remove is no failure";
}

} // namespace LMStudioSettingsRowModelTests
