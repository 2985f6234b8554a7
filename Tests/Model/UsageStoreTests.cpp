/*
 * Drives a UsageStore through fetches, failures, deadlines, sign-outs and settings changes, and
 * checks the lists, marks and archive it publishes. Fake providers are registered first, then
 * build() hands them to a new store together with an archive in a temporary directory and a clock
 * that the test moves by hand. A test asks for a refresh, drains the queued work so the fetch
 * starts, settles the fake with an answer or a failure, and drains again so the store can take the
 * result. An expectation written before a drain therefore checks what the store does
 * synchronously.
 */
#include "L10n.h"
#include "Model/ProviderCapabilities.h"
#include "Model/UsageProviderError.h"
#include "Model/UsageStore.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/FakeProvider.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// googletest finds PrintTo by argument-dependent lookup, so this stands in the global namespace
// beside ProviderStatus and not inside UsageStoreTests. Milliseconds are printed because some
// expectations differ from the current time by only 380 ms.
inline void PrintTo(const ProviderStatus &status, std::ostream *out)
{
    *out << "status " << int(status.kind()) << " " << status.since().toString(Qt::ISODateWithMs).toStdString() << " \""
         << status.message().toStdString() << "\"";
}

namespace UsageStoreTests {

using namespace std::chrono_literals;
using Testing::FakeProvider;

namespace {
// The instant at which the manual clock begins. Until a test advances the clock, every time the
// store takes from it equals this value, so expectations can name it directly.
const QDateTime start(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc());

// Keeps the list's order, so comparing the result checks the arrangement as well as the
// membership.
QStringList ids(const QList<ProviderSnapshot> &list)
{
    QStringList result;
    for (const ProviderSnapshot &s : list)
        result.append(s.id);
    return result;
}

// Member order matters: the defaults file lies in dir, archive is built on defaults, and store is
// built from archive and clock. Members are destroyed in reverse, so each one outlives those that
// were built from it.
class UsageStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("d.json")};
    UsageArchive archive{defaults};
    Async::ManualClock clock{start};
    QList<std::shared_ptr<FakeProvider>> fakes;
    std::unique_ptr<UsageStore> store;

    // Call this before build(), which copies the list of fakes once. A fake appended later is
    // unknown to the store until it is registered there, but TearDown still settles it as long as
    // it is in fakes.
    std::shared_ptr<FakeProvider> add(const char *id, ProviderKind kind = ProviderKind::usage)
    {
        fakes.append(std::make_shared<FakeProvider>(id, kind));
        return fakes.last();
    }

    // Anything the store should find at construction, such as archive entries or a fake's account
    // and visibility, has to be set before this call.
    void build(QSet<QString> disconnected = {}, QStringList order = {})
    {
        QList<UsageStore::ProviderPointer> providers;
        for (const auto &fake : fakes)
            providers.append(fake);
        store = std::make_unique<UsageStore>(providers, UsageStore::Intervals{}, archive, disconnected, order, clock);
    }

    // Empty when the published list has no such provider, so a bare EXPECT_TRUE or EXPECT_FALSE on
    // the result checks presence alone.
    std::optional<ProviderSnapshot> shown(const QString &id) const
    {
        for (const ProviderSnapshot &s : store->snapshots.value())
            if (s.id == id)
                return s;
        return std::nullopt;
    }

    // The order counts. Stopping first keeps the settled fetches from bringing readings in,
    // settling ends every wait a test left open, and the first drain runs the continuations while
    // the store still exists. The second drain runs whatever the store's destruction queued. The
    // check covers a test that ends before build().
    void TearDown() override
    {
        if (store)
            store->stop();
        for (const auto &fake : fakes)
            fake->settleAll();
        Testing::drain();
        store.reset();
        Testing::drain();
    }
};
}

