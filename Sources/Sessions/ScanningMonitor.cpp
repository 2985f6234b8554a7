/*
 * Runs scans one at a time on the pool and publishes their lists on the owner's thread. Three
 * members steer this: m_scanning admits one scan, m_again remembers a request made meanwhile, and
 * m_generation tells a scan of the current run from one begun before a stop.
 */
#include "Sessions/ScanningMonitor.h"

#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <exception>

ScanningMonitor::ScanningMonitor(Async::Clock &clock, std::chrono::milliseconds interval, QObject *parent)
    : AgentActivityMonitor(parent)
    , m_clock(clock)
    , m_timer(clock, interval, [this] { rescan(); })
{
    m_timer.stop();
}

void ScanningMonitor::start()
{
    stop();
    m_running = true;
    rescan();
    m_timer.start();
}

// m_scanning stays set, because the pool may still be working. A start() in that time therefore
// only sets m_again, and the fresh scan begins when the old one returns.
void ScanningMonitor::stop()
{
    m_timer.stop();
    m_running = false;
    m_again = false;
    ++m_generation; // a scan under way is dropped on its return
}

void ScanningMonitor::rescan()
{
    if (m_scanning) {
        m_again = true;
        return;
    }
    m_scanning = true;
    Scan scan = makeScan();
    const quint64 generation = m_generation;
    Async::spawn(this, Log::sessions(), [this, scan = std::move(scan), generation](Async::Guard guard) mutable -> QCoro::Task<void> {
        std::optional<QList<AgentSession>> list;
        try {
            list = co_await Async::runInBackground(std::move(scan));
        } catch (...) {
            // A scan never reports anything: this one simply changes nothing.
        }
        // Must come before any member is touched, as the monitor may have been destroyed while the
        // scan ran.
        if (!guard.ownerAlive())
            co_return;
        m_scanning = false;
        if (list && generation == m_generation && *list != sessions.value()) {
            sessions.set(*list);
            published(*list);
        }
        if (m_again && m_running) {
            m_again = false;
            rescan();
        }
    });
}

#include "moc_ScanningMonitor.cpp"
