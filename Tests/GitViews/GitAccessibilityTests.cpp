/*
 * Checks that the buttons on commit and stash cards can be found and run by name through Qt's
 * accessibility interface. One test builds a real repository with a commit and a stash, opens it
 * in a panel and shows it in a changes list. It then reads the action names, triggers them, and
 * looks at the questions the panel recorded, the model's state and git's own output.
 */
#include "GitViewsFixtures.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include <gtest/gtest.h>

// The commit and stash cards' buttons are named actions for assistive technology.
namespace GitAccessibilityTests {

using namespace GitViewsFixtures;

// A widget without an accessible or without actions gives an empty list, so a check on a name
// fails normally instead of crashing.
QStringList actionsOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible || !accessible->actionInterface())
        return {};
    return accessible->actionInterface()->actionNames();
}

// Needs a widget whose accessible has an action interface; the test reads the names through
// actionsOf before each call.
void trigger(QWidget *widget, const QString &action)
{
    QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(action);
}

TEST(GitAccessibility, CommitAndStashCardsOfferTheirButtonsAsNamedActions)
{
    Home home;
    Repository project{home, QStringLiteral("project")};
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "a stashed\n");
    project.git(list({"stash", "push", "-q", "-m", "kept"}));
    Panel panel;
    panel.open(project.root);
    GitChangesList changes(*panel.model, ConsoleColors::preview(false), {}, environment());

    const QList<GitCommitRow *> commits = changes.findChildren<GitCommitRow *>();
    ASSERT_EQ(commits.size(), 1);
    const QStringList commitActions = actionsOf(commits[0]);
    EXPECT_TRUE(commitActions.contains(QStringLiteral("Revert this commit"))) << commitActions.join(u',').toStdString();
    trigger(commits[0], QStringLiteral("Revert this commit"));
    Testing::drain();
    ASSERT_EQ(panel.asked.size(), 1);
    EXPECT_TRUE(panel.asked.last().message.startsWith(QStringLiteral("Revert commit "))) << "it asks first, as the button does";

    const QList<GitStashRow *> stashes = changes.findChildren<GitStashRow *>();
    ASSERT_EQ(stashes.size(), 1);
    const QStringList stashActions = actionsOf(stashes[0]);
    for (const char *name : {"Apply", "Pop", "Drop"})
        EXPECT_TRUE(stashActions.contains(QString::fromUtf8(name))) << name;
    panel.answers = {true};
    trigger(stashes[0], QStringLiteral("Drop"));
    // Both conditions are needed: an idle model alone does not tell a finished drop from one that
    // has not begun.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && panel.model->stashes().isEmpty(); }, 60s));
    EXPECT_EQ(panel.asked.last().message, QStringLiteral("Drop stash@{0}?"));
    // Asks git itself, so the stash must be gone from the repository and not just from the model's
    // list.
    EXPECT_TRUE(project.git(list({"stash", "list"})).trimmed().isEmpty());

    // While the model is busy the buttons wait, and so do their actions.
    project.write(QStringLiteral("a.txt"), "a changed\n");
    panel.model->stageAll();
    ASSERT_TRUE(panel.model->busy());
    // The row is looked up again because the list may have replaced its rows since the stash was
    // dropped.
    GitCommitRow *commit = changes.findChild<GitCommitRow *>();
    ASSERT_TRUE(commit);
    EXPECT_FALSE(actionsOf(commit).contains(QStringLiteral("Revert this commit")));
    // Staging is left to finish before the panel and the repository are destroyed at the end of
    // the test.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy(); }, 60s));
    Testing::drain();
}

} // namespace GitAccessibilityTests
