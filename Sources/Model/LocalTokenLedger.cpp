/*
 * Adds up the token counts of local predictions per key and calendar day and answers what was used
 * today. record files a prediction in days, replaces the key's entry in last unless that one is
 * newer, and then prunes old days; totalsToday and summary only read. Writer and readers both take
 * the day from calendar.startOfDay, so changing calendar after recording can leave earlier entries
 * where a lookup for today misses them.
 */
#include "Model/LocalTokenLedger.h"

#include "Model/LimitWindow.h"
#include "Model/Percent.h"

#include <algorithm>
#include <limits>

namespace {
// Counts come from another program's logs; an absurd one pins the counter rather than
// overflowing it.
void addSaturating(qint64 &counter, qint64 amount)
{
    // On overflow the builtin leaves the wrapped sum in counter, so it is overwritten. A sum
    // overflows only when both operands have the same sign, which is why the sign of amount picks
    // the end: the maximum plus 1 stays the maximum.
    if (__builtin_add_overflow(counter, amount, &counter))
        counter = amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

void addTotals(LocalTokenLedger::Totals &sum, const LocalTokenLedger::Totals &more)
{
    addSaturating(sum.requests, more.requests);
    addSaturating(sum.inputTokens, more.inputTokens);
    addSaturating(sum.outputTokens, more.outputTokens);
    addSaturating(sum.reasoningTokens, more.reasoningTokens);
    addSaturating(sum.draftTokens, more.draftTokens);
    addSaturating(sum.acceptedDraftTokens, more.acceptedDraftTokens);
}
}

void LocalTokenLedger::Totals::add(const LocalPrediction &prediction)
{
    addSaturating(requests, 1);
    addSaturating(inputTokens, prediction.inputTokens.value_or(0));
    addSaturating(outputTokens, prediction.outputTokens.value_or(0));
    addSaturating(reasoningTokens, prediction.reasoningTokens.value_or(0));
    addSaturating(draftTokens, prediction.draftTokens.value_or(0));
    addSaturating(acceptedDraftTokens, prediction.acceptedDraftTokens.value_or(0));
}

std::optional<double> LocalTokenLedger::Summary::contextFraction(std::optional<qint64> contextLength) const
{
    if (!last || !last->inputTokens || !contextLength || *contextLength <= 0)
        return std::nullopt;
    // 48,000 of 96,000 tokens give 0.5; 120,000 are capped at 1.0. Dividing as integers would cut
    // the first result to 0.
    return std::min(double(*last->inputTokens) / double(*contextLength), 1.0);
}

QString LocalTokenLedger::Summary::contextText(std::optional<qint64> contextLength, const Locale &locale) const
{
    if (!last || !last->inputTokens)
        return QStringLiteral("—");
    const QString input = LimitWindow::compact(*last->inputTokens);
    const auto fraction = contextFraction(contextLength);
    if (!fraction)
        return L10n::t("%1 tokens", locale, {input});
    return Percent::text(*fraction) + QStringLiteral("% · ") + input;
}

QString LocalTokenLedger::Summary::tokensTodayText(const Locale &locale) const
{
    return L10n::t("%1 in · %2 out", locale,
                   {LimitWindow::compact(today.inputTokens), LimitWindow::compact(today.outputTokens)});
}

bool LocalTokenLedger::operator==(const LocalTokenLedger &other) const
{
    return calendar.timeZone == other.calendar.timeZone && calendar.locale == other.calendar.locale
        && days == other.days && last == other.last;
}

void LocalTokenLedger::record(const LocalPrediction &prediction, const std::optional<QString> &key)
{
    const QString filedUnder = key.value_or(prediction.instance);
    const QDateTime day = calendar.startOfDay(prediction.at);

    days[filedUnder][day].add(prediction);

    const auto latest = last.find(filedUnder);
    if (latest == last.end())
        last.emplace(filedUnder, prediction);
    else if (!(latest->second.at > prediction.at)) // a tie replaces; a late older one does not
        latest->second = prediction;

    // The counts are already filed at this point; without a valid day only the pruning is skipped.
    if (!day.isValid())
        return;
    // Stepping back by date and taking that day's start stays on day boundaries across clock
    // changes, where 60 times 24 hours would not.
    const QDateTime cutoff = day.toTimeZone(calendar.timeZone).date().addDays(-60).startOfDay(calendar.timeZone);
    if (!cutoff.isValid())
        return;
    // Prunes under every key, not just the one recorded. lower_bound keeps the cutoff day itself:
    // recording on day 100 keeps day 40 and drops day 39. A key emptied here stays in days, and
    // last is not pruned, so summary still finds it.
    for (auto &[_, perDay] : days)
        perDay.erase(perDay.begin(), perDay.lower_bound(cutoff));
}

LocalTokenLedger::Totals LocalTokenLedger::totalsToday(const QDateTime &now) const
{
    const QDateTime today = calendar.startOfDay(now);
    Totals sum;
    for (const auto &[_, perDay] : days)
        if (const auto found = perDay.find(today); found != perDay.end())
            addTotals(sum, found->second);
    return sum;
}

std::optional<LocalTokenLedger::Summary> LocalTokenLedger::summary(const QString &key, const QDateTime &now) const
{
    const auto perDay = days.find(key);
    const auto latest = last.find(key);
    if (perDay == days.end() && latest == last.end())
        return std::nullopt;

    // A known key without predictions today keeps these zero totals.
    Summary result;
    if (perDay != days.end())
        if (const auto found = perDay->second.find(calendar.startOfDay(now)); found != perDay->second.end())
            result.today = found->second;
    if (latest != last.end())
        result.last = latest->second;
    return result;
}
