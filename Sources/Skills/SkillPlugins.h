#pragma once

#include "Skills/Skill.h"
#include "Skills/SkillCatalog.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

// Entries installed as plugins of the coding agent itself, through the agent's own plugin
// manager. A plugin is installed only from a marketplace that really comes from the entry's
// repository, never from one of the same name that points elsewhere. Main thread; the tools
// run away from it.
namespace SkillInstaller {

// The agent's marketplace named like the entry, as the agent listed it.
struct Marketplace
{
    QString name;
    QString source;    // where it comes from: the listed repository or address, or its folder's origin
    QByteArray object; // the listed JSON object, compact

    bool operator==(const Marketplace &) const = default;
};

// The marketplace named like the entry among those the agent knows (the first of that name),
// once it is known to come from the entry's repository; absent when the agent knows none of
// that name. Throws SkillError for a list of the wrong shape or a marketplace from elsewhere,
// the JSON reader's error for a list that is no JSON, and the tool runs' SubprocessError.
QCoro::Task<std::optional<Marketplace>> verifyMarketplace(Skill entry, SkillCatalog::Agent agent);

// Adds the entry's marketplace when the agent does not know it yet, then installs the plugin
// for the user. Only the installer calls it; it verifies the result itself.
QCoro::Task<void> installPlugin(Skill entry, SkillCatalog::Agent agent);

// Switches a plugin of Claude Code on or off: "caveman", "ponytail" and "impeccable" only;
// anything else is SkillError "Unsupported skill toggle" and runs nothing.
QCoro::Task<void> setEnabled(bool enabled, QString id, SkillCatalog::Agent agent);

}
