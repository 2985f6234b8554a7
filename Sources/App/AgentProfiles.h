#pragma once

#include "Providers/Claude/ClaudeProfile.h"
#include "Sessions/AntigravityActivityMonitor.h"
#include "Sessions/CodexProfile.h"

#include <QString>
#include <vector>

// The profiles of the agent tools found in a home folder, for the providers and the activity
// monitors alike. Finding them reads the disk (and, for Claude, may ask the keychain), so it
// runs off the main thread.
struct AgentProfiles
{
    std::vector<ClaudeProfile> claude;
    std::vector<CodexProfile> codex;
    std::vector<AntigravityProfile> antigravity;

    static AgentProfiles discover(const QString &home);
};
