#pragma once

#include <QString>

class ManualAnimationDriver;

// The source-control panel over a real repository in the middle of a merge (a conflict, a staged,
// a changed and a new file, a stash), dark and light: the Changes tab with its sections and the
// commit area, and a row under the pointer: git-panel-*.png; the section header's press and the
// content's spring frame by frame: git-panel-motion-*.png. Needs git on the search path.
void writeGitPanelSheets(const QString &folder, ManualAnimationDriver &clock);
