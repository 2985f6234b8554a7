#pragma once

#include "Platform/SharedTask.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <qcoro/qcorotask.h>

class QThreadPool;

namespace Testing {

// Runs the event loop until `done` holds or `limit` passes. Returns whether it holds.
bool pumpUntil(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Waits without running the event loop until `done` holds or `limit` passes, for a test that
// keeps the loop still or a thread that has none. Returns whether it holds.
bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Handles what is ready now (posted events, due timers, socket data, deferred deletes)
// without waiting for more.
void drain();

// Lets work that outlived its owner run out before a test ends, so no coroutine of it stays
// suspended: a chain of jobs on these pools (the global pool always) and the continuations
// they post, one step a round, for more rounds than such a chain has steps.
void finishBackgroundWork(std::initializer_list<QThreadPool *> pools = {});

// Thrown by runSync when the task is still running at the limit.
class TaskTimedOut : public std::runtime_error
{
public:
    explicit TaskTimedOut(std::chrono::milliseconds limit);
};

// Drives the event loop until the task finishes; returns its value or rethrows its
// exception. Never hangs: throws TaskTimedOut at the limit.
template<typename T>
T runSync(Async::SharedTask<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    if (!pumpUntil([&task] { return task.isDone(); }, limit))
        throw TaskTimedOut(limit);
    return task.result();
}

template<typename T>
T runSync(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    return runSync(Async::share(std::move(task)), limit);
}

} // namespace Testing
