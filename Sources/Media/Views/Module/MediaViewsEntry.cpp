// The media views' module: MediaViewer and everything under it, behind MediaViewsModule.h.
#include "Media/Views/Loader/MediaViewsModule.h"
#include "Media/Views/MediaViewer.h"

extern "C" Q_DECL_EXPORT QWidget *quibcrestMediaViewer(int interfaceVersion, const MediaViewsModule::Request &request)
{
    if (interfaceVersion != MediaViewsModule::interfaceVersion)
        return nullptr;
    return new MediaViewer(request.path, request.onEditAsText, request.kind, request.env);
}
