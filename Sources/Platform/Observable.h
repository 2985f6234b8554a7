#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

// A value that announces itself to subscribers, for wiring long-lived objects together.
//
// A subscriber gets the current value once, queued on its context's thread (so values
// present while start-up runs arrive after start-up returns to the event loop), then every
// later assignment: directly, or queued when asked. Equal values are announced too; callers
// that want only changes compare. A subscription ends when its Subscription token is
// destroyed or its context object dies.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription &operator=(Subscription &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (auto cancel = std::exchange(m_cancel, {}))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

enum class Delivery { direct, queued };

template <typename T>
class Observable
{
public:
    Observable() : Observable(T()) {}
    explicit Observable(T initial) : m_state(std::make_shared<State>(std::move(initial))) {}
    Observable(const Observable &) = delete;
    Observable &operator=(const Observable &) = delete;

    const T &value() const { return m_state->value; }

    // Replaces the value without announcing it (initial loads).
    void reset(T newValue) { m_state->value = std::move(newValue); }

    void set(T newValue)
    {
        m_state->value = std::move(newValue);
        // Subscribers may subscribe or unsubscribe while being called: walk a copy.
        const auto subscribers = m_state->subscribers;
        for (const auto &subscriber : subscribers) {
            if (!*subscriber->alive || !subscriber->context)
                continue;
            if (subscriber->delivery == Delivery::direct)
                subscriber->handler(m_state->value);
            else
                deliverQueued(subscriber, m_state->value);
        }
    }

    [[nodiscard]] Subscription subscribe(QObject *context, std::function<void(const T &)> handler,
                                         Delivery delivery = Delivery::direct)
    {
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->context = context;
        subscriber->handler = std::move(handler);
        subscriber->delivery = delivery;
        m_state->subscribers.push_back(subscriber);
        deliverQueued(subscriber, m_state->value);

        std::weak_ptr<State> weakState = m_state;
        return Subscription([weakState, subscriber] {
            *subscriber->alive = false;
            if (auto state = weakState.lock())
                std::erase(state->subscribers, subscriber);
        });
    }

private:
    struct Subscriber
    {
        QPointer<QObject> context;
        std::function<void(const T &)> handler;
        Delivery delivery = Delivery::direct;
        std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    };
    struct State
    {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    static void deliverQueued(const std::shared_ptr<Subscriber> &subscriber, const T &value)
    {
        if (!subscriber->context)
            return;
        QMetaObject::invokeMethod(
            subscriber->context.data(),
            [subscriber, value] {
                if (*subscriber->alive && subscriber->context)
                    subscriber->handler(value);
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<State> m_state;
};
