#pragma once

#include <QString>

#include <functional>
#include <optional>

// The source-control model as the console model drives it, implemented by the git model; a
// console given none skips it on a project switch and in the panel, and its change count stays
// 0. Main thread.
class ConsoleGit
{
public:
    virtual ~ConsoleGit() = default;

    // Switches to the folder (or none) and reloads; onCount then reports the new count.
    virtual void setProject(const std::optional<QString> &folder) = 0;
    // Whether the source-control panel shows.
    virtual void setVisible(bool visible) = 0;
    // The console may have changed the project's files (a save from the editor, an operation of
    // the file tree, a command that ended in one of its terminals): the changes are read again
    // soon, so what the panel lists is what a commit takes.
    virtual void markChangesStale() = 0;

    // Set by the console model.
    std::function<void()> close = [] {};
    std::function<void(int count)> onCount = [](int) {};
    std::function<void(const QString &path)> openInEditor = [](const QString &) {};
};
