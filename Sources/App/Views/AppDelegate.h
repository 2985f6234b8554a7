#pragma once

#include "App/Views/Assemblies.h"
#include "App/AgentProfiles.h"
#include "App/SingleInstance.h"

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

// Builds the application's assemblies, in a fixed order, once the event loop is about to run,
// and connects them; owns them until the process ends.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Who started this process: the user (the applications menu, a shell) or the session at
    // login (the autostart entry).
    enum class StartedBy { user, login };

    explicit AppDelegate(QuitSequence &quit, StartedBy startedBy = StartedBy::user, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Returns at once under the test runner: tests build the assemblies themselves.
    void startUp();
    // What opening the application again does; a start by the user counts as one.
    void openAgain();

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

    QuitSequence &m_quit; // Not owned.
    StartedBy m_startedBy;
    std::unique_ptr<InstanceChannel> m_channel;
    // Declared before the assemblies, which are given them and so go first.
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<DesktopAppearance> m_appearance;
    std::unique_ptr<DesktopMotion> m_motion;
    std::unique_ptr<NotchDesktop> m_notchDesktop;
    std::unique_ptr<DesktopNotifications> m_notifications;
    Assemblies m_assemblies;
};
