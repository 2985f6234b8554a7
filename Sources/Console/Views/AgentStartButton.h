#pragma once

#include "Console/State/AITools.h"
#include "ConsoleKit/Views/SplitButton.h"

#include <QList>
#include <functional>
#include <vector>

// The sidebar's agent start button as data: what the split button shows for the active agent,
// the agent catalog and the local models, whether a project is open and whether an agent is
// being started. Rebuilt on every change of any of them.
struct AgentStartButton
{
    AITool active{};
    QList<AITool> ordered{};
    int trackedCount = 0;
    QList<LocalModelLaunch> localModels{};
    bool startingAgent = false;
    bool hasProject = false;

    static constexpr double triggerMinWidth = 70;
    static constexpr double glyphSize = 14;
    static constexpr double glyphOpacity = 0.85;

    // What the callbacks of the button and its menu do.
    struct Actions
    {
        std::function<void()> startAgent = [] {};
        std::function<void(const QString &id)> select = [](const QString &) {};
        std::function<void(const ShellEscape::Command &command)> startLocal = [](const ShellEscape::Command &) {};
    };

    static AgentStartButton of(const AITools &tools, bool startingAgent, bool hasProject);

    QString title() const;
    QString help() const;
    bool enabled() const;
    // The agents (tracked first, with a heading over the first untracked one when there are
    // both), then the local models under their own heading.
    std::vector<SplitButtonItem> items(const Actions &actions) const;
    SplitButton value(const Actions &actions) const;
};
