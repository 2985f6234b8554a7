/*
 * Tests the view that settles a merge conflict, first with a state set by hand and then with a
 * real merge in a temporary repository. The resolver shows what the model's conflict holds: a
 * placeholder while it loads, then the three versions and an editor, and nothing once the conflict
 * is gone. Edits and the use buttons write to the model's resolved text at once, while the file
 * and the index change only when the conflict is marked resolved. That step runs in the
 * background, so the tests wait for the model to settle before they read the repository.
 */
#include "Git/Views/GitConflictResolver.h"

#include "Git/GitModelPanel.h"
#include "Git/GitModelQuiet.h"

#include "DesignSystem/Views/ChromeButton.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace GitConflictResolverTests {

using namespace GitModelPanel;
using GitModelQuiet::settleAll;
using Version = GitConflictResolver::Version;

// main and "other" change c.txt from "base"; merging "other" into main conflicts.
Repository conflicted(const Sandbox &sandbox)
{
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("c.txt"), "base\n");
    project.commitAll(QStringLiteral("base"));
    // "other" has to branch off before "ours" is committed on main. Both sides then change the
    // same line of the same base, which git cannot merge by itself.
    project.git(list({"checkout", "-q", "-b", "other"}));
    project.write(QStringLiteral("c.txt"), "theirs\n");
    project.commitAll(QStringLiteral("theirs"));
    project.git(list({"checkout", "-q", "main"}));
    project.write(QStringLiteral("c.txt"), "ours\n");
    project.commitAll(QStringLiteral("ours"));
    try {
        // git exits with an error code when a merge conflicts, and that arrives here as a
        // SubprocessError. The project is returned with the merge still open.
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "other"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The conflict is the point.
    }
    return project;
}

GitConflictState loaded(const QString &base, const QString &ours, const QString &theirs, const QString &resolved)
{
    // The last value marks the state as loaded, so a resolver shows its editor without any git
    // call.
    return GitConflictState{QStringLiteral("src/deep/c.txt"), base, ours, theirs, resolved, true};
}

QString shown(QPlainTextEdit *view)
{
    // A missing view gives a text that matches no expected content, so the comparison fails with a
    // readable message instead of a crash.
    return view ? view->toPlainText() : QStringLiteral("<none>");
}

TEST(GitConflictResolver, UseButtonsReplaceTheWholeResolvedTextAndEditsAreWrittenAtOnce)
{
    EXPECT_EQ(GitConflictResolver::fileName(QStringLiteral("src/deep/c.txt")), QStringLiteral("c.txt"));
    EXPECT_EQ(GitConflictResolver::fileName(QStringLiteral("top")), QStringLiteral("top"));
    EXPECT_EQ(GitConflictResolver::shownVersion(QString()), QStringLiteral(" "));
    // Without a conflict there is nothing to put a version into, and the result stays empty.
    EXPECT_EQ(GitConflictResolver::withVersion(std::nullopt, Version::ours), std::nullopt);

    Panel panel;
    // The null base stands for a version that does not exist, as when both sides added the file.
    panel.model->setConflict(loaded(QString(), QStringLiteral("ours\n"), QStringLiteral("theirs\n"), QStringLiteral("mine")));
    GitConflictResolver resolver(*panel.model, ConsoleColors::preview(true));
    resolver.resize(1000, 700);
    resolver.show();
    ASSERT_NE(resolver.editor(), nullptr);
    EXPECT_EQ(shown(resolver.versionView(Version::base)), QStringLiteral(" ")); // an absent version keeps one line
    EXPECT_EQ(shown(resolver.versionView(Version::theirs)), QStringLiteral("theirs\n"));
    EXPECT_EQ(shown(resolver.editor()), QStringLiteral("mine"));
    EXPECT_LE(resolver.versionView(Version::ours)->parentWidget()->parentWidget()->height(),
              GitConflictResolver::versionsHeight);

    // Typing goes to the model's state as it is, no-break space and all.
    resolver.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(resolver.editor(), QStringLiteral("\u00a0x"));
    // Qt's toPlainText() turns no-break spaces into ordinary ones. Reading the editor that way
    // would silently alter the user's file, so the model's text has to be taken from the document
    // in another manner.
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("mine\u00a0x"));

    // "Use Ours" after an edit replaces all of it, without asking.
    resolver.useButton(Version::ours)->click();
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("ours\n"));
    EXPECT_EQ(shown(resolver.editor()), QStringLiteral("ours\n"));
    resolver.useButton(Version::base)->click();
    // The view shows a single space for the absent base, but that space is for display only and
    // must not end up in the resolved text.
    EXPECT_EQ(panel.model->conflict()->resolved, QString()); // an absent base empties it
    EXPECT_TRUE(panel.asked.isEmpty());

    resolver.cancelButton()->click();
    // Cancelling clears the conflict in the model, and the editor goes with it, so editor() is
    // null from then on.
    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    EXPECT_EQ(resolver.editor(), nullptr);
}

