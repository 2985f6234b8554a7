/*
 * Tests Preferences against a real JSON store: what loads from missing, bad or old values, and
 * what each assignment writes back. Most tests seed the store, construct Preferences, change a
 * property and then read both the object and the store, because the two may differ on purpose.
 * Construction matters in itself, since it runs migrations and starts moving old API keys into the
 * keychain. Rebuilding Preferences on the same store plays the part of a relaunch. Autostart and
 * engine configuration files lie outside the fixture's folder, so those tests clean up after
 * themselves.
 */
#include "Model/CustomIconStore.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/LoginItem.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Settings/Preferences.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace PreferencesTests {

namespace {
QSet<QString> set(std::initializer_list<const char *> ids)
{
    QSet<QString> result;
    for (const char *id : ids)
        result.insert(QString::fromUtf8(id));
    return result;
}

// The store outlives the Preferences objects made in a test, because those are locals and the
// fixture's members go last. Seeding has to come before make(), which loads the values.
class PreferencesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::unique_ptr<UserDefaults> store = std::make_unique<UserDefaults>(dir.filePath("defaults.json"));

    std::unique_ptr<Preferences> make() { return std::make_unique<Preferences>(*store); }
    // A store as an older version left it.
    void seed(const QVariantMap &values) { store->merge(values); }
    // A missing key and an empty list both come back as an empty set; use store->contains() or
    // stringList() where the difference matters.
    QSet<QString> storedSet(const char *key) const
    {
        const auto list = store->stringList(key).value_or(QStringList());
        return QSet<QString>(list.begin(), list.end());
    }
};
}

TEST_F(PreferencesTest, AFreshStoreGivesEveryDefault)
{
    auto prefs = make();
    EXPECT_TRUE(prefs->isFirstLaunch());
    // Written during construction, while isFirstLaunch() on the same object still says true; only
    // the next object sees a later launch.
    EXPECT_EQ(store->boolValue("hasLaunchedBefore"), true);
    EXPECT_EQ(prefs->notchVisibility(), NotchVisibility::onHover);
    EXPECT_TRUE(prefs->foldsForFullScreen());
    EXPECT_EQ(prefs->notchEdge(), NotchEdge::right);
    EXPECT_EQ(prefs->notchSize(), NotchSize::medium);
    EXPECT_EQ(prefs->customNotchScale(), 1.0);
    EXPECT_TRUE(prefs->displayPreference().isFollowActiveWindow());
    EXPECT_EQ(prefs->resetTimeFormat(), ResetTimeFormat::automatic);
    EXPECT_TRUE(prefs->showCodexExtraLimits());
    EXPECT_EQ(prefs->deepSeekPricingSchedule(), DeepSeekPricing::Schedule::current());
    EXPECT_EQ(prefs->watchLimit(), 0.5);
    EXPECT_EQ(prefs->criticalLimit(), 0.7);
    EXPECT_EQ(prefs->language(), AppLanguage::system);
    EXPECT_EQ(prefs->appPresence(), AppPresence::hidden);
    // No value stands for the default choice and differs from an empty set, which chooses nothing.
    EXPECT_EQ(prefs->trayProviders(), std::nullopt);
    EXPECT_EQ(prefs->peekDuration(), PeekDuration::standard);
    EXPECT_EQ(prefs->sessionEndSoundName(), "Glass");
    EXPECT_EQ(prefs->limitReachedSoundName(), "Funk");
    EXPECT_EQ(prefs->geminiAPIMonthlyTokenBudget(), std::nullopt);
    EXPECT_EQ(prefs->minimaxRegion(), MiniMaxRegion::international);
    EXPECT_EQ(prefs->ollamaEndpoint(), "http://127.0.0.1:11434");
    EXPECT_EQ(prefs->lmstudioEndpoint(), "http://127.0.0.1:1234");
    EXPECT_FALSE(prefs->launchAtLogin());
    EXPECT_TRUE(prefs->customEndpoints().isEmpty());

    // Listing the exact keys catches a default that gets saved by accident. A saved default would
    // look like a user's choice from then on.
    const QStringList keys = store->keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), set({"hasLaunchedBefore", "disabledModels"}))
        << "construction writes nothing else";
    prefs.reset();
    EXPECT_FALSE(make()->isFirstLaunch());
}

