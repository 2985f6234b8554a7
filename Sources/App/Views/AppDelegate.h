#pragma once

#include "App/Views/Assemblies.h"
#include "App/AgentProfiles.h"

#include <QObject>
#include <functional>
#include <memory>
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
    void applicationDidFinishLaunching();
    // What opening the application again does; a start by the user counts as one.
    void applicationShouldHandleReopen();

private:
    // A running instance answers a later start; this one then leaves before building anything.
    bool handOverToRunningInstance();
    // The desktop's colour scheme and animations switch, for the tray mark and every window.
    void buildAppearance();
    // The agent tools' profiles are found off the main thread (which Claude profiles hold a
    // login may ask the keychain); `then` goes on with the launch once they are known.
    void discoverProfiles(std::function<void(AgentProfiles)> then);
    void launch(const AgentProfiles &profiles);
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
