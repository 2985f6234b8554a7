#pragma once

#include "DesignSystem/Animated.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Steps of one clock shared by motions that read as smooth at fewer frames than Qt's 60 a
// second (a small arc turning, a slow breath). Such a motion reads its value from the clock's
// time whenever it is drawn, so it stays exact on every frame, but asks for a redraw only on a
// step, and all of them on the same steps, so a window showing several draws once per step.
// The steps come from a coarse timer of their own, which leaves Qt's animation timer asleep
// while nothing else moves; while another motion keeps that timer awake they come on every
// other of its frames instead, so that a window draws both on the same frames. Under a
// test's animation driver they follow Qt's animation clock, so the test moves them. Main
// thread.
class FrameSteps
{
public:
    static constexpr int perSecond = 30;

    // Calls `onStep` on every step while it lives.
    class Subscription
    {
    public:
        explicit Subscription(std::function<void()> onStep) : m_key(clock().add(std::move(onStep))) {}
        ~Subscription() { clock().remove(m_key); }
        Subscription(const Subscription &) = delete;
        Subscription &operator=(const Subscription &) = delete;

    private:
        quint64 m_key;
    };

    // A redraw that rides on the steps while they run: asked for at any time, it comes with the
    // next step, so that a window draws it in the same frame as the motions on the steps rather
    // than in a frame of its own; while no step runs it comes at once. A label rolling beside
    // a turning arc is drawn at the arc's steps. Asking keeps no step running.
    class Rider
    {
    public:
        explicit Rider(std::function<void()> onStep) : m_key(clock().addRider(std::move(onStep))) {}
        ~Rider() { clock().removeRider(m_key); }
        Rider(const Rider &) = delete;
        Rider &operator=(const Rider &) = delete;

        void request() { clock().request(m_key); }

    private:
        quint64 m_key;
    };

    // The clock's time in seconds; it moves on only while something is subscribed.
    static double now() { return clock().now(); }

    // Whether the steps follow Qt's animation clock, as while a test drives it
    // (ManualAnimationDriver), or a timer of their own.
    static void followAnimationClock(bool follow) { clock().setFollowing(follow); }

private:
    struct Clock
    {
        std::map<quint64, std::function<void()>> listeners;
        struct Waiting
        {
            std::function<void()> onStep;
            bool asked = false;
        };
        std::map<quint64, Waiting> riders;
        quint64 nextKey = 0;
        bool following = false;
        // On Qt's animation clock: its frames at 60 a second, a step on every other.
        std::unique_ptr<MotionClock> animation;
        qint64 last = -1;
        // Of its own.
        std::unique_ptr<QTimer> timer;
        QElapsedTimer elapsed;

        double now() const
        {
            if (following)
                return animation ? animation->currentTime() / 1000.0 : 0;
            return elapsed.isValid() ? elapsed.nsecsElapsed() / 1e9 : 0;
        }

        quint64 add(std::function<void()> onStep)
        {
            const quint64 key = nextKey++;
            listeners.emplace(key, std::move(onStep));
            run();
            return key;
        }
        void remove(quint64 key)
        {
            listeners.erase(key);
            if (listeners.empty()) {
                halt();
                // No step comes for what waits for one.
                callRiders();
            }
        }
        quint64 addRider(std::function<void()> onStep)
        {
            const quint64 key = nextKey++;
            riders.emplace(key, Waiting{std::move(onStep)});
            return key;
        }
        void removeRider(quint64 key) { riders.erase(key); }
        void request(quint64 key)
        {
            const auto found = riders.find(key);
            if (found == riders.end())
                return;
            if (listeners.empty())
                found->second.onStep();
            else
                found->second.asked = true;
        }
        void callRiders()
        {
            std::vector<quint64> keys;
            for (const auto &[key, waiting] : riders)
                if (waiting.asked)
                    keys.push_back(key);
            for (const quint64 key : keys)
                if (const auto found = riders.find(key); found != riders.end() && found->second.asked) {
                    found->second.asked = false;
                    found->second.onStep();
                }
        }
        void setFollowing(bool follow)
        {
            if (follow == following)
                return;
            halt();
            following = follow;
            if (!listeners.empty())
                run();
        }
        void run()
        {
            if (following) {
                onAnimationFrames();
                return;
            }
            if (!elapsed.isValid())
                elapsed.start();
            if (MotionClock::running() > 0)
                onAnimationFrames();
            else
                onTimer();
        }
        void onAnimationFrames()
        {
            if (timer)
                timer->stop();
            if (!animation)
                animation = std::make_unique<MotionClock>([this](double seconds) { tick(seconds); }, false);
            if (animation->state() != QAbstractAnimation::Running) {
                last = following ? -1 : index(now());
                animation->start();
            }
        }
        void onTimer()
        {
            if (animation)
                animation->stop();
            if (!timer) {
                // Coarse: a step may come a millisecond or two early or late, so the system
                // can wake the program once for it and for the timers due around it.
                timer = std::make_unique<QTimer>();
                timer->setInterval(1000 / perSecond);
                timer->setTimerType(Qt::CoarseTimer);
                QObject::connect(timer.get(), &QTimer::timeout, [this] { timerStep(); });
            }
            if (!timer->isActive())
                timer->start();
        }
        static qint64 index(double seconds) { return qint64(seconds * perSecond); }
        void halt()
        {
            if (animation)
                animation->stop();
            if (timer)
                timer->stop();
        }
        // A frame of Qt's animation clock, `seconds` after it started.
        void tick(double seconds)
        {
            const qint64 now = index(following ? seconds : this->now());
            const bool due = now != last;
            last = now;
            // Once nothing else keeps the animation timer awake, it may sleep.
            if (!following && MotionClock::running() == 0)
                onTimer();
            if (due)
                step();
        }
        void timerStep()
        {
            if (MotionClock::running() > 0)
                onAnimationFrames();
            step();
        }
        void step()
        {
            // A listener may end its own subscription or another's while it is called.
            std::vector<quint64> keys;
            keys.reserve(listeners.size());
            for (const auto &[key, onStep] : listeners)
                keys.push_back(key);
            for (const quint64 key : keys)
                if (const auto found = listeners.find(key); found != listeners.end())
                    found->second();
            callRiders();
        }
    };

    static Clock &clock()
    {
        // Never destroyed: a view still subscribed at exit must not outlive its clock.
        static Clock *const shared = new Clock;
        return *shared;
    }
};
