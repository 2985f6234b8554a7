/*
 * Checks the branch and worktree lists of the git panel in two layers. The rules that pick
 * content, tooltips, captions and drag data are plain functions, tested with hand-made values and
 * no window. The views are then built over a model of a real repository with a remote; tests load
 * a list, click rows or buttons, and compare the view with the model, the repository and the
 * questions asked. Some tests create the view before the load to see it wait, others load first.
 */
#include "Git/Views/GitLists.h"
#include "Git/Views/GitActivityCard.h"

#include "../Git/GitModelPanel.h"
#include "GitViewsFixtures.h"

#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"

#include <QCursor>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace GitListsTests {

using namespace GitModelPanel;

// Builds a branch with a fixed short hash and a date two days back. The message is empty by
// default, which is the case where the tooltip has no subject to show.
GitBranch branch(const char *name, bool remote = false, const char *message = "")
{
    return GitBranch{QString::fromUtf8(name), remote, QStringLiteral("abc1234"), QDateTime::currentDateTime().addDays(-2),
                     QString::fromUtf8(message)};
}

QStringList names(const QList<GitBranch> &branches)
{
    QStringList result;
    for (const GitBranch &b : branches)
        result << b.name;
    return result;
}

TEST(GitBranchContent, TheFirstCaseThatHoldsDecidesWhatTheListShows)
{
    using Kind = GitLists::BranchContent::Kind;
    // Local and remote branches are interleaved, so the checks below show that splitting them
    // keeps the order within each group.
    const QList<GitBranch> mixed{branch("origin/main", true), branch("main"), branch("origin/dev", true), branch("dev")};
    const QString failure = QStringLiteral("Not a git repository");

    // An error hides even a list the model still holds.
    EXPECT_EQ(GitLists::branchContent(failure, mixed, true).kind, Kind::error);
    EXPECT_EQ(GitLists::branchContent(failure, mixed, true).error, failure);
    // With no error and no branches, the loaded flag decides between loading and empty.
    EXPECT_EQ(GitLists::branchContent(std::nullopt, {}, false).kind, Kind::loading);
    EXPECT_EQ(GitLists::branchContent(std::nullopt, {}, true).kind, Kind::empty);

    // The flag is false here, yet the branches are shown: a list already held wins over a load not
    // yet finished.
    const GitLists::BranchContent both = GitLists::branchContent(std::nullopt, mixed, false);
    EXPECT_EQ(both.kind, Kind::sections);
    EXPECT_EQ(names(both.local), (QStringList{QStringLiteral("main"), QStringLiteral("dev")}));
    EXPECT_EQ(names(both.remote), (QStringList{QStringLiteral("origin/main"), QStringLiteral("origin/dev")}));
    EXPECT_TRUE(both.showsRemote);

    // Only remote branches: the local section stands without rows.
    const GitLists::BranchContent remoteOnly =
        GitLists::branchContent(std::nullopt, {branch("origin/main", true)}, true);
    EXPECT_TRUE(remoteOnly.local.isEmpty());
    EXPECT_TRUE(remoteOnly.showsRemote);
    // With no remote branch the remote section is left out, whereas the local one stays even when
    // empty.
    EXPECT_FALSE(GitLists::branchContent(std::nullopt, {branch("main")}, true).showsRemote);
}

TEST(GitWorktreeContent, RowsComeBeforeTheLoadedFlag)
{
    using Content = GitLists::WorktreeContent;
    // The same order as for branches: error first, then rows, and the loaded flag only when there
    // are no rows.
    const QList<GitWorktree> one{GitWorktree{QStringLiteral("/work/project"), std::nullopt, QStringLiteral("main"), true}};
    EXPECT_EQ(GitLists::worktreeContent(QStringLiteral("failed"), one, true), Content::error);
    EXPECT_EQ(GitLists::worktreeContent(std::nullopt, one, false), Content::rows);
    EXPECT_EQ(GitLists::worktreeContent(std::nullopt, {}, true), Content::empty);
    EXPECT_EQ(GitLists::worktreeContent(std::nullopt, {}, false), Content::loading);
}

