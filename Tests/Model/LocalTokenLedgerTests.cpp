#include "Model/LocalModelActivity.h"
#include "Model/LocalTokenLedger.h"
#include "TestSupport/AppLanguageScope.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

inline void PrintTo(const LocalTokenLedger::Totals &t, std::ostream *out)
{
    *out << "{requests " << t.requests << ", in " << t.inputTokens << ", out " << t.outputTokens << ", reasoning "
         << t.reasoningTokens << ", draft " << t.draftTokens << ", accepted " << t.acceptedDraftTokens << '}';
}

namespace LocalTokenLedgerTests {

using Totals = LocalTokenLedger::Totals;
using Summary = LocalTokenLedger::Summary;

namespace {
const Locale en("en");
const QTimeZone utc = QTimeZone::utc();
const QDateTime noon(QDate(2026, 3, 10), QTime(12, 0), utc);

LocalPrediction prediction(const QDateTime &at, std::optional<qint64> input = std::nullopt,
                           std::optional<qint64> output = std::nullopt, const QString &instance = QStringLiteral("qwen3-8b"))
{
    LocalPrediction p;
    p.instance = instance;
    p.at = at;
    p.inputTokens = input;
    p.outputTokens = output;
    return p;
}

LocalTokenLedger ledgerIn(const QTimeZone &zone)
{
    LocalTokenLedger ledger;
    ledger.calendar = Calendar{zone, std::nullopt};
    return ledger;
}

QDateTime dayStart(const QDateTime &at, const QTimeZone &zone) { return at.toTimeZone(zone).date().startOfDay(zone); }

Summary summaryWithInput(std::optional<qint64> input)
{
    Summary summary;
    summary.last = prediction(noon, input);
    return summary;
}
}

TEST(LocalTokenLedger, RecordsUnderTheKeyOrTheInstance)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    ledger.record(prediction(noon, 10));
    ledger.record(prediction(noon, 20), QStringLiteral("lmstudio:model:qwen3-8b"));

    ASSERT_EQ(ledger.days.count("qwen3-8b"), 1u);
    ASSERT_EQ(ledger.days.count("lmstudio:model:qwen3-8b"), 1u);
    EXPECT_EQ(ledger.days["qwen3-8b"][dayStart(noon, utc)].inputTokens, 10);
    EXPECT_EQ(ledger.days["lmstudio:model:qwen3-8b"][dayStart(noon, utc)].inputTokens, 20);
    EXPECT_EQ(ledger.last.at("lmstudio:model:qwen3-8b").inputTokens, 20);
}

TEST(LocalTokenLedger, TotalsCountRequestsAndTokensWithAbsentAsZero)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    LocalPrediction full = prediction(noon, 100, 40);
    full.reasoningTokens = 15;
    full.draftTokens = 30;
    full.acceptedDraftTokens = 12;
    full.tokensPerSecond = 50;
    full.generationSeconds = 0.8;
    ledger.record(full);
    ledger.record(prediction(noon.addSecs(60)));

    const Totals expected{2, 100, 40, 15, 30, 12};
    EXPECT_EQ(ledger.days["qwen3-8b"][dayStart(noon, utc)], expected);
    EXPECT_EQ(ledger.totalsToday(noon), expected);
}

TEST(LocalTokenLedger, CountersStopAtTheLargestValueInsteadOfOverflowing)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    const qint64 most = std::numeric_limits<qint64>::max();
    ledger.record(prediction(noon, most), QStringLiteral("a"));
    ledger.record(prediction(noon, most), QStringLiteral("a"));
    ledger.record(prediction(noon, 5), QStringLiteral("b"));
    EXPECT_EQ(ledger.days["a"][dayStart(noon, utc)].inputTokens, most);
    EXPECT_EQ(ledger.totalsToday(noon).inputTokens, most);
    EXPECT_EQ(ledger.totalsToday(noon).requests, 3);
}

TEST(LocalTokenLedger, DaysBeginInTheLedgersTimeZone)
{
    const QTimeZone tokyo("Asia/Tokyo");
    ASSERT_TRUE(tokyo.isValid());
    const QDateTime lateEvening(QDate(2026, 3, 10), QTime(20, 0), utc); // 05:00 on the 11th in Tokyo
    const QDateTime nextMorning(QDate(2026, 3, 11), QTime(1, 0), utc);  // 10:00 on the 11th in Tokyo

    LocalTokenLedger tokyoLedger = ledgerIn(tokyo);
    tokyoLedger.record(prediction(lateEvening, 7));
    EXPECT_EQ(tokyoLedger.totalsToday(nextMorning).inputTokens, 7);
    EXPECT_EQ(tokyoLedger.days["qwen3-8b"].begin()->first, QDateTime(QDate(2026, 3, 10), QTime(15, 0), utc));

    LocalTokenLedger utcLedger = ledgerIn(utc);
    utcLedger.record(prediction(lateEvening, 7));
    EXPECT_EQ(utcLedger.totalsToday(nextMorning), Totals{});
}

