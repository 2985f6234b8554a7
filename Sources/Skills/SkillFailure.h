#pragma once

#include "Skills/Skill.h"
#include "Skills/SkillError.h"

#include <QString>

#include <exception>
#include <system_error>

// Turning failures of skill operations into what the user is shown.
namespace SkillFailure {

// The sentence to show for any failure of a skill operation: a SkillError's or a saved-list
// error's message, a tool run's description, a state file's sentence, else the error's text.
QString describe(const std::exception_ptr &failure);

// The system's reason for a failed step, as a phrase in the user's language ("permission
// denied"); rare ones are named by the system's short name.
QString reason(const std::error_code &code);

// A folder that could not be created, with the system's reason.
SkillError folderNotCreated(const QString &folder, const std::error_code &reason);

// Throws SkillError when the entry has no repository: this build does not know whose code it
// would fetch or run, so nothing is installed or set up from it.
void requireKnownSource(const Skill &skill);

}
