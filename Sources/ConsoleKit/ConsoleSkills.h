#pragma once

#include <QString>

#include <functional>

#include <qcoro/qcorotask.h>

// The skills panel's model as the console model wires it (SkillsModel implements it). It lies
// below the console's root model so that the skills model need not link the root. Main thread.
class ConsoleSkills
{
public:
    virtual ~ConsoleSkills() = default;

    // Set by the console model: the panel's close control, and a command line to run in a new
    // terminal (throws TerminalError when no terminal could be opened).
    std::function<void()> close = [] {};
    std::function<QCoro::Task<void>(const QString &command)> runInNewTerminal;
};
