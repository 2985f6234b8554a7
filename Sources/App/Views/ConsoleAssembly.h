#pragma once

#include "App/QuitSequence.h"
#include "Console/State/Workspace.h"
#include "Console/State/AITools.h"
#include "Model/ProviderSnapshot.h"
#include "Notch/NotchViewModel.h"
#include "Platform/Observable.h"
#include "Terminal/Views/TerminalStore.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AppearanceCenter;
class ConsoleAppearance;
class ConsoleModel;
class ConsoleCommandsTarget;
class ConsoleRootView;
class ConsoleTheme;
class NotchFleet;
class Preferences;
class UsageStore;
class UserDefaults;

namespace Async {
class Clock;
}

// The console's side: its live theme (which also gives the notch and the cards their colours,
// the notch's own accent re-applied after each change), the appearance model the settings
// window edits, the terminal store, the console model over the loaded project list, and the
// console window with the notch's readings in its toolbar. Main thread.
class ConsoleAssembly : public QObject
{
    Q_OBJECT
public:
    // What the window's toolbar does beyond the console.
    struct Window
    {
        std::function<void()> openSettings = [] {};
        // The application's quit, from the console's own menu.
        std::function<void()> quit = [] {};
        NotchViewModel::RefreshAction refreshProvider = {};
    };

    // Not owned: the preferences, the fleet and the appearance centre outlive this object.
    ConsoleAssembly(Preferences &preferences, NotchFleet &fleet, AppearanceCenter &center, Workspace::Loaded workspace,
                    UserDefaults &defaults, Async::Clock &clock, Window actions, QObject *parent = nullptr);
    ~ConsoleAssembly() override;

    ConsoleTheme &theme() { return *m_theme; }
    ConsoleAppearance &appearance() { return *m_appearance; }
    TerminalStore &terminals() { return *m_terminals; }
    ConsoleModel &model() { return *m_model; }
    ConsoleRootView &window() { return *m_window; }

    // Offers the local engines' models in the agent menus, kept current from the store's
    // readings, the models switched on in the settings and the Ollama address. Not owned: the
    // preferences and the store.
    void followLocalModels(Preferences &preferences, UsageStore &store);

    // Shows the console window, or brings it forward.
    void show();

    // Brings the terminal whose shell runs the process (or an ancestor of it) forward; false
    // when no console terminal runs it.
    bool focusTerminal(qint64 pid);

    // The quit's question about the editors' unsaved changes.
    QuitSequence::SaveQuestion saveQuestion();
    // The quit's question about agents running in the terminals; a quit by the system goes
    // on without it.
    QuitSequence::Question agentsQuestion();

    // Quitting: every terminal is hung up and the project list's saves have ended.
    void stop();

private:
    std::unique_ptr<ConsoleTheme> m_theme;
    std::unique_ptr<ConsoleAppearance> m_appearance;
    QPointer<TerminalStore> m_terminals; // owned by the model
    std::unique_ptr<ConsoleModel> m_model;
    QPointer<NotchFleet> m_fleet;
    // The readings of the toolbar's rings, fed by the fleet like a notch's.
    std::unique_ptr<NotchViewModel> m_rings;
    std::unique_ptr<ConsoleRootView> m_window;
    // What the window's menus act on.
    std::unique_ptr<ConsoleCommandsTarget> m_commands;
    // What the local models' launches are built from; `lms` is looked up once, off the UI thread.
    QList<ProviderSnapshot> m_snapshots;
    // Which of them the user has switched on; not owned.
    Preferences *m_localModelSwitches = nullptr;
    QString m_ollamaEndpoint;
    std::optional<QString> m_lms;
    std::vector<Subscription> m_subscriptions;

    void publishLocalModels();
};
