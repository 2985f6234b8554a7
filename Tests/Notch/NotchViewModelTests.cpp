/*
 * Exercises a NotchViewModel on its own, with no window or controller: a test writes snapshots,
 * performances, a ledger or plain fields, then reads back cells, indexes and heights. Readings
 * come from the NotchTesting helpers, and an engine reading becomes one cell per loaded model.
 * Tests that depend on time hand the model a ManualClock, which has to outlive it and moves when
 * the test says so. A counter meant for a single step is attached or reset after the set-up
 * writes.
 */
#include "Notch/NotchViewModel.h"
#include "Platform/NotificationCenter.h"
#include "TestSupport/Testing.h"

#include "NotchTesting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace NotchViewModelTests {

using NotchTesting::engine;
using NotchTesting::FakeScreen;
using NotchTesting::reading;
using NotchTesting::utc;

namespace {
QStringList ids(const QList<ProviderSnapshot> &cells)
{
    QStringList out;
    for (const ProviderSnapshot &cell : cells)
        out << cell.id;
    return out;
}

AgentSession session(const QString &id, AgentSession::State state)
{
    return AgentSession{id, id, QString(), state, std::nullopt, utc("2025-01-01T00:00:00Z"), std::nullopt};
}

LocalModelPerformance performance(qint64 tokens)
{
    return LocalModelPerformance{tokens, 1, utc("2025-01-01T00:00:00Z"), false};
}
}

// The hover is stored as an index, so a new order or a removed cell would leave it on the wrong
// provider. updateSnapshots has to find the hovered id again: c at index 2 becomes index 0 when
// the list arrives as c, a, b.
TEST(NotchViewModel, TheHoverFollowsItsProviderAcrossNewReadings)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading("a"), reading("b"), reading("c")});
    model->hoveredIndex.set(2);
    int writes = 0;
    const Subscription watch = model->hoveredIndex.subscribe(model.get(), [&](const std::optional<int> &) { ++writes; });
    // Calls still due from the set-up are let through before the counter goes back to zero, or
    // they would be counted with the updates below.
    Testing::drain();
    writes = 0;

    model->updateSnapshots({reading("c"), reading("a"), reading("b")});
    EXPECT_EQ(model->hoveredIndex(), 0);
    EXPECT_EQ(model->hoveredSnapshot()->id, QStringLiteral("c"));
    EXPECT_EQ(writes, 1);

    model->updateSnapshots({reading("c", {0.9}), reading("b")});
    EXPECT_EQ(writes, 1); // the same index is not written again
    // With c gone the hover is cleared; keeping index 0 would have jumped it to a.
    model->updateSnapshots({reading("a"), reading("b")});
    EXPECT_EQ(model->hoveredIndex(), std::nullopt);
    model->updateSnapshots({});
    EXPECT_TRUE(model->snapshots().isEmpty());
    EXPECT_EQ(model->hoveredSnapshot(), std::nullopt);
}

TEST(NotchViewModel, EveryWriteRedraws)
{
    auto model = NotchTesting::model();
    QSignalSpy changed(model.get(), &NotchViewModel::changed);
    model->isExpanded.set(true);
    model->isExpanded.set(true); // written again, announced again
    model->updateSnapshots({reading("a")});
    // Two equal writes and one updateSnapshots make 3: an equal value is not filtered out, and a
    // whole new list is announced once.
    EXPECT_EQ(changed.count(), 3);
}

TEST(NotchViewModel, LocalCellsAreDecoratedWithMetrics)
{
    auto model = NotchTesting::model();
    // The relay keys Ollama's readings by the normalised model name; other engines by cell id.
    model->updatePerformances({{QStringLiteral("qwen3:latest"), performance(30)}}, QStringLiteral("ollama-local"));
    model->updatePerformances({{QStringLiteral("lmstudio:model:gemma"), performance(12)}}, QStringLiteral("lmstudio"));
    // The performances came first, before there were cells to show them, so they must be stored
    // and joined on when the snapshots arrive: qwen3 is looked up as qwen3:latest, gemma under its
    // full cell id.
    model->updateSnapshots({engine("ollama-local", {"qwen3"}), engine("lmstudio", {"gemma"}, true)});
    ASSERT_EQ(ids(model->snapshots()),
              (QStringList{"ollama-local:model:qwen3", "lmstudio:model:gemma"}));
    // Metrics off: only the engine that measures speed itself shows it.
    EXPECT_FALSE(model->snapshots()[0].showsLocalPerformance);
    EXPECT_EQ(model->snapshots()[0].localPerformance, std::nullopt);
    EXPECT_EQ(model->snapshots()[1].localPerformance, performance(12));

    model->setLocalMetricsEnabled(true); // re-decorated without new readings
    EXPECT_EQ(model->snapshots()[0].localPerformance, performance(30));

    model->setLocalMetricsEnabled(false);
    // Switching off also discards the stored figures of ollama-local, while those of lmstudio stay
    // because its reading has measuresSpeed set.
    EXPECT_FALSE(model->performances().contains(QStringLiteral("ollama-local")));
    EXPECT_TRUE(model->performances().contains(QStringLiteral("lmstudio")));
    EXPECT_EQ(model->snapshots()[0].localPerformance, std::nullopt);
}

