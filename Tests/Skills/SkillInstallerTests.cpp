/*
 * Runs skill installs from plan to result in a scratch home folder, where npx, uv, brew, npm,
 * codex and claude are small shell scripts whose calls are recorded. An install has two steps:
 * prepare() looks at the current state and gives a plan with a route, and install() carries that
 * plan out. The tests compare the route, the recorded calls and the files left behind, or the
 * message of the error thrown. A shared guard, SkillWork, is held while an install runs, so many
 * tests end by checking that it was released.
 */
#include "SkillScratchHome.h"

#include "Skills/SkillError.h"
#include "Skills/SkillInstaller.h"
#include "Skills/SkillTools.h"
#include "Support/Executables.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SkillInstallerTests {

using Agent = SkillCatalog::Agent;
using Route = SkillInstaller::InstallPlan::Route;
using SkillScratchHome::Home;
using SkillScratchHome::skillsTool;

namespace {

// Prepares and, as a user who saw the plan would, installs it.
bool install(const QString &id, Agent agent)
{
    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare(id, agent));
    // The result is true when the entry was already there and false when this call put it in
    // place, so a successful fresh install is checked with EXPECT_FALSE.
    return Testing::runSync(SkillInstaller::install(plan));
}

// The message of the SkillError or SubprocessError that `body` throws.
QString failure(const std::function<void()> &body)
{
    // The two error types give their text through different members, so each has its own clause.
    // Any other exception leaves this helper and is not mistaken for an expected message.
    try {
        body();
    } catch (const SkillError &error) {
        return error.message();
    } catch (const SubprocessError &error) {
        return error.errorDescription();
    }
    // A visible marker instead of an empty text, so that a missing error shows up clearly in the
    // failed comparison.
    return QStringLiteral("(no failure)");
}

}

