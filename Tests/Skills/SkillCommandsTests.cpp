/*
 * Checks the shell lines that SkillInstaller::command builds for an action, a catalog entry and an
 * agent, and the messages it refuses with. Each test gets a fresh fixture with a scratch home, so
 * catalog additions and fake tools stay inside a temporary folder. Lines are mostly compared as
 * text; one is also run by a real shell against a fake npx, which records the arguments and
 * environment that reach it. The refusal helper turns a thrown SkillError into its message.
 */
#include "Skills/SkillCommands.h"

#include "FakeTools.h"
#include "Skills/SkillError.h"
#include "TestSupport/AppLanguageScope.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace SkillCommandsTests {

using Agent = SkillCatalog::Agent;

namespace {

// Each "-u" makes env drop one variable before it starts the tool. The line is compared as a
// whole, so the order of the names counts too.
const QString removals = QStringLiteral(
    "env -u AI_AGENT -u CURSOR_TRACE_ID -u CURSOR_AGENT -u CURSOR_EXTENSION_HOST_ROLE -u GEMINI_CLI -u CODEX_SANDBOX "
    "-u CODEX_CI -u CODEX_THREAD_ID -u ANTIGRAVITY_AGENT -u AUGMENT_AGENT -u OPENCODE_CLIENT -u CLAUDECODE "
    "-u CLAUDE_CODE -u REPL_ID -u COPILOT_MODEL -u COPILOT_ALLOW_ALL -u COPILOT_GITHUB_TOKEN");

class SkillCommandsTest : public ::testing::Test
{
protected:
    // Returns nullopt when a line was made, so a missing refusal shows up as a failed comparison.
    // Only SkillError is caught; other exceptions end the test.
    std::optional<QString> refusal(const char *action, const QString &id, Agent agent = Agent::claude)
    {
        try {
            SkillInstaller::command(QString::fromLatin1(action), id, agent);
        } catch (const SkillError &error) {
            return error.message();
        }
        return std::nullopt;
    }

    FakeTools::ScratchHome scratch;
    // The refusals are compared as English text, so the language is fixed while the test runs.
    Testing::AppLanguageScope english{QStringLiteral("en")};
};

}

// The same action needs different words for each agent: rtk takes an extra flag for Codex, placed
// before "--uninstall", while headroom takes the agent's name as its last word.
TEST_F(SkillCommandsTest, ToolsGetTheirOwnLinesForEachAgent)
{
    struct Row { const char *action; const char *id; const char *claude; const char *codex; };
    const Row rows[] = {
        {"setup", "rtk", "rtk init -g", "rtk init -g --codex"},
        {"disable", "rtk", "rtk init -g --uninstall", "rtk init -g --codex --uninstall"},
        {"start", "headroom", "headroom wrap claude", "headroom wrap codex"},
        {"disable", "headroom", "headroom unwrap claude", "headroom unwrap codex"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.action) + " " + row.id);
        const QString action = QString::fromLatin1(row.action), id = QString::fromLatin1(row.id);
        EXPECT_EQ(SkillInstaller::command(action, id, Agent::claude), QString::fromLatin1(row.claude));
        EXPECT_EQ(SkillInstaller::command(action, id, Agent::codex), QString::fromLatin1(row.codex));
    }
}

