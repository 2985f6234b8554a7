#include "Git/GitChangesController.h"

#include "Git/GitActionRunner.h"
#include "Git/GitContext.h"
#include "Git/GitTreeWatch.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Background.h"

#include <QDir>

namespace GitChangesTop {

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

GitChangesController::GitChangesController(GitContext &context, GitActionRunner &runner, GitTreeWatch &watch,
                                           std::function<Async::SharedTask<void>()> refreshShownTab, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_runner(runner)
    , m_watch(watch)
    , m_refreshShownTab(std::move(refreshShownTab))
{
    startPoller();
}

GitChangesController::~GitChangesController()
{
    m_poller.cancel();
}

int GitChangesController::changedFileCount(const GitChanges &changes)
{
    return int(changes.conflicts.size() + changes.staged.size() + changes.unstaged.size() + changes.untracked.size());
}

void GitChangesController::resetForProject()
{
    m_autoFetchSkippedFor.reset();
    assign(m_changes, GitChanges(), &GitChangesController::changesChanged);
    assign(m_loaded, false, &GitChangesController::loadedChanged);
    assign(m_loadError, std::optional<QString>(), &GitChangesController::loadErrorChanged);
    assign(m_sync, GitSync(), &GitChangesController::syncChanged);
    assign(m_activity, QList<GitActivityDay>(), &GitChangesController::activityChanged);
    m_activityLoadedAt.reset();
    m_activityRefs.reset();
    m_graph.reset();
    m_loadedRefs.reset();
    m_watch.resetTreeRead();
    assign(m_stashes, QList<GitStash>(), &GitChangesController::stashesChanged);
    // A load of the old project may still run: it goes on, and the generation drops its results.
    m_loadTask.reset();
}

void GitChangesController::setCollapsed(QSet<QString> collapsed)
{
    const bool shown = historyShown(m_changes);
    assign(m_collapsed, std::move(collapsed), &GitChangesController::collapsedChanged);
    // A commit list opened: its graph is read now, not at the next change on disk.
    if (!shown && historyShown(m_changes) && m_loaded)
        loadChanges(false);
}

bool GitChangesController::historyShown(const GitChanges &changes) const
{
    if (!m_context.visible || m_context.tab != GitTab::changes)
        return false;
    // The Changes tab's commit sections: outgoing (or local) commits, and incoming ones.
    const bool outgoing = !changes.outgoing.isEmpty() || !changes.local.isEmpty();
    return (outgoing && !m_collapsed.contains(QStringLiteral("outgoing")))
        || (!changes.incoming.isEmpty() && !m_collapsed.contains(QStringLiteral("incoming")));
}

Async::SharedTask<void> GitChangesController::loadChanges(bool force)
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

Async::SharedTask<void> GitChangesController::performLoad()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_context.project) {
            assign(m_loadError, std::optional<QString>(L10n::t("No project selected", L10n::locale())),
                   &GitChangesController::loadErrorChanged);
            m_context.reportCount(0);
            co_return;
        }
        const quint64 generation = m_context.generation;
        if (!m_context.foundWorkTree) {
            // The project may be any folder of its repository: status names paths from the top,
            // so every read and action runs there and a row's path means the file it shows.
            std::optional<QString> top;
            try {
                const QString project = *m_context.project;
                const QString gitTop = (co_await m_context.repositoryAt(project).locations()).workTree;
                auto spell = [project, gitTop] { return GitChangesTop::spelledTop(project, gitTop); };
                top = co_await Async::runInBackground(std::move(spell));
            } catch (...) {
                // No repository (yet): the changes read below says so, and the next load asks again.
            }
            if (!guard.ownerAlive())
                co_return;
            if (generation != m_context.generation)
                co_return;
            m_context.foundWorkTree = top;
        }
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());
        // What changed before this read is in it; what changes during it counts for the next tick.
        m_watch.noteFileChanges();
        m_watch.setChangesStale(false);

        // The four reads run side by side; each is awaited even when an earlier one failed.
        QCoro::Task<QString> refsRun = repository.refs();
        // While ticks ask git status about the tree, this read's own listing is what they compare with.
        const bool fingerprinted = m_watch.asksStatusOnTicks();
        const QDateTime started = m_context.clock().now();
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
        const qint64 readCost = guard.ownerAlive() ? started.msecsTo(m_context.clock().now()) : 0;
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
            m_watch.setChangesStale(true);
            if (generation == m_context.generation) {
                assign(m_loadError, std::optional<QString>(GitContext::errorText(failure)),
                       &GitChangesController::loadErrorChanged);
                assign(m_loaded, false, &GitChangesController::loadedChanged);
                m_context.reportCount(0);
            }
            co_return;
        }

        // The graph beside the listed commits walks the history: only while those commits are
        // shown, and again only once a ref moved.
        if (generation != m_context.generation)
            co_return;
        if (refs && historyShown(changes) && (!m_graph || m_graph->refs != *refs)) {
            QHash<QString, QString> lines = co_await repository.commitGraph();
            if (!guard.ownerAlive())
                co_return;
            if (generation != m_context.generation)
                co_return;
            m_graph = Graph{*refs, std::move(lines)};
        }
        if (refs && m_graph && m_graph->refs == *refs)
            for (QList<Git::Commit> *list : {&changes.outgoing, &changes.incoming, &changes.local})
                for (Git::Commit &commit : *list)
                    commit.graph = m_graph->lines.value(commit.hash, QStringLiteral("*"));

        std::optional<QList<GitActivityDay>> activity;
        const QDate today = this->today();
        const bool activityCurrent = refs && m_activityRefs == refs && m_activityDay == today;
        // At most every 30 s, and at once on a new day.
        if (m_context.visible && !activityCurrent
            && (!m_activityLoadedAt || m_activityDay != today
                || m_activityLoadedAt->msecsTo(m_context.clock().now()) > activityInterval.count())) {
            activity = co_await repository.activity(365, today);
            if (!guard.ownerAlive())
                co_return;
        }

        if (generation != m_context.generation)
            co_return;
        if (fingerprinted && m_watch.asksStatusOnTicks())
            m_watch.recordTreeRead(fingerprint, readCost);
        m_loadedRefs = refs;
        if (changes != m_changes)
            assign(m_changes, std::move(changes), &GitChangesController::changesChanged);
        sync.autoFetchSkippedFor = m_autoFetchSkippedFor;
        if (sync != m_sync)
            assign(m_sync, sync, &GitChangesController::syncChanged);
        if (stashes != m_stashes)
            assign(m_stashes, std::move(stashes), &GitChangesController::stashesChanged);
        if (activity) {
            assign(m_activity, std::move(*activity), &GitChangesController::activityChanged);
            m_activityLoadedAt = m_context.clock().now();
            m_activityRefs = refs;
            m_activityDay = today;
        }
        assign(m_loadError, std::optional<QString>(), &GitChangesController::loadErrorChanged);
        assign(m_loaded, true, &GitChangesController::loadedChanged);
        m_context.reportCount(changedFileCount(m_changes));
    });
}

