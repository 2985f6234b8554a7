/*
 * Checks how a SkillEntry becomes a card's badge, help line, controls, confirmation questions and
 * update sections. catalogSkill or savedRepository supplies the skill, a list of Status values
 * supplies the agents' states, and entryOf joins the two into the entry that the SkillCardRules
 * functions read; desktopControl adds the computer-use state on top. Controls are compared as
 * short texts made by shown, and separate tests look at the data behind them. The order of the
 * states is part of the input, since several results depend on which state comes first.
 */
#include "Skills/Views/SkillCardRules.h"

#include "Skills/SkillCatalog.h"

#include <gtest/gtest.h>

namespace SkillCardRulesTests {

using Agent = SkillCatalog::Agent;
using Control = SkillCardRules::Control;
using Action = Control::Action;
using Tint = SkillCardRules::Tint;

// Shared by the tests and passed to the rules that produce text; the expected strings are written
// in the English it gives.
const Locale english;

// The built-in catalog's entry, as the card gets it.
Skill catalogSkill(const char *id)
{
    // Returns a copy, so a test can hold or change the skill without touching the catalog.
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.id == QLatin1String(id))
            return skill;
    // A function that returns a value cannot use gtest's fatal assertions. This records the
    // failure and lets the test go on with an empty skill, so further mismatches after this
    // message are only its consequences.
    ADD_FAILURE() << "no catalog entry " << id;
    return {};
}

// A repository the user added, as opposed to one from the catalog. custom is what earns it the
// extra "Remove from list" control, and with no setupNote set it gets the general help line for
// repositories.
Skill savedRepository()
{
    Skill skill;
    skill.id = QStringLiteral("repo:someone/tools");
    skill.category = QStringLiteral("custom");
    skill.name = QStringLiteral("tools");
    skill.repo = QStringLiteral("someone/tools");
    skill.kind = Skill::Kind::repository;
    skill.custom = true;
    return skill;
}

// One agent's state: installed true/false/absent, enabled true/false/absent.
struct Status
{
    Agent agent = Agent::claude;
    // Absent means unknown, which is not the same as false. On its own an unknown state reads "Not
    // installed", but beside an installed agent it is not counted as missing: Claude Code
    // installed and Codex unknown gives "Installed", not "Claude Code only".
    std::optional<bool> installed{};
    // Absent leaves the badge at its installed wording, while true and false can turn it into
    // "Enabled" or "Disabled". A switch shows an absent value as off.
    std::optional<bool> enabled{};
    // Only a toggleable state can get the switch; a known enabled value alone does not bring one.
    bool toggleable = false;
    // Text here marks the state as unreadable. The card turns "Status unavailable" only if no
    // other agent is installed or installable, and an unreadable agent is not offered its own
    // install button.
    QString statusError{};
    // Counted for the badge of repository skills: three names give "3 skills installed".
    QStringList installedSkills{};
};

// Keeps the order of the statuses, which the rules depend on: installed names are listed in it,
// and the switch goes to the first toggleable state. The computer-use state stays at its default,
// so desktop-control cases must go through desktopControl.
SkillEntry entryOf(const Skill &skill, const QList<Status> &statuses)
{
    SkillEntry entry;
    for (const Status &status : statuses) {
        SkillState state;
        // Each state carries its own copy of the skill; the entry is given nothing else to tell
        // which skill it is for.
        state.skill = skill;
        state.agent = status.agent;
        state.installed = status.installed;
        state.enabled = status.enabled;
        state.toggleable = status.toggleable;
        state.statusError = status.statusError;
        state.installedSkills = status.installedSkills;
        entry.states.append(state);
    }
    return entry;
}

// Shorthands for the plain cases: enabled is unknown, nothing is toggleable and there is no error.
// A case that needs one of those spells out its Status instead.
const Status claudeIn{Agent::claude, true};
const Status claudeOut{Agent::claude, false};
const Status codexIn{Agent::codex, true};
const Status codexOut{Agent::codex, false};

