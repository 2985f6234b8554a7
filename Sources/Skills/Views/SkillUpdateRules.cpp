/*
 * Decides what an update section shows, from the inputs alone: its title, whether it is open, its
 * texts and its row of buttons. The functions keep no state between calls, so the result changes
 * only with the inputs and the current locale. They reach the update details through viewOf() and
 * treat a missing view as nothing to show. The two question functions word the confirmation for
 * rolling back and for repairing.
 */
#include "Skills/Views/SkillUpdateRules.h"

#include "L10n.h"

namespace SkillUpdateRules {
namespace {

const SkillUpdater::View *viewOf(const Inputs &inputs)
{
    // Both the update and its view may be missing, and callers test one pointer for either case.
    // It points into data reached through the inputs, so it must not be kept beyond them.
    return inputs.update && inputs.update->view ? &*inputs.update->view : nullptr;
}

} // namespace

QString headline(const Inputs &inputs)
{
    const Locale locale = L10n::locale();
    const SkillUpdater::View *view = viewOf(inputs);
    // An interrupted update outranks everything the view says, including an available update.
    if (inputs.update && inputs.update->recoveryNeeded)
        return L10n::t("Recovery needed", locale);
    // An unset answer is neither true nor false here: it fails this test and is caught further
    // down, where it must not pass for "Up to date" while a latest release is known.
    if (view && view->available == true) {
        if (view->comparison == QLatin1String("files"))
            return L10n::t("Source differs \u2014 review changes", locale);
        return L10n::t("Update available", locale);
    }
    if (view && view->checkedAt) {
        if (!view->canApply && inputs.installed != true)
            return L10n::t("Release information", locale);
        // The latest release is known but the comparison gave no answer.
        if (view->latest && !view->available)
            return L10n::t("Release information", locale);
        return L10n::t("Up to date", locale);
    }
    return L10n::t("Updates", locale);
}

QString title(const QString &label, const Inputs &inputs)
{
    if (label.isEmpty())
        return headline(inputs);
    return label + QStringLiteral(": ") + headline(inputs);
}

bool opensByDefault(const Inputs &inputs)
{
    const SkillUpdater::View *view = viewOf(inputs);
    return (view && view->checkedAt) || (inputs.update && inputs.update->canRollback) || inputs.updateError;
}

bool isOpen(std::optional<bool> expanded, const Inputs &inputs)
{
    // A set value wins even when it is false, so a section closed explicitly stays closed although
    // opensByDefault() would open it.
    return expanded ? *expanded : opensByDefault(inputs);
}

std::optional<QString> versions(const Inputs &inputs)
{
    const SkillUpdater::View *view = viewOf(inputs);
    if (!view || !view->latest)
        return std::nullopt;
    // With current "1.2" and latest "1.3" the text is "1.2 → 1.3"; without a current version it is
    // just "1.3". A current version alone shows nothing.
    if (!view->current)
        return *view->latest;
    return *view->current + QStringLiteral(" \u2192 ") + *view->latest;
}

std::optional<QString> note(const Inputs &inputs)
{
    const SkillUpdater::View *view = viewOf(inputs);
    if (!view || view->note.isEmpty())
        return std::nullopt;
    return view->note;
}

std::optional<QString> lastActionMessage(const Inputs &inputs)
{
    if (!inputs.update || !inputs.update->lastAction)
        return std::nullopt;
    const QString &action = *inputs.update->lastAction;
    if (action == QLatin1String("applied"))
        return L10n::t("Update completed. Previous files are available in the backup.", L10n::locale());
    if (action == QLatin1String("rolled-back"))
        return L10n::t("Previous files restored.", L10n::locale());
    if (action == QLatin1String("kept"))
        return L10n::t("The files as they were after the interruption were kept. Copies are in the backup.", L10n::locale());
    // An action with no wording here gives no message rather than its raw name.
    return std::nullopt;
}

std::optional<QString> changesLink(const Inputs &inputs)
{
    const SkillUpdater::View *view = viewOf(inputs);
    if (!view)
        return std::nullopt;
    return view->changesURL;
}

std::optional<QString> fileChanges(const Inputs &inputs)
{
    const SkillUpdater::View *view = viewOf(inputs);
    // Either part is enough for a result; only when both are empty is there nothing to show.
    if (!view || (view->changes.isEmpty() && view->diff.isEmpty()))
        return std::nullopt;
    return view->changes + QLatin1Char('\n') + view->diff;
}

QList<Button> buttons(const Inputs &inputs)
{
    const Locale locale = L10n::locale();
    const SkillUpdater::View *view = viewOf(inputs);
    const bool canRollback = inputs.update && inputs.update->canRollback;
    const bool recoveryNeeded = inputs.update && inputs.update->recoveryNeeded;
    // Starting work waits for every other operation; opening a folder only for this entry's.
    const bool canStart = !inputs.busy && !inputs.checkingAll;

    QList<Button> row;
    // The title follows busy alone. While checkingAll is set and this entry is idle, the button
    // still reads "Check updates" but is disabled.
    row.append({Action::check,
                inputs.busy ? L10n::t("Checking\u2026", locale) : L10n::t("Check updates", locale), canStart});
    if (view && view->canApply)
        row.append({Action::apply, L10n::t("Back up & update", locale), canStart});
    if (view && !view->diff.isEmpty())
        row.append({Action::openReview, L10n::t("Open full review", locale), !inputs.busy});
    // With a backup and an interrupted update, an idle card shows Roll back disabled, then Repair
    // and Open backup enabled. Without the interruption, Roll back is enabled and Repair is
    // absent.
    if (canRollback) {
        // The backup folder stays at hand beside an interrupted update's repair.
        row.append({Action::rollBack, L10n::t("Roll back", locale), canStart && !recoveryNeeded});
        if (recoveryNeeded)
            row.append({Action::repair, L10n::t("Repair", locale), canStart});
        row.append({Action::openBackup, L10n::t("Open backup", locale), !inputs.busy});
    }
    return row;
}

Question rollbackQuestion(const SkillState &state)
{
    const Locale locale = L10n::locale();
    // The name and agent come from the one state passed in, so an entry installed for two agents
    // is asked about one at a time.
    return {L10n::t("Roll back %1 for %2?", locale, {state.skill.name, SkillCatalog::displayName(state.agent)}),
            L10n::t("The files from before the last update are restored.", locale), L10n::t("Roll Back", locale)};
}

}

namespace SkillUpdateRules {

Question repairQuestion(const SkillState &state)
{
    const Locale locale = L10n::locale();
    // The texts follow the order used in rollbackQuestion(): question, explanation, button title.
    return {L10n::t("Repair the interrupted update of %1 for %2?", locale,
                    {state.skill.name, SkillCatalog::displayName(state.agent)}),
            L10n::t("The files from before the update are restored from the backup. If the backup cannot be used, "
                    "the files as they are now are kept. Copies of both stay in the backup folder.",
                    locale),
            L10n::t("Repair", locale)};
}

}
