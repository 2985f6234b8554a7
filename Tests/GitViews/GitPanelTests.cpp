/*
 * Drives the whole source control panel against a real repository: its header, the tab it shows
 * and its colours. A choice in the tab picker goes to the model, and the panel follows the model's
 * tab, so the tests may change it from either end. Parts that belong to one tab are null while
 * another is shown. The last test keeps one panel alive through a change from dark to light and
 * compares painted pixels.
 */
#include "GitViewsFixtures.h"

#include "ConsoleKit/Views/SidePanel.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "Git/Views/GitActivityCard.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitPanel.h"

#include <QScrollArea>

#include <gtest/gtest.h>

namespace GitPanelTests {

using namespace GitViewsFixtures;

TEST_F(CommitProject, ThePanelFramesTheTabsAndItsHeaderStaysUsableWhileBusy)
{
    int closed = 0;
    // The header's close button ends in this callback of the model, so replacing it with a counter
    // is enough to see the click arrive.
    panel.model->close = [&] { ++closed; };
    GitPanel gitPanel(*panel.model, ConsoleColors::preview(true), {}, environment(true));
    gitPanel.resize(360, 700);
    gitPanel.show();
    EXPECT_EQ(gitPanel.sidePanel()->title(), QStringLiteral("Source Control"));
    EXPECT_EQ(gitPanel.tabPicker()->trigger()->toolTip(), QStringLiteral("Select source control view"));
    ASSERT_TRUE(gitPanel.changesList());
    ASSERT_TRUE(gitPanel.commitArea());
    ASSERT_TRUE(gitPanel.divider());
    // Both positions are mapped into the panel's coordinates, as the two widgets may have
    // different parents and their own y values could not be compared.
    EXPECT_LT(gitPanel.changesList()->mapTo(&gitPanel, QPoint()).y(), gitPanel.commitArea()->mapTo(&gitPanel, QPoint()).y());
    EXPECT_DOUBLE_EQ(GitPanel::dividerOpacity(ChromePalette::lightPreview()), 0.126);
    EXPECT_DOUBLE_EQ(GitPanel::dividerOpacity(ChromePalette::settings()), 0.07);

    gitPanel.sidePanel()->closeButton()->click();
    EXPECT_EQ(closed, 1);

    // Choosing a tab selects it in the model, which the panel then shows.
    emit gitPanel.tabPicker()->selectionChanged(QStringLiteral("Branches"));
    // Read without running the event loop first: the model and the panel have to change within the
    // signal itself.
    EXPECT_EQ(panel.model->tab(), GitModel::Tab::branches);
    EXPECT_EQ(gitPanel.shownTab(), GitModel::Tab::branches);
    EXPECT_FALSE(gitPanel.changesList());
    ASSERT_TRUE(gitPanel.newBranchButton());

    // While a git action runs, the header and "New Branch" still respond.
    panel.model->stageAll();
    // The staging must still be running here, or the checks below would say nothing about a busy
    // panel.
    ASSERT_TRUE(panel.model->busy());
    EXPECT_TRUE(gitPanel.tabPicker()->isEnabled());
    EXPECT_TRUE(gitPanel.refreshButton()->isEnabled());
    EXPECT_TRUE(gitPanel.newBranchButton()->isEnabled());
    gitPanel.newBranchButton()->click();
    EXPECT_TRUE(panel.model->creatingBranch());
    EXPECT_EQ(panel.model->tab(), GitModel::Tab::branches) << "New Branch neither switches the tab";
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy(); }));

    panel.model->select(GitModel::Tab::worktrees);
    EXPECT_EQ(gitPanel.shownTab(), GitModel::Tab::worktrees);
    EXPECT_FALSE(gitPanel.newBranchButton());
    // Selecting the tab leads to a worktree load; the test waits for it before the panel goes
    // away.
    Testing::pumpUntil([&] { return panel.worktreeLoads > 0; });
}