// Covers each way a provider can enter the first list. The order names b, nobody and a: the
// unknown id is skipped, and c and the engine, which it does not name, follow in the order they
// were added.
TEST_F(UsageStoreTest, ConstructionShowsArchivedReadingsAndPlaceholdersInUserOrder)
{
    auto a = add("a"), b = add("b"), c = add("c"), local = add("ollama-local", ProviderKind::localRuntime);
    auto off = add("off");
    auto hidden = add("hidden");
    // With no account and this flag off, the provider stays out of the list even though the
    // archive holds a reading for it.
    hidden->visibleWhenAbsent = false;
    hidden->accountValue.reset();
    archive.save({{"b", {b->reading(0.5), start.addSecs(-30)}},
                  {"hidden", {hidden->reading(), start}},
                  {"ollama-local", {local->reading(), start}},
                  {"off", {off->reading(), start}}});
    build({"off"}, {"b", "nobody", "a"});

    EXPECT_EQ(ids(store->snapshots.value()), (QStringList{"b", "a", "c", "ollama-local"}));
    EXPECT_EQ(shown("b")->status, ProviderStatus::stale(start.addSecs(-30)));
    EXPECT_EQ(shown("b")->windows.size(), 1);
    // With nothing archived, the placeholder is stale since the distant past, where b is stale
    // since the moment its archived reading was fetched.
    EXPECT_EQ(shown("a")->status, ProviderStatus::stale(ProviderStatus::distantPast()));
    EXPECT_TRUE(shown("a")->windows.isEmpty());
    EXPECT_TRUE(shown("ollama-local")->windows.isEmpty()) << "an engine's archived reading is never shown";
    EXPECT_EQ(ids(store->notchSnapshots.value()), (QStringList{"b", "a", "c"})) << "an engine with no models has no cell";
    EXPECT_FALSE(archive.load().contains("off")) << "a switched-off provider's archive entry is dropped";
}

TEST_F(UsageStoreTest, AGoodReadingIsPublishedArchivedAndClearsMarks)
{
    auto a = add("a");
    build();
    // Both marks are set by hand, so their absence at the end can only come from the good reading.
    store->refusedAccess.set({"a"});
    store->needsRenewal.set({"a"});
    store->refreshNow();
    Testing::drain();
    EXPECT_TRUE(store->refreshing.value().contains("a"));
    ASSERT_TRUE(a->isWaiting());
    a->answer(0.4);
    Testing::drain();
    EXPECT_EQ(shown("a")->windows.first().usedFraction, 0.4);
    EXPECT_EQ(shown("a")->status, ProviderStatus::ok());
    EXPECT_TRUE(store->refreshing.value().isEmpty());
    EXPECT_TRUE(store->refusedAccess.value().isEmpty());
    EXPECT_TRUE(store->needsRenewal.value().isEmpty());
    EXPECT_FALSE(store->isRefreshing());
    // The clock never moved in this test, so the fetch time is exactly the start.
    EXPECT_EQ(archive.load().value("a").fetchedAt, start);
}

// One provider goes through a chain of outcomes, and each step depends on what the earlier ones
// left: first no good reading, then one that ages past its limit, then one that is thrown away.
TEST_F(UsageStoreTest, FailuresFallBackToTheLastGoodReading)
{
    auto a = add("a");
    build();
    // The first drain lets the fetch begin so there is something to fail, the second delivers the
    // failure. The clock moves only afterwards, so the outcome happened 380 ms before the time
    // seen when the helper returns. The parameter is generic because both UsageProviderError and
    // standard exceptions are passed.
    const auto fetchAndFail = [&](auto error) {
        store->refresh(QStringLiteral("a"));
        Testing::drain();
        a->fail(error);
        Testing::drain();
        clock.advance(380ms);
    };
    const auto fetchAndAnswer = [&] {
        store->refresh(QStringLiteral("a"));
        Testing::drain();
        a->answer(0.3);
        Testing::drain();
        clock.advance(380ms);
    };

    fetchAndFail(UsageProviderError::badResponse(503));
    EXPECT_EQ(shown("a")->status, ProviderStatus::error("HTTP 503"));
    EXPECT_TRUE(shown("a")->windows.isEmpty());
    // Still no good reading to fall back to, but a rate limit gives a stale placeholder where the
    // bad response before it gave an error.
    fetchAndFail(UsageProviderError::rateLimited(60));
    EXPECT_EQ(shown("a")->status, ProviderStatus::stale(clock.now().addMSecs(-380))) << "a placeholder stale since the failure";

    fetchAndAnswer();
    const QDateTime arrived = clock.now().addMSecs(-380);
    // The helper has already moved the clock 380 ms past the arrival, so this brings the reading's
    // age to exactly 900 s when the next failure comes. That helper adds another 380 ms, so the
    // access denial after it meets a reading 900.38 s old, just over the limit.
    clock.advance(900s - 380ms);
    fetchAndFail(UsageProviderError::timedOut());
    EXPECT_EQ(shown("a")->status, ProviderStatus::ok()) << "up to 900 s old, the reading stands in unchanged";
    fetchAndFail(UsageProviderError::accessDenied());
    EXPECT_EQ(shown("a")->status, ProviderStatus::stale(arrived)) << "older than 900 s it is stale since its arrival";
    EXPECT_TRUE(store->refusedAccess.value().contains("a"));
    fetchAndFail(UsageProviderError::apiError("boom"));
    // The mark follows the latest outcome: a failure of another kind removes it, without any good
    // reading in between.
    EXPECT_FALSE(store->refusedAccess.value().contains("a"));

    // Unlike the failures above, a missing sign-in discards the last good reading from both the
    // list and the archive. The error after it therefore has nothing to stand in and shows its own
    // text.
    fetchAndFail(UsageProviderError::needsAuth());
    EXPECT_EQ(shown("a")->status, ProviderStatus::needsAuth());
    EXPECT_TRUE(shown("a")->windows.isEmpty()) << "the old numbers are gone";
    EXPECT_FALSE(archive.load().contains("a"));

    fetchAndFail(std::runtime_error("socket closed"));
    EXPECT_EQ(shown("a")->status, ProviderStatus::error("socket closed"));
}