Async::SharedTask<void> GitChangesController::fetch(bool silent)
{
    return Async::launch(this, [this, silent](Async::Guard guard) -> QCoro::Task<void> {
        if (m_fetching || !m_context.project)
            co_return;
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());
        const quint64 generation = m_context.generation;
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
        if (silent && generation == m_context.generation && skippedFor != m_autoFetchSkippedFor) {
            m_autoFetchSkippedFor = skippedFor;
            GitSync sync = m_sync;
            sync.autoFetchSkippedFor = skippedFor;
            assign(m_sync, std::move(sync), &GitChangesController::syncChanged);
        }
        if (!silent) {
            if (failure)
                m_context.toast(GitContext::errorText(failure), false);
            else
                m_context.toast(L10n::t("Fetched from remote", L10n::locale()), true);
        }
        // An automatic fetch that moved no ref changes nothing the lists show; on a tree too large
        // to watch their reload would cost a whole git status every interval.
        bool nothingMoved = false;
        if (silent && generation == m_context.generation)
            m_watch.noteFileChanges();
        if (silent && !m_watch.changesStale() && m_loadedRefs && generation == m_context.generation) {
            std::optional<QString> refs;
            try {
                refs = co_await repository.refs();
            } catch (...) {
                // Unknown: read the lists again.
            }
            if (!guard.ownerAlive())
                co_return;
            nothingMoved =
                refs && generation == m_context.generation && refs == m_loadedRefs && !m_watch.changesStale();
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

void GitChangesController::startPoller()
{
    Async::Clock &clock = m_context.clock();
    m_poller = Async::launch(this, [this, &clock](Async::Guard guard) -> QCoro::Task<void> {
        quint64 ticks = 0;
        while (!guard.isCancelled()) {
            const bool elapsed = co_await Async::sleep(clock, pollInterval, guard.token());
            if (!elapsed || !guard.ownerAlive())
                co_return;
            ++ticks;
            m_watch.noteFileChanges();
            if (m_runner.busy())
                continue;
            // A tree too large to watch: one git status tells whether a tick's read is needed, as
            // often as what it costs allows.
            if ((m_context.visible || ticks % 6 == 0) && !m_watch.changesStale() && m_watch.asksStatusOnTicks()
                && m_watch.statusDue()) {
                const Async::SharedTask<void> asked = m_watch.askStatus();
                co_await asked;
                if (!guard.ownerAlive())
                    co_return;
            }
            if (m_context.visible) {
                const Async::SharedTask<void> work = m_refreshShownTab();
                co_await work;
            } else if (ticks % 6 == 0 && m_watch.changesStale()) {
                const Async::SharedTask<void> work = loadChanges(false);
                co_await work;
            }
            if (!guard.ownerAlive())
                co_return;
        }
    });
}

void GitChangesController::windowActivated()
{
    if (!m_context.visible || !m_watch.asksStatusOnTicks() || m_runner.busy())
        return;
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_watch.changesStale()) {
            const Async::SharedTask<void> asked = m_watch.askStatus();
            co_await asked;
            if (!guard.ownerAlive() || !m_watch.changesStale())
                co_return;
        }
        const Async::SharedTask<void> load = loadChanges(false);
        co_await load;
    });
}

Async::SharedTask<void> GitChangesController::refreshShownChanges()
{
    if (m_sync.upstream && !m_fetching
        && (!m_lastAutoFetch || m_lastAutoFetch->msecsTo(m_context.clock().now()) >= autoFetchInterval.count())) {
        m_lastAutoFetch = m_context.clock().now();
        return fetch(true);
    }
    // A new day moves the year the heat map shows.
    if (m_watch.changesStale() || (m_activityLoadedAt && m_activityDay != today()))
        return loadChanges(false);
    return Async::done();
}

QDate GitChangesController::today() const
{
    return m_context.clock().now().toLocalTime().date();
}

#include "moc_GitChangesController.cpp"
