#pragma once

#include "App/Announcements.h"
#include "App/Views/AgentsAssembly.h"
#include "App/Views/ConsoleAssembly.h"
#include "App/Views/LocalEnginesAssembly.h"
#include "App/Views/NotchAssembly.h"
#include "App/Views/ProvidersAssembly.h"
#include "App/Views/SettingsAssembly.h"
#include "App/Views/StoreAssembly.h"
#include "App/Views/TrayAssembly.h"

#include <memory>

class QuitSequence;

// The pieces of one start, in the order start-up builds them. Each is absent until built;
// demo mode builds only the notch, the announcements and the agents. They are destroyed in
// the reverse order, so each goes before what it was given.
struct Assemblies
{
    std::unique_ptr<NotchAssembly> notch;
    // Sounds, the notch's cards and peeks, notifications: for the alert watchers, the agents'
    // finished sessions and the settings window's previews.
    std::unique_ptr<Announcements> announcements;
    std::unique_ptr<ProvidersAssembly> providers;
    std::unique_ptr<StoreAssembly> store;
    std::unique_ptr<LocalEnginesAssembly> localEngines;
    std::unique_ptr<SettingsAssembly> settings;
    std::unique_ptr<TrayAssembly> tray;
    // Built after the store, the settings window and the tray, before the agents; its
    // terminals are hung up at quit before the store stops.
    std::unique_ptr<ConsoleAssembly> console;
    std::unique_ptr<AgentsAssembly> agents;

    // One quit step per service built, in the order they stop: the Ollama relay, the LM Studio
    // link, the login renewer, the console, the store, the activity monitors, the notch windows.
    void registerQuitSteps(QuitSequence &quit);
    // The ways back to the console window once it was closed: the tray's menu and the
    // notches' menus (made after this call) open it.
    void connectWindows();
};
