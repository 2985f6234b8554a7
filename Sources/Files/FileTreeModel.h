#pragma once

#include "Files/FileTree.h"
#include "Platform/Clock.h"
#include "Platform/SharedTask.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class FolderWatcher;

// The project's file tree as the console's sidebar shows it: the root, one sorted listing per
// folder loaded so far, the folders the user opened and the last error. It watches the root and
// every opened folder and lists them again when their contents change; listings run off the UI
// thread and carry the generation of the root they were started for, so a listing of an earlier
// project is dropped. File operations go through FileTree and end with a refresh, whether they
// failed or not. Main thread.
class FileTreeModel : public QObject
{
    Q_OBJECT
public:
    struct Row
    {
        FileNode node;
        int depth = 0; // 0 for the root's own entries
        bool operator==(const Row &) const = default;
    };

    // Lists one folder, sorted; throws on failure. FileTree::list unless a test needs a slow
    // disk.
    using Lister = std::function<QCoro::Task<QList<FileNode>>(QString folder)>;

    explicit FileTreeModel(Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~FileTreeModel() override;

    const std::optional<QString> &root() const { return m_root; }
    // Keyed by folder path (the root's as open() was given it, cleaned; the others as their nodes
    // give them).
    const QHash<QString, QList<FileNode>> &children() const { return m_children; }
    const QSet<QString> &expanded() const { return m_expanded; }
    const std::optional<QString> &error() const { return m_error; }
    void clearError() { setError(std::nullopt); }
    // Counts open() calls.
    quint64 generation() const { return m_generation; }
    // The watcher of the root and the opened folders.
    FolderWatcher &watcher() const { return *m_watcher; }

    // Switches to another root, or to none: forgets listings and opened folders, stops watching
    // the old root and starts listing and watching the new one. The error stays.
    void open(const std::optional<QString> &root);
    // Lists the root and every opened folder again, in parallel; done once all have answered.
    Async::SharedTask<void> refresh();

    // The tree flattened in display order, descending into opened folders only.
    QList<Row> visibleRows() const;
    // Opens or closes a folder node (a file is ignored). Opening lists it unless it has a
    // listing already; closing keeps its listing and the opened folders below it.
    void setExpanded(const FileNode &node, bool expanded);
    bool isExpanded(const FileNode &node) const { return m_expanded.contains(node.url); }

    // Creates an empty file or a folder inside the node when it is a folder (and opens it), else
    // beside it.
    // The path made; absent when it was refused or failed (the error says why).
    std::optional<QString> create(const QString &name, const FileNode &beside, bool folder);
    void rename(const FileNode &node, const QString &name);
    // Moves the node to the desktop's trash.
    Async::SharedTask<void> trash(const FileNode &node);
    // Shows the node in the file manager when it is the project's own.
    void reveal(const FileNode &node);
    QString relativePath(const FileNode &node) const;

    // Shows a path in the desktop's file manager; the views set it. Nothing by default.
    std::function<void(const QString &path)> onReveal = [](const QString &) {};

    void setLister(Lister lister) { m_lister = std::move(lister); }

    // A name as typed, without the spaces and tabs around it (other white space stays).
    static QString trimmedName(const QString &name);

signals:
    void rootChanged();
    void childrenChanged();
    void expandedChanged();
    // Also when an error is raised again after a refresh cleared it.
    void errorChanged();
    // An entry was renamed on disk by rename(): its old and new path.
    void renamed(const QString &from, const QString &to);
    // A create, rename or move to the trash ended, whether or not it succeeded.
    void operated();

private:
    Async::SharedTask<void> load(const QString &folder);
    void refreshLater();
    void changedOnDisk(const QStringList &paths, bool overflowed);
    void setError(std::optional<QString> error);
    void watchShownFolders();

    Async::Clock &m_clock; // Not owned.
    FolderWatcher *m_watcher;
    Lister m_lister;
    std::optional<QString> m_root;
    QHash<QString, QList<FileNode>> m_children;
    QSet<QString> m_expanded;
    std::optional<QString> m_error;
    quint64 m_generation = 0;
};