TEST(GitConflictResolver, ResolvesARealConflictWithTheirsAndStagesIt)
{
    Sandbox sandbox;
    const Repository project = conflicted(sandbox);
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->changes().conflicts.size(), 1);
    // Built before the diff is opened, so that the change from placeholder to editor can be
    // watched.
    GitConflictResolver resolver(*panel.model, ConsoleColors::preview(false),
                                 ViewEnvironment{.chromePalette = ChromePalette::lightPreview()});
    resolver.resize(1000, 700);
    resolver.show();
    // The key press further down needs a window that is really on screen and can hold the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&resolver));

    panel.model->openDiff(panel.model->changes().conflicts.first());
    // At once: the header and the loading placeholder, nothing else yet.
    EXPECT_NE(resolver.loading(), nullptr);
    EXPECT_NE(resolver.closeButton(), nullptr);
    EXPECT_EQ(resolver.editor(), nullptr);
    EXPECT_EQ(resolver.resolveButton(), nullptr);
    ASSERT_TRUE(Testing::pumpUntil([&] { return resolver.editor() != nullptr; }, 60s));
    EXPECT_EQ(resolver.loading(), nullptr);
    EXPECT_EQ(shown(resolver.versionView(Version::base)), QStringLiteral("base\n"));
    EXPECT_EQ(shown(resolver.versionView(Version::ours)), QStringLiteral("ours\n"));
    // The resolved text starts as the working file with git's conflict markers still in it.
    EXPECT_TRUE(shown(resolver.editor()).contains(QStringLiteral("<<<<<<<")));

    resolver.useButton(Version::theirs)->click();
    resolver.editor()->setFocus();
    // Noted before the shortcut so that settle() can wait for a load that comes after it.
    const int before = panel.loads;
    QTest::keyClick(resolver.editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(panel.model->busy());
    // Only marking as resolved is locked while the model is busy; choosing a version and
    // cancelling remain possible.
    EXPECT_FALSE(resolver.resolveButton()->isEnabled());
    EXPECT_TRUE(resolver.useButton(Version::ours)->isEnabled());
    EXPECT_TRUE(resolver.cancelButton()->isEnabled());
    EXPECT_EQ(shown(resolver.editor()), QStringLiteral("theirs\n")); // the shortcut typed no line break
    panel.settle(before);
    settleAll();

    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    EXPECT_TRUE(panel.toasts.contains(Toast{QStringLiteral("Conflict resolved and staged"), true}));
    EXPECT_EQ(project.read(QStringLiteral("c.txt")), QByteArray("theirs\n"));
    // The filter U lists unmerged files, so an empty answer means that git itself no longer sees a
    // conflict.
    EXPECT_EQ(project.git(list({"diff", "--name-only", "--diff-filter=U"})), QString());
    EXPECT_EQ(project.git(list({"diff", "--cached", "--name-only"})), QStringLiteral("c.txt"));
}

TEST(GitConflictResolver, MarkResolvedCallsTheModelOnlyWhileItIsIdle)
{
    Sandbox sandbox;
    const Repository project = conflicted(sandbox);
    Panel panel;
    panel.open(project.root);
    panel.model->openDiff(panel.model->changes().conflicts.first());
    // Waits until the contents are there before the resolver is built, so its editor exists from
    // the start.
    ASSERT_TRUE(Testing::pumpUntil([&] { return panel.model->conflict() && panel.model->conflict()->loaded; }, 60s));
    GitConflictResolver resolver(*panel.model, ConsoleColors::preview(true));
    resolver.resize(1000, 700);
    resolver.show();

    // An empty text can be marked resolved: the file becomes empty and is staged.
    resolver.editor()->selectAll();
    QTest::keyClick(resolver.editor(), Qt::Key_Delete);
    ASSERT_EQ(panel.model->conflict()->resolved, QString());
    const int before = panel.loads;
    resolver.resolveButton()->click();
    ASSERT_TRUE(panel.model->busy());
    // click() on a disabled button does nothing in Qt. This covers a quick double click.
    resolver.resolveButton()->click(); // disabled: nothing more
    panel.settle(before);
    settleAll();
    // One switch to busy and one back: a second run would have added another pair.
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_EQ(project.read(QStringLiteral("c.txt")), QByteArray());
    // The empty file is listed because it differs from "ours\n" in the last commit on main.
    EXPECT_EQ(project.git(list({"diff", "--cached", "--name-only"})), QStringLiteral("c.txt"));
}

} // namespace GitConflictResolverTests
