#include "Git/GitModel.h"

#include "Files/FilesError.h"
#include "Git/GitError.h"
#include "L10n.h"
#include "Platform/TreeWatcher.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"
#include "Files/ProjectPaths.h"
#include "Platform/Background.h"

#include <QDir>

namespace GitModelTop {

// The top of the working tree as the project spells it: the project folder itself, or the
// folder as many levels up as the project lies below the top (so a linked path stays one).
// `top` is git's own, resolved. Blocking.
QString spelledTop(const QString &project, const QString &top)
{
    const QString folder = QDir::cleanPath(project);
    const QString real = Git::resolved(folder);
    if (real == top || !real.startsWith(top + u'/'))
        return real == top ? folder : top;
    const qsizetype depth = real.mid(top.size() + 1).split(u'/', Qt::SkipEmptyParts).size();
    QString candidate = folder;
    for (qsizetype i = 0; i < depth && candidate.lastIndexOf(u'/') > 0; ++i)
        candidate.truncate(candidate.lastIndexOf(u'/'));
    return Git::resolved(candidate) == top ? candidate : top;
}

}

QString GitModel::rawValue(Tab tab)
{
    switch (tab) {
    case Tab::changes:
        return QStringLiteral("Changes");
    case Tab::branches:
        return QStringLiteral("Branches");
    case Tab::worktrees:
        return QStringLiteral("Worktrees");
    }
    return {};
}

std::optional<GitModel::Tab> GitModel::tabFromRawValue(const QString &raw)
{
    for (Tab tab : allTabs()) {
        if (rawValue(tab) == raw)
            return tab;
    }
    return std::nullopt;
}

QString GitModel::title(Tab tab)
{
    switch (tab) {
    case Tab::changes:
        return L10n::t("Changes", L10n::locale());
    case Tab::branches:
        return L10n::t("Branches", L10n::locale());
    case Tab::worktrees:
        return L10n::t("Worktrees", L10n::locale());
    }
    return {};
}

QString GitModel::autoStageKey()
{
    return QStringLiteral("quib.git.autoStageBeforeCommit");
}

int GitModel::changedFileCount(const GitChanges &changes)
{
    return int(changes.conflicts.size() + changes.staged.size() + changes.unstaged.size() + changes.untracked.size());
}

