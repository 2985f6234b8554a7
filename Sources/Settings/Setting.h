#pragma once

#include "Platform/Observable.h"

#include <functional>

// One published setting: assigning it announces the value to its subscribers (and the
// owner's change hook), then runs its write rule, which stores it or re-assigns a corrected
// value. Loading sets the first value without announcing or storing anything.
template <typename T>
class Setting
{
public:
    using Rule = std::function<void(const T &)>;

    Setting() = default;
    explicit Setting(T initial) : m_value(std::move(initial)) {}
    Setting(const Setting &) = delete;
    Setting &operator=(const Setting &) = delete;

    const T &value() const { return m_value.value(); }
    const T &operator()() const { return m_value.value(); }

    void set(T newValue)
    {
        m_value.set(std::move(newValue));
        if (m_published)
            m_published();
        if (m_rule)
            m_rule(m_value.value());
    }

    [[nodiscard]] Subscription subscribe(QObject *context, std::function<void(const T &)> handler,
                                         Delivery delivery = Delivery::direct)
    {
        return m_value.subscribe(context, std::move(handler), delivery);
    }

    void load(T value) { m_value.reset(std::move(value)); }
    void setRule(Rule rule) { m_rule = std::move(rule); }
    void setPublishedHook(std::function<void()> hook) { m_published = std::move(hook); }

private:
    Observable<T> m_value;
    Rule m_rule;
    std::function<void()> m_published;
};
