#pragma once

#include "Providers/WebSession/WebEngine.h"

#include <QString>

// Finds and loads the browser engine's module, once, the first time a web session needs a
// page; the program itself links no part of the engine, whose libraries and whose graphics
// set-up would otherwise cost every start. Main thread.
namespace WebEngineModule {

// The engine, loaded now if it is not yet; null (and a warning logged) when the module is
// missing or does not fit this program. A failed load is not tried again.
WebEngine::Engine *engine();
// Whether the module is in the process already.
bool isLoaded();
// Whether it was tried and could not be loaded: no page can be made in this process.
bool hasFailed();
// Where engine() looks: the installed module relative to the program, else the one beside it
// (a build tree).
QString file();
// Loads the module from `path` instead; for programs that are not the application (tests,
// benchmarks). Takes effect only before the first engine().
void useFile(const QString &path);

}
