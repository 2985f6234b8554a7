/*
 * Tests the viewer for one opened diff: its static rules, the parts it shows for each kind of
 * content, and its work on real repositories. The model holds the state. Setting a diff there
 * makes the viewer show its toolbar, line list or images, while the viewer's controls write hunk,
 * search and context switch back to the model, from where they reach the list. Accessors return
 * null for a part that is not shown, and the tests rely on that. States set directly show at once;
 * diffs read by git, hunk actions and image decoding end later and have to be waited for.
 */
#include "Git/Views/GitDiffViewer.h"

#include "Git/GitModelPanel.h"
#include "Git/GitModelQuiet.h"
#include "Git/Views/GitDiffLinesView.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "DesignSystem/Views/ChromeSwitch.h"

#include <QBuffer>
#include <QCursor>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace GitDiffViewerTests {

using namespace GitModelPanel;
using GitModelQuiet::settleAll;
using HunkAction = GitDiffViewer::HunkAction;

GitFile file(const QString &path, GitFile::Section section, const QString &status = QStringLiteral("M"))
{
    GitFile result;
    result.path = path;
    result.status = status;
    result.section = section;
    return result;
}

// Only the section varies, since that is what decides the badge and the hunk actions of a file.
GitDiffState::Source fileSource(GitFile::Section section)
{
    return GitDiffState::File{file(QStringLiteral("docs/a.txt"), section)};
}

const char twoHunks[] = "diff --git a/a.txt b/a.txt\n--- a/a.txt\n+++ b/a.txt\n"
                        "@@ -1,2 +1,2 @@\n-one\n+ONE\n two\n"
                        "@@ -40,2 +42,2 @@\n forty\n-end\n+END\n";

GitDiffState textState(GitDiffState::Source source, int selected = 0)
{
    return GitDiffState{std::move(source), QStringLiteral("a.txt"), QStringLiteral("docs/a.txt"),
                        GitDiffState::Text{GitDiff(QString::fromUtf8(twoHunks))}, selected};
}

TEST(GitDiffViewer, BadgeHunkLabelsAndHunkActionsFollowTheSource)
{
    struct Row
    {
        GitDiffState::Source source;
        const char *badge;
        std::vector<HunkAction> actions;
    };
    // A conflicted file offers the same actions as an unstaged one. Untracked files, commits and
    // stashes offer none, so their list is empty.
    const Row rows[] = {
        {fileSource(GitFile::Section::staged), "staged", {HunkAction::unstage}},
        {fileSource(GitFile::Section::unstaged), "unstaged", {HunkAction::stage, HunkAction::discard}},
        {fileSource(GitFile::Section::untracked), "untracked", {}},
        {fileSource(GitFile::Section::conflict), "conflict", {HunkAction::stage, HunkAction::discard}},
        {GitDiffState::Commit{QStringLiteral("abc")}, "commit", {}},
        {GitDiffState::Stash{QStringLiteral("stash@{0}")}, "stash", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.badge);
        EXPECT_EQ(GitDiffViewer::badge(row.source), QString::fromUtf8(row.badge));
        EXPECT_EQ(GitDiffViewer::hunkActions(row.source), row.actions);
    }

    const GitDiff diff(QString::fromUtf8(twoHunks));
    // The index counts from 0 and the label from 1; the old and new start lines follow with an
    // arrow between them.
    EXPECT_EQ(GitDiffViewer::hunkLabel(1, diff.hunks.at(1)), QStringLiteral("Hunk 2 (L40\u219242)"));
    // Without the new start line the label drops both numbers rather than showing half a pair.
    GitDiff::Hunk unread = diff.hunks.at(0);
    unread.newStart.reset();
    EXPECT_EQ(GitDiffViewer::hunkLabel(0, unread), QStringLiteral("Hunk 1"));
}