TEST(SkillInstaller, AnInstalledEntryRunsNothing)
{
    Home home;
    // The tool is there on purpose: that it does not run is then due to the plan and not to a
    // missing npx.
    home.tool("npx", skillsTool);
    Home::skill(home.claude + "/skills", "design-dna");
    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare("design-dna", Agent::claude));
    EXPECT_EQ(plan.route(), Route::installed);
    EXPECT_TRUE(plan.calls().isEmpty());
    EXPECT_TRUE(Testing::runSync(SkillInstaller::install(plan)));
    EXPECT_FALSE(home.anyToolRan());
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST(SkillInstaller, SkillFoldersGoThroughTheSkillsTool)
{
    Home home;
    home.tool("npx", skillsTool);

    // A skill of a repository of many: its folder's web address, Claude Code's agent name.
    EXPECT_FALSE(install("security-review", Agent::claude));
    // No source path: the repository itself.
    EXPECT_FALSE(install("caveman", Agent::codex));
    // Compares the whole record, so an extra, missing or reordered run fails too. The first --yes
    // belongs to npx itself, the last one to the skills tool it starts.
    EXPECT_EQ(home.calls("npx"),
              (QList<QStringList>{
                  {"--yes", "skills", "add", "https://github.com/affaan-m/ECC/tree/main/skills/security-review",
                   "--skill", "security-review", "--agent", "claude-code", "--global", "--yes"},
                  {"--yes", "skills", "add", "JuliusBrussee/caveman", "--skill", "caveman", "--agent", "codex",
                   "--global", "--yes"}}));
    EXPECT_TRUE(QFileInfo::exists(home.claude + "/skills/security-review/SKILL.md"));
    for (const FakeTools::ScratchHome::Call &run : home.runs("npx")) {
        EXPECT_EQ(run.folder, home.home) << "tools run in the home folder";
        // A tool that waited for an answer on its input would get none, which is why the calls
        // carry their --yes options.
        EXPECT_FALSE(run.hadInput);
    }
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST(SkillInstaller, EachToolRouteRunsItsOwnCommand)
{
    Home home;
    // Each package manager leaves the tool it installs on the path.
    home.tool("brew", "printf '#!/bin/sh\\n' > '" + QFile::encodeName(home.bin) + "/rtk'; chmod +x '"
                          + QFile::encodeName(home.bin) + "/rtk'\n");
    // The loop leaves the last argument in `last`, and that becomes the name of the tool created.
    // `uv tool install basic-memory` thus leaves an executable basic-memory, while the headroom
    // line below leaves one called `headroom-ai[all]`.
    home.tool("uv", "for a; do last=$a; done\nprintf '#!/bin/sh\\n' > '" + QFile::encodeName(home.bin)
                        + "/'\"$last\"; chmod +x '" + QFile::encodeName(home.bin) + "/'\"$last\"\n");
    home.tool("npx", skillsTool);

    // Prepared while rtk is still absent, since the fake brew creates it only when it is run.
    EXPECT_EQ(Testing::runSync(SkillInstaller::prepare("rtk", Agent::claude)).route(), Route::brew);
    EXPECT_FALSE(install("rtk", Agent::claude));
    EXPECT_EQ(home.calls("brew"), (QList<QStringList>{{"install", "rtk"}}));

    EXPECT_FALSE(install("basic-memory", Agent::codex));
    EXPECT_EQ(home.calls("uv"), (QList<QStringList>{{"tool", "install", "basic-memory"}}));
    // Its package names where it comes from: no repository is needed.
    EXPECT_EQ(Testing::runSync(SkillInstaller::prepare("obsidian-wiki", Agent::claude)).route(), Route::ownCommand);
    EXPECT_FALSE(install("obsidian-wiki", Agent::claude));
    // The record of uv keeps growing through this test, so only its last call belongs to this
    // install.
    EXPECT_EQ(home.calls("uv").back(), (QStringList{"tool", "install", "obsidian-wiki"}));

    home.tool("npm", "printf '#!/bin/sh\\n' > '" + QFile::encodeName(home.bin) + "/qmd'; chmod +x '"
                         + QFile::encodeName(home.bin) + "/qmd'\n");
    EXPECT_FALSE(install("qmd", Agent::claude));
    // The catalog's command begins with the program name, but the record holds arguments only, so
    // mid(1) drops the first word.
    EXPECT_EQ(home.calls("npm"), QList<QStringList>{SkillCatalog::skill("qmd")->installCommand->mid(1)});
    // The line above takes its expected value from the catalog itself. These two words are written
    // out, so a wrong catalog entry cannot simply agree with itself.
    EXPECT_EQ(home.calls("npm").front().mid(0, 2), (QStringList{"install", "--global"}));

    // uv's headroom line names a package, not the tool: the run succeeds but nothing named
    // "headroom" appears, so the install cannot be verified.
    EXPECT_EQ(failure([] { install("headroom", Agent::claude); }),
              "The installer finished, but installation could not be verified. Refresh to check again.");
    EXPECT_EQ(home.calls("uv").back(), (QStringList{"tool", "install", "--python", "3.13", "headroom-ai[all]"}));

    // The fake npx does not leave behind what this entry is verified by, so the install ends in
    // the same message. The call was made all the same, and its arguments can be checked.
    EXPECT_EQ(failure([] { install("impeccable", Agent::codex); }),
              "The installer finished, but installation could not be verified. Refresh to check again.");
    EXPECT_EQ(home.calls("npx").back(), (QStringList{"--yes", "impeccable", "install", "--providers=codex",
                                                     "--scope=global", "--no-hooks"}));
    // Two of the installs above ended in an error after their tool had run, and the guard must be
    // free after those as well.
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST(SkillInstaller, AMissingToolIsNamedAndNothingRuns)
{
    Home home;
    // The search can also find tools of the machine outside the scratch home. With a real uv or
    // brew present the install would not stop at the message, and could start the real tool.
    if (Executables::find("uv") || Executables::find("brew"))
        GTEST_SKIP() << "uv or brew is installed on this machine";
    // Both entries need uv, so the messages differ only in the entry's display name, which is not
    // the id: `basic-memory` reads as Basic Memory.
    EXPECT_EQ(failure([] { install("basic-memory", Agent::claude); }), "Install uv first, then retry Basic Memory.");
    EXPECT_EQ(failure([] { install("headroom", Agent::claude); }), "Install uv first, then retry Headroom.");
    EXPECT_EQ(failure([] { install("rtk", Agent::claude); }), "Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.");
    EXPECT_FALSE(home.anyToolRan());
}

TEST(SkillInstaller, EntriesSetUpElsewhereAndUnknownIdsAreRefusedBeforeTheStatus)
{
    Home home;
    // Reading the status would run this fake and leave a call in the record. Without it the check
    // at the end could not tell a status that was never read from a codex that is not there.
    home.tool("codex", "echo '{\"installed\": []}'\n");
    EXPECT_EQ(failure([] { Testing::runSync(SkillInstaller::prepare("superpowers", Agent::codex)); }),
              "Use this tool\u2019s setup action.");
    EXPECT_EQ(failure([] { Testing::runSync(SkillInstaller::prepare("graphiti", Agent::codex)); }),
              "Use this tool\u2019s setup action.");
    // Ids are matched by exact case: `caveman` is an entry, `Caveman` is unknown.
    EXPECT_EQ(failure([] { Testing::runSync(SkillInstaller::prepare("Caveman", Agent::codex)); }),
              "Invalid skill or provider");
    EXPECT_FALSE(home.anyToolRan()) << "the status (and its Codex listing) was never read";
}

TEST(SkillInstaller, AStatusProblemStopsTheInstall)
{
    Home home;
    home.tool("npx", skillsTool);
    // A shared copy with no lock file beside it, so nothing records which repository it came from.
    // The next test adds that record for its entry and gets a link instead of this refusal.
    Home::skill(home.home + "/.agents/skills", "peekaboo");
    EXPECT_EQ(failure([] { install("peekaboo", Agent::claude); }),
              "An existing peekaboo skill could not be matched to steipete/Peekaboo. Its files have been preserved.");
    EXPECT_FALSE(home.anyToolRan());
}

TEST(SkillInstaller, ASharedCopyIsLinkedAndNothingRuns)
{
    Home home;
    home.tool("npx", skillsTool);
    const QString shared = home.home + "/.agents/skills/security-review";
    Home::skill(home.home + "/.agents/skills", "security-review");
    // The lock file ties the folder to its source. It names the repository that the catalog gives
    // for this entry, so the copy is accepted as the same skill.
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"security-review": {"source": "affaan-m/ECC"}}})");

    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare("security-review", Agent::claude));
    EXPECT_EQ(plan.route(), Route::link);
    EXPECT_EQ(plan.linkPath(), home.claude + "/skills/security-review");
    EXPECT_EQ(plan.linkTarget(), shared);
    EXPECT_FALSE(QFileInfo::exists(home.claude)) << "preparing changes nothing";

    // False although no tool ran: making the link is a change, unlike finding the entry already
    // installed.
    EXPECT_FALSE(Testing::runSync(SkillInstaller::install(plan)));
    // The link holds the full path of the shared folder, so both agents' folders lead to one set
    // of files.
    EXPECT_EQ(QFileInfo(home.claude + "/skills/security-review").symLinkTarget(), shared);
    EXPECT_FALSE(home.anyToolRan());
}

