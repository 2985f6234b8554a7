#pragma once

#include "Platform/Observable.h"
#include "Sessions/AgentSession.h"

#include <QList>
#include <QObject>

// What every activity monitor offers the coordinator: its current list of sessions, announced
// on the main thread whenever it changes, and a switch. Main thread.
class AgentActivityMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The monitor's own order. A subscriber gets the current list, then every new one.
    Observable<QList<AgentSession>> sessions;

    // Begins watching and computes the list at once.
    virtual void start() = 0;
    // Stops all watching; the list stays as it is.
    virtual void stop() = 0;
};
