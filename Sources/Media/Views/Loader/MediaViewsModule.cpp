#include "Media/Views/Loader/MediaViewsModule.h"

#include "Platform/Log.h"
#include "Platform/ProgramModule.h"

#include <QLibrary>

#ifndef QUIBCREST_MEDIA_VIEWS_MODULE
#define QUIBCREST_MEDIA_VIEWS_MODULE "quibcrest-media.so"
#endif

namespace MediaViewsModule {
namespace {

struct ModuleState
{
    QString chosenFile;
    bool tried = false;
    QuibcrestMediaViewerEntry entry = nullptr;
};

ModuleState &moduleState()
{
    static ModuleState state;
    return state;
}

QuibcrestMediaViewerEntry entry()
{
    ModuleState &state = moduleState();
    if (state.tried)
        return state.entry;
    state.tried = true;
    // Never unloaded: its players, windows and GStreamer's threads live as long as the process.
    // Every symbol is bound now, so a module that does not fit the program fails here, not
    // later in a call.
    QLibrary library(file());
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto found = reinterpret_cast<QuibcrestMediaViewerEntry>(library.resolve("quibcrestMediaViewer"));
    if (!found) {
        qCWarning(Log::console(), "media: the media views cannot be loaded: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    state.entry = found;
    return state.entry;
}

} // namespace

QWidget *viewer(const Request &request)
{
    const QuibcrestMediaViewerEntry viewerEntry = entry();
    if (!viewerEntry)
        return nullptr;
    QWidget *made = viewerEntry(interfaceVersion, request);
    if (!made)
        qCWarning(Log::console(), "media: the media views at %s belong to another build", qPrintable(file()));
    return made;
}

bool isLoaded()
{
    return moduleState().entry != nullptr;
}

QString file()
{
    const ModuleState &state = moduleState();
    return state.chosenFile.isEmpty() ? ProgramModule::file(QStringLiteral(QUIBCREST_MEDIA_VIEWS_MODULE)) : state.chosenFile;
}

void useFile(const QString &path)
{
    moduleState().chosenFile = path;
}

} // namespace MediaViewsModule
