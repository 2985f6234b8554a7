#include "Model/ProviderOrder.h"
#include "Model/ProviderSnapshot.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ProviderSnapshotTests {

namespace {
LimitWindow window(const char *id, std::optional<double> duration = std::nullopt, std::optional<QString> group = std::nullopt)
{
    LimitWindow w;
    w.id = id;
    w.label = QString("Label %1").arg(id);
    w.duration = duration;
    w.group = group;
    return w;
}

ProviderSnapshot snapshot(QList<LimitWindow> windows, std::optional<QString> headline = {}, std::optional<QString> weekly = {})
{
    ProviderSnapshot s;
    s.id = "claude";
    s.displayName = "Claude";
    s.windows = std::move(windows);
    s.headlineID = std::move(headline);
    s.weeklyID = std::move(weekly);
    return s;
}

LocalRuntimeReading::Model model(const char *name, std::optional<QString> key = {})
{
    LocalRuntimeReading::Model m;
    m.name = name;
    m.modelKey = std::move(key);
    return m;
}

ProviderSnapshot engine(QList<LocalRuntimeReading::Model> models)
{
    ProviderSnapshot s;
    s.id = "ollama-local";
    s.displayName = "Ollama";
    s.glyph = ProviderGlyph::ollamaLocal;
    s.kind = ProviderKind::localRuntime;
    s.status = ProviderStatus::ok();
    s.localRuntime = LocalRuntimeReading{models, true};
    return s;
}

QStringList ids(const QList<ProviderSnapshot> &cells)
{
    QStringList list;
    for (const ProviderSnapshot &cell : cells)
        list.append(cell.id);
    return list;
}
}

TEST(ProviderSnapshot, HeadlineAndWeeklyWindows)
{
    const auto fiveHour = window("session", 18000);
    const auto weekly = window("weekly", 604800);
    EXPECT_EQ(snapshot({fiveHour, weekly}).headline(), fiveHour);
    EXPECT_EQ(snapshot({}).headline(), std::nullopt);

    const auto missing = snapshot({fiveHour, weekly}, QString("gone"));
    EXPECT_EQ(missing.headline(), std::nullopt) << "no fall-back to the first window";
    EXPECT_EQ(missing.fiveHourWindow(), fiveHour) << "the search of the other windows still runs";

    const auto same = snapshot({fiveHour, weekly}, QString("weekly"), QString("weekly"));
    EXPECT_EQ(same.weeklyWindow(), std::nullopt);
    EXPECT_EQ(same.weeklyLimitWindow(), weekly);

    const auto firstIsWeekly = snapshot({weekly, fiveHour}, std::nullopt, QString("weekly"));
    EXPECT_EQ(firstIsWeekly.headline(), weekly);
    EXPECT_EQ(firstIsWeekly.weeklyWindow(), weekly) << "only the named headline hides the weekly window";
}

TEST(ProviderSnapshot, FiveHourWindowsAreWithinAMinute)
{
    struct Row { double duration; bool fiveHours; };
    for (const Row row : {Row{17940, false}, Row{18060, false}, Row{17941, true}, Row{18059, true}, Row{18000, true}}) {
        const auto s = snapshot({window("other", 3600), window("w", row.duration)}, QString("other"));
        EXPECT_EQ(s.fiveHourWindow().has_value(), row.fiveHours) << row.duration;
    }
    EXPECT_TRUE(snapshot({window("g", 18000, QString("team"))}).fiveHourWindow()) << "a grouped headline qualifies";
    EXPECT_FALSE(snapshot({window("h", 3600), window("g", 18000, QString("team"))}).fiveHourWindow())
        << "a grouped window that is not the headline does not";
}

TEST(ProviderSnapshot, CountsForTheCardHeight)
{
    auto s = snapshot({window("a", {}, QString("x")), window("b", {}, QString("x")), window("c")});
    EXPECT_EQ(s.windowGroupCount(), 1);
    s.windows[0].remaining = 5;
    s.windows[1].detail = QString("Resets monthly");
    s.windows[2].used = 3;
    s.windows[2].usedFraction = 0.2;
    EXPECT_EQ(s.compactRowCount(), 1);
    EXPECT_EQ(s.localLedgerRowCount(), 0);
    EXPECT_TRUE(s.hasReading());
    EXPECT_FALSE(snapshot({}).hasReading());
}

