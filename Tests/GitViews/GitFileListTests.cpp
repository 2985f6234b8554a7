/*
 * Opens a project with 300 changed files and checks that the list builds row widgets for the
 * visible stretch only, yet keeps its full height. The fixture commits the files, changes them all
 * and shows the list in a scroll area. The tests then scroll, stage, press Tab or discard, and let
 * pending events run before reading the rows again. Rows are matched to files by looking up their
 * file in the list, so a widget reused for or left at a wrong index is noticed.
 */
#include "GitViewsFixtures.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

// A change of hundreds of files in the Changes tab, shown in a scroll area as the panel shows
// it: the rows exist where they can be seen, and everything a row does still works as the list
// scrolls under it.
namespace GitFileListTests {

using namespace GitViewsFixtures;

// Each test gets its own repository, model and window, so one test's staging or discarding cannot
// reach the next.
class ManyFiles : public ::testing::Test
{
public:
    static constexpr int files = 300;

    // The commit has to come between the two rounds of writing: the first gives git a base, the
    // second turns every file into an unstaged change of one added line. The panel opens after
    // both, so its first load already finds all 300.
    void SetUp() override
    {
        for (int i = 0; i < files; ++i)
            project.write(name(i), "one\n");
        project.commitAll(QStringLiteral("first"));
        for (int i = 0; i < files; ++i)
            project.write(name(i), "one\ntwo\n");
        panel.open(project.root);
        QCursor::setPos(2000, 2000);
        // With a resizable widget the area fits the list to its viewport width, which the width
        // check in rowsInView depends on.
        area.setWidgetResizable(true);
        // The scroll area takes ownership of the list, so nothing here deletes it.
        area.setWidget(new GitChangesList(*panel.model, ConsoleColors::preview(false), GitPanelPieces{},
                                          environment()));
        area.resize(420, 600);
        area.show();
        Testing::drain();
    }

    // Padding to three digits makes text order equal number order: name(7) is "src/f007.txt" and
    // sorts before "src/f010.txt". The tests rely on this when they take index i in the list for
    // name(i); it holds up to 999 files.
    static QString name(int i) { return QStringLiteral("src/f%1.txt").arg(i, 3, 10, QLatin1Char('0')); }

    GitFileList *list(const QString &section) const
    {
        GitSection *found = GitViewsFixtures::section(area.widget(), section);
        return found ? found->findChild<GitFileList *>() : nullptr;
    }

    // The rows the user could see or reach with Tab, of every list in the tab.
    int rowWidgets() const { return int(visible<GitFileRow>(area.widget()).size()); }
    // Upper bound for the row widgets of the whole tab. Whole rows that fit, two more for rows cut
    // at the top and bottom edge, and the overscan on both sides. With a step of 30 and a viewport
    // 600 high that is 20 + 2 + 2 * overscan.
    int mostRows() const
    {
        GitFileList *any = area.widget()->findChild<GitFileList *>();
        const int step = any->rowHeight() + GitFileList::spacing;
        return area.viewport()->height() / step + 2 + 2 * GitFileList::overscan;
    }

    // The indexes of the rows that lie in the scroll area's viewport, each checked to show its
    // own file at its own place.
    QList<qsizetype> rowsInView(GitFileList *list) const
    {
        // The checks inside are EXPECT, not ASSERT, because a fatal assertion cannot be used in a
        // function that returns a value. The result follows the order of rows(), so first() and
        // last() mean topmost and bottommost only while rows() runs downwards.
        QList<qsizetype> result;
        const int step = list->rowHeight() + GitFileList::spacing;
        for (GitFileRow *row : list->rows()) {
            const qsizetype index = list->files().indexOf(row->file());
            EXPECT_GE(index, 0);
            EXPECT_EQ(row->y(), index * step) << row->file().path.toStdString();
            EXPECT_EQ(row->width(), list->width());
            // Row positions are relative to the list, so they are mapped to the viewport first. A
            // row cut by an edge still intersects and counts; an overscan row outside does not.
            const QRect inViewport(row->mapTo(area.viewport(), QPoint()), row->size());
            if (inViewport.intersects(area.viewport()->rect()) && row->isVisibleTo(&area))
                result << index;
        }
        return result;
    }

