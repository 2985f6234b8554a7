#pragma once

#include "ConsoleKit/Toaster.h"
#include "Git/GitActionRunner.h"
#include "Git/GitBranchesController.h"
#include "Git/GitChangesController.h"
#include "Git/GitCommitComposer.h"
#include "Git/GitConflictController.h"
#include "Git/GitConflictState.h"
#include "Git/GitContext.h"
#include "Git/GitDiffController.h"
#include "Git/GitDiffState.h"
#include "Git/GitFileActions.h"
#include "Git/GitRecords.h"
#include "Git/GitRepository.h"
#include "Git/GitTreeWatch.h"
#include "Platform/Clock.h"
#include "Platform/SharedTask.h"
#include "Support/Alerts.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class UserDefaults;

// The one model behind the console's source-control panel: the project's changes, sync state,
// stashes, activity, branches and worktrees, the commit fields, the open diff viewer and
// conflict resolver, and every git action the panel starts. It keeps itself fresh with a 5 s
// poller on its clock: the shown tab while the panel is visible, the changes every sixth tick
// while it is hidden. One user-started action runs at a time (`busy`); each reports a toast on
// the model's own toaster and reloads what it changed.
//
// A project may be any folder inside its repository: the panel then lists the whole repository
// as of its top, where every read and action runs, so a row's path means the file it shows.
//
// Every setter and every signal is main-thread only. Loads and actions make a GitRepository for
// the project afresh; results of a load that started for another project are dropped. The
// tasks stop at their next step when the model is destroyed.
//
// The model is the composition root of its parts, which share one context (project, git runs
// that stop with the model, clock, toaster, hooks) and one runner of the user-started actions;
// it publishes their values and forwards their signals.
class GitModel : public QObject
{
    Q_OBJECT
public:
    using Tab = GitTab;
    using ActivityDay = GitActivityDay;
    using DiffState = GitDiffState;
    using ConflictState = GitConflictState;

    static QList<Tab> allTabs() { return {Tab::changes, Tab::branches, Tab::worktrees}; }
    // "Changes", "Branches", "Worktrees": the tab's identity.
    static QString rawValue(Tab tab);
    static std::optional<Tab> tabFromRawValue(const QString &raw);
    // The tab's title in the application language.
    static QString title(Tab tab);

    // The key that keeps `autoStage`.
    static QString autoStageKey() { return GitCommitComposer::autoStageKey(); }
    static constexpr std::chrono::milliseconds pollInterval = GitChangesController::pollInterval;
    // Ticks ask git status about a tree too large to watch at most once per this many times what it takes.
    static constexpr qint64 statusSpacing = GitTreeWatch::statusSpacing;

    // `defaults` null means the application's standard store.
    explicit GitModel(Async::Clock &clock = Async::Clock::system(), UserDefaults *defaults = nullptr,
                      QObject *parent = nullptr);
    ~GitModel() override;

    // Published state.
    Tab tab() const { return m_context.tab; }
    const std::optional<QString> &project() const { return m_context.project; }
    const GitChanges &changes() const { return m_changesController.changes(); }
    const std::optional<QString> &loadError() const { return m_changesController.loadError(); }
    bool loaded() const { return m_changesController.loaded(); }
    const GitSync &sync() const { return m_changesController.sync(); }
    const QList<ActivityDay> &activity() const { return m_changesController.activity(); }
    const QList<GitStash> &stashes() const { return m_changesController.stashes(); }
    const QString &currentBranch() const { return m_branchesController.currentBranch(); }
    const QList<GitBranch> &branches() const { return m_branchesController.branches(); }
    const QList<GitWorktree> &worktrees() const { return m_branchesController.worktrees(); }
    const std::optional<QString> &listError() const { return m_branchesController.listError(); }
    const QSet<QString> &collapsed() const { return m_changesController.collapsed(); }
    const QString &summary() const { return m_composer.summary(); }
    const QString &details() const { return m_composer.details(); }
    bool showsDetails() const { return m_composer.showsDetails(); }
    bool autoStage() const { return m_composer.autoStage(); }
    bool busy() const { return m_runner.busy(); }
    bool fetching() const { return m_changesController.fetching(); }
    bool committing() const { return m_composer.committing(); }
    const std::optional<DiffState> &diff() const { return m_diffController.diff(); }
    const std::optional<ConflictState> &conflict() const { return m_conflictController.conflict(); }
    bool creatingBranch() const { return m_branchesController.creatingBranch(); }
    const QString &diffSearch() const { return m_diffController.diffSearch(); }
    bool diffHidesContext() const { return m_diffController.diffHidesContext(); }

