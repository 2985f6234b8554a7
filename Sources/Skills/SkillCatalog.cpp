#include "Skills/SkillCatalog.h"

#include "Platform/Paths.h"

namespace SkillCatalog {

std::optional<QString> setting(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

QString dataDirectory()
{
    if (const std::optional<QString> given = setting("QUIB_USER_DATA_DIR"))
        return *given;
    return Paths::joined(Paths::dataHome(), QStringLiteral("Quibdeck"));
}

QString configDirectory(Agent agent)
{
    switch (agent) {
    case Agent::claude:
        return Paths::claudeConfig(Paths::home());
    case Agent::codex:
        return Paths::codexHome(Paths::home());
    }
    return {};
}

QList<QString> skillRoots(Agent agent)
{
    QList<QString> roots{Paths::joined(configDirectory(agent), QStringLiteral("skills"))};
    if (agent == Agent::codex)
        roots.append(Paths::joined(Paths::home(), QStringLiteral(".agents/skills")));
    return roots;
}

}
