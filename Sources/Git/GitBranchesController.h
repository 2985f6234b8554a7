#pragma once

#include "Git/GitActionRunner.h"
#include "Git/GitContext.h"
#include "Git/GitRecords.h"
#include "Platform/SharedTask.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class GitTreeWatch;

// The Branches and Worktrees tabs of the git model: their lists, and switching, creating and
// deleting branches and removing worktrees. The branch list is the one that file changes mark
// stale. Main thread.
class GitBranchesController : public QObject
{
    Q_OBJECT
public:
    GitBranchesController(GitContext &context, GitActionRunner &runner, GitTreeWatch &watch,
                          QObject *parent = nullptr);

    const QString &currentBranch() const { return m_currentBranch; }
    const QList<GitBranch> &branches() const { return m_branches; }
    const QList<GitWorktree> &worktrees() const { return m_worktrees; }
    const std::optional<QString> &listError() const { return m_listError; }
    bool creatingBranch() const { return m_creatingBranch; }
    void setCreatingBranch(bool creating);
    // The lists of the old project go.
    void resetLists();

    Async::SharedTask<void> loadBranches();
    Async::SharedTask<void> loadWorktrees();

    void switchBranch(const GitBranch &branch);
    void deleteBranch(const GitBranch &branch);
    void removeWorktree(const GitWorktree &worktree);
    // The error text for the form, none on success.
    Async::SharedTask<std::optional<QString>> createBranch(const QString &name, const std::optional<QString> &base,
                                                          bool checkout);

signals:
    void currentBranchChanged();
    void branchesChanged();
    void worktreesChanged();
    void listErrorChanged();
    void creatingBranchChanged();

private:
    using Outcome = GitActionRunner::Outcome;
    template<typename T>
    void assign(T &member, T value, void (GitBranchesController::*changed)())
    {
        Git::assign(*this, member, std::move(value), changed);
    }
    // Reads a tab's list with `read` and hands it to `publish`, or shows why it failed.
    template<typename T>
    Async::SharedTask<void> loadList(bool branchList, std::function<QCoro::Task<T>(const GitRepository &)> read,
                                     std::function<void(T)> publish);

    // A removal that git may refuse (a branch not merged, a worktree with changes): asked
    // first, then offered again by force once refused; the outcome is toasted and the list read
    // again.
    struct ForcedRemoval
    {
        ForcedRemoval() {}
        QString question;
        QString action;
        QString done;
        QString refused;
        QString forceQuestion;
        QString forceAction;
        QString failure;
        std::function<QCoro::Task<void>(const GitRepository &repository, bool force)> remove;
        GitTab reloaded = GitTab::branches;
        // What refuses the removal before git is asked; none when nothing does. Checked before
        // the first question, which is then not asked.
        std::function<std::optional<QString>()> refusal;
        // The files a forced removal deletes; with none, the first refusal was about something
        // force does not overcome and is shown instead of the second question. Unset: force is
        // offered whatever the refusal, with `forceQuestion` as its detail.
        std::function<QCoro::Task<QStringList>()> loss;
    };
    void removeOrForce(ForcedRemoval removal);

    GitContext &m_context;
    GitActionRunner &m_runner;
    GitTreeWatch &m_watch;

    QString m_currentBranch;
    QList<GitBranch> m_branches;
    QList<GitWorktree> m_worktrees;
    std::optional<QString> m_listError;
    bool m_creatingBranch = false;
};