    // What the panel writes directly.
    void setCollapsed(QSet<QString> collapsed) { m_changesController.setCollapsed(std::move(collapsed)); }
    void setSummary(QString summary) { m_composer.setSummary(std::move(summary)); }
    void setDetails(QString details) { m_composer.setDetails(std::move(details)); }
    void setShowsDetails(bool shows) { m_composer.setShowsDetails(shows); }
    // Also stored under autoStageKey().
    void setAutoStage(bool autoStage) { m_composer.setAutoStage(autoStage); }
    // The viewer changes `selectedHunk` and closes itself (none).
    void setDiff(std::optional<DiffState> diff) { m_diffController.setDiff(std::move(diff)); }
    // The resolver edits `resolved` and closes itself (none).
    void setConflict(std::optional<ConflictState> conflict) { m_conflictController.setConflict(std::move(conflict)); }
    void setCreatingBranch(bool creating) { m_branchesController.setCreatingBranch(creating); }
    void setDiffSearch(QString search) { m_diffController.setDiffSearch(std::move(search)); }
    void setDiffHidesContext(bool hides) { m_diffController.setDiffHidesContext(hides); }

    Toaster &toaster() { return m_context.toaster(); }

    // Hooks, set by the console model. They do nothing until then.
    std::function<void()> close = [] {};
    std::function<void(int count)> onCount = [](int) {};
    std::function<void(const QString &path)> openInEditor = [](const QString &) {};
    // Asks a yes-or-no question (message, detail, the continuing button; the other is
    // "Cancel") and answers true only for the continuing button. The view layer fills it with
    // its modal alert; until then every question is declined.
    std::function<bool(const QString &message, const QString &detail, const QString &action)> confirm =
        [](const QString &, const QString &, const QString &) { return false; };
    // Asks for a line of text; answers it exactly as typed, none when cancelled. Declined
    // until the view layer fills it.
    std::function<std::optional<QString>(const Alerts::TextQuestion &question)> askText =
        [](const Alerts::TextQuestion &) { return std::nullopt; };
    // Shows a file in the desktop's file manager. Nothing until the view layer fills it.
    std::function<void(const QString &path)> onReveal = [](const QString &) {};

    // The sum of the conflicted, staged, unstaged and untracked files.
    static int changedFileCount(const GitChanges &changes) { return GitChangesController::changedFileCount(changes); }

    // Project and loading.
    // Switches to the folder (none or empty: no project) and reloads; the same folder again
    // only reports the count.
    void setProject(const std::optional<QString> &path);
    // Selects the tab and loads it.
    void select(Tab tab);
    // Loads the selected tab again and says so in a toast.
    Async::SharedTask<void> refresh();
    // Loads the changes, sync state, stashes (and, while shown, the activity). A call while a
    // load runs shares it; with `force` it also waits for a load that starts after the call.
    Async::SharedTask<void> loadChanges(bool force) { return m_changesController.loadChanges(force); }
    Async::SharedTask<void> loadBranches() { return m_branchesController.loadBranches(); }
    Async::SharedTask<void> loadWorktrees() { return m_branchesController.loadWorktrees(); }
    // Fetches from the remote, toasting the outcome unless silent, and reloads the changes.
    // Nothing while a fetch runs or without a project. The silent one is the automatic fetch:
    // it runs no program the repository's own configuration names and never asks for a
    // password; a repository whose configuration names one is not fetched, and the sync state
    // says for which setting.
    Async::SharedTask<void> fetch(bool silent) { return m_changesController.fetch(silent); }

    // Whether a tick may skip reading git when nothing in the project's working tree or git
    // folders changed since the last read (inotify, looked at on each tick). Where the tree
    // cannot be watched (too many folders, no watches left) only its git folders are, and a tick
    // that would read first asks `git status` whether anything it lists changed, at most once
    // per `statusSpacing` times what the last read of the tree took; the log says why. Off, or
    // with no watch at all, every tick reads as before.
    void setWatchesFiles(bool watches) { m_treeWatch.setWatchesFiles(watches); }
    bool watchesFiles() const { return m_treeWatch.watchesFiles(); }
    // Whether the project's files are watched now (the watch is set up in the background).
    bool isWatching() const { return m_treeWatch.isWatching(); }
    // Whether only the git folders are watched and ticks ask `git status` about the tree.
    bool asksStatusOnTicks() const { return m_treeWatch.asksStatusOnTicks(); }

