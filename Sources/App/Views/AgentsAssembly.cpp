/*
 * Joins the agent tools' activity monitors to the notch, the announcements and the store.
 * monitorsFor() and renewerFor() prepare the parts, and the constructor takes them over, starts
 * the renewer and enables the monitors of connected providers. Session changes come from the
 * coordinator into sessionsChanged(), which updates the fleet before looking for completed
 * sessions. Callbacks left with the fleet and the store hold QPointers, so they do nothing once
 * their target is gone.
 */
#include "App/Views/AgentsAssembly.h"

#include "App/Announcements.h"
#include "Model/UsageStore.h"
#include "Notch/Views/NotchFleet.h"
#include "Platform/Gui/X11Windows.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/SharedTask.h"
#include "Providers/Claude/ClaudeCLI.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "Providers/Claude/ClaudeTokenRefresher.h"
#include "Sessions/AntigravityActivityMonitor.h"
#include "Sessions/ClaudeSessionMonitor.h"
#include "Sessions/CodexActivityMonitor.h"
#include "Sessions/CursorActivityMonitor.h"
#include "Sessions/SessionFocus.h"
#include "Settings/Preferences.h"

#include <QDir>
#include <QPointer>
#include <algorithm>

AgentsAssembly::Monitors AgentsAssembly::monitorsFor(const QString &home, const AgentProfiles &profiles)
{
    using namespace std::chrono_literals;
    Monitors monitors;
    monitors.byProvider.insert(QStringLiteral("cursor"), std::make_shared<CursorActivityMonitor>());
    // The Grok, Gemini API and Kimi monitors join here, with their providers.
    for (const AntigravityProfile &profile : profiles.antigravity)
        monitors.byProvider.insert(profile.providerID(),
                                   std::make_shared<AntigravityActivityMonitor>(AntigravityActivityMonitor::roots(profile, home)));
    for (const ClaudeProfile &profile : profiles.claude) {
        const QDir folder(profile.configDirectory);
        auto monitor = std::make_shared<ClaudeSessionMonitor>(folder.filePath(QStringLiteral("sessions")),
                                                              folder.filePath(QStringLiteral("projects")), 2s);
        // The default profile has no slug and is keyed "claude"; slug "work" gives "claude-work".
        // The same shared monitor goes into both containers, so a change made through
        // monitors.claude reaches the one the coordinator runs.
        monitors.byProvider.insert(profile.slug ? QStringLiteral("claude-") + *profile.slug : QStringLiteral("claude"), monitor);
        monitors.claude.push_back(monitor);
    }
    for (const CodexProfile &profile : profiles.codex)
        monitors.byProvider.insert(profile.providerID(), std::make_shared<CodexActivityMonitor>(profile));
    return monitors;
}

std::optional<AgentsAssembly::Renewer> AgentsAssembly::renewerFor(
    const std::vector<std::shared_ptr<ClaudeOAuthProvider>> &claudeProviders)
{
    // The default profile is recognised by its missing slug; named profiles get no renewer, and
    // without a default one the result is empty.
    const auto found = std::find_if(claudeProviders.begin(), claudeProviders.end(),
                                    [](const auto &provider) { return !provider->profile().slug; });
    if (found == claudeProviders.end())
        return std::nullopt;
    std::shared_ptr<ClaudeOAuthProvider> provider = *found;
    auto expiry = [provider]() -> QCoro::Task<std::optional<QDateTime>> {
        std::optional<QDateTime> stored = provider->tokenExpiry();
        co_return stored;
    };
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine's frame,
    // so the function must be kept alive until its task has finished.
    auto reload = [provider]() -> QCoro::Task<std::optional<QDateTime>> { co_return co_await provider->reloadTokenExpiry(); };
    return Renewer{std::make_unique<ClaudeTokenRefresher>(expiry, reload, ClaudeCLI::standalone(ClaudeCLI::candidates(), Paths::home())),
                   provider->id()};
}

