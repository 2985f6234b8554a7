#pragma once

#include "Platform/Locale.h"
#include "Skills/Model/SkillsModel.h"

#include <QList>
#include <QString>

#include <optional>

// What a skill card shows for one catalog entry, decided from the entry and whether an
// operation on it runs: the badge, the help line, the controls and the update sections. Pure:
// the card draws what these return and calls the model when a control is used.
namespace SkillCardRules {

using Agent = SkillCatalog::Agent;

// "Claude Code" or "Codex".
QString agentLabel(Agent agent);

// The agent labels of the installed states, in state order, joined with ", ".
QString installedNames(const SkillEntry &entry);
// A status reading failed for an agent that lacks the entry, nothing is installable, and the
// primary state is not known to be installed.
bool unavailable(const SkillEntry &entry);
// The desktop-control entry, which has no Linux version: nothing of it can be installed and
// no permission exists to ask for.
bool desktopControlUnsupported(const SkillEntry &entry);

QString statusText(const SkillEntry &entry, bool busy, const Locale &locale);

// The badge's tint; a busy card keeps the tint of its state.
enum class Tint { none, success, destructive };
Tint statusTint(const SkillEntry &entry);

std::optional<QString> help(const SkillEntry &entry, const Locale &locale);

// One control of the card's button row.
struct Control
{
    enum class Kind { button, pluginSwitch, permission };
    enum class Action {
        install,
        chooseSkills,
        removeFromList,
        setUp,
        setUpConnection,
        configure,
        removeIntegration,
        start,
        unwrap,
        copyCommand,
        copyMode,
        toggle,
        allow,
    };

    Kind kind = Kind::button;
    Action action = Action::install;
    // A button's title; the switch's accessible label; a permission's name.
    QString title{};
    bool enabled = true;
    // start: the state to start; toggle: the state the switch stands for.
    std::optional<Agent> agent{};
    QString mode{}; // copyMode: "lite", "full", "ultra" or "off"
    bool on = false; // the switch's position
    std::optional<ComputerUse::Permission> permission{};

    bool operator==(const Control &) const = default;
};

// The row of controls, in order.
QList<Control> controls(const SkillEntry &entry, bool busy, const Locale &locale);

// The question asked before a control runs, if any.
struct Confirmation
{
    QString message;
    QString detail;
    QString action;

    bool operator==(const Confirmation &) const = default;
};
std::optional<Confirmation> confirmation(const SkillEntry &entry, Control::Action action, const Locale &locale);

// One update section: the state it is for and its label (empty when the card has only one).
struct UpdateSection
{
    SkillState state;
    QString label;

    bool operator==(const UpdateSection &) const = default;
};
// One per installed state, or the primary state alone when none is installed.
QList<UpdateSection> updateSections(const SkillEntry &entry);

}
