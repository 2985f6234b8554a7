#pragma once

#include <QString>

// The modules the program loads at run time (the browser engine, the media views), which it
// keeps out of its own links so that a start maps none of their libraries. Installed, they are
// in the program's library folder relative to the program; in a build tree, beside it.
namespace ProgramModule {
// Where the module file `name` is: the installed one when it exists, else the one beside the
// program.
QString file(const QString &name);
}
