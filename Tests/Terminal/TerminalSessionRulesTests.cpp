/*
 * Pins down the rules for terminal sessions that work on plain values: limits on creating them,
 * their ids, names and storage keys, the reading and writing of a saved layout, and what closing
 * or moving a session does to the order. Each test hands in values and compares what comes back,
 * so no terminal, store or fixture is needed.
 */
#include "Terminal/TerminalSessionRules.h"

#include <gtest/gtest.h>

namespace TerminalSessionRulesTests {

using namespace TerminalSessionRules;

TEST(TerminalSessionRules, TheProjectLimitComesBeforeTheTotalOne)
{
    // The first count is the project's, the second the total. 9 and 49 are the highest counts that
    // still allow another terminal.
    EXPECT_EQ(creationRefusal(9, 49), std::nullopt);
    EXPECT_EQ(creationRefusal(10, 10), QStringLiteral("Maximum terminal limit (10) reached for this project"));
    // Both limits are reached here, and the project's message is the one given.
    EXPECT_EQ(creationRefusal(10, 50), QStringLiteral("Maximum terminal limit (10) reached for this project"));
    EXPECT_EQ(creationRefusal(3, 50), QStringLiteral("Maximum terminal limit (50) reached"));
    EXPECT_EQ(creationRefusal(0, 0), std::nullopt);
    EXPECT_EQ(sessionId(12), QStringLiteral("term-12"));
}

TEST(TerminalSessionRules, NamesAreTrimmedAndABlankNameFallsBackToTheNumber)
{
    // A blank name becomes an absent one, which is the case displayName answers with the number.
    EXPECT_EQ(customName(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(customName(QStringLiteral(" \tBuild server\n\r")), QStringLiteral("Build server"));
    EXPECT_EQ(displayName(std::nullopt, 3), QStringLiteral("Terminal 3"));
    EXPECT_EQ(displayName(QStringLiteral("Logs"), 3), QStringLiteral("Logs"));
}

TEST(TerminalSessionRules, ProjectsWithoutAPathShareTheGlobalKey)
{
    EXPECT_EQ(projectKey(std::nullopt), QStringLiteral("__global__"));
    EXPECT_EQ(layoutKey(std::nullopt), QStringLiteral("quib.terminal.layout.__global__"));
    EXPECT_EQ(layoutKey(QStringLiteral("/home/ada/app")), QStringLiteral("quib.terminal.layout./home/ada/app"));
}

TEST(TerminalSessionRules, OnlyTheExactTextGridLoadsTheGrid)
{
    const auto entry = [](QVariantMap map) { return QVariant(map); };
    // A value of the wrong type counts as missing, so 3 and 4 give the default layout. The grid's
    // text is not checked, so "nonsense" comes through as stored, and "Grid" with a capital reads
    // as tabs.
    const struct
    {
        QVariant stored;
        Layout layout;
    } rows[] = {
        {QVariant(), {}},
        {QVariant(QStringLiteral("grid")), {}},
        {entry({{"viewMode", "grid"}}), {ViewMode::grid, QStringLiteral("2x2")}},
        {entry({{"viewMode", "Grid"}, {"gridLayout", "1x3"}}), {ViewMode::tabs, QStringLiteral("1x3")}},
        {entry({{"viewMode", 3}, {"gridLayout", 4}}), {}},
        {entry({{"viewMode", "tabs"}, {"gridLayout", "nonsense"}}), {ViewMode::tabs, QStringLiteral("nonsense")}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored.toString().toStdString());
        EXPECT_EQ(readLayout(row.stored), row.layout);
    }
    const Layout grid{ViewMode::grid, QStringLiteral("3x2")};
    EXPECT_EQ(layoutEntry(grid), (QVariantMap{{"viewMode", "grid"}, {"gridLayout", "3x2"}}));
    EXPECT_EQ(readLayout(layoutEntry(grid)), grid);
}

TEST(TerminalSessionRules, TheSuccessorOfAClosedSessionTakesItsPlaceOrTheLast)
{
    // The arguments are the closed index and the number of sessions left. Closing index 2 with 2
    // left goes past the end, so the last one, index 1, follows.
    EXPECT_EQ(successorAfterClose(0, 2), 0);
    EXPECT_EQ(successorAfterClose(2, 2), 1);
    EXPECT_EQ(successorAfterClose(1, 2), 1);
    EXPECT_EQ(successorAfterClose(0, 0), std::nullopt);
}

TEST(TerminalSessionRules, MovingClampsTheIndexAndPutsTheProjectAfterTheOthers)
{
    // Upper case: the current project; lower case: others.
    const auto visible = [](QChar c) { return c.isUpper(); };
    const QList<QChar> start{'A', 'x', 'B', 'y', 'C'};
    // The index counts among the current project's items with the moved one taken out. Moving B to
    // 0 leaves A and C, gives B, A, C, and puts x and y in front: xyBAC. For A, 99 is clamped to
    // 2, and for C, -5 to 0. B is already at 1, so nothing happens, not even the regrouping; a
    // hidden or unknown item changes nothing either.
    const struct
    {
        QChar item;
        qsizetype index;
        std::optional<QString> result; // absent: unchanged
    } rows[] = {
        {'A', 99, QStringLiteral("xyBCA")},
        {'C', -5, QStringLiteral("xyCAB")},
        {'B', 0, QStringLiteral("xyBAC")},
        {'B', 1, std::nullopt},
        {'x', 2, std::nullopt},
        {'Z', 0, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString(row.item).toStdString() + " to " + std::to_string(row.index));
        QList<QChar> all = start;
        // The return value says whether the list changed, and the next check confirms that a
        // refused move left the order alone.
        EXPECT_EQ(move(all, row.item, row.index, visible), row.result.has_value());
        EXPECT_EQ(QString(all.constData(), all.size()), row.result.value_or(QStringLiteral("AxByC")));
    }
}

} // namespace TerminalSessionRulesTests
