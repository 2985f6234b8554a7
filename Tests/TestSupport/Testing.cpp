#include "Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace Testing {

namespace {

void deliverDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool pumpUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        // Wakes the wait below even when nothing else happens.
        QTimer wake;
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        wake.start(std::clamp<qint64>(deadline.remainingTime(), 0, 20));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        deliverDeferredDeletes();
    }
    return true;
}

bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit, Qt::PreciseTimer);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void drain()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    deliverDeferredDeletes();
}

void finishBackgroundWork(std::initializer_list<QThreadPool *> pools)
{
    for (int round = 0; round < 40; ++round) {
        for (QThreadPool *pool : pools)
            pool->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        drain();
    }
}

TaskTimedOut::TaskTimedOut(std::chrono::milliseconds limit)
    : std::runtime_error("the task was still running after " + std::to_string(limit.count()) + " ms")
{
}

} // namespace Testing
