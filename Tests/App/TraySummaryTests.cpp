/*
 * Checks how summarise turns provider snapshots into tray entries with percentage, countdown,
 * weekly ring, label and detail text, plus the moment at which that text next changes. Tests build
 * snapshots with the TrayTesting helpers, whose reset arguments are seconds from the shared `now`,
 * and compare finished strings, so wording and rounding are part of the contract. Many tests are
 * tables: a row sets one condition and its expected output, and SCOPED_TRACE names the row in a
 * failure. The entry text and `nextChange` are tested together because both depend on the whole
 * minutes left.
 */
#include "App/TraySummary.h"
#include "TestSupport/AppLanguageScope.h"
#include "TrayTesting.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace TraySummaryTests {

using namespace TrayTesting;

namespace {
// Reduces a summary to its entry ids, so that one list comparison checks both which readings were
// kept and their order.
QStringList ids(const TraySummary &summary)
{
    QStringList list;
    for (const TraySummary::Entry &entry : summary.entries)
        list << entry.id;
    return list;
}

// Builds an ordinary reading and then replaces its status. `since` is the time from which the age
// in the detail text is counted, so `now` minus 300 s reads as "5 min ago".
ProviderSnapshot staleReading(const QString &id, QList<LimitWindow> windows, const QDateTime &since)
{
    ProviderSnapshot snapshot = reading(id, std::move(windows));
    snapshot.status = ProviderStatus::stale(since);
    return snapshot;
}
}

TEST(TraySummary, LimitsOffShowNothingWhateverTheReadings)
{
    // The reading has a five-hour window and its id is in the chosen set, so the false flag is the
    // one thing that can empty the summary.
    const TraySummary summary =
        summarise({reading("claude", {fiveHour(0.4, 600)})}, TrayLimits{false, QSet<QString>{"claude"}});
    EXPECT_TRUE(summary.entries.isEmpty());
    EXPECT_FALSE(summary.nextChange);
    // Equality with a default summary means that turning limits off leaves no trace in any field
    // that the comparison covers.
    EXPECT_EQ(summary, TraySummary{});
}

TEST(TraySummary, KeepsTheFirstFourChosenReadingsInSnapshotOrder)
{
    // Five readings are chosen and four are kept, so "kiro", the last snapshot, drops out. A QSet
    // has no order of its own, so the expected order can come only from the snapshot list.
    QList<ProviderSnapshot> snapshots;
    QSet<QString> chosen;
    for (const char *id : {"kimi", "glm", "claude", "minimax", "kiro"}) {
        snapshots << reading(id, {fiveHour(0.1, 3600)}, ProviderGlyph::kimi);
        chosen << id;
    }
    EXPECT_EQ(ids(summarise(snapshots, on(chosen))), QStringList({"kimi", "glm", "claude", "minimax"}));
}

