/*
 * Runs the three discoveries one after another on the same home folder.
 */
#include "App/AgentProfiles.h"

AgentProfiles AgentProfiles::discover(const QString &home)
{
    return {ClaudeProfile::discover(home), CodexProfile::discover(home), AntigravityProfile::discover(home)};
}
