#include "GitModelPanel.h"
#include "GitModelQuiet.h"

#include <gtest/gtest.h>

namespace GitModelConflictTests {

using namespace GitModelPanel;
using GitModelQuiet::settleAll;
using ConflictState = GitModel::ConflictState;

GitFile conflicted(const QString &path)
{
    GitFile file;
    file.path = path;
    file.section = GitFile::Section::conflict;
    return file;
}

// main and "other" change the same files from `base`; merging "other" into main conflicts.
Repository merging(const Sandbox &sandbox, const QList<std::tuple<QString, QByteArray, QByteArray, QByteArray>> &files)
{
    Repository project(sandbox, QStringLiteral("project"));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, base);
    project.commitAll(QStringLiteral("base"));
    project.git(list({"checkout", "-q", "-b", "other"}));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, theirs);
    project.commitAll(QStringLiteral("theirs"));
    project.git(list({"checkout", "-q", "main"}));
    for (const auto &[path, base, ours, theirs] : files)
        project.write(path, ours);
    project.commitAll(QStringLiteral("ours"));
    try {
        Subprocess::runBlocking(QStringLiteral("git"), list({"merge", "-q", "other"}), project.root, 60s, 1 << 20);
    } catch (const SubprocessError &) {
        // The conflicts are the point.
    }
    return project;
}


bool isLoaded(const GitModel &model)
{
    return model.conflict() && model.conflict()->loaded;
}

TEST(GitModelConflict, TheResolverStartsFromTheWorkingTextElseOursElseTheirs)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "", "theirs d\n"}});
    const QByteArray marked = project.read(QStringLiteral("c.txt"));
    ASSERT_TRUE(marked.contains("<<<<<<<")) << marked.constData();
    Panel panel;
    panel.open(project.root);
    ASSERT_EQ(panel.model->changes().conflicts.size(), 2);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    EXPECT_EQ(panel.model->conflict(), (ConflictState{QStringLiteral("c.txt"), {}, {}, {}, {}, false}));
    panel.model->resolveConflict(); // not loaded yet: nothing
    EXPECT_TRUE(panel.busyLog.isEmpty());
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    EXPECT_EQ(panel.model->conflict(), (ConflictState{QStringLiteral("c.txt"), QStringLiteral("base\n"),
                                                      QStringLiteral("ours\n"), QStringLiteral("theirs\n"),
                                                      QString::fromUtf8(marked), true}));

    project.write(QStringLiteral("c.txt"), "");
    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("ours\n"));

    project.write(QStringLiteral("d.txt"), "");
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    EXPECT_EQ(panel.model->conflict()->resolved, QStringLiteral("theirs d\n"));
    EXPECT_TRUE(panel.toasts.isEmpty());
}

TEST(GitModelConflict, OnlyTheFileStillShownTakesItsVersionsAndAFailedLoadClosesTheResolver)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "ours d\n", "theirs d\n"}});
    project.write(QStringLiteral("plain.txt"), "plain\n");
    Panel panel;
    panel.open(project.root);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    settleAll();
    ASSERT_TRUE(isLoaded(*panel.model));
    EXPECT_EQ(panel.model->conflict()->path, QStringLiteral("d.txt"));
    EXPECT_EQ(panel.model->conflict()->ours, QStringLiteral("ours d\n"));

    // The failure of a file that is no conflict closes whatever the resolver shows by then.
    panel.model->openConflict(conflicted(QStringLiteral("plain.txt")));
    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    settleAll();
    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_FALSE(panel.toasts.first().success);
    EXPECT_FALSE(panel.toasts.first().text.isEmpty());
}

TEST(GitModelConflict, ResolvingWritesAndStagesTheTextOfTheMomentAndAFailureKeepsTheResolver)
{
    Sandbox sandbox;
    const Repository project =
        merging(sandbox, {{QStringLiteral("c.txt"), "base\n", "ours\n", "theirs\n"},
                          {QStringLiteral("d.txt"), "base\n", "ours d\n", "theirs d\n"}});
    Panel panel;
    panel.open(project.root);

    panel.model->openConflict(conflicted(QStringLiteral("c.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    ConflictState edited = *panel.model->conflict();
    edited.resolved = QStringLiteral("ours and theirs\n");
    panel.model->setConflict(edited);
    int loads = panel.loads;
    panel.model->resolveConflict();
    EXPECT_TRUE(panel.model->busy());
    panel.model->resolveConflict(); // busy: nothing more
    edited.resolved = QStringLiteral("typed while git runs\n");
    panel.model->setConflict(edited);
    panel.settle(loads);
    EXPECT_EQ(panel.busyLog, (QList<bool>{true, false}));
    EXPECT_EQ(panel.toasts, QList<Toast>{(Toast{QStringLiteral("Conflict resolved and staged"), true})});
    EXPECT_EQ(panel.model->conflict(), std::nullopt);
    EXPECT_EQ(project.read(QStringLiteral("c.txt")), "ours and theirs\n");
    EXPECT_EQ(paths(panel.model->changes().conflicts), list({"d.txt"}));
    EXPECT_TRUE(paths(panel.model->changes().staged).contains(QStringLiteral("c.txt")));

    // d.txt stops being a conflict behind the resolver's back: the repository refuses.
    panel.toasts.clear();
    panel.model->openConflict(conflicted(QStringLiteral("d.txt")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return isLoaded(*panel.model); }, 60s));
    project.git(list({"add", "d.txt"}));
    edited = *panel.model->conflict();
    edited.resolved = QStringLiteral("my text\n");
    panel.model->setConflict(edited);
    loads = panel.loads;
    panel.model->resolveConflict();
    panel.settle(loads);
    ASSERT_EQ(panel.toasts.size(), 1);
    EXPECT_EQ(panel.toasts.first(), (Toast{QStringLiteral("File is no longer in conflict state; reload changes"), false}));
    EXPECT_EQ(panel.model->conflict(), edited) << "the resolver stays open with the user's text";
    EXPECT_TRUE(panel.model->changes().conflicts.isEmpty());
}

} // namespace GitModelConflictTests
