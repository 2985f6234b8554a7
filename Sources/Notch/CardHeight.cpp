/*
 * Adds up a card's height from a reading, the layout's line heights and a few text measures. The
 * overload taking an activity condenses it into an Input, and the other one sums the header, an
 * optional block, one form of body and the optional sections below it. Windows enter that sum as
 * runs from windowGroups, each row sized by its kind. Nothing is kept between calls. The spacing
 * used here has to match what the card draws, or content and frame drift apart.
 */
#include "Notch/CardHeight.h"

#include "L10n.h"
#include "Model/ElapsedCopy.h"
#include "Model/LocalModelBrand.h"

#include <algorithm>

namespace CardHeight {

// The tests run in order of precedence, so a window with both money and a used share becomes a
// money row. Compact is left for windows that have neither but still carry a used or detail value.
RowKind rowKind(const LimitWindow &window)
{
    if (window.money)
        return RowKind::money;
    if (window.usedFraction)
        return RowKind::bar;
    if (!window.used && !window.detail)
        return RowKind::barless;
    return RowKind::compact;
}

double rowHeight(const NotchLayout &layout, const LimitWindow &window)
{
    // With a line height of 10, a bar row takes 2 * 10 + 16.96 = 36.96, while a compact row takes
    // just 10.
    const double L = layout.cardBodyLineHeight();
    switch (rowKind(window)) {
    case RowKind::money: return 3 * L + moneyRowExtra;
    case RowKind::bar: return 2 * L + plainRowExtra;
    case RowKind::barless: return 2 * L + summarySpace;
    case RowKind::compact: break;
    }
    return L;
}

QList<WindowGroup> windowGroups(const QList<LimitWindow> &windows)
{
    QList<WindowGroup> groups;
    for (const LimitWindow &window : windows) {
        // Only the last run is compared, and two absent groups count as equal. Windows grouped A,
        // A, none, none, A therefore give three runs of 2, 2 and 1. A run is created with its
        // first window, so it is never empty.
        if (!groups.isEmpty() && groups.last().title == window.group) {
            groups.last().windows.append(window);
            continue;
        }
        groups.append(WindowGroup{window.group.value_or(window.id), window.group, {window}});
    }
    return groups;
}

std::optional<QString> localActivityNote(const ProviderSnapshot &snapshot, const std::optional<ActivitySummary> &activity)
{
    if (!snapshot.localModel || !activity || activity->state != ActivitySummary::State::working)
        return std::nullopt;
    // The agent's own note wins, then the first session's name; the generic word covers a working
    // agent that has neither.
    if (activity->note)
        return activity->note;
    if (!activity->sessions.isEmpty())
        return activity->sessions.first().name;
    return L10n::t("Thinking", L10n::locale());
}

std::optional<QString> headerNote(const ProviderSnapshot &snapshot, const std::optional<QString> &activityNote,
                                  const QDateTime &now)
{
    if (activityNote)
        return activityNote;
    // The model's key gets a second try when its name reveals no brand. If both fail, a local
    // model falls through to the reading's age like any other reading.
    if (const auto &model = snapshot.localModel) {
        std::optional<LocalModelBrand> brand = LocalModelBrand::detect(model->name);
        if (!brand && model->modelKey)
            brand = LocalModelBrand::detect(*model->modelKey);
        if (brand)
            return snapshot.displayName;
    }
    return readingAge(snapshot, now);
}

std::optional<QString> readingAge(const ProviderSnapshot &snapshot, const QDateTime &now)
{
    if (!snapshot.hasReading() || !snapshot.status.is(ProviderStatus::Case::stale))
        return std::nullopt;
    const QDateTime since = snapshot.status.since();
    // This value marks the lack of a real reading time; without the check an age would be counted
    // from it.
    if (since == ProviderStatus::distantPast())
        return std::nullopt;
    return ElapsedCopy::ago(since, now, L10n::locale());
}

double headerHeight(const NotchLayout &layout, bool hasNote)
{
    // The mark sets a floor: a title line of 14 alone gives 17.30, but with a note line of 10 the
    // text wins with 24.
    const double lines = layout.cardTitleLineHeight() + (hasNote ? layout.cardBodyLineHeight() : 0);
    return std::max(lines, headerMark);
}

double windowsHeight(const NotchLayout &layout, const ProviderSnapshot &x)
{
    const double L = layout.cardBodyLineHeight();
    const QList<WindowGroup> groups = windowGroups(x.windows);
    double height = 0;
    bool titled = false;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const WindowGroup &group = groups[g];
        double rows = 0;
        for (const LimitWindow &window : group.windows)
            rows += rowHeight(layout, window);
        if (group.title) {
            titled = true;
            // Only the first run gets the section padding; later ones get the gap for their form.
            // Row gaps fall between rows, hence size minus one. Two untitled bar rows at a line
            // height of 10 take 7.90 + 73.92 + 7.52, about 89.34.
            height += (g == 0 ? sectionPadding : laterGroupPadding) + L + groupTitleSpacing + 2 * groupBoxPadding + rows +
                      (group.windows.size() - 1) * rowGap;
        } else {
            height += (g == 0 ? sectionPadding : rowGap) + rows + (group.windows.size() - 1) * rowGap;
        }
    }
    // Added once for the whole list, however many runs have a title.
    return height + (titled ? groupListPadding : 0);
}

