#pragma once

#include "Platform/Clock.h"
#include "Sessions/AgentActivityMonitor.h"

#include <chrono>
#include <functional>

// A monitor that rescans on a repeating timer. The scan itself (files, databases, the
// process table) runs on the thread pool; its list comes back to the main thread and is
// published only when it differs from the current one. One scan runs at a time, so what a
// scan keeps between runs (caches) is never used by two threads at once; a rescan asked for
// meanwhile runs once the current one is done. A scan still running when the monitor stops
// is dropped on its return.
class ScanningMonitor : public AgentActivityMonitor
{
    Q_OBJECT
public:
    using Scan = std::function<QList<AgentSession>()>;

    void start() override;
    void stop() override;

    // Scans now (or right after the scan under way).
    void rescan();

    bool isRunning() const { return m_running; }
    bool isScanning() const { return m_scanning; }

protected:
    ScanningMonitor(Async::Clock &clock, std::chrono::milliseconds interval, QObject *parent = nullptr);

    // Called on the main thread for each scan; the work it returns runs on the pool.
    virtual Scan makeScan() = 0;
    // After a changed list was published.
    virtual void published(const QList<AgentSession> &) {}

    Async::Clock &clock() const { return m_clock; }

private:
    Async::Clock &m_clock; // Not owned.
    Async::RepeatingTimer m_timer;
    bool m_running = false;
    bool m_scanning = false;
    bool m_again = false;
    quint64 m_generation = 0;
};