// Builds on entryOf and then writes the same computer-use state into every agent's state, so the
// result does not depend on which state a rule reads. Passing {} gives the situation the cases
// call "on Linux", where the tool is refused.
SkillEntry desktopControl(const QList<Status> &statuses, ComputerUse::Status computer)
{
    SkillEntry entry = entryOf(catalogSkill("peekaboo"), statuses);
    for (SkillState &state : entry.states)
        state.computer = computer;
    return entry;
}

ComputerUse::Status supportedWith(QList<ComputerUse::Permission> permissions)
{
    // Both flags are on, so cases built with this differ only in their permissions.
    return {true, true, std::move(permissions)};
}

// The last value is whether the permission is granted. One granted and one missing are enough to
// tell "Ready" from the request to grant, and to show both kinds of row.
const ComputerUse::Permission accessibility{QStringLiteral("accessibility"), QStringLiteral("Accessibility"), true};
const ComputerUse::Permission screenMissing{QStringLiteral("screen"), QStringLiteral("Screen Recording"), false};

// "Title" for an enabled control, "Title (off)" for a disabled one, "[switch on|off]",
// "[Name: granted|missing]" for permission rows.
QStringList shown(const QList<Control> &controls)
{
    QStringList result;
    for (const Control &control : controls) {
        QString text;
        // No default branch, so a compiler that warns about unhandled enum values can point here
        // when a new kind is added; until then such a control would show as an empty text.
        switch (control.kind) {
        case Control::Kind::button:
            text = control.title;
            break;
        case Control::Kind::pluginSwitch:
            text = QStringLiteral("[switch %1]").arg(control.on ? QStringLiteral("on") : QStringLiteral("off"));
            break;
        case Control::Kind::permission:
            // Only a permission control is expected to carry a permission, so it is dereferenced
            // in this branch alone. The two-argument arg() fills both places in one pass, so a
            // percent sign in the title could not be taken for a placeholder.
            text = QStringLiteral("[%1: %2]").arg(control.title, control.permission->granted ? QStringLiteral("granted")
                                                                                            : QStringLiteral("missing"));
            break;
        }
        // Added after the text of any kind, so "[switch on] (off)" is a switch that is on but
        // cannot be used, while "[switch off]" is usable.
        if (!control.enabled)
            text += QStringLiteral(" (off)");
        result.append(text);
    }
    return result;
}