AgentsAssembly::AgentsAssembly(Preferences &preferences, NotchFleet &fleet, Announcements &announcements, Monitors monitors,
                               std::optional<Renewer> renewer, UsageStore *store, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_fleet(fleet)
    , m_announcements(announcements)
{
    if (renewer) {
        m_renewer = std::move(renewer->refresher);
        // The renewer's own run of `claude` is never a user's session.
        for (const auto &monitor : monitors.claude) {
            // The PID is asked for at each call, since it belongs to one run of the renewer. With
            // no run under way, or the renewer gone, the set is empty and no session is ignored.
            monitor->ignoredPIDs = [weak = QPointer<ClaudeTokenRefresher>(m_renewer.get())] {
                const std::optional<qint32> pid = weak ? weak->launchedPID() : std::nullopt;
                return pid ? QSet<qint32>{*pid} : QSet<qint32>();
            };
        }
        const QPointer<UsageStore> weakStore = store;
        // The provider id is copied into the callback because the renewer parameter does not
        // outlive the constructor. Without a store a failed renewal is not reported.
        m_subscriptions.push_back(m_renewer->outcome.subscribe(
            this,
            [weakStore, id = renewer->providerID](const ClaudeTokenRefresher::Outcome &outcome) {
                if (outcome.kind() == ClaudeTokenRefresher::Outcome::Case::failed && weakStore)
                    weakStore->reportRenewalFailed(id);
            },
            Delivery::queued));
        // Started last, when the monitors already know which process to ignore and the outcome has
        // its subscriber.
        m_renewer->start();
    }

    // The monitors move into the coordinator here, so from now on they are reached through
    // m_coordinator->monitors(). The member must be set before connectedMonitors() is called,
    // which reads it.
    m_coordinator = std::make_unique<ActivityCoordinator>(
        std::move(monitors.byProvider), [this](const QString &id, const QList<AgentSession> &sessions) { sessionsChanged(id, sessions); });
    // Connected providers without a monitor are left out, because the ids are drawn from the
    // coordinator's own keys.
    const auto connectedMonitors = [this] {
        QSet<QString> ids;
        for (const QString &id : m_coordinator->monitors().keys())
            if (m_preferences.isConnected(id))
                ids.insert(id);
        return ids;
    };
    m_coordinator->setEnabled(connectedMonitors());
    // Starts without a value, so the first delivery differs from it and is applied even if the set
    // is empty; after that, a delivery equal to the previous one is skipped.
    auto last = std::make_shared<std::optional<QSet<QString>>>();
    m_subscriptions.push_back(preferences.connectedProviders.subscribe(
        this,
        [this, last, connectedMonitors](const QSet<QString> &connected) {
            if (*last == connected)
                return;
            *last = connected;
            // The enabled set is worked out from the preferences as they stand now; the delivered
            // set serves only to detect a repeat.
            m_coordinator->setEnabled(connectedMonitors());
        },
        Delivery::queued));

    fleet.onFocusSession = [self = QPointer<AgentsAssembly>(this)](qint32 pid) {
        if (self)
            self->focusSession(pid);
    };
    // The store refreshes on every tick while an agent works, beside the local engines' test.
    if (store)
        store->addBusySource(QStringLiteral("agents"), [coordinator = QPointer<ActivityCoordinator>(m_coordinator.get())] {
            return coordinator && coordinator->isBusy();
        });
}

AgentsAssembly::~AgentsAssembly() = default;

void AgentsAssembly::focusSession(qint32 processID)
{
    SessionFocus::Hooks hooks;
    hooks.windows = [] {
        QList<SessionFocus::Window> windows;
        for (const X11Windows::Window &window : X11Windows::withProcesses())
            windows.append(SessionFocus::Window{window.id, window.pid});
        return windows;
    };
    hooks.activate = [](quint32 window) { return X11Windows::activate(window); };
    // Copied at each call, so setting consoleTerminal after construction is enough for later
    // requests. It is an empty function when nobody has set it, as in demo mode.
    hooks.console = consoleTerminal;
    Async::spawn(this, Log::sessions(), [hooks, processID]() -> QCoro::Task<void> {
        const bool found = co_await SessionFocus::focus(processID, hooks);
        qCDebug(Log::sessions(), "focus %d: %s", processID, found ? "found" : "no window");
    });
}

void AgentsAssembly::sessionsChanged(const QString &providerID, const QList<AgentSession> &sessions)
{
    // The fleet takes the new list first, because absorb() below is given the fleet's sessions and
    // would otherwise compare the previous state.
    m_fleet.setSessions(providerID, sessions);
    // A finished or blocked session plays its sound and peeks the notch, as the preferences allow.
    m_announcements.announceCompletions(m_completions.absorb(m_fleet.sessions()));
}

void AgentsAssembly::stopRenewer()
{
    if (m_renewer)
        m_renewer->stop();
}

void AgentsAssembly::stopMonitors()
{
    // An empty set disables every monitor, while the coordinator itself stays alive for those who
    // hold a reference to it.
    m_coordinator->setEnabled({});
}

#include "moc_AgentsAssembly.cpp"