TEST(NotchViewModel, LedgerGivesLocalCellsTheirContextShare)
{
    Async::ManualClock clock(utc("2025-03-04T12:00:00Z"));
    auto model = NotchTesting::model(clock);
    model->updateSnapshots({engine("ollama-local", {"qwen3"})});
    EXPECT_EQ(model->snapshots()[0].localLedger, std::nullopt);
    LocalTokenLedger ledger;
    LocalPrediction prediction;
    prediction.instance = QStringLiteral("ollama-local:model:qwen3");
    prediction.inputTokens = 2048;
    prediction.at = clock.now();
    ledger.record(prediction);
    model->updateLedger(ledger);
    ASSERT_TRUE(model->snapshots()[0].localLedger);
    // engine() gives its models a contextLength of 8192, so 2048 input tokens make 2048 / 8192 =
    // 0.25.
    EXPECT_EQ(model->snapshots()[0].localContextFraction, 0.25);
}

TEST(NotchViewModel, Activity)
{
    auto model = NotchTesting::model();
    const ProviderSnapshot claude = reading("claude");
    EXPECT_EQ(model->activity(claude), std::nullopt);
    model->sessions.set({{QStringLiteral("claude"), {session("claude.1", AgentSession::State::busy),
                                                     session("claude.2", AgentSession::State::waiting)}}});
    // One session is busy and one is waiting; waiting decides the state although it comes second,
    // and both sessions stay listed.
    EXPECT_EQ(model->activity(claude)->state, ActivitySummary::State::waiting);
    EXPECT_EQ(model->activity(claude)->sessions.size(), 2);

    // A local model: its live activity wins over thinking; neither gives nothing.
    model->updateSnapshots({engine("ollama-local", {"qwen3"})});
    const ProviderSnapshot cell = model->snapshots()[0];
    EXPECT_EQ(model->activity(cell), std::nullopt);
    // Thinking is keyed by the normalised model name, qwen3:latest, while localActivities further
    // down is keyed by the cell id. With the keys mixed up, activity() would find nothing.
    model->thinkingModels.set({{QStringLiteral("qwen3:latest"), utc("2025-01-01T00:00:05Z")}});
    ASSERT_TRUE(model->activity(cell));
    EXPECT_EQ(model->activity(cell)->sessions[0].name, QStringLiteral("Thinking"));
    EXPECT_EQ(model->activity(cell)->sessions[0].since, utc("2025-01-01T00:00:05Z"));
    model->localActivities.set({{cell.id, LocalModelActivity{LocalModelActivity::Phase::generating, 2,
                                                             utc("2025-01-01T00:00:09Z")}}});
    // The thinking entry is still set, so this answer shows which source comes first. The session
    // in it is made up from the activity: the phase gives its name, the cell's displayName its
    // detail.
    const std::optional<ActivitySummary> live = model->activity(cell);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->state, ActivitySummary::State::working);
    EXPECT_EQ(live->queued, 2);
    EXPECT_EQ(live->sessions[0].name, QStringLiteral("Generating"));
    EXPECT_EQ(live->sessions[0].detail, cell.displayName);
    EXPECT_EQ(live->sessions[0].processID, std::nullopt);
    EXPECT_TRUE(live->note);
}

TEST(NotchViewModel, RefreshingAndAlertIndex)
{
    auto model = NotchTesting::model();
    model->updateSnapshots({reading("codex"), engine("lmstudio", {"gemma"})});
    model->refreshing.set({QStringLiteral("codex"), QStringLiteral("lmstudio")});
    EXPECT_TRUE(model->isRefreshing(model->snapshots()[0]));
    EXPECT_FALSE(model->isRefreshing(model->snapshots()[1])); // local cells go by their own id
    model->refreshingCells.set({model->snapshots()[1].id});
    EXPECT_TRUE(model->isRefreshing(model->snapshots()[1]));

    // An alert names its cell by id, so the gemma cell is found at index 1 and an unknown id
    // yields no index.
    UsageAlertEvent event;
    event.providerID = QStringLiteral("lmstudio:model:gemma");
    EXPECT_EQ(model->resetAlertIndex(event), 1);
    event.providerID = QStringLiteral("nobody");
    EXPECT_EQ(model->resetAlertIndex(event), std::nullopt);
}