// An engine's failure shows the error's message as its status. A provider with visibleWhenAbsent
// off is removed when it fails, although its good reading has only just arrived and would have
// stood in for an ordinary provider.
TEST_F(UsageStoreTest, EnginesAndInvisibleProvidersFailTheirOwnWay)
{
    auto local = add("lmstudio", ProviderKind::localRuntime);
    auto quiet = add("devin");
    quiet->visibleWhenAbsent = false;
    build();
    store->refreshNow();
    Testing::drain();
    local->fail(UsageProviderError::apiError("connection refused"));
    quiet->answer();
    Testing::drain();
    EXPECT_EQ(shown("lmstudio")->status, ProviderStatus::error("connection refused"));
    EXPECT_TRUE(shown("devin"));

    store->refreshNow();
    Testing::drain();
    quiet->fail(UsageProviderError::badResponse(500));
    Testing::drain();
    EXPECT_FALSE(shown("devin")) << "a provider not shown while absent leaves the list";
    EXPECT_FALSE(archive.load().contains("devin"));
}

// Ticks come every 60 s of clock time, and each one decides whether to fetch. The fetches here
// fall at 0 s from start(), 180 s for the passed reset, 240 s while busy, 540 s after idling and
// 600 s when the second source turns busy.
TEST_F(UsageStoreTest, TicksRefreshWhenBusyRolledOverOrIdle)
{
    auto a = add("a");
    build();
    store->start();
    Testing::drain();
    ASSERT_EQ(a->fetchCount, 1);
    LimitWindow w;
    w.id = "w";
    w.label = "W";
    // Placed between the ticks at 120 s and 180 s, so the earlier one must leave the provider
    // alone and the later one must fetch.
    w.resetsAt = start.addSecs(130);
    ProviderSnapshot reading = a->reading();
    reading.windows = {w};
    a->answer(reading);
    Testing::drain();

    clock.advance(60s);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 1) << "nothing busy, nothing reset, not idle";
    clock.advance(60s);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 1);
    clock.advance(60s); // the reset at +130 s has passed since the last attempt
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 2);
    a->answer();
    Testing::drain();

    // Two sources: either one busy is enough, and the second does not replace the first.
    bool busy = true;
    bool otherBusy = false;
    // Both sources read locals of this test by reference, so no tick may run after the body ends.
    // TearDown does not advance the clock.
    store->addBusySource(QStringLiteral("agents"), [&] { return busy; });
    store->addBusySource(QStringLiteral("local engines"), [&] { return otherBusy; });
    clock.advance(60s);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 3);
    a->answer();
    Testing::drain();
    busy = false;
    // The last attempt was at 240 s, so this ends at 480 s, 240 s later. One more tick reaches 300
    // s since that attempt, which is when an idle store fetches again.
    clock.advance(60s * 4);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 3) << "240 s idle";
    clock.advance(60s);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 4) << "300 s idle";
    a->answer();
    Testing::drain();
    otherBusy = true;
    clock.advance(60s);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 5) << "the second source alone makes the store busy";
}