GitModel::GitModel(Async::Clock &clock, UserDefaults *defaults, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_toaster(clock)
{
    m_autoStage = m_defaults.boolValue(autoStageKey()).value_or(true);
    startPoller();
}

GitModel::~GitModel()
{
    m_stop.cancel();
    m_poller.cancel();
}


void GitModel::setCollapsed(QSet<QString> collapsed)
{
    const bool shown = historyShown(m_changes);
    assign(m_collapsed, std::move(collapsed), &GitModel::collapsedChanged);
    // A commit list opened: its graph is read now, not at the next change on disk.
    if (!shown && historyShown(m_changes) && m_loaded)
        loadChanges(false);
}

bool GitModel::historyShown(const GitChanges &changes) const
{
    if (!m_visible || m_tab != Tab::changes)
        return false;
    // The Changes tab's commit sections: outgoing (or local) commits, and incoming ones.
    const bool outgoing = !changes.outgoing.isEmpty() || !changes.local.isEmpty();
    return (outgoing && !m_collapsed.contains(QStringLiteral("outgoing")))
        || (!changes.incoming.isEmpty() && !m_collapsed.contains(QStringLiteral("incoming")));
}

void GitModel::setSummary(QString summary)
{
    assign(m_summary, std::move(summary), &GitModel::summaryChanged);
}

void GitModel::setDetails(QString details)
{
    assign(m_details, std::move(details), &GitModel::detailsChanged);
}

void GitModel::setShowsDetails(bool shows)
{
    assign(m_showsDetails, shows, &GitModel::showsDetailsChanged);
}

void GitModel::setAutoStage(bool autoStage)
{
    assign(m_autoStage, autoStage, &GitModel::autoStageChanged);
    m_defaults.set(autoStageKey(), autoStage);
}

void GitModel::setDiff(std::optional<DiffState> diff)
{
    assign(m_diff, std::move(diff), &GitModel::diffChanged);
}

void GitModel::setConflict(std::optional<ConflictState> conflict)
{
    assign(m_conflict, std::move(conflict), &GitModel::conflictChanged);
}

void GitModel::setCreatingBranch(bool creating)
{
    assign(m_creatingBranch, creating, &GitModel::creatingBranchChanged);
}

void GitModel::setDiffSearch(QString search)
{
    assign(m_diffSearch, std::move(search), &GitModel::diffSearchChanged);
}

void GitModel::setDiffHidesContext(bool hides)
{
    assign(m_diffHidesContext, hides, &GitModel::diffHidesContextChanged);
}

std::optional<GitRepository> GitModel::repository() const
{
    if (!m_project)
        return std::nullopt;
    return repositoryAt(workTree());
}

GitRepository GitModel::repositoryAt(const QString &root) const
{
    return GitRepository(root, m_stop.token());
}

QString GitModel::workTree() const
{
    return m_workTree.value_or(m_project.value_or(QString()));
}

QString GitModel::errorText(const std::exception_ptr &error)
{
    // git's own words for a folder outside every repository name its search for ".git".
    const auto plainly = [](const QString &text) {
        if (text.contains(QLatin1String("not a git repository")))
            return L10n::t("This folder is not a git repository", L10n::locale());
        return text;
    };
    try {
        std::rethrow_exception(error);
    } catch (const GitError &failed) {
        return plainly(failed.message());
    } catch (const SubprocessError &failed) {
        return plainly(failed.errorDescription());
    } catch (const FilesError &failed) {
        return failed.message();
    } catch (const std::exception &failed) {
        return QString::fromUtf8(failed.what());
    } catch (...) {
    }
    return {};
}

// Project and loading

void GitModel::setProject(const std::optional<QString> &path)
{
    const std::optional<QString> project = path && !path->isEmpty() ? path : std::nullopt;
    if (project == m_project) {
        onCount(m_loaded ? changedFileCount(m_changes) : 0);
        return;
    }
    assign(m_project, project, &GitModel::projectChanged);
    ++m_generation;
    m_workTree.reset();
    m_autoFetchSkippedFor.reset();
    assign(m_changes, GitChanges(), &GitModel::changesChanged);
    assign(m_loaded, false, &GitModel::loadedChanged);
    assign(m_loadError, std::optional<QString>(), &GitModel::loadErrorChanged);
    assign(m_sync, GitSync(), &GitModel::syncChanged);
    assign(m_activity, QList<ActivityDay>(), &GitModel::activityChanged);
    m_activityLoadedAt.reset();
    m_activityRefs.reset();
    m_graph.reset();
    m_loadedRefs.reset();
    resetTreeRead();
    assign(m_stashes, QList<GitStash>(), &GitModel::stashesChanged);
    assign(m_branches, QList<GitBranch>(), &GitModel::branchesChanged);
    assign(m_worktrees, QList<GitWorktree>(), &GitModel::worktreesChanged);
    assign(m_summary, QString(), &GitModel::summaryChanged);
    assign(m_details, QString(), &GitModel::detailsChanged);
    assign(m_showsDetails, false, &GitModel::showsDetailsChanged);
    assign(m_diff, std::optional<DiffState>(), &GitModel::diffChanged);
    assign(m_conflict, std::optional<ConflictState>(), &GitModel::conflictChanged);
    assign(m_creatingBranch, false, &GitModel::creatingBranchChanged);
    onCount(0);
    // A load of the old project may still run: it goes on, and the generation drops its results.
    m_loadTask.reset();
    startWatch();
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const Async::SharedTask<void> load = loadChanges(true);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        if (m_visible && m_tab != Tab::changes) {
            const Async::SharedTask<void> tabLoaded = tabLoad(m_tab);
            co_await tabLoaded;
        }
    });
}

void GitModel::select(Tab tab)
{
    setTab(tab);
    tabLoad(tab);
}

Async::SharedTask<void> GitModel::tabLoad(Tab tab)
{
    switch (tab) {
    case Tab::changes:
        return loadChanges(false);
    case Tab::branches:
        return loadBranches();
    case Tab::worktrees:
        return loadWorktrees();
    }
    return Async::done();
}