TEST(SkillInstaller, AnInstallThatChangedSinceItWasShownIsRefused)
{
    Home home;
    home.tool("npx", skillsTool);
    // This plan is made while nothing is installed, and it is kept unchanged while the state below
    // it moves on.
    const SkillInstaller::InstallPlan shown = Testing::runSync(SkillInstaller::prepare("security-review", Agent::claude));
    EXPECT_EQ(shown.route(), Route::skillFolder);

    // Meanwhile a shared copy appeared: the install would now link instead.
    Home::skill(home.home + "/.agents/skills", "security-review");
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"security-review": {"source": "affaan-m/ECC"}}})");
    // install() has to look at the current state again instead of relying on the plan it is given:
    // the plan says skillFolder, while a fresh one would say link. It refuses rather than quietly
    // taking the other route, because the user agreed only to what was shown.
    EXPECT_EQ(failure([&] { Testing::runSync(SkillInstaller::install(shown)); }),
              "The install changed since it was shown. Check it and confirm again.");
    EXPECT_FALSE(home.anyToolRan());
    EXPECT_FALSE(QFileInfo::exists(home.claude + "/skills/security-review"));
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST(SkillInstaller, TheDesktopControlToolComesFirstAndItsRefusalStopsTheSkill)
{
    Home home;
    home.tool("npx", skillsTool);
    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare("peekaboo", Agent::codex));
    EXPECT_EQ(plan.route(), Route::computerUse);
    // Only the type of the error is checked here, not its text. It comes from the first of the two
    // steps, so the error alone does not show that the second was left out; the empty record does.
    EXPECT_THROW(Testing::runSync(SkillInstaller::install(plan)), SkillError);
    EXPECT_FALSE(home.anyToolRan()) << "the skills tool is not run after the tool's install failed";
}

