#pragma once

#include "App/Views/Assemblies.h"
#include "App/AgentProfiles.h"
#include "App/SingleInstance.h"
#include "Notch/NotchLayout.h"
#include "Providers/WebSession/WebSignInSurface.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DesktopAppearance;
class DesktopMotion;
class DesktopNotifications;
class InstanceChannel;
class NotchDesktop;
class Preferences;
class QuitSequence;
class UserDefaults;
class UserNotifying;

namespace Async {
class Clock;
}

// Builds the application's assemblies, in a fixed order, once the event loop is about to run,
// and connects them; owns them until the process ends. The program and its tests run the same
// start-up: what it reaches outside the program is given at construction.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Who started this process: the user (the applications menu, a shell) or the session at
    // login (the autostart entry).
    enum class StartedBy { user, login };

    // What start-up reaches outside the program. Each member left empty is the desktop's own;
    // tests put fakes there. Not owned: what is given outlives the delegate.
    struct Outside
    {
        Outside() {}
        UserDefaults *defaults = nullptr;  // the standard user defaults
        Async::Clock *clock = nullptr;     // the system clock
        NotchDesktop *desktop = nullptr;   // screens, pointer and windows through Qt
        std::optional<NotchTextMetrics> fonts; // the notch's fonts, measured while the start settles
        UserNotifying *notifications = nullptr; // desktop notifications, else the tray's message
        std::function<bool(const QString &sound)> play; // the alert sounds' player
        bool followsDesktop = true; // the desktop's colour scheme and animation switch
        QString home;               // the home folder, where the agents' profiles are found
        QString workspaceFile;      // the console's project list
        LocalEnginesAssembly::Options localEngines; // the Ollama relay's port, LM Studio's link
        WebSignInWindowFactory signInWindows;       // the web consoles' sign-in windows
        // Stand-ins for vendors and agent tools, beside the roster's providers and monitors; a
        // monitor takes the place of the one for its provider.
        QList<UsageStore::ProviderPointer> vendors;
        ActivityCoordinator::Monitors agentTools;
        // Copies of the program: this process as they are compared with it
        // (SingleInstance::Self::current), the processes looked at (the whole table) and how
        // long a running copy is waited for.
        std::function<SingleInstance::Self()> self;
        SingleInstance::Scan processes;
        SingleInstance::Waits waits;
        // Ends the event loop with a code (a start that leaves a running copy to it).
        std::function<void(int code)> exit;
        // Tells the user something and waits for the answer (a modal alert).
        std::function<void(const Alerts::Question &question)> tell;
    };

    AppDelegate(QuitSequence &quit, StartedBy startedBy = StartedBy::user, Outside outside = Outside(),
                QObject *parent = nullptr);
    ~AppDelegate() override;

    // Settles with a running copy first; a start that goes on shows the notch, then builds the
    // rest on later turns of the event loop and emits launched().
    void startUp();
    // What opening the application again does; a start by the user counts as one.
    void openAgain();

    // What start-up built so far; absent before it.
    Assemblies &assemblies() { return m_assemblies; }
    Preferences *preferences() const { return m_preferences.get(); }
    bool hasLaunched() const { return m_launched; }

signals:
    // Everything of this start is built and connected.
    void launched();

private:
    // A running instance answers a later start; this one then leaves before showing anything.
    bool endsInFavourOfRunningInstance(SingleInstance::Start start);
    // The desktop's colour scheme and animations switch, for the tray mark and every window.
    void buildAppearance();
    // What the launch reads from disk first, off the main thread.
    struct Launch
    {
        AgentProfiles profiles;
        std::optional<Workspace::Loaded> workspace; // read only for a launch with the console
    };
    // The agent tools' profiles (which Claude profiles hold a login may ask the keychain) and
    // the console's project list are read off the main thread; `then` goes on with the launch.
    void readBeforeLaunch(bool console, std::function<void(Launch)> then);
    void launch(Launch read);
    void launchDemo();
    void finishLaunch();
    // The agent tools' monitors of the profiles found, with the stand-ins given.
    AgentsAssembly::Monitors monitors(const AgentProfiles &profiles) const;

    UserDefaults &defaults() const;
    Async::Clock &clock() const;
    QString home() const;

    QuitSequence &m_quit; // Not owned.
    StartedBy m_startedBy;
    Outside m_outside;
    bool m_launched = false;
    std::unique_ptr<InstanceChannel> m_channel;
    // Declared before the assemblies, which are given them and so go first.
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<DesktopAppearance> m_appearance;
    std::unique_ptr<DesktopMotion> m_motion;
    std::unique_ptr<NotchDesktop> m_notchDesktop;
    std::unique_ptr<DesktopNotifications> m_notifications;
    Assemblies m_assemblies;
};
