#include "GitViewsFixtures.h"

#include "Git/Views/GitLists.h"

#include <QDrag>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

// A question (a modal dialog's nested event loop) or a drag keeps a row's handler running while
// the poller reloads and the list is rebuilt. Run under AddressSanitizer, a row deleted under its
// own handler is a use after free; here it also has to act on the row it was asked about.
namespace GitRebuildTests {

using namespace GitViewsFixtures;

class RowsUnderAQuestion : public ::testing::Test
{
public:
    void SetUp() override
    {
        project.write(QStringLiteral("a.txt"), "a\n");
        project.write(QStringLiteral("s.txt"), "s\n");
        project.commitAll(QStringLiteral("first"));
        project.write(QStringLiteral("r.txt"), "r\n");
        project.commitAll(QStringLiteral("second"));
        project.write(QStringLiteral("s.txt"), "s stashed\n");
        project.git(list({"stash", "push", "-q", "-m", "kept"}));
        project.write(QStringLiteral("a.txt"), "a changed\n");
        panel.open(project.root);
        QCursor::setPos(2000, 2000);
        view = std::make_unique<GitChangesList>(*panel.model, ConsoleColors::preview(false), GitPanelPieces{},
                                                environment());
        view->resize(420, 900);
        view->show();
    }

    // What the poller does while a question is open: a file appears, the changes reload and the
    // list is made again.
    void rebuildDuringTheQuestion()
    {
        const QString appeared = QStringLiteral("appeared-%1.txt").arg(++rebuilds);
        project.write(appeared, "x\n");
        panel.model->loadChanges(true);
        // A load already under way may end first: wait for the one that lists the new file.
        ASSERT_TRUE(Testing::pumpUntil([&] { return paths(panel.model->changes().untracked).contains(appeared); }, 60s));
        Testing::drain();
    }

    int stashCount() const
    {
        const QString out = project.git(list({"stash", "list"}));
        return int(out.split(u'\n', Qt::SkipEmptyParts).size());
    }

    Home home;
    Repository project{home, QStringLiteral("project")};
    Panel panel;
    std::unique_ptr<GitChangesList> view;
    int rebuilds = 0;
};

TEST_F(RowsUnderAQuestion, EachAskingActionOutlivesARebuildAndActsOnItsOwnRow)
{
    struct Case
    {
        const char *name;
        std::function<QAbstractButton *(GitChangesList &)> button;
        bool asksText;
        std::function<bool(RowsUnderAQuestion &)> done;
    };
    const std::vector<Case> cases{
        {"discard",
         [](GitChangesList &l) -> QAbstractButton * {
             GitFileRow *file = row(&l, QStringLiteral("a.txt"), GitFile::Section::unstaged);
             return file ? button(file->actionButtons(), QStringLiteral("Discard changes")) : nullptr;
         },
         false, [](RowsUnderAQuestion &t) { return t.project.read(QStringLiteral("a.txt")) == "a\n"; }},
        {"revert",
         [](GitChangesList &l) -> QAbstractButton * {
             for (GitCommitRow *commit : l.findChildren<GitCommitRow *>())
                 if (commit->commit().message == QStringLiteral("second"))
                     return commit->revertButton();
             return nullptr;
         },
         false,
         [](RowsUnderAQuestion &t) {
             return t.project.git(list({"log", "-1", "--format=%s"})).trimmed().startsWith(QStringLiteral("Revert"));
         }},
        {"drop stash",
         [](GitChangesList &l) -> QAbstractButton * {
             const QList<GitStashRow *> stashes = l.findChildren<GitStashRow *>();
             return stashes.size() == 1 ? stashes[0]->buttons()[2] : nullptr;
         },
         false, [](RowsUnderAQuestion &t) { return t.stashCount() == 0; }},
        {"stash file",
         [](GitChangesList &l) -> QAbstractButton * {
             GitFileRow *file = row(&l, QStringLiteral("a.txt"), GitFile::Section::unstaged);
             return file ? button(file->actionButtons(), QStringLiteral("Stash file")) : nullptr;
         },
         true,
         [](RowsUnderAQuestion &t) {
             return t.stashCount() == 2 && t.project.read(QStringLiteral("a.txt")) == "a\n";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the state the set-up made.
        project.git(list({"reset", "-q", "--hard", "HEAD"}));
        project.git(list({"clean", "-q", "-f"}));
        if (stashCount() == 0) {
            project.write(QStringLiteral("s.txt"), "s stashed\n");
            project.git(list({"stash", "push", "-q", "-m", "kept"}));
        }
        while (stashCount() > 1)
            project.git(list({"stash", "drop", "-q"}));
        project.write(QStringLiteral("a.txt"), "a changed\n");
        const int before = panel.loads;
        panel.model->loadChanges(true);
        panel.settle(before);
        // A load already under way may end first and list the state before the edit: wait for
        // the list that shows what the case acts on, and take the button once no load is left
        // to make the list again.
        QPointer<QAbstractButton> clicked;
        for (int attempt = 0; attempt < 20 && !clicked; ++attempt) {
            ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && c.button(*view) != nullptr; }, 60s));
            Testing::drain();
            clicked = c.button(*view);
        }
        ASSERT_TRUE(clicked);
        QPointer<QWidget> asked;
        const auto duringQuestion = [&] {
            asked = clicked;
            rebuildDuringTheQuestion();
            // The rebuilt list has rows of its own; the asking one stands aside until it returns.
            EXPECT_TRUE(clicked) << "deleted while its click runs";
            EXPECT_FALSE(clicked && clicked->isVisibleTo(view.get()));
        };
        panel.model->confirm = [&](const QString &, const QString &, const QString &) {
            duringQuestion();
            return true;
        };
        panel.model->askText = [&](const Alerts::TextQuestion &) -> std::optional<QString> {
            duringQuestion();
            return QStringLiteral("asked");
        };
        clicked->click();
        ASSERT_TRUE(asked) << "the action asked nothing";
        ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && c.done(*this); }));
        Testing::drain();
        EXPECT_FALSE(clicked) << "the old row goes once its handler has returned";
        ASSERT_FALSE(panel.toasts.isEmpty());
        EXPECT_TRUE(panel.toasts.last().success) << panel.toasts.last().text.toStdString();
    }
}

