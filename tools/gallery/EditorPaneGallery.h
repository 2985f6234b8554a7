#pragma once

#include <QString>

class ManualAnimationDriver;

// The console's editor pane over a real console model with files of a scratch project open:
// the tab strip with the active, modified and read-only files, and a picture's tab without
// the text actions, dark and light: editor-pane-*.png.
void writeEditorPaneSheets(const QString &folder, ManualAnimationDriver &clock);
