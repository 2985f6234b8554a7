/*
 * Turns delays into callbacks, on Qt timers owned by the application or on a timeline moved by
 * hand, and builds repeating timers and awaitable sleeps on both. A scheduled callback waits in a
 * table until it falls due or its Registration's function removes it. An entry leaves its table
 * before its callback runs, so a callback may schedule more work or cancel itself. Repeating
 * timers and sleeps hold the Registration they get and reset it to cancel.
 */
#include "Platform/Clock.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Async {

namespace {

// Owns the system clock's timers as plain timer ids, so a timer that fires or is
// disarmed leaves no object behind. Child of the application: it ends with it.
class TimerHost final : public QObject
{
public:
    using QObject::QObject;

    Registration schedule(std::chrono::milliseconds delay, std::function<void()> callback)
    {
        // A negative delay becomes 0, which still fires from the event loop and not inline. Qt's
        // default coarse timers may be some 5 % off, hence the precise type.
        const int id = startTimer(std::max(delay, std::chrono::milliseconds(0)), Qt::PreciseTimer);
        // Qt returns 0 when it cannot start a timer; the callback is then dropped and the caller
        // gets an empty Registration.
        if (id == 0)
            return {};
        const std::uint64_t serial = m_nextSerial++;
        m_entries[id] = Entry{serial, std::move(callback)};
        // A Registration may outlive the application and this host with it; the guarded pointer
        // then makes a late cancel do nothing.
        QPointer<TimerHost> host(this);
        return Registration([host, id, serial] {
            if (host)
                host->disarm(id, serial);
        });
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        const int id = event->timerId();
        // Qt timers repeat, so the first event ends this one.
        killTimer(id);
        const auto found = m_entries.find(id);
        if (found == m_entries.end())
            return;
        // Moved out and erased before the call: the callback may schedule again, which changes the
        // map and can be given this same id.
        std::function<void()> callback = std::move(found->second.callback);
        m_entries.erase(found);
        callback();
    }

private:
    struct Entry
    {
        std::uint64_t serial = 0;
        std::function<void()> callback;
    };

    void disarm(int id, std::uint64_t serial)
    {
        // Timer ids are reused once killed; the serial tells ours from a newer one.
        const auto found = m_entries.find(id);
        if (found == m_entries.end() || found->second.serial != serial)
            return;
        killTimer(id);
        m_entries.erase(found);
    }

    std::unordered_map<int, Entry> m_entries;
    std::uint64_t m_nextSerial = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }

    Registration schedule(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        // The host is a child of the application and its timers fire in that thread's event loop,
        // so both must belong to the calling thread.
        QCoreApplication *application = QCoreApplication::instance();
        if (!application || application->thread() != QThread::currentThread()) {
            qWarning("Async::Clock::system(): schedule() needs the application's main thread; ignored");
            return {};
        }
        if (!m_host)
            m_host = new TimerHost(application);
        return m_host->schedule(delay, std::move(callback));
    }

private:
    // Becomes null when the application deletes the host; the next schedule() then makes a new
    // one.
    QPointer<TimerHost> m_host;
};

} // namespace

Clock::~Clock() = default;

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

ManualClock::ManualClock()
    : ManualClock(QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()))
{
}

ManualClock::ManualClock(QDateTime start)
    : m_state(std::make_shared<State>())
{
    m_state->wall = start.toUTC();
}

ManualClock::~ManualClock() = default;

QDateTime ManualClock::now() const
{
    return m_state->wall;
}

Registration ManualClock::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    // Due times count elapsed milliseconds, not wall time: at 500, a delay of 200 falls due at
    // 700. A negative delay is due at once but still waits for advance().
    const qint64 due = m_state->elapsed + std::max<qint64>(delay.count(), 0);
    const auto key = std::make_pair(due, m_state->nextSequence++);
    m_state->pending.emplace(key, std::move(callback));
    // Weak, so a Registration neither keeps the state alive nor reaches it once the clock is gone.
    // Sequence numbers are not reused, so cancelling after the callback fired erases nothing.
    std::weak_ptr<State> weak = m_state;
    return Registration([weak, key] {
        if (auto state = weak.lock())
            state->pending.erase(key);
    });
}

