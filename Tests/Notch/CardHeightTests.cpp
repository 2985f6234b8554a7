/*
 * Checks the height arithmetic of a card, first for its usage windows and then for its header.
 * Windows are split into runs of neighbours with the same group, and the total must match a sum of
 * spacings, boxes and rows built by hand from the same metrics. The second half follows the header
 * note from a snapshot's status, or from a local model's activity, into the full card height.
 */
#include "Notch/CardHeight.h"
#include "TestSupport/AppLanguageScope.h"

#include "NotchTesting.h"

#include <gtest/gtest.h>

namespace CardHeightTests {

using NotchTesting::L;
using NotchTesting::T;

namespace {
// Makes one window per entry with ids w0, w1 and so on by position, so a run's id tells which
// window it started with. An empty entry leaves its window outside any group.
QList<LimitWindow> grouped(const QList<std::optional<QString>> &groups)
{
    QList<LimitWindow> windows;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        LimitWindow window;
        window.id = QStringLiteral("w%1").arg(i);
        window.usedFraction = 0.3;
        window.group = groups[i];
        windows.append(window);
    }
    return windows;
}
}

TEST(CardHeight, RunsOfGroupsAreCountedAsTheyAreLaidOut)
{
    const NotchLayout layout(NotchTesting::metrics());
    const double row = 2 * L + 6.317948717948719 + 3.948717948717949 + 6.694017094017094;
    const double gap = 7.521367521367521, first = 7.897435897435898, later = 10.52991452991453;
    const double box = L + 4.512820512820513 + 2 * 6.017094017094017;
    const std::optional<QString> none, a = QString("A"), b = QString("B");

    ProviderSnapshot x = NotchTesting::reading("claude", {});
    x.windows = grouped({none, none, a, a, none, b});
    const QList<CardHeight::WindowGroup> runs = CardHeight::windowGroups(x.windows);
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].id, "w0");
    EXPECT_EQ(runs[1].title, a);
    EXPECT_EQ(runs[1].windows.size(), 2);
    EXPECT_EQ(runs[2].id, "w4");
    // Six rows in four runs. Both boxes follow other rows, so each opens with later, while the
    // loose window w4 after box A is joined by the plain gap. The closing 3.0085470085470085 is
    // added once per card, not once per box.
    EXPECT_NEAR(CardHeight::windowsHeight(layout, x),
                first + row + gap + row + later + box + row + gap + row + gap + row + later + box + row + 3.0085470085470085,
                1e-9);

    // The same name after another group is a box of its own.
    x.windows = grouped({a, b, a});
    EXPECT_EQ(CardHeight::windowGroups(x.windows).size(), 3);
    // A box at the very top opens with first instead of later.
    EXPECT_NEAR(CardHeight::windowsHeight(layout, x),
                first + box + row + 2 * (later + box + row) + 3.0085470085470085, 1e-9);

    x.windows = grouped({none, none, none});
    EXPECT_NEAR(CardHeight::windowsHeight(layout, x), first + 3 * row + 2 * gap, 1e-9);
}

TEST(CardHeight, TheNoteUnderTheTitleTakesALine)
{
    Testing::AppLanguageScope english("en");
    const NotchLayout layout(NotchTesting::metrics());
    const QDateTime now = NotchTesting::utc("2026-03-02T10:00:00Z");
    ProviderSnapshot x = NotchTesting::reading("claude", {0.2});
    x.status = ProviderStatus::stale(now.addSecs(-600));
    EXPECT_EQ(CardHeight::headerNote(x, std::nullopt, now), "10 min ago");
    const double stale = CardHeight::of(layout, x, std::nullopt, now, 4, true);
    // A stale status dated distantPast has no age to show, so the same card without its note
    // becomes the baseline.
    x.status = ProviderStatus::stale(ProviderStatus::distantPast());
    EXPECT_EQ(CardHeight::headerNote(x, std::nullopt, now), std::nullopt);
    // The header never gets lower than 17.299145299145298, so the note adds the whole of L only
    // when T alone already reaches that minimum.
    EXPECT_NEAR(stale - CardHeight::of(layout, x, std::nullopt, now, 4, true), std::max(T + L, 17.299145299145298) - std::max(T, 17.299145299145298),
                1e-9);

    // A local model at work shows its activity as the note.
    ProviderSnapshot local = NotchTesting::engine("ollama", {"qwen2.5:7b"}).notchSnapshots().first();
    AgentSession busy;
    busy.id = "ollama.1";
    busy.name = "Answering";
    busy.state = AgentSession::State::busy;
    const auto working = ActivitySummary::make({busy});
    EXPECT_EQ(CardHeight::localActivityNote(local, working), "Answering");
    EXPECT_EQ(CardHeight::headerNote(local, CardHeight::localActivityNote(local, working), now), "Answering");
    // A working summary that brings no session name falls back to a fixed word.
    const auto thinking = ActivitySummary{ActivitySummary::State::working, {}, 0, std::nullopt};
    EXPECT_EQ(CardHeight::localActivityNote(local, thinking), "Thinking");
    // Waiting does not count as work, so there is no note at all, not even the fallback.
    busy.state = AgentSession::State::waiting;
    EXPECT_EQ(CardHeight::localActivityNote(local, ActivitySummary::make({busy})), std::nullopt);
}

} // namespace CardHeightTests
