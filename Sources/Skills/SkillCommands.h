#pragma once

#include "Support/ShellEscape.h"
#include "Skills/SkillCatalog.h"

#include <QString>

// The shell lines the skills panel types into a console terminal to set an entry up, start it
// with an agent or switch it off. Builds text only: runs nothing, touches no file.
namespace SkillInstaller {

// One line for `action` ("setup", "start", "disable") on the entry `id` for `agent`. Every
// value that does not come from this code is quoted for `shell`. Throws SkillError "Invalid
// skill or provider" for an unknown id and "Unsupported skill action" for a combination
// without a line; the catalog's and the repository normaliser's errors pass through.
QString command(const QString &action, const QString &id, SkillCatalog::Agent agent,
                ShellEscape::Shell shell = ShellEscape::Shell::posix);

}
