#pragma once

#include <QString>

// The git panel's diff viewer (a file diff with a hunk chosen, the same diff searched with the
// context hidden, a commit's diff, an image's two sides) and its conflict resolver (loading,
// then loaded), in the console's colours, dark and light: git-dialogs-*.png.
void writeGitDialogSheets(const QString &folder);
