#pragma once

#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"

#include <QList>
#include <QString>

// A provider the menu-bar rows offer: one that has a five-hour window, or a Claude Code or
// Codex provider (offered even before its first reading).
struct MenuBarChoice
{
    QString id;
    QString name;
    ProviderGlyph glyph = ProviderGlyph::claude;

    bool operator==(const MenuBarChoice &) const = default;

    // The offered providers among the readings, in their order; local engines never.
    static QList<MenuBarChoice> listed(const QList<ProviderSnapshot> &snapshots);
};
