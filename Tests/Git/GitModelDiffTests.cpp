#include "GitModelPanel.h"
#include "GitModelQuiet.h"

#include <gtest/gtest.h>

namespace GitModelDiffTests {

using namespace GitModelPanel;
using GitModelQuiet::settleAll;
using DiffState = GitModel::DiffState;
using Section = GitFile::Section;

GitFile listed(const QString &path, Section section)
{
    GitFile file;
    file.path = path;
    file.section = section;
    return file;
}

bool hasArrived(const GitModel &model)
{
    return model.diff() && !std::holds_alternative<DiffState::Loading>(model.diff()->content);
}

// Opens the diff and waits for its content.
template<typename Source>
const DiffState &shown(Panel &panel, const Source &source)
{
    panel.model->openDiff(source);
    EXPECT_TRUE(Testing::pumpUntil([&] { return hasArrived(*panel.model); }, 60s));
    return *panel.model->diff();
}

const GitDiff &textOf(const DiffState &state)
{
    static const GitDiff none;
    const auto *text = std::get_if<DiffState::Text>(&state.content);
    EXPECT_NE(text, nullptr);
    return text ? text->diff : none;
}


QByteArray numbered(int count, const QList<int> &changed = {})
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += (changed.contains(i) ? "changed " : "line ") + QByteArray::number(i) + '\n';
    return text;
}

