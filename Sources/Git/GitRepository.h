#pragma once

#include "Git/GitRecords.h"
#include "Git/GitRepositoryDiffs.h"
#include "Platform/Cancellation.h"
#include "Support/Subprocess.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

class GitRepositoryProbe;

// One working tree, by its root folder. Every read and write of the repository is a method
// here and runs git through the one private runner: no shell, the root as working directory,
// the unsafe arguments refused. The value holds nothing else; make one per load or action.
//
// The methods are coroutines that may run from any thread with an event loop; each copies
// what it needs before its first suspension, so the value may go before the task ends.
// Failures: GitError for what the layer decides itself, SubprocessError for a failed run.
class GitRepository
{
public:
    // Once `stop` is cancelled, this value and its copies start no git any more (the call
    // throws Async::Cancelled) and a read under way is ended; a change under way finishes.
    explicit GitRepository(QString root, Async::CancellationToken stop = {});

    const QString &root() const { return m_root; }

    // The bytes of a regular file of at most `limit` bytes (no link, folder or device); absent
    // otherwise. Blocking: call it off the UI thread.
    static std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit);

    // Where the repository of the root keeps its files: the working tree's top, this working
    // tree's git folder and the folder shared by all its worktrees (refs, packed refs).
    struct Locations
    {
        QString workTree;
        QString gitFolder;
        QString commonFolder;
    };
    // Throws when the root is in no repository.
    QCoro::Task<Locations> locations() const;

    // Working tree. changes() throws only when this is no repository or the status listing
    // fails; sync() never throws. Without `withGraph` the listed commits keep "*" as their graph
    // and the history is not walked for it (see commitGraph()). A `fingerprint` given receives
    // treeFingerprint() of the status this read listed; it must outlive the task.
    QCoro::Task<GitChanges> changes(bool withGraph = true, QByteArray *fingerprint = nullptr) const;
    // The working tree and index as `git status` lists them, with the size, times, inode and
    // mode of each file listed: equal as long as nothing a changes read shows has changed but
    // the refs and HEAD. One status run; throws when it fails.
    QCoro::Task<QByteArray> treeFingerprint() const;
    QCoro::Task<GitSync> sync() const;
    // What git is in the middle of in this working tree, as sync() reads it; never throws.
    struct InProgress
    {
        std::optional<GitSync::Operation> operation;
        std::optional<QString> branch;
    };
    QCoro::Task<InProgress> inProgress() const;

    // History, branches, stashes, worktrees.
    QCoro::Task<QList<GitStash>> stashes() const;
    // One entry per day, oldest first, ending with `today` in the user's calendar; empty on failure.
    QCoro::Task<QList<GitActivityDay>> activity(int days, QDate today = QDate::currentDate()) const;
    QCoro::Task<GitBranches> branches() const;
    QCoro::Task<QList<GitWorktree>> worktrees() const;
    // The graph text git draws before each of the newest commits of every ref, by full hash;
    // empty when that read fails. It walks the whole history of a repository without a
    // commit-graph file: read it again only when refs() changed.
    QCoro::Task<QHash<QString, QString>> commitGraph() const;
    // Every ref and HEAD with the commit it names, as one text that changes whenever one of them
    // moves; empty for a repository without commits. Throws when git fails.
    QCoro::Task<QString> refs() const;

    // Writes.
    QCoro::Task<void> stage(QString path) const;
    // A staged rename is unstaged with its former path: both sides go back together.
    QCoro::Task<void> unstage(QString path, std::optional<QString> renamedFrom = std::nullopt) const;
    // An untracked file goes to the desktop trash; the others are checked out again. A staged
    // file the last commit does not hold leaves the index and goes to the trash; for a rename,
    // `renamedFrom` is checked out again with it.
    QCoro::Task<void> discard(QString path, GitFile::Section section,
                              std::optional<QString> renamedFrom = std::nullopt) const;
    QCoro::Task<void> stash(std::optional<QString> path, std::optional<QString> message, bool includeUntracked) const;
    QCoro::Task<void> stageAll() const;
    QCoro::Task<void> unstageAll() const;
    // Checks out every tracked file again and moves every untracked one to the desktop trash.
    QCoro::Task<void> discardAllUnstaged() const;
    QCoro::Task<void> undoLastCommit() const;
    QCoro::Task<void> revert(QString hash) const;
    // Whether the stash left conflicts.
    QCoro::Task<bool> applyStash(QString reference, bool pop) const;
    QCoro::Task<void> dropStash(QString reference) const;
    // Refuses when nothing is staged, unless it concludes a merge under way.
    QCoro::Task<void> commit(QString message) const;
    QCoro::Task<void> amend(std::optional<QString> message) const;
    QCoro::Task<void> fetch() const;
    // The fetch nobody asked for (the panel's automatic one): over the network transports only,
    // with the user's own ssh and credential helpers, no hook, file-system monitor, submodule,
    // maintenance or prompt. What kept it from fetching comes back: the transport it does not
    // take (a command, a local path or a program the repository's URL names), or the setting of
    // the repository's own configuration that would have had ssh or git:// run its program.
    QCoro::Task<std::optional<QString>> backgroundFetch() const;
    // The remote and branch are named only for a first pull or push of a branch without upstream.
    QCoro::Task<void> pull(std::optional<QString> branch, bool noUpstream) const;
    QCoro::Task<void> push(std::optional<QString> branch, bool setUpstream) const;
    // The local branch now current; a remote one is checked out as a tracking local branch.
    QCoro::Task<QString> switchBranch(GitBranch branch) const;
    // On a detached head, how many of its commits no branch, tag or remote branch holds: what
    // a switch would leave to the reflog alone. 0 on a branch.
    QCoro::Task<int> commitsOnNoBranch() const;
    // The submodules whose checkout or files have changed: what a stash cannot take away.
    QCoro::Task<QStringList> changedSubmodules() const;
    QCoro::Task<void> deleteBranch(QString name, bool force) const;
    QCoro::Task<void> createBranch(QString name, std::optional<QString> base, bool checkout) const;
    QCoro::Task<void> removeWorktree(QString path, bool force) const;
    // Why removeWorktree() refuses `path` before git runs (outside the home folder, or this
    // working tree itself); none when git is asked. Blocking: it resolves links.
    std::optional<QString> worktreeRemovalRefusal(const QString &path) const;
    // Every file the working tree's status lists (changed, staged, untracked, in conflict): what
    // a forced removal of this working tree deletes.
    QCoro::Task<QStringList> uncommittedFiles() const;

    // Diffs, hunks and conflicts. Every path is checked as a project file before git runs.
    using DiffContent = GitDiffContent;
    using CommitDetails = GitCommitDetails;
    // The diff of one listed file; an untracked one is read and shown as all added.
    QCoro::Task<DiffContent> diff(QString path, GitFile::Section section) const;
    // The image before and after the change the section lists.
    QCoro::Task<GitImageVersions> imageDiff(QString path, GitFile::Section section) const;
    // The commit's details and its patch, by full or abbreviated hexadecimal hash.
    QCoro::Task<std::pair<CommitDetails, QString>> commitDiff(QString hash) const;
    QCoro::Task<QString> stashDiff(QString reference) const;
    // Stages ("stage"), unstages ("unstage") or discards ("discard") one hunk's patch.
    QCoro::Task<void> apply(QString hunk, QString action, GitFile::Section section, QString path) const;
    QCoro::Task<GitConflictVersions> conflict(QString path) const;
    // Writes the resolved text atomically (never a cut-short file) and stages it.
    QCoro::Task<void> resolveConflict(QString path, QString text) const;
    // The same with the exact bytes to write, text or not.
    QCoro::Task<void> resolveConflictWith(QString path, QByteArray content) const;
    // Resolves the conflict as the side that deleted the file: gone from the index and the tree.
    QCoro::Task<void> resolveConflictByRemoving(QString path) const;