// A drag that, as the desktop's does, runs an event loop until the drop; `during` runs in it.
class DragLoop
{
public:
    explicit DragLoop(std::function<void()> during)
    {
        GitDrags::setRunner([this, during](QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                during();
                ran = true;
                loop.quit();
            });
            loop.exec();
            // The drag object is the row's child: it has to be there still.
            return drag->exec(actions, preferred);
        });
    }
    ~DragLoop() { GitDrags::setRunner({}); }

    bool ran = false;
};

void dragFrom(QWidget *widget)
{
    const QPoint start(20, widget->height() / 2);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    const QPoint far = start + QPoint(QApplication::startDragDistance() + 20, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(far), QPointF(widget->mapToGlobal(far)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

TEST_F(RowsUnderAQuestion, AFileRowsDragSurvivesARebuildOfTheList)
{
    QPointer<GitFileRow> dragged = row(view.get(), QStringLiteral("a.txt"), GitFile::Section::unstaged);
    ASSERT_TRUE(dragged);
    DragLoop drag([&] {
        rebuildDuringTheQuestion();
        EXPECT_TRUE(dragged) << "deleted while its drag runs";
        EXPECT_FALSE(dragged && dragged->isVisibleTo(view.get()));
    });
    dragFrom(dragged);
    QTest::mouseRelease(view.get(), Qt::LeftButton);
    ASSERT_TRUE(drag.ran) << "no drag started";
    EXPECT_NE(row(view.get(), QStringLiteral("a.txt"), GitFile::Section::unstaged), nullptr);
    Testing::drain();
    EXPECT_FALSE(dragged) << "the old row goes once its drag has ended";
    EXPECT_TRUE(row(view.get(), QStringLiteral("appeared-1.txt"), GitFile::Section::untracked));
}

TEST_F(RowsUnderAQuestion, AWorktreeCardsDragSurvivesARebuildOfTheList)
{
    project.git(list({"worktree", "add", "-q", "-b", "side"}) << home.path(QStringLiteral("side")));
    GitWorktreeList worktrees(*panel.model, ConsoleColors::preview(false), environment());
    worktrees.resize(420, 400);
    worktrees.show();
    const Async::SharedTask<void> first = panel.model->loadWorktrees();
    ASSERT_TRUE(Testing::pumpUntil([&] { return worktrees.cards().size() == 2; }));
    QPointer<GitWorktreeCard> dragged = worktrees.cards()[1];
    DragLoop drag([&] {
        project.git(list({"worktree", "add", "-q", "-b", "third"}) << home.path(QStringLiteral("third")));
        const Async::SharedTask<void> again = panel.model->loadWorktrees();
        ASSERT_TRUE(Testing::pumpUntil([&] { return worktrees.cards().size() == 3; }));
        EXPECT_TRUE(dragged) << "deleted while its drag runs";
    });
    dragFrom(dragged);
    QTest::mouseRelease(&worktrees, Qt::LeftButton);
    ASSERT_TRUE(drag.ran) << "no drag started";
    EXPECT_EQ(worktrees.cards().size(), 3);
    Testing::drain();
    EXPECT_FALSE(dragged) << "the old card goes once its drag has ended";
}

} // namespace GitRebuildTests