TEST(SkillCardStatus, FirstRuleThatAppliesGivesTheBadgeAndItsTint)
{
    // installed is false here and not absent: an unreadable agent also counts as one without the
    // skill. That is why Claude Code installed beside a failed Codex reads "Claude Code only".
    const Status claudeFailed{Agent::claude, false, {}, false, QStringLiteral("cannot read")};
    const Status codexFailed{Agent::codex, false, {}, false, QStringLiteral("cannot read")};
    struct Case
    {
        const char *name;
        SkillEntry entry;
        // Affects the text alone; the tint has no such input.
        bool busy;
        QString text;
        Tint tint;
    };
    // The order of the rules shows where two could apply. Busy wins over a failure in the text,
    // yet the tint stays destructive. One failed agent beside an installable one falls through to
    // "Not installed". A repository counts the skills of the installed Codex state even though
    // Claude Code comes first. "Claude Code only" wins over "Disabled", but the disabled state
    // takes away the success tint. The desktop-control refusal applies only while no agent has the
    // tool.
    const Case cases[] = {
        {"busy keeps the state's tint", entryOf(catalogSkill("caveman"), {{Agent::claude, true, true}}), true,
         QStringLiteral("Working…"), Tint::success},
        {"busy before unavailable", entryOf(catalogSkill("caveman"), {claudeFailed}), true, QStringLiteral("Working…"),
         Tint::destructive},
        {"every missing agent failed", entryOf(catalogSkill("caveman"), {claudeFailed, codexFailed}), false,
         QStringLiteral("Status unavailable"), Tint::destructive},
        {"one agent failed, the other installable", entryOf(catalogSkill("caveman"), {claudeFailed, codexOut}), false,
         QStringLiteral("Not installed"), Tint::none},
        {"failure beside an installed state", entryOf(catalogSkill("caveman"), {claudeIn, codexFailed}), false,
         QStringLiteral("Claude Code only"), Tint::success},
        {"service", entryOf(catalogSkill("graphiti"), {{Agent::claude}}), false, QStringLiteral("External setup"),
         Tint::none},
        {"repository with skills", entryOf(catalogSkill("superpowers"), {{Agent::claude, true, {}, false, {},
                                                                          {"a", "b", "c"}}}),
         false, QStringLiteral("3 skills installed"), Tint::success},
        {"repository counts the primary state", entryOf(catalogSkill("superpowers"),
                                                        {{Agent::claude, false}, {Agent::codex, true, {}, false, {},
                                                                                  {"a"}}}),
         false, QStringLiteral("1 skills installed"), Tint::success},
        {"repository without skills", entryOf(catalogSkill("ui-skills"), {claudeOut}), false,
         QStringLiteral("Not detected"), Tint::none},
        {"not installed", entryOf(catalogSkill("impeccable"), {claudeOut, codexOut}), false,
         QStringLiteral("Not installed"), Tint::none},
        {"installation unknown", entryOf(catalogSkill("impeccable"), {{Agent::claude}}), false,
         QStringLiteral("Not installed"), Tint::none},
        {"installed for one agent", entryOf(catalogSkill("impeccable"), {claudeIn, codexOut}), false,
         QStringLiteral("Claude Code only"), Tint::success},
        {"installed for one agent, disabled there",
         entryOf(catalogSkill("impeccable"), {{Agent::claude, true, false}, codexOut}), false,
         QStringLiteral("Claude Code only"), Tint::none},
        {"only Codex", entryOf(catalogSkill("impeccable"), {claudeOut, codexIn}), false, QStringLiteral("Codex only"),
         Tint::success},
        {"an unknown state is not missing", entryOf(catalogSkill("impeccable"), {claudeIn, {Agent::codex}}), false,
         QStringLiteral("Installed"), Tint::success},
        {"tool with a setup address", entryOf(catalogSkill("qmd"), {claudeIn, codexIn}), false,
         QStringLiteral("CLI installed"), Tint::success},
        {"tool without one", entryOf(catalogSkill("rtk"), {claudeIn}), false, QStringLiteral("Installed"),
         Tint::success},
        {"enabled", entryOf(catalogSkill("caveman"), {{Agent::claude, true, true}, {Agent::codex, true, false}}), false,
         QStringLiteral("Enabled"), Tint::success},
        {"disabled", entryOf(catalogSkill("caveman"), {{Agent::claude, true, false}}), false,
         QStringLiteral("Disabled"), Tint::none},
        {"the desktop-control tool is refused here", desktopControl({claudeOut, codexOut}, {}), false,
         QStringLiteral("Not available on Linux"), Tint::destructive},
        {"a copied desktop-control folder still counts", desktopControl({claudeIn, codexIn}, {}), false,
         QStringLiteral("Installed"), Tint::success},
    };
    // Each entry is checked for text and tint together, because the two are worked out by separate
    // functions and must agree on the state they describe.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkillCardRules::statusText(c.entry, c.busy, english), c.text);
        EXPECT_EQ(SkillCardRules::statusTint(c.entry), c.tint);
    }
}

// The names are display names joined by a comma and a space, in the form that also appears inside
// RTK's help line.
TEST(SkillCardStatus, InstalledNamesFollowStateOrder)
{
    EXPECT_EQ(SkillCardRules::installedNames(entryOf(catalogSkill("rtk"), {claudeIn, codexIn})),
              QStringLiteral("Claude Code, Codex"));
    EXPECT_EQ(SkillCardRules::installedNames(entryOf(catalogSkill("rtk"), {claudeOut, codexIn})),
              QStringLiteral("Codex"));
    // No installed agent gives an empty text. QString compares null and empty as equal, so this
    // does not tell which of the two is returned.
    EXPECT_EQ(SkillCardRules::installedNames(entryOf(catalogSkill("rtk"), {claudeOut, codexOut})), QString());
}

