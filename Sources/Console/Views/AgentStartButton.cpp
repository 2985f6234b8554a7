/*
 * Turns the state of the AI tools and two flags into the description of a split button with a
 * menu. of() takes a snapshot of the current values, and the other methods compute from that
 * snapshot alone. value() joins their results with the caller's actions.
 */
#include "Console/Views/AgentStartButton.h"

#include "L10n.h"

AgentStartButton AgentStartButton::of(const AITools &tools, bool startingAgent, bool hasProject)
{
    return {.active = tools.active.value(),
            .ordered = tools.ordered.value(),
            .trackedCount = tools.trackedCount.value(),
            .localModels = tools.localModels.value(),
            .startingAgent = startingAgent,
            .hasProject = hasProject};
}

QString AgentStartButton::title() const
{
    const auto locale = L10n::locale();
    // Starting wins over the tool's name, whether or not a project is open.
    if (startingAgent)
        return L10n::t("Starting…", locale);
    return L10n::t("Start %1", locale, {active.shortName});
}

QString AgentStartButton::help() const
{
    const auto locale = L10n::locale();
    if (!hasProject)
        return L10n::t("Open a project first (Ctrl+Shift+O)", locale);
    return L10n::t("Start %1 (%2)", locale, {active.name, active.command});
}

bool AgentStartButton::enabled() const
{
    // Blocks a second start while one is under way, and a start without a project.
    return !startingAgent && hasProject;
}

std::vector<SplitButtonItem> AgentStartButton::items(const Actions &actions) const
{
    const auto locale = L10n::locale();
    std::vector<SplitButtonItem> entries;
    const auto count = int(ordered.size());
    for (int i = 0; i < count; ++i) {
        const AITool &tool = ordered[i];
        // Marks the entry that opens the untracked section, taking the tracked tools to come
        // first. With 5 tools and 3 tracked it is index 3; with 0 or 5 tracked there is no
        // heading.
        const bool firstUntracked = trackedCount >= 1 && trackedCount < count && trackedCount == i;
        // Copied, like the callback in the capture below, so the menu action doesn't depend on
        // this object's lifetime.
        const QString id = tool.id;
        entries.push_back({.id = tool.id,
                           .title = tool.name,
                           .glyph = tool.glyph(),
                           .checked = tool.id == active.id,
                           .enabled = true,
                           .section = firstUntracked ? std::optional(L10n::t("Usage not tracked", locale)) : std::nullopt,
                           .action = [select = actions.select, id] { select(id); }});
    }
    for (int i = 0; i < int(localModels.size()); ++i) {
        const LocalModelLaunch &launch = localModels[i];
        // Copied for the same reason: `launch` refers to an element of this object.
        const ShellEscape::Command command = launch.command;
        // Local models start directly instead of becoming the selected tool, so they are never
        // checked and need an open project. The tools above can be chosen without one.
        entries.push_back({.id = launch.id,
                           .title = launch.title,
                           .glyph = launch.glyph,
                           .checked = false,
                           .enabled = hasProject,
                           .section = i == 0 ? std::optional(L10n::t("Local models", locale)) : std::nullopt,
                           .action = [startLocal = actions.startLocal, command] { startLocal(command); }});
    }
    return entries;
}

SplitButton AgentStartButton::value(const Actions &actions) const
{
    return {.title = title(),
            .help = help(),
            .enabled = enabled(),
            .expands = true,
            .opensUpward = false,
            .menuLabel = L10n::t("Choose AI coding tool", L10n::locale()),
            .triggerMinWidth = triggerMinWidth,
            .items = items(actions),
            .action = actions.startAgent};
}