TEST(SkillInstaller, AToolsFailureOrTimeOutPassesThroughAndReleasesTheGuard)
{
    Home home;
    // What the tool writes to its error output becomes the description of the error, and its exit
    // status is kept beside it.
    home.tool("npx", "echo 'npm error 404 Not Found' >&2\nexit 1\n");
    try {
        install("design-taste-frontend", Agent::claude);
        // Without this line a call that throws nothing would skip the catch clause and the test
        // would pass.
        ADD_FAILURE() << "no failure";
    } catch (const SubprocessError &error) {
        EXPECT_EQ(error.kind(), SubprocessError::Case::exited);
        EXPECT_EQ(error.exitCode(), 1);
        EXPECT_EQ(error.errorDescription(), "npm error 404 Not Found");
    }
    EXPECT_FALSE(SkillWork::isWorking());

    // Replaces the failing npx. With `exec` the shell turns into the sleep instead of starting it
    // as a child, so stopping the one process at the time-out leaves no sleep behind.
    home.tool("npx", "exec sleep 600\n");
    // Lowers the time limit to 200 ms, so the test does not have to wait for the limit a real
    // install gets.
    SkillTools::Testing::setTimeoutCap(std::chrono::milliseconds(200));
    try {
        install("design-taste-frontend", Agent::claude);
        ADD_FAILURE() << "no failure";
    } catch (const SubprocessError &error) {
        EXPECT_EQ(error.kind(), SubprocessError::Case::timedOut);
    }
    // The cap is kept outside this test's objects and would shorten the runs of later tests, so it
    // is taken away again.
    SkillTools::Testing::setTimeoutCap(std::nullopt);
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST(SkillInstaller, OneSkillOperationAtATime)
{
    Home home;
    const QString gate = home.root + "/gate";
    // Opening a FIFO for reading blocks until a writer opens it, so the fake npx stops at a known
    // point without any sleeping or guessing of times.
    ASSERT_EQ(::mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
    // The first install's tool waits at the gate until the test opens it.
    home.tool("npx", "read line < '" + QFile::encodeName(gate) + "'\n" + skillsTool);
    // However the test ends, a tool still waiting at the gate is let through.
    const auto release = qScopeGuard([&] {
        // O_NONBLOCK makes the open fail at once when nobody is reading. A blocking open would
        // hang here whenever the tool has already finished, which is the normal end of the test.
        const int late = ::open(QFile::encodeName(gate).constData(), O_WRONLY | O_NONBLOCK);
        if (late >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(late, "go\n", 3);
            ::close(late);
        }
    });

    const SkillInstaller::InstallPlan first =
        Testing::runSync(SkillInstaller::prepare("design-taste-frontend", Agent::claude));
    // Both plans are prepared before the first install starts, so the refusal below comes from
    // install() and not from prepare().
    const SkillInstaller::InstallPlan second = Testing::runSync(SkillInstaller::prepare("security-review", Agent::claude));
    // Kept as a shared task so that it stays in progress while the second install is tried, and
    // its result can still be awaited afterwards.
    Async::SharedTask<bool> running = Async::share(SkillInstaller::install(first));
    // The call shows up in the record only once the script has started. From then on the first
    // install is surely inside its tool and holds the guard.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !home.calls("npx").empty(); }));
    EXPECT_TRUE(SkillWork::isWorking());

    const QString busy = "Another skill operation is running. Wait for it to finish.";
    EXPECT_EQ(failure([&] { Testing::runSync(SkillInstaller::install(second)); }), busy);
    EXPECT_EQ(failure([] { SkillWork::enter(); }), busy) << "the update engine's operations meet the same guard";

    // A blocking open is right here: it waits until the script has opened its end, so the line
    // cannot be lost.
    const int writer = ::open(QFile::encodeName(gate).constData(), O_WRONLY);
    ASSERT_GE(writer, 0);
    // The newline is needed, since the shell's `read` returns only at the end of a line. The three
    // bytes are `g`, `o` and the newline.
    ASSERT_EQ(::write(writer, "go\n", 3), 3);
    ::close(writer);
    EXPECT_FALSE(Testing::runSync(running));
    EXPECT_FALSE(SkillWork::isWorking());

    // The gate is open for good now: the next one proceeds.
    home.tool("npx", skillsTool);
    // The plan that was refused is used again as it is. The refusal did not spend it, and the
    // first install concerned another skill, so it still matches the state.
    EXPECT_FALSE(Testing::runSync(SkillInstaller::install(second)));
    // Two runs in all, one for the first install and one for this one: the refused attempt never
    // got as far as its tool. Replacing the script does not clear the record.
    EXPECT_EQ(home.calls("npx").size(), 2);
}

} // namespace SkillInstallerTests

namespace SkillInstallerTests {

// Looks only at plans; nothing is installed here. Both entries take other routes for Codex in the
// tests above, so the route depends on the agent as well as on the entry.
TEST(SkillInstaller, EverythingElseGoesThroughTheAgentsPluginManager)
{
    Home home;
    home.tool("codex", "echo '{\"installed\": []}'\n");
    const struct
    {
        const char *id;
        Agent agent;
        QStringList install;
    } cases[] = {
        {"caveman", Agent::claude, {"plugin", "install", "caveman@caveman", "--scope", "user"}},
        {"impeccable", Agent::claude, {"plugin", "install", "impeccable@impeccable", "--scope", "user"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare(c.id, c.agent));
        EXPECT_EQ(plan.route(), Route::plugin);
        // The marketplace has to be added before a plugin can be installed from it, hence the
        // order. An assertion that ends the test, because the lines below index into the list.
        ASSERT_EQ(plan.calls().size(), 2);
        const QString repo = SkillCatalog::skill(c.id)->repo;
        EXPECT_EQ(plan.calls()[0].arguments, (QStringList{"plugin", "marketplace", "add", repo}));
        EXPECT_EQ(plan.calls()[1].tool, SkillTools::agentTool(c.agent));
        EXPECT_EQ(plan.calls()[1].arguments, c.install);
    }
}


// Claude Code's plugin manager: knows no marketplace until one is added, and records an
// installed plugin where Claude Code keeps its list.
const QByteArray claudeTool = R"(
case "$1 $2 $3" in
"plugin marketplace list") echo '[]' ;;
"plugin install "*)
  mkdir -p "$CLAUDE_CONFIG_DIR/plugins"
  printf '{"plugins": {"%s": [{"scope": "user", "version": "1.2.0"}]}}' "$3" > "$CLAUDE_CONFIG_DIR/plugins/installed_plugins.json" ;;
esac
)";