TEST_F(PreferencesTest, BadStoredValuesLoadAsDefaultsAndStayStored)
{
    // Each entry is wrong in its own way: unknown names, text or a number in place of a boolean,
    // text for a number, a number for text, and names in the wrong case.
    seed({{"notchEdge", "middle"}, {"peekDuration", "forever"}, {"appLanguage", "xx"}, {"foldsForFullScreen", "NO"},
          {"showsMoveHandle", 0}, {"customNotchScale", "big"}, {"sessionEndSoundName", 3},
          {"notchVisibility", "ALWAYSSHOW"}, {"minimaxRegion", "China"}});
    auto prefs = make();
    EXPECT_EQ(prefs->notchEdge(), NotchEdge::right);
    EXPECT_EQ(prefs->peekDuration(), PeekDuration::standard);
    EXPECT_EQ(prefs->language(), AppLanguage::system);
    EXPECT_TRUE(prefs->foldsForFullScreen()) << "only a stored boolean is taken";
    EXPECT_TRUE(prefs->showsMoveHandle());
    EXPECT_EQ(prefs->customNotchScale(), 1.0);
    EXPECT_EQ(prefs->sessionEndSoundName(), "Glass");
    EXPECT_EQ(prefs->notchVisibility(), NotchVisibility::onHover);
    // Matching is case-sensitive, so "China" isn't taken as a region.
    EXPECT_EQ(prefs->minimaxRegion(), MiniMaxRegion::international);
    EXPECT_EQ(store->string("notchEdge"), "middle") << "not written back until the user changes it";

    prefs->notchEdge.set(NotchEdge::top);
    EXPECT_EQ(store->string("notchEdge"), "top");
}

TEST_F(PreferencesTest, StoredLimitsAreClampedOnLoad)
{
    // On load, critical is settled first, within 0.02 to 1.0, and watch is then held between 0.01
    // and critical - 0.01. In the third row critical 0.005 becomes 0.02, which pushes watch from
    // 0.5 down to 0.01.
    struct Row { double watch, critical, expectedWatch, expectedCritical; };
    const Row rows[] = {
        {0.5, 1.7, 0.5, 1.0},
        {0.95, 0.7, 0.69, 0.7},
        {0.5, 0.005, 0.01, 0.02},
        {-1, 0.7, 0.01, 0.7},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.watch) + " / " + std::to_string(row.critical));
        // A folder and store of its own for each row, so no value carries over from the row
        // before.
        QTemporaryDir here;
        UserDefaults rowStore(here.filePath("d.json"));
        rowStore.set("watchLimit", row.watch);
        rowStore.set("criticalLimit", row.critical);
        Preferences prefs(rowStore);
        EXPECT_DOUBLE_EQ(prefs.watchLimit(), row.expectedWatch);
        EXPECT_DOUBLE_EQ(prefs.criticalLimit(), row.expectedCritical);
    }
}

TEST_F(PreferencesTest, AClampedAssignmentIsPublishedTwiceAndStoredOnce)
{
    auto prefs = make();
    QList<double> published;
    QObject context;
    // The subscription is kept in a variable so that it lasts through the assignments below.
    Subscription subscription = prefs->watchLimit.subscribe(&context, [&](const double &v) { published.append(v); });
    prefs->watchLimit.set(0.9);
    ASSERT_EQ(published.size(), 2);
    // Subscribers see the value as assigned and then the corrected one, so they must cope with a
    // brief value outside the limits. With critical at 0.7, 0.9 becomes 0.69.
    EXPECT_EQ(published[0], 0.9);
    EXPECT_DOUBLE_EQ(published[1], 0.69);
    EXPECT_DOUBLE_EQ(*store->doubleValue("watchLimit"), 0.69);

    prefs->watchLimit.set(0.5);
    prefs->criticalLimit.set(0.3);
    // On assignment the limit being changed gives way: critical stops at 0.5 + 0.01, although
    // loading the same pair would have lowered watch instead.
    EXPECT_DOUBLE_EQ(prefs->criticalLimit(), 0.51);
    EXPECT_DOUBLE_EQ(prefs->watchLimit(), 0.5) << "one limit never moves the other";

    prefs->customNotchScale.set(2.0);
    // The custom scale is held between 0.75 and 1.5.
    EXPECT_EQ(prefs->customNotchScale(), 1.5);
    prefs->customNotchScale.set(0.5);
    EXPECT_EQ(store->doubleValue("customNotchScale"), 0.75);

    DeepSeekPricing::Schedule odd;
    // Days 0 and 9, a negative start and a window that ends before it starts all need normalising.
    // Memory and store must both end up with the normalised schedule.
    odd.peakWeekdays = {0, 2, 9};
    odd.windows = {{-5, 100}, {300, 200}};
    prefs->deepSeekPricingSchedule.set(odd);
    EXPECT_EQ(prefs->deepSeekPricingSchedule(), odd.normalized());
    EXPECT_EQ(DeepSeekPricing::Schedule::decode(*store->data("deepSeekPricingSchedule")), odd.normalized());
}

