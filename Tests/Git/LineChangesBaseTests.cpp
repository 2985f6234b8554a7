/*
 * Checks which text LineChanges::baseText gives as the base of a file, using git repositories
 * built in a sandbox. One test gives a file different text in the commit, the index and the
 * working tree, so the returned string shows which was read. The other configures programs that
 * leave a mark file when run, then expects no mark.
 */
#include "GitTestRepository.h"

#include "Git/LineChanges.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace LineChangesBaseTests {

using namespace GitTestRepository;

std::optional<QString> baseOf(const QString &path)
{
    return Testing::runSync(LineChanges::baseText(path), 60s);
}

TEST(LineChangesBase, TheBaseIsTheIndexVersionElseTheCommittedOne)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("src/staged.txt"), "committed\n");
    project.write(QStringLiteral("src/removed.txt"), "committed\n");
    // A bare path with a leading dash could be parsed by git as an option.
    project.write(QStringLiteral("-dash.txt"), "dash\n");
    // Byte 0xE9 followed by a newline is not valid UTF-8, so the base is expected to be nullopt
    // even though the file is committed.
    project.write(QStringLiteral("latin1.txt"), "caf\xe9\n");
    project.commitAll(QStringLiteral("first"));
    project.write(QStringLiteral("src/staged.txt"), "staged\n");
    project.git({QStringLiteral("add"), QStringLiteral("src/staged.txt")});
    project.write(QStringLiteral("src/staged.txt"), "on disk\n");
    // --cached drops the index entry but leaves the commit alone, so the lookup has to fall back
    // to "committed".
    project.git({QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("--cached"), QStringLiteral("src/removed.txt")});
    project.write(QStringLiteral("src/untracked.txt"), "new\n");
    project.write(QStringLiteral("src/removed.txt"), "on disk\n");

    EXPECT_EQ(baseOf(project.file(QStringLiteral("src/staged.txt"))), QStringLiteral("staged\n"));
    EXPECT_EQ(baseOf(project.file(QStringLiteral("src/removed.txt"))), QStringLiteral("committed\n"));
    EXPECT_EQ(baseOf(project.file(QStringLiteral("-dash.txt"))), QStringLiteral("dash\n"));
    EXPECT_EQ(baseOf(project.file(QStringLiteral("src/untracked.txt"))), std::nullopt);
    EXPECT_EQ(baseOf(project.file(QStringLiteral("latin1.txt"))), std::nullopt);

    const QString loose = sandbox.path(QStringLiteral("loose/file.txt"));
    write(loose, "no repository\n");
    EXPECT_EQ(baseOf(loose), std::nullopt);
    EXPECT_EQ(baseOf(sandbox.path(QStringLiteral("nowhere/file.txt"))), std::nullopt);
}

TEST(LineChangesBase, AProjectsConfigurationRunsNothingWhileTheBaseIsRead)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("file.txt"), "text\n");
    project.commitAll(QStringLiteral("first"));
    // A cloned repository may carry a configuration that names programs; reading the base
    // must start none of them.
    const QString mark = sandbox.path(QStringLiteral("mark"));
    const QString script = sandbox.path(QStringLiteral("hostile.sh"));
    writeScript(script, "touch '" + mark.toUtf8() + "'\ncat\n");
    // These keys are set after commitAll, because staging and committing could run some of these
    // programs and create the mark during setup.
    for (const char *key : {"core.fsmonitor", "core.pager", "core.hooksPath", "diff.external", "filter.x.smudge",
                            "filter.x.clean", "diff.x.textconv"})
        project.git({QStringLiteral("config"), QLatin1String(key), script});
    // Without this, no path would use the filter and diff drivers named x.
    project.write(QStringLiteral(".gitattributes"), "* filter=x diff=x\n");
    project.write(QStringLiteral("file.txt"), "edited\n");

    EXPECT_EQ(baseOf(project.file(QStringLiteral("file.txt"))), QStringLiteral("text\n"));
    EXPECT_FALSE(QFile::exists(mark));
}

}
