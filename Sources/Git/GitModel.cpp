/*
 * Ties the git controllers together around one shared context and one action runner, and passes
 * their change signals on as its own. The context holds the project, the tab and the visibility;
 * changing one of them here decides what is reset and loaded. Loads run as coroutines launched on
 * this object, and after a wait they ask the guard whether the model still lives before they use
 * its members again.
 */
#include "Git/GitModel.h"

#include "L10n.h"
#include "Platform/UserDefaults.h"

// Fixed English names that tabFromRawValue() reads back, unlike title(), which follows the user's
// language. Changing one means that text written earlier no longer finds its tab.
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
    // Compares against rawValue() instead of keeping a second table, so both directions stay in
    // step. The match is exact: "changes" in lower case finds nothing.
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

// Members are built in the order the class declares them, and later ones take references to
// earlier ones, so that order matters. The lambdas reach m_changesController and other members
// through `this`, and must not be called before construction has finished. Without `defaults` the
// composer uses the standard store.
GitModel::GitModel(Async::Clock &clock, UserDefaults *defaults, QObject *parent)
    : QObject(parent)
    , m_context(clock, GitContext::Hooks{confirm, askText, onCount, openInEditor, onReveal})
    , m_runner(m_context, [this] { return m_changesController.loadChanges(true); })
    , m_treeWatch(m_context)
    , m_changesController(m_context, m_runner, m_treeWatch, [this] { return refreshVisible(); })
    , m_branchesController(m_context, m_runner, m_treeWatch)
    , m_composer(m_context, m_runner, m_changesController, defaults ? *defaults : UserDefaults::standard())
    , m_fileActions(m_context, m_runner, m_changesController)
    , m_conflictController(m_context, m_runner)
    , m_diffController(m_context, m_runner, m_conflictController, m_fileActions)
{
    forwardSignals();
}

GitModel::~GitModel()
{
    // Runs before any member is destroyed, so the controllers that refer to the context still
    // exist while it stops.
    m_context.stop();
}

void GitModel::forwardSignals()
{
    // Signals are connected straight to signals, so a listener needs to know only the model. A new
    // controller signal stays unheard outside until it gets a line here.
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
    const GitBranchesController *branches = &m_branchesController;
    connect(branches, &GitBranchesController::currentBranchChanged, this, &GitModel::currentBranchChanged);
    connect(branches, &GitBranchesController::branchesChanged, this, &GitModel::branchesChanged);
    connect(branches, &GitBranchesController::worktreesChanged, this, &GitModel::worktreesChanged);
    connect(branches, &GitBranchesController::listErrorChanged, this, &GitModel::listErrorChanged);
    connect(branches, &GitBranchesController::creatingBranchChanged, this, &GitModel::creatingBranchChanged);
    const GitCommitComposer *composer = &m_composer;
    connect(composer, &GitCommitComposer::summaryChanged, this, &GitModel::summaryChanged);
    connect(composer, &GitCommitComposer::detailsChanged, this, &GitModel::detailsChanged);
    connect(composer, &GitCommitComposer::showsDetailsChanged, this, &GitModel::showsDetailsChanged);
    connect(composer, &GitCommitComposer::autoStageChanged, this, &GitModel::autoStageChanged);
    connect(composer, &GitCommitComposer::committingChanged, this, &GitModel::committingChanged);
    const GitDiffController *diff = &m_diffController;
    connect(diff, &GitDiffController::diffChanged, this, &GitModel::diffChanged);
    connect(diff, &GitDiffController::diffSearchChanged, this, &GitModel::diffSearchChanged);
    connect(diff, &GitDiffController::diffHidesContextChanged, this, &GitModel::diffHidesContextChanged);
    connect(&m_conflictController, &GitConflictController::conflictChanged, this, &GitModel::conflictChanged);
}

// Project and loading

void GitModel::setProject(const std::optional<QString> &path)
{
    // An empty path counts as no project, so switching between "" and nothing is not taken for a
    // change below.
    const std::optional<QString> project = path && !path->isEmpty() ? path : std::nullopt;
    if (project == m_context.project) {
        // Setting the same project again reloads nothing and only reports the count once more, 0
        // as long as the changes have not been loaded.
        onCount(loaded() ? changedFileCount(changes()) : 0);
        return;
    }
    m_context.project = project;
    emit projectChanged();
    // Moves on with each real switch, so a number noted under the former project no longer
    // matches.
    ++m_context.generation;
    // From here on, what belongs to the former project is dropped: its work tree, lists, commit
    // message, diff and conflict. This happens before the load below is launched, so the new
    // results are not wiped by it.
    m_context.foundWorkTree.reset();
    m_changesController.resetForProject();
    m_branchesController.resetLists();
    m_composer.clearMessage();
    m_diffController.setDiff(std::nullopt);
    m_conflictController.setConflict(std::nullopt);
    m_branchesController.setCreatingBranch(false);
    onCount(0);
    m_treeWatch.restart();
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        // The changes come first whatever tab is open. The tab's own list follows only if the
        // panel is visible, and since tab and visibility are read after the wait, a tab chosen
        // meanwhile is the one loaded.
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
    // The load goes on by itself, and the caller does not wait for it.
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
        // The toast comes only after the load has ended, and not at all if the model was destroyed
        // meanwhile.
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        switch (m_context.tab) {
        case Tab::changes:
            m_context.toast(L10n::t("Changes refreshed", L10n::locale()), true);
            break;
        case Tab::branches:
            m_context.toast(L10n::t("Branches refreshed", L10n::locale()), true);
            break;
        case Tab::worktrees:
            m_context.toast(L10n::t("Worktrees refreshed", L10n::locale()), true);
            break;
        }
    });
}

// Handed to the changes controller as a callback. For Branches and Worktrees it loads only what
// the tree watch calls stale, so with nothing stale no load is started.
Async::SharedTask<void> GitModel::refreshVisible()
{
    switch (m_context.tab) {
    case Tab::changes:
        return m_changesController.refreshShownChanges();
    case Tab::branches:
        return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
            if (m_treeWatch.listStale()) {
                const Async::SharedTask<void> branches = loadBranches();
                co_await branches;
                if (!guard.ownerAlive())
                    co_return;
            }
            // Asked after the branches have loaded, so a change noticed during that wait is picked
            // up as well.
            if (m_treeWatch.changesStale()) {
                const Async::SharedTask<void> load = loadChanges(false);
                co_await load;
            }
        });
    case Tab::worktrees:
        // Only the changes are brought up to date here; the worktree list itself is read again by
        // select() or refresh().
        return m_treeWatch.changesStale() ? loadChanges(false) : Async::done();
    }
    return Async::done();
}

void GitModel::setVisible(bool shown)
{
    // Repeated calls with the same value must not reset the tab or start another fetch.
    if (shown == m_context.visible)
        return;
    m_context.visible = shown;
    if (!shown)
        return;
    // Showing the panel goes back to Changes, whichever tab was open when it was hidden.
    setTab(Tab::changes);
    Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
        const Async::SharedTask<void> load = loadChanges(false);
        co_await load;
        if (!guard.ownerAlive())
            co_return;
        // The fetch waits for the local load, so the changes do not have to wait for the remote.
        const Async::SharedTask<void> fetched = fetch(true);
        co_await fetched;
    });
}

#include "moc_GitModel.cpp"
