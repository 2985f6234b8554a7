/*
 * Decides which provider ids are chosen: an explicit set if one is held, otherwise the claude and
 * codex families. choosing() leaves its object unchanged and returns a copy with one id switched.
 */
#include "Settings/MenuBarLimits.h"

bool MenuBarLimits::isDefaultProvider(const QString &id)
{
    return id == QLatin1String("claude") || id.startsWith(QLatin1String("claude-"))
        || id == QLatin1String("codex") || id.startsWith(QLatin1String("codex-"));
}

bool MenuBarLimits::isChosen(const QString &id) const
{
    return chosen ? chosen->contains(id) : isDefaultProvider(id);
}

MenuBarLimits MenuBarLimits::choosing(bool on, const QString &id, const QStringList &ids) const
{
    QSet<QString> edited;
    if (chosen) {
        edited = *chosen;
    } else {
        // Spell out the defaults among the offered ids, so switching one off keeps the others.
        for (const QString &offered : ids)
            if (isDefaultProvider(offered))
                edited.insert(offered);
    }
    if (on)
        edited.insert(id);
    else
        edited.remove(id);
    return MenuBarLimits{isOn, edited};
}