TEST_F(PreferencesTest, ScaleOffsetsAndKeysThatAreRemoved)
{
    auto prefs = make();
    prefs->notchSize.set(NotchSize::large);
    prefs->customNotchScale.set(0.9);
    // The custom scale is remembered but has no effect until its switch is on; until then the size
    // decides.
    EXPECT_EQ(prefs->notchScale(), 1.25);
    prefs->usesCustomNotchScale.set(true);
    EXPECT_EQ(prefs->notchScale(), 0.9);

    EXPECT_EQ(prefs->offset(NotchEdge::left), 0.0);
    prefs->setOffset(42.5, NotchEdge::top);
    EXPECT_EQ(prefs->offset(NotchEdge::top), 42.5);
    // Reading an offset that was never set gives 0 without creating its key.
    EXPECT_FALSE(store->contains("notchOffset.left"));

    prefs->displayPreference.set(DisplayPreference::display("ABC"));
    EXPECT_EQ(store->string("notchDisplay"), "ABC");
    prefs->displayPreference.set(DisplayPreference::followActiveWindow());
    // Following the active window is stored as the absence of the key.
    EXPECT_FALSE(store->contains("notchDisplay"));

    prefs->trayProviders.set(QSet<QString>{});
    // The empty list has to be written out: removing the key instead would bring back the default
    // choice at the next launch.
    EXPECT_EQ(store->stringList("menuBarProviders"), QStringList());
    prefs->trayProviders.set(set({"codex", "claude"}));
    // Sets have no stable order, so sorting keeps the stored list the same for the same choice.
    EXPECT_EQ(store->stringList("menuBarProviders"), (QStringList{"claude", "codex"})) << "sorted";
    prefs->trayProviders.set(std::nullopt);
    EXPECT_FALSE(store->contains("menuBarProviders"));

    prefs->geminiAPIMonthlyTokenBudget.set(5000);
    EXPECT_EQ(Preferences::storedGeminiAPIMonthlyTokenBudget(*store), 5000);
    prefs->geminiAPIMonthlyTokenBudget.set(0);
    // A budget of 0 is stored as no budget, so after a reload it reads as no value even though
    // memory still held 0.
    EXPECT_FALSE(store->contains("geminiAPIMonthlyTokenBudget"));
    EXPECT_EQ(prefs->geminiAPIMonthlyTokenBudget(), 0) << "the value in memory stays as assigned";
    prefs.reset();
    EXPECT_EQ(make()->geminiAPIMonthlyTokenBudget(), std::nullopt);
}

TEST_F(PreferencesTest, EngineAddressesAreNormalisedOnLoad)
{
    struct Row { const char *stored; const char *loaded; };
    // The rows cover host spelling and trailing slash, scheme, and extra path; the last shows that
    // an unusual port is kept.
    const Row rows[] = {
        {"http://LocalHost:11434/", "http://127.0.0.1:11434"},
        {"https://127.0.0.1:11434", "http://127.0.0.1:11434"},
        {"http://127.0.0.1:11434/api", "http://127.0.0.1:11434"},
        {"http://127.0.0.1:9999", "http://127.0.0.1:9999"},
    };
    for (const Row &row : rows) {
        QTemporaryDir here;
        UserDefaults rowStore(here.filePath("d.json"));
        rowStore.set("ollamaEndpoint", row.stored);
        EXPECT_EQ(Preferences(rowStore).ollamaEndpoint(), row.loaded) << row.stored;
        // Only the loaded value is normalised; the stored text stays as it was.
        EXPECT_EQ(rowStore.string("ollamaEndpoint"), row.stored);
    }

    // Without a stored address, LM Studio's own server configuration decides.
    const QString config = Paths::home() + "/.lmstudio/.internal/http-server-config.json";
    QDir().mkpath(QFileInfo(config).absolutePath());
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"port": 5678})");
    // Closing flushes the text to disk before Preferences reads it.
    file.close();
    EXPECT_EQ(make()->lmstudioEndpoint(), "http://127.0.0.1:5678");
    // This file sits under the home folder, not the fixture's temporary one, so leaving it would
    // change the default address for later tests.
    QFile::remove(config);
}

