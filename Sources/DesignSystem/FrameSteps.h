#pragma once

#include "DesignSystem/Animated.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Steps of the animation clock shared by motions that read as smooth at fewer frames than its
// 60 a second (a small arc turning, a slow breath). Such a motion keeps its value exact on
// every frame but asks for a redraw only on a step, and all of them on the same steps, so a
// window showing several draws once per step instead of once per frame. Main thread.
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

private:
    struct Clock
    {
        std::map<quint64, std::function<void()>> listeners;
        quint64 nextKey = 0;
        qint64 last = -1;
        std::unique_ptr<MotionClock> animation;

        quint64 add(std::function<void()> onStep)
        {
            const quint64 key = nextKey++;
            listeners.emplace(key, std::move(onStep));
            if (!animation)
                animation = std::make_unique<MotionClock>([this](double seconds) { tick(seconds); });
            if (animation->state() != QAbstractAnimation::Running) {
                last = -1;
                animation->start();
            }
            return key;
        }
        void remove(quint64 key)
        {
            listeners.erase(key);
            if (listeners.empty() && animation)
                animation->stop();
        }
        void tick(double seconds)
        {
            const qint64 step = qint64(seconds * perSecond);
            if (step == last)
                return;
            last = step;
            // A listener may end its own subscription or another's while it is called.
            std::vector<quint64> keys;
            keys.reserve(listeners.size());
            for (const auto &[key, onStep] : listeners)
                keys.push_back(key);
            for (const quint64 key : keys)
                if (const auto found = listeners.find(key); found != listeners.end())
                    found->second();
        }
    };

    static Clock &clock()
    {
        // Never destroyed: a view still subscribed at exit must not outlive its clock.
        static Clock *const shared = new Clock;
        return *shared;
    }
};