TEST(GitBranchRowRules, TooltipAndDeleteFollowTheCurrentBranchAndTheKind)
{
    const QString current = QStringLiteral("main");
    // The tooltip takes the first that applies: "Current branch", the commit subject, then "Switch
    // to" with the name. So main hides its subject, while dev without one gets "Switch to dev".
    // Delete is offered when a branch is neither current nor remote, which is why origin/main has
    // no delete although it is not the current branch.
    const struct
    {
        GitBranch branch;
        const char *help;
        bool deletes;
    } cases[] = {
        {branch("main", false, "subject"), "Current branch", false},
        {branch("dev", false, "Add the parser"), "Add the parser", true},
        {branch("dev"), "Switch to dev", true},
        {branch("origin/main", true), "Switch to origin/main", false},
        {branch("origin/dev", true, "Fix"), "Fix", false},
        // Names are compared exactly.
        {branch("Main"), "Switch to Main", true},
    };
    for (const auto &c : cases) {
        // Names the branch in a failure message, as all cases share the same two checks.
        SCOPED_TRACE(c.branch.id().toStdString());
        EXPECT_EQ(GitLists::branchHelp(c.branch, current), QString::fromUtf8(c.help));
        EXPECT_EQ(GitLists::offersDelete(c.branch, current), c.deletes);
    }
    // The age is passed in as finished text, so the caption does not depend on the clock. Two
    // spaces separate it from the hash.
    EXPECT_EQ(GitLists::branchCaption(branch("dev"), QStringLiteral("2 days ago")), QStringLiteral("abc1234  2 days ago"));
}

TEST(GitWorktreeRules, NameBranchAndDragOfAWorktree)
{
    // A detached worktree has a commit but no branch, so the branch label falls back to
    // "detached".
    const GitWorktree detached{QStringLiteral("/home/me/trees/fix-1"), QStringLiteral("0123abc"), std::nullopt, false};
    EXPECT_EQ(GitLists::worktreeName(detached), QStringLiteral("fix-1"));
    // A trailing slash must not yield an empty name: "/srv/repo/" still gives "repo".
    EXPECT_EQ(GitLists::worktreeName(GitWorktree{QStringLiteral("/srv/repo/"), {}, {}, true}), QStringLiteral("repo"));
    EXPECT_EQ(GitLists::worktreeBranch(detached), QStringLiteral("detached"));

    // The caller owns the returned drag data, hence the unique_ptr.
    std::unique_ptr<QMimeData> data(GitLists::dragData(detached));
    EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/uri-list")});
    ASSERT_EQ(data->urls().size(), 1);
    // The path goes in without a trailing slash and comes out with one, which marks the URL as a
    // folder.
    EXPECT_EQ(data->urls().first(), QUrl(QStringLiteral("file:///home/me/trees/fix-1/")));
    EXPECT_EQ(data->urls().first().toLocalFile(), QStringLiteral("/home/me/trees/fix-1/"));
}

// A project on main with a second local branch and a remote; the panel's model over it.
class ListsTest : public ::testing::Test
{
protected:
    // The remote is built inside the sandbox, so sandbox has to stay declared before it.
    ListsTest() : remote(sandbox)
    {
        QCursor::setPos(1000, 1000);
        // The new branch starts at the current commit, so feature has the same tip subject as
        // main.
        remote.project.git(list({"branch", "feature"}));
        // Fetching gives the project its origin/main ref. Both git calls come before the panel
        // opens, so the model starts from the finished repository.
        remote.project.git(list({"fetch", "-q", "origin"}));
        panel.open(remote.project.root);
        // Without animation a fade reaches its end value at once, so a test can read 0 and then 1
        // with no waiting in between.
        env.accessibilityReduceMotion = true;
    }

    void loadBranches() { Testing::runSync(panel.model->loadBranches(), 60s); }

    // isVisibleTo asks whether a label would show if the root did, so labels of hidden parts are
    // left out even for a root not on screen.
    QStringList texts(QWidget &root) const
    {
        QStringList found;
        for (QLabel *label : root.findChildren<QLabel *>())
            if (label->isVisibleTo(&root))
                found << label->text();
        return found;
    }

    // Returns null for an unknown title. Look rows up again after a reload, since the list makes
    // new ones and older pointers no longer hold.
    ChromeRow *row(GitBranchList &view, const QString &title) const
    {
        for (ChromeRow *r : view.rows())
            if (r->title() == title)
                return r;
        return nullptr;
    }

    Home sandbox;
    WithRemote remote;
    Panel panel;
    ViewEnvironment env;
};

