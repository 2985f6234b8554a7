/*
 * Checks what SkillStatus reports for the catalog entries under Claude Code and Codex. Each test
 * lays out skill folders, lock file, plugin files or fake tools in a scratch home, loads the
 * states and picks single entries by id. A load reads the disk afresh, so tests change a file and
 * load again to see the effect. The main rule behind the cases is that a problem becomes the
 * status error of the entries it concerns, while the load itself still returns the other entries.
 */
#include "SkillScratchHome.h"

#include "Skills/SkillStatus.h"
#include "Skills/SkillTools.h"
#include "Support/Executables.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

namespace SkillStatusTests {

using Agent = SkillCatalog::Agent;
using SkillScratchHome::Home;

namespace {

// An unknown id is recorded as a failure but does not stop the test: the caller goes on with an
// empty state, so further checks may fail as a result of the first.
SkillState stateOf(const QList<SkillState> &states, const QString &id)
{
    for (const SkillState &state : states)
        if (state.skill.id == id)
            return state;
    ADD_FAILURE() << "no state for " << id.toStdString();
    return {};
}

QList<SkillState> load(Agent agent) { return Testing::runSync(SkillStatus::load(agent)); }

// The skills tool's record of where a skill came from.
void writeLock(const Home &home, const QByteArray &skills)
{
    // The text is pasted in as it stands. That lets a test break the whole file: "{not json"
    // leaves a document that cannot be parsed.
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"version": 3, "skills": )" + skills + "}");
}

// A Codex tool that lists `installed` as its plugins.
void fakeCodex(Home &home, const QByteArray &listing)
{
    // The quoted EOF keeps the shell from expanding anything in the listing. The text must not
    // have a line of its own that reads EOF.
    home.tool("codex", "cat <<'EOF'\n" + listing + "\nEOF\n");
}

}

TEST(SkillStatus, SkillFoldersUnderTheirIdOrAnAliasAndTheirCommandName)
{
    Home home;
    // The folder carries an alias, not the id "scroll-craft", and the command name differs from
    // both. Windows line ends and quotes around the name have to be stripped for it to match.
    Home::skill(home.claude + "/skills", "scrollcraft",
                "---\r\ndescription: scroll pages\r\nname: 'scroll-craft-pro'\r\n---\r\n# Scrollcraft\n");
    Home::skill(home.claude + "/skills", "design-dna", "# no front matter\n");
    Home::write(home.claude + "/skills/design-taste-frontend/SKILL.md", "---\nname: \xff\xfe\n---\n");

    const QList<SkillState> states = load(Agent::claude);
    const SkillState scroll = stateOf(states, "scroll-craft");
    EXPECT_EQ(scroll.installed, true);
    EXPECT_EQ(scroll.commandName, "scroll-craft-pro");
    // A plain skill folder has no switch, so enabled stays unset; false would mean that it is
    // switched off.
    EXPECT_EQ(scroll.enabled, std::nullopt);
    EXPECT_FALSE(scroll.toggleable);
    EXPECT_EQ(stateOf(states, "design-dna").commandName, "design-dna") << "no front matter: the folder name";
    EXPECT_EQ(stateOf(states, "design-taste-frontend").commandName, "design-taste-frontend") << "not UTF-8";
    // An entry that is not installed still gets a command name, here its id.
    const SkillState missing = stateOf(states, "ponytail");
    EXPECT_EQ(missing.installed, false);
    EXPECT_EQ(missing.commandName, "ponytail");

    // Codex looks in its own folder, then in the shared one.
    Home::skill(home.home + "/.agents/skills", "scrollcraft", "---\nname: scrollcraft\n---\n");
    const SkillState codex = stateOf(load(Agent::codex), "scroll-craft");
    EXPECT_EQ(codex.installed, true);
    EXPECT_EQ(codex.commandName, "scrollcraft");
    // The design-dna folder made above lies in Claude Code's folder, and Codex must not count it.
    EXPECT_EQ(stateOf(load(Agent::codex), "design-dna").installed, false);
}

