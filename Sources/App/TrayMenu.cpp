/*
 * Builds the tray menu as a flat list of entries from provider snapshots. build() sets the order:
 * summary lines, a header with indented details for each provider, the limits switch, the
 * commands, the accounts and Quit. headerItem() takes its text from headline(), while
 * detailLines() uses modelLine() for local models and TraySummary for limit windows. Nothing is
 * kept between calls; the time is passed in, so ages and reset times in one menu share the same
 * moment.
 */
#include "App/TrayMenu.h"

#include "App/TraySummary.h"
#include "L10n.h"
#include "Model/ElapsedCopy.h"
#include "Model/Percent.h"
#include "Model/ResetCopy.h"
#include "Platform/DateFormatter.h"

namespace {

const QString dot = QStringLiteral(" · ");

StatusMenuEntry line(const QString &title, int indentation)
{
    // Enabled stays false and the action none, so the line only shows text.
    StatusMenuEntry entry;
    entry.title = title;
    entry.indentation = indentation;
    return entry;
}

}

QList<StatusMenuEntry> TrayMenu::build(const QList<ProviderSnapshot> &snapshots, bool limitsOn,
                                             const QStringList &summaryLines, const Cells &cells,
                                             const Activity &activity, const QDateTime &now,
                                             const QList<StatusMenuEntry> &accounts)
{
    const Locale locale = L10n::locale();
    QList<StatusMenuEntry> entries;

    for (const QString &summaryLine : summaryLines)
        entries.append(line(summaryLine, 0));
    // The separator depends on there being summary lines; otherwise the menu would open with one.
    if (!summaryLines.isEmpty())
        entries.append(StatusMenuEntry::separator());

    if (snapshots.isEmpty()) {
        entries.append(line(L10n::t("Waiting for the first reading…", locale), 0));
    } else {
        // The cells are fetched once and shared by the providers below, and not at all while there
        // are no snapshots. An empty function counts as no cells.
        const QList<ProviderSnapshot> allCells = cells ? cells() : QList<ProviderSnapshot>{};
        for (const ProviderSnapshot &snapshot : snapshots) {
            entries.append(headerItem(snapshot, now));
            for (const QString &detail : detailLines(snapshot, allCells, activity, now))
                entries.append(line(detail, 1));
        }
    }

    entries.append(StatusMenuEntry::separator());
    StatusMenuEntry limits =
        StatusMenuEntry::command(L10n::t("Show limit information in the tray", locale), StatusMenuEntry::Action::toggleLimits);
    // Having a value at all makes the entry a switch; the value is its present state.
    limits.checked = limitsOn;
    entries.append(limits);
    entries.append(StatusMenuEntry::separator());
    using Action = StatusMenuEntry::Action;
    entries.append(StatusMenuEntry::command(L10n::t("Refresh all", locale), Action::refreshAll, QStringLiteral("Ctrl+R")));
    entries.append(StatusMenuEntry::command(L10n::t("Open Quib Deck", locale), Action::openConsole));
    entries.append(StatusMenuEntry::command(L10n::t("Settings…", locale), Action::openSettings, QStringLiteral("Ctrl+,")));
    // Without accounts this separator is skipped too, or two would stand together above Quit.
    if (!accounts.isEmpty()) {
        entries.append(StatusMenuEntry::separator());
        entries.append(accounts);
    }
    entries.append(StatusMenuEntry::separator());
    entries.append(StatusMenuEntry::command(L10n::t("Quit Quibcrest", locale), Action::quit, QStringLiteral("Ctrl+Q")));
    return entries;
}

StatusMenuEntry TrayMenu::headerItem(const ProviderSnapshot &snapshot, const QDateTime &now)
{
    // An age follows the headline for stale usage readings only. A since equal to distantPast()
    // gets none, as it would be worded as a huge age.
    QString title = snapshot.displayName + QStringLiteral(" — ") + headline(snapshot);
    if (snapshot.kind == ProviderKind::usage && snapshot.status.is(ProviderStatus::Case::stale)
        && snapshot.status.since() != ProviderStatus::distantPast())
        title += dot + ElapsedCopy::ago(snapshot.status.since(), now, L10n::locale());
    // The explicit optional picks the overload that takes a provider; a plain QString would be
    // taken as the shortcut.
    return StatusMenuEntry::command(title, StatusMenuEntry::Action::refreshProvider, std::optional(snapshot.id));
}

QString TrayMenu::headline(const ProviderSnapshot &snapshot)
{
    // A runtime without data and a provider without a reading both show a dash, so the header
    // never ends after the separator.
    if (snapshot.kind == ProviderKind::localRuntime)
        return snapshot.localRuntime ? snapshot.localRuntime->summary() : QStringLiteral("—");
    return snapshot.hasReading() ? snapshot.headlineText() : QStringLiteral("—");
}

// A local runtime lists its models and ignores block and windows. For the others a block comes
// first and keeps the windows below it, whereas a status message replaces them.
QStringList TrayMenu::detailLines(const ProviderSnapshot &snapshot, const QList<ProviderSnapshot> &cells,
                                        const Activity &activity, const QDateTime &now)
{
    QStringList lines;
    if (snapshot.kind == ProviderKind::localRuntime) {
        for (const ProviderSnapshot &cell : cells) {
            // A cell without a source provider is matched by its own id. Cells without a local
            // model are passed over, so modelLine() can name the model.
            if (cell.sourceProviderID.value_or(cell.id) != snapshot.id || !cell.localModel)
                continue;
            lines << modelLine(cell, activity ? activity(cell) : std::nullopt);
        }
        // The status message is a last resort: one model line or a known runtime state is enough
        // to leave it out.
        if (lines.isEmpty() && !snapshot.localRuntime)
            if (const std::optional<QString> message = snapshot.statusMessage())
                lines << *message;
        return lines;
    }

    // The menu always words reset times the automatic way; the setting is for the tooltip.
    const auto windowLines = [&] {
        for (const LimitWindow &window : snapshot.windows)
            lines << TraySummary::windowLine(window, now, ResetTimeFormat::automatic);
    };
    if (snapshot.block) {
        lines << snapshot.block->summary(now, Calendar::current(), L10n::locale());
        windowLines();
    } else if (const std::optional<QString> message = snapshot.statusMessage()) {
        lines << *message;
    } else {
        windowLines();
    }
    return lines;
}

// Joins the parts that are present, in a fixed order: headline, current work, context, tokens
// today. With no activity and no ledger, for example, the line is the model's name, a colon, the
// headline, a dot and the context share.
QString TrayMenu::modelLine(const ProviderSnapshot &cell, const std::optional<ActivitySummary> &activity)
{
    if (!cell.localModel)
        return cell.headlineText();
    const Locale locale = L10n::locale();
    QStringList parts{cell.headlineText()};
    // Only a working model says what it does: its note if there is one, else the name of its first
    // session, else the general word.
    if (activity && activity->state == ActivitySummary::State::working) {
        if (activity->note)
            parts << *activity->note;
        else if (!activity->sessions.isEmpty())
            parts << activity->sessions.first().name;
        else
            parts << L10n::t("Thinking", locale);
    }
    if (cell.localContextFraction)
        parts << L10n::t("Context ", locale) + Percent::text(*cell.localContextFraction) + QLatin1Char('%');
    if (cell.localLedger)
        parts << L10n::t("Today ", locale) + cell.localLedger->tokensTodayText(locale);
    return cell.localModel->name + QStringLiteral(": ") + parts.join(dot);
}