Async::SharedTask<void> GitModel::refresh()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const Async::SharedTask<void> load = tabLoad(m_tab);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        switch (m_tab) {
        case Tab::changes:
            showToast(L10n::t("Changes refreshed", L10n::locale()), true);
            break;
        case Tab::branches:
            showToast(L10n::t("Branches refreshed", L10n::locale()), true);
            break;
        case Tab::worktrees:
            showToast(L10n::t("Worktrees refreshed", L10n::locale()), true);
            break;
        }
    });
}

Async::SharedTask<void> GitModel::loadChanges(bool force)
{
    return Async::launch(this, [this, force](Async::Guard guard) -> QCoro::Task<void> {
        if (m_loadTask) {
            const Async::SharedTask<void> running = *m_loadTask;
            co_await running;
            if (!guard.ownerAlive() || !force)
                co_return;
            if (m_loadTask && !(*m_loadTask == running)) {
                // Someone started a newer load meanwhile: it began after this call.
                const Async::SharedTask<void> newer = *m_loadTask;
                co_await newer;
                co_return;
            }
        }
        const Async::SharedTask<void> load = performLoad();
        m_loadTask = load;
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        if (m_loadTask && *m_loadTask == load)
            m_loadTask.reset();
    });
}

Async::SharedTask<void> GitModel::performLoad()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_project) {
            assign(m_loadError, std::optional<QString>(L10n::t("No project selected", L10n::locale())),
                   &GitModel::loadErrorChanged);
            onCount(0);
            co_return;
        }
        const quint64 generation = m_generation;
        if (!m_workTree) {
            // The project may be any folder of its repository: status names paths from the top,
            // so every read and action runs there and a row's path means the file it shows.
            std::optional<QString> top;
            try {
                const QString project = *m_project;
                const QString gitTop = (co_await repositoryAt(project).locations()).workTree;
                auto spell = [project, gitTop] { return GitModelTop::spelledTop(project, gitTop); };
                top = co_await Async::runInBackground(std::move(spell));
            } catch (...) {
                // No repository (yet): the changes read below says so, and the next load asks again.
            }
            if (!guard.ownerAlive())
                co_return;
            if (generation != m_generation)
                co_return;
            m_workTree = top;
        }
        const GitRepository repository = repositoryAt(workTree());
        // What changed before this read is in it; what changes during it counts for the next tick.
        noteFileChanges();
        m_staleChanges = false;

        // The four reads run side by side; each is awaited even when an earlier one failed.
        QCoro::Task<QString> refsRun = repository.refs();
        // While ticks ask git status about the tree, this read's own listing is what they compare with.
        const bool fingerprinted = asksStatusOnTicks();
        const QDateTime started = m_clock.now();
        QByteArray fingerprint;
        QCoro::Task<GitChanges> changesRun = repository.changes(false, fingerprinted ? &fingerprint : nullptr);
        QCoro::Task<GitSync> syncRun = repository.sync();
        QCoro::Task<QList<GitStash>> stashesRun = repository.stashes();
        std::optional<QString> refs;
        try {
            refs = co_await refsRun;
        } catch (...) {
            // Unknown refs: no graph is kept, and the activity is read on its own schedule.
        }
        GitChanges changes;
        std::exception_ptr failure;
        try {
            changes = co_await changesRun;
        } catch (...) {
            failure = std::current_exception();
        }
        // The model may be gone by now, and its clock with it.
        const qint64 readCost = guard.ownerAlive() ? started.msecsTo(m_clock.now()) : 0;
        GitSync sync = co_await syncRun;
        QList<GitStash> stashes;
        try {
            stashes = co_await stashesRun;
        } catch (...) {
            // An unreadable stash list shows as none; the rest of the load stands.
        }
        if (!guard.ownerAlive())
            co_return;
        if (failure) {
            // Read again at the next tick, whether or not anything changes on disk meanwhile.
            m_staleChanges = true;
            if (generation == m_generation) {
                assign(m_loadError, std::optional<QString>(errorText(failure)), &GitModel::loadErrorChanged);
                assign(m_loaded, false, &GitModel::loadedChanged);
                onCount(0);
            }
            co_return;
        }

        // The graph beside the listed commits walks the history: only while those commits are
        // shown, and again only once a ref moved.
        if (generation != m_generation)
            co_return;
        if (refs && historyShown(changes) && (!m_graph || m_graph->refs != *refs)) {
            QHash<QString, QString> lines = co_await repository.commitGraph();
            if (!guard.ownerAlive())
                co_return;
            if (generation != m_generation)
                co_return;
            m_graph = Graph{*refs, std::move(lines)};
        }
        if (refs && m_graph && m_graph->refs == *refs)
            for (QList<Git::Commit> *list : {&changes.outgoing, &changes.incoming, &changes.local})
                for (Git::Commit &commit : *list)
                    commit.graph = m_graph->lines.value(commit.hash, QStringLiteral("*"));

        std::optional<QList<ActivityDay>> activity;
        const QDate today = QDate::currentDate();
        const bool activityCurrent = refs && m_activityRefs == refs && m_activityDay == today;
        if (m_visible && !activityCurrent
            && (!m_activityLoadedAt || m_activityLoadedAt->msecsTo(m_clock.now()) > activityInterval.count())) {
            activity = co_await repository.activity(365);
            if (!guard.ownerAlive())
                co_return;
        }

        if (generation != m_generation)
            co_return;
        if (fingerprinted && asksStatusOnTicks()) {
            m_treeFingerprint = fingerprint;
            m_treeReadAt = m_clock.now();
            m_treeReadCost = readCost;
        }
        m_loadedRefs = refs;
        if (changes != m_changes)
            assign(m_changes, std::move(changes), &GitModel::changesChanged);
        sync.autoFetchSkippedFor = m_autoFetchSkippedFor;
        if (sync != m_sync)
            assign(m_sync, sync, &GitModel::syncChanged);
        if (stashes != m_stashes)
            assign(m_stashes, std::move(stashes), &GitModel::stashesChanged);
        if (activity) {
            assign(m_activity, std::move(*activity), &GitModel::activityChanged);
            m_activityLoadedAt = m_clock.now();
            m_activityRefs = refs;
            m_activityDay = today;
        }
        assign(m_loadError, std::optional<QString>(), &GitModel::loadErrorChanged);
        assign(m_loaded, true, &GitModel::loadedChanged);
        onCount(changedFileCount(m_changes));
    });
}