TEST(SkillStatus, ASharedCopyIsOfferedOnlyWhenTheLockNamesItsRepository)
{
    Home home;
    const QString shared = home.home + "/.agents/skills";
    Home::skill(shared, "security-review", "---\nname: security-review\n---\n");
    writeLock(home, R"({"security-review": {"source": "affaan-m/ECC", "sourceType": "github"}})");

    // For Claude Code the shared copy is no installation, only an offer: its path is given and
    // there is no error, because the lock confirms where it came from.
    const SkillState claude = stateOf(load(Agent::claude), "security-review");
    EXPECT_EQ(claude.installed, false);
    EXPECT_EQ(claude.sharedPath, shared + "/security-review");
    EXPECT_EQ(claude.statusError, "");
    const SkillState codex = stateOf(load(Agent::codex), "security-review");
    EXPECT_EQ(codex.installed, true) << "the shared folder is one of Codex's own";
    EXPECT_EQ(codex.sharedPath, std::nullopt);

    // The record under "sourceUrl" counts as well.
    writeLock(home, R"({"security-review": {"sourceUrl": "https://github.com/affaan-m/ECC.git"}})");
    EXPECT_EQ(stateOf(load(Agent::claude), "security-review").sharedPath, shared + "/security-review");

    const QString mismatch =
        "An existing security-review skill could not be matched to affaan-m/ECC. Its files have been preserved.";
    // Three ways to fail the match: a repository of the same name with another owner, a lock
    // without a record for this skill, and a lock that cannot be parsed. All of them end in the
    // same message.
    for (const QByteArray &lock : {QByteArray(R"({"security-review": {"source": "someone-else/ECC"}})"),
                                   QByteArray(R"({"other": {"source": "affaan-m/ECC"}})"), QByteArray("{not json")}) {
        SCOPED_TRACE(lock.toStdString());
        // The shared copy from above is still there, so from here on Claude Code finds the skill
        // in both places and neither is accepted without a matching record.
        writeLock(home, lock);
        // Also when the copy lies in the agent's own folder.
        Home::skill(home.claude + "/skills", "security-review");
        for (const Agent agent : SkillCatalog::agents()) {
            const SkillState state = stateOf(load(agent), "security-review");
            // Reported as not installed although the files exist: an unconfirmed copy is neither
            // used nor offered, and the message says that it is left alone.
            EXPECT_EQ(state.installed, false);
            EXPECT_EQ(state.statusError, mismatch);
            EXPECT_EQ(state.sharedPath, std::nullopt);
            EXPECT_EQ(state.commandName, std::nullopt);
        }
    }
}

TEST(SkillStatus, ClaudePluginsByScopeAndTheirSwitch)
{
    Home home;
    // Only records of the user's scope count. For ponytail that is the second record, and a scope
    // that is absent or empty is taken as the user's. The project-only caveman is dropped, and so
    // is the last entry, whose value is an object where a list belongs.
    Home::write(home.claude + "/plugins/installed_plugins.json", R"({"version": 2, "plugins": {
        "caveman@caveman": [{"scope": "project", "version": "1.0.0"}],
        "ponytail@ponytail": [{"scope": "project"}, {"scope": "user", "version": "2.1.0"}],
        "impeccable@impeccable": [{"version": "0.9"}],
        "design-dna@design-dna": [{"scope": ""}],
        "broken@broken": {"scope": "user"}
    }})");
    Home::write(home.claude + "/settings.json",
                R"({"enabledPlugins": {"ponytail@ponytail": true, "impeccable@impeccable": "yes"}})");

    const QList<SkillStatus::Plugin> plugins = Testing::runSync(SkillStatus::installedPlugins(Agent::claude));
    QStringList ids;
    for (const SkillStatus::Plugin &plugin : plugins)
        ids.append(plugin.id);
    // Sorted so that the check does not depend on the order in which the plugins are returned.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"design-dna@design-dna", "impeccable@impeccable", "ponytail@ponytail"}));

    const QList<SkillState> states = load(Agent::claude);
    const SkillState ponytail = stateOf(states, "ponytail");
    EXPECT_EQ(ponytail.installed, true);
    EXPECT_EQ(ponytail.enabled, true);
    EXPECT_TRUE(ponytail.toggleable);
    // Taken from the user record; the project record before it has no version and must not hide
    // this one.
    EXPECT_EQ(ponytail.pluginVersion, "2.1.0");
    const SkillState impeccable = stateOf(states, "impeccable");
    EXPECT_EQ(impeccable.installed, true);
    EXPECT_EQ(impeccable.enabled, false) << "a flag that is no boolean is off";
    EXPECT_EQ(stateOf(states, "caveman").installed, false) << "a project plugin is not the user's";
    const SkillState dna = stateOf(states, "design-dna");
    EXPECT_EQ(dna.installed, true);
    EXPECT_FALSE(dna.toggleable) << "installed as a skill folder elsewhere: not switched here";

    // A plugin file that cannot be parsed shows on every plugin entry, not on skill folders.
    Home::write(home.claude + "/settings.json", "{");
    // The plugin list itself is still valid, but without readable settings ponytail is shown as
    // not installed with the error, not with a guessed switch.
    const QList<SkillState> broken = load(Agent::claude);
    EXPECT_EQ(stateOf(broken, "ponytail").statusError, home.claude + "/settings.json is not valid JSON.");
    EXPECT_EQ(stateOf(broken, "ponytail").installed, false);
    EXPECT_EQ(stateOf(broken, "scroll-craft").statusError, "");
}