TEST(GitDiffViewer, ImageDiffsShowNewFileOrBeforeAndAfter)
{
    // There is no earlier picture here, only a later one of 2048 bytes.
    const GitDiffState::Image image{std::nullopt, QByteArray("png"), 0, 2048};
    const auto untracked = GitDiffViewer::imageSides(fileSource(GitFile::Section::untracked), image);
    ASSERT_EQ(untracked.size(), 1u);
    EXPECT_EQ(untracked.at(0), (GitDiffViewer::ImageSide{QStringLiteral("New file"), QByteArray("png"), 2048}));

    const auto changed = GitDiffViewer::imageSides(GitDiffState::Commit{QStringLiteral("abc")}, image);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed.at(0).label, QStringLiteral("Before"));
    // For a commit the missing picture keeps its "Before" side, with no data; the side is not left
    // out as it is for an untracked file.
    EXPECT_EQ(changed.at(0).data, std::nullopt);
    EXPECT_EQ(changed.at(1).label, QStringLiteral("After"));
    // No data gives a dash, so a missing picture does not read as one of zero bytes.
    EXPECT_EQ(GitDiffViewer::sizeText(std::nullopt, 0), QStringLiteral("\u2014"));
    EXPECT_FALSE(GitDiffViewer::sizeText(QByteArray("x"), 2048).isEmpty());

    EXPECT_NEAR(GitDiffViewer::dividerColor(ChromePalette::lightPreview()).alphaF(), 0.126, 0.001);
    EXPECT_NEAR(GitDiffViewer::dividerColor(ChromePalette::settings()).alphaF(), 0.07, 0.001);
}

TEST(GitDiffViewer, TheToolbarShowsOnlyForTextAndItsHunkControlsOnlyForFiles)
{
    Panel panel;
    // The viewer works on the panel's model by reference, so the panel is declared first and
    // destroyed last.
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(true));
    viewer.resize(900, 600);
    viewer.show();

    struct Row
    {
        const char *what;
        GitDiffState state;
        bool toolbar;
        bool picker;
        bool edit;
    };
    GitDiffState noHunks = textState(fileSource(GitFile::Section::unstaged));
    // Text without a single hunk header: toolbar and list stay, but there is no hunk to pick.
    std::get<GitDiffState::Text>(noHunks.content).diff = GitDiff(QStringLiteral("Binary files a/x and b/x differ\n"));
    // The edit button follows the source alone: a file has it even while loading or after a
    // failure, a commit or stash never. The picker needs three things at once: text, a file as
    // source and at least one hunk. The text rows come first, so that a line list already exists
    // when "loading" replaces it.
    const Row rows[] = {
        {"file text", textState(fileSource(GitFile::Section::unstaged)), true, true, true},
        {"commit text", textState(GitDiffState::Commit{QStringLiteral("abc")}), true, false, false},
        {"loading", GitDiffState{fileSource(GitFile::Section::staged), {}, {}, GitDiffState::Loading{}, 0}, false, false, true},
        {"message", GitDiffState{GitDiffState::Stash{QStringLiteral("s")}, {}, {}, GitDiffState::Message{QStringLiteral("m")}, 0},
         false, false, false},
        {"failed", GitDiffState{fileSource(GitFile::Section::staged), {}, {}, GitDiffState::Failed{QStringLiteral("f")}, 0},
         false, false, true},
        {"image", GitDiffState{fileSource(GitFile::Section::unstaged), {}, {}, GitDiffState::Image{}, 0}, false, false, true},
        {"file text without hunks", noHunks, true, false, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        panel.model->setDiff(row.state);
        EXPECT_EQ(viewer.toolbar() != nullptr, row.toolbar);
        EXPECT_EQ(viewer.lines() != nullptr, row.toolbar);
        EXPECT_EQ(viewer.searchField() != nullptr, row.toolbar);
        EXPECT_EQ(viewer.contextSwitch() != nullptr, row.toolbar);
        EXPECT_EQ(viewer.hunkPicker() != nullptr, row.picker);
        EXPECT_EQ(viewer.editButton() != nullptr, row.edit);
        EXPECT_NE(viewer.closeButton(), nullptr);
        // A list left from an earlier text diff is not drawn under another content.
        const QList<GitDiffLinesView *> lists = viewer.findChildren<GitDiffLinesView *>();
        // findChildren() also returns hidden widgets, so only those visible within the viewer are
        // counted.
        EXPECT_EQ(std::count_if(lists.begin(), lists.end(), [&](GitDiffLinesView *list) { return list->isVisibleTo(&viewer); }),
                  row.toolbar ? 1 : 0);
    }

    // A staged file offers only unstaging.
    panel.model->setDiff(textState(fileSource(GitFile::Section::staged)));
    EXPECT_NE(viewer.hunkButton(HunkAction::unstage), nullptr);
    EXPECT_EQ(viewer.hunkButton(HunkAction::stage), nullptr);
    EXPECT_EQ(viewer.hunkButton(HunkAction::discard), nullptr);

    // The slot is called by its name, and directly since both ends are in this thread, so the
    // model has dropped its diff by the next line.
    viewer.closeButton()->metaObject()->invokeMethod(viewer.closeButton(), "click");
    EXPECT_EQ(panel.model->diff(), std::nullopt);
    EXPECT_EQ(viewer.toolbar(), nullptr);
}