TEST_F(ListsTest, BranchListWaitsForALoadThenShowsBothSectionsWithTheCurrentBranchMarked)
{
    GitBranchList view(*panel.model, ConsoleColors::preview(true), env);
    view.resize(360, 400);
    view.show();
    // Opening the panel does not load the branches by itself, so the view starts out waiting.
    EXPECT_EQ(view.content().kind, GitLists::BranchContent::Kind::loading);
    EXPECT_TRUE(texts(view).contains(QStringLiteral("Loading branches…")));

    loadBranches();
    ASSERT_TRUE(view.isLoaded());
    ASSERT_EQ(view.content().kind, GitLists::BranchContent::Kind::sections);
    QStringList headers;
    for (ChromeSectionHeader *header : view.findChildren<ChromeSectionHeader *>())
        headers << header->text();
    EXPECT_EQ(headers, (QStringList{QStringLiteral("Local Branches"), QStringLiteral("Remote Branches")}));

    ChromeRow *main = row(view, QStringLiteral("main"));
    ChromeRow *feature = row(view, QStringLiteral("feature"));
    ChromeRow *tracking = row(view, QStringLiteral("origin/main"));
    ASSERT_TRUE(main && feature && tracking);
    EXPECT_TRUE(main->isSelected());
    EXPECT_FALSE(feature->isSelected());
    EXPECT_EQ(GitViewsFixtures::shownTip(main), QStringLiteral("Current branch"));
    EXPECT_EQ(GitViewsFixtures::shownTip(feature), QStringLiteral("first")); // the tip's subject
    // No button exists at all for the current branch or a remote one; for feature it exists but is
    // faded out.
    EXPECT_EQ(view.deleteButton(main), nullptr);
    EXPECT_EQ(view.deleteButton(tracking), nullptr);
    ChromeIconButton *remove = view.deleteButton(feature);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Delete branch"));

    // Hidden until the row is hovered.
    EXPECT_EQ(remove->fade(), 0);
    // Sets the hover state directly, so the real pointer plays no part.
    feature->setPointerInside(true);
    EXPECT_EQ(remove->fade(), 1);

    // A click on the current branch does nothing; the delete button asks the model.
    main->click();
    // An empty log shows that the model was not made to start any work, such as a switch to the
    // branch already checked out.
    EXPECT_TRUE(panel.busyLog.isEmpty());
    remove->click();
    // The click leads to a question first, and the branch name in it shows that the button belongs
    // to the right row.
    ASSERT_EQ(panel.asked.size(), 1);
    EXPECT_EQ(panel.asked.first().message, QStringLiteral("Delete branch \"feature\"?"));
}

TEST_F(ListsTest, AClickOnABranchSwitchesToItAndTheButtonsWaitMeanwhile)
{
    loadBranches();
    GitBranchList view(*panel.model, ConsoleColors::preview(true), env);
    view.show();
    ChromeRow *feature = row(view, QStringLiteral("feature"));
    ASSERT_NE(feature, nullptr);
    ChromeIconButton *remove = view.deleteButton(feature);
    ASSERT_NE(remove, nullptr);

    // Branches were loaded once already, so the wait below compares with this count; testing for
    // more than zero would pass at once.
    const int before = panel.branchLoads;
    feature->click();
    // Checked before any event runs: the model is busy as soon as click() returns, and the old
    // row's button is disabled with it.
    EXPECT_TRUE(panel.model->busy());
    EXPECT_FALSE(remove->isEnabled());
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && panel.branchLoads > before; }, 60s));
    Testing::drain();
    // Asks git itself, then the model, so a model that merely claims the switch would fail.
    EXPECT_EQ(remote.project.git(list({"branch", "--show-current"})), QStringLiteral("feature"));
    EXPECT_EQ(panel.model->currentBranch(), QStringLiteral("feature"));
    // The rows were made again: now "main" offers its delete button and "feature" is marked.
    ChromeRow *main = row(view, QStringLiteral("main"));
    ASSERT_NE(main, nullptr);
    EXPECT_NE(view.deleteButton(main), nullptr);
    EXPECT_TRUE(view.deleteButton(main)->isEnabled());
    EXPECT_TRUE(row(view, QStringLiteral("feature"))->isSelected());
}

