#include "ConsoleModelTesting.h"

#include "Console/Root/ProjectGit.h"
#include "Git/GitTestRepository.h"

#include <gtest/gtest.h>

namespace ProjectGitTests {

using namespace ConsoleModelTesting;

TEST(ProjectGit, TheToolbarCountFollowsTheProjectAndTheHooksReachTheConsole)
{
    GitTestRepository::Sandbox sandbox; // git's own configuration for this test
    Console console;
    const QString two = console.project(QStringLiteral("two"));
    const QString one = console.project(QStringLiteral("one"));
    const QString plain = console.project(QStringLiteral("plain"));
    for (const QString &root : {two, one})
        GitTestRepository::git(root, {QStringLiteral("init"), QStringLiteral("-q")});
    GitTestRepository::write(two + QStringLiteral("/a.txt"), "a\n");
    GitTestRepository::write(two + QStringLiteral("/b.txt"), "b\n");
    GitTestRepository::write(one + QStringLiteral("/c.txt"), "c\n");
    auto git = std::make_unique<ProjectGit>(console.clock, console.defaults.get());
    GitModel &gitModel = git->model();
    console.realGit = std::move(git);
    ConsoleModel &model = console.build();

    // The projects in the order they were listed: two, one, plain.
    model.openAdjacentProject(1);
    EXPECT_EQ(gitModel.project(), two);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.gitCount() == 2; }, std::chrono::seconds(60)));
    model.openAdjacentProject(1);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.gitCount() == 1 && gitModel.loaded(); }, std::chrono::seconds(60)));
    model.openAdjacentProject(1);
    EXPECT_EQ(gitModel.project(), plain);
    ASSERT_TRUE(Testing::pumpUntil([&] { return gitModel.loadError().has_value(); }, std::chrono::seconds(60)));
    EXPECT_EQ(model.gitCount(), 0);

    // The panel's visibility reaches the git model, and its close control the console.
    EXPECT_FALSE(gitModel.visible());
    model.toggle(ConsoleModel::Panel::git);
    EXPECT_TRUE(gitModel.visible());
    gitModel.close();
    EXPECT_EQ(model.panel(), std::nullopt);
    EXPECT_FALSE(gitModel.visible());

    // Opening a file goes through the console, which refuses one outside the project.
    gitModel.openInEditor(one + QStringLiteral("/c.txt"));
    EXPECT_EQ(console.toastText(), QStringLiteral("Path is outside project directory or targets protected metadata"));
}

} // namespace ProjectGitTests
