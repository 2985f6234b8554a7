/*
 * Builds a repository whose file, folder, commit and branch names contain HTML-like tags, then
 * reads the rows' tooltips the way the tooltip label shows them. Qt guesses whether a tooltip is
 * rich text, and a name taken for markup would lose its tags, so the expected strings equal the
 * names as typed.
 */
#include "GitViewsFixtures.h"

#include "DesignSystem/Views/ChromeRow.h"
#include "Git/Views/GitLists.h"

#include <QDir>

#include <gtest/gtest.h>

namespace GitTooltipsTests {

using namespace GitViewsFixtures;

// Names that look like markup show as typed in every tooltip of the rows.
TEST(GitTooltips, OutsideNamesShowAsPlainText)
{
    Home home;
    Repository project{home, QStringLiteral("project")};
    project.write(QStringLiteral("seed.txt"), "s\n");
    project.commitAll(QStringLiteral("<i>tilted</i> & <b>bold"));
    // The branch is made after the commit because git needs one to point it at. It therefore
    // shares that commit's subject, which its tooltip shows further down.
    project.git(list({"branch", "<b>side"}));
    QDir().mkpath(project.file(QStringLiteral("<i>dir")));
    project.write(QStringLiteral("<i>dir/<b>bold.txt"), "x\n");
    Panel panel;
    panel.open(project.root);
    GitChangesList changes(*panel.model, ConsoleColors::preview(false), {}, environment());
    GitFileRow *file = row(&changes, QStringLiteral("<i>dir/<b>bold.txt"), GitFile::Section::untracked);
    ASSERT_TRUE(file);
    EXPECT_EQ(shownTip(file), QStringLiteral("<i>dir/<b>bold.txt"));
    ASSERT_TRUE(file->captionView());
    EXPECT_EQ(shownTip(file->captionView()), QStringLiteral("<i>dir/"));
    const QList<GitCommitRow *> commits = changes.findChildren<GitCommitRow *>();
    ASSERT_EQ(commits.size(), 1);
    // Parts without a tooltip are skipped, which leaves the subject and the revert action.
    QStringList commitTips;
    for (QWidget *part : commits[0]->findChildren<QWidget *>())
        if (!part->toolTip().isEmpty())
            commitTips << shownTip(part);
    EXPECT_EQ(commitTips, QStringList({"<i>tilted</i> & <b>bold", "Revert this commit"}));

    GitBranchList branches(*panel.model, ConsoleColors::preview(false), environment());
    const Async::SharedTask<void> load = panel.model->loadBranches();
    // The branches load asynchronously, so their rows are waited for before they are read.
    ASSERT_TRUE(Testing::pumpUntil([&] { return branches.rows().size() == 2; }));
    QStringList branchTips;
    for (ChromeRow *branch : branches.rows())
        branchTips << branch->title() + QStringLiteral(": ") + shownTip(branch);
    EXPECT_EQ(branchTips, QStringList({"<b>side: <i>tilted</i> & <b>bold", "main: Current branch"}));
}

} // namespace GitTooltipsTests
