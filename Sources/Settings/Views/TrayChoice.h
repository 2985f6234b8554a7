#pragma once

#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"

#include <QList>
#include <QString>

// A provider the tray rows offer: one that has a five-hour window, or a Claude Code or
// Codex provider (offered even before its first reading).
struct TrayChoice
{
    QString id;
    QString name;
    ProviderGlyph glyph = ProviderGlyph::claude;

    bool operator==(const TrayChoice &) const = default;

    // The offered providers among the readings, in their order; local engines never.
    static QList<TrayChoice> listed(const QList<ProviderSnapshot> &snapshots);
};
