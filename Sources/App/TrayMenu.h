#pragma once

#include "Sessions/ActivitySummary.h"
#include "App/StatusMenuEntry.h"
#include "Model/ProviderSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The content of the tray item's menu: one header per reading (choosing it refreshes that
// provider) with its detail lines, then the limits switch, "Refresh all", "Open Quib Deck",
// "Settings…", the web consoles' sign-in and sign-out items, and "Quit Quibcrest" last. Pure;
// main thread (texts read L10n::locale()).
struct TrayMenu
{
    using Cells = std::function<QList<ProviderSnapshot>()>;
    using Activity = std::function<std::optional<ActivitySummary>(const ProviderSnapshot &)>;

    // `summaryLines` are the tooltip lines of the readings shown in the tray; they open the
    // menu, since a tray icon has no room for the countdowns. `cells` is asked once. `accounts`
    // are the sign-in and sign-out items, in their order.
    static QList<StatusMenuEntry> build(const QList<ProviderSnapshot> &snapshots, bool limitsOn,
                                        const QStringList &summaryLines, const Cells &cells,
                                        const Activity &activity, const QDateTime &now,
                                        const QList<StatusMenuEntry> &accounts = {});

    static StatusMenuEntry headerItem(const ProviderSnapshot &snapshot, const QDateTime &now);
    static QString headline(const ProviderSnapshot &snapshot);
    static QStringList detailLines(const ProviderSnapshot &snapshot, const QList<ProviderSnapshot> &cells,
                                   const Activity &activity, const QDateTime &now);
    static QString modelLine(const ProviderSnapshot &cell, const std::optional<ActivitySummary> &activity);
};
