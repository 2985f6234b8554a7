#pragma once

#include "Platform/Observable.h"
#include "Sessions/AgentActivityMonitor.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>

// Owns every activity monitor, keyed by the provider id whose ring shows that tool, runs
// exactly those the user connected, and hands each new list of a running monitor to one
// callback, a turn of the event loop after the monitor set it. Main thread.
class ActivityCoordinator : public QObject
{
    Q_OBJECT
public:
    using Monitors = QMap<QString, std::shared_ptr<AgentActivityMonitor>>;
    using OnSessions = std::function<void(const QString &providerID, const QList<AgentSession> &sessions)>;

    // Starts nothing.
    ActivityCoordinator(Monitors monitors, OnSessions onSessions, QObject *parent = nullptr);

    // Runs the monitors of `ids` that exist and stops the others; a provider switched off gets
    // an empty list at once. Monitors that stay on are left alone. Ids without a monitor are
    // ignored.
    void setEnabled(const QSet<QString> &ids);
    // Whether a running monitor reports a busy session (a waiting one does not count).
    bool isBusy() const;

    const QSet<QString> &activeIDs() const { return m_activeIDs; }
    const Monitors &monitors() const { return m_monitors; }

private:
    Monitors m_monitors;
    OnSessions m_onSessions;
    std::map<QString, Subscription> m_subscriptions;
    QSet<QString> m_activeIDs;
};
