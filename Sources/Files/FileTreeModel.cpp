/*
 * Keeps the sidebar's tree in step with the disk and runs the user's file operations. Listings
 * arrive through load(), which fills m_children for one folder; visibleRows() joins those listings
 * with m_expanded into rows. Watcher events, a new root, create and rename ask for a refresh on
 * the next turn, while trash awaits one itself. m_generation ties a running load to the root it
 * was started for, so a late answer for an earlier root changes nothing. Errors are set before
 * operated() is emitted and cleared when the refresh begins, so listeners must read them in
 * between.
 */
#include "Files/FileTreeModel.h"

#include "Files/FilesError.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/FolderWatcher.h"
#include "Platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cerrno>
#include <sys/stat.h>

namespace FileTreeModelDetail {
namespace {

// Rethrows the stored exception to sort it by type, so the pointer must not be null. FilesError
// derives from std::exception and has to be caught first to give its translated message.
QString describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FilesError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
    }
    return L10n::t("Unknown error", L10n::locale());
}

// Whether a folder that could not be listed has gone away (or is no folder any more): then it
// only leaves the tree, without an error.
bool folderIsGone(const QString &folder)
{
    struct stat status = {};
    // Other errors, such as a denied permission on the way, do not show that the folder has gone,
    // so load() still reports them.
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return !S_ISDIR(status.st_mode);
}

// "/p/src/a.txt" gives "/p/src". For "/a" the result is empty, and callers that append a slash and
// a name still get an absolute path.
QString parentOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/'));
}

} // namespace
} // namespace FileTreeModelDetail


FileTreeModel::FileTreeModel(Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_watcher(new FolderWatcher(clock, FolderWatcher::defaultLatency, this))
    , m_lister(&FileTree::list)
{
    m_watcher->onChange = [this](const FolderWatcher::Batch &batch) { changedOnDisk(batch.paths, batch.overflowed); };
}

FileTreeModel::~FileTreeModel() = default;

QString FileTreeModel::trimmedName(const QString &name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && (name[begin] == u' ' || name[begin] == u'\t'))
        ++begin;
    while (end > begin && (name[end - 1] == u' ' || name[end - 1] == u'\t'))
        --end;
    return name.mid(begin, end - begin);
}

void FileTreeModel::open(const std::optional<QString> &root)
{
    m_watcher->clear();
    m_root = root ? std::optional<QString>(QDir::cleanPath(*root)) : std::nullopt;
    // Noted before clearing, so that the signals below are emitted only when something was really
    // dropped.
    const bool hadListings = !m_children.isEmpty();
    const bool hadExpanded = !m_expanded.isEmpty();
    m_children.clear();
    m_expanded.clear();
    // Raised before any signal goes out, so loads still running for the previous root find a
    // different number and stop.
    ++m_generation;
    emit rootChanged();
    if (hadListings)
        emit childrenChanged();
    if (hadExpanded)
        emit expandedChanged();
    if (!m_root)
        return;
    watchShownFolders();
    refreshLater();
}

Async::SharedTask<void> FileTreeModel::refresh()
{
    if (!m_root)
        return Async::done();
    setError(std::nullopt);
    // The loads are all started here and only then awaited one after another, so the slowest
    // folder decides the total time, not the sum.
    QList<Async::SharedTask<void>> loads{load(*m_root)};
    for (const QString &folder : std::as_const(m_expanded))
        loads.append(load(folder));
    return Async::launch(this, [loads](Async::Guard) -> QCoro::Task<void> {
        for (const Async::SharedTask<void> &load : loads)
            co_await load;
    });
}

