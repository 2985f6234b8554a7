/*
 * Tests the form that creates a branch: first its static rules on plain values, then the form over
 * a model opened on a real git repository in a sandbox. The fixture commits once, adds a second
 * branch, loads the branches and puts the model in its creating state, after which a test shows
 * the form and drives its widgets. Outcomes are read from the form, from the model's flag and
 * toasts, and from git itself. A create runs asynchronously, so a test has to wait for saving to
 * end before it reads them.
 */
#include "Git/Views/GitCreateBranch.h"

#include "../Git/GitModelPanel.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSwitch.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace GitCreateBranchTests {

using namespace GitModelPanel;

TEST(GitCreateBranchRules, OnlySpacesAndTabsCountAsBlank)
{
    // A lone line feed is not blank, so a check built on QString::trimmed() would fail here. With
    // true as its second argument canCreate() refuses every name, even "feature/x".
    const struct
    {
        const char *name;
        bool blank;
    } cases[] = {{"", true}, {"   ", true}, {" \t ", true}, {"\n", false}, {" a ", false}, {"feature/x", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GitCreateBranch::isBlank(QString::fromUtf8(c.name)), c.blank);
        EXPECT_EQ(GitCreateBranch::canCreate(QString::fromUtf8(c.name), false), !c.blank);
        EXPECT_FALSE(GitCreateBranch::canCreate(QString::fromUtf8(c.name), true));
    }
}

TEST(GitCreateBranchRules, StartPointsAreTheLocalBranchesWithTheCurrentOneMarked)
{
    // The remote branch "origin/main" is left out and the other two keep their order. The
    // "(current)" mark goes into the label alone; the value stays the plain branch name, which is
    // what startPoint() hands on.
    const QList<GitBranch> branches{{QStringLiteral("origin/main"), true, {}, {}, {}},
                                    {QStringLiteral("dev"), false, {}, {}, {}},
                                    {QStringLiteral("main"), false, {}, {}, {}}};
    const std::vector<ChromeDropdown::Option> options = GitCreateBranch::startPoints(branches, QStringLiteral("main"));
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].value.toString(), QStringLiteral("dev"));
    EXPECT_EQ(options[0].label, QStringLiteral("dev"));
    EXPECT_EQ(options[1].value.toString(), QStringLiteral("main"));
    EXPECT_EQ(options[1].label, QStringLiteral("main (current)"));
    EXPECT_EQ(GitCreateBranch::startPoint({}), std::nullopt);
    EXPECT_EQ(GitCreateBranch::startPoint(QStringLiteral("dev")), QStringLiteral("dev"));
}

// The form over the model of a real project on main with a second branch "dev".
class FormTest : public ::testing::Test
{
protected:
    // The order matters: "git branch dev" needs a commit to point at, and the branches are loaded
    // before the form is built, so that it can open on "main".
    FormTest() : project(sandbox, QStringLiteral("project"))
    {
        QCursor::setPos(3000, 3000);
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        project.git(list({"branch", "dev"}));
        panel.open(project.root);
        Testing::runSync(panel.model->loadBranches(), 60s);
        panel.model->setCreatingBranch(true);
    }