double of(const NotchLayout &layout, const ProviderSnapshot &x, const Input &input)
{
    const double L = layout.cardBodyLineHeight();
    double height = headerHeight(layout, input.hasNote) + 2 * 12.034188034188034;
    if (x.block)
        height += layout.bodyTextHeight(x.block->summary(input.now, Calendar::current(), L10n::locale()),
                                        NotchLayout::blockTextIndent) +
                  sectionPadding;
    // Exactly one body form is counted: a status message displaces the local model's rows, which
    // in turn displace the windows. The block above is added whichever form follows.
    if (const std::optional<QString> status = x.statusMessage()) {
        height += layout.bodyTextHeight(*status) + sectionPadding;
    } else if (x.localModel) {
        // A negative ledger count is treated as zero. Three ledger rows with performance shown
        // make 10 rows and 9 gaps; the model's name is added separately and capped at two lines.
        const int rows = std::max(x.localLedgerRowCount(), 0) + (x.showsLocalPerformance ? 7 : 4);
        height += (rows - 1) * localRowGap + rows * L + std::min(layout.bodyTextHeight(x.localModel->name), 2 * L) +
                  sectionPadding + rowGap;
    } else if (!x.windows.isEmpty()) {
        height += windowsHeight(layout, x);
    } else {
        height += layout.bodyTextHeight(QString()) + sectionPadding;
    }
    if (x.resetCredits && x.resetCredits->availableCount > 0)
        height += layout.resetCreditsHeight();
    const int detailGroups = x.usageDetail ? int(x.usageDetail->visibleGroups().size()) : 0;
    height += layout.usageDetailHeight(detailGroups, input.showsPricing);
    if (x.tokenUsage)
        height += layout.tokenUsageHeight();
    if (!x.localModel && input.sessionCount > 0) {
        // A negative cap shows no sessions. With 5 sessions and a cap of 3, shown is 3 and the
        // flag tells the layout that some are left out.
        const int shown = std::min(std::max(input.sessionCap, 0), input.sessionCount);
        height += layout.sessionListHeight(shown, shown < input.sessionCount);
    }
    return height;
}

double of(const NotchLayout &layout, const ProviderSnapshot &snapshot, const std::optional<ActivitySummary> &activity,
          const QDateTime &now, int sessionCap, bool showsPricing)
{
    Input input;
    input.now = now;
    input.sessionCount = activity ? int(activity->sessions.size()) : 0;
    input.sessionCap = sessionCap;
    input.showsPricing = showsPricing;
    // The note is worked out with the same time that the block summary uses, so both parts of the
    // height describe one moment.
    input.hasNote = headerNote(snapshot, localActivityNote(snapshot, activity), now).has_value();
    return of(layout, snapshot, input);
}
}
