#pragma once

#include "Skills/SkillStatus.h"
#include "Skills/Updates/SkillUpdater.h"

#include <QList>
#include <QString>

#include <optional>

// What a skill card's update section shows for one entry and agent, decided from what the
// skills model holds: the headline, the lines, whether it opens by itself and each button's
// title and state. Pure functions; the section only draws them and hands clicks to the model.
namespace SkillUpdateRules {

// The section's view of the model for one state.
struct Inputs
{
    std::optional<SkillUpdater::State> update{}; // the engine's state under the record key
    std::optional<bool> installed{};             // the agent state's; absent when unknown
    bool busy = false;                           // any operation of the entry runs
    bool checkingAll = false;                    // the panel-wide check runs
    std::optional<QString> updateError{};        // reading this agent's update state failed
};

enum class Action { check, apply, openReview, rollBack, repair, openBackup };

struct Button
{
    Action action = Action::check;
    QString title;
    bool enabled = true;

    bool operator==(const Button &) const = default;
};

// "Recovery needed", "Source differs — review changes", "Update available", "Release
// information", "Up to date" or "Updates": the first that holds.
QString headline(const Inputs &inputs);
// "<label>: <headline>", or the headline alone without a label.
QString title(const QString &label, const Inputs &inputs);
// Open when a check has produced a result, a rollback is possible or reading the state failed.
bool opensByDefault(const Inputs &inputs);
// The user's own choice wins once made.
bool isOpen(std::optional<bool> expanded, const Inputs &inputs);

// "1.3.2 → 1.4.0", or the latest version alone without a current one; absent without a latest.
std::optional<QString> versions(const Inputs &inputs);
// The view's note; absent when empty.
std::optional<QString> note(const Inputs &inputs);
// What the last recorded update did, for "applied", "rolled-back" and "kept" only.
std::optional<QString> lastActionMessage(const Inputs &inputs);
// The release or source changes link, as the engine gave it.
std::optional<QString> changesLink(const Inputs &inputs);
// The file changes and diff in one text; absent when both are empty.
std::optional<QString> fileChanges(const Inputs &inputs);

// The buttons shown, in row order, each with its title and whether it can be pressed now.
QList<Button> buttons(const Inputs &inputs);

// The question asked before a rollback.
struct Question
{
    QString message;
    QString detail;
    QString action;

    bool operator==(const Question &) const = default;
};
Question rollbackQuestion(const SkillState &state);
// The question asked before an interrupted update is repaired.
Question repairQuestion(const SkillState &state);

}
