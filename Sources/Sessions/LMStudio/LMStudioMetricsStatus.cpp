/*
 * Turns the current readings of an LMStudioMetrics into the texts of a settings row, keeping no
 * state of its own: it copies the link status, warns while the link is not up, and picks one of
 * three history lines.
 */
#include "Sessions/LMStudio/LMStudioMetricsStatus.h"

#include "L10n.h"
#include "Model/LimitWindow.h"
#include "Sessions/LMStudio/LMStudioMetrics.h"

LMStudioMetricsStatus LMStudioMetricsStatus::of(const LMStudioMetrics &metrics, const QDateTime &now)
{
    const Locale locale = L10n::locale();
    LMStudioMetricsStatus line;
    line.status = metrics.status.value();
    line.warns = !metrics.linked.value();
    const LocalTokenLedger &ledger = metrics.ledger.value();
    // An entry whose inner container is empty is not counted, so entries without figures still
    // lead to the "No requests" text below.
    const qint64 models = std::count_if(ledger.days.begin(), ledger.days.end(), [](const auto &entry) { return !entry.second.empty(); });
    // Tested before the count, because zero models means nothing until the log has been replayed.
    if (!metrics.historyLoaded.value()) {
        line.history = L10n::t("Reading LM Studio's server log…", locale);
    } else if (models == 0) {
        line.history = L10n::t("No requests found in LM Studio's server log yet.", locale);
    } else {
        const LocalTokenLedger::Totals today = ledger.totalsToday(now);
        line.history = L10n::t("Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.", locale,
                               {today.requests, LimitWindow::compact(today.inputTokens),
                                LimitWindow::compact(today.outputTokens), models});
    }
    return line;
}