TEST(GitModelDiff, FilesOpenAsTextImagesNoticesOrFailuresByWhatTheyAre)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("src/a.txt"), "one\ntwo\n");
    project.write(QStringLiteral("logo.PNG"), QByteArray("\x89PNG\0old", 8));
    project.write(QStringLiteral("report.pdf"), QByteArray("%PDF\0old", 8));
    project.write(QStringLiteral("huge.txt"), numbered(60'000));
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("huge.txt"), numbered(60'000).replace("line", "LINE"));
    project.write(QStringLiteral("src/a.txt"), "one\nTWO\n");
    project.write(QStringLiteral("logo.PNG"), QByteArray("\x89PNG\0new image", 14));
    project.write(QStringLiteral("report.pdf"), QByteArray("%PDF\0new", 8));
    project.write(QStringLiteral("new.gif"), QByteArray("GIF89a\0", 7));
    project.write(QStringLiteral("folder/inside.txt"), "x\n");
    QFile::link(project.file(QStringLiteral("src/a.txt")), project.file(QStringLiteral("link.txt")));
    Panel panel;
    panel.open(project.root);

    const DiffState &text = shown(panel, listed(QStringLiteral("src/a.txt"), Section::unstaged));
    EXPECT_EQ(text.title, QStringLiteral("a.txt"));
    EXPECT_EQ(text.subtitle, QStringLiteral("src/a.txt"));
    EXPECT_EQ(textOf(text).added, 1);
    EXPECT_EQ(textOf(text).hunks.size(), 1);

    const DiffState &image = shown(panel, listed(QStringLiteral("logo.PNG"), Section::unstaged));
    EXPECT_EQ(image.content, (DiffState::Content{DiffState::Image{QByteArray("\x89PNG\0old", 8),
                                                                  QByteArray("\x89PNG\0new image", 14), 8, 14}}));
    const DiffState &added = shown(panel, listed(QStringLiteral("new.gif"), Section::untracked));
    EXPECT_EQ(added.content, (DiffState::Content{DiffState::Image{std::nullopt, QByteArray("GIF89a\0", 7), 0, 7}}));

    const auto noticeOf = [&](const GitFile &file) {
        const DiffState &state = shown(panel, file);
        const auto *message = std::get_if<DiffState::Message>(&state.content);
        return message ? message->text : QStringLiteral("no notice");
    };
    EXPECT_EQ(noticeOf(listed(QStringLiteral("report.pdf"), Section::unstaged)),
              QStringLiteral("Binary file - cannot display diff"));
    EXPECT_EQ(noticeOf(listed(QStringLiteral("folder/"), Section::untracked)),
              QStringLiteral("Folder entry - no line diff available"));

    const DiffState &link = shown(panel, listed(QStringLiteral("link.txt"), Section::untracked));
    EXPECT_EQ(link.content, (DiffState::Content{DiffState::Failed{QStringLiteral(
                                "Cannot preview this file: it is a link, a special file or larger than 2 MB")}}));
    // A diff larger than the read takes says so, and what to do.
    const DiffState &huge = shown(panel, listed(QStringLiteral("huge.txt"), Section::unstaged));
    EXPECT_EQ(huge.content, (DiffState::Content{DiffState::Failed{QStringLiteral(
                                "Git printed more than the panel reads, so it was stopped before it finished. Run the "
                                "same command in a terminal to see all of it.")}}));
    EXPECT_TRUE(panel.toasts.isEmpty()) << "a failed load is shown in the viewer, not toasted";
}

TEST(GitModelDiff, AConflictedFileOpensTheResolverInstead)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    Git::Commit commit;
    commit.hash = project.commitAll(QStringLiteral("first"));
    Panel panel;
    panel.open(project.root);
    const DiffState &before = shown(panel, commit);
    const DiffState kept = before;
    panel.model->openDiff(listed(QStringLiteral("both.txt"), Section::conflict));
    EXPECT_EQ(panel.model->diff(), kept);
    ASSERT_TRUE(panel.model->conflict().has_value());
    EXPECT_EQ(panel.model->conflict()->path, QStringLiteral("both.txt"));
    settleAll();
}

TEST(GitModelDiff, CommitsShowTheirSubjectAndAuthorAndStashesTheirMessage)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "one\n");
    const QString first = project.commitAll(QStringLiteral("Add a\n\nWith a body"));
    project.write(QStringLiteral("a.txt"), "two\n");
    project.git(list({"add", "-A"}));
    project.git(list({"commit", "-q", "--allow-empty-message", "-m", "", "--author=Nobody <>"}));
    const QString second = project.head();
    project.write(QStringLiteral("a.txt"), "three\n");
    project.git(list({"stash", "push", "-q", "-m", "parked"}));
    Panel panel;
    panel.open(project.root);

    Git::Commit commit;
    commit.hash = first;
    commit.shortHash = first.left(7);
    panel.model->openDiff(commit);
    EXPECT_EQ(panel.model->diff()->title, QStringLiteral("Commit ") + first.left(7));
    EXPECT_EQ(panel.model->diff()->subtitle, first);
    EXPECT_TRUE(std::holds_alternative<DiffState::Loading>(panel.model->diff()->content));
    ASSERT_TRUE(Testing::pumpUntil([&] { return hasArrived(*panel.model); }, 60s));
    const DiffState &full = *panel.model->diff();
    EXPECT_EQ(full.title, QStringLiteral("Add a"));
    QStringList items = full.subtitle.split(QStringLiteral(" \u2022 "));
    ASSERT_EQ(items.size(), 4) << full.subtitle.toStdString();
    EXPECT_EQ(items.first(), QStringLiteral("Test Person <test@example.invalid>"));
    EXPECT_TRUE(items.at(1).endsWith(QLatin1String("ago"))) << items.at(1).toStdString();
    EXPECT_EQ(items.last(), first);
    EXPECT_EQ(textOf(full).added, 1);

    commit.hash = second;
    commit.shortHash = second.left(7);
    const DiffState &bare = shown(panel, commit);
    EXPECT_EQ(bare.title, QStringLiteral("Commit ") + second.left(7)) << "an empty subject keeps the title";
    items = bare.subtitle.split(QStringLiteral(" \u2022 "));
    ASSERT_EQ(items.size(), 4) << bare.subtitle.toStdString();
    EXPECT_EQ(items.first(), QStringLiteral("Nobody"));
    EXPECT_FALSE(bare.subtitle.contains(QStringLiteral("\u2022  \u2022")));

    // A failed load keeps the header it began with.
    commit.hash = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    commit.shortHash = QStringLiteral("0123456");
    const DiffState &missing = shown(panel, commit);
    EXPECT_TRUE(std::holds_alternative<DiffState::Failed>(missing.content));
    EXPECT_EQ(missing.title, QStringLiteral("Commit 0123456"));
    EXPECT_EQ(missing.subtitle, commit.hash);

    ASSERT_EQ(panel.model->stashes().size(), 1);
    const DiffState &stash = shown(panel, panel.model->stashes().first());
    EXPECT_EQ(stash.title, QStringLiteral("stash@{0}"));
    EXPECT_EQ(stash.subtitle, panel.model->stashes().first().message);
    EXPECT_EQ(textOf(stash).added, 1);
    EXPECT_TRUE(textOf(stash).hunks.first().patch.contains(QLatin1String("+three")));
}

TEST(GitModelDiff, OnlyTheDiffStillShownTakesALoadsResult)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("b.txt"), "b\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "a changed\n");
    project.write(QStringLiteral("b.txt"), "b changed\n");
    Panel panel;
    panel.open(project.root);
    QList<std::optional<DiffState>> seen;
    QObject::connect(panel.model.get(), &GitModel::diffChanged, [&] { seen << panel.model->diff(); });

    const GitFile a = listed(QStringLiteral("a.txt"), Section::unstaged);
    const GitFile b = listed(QStringLiteral("b.txt"), Section::unstaged);
    panel.model->openDiff(a);
    panel.model->openDiff(b);
    settleAll();
    ASSERT_TRUE(hasArrived(*panel.model));
    // After B was opened, every state shown is B's, and no content is A's.
    ASSERT_GE(seen.size(), 3);
    for (const std::optional<DiffState> &state : seen.mid(1)) {
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->source, DiffState::Source{DiffState::File{b}});
        if (const auto *text = std::get_if<DiffState::Text>(&state->content)) {
            ASSERT_EQ(text->diff.hunks.size(), 1);
            EXPECT_TRUE(text->diff.hunks.first().patch.contains(QLatin1String("+b changed")));
        }
    }

    // Dismissed while loading: the result is dropped.
    panel.model->openDiff(a);
    panel.model->setDiff(std::nullopt);
    settleAll();
    EXPECT_EQ(panel.model->diff(), std::nullopt);
}

