#pragma once

#include "Platform/Observable.h"

#include <functional>
#include <utility>

// One observed field of a model: every write announces the value to the field's subscribers
// and then calls the owner's hook, on which its views redraw. Equal values are written and
// announced too, unless written with update(). Main thread.
template <typename T>
class Published
{
public:
    explicit Published(T initial = T{}) : m_value(std::move(initial)) {}
    Published(const Published &) = delete;
    Published &operator=(const Published &) = delete;

    const T &value() const { return m_value.value(); }
    const T &operator()() const { return m_value.value(); }

    void set(T newValue)
    {
        m_value.set(std::move(newValue));
        if (m_changed)
            m_changed();
    }
    // Writes only a value that differs; true when it did.
    bool update(T newValue)
    {
        if (m_value.value() == newValue)
            return false;
        set(std::move(newValue));
        return true;
    }

    // The current value (queued), then every later write.
    [[nodiscard]] Subscription subscribe(QObject *context, std::function<void(const T &)> handler,
                                         Delivery delivery = Delivery::direct) const
    {
        return m_value.subscribe(context, std::move(handler), delivery);
    }

    void setChangeHook(std::function<void()> hook) { m_changed = std::move(hook); }

private:
    mutable Observable<T> m_value;
    std::function<void()> m_changed;
};
