/*
 * Loads the branch and worktree lists of the open project and carries out switching, creating and
 * removing. Both lists go through loadList, which drops what it read if another project has been
 * opened meanwhile. Switching and removing run as bodies of the shared runner, may ask further
 * questions between two git calls, and hand over a reload for the list they change. createBranch
 * starts a task of its own and answers with an error text. After an await, the guard has to be
 * asked before members are used again.
 */
#include "Git/GitBranchesController.h"

#include "Git/GitActionRunner.h"
#include "Git/GitError.h"
#include "Git/GitTreeWatch.h"
#include "L10n.h"

#include <QRegularExpression>

namespace GitBranchesText {
namespace {

// Git's own words when local changes stand in the way of a checkout.
bool blocksSwitch(const QString &described)
{
    // The fragments are English and are searched for anywhere in the text, in either case: "Please
    // commit your changes or stash them before you switch branches" matches. The expression is
    // static, so it is compiled once.
    static const QRegularExpression blocker(
        QStringLiteral("commit (or stash|your changes or stash them)|stash them before you switch|"
                       "would be overwritten by checkout|untracked working tree files would be overwritten"),
        QRegularExpression::CaseInsensitiveOption);
    return blocker.match(described).hasMatch() || Git::saysChangesWouldBeOverwritten(described);
}

// What a forced worktree removal deletes, by name: the first ten files and how many more.
QString lossDetail(const QStringList &files)
{
    constexpr qsizetype named = 10;
    QString names = files.mid(0, named).join(QStringLiteral(", "));
    // Twelve files give ten names and "2 more"; exactly ten give the names alone.
    if (files.size() > named)
        names = L10n::t("%1 and %2 more", L10n::locale(), {names, files.size() - named});
    return L10n::t("Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1", L10n::locale(), {names});
}

// Spaces and tabs only: a line break in a name is left for the repository to refuse.
QString trimmedBlanks(const QString &name)
{
    // For a space, "fix" and a tab, `start` stops at 1 and `end` at 4, which leaves "fix". A name
    // of blanks alone ends with both equal and gives an empty text, which createBranch answers
    // with its own message.
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && (name.at(start) == u' ' || name.at(start) == u'\t'))
        ++start;
    while (end > start && (name.at(end - 1) == u' ' || name.at(end - 1) == u'\t'))
        --end;
    return name.mid(start, end - start);
}

}
}

