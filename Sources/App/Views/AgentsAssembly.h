#pragma once

#include "Platform/Observable.h"
#include "App/AgentProfiles.h"
#include "Providers/Claude/ClaudeTokenRefresher.h"
#include "Sessions/ActivityCoordinator.h"
#include "Sessions/SessionCompletionWatcher.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Announcements;
class ClaudeOAuthProvider;
class ClaudeSessionMonitor;
class NotchFleet;
class Preferences;
class UsageStore;

// The agent tools' side: one activity monitor per tool and profile, run while its provider is
// connected, whose sessions go to the notch and whose finished or blocked sessions are
// announced; the renewer of the default Claude Code login; bringing a session's window
// forward. A working agent keeps the store refreshing on every tick. Main thread.
class AgentsAssembly : public QObject
{
    Q_OBJECT
public:
    struct Monitors
    {
        // Keyed by the id of the provider whose ring shows the tool.
        ActivityCoordinator::Monitors byProvider;
        // The Claude Code monitors among them, which must not count the renewer's own run.
        std::vector<std::shared_ptr<ClaudeSessionMonitor>> claude;
    };
    // The renewer of a Claude provider's login, not started yet.
    struct Renewer
    {
        std::unique_ptr<ClaudeTokenRefresher> refresher;
        QString providerID;
    };

    // The monitors of every tool and of each of `profiles`, which were found in `home`.
    static Monitors monitorsFor(const QString &home, const AgentProfiles &profiles);
    // For the provider of the default Claude profile, if there is one.
    static std::optional<Renewer> renewerFor(const std::vector<std::shared_ptr<ClaudeOAuthProvider>> &claudeProviders);

    // Not owned: the preferences, the fleet, the announcements and the store (absent in demo
    // mode) outlive this object. Starts the renewer and the monitors of connected providers.
    AgentsAssembly(Preferences &preferences, NotchFleet &fleet, Announcements &announcements, Monitors monitors,
                   std::optional<Renewer> renewer, UsageStore *store, QObject *parent = nullptr);
    ~AgentsAssembly() override;

    ActivityCoordinator &coordinator() { return *m_coordinator; }
    // Absent without a default Claude profile.
    ClaudeTokenRefresher *renewer() const { return m_renewer.get(); }

    // Brings the user to the terminal or application that runs an agent session's process.
    void focusSession(qint32 processID);
    // Brings a console terminal forward when its shell runs the process; the console sets it.
    std::function<bool(qint64 pid)> consoleTerminal;

    // No renewal starts any more.
    void stopRenewer();
    // Every monitor stops; each active provider gets an empty list.
    void stopMonitors();

private:
    void sessionsChanged(const QString &providerID, const QList<AgentSession> &sessions);

    Preferences &m_preferences;
    NotchFleet &m_fleet;
    Announcements &m_announcements;
    std::unique_ptr<ClaudeTokenRefresher> m_renewer;
    std::unique_ptr<ActivityCoordinator> m_coordinator;
    SessionCompletionWatcher m_completions;
    std::vector<Subscription> m_subscriptions;
};
