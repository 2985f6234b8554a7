#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Media/MediaKind.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The media views (the image stage, the PDF view, the player) live in a module of their own,
// loaded the first time a media file is shown, so that the program links none of Qt Multimedia,
// Qt Pdf or GStreamer and a start maps none of them. The module is built from the same sources
// as the program and calls the program's own code, which the program exports to it; bump
// `interfaceVersion` with any change to what crosses here. Main thread.
namespace MediaViewsModule {

constexpr int interfaceVersion = 1;

// What the media viewer shows: as MediaViewer takes it.
struct Request
{
    QString path;
    // As mediaKindOf gave it for `path`; none shows that the file is no media.
    std::optional<MediaKind> kind;
    std::function<void()> onEditAsText;
    ViewEnvironment env;
};

// The media viewer of `request`, from the module loaded now if it is not yet; null (and a
// warning logged) when the module is missing or does not fit this program. A failed load is
// not tried again.
QWidget *viewer(const Request &request);
// Whether the module is in the process already.
bool isLoaded();
// Where viewer() looks: the installed module relative to the program, else the one beside it
// (a build tree).
QString file();
// Loads the module from `path` instead; for programs that are not the application (tests).
// Takes effect only before the first viewer().
void useFile(const QString &path);

}

// The module's one entry point: the viewer of `request`, or null when `interfaceVersion` is not
// the one the module was built with.
extern "C" {
using QuibcrestMediaViewerEntry = QWidget *(*)(int interfaceVersion, const MediaViewsModule::Request &request);
}