TEST(SkillInstaller, APluginIsInstalledThroughTheAgentsPluginManager)
{
    Home home;
    home.tool("claude", claudeTool);
    EXPECT_FALSE(install("caveman", Agent::claude));
    // Three calls run although the plan lists two. The marketplaces are listed first, and only
    // when none of that name is known does the add follow.
    EXPECT_EQ(home.calls("claude"), (QList<QStringList>{{"plugin", "marketplace", "list", "--json"},
                                                        {"plugin", "marketplace", "add", "JuliusBrussee/caveman"},
                                                        {"plugin", "install", "caveman@caveman", "--scope", "user"}}));

    // A marketplace of the entry's name from another repository: nothing is installed.
    const qsizetype earlier = home.calls("claude").size();
    // Replaces the script while the record goes on, which is why the calls made before are counted
    // and skipped below. This marketplace has the entry's name but another owner's repository, so
    // installing `impeccable@impeccable` would fetch that owner's plugin.
    home.tool("claude", R"(
case "$1 $2 $3" in
"plugin marketplace list") echo '[{"name": "impeccable", "source": {"repo": "someone-else/impeccable"}}]' ;;
esac
)");
    EXPECT_EQ(failure([] { install("impeccable", Agent::claude); }),
              "The impeccable marketplace has a different source. Remove it in your CLI and retry.");
    EXPECT_EQ(home.calls("claude").mid(earlier), (QList<QStringList>{{"plugin", "marketplace", "list", "--json"}}))
        << "neither the marketplace nor the plugin was added";
    EXPECT_FALSE(SkillWork::isWorking());
}

