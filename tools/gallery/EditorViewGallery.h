#pragma once

#include <QString>

// The editor view of a tab in the console's colours, dark and light: a C++ and a Python file
// with the status bar (one with a selection, one with the go-to-line field open), a failure,
// a notice, a media file without its viewer, and loading: editor-view-*.png.
void writeEditorViewSheets(const QString &folder);