// The header is as tall as its title and subtitle whatever the body shows: a sentence in place of
// the diff (a failed load, a binary file) left the header the page's room, its lines far apart.
TEST(GitDiffViewer, TheHeaderKeepsItsHeightWhenTheBodyIsASentence)
{
    Panel panel;
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(true));
    viewer.resize(900, 600);
    viewer.show();
    // Returns the height of the header, the widget that holds the close button. A layout reacts to
    // new content through posted events, so these are sent before measuring; without them the old
    // height would be read. With no close button the -1 fails the comparisons.
    const auto headerHeight = [&](const GitDiffState &state) {
        panel.model->setDiff(state);
        QCoreApplication::sendPostedEvents();
        return viewer.closeButton() ? viewer.closeButton()->parentWidget()->height() : -1;
    };
    const GitDiffState::Source commit = GitDiffState::Commit{QStringLiteral("e9bd47d")};
    const int text = headerHeight(textState(commit));
    ASSERT_GT(text, 0);
    // The rows below are only compared with this height, so a header stretched in every state
    // alike would pass them. This bound catches that.
    EXPECT_LT(text, 120);
    const struct
    {
        const char *what;
        GitDiffState::Content content;
    } rows[] = {
        {"failed", GitDiffState::Failed{QStringLiteral("fatal: unable to read ee94d17")}},
        {"message", GitDiffState::Message{QStringLiteral("Binary file - cannot display diff")}},
        {"loading", GitDiffState::Loading{}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(headerHeight(GitDiffState{commit, QStringLiteral("Commit e9bd47d"), QStringLiteral("e9bd47dfc590b529"),
                                            row.content, 0}),
                  text);
    }
}

TEST(GitDiffViewer, SearchSwitchAndHunkChoiceWriteTheModelAndTheListFollows)
{
    Panel panel;
    // Set before the viewer is built, so the viewer has to take up a diff that is already open as
    // well as later changes.
    panel.model->setDiff(textState(fileSource(GitFile::Section::unstaged)));
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(false),
                         ViewEnvironment{.chromePalette = ChromePalette::lightPreview()});
    viewer.resize(900, 600);
    QCursor::setPos(2000, 2000);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    GitDiffLinesView *lines = viewer.lines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->value().selectedHunk, 0);

    viewer.hunkPicker()->setOpen(true);
    const QList<ChromeRow *> rows = viewer.hunkPicker()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1)->title(), QStringLiteral("Hunk 2 (L40\u219242)"));
    // One click goes all the way round: the picker writes the hunk to the model, and the model's
    // change sets it in the list.
    rows.at(1)->click();
    EXPECT_EQ(panel.model->diff()->selectedHunk, 1);
    EXPECT_EQ(lines->value().selectedHunk, 1);

    viewer.searchField()->lineEdit()->setText(QStringLiteral("end"));
    EXPECT_EQ(panel.model->diffSearch(), QStringLiteral("end"));
    EXPECT_EQ(lines->value().search, QStringLiteral("end"));
    EXPECT_EQ(panel.model->diff()->selectedHunk, 1); // the search keeps the choice
    viewer.contextSwitch()->click();
    EXPECT_TRUE(panel.model->diffHidesContext());
    EXPECT_TRUE(lines->value().hidesContext);
    EXPECT_EQ(viewer.lines(), lines); // the same list, its cache kept

    // A click on the first hunk's header in the list selects it; the picker follows.
    const qsizetype header = GitDiffLines::headerRow(lines->cache().lines, 0).value();
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                      QPoint(100, int(GitDiffLines::verticalPadding + (double(header) + 0.5) * lines->rowHeight())));
    EXPECT_EQ(panel.model->diff()->selectedHunk, 0);
    EXPECT_EQ(viewer.hunkPicker()->selection(), QVariant(0));

    // A commit's diff never stresses a hunk.
    panel.model->setDiff(textState(GitDiffState::Commit{QStringLiteral("abc")}, 1));
    // The state names hunk 1, yet the list gets no selection at all, since a commit has no hunk to
    // act on.
    EXPECT_EQ(viewer.lines()->value().selectedHunk, std::nullopt);
}