TEST_F(ListsTest, AnErrorOfTheLastListLoadReplacesTheBranches)
{
    loadBranches();
    GitBranchList view(*panel.model, ConsoleColors::preview(true), env);
    view.show();
    // Makes sure there are rows to lose; otherwise the empty list at the end would prove nothing.
    ASSERT_FALSE(view.rows().isEmpty());
    panel.model->setProject(sandbox.path(QStringLiteral("nowhere")));
    // The worktree load is the one that fails here, yet the branch view shows the error:
    // listError() is one value that both lists read.
    Testing::runSync(panel.model->loadWorktrees(), 60s);
    ASSERT_TRUE(panel.model->listError().has_value());
    Testing::drain();
    EXPECT_EQ(view.content().kind, GitLists::BranchContent::Kind::error);
    EXPECT_TRUE(view.rows().isEmpty());
    // Exactly one message takes the place of the rows, with no leftover from an earlier state.
    EXPECT_EQ(view.findChildren<ChromeEmptyState *>().size(), 1);
    EXPECT_TRUE(texts(view).contains(*panel.model->listError())) << texts(view).join(u'|').toStdString() << " / "
                                                                 << panel.model->listError()->toStdString();
}

TEST_F(ListsTest, WorktreeCardsMarkTheMainOneAndOfferToRemoveTheOthers)
{
    const QString side = sandbox.path(QStringLiteral("side-tree"));
    // The path is appended to the argument list after the options. --detach checks out a commit
    // without a branch, which gives the card its "detached" label.
    remote.project.git(list({"worktree", "add", "-q", "--detach"}) << side);
    GitWorktreeList worktrees(*panel.model, ConsoleColors::preview(true), env);
    worktrees.resize(360, 400);
    worktrees.show();
    EXPECT_TRUE(texts(worktrees).contains(QStringLiteral("Loading worktrees…")));

    Testing::runSync(panel.model->loadWorktrees(), 60s);
    Testing::drain();
    ASSERT_EQ(worktrees.content(), GitLists::WorktreeContent::rows);
    // The main worktree comes first, then the added one; the two lookups by index depend on that
    // order.
    ASSERT_EQ(worktrees.cards().size(), 2);
    GitWorktreeCard *mainCard = worktrees.cards()[0];
    GitWorktreeCard *sideCard = worktrees.cards()[1];
    EXPECT_TRUE(mainCard->worktree().isMain);
    // The main worktree has a badge and no remove button, the other one a button and no badge.
    EXPECT_EQ(worktrees.removeButton(mainCard), nullptr);
    EXPECT_EQ(mainCard->findChildren<ChromeBadge *>().size(), 1);
    EXPECT_TRUE(texts(*mainCard).contains(QStringLiteral("project")));
    EXPECT_TRUE(texts(*mainCard).contains(QStringLiteral("main")));
    EXPECT_TRUE(texts(*sideCard).contains(QStringLiteral("side-tree")));
    EXPECT_TRUE(texts(*sideCard).contains(QStringLiteral("detached")));
    EXPECT_TRUE(sideCard->findChildren<ChromeBadge *>().isEmpty());

    ChromeIconButton *remove = worktrees.removeButton(sideCard);
    ASSERT_NE(remove, nullptr);
    // Unlike the delete button of a branch, this one shows without hovering.
    EXPECT_TRUE(remove->isVisible());
    remove->click();
    ASSERT_EQ(panel.asked.size(), 1);
    EXPECT_EQ(panel.asked.first().message, QStringLiteral("Remove the worktree at \"") + side + QStringLiteral("\"?"));
}

}

namespace GitListsTests {

TEST_F(ListsTest, ThePanelsPiecesAreTheseViews)
{
    const GitPanelPieces pieces = GitLists::pieces();
    // Each piece is a factory function, and an empty one would throw when called, so all three are
    // checked first.
    ASSERT_TRUE(pieces.activityCard && pieces.branchList && pieces.worktreeList);
    // The card is made without a parent, so the test owns it through the unique_ptr. The true
    // passed here must come back as value().committing.
    const std::unique_ptr<QWidget> card(pieces.activityCard(nullptr, {}, {}, true, ConsoleColors::preview(true), env));
    // The qobject_cast is evaluated first, so the static_cast runs only on an object known to be
    // the right type.
    EXPECT_TRUE(qobject_cast<GitActivityCard *>(card.get()) && static_cast<GitActivityCard *>(card.get())->value().committing);
    const std::unique_ptr<QWidget> branches(pieces.branchList(*panel.model, ConsoleColors::preview(true), env));
    EXPECT_NE(qobject_cast<GitBranchList *>(branches.get()), nullptr);
    const std::unique_ptr<QWidget> worktrees(pieces.worktreeList(*panel.model, ConsoleColors::preview(true), env));
    EXPECT_NE(qobject_cast<GitWorktreeList *>(worktrees.get()), nullptr);
}

}