private:
    friend class GitRepositoryProbe;
    // The editor's base-text read runs git itself, under the same rules as every read.
    friend struct LineChanges;

    // What a run may do to the repository, which decides the guards it runs under.
    enum class Access {
        // Reads git's database and refs only: the project's configuration may start no
        // program (no fsmonitor, hooks, pager or signature check), nothing takes a lock and
        // git may use no transport at all, so an object a partial clone lacks is never fetched
        // (the read fails with "not available locally") and no remote helper starts.
        read,
        // A read that also looks at the files of the working tree (status, a diff against it),
        // never at those of a submodule: the runner puts "--ignore-submodules=dirty" after the
        // command, so git starts nothing inside one, whatever its layout or configuration. In
        // addition every filter driver of the repository's configuration is switched off.
        readWorkTree,
        // A change the user asked for: the project's configuration applies as it stands.
        write,
        // A change nobody asked for (the automatic fetch): as a write, but no hook or
        // file-system monitor runs, nothing asks for a password and the transports, ssh and
        // configuration are the caller's (backgroundFetch's).
        background,
    };

    static constexpr qint64 mebibyte = 1'048'576;

    // The runner. Refuses "--upload-pack", "--receive-pack", "--exec" and their abbreviations
    // (an argument right after "-m" is a message and not looked at) before anything starts.
    // Cancelling `cancellation` stops the child. `environment` is set over the runner's own.
    QCoro::Task<Subprocess::Output> git(QStringList arguments, Access access,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                        qint64 maxBytes = mebibyte,
                                        std::optional<QByteArray> input = std::nullopt,
                                        Async::CancellationToken cancellation = {},
                                        QMap<QString, QString> environment = {}) const;
    // The configuration a read runs under, in GIT_CONFIG_PARAMETERS form.
    QCoro::Task<QString> readConfiguration(Access access) const;

    // A commit failure as one line.
    static QString commitError(const std::exception_ptr &error, const QString &fallback);
    // "-m" and the trimmed message, or "-m" subject "-m" body when it holds a blank line.
    static QStringList messageArguments(const QString &message);
    // The argument that makes git start another program, if any.
    static std::optional<QString> unsafeArgument(const QStringList &arguments);

    // A change the user asked for, whose failure comes back as one GitError: the telling line of
    // what git printed, else `fallback`.
    QCoro::Task<void> change(QStringList arguments, QString fallback,
                             std::chrono::milliseconds timeout = std::chrono::seconds(10),
                             qint64 maxBytes = mebibyte) const;
    // The remote a fetch or pull (or a push) talks to, `named` or as git picks it, for a sentence:
    // its name in quotes and where it is, without the user name or password an address may hold.
    QCoro::Task<QString> remoteOf(bool push, std::optional<QString> named) const;
    // Throws a GitError with git's reason when the root is in no working tree.
    QCoro::Task<void> checkWorkTree() const;
    // Whether the index (or, with `orHead`, the last commit) holds `path` as a submodule.
    QCoro::Task<bool> isSubmodule(QString path, bool orHead) const;
    // Whether the last commit holds `path`; false before the first commit.
    QCoro::Task<bool> isInHead(QString path) const;

    void countUntrackedLines(QList<GitFile> &files) const;

    QString m_root;
    Async::CancellationToken m_stop;
    QString m_tool = QStringLiteral("git"); // only tests point it elsewhere
};