Async::SharedTask<void> FileTreeModel::load(const QString &folder)
{
    // Taken when the load starts and compared after each wait, because the root may change while
    // the disk answers.
    const quint64 generation = m_generation;
    Lister lister = m_lister;
    return Async::launch(this, [this, folder, generation, lister](Async::Guard guard) -> QCoro::Task<void> {
        std::optional<QList<FileNode>> listing;
        // A catch handler cannot contain co_await, so the exception is kept and dealt with below,
        // where the folder check is awaited.
        std::exception_ptr failure;
        try {
            listing = co_await lister(folder);
        } catch (...) {
            failure = std::current_exception();
        }
        // The owner is tested first: once the model is destroyed, m_generation must not be read.
        if (!guard.ownerAlive() || generation != m_generation)
            co_return;
        if (listing) {
            auto found = m_children.find(folder);
            // An unchanged listing emits nothing, which spares the views a rebuild on each
            // refresh. A first listing is stored even when empty, which marks the folder as
            // loaded.
            if (found == m_children.end() || *found != *listing) {
                m_children.insert(folder, std::move(*listing));
                emit childrenChanged();
            }
            co_return;
        }

        auto check = [folder] { return FileTreeModelDetail::folderIsGone(folder); };
        // stat can block on a slow disk, so it runs off the UI thread; the owner and the
        // generation are then checked again.
        const bool gone = co_await Async::runInBackground(std::move(check));
        if (!guard.ownerAlive() || generation != m_generation)
            co_return;
        // The old listing goes whether the folder vanished or merely could not be read. Closing
        // the folder as well keeps the next refresh from listing it again and takes it off the
        // watcher.
        if (m_children.remove(folder))
            emit childrenChanged();
        if (m_expanded.remove(folder)) {
            emit expandedChanged();
            watchShownFolders();
        }
        if (!gone)
            setError(L10n::t("Could not list \"%1\": %2", L10n::locale(),
                             {QFileInfo(folder).fileName(), FileTreeModelDetail::describe(failure)}));
    });
}

QList<FileTreeModel::Row> FileTreeModel::visibleRows() const
{
    QList<Row> rows;
    if (!m_root)
        return rows;
    // A std::function, because the lambda has to call itself by name. An open folder whose listing
    // has not arrived yet shows as a row with nothing below it. With "src" open, "src" has depth 0
    // and "src/a.cpp" depth 1.
    const std::function<void(const QString &, int)> walk = [&](const QString &folder, int depth) {
        const auto found = m_children.constFind(folder);
        if (found == m_children.constEnd())
            return;
        for (const FileNode &node : *found) {
            rows.append({node, depth});
            if (node.isDirectory && m_expanded.contains(node.url))
                walk(node.url, depth + 1);
        }
    };
    walk(*m_root, 0);
    return rows;
}

void FileTreeModel::setExpanded(const FileNode &node, bool expanded)
{
    if (!node.isDirectory)
        return;
    if (!expanded) {
        // Opened folders further down stay in m_expanded, so they remain watched and appear open
        // again when this one is reopened.
        if (m_expanded.remove(node.url)) {
            emit expandedChanged();
            watchShownFolders();
        }
        return;
    }
    if (m_expanded.contains(node.url))
        return;
    m_expanded.insert(node.url);
    emit expandedChanged();
    watchShownFolders();
    if (!m_children.contains(node.url))
        load(node.url);
}

void FileTreeModel::watchShownFolders()
{
    if (!m_root) {
        m_watcher->clear();
        return;
    }
    QStringList folders{*m_root};
    for (const QString &folder : std::as_const(m_expanded))
        folders.append(folder);
    // Hands over the complete set each time, so callers need not track which folder was added or
    // removed.
    m_watcher->setFolders(folders);
}

void FileTreeModel::changedOnDisk(const QStringList &paths, bool overflowed)
{
    if (!m_root)
        return;
    // After an overflow the paths cannot be relied on to be complete, so everything shown is
    // listed again.
    if (overflowed) {
        refreshLater();
        return;
    }
    // Paths may come through the root as given or through its real location.
    const QString given = *m_root + u'/';
    const QString real = Git::resolved(*m_root) + u'/';
    for (const QString &path : paths) {
        // Stays empty for the root itself, which lacks the closing slash, and for a path under
        // neither prefix. An empty path is not ignored, so both lead to a refresh.
        QString relative;
        if (path.startsWith(given))
            relative = path.mid(given.size());
        else if (path.startsWith(real))
            relative = path.mid(real.size());
        if (!FileTree::isIgnoredWatchPath(relative)) {
            // One relevant path is enough, since a refresh lists the root and all opened folders.
            refreshLater();
            return;
        }
    }
}

