#include "Git/GitModel.h"

#include "Git/GitRepository.h"
#include "Platform/Background.h"
#include "Platform/TreeWatcher.h"

#include <QFileInfo>

namespace GitModelWatch {

struct Folders
{
    QStringList folders;
    bool complete = true;
};

// The folders whose changes can change what a load reads: the whole working tree, the git
// folder (HEAD, index, merge state), the shared one's refs and exclude file, and the git
// folders of submodules (their HEAD, index and refs). Object, log and hook folders only change
// along with a ref or the index, or not at all. Blocking.
Folders foldersOf(const GitRepository::Locations &locations)
{
    const QSet<QString> skipped{QStringLiteral(".git")};
    Folders result;
    const TreeWatcher::Walk tree = TreeWatcher::walk(locations.workTree, skipped);
    const TreeWatcher::Walk refs = TreeWatcher::walk(locations.commonFolder + QStringLiteral("/refs"), {});
    TreeWatcher::Walk modules;
    const QString modulesFolder = locations.commonFolder + QStringLiteral("/modules");
    if (QFileInfo(modulesFolder).isDir())
        modules = TreeWatcher::walk(modulesFolder, {QStringLiteral("objects"), QStringLiteral("logs"), QStringLiteral("hooks")});
    QStringList own{locations.gitFolder, locations.commonFolder};
    if (QFileInfo(locations.commonFolder + QStringLiteral("/info")).isDir())
        own << locations.commonFolder + QStringLiteral("/info");
    result.complete = tree.complete && refs.complete && modules.complete
        && tree.folders.size() + refs.folders.size() + modules.folders.size() + own.size() <= TreeWatcher::folderLimit;
    result.folders = tree.folders + refs.folders + modules.folders + own;
    return result;
}

} // namespace GitModelWatch

void GitModel::setWatchesFiles(bool watches)
{
    if (watches == m_watchesFiles)
        return;
    m_watchesFiles = watches;
    startWatch();
}

void GitModel::startWatch()
{
    ++m_watchGeneration;
    m_watch.reset();
    m_staleChanges = m_staleList = true;
    if (!m_watchesFiles || !m_project)
        return;
    const quint64 generation = m_watchGeneration;
    const QString project = *m_project;
    Async::launch(this, [this, generation, project](Async::Guard guard) -> QCoro::Task<void> {
        std::optional<GitRepository::Locations> locations;
        try {
            locations = co_await GitRepository(project).locations();
        } catch (...) {
            // No repository (yet): every tick reads, and says so as before.
        }
        if (!locations || !guard.ownerAlive() || generation != m_watchGeneration)
            co_return;
        auto walk = [locations = *locations] { return GitModelWatch::foldersOf(locations); };
        const GitModelWatch::Folders folders = co_await Async::runInBackground(std::move(walk));
        if (!guard.ownerAlive() || generation != m_watchGeneration || !folders.complete)
            co_return;
        auto watch = std::make_unique<TreeWatcher>();
        if (!watch->add(folders.folders))
            co_return;
        m_watch = std::move(watch);
        // A change made while the folders were walked is not in the queue: read once more.
        m_staleChanges = m_staleList = true;
    });
}

void GitModel::addWatchedFolders(QStringList roots)
{
    const quint64 generation = m_watchGeneration;
    Async::launch(this, [this, generation, roots = std::move(roots)](Async::Guard guard) -> QCoro::Task<void> {
        auto walk = [roots] {
            TreeWatcher::Walk all;
            for (const QString &root : roots) {
                const TreeWatcher::Walk one =
                    TreeWatcher::walk(root, {QStringLiteral(".git")}, TreeWatcher::folderLimit - all.folders.size());
                all.folders += one.folders;
                all.complete = all.complete && (one.complete || !QFileInfo(root).isDir());
            }
            return all;
        };
        const TreeWatcher::Walk walked = co_await Async::runInBackground(std::move(walk));
        if (!guard.ownerAlive() || generation != m_watchGeneration || !m_watch)
            co_return;
        if (!walked.complete || m_watch->count() + walked.folders.size() > TreeWatcher::folderLimit
            || !m_watch->add(walked.folders)) {
            m_watch.reset(); // too large now: every tick reads
        }
        // What was written in them before their watches came is read at the next tick.
        m_staleChanges = m_staleList = true;
    });
}

void GitModel::noteFileChanges()
{
    if (!m_watch) {
        m_staleChanges = m_staleList = true;
        return;
    }
    TreeWatcher::Changes changes = m_watch->take();
    if (changes.changed)
        m_staleChanges = m_staleList = true;
    if (changes.overflowed) {
        // Folders may have come unseen: walk everything again.
        startWatch();
        return;
    }
    if (!m_watch->isLive()) {
        m_watch.reset();
        return;
    }
    if (!changes.newFolders.isEmpty())
        addWatchedFolders(std::move(changes.newFolders));
}