TEST(GitDiffViewer, StagesTheChosenHunkOfARealFileThroughTheModel)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    QByteArray text;
    for (int i = 1; i <= 30; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    project.write(QStringLiteral("a.txt"), text);
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), QByteArray(text).replace("line 2\n", "line two\n").replace("line 28\n", "line 28!\n"));

    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->changes().unstaged.size(), 1);
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(true));
    viewer.resize(900, 600);
    viewer.show();
    panel.model->openDiff(panel.model->changes().unstaged.first());
    // The diff is read by git in the background, and the picker appears only once its hunks are
    // there.
    ASSERT_TRUE(Testing::pumpUntil([&] { return viewer.hunkPicker() != nullptr; }, 60s));
    ASSERT_EQ(std::get<GitDiffState::Text>(panel.model->diff()->content).diff.hunks.size(), 2);

    viewer.hunkPicker()->setOpen(true);
    viewer.hunkPicker()->rows().at(1)->click();
    ASSERT_NE(viewer.hunkButton(HunkAction::stage), nullptr);
    // Taken before the click, so that settle() gets the count from before any reload the action
    // sets off.
    const int before = panel.loads;
    viewer.hunkButton(HunkAction::stage)->click();
    // Checked without a wait: the model must be busy, and the toolbar disabled, as soon as the
    // click returns, or a second action could start on the same hunk.
    EXPECT_TRUE(panel.model->busy());
    EXPECT_FALSE(viewer.toolbar()->isEnabled()); // search and switch too, while the hunk is applied
    panel.settle(before);
    settleAll();

    EXPECT_TRUE(panel.toasts.contains(Toast{QStringLiteral("Hunk staged"), true}));
    EXPECT_EQ(project.git(list({"diff", "--cached", "--name-only"})), QStringLiteral("a.txt"));
    const QString staged = project.git(list({"diff", "--cached"}));
    EXPECT_TRUE(staged.contains(QStringLiteral("+line 28!")));
    EXPECT_FALSE(staged.contains(QStringLiteral("+line two")));
    EXPECT_TRUE(viewer.toolbar()->isEnabled());
}

} // namespace GitDiffViewerTests

namespace GitDiffViewerTests {

TEST(GitDiffViewer, ImagesAreDecodedOffTheUIThreadAndHugeOnesScaledDown)
{
    // Makes a real PNG of the given size in memory, so that the decoder has actual picture data to
    // work on.
    const auto png = [](QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    Panel panel;
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(true));
    viewer.resize(900, 600);
    viewer.show();
    const QByteArray before = png({40, 30});
    // Three times as wide as high and over the limit: the long side shrinks to longestSide and the
    // short one to a third of it. The 40 by 30 picture is below the limit and keeps its size.
    const QByteArray after = png({9000, 3000});
    panel.model->setDiff(GitDiffState{fileSource(GitFile::Section::unstaged), {}, {},
                                      GitDiffState::Image{before, after, before.size(), after.size()}, 0});
    const QList<GitDiffImage *> sides = viewer.findChildren<GitDiffImage *>();
    ASSERT_EQ(sides.size(), 2);
    // Built with the view, but not decoded by the building: that happens on a pool thread.
    EXPECT_FALSE(sides[0]->isDecoded());
    EXPECT_FALSE(sides[1]->isDecoded());
    ASSERT_TRUE(Testing::pumpUntil([&] { return sides[0]->isDecoded() && sides[1]->isDecoded(); }));
    EXPECT_EQ(sides[0]->image().size(), QSize(40, 30));
    EXPECT_EQ(sides[1]->image().size(), QSize(GitDiffImage::longestSide, GitDiffImage::longestSide / 3));
    // Bytes that are no picture give a null image, so a caller has to test for that before
    // drawing.
    EXPECT_TRUE(GitDiffImage::decode(QByteArray("not a picture")).isNull());
}

} // namespace GitDiffViewerTests