template<typename T>
Async::SharedTask<void> GitModel::loadList(bool branchList, std::function<QCoro::Task<T>(const GitRepository &)> read,
                                           std::function<void(T)> publish)
{
    return Async::launch(this, [this, branchList, read, publish](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_project) {
            assign(m_listError, std::optional<QString>(L10n::t("No project selected", L10n::locale())),
                   &GitModel::listErrorChanged);
            co_return;
        }
        const quint64 generation = m_generation;
        const GitRepository repository = repositoryAt(workTree());
        if (branchList) {
            noteFileChanges();
            m_staleList = false;
        }
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result = co_await read(repository);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive() || generation != m_generation)
            co_return;
        if (failure) {
            assign(m_listError, std::optional<QString>(errorText(failure)), &GitModel::listErrorChanged);
            co_return;
        }
        publish(std::move(*result));
        assign(m_listError, std::optional<QString>(), &GitModel::listErrorChanged);
    });
}

Async::SharedTask<void> GitModel::loadBranches()
{
    return loadList<GitBranches>(
        true, [](const GitRepository &repository) { return repository.branches(); },
        [this](GitBranches result) {
            assign(m_currentBranch, result.current, &GitModel::currentBranchChanged);
            if (result.branches != m_branches)
                assign(m_branches, std::move(result.branches), &GitModel::branchesChanged);
        });
}

Async::SharedTask<void> GitModel::loadWorktrees()
{
    return loadList<QList<GitWorktree>>(
        false, [](const GitRepository &repository) { return repository.worktrees(); },
        [this](QList<GitWorktree> worktrees) { assign(m_worktrees, std::move(worktrees), &GitModel::worktreesChanged); });
}

