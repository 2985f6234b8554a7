#pragma once

#include <QString>

#include <functional>
#include <optional>

// The project's file tree as the console model drives it, implemented by the project files'
// tree model; a console given none skips it on a project switch. Main thread.
class ConsoleFileTree
{
public:
    virtual ~ConsoleFileTree() = default;

    // Shows and watches the folder's tree; empties it for none.
    virtual void open(const std::optional<QString> &folder) = 0;

    // The tree's failures, one sentence each; the console model shows them as failure toasts.
    std::function<void(const QString &error)> onError = [](const QString &) {};
    // An entry the tree renamed: its old and new path.
    std::function<void(const QString &from, const QString &to)> onRenamed = [](const QString &, const QString &) {};
    // An operation of the tree (create, rename, move to the trash) ended: files on disk may differ.
    std::function<void()> onFilesChanged = [] {};
};