TEST(ProviderSnapshot, AnEngineReadingSplitsIntoOneReadingPerModel)
{
    const ProviderSnapshot reading = engine({model("llama3.2:3b"), model("mystery", QString("qwen2.5-coder")), model("tiny")});
    const QList<ProviderSnapshot> cells = reading.notchSnapshots();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(ids(cells), (QStringList{"ollama-local:model:llama3.2:3b", "ollama-local:model:mystery", "ollama-local:model:tiny"}));
    EXPECT_EQ(cells[0].glyph, ProviderGlyph::meta);
    EXPECT_EQ(cells[1].glyph, ProviderGlyph::qwen) << "the model key is tried when the name says nothing";
    EXPECT_EQ(cells[2].glyph, ProviderGlyph::ollamaLocal);
    for (const ProviderSnapshot &cell : cells) {
        EXPECT_TRUE(cell.windows.isEmpty());
        EXPECT_FALSE(cell.localRuntime);
        EXPECT_EQ(cell.sourceProviderID, "ollama-local");
        EXPECT_TRUE(cell.localRuntimeMeasuresSpeed);
        EXPECT_EQ(cell.kind, ProviderKind::localRuntime);
        EXPECT_EQ(cell.notchSnapshots(), QList<ProviderSnapshot>{cell}) << "a per-model reading stands for itself";
    }
    EXPECT_TRUE(engine({}).notchSnapshots().isEmpty());
    EXPECT_EQ(snapshot({}).notchSnapshots().size(), 1);
}

TEST(ProviderOrder, ModelsKeepTheirPlacesAndNewOnesComeLast)
{
    EXPECT_TRUE(ProviderOrder::cells({}, {}).isEmpty());
    const auto usage = snapshot({window("s")});
    const auto first = ProviderOrder::cells({usage, engine({model("A"), model("B")})}, {});
    EXPECT_EQ(ids(first), (QStringList{"claude", "ollama-local:model:A", "ollama-local:model:B"}));

    const auto reordered = ProviderOrder::cells({engine({model("B"), model("C"), model("A")}), usage}, first);
    EXPECT_EQ(ids(reordered), (QStringList{"ollama-local:model:A", "ollama-local:model:B", "ollama-local:model:C", "claude"}))
        << "the snapshots themselves keep their order";

    const auto unloaded = ProviderOrder::cells({engine({model("B"), model("C")})}, reordered);
    EXPECT_EQ(ids(unloaded), (QStringList{"ollama-local:model:B", "ollama-local:model:C"}));
    const auto reloaded = ProviderOrder::cells({engine({model("A"), model("B"), model("C")})}, unloaded);
    EXPECT_EQ(ids(reloaded), (QStringList{"ollama-local:model:B", "ollama-local:model:C", "ollama-local:model:A"}));
}

TEST(ProviderOrder, RememberMergesTheVisibleRows)
{
    EXPECT_EQ(ProviderOrder::remember({"C", "A"}, {"A", "B", "C", "D"}), (QStringList{"C", "A", "B", "D"}));
    EXPECT_EQ(ProviderOrder::remember({"C", "A"}, {}), (QStringList{"C", "A"}));
    EXPECT_EQ(ProviderOrder::remember({}, {"A", "B"}), (QStringList{"A", "B"}));
}

TEST(LimitWindow, JsonFormRoundTripsAndLeavesAbsentFieldsOut)
{
    LimitWindow full = window("session", 18000, QString("Team"));
    full.usedFraction = 0.42;
    full.remaining = 12;
    full.used = -3;
    full.detail = QString("detail");
    full.money = UsageMoneyBreakdown{"USD", 1.5, 8.5};
    full.usedText = QString("$1.50");
    full.resetsAt = QDateTime(QDate(2026, 12, 17), QTime(14, 5, 30, 500), QTimeZone::utc());
    full.bandOverride = UsageBand::critical;
    full.prefersUsedText = true;
    EXPECT_EQ(nlohmann::json(full).get<LimitWindow>(), full);

    const LimitWindow bare = window("w");
    const nlohmann::json written = bare;
    EXPECT_EQ(written.size(), 2u) << written.dump();
    EXPECT_FALSE(written.contains("prefersUsedText"));
    EXPECT_EQ(written.get<LimitWindow>(), bare);

    const auto parsed = nlohmann::json::parse(R"({"id":"a","label":"A","group":null,"resetsAt":788918400,"remaining":5.0})").get<LimitWindow>();
    EXPECT_EQ(parsed.group, std::nullopt);
    EXPECT_EQ(parsed.remaining, 5);
    EXPECT_EQ(parsed.resetsAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc())) << "seconds since 2001";
}

TEST(LimitWindow, MalformedWindowsFailToRead)
{
    for (const char *bad : {
             R"({"label":"A"})",
             R"({"id":"a"})",
             R"({"id":"a","label":"A","bandOverride":"red"})",
             R"({"id":"a","label":"A","usedFraction":"0.5"})",
             R"({"id":"a","label":"A","remaining":1.5})",
             R"({"id":"a","label":"A","money":{"currency":"USD","spent":1}})",
             R"({"id":"a","label":"A","prefersUsedText":"yes"})",
             R"([1,2])",
         }) {
        EXPECT_ANY_THROW(nlohmann::json::parse(bad).get<LimitWindow>()) << bad;
    }
}

} // namespace ProviderSnapshotTests