TEST(LocalTokenLedger, RecordingPrunesDaysMoreThanSixtyDaysBeforeTheRecordedDay)
{
    struct Row { int daysLater; bool kept; };
    for (const Row row : {Row{59, true}, Row{60, true}, Row{61, false}}) {
        SCOPED_TRACE(row.daysLater);
        LocalTokenLedger ledger = ledgerIn(utc);
        ledger.record(prediction(noon, 5, 5, QStringLiteral("other")));
        ledger.record(prediction(noon.addDays(row.daysLater).addSecs(-11 * 3600), 1)); // 01:00 that day
        ASSERT_EQ(ledger.days.count("other"), 1u) << "a key stays even when its days go";
        EXPECT_EQ(ledger.days["other"].size(), row.kept ? 1u : 0u);
        EXPECT_EQ(ledger.last.count("other"), 1u) << "the last prediction is never pruned";
        EXPECT_TRUE(ledger.summary(QStringLiteral("other"), noon)) << "known through its last prediction";
    }
}

TEST(LocalTokenLedger, PruningCountsCalendarDaysAcrossAClockChange)
{
    // Berlin moves its clocks forward on 29 March 2026; sixty days before 2 April is 1 February.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    const QDateTime february(QDate(2026, 2, 1), QTime(0, 30), berlin);
    const QDateTime april(QDate(2026, 4, 2), QTime(12, 0), berlin);
    ASSERT_EQ(february.date().addDays(60), april.date());

    LocalTokenLedger ledger = ledgerIn(berlin);
    ledger.record(prediction(february, 1), QStringLiteral("early"));
    ledger.record(prediction(april, 1), QStringLiteral("late"));
    EXPECT_EQ(ledger.days["early"].size(), 1u);

    ledger.record(prediction(april.addDays(1), 1), QStringLiteral("late"));
    EXPECT_EQ(ledger.days["early"].size(), 0u);
}

TEST(LocalTokenLedger, PruningNeverTouchesLaterDays)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    ledger.record(prediction(noon.addDays(100), 1));
    ledger.record(prediction(noon, 2)); // a late arrival long before
    EXPECT_EQ(ledger.days["qwen3-8b"].size(), 2u);
    EXPECT_EQ(ledger.last.at("qwen3-8b").at, noon.addDays(100));
}

TEST(LocalTokenLedger, LastPredictionKeepsTheLatestAndATieReplaces)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    ledger.record(prediction(noon, 1));
    ledger.record(prediction(noon.addSecs(-3600), 2));
    EXPECT_EQ(ledger.last.at("qwen3-8b").inputTokens, 1);
    EXPECT_EQ(ledger.days["qwen3-8b"][dayStart(noon, utc)].requests, 2) << "the older one still counts in its day";

    ledger.record(prediction(noon.addDays(-1), 9));
    EXPECT_EQ(ledger.days["qwen3-8b"][dayStart(noon.addDays(-1), utc)].inputTokens, 9);
    EXPECT_EQ(ledger.last.at("qwen3-8b").inputTokens, 1);

    ledger.record(prediction(noon, 3));
    EXPECT_EQ(ledger.last.at("qwen3-8b").inputTokens, 3);
}

TEST(LocalTokenLedger, SummaryOfAKey)
{
    LocalTokenLedger ledger = ledgerIn(utc);
    EXPECT_EQ(ledger.summary(QStringLiteral("qwen3-8b"), noon), std::nullopt);
    EXPECT_EQ(ledger.totalsToday(noon), Totals{});

    const LocalPrediction yesterday = prediction(noon.addDays(-1), 300, 20);
    ledger.record(yesterday);
    const auto summary = ledger.summary(QStringLiteral("qwen3-8b"), noon);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->today, Totals{});
    EXPECT_EQ(summary->last, yesterday);

    ledger.record(prediction(noon, 100, 10));
    ledger.record(prediction(noon, 100, 10, QStringLiteral("gemma-3")));
    EXPECT_EQ(ledger.summary(QStringLiteral("qwen3-8b"), noon)->today, (Totals{1, 100, 10, 0, 0, 0}));
    EXPECT_EQ(ledger.totalsToday(noon), (Totals{2, 200, 20, 0, 0, 0}));
    EXPECT_EQ(ledger.summary(QStringLiteral("missing"), noon), std::nullopt);
}

