#pragma once

#include <QString>

class ManualAnimationDriver;

// The git panel's lists and dialogs over a scratch repository, in the default dark and light
// console colours: the activity card, the branch and worktree lists in their states, and the
// new-branch form in its dialog frame: git-lists-*.png.
void writeGitListsSheets(const QString &folder, ManualAnimationDriver &clock);
