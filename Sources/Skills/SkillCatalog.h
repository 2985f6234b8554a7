#pragma once

#include <QList>
#include <QString>

#include <optional>

// Where the console keeps its own files and where each coding agent keeps its configuration
// and skills. Pure functions of the environment: nothing here touches the file system or
// creates a folder; callers create the data folder before writing into it. Any thread.
namespace SkillCatalog {

// The coding agents whose skills the console manages.
enum class Agent { claude, codex };

// The environment variable `name`, absent when unset or empty; not trimmed.
std::optional<QString> setting(const char *name);

// The console's data folder: $QUIB_USER_DATA_DIR exactly as written (a relative value is
// relative to the current folder), else "Quibdeck" in the XDG data folder.
QString dataDirectory();

// The agent's configuration folder: $CLAUDE_CONFIG_DIR or $CODEX_HOME exactly as written,
// else ~/.claude or ~/.codex.
QString configDirectory(Agent agent);

// The folders the agent looks in for installed skills, in the agent's order: its
// configuration folder's "skills", then for Codex ~/.agents/skills.
QList<QString> skillRoots(Agent agent);

}