    // Panel visibility: polling follows it.
    void setVisible(bool shown);
    bool visible() const { return m_context.visible; }
    // The panel's window came to the front. Where ticks ask git status seldom, the shown panel
    // asks it now, and reads the changes when the tree changed.
    void windowActivated() { m_changesController.windowActivated(); }

    // File, working-tree, commit and stash actions. Each returns once its task has started;
    // the outcome is a toast and a reload.
    void stage(const GitFile &file) { m_fileActions.stage(file); }
    void unstage(const GitFile &file) { m_fileActions.unstage(file); }
    // Take their values as copies: the question they ask runs the event loop, and a row that
    // called them may be rebuilt meanwhile.
    void discard(GitFile file) { m_fileActions.discard(std::move(file)); }
    // Asks for an optional message first; none stashes every change (never untracked files).
    void stash(std::optional<GitFile> file) { m_fileActions.stash(std::move(file)); }
    void stageAll() { m_fileActions.stageAll(); }
    void unstageAll() { m_fileActions.unstageAll(); }
    void discardAll() { m_fileActions.discardAll(); }
    void undoLastCommit() { m_fileActions.undoLastCommit(); }
    void revert(Git::Commit commit) { m_fileActions.revert(std::move(commit)); }
    void applyStash(const GitStash &stash, bool pop) { m_fileActions.applyStash(stash, pop); }
    void dropStash(GitStash stash) { m_fileActions.dropStash(std::move(stash)); }
    void reveal(const GitFile &file) { m_fileActions.reveal(file); }
    QString fullPath(const GitFile &file) const { return m_fileActions.fullPath(file); }
    void open(const GitFile &file) { m_fileActions.open(file); }

    // Commit area.
    bool canCommit() const { return m_composer.canCommit(); }
    // True when a commit was made.
    Async::SharedTask<bool> commit() { return m_composer.commit(); }
    void amend() { m_composer.amend(); }
    Async::SharedTask<void> push() { return m_composer.push(); }
    Async::SharedTask<void> pull() { return m_composer.pull(); }

    // Diff viewer.
    void openDiff(const GitFile &file) { m_diffController.openDiff(file); }
    void openDiff(const Git::Commit &commit) { m_diffController.openDiff(commit); }
    void openDiff(const GitStash &stash) { m_diffController.openDiff(stash); }
    // "stage", "unstage" or "discard" the selected hunk of a file diff.
    void applyHunk(const QString &action) { m_diffController.applyHunk(action); }
    void editDiffFile() { m_diffController.editDiffFile(); }

    // Conflict resolver.
    void openConflict(const GitFile &file) { m_conflictController.openConflict(file); }
    void resolveConflict() { m_conflictController.resolveConflict(); }

    // Branches and worktrees.
    void switchBranch(const GitBranch &branch) { m_branchesController.switchBranch(branch); }
    void deleteBranch(const GitBranch &branch) { m_branchesController.deleteBranch(branch); }
    void removeWorktree(const GitWorktree &worktree) { m_branchesController.removeWorktree(worktree); }
    // The error text for the form, none on success.
    Async::SharedTask<std::optional<QString>> createBranch(const QString &name, const std::optional<QString> &base,
                                                          bool checkout)
    {
        return m_branchesController.createBranch(name, base, checkout);
    }

signals:
    void tabChanged();
    void projectChanged();
    void changesChanged();
    void loadErrorChanged();
    void loadedChanged();
    void syncChanged();
    void activityChanged();
    void stashesChanged();
    void currentBranchChanged();
    void branchesChanged();
    void worktreesChanged();
    void listErrorChanged();
    void collapsedChanged();
    void summaryChanged();
    void detailsChanged();
    void showsDetailsChanged();
    void autoStageChanged();
    void busyChanged();
    void fetchingChanged();
    void committingChanged();
    void diffChanged();
    void conflictChanged();
    void creatingBranchChanged();
    void diffSearchChanged();
    void diffHidesContextChanged();

private:
    void setTab(Tab tab)
    {
        m_context.tab = tab;
        emit tabChanged();
    }
    // The parts' signals are the model's.
    void forwardSignals();
    Async::SharedTask<void> tabLoad(Tab tab);
    // What the visible panel's tab shows, read again where it is stale.
    Async::SharedTask<void> refreshVisible();

    // Declared in the order they are made: each part knows only those above it.
    GitContext m_context;
    GitActionRunner m_runner;
    GitTreeWatch m_treeWatch;
    GitChangesController m_changesController;
    GitBranchesController m_branchesController;
    GitCommitComposer m_composer;
    GitFileActions m_fileActions;
    GitConflictController m_conflictController;
    GitDiffController m_diffController;
};
