#pragma once

#include "Platform/HttpSession.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"
#include "Providers/Claude/ClaudeProfile.h"
#include "Sessions/SessionCompletionWatcher.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class ActivityCoordinator;
class InstanceChannel;
class Announcements;
class ClaudeOAuthProvider;
class ClaudeTokenRefresher;
class QMenu;
class WebSessionProvider;
class DesktopAppearance;
class DesktopMotion;
class DesktopNotifications;
class OllamaActivityRelay;
class LMStudioMetrics;
class NotchDesktop;
class NotchFleet;
class Preferences;
class QuitSequence;
class SettingsWindowController;
class StatusItemController;
class ThresholdNotifier;
class UsageLimitWatcher;
class UsageResetWatcher;
class UsageStore;

// Builds and wires every long-lived object of the application, in a fixed order, once the
// event loop is about to run; owns them until the process ends.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Who started this process: the user (the applications menu, a shell) or the session at
    // login (the autostart entry).
    enum class StartedBy { user, login };

    explicit AppDelegate(QuitSequence &quit, StartedBy startedBy = StartedBy::user, QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    // What opening the application again does; a start by the user counts as one.
    void applicationShouldHandleReopen();

    Preferences *preferences() const { return m_preferences.get(); }
    UsageStore *store() const { return m_store.get(); }
    StatusItemController *statusItem() const { return m_statusItem.get(); }
    // [settings window] Absent in demo mode and under the test runner.
    SettingsWindowController *settings() const { return m_settings.get(); }
    ActivityCoordinator *activityCoordinator() const { return m_activityCoordinator.get(); }
    NotchFleet *notchFleet() const { return m_notchFleet.get(); }
    // Brings the user to the terminal or application that runs an agent session's process.
    // The notch's session rows and its peek call it.
    void focusSession(qint32 processID);

    // One sign-in entry per web session, for the notch's sign-in menu.
    struct SignInItem
    {
        // Asked each time a menu opens, so it follows a change of language.
        std::function<QString()> title;
        std::function<void()> action;
    };

private:
    void launchDemo();
    // Which Claude profiles hold a login may ask the keychain, so it is found out off the main
    // thread; `then` goes on with the launch once it is known.
    void discoverClaudeProfiles(std::function<void()> then);
    // The providers, the store and everything that shows or watches their readings.
    void buildReadings();
    // The notch fleet for the stored screen scope and edge; no window yet.
    void buildNotchFleet();
    // Notch settings from the preferences to the fleet, and the user's moves back.
    void installNotchPipelines();
    // Hands the fleet every stored notch setting, then shows the notch.
    void placeNotch();
    // The desktop's colour scheme and animations switch, for the tray mark and every window.
    void buildAppearance();
    void buildStatusItem();
    // [settings window] The window's rows and actions reach the store, the preferences and
    // the announcements through the delegate, doing nothing once these are gone.
    void buildSettingsWindow();
    void installPipelines();
    void buildLocalEngines();
    void buildLoginRenewer();
    void buildOllamaRelay();
    void registerQuitSteps();
    // The agent activity monitors of every discovered profile, the login renewer and the
    // coordinator that runs the monitors of connected providers.
    void buildActivityMonitors();
    void sessionsChanged(const QString &providerID, const QList<AgentSession> &sessions);
    void buildWebSessions();
    // The web sessions in the order of the sign-in items: DeepSeek, MiniMax, Qianwen.
    std::vector<std::shared_ptr<WebSessionProvider>> signInSessions() const;
    void connectWebSessions();
    void startDiscovery();
    void attachSignInItems();
    // A sign-out from the tray that fails says why in the tray's message.
    void reportFailedSignOut(const QString &name, Async::SharedTask<void> signOut);

    // A running instance answers a later start; this one then leaves before building anything.
    bool handOverToRunningInstance();

    QuitSequence &m_quit; // Not owned.
    StartedBy m_startedBy;
    std::unique_ptr<InstanceChannel> m_channel;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Async::HttpSession> m_session;
    std::vector<std::shared_ptr<ClaudeOAuthProvider>> m_claudeProviders;
    // DeepSeek, then Qianwen: roster entries of their own.
    std::vector<std::shared_ptr<WebSessionProvider>> m_webSessions;
    // The MiniMax console for the region setting: the MiniMax provider's web lane, no roster
    // entry of its own.
    std::shared_ptr<WebSessionProvider> m_minimaxWeb;
    QList<SignInItem> m_signInItems;
    QPointer<QMenu> m_signInMenu;
    std::unique_ptr<UsageStore> m_store;
    std::unique_ptr<OllamaActivityRelay> m_ollamaRelay;
    std::unique_ptr<LMStudioMetrics> m_lmStudioMetrics;
    std::unique_ptr<SettingsWindowController> m_settings; // [settings window]
    std::unique_ptr<DesktopAppearance> m_appearance;
    std::unique_ptr<DesktopMotion> m_motion;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<NotchDesktop> m_notchDesktop;
    std::unique_ptr<NotchFleet> m_notchFleet;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<Announcements> m_announcements;
    std::unique_ptr<ThresholdNotifier> m_thresholdNotifier;
    std::unique_ptr<UsageResetWatcher> m_resetWatcher;
    std::unique_ptr<UsageLimitWatcher> m_limitWatcher;
    std::unique_ptr<ClaudeTokenRefresher> m_tokenRefresher;
    std::vector<Subscription> m_cancellables;

    // Agent activity.
    std::vector<ClaudeProfile> m_claudeProfiles;
    std::unique_ptr<ActivityCoordinator> m_activityCoordinator;
    SessionCompletionWatcher m_completions;
    // Each provider's latest sessions, as the notch fleet keeps them (NotchFleet::sessions).
    SessionCompletionWatcher::Sessions m_sessions;
};
