#include "Git/GitTreeWatch.h"

#include "Git/GitContext.h"
#include "Git/GitRepository.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/TreeWatcher.h"

#include <QFileInfo>

namespace GitTreeWatchFolders {

struct Folders
{
    QStringList folders;
    bool complete = true;
    // More folders than a watch takes.
    bool tooMany = false;
    // The git folders alone, watched when the whole cannot be.
    QStringList gitFolders;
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
    const qsizetype count = tree.folders.size() + refs.folders.size() + modules.folders.size() + own.size();
    result.tooMany = count > TreeWatcher::folderLimit || (!tree.complete && tree.folders.size() >= TreeWatcher::folderLimit);
    result.complete = tree.complete && refs.complete && modules.complete && !result.tooMany;
    result.folders = tree.folders + refs.folders + modules.folders + own;
    if (refs.complete && modules.complete)
        result.gitFolders = refs.folders + modules.folders + own;
    return result;
}

} // namespace GitTreeWatchFolders

GitTreeWatch::GitTreeWatch(GitContext &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
}

GitTreeWatch::~GitTreeWatch() = default;

void GitTreeWatch::setWatchesFiles(bool watches)
{
    if (watches == m_watchesFiles)
        return;
    m_watchesFiles = watches;
    restart();
}

void GitTreeWatch::restart()
{
    ++m_watchGeneration;
    m_watch.reset();
    m_watchCoversTree = false;
    resetTreeRead();
    m_staleChanges = m_staleList = true;
    if (!m_watchesFiles || !m_context.project)
        return;
    const quint64 generation = m_watchGeneration;
    const QString project = *m_context.project;
    Async::launch(this, [this, generation, project](Async::Guard guard) -> QCoro::Task<void> {
        std::optional<GitRepository::Locations> locations;
        try {
            locations = co_await m_context.repositoryAt(project).locations();
        } catch (...) {
            // No repository (yet): every tick reads, and says so as before.
        }
        if (!locations || !guard.ownerAlive() || generation != m_watchGeneration)
            co_return;
        auto walk = [locations = *locations] { return GitTreeWatchFolders::foldersOf(locations); };
        const GitTreeWatchFolders::Folders folders = co_await Async::runInBackground(std::move(walk));
        if (!guard.ownerAlive() || generation != m_watchGeneration)
            co_return;
        auto watch = std::make_unique<TreeWatcher>();
        const char *why = nullptr;
        if (folders.tooMany)
            why = "it has more folders than a watch takes";
        else if (!folders.complete)
            co_return; // the walk failed: no watch, every tick reads
        else if (!watch->add(folders.folders))
            why = "no inotify watch is left";
        m_watchCoversTree = why == nullptr;
        if (why) {
            // The git folders alone are a few watches; the tree is asked of git status instead.
            watch = std::make_unique<TreeWatcher>();
            if (folders.gitFolders.isEmpty() || !watch->add(folders.gitFolders)) {
                qCWarning(Log::console, "git: %s is not watched: %s, nor can its git folder be: every tick reads it",
                          qUtf8Printable(project), why);
                co_return;
            }
            qCInfo(Log::console,
                   "git: %s is not watched: %s; its git folder is, and ticks ask git status, at most once per "
                   "%lld times what it takes",
                   qUtf8Printable(project), why, static_cast<long long>(statusSpacing));
        }
        // Every fetch rewrites FETCH_HEAD, moved refs or not; a moved ref shows by itself.
        watch->setIgnored({locations->gitFolder + QStringLiteral("/FETCH_HEAD"),
                           locations->commonFolder + QStringLiteral("/FETCH_HEAD")});
        resetTreeRead();
        m_watch = std::move(watch);
        // A change made while the folders were walked is not in the queue: read once more.
        m_staleChanges = m_staleList = true;
    });
}

void GitTreeWatch::addWatchedFolders(QStringList roots)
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
            // Too large now: set up again, which falls back to the git folders alone.
            restart();
            co_return;
        }
        // What was written in them before their watches came is read at the next tick.
        m_staleChanges = m_staleList = true;
    });
}

void GitTreeWatch::noteFileChanges()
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
        restart();
        return;
    }
    if (!m_watch->isLive()) {
        // A folder could not be watched: set up again, which falls back to the git folders alone.
        restart();
        return;
    }
    if (!changes.newFolders.isEmpty())
        addWatchedFolders(std::move(changes.newFolders));
}

Async::SharedTask<void> GitTreeWatch::askStatus()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const quint64 generation = m_context.generation;
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());
        const QDateTime started = m_context.clock().now();
        std::optional<QByteArray> fingerprint;
        try {
            fingerprint = co_await repository.treeFingerprint();
        } catch (...) {
            // Unknown: the load says what failed.
        }
        if (!guard.ownerAlive() || generation != m_context.generation)
            co_return;
        m_treeReadAt = m_context.clock().now();
        m_treeReadCost = started.msecsTo(*m_treeReadAt);
        if (!fingerprint || !m_treeFingerprint || *fingerprint != *m_treeFingerprint)
            m_staleChanges = true;
    });
}

bool GitTreeWatch::statusDue() const
{
    return !m_treeReadAt || m_treeReadAt->msecsTo(m_context.clock().now()) >= m_treeReadCost * statusSpacing;
}

void GitTreeWatch::recordTreeRead(QByteArray fingerprint, qint64 cost)
{
    m_treeFingerprint = std::move(fingerprint);
    m_treeReadAt = m_context.clock().now();
    m_treeReadCost = cost;
}

void GitTreeWatch::resetTreeRead()
{
    m_treeFingerprint.reset();
    m_treeReadAt.reset();
    m_treeReadCost = 0;
}
