/*
 * Turns the provider snapshots into the few readings the tray item shows and finds the next
 * instant at which one of their countdowns goes out of date. make() filters and caps the
 * snapshots, counts how many wear the same glyph, then has entry() format each one. entry() passes
 * its window, countdown and expiry verdict on to detail(), so the figures and the tooltip line
 * agree. Nothing is kept between calls: the time comes in as now, and the language is read afresh
 * from L10n::locale().
 */
#include "App/TraySummary.h"

#include "L10n.h"
#include "Model/ElapsedCopy.h"
#include "Model/Percent.h"
#include "Platform/DateFormatter.h"

#include <QStringList>
#include <cmath>
#include <map>

namespace {

const QString dash = QStringLiteral("—");
const QString separatorDot = QStringLiteral(" · ");

bool isFinite(const std::optional<double> &value)
{
    // A missing, infinite or NaN fraction counts as no figure, so the caller prints a dash instead
    // of formatting it.
    return value && std::isfinite(*value);
}

bool hasPassed(const std::optional<QDateTime> &date, const QDateTime &now)
{
    // A reset exactly at now has already passed; a missing date never has.
    return date && *date <= now;
}

// A stale reading says how old it is, unless it is a placeholder that never had one.
std::optional<QDateTime> staleSince(const ProviderSnapshot &snapshot)
{
    if (!snapshot.status.is(ProviderStatus::Case::stale) || snapshot.status.since() == ProviderStatus::distantPast())
        return std::nullopt;
    return snapshot.status.since();
}

// The profile name of a second Claude Code or Codex profile.
std::optional<QString> profileLabel(const QString &id)
{
    // "claude-work" gives "work". Plain "claude" has no prefix to strip and "codex-" leaves
    // nothing behind it, so both end without a label.
    for (const QLatin1String prefix : {QLatin1String("claude-"), QLatin1String("codex-")}) {
        if (id.startsWith(prefix)) {
            const QString rest = id.mid(prefix.size());
            if (!rest.isEmpty())
                return rest;
        }
    }
    return std::nullopt;
}

}

TraySummary TraySummary::make(const QList<ProviderSnapshot> &snapshots, const TrayLimits &limits,
                                          const QDateTime &now, ResetTimeFormat format, bool showsWeeklyLimit)
{
    // Limits off gives an empty summary without a nextChange, so there is no countdown to wake up
    // for.
    if (!limits.isOn)
        return {};

    // The pointers lead into the caller's list, which stays unchanged for the whole call.
    QList<const ProviderSnapshot *> kept;
    for (const ProviderSnapshot &snapshot : snapshots) {
        // The cap counts kept snapshots, not examined ones, so the order of the list decides which
        // chosen providers get the places.
        if (kept.size() == maximumEntries)
            break;
        if (snapshot.kind != ProviderKind::usage)
            continue;
        // Without a five-hour window only a default provider stays eligible; its entry then shows
        // dashes and its detail line falls back to other text.
        if (!snapshot.fiveHourWindow() && !TrayLimits::isDefaultProvider(snapshot.id))
            continue;
        if (limits.isChosen(snapshot.id))
            kept.append(&snapshot);
    }

    // Counted over the kept snapshots only, and completely before any entry is built, so that the
    // first of two providers with the same glyph gets its label too.
    std::map<ProviderGlyph, int> wearers;
    for (const ProviderSnapshot *snapshot : kept)
        ++wearers[snapshot->glyph];

    TraySummary summary;
    for (const ProviderSnapshot *snapshot : kept) {
        summary.entries.append(entry(*snapshot, wearers[snapshot->glyph] > 1, now, format, showsWeeklyLimit));

        const std::optional<LimitWindow> window = snapshot->fiveHourWindow();
        if (!window || !window->resetsAt)
            continue;
        const QDateTime &reset = *window->resetsAt;
        const qint64 left = now.msecsTo(reset);
        if (left <= 0)
            continue;
        // The next instant at which the whole minutes left drop by one.
        const QDateTime candidate = reset.addMSecs(-60000 * (left / 60000));
        // The earliest candidate wins. With 150000 ms left the quotient is 2, so the candidate
        // lies 120000 ms before the reset, 30 s from now; with 45000 ms left it is 0 and the
        // candidate is the reset itself.
        if (!summary.nextChange || candidate < *summary.nextChange)
            summary.nextChange = candidate;
    }
    return summary;
}

