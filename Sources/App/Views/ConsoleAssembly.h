#pragma once

#include "Console/Workspace.h"
#include "Terminal/Views/TerminalStore.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AppearanceCenter;
class ConsoleAppearance;
class ConsoleModel;
class ConsoleTheme;
class NotchFleet;
class Preferences;
class UserDefaults;

namespace Async {
class Clock;
}

// The console's side: its live theme (which also gives the notch and the cards their colours,
// the notch's own accent re-applied after each change), the appearance model the settings
// window edits, the terminal store and the console model over the loaded project list.
// The window that shows them joins here. Main thread.
class ConsoleAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: the preferences, the fleet and the appearance centre outlive this object.
    ConsoleAssembly(Preferences &preferences, NotchFleet &fleet, AppearanceCenter &center, Workspace::Loaded workspace,
                    UserDefaults &defaults, Async::Clock &clock, QObject *parent = nullptr);
    ~ConsoleAssembly() override;

    ConsoleTheme &theme() { return *m_theme; }
    ConsoleAppearance &appearance() { return *m_appearance; }
    TerminalStore &terminals() { return *m_terminals; }
    ConsoleModel &model() { return *m_model; }

    // Brings the terminal whose shell runs the process (or an ancestor of it) forward; false
    // when no console terminal runs it.
    bool focusTerminal(qint64 pid);

    // Quitting: every terminal is hung up and the project list's saves have ended.
    void stop();

private:
    std::unique_ptr<ConsoleTheme> m_theme;
    std::unique_ptr<ConsoleAppearance> m_appearance;
    QPointer<TerminalStore> m_terminals; // owned by the model
    std::unique_ptr<ConsoleModel> m_model;
};
