#pragma once

#include "Platform/HttpSession.h"
#include "Platform/Observable.h"

#include <QObject>
#include <memory>
#include <vector>

class Announcements;
class ClaudeOAuthProvider;
class ClaudeTokenRefresher;
class DesktopAppearance;
class DesktopNotifications;
class LMStudioMetrics;
class Preferences;
class QuitSequence;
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
    explicit AppDelegate(QuitSequence &quit, QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();

    Preferences *preferences() const { return m_preferences.get(); }
    UsageStore *store() const { return m_store.get(); }
    StatusItemController *statusItem() const { return m_statusItem.get(); }

private:
    void launchDemo();
    void buildStatusItem();
    void installPipelines();
    void buildLocalEngines();
    void buildLoginRenewer();
    void registerQuitSteps();

    QuitSequence &m_quit; // Not owned.
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Async::HttpSession> m_session;
    std::vector<std::shared_ptr<ClaudeOAuthProvider>> m_claudeProviders;
    std::unique_ptr<UsageStore> m_store;
    std::unique_ptr<LMStudioMetrics> m_lmStudioMetrics;
    std::unique_ptr<DesktopAppearance> m_appearance;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::unique_ptr<Announcements> m_announcements;
    std::unique_ptr<ThresholdNotifier> m_thresholdNotifier;
    std::unique_ptr<UsageResetWatcher> m_resetWatcher;
    std::unique_ptr<UsageLimitWatcher> m_limitWatcher;
    std::unique_ptr<ClaudeTokenRefresher> m_tokenRefresher;
    std::vector<Subscription> m_cancellables;
};
