#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Whether usage limits show next to the tray item, and for which providers. Until the user
// ticks or unticks one, `chosen` is absent and every Claude Code and Codex provider counts as
// chosen; the first edit makes that choice explicit.
struct TrayLimits
{
    bool isOn = false;
    std::optional<QSet<QString>> chosen;

    // "claude", "codex" and their other profiles ("claude-work", "codex-personal").
    static bool isDefaultProvider(const QString &id);

    bool isChosen(const QString &id) const;
    // Ticks (on) or unticks a provider; the result always carries an explicit set. Starting from
    // the default choice, only the default providers among `ids` are taken over.
    TrayLimits choosing(bool on, const QString &id, const QStringList &ids) const;

    bool operator==(const TrayLimits &) const = default;
};
