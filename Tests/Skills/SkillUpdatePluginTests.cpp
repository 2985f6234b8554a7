/*
 * Exercises updates of a skill that was installed as a plugin, where the updater runs the agent's
 * command line tool instead of copying files itself. Fake tools in a scratch home answer from
 * files that the tests rewrite, and a loopback upstream supplies the manifest with the offered
 * version. A check compares that version with the registered one and stores a plan; apply looks
 * again at the configuration folder and the marketplace, runs the planned commands and compares
 * the resulting version. The tests follow that course and the refusals along it.
 */
#include "LoopbackUpstream.h"
#include "SkillScratchHome.h"

#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace SkillUpdatePluginTests {

using namespace std::chrono_literals;
using SkillScratchHome::link;
using SkillUpdater::Agent;
using SkillUpdater::Plan;

const QString linked = QStringLiteral(
    "Plugin files or settings use symbolic links. Update through the agent CLI to preserve their original locations.");
// Expected both when the manifest is absent and when its version is a number instead of a string.
const QString unverified = QStringLiteral("Plugin version could not be verified.");

// The record Claude Code keeps of one plugin in user scope. Starting from a QByteArray makes each
// + join text; two plain literals could not be added. The version goes in unescaped.
QByteArray registration(const char *version)
{
    return QByteArray(R"({"plugins":{"caveman@caveman":[{"scope":"user","version":")") + version + R"("}]}})";
}

// Caveman 1.2.0 installed as a Claude Code plugin from its own marketplace; the agents' tools
// are fakes that list the marketplace and run the test's update script.
class SkillUpdatePlugin : public ::testing::Test
{
protected:
    // Also called by hand for each round of WhatThePreparationRefuses, so it has to write anew
    // whatever a round may have changed.
    void SetUp() override
    {
        SkillUpdater::plans().clear();
        // The scripts look at the second and third argument, the first being "plugin".
        // "marketplace list" prints the file named after the tool, and "update ..." or "add ..."
        // runs the update script. "marketplace update" matches no pattern and does nothing.
        for (const char *tool : {"claude", "codex"})
            home.tool(QString::fromLatin1(tool), "case \"$2 $3\" in\n"
                                                 "'marketplace list') cat \"$HOME/marketplaces-$(basename \"$0\")\";;\n"
                                                 "'update '*|'add '*) sh \"$HOME/plugin-update\";;\n"
                                                 "esac");
        // The two tools answer in different shapes: Claude with a bare array, Codex with an object
        // that holds the array under "marketplaces".
        SkillScratchHome::Home::write(home.home + "/marketplaces-claude",
                                      R"([{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}])");
        SkillScratchHome::Home::write(home.home + "/marketplaces-codex",
                                      R"({"marketplaces":[{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}]})");
        // Changes both things a rollback must restore, the cache and the registration. The version
        // it ends on is whatever registration-after holds, so a test can make the update arrive at
        // another one. It writes through CLAUDE_CONFIG_DIR, which must therefore reach the tool's
        // environment.
        SkillScratchHome::Home::write(home.home + "/plugin-update",
                                      "echo 'v2' > \"$CLAUDE_CONFIG_DIR/plugins/cache/caveman/skills/caveman/SKILL.md\"\n"
                                      "cat \"$HOME/registration-after\" > \"$CLAUDE_CONFIG_DIR/plugins/installed_plugins.json\"\n");
        SkillScratchHome::Home::write(home.home + "/registration-after", registration("1.3.0"));
        SkillScratchHome::Home::write(cache() + "/skills/caveman/SKILL.md", "v1\n");
        SkillScratchHome::Home::write(home.claude + "/plugins/installed_plugins.json", registration("1.2.0"));
        manifest(R"({"name":"caveman","version":"1.3.0"})");
    }
    void TearDown() override { SkillUpdater::plans().clear(); }

    QString cache() const { return home.claude + QStringLiteral("/plugins/cache/caveman"); }

    // Both agents' manifests get the same text, and a null QByteArray removes them. The revision
    // is kept for comparing the link to the commit.
    void manifest(const QByteArray &json)
    {
        revision = LoopbackUpstream::commit(upstream, QStringLiteral("JuliusBrussee/caveman"),
                                            {{".claude-plugin/plugin.json", json}, {".codex-plugin/plugin.json", json}});
    }

    SkillUpdater::State check()
    {
        return Testing::runSync(SkillUpdater::check(Agent::claude, QStringLiteral("caveman"), server.upstream(upstream)), 60s);
    }
    // Applies the plan of the latest check. Without a plan an empty token is passed, so that the
    // outcome is decided by the updater and not by a null pointer here.
    SkillUpdater::State apply()
    {
        const std::shared_ptr<Plan> plan = SkillUpdater::plans().value(QStringLiteral("claude:caveman"));
        return Testing::runSync(SkillUpdater::apply(Agent::claude, QStringLiteral("caveman"), plan ? plan->token : QString()), 60s);
    }

    // Gives the message of a refusal for comparison and marks other exceptions with a prefix. What
    // the work returns is dropped.
    template<typename F>
    QString failure(F work)
    {
        try {
            work();
        } catch (const SkillError &error) {
            return error.message();
        } catch (const std::exception &error) {
            return QStringLiteral("other: ") + QString::fromUtf8(error.what());
        }
        return QStringLiteral("no failure");
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    SkillScratchHome::Home home;
    LoopbackUpstream::Server server;
    const QString upstream = home.root + QStringLiteral("/upstream");
    QString revision;
};

TEST_F(SkillUpdatePlugin, ThePluginManagerUpdatesBetweenABackupAndAVersionCheck)
{
    const SkillUpdater::State checked = check();
    ASSERT_TRUE(checked.view);
    EXPECT_EQ(checked.view->current, QStringLiteral("1.2.0"));
    EXPECT_EQ(checked.view->latest, QStringLiteral("1.3.0"));
    EXPECT_EQ(checked.view->available, true);
    EXPECT_TRUE(checked.view->canApply);
    // Unset for a plugin, where a comparison of folders says "files".
    EXPECT_FALSE(checked.view->comparison);
    EXPECT_EQ(checked.view->changesURL, QStringLiteral("https://updates.example.com/web/JuliusBrussee/caveman/commit/") + revision);
    // The commands after "Runs:" are those of plan->commands below, so a changed command has to be
    // changed in both expectations.
    EXPECT_EQ(checked.view->note, QStringLiteral("Updates through the agent\u2019s plugin manager. Plugin files and registration "
                                                 "are backed up. Existing custom files remain in that backup. Restart the agent "
                                                 "afterward.\nRuns:\nclaude plugin marketplace update caveman\n"
                                                 "claude plugin update caveman@caveman --scope user"));
    const std::shared_ptr<Plan> plan = SkillUpdater::plans().value(QStringLiteral("claude:caveman"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->mode, QStringLiteral("plugin"));
    EXPECT_EQ(plan->repo, QStringLiteral("JuliusBrussee/caveman"));
    EXPECT_EQ(plan->configRoot, SkillFiles::realPath(home.claude));
    // The cache and the registration file are separate targets because the plugin manager rewrites
    // both, and a rollback has to return them together.
    ASSERT_EQ(plan->targets.size(), 2);
    EXPECT_EQ(plan->targets[0]->path, cache());
    EXPECT_EQ(plan->targets[1]->path, home.claude + "/plugins/installed_plugins.json");
    EXPECT_EQ(plan->commands, (QList<SkillUpdater::Command>{{"claude", {"plugin", "marketplace", "update", "caveman"}},
                                                            {"claude", {"plugin", "update", "caveman@caveman", "--scope", "user"}}}));

    const QStringList before{SkillScratchHome::inventoryHash(cache()), SkillScratchHome::inventoryHash(plan->targets[1]->path)};
    const SkillUpdater::State applied = apply();
    EXPECT_EQ(applied.lastAction, QStringLiteral("applied"));
    EXPECT_EQ(SkillScratchHome::Home::read(cache() + "/skills/caveman/SKILL.md"), QByteArray("v2\n"));
    // The update is the last recorded call, so whatever apply does after it must not run claude
    // again.
    EXPECT_EQ(home.calls(QStringLiteral("claude")).constLast(), (QStringList{"plugin", "update", "caveman@caveman", "--scope", "user"}));
    Testing::runSync(SkillUpdater::rollback(Agent::claude, QStringLiteral("caveman")), 60s);
    EXPECT_EQ((QStringList{SkillScratchHome::inventoryHash(cache()), SkillScratchHome::inventoryHash(plan->targets[1]->path)}), before);

    // A plugin manager that ends on another version is undone.
    SkillScratchHome::Home::write(home.home + "/registration-after", registration("1.2.5"));
    // A new check stores a new plan for this attempt. The update will then end on 1.2.5, which is
    // neither the old 1.2.0 nor the reviewed 1.3.0.
    ASSERT_TRUE(check().view);
    EXPECT_EQ(failure([&] { apply(); }),
              QStringLiteral("Update failed; previous files restored. The installed version differs from the reviewed version."));
    // The plan variable still holds the first check's plan, kept alive by its shared pointer; only
    // the target's path is needed here.
    EXPECT_EQ((QStringList{SkillScratchHome::inventoryHash(cache()), SkillScratchHome::inventoryHash(plan->targets[1]->path)}), before);
}

TEST_F(SkillUpdatePlugin, WhatThePreparationRefuses)
{
    // Each case spoils one thing after a normal setup. The installed version is 1.2.0: the same
    // version upstream offers nothing, while 1.1.9 is offered although it is lower, so a
    // difference is enough. A broken manifest ends in an exception that is no SkillError, hence
    // "other".
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        QString outcome;
    } cases[] = {
        {"same version", [this] { manifest(R"({"version":"1.2.0"})"); }, QStringLiteral("up to date")},
        {"older upstream", [this] { manifest(R"({"version":"1.1.9"})"); }, QStringLiteral("available")},
        {"no manifest", [this] { manifest(QByteArray()); }, unverified},
        {"numeric version", [this] { manifest(R"({"version":1.3})"); }, unverified},
        {"manifest no JSON", [this] { manifest("{"); }, QStringLiteral("other")},
        {"no cache", [this] { SkillFiles::remove(cache()); }, QStringLiteral("The plugin cache was not found. Refresh the installed status.")},
        {"no marketplace", [this] { SkillScratchHome::Home::write(home.home + "/marketplaces-claude", "[]"); },
         QStringLiteral("The expected plugin marketplace is missing.")},
        {"link in the cache", [this] { link(QStringLiteral("SKILL.md"), cache() + "/skills/caveman/README.md"); }, linked},
        {"cache is a link",
         [this] {
             QDir().rename(cache(), home.root + "/cache");
             link(home.root + "/cache", cache());
         },
         linked},
        {"plugins folder is a link",
         [this] {
             QDir().rename(home.claude + "/plugins", home.root + "/plugins");
             link(home.root + "/plugins", home.claude + "/plugins");
         },
         linked},
    };
    for (const auto &each : cases) {
        SetUp();
        each.arrange();
        QString outcome;
        try {
            const SkillUpdater::State state = check();
            outcome = state.view->canApply ? QStringLiteral("available") : QStringLiteral("up to date");
            // For plugins the two flags go together: what is available can be applied, and nothing
            // else.
            EXPECT_EQ(state.view->available, state.view->canApply);
        } catch (const SkillError &error) {
            outcome = error.message();
        } catch (const std::exception &) {
            outcome = QStringLiteral("other");
        }
        EXPECT_EQ(outcome, each.outcome) << each.name;
        // Holds after every round, so review folders of refused or replaced checks must not pile
        // up.
        EXPECT_LE(QDir(home.data + "/skill-updates").entryList({"review-*"}, QDir::Dirs).size(), 1) << each.name;
        // Put the installation back as SetUp made it.
        SkillFiles::remove(cache());
        // Two cases moved folders out to home.root and left links in their place. Both ends have
        // to go, since a remaining link would send the files of the next SetUp elsewhere.
        SkillFiles::remove(home.claude + "/plugins");
        SkillFiles::remove(home.root + "/cache");
        SkillFiles::remove(home.root + "/plugins");
    }
}

TEST_F(SkillUpdatePlugin, ALinkedConfigurationFolderIsFollowedOnceAndMustNotMove)
{
    // The whole configuration folder lives elsewhere and is reached through a link.
    const QString real = home.root + "/claude-config";
    // The move comes first, as the link takes over the path the folder had.
    QDir().rename(home.claude, real);
    link(real, home.claude);
    const SkillUpdater::State checked = check();
    ASSERT_TRUE(checked.view && checked.view->canApply);
    // The plan records the resolved location, which is what apply can compare later.
    EXPECT_EQ(SkillUpdater::plans().value(QStringLiteral("claude:caveman"))->configRoot, SkillFiles::realPath(real));

    // Pointed elsewhere between the review and the apply: nothing is touched.
    const QString other = home.root + "/claude-other";
    // A full copy, so that only the location differs and the refusal can't come from missing or
    // changed files.
    SkillFiles::copy(real, other, false);
    QFile::remove(home.claude);
    link(other, home.claude);
    EXPECT_EQ(failure([&] { apply(); }), QStringLiteral("The plugin configuration location changed. Check updates again."));
    // Neither a backup nor a record exists, which shows that the location is compared before apply
    // begins its work.
    EXPECT_FALSE(SkillFiles::exists(SkillUpdater::plans().value(QStringLiteral("claude:caveman"))->directory + "/backup"));
    EXPECT_FALSE(SkillUpdater::readRecord(Agent::claude, QStringLiteral("caveman")));

    // So is a marketplace that now comes from elsewhere; the same plan applies once it is back.
    QFile::remove(home.claude);
    link(real, home.claude);
    SkillScratchHome::Home::write(home.home + "/marketplaces-claude", "[]");
    EXPECT_EQ(failure([&] { apply(); }), QStringLiteral("The plugin source changed. Check updates again."));
    SkillScratchHome::Home::write(home.home + "/marketplaces-claude",
                                  R"([{"name":"caveman","source":{"repo":"JuliusBrussee/caveman"}}])");
    // No new check was made: the two refusals have not used up the plan or its token.
    EXPECT_EQ(apply().lastAction, QStringLiteral("applied"));
}

// Calls preparePlugin directly with a status built by hand. Only the cache is written, so
// config.toml does not exist when the plan is made.
TEST_F(SkillUpdatePlugin, CodexAddsThePluginAgainAndMayHaveNoConfigurationYet)
{
    SkillState state;
    state.skill = *SkillCatalog::skill(QStringLiteral("caveman"));
    state.agent = Agent::codex;
    state.installed = true;
    // Equal to the version in the manifest from SetUp, which is why nothing is available below
    // although commands are still planned.
    state.pluginVersion = QStringLiteral("1.3.0");
    SkillScratchHome::Home::write(home.codex + "/plugins/cache/caveman/SKILL.md", "v1\n");
    const QString review = home.data + "/skill-updates/review-0000CODE";
    QDir().mkpath(review);
    auto plan = std::make_shared<Plan>(Agent::codex, QStringLiteral("caveman"), review, QStringLiteral("t"), QString());
    Testing::runSync(SkillUpdater::preparePlugin(state, plan, server.upstream(upstream)), 60s);
    ASSERT_EQ(plan->targets.size(), 2);
    EXPECT_EQ(plan->targets[1]->path, home.codex + "/config.toml");
    // The absence of the file is recorded as its state before the update; it is no reason to
    // refuse.
    EXPECT_FALSE(plan->targets[1]->before.exists);
    // Codex gets "marketplace upgrade" and "plugin add" where Claude gets "marketplace update" and
    // "plugin update".
    EXPECT_EQ(plan->commands, (QList<SkillUpdater::Command>{{"codex", {"plugin", "marketplace", "upgrade", "caveman"}},
                                                            {"codex", {"plugin", "add", "caveman@caveman", "--json"}}}));
    EXPECT_EQ(plan->view.available, false);
    EXPECT_NO_THROW(SkillUpdater::rejectPluginLinks(*plan));

    // A plan without a recorded location is treated like one whose location moved, so the check
    // for links refuses it.
    plan->configRoot.reset();
    EXPECT_EQ(failure([&] { SkillUpdater::rejectPluginLinks(*plan); }),
              QStringLiteral("The plugin configuration location changed. Check updates again."));
}

}