TEST_F(CommitProject, TheBranchAndWorktreeTabsShowTheListsTheirPiecesMake)
{
    GitPanelPieces pieces;
    int made = 0;
    // Stands in for the real branch list and counts how often the panel asks for one.
    pieces.branchList = [&](GitModel &, const ConsoleColors &, const ViewEnvironment &) {
        ++made;
        auto *list = new QLabel(QStringLiteral("branches"));
        list->setObjectName(QStringLiteral("branchList"));
        return list;
    };
    GitPanel gitPanel(*panel.model, ConsoleColors::preview(false), pieces, environment());
    // The panel opens on the changes, so the branch list is not made until its tab is selected,
    // and then once.
    EXPECT_EQ(made, 0);
    panel.model->select(GitModel::Tab::branches);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(gitPanel.findChild<QLabel *>(QStringLiteral("branchList")));
    Testing::pumpUntil([&] { return panel.branchLoads > 0; });
}

} // namespace GitPanelTests

namespace GitPanelTests {

// The console switches between dark and light while the panel is shown: the heat map's empty
// days follow, as everything else of the panel does.
TEST_F(CommitProject, TheHeatMapFollowsALiveSwitchToLight)
{
    panel.model->setVisible(true);
    // The heat map is drawn from the activity, so this has to be loaded before the panel is built.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->activity().isEmpty() && !panel.model->busy(); }, 60s));
    Testing::drain();
    GitPanel gitPanel(*panel.model, ConsoleColors::preview(false), GitLists::pieces(), environment(false));
    gitPanel.resize(360, 700);
    gitPanel.show();
    Testing::drain();
    // Finds the card anew on each call, since the panel may replace it when the colours change.
    // Gives the fill of the first day without commits, or an invalid colour if there is none.
    const auto emptyDay = [&] {
        GitActivityCard *card = gitPanel.findChild<GitActivityCard *>();
        EXPECT_TRUE(card);
        if (!card)
            return QColor();
        for (const GitHeatMapLook::Square &square : card->heatMap().squares)
            if (square.day.count == 0)
                return square.fill;
        return QColor();
    };
    const ChromePalette dark = environment(false).chromePalette;
    const ChromePalette light = environment(true).chromePalette;
    EXPECT_EQ(emptyDay(), GitActivity::color(0, QColor(), dark));

    // Between the squares the card shows, not a fill of the map's own.
    const auto gapMatchesCard = [&] {
        GitActivityCard *card = gitPanel.findChild<GitActivityCard *>();
        QScrollArea *map = card->heatMapScroller();
        const QImage shot = card->grab().toImage();
        const QPoint origin = map->mapTo(card, QPoint());
        const double dpr = shot.devicePixelRatio();
        // The grabbed image is in device pixels while the positions are in widget points: at a
        // ratio of 2, x = 4 is read at pixel 8.
        const auto at = [&](QPointF p) { return shot.pixelColor(int(p.x() * dpr), int(p.y() * dpr)); };
        // Between the first two rows of squares, whatever the map is scrolled to.
        const QPointF gap = QPointF(origin) + QPointF(4, GitHeatMapLook::side + GitHeatMapLook::gap / 2);
        const QPointF beside = QPointF(origin) + QPointF(4, -4); // the card, just above the map
        // Comparing the names prints both colours when they differ; the returned result lets the
        // caller add which theme it was.
        EXPECT_EQ(at(gap).name(QColor::HexArgb), at(beside).name(QColor::HexArgb));
        return at(gap) == at(beside);
    };
    EXPECT_TRUE(gapMatchesCard()) << "dark";

    // The same panel gets both the console colours and the environment, whose palette the expected
    // fill is taken from. The event loop then runs before anything is read.
    gitPanel.setColors(ConsoleColors::preview(true));
    gitPanel.setEnvironment(environment(true));
    Testing::drain();
    EXPECT_EQ(emptyDay(), GitActivity::color(0, QColor(), light));
    EXPECT_TRUE(gapMatchesCard()) << "light";
}

} // namespace GitPanelTests