TEST(SkillCardHelp, FirstRuleThatAppliesGivesTheLine)
{
    // The expected lines are put together from these parts, so each case shows which sentences are
    // added for which agents.
    const QString plain =
        QStringLiteral("Start a new agent session, then paste the command with your task or reference.");
    const QString withModes = QStringLiteral("Start a new session after installation. Lite / Full / Ultra / Off copy a "
                                             "mode command to send in your agent conversation.");
    // Added only when both agents have the skill. With Codex alone the line stays as it is for
    // Claude Code alone.
    const QString dollar = QStringLiteral("In Codex, start commands with $ instead of /.");
    // Takes precedence over the installation state: the same sentence is expected whether no agent
    // has the tool or a copied folder makes it look installed.
    const QString unsupported =
        QStringLiteral("Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.");
    struct Case
    {
        const char *name;
        SkillEntry entry;
        // No value means that the card has no help line at all, as for a skill that is not
        // installed yet.
        std::optional<QString> help;
    };
    // Where a catalog entry has its own setupNote, the expected text is read from the catalog, so
    // rewording a note does not break the test. The sentences add up in a fixed order: ponytail in
    // both agents gives the modes line, the $ hint and then its Codex sentence, while Claude Code
    // alone gives just the modes line. An empty permission list counts as ready, since nothing in
    // it is missing.
    const Case cases[] = {
        {"repository without a note", entryOf(catalogSkill("ui-skills"), {claudeOut}),
         QStringLiteral("Opens the skills CLI, which asks which skills and which of your agents to install for. "
                        "Review existing files there, then refresh this panel.")},
        {"repository with its note", entryOf(catalogSkill("superpowers"), {claudeIn}),
         catalogSkill("superpowers").setupNote},
        {"saved repository", entryOf(savedRepository(), {claudeOut}),
         QStringLiteral("Opens the skills CLI, which asks which skills and which of your agents to install for. "
                        "Review existing files there, then refresh this panel.")},
        {"service with its note", entryOf(catalogSkill("cognee"), {{Agent::claude}}), catalogSkill("cognee").setupNote},
        {"not installed", entryOf(catalogSkill("caveman"), {claudeOut, codexOut}), std::nullopt},
        {"tool with a setup address", entryOf(catalogSkill("qmd"), {claudeIn}), catalogSkill("qmd").setupNote},
        {"TypeSafe", entryOf(catalogSkill("typesafe-ai"), {claudeIn}),
         QStringLiteral("Open a new terminal, start your agent, then paste the command with your task. For example: "
                        "\u201cUse TypeSafe to classify these customer comments.\u201d")},
        {"RTK names the installed agents", entryOf(catalogSkill("rtk"), {claudeIn, codexIn}),
         QStringLiteral("RTK is installed. Configure adds or updates the Claude Code, Codex integration; it does not "
                        "reinstall RTK.")},
        {"headroom", entryOf(catalogSkill("headroom"), {claudeIn}),
         QStringLiteral("Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap "
                        "restores the tool configuration.")},
        {"skill for Claude Code", entryOf(catalogSkill("design-dna"), {claudeIn, codexOut}), plain},
        {"skill for both agents", entryOf(catalogSkill("design-dna"), {claudeIn, codexIn}), plain + u' ' + dollar},
        {"skill only for Codex", entryOf(catalogSkill("design-dna"), {claudeOut, codexIn}), plain},
        {"modes, both agents", entryOf(catalogSkill("caveman"), {claudeIn, codexIn}), withModes + u' ' + dollar},
        {"impeccable in Codex", entryOf(catalogSkill("impeccable"), {claudeOut, codexIn}),
         plain + QStringLiteral(" Codex project hooks are optional and require separate setup and trust in Codex.")},
        {"ponytail in both", entryOf(catalogSkill("ponytail"), {claudeIn, codexIn}),
         withModes + u' ' + dollar + QStringLiteral(" In Codex, manage it with /plugins and review it in /hooks.")},
        {"ponytail without Codex", entryOf(catalogSkill("ponytail"), {claudeIn}), withModes},
        {"desktop control, all granted", desktopControl({claudeIn}, supportedWith({accessibility})),
         QStringLiteral("Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and "
                        "verify.")},
        {"desktop control, no permissions at all", desktopControl({claudeIn}, supportedWith({})),
         QStringLiteral("Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and "
                        "verify.")},
        {"desktop control, one missing", desktopControl({claudeIn}, supportedWith({accessibility, screenMissing})),
         QStringLiteral("Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any "
                        "terminal can use your computer.")},
        {"desktop control on Linux", desktopControl({claudeOut, codexOut}, {}), unsupported},
        {"desktop control on Linux, copied by hand", desktopControl({claudeIn}, {}), unsupported},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SkillCardRules::help(c.entry, english), c.help);
    }
}

