/*
 * Keeps the running activity monitors in step with a wanted set of ids and forwards their session
 * lists to one callback. setEnabled acts only on the difference from m_activeIDs, so repeating a
 * set changes nothing. isBusy reads the monitors' current values, so it can be ahead of the queued
 * lists.
 */
#include "Sessions/ActivityCoordinator.h"

#include <algorithm>

ActivityCoordinator::ActivityCoordinator(Monitors monitors, OnSessions onSessions, QObject *parent)
    : QObject(parent)
    , m_monitors(std::move(monitors))
    , m_onSessions(std::move(onSessions))
{
}

void ActivityCoordinator::setEnabled(const QSet<QString> &ids)
{
    // Ids without a monitor are left out, since m_monitors[id] below would insert a null one and
    // then use it.
    QSet<QString> wanted;
    for (const QString &id : ids)
        if (m_monitors.contains(id))
            wanted.insert(id);

    for (const QString &id : m_activeIDs - wanted) {
        m_activeIDs.remove(id);
        m_subscriptions.erase(id); // ends the subscription: a list already queued is dropped
        if (const auto &monitor = m_monitors.value(id))
            monitor->stop();
        // No more lists will come for this id, so an empty one replaces the last reported.
        if (m_onSessions)
            m_onSessions(id, {});
    }
    for (const QString &id : wanted - m_activeIDs) {
        m_activeIDs.insert(id);
        const std::shared_ptr<AgentActivityMonitor> &monitor = m_monitors[id];
        // Subscribed before start(), so the list start() computes is not missed.
        m_subscriptions[id] = monitor->sessions.subscribe(
            this,
            [this, id](const QList<AgentSession> &list) {
                if (m_activeIDs.contains(id) && m_onSessions)
                    m_onSessions(id, list);
            },
            Delivery::queued);
        monitor->start();
    }
}

bool ActivityCoordinator::isBusy() const
{
    for (const QString &id : m_activeIDs) {
        const auto &monitor = m_monitors.value(id);
        if (!monitor)
            continue;
        const QList<AgentSession> &list = monitor->sessions.value();
        if (std::any_of(list.begin(), list.end(), [](const AgentSession &s) { return s.state == AgentSession::State::busy; }))
            return true;
    }
    return false;
}

#include "moc_ActivityCoordinator.cpp"
