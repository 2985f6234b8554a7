#pragma once

#include <QString>

// The skills panel's card in each state, dark and light: not installed, installed for one agent
// and for both, the plugin on and off, a status that could not be read, busy, with an error, the
// TypeSafe entry, a saved repository, command-line tools, a service and the desktop-control tool
// that Linux has no version of: skill-card-*.png. Fed by hand-made entries and a model over an
// empty scratch home, so nothing of the user's is read and no tool runs.
void writeSkillCardSheets(const QString &folder);
