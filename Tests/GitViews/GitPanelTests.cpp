#include "GitViewsFixtures.h"

#include "Console/Views/SidePanel.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "Git/Views/GitPanel.h"

#include <gtest/gtest.h>

namespace GitPanelTests {

using namespace GitViewsFixtures;

TEST_F(CommitProject, ThePanelFramesTheTabsAndItsHeaderStaysUsableWhileBusy)
{
    int closed = 0;
    panel.model->close = [&] { ++closed; };
    GitPanel gitPanel(*panel.model, ConsoleColors::preview(true), {}, environment(true));
    gitPanel.resize(360, 700);
    gitPanel.show();
    EXPECT_EQ(gitPanel.sidePanel()->title(), QStringLiteral("Source Control"));
    EXPECT_EQ(gitPanel.tabPicker()->trigger()->toolTip(), QStringLiteral("Select source control view"));
    ASSERT_TRUE(gitPanel.changesList());
    ASSERT_TRUE(gitPanel.commitArea());
    ASSERT_TRUE(gitPanel.divider());
    EXPECT_LT(gitPanel.changesList()->mapTo(&gitPanel, QPoint()).y(), gitPanel.commitArea()->mapTo(&gitPanel, QPoint()).y());
    EXPECT_DOUBLE_EQ(GitPanel::dividerOpacity(ChromePalette::lightPreview()), 0.126);
    EXPECT_DOUBLE_EQ(GitPanel::dividerOpacity(ChromePalette::settings()), 0.07);

    gitPanel.sidePanel()->closeButton()->click();
    EXPECT_EQ(closed, 1);

    // Choosing a tab selects it in the model, which the panel then shows.
    emit gitPanel.tabPicker()->selectionChanged(QStringLiteral("Branches"));
    EXPECT_EQ(panel.model->tab(), GitModel::Tab::branches);
    EXPECT_EQ(gitPanel.shownTab(), GitModel::Tab::branches);
    EXPECT_FALSE(gitPanel.changesList());
    ASSERT_TRUE(gitPanel.newBranchButton());

    // While a git action runs, the header and "New Branch" still respond.
    panel.model->stageAll();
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
    Testing::pumpUntil([&] { return panel.worktreeLoads > 0; });
}

TEST_F(CommitProject, TheBranchAndWorktreeTabsShowTheListsTheirPiecesMake)
{
    GitPanelPieces pieces;
    int made = 0;
    pieces.branchList = [&](GitModel &, const ConsoleColors &, const ViewEnvironment &) {
        ++made;
        auto *list = new QLabel(QStringLiteral("branches"));
        list->setObjectName(QStringLiteral("branchList"));
        return list;
    };
    GitPanel gitPanel(*panel.model, ConsoleColors::preview(false), pieces, environment());
    EXPECT_EQ(made, 0);
    panel.model->select(GitModel::Tab::branches);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(gitPanel.findChild<QLabel *>(QStringLiteral("branchList")));
    Testing::pumpUntil([&] { return panel.branchLoads > 0; });
}

} // namespace GitPanelTests