TEST_F(SkillCommandsTest, ARepositorySetUpRunsTheSkillsToolOutsideAnyAgentWithItsPageQuoted)
{
    const QString superpowers = removals + QStringLiteral(" npx --yes skills add 'https://github.com/obra/superpowers' --global");
    EXPECT_EQ(SkillInstaller::command(QStringLiteral("setup"), QStringLiteral("superpowers"), Agent::claude), superpowers);
    EXPECT_EQ(SkillInstaller::command(QStringLiteral("setup"), QStringLiteral("superpowers"), Agent::codex), superpowers);

    // Saving cuts ".git" and gives a lower-case id, yet the line must show the address with the
    // letters as typed.
    const SkillCatalog::Added added = SkillCatalog::addRepository(QStringLiteral("https://github.com/Some-One/my.skills.git"));
    EXPECT_EQ(SkillInstaller::command(QStringLiteral("setup"), added.id, Agent::codex),
              removals + QStringLiteral(" npx --yes skills add 'https://github.com/Some-One/my.skills' --global"));

    // The line does what it says in a real shell: every removed variable is gone for the tool,
    // which gets exactly the arguments shown.
    scratch.fake(QStringLiteral("npx"), "env > \"$HOME/npx-environment\"");
    const QString line = SkillInstaller::command(QStringLiteral("setup"), added.id, Agent::claude);
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The scratch PATH holds only the fakes, but the line itself needs the real env. The fake
    // folder comes first, so its npx wins over an installed one.
    environment.insert(QStringLiteral("PATH"), scratch.bin() + QStringLiteral(":/usr/bin:/bin"));
    // Two of the removed variables are set on purpose; otherwise their absence at the end would
    // prove nothing.
    environment.insert(QStringLiteral("CLAUDECODE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("COPILOT_GITHUB_TOKEN"), QStringLiteral("x"));
    shell.setProcessEnvironment(environment);
    // The fake reads a line from standard input. The null device ends that read at once, where an
    // open pipe could hold it up, and the wait below has no time limit.
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    ASSERT_TRUE(shell.waitForFinished(-1));
    EXPECT_EQ(shell.exitCode(), 0);
    // The quotes are gone and the address arrives as one argument, which shows that the shell took
    // the line as intended.
    EXPECT_EQ(scratch.arguments(QStringLiteral("npx")),
              (QList<QStringList>{{"--yes", "skills", "add", "https://github.com/Some-One/my.skills", "--global"}}));
    QFile seen(scratch.home() + QStringLiteral("/npx-environment"));
    // Stops here if the fake left no file, since the two checks for absence would pass on empty
    // data.
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    const QByteArray variables = seen.readAll();
    EXPECT_FALSE(variables.contains("CLAUDECODE="));
    EXPECT_FALSE(variables.contains("COPILOT_GITHUB_TOKEN="));
}

TEST_F(SkillCommandsTest, OtherCombinationsUnknownIdsAndUnsafeSavedNamesGiveNoLine)
{
    const QString unsupported = QStringLiteral("Unsupported skill action");
    EXPECT_EQ(refusal("start", QStringLiteral("rtk")), unsupported);
    EXPECT_EQ(refusal("setup", QStringLiteral("headroom"), Agent::codex), unsupported);
    EXPECT_EQ(refusal("disable", QStringLiteral("superpowers")), unsupported);
    EXPECT_EQ(refusal("Setup", QStringLiteral("rtk")), unsupported) << "actions compare with case";
    EXPECT_EQ(refusal("setup", QStringLiteral("caveman")), unsupported);

    for (const char *action : {"setup", "start", "disable"})
        EXPECT_EQ(refusal(action, QStringLiteral("no-such-entry")), QStringLiteral("Invalid skill or provider"));
    // An entry whose owner this build does not know gets no line of any kind.
    for (const char *action : {"setup", "start", "disable"})
        EXPECT_EQ(refusal(action, QStringLiteral("obsidian-wiki"), Agent::codex),
                  QStringLiteral("This build does not know where Obsidian Wiki comes from, so it cannot install it."));
    EXPECT_EQ(refusal("setup", QStringLiteral("ponytail")),
              QStringLiteral("This build does not know where Ponytail comes from, so it cannot install it."));
    EXPECT_EQ(refusal("setup", QStringLiteral("RTK")), QStringLiteral("Invalid skill or provider"));

    // A saved list edited by hand to hold a name that would run something in the shell: the
    // catalog refuses it before any line is made.
    QDir().mkpath(scratch.dataDirectory());
    QFile saved(SkillCatalog::repositoriesFile());
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // The raw string needs its own delimiter, because the text contains a closing bracket followed
    // by a quote, which would end a plain one early.
    saved.write(R"x(["owner/x$(touch pwned)"])x");
    // Closing writes out the buffered text before the catalog reads the file.
    saved.close();
    // Caught by the base class, so the test fixes that no line is made, not which type carries the
    // refusal.
    EXPECT_THROW(SkillInstaller::command(QStringLiteral("setup"), QStringLiteral("repo:owner/x$(touch pwned)"),
                                         Agent::claude),
                 std::exception);
}

} // namespace SkillCommandsTests
