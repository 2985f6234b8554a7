#pragma once

#include <QString>
#include <optional>

// One line of the tray item's menu, as data; the tray turns the list into its menu.
struct StatusMenuEntry
{
    enum class Kind { item, separator };
    enum class Action { none, refreshProvider, refreshAll, toggleLimits, openConsole, openSettings, signIn, signOut, quit };

    Kind kind = Kind::item;
    QString title{};
    bool enabled = false;
    int indentation = 0;
    std::optional<bool> checked{};      // a switch, on or off
    QString shortcut{};                 // QKeySequence's portable text ("Ctrl+R")
    Action action = Action::none;
    std::optional<QString> providerID{}; // what refreshProvider refreshes, signIn and signOut reach

    // An enabled item that does `action`.
    static StatusMenuEntry command(const QString &title, Action action, const QString &shortcut = {})
    {
        StatusMenuEntry entry;
        entry.title = title;
        entry.enabled = true;
        entry.action = action;
        entry.shortcut = shortcut;
        return entry;
    }
    // One that does it for a provider.
    static StatusMenuEntry command(const QString &title, Action action, std::optional<QString> providerID)
    {
        StatusMenuEntry entry = command(title, action);
        entry.providerID = std::move(providerID);
        return entry;
    }

    static StatusMenuEntry separator()
    {
        StatusMenuEntry entry;
        entry.kind = Kind::separator;
        return entry;
    }

    bool operator==(const StatusMenuEntry &) const = default;
};