    // Members are destroyed in reverse order: the area and its list go first, while the model they
    // refer to still lives, and the home folder goes last.
    Home home;
    Repository project{home, QStringLiteral("project")};
    Panel panel;
    QScrollArea area;
};

TEST_F(ManyFiles, RowsExistWhereTheyCanBeSeenAndTheListKeepsRoomForAll)
{
    GitFileList *working = list(QStringLiteral("working"));
    ASSERT_TRUE(working);
    ASSERT_EQ(working->files().size(), files);
    const int step = working->rowHeight() + GitFileList::spacing;
    // There is one gap fewer than there are rows, so the last spacing is taken off. Three rows of
    // 28 with a spacing of 2 need 3 * 30 - 2 = 88.
    EXPECT_EQ(working->height(), files * step - GitFileList::spacing) << "room for every row";
    EXPECT_LE(rowWidgets(), mostRows()) << "a widget per file";
    QList<qsizetype> seen = rowsInView(working);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), 0);
    // The allowance of four rows leaves space for whatever else shares the viewport with the rows.
    EXPECT_GE(seen.size(), area.viewport()->height() / step - 4) << "the viewport shows rows all the way down";

    // Scrolled to the end, the last files show and the first ones are gone.
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    Testing::drain();
    seen = rowsInView(working);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), files - 1);
    EXPECT_GE(seen.size(), area.viewport()->height() / step - 4);
    for (GitFileRow *row : working->rows())
        EXPECT_NE(row->file().path, name(0)) << "a row far out of sight is kept";
    EXPECT_LE(rowWidgets(), mostRows());

    // A change of every file: the staged section lists them all, the rows in sight again.
    panel.model->stageAll();
    // Waits for the view as well as the model, since the staged section's list is looked up right
    // after.
    ASSERT_TRUE(Testing::pumpUntil([&] {
        return !panel.model->busy() && panel.model->changes().staged.size() == files && list(QStringLiteral("staged"));
    }));
    Testing::drain();
    GitFileList *staged = list(QStringLiteral("staged"));
    ASSERT_TRUE(staged);
    EXPECT_EQ(staged->files().size(), files);
    // The 300 is written out in the expected text, so it has to change together with the constant.
    EXPECT_EQ(section(area.widget(), QStringLiteral("staged"))->headerButton()->accessibleName(),
              QStringLiteral("Staged Changes, 300"));
    EXPECT_FALSE(rowsInView(staged).isEmpty());
    EXPECT_LE(rowWidgets(), mostRows());
}

TEST_F(ManyFiles, TabGoesThroughTheRowsInOrderPastTheFirstScreen)
{
    GitFileList *working = list(QStringLiteral("working"));
    ASSERT_TRUE(working);
    // Keyboard focus is reported only for an active window; without this focusWidget() could be
    // null.
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    GitFileRow *first = working->rowAt(0);
    first->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);

    // Each row's own buttons take Tab in turn, then the next row does.
    const int screen = area.viewport()->height() / (working->rowHeight() + GitFileList::spacing);
    QList<qsizetype> visited{0};
    // Stops two screens down, at row 40 if 20 rows fit. The limit of 400 presses ends the loop
    // when Tab stops advancing; the comparison below then fails.
    for (int press = 0; press < 400 && visited.last() < 2 * screen; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        GitFileRow *row = nullptr;
        // Focus may sit on a button within a row, so the search climbs the parents until it meets
        // the row.
        for (QWidget *up = focus; up && !row; up = up->parentWidget())
            row = qobject_cast<GitFileRow *>(up);
        ASSERT_TRUE(row) << "Tab left the rows at row " << visited.last();
        const qsizetype index = working->files().indexOf(row->file());
        // Only a change of row is recorded. A skipped row or a step backwards therefore shows up
        // as a difference from 0, 1, 2 and so on.
        if (index != visited.last())
            visited << index;
    }
    QList<qsizetype> expected;
    for (qsizetype index = 0; index <= 2 * screen; ++index)
        expected << index;
    EXPECT_EQ(visited, expected);
    EXPECT_GT(area.verticalScrollBar()->value(), 0) << "the area followed the focus";
    EXPECT_LE(rowWidgets(), mostRows() + 1);
}

TEST_F(ManyFiles, ARowScrolledOutOfSightWhileItsQuestionIsOpenGoesOnceItReturns)
{
    GitFileRow *first = row(area.widget(), name(0), GitFile::Section::unstaged);
    ASSERT_TRUE(first);
    // A QPointer turns null when its object is deleted, which lets the test ask whether the row
    // still exists.
    QPointer<GitFileRow> asking = first;
    QPointer<QAbstractButton> discard = button(first->actionButtons(), QStringLiteral("Discard changes"));
    ASSERT_TRUE(discard);
    bool asked = false;
    // Stands in for the user's answer and runs inside discard->click(). Scrolling here takes the
    // row out of sight while its own click handler is still on the stack, so it may be hidden but
    // not deleted yet.
    panel.model->confirm = [&](const QString &, const QString &, const QString &) {
        asked = true;
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        Testing::drain();
        EXPECT_TRUE(asking) << "deleted while its click runs";
        EXPECT_FALSE(asking && asking->isVisibleTo(&area));
        return true;
    };
    discard->click();
    ASSERT_TRUE(asked);
    // The file's content on disk is the proof: the added line is gone and the committed one
    // remains.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.model->busy() && project.read(name(0)) == "one\n"; }));
    EXPECT_EQ(project.read(name(1)), "one\ntwo\n") << "only the asked file is discarded";
    Testing::drain();
    EXPECT_FALSE(asking) << "the row goes once its handler has returned";
}

} // namespace GitFileListTests
