/*
 * Pins down how the state of an update becomes the words and buttons of its section: headline,
 * open or closed, version line, messages and the button row. The inputs are plain values built
 * here, so no widget, model or event loop takes part. Two helpers make most inputs, one giving a
 * view that has been checked and the other wrapping a view into a full input; a third turns the
 * buttons into words that can be compared as a list. The larger tests walk tables whose rows
 * change as little as possible from one to the next.
 */
#include "Skills/Views/SkillUpdateRules.h"

#include <gtest/gtest.h>

namespace SkillUpdateRulesTests {

using namespace SkillUpdateRules;
using SkillUpdater::State;
using SkillUpdater::View;

// A view as a check leaves it: checked, nothing else known.
View checked()
{
    // The check time is what lets a headline say more than the generic "Updates". Only its
    // presence counts in these tests; none of them compares the value.
    View view;
    view.checkedAt = QStringLiteral("2026-12-18T10:00:00Z");
    return view;
}

// The state around the view is left at its defaults, so no rollback, recovery or last action gets
// in the way of the rule under test. Passing nullopt for `installed` means that it is not known,
// which differs from false.
Inputs with(View view, std::optional<bool> installed = true)
{
    State state;
    state.view = std::move(view);
    return Inputs{.update = state, .installed = installed, .busy = false, .checkingAll = false, .updateError = {}};
}

// The row as words: each title, with " (disabled)" after one that cannot be pressed.
QStringList row(const Inputs &inputs)
{
    // Keeps the order of the buttons, so a comparison covers which buttons show, their order,
    // their titles and whether they are enabled.
    QStringList words;
    for (const Button &button : buttons(inputs))
        words << button.title + (button.enabled ? QString() : QStringLiteral(" (disabled)"));
    return words;
}

// One row of the headline table. The headline and the open state are held separately because
// neither follows from the other: "Updates" occurs with the section open as well as closed.
struct HeadlineCase
{
    const char *name;
    Inputs inputs;
    QString headline;
    bool opens;
};

TEST(SkillUpdateRules, HeadlineAndDefaultOpenStateFollowTheFirstRuleThatHolds)
{
    // Each view is copied from an earlier one and changed in one or two fields, so a differing
    // headline can be put down to those fields.
    View differs = checked();
    differs.available = true;
    differs.comparison = QStringLiteral("files");
    View release = differs;
    release.comparison = QStringLiteral("release");
    View uncompared = differs;
    // Clears the optional, so the view says that an update is available but not how that was found
    // out.
    uncompared.comparison.reset();
    View same = checked();
    same.available = false;
    View latestOnly = checked();
    latestOnly.latest = QStringLiteral("1.4.0");
    View latestSame = latestOnly;
    latestSame.available = false;
    View applicable = checked();
    applicable.canApply = true;
    // A view without a check time: nothing was checked, so the headline stays generic.
    View unchecked;
    unchecked.latest = QStringLiteral("1.4.0");

    // Holds a difference and a needed recovery together, so the two rules compete and the table
    // can show which one wins.
    State recovery;
    recovery.view = differs;
    recovery.canRollback = true;
    recovery.recoveryNeeded = true;
    // Has no view at all, so whatever opens the section here cannot come from a check.
    State rollbackOnly;
    rollbackOnly.canRollback = true;
    rollbackOnly.lastAction = QStringLiteral("applied");

    // Follow one view through the rows: `same` reads "Up to date" when installed, but "Release
    // information" when not installed or not known, since it cannot be applied either. With
    // `canApply` set, a missing installation still gives "Up to date". For an installed skill, a
    // known latest version reads "Release information" as long as `available` is unset, and "Up to
    // date" once it is false.
    const HeadlineCase cases[] = {
        {"no update state", Inputs{}, QStringLiteral("Updates"), false},
        {"a state without a view", Inputs{.update = State{}, .installed = true}, QStringLiteral("Updates"), false},
        {"a view without a check time", with(unchecked), QStringLiteral("Updates"), false},
        {"files differ", with(differs), QStringLiteral("Source differs \u2014 review changes"), true},
        {"a newer release", with(release), QStringLiteral("Update available"), true},
        {"available without a comparison", with(uncompared), QStringLiteral("Update available"), true},
        {"checked and the same, installed", with(same), QStringLiteral("Up to date"), true},
        {"checked, nothing known, installed", with(checked()), QStringLiteral("Up to date"), true},
        {"latest known, comparison open", with(latestOnly), QStringLiteral("Release information"), true},
        {"latest known and the same", with(latestSame), QStringLiteral("Up to date"), true},
        {"not installed, cannot apply", with(same, false), QStringLiteral("Release information"), true},
        {"installation unknown, cannot apply", with(same, std::nullopt), QStringLiteral("Release information"), true},
        {"not installed but can apply", with(applicable, false), QStringLiteral("Up to date"), true},
        {"recovery wins over a difference", Inputs{.update = recovery, .installed = true},
         QStringLiteral("Recovery needed"), true},
        {"a rollback alone opens the section", Inputs{.update = rollbackOnly, .installed = true},
         QStringLiteral("Updates"), true},
        {"an unreadable state opens the section",
         Inputs{.update = {}, .installed = true, .busy = false, .checkingAll = false,
                .updateError = QStringLiteral("The update record is unreadable.")},
         QStringLiteral("Updates"), true},
    };
    // The checks are not fatal, so one run reports each row that fails, with its name from the
    // trace.
    for (const HeadlineCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(headline(row.inputs), row.headline);
        EXPECT_EQ(opensByDefault(row.inputs), row.opens);
    }
}

TEST(SkillUpdateRules, TheTitleCarriesTheAgentLabelWhenTheCardGivesOne)
{
    // The label is put before the headline with a colon. An empty label leaves out the colon too,
    // so a lone section shows just the headline.
    EXPECT_EQ(title(QStringLiteral("Claude Code"), Inputs{}), QStringLiteral("Claude Code: Updates"));
    EXPECT_EQ(title(QString(), Inputs{}), QStringLiteral("Updates"));
    View same = checked();
    same.available = false;
    EXPECT_EQ(title(QStringLiteral("Codex"), with(same)), QStringLiteral("Codex: Up to date"));
}

TEST(SkillUpdateRules, TheUsersChoiceOutlivesTheDefault)
{
    // This result opens the section by default, which makes it the right input for showing that a
    // stored false still wins.
    const Inputs result = with(checked());
    ASSERT_TRUE(opensByDefault(result));
    EXPECT_TRUE(isOpen(std::nullopt, result));
    // Closed by hand: a later result that would open it leaves it closed.
    EXPECT_FALSE(isOpen(false, result));
    // The opposite case: nothing here would open the section, yet a stored true does. Only
    // nullopt, no choice made so far, hands the decision to the default.
    EXPECT_TRUE(isOpen(true, Inputs{}));
    EXPECT_FALSE(isOpen(std::nullopt, Inputs{}));
}

TEST(SkillUpdateRules, LinesShowOnlyWhatTheStateHolds)
{
    // The view is filled in step by step, and each field is first seen to give nothing while it is
    // unset.
    View view = checked();
    view.latest = QStringLiteral("1.4.0");
    EXPECT_EQ(versions(with(view)), QStringLiteral("1.4.0"));
    view.current = QStringLiteral("1.3.2");
    EXPECT_EQ(versions(with(view)), QStringLiteral("1.3.2 \u2192 1.4.0"));
    View currentOnly = checked();
    currentOnly.current = QStringLiteral("1.3.2");
    // The current version alone gives no line. The latest version is required, and the current one
    // only adds the part before the arrow.
    EXPECT_EQ(versions(with(currentOnly)), std::nullopt);
    EXPECT_EQ(versions(Inputs{}), std::nullopt);

    EXPECT_EQ(note(with(view)), std::nullopt);
    view.note = QStringLiteral("Installed with npm.");
    EXPECT_EQ(note(with(view)), QStringLiteral("Installed with npm."));

    EXPECT_EQ(changesLink(with(view)), std::nullopt);
    view.changesURL = QStringLiteral("https://github.com/owner/tool/releases");
    EXPECT_EQ(changesLink(with(view)), QStringLiteral("https://github.com/owner/tool/releases"));
    EXPECT_EQ(changesLink(Inputs{}), std::nullopt);
}

TEST(SkillUpdateRules, OnlyACompletedUpdateOrRollbackLeavesAMessage)
{
    // Both columns are optional: a phase may be missing, and a phase without a message expects
    // nullopt and not an empty string.
    const struct
    {
        std::optional<QString> phase;
        std::optional<QString> message;
    } cases[] = {
        {QStringLiteral("applied"), QStringLiteral("Update completed. Previous files are available in the backup.")},
        {QStringLiteral("rolled-back"), QStringLiteral("Previous files restored.")},
        {QStringLiteral("failed"), std::nullopt},
        {QStringLiteral("applying"), std::nullopt},
        {QStringLiteral("backed-up"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &row : cases) {
        // The trace needs some text, so the row without a phase is called "none".
        SCOPED_TRACE(row.phase.value_or(QStringLiteral("none")).toStdString());
        State state;
        state.lastAction = row.phase;
        EXPECT_EQ(lastActionMessage(Inputs{.update = state, .installed = true}), row.message);
    }
    // No update state at all, as opposed to a state without a last action in the final row of the
    // table.
    EXPECT_EQ(lastActionMessage(Inputs{}), std::nullopt);
}

TEST(SkillUpdateRules, FileChangesJoinTheListAndTheDiffWhole)
{
    View view = checked();
    EXPECT_EQ(fileChanges(with(view)), std::nullopt);

    view.changes = QStringLiteral("M SKILL.md");
    // The text is the list, a line break and then the diff. The break is there even when no diff
    // follows.
    EXPECT_EQ(fileChanges(with(view)), QStringLiteral("M SKILL.md\n"));
    // A list without a diff: the group shows, the full review does not.
    EXPECT_EQ(row(with(view)), QStringList{QStringLiteral("Check updates")});

    // Long enough to show that nothing is cut off: the list and its line break take 11 characters,
    // so the whole text has 40011.
    view.diff = QString(40000, QLatin1Char('x'));
    const std::optional<QString> text = fileChanges(with(view));
    // Fatal on purpose, because the lines below dereference the optional.
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 40000 + QStringLiteral("M SKILL.md\n").size());
    EXPECT_TRUE(text->startsWith(QStringLiteral("M SKILL.md\nxxx")));

    View diffOnly = checked();
    diffOnly.diff = QStringLiteral("@@ -1 +1 @@");
    // With an empty list the text starts with the line break that would have ended the list.
    EXPECT_EQ(fileChanges(with(diffOnly)), QStringLiteral("\n@@ -1 +1 @@"));
}

struct RowCase
{
    const char *name;
    Inputs inputs;
    QStringList row;
};

TEST(SkillUpdateRules, EachButtonShowsAndEnablesByItsOwnRule)
{
    // Meets the conditions for update and review at once; `full` adds the rollback, so the idle
    // row shows the longest set of buttons that does not involve a recovery.
    View everything = checked();
    everything.available = true;
    everything.comparison = QStringLiteral("files");
    everything.canApply = true;
    everything.diff = QStringLiteral("--- a\n+++ b\n");
    State full;
    full.view = everything;
    full.canRollback = true;
    // Differs from `full` only in the recovery flag, so the added Repair button and the disabled
    // rollback come from that flag.
    State recovery = full;
    recovery.recoveryNeeded = true;
    State rollbackOnly;
    rollbackOnly.canRollback = true;

    // The starting point for the two copies below, each of which turns on a single flag.
    const Inputs idle{.update = full, .installed = true, .busy = false, .checkingAll = false, .updateError = {}};
    Inputs busy = idle;
    busy.busy = true;
    Inputs checkingAll = idle;
    checkingAll.checkingAll = true;
    Inputs busyWithoutState;
    busyWithoutState.busy = true;

    // The two kinds of waiting differ. A busy entry disables its whole row and changes the first
    // title to "Checking…". The panel-wide check keeps that title and disables only check, update
    // and rollback, so the review and the backup can still be opened. When recovery is needed, the
    // rollback stays visible but disabled, and Repair takes its place between rollback and backup.
    const RowCase cases[] = {
        {"no update state: one enabled check", Inputs{}, {QStringLiteral("Check updates")}},
        {"everything offered",
         idle,
         {QStringLiteral("Check updates"), QStringLiteral("Back up & update"), QStringLiteral("Open full review"),
          QStringLiteral("Roll back"), QStringLiteral("Open backup")}},
        {"the entry is busy (any operation of it)",
         busy,
         {QStringLiteral("Checking\u2026 (disabled)"), QStringLiteral("Back up & update (disabled)"),
          QStringLiteral("Open full review (disabled)"), QStringLiteral("Roll back (disabled)"),
          QStringLiteral("Open backup (disabled)")}},
        {"busy without a state", busyWithoutState, {QStringLiteral("Checking\u2026 (disabled)")}},
        {"the panel-wide check runs: folders stay open",
         checkingAll,
         {QStringLiteral("Check updates (disabled)"), QStringLiteral("Back up & update (disabled)"),
          QStringLiteral("Open full review"), QStringLiteral("Roll back (disabled)"), QStringLiteral("Open backup")}},
        {"recovery needed: no rollback but a repair, and the backup and a check stay at hand",
         Inputs{.update = recovery, .installed = true},
         {QStringLiteral("Check updates"), QStringLiteral("Back up & update"), QStringLiteral("Open full review"),
          QStringLiteral("Roll back (disabled)"), QStringLiteral("Repair"), QStringLiteral("Open backup")}},
        {"a repair waits while the entry is busy",
         Inputs{.update = recovery, .installed = true, .busy = true},
         {QStringLiteral("Checking\u2026 (disabled)"), QStringLiteral("Back up & update (disabled)"),
          QStringLiteral("Open full review (disabled)"), QStringLiteral("Roll back (disabled)"),
          QStringLiteral("Repair (disabled)"), QStringLiteral("Open backup (disabled)")}},
        {"a rollback without a view",
         Inputs{.update = rollbackOnly, .installed = true},
         {QStringLiteral("Check updates"), QStringLiteral("Roll back"), QStringLiteral("Open backup")}},
    };
    for (const RowCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The loop variable hides the function of the same name, so the call has to be qualified
        // by its namespace.
        EXPECT_EQ(SkillUpdateRulesTests::row(row.inputs), row.row);
    }

    // The actions follow the titles, so a click reaches the right operation.
    QList<Action> actions;
    for (const Button &button : buttons(idle))
        actions << button.action;
    // Titles alone would not notice two buttons whose actions had been swapped, so the actions are
    // compared in the same order.
    EXPECT_EQ(actions, (QList<Action>{Action::check, Action::apply, Action::openReview, Action::rollBack,
                                      Action::openBackup}));
}

TEST(SkillUpdateRules, TheRollbackQuestionNamesTheSkillAndTheAgent)
{
    // Only the skill's name and the agent are filled in, the two things the question has to
    // mention.
    SkillState state;
    state.skill.name = QStringLiteral("Impeccable");
    state.agent = SkillCatalog::Agent::codex;
    const Question question = rollbackQuestion(state);
    EXPECT_EQ(question.message, QStringLiteral("Roll back Impeccable for Codex?"));
    EXPECT_EQ(question.detail, QStringLiteral("The files from before the last update are restored."));
    // Spelled with a capital B, unlike the "Roll back" button in the row. They are two separate
    // texts, and each has its own check.
    EXPECT_EQ(question.action, QStringLiteral("Roll Back"));
    // The same state with the other agent, which shows that the name in the question comes from
    // the state.
    state.agent = SkillCatalog::Agent::claude;
    EXPECT_EQ(rollbackQuestion(state).message, QStringLiteral("Roll back Impeccable for Claude Code?"));
}

}