Async::SharedTask<void> GitModel::fetch(bool silent)
{
    return Async::launch(this, [this, silent](Async::Guard guard) -> QCoro::Task<void> {
        if (m_fetching || !m_project)
            co_return;
        const GitRepository repository = repositoryAt(workTree());
        const quint64 generation = m_generation;
        setFetching(true);
        std::exception_ptr failure;
        std::optional<QString> skippedFor;
        try {
            // The automatic fetch is the silent one; a fetch the user asks for runs as git would.
            if (silent)
                skippedFor = co_await repository.backgroundFetch();
            else
                co_await repository.fetch();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        if (silent && generation == m_generation && skippedFor != m_autoFetchSkippedFor) {
            m_autoFetchSkippedFor = skippedFor;
            GitSync sync = m_sync;
            sync.autoFetchSkippedFor = skippedFor;
            assign(m_sync, std::move(sync), &GitModel::syncChanged);
        }
        if (!silent) {
            if (failure)
                showToast(errorText(failure), false);
            else
                showToast(L10n::t("Fetched from remote", L10n::locale()), true);
        }
        // An automatic fetch that moved no ref changes nothing the lists show; on a tree too large
        // to watch their reload would cost a whole git status every interval.
        bool nothingMoved = false;
        if (silent && generation == m_generation)
            noteFileChanges();
        if (silent && !m_staleChanges && m_loadedRefs && generation == m_generation) {
            std::optional<QString> refs;
            try {
                refs = co_await repository.refs();
            } catch (...) {
                // Unknown: read the lists again.
            }
            if (!guard.ownerAlive())
                co_return;
            nothingMoved = refs && generation == m_generation && refs == m_loadedRefs && !m_staleChanges;
        }
        if (!nothingMoved) {
            const Async::SharedTask<void> reload = loadChanges(true);
            co_await reload;
            if (!guard.ownerAlive())
                co_return;
        }
        setFetching(false);
    });
}

// Poller and visibility

void GitModel::startPoller()
{
    Async::Clock &clock = m_clock;
    m_poller = Async::launch(this, [this, &clock](Async::Guard guard) -> QCoro::Task<void> {
        quint64 ticks = 0;
        while (!guard.isCancelled()) {
            const bool elapsed = co_await Async::sleep(clock, pollInterval, guard.token());
            if (!elapsed || !guard.ownerAlive())
                co_return;
            ++ticks;
            noteFileChanges();
            if (m_busy)
                continue;
            // A tree too large to watch: one git status tells whether a tick's read is needed, as
            // often as what it costs allows.
            if ((m_visible || ticks % 6 == 0) && !m_staleChanges && asksStatusOnTicks() && statusDue()) {
                const Async::SharedTask<void> asked = askStatus();
                co_await asked;
                if (!guard.ownerAlive())
                    co_return;
            }
            if (m_visible) {
                const Async::SharedTask<void> work = refreshVisible();
                co_await work;
            } else if (ticks % 6 == 0 && m_staleChanges) {
                const Async::SharedTask<void> work = loadChanges(false);
                co_await work;
            }
            if (!guard.ownerAlive())
                co_return;
        }
    });
}

Async::SharedTask<void> GitModel::refreshVisible()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        switch (m_tab) {
        case Tab::changes:
            if (m_sync.upstream && !m_fetching
                && (!m_lastAutoFetch || m_lastAutoFetch->msecsTo(m_clock.now()) >= autoFetchInterval.count())) {
                m_lastAutoFetch = m_clock.now();
                const Async::SharedTask<void> fetched = fetch(true);
                co_await fetched;
            } else if (m_staleChanges) {
                const Async::SharedTask<void> load = loadChanges(false);
                co_await load;
            }
            break;
        case Tab::branches: {
            if (m_staleList) {
                const Async::SharedTask<void> branches = loadBranches();
                co_await branches;
                if (!guard.ownerAlive())
                    co_return;
            }
            if (m_staleChanges) {
                const Async::SharedTask<void> load = loadChanges(false);
                co_await load;
            }
            break;
        }
        case Tab::worktrees: {
            if (m_staleChanges) {
                const Async::SharedTask<void> load = loadChanges(false);
                co_await load;
            }
            break;
        }
        }
    });
}

void GitModel::windowActivated()
{
    if (!m_visible || !asksStatusOnTicks() || m_busy)
        return;
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_staleChanges) {
            const Async::SharedTask<void> asked = askStatus();
            co_await asked;
            if (!guard.ownerAlive() || !m_staleChanges)
                co_return;
        }
        const Async::SharedTask<void> load = loadChanges(false);
        co_await load;
    });
}

void GitModel::setVisible(bool shown)
{
    if (shown == m_visible)
        return;
    m_visible = shown;
    if (!shown)
        return;
    setTab(Tab::changes);
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const Async::SharedTask<void> load = loadChanges(false);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        const Async::SharedTask<void> fetched = fetch(true);
        co_await fetched;
    });
}

#include "moc_GitModel.cpp"
