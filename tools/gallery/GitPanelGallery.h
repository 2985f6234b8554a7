#pragma once

#include <QString>

// The source-control panel over a real repository in the middle of a merge (a conflict, a staged,
// a changed and a new file, a stash), dark and light: the Changes tab with its sections and the
// commit area, and a row under the pointer: git-panel-*.png. Needs git on the search path.
void writeGitPanelSheets(const QString &folder);