namespace GitDiffViewerTests {

TEST(GitDiffViewer, AMergeCommitShowsItsChangesAgainstTheFirstParentAndSaysSo)
{
    Home home;
    Repository project(home, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.commitAll(QStringLiteral("first"));
    // Both branches change the only line of a.txt in different ways, which makes the merge below
    // conflict; side.txt exists on side alone.
    project.git(list({"checkout", "-q", "-b", "side"}));
    project.write(QStringLiteral("a.txt"), "a side\n");
    project.write(QStringLiteral("side.txt"), "one\ntwo\n");
    project.commitAll(QStringLiteral("on side"));
    project.git(list({"checkout", "-q", "main"}));
    project.write(QStringLiteral("a.txt"), "a main\n");
    const QString firstParent = project.commitAll(QStringLiteral("on main")).trimmed();
    // On a conflict git merge ends with an error code, which arrives here as an exception and is
    // expected. The repository is then in the middle of the merge, so the next commit gets both
    // branches as parents.
    try {
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "side"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The conflict on a.txt is resolved by hand: git would show the merge as a combined diff.
    }
    project.write(QStringLiteral("a.txt"), "a resolved\n");
    const QString merge = project.commitAll(QStringLiteral("merge side")).trimmed();

    Panel panel;
    panel.open(project.root);
    GitDiffViewer viewer(*panel.model, ConsoleColors::preview(true));
    viewer.resize(900, 600);
    viewer.show();
    panel.model->openDiff(Git::Commit{merge, merge.left(7), QStringLiteral("merge side"), {}, {}, {}});
    // A diff may be absent or still loading at first, so the wait asks for text content and not
    // just for a diff.
    ASSERT_TRUE(Testing::pumpUntil([&] {
        return panel.model->diff() && std::holds_alternative<GitDiffState::Text>(panel.model->diff()->content);
    }, 60s));
    const GitDiff &diff = std::get<GitDiffState::Text>(panel.model->diff()->content).diff;
    QStringList rows;
    // Writes each changed line as sign, line number and content. An added line has its number on
    // the new side and a removed one on the old side, so the kind decides which optional may be
    // read.
    for (const GitDiff::Line &line : diff.lines)
        if (line.kind == GitDiff::Kind::add || line.kind == GitDiff::Kind::remove)
            rows << (line.kind == GitDiff::Kind::add ? QStringLiteral("+%1 ") : QStringLiteral("-%1 "))
                        .arg(line.kind == GitDiff::Kind::add ? *line.newNumber : *line.oldNumber) + line.content;
    // The removed line is main's version of a.txt, which shows that the first parent is the old
    // side. Everything that came from side, such as the two lines of side.txt, counts as added.
    EXPECT_EQ(rows, QStringList({"-1 a main", "+1 a resolved", "+1 one", "+2 two"}));
    // Only the end of the subtitle is fixed; it names the parent by the first 7 characters of its
    // hash.
    EXPECT_TRUE(panel.model->diff()->subtitle.endsWith(
        QStringLiteral("merge commit: changes against its first parent ") + firstParent.left(7)))
        << panel.model->diff()->subtitle.toStdString();
    ASSERT_NE(viewer.lines(), nullptr);
}

} // namespace GitDiffViewerTests