void FileTreeModel::refreshLater()
{
    // As a task of its own: the error an operation raised is seen before the refresh clears it.
    const QPointer<FileTreeModel> self(this);
    Async::postToNextTurn([self] {
        if (self)
            self->refresh();
    });
}

void FileTreeModel::setError(std::optional<QString> error)
{
    // Clearing an absent error is silent, but raising the same error twice emits twice, so a
    // repeated failure is noticed.
    if (error == m_error && !error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

std::optional<QString> FileTreeModel::create(const QString &name, const FileNode &beside, bool folder)
{
    if (!m_root)
        return std::nullopt;
    const QString root = *m_root;
    // Beside "/p/src" as a folder the new entry goes into "/p/src"; beside the file "/p/src/a.txt"
    // it goes there too.
    const QString target = beside.isDirectory ? beside.url : FileTreeModelDetail::parentOf(beside.url);
    const QString path = target + u'/' + trimmedName(name);
    setError(std::nullopt);
    std::optional<QString> made;
    if (const std::optional<QString> refusal = FileTree::validateName(name)) {
        setError(*refusal);
    } else {
        try {
            if (folder)
                FileTree::createFolder(path, root);
            else
                FileTree::createFile(path, root);
            // Set only after the call returned without throwing, so a refusal or failure returns
            // nothing.
            made = path;
            if (beside.isDirectory)
                setExpanded(beside, true);
        } catch (...) {
            setError(FileTreeModelDetail::describe(std::current_exception()));
        }
    }
    // Only queued here: operated() below is emitted first, while an error from this call is still
    // set.
    refreshLater();
    emit operated();
    return made;
}

void FileTreeModel::rename(const FileNode &node, const QString &name)
{
    if (!m_root)
        return;
    const QString trimmed = trimmedName(name);
    // An unchanged name ends quietly, without operated() or a refresh, and leaves an earlier error
    // in place.
    if (trimmed == QFileInfo(node.url).fileName())
        return;
    setError(std::nullopt);
    if (const std::optional<QString> refusal = FileTree::validateName(trimmed)) {
        setError(*refusal);
    } else {
        try {
            const QString to = FileTreeModelDetail::parentOf(node.url) + u'/' + trimmed;
            FileTree::rename(node.url, to, *m_root);
            // Emitted only after the disk was changed, and before operated(), so listeners can
            // move their own paths over first.
            emit renamed(node.url, to);
        } catch (...) {
            setError(FileTreeModelDetail::describe(std::current_exception()));
        }
    }
    refreshLater();
    emit operated();
}

Async::SharedTask<void> FileTreeModel::trash(const FileNode &node)
{
    if (!m_root)
        return Async::done();
    // Copied because the task may outlive both the caller's node and the current root.
    const QString root = *m_root;
    const QString path = node.url;
    return Async::launch(this, [this, root, path](Async::Guard guard) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await FileTree::trash(path, root);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        if (failure)
            setError(FileTreeModelDetail::describe(failure));
        // Has to precede refresh(), which clears the error as soon as it is called.
        emit operated();
        co_await refresh();
    });
}

void FileTreeModel::reveal(const FileNode &node)
{
    // A node outside the project, or any node while no root is open, is passed over without an
    // error.
    if (m_root && Git::isContent(node.url, *m_root))
        onReveal(node.url);
}

QString FileTreeModel::relativePath(const FileNode &node) const
{
    if (!m_root)
        return node.url;
    return FileTree::relativePath(node.url, *m_root);
}

#include "moc_FileTreeModel.cpp"
