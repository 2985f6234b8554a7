/*
 * Works out which providers count as chosen and builds edited copies of that choice.
 */
#include "Settings/TrayLimits.h"

bool TrayLimits::isDefaultProvider(const QString &id)
{
    // The hyphen matters: "claude-work" matches, "claudex" does not.
    return id == QLatin1String("claude") || id.startsWith(QLatin1String("claude-"))
        || id == QLatin1String("codex") || id.startsWith(QLatin1String("codex-"));
}

bool TrayLimits::isChosen(const QString &id) const
{
    return chosen ? chosen->contains(id) : isDefaultProvider(id);
}

TrayLimits TrayLimits::choosing(bool on, const QString &id, const QStringList &ids) const
{
    QSet<QString> edited;
    if (chosen) {
        edited = *chosen;
    } else {
        // Unticking "codex" among "claude", "codex" and "cursor" thus leaves "claude" alone.
        for (const QString &offered : ids)
            if (isDefaultProvider(offered))
                edited.insert(offered);
    }
    if (on)
        edited.insert(id);
    else
        edited.remove(id);
    return TrayLimits{isOn, edited};
}
