#pragma once

#include <QLibrary>
#include <QString>

// A system library that the program loads when it is first used instead of linking it, so that
// a start does not map it: its functions are looked up by name into a table of pointers, each
// of the type its header declares (decltype(&function)).
namespace LateLibrary {

// What every table holds beside its functions.
struct Table
{
    QString failure; // why the library could not be loaded; empty once it is
    bool loaded() const { return failure.isEmpty(); }
};

// Looks `name` up in `library` (loading it if it is not yet) into `into`; whether it was found.
template<typename Function>
bool resolve(QLibrary &library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

// The table of library `name` (its file lib<name>.so.<version>), a Table, which `fill` resolves
// each function of and tells whether all were found; else an empty table whose `failure` says
// why. The library is never unloaded: its threads may still call back.
template<typename Functions, typename Fill>
Functions load(const QString &name, int version, Fill fill)
{
    Functions table;
    QLibrary library(name, version);
    if (!fill(library, table)) {
        table = {};
        table.failure = QStringLiteral("lib%1 cannot be loaded: %2").arg(name, library.errorString());
    }
    return table;
}

}