TEST(SkillStatus, CodexPluginsComeFromItsListing)
{
    Home home;
    // The lookup is not limited to the scratch tools, so an installed codex could be found here.
    // The first half needs it to be absent, so the test is skipped then.
    if (Executables::find("codex"))
        GTEST_SKIP() << "a real codex is on the search path";

    // No Codex tool: plugin entries say so; entries installed otherwise under Codex do not.
    const QList<SkillState> without = load(Agent::codex);
    EXPECT_EQ(stateOf(without, "ponytail").statusError, "Install Codex CLI first, then refresh.");
    for (const char *id : {"caveman", "impeccable", "design-dna", "peekaboo"})
        EXPECT_EQ(stateOf(without, id).statusError, "") << id;

    // The record with a number as its id is skipped without spoiling the others, and an "enabled"
    // that is no boolean counts as off, as in Claude Code's settings.
    fakeCodex(home, R"({"installed": [
        {"pluginId": "ponytail@ponytail", "enabled": true, "version": "3.0.0"},
        {"pluginId": 7, "enabled": true},
        {"pluginId": "caveman@caveman", "enabled": "no"}]})");
    const QList<SkillState> states = load(Agent::codex);
    // One listing serves all entries: a load must not start the tool once for each plugin.
    ASSERT_EQ(home.calls("codex"), (QList<QStringList>{{"plugin", "list", "--json"}}));
    const SkillState ponytail = stateOf(states, "ponytail");
    EXPECT_EQ(ponytail.installed, true);
    EXPECT_EQ(ponytail.enabled, true);
    EXPECT_EQ(ponytail.pluginVersion, "3.0.0");
    EXPECT_FALSE(ponytail.toggleable) << "only Claude Code's plugins are switched";
    EXPECT_EQ(stateOf(states, "caveman").enabled, false);

    // The first two tools succeed with an answer of the wrong shape, which leads to the advice to
    // update. The third exits with 2, and then its own error output is shown.
    const struct
    {
        const char *name;
        QByteArray body;
        QString error;
    } failures[] = {
        {"another shape", "echo '{\"plugins\": []}'\n", "Update Codex to read plugin status."},
        {"a list of other things", "echo '{\"installed\": [1]}'\n", "Update Codex to read plugin status."},
        {"a failure", "echo 'error: unknown command plugin' >&2\nexit 2\n", "error: unknown command plugin"},
    };
    for (const auto &c : failures) {
        SCOPED_TRACE(c.name);
        home.tool("codex", c.body);
        const QList<SkillState> failed = load(Agent::codex);
        EXPECT_EQ(stateOf(failed, "ponytail").statusError, c.error);
        EXPECT_EQ(stateOf(failed, "ponytail").installed, false);
        // The failed listing must not spread to caveman, which is not reported through it under
        // Codex.
        EXPECT_EQ(stateOf(failed, "caveman").statusError, "");
    }
}

TEST(SkillStatus, ACodexListingThatHangsTimesOut)
{
    Home home;
    home.tool("codex", "exec sleep 600\n");
    // Cuts the listing's time limit to 300 ms so that the test need not wait for the real one.
    SkillTools::Testing::setTimeoutCap(std::chrono::milliseconds(300));
    const QList<SkillState> states = load(Agent::codex);
    // Lifted before the check, so that later tests run with the normal limits.
    SkillTools::Testing::setTimeoutCap(std::nullopt);
    // The message counts whole seconds, so 300 ms reads as 0. The time-out ends up in the entry's
    // status; load does not throw.
    EXPECT_EQ(stateOf(states, "ponytail").statusError, "codex timed out after 0 seconds.");
}