void ManualClock::advance(std::chrono::milliseconds by)
{
    // Held here: a callback may destroy this clock.
    const std::shared_ptr<State> state = m_state;
    // Never moves back: a callback may itself call advance() and leave the time beyond this call's
    // target.
    const auto moveTo = [&state](qint64 elapsed) {
        if (elapsed <= state->elapsed)
            return;
        state->wall = state->wall.addMSecs(elapsed - state->elapsed);
        state->elapsed = elapsed;
    };
    // With callbacks due at 10 and 30, advancing from 0 by 20 fires the first at 10, then stops at
    // 20 with the second pending.
    const qint64 target = state->elapsed + std::max<qint64>(by.count(), 0);
    for (;;) {
        const auto first = state->pending.begin();
        if (first == state->pending.end() || first->first.first > target)
            break;
        const qint64 due = first->first.first;
        std::function<void()> callback = std::move(first->second);
        state->pending.erase(first);
        moveTo(due);
        callback();
        // Posted work may schedule or cancel callbacks, so each round looks up the earliest entry
        // afresh.
        QCoreApplication::sendPostedEvents();
    }
    moveTo(target);
}

void ManualClock::setNow(QDateTime now)
{
    m_state->wall = now.toUTC();
}

int ManualClock::pendingCount() const
{
    return static_cast<int>(m_state->pending.size());
}

RepeatingTimer::RepeatingTimer(Clock &clock, std::chrono::milliseconds interval, std::function<void()> callback)
    : m_clock(clock)
    // A zero period would fire for ever within one ManualClock::advance.
    , m_interval(std::max(interval, std::chrono::milliseconds(1)))
    , m_callback(std::make_shared<std::function<void()>>(std::move(callback)))
{
    arm();
}

RepeatingTimer::~RepeatingTimer() = default;

void RepeatingTimer::start()
{
    arm();
}

void RepeatingTimer::stop()
{
    m_next.reset();
}

void RepeatingTimer::arm()
{
    m_next = m_clock.schedule(m_interval, [this] { tick(); });
}

void RepeatingTimer::tick()
{
    // Armed before the callback runs, so a stop() made there cancels the next period. Arming
    // afterwards would undo that stop, or use a timer the callback had destroyed.
    arm();
    // A local copy: the callback may destroy this timer.
    const std::shared_ptr<std::function<void()>> callback = m_callback;
    (*callback)();
}

void postToNextTurn(std::function<void()> work)
{
    QCoreApplication *application = QCoreApplication::instance();
    // Without an application nothing would ever run it; the work is dropped.
    if (!application)
        return;
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

namespace detail {

// `elapsed` is preset for waits that never suspend: true for a zero delay, false for a token
// already cancelled. It reads the member because the parameter has been moved from.
SleepAwaiter::State::State(Clock &clock, std::chrono::milliseconds delay, CancellationToken token)
    : clock(clock)
    , delay(delay)
    , token(std::move(token))
    , elapsed(!this->token.isCancelled())
{
}

// Timer and cancellation both end here. Both registrations are dropped before resuming, so the
// loser cannot resume the coroutine a second time. Resuming comes last because the coroutine may
// then finish and free this state.
void SleepAwaiter::State::wake(bool hasElapsed)
{
    elapsed = hasElapsed;
    timer.reset();
    cancellation.reset();
    waiter.resume();
}

SleepAwaiter::SleepAwaiter(Clock &clock, std::chrono::milliseconds delay, CancellationToken token)
    : m_state(std::make_shared<State>(clock, delay, std::move(token)))
{
}

bool SleepAwaiter::await_ready() const noexcept
{
    return m_state->token.isCancelled() || m_state->delay.count() <= 0;
}

void SleepAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    // The frame holds an awaiter copy, hence the state, for as long as it waits.
    State *state = m_state.get();
    state->waiter = waiter;
    state->timer = state->clock.schedule(state->delay, [state] { state->wake(true); });
    state->cancellation = state->token.onCancel([state] { state->wake(false); });
}

void NextTurnAwaiter::await_suspend(std::coroutine_handle<> waiter)
{
    postToNextTurn([waiter] { waiter.resume(); });
}

} // namespace detail

// The clock is held by reference and must outlive the sleep; the token is taken by value, so the
// coroutine frame keeps its own.
QCoro::Task<bool> sleep(Clock &clock, std::chrono::milliseconds delay, CancellationToken token)
{
    co_return co_await detail::SleepAwaiter(clock, delay, std::move(token));
}

QCoro::Task<void> nextTurn()
{
    co_await detail::NextTurnAwaiter();
}

} // namespace Async