TraySummary::Entry TraySummary::entry(const ProviderSnapshot &snapshot, bool sharesMark,
                                                  const QDateTime &now, ResetTimeFormat format,
                                                  bool showingWeeklyLimit)
{
    const Locale locale = L10n::locale();
    const std::optional<LimitWindow> window = snapshot.fiveHourWindow();
    // Past its reset, a window's fraction describes a period that has ended, so it is not shown as
    // a percentage.
    const bool isOver = window && hasPassed(window->resetsAt, now);

    Entry entry;
    entry.id = snapshot.id;
    entry.glyph = snapshot.glyph;
    if (isOver || !window || !isFinite(window->usedFraction))
        entry.percent = dash;
    else
        entry.percent = Percent::whole(*window->usedFraction) + QLatin1Char('%');

    // Kept optional beside the entry's text: the entry shows a dash for a missing countdown, while
    // detail() leaves that part out.
    std::optional<QString> countdown;
    if (window && window->resetsAt)
        countdown = ResetCopy::countdown(*window->resetsAt, now, locale);
    entry.countdown = countdown.value_or(dash);

    if (sharesMark)
        entry.label = profileLabel(snapshot.id);

    // Declared outside the block because the detail text below reads its summary; weeklyFraction
    // is set only when this holds a window.
    std::optional<LimitWindow> weekly;
    if (showingWeeklyLimit) {
        weekly = snapshot.weeklyLimitWindow();
        // An expired, negative or non-finite weekly value leaves the fraction unset, while one
        // above 1, such as 1.2, passes through.
        if (weekly && !hasPassed(weekly->resetsAt, now) && isFinite(weekly->usedFraction) && *weekly->usedFraction >= 0)
            entry.weeklyFraction = *weekly->usedFraction;
    }

    entry.detail = detail(snapshot, window, isOver, countdown, now, format);
    if (entry.weeklyFraction)
        entry.detail += separatorDot + L10n::t("Weekly Limit", locale) + QStringLiteral(": ") + weekly->summary(locale);

    // Staleness is marked only when there is a figure it can apply to; an entry of dashes alone
    // stays unmarked.
    entry.isStale = snapshot.status.is(ProviderStatus::Case::stale) && (entry.percent != dash || entry.weeklyFraction);
    return entry;
}

QString TraySummary::detail(const ProviderSnapshot &snapshot, const std::optional<LimitWindow> &window,
                                  bool isOver, const std::optional<QString> &countdown, const QDateTime &now,
                                  ResetTimeFormat format)
{
    const Locale locale = L10n::locale();
    QString body;
    if (!window) {
        // Without a five-hour window the line falls back in steps: the headline window, then the
        // status message, then "No reading".
        if (const std::optional<LimitWindow> headline = snapshot.headline())
            body = windowLine(*headline, now, format);
        else
            body = snapshot.statusMessage().value_or(L10n::t("No reading", locale));
    } else {
        QStringList parts;
        if (isOver) {
            parts << L10n::t("Resetting…", locale);
        } else {
            parts << window->summary(locale);
            if (countdown)
                parts << *countdown;
        }
        body = window->label + QStringLiteral(": ") + parts.join(separatorDot);
    }

    QString line = snapshot.displayName + QStringLiteral(" — ") + body;
    if (snapshot.hasReading())
        if (const std::optional<QDateTime> since = staleSince(snapshot))
            line += separatorDot + ElapsedCopy::ago(*since, now, locale);
    return line;
}

QString TraySummary::windowLine(const LimitWindow &window, const QDateTime &now, ResetTimeFormat format)
{
    const Locale locale = L10n::locale();
    // A card shows a window's group above it; a line has to name it, or Kiro's bonus credits
    // read as a second "Credits".
    const QString label = window.group && !window.group->isEmpty() && *window.group != window.label
        ? window.label + QStringLiteral(" (") + *window.group + QLatin1Char(')')
        : window.label;
    // Label "Credits" in group "Bonus" gives "Credits (Bonus): …"; an empty group, or one equal to
    // the label, adds nothing.
    QString line = label + QStringLiteral(": ") + window.summary(locale);
    if (window.resetsAt)
        line += separatorDot + ResetCopy::text(*window.resetsAt, now, Calendar::current(), format, locale);
    return line;
}