TEST(TraySummary, WhichReadingsQualify)
{
    // The local runtime has a five-hour window and is named in the explicit choice below, yet is
    // expected in no row: its kind excludes it whatever its windows.
    ProviderSnapshot engine = reading("ollama-local", {fiveHour(0.2, 600)}, ProviderGlyph::ollamaLocal);
    engine.kind = ProviderKind::localRuntime;
    const QList<ProviderSnapshot> snapshots{
        reading("glm", {weekly(0.3, 86400)}, ProviderGlyph::glm),       // chosen, no five-hour window
        reading("codex", {weekly(0.3, 86400)}, ProviderGlyph::openai),  // a default provider without one
        reading("kimi", {fiveHour(0.5, 600)}, ProviderGlyph::kimi),     // five-hour, not a default provider
        reading("claude-work", {fiveHour(0.6, 600)}),
        engine,
    };

    struct Row { const char *name; TrayLimits limits; QStringList expected; };
    // No choice and an empty choice differ: the first falls back to the default providers, the
    // second shows nothing. In the explicit row "glm" is dropped for lack of a five-hour window,
    // while "codex", also without one, stays because it is a default provider.
    const Row rows[] = {
        {"default choice: only the default providers", on(), {"codex", "claude-work"}},
        {"explicit choice", on(QSet<QString>{"glm", "codex", "kimi", "ollama-local"}), {"codex", "kimi"}},
        {"empty choice", on(QSet<QString>{}), {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids(summarise(snapshots, row.limits)), row.expected);
    }

    // "codex" comes first because "glm", ahead of it in the list, does not qualify. With no
    // five-hour window it keeps its place but shows dashes, and its weekly 0.3 does not stand in
    // for the missing percentage.
    const TraySummary::Entry codex = summarise(snapshots).entries.first();
    EXPECT_EQ(codex.percent, "—");
    EXPECT_EQ(codex.countdown, "—");
    EXPECT_FALSE(codex.weeklyFraction);
}

TEST(TraySummary, ProfileLabelsOnlyWhereMarksAreShared)
{
    // Collects the labels as optionals, so that a missing label stays distinct from an empty one.
    const auto labels = [](const QList<ProviderSnapshot> &snapshots) {
        QList<std::optional<QString>> list;
        for (const TraySummary::Entry &entry : summarise(snapshots).entries)
            list << entry.label;
        return list;
    };
    const ProviderSnapshot claude = reading("claude", {fiveHour(0.1, 600)});
    const ProviderSnapshot work = reading("claude-work", {fiveHour(0.2, 600)});
    // Nothing follows the hyphen in this id, so there is no text for a label, and the entry must
    // have none rather than an empty string.
    const ProviderSnapshot bare = reading("claude-", {fiveHour(0.3, 600)});
    const ProviderSnapshot codex = reading("codex", {fiveHour(0.1, 600)}, ProviderGlyph::openai);
    const ProviderSnapshot personal = reading("codex-personal", {fiveHour(0.1, 600)}, ProviderGlyph::openai);
    const QSet<QString> kimis{"kimi", "kimi-two"};

    using Labels = QList<std::optional<QString>>;
    // The label is the part of the id after the provider's name, given only when another entry has
    // the same mark. So "claude-work" is "work" beside "claude" but unlabelled alone, and plain
    // "claude" has no suffix to show.
    EXPECT_EQ(labels({claude, work}), Labels({std::nullopt, QString("work")}));
    EXPECT_EQ(labels({work}), Labels({std::nullopt}));
    EXPECT_EQ(labels({claude, bare}), Labels({std::nullopt, std::nullopt}));
    EXPECT_EQ(labels({claude, codex, personal}), Labels({std::nullopt, std::nullopt, QString("personal")}));
    // Two providers of another family that share a mark get no labels.
    const TraySummary shared = summarise({reading("kimi", {fiveHour(0.1, 600)}, ProviderGlyph::kimi),
                                                reading("kimi-two", {fiveHour(0.1, 600)}, ProviderGlyph::kimi)},
                                               on(kimis));
    // Stops the test here if an entry is missing, since at(1) below needs two entries.
    ASSERT_EQ(shared.entries.size(), 2);
    EXPECT_FALSE(shared.entries.at(0).label);
    EXPECT_FALSE(shared.entries.at(1).label);
}

TEST(TraySummary, PercentAndCountdownOfTheFiveHourWindow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Row { const char *name; LimitWindow window; const char *percent; const char *countdown; };
    // Countdowns drop spare seconds and pad the minutes: 7530 s is 2 h, 5 min and 30 s, shown as
    // "2h 05m". A used share of 0.004 is 0.4%, shown as "<1%" so that it does not look like zero.
    // An unusable share blanks the percentage alone, but a reset at or before `now` blanks both,
    // because the percentage belongs to a window that has ended.
    const Row rows[] = {
        {"plain", fiveHour(0.42, 2 * 3600 + 5 * 60 + 30), "42%", "2h 05m"},
        {"not capped at a hundred", fiveHour(1.2, 600), "120%", "10m"},
        {"just above zero", fiveHour(0.004, 600), "<1%", "10m"},
        {"not a number, countdown still shown", fiveHour(nan, 600), "—", "10m"},
        {"infinite", fiveHour(infinity, 600), "—", "10m"},
        {"no used share", fiveHour(std::nullopt, 600), "—", "10m"},
        {"under a minute", fiveHour(0.5, 30), "50%", "<1m"},
        {"no reset time", fiveHour(0.5), "50%", "—"},
        {"reset now: over", fiveHour(0.9, 0), "—", "—"},
        {"reset passed: over", fiveHour(0.9, -120), "—", "—"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TraySummary summary = summarise({reading("claude", {row.window})});
        ASSERT_EQ(summary.entries.size(), 1);
        EXPECT_EQ(summary.entries.first().percent, row.percent);
        EXPECT_EQ(summary.entries.first().countdown, row.countdown);
    }
}

TEST(TraySummary, NextChangeIsTheNextWholeMinuteDrop)
{
    struct Row { const char *name; QList<std::optional<double>> resets; std::optional<double> expected; };
    // The change falls when the whole minutes left next drop: 125 s shows two minutes until 120 s
    // remain, hence 5. Under a minute there is no further drop, so the reset itself counts. At
    // exactly 120 s the answer is 0, not 60. With several readings the smallest wait wins: 40, 5
    // and 59 give 5.
    const Row rows[] = {
        {"125 s ahead", {125}, 5},
        {"30 s ahead: the reset itself", {30}, 30},
        {"59.5 s ahead: the reset itself", {59.5}, 59.5},
        {"exactly two minutes ahead: the drop is now", {120}, 0},
        {"the earliest of several", {3600 + 40, 125, 7200 + 59}, 5},
        {"reset now gives nothing", {0}, std::nullopt},
        {"reset passed gives nothing", {-30}, std::nullopt},
        {"no reset times", {std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QList<ProviderSnapshot> snapshots;
        int index = 0;
        // Gives the readings distinct ids: "claude", "claude-2", "claude-3". The increment is
        // complete before either branch of the conditional runs, so the second reading already
        // sees 2.
        for (const std::optional<double> &reset : row.resets)
            snapshots << reading(index++ == 0 ? QString("claude") : QString("claude-%1").arg(index), {fiveHour(0.3, reset)});
        const TraySummary summary = summarise(snapshots);
        if (row.expected)
            EXPECT_EQ(summary.nextChange, later(*row.expected));
        else
            EXPECT_FALSE(summary.nextChange);
    }
}

TEST(TraySummary, OnlyShownReadingsGiveANextChange)
{
    // The fifth chosen reading is dropped, and so is its earlier minute change.
    QList<ProviderSnapshot> snapshots;
    // Each of these four is 3630 s from its reset, so its minute drops after 30 s. The fifth, at
    // 125 s, would change after 5 s, and a result of later(5) would mean that a hidden reading
    // still counted.
    for (int index = 0; index < 4; ++index)
        snapshots << reading(QString("claude-p%1").arg(index), {fiveHour(0.1, 3600 + 30)});
    snapshots << reading("claude", {fiveHour(0.1, 125)});
    EXPECT_EQ(summarise(snapshots).nextChange, later(30));
}

TEST(TraySummary, DetailLines)
{
    // The weekly window is present but does not appear in the text, because the weekly ring was
    // not asked for. The share left is the complement of the used one: 42% and 58%.
    const ProviderSnapshot plain = reading("claude", {fiveHour(0.42, 2 * 3600 + 5 * 60), weekly(0.1, 86400)});
    EXPECT_EQ(summarise({plain}).entries.first().detail, "Claude — Session: 42% Used · 58% left · 2h 05m");

    // Once the reset time is reached, "Resetting…" replaces the percentages as well as the
    // countdown, as 90% would describe the window that has ended.
    const ProviderSnapshot over = reading("claude", {fiveHour(0.9, 0)});
    EXPECT_EQ(summarise({over}).entries.first().detail, "Claude — Session: Resetting…");

    // Without a reset time the countdown part is left out of the line, with no dash or trailing
    // separator, although the entry's own countdown is a dash in that case.
    const ProviderSnapshot noReset = reading("claude", {fiveHour(0.2)});
    EXPECT_EQ(summarise({noReset}).entries.first().detail, "Claude — Session: 20% Used · 80% left");

    // A stale reading with a weekly ring: window, countdown, age, then the weekly limit.
    const ProviderSnapshot stale =
        staleReading("claude", {fiveHour(0.42, 2 * 3600 + 5 * 60), weekly(0.1, 86400)}, now.addSecs(-300));
    EXPECT_EQ(summarise({stale}, on(), true).entries.first().detail,
              "Claude — Session: 42% Used · 58% left · 2h 05m · 5 min ago · Weekly Limit: 10% Used · 90% left");

    // Without a five-hour window: the headline window's line, else the status, else "No reading".
    ProviderSnapshot waiting = reading("codex", {});
    EXPECT_EQ(summarise({waiting}).entries.first().detail, "codex — Waiting for the first reading…");
    ProviderSnapshot failed = reading("codex", {});
    failed.status = ProviderStatus::error("timed out");
    EXPECT_EQ(summarise({failed}).entries.first().detail, "codex — Couldn't read usage — timed out");
    // This window has an amount left but no used share, so its line gives the plain amount and no
    // percentages.
    LimitWindow credits;
    credits.id = "credits";
    credits.label = "Credits";
    credits.remaining = 120;
    EXPECT_EQ(summarise({reading("codex", {credits})}).entries.first().detail, "codex — Credits: 120 left");
}

TEST(TraySummary, WeeklyRing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row { const char *name; bool flag; std::optional<LimitWindow> week; std::optional<double> expected; };
    // Zero is a real value and gives an empty ring, while a missing, negative or non-numeric share
    // gives none. Values above 1 pass through unchanged, so code that draws the ring must cope
    // with 1.3. A weekly window whose reset has come counts as absent.
    const Row rows[] = {
        {"flag off", false, weekly(0.3, 86400), std::nullopt},
        {"flag on", true, weekly(0.3, 86400), 0.3},
        {"zero", true, weekly(0, 86400), 0.0},
        {"not capped", true, weekly(1.3, 86400), 1.3},
        {"negative", true, weekly(-0.1, 86400), std::nullopt},
        {"not a number", true, weekly(nan, 86400), std::nullopt},
        {"no used share", true, weekly(std::nullopt, 86400), std::nullopt},
        {"reset passed", true, weekly(0.3, 0), std::nullopt},
        {"no weekly window", true, std::nullopt, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QList<LimitWindow> windows{fiveHour(0.4, 600)};
        if (row.week)
            windows << *row.week;
        const TraySummary::Entry entry = summarise({reading("claude", windows)}, on(), row.flag).entries.first();
        EXPECT_EQ(entry.weeklyFraction, row.expected);
        // The ring and its words go together: the detail names the weekly limit exactly when the
        // entry has a fraction.
        EXPECT_EQ(entry.detail.contains("Weekly Limit"), row.expected.has_value());
    }

    // The weekly window counts even when it is also the headline.
    ProviderSnapshot headline = reading("claude", {weekly(0.7, 86400)});
    headline.headlineID = "seven_day";
    EXPECT_EQ(summarise({headline}, on(), true).entries.first().weeklyFraction, 0.7);
}

TEST(TraySummary, StaleMarkAndAge)
{
    const QDateTime fiveMinutesAgo = now.addSecs(-300);
    struct Row { const char *name; ProviderSnapshot snapshot; bool weeklyRing; bool stale; bool ageShown; };
    // The mark and the age follow different rules. The mark needs something that can be out of
    // date, a percentage or a ring; a countdown alone, as in the second row, is not enough. The
    // age needs a five-hour window and a real time, so the distant past gives a mark without an
    // age.
    const Row rows[] = {
        {"stale with a percentage", staleReading("claude", {fiveHour(0.3, 600)}, fiveMinutesAgo), false, true, true},
        {"stale, nothing to show", staleReading("claude", {fiveHour(std::nullopt, 600)}, fiveMinutesAgo), false, false, true},
        {"stale, only a ring", staleReading("claude", {fiveHour(std::nullopt, 600), weekly(0.2, 86400)}, fiveMinutesAgo),
         true, true, true},
        {"placeholder", staleReading("claude", {fiveHour(0.3, 600)}, ProviderStatus::distantPast()), false, true, false},
        {"placeholder without windows", staleReading("claude", {}, fiveMinutesAgo), false, false, false},
        {"fresh", reading("claude", {fiveHour(0.3, 600)}), false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const TraySummary::Entry entry = summarise({row.snapshot}, on(), row.weeklyRing).entries.first();
        EXPECT_EQ(entry.isStale, row.stale);
        EXPECT_EQ(entry.detail.contains(" · 5 min ago"), row.ageShown) << entry.detail.toStdString();
        // Where no age is expected, this also rejects any other "ago" wording, such as a huge age
        // counted from the distant past, which the exact "5 min ago" check would miss.
        EXPECT_FALSE(entry.detail.contains("ago") && !row.ageShown);
    }
}

TEST(TraySummary, FormatChangesOnlyTheHeadlineLineOfReadingsWithoutAFiveHourWindow)
{
    // With no five-hour window, the detail falls back to the headline window's line, which words
    // its reset time by the chosen format. Three days ahead is far enough for the two formats to
    // differ.
    const ProviderSnapshot codex = reading("codex", {weekly(0.3, 3 * 86400)}, ProviderGlyph::openai);
    const TraySummary automatic = summarise({codex}, on(), false, ResetTimeFormat::automatic);
    const TraySummary remaining = summarise({codex}, on(), false, ResetTimeFormat::remaining);
    EXPECT_NE(automatic, remaining);
    EXPECT_EQ(remaining.entries.first().detail, "codex — Weekly: 30% Used · 70% left · Resets in 3 Days 0h");

    // A five-hour reading uses the short countdown, which ignores the format, so the whole
    // summaries must be equal.
    const ProviderSnapshot claude = reading("claude", {fiveHour(0.3, 600)});
    EXPECT_EQ(summarise({claude}, on(), false, ResetTimeFormat::automatic),
              summarise({claude}, on(), false, ResetTimeFormat::remaining));
}

TEST(TraySummary, EqualityFollowsWhatIsShown)
{
    // 640 s is ten whole minutes and 40 s. At 0 s and at 20 s the countdown is "10m" and the next
    // change is the same absolute time, 40 s after `now`, so the summaries are equal.
    const QList<ProviderSnapshot> snapshots{reading("claude", {fiveHour(0.3, 600 + 40)})};
    // Within the same minute nothing visible changes.
    EXPECT_EQ(summarise(snapshots, on(), false, ResetTimeFormat::automatic, now),
              summarise(snapshots, on(), false, ResetTimeFormat::automatic, later(20)));
    // Past the next change the countdown (and the next change) move on.
    const TraySummary after = summarise(snapshots, on(), false, ResetTimeFormat::automatic, later(41));
    EXPECT_NE(summarise(snapshots), after);
    EXPECT_EQ(after.entries.first().countdown, "9m");
    // After 41 s, 599 s remain, shown as "9m". The next drop comes when 540 s remain, which is 640
    // - 540 = 100 s after `now`.
    EXPECT_EQ(after.nextChange, later(600 + 40 - 540));
}

TEST(TraySummary, WindowLine)
{
    // At twelve minutes both formats give the same words, so this pair fixes the shared wording
    // for short waits.
    LimitWindow window = fiveHour(0.25, 12 * 60);
    EXPECT_EQ(TraySummary::windowLine(window, now, ResetTimeFormat::automatic),
              "Session: 25% Used · 75% left · Resets in 12 min");
    EXPECT_EQ(TraySummary::windowLine(window, now, ResetTimeFormat::remaining),
              "Session: 25% Used · 75% left · Resets in 12 min");
    window.resetsAt.reset();
    EXPECT_EQ(TraySummary::windowLine(window, now, ResetTimeFormat::automatic), "Session: 25% Used · 75% left");
    // Here a reset that is due replaces only the reset phrase and the percentages stay, unlike an
    // entry's detail, which then shows "Resetting…" alone.
    window.resetsAt = now;
    EXPECT_EQ(TraySummary::windowLine(window, now, ResetTimeFormat::automatic),
              "Session: 25% Used · 75% left · Resetting…");
}

TEST(TraySummary, WordsTheReadingsInTheApplicationLanguage)
{
    struct Row { const char *language; const char *countdown; const char *detail; const char *over; };
    // The German and French percentages have a non-breaking space (U+00A0) before the sign. It
    // looks like an ordinary space in a failure message but does not compare equal to one.
    const Row rows[] = {
        {"de", "2 h 05 min",
         "Claude — Session: 42\u00A0% genutzt · 58\u00A0% übrig · 2 h 05 min · vor 5 Min. · Wochenlimit: 10\u00A0% genutzt · "
         "90\u00A0% übrig",
         "Claude — Session: Wird zurückgesetzt…"},
        {"fr", "2 h 05 min",
         "Claude — Session: 42\u00A0% utilisés · 58\u00A0% restants · 2 h 05 min · il y a 5 min · Limite hebdomadaire: "
         "10\u00A0% utilisés · 90\u00A0% restants",
         "Claude — Session: Réinitialisation…"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.language);
        // Must come before summarise, which puts finished words into the entry. Being local to the
        // loop body, it lasts for all the checks of its row and ends before the next language
        // starts.
        Testing::AppLanguageScope language(row.language);
        const ProviderSnapshot stale =
            staleReading("claude", {fiveHour(0.42, 2 * 3600 + 5 * 60), weekly(0.1, 86400)}, now.addSecs(-300));
        const TraySummary::Entry entry = summarise({stale}, on(), true).entries.first();
        EXPECT_EQ(entry.countdown, row.countdown);
        EXPECT_EQ(entry.detail, QString::fromUtf8(row.detail));
        EXPECT_EQ(summarise({reading("claude", {fiveHour(0.4, 0)})}).entries.first().detail, QString::fromUtf8(row.over));
        // 30 s is under a minute, and both languages share the form "<1 min", so the expected text
        // is fixed here instead of being a column in the table.
        EXPECT_EQ(summarise({reading("claude", {fiveHour(0.4, 30)})}).entries.first().countdown,
                  QString("<1 min"));
    }
}

} // namespace TraySummaryTests