// Entries whose owner this build does not know stay listed and detected, but nothing of theirs
// is fetched or run: every tool an install could use is there, and none runs.
TEST(SkillInstaller, AnEntryOfUnknownOriginIsDetectedButNeverInstalled)
{
    Home home;
    // Each tool would succeed if it were called, so an install that got past the refusal would be
    // seen in the records.
    for (const char *tool : {"npx", "uv", "brew", "npm", "claude"})
        home.tool(tool, "exit 0\n");
    home.tool("codex", "echo '{\"installed\": []}'\n");
    const struct
    {
        const char *id;
        const char *name;
    } entries[] = {{"ponytail", "Ponytail"}, {"scroll-craft", "Scrollcraft"}, {"design-dna", "Design DNA"}};
    for (const auto &entry : entries) {
        for (const Agent agent : SkillCatalog::agents()) {
            SCOPED_TRACE(std::string(entry.id) + " for " + SkillCatalog::displayName(agent).toStdString());
            // The refusal already comes from prepare(), so there is no plan that could be handed
            // to install().
            EXPECT_EQ(failure([&] { Testing::runSync(SkillInstaller::prepare(entry.id, agent)); }),
                      QStringLiteral("This build does not know where %1 comes from, so it cannot install it.")
                          .arg(entry.name));
        }
    }
    for (const char *tool : {"npx", "uv", "brew", "npm", "claude"})
        EXPECT_TRUE(home.calls(tool).isEmpty()) << tool;
    // Codex may be asked for its plugin list while the status is read. The check allows any number
    // of such calls, none included, but no other command.
    for (const QStringList &call : home.calls("codex"))
        EXPECT_EQ(call.mid(0, 2), (QStringList{"plugin", "list"})) << "Codex was only asked what it has";
    EXPECT_FALSE(SkillWork::isWorking());

    // One the user put in place by hand is found and counts as installed: nothing to fetch.
    Home::skill(home.claude + "/skills", "scrollcraft");
    // The folder is called `scrollcraft` while the id is `scroll-craft`, so detection does not
    // rest on the id. An entry found this way gets a plan even though its origin is unknown.
    const SkillInstaller::InstallPlan plan = Testing::runSync(SkillInstaller::prepare("scroll-craft", Agent::claude));
    EXPECT_EQ(plan.route(), Route::installed);
    EXPECT_TRUE(Testing::runSync(SkillInstaller::install(plan)));
    EXPECT_TRUE(home.calls("npx").isEmpty());
}

} // namespace SkillInstallerTests
