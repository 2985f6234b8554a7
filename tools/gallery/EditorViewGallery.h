#pragma once

#include <QString>

class ManualAnimationDriver;

// The editor view of a tab in the console's colours, dark and light: a C++ and a Python file
// with the status bar (one with a selection, one with the go-to-line field open), a failure,
// a notice, a media file without its viewer, and loading; the go-to-line field coming in and the
// line go to line flashes, frame by frame on the gallery's clock: editor-view-*.png.
void writeEditorViewSheets(const QString &folder, ManualAnimationDriver &clock);