TEST(GitModelDiff, HunkActionsApplyTheSelectedHunkAndReloadTheDiff)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), numbered(40));
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), numbered(40, {2, 20, 38}));
    Panel panel;
    panel.open(project.root);
    const GitFile unstaged = listed(QStringLiteral("a.txt"), Section::unstaged);

    ASSERT_EQ(textOf(shown(panel, unstaged)).hunks.size(), 3);
    DiffState selected = *panel.model->diff();
    selected.selectedHunk = 2;
    panel.model->setDiff(selected);

    int loads = panel.loads;
    panel.model->applyHunk(QStringLiteral("stage"));
    EXPECT_TRUE(panel.asked.isEmpty()) << "staging does not ask";
    EXPECT_TRUE(panel.model->busy());
    ASSERT_TRUE(Testing::pumpUntil([&] { return textOf(*panel.model->diff()).hunks.size() == 2; }, 60s));
    EXPECT_GT(panel.loads, loads);
    EXPECT_EQ(panel.model->diff()->selectedHunk, 1) << "fitted to the hunks left";
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Hunk staged"), true})});
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    const QString staged = project.git(list({"diff", "--cached"}));
    EXPECT_TRUE(staged.contains(QLatin1String("+changed 38")));
    EXPECT_FALSE(staged.contains(QLatin1String("+changed 2\n")));

    // Discarding asks first; declining changes nothing.
    panel.toasts.clear();
    panel.model->applyHunk(QStringLiteral("discard"));
    EXPECT_EQ(panel.asked, QList<Question>{(Question{QStringLiteral("Discard this hunk?"),
                                                      QStringLiteral("This cannot be undone."), QStringLiteral("Discard")})});
    EXPECT_FALSE(panel.model->busy());
    Testing::drain();
    EXPECT_TRUE(panel.toasts.isEmpty());

    panel.answers = {true};
    loads = panel.loads;
    panel.model->applyHunk(QStringLiteral("discard")); // the second hunk, "changed 20"
    ASSERT_TRUE(Testing::pumpUntil([&] { return textOf(*panel.model->diff()).hunks.size() == 1; }, 60s));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Hunk discarded"), true})});
    EXPECT_EQ(panel.model->diff()->selectedHunk, 0);
    EXPECT_FALSE(project.read(QStringLiteral("a.txt")).contains("changed 20"));
    EXPECT_TRUE(project.read(QStringLiteral("a.txt")).contains("changed 2\n"));

    // A word the repository does not know is its refusal, toasted.
    panel.toasts.clear();
    panel.model->applyHunk(QStringLiteral("Stage"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.toasts.isEmpty() && !panel.model->busy(); }, 60s));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("This hunk action is not available here"), false})});
    settleAll();

    // The staged side unstages.
    panel.toasts.clear();
    ASSERT_EQ(textOf(shown(panel, listed(QStringLiteral("a.txt"), Section::staged))).hunks.size(), 1);
    panel.model->applyHunk(QStringLiteral("unstage"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !panel.toasts.isEmpty() && !panel.model->busy(); }, 60s));
    settleAll();
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Hunk unstaged"), true})});
    EXPECT_TRUE(project.git(list({"diff", "--cached"})).isEmpty());
}

TEST(GitModelDiff, HunkActionsAndEditingOnlyWorkOnAFileDiffWithAHunk)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("a.txt"), "a\n");
    project.write(QStringLiteral("same.txt"), "same\n");
    const QString first = project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("a.txt"), "a\nb\n");
    Panel panel;
    panel.answers = {true, true};
    panel.open(project.root);

    Git::Commit commit;
    commit.hash = first;
    shown(panel, commit);
    panel.model->applyHunk(QStringLiteral("discard"));
    panel.model->editDiffFile();
    EXPECT_TRUE(panel.asked.isEmpty());
    EXPECT_TRUE(panel.busyLog.isEmpty());
    EXPECT_TRUE(panel.model->diff().has_value());
    EXPECT_TRUE(panel.opened.isEmpty());

    // An unchanged file has no hunk: the selection rests at 0 and nothing applies.
    DiffState selected = shown(panel, listed(QStringLiteral("same.txt"), Section::unstaged));
    EXPECT_TRUE(textOf(selected).hunks.isEmpty());
    EXPECT_EQ(selected.selectedHunk, 0);
    panel.model->applyHunk(QStringLiteral("stage"));
    selected.selectedHunk = -1;
    panel.model->setDiff(selected);
    panel.model->applyHunk(QStringLiteral("stage"));
    EXPECT_TRUE(panel.busyLog.isEmpty());

    shown(panel, listed(QStringLiteral("a.txt"), Section::unstaged));
    panel.model->editDiffFile();
    EXPECT_EQ(panel.model->diff(), std::nullopt);
    EXPECT_EQ(panel.opened, QStringList{project.file(QStringLiteral("a.txt"))});
}

} // namespace GitModelDiffTests