    // Key focus needs an active window, so hasFocus() would stay false without setActiveWindow().
    // The form refers to the fixture's model and is a local of the test, so it is gone before the
    // model is.
    std::unique_ptr<GitCreateBranch> show()
    {
        auto form = std::make_unique<GitCreateBranch>(*panel.model);
        form->show();
        QApplication::setActiveWindow(form.get());
        Testing::drain();
        return form;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so after a timeout the
    // caller's own checks still run.
    void waitForCreate(GitCreateBranch &form)
    {
        ASSERT_TRUE(Testing::pumpUntil([&] { return !form.isSaving(); }, 60s));
        Testing::drain();
    }

    QString current() const { return project.git(list({"branch", "--show-current"})); }
    QStringList branches() const
    {
        return project.git(list({"branch", "--format=%(refname:short)"})).split(u'\n', Qt::SkipEmptyParts);
    }

    // Members are built in this order and destroyed in reverse: the repository is made inside the
    // sandbox, and the panel goes before the files it was opened on.
    Sandbox sandbox;
    Repository project;
    Panel panel;
};

TEST_F(FormTest, OpensOnTheCurrentBranchWithTheNameFocusedAndCreateDisabled)
{
    const auto form = show();
    EXPECT_EQ(form->base(), QStringLiteral("main"));
    EXPECT_EQ(form->picker()->label(), QStringLiteral("main (current)"));
    EXPECT_TRUE(form->nameField()->hasFocus());
    form->picker()->setOpen(true);
    Testing::drain();
    EXPECT_EQ(form->picker()->rows().size(), 2);
    form->picker()->setOpen(false);
    EXPECT_TRUE(form->checkoutSwitch()->isChecked());
    EXPECT_FALSE(form->createButton()->isEnabled());
    EXPECT_FALSE(form->errorLabel()->isVisible());
    form->nameField()->setText(QStringLiteral("  \t"));
    EXPECT_FALSE(form->createButton()->isEnabled());

    // Return in the field asks the model all the same, which answers a blank name.
    QTest::keyClick(form->nameField(), Qt::Key_Return);
    waitForCreate(*form);
    EXPECT_EQ(form->error(), QStringLiteral("Enter a branch name"));
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_EQ(form->errorLabel()->text(), QStringLiteral("Enter a branch name"));
    EXPECT_TRUE(panel.model->creatingBranch());
}

TEST_F(FormTest, ATrimmedNameIsCreatedAndSwitchedToAndTheFormCloses)
{
    const auto form = show();
    QTest::keyClicks(form->nameField(), QStringLiteral("  topic/new "));
    EXPECT_TRUE(form->createButton()->isEnabled());
    form->createButton()->click();
    // Read before any event is processed, so the click itself must set the saving state, the
    // button's text and its disabling.
    EXPECT_TRUE(form->isSaving());
    EXPECT_EQ(form->createButton()->text(), QStringLiteral("Creating…"));
    EXPECT_FALSE(form->createButton()->isEnabled());
    // A second Return while the create runs starts nothing.
    QTest::keyClick(form->nameField(), Qt::Key_Return);
    waitForCreate(*form);

    EXPECT_EQ(form->error(), std::nullopt);
    EXPECT_FALSE(panel.model->creatingBranch());
    EXPECT_EQ(current(), QStringLiteral("topic/new"));
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Created and switched to topic/new"), true}));
    // One toast in all: a second create started by the extra Return would have left another.
    EXPECT_EQ(panel.toasts.size(), 1);
}

TEST_F(FormTest, TheOpenFromListStaysOpenWhenTheBranchesReload)
{
    const auto form = show();
    form->picker()->setOpen(true);
    Testing::drain();
    ASSERT_TRUE(form->picker()->isOpen());
    // A QPointer turns null when its object is deleted, so the comparison below fails if the
    // reload rebuilt the picker, even at the same address.
    const QPointer<ChromeDropdown> picker = form->picker();

    // The poller's reload of the same branches.
    Testing::runSync(panel.model->loadBranches(), 60s);
    Testing::drain();
    EXPECT_EQ(form->picker(), picker.data());
    EXPECT_TRUE(form->picker()->isOpen());

    // A branch made elsewhere joins the open list.
    project.git(list({"branch", "elsewhere"}));
    Testing::runSync(panel.model->loadBranches(), 60s);
    Testing::drain();
    ASSERT_TRUE(form->picker()->isOpen());
    // "dev", "elsewhere" and "main"; the chosen base is untouched by the new row.
    EXPECT_EQ(form->picker()->rows().size(), 3);
    EXPECT_EQ(form->base(), QStringLiteral("main"));
}

TEST_F(FormTest, WithoutTheSwitchTheBranchStartsFromThePickedOneAndTheCurrentStays)
{
    project.git(list({"checkout", "-q", "dev"}));
    project.write(QStringLiteral("b.txt"), "b\n");
    // This commit exists on dev only, so the tips of dev and main differ and rev-parse can tell
    // which of them the new branch started from.
    const QString devTip = project.commitAll(QStringLiteral("on dev"));
    project.git(list({"checkout", "-q", "main"}));
    const auto form = show();
    form->nameField()->setText(QStringLiteral("from-dev"));
    form->checkoutSwitch()->click();
    ASSERT_FALSE(form->checkoutSwitch()->isChecked());
    form->picker()->setOpen(true);
    Testing::drain();
    ASSERT_EQ(form->picker()->rows().size(), 2);
    form->picker()->rows().first()->click(); // "dev"
    EXPECT_EQ(form->base(), QStringLiteral("dev"));
    QTest::keyClick(form->nameField(), Qt::Key_Return);
    waitForCreate(*form);

    EXPECT_EQ(form->error(), std::nullopt);
    EXPECT_EQ(current(), QStringLiteral("main"));
    EXPECT_EQ(project.git(list({"rev-parse", "from-dev"})), devTip);
    EXPECT_EQ(panel.toasts.last(), (Toast{QStringLiteral("Created from-dev"), true}));
}

TEST_F(FormTest, RefusedNamesStayInTheFormWithTheModelsReason)
{
    const auto form = show();
    // Each name breaks another of git's naming rules: two dots in a row, a leading dash, a space,
    // the ending ".lock" and a trailing slash.
    for (const char *name : {"two..dots", "-lead", "with space", "name.lock", "ends/"}) {
        SCOPED_TRACE(name);
        form->nameField()->setText(QString::fromUtf8(name));
        QTest::keyClick(form->nameField(), Qt::Key_Return);
        waitForCreate(*form);
        EXPECT_EQ(form->error(), QStringLiteral("Invalid branch name"));
        EXPECT_EQ(form->nameField()->text(), QString::fromUtf8(name));
        EXPECT_TRUE(form->createButton()->isEnabled());
        EXPECT_TRUE(panel.model->creatingBranch());
    }
    // The error line stays while the name is edited, until the next attempt.
    form->nameField()->setText(QStringLiteral("fine"));
    EXPECT_TRUE(form->errorLabel()->isVisible());
    EXPECT_EQ(branches(), (QStringList{QStringLiteral("dev"), QStringLiteral("main")}));
    EXPECT_TRUE(panel.toasts.isEmpty());
}

TEST_F(FormTest, CancelOnlyClosesTheForm)
{
    const auto form = show();
    form->nameField()->setText(QStringLiteral("never"));
    form->cancelButton()->click();
    // Nothing is waited for: cancelling has to clear the flag within the click.
    EXPECT_FALSE(panel.model->creatingBranch());
    EXPECT_EQ(branches(), (QStringList{QStringLiteral("dev"), QStringLiteral("main")}));
}

}