TEST(SkillStatus, RepositoriesListTheirSafeInstalledSkills)
{
    Home home;
    const QString skills = home.claude + "/skills";
    // The hidden name and the one with two dots exist on disk and are recorded for the right
    // repository, so only the rule for names can keep them out.
    for (const char *name : {"brainstorming", "tdd", ".hidden", "a..b", "other-repo"})
        Home::skill(skills, name);
    QDir().mkpath(skills + "/no-file"); // a folder without its SKILL.md
    // A skill is listed only if its name is allowed, its record names the repository and its
    // SKILL.md exists. "../escape" would lead out of the skills folder, and the record that is a
    // mere string is passed over without making the lock unreadable.
    writeLock(home, R"({
        "tdd": {"source": "obra/superpowers"},
        "brainstorming": {"sourceUrl": "https://github.com/obra/superpowers.git"},
        ".hidden": {"source": "obra/superpowers"},
        "a..b": {"source": "obra/superpowers"},
        "../escape": {"source": "obra/superpowers"},
        "other-repo": {"source": "someone/superpowers"},
        "no-file": {"source": "obra/superpowers"},
        "not-an-object": "obra/superpowers"})");

    const SkillState superpowers = stateOf(load(Agent::claude), "superpowers");
    EXPECT_EQ(superpowers.installed, true);
    // Both forms of the record count, the short source and the full address. The names come in
    // alphabetical order although the lock has tdd first.
    EXPECT_EQ(superpowers.installedSkills, (QStringList{"brainstorming", "tdd"}));
    EXPECT_EQ(stateOf(load(Agent::claude), "ui-skills").installed, false);

    // The lock moves with XDG_STATE_HOME.
    SkillScratchHome::ScopedVariable state("XDG_STATE_HOME", QFile::encodeName(home.root + "/state"));
    EXPECT_EQ(SkillStatus::lockFile(), home.root + "/state/skills/.skill-lock.json");
    // The skill folders are unchanged, but there is no lock at the new place yet. Without a record
    // nothing ties them to the repository.
    EXPECT_EQ(stateOf(load(Agent::claude), "superpowers").installed, false);
    // An unreadable lock differs from an absent one: the entry now carries an error that names the
    // file at its moved path.
    Home::write(SkillStatus::lockFile(), "[");
    const SkillState unreadable = stateOf(load(Agent::claude), "superpowers");
    EXPECT_EQ(unreadable.installed, false);
    EXPECT_EQ(unreadable.statusError, SkillStatus::lockFile() + " is not valid JSON.");
}

TEST(SkillStatus, ToolsServicesAndTheTwoServiceEntries)
{
    Home home;
    home.tool("rtk");
    const QList<SkillState> states = load(Agent::claude);
    EXPECT_EQ(stateOf(states, "rtk").installed, true);
    // Compared with the lookup instead of a fixed value, because the machine running the test may
    // have this tool.
    EXPECT_EQ(stateOf(states, "headroom").installed, Executables::find("headroom").has_value());
    // Unset, not false: for these two entries the load makes no statement about whether they are
    // installed.
    EXPECT_EQ(stateOf(states, "graphiti").installed, std::nullopt);
    EXPECT_EQ(stateOf(states, "cognee").installed, std::nullopt);
    // The service states are attached to their own entries alone; rtk, checked below, carries
    // neither.
    EXPECT_EQ(stateOf(states, "peekaboo").computer, ComputerUse::status());
    EXPECT_EQ(stateOf(states, "typesafe-ai").typesafe, TypeSafeKey::status());
    EXPECT_EQ(stateOf(states, "rtk").computer, std::nullopt);
    EXPECT_EQ(stateOf(states, "rtk").typesafe, std::nullopt);
    EXPECT_EQ(states.size(), SkillCatalog::builtIn().size());
}

TEST(SkillStatus, AnUnreadableCatalogGivesTheBuiltInEntriesWithItsError)
{
    Home home;
    home.tool("rtk");
    // Valid JSON, but not the content expected there, so the catalog counts as unreadable.
    Home::write(home.data + "/skill-repositories.json", "{}");
    const QList<SkillState> states = load(Agent::claude);
    ASSERT_EQ(states.size(), SkillCatalog::builtIn().size());
    for (const SkillState &state : states) {
        // The rtk tool is present, and yet its entry is not installed: with an unreadable catalog
        // the entries carry the error and no findings.
        EXPECT_EQ(state.installed, false) << state.skill.id.toStdString();
        EXPECT_EQ(state.statusError,
                  "Could not read saved skill repositories. The original file has been preserved.");
        EXPECT_EQ(state.computer, std::nullopt);
    }
}

TEST(SkillStatus, SafeNames)
{
    // A digit may come first; dots, hyphens and underscores are allowed after the first character.
    for (const char *name : {"tdd", "a.b", "A_1-x", "9lives"})
        EXPECT_TRUE(SkillStatus::isSafeName(QString::fromUtf8(name))) << name;
    // The names with a line end at the close matter most: in many pattern languages "$" also
    // matches before a final newline, so the check has to reach the very end of the text.
    for (const char *name : {"", ".x", "-x", "_x", "a..b", "a/b", "..", "a b", "a\nb", "é", "tdd\n", "tdd\r\n"})
        EXPECT_FALSE(SkillStatus::isSafeName(QString::fromUtf8(name))) << name;
}

} // namespace SkillStatusTests
