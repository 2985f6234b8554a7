#pragma once

#include "Skills/Skill.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillServices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

// The status of one catalog entry for one coding agent.
struct SkillState
{
    Skill skill;
    SkillCatalog::Agent agent = SkillCatalog::Agent::claude;
    std::optional<bool> installed; // absent when it cannot be known (services)
    // The plugin's enabled flag: only for an entry installed as a plugin, not as a skill folder.
    std::optional<bool> enabled;
    QStringList installedSkills; // repositories: the installed skills that came from it, sorted
    std::optional<QString> commandName; // skills: the name the agent invokes it by
    std::optional<QString> sharedPath; // a shared copy this agent lacks but may link
    std::optional<QString> pluginVersion;
    bool toggleable = false; // the plugin may be switched on and off
    QString statusError; // a problem to show; empty without one. Installs refuse while set.
    std::optional<ComputerUse::Status> computer; // the desktop-control entry only
    std::optional<TypeSafeKey::Status> typesafe; // the TypeSafe entry only

    bool operator==(const SkillState &) const = default;
};

// What is installed for an agent: read from the agents' and the skills tool's files and one
// listing of the Codex tool; nothing is changed and nothing is cached. Files are read off the
// main thread; call load() and installedPlugins() on the main thread.
namespace SkillStatus {

using Agent = SkillCatalog::Agent;

struct Plugin
{
    QString id; // plugin name "@" marketplace name
    bool enabled = false;
    std::optional<QString> version;

    bool operator==(const Plugin &) const = default;
};

// One state per catalog entry, in catalog order. Never throws: failures become statusError.
QCoro::Task<QList<SkillState>> load(Agent agent);

// The state of one entry, given the agent's plugins and why listing them failed (empty when
// it worked). Reads files: any thread but the main one.
SkillState state(const Skill &skill, Agent agent, const QList<Plugin> &plugins, const QString &pluginError);

// The agent's installed plugins. Throws SkillError, SubprocessError.
QCoro::Task<QList<Plugin>> installedPlugins(Agent agent);

// Whether a lock-file key may name a folder: letters, digits, ".", "_", "-", starting with a
// letter or digit, and no "..".
bool isSafeName(const QString &name);

// The skills tool's lock file: $XDG_STATE_HOME/skills/.skill-lock.json, else
// ~/.agents/.skill-lock.json.
QString lockFile();

}
