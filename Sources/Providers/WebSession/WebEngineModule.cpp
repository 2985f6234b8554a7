#include "Providers/WebSession/WebEngineModule.h"

#include "Platform/Log.h"
#include "Platform/ProgramModule.h"
#include "Providers/WebSession/WebEngineProcess.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#ifndef QUIBCREST_WEB_ENGINE_MODULE
#define QUIBCREST_WEB_ENGINE_MODULE "quibcrest-webengine.so"
#endif

// Qt's own, exported but in no public header; the engine declares it the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

struct ModuleState
{
    QString chosenFile;
    bool tried = false;
    WebEngine::Engine *engine = nullptr;
};

ModuleState &moduleState()
{
    static ModuleState state;
    return state;
}

QOpenGLContext *engineShareContext = nullptr;

void dropEngineShareContext()
{
    if (QOpenGLContext::globalShareContext() == engineShareContext)
        qt_gl_set_global_share_context(nullptr);
    delete engineShareContext;
    engineShareContext = nullptr;
}

// The engine draws through a GL context shared with Qt's. Made before QApplication (the
// attribute Qt::AA_ShareOpenGLContexts), it would load the GL drivers at every start; made here,
// before the engine's libraries load and find none, it is the same context, only later.
void makeShareContext()
{
    if (QOpenGLContext::globalShareContext() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    engineShareContext = new QOpenGLContext;
    if (!engineShareContext->create())
        qCInfo(Log::usage(), "web sessions: no GL context to share, pages draw without one");
    qt_gl_set_global_share_context(engineShareContext);
    qAddPostRoutine(dropEngineShareContext);
}

}

QString WebEngineModule::file()
{
    ModuleState &state = moduleState();
    if (!state.chosenFile.isEmpty())
        return state.chosenFile;
    return ProgramModule::file(QStringLiteral(QUIBCREST_WEB_ENGINE_MODULE));
}

void WebEngineModule::useFile(const QString &path)
{
    moduleState().chosenFile = path;
}

bool WebEngineModule::isLoaded()
{
    return moduleState().engine != nullptr;
}

bool WebEngineModule::hasFailed()
{
    const ModuleState &state = moduleState();
    return state.tried && !state.engine;
}

WebEngine::Engine *WebEngineModule::engine()
{
    ModuleState &state = moduleState();
    if (state.tried)
        return state.engine;
    state.tried = true;
    WebEngineProcess::prepare();
    makeShareContext();
    // Never unloaded: the engine's threads and exit handlers live as long as the process.
    QLibrary library(file());
    const auto entry = reinterpret_cast<QuibcrestWebEngineEntry>(library.resolve("quibcrestWebEngine"));
    if (!entry) {
        qCWarning(Log::usage(), "web sessions: the browser engine cannot be loaded: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    state.engine = entry(WebEngine::interfaceVersion);
    if (!state.engine)
        qCWarning(Log::usage(), "web sessions: the browser engine at %s belongs to another build", qPrintable(library.fileName()));
    return state.engine;
}