GitBranchesController::GitBranchesController(GitContext &context, GitActionRunner &runner, GitTreeWatch &watch,
                                             QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_runner(runner)
    , m_watch(watch)
{
}

void GitBranchesController::setCreatingBranch(bool creating)
{
    assign(m_creatingBranch, creating, &GitBranchesController::creatingBranchChanged);
}

// Empties the two lists only; the current branch name and the list error keep their values until a
// load writes them.
void GitBranchesController::resetLists()
{
    assign(m_branches, QList<GitBranch>(), &GitBranchesController::branchesChanged);
    assign(m_worktrees, QList<GitWorktree>(), &GitBranchesController::worktreesChanged);
}

// The way both lists are loaded: `read` fetches a value from the repository, and `publish` puts it
// into the members once it is certain that the controller and the project are still the same.
// `branchList` marks the load that also settles the watch's stale flag.
template<typename T>
Async::SharedTask<void> GitBranchesController::loadList(bool branchList,
                                                        std::function<QCoro::Task<T>(const GitRepository &)> read,
                                                        std::function<void(T)> publish)
{
    return Async::launch(this, [this, branchList, read, publish](Async::Guard guard) -> QCoro::Task<void> {
        if (!m_context.project) {
            assign(m_listError, std::optional<QString>(L10n::t("No project selected", L10n::locale())),
                   &GitBranchesController::listErrorChanged);
            co_return;
        }
        // Compared again after the read, so that neither a list nor an error of the previous
        // project is shown for the new one.
        const quint64 generation = m_context.generation;
        const GitRepository repository = m_context.repositoryAt(m_context.workTree());
        if (branchList) {
            m_watch.noteFileChanges();
            // Cleared before the read rather than after it, so a mark set while git is still
            // running is not wiped out by this load.
            m_watch.setListStale(false);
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
            assign(m_listError, std::optional<QString>(GitContext::errorText(failure)),
                   &GitBranchesController::listErrorChanged);
            co_return;
        }
        publish(std::move(*result));
        // Both lists share this error, so a successful load of either one clears it.
        assign(m_listError, std::optional<QString>(), &GitBranchesController::listErrorChanged);
    });
}

Async::SharedTask<void> GitBranchesController::loadBranches()
{
    return loadList<GitBranches>(
        true, [](const GitRepository &repository) { return repository.branches(); },
        [this](GitBranches result) {
            assign(m_currentBranch, result.current, &GitBranchesController::currentBranchChanged);
            // An equal list stays in place, so a reload that found nothing new announces no change
            // from here.
            if (result.branches != m_branches)
                assign(m_branches, std::move(result.branches), &GitBranchesController::branchesChanged);
        });
}

Async::SharedTask<void> GitBranchesController::loadWorktrees()
{
    return loadList<QList<GitWorktree>>(
        false, [](const GitRepository &repository) { return repository.worktrees(); },
        [this](QList<GitWorktree> worktrees) {
            assign(m_worktrees, std::move(worktrees), &GitBranchesController::worktreesChanged);
        });
}

// One action with up to four steps: ask about commits that no branch holds, try the switch, offer
// a stash if local changes block it, then stash and try once more. `switched` is set only by a
// switch that worked. `failed` stays empty when the user declines a question, so the action then
// ends without a toast.
void GitBranchesController::switchBranch(const GitBranch &branch)
{
    // A remote branch of the same name is let through; only the local one is already checked out.
    if (!branch.isRemote && branch.name == m_currentBranch)
        return;
    GitActionRunner::Body body = [this, branch](GitRepository repository,
                                                Async::Guard guard) -> QCoro::Task<Outcome> {
        const QString fallback = L10n::t("Failed to switch branch", L10n::locale());
        // Commits made on a detached head that no branch holds would be left to the reflog.
        int unkept = 0;
        // If the count fails, `unkept` stays 0 and the switch goes on without a question.
        try {
            unkept = co_await repository.commitsOnNoBranch();
        } catch (const std::exception &) {
        }
        if (!guard.ownerAlive())
            co_return Outcome({}, false);
        bool leave = true;
        if (unkept > 0) {
            const QString detail = unkept == 1
                ? L10n::t("1 commit on the detached HEAD is on no branch: after switching to \"%1\" only git's reflog still finds it. Create a branch first to keep it.",
                          L10n::locale(), {branch.name})
                : L10n::t("%1 commits on the detached HEAD are on no branch: after switching to \"%2\" only git's reflog still finds them. Create a branch first to keep them.",
                          L10n::locale(), {unkept, branch.name});
            leave = m_context.confirm(L10n::t("Leave commits behind?", L10n::locale()), detail,
                                      L10n::t("Switch Anyway", L10n::locale()));
        }
        std::optional<QString> switched;
        std::exception_ptr failure;
        if (leave) {
            try {
                // `repository` was fixed when the action started, so a project opened during the
                // dialog does not redirect the switch.
                switched = co_await repository.switchBranch(branch);
            } catch (...) {
                // Only kept here, because C++ allows no co_await inside a handler and the steps
                // that deal with the failure have to await.
                failure = std::current_exception();
            }
            if (!guard.ownerAlive())
                co_return Outcome({}, false);
        }
        // At most one toast tells how it ended.
        QString failed;

        if (failure) {
            const QString blockedText = L10n::t("Local changes are blocking the branch switch.", L10n::locale());
            const QString described = Git::describe(failure, fallback);
            bool blocked = GitBranchesText::blocksSwitch(described);
            // Rethrown only to reach its type. A GitError may carry the panel's own sentence
            // instead of git's words, and it counts as blocked too. The comparison is with the
            // translated text, so both sides have to come from the same key.
            try {
                std::rethrow_exception(failure);
            } catch (const GitError &error) {
                blocked = blocked || error.message() == blockedText;
            } catch (...) {
            }
            // A stash cannot take what changed in a submodule: the switch would still be refused,
            // with everything else stashed away.
            QStringList submodules;
            if (blocked) {
                // A failed lookup leaves the list empty, and the stash is then offered as if no
                // submodule had changed.
                try {
                    submodules = co_await repository.changedSubmodules();
                } catch (const std::exception &) {
                }
                if (!guard.ownerAlive())
                    co_return Outcome({}, false);
            }
            // Three endings: another failure is shown as described, a changed submodule is named,
            // and otherwise the stash is offered. A no to that offer leaves `failed` empty.
            if (!blocked) {
                failed = described;
            } else if (!submodules.isEmpty()) {
                failed = L10n::t("Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.",
                                 L10n::locale(), {submodules.join(QStringLiteral(", "))});
            } else if (m_context.confirm(blockedText,
                               L10n::t("Stash them (untracked files included) and switch to \"%1\"?", L10n::locale(),
                                       {branch.name}),
                               L10n::t("Stash and Switch", L10n::locale()))) {
                // The first refusal is dealt with; from here on `failure` stands for the stash and
                // the second switch.
                failure = nullptr;
                try {
                    // The message names the target so the entry can be recognised later. The stash
                    // stays in git's list after the action, even when the second switch fails, as
                    // nothing here applies it again.
                    const std::optional<QString> message =
                        L10n::t("Auto-stash before switching to %1", L10n::locale(), {branch.name});
                    co_await repository.stash(std::nullopt, message, true);
                } catch (...) {
                    failure = std::current_exception();
                }
                if (!guard.ownerAlive())
                    co_return Outcome({}, false);
                // A failed stash stops here: the branch stays as it was.
                if (!failure) {
                    try {
                        switched = co_await repository.switchBranch(branch);
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    if (!guard.ownerAlive())
                        co_return Outcome({}, false);
                }
                if (failure)
                    failed = Git::describe(failure, fallback);
            }
        }
        // The toast names what switchBranch returned, not the name that was asked for.
        if (switched)
            co_return Outcome(L10n::t("Switched to %1", L10n::locale(), {*switched}), true);
        co_return Outcome(failed, false);
    };
    // The branches, then the changes.
    GitActionRunner::Reload reload = [this] {
        // A task of its own, since it awaits two loads in turn. Its guard belongs to the
        // controller, which may go away during the first load, and m_runner is reached through it.
        return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<void> {
            const Async::SharedTask<void> branches = loadBranches();
            co_await branches;
            if (!guard.ownerAlive())
                co_return;
            const Async::SharedTask<void> changes = m_runner.reloadChanges();
            co_await changes;
        });
    };
    m_runner.start(std::move(body), std::move(reload));
}

// Sets neither `refusal` nor `loss`, so nothing is checked ahead of the first question, and the
// second one shows only `forceQuestion` below the reason.
void GitBranchesController::deleteBranch(const GitBranch &branch)
{
    // A copy, because `remove` runs after this call has returned and `branch` may be gone by then.
    const QString name = branch.name;
    ForcedRemoval removal;
    removal.question = L10n::t("Delete branch \"%1\"?", L10n::locale(), {name});
    removal.action = L10n::t("Delete", L10n::locale());
    removal.done = L10n::t("Deleted %1", L10n::locale(), {name});
    removal.refused = L10n::t("\"%1\" is not fully merged.", L10n::locale(), {name});
    removal.forceQuestion = L10n::t("Delete it anyway?", L10n::locale());
    removal.forceAction = L10n::t("Force Delete", L10n::locale());
    removal.failure = L10n::t("Failed to delete branch", L10n::locale());
    removal.remove = [name](const GitRepository &repository, bool force) { return repository.deleteBranch(name, force); };
    removal.reloaded = GitTab::branches;
    removeOrForce(std::move(removal));
}

// Fills in both optional hooks: `refusal` can stop the removal before the first question, and
// `loss` supplies the files that the second question names.
void GitBranchesController::removeWorktree(const GitWorktree &worktree)
{
    const QString path = worktree.path;
    ForcedRemoval removal;
    removal.question = L10n::t("Remove the worktree at \"%1\"?", L10n::locale(), {path});
    removal.action = L10n::t("Remove", L10n::locale());
    removal.done = L10n::t("Worktree removed", L10n::locale());
    removal.refused = L10n::t("The worktree has local changes.", L10n::locale());
    removal.forceQuestion = L10n::t("Remove it anyway?", L10n::locale());
    removal.forceAction = L10n::t("Force Remove", L10n::locale());
    removal.failure = L10n::t("Failed to remove worktree", L10n::locale());
    removal.remove = [path](const GitRepository &repository, bool force) { return repository.removeWorktree(path, force); };
    removal.reloaded = GitTab::worktrees;
    removal.refusal = [this, path] { return m_context.repositoryAt(m_context.workTree()).worktreeRemovalRefusal(path); };
    // A forced removal deletes the worktree's changed and untracked files, not to the trash.
    removal.loss = [this, path] { return m_context.repositoryAt(path).uncommittedFiles(); };
    removeOrForce(std::move(removal));
}

// Two attempts within one action: first without force and, if that is refused, with force after a
// second question. The forced call is not made without that second yes. A no ends without a toast
// and, through the third argument of the outcome, without a reload, as the refused attempt left
// nothing to read again.
void GitBranchesController::removeOrForce(ForcedRemoval removal)
{
    // Tested ahead of the dialog, so the user is not asked about something the runner would turn
    // down.
    if (!m_runner.ready())
        return;
    if (const std::optional<QString> refused = removal.refusal ? removal.refusal() : std::nullopt) {
        m_context.toast(*refused, false);
        return;
    }
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(removal.question, QString(), removal.action);
    if (!answer)
        return;
    // The question is modal: the state may have moved on while it was open (the runner starts
    // nothing then).
    GitActionRunner::Body body = [this, removal](GitRepository repository,
                                                 Async::Guard guard) -> QCoro::Task<Outcome> {
        bool removed = false;
        std::exception_ptr refusal;
        try {
            co_await removal.remove(repository, false);
            removed = true;
        } catch (...) {
            refusal = std::current_exception();
        }
        // Covers two endings. If the owner is gone, start() returns before it reads the toast, so
        // `done` is not shown for a removal that failed.
        if (!guard.ownerAlive() || removed)
            co_return Outcome(removal.done, removed);
        QString detail = removal.forceQuestion;
        if (removal.loss) {
            QStringList lost;
            // A failed read leaves the list empty and is treated like a worktree with nothing to
            // lose.
            try {
                lost = co_await removal.loss();
            } catch (const std::exception &) {
            }
            if (!guard.ownerAlive())
                co_return Outcome({}, false);
            // With no files to name, local changes cannot be given as the reason: the refusal is
            // shown as described, and force is not offered.
            if (lost.isEmpty())
                co_return Outcome(Git::describe(refusal, removal.failure), false);
            detail = GitBranchesText::lossDetail(lost);
        }
        // The forced one is offered; its own failure is shown.
        if (!m_context.confirm(removal.refused, detail, removal.forceAction))
            co_return Outcome({}, false, false);
        std::exception_ptr failure;
        try {
            co_await removal.remove(repository, true);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            co_return Outcome(Git::describe(failure, removal.failure), false);
        co_return Outcome(removal.done, true);
    };
    // With a reload handed over, the runner does not read the changes: only the list that lost an
    // entry is loaded.
    const bool branchList = removal.reloaded == GitTab::branches;
    m_runner.start(std::move(body), [this, branchList] { return branchList ? loadBranches() : loadWorktrees(); }, answer);
}

// Answers with the sentence to show, or with nothing once the branch exists. It runs outside the
// runner, so an error goes back to the caller instead of into a toast, and the caller can keep the
// typed name for another try.
Async::SharedTask<std::optional<QString>> GitBranchesController::createBranch(const QString &name,
                                                                             const std::optional<QString> &base,
                                                                             bool checkout)
{
    return Async::launch(this, [this, name, base, checkout](Async::Guard guard) -> QCoro::Task<std::optional<QString>> {
        const std::optional<GitRepository> repository = m_context.repository();
        if (!repository)
            co_return L10n::t("No project selected", L10n::locale());
        const QString trimmed = GitBranchesText::trimmedBlanks(name);
        if (trimmed.isEmpty())
            co_return L10n::t("Enter a branch name", L10n::locale());
        std::exception_ptr failure;
        try {
            co_await repository->createBranch(trimmed, base, checkout);
        } catch (...) {
            failure = std::current_exception();
        }
        // Comes before the guard because it needs no member: the caller learns of a failure even
        // when the controller is gone.
        if (failure)
            co_return Git::describe(failure, L10n::t("Failed to create branch", L10n::locale()));
        // The branch exists, but the toast and the lists belong to a controller that is gone, so
        // there is nothing left to do.
        if (!guard.ownerAlive())
            co_return std::nullopt;
        // Reached only on success; after an error the creating state stays on.
        setCreatingBranch(false);
        m_context.toast(checkout ? L10n::t("Created and switched to %1", L10n::locale(), {trimmed})
                                 : L10n::t("Created %1", L10n::locale(), {trimmed}),
                        true);
        // Awaited before the answer, so the list and, after a checkout, the current branch name
        // have been read again when the caller continues. A failed load shows in the list error,
        // not in this answer.
        const Async::SharedTask<void> branches = loadBranches();
        co_await branches;
        co_return std::nullopt;
    });
}

#include "moc_GitBranchesController.cpp"
