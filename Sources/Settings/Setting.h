#pragma once

#include "Platform/Observable.h"

#include <QString>
#include <functional>
#include <vector>

class UserDefaults;

// How a value of T is read from and written to the defaults store (SettingStorage.h).
template <typename T>
struct SettingStorage;

// The settings that are declared with their key: loaded and given their write rule in the
// order they were declared.
class SettingDeclarations
{
public:
    using Load = std::function<void(const UserDefaults &)>;
    using Install = std::function<void(UserDefaults &, const std::function<void()> &published)>;

    void add(Load load, Install install)
    {
        m_loads.push_back(std::move(load));
        m_installs.push_back(std::move(install));
    }
    void loadAll(const UserDefaults &defaults) const
    {
        for (const Load &load : m_loads)
            load(defaults);
    }
    void installAll(UserDefaults &defaults, const std::function<void()> &published) const
    {
        for (const Install &install : m_installs)
            install(defaults, published);
    }

private:
    std::vector<Load> m_loads;
    std::vector<Install> m_installs;
};

// One published setting: assigning it announces the value to its subscribers (and the
// owner's change hook), then runs its write rule, which stores it or re-assigns a corrected
// value. Loading sets the first value without announcing or storing anything.
//
// A setting declared with its key, default and normaliser needs nothing more: it loads the
// stored value (the default when absent or unreadable), normalised; an assignment that the
// normaliser changes is re-assigned corrected, and only a normal value is stored.
template <typename T>
class Setting
{
public:
    using Rule = std::function<void(const T &)>;
    using Normaliser = std::function<T(const T &)>;

    Setting() = default;
    explicit Setting(T initial) : m_value(std::move(initial)) {}
    // onLoad replaces onAssign for the stored value, where the two differ.
    Setting(SettingDeclarations &declarations, const char *key, T fallback, Normaliser onAssign = {},
            Normaliser onLoad = {})
        : m_value(fallback)
    {
        if (!onLoad)
            onLoad = onAssign;
        const QString name = QString::fromLatin1(key);
        declarations.add(
            [this, name, fallback, onLoad](const UserDefaults &defaults) {
                T value = SettingStorage<T>::read(defaults, name).value_or(fallback);
                load(onLoad ? onLoad(value) : std::move(value));
            },
            [this, name, onAssign](UserDefaults &defaults, const std::function<void()> &published) {
                setPublishedHook(published);
                setRule([this, name, onAssign, &defaults](const T &value) {
                    if (onAssign) {
                        T normal = onAssign(value);
                        if (!(normal == value)) {
                            set(std::move(normal));
                            return;
                        }
                    }
                    SettingStorage<T>::write(defaults, name, value);
                });
            });
    }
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
