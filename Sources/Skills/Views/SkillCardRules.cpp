/*
 * Derives what a card shows from a catalog entry, a busy mark and a locale: status text and tint,
 * help, controls, confirmation questions and update sections. The functions keep no state and only
 * read the entry, so they can be called again on each refresh. Most are chains of early returns in
 * which the first match wins, so the order of the checks is part of the rule. Status, tint, help
 * and controls share the same helpers for an unavailable status and unsupported desktop control,
 * which keeps them in agreement.
 */
#include "Skills/Views/SkillCardRules.h"

#include "L10n.h"

#include <QStringList>

#include <algorithm>

namespace SkillCardRules {
namespace {

using Kind = Skill::Kind;

// An unknown value counts as false, so an entry whose installation could not be determined is
// treated as not installed.
bool isTrue(const std::optional<bool> &value)
{
    return value.value_or(false);
}

bool has(const SkillEntry &entry, const char *id)
{
    return entry.id() == QLatin1String(id);
}

bool hasSetupAddress(const Skill &skill)
{
    return skill.setupURL.has_value();
}

bool codexInstalled(const SkillEntry &entry)
{
    const QList<SkillState> installed = entry.installedStates();
    return std::any_of(installed.begin(), installed.end(),
                       [](const SkillState &state) { return state.agent == Agent::codex; });
}

// Fills only what plain buttons share. Callers set the agent or mode afterwards where the action
// needs one, and the kind keeps its default.
Control button(Control::Action action, const QString &title, bool enabled)
{
    Control control;
    control.action = action;
    control.title = title;
    control.enabled = enabled;
    return control;
}

// Offers one button for all agents that can still get the entry, naming them in its title: two
// agents give "Install for" followed by both names with a comma between. The result is an empty
// list when there is nothing to install, so callers can simply append it.
QList<Control> installForMissing(const SkillEntry &entry, bool busy, const Locale &locale)
{
    const QList<SkillState> installable = entry.installable();
    if (installable.isEmpty() || desktopControlUnsupported(entry))
        return {};
    QStringList labels;
    for (const SkillState &state : installable)
        labels.append(agentLabel(state.agent));
    return {button(Control::Action::install, L10n::t("Install for %1", locale, {labels.join(QStringLiteral(", "))}),
                   !busy)};
}

// Handles special entries first and returns at once; only entries that match none of them reach
// the general switch, mode and copy controls. The setup address is tested before the ids below it,
// so an entry that has one gets only the connection button.
QList<Control> installedControls(const SkillEntry &entry, bool busy, const Locale &locale)
{
    const Skill &skill = entry.states.first().skill;
    if (has(entry, "typesafe-ai"))
        return {button(Control::Action::copyCommand, L10n::t("Copy command", locale), !busy)};
    // Enabled even while busy, because it only opens an address; the card's busy check lets the
    // same action through.
    if (hasSetupAddress(skill))
        return {button(Control::Action::setUpConnection, L10n::t("Set up connection", locale), true)};
    if (has(entry, "rtk"))
        return {button(Control::Action::configure, L10n::t("Configure", locale), !busy),
                button(Control::Action::removeIntegration, L10n::t("Remove integration", locale), !busy)};
    if (has(entry, "headroom")) {
        QList<Control> result;
        // Makes one start button per state, each carrying its agent for the terminal command. With
        // a single state the title needs no agent name; with two, each button names its own.
        // Unwrap comes once, after them.
        for (const SkillState &state : entry.states) {
            const QString title = entry.states.size() < 2
                                      ? L10n::t("Start session", locale)
                                      : L10n::t("Start %1", locale, {agentLabel(state.agent)});
            Control start = button(Control::Action::start, title, !busy);
            start.agent = state.agent;
            result.append(start);
        }
        result.append(button(Control::Action::unwrap, L10n::t("Unwrap", locale), !busy));
        return result;
    }

    QList<Control> result;
    // Takes the first toggleable state, so an entry shows at most one switch. Title, agent and
    // checked mark all come from that state, and the click must find the same agent again.
    const auto toggleable = std::find_if(entry.states.begin(), entry.states.end(),
                                         [](const SkillState &state) { return state.toggleable; });
    if (toggleable != entry.states.end()) {
        Control toggle;
        toggle.kind = Control::Kind::pluginSwitch;
        toggle.action = Control::Action::toggle;
        // The label names the state the switch stands for, which need not be Claude Code's.
        toggle.title = L10n::t("Enable %1 for %2", locale, {skill.name, agentLabel(toggleable->agent)});
        toggle.enabled = !busy;
        toggle.agent = toggleable->agent;
        // An unknown enabled state shows the switch as off.
        toggle.on = isTrue(toggleable->enabled);
        result.append(toggle);
    }
    if (skill.modes) {
        // The mode word is passed to the copy command and stays untranslated; only the title goes
        // through L10n::t, at the time of use, so it follows the language.
        const struct
        {
            const char *mode;
            const char *title;
        } modes[] = {{"lite", L10N_NOOP("Lite")},
                     {"full", L10N_NOOP("Full")},
                     {"ultra", L10N_NOOP("Ultra")},
                     {"off", L10N_NOOP("Off")}};
        for (const auto &mode : modes) {
            Control copy = button(Control::Action::copyMode, L10n::t(mode.title, locale), !busy);
            copy.mode = QString::fromLatin1(mode.mode);
            result.append(copy);
        }
    } else {
        result.append(button(Control::Action::copyCommand, L10n::t("Copy command", locale), !busy));
    }
    return result;
}

} // namespace

QString agentLabel(Agent agent)
{
    return SkillCatalog::displayName(agent);
}

QString installedNames(const SkillEntry &entry)
{
    QStringList labels;
    for (const SkillState &state : entry.installedStates())
        labels.append(agentLabel(state.agent));
    return labels.join(QStringLiteral(", "));
}

// True only when there is an error, nothing can be installed and the primary state is not known to
// be installed. An error beside a usable install button or a working installation therefore does
// not take over the status.
bool unavailable(const SkillEntry &entry)
{
    return !entry.statusError().isEmpty() && entry.installable().isEmpty() && !isTrue(entry.primary().installed);
}

// Entries without desktop-control data give false, so callers can ask this about any entry.
bool desktopControlUnsupported(const SkillEntry &entry)
{
    const std::optional<ComputerUse::Status> &computer = entry.primary().computer;
    return computer && !computer->supported;
}

// Goes from the most pressing answer to the most general. Busy hides everything else, then comes a
// failed status, then the kinds with their own wording, and only then the installed and enabled
// marks.
QString statusText(const SkillEntry &entry, bool busy, const Locale &locale)
{
    const SkillState &primary = entry.primary();
    const Skill &skill = primary.skill;
    if (busy)
        return L10n::t("Working…", locale);
    if (unavailable(entry))
        return L10n::t("Status unavailable", locale);
    if (skill.kind == Kind::service)
        return L10n::t("External setup", locale);
    if (skill.kind == Kind::repository) {
        // The number is the count of skills found installed, so three of them give "3 skills
        // installed".
        if (isTrue(primary.installed))
            return L10n::t("%1 skills installed", locale, {primary.installedSkills.size()});
        return L10n::t("Not detected", locale);
    }
    if (!isTrue(primary.installed))
        return desktopControlUnsupported(entry) ? L10n::t("Not available on Linux", locale)
                                                : L10n::t("Not installed", locale);
    // Installed for some agents but missing for others: the text names those that have it, as in
    // "%1 only" with their names joined by commas.
    if (!entry.missing().isEmpty())
        return L10n::t("%1 only", locale, {installedNames(entry)});
    if (skill.kind == Kind::cli && hasSetupAddress(skill))
        return L10n::t("CLI installed", locale);
    // An unset mark means enabling is not known for this entry, so it says just "Installed". This
    // check also makes the dereference below valid.
    if (!primary.enabled)
        return L10n::t("Installed", locale);
    return *primary.enabled ? L10n::t("Enabled", locale) : L10n::t("Disabled", locale);
}

// Ignores the busy mark, so the colour stays put while the text reads "Working…".
Tint statusTint(const SkillEntry &entry)
{
    if (unavailable(entry))
        return Tint::destructive;
    const SkillState &primary = entry.primary();
    if (!isTrue(primary.installed))
        return desktopControlUnsupported(entry) ? Tint::destructive : Tint::none;
    // An unknown enabled mark counts as enabled here, so plain "Installed" gets the success colour
    // and only "Disabled" goes without a tint.
    return primary.enabled.value_or(true) ? Tint::success : Tint::none;
}

// Returns nullopt when there is nothing to explain, and the card then hides the row. Repository,
// service and unsupported entries are answered before the installed check because their notes are
// useful without an installation.
std::optional<QString> help(const SkillEntry &entry, const Locale &locale)
{
    const SkillState &primary = entry.primary();
    const Skill &skill = primary.skill;
    if (skill.kind == Kind::repository) {
        if (skill.setupNote)
            return SkillCatalog::shownSetupNote(skill, locale);
        return L10n::t("Opens the skills CLI, which asks which skills and which of your agents to install for. "
                       "Review existing files there, then refresh this panel.",
                       locale);
    }
    if (skill.kind == Kind::service)
        return SkillCatalog::shownSetupNote(skill, locale);
    if (desktopControlUnsupported(entry))
        return L10n::t("Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.",
                       locale);
    if (!isTrue(primary.installed))
        return std::nullopt;
    if (primary.computer) {
        const QList<ComputerUse::Permission> &permissions = primary.computer->permissions;
        // all_of is true for an empty list, so desktop control that lists no permissions counts as
        // ready.
        const bool granted = std::all_of(permissions.begin(), permissions.end(),
                                         [](const ComputerUse::Permission &permission) { return permission.granted; });
        if (granted)
            return L10n::t("Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, "
                           "type and verify.",
                           locale);
        return L10n::t("Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in "
                       "any terminal can use your computer.",
                       locale);
    }
    if (has(entry, "typesafe-ai"))
        return L10n::t("Open a new terminal, start your agent, then paste the command with your task. For example: "
                       "“Use TypeSafe to classify these customer comments.”",
                       locale);
    if (hasSetupAddress(skill))
        return SkillCatalog::shownSetupNote(skill, locale);
    if (has(entry, "rtk"))
        return L10n::t("RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.",
                       locale, {installedNames(entry)});
    if (has(entry, "headroom"))
        return L10n::t("Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap "
                       "restores the tool configuration.",
                       locale);

    // Starts with one sentence that depends on whether the entry has modes, then adds those that
    // apply to Codex; the parts are joined by single spaces.
    QStringList sentences;
    sentences.append(skill.modes ? L10n::t("Start a new session after installation. Lite / Full / Ultra / Off copy "
                                           "a mode command to send in your agent conversation.",
                                           locale)
                                 : L10n::t("Start a new agent session, then paste the command with your task or "
                                           "reference.",
                                           locale));
    if (codexInstalled(entry)) {
        // The hint on $ and / is added only when Codex is installed beside at least one other
        // agent, since it contrasts the two ways of starting a command.
        if (entry.installedStates().size() >= 2)
            sentences.append(L10n::t("In Codex, start commands with $ instead of /.", locale));
        if (has(entry, "impeccable"))
            sentences.append(
                L10n::t("Codex project hooks are optional and require separate setup and trust in Codex.", locale));
        if (has(entry, "ponytail"))
            sentences.append(L10n::t("In Codex, manage it with /plugins and review it in /hooks.", locale));
    }
    return sentences.join(QLatin1Char(' '));
}

// Picks the controls by kind first, then by what is installed. The order of the returned list is
// the order on screen, and the card also uses it as the index of each control.
QList<Control> controls(const SkillEntry &entry, bool busy, const Locale &locale)
{
    const SkillState &primary = entry.primary();
    const Skill &skill = primary.skill;
    if (skill.kind == Kind::repository) {
        QList<Control> result{button(Control::Action::chooseSkills, L10n::t("Choose skills", locale), !busy)};
        // Only repositories marked custom can be taken off the list; the others offer just the
        // choice of skills.
        if (skill.custom)
            result.append(button(Control::Action::removeFromList, L10n::t("Remove from list", locale), !busy));
        return result;
    }
    if (skill.kind == Kind::service)
        return {button(Control::Action::setUp, L10n::t("Set up", locale), true)};
    if (isTrue(primary.installed) && primary.computer) {
        QList<Control> result;
        for (const ComputerUse::Permission &permission : primary.computer->permissions) {
            Control row;
            row.kind = Control::Kind::permission;
            row.action = Control::Action::allow;
            row.title = permission.name;
            row.enabled = !busy;
            // The whole permission is stored in the control: the card needs its granted mark to
            // decide on a button and its id to send the request.
            row.permission = permission;
            result.append(row);
        }
        return result + installForMissing(entry, busy, locale);
    }
    if (isTrue(primary.installed))
        return installedControls(entry, busy, locale) + installForMissing(entry, busy, locale);
    // The install button is shown even when installing is impossible, but disabled, so the card
    // does not lose its main control. While busy it is disabled too and its title changes to
    // "Installing…".
    const bool installable = !entry.installable().isEmpty() && !desktopControlUnsupported(entry);
    return {button(Control::Action::install, busy ? L10n::t("Installing…", locale) : L10n::t("Install", locale),
                   !busy && installable)};
}

// Returns a question only for the two actions that undo an integration. nullopt means the card
// runs the action at once, so a new action that needs consent must get its own case here.
std::optional<Confirmation> confirmation(const SkillEntry &entry, Control::Action action, const Locale &locale)
{
    const QString &name = entry.states.first().skill.name;
    switch (action) {
    case Control::Action::removeIntegration:
        return Confirmation{L10n::t("Remove the %1 integration?", locale, {name}),
                            L10n::t("RTK stays installed.", locale), L10n::t("Remove", locale)};
    case Control::Action::unwrap:
        return Confirmation{L10n::t("Unwrap %1?", locale, {name}),
                            L10n::t("The tool configuration is restored.", locale), L10n::t("Unwrap", locale)};
    default:
        return std::nullopt;
    }
}

// Gives one section per installed state, or one for the primary state when nothing is installed,
// so the list is never empty.
QList<UpdateSection> updateSections(const SkillEntry &entry)
{
    QList<SkillState> states = entry.installedStates();
    if (states.isEmpty())
        states.append(entry.primary());
    QList<UpdateSection> sections;
    // The agent's name is used as a label only when there are two or more sections to tell apart;
    // a single section gets an empty label.
    for (const SkillState &state : states)
        sections.append({state, states.size() >= 2 ? agentLabel(state.agent) : QString()});
    return sections;
}

}