TEST(LocalTokenLedger, EqualityCoversCalendarDaysAndLast)
{
    LocalTokenLedger a = ledgerIn(utc), b = ledgerIn(utc);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, ledgerIn(QTimeZone("Asia/Tokyo")));
    a.record(prediction(noon, 1));
    EXPECT_NE(a, b);
    b.record(prediction(noon, 1));
    EXPECT_EQ(a, b);
}

TEST(LocalTokenLedgerSummary, ContextFractionAndText)
{
    struct Row { std::optional<qint64> input; std::optional<qint64> context; std::optional<double> fraction; const char *text; };
    const Row rows[] = {
        {200'000, 131'072, 1.0, "100% · 200k"},
        {650, 131'072, 650.0 / 131'072, "0.5% · 650"},
        {48'000, 96'000, 0.5, "50% · 48k"},
        {0, 8'192, 0.0, "0% · 0"},
        {1, 100'000, 0.00001, "<0.1% · 1"},
        {650, 0, std::nullopt, "650 tokens"},
        {650, -5, std::nullopt, "650 tokens"},
        {650, std::nullopt, std::nullopt, "650 tokens"},
        {2'500'000, std::nullopt, std::nullopt, "2.5M tokens"},
        {std::nullopt, 8'192, std::nullopt, "—"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        const Summary summary = summaryWithInput(row.input);
        EXPECT_EQ(summary.contextFraction(row.context), row.fraction);
        EXPECT_EQ(summary.contextText(row.context, en), row.text);
    }
    EXPECT_EQ(Summary{}.contextFraction(8192), std::nullopt);
    EXPECT_EQ(Summary{}.contextText(8192, en), "—");
}

TEST(LocalTokenLedgerSummary, TokensTodayText)
{
    EXPECT_EQ(Summary{}.tokensTodayText(en), "0 in · 0 out");
    Summary summary;
    summary.today.inputTokens = 48'000;
    summary.today.outputTokens = 9'999;
    EXPECT_EQ(summary.tokensTodayText(en), "48k in · 9999 out");
}

TEST(LocalTokenLedgerSummary, TextsFollowTheApplicationLanguage)
{
    Testing::AppLanguageScope german(QStringLiteral("de"));
    Summary summary = summaryWithInput(650);
    EXPECT_EQ(summary.contextText(std::nullopt), "650 Tokens");
    EXPECT_EQ(summary.contextText(131'072), "0.5% · 650") << "figures are never localised";
    EXPECT_EQ(summary.tokensTodayText(), "0 ein · 0 aus");
}

TEST(LocalModelActivity, LabelAndNote)
{
    using Phase = LocalModelActivity::Phase;
    struct Row { Phase phase; qint64 queued; const char *label; const char *note; };
    const Row rows[] = {
        {Phase::generating, 2, "Generating", "Generating · 2 queued"},
        {Phase::generating, 1, "Generating", "Generating · 1 queued"},
        {Phase::generating, 0, "Generating", "Generating"},
        {Phase::processingPrompt, 0, "Reading prompt", "Prompt"},
        {Phase::processingPrompt, -1, "Reading prompt", "Prompt"},
        {Phase::processingPrompt, 3, "Reading prompt", "Prompt · 3 queued"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.note);
        const LocalModelActivity activity{row.phase, row.queued, noon};
        EXPECT_EQ(activity.label(en), row.label);
        EXPECT_EQ(activity.note(en), row.note);
    }

    Testing::AppLanguageScope german(QStringLiteral("de"));
    EXPECT_EQ((LocalModelActivity{Phase::generating, 2, noon}.note()), "Generiert · 2 in der Warteschlange");
    EXPECT_EQ((LocalModelActivity{Phase::processingPrompt, 0, noon}.label()), "Liest Prompt");
}

TEST(LocalModelActivity, EqualityAndPhaseRawValues)
{
    using Phase = LocalModelActivity::Phase;
    const LocalModelActivity a{Phase::generating, 1, noon};
    EXPECT_EQ(a, (LocalModelActivity{Phase::generating, 1, noon}));
    EXPECT_NE(a, (LocalModelActivity{Phase::processingPrompt, 1, noon}));
    EXPECT_NE(a, (LocalModelActivity{Phase::generating, 2, noon}));
    EXPECT_NE(a, (LocalModelActivity{Phase::generating, 1, noon.addSecs(1)}));
    for (const Phase phase : allCases<Phase>())
        EXPECT_EQ(fromRaw<Phase>(toRaw(phase)), phase);
}

} // namespace LocalTokenLedgerTests