// The second refreshNow() comes 5 s later while the fetch still waits, and it leaves even the time
// of the last attempt alone. Single refreshes of one provider likewise share a task, which is why
// the two results compare equal.
TEST_F(UsageStoreTest, ARefreshInFlightIsNotStartedTwice)
{
    auto a = add("a");
    build();
    store->refreshNow();
    Testing::drain();
    const auto attempt = store->lastAttempt();
    clock.advance(5s);
    store->refreshNow();
    EXPECT_EQ(store->lastAttempt(), attempt);
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 1);

    const auto first = store->refresh(QStringLiteral("a"));
    const auto second = store->refresh(QStringLiteral("a"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
}

// A run's deadline is 60 s, checked to the millisecond: 59999 ms leaves it running and one more
// ends it. No drain follows the advance, so the run ends within the clock's own step. Abandoning
// the run marks the silent provider as failed but does not end its fetch.
TEST_F(UsageStoreTest, TheDeadlineAbandonsSilentProvidersAndTheirLateAnswersStillLand)
{
    auto fast = add("fast"), slow = add("slow");
    build();
    store->refreshNow();
    Testing::drain();
    fast->answer();
    Testing::drain();
    clock.advance(59999ms);
    EXPECT_TRUE(store->isRefreshing());
    clock.advance(1ms);
    EXPECT_FALSE(store->isRefreshing());
    EXPECT_EQ(shown("slow")->status, ProviderStatus::error("no response"));
    EXPECT_FALSE(store->refreshing.value().contains("slow"));

    // A new run gets the same running fetch back, and the late answer lands.
    store->refreshNow();
    Testing::drain();
    EXPECT_EQ(slow->fetchCount, 1);
    EXPECT_EQ(fast->fetchCount, 2);
    slow->answer(0.9);
    Testing::drain();
    EXPECT_EQ(shown("slow")->windows.first().usedFraction, 0.9);
    fast->answer();
    Testing::drain();
    EXPECT_FALSE(store->isRefreshing());
}

// Beyond the run's deadline there is a separate limit on the fetch itself. Once that passes, a new
// refresh starts a second fetch, where after the run's deadline alone it would join the old one.
TEST_F(UsageStoreTest, AFetchThatNeverEndsIsGivenUpAndFetchedAgain)
{
    auto stuck = add("stuck");
    build();
    store->refreshNow();
    Testing::drain();
    clock.advance(store->fetchHardLimit());
    Testing::drain();
    EXPECT_EQ(shown("stuck")->status, ProviderStatus::error("no response"));
    store->refreshNow();
    Testing::drain();
    EXPECT_EQ(stuck->fetchCount, 2) << "the provider is not left unfetched for good";
}

// Two runs overlap on one shared fetch. Run 1 starts at 0 s and is abandoned at 60 s, when run 2
// starts with its own deadline at 120 s. If the end of run 1 cleared state belonging to run 2, the
// store would stop reporting a refresh too early or would never reach the second deadline.
TEST_F(UsageStoreTest, AnOlderRunEndingLateLeavesTheNewerRunsFlagAndDeadline)
{
    auto slow = add("slow"), other = add("other");
    build();
    store->refreshNow(); // run 1
    Testing::drain();
    other->answer();
    Testing::drain();
    clock.advance(60s); // run 1 abandoned
    store->refreshNow(); // run 2 shares slow's fetch and fetches other again
    Testing::drain();
    slow->answer(); // run 1's awaited fetch ends, so run 1's task ends
    Testing::drain();
    EXPECT_TRUE(store->isRefreshing()) << "run 2 still waits for other";
    clock.advance(60s);
    EXPECT_FALSE(store->isRefreshing()) << "run 2's own deadline still fires";
    // The reading arrived at 0 s and is 120 s old here, within the 900 s for which a good reading
    // stands in unchanged.
    EXPECT_EQ(shown("other")->status, ProviderStatus::ok()) << "shown from its last good reading";
}

// The two providers cover both cases: b has a reading already shown and archived, while a still
// has its fetch in flight. The list, mark, archive and cancellation are checked before any drain,
// so switching off must take effect within the call.
TEST_F(UsageStoreTest, SwitchingOffDropsEverythingAndAnAnswerInFlight)
{
    auto a = add("a"), b = add("b");
    build();
    store->refreshNow();
    Testing::drain();
    b->answer();
    Testing::drain();
    store->refusedAccess.set({"b"});
    store->setDisconnected({"a", "b"});
    EXPECT_TRUE(store->snapshots.value().isEmpty());
    EXPECT_TRUE(store->refusedAccess.value().isEmpty());
    EXPECT_FALSE(archive.load().contains("b"));
    EXPECT_TRUE(a->lastToken.isCancelled());
    a->answer();
    Testing::drain();
    EXPECT_FALSE(shown("a")) << "the late answer is dropped";

    // Only a is switched on again. No refresh is asked for, so the second fetch comes from
    // setDisconnected() itself.
    store->setDisconnected({"b"});
    Testing::drain();
    EXPECT_TRUE(shown("a"));
    EXPECT_EQ(a->fetchCount, 2) << "switching on refreshes";
}

// A loaded model has an id of its own, made from the engine's id, ":model:" and the model's name.
// Switching such an id off removes one cell but leaves the engine's snapshot as it was and starts
// no fetch.
TEST_F(UsageStoreTest, SwitchingOffOnlyAModelCellTouchesOnlyTheCells)
{
    auto engine = add("ollama-local", ProviderKind::localRuntime);
    build();
    store->refreshLocalRuntimes();
    Testing::drain();
    ProviderSnapshot reading = engine->reading();
    reading.windows.clear();
    LocalRuntimeReading::Model m1, m2;
    m1.name = "one";
    m2.name = "two";
    reading.localRuntime = LocalRuntimeReading{{m1, m2}, false};
    engine->answer(reading);
    Testing::drain();
    ASSERT_EQ(store->notchSnapshots.value().size(), 2);
    const auto before = store->snapshots.value();
    const int fetches = engine->fetchCount;
    store->setDisconnected({"ollama-local:model:one"});
    EXPECT_EQ(ids(store->notchSnapshots.value()), QStringList{"ollama-local:model:two"});
    EXPECT_EQ(store->snapshots.value(), before);
    Testing::drain();
    EXPECT_EQ(engine->fetchCount, fetches) << "nothing is refreshed";
    // The switched-off model has to stay known, although its cell is gone.
    EXPECT_TRUE(store->knownIDs().contains("ollama-local:model:one"));
}

TEST_F(UsageStoreTest, OrderChangesRearrangeTheLists)
{
    add("a");
    add("b");
    add("c");
    build();
    // b is missing from the order and goes after the ids that are named.
    store->setOrder({"c", "a"});
    EXPECT_EQ(ids(store->snapshots.value()), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(ids(store->notchSnapshots.value()), (QStringList{"c", "a", "b"}));
    int announcements = 0;
    QObject context;
    // Subscribed only after the first reordering, so the count covers just the repeated order.
    Subscription watch = store->snapshots.subscribe(&context, [&](const auto &) { ++announcements; });
    store->setOrder({"c", "a"});
    EXPECT_EQ(announcements, 0) << "the same order does nothing";
}

// start() makes the first fetch, which is answered before the notification is posted, so a count
// of 2 means the notification began a new one.
TEST_F(UsageStoreTest, WakeAndLanguageChangesRefresh)
{
    auto a = add("a");
    build();
    store->start();
    Testing::drain();
    a->answer();
    Testing::drain();
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 2);
}

namespace {
// Puts the test locale back when the test's scope ends, also when a failed ASSERT returns early.
// It undoes later setTestLocale() calls in the same test too, so a test can switch languages
// midway without its own cleanup.
struct TestLanguage
{
    explicit TestLanguage(const char *identifier) { L10n::setTestLocale(Locale(identifier)); }
    ~TestLanguage() { L10n::setTestLocale(std::nullopt); }
};
}

// A reading kept while the fetch in the new language fails still speaks the new language.
TEST_F(UsageStoreTest, KeptReadingsFollowALanguageChange)
{
    TestLanguage language("de");
    auto a = add("a");
    build();
    store->start();
    Testing::drain();
    ProviderSnapshot reading = a->reading();
    reading.windows[0].label = L10n::t("Current session", L10n::locale());
    reading.windows[0].group = L10n::t("All models", L10n::locale());
    a->answer(reading);
    Testing::drain();
    ASSERT_EQ(shown("a")->windows[0].label, L10n::t("Current session", Locale("de")));

    L10n::setTestLocale(Locale("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_EQ(shown("a")->windows[0].label, L10n::t("Current session", Locale("ja"))) << "at once, before any answer";
    Testing::drain(); // the refresh the change asks for starts
    ASSERT_EQ(a->fetchCount, 2);
    // A rate limit keeps the last good reading on show, so the texts checked below are the kept
    // ones and not those of a new answer.
    a->fail(UsageProviderError::rateLimited(60));
    Testing::drain();
    EXPECT_EQ(shown("a")->windows[0].label, L10n::t("Current session", Locale("ja")));
    EXPECT_EQ(shown("a")->windows[0].group, L10n::t("All models", Locale("ja")));
    // The stored last good reading must be in the new language too, since it is what later
    // failures fall back to.
    EXPECT_EQ(store->lastGood().value("a").snapshot.windows[0].label, L10n::t("Current session", Locale("ja")));
}

// A provider that answers the refresh after a language change from what it kept (a reading it
// made before the change, as Claude's usage command does between its runs) still shows the new
// language, and so does a reading kept through a second change.
TEST_F(UsageStoreTest, ReadingsMadeInTheLanguageBeforeAChangeShowTheNewOne)
{
    TestLanguage language("en");
    auto a = add("a");
    build();
    store->start();
    Testing::drain();
    // A value of this test's own: no other test makes these texts in German or Japanese.
    ProviderSnapshot kept = a->reading();
    // The argument inside the text has to survive the change of language, so the store cannot get
    // by with swapping whole fixed labels.
    kept.windows[0].label = L10n::t("Account usage (%1)", L10n::locale(), {"kept-reading"});
    kept.windows[0].group = L10n::t("All models", L10n::locale());
    a->answer(kept);
    Testing::drain();

    L10n::setTestLocale(Locale("de"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    Testing::drain();
    ASSERT_EQ(a->fetchCount, 2);
    // The same object is sent again, its texts still in English although the locale is now German,
    // so the store has to translate readings as they arrive.
    a->answer(kept);
    Testing::drain();
    EXPECT_EQ(shown("a")->windows[0].label, QStringLiteral("Kontonutzung (kept-reading)"));
    EXPECT_EQ(shown("a")->windows[0].group, QStringLiteral("Alle Modelle"));

    L10n::setTestLocale(Locale("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_EQ(shown("a")->windows[0].label, QStringLiteral("アカウントの利用額（kept-reading）")) << "at once";
    Testing::drain();
    a->fail(UsageProviderError::rateLimited(60));
    Testing::drain();
    EXPECT_EQ(shown("a")->windows[0].label, QStringLiteral("アカウントの利用額（kept-reading）"));
    EXPECT_EQ(shown("a")->windows[0].group, L10n::t("All models", Locale("ja")));
}

// A local engine that failed shows the error's sentence in the application language, never
// the English what() of an error of ours.
TEST_F(UsageStoreTest, ALocalEnginesFailureSpeaksTheApplicationLanguage)
{
    TestLanguage language("de");
    auto engine = add("engine", ProviderKind::localRuntime);
    build();
    store->start();
    Testing::drain();
    engine->fail(UsageProviderError::needsAuth());
    Testing::drain();
    EXPECT_EQ(shown("engine")->status, ProviderStatus::error(L10n::t("Sign-in needed.", Locale("de"))));
    EXPECT_NE(shown("engine")->status.message(), "needs sign-in");
}

// The fetch is left waiting when the store stops. The refreshing set empties within the call, and
// the 0.8 answered afterwards must not replace the empty placeholder.
TEST_F(UsageStoreTest, StopCancelsEveryFetch)
{
    auto a = add("a");
    build();
    store->start();
    Testing::drain();
    store->stop();
    EXPECT_TRUE(store->refreshing.value().isEmpty());
    a->answer(0.8);
    Testing::drain();
    EXPECT_TRUE(shown("a")->windows.isEmpty()) << "no reading arrives after stop";
}

// What signIn() does depends on the provider: with an account it requests a refresh, without one
// it follows the provider's route. It returns false when the route's application cannot be found
// or the id is unknown.
TEST_F(UsageStoreTest, SignInSignOutAndRenewal)
{
    auto a = add("a"), app = add("app");
    app->accountValue.reset();
    app->route = SignInRoute::openApp("com.example.app", "Example");
    build();
    QStringList launched;
    // Locating and launching are replaced, so the test starts no real application and can record
    // what would have been launched.
    store->applications.locate = [](const QString &id) {
        return id == "com.example.app" ? std::optional<QString>("/apps/example.desktop") : std::nullopt;
    };
    store->applications.launch = [&](const QString &where) {
        launched.append(where);
        return true;
    };

    EXPECT_TRUE(store->signIn("a")) << "an account: a refresh is requested";
    Testing::drain();
    EXPECT_EQ(a->fetchCount, 1);
    EXPECT_TRUE(store->signIn("app"));
    EXPECT_EQ(launched, QStringList{"/apps/example.desktop"});
    app->route = SignInRoute::openApp("com.example.missing", "Missing");
    EXPECT_FALSE(store->signIn("app"));
    app->route = SignInRoute::modal("Example");
    // With the flag true, a modal route presents the account switch and not the first sign-in, as
    // the two counters show.
    EXPECT_TRUE(store->openAccountSource("app", true));
    EXPECT_EQ(app->accountSwitchPresented, 1);
    EXPECT_EQ(app->signInPresented, 0);
    EXPECT_FALSE(store->signIn("nobody"));

    a->answer();
    Testing::drain();
    clock.advance(380ms);
    // The fake's sign-out does not wait here, so the reading leaves the list and the archive
    // before any drain.
    store->signOut("a");
    EXPECT_FALSE(shown("a"));
    EXPECT_FALSE(archive.load().contains("a"));
    Testing::drain();
    EXPECT_EQ(a->signedOut, 1);

    // Reported twice because the mark is a set: a repeat must leave a single entry.
    store->reportRenewalFailed("a");
    store->reportRenewalFailed("a");
    EXPECT_EQ(store->needsRenewal.value(), QSet<QString>{"a"});
    store->reauthorize("a");
    EXPECT_EQ(a->forgotten, 1);
}

// Readings may go only once a sign-out has succeeded. The test takes one provider through a
// sign-out that fails at once and then one that stays pending before it succeeds.
TEST_F(UsageStoreTest, AFailedSignOutKeepsTheReadingsAndTellsTheCaller)
{
    auto a = add("a");
    build();
    store->refresh("a");
    Testing::drain();
    a->answer(0.4);
    Testing::drain();
    ASSERT_TRUE(shown("a") && shown("a")->hasReading());

    a->signOutFailure = "The saved key could not be removed from the keyring.";
    const Async::SharedTask<void> failed = store->signOut("a");
    ASSERT_TRUE(failed.isDone());
    try {
        // result() rethrows the failure held by the finished task, so getting past this line means
        // the error was lost.
        failed.result();
        ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const SignOutError &error) {
        EXPECT_EQ(error.message(), "The saved key could not be removed from the keyring.");
    }
    ASSERT_TRUE(shown("a"));
    EXPECT_EQ(shown("a")->windows.value(0).usedFraction, 0.4) << "the reading stays";
    EXPECT_TRUE(archive.load().contains("a"));
    EXPECT_TRUE(store->lastGood().contains("a"));

    // A sign-out that waits (for the keychain's prompt, say) keeps the reading meanwhile, and a
    // second request joins it.
    a->signOutFailure.reset();
    a->signOutWaits = true;
    const Async::SharedTask<void> waiting = store->signOut("a");
    EXPECT_FALSE(waiting.isDone());
    EXPECT_EQ(store->signOut("a"), waiting);
    // One call was the failed attempt and one is the pending sign-out. The joined request adds
    // none.
    EXPECT_EQ(a->signedOut, 2);
    Testing::drain();
    EXPECT_TRUE(shown("a"));
    EXPECT_TRUE(archive.load().contains("a"));
    a->pendingSignOut.resolve();
    Testing::drain();
    ASSERT_TRUE(waiting.isDone());
    EXPECT_FALSE(waiting.exception());
    EXPECT_FALSE(shown("a"));
    EXPECT_FALSE(archive.load().contains("a"));
    EXPECT_FALSE(store->lastGood().contains("a"));

    // An unknown id gives a task that is already finished, so a caller need not check the id
    // first.
    EXPECT_TRUE(store->signOut("nobody").isDone());
}

// Rows cover switched-off providers as well, and each loaded model follows its engine. The
// engine's reading has to arrive first, because the model rows come from it.
TEST_F(UsageStoreTest, SettingsRowsListProvidersAndTheirLoadedModels)
{
    auto claude = add("claude"), engine = add("ollama-local", ProviderKind::localRuntime);
    build({"claude"});
    store->refreshLocalRuntimes();
    Testing::drain();
    ProviderSnapshot reading = engine->reading();
    reading.windows.clear();
    LocalRuntimeReading::Model m1, m2;
    m1.name = "llama3";
    m2.name = "qwen";
    reading.localRuntime = LocalRuntimeReading{{m1, m2}, false};
    engine->answer(reading);
    Testing::drain();

    const QList<ProviderSummary> rows = store->providerSummaries();
    QStringList rowIDs;
    for (const ProviderSummary &row : rows)
        rowIDs.append(row.id);
    EXPECT_EQ(rowIDs, (QStringList{"claude", "ollama-local", "ollama-local:model:llama3", "ollama-local:model:qwen"}));
    EXPECT_FALSE(rows[0].account) << "a switched-off provider's row has no account";
    EXPECT_EQ(rows[2].signIn.explanation(), "Loaded in Name of ollama-local.");
    EXPECT_EQ(rows[2].runtimeName, "Name of ollama-local");
}

namespace {
// A fake that also has an address to change. Its id matches the engine that updateOllamaEndpoint()
// addresses, and its initial address equals the first one the test sends, so that first update
// counts as no change.
class LocalEngine : public FakeProvider, public LocalEndpointProvider
{
public:
    LocalEngine() : FakeProvider("ollama-local", ProviderKind::localRuntime) {}
    QUrl endpoint() const override { return address; }
    void setEndpoint(const QUrl &url) override { address = url; }
    QUrl address{"http://127.0.0.1:11434"};
};
}

TEST_F(UsageStoreTest, ANewEngineAddressRestartsTheEngineOnlyWhenItChanged)
{
    auto engine = std::make_shared<LocalEngine>();
    // Added by hand because add() creates plain fakes. Being in the list is what gets it passed to
    // the store and settled in TearDown.
    fakes.append(engine);
    build();
    store->updateOllamaEndpoint(QUrl("http://127.0.0.1:11434"));
    Testing::drain();
    EXPECT_EQ(engine->fetchCount, 0);
    store->updateOllamaEndpoint(QUrl("http://127.0.0.1:9999"));
    Testing::drain();
    EXPECT_EQ(engine->address, QUrl("http://127.0.0.1:9999"));
    EXPECT_EQ(engine->fetchCount, 1);

    store->setDisconnected({"ollama-local"});
    store->updateOllamaEndpoint(QUrl("http://127.0.0.1:1234"));
    Testing::drain();
    EXPECT_EQ(engine->address, QUrl("http://127.0.0.1:1234")) << "the change is applied";
    EXPECT_EQ(engine->fetchCount, 1) << "but nothing is fetched while switched off";
}

// Registration drops the earlier custom-endpoint provider, leaves claude in place and fetches the
// new one without a separate refresh.
TEST_F(UsageStoreTest, RegisteringCustomProvidersReplacesTheOldOnes)
{
    add("claude");
    add("custom-endpoint-old");
    build();
    auto fresh = std::make_shared<FakeProvider>("custom-endpoint-new");
    // The store already exists, so this does not register the provider. It only lets TearDown
    // settle the fetch that registration starts.
    fakes.append(fresh);
    store->registerCustomProviders({fresh});
    Testing::drain();
    EXPECT_EQ(ids(store->snapshots.value()), (QStringList{"claude", "custom-endpoint-new"}));
    EXPECT_EQ(fresh->fetchCount, 1);
}

} // namespace UsageStoreTests