TEST_F(PreferencesTest, LaunchAtLoginWritesTheAutostartEntryAndReportsARefusal)
{
    // The path contains a space on purpose, to show that the Exec line quotes it. The override is
    // global and is reset at the end of the test.
    LoginItem::setExecutableForTesting("/opt/Quib crest/quibcrest");
    auto prefs = make();
    prefs->launchAtLogin.set(true);
    EXPECT_TRUE(LoginItem::isEnabled());
    QFile entry(LoginItem::entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(entry.readAll().contains("Exec=\"/opt/Quib crest/quibcrest\""));
    prefs->launchAtLogin.set(false);
    EXPECT_FALSE(QFile::exists(LoginItem::entryPath()));

    // A file where the autostart folder should be makes registration fail.
    const QString folder = QFileInfo(LoginItem::entryPath()).absolutePath();
    // The folder has to go first, since a file can't be created under the name of an existing
    // folder.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    prefs->launchAtLogin.set(true);
    // The property falls back to the real state after a failed registration, so the switch never
    // claims something the system didn't accept.
    EXPECT_FALSE(prefs->launchAtLogin()) << "undone to what the system reports";
    ASSERT_TRUE(prefs->launchAtLoginProblem());
    EXPECT_TRUE(prefs->launchAtLoginProblem()->startsWith("Linux refused this"));

    QFile::remove(folder);
    // With the blocker gone, a successful retry also clears the earlier problem.
    prefs->launchAtLogin.set(true);
    EXPECT_TRUE(prefs->launchAtLogin());
    EXPECT_EQ(prefs->launchAtLoginProblem(), std::nullopt);
    prefs->launchAtLogin.set(false);
    LoginItem::setExecutableForTesting({});
}

// Provider switching.

TEST_F(PreferencesTest, AFreshStoreSwitchesOnTheDefaultProvidersAtReconciliation)
{
    auto prefs = make();
    // Before any reconciliation the default providers already answer as connected, though no list
    // has been stored.
    EXPECT_TRUE(prefs->isConnected("claude"));
    EXPECT_FALSE(prefs->isConnected("cursor"));
    prefs->reconcile({"claude", "claude-work", "codex", "cursor", "ollama-local", "ollama-local:model:llama3"});
    EXPECT_EQ(prefs->connectedProviders(), set({"claude", "claude-work", "codex"}));
    // Every offered provider is marked as seen, connected or not, but model ids are left out:
    // they're on unless disabled one by one.
    EXPECT_EQ(prefs->seenProviders(), set({"claude", "claude-work", "codex", "cursor", "ollama-local"}));
    EXPECT_TRUE(prefs->isConnected("ollama-local:model:llama3"));
    EXPECT_EQ(storedSet("connectedProviders"), prefs->connectedProviders());
    // An id that was never offered counts as disconnected.
    EXPECT_EQ(prefs->disconnectedIDs({"claude", "cursor", "kimi"}), set({"cursor", "kimi"}));
    EXPECT_TRUE(prefs->disconnectedIDs({}).isEmpty());

    // Later launches: a new Codex profile comes on, a new other provider does not, and a
    // second reconciliation with the same ids changes nothing.
    prefs.reset();
    prefs = make();
    prefs->setConnected(false, "claude-work");
    // claude-work was seen before, so it stays off as the user left it. Only unseen ids are judged
    // afresh: codex-2 comes on as a Codex profile, kimi doesn't.
    prefs->reconcile({"claude", "claude-work", "codex", "codex-2", "kimi"});
    EXPECT_EQ(prefs->connectedProviders(), set({"claude", "codex", "codex-2"}));
    const auto connected = prefs->connectedProviders();
    const auto seen = prefs->seenProviders();
    prefs->reconcile({"claude", "claude-work", "codex", "codex-2", "kimi"});
    EXPECT_EQ(prefs->connectedProviders(), connected);
    EXPECT_EQ(prefs->seenProviders(), seen);
}

TEST_F(PreferencesTest, ALegacyHiddenListDecidesUntilReconciled)
{
    // An old store listed what was hidden, so anything not listed counts as on, with MiniMax as
    // the exception.
    seed({{"hasLaunchedBefore", true}, {"hiddenProviders", QStringList{"cursor", "ollama-local:model:x"}}});
    auto prefs = make();
    EXPECT_FALSE(prefs->isConnected("cursor"));
    EXPECT_FALSE(prefs->isConnected("minimax"));
    EXPECT_TRUE(prefs->isConnected("kimi"));
    EXPECT_FALSE(prefs->isConnected("ollama-local:model:x")) << "hidden models become disabled models";
    prefs->reconcile({"claude", "cursor", "minimax", "gemini-api"});
    // Reconciling turns the hidden list into a connected one: cursor was hidden, minimax is
    // excepted, and the other two come on. The old key is left in place.
    EXPECT_EQ(prefs->connectedProviders(), set({"claude", "gemini-api"}));
    EXPECT_TRUE(store->contains("hiddenProviders"));

    // A store that launched before and holds none of the lists: all but MiniMax come on.
    QTemporaryDir here;
    UserDefaults older(here.filePath("d.json"));
    // This flag alone marks the store as an old one; without it the fresh-store rule would apply
    // and cursor would stay off.
    older.set("hasLaunchedBefore", true);
    Preferences olderPrefs(older);
    olderPrefs.reconcile({"claude", "cursor", "minimax"});
    EXPECT_EQ(olderPrefs.connectedProviders(), set({"claude", "cursor"}));
}

TEST_F(PreferencesTest, TheOllamaIdMigrationRunsOnce)
{
    seed({{"introducedOllama", true},
          {"providerOrder", QStringList{"claude", "ollama", "codex", "ollama-local", "ollama:model:qwen"}}});
    auto prefs = make();
    // "ollama" becomes "ollama-local" in its own position, and the "ollama-local" further down is
    // dropped as a duplicate. Model ids get the new prefix too.
    EXPECT_EQ(prefs->providerOrder(), (QStringList{"claude", "ollama-local", "codex", "ollama-local:model:qwen"}));
    EXPECT_EQ(store->stringList("mutedAlertProviders"), QStringList());
    EXPECT_EQ(store->boolValue("migratedOllamaLocalID"), true);
    EXPECT_TRUE(prefs->ollamaMetricsEnabled()) << "Ollama was on in this first-launch legacy store";
    prefs->reconcile({"claude", "minimax", "ollama-local"});
    EXPECT_EQ(prefs->connectedProviders(), set({"claude", "ollama-local"}));

    prefs.reset();
    store->set("providerOrder", QStringList{"ollama"});
    // Construction alone would run the migration, so the object can be discarded at once.
    make();
    EXPECT_EQ(store->stringList("providerOrder"), QStringList{"ollama"}) << "the migration does not run again";
}

TEST_F(PreferencesTest, SwitchingProvidersAndModels)
{
    auto prefs = make();
    prefs->setConnected(false, "ollama-local:model:a");
    EXPECT_FALSE(prefs->isConnected("ollama-local:model:a"));
    EXPECT_TRUE(prefs->seenProviders().isEmpty()) << "a model switch leaves the seen providers alone";
    // Switching a model mustn't store a provider list, or the default providers would be frozen
    // before the first reconciliation.
    EXPECT_FALSE(store->contains("connectedProviders"));
    prefs->setConnected(true, "ollama-local:model:a");
    EXPECT_TRUE(prefs->isConnected("ollama-local:model:a"));

    prefs->setConnected(true, "kimi");
    // The first provider switch writes out the defaults along with the change, so claude and codex
    // stay on.
    EXPECT_EQ(storedSet("connectedProviders"), set({"claude", "codex", "kimi"}));
    // Only the switched provider counts as seen; the defaults are still new to the next
    // reconciliation.
    EXPECT_EQ(storedSet("seenProviders"), set({"kimi"}));

    prefs->setAlertsMuted(true, "kimi");
    EXPECT_EQ(storedSet("mutedAlertProviders"), set({"kimi"}));
    prefs->setAlertsMuted(false, "kimi");
    EXPECT_TRUE(storedSet("mutedAlertProviders").isEmpty());

    // The unset choice is spelled out over the offered ids as {claude, codex-2}, and claude is
    // then removed.
    prefs->setInTray(false, "claude", {"claude", "codex-2", "cursor"});
    EXPECT_EQ(prefs->trayProviders(), set({"codex-2"}));
    prefs->setInTray(false, "codex-2", {"claude", "codex-2"});
    EXPECT_EQ(store->stringList("menuBarProviders"), QStringList()) << "stored even when empty";
}

// Custom endpoints.

namespace {
// Gives a valid record with a fixed local address, so that tests differ only in id and enabled
// state.
CustomEndpoint endpoint(const char *id, bool enabled = true)
{
    CustomEndpoint e;
    e.id = id;
    e.name = QString("Endpoint %1").arg(id);
    e.baseURL = "http://127.0.0.1:8000/v1";
    e.isEnabled = enabled;
    return e;
}
}

TEST_F(PreferencesTest, AddingUpdatingAndRemovingCustomEndpoints)
{
    auto prefs = make();
    prefs->addCustomEndpoint(endpoint("off", false));
    // A disabled endpoint is saved without touching the provider lists.
    EXPECT_FALSE(store->contains("connectedProviders"));
    prefs->addCustomEndpoint(endpoint("a"));
    // Endpoints join the providers under their id with the prefix "custom-endpoint-".
    EXPECT_TRUE(prefs->isConnected("custom-endpoint-a"));
    EXPECT_TRUE(prefs->seenProviders().contains("custom-endpoint-a"));
    EXPECT_EQ(Preferences::storedCustomEndpoints(*store).size(), 2);

    prefs->updateCustomEndpoint(endpoint("a", false));
    EXPECT_FALSE(prefs->isConnected("custom-endpoint-a"));
    const QByteArray before = *store->data("customEndpoints");
    // Updating an unknown id doesn't add it: the stored bytes stay the same and no provider is
    // marked as seen.
    prefs->updateCustomEndpoint(endpoint("missing"));
    EXPECT_EQ(*store->data("customEndpoints"), before);
    EXPECT_FALSE(prefs->seenProviders().contains("custom-endpoint-missing"));

    // An empty file will do, because only its existence is checked after the removal.
    QFile icon(*CustomIconStore::iconPath("b-icon.png"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.close();
    CustomEndpoint withIcon = endpoint("b");
    withIcon.customIconFilename = "b-icon.png";
    prefs->addCustomEndpoint(withIcon);
    // A second record with the same id but no icon: removal has to find the icon on the first one
    // and still drop both.
    prefs->addCustomEndpoint(endpoint("b"));
    prefs->removeCustomEndpoint("b");
    EXPECT_FALSE(icon.exists()) << "its icon file is gone";
    EXPECT_FALSE(prefs->isConnected("custom-endpoint-b"));
    // What remains are "off" and "a".
    ASSERT_EQ(prefs->customEndpoints().size(), 2) << "both records with that id are removed";
    prefs->removeCustomEndpoint("nobody");
    EXPECT_EQ(Preferences::storedCustomEndpoints(*store).size(), 2);
}

TEST_F(PreferencesTest, LegacyKeysMoveIntoTheKeychainOnlyWhenItTakesThem)
{
    auto keychain = std::make_shared<InMemoryKeychain>();
    // Routes KeychainItem calls to the in-memory keychain until the end of the test.
    Keychain::ScopedBackend scope(keychain);
    const QString service = CustomEndpoint::keychainService;
    KeychainItem::store(service, "endpoint-kept", "sk-existing");
    KeychainItem::store(service, "endpoint-blank", "sk-stale");
    // Four cases: a key to be trimmed and moved, one whose keychain entry already exists, a blank
    // one, and a record without a key.
    store->set("customEndpoints", QByteArray(R"([
        {"id":"new","name":"N","baseURL":"http://h/v1","apiKey":" sk-new "},
        {"id":"kept","name":"K","baseURL":"http://h/v1","apiKey":"sk-other"},
        {"id":"blank","name":"B","baseURL":"http://h/v1","apiKey":"   "},
        {"id":"plain","name":"P","baseURL":"http://h/v1"}])"));
    // Taken after the setup calls above, so that only calls made by Preferences could raise the
    // count.
    const int onMainThread = keychain->mainThreadCallCount();
    auto prefs = make();
    // The move runs in the background, so its result has to be awaited before checking anything.
    // "kept" is reported as well: its old copy is dropped although the keychain's own value wins.
    EXPECT_EQ(Testing::runSync(prefs->legacyKeysMoved()), QStringList({"new", "kept"}));
    EXPECT_EQ(keychain->mainThreadCallCount(), onMainThread) << "the keychain is asked off the main thread";
    EXPECT_EQ(KeychainItem::read(service, "endpoint-new"), "sk-new");
    EXPECT_EQ(KeychainItem::read(service, "endpoint-kept"), "sk-existing");
    EXPECT_EQ(KeychainItem::read(service, "endpoint-blank"), "sk-stale")
        << "a blank legacy key is no key at all: nothing to move";
    for (const CustomEndpoint &e : prefs->customEndpoints())
        EXPECT_EQ(e.legacyAPIKey, std::nullopt) << e.id.toStdString();
    // Checks the raw document, so blank keys must be gone from the store as well as from memory.
    EXPECT_FALSE(store->data("customEndpoints")->contains("apiKey"));

    // When the keychain cannot take the key, the record keeps it, on disk too.
    QTemporaryDir here;
    UserDefaults other(here.filePath("d.json"));
    other.set("customEndpoints", QByteArray(R"([{"id":"z","name":"Z","baseURL":"http://h/v1","apiKey":"sk-only-copy"}])"));
    // From here on the keychain fails, and the record holds the only copy of the key.
    keychain->setUnavailable(true);
    Preferences stuck(other);
    EXPECT_EQ(Testing::runSync(stuck.legacyKeysMoved()), QStringList());
    EXPECT_EQ(stuck.customEndpoints().value(0).legacyAPIKey, "sk-only-copy");
    EXPECT_TRUE(other.data("customEndpoints")->contains("sk-only-copy"));
    keychain->setUnavailable(false);
    Preferences later(other);
    // Loading by itself mustn't drop the key; it leaves the document only after the next line has
    // waited for the move.
    EXPECT_TRUE(other.data("customEndpoints")->contains("sk-only-copy")) << "until the keychain took it";
    Testing::runSync(later.legacyKeysMoved());
    EXPECT_EQ(KeychainItem::read(service, "endpoint-z"), "sk-only-copy");
    EXPECT_FALSE(other.data("customEndpoints")->contains("sk-only-copy"));

    // An endpoint edited while its key moved keeps the edit; one removed meanwhile stays removed.
    QTemporaryDir third;
    UserDefaults edited(third.filePath("d.json"));
    edited.set("customEndpoints", QByteArray(R"([{"id":"e","name":"E","baseURL":"http://h/v1","apiKey":"sk-e"},
        {"id":"gone","name":"G","baseURL":"http://h/v1","apiKey":"sk-g"}])"));
    Preferences editing(edited);
    // The edit works on a copy taken before the move has been awaited, so it may still carry the
    // old key. Finishing the move must clear the key without undoing the new name.
    CustomEndpoint renamed = editing.customEndpoints().value(0);
    renamed.name = "Renamed";
    editing.updateCustomEndpoint(renamed);
    editing.removeCustomEndpoint("gone");
    // "gone" isn't reported, and finishing its move doesn't bring the record back.
    EXPECT_EQ(Testing::runSync(editing.legacyKeysMoved()), QStringList({"e"}));
    ASSERT_EQ(Preferences::storedCustomEndpoints(edited).size(), 1);
    EXPECT_EQ(Preferences::storedCustomEndpoints(edited).value(0).name, "Renamed");
    EXPECT_EQ(Preferences::storedCustomEndpoints(edited).value(0).legacyAPIKey, std::nullopt);
}

TEST_F(PreferencesTest, ADocumentWithoutLegacyKeysIsNotRewritten)
{
    const QByteArray document = R"([{"id":"a","name":"A","baseURL":"http://h/v1"}])";
    store->set("customEndpoints", document);
    auto prefs = make();
    EXPECT_EQ(prefs->customEndpoints().size(), 1);
    // Compared byte for byte, since even an equivalent rewrite would change the user's document
    // without need.
    EXPECT_EQ(*store->data("customEndpoints"), document);

    store->set("customEndpoints", QByteArray("[{broken"));
    prefs.reset();
    prefs = make();
    // An unreadable document loads as no endpoints, but its bytes are kept so that loading alone
    // doesn't destroy them.
    EXPECT_TRUE(prefs->customEndpoints().isEmpty());
    EXPECT_EQ(*store->data("customEndpoints"), "[{broken") << "left until the next assignment";
}

} // namespace PreferencesTests