TEST(SkillCardControls, EachCatalogKindAndStateGetsItsRow)
{
    // Kept in a local variable because it is not in the catalog and so cannot be looked up by id.
    Skill saved = savedRepository();
    struct Case
    {
        const char *name;
        SkillEntry entry;
        // In the notation of shown, and in order: a control in the wrong place fails just like a
        // missing one.
        QStringList controls;
    };
    // With no agent installed there is one "Install"; once one has the skill, the other gets
    // "Install for Codex" at the end. Headroom's titles follow the number of states, not of
    // installations: one state gives "Start session", two give a button per agent even if Codex
    // lacks it. In the ponytail case Claude Code is installed but not toggleable, so the switch
    // belongs to Codex, and its unknown value shows as off. A hand-copied desktop-control folder
    // leaves an empty row, without even an install button for Codex.
    const Case cases[] = {
        {"rtk not installed", entryOf(catalogSkill("rtk"), {claudeOut, codexOut}), {"Install"}},
        {"rtk installed", entryOf(catalogSkill("rtk"), {claudeIn, codexIn}), {"Configure", "Remove integration"}},
        {"headroom, one agent", entryOf(catalogSkill("headroom"), {claudeIn}), {"Start session", "Unwrap"}},
        {"headroom, two agents, one not installed", entryOf(catalogSkill("headroom"), {claudeIn, codexOut}),
         {"Start Claude Code", "Start Codex", "Unwrap", "Install for Codex"}},
        {"modes with a switch", entryOf(catalogSkill("caveman"), {{Agent::claude, true, true, true}, codexIn}),
         {"[switch on]", "Lite", "Full", "Ultra", "Off"}},
        {"switch for the first toggleable state, unknown is off",
         entryOf(catalogSkill("ponytail"), {claudeIn, {Agent::codex, true, {}, true}}),
         {"[switch off]", "Lite", "Full", "Ultra", "Off"}},
        {"skill without a toggleable state", entryOf(catalogSkill("impeccable"), {claudeIn, codexIn}),
         {"Copy command"}},
        {"skill for one agent", entryOf(catalogSkill("impeccable"), {claudeIn, codexOut}),
         {"Copy command", "Install for Codex"}},
        {"skill for Codex, Claude Code unreadable",
         entryOf(catalogSkill("impeccable"), {{Agent::claude, false, {}, false, QStringLiteral("broken")}, codexIn}),
         {"Copy command"}},
        {"TypeSafe installed", entryOf(catalogSkill("typesafe-ai"), {claudeIn}), {"Copy command"}},
        {"TypeSafe not installed", entryOf(catalogSkill("typesafe-ai"), {claudeOut}), {"Install"}},
        {"tool with a setup address", entryOf(catalogSkill("qmd"), {claudeIn, codexOut}),
         {"Set up connection", "Install for Codex"}},
        {"built-in repository", entryOf(catalogSkill("obsidian-skills"), {claudeIn}), {"Choose skills"}},
        {"saved repository", entryOf(saved, {claudeOut}), {"Choose skills", "Remove from list"}},
        {"service", entryOf(catalogSkill("graphiti"), {{Agent::claude}, {Agent::codex}}), {"Set up"}},
        {"unavailable", entryOf(catalogSkill("caveman"), {{Agent::claude, false, {}, false, QStringLiteral("x")}}),
         {"Install (off)"}},
        {"permissions", desktopControl({claudeIn, codexOut}, supportedWith({accessibility, screenMissing})),
         {"[Accessibility: granted]", "[Screen Recording: missing]", "Install for Codex"}},
        {"desktop control on Linux", desktopControl({claudeOut, codexOut}, {}), {"Install (off)"}},
        {"desktop control on Linux, copied by hand", desktopControl({claudeIn, codexOut}, {}), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The false is the busy flag. A control that is off in this table is therefore off because
        // of the entry itself, such as an unreadable status.
        EXPECT_EQ(shown(SkillCardRules::controls(c.entry, false, english)), c.controls);
    }
}

// Runs the same rules with the busy flag set. Controls are disabled and not removed, so the row
// keeps its shape while an operation runs.
TEST(SkillCardControls, BusyDisablesAllButSetUpAndTheInstallButtonSaysSo)
{
    struct Case
    {
        const char *name;
        SkillEntry entry;
        QStringList controls;
    };
    // Only the single "Install" changes its title to "Installing…"; "Install for Codex" keeps its
    // wording and is just disabled. "Set up" and "Set up connection" stay usable. A permission row
    // is disabled too, although its text still says whether it is granted.
    const Case cases[] = {
        {"install", entryOf(catalogSkill("rtk"), {claudeOut}), {"Installing… (off)"}},
        {"rtk", entryOf(catalogSkill("rtk"), {claudeIn, codexOut}),
         {"Configure (off)", "Remove integration (off)", "Install for Codex (off)"}},
        {"headroom", entryOf(catalogSkill("headroom"), {claudeIn}), {"Start session (off)", "Unwrap (off)"}},
        {"switch and modes", entryOf(catalogSkill("caveman"), {{Agent::claude, true, true, true}}),
         {"[switch on] (off)", "Lite (off)", "Full (off)", "Ultra (off)", "Off (off)"}},
        {"copy", entryOf(catalogSkill("security-review"), {claudeIn}), {"Copy command (off)"}},
        {"set up connection stays", entryOf(catalogSkill("basic-memory"), {claudeIn}), {"Set up connection"}},
        {"set up stays", entryOf(catalogSkill("cognee"), {{Agent::claude}}), {"Set up"}},
        {"repository", entryOf(savedRepository(), {claudeIn}), {"Choose skills (off)", "Remove from list (off)"}},
        {"permissions", desktopControl({claudeIn}, supportedWith({screenMissing})),
         {"[Screen Recording: missing] (off)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(SkillCardRules::controls(c.entry, true, english)), c.controls);
    }
}

// The tables above compare only texts; this looks at the action, agent, mode and permission behind
// them, which decide what a press would do.
TEST(SkillCardControls, ControlsCarryWhatTheirOperationNeeds)
{
    const QList<Control> headroom =
        SkillCardRules::controls(entryOf(catalogSkill("headroom"), {claudeIn, codexIn}), false, english);
    // Two starts and one unwrap. Both agents are installed, so no install button follows, and the
    // size must hold before the elements are read by index.
    ASSERT_EQ(headroom.size(), 3);
    EXPECT_EQ(headroom[0].action, Action::start);
    EXPECT_EQ(headroom[0].agent, Agent::claude);
    EXPECT_EQ(headroom[1].agent, Agent::codex);
    EXPECT_EQ(headroom[2].action, Action::unwrap);

    const QList<Control> caveman = SkillCardRules::controls(
        entryOf(catalogSkill("caveman"), {claudeIn, {Agent::codex, true, true, true}}), false, english);
    ASSERT_EQ(caveman.size(), 5);
    EXPECT_EQ(caveman[0].action, Action::toggle);
    // Claude Code comes first but is not toggleable in this entry, so the switch must act on Codex
    // and name it in its title.
    EXPECT_EQ(caveman[0].agent, Agent::codex);
    EXPECT_EQ(caveman[0].title, QStringLiteral("Enable Caveman for Codex"));
    QStringList modes;
    // Starts at 1 to skip the switch; the remaining four are the mode buttons.
    for (qsizetype i = 1; i < caveman.size(); ++i) {
        EXPECT_EQ(caveman[i].action, Action::copyMode);
        modes.append(caveman[i].mode);
    }
    // The mode is a lower-case value of its own, separate from the title: the button reading
    // "Lite" carries "lite".
    EXPECT_EQ(modes, (QStringList{"lite", "full", "ultra", "off"}));

    const QList<Control> permissions = SkillCardRules::controls(
        desktopControl({claudeIn}, supportedWith({accessibility, screenMissing})), false, english);
    ASSERT_EQ(permissions.size(), 2);
    EXPECT_EQ(permissions[1].action, Action::allow);
    // The id tells one permission from another, independently of the name shown in the row.
    EXPECT_EQ(permissions[1].permission->id, QStringLiteral("screen"));
}

// An action that asks returns its question, explanation and button text; one that can go ahead at
// once returns no value.
TEST(SkillCardConfirmation, OnlyTheTwoUndoingControlsAsk)
{
    const SkillEntry rtk = entryOf(catalogSkill("rtk"), {claudeIn});
    EXPECT_EQ(SkillCardRules::confirmation(rtk, Action::removeIntegration, english),
              (SkillCardRules::Confirmation{QStringLiteral("Remove the RTK integration?"),
                                            QStringLiteral("RTK stays installed."), QStringLiteral("Remove")}));
    const SkillEntry headroom = entryOf(catalogSkill("headroom"), {claudeIn});
    EXPECT_EQ(SkillCardRules::confirmation(headroom, Action::unwrap, english),
              (SkillCardRules::Confirmation{QStringLiteral("Unwrap Headroom?"),
                                            QStringLiteral("The tool configuration is restored."),
                                            QStringLiteral("Unwrap")}));
    // The RTK entry serves for all of these, including actions its own row does not offer, such as
    // toggle. The number printed on failure tells which action it was, as the loop sets no trace.
    for (const Action action : {Action::install, Action::chooseSkills, Action::removeFromList, Action::setUp,
                                Action::setUpConnection, Action::configure, Action::start, Action::copyCommand,
                                Action::copyMode, Action::toggle, Action::allow})
        EXPECT_EQ(SkillCardRules::confirmation(rtk, action, english), std::nullopt) << int(action);
}

TEST(SkillCardUpdateSections, OnePerInstalledAgentLabelledOnlyWhenThereAreTwo)
{
    // Flattens a section to "agent|label", so that a missing label stays visible as nothing after
    // the bar: "Codex|".
    const auto sections = [](const SkillEntry &entry) {
        QStringList result;
        for (const SkillCardRules::UpdateSection &section : SkillCardRules::updateSections(entry))
            result.append(QStringLiteral("%1|%2").arg(SkillCatalog::displayName(section.state.agent), section.label));
        return result;
    };
    EXPECT_EQ(sections(entryOf(catalogSkill("caveman"), {claudeIn, codexIn})),
              (QStringList{"Claude Code|Claude Code", "Codex|Codex"}));
    // With one installed agent the section follows that agent, even though it is second in the
    // list, and needs no label.
    EXPECT_EQ(sections(entryOf(catalogSkill("caveman"), {claudeOut, codexIn})), (QStringList{"Codex|"}));
    // With nothing installed there is still one section, taken from the first state, so the result
    // is not empty here. The service below, whose installation is unknown for both agents, ends
    // the same way.
    EXPECT_EQ(sections(entryOf(catalogSkill("caveman"), {claudeOut, codexOut})), (QStringList{"Claude Code|"}));
    EXPECT_EQ(sections(entryOf(catalogSkill("graphiti"), {{Agent::claude}, {Agent::codex}})),
              (QStringList{"Claude Code|"}));
}

}
