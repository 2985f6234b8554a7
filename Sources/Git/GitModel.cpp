#include "Git/GitModel.h"

#include "L10n.h"
#include "Platform/UserDefaults.h"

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

GitModel::GitModel(Async::Clock &clock, UserDefaults *defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_context(clock, GitContext::Hooks{confirm, askText, onCount, openInEditor, onReveal})
    , m_runner(m_context, [this] { return m_changesController.loadChanges(true); })
    , m_treeWatch(m_context)
    , m_changesController(m_context, m_runner, m_treeWatch, [this] { return refreshVisible(); })
{
    m_autoStage = m_defaults.boolValue(autoStageKey()).value_or(true);
    forwardSignals();
}

GitModel::~GitModel()
{
    m_context.stop();
}

void GitModel::forwardSignals()
{
    connect(&m_runner, &GitActionRunner::busyChanged, this, &GitModel::busyChanged);
    const GitChangesController *changes = &m_changesController;
    connect(changes, &GitChangesController::changesChanged, this, &GitModel::changesChanged);
    connect(changes, &GitChangesController::loadErrorChanged, this, &GitModel::loadErrorChanged);
    connect(changes, &GitChangesController::loadedChanged, this, &GitModel::loadedChanged);
    connect(changes, &GitChangesController::syncChanged, this, &GitModel::syncChanged);
    connect(changes, &GitChangesController::activityChanged, this, &GitModel::activityChanged);
    connect(changes, &GitChangesController::stashesChanged, this, &GitModel::stashesChanged);
    connect(changes, &GitChangesController::collapsedChanged, this, &GitModel::collapsedChanged);
    connect(changes, &GitChangesController::fetchingChanged, this, &GitModel::fetchingChanged);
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

// Project and loading

void GitModel::setProject(const std::optional<QString> &path)
{
    const std::optional<QString> project = path && !path->isEmpty() ? path : std::nullopt;
    if (project == m_context.project) {
        onCount(loaded() ? changedFileCount(changes()) : 0);
        return;
    }
    m_context.project = project;
    emit projectChanged();
    ++m_context.generation;
    m_context.foundWorkTree.reset();
    m_changesController.resetForProject();
    assign(m_branches, QList<GitBranch>(), &GitModel::branchesChanged);
    assign(m_worktrees, QList<GitWorktree>(), &GitModel::worktreesChanged);
    assign(m_summary, QString(), &GitModel::summaryChanged);
    assign(m_details, QString(), &GitModel::detailsChanged);
    assign(m_showsDetails, false, &GitModel::showsDetailsChanged);
    assign(m_diff, std::optional<DiffState>(), &GitModel::diffChanged);
    assign(m_conflict, std::optional<ConflictState>(), &GitModel::conflictChanged);
    assign(m_creatingBranch, false, &GitModel::creatingBranchChanged);
    onCount(0);
    m_treeWatch.restart();
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const Async::SharedTask<void> load = loadChanges(true);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        if (m_context.visible && m_context.tab != Tab::changes) {
            const Async::SharedTask<void> tabLoaded = tabLoad(m_context.tab);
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
        const Async::SharedTask<void> load = tabLoad(m_context.tab);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        switch (m_context.tab) {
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

template<typename T>
Async::SharedTask<void> GitModel::loadList(bool branchList, std::function<QCoro::Task<T>(const GitRepository &)> read,
                                           std::function<void(T)> publish)
{
    return Async::launch(this, [this, branchList, read, publish](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_context.project) {
            assign(m_listError, std::optional<QString>(L10n::t("No project selected", L10n::locale())),
                   &GitModel::listErrorChanged);
            co_return;
        }
        const quint64 generation = m_context.generation;
        const GitRepository repository = repositoryAt(workTree());
        if (branchList) {
            m_treeWatch.noteFileChanges();
            m_treeWatch.setListStale(false);
        }
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result = co_await read(repository);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive() || generation != m_context.generation)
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

Async::SharedTask<void> GitModel::refreshVisible()
{
    switch (m_context.tab) {
    case Tab::changes:
        return m_changesController.refreshShown();
    case Tab::branches:
        return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
            if (m_treeWatch.listStale()) {
                const Async::SharedTask<void> branches = loadBranches();
                co_await branches;
                if (!guard.ownerAlive())
                    co_return;
            }
            if (m_treeWatch.changesStale()) {
                const Async::SharedTask<void> load = loadChanges(false);
                co_await load;
            }
        });
    case Tab::worktrees:
        return m_treeWatch.changesStale() ? loadChanges(false) : Async::done();
    }
    return Async::done();
}

void GitModel::setVisible(bool shown)
{
    if (shown == m_context.visible)
        return;
    m_context.visible = shown;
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