TEST(NotchViewModel, ALocalCellRefreshesOnceAndSpinsAtLeastItsLeastTime)
{
    Async::ManualClock clock;
    auto model = NotchTesting::model(clock);
    model->updateSnapshots({engine("lmstudio", {"gemma"}), reading("claude")});
    const ProviderSnapshot local = model->snapshots()[0];
    QStringList calls;
    Async::Promise<void> answer;
    const NotchViewModel::RefreshAction action = [&](QString provider) -> QCoro::Task<void> {
        calls << provider;
        co_await answer.task();
    };
    auto first = Async::share(model->refresh(local, action));
    auto second = Async::share(model->refresh(local, action));
    EXPECT_TRUE(second.isDone()); // already running: returns at once
    EXPECT_EQ(calls, QStringList{"lmstudio"});
    EXPECT_TRUE(model->refreshingCells().contains(local.id));

    answer.resolve(); // the store answered at once
    EXPECT_FALSE(first.isDone());
    // The least time is 380 ms from the start of the refresh: at 379 ms the cell still spins
    // although the action is done, and one more millisecond ends it.
    clock.advance(std::chrono::milliseconds(379));
    EXPECT_TRUE(model->refreshingCells().contains(local.id));
    clock.advance(std::chrono::milliseconds(1));
    Testing::drain();
    EXPECT_TRUE(first.isDone());
    EXPECT_FALSE(model->refreshingCells().contains(local.id));

    // A provider cell just runs the action, with its provider's id.
    Testing::runSync(model->refresh(model->snapshots()[1], [&](QString provider) -> QCoro::Task<void> {
        calls << provider;
        co_return;
    }));
    // The clock has not moved since, so this refresh returned without the least time that a local
    // cell keeps.
    EXPECT_EQ(calls, (QStringList{"lmstudio", "claude"}));
}

TEST(NotchViewModel, AdoptsTheDisplaysSize)
{
    auto model = NotchTesting::model();
    const FakeScreen laptop({0, 0, 1512, 982});
    model->adopt(laptop);
    EXPECT_EQ(model->screenSize(), QSizeF(1512, 982));
    QSignalSpy changed(model.get(), &NotchViewModel::changed);
    model->adopt(laptop);
    EXPECT_EQ(changed.count(), 0); // nothing differs, nothing written
}

TEST(NotchViewModel, ALanguageChangeTicksTheClock)
{
    Async::ManualClock clock(utc("2025-03-04T12:00:00Z"));
    auto model = NotchTesting::model(clock);
    clock.setNow(utc("2025-03-04T12:05:00Z"));
    // The check follows without a drain, so the model must take the new time during the post
    // itself and not in a later event.
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_EQ(model->now(), utc("2025-03-04T12:05:00Z"));
}

// The tallest card is kept between writes for the many lengths that ask for it; every write
// of the model's fields lets it be worked out anew.
TEST(NotchViewModel, TheTallestCardFollowsEveryWrite)
{
    // Builds a new model from the same inputs with no height kept from before, so its answer is
    // what a full calculation gives.
    const auto fresh = [](const NotchViewModel &like) {
        auto model = NotchTesting::model();
        model->adopt(FakeScreen({0, 0, 1512, 982}));
        model->updateSnapshots(like.snapshots());
        model->deepSeekPricingEnabled.set(like.deepSeekPricingEnabled());
        return model->contentCardHeight(2);
    };
    auto model = NotchTesting::model();
    model->adopt(FakeScreen({0, 0, 1512, 982}));
    model->updateSnapshots({reading(QStringLiteral("a"), {0.2})});
    const double one = model->contentCardHeight(2);
    EXPECT_EQ(one, fresh(*model));
    model->updateSnapshots({reading(QStringLiteral("a"), {0.2, 0.4, 0.6, 0.8})});
    const double four = model->contentCardHeight(2);
    EXPECT_GT(four, one);
    EXPECT_EQ(four, fresh(*model));
    EXPECT_GT(model->contentCardHeight(3), four); // another cap, another height
    // Going back to one window must bring back the lower height, so the kept value cannot be a
    // running maximum.
    model->updateSnapshots({reading(QStringLiteral("a"), {0.2})});
    EXPECT_EQ(model->contentCardHeight(2), one);
}

} // namespace NotchViewModelTests
