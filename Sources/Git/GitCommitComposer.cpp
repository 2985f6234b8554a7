/*
 * Carries out the commit area's actions: it builds a message from two text fields and runs commit,
 * amend, push and pull on the repository through the shared runner. A commit reads git's state
 * afresh, compares it with the list the user saw, stages if asked, commits, and only then clears
 * the fields. The changes controller supplies the shown list and the sync state, and is told to
 * forget its activity after a commit or a pull. Work resumes after each wait only once the owner
 * is known to be alive.
 */
#include "Git/GitCommitComposer.h"

#include "Git/GitChangesController.h"
#include "Git/GitError.h"
#include "Platform/UserDefaults.h"
#include "L10n.h"

namespace GitCommitShown {
namespace {

// The files a commit takes that the list did not show: with auto-stage every change it stages,
// else the staged ones; a path the list showed in another section of the same kind counts as shown.
QStringList notShown(const GitChanges &read, const GitChanges &shown, bool autoStage)
{
    // Comparing addresses picks out the staged list without a second loop. Both sides of the
    // comparison go through this one lambda, so the lists that count are the same for each.
    const auto paths = [autoStage](const GitChanges &changes) {
        QStringList all;
        for (const QList<GitFile> *files : {&changes.conflicts, &changes.staged, &changes.unstaged, &changes.untracked})
            if (autoStage || files == &changes.staged)
                for (const GitFile &file : *files)
                    all << file.path;
        return all;
    };
    const QStringList listed = paths(shown);
    QStringList unseen;
    // A file can be staged and also have unstaged edits, so its path may turn up twice and is
    // reported once. With auto-stage, if git now has a staged and b unstaged while the list showed
    // a as unstaged, only b is returned.
    for (const QString &path : paths(read))
        if (!listed.contains(path) && !unseen.contains(path))
            unseen << path;
    return unseen;
}

}
}

QString GitCommitComposer::autoStageKey()
{
    return QStringLiteral("quib.git.autoStageBeforeCommit");
}

GitCommitComposer::GitCommitComposer(GitContext &context, GitActionRunner &runner, GitChangesController &changes,
                                     UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_runner(runner)
    , m_changes(changes)
    , m_defaults(defaults)
{
    // Set directly, not through setAutoStage(), so that construction stores nothing and sends no
    // signal. With no stored value auto-staging is on.
    m_autoStage = m_defaults.boolValue(autoStageKey()).value_or(true);
}

void GitCommitComposer::setSummary(QString summary)
{
    assign(m_summary, std::move(summary), &GitCommitComposer::summaryChanged);
}

void GitCommitComposer::setDetails(QString details)
{
    assign(m_details, std::move(details), &GitCommitComposer::detailsChanged);
}

void GitCommitComposer::setShowsDetails(bool shows)
{
    assign(m_showsDetails, shows, &GitCommitComposer::showsDetailsChanged);
}

void GitCommitComposer::setAutoStage(bool autoStage)
{
    assign(m_autoStage, autoStage, &GitCommitComposer::autoStageChanged);
    m_defaults.set(autoStageKey(), autoStage);
}

// A cheap test on the state already loaded; commit() reads git again and can still refuse. With
// auto-stage on, a lone conflicted file is enough to pass here, yet commit() then asks for it to
// be resolved first.
bool GitCommitComposer::canCommit() const
{
    if (m_runner.busy() || m_summary.trimmed().isEmpty())
        return false;
    // A commit concludes a merge, also one whose result is what HEAD already holds.
    if (m_changes.sync().operation == GitSync::Operation::merge)
        return true;
    if (m_autoStage)
        return GitChangesController::changedFileCount(m_changes.changes()) > 0;
    return !m_changes.changes().staged.isEmpty();
}

// The summary decides: details without a summary give an empty message, which commit() refuses and
// amend() takes as keeping the old one. A summary " Fix " with details "why" becomes "Fix", an
// empty line, then "why", the form in which git tells subject from body.
QString GitCommitComposer::message() const
{
    const QString summary = m_summary.trimmed();
    const QString details = m_details.trimmed();
    if (details.isEmpty() || summary.isEmpty())
        return summary;
    return summary + QStringLiteral("\n\n") + details;
}

void GitCommitComposer::clearMessage()
{
    setSummary({});
    setDetails({});
    setShowsDetails(false);
}

// The outer coroutine checks the message and waits; the body handed to the runner does the git
// work and returns the text to report with its success flag. The flag for a commit under way is
// raised in the body and lowered in the outer part, so both ends must stay paired.
Async::SharedTask<bool> GitCommitComposer::commit()
{
    return Async::launch(this, [this](Async::Guard guard) -> QCoro::Task<bool> {
        if (!m_runner.ready())
            co_return false;
        // The text is fixed here and copied into the body, so typing while git runs doesn't alter
        // this commit's message.
        const QString text = message();
        if (text.isEmpty()) {
            m_context.toast(L10n::t("Enter a commit message", L10n::locale()), false);
            co_return false;
        }
        GitActionRunner::Body body = [this, text](GitRepository repository, Async::Guard running) -> QCoro::Task<Outcome> {
            setCommitting(true);
            // The error is kept rather than handled in the catch block, so that success and
            // failure pass the same owner check before members are touched.
            std::exception_ptr error;
            try {
                const GitRepository::InProgress progress = co_await repository.inProgress();
                // Read from git now, since the shown list may be older; the difference between the
                // two is what gets refused below.
                GitChanges changes = co_await repository.changes();
                if (!running.ownerAlive())
                    co_return Outcome({}, false);
                // A commit of its own would go in among the rebased ones and leave the rebase
                // stopped; git's own commands go on with it.
                if (progress.operation == GitSync::Operation::rebase)
                    throw GitError(L10n::t("A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.",
                                           L10n::locale()));
                // The commit takes only what the list showed: changes it has not shown yet (a file
                // a terminal wrote, where no watch sees it) wait for the reload after this. Said
                // after a refusal of unresolved conflicts, before anything is staged.
                const QStringList unseen = GitCommitShown::notShown(changes, m_changes.changes(), m_autoStage);
                // Throws instead of returning, so that the refusal reaches the user by the same
                // way as a failure of git itself.
                const auto refuseUnseen = [&unseen] {
                    if (!unseen.isEmpty())
                        throw GitError(L10n::t("The list did not show %1 yet. Look the changes over, then commit again.",
                                               L10n::locale(), {Git::listedNames(unseen)}));
                };
                // A merge may be committed with nothing staged, because the commit still records
                // the second parent.
                const bool merging = progress.operation == GitSync::Operation::merge;
                // When everything is staged already, this block is skipped and no toast about
                // auto-staging appears.
                if (m_autoStage
                    && (!changes.unstaged.isEmpty() || !changes.untracked.isEmpty() || !changes.conflicts.isEmpty())) {
                    // Staging a file git lists as unmerged marks it resolved as it stands: with
                    // its markers, or as our side of a binary file. Only the user resolves one.
                    if (!changes.conflicts.isEmpty()) {
                        // All conflicted paths are gathered before the throw, so one message names
                        // every file left to resolve.
                        QStringList unmerged;
                        for (const GitFile &file : changes.conflicts)
                            unmerged << file.path;
                        throw GitError(L10n::t("Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.",
                                               L10n::locale(), {unmerged.join(QStringLiteral(", "))}));
                    }
                    refuseUnseen();
                    co_await repository.stageAll();
                    // Staging has moved files between the lists, so the check for an empty staged
                    // list needs a new read; the earlier copy would still show them as unstaged.
                    changes = co_await repository.changes();
                    if (!running.ownerAlive())
                        co_return Outcome({}, false);
                    m_context.toast(L10n::t("Auto-staged all changes", L10n::locale()), true);
                }
                // Covers the commits that staged nothing here. After auto-staging it can't throw,
                // because the unseen paths were worked out once, before staging, and have already
                // passed.
                refuseUnseen();
                if (changes.staged.isEmpty() && !merging)
                    throw GitError(m_autoStage ? L10n::t("No staged changes after auto-stage", L10n::locale())
                                               : L10n::t("No staged changes", L10n::locale()));
                co_await repository.commit(text);
            } catch (...) {
                error = std::current_exception();
            }
            if (!running.ownerAlive())
                co_return Outcome({}, false);
            if (error)
                co_return Outcome(Git::describe(error, L10n::t("Commit failed", L10n::locale())), false);
            // Reached only on success, so a refused or failed commit leaves the message in the
            // fields for another try.
            clearMessage();
            // The heat map gains the new commit on the next load while the panel shows.
            m_changes.forgetActivity();
            co_return Outcome(L10n::t("Changes committed", L10n::locale()), true);
        };
        const Async::SharedTask<bool> committed = m_runner.start(std::move(body));
        const bool succeeded = co_await committed;
        if (!guard.ownerAlive())
            co_return false;
        // Comes after the runner's task has ended, whatever its result, so a failed commit doesn't
        // leave the flag raised.
        setCommitting(false);
        co_return succeeded;
    });
}

// Asks first, and hands the user's answer on to the runner with the operation. The fields are read
// after the dialog closes and cleared only if the amend succeeds.
void GitCommitComposer::amend()
{
    if (!m_runner.ready())
        return;
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(
        L10n::t("Amend the last commit?", L10n::locale()),
        L10n::t("What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.",
                L10n::locale()),
        L10n::t("Amend", L10n::locale()));
    if (!answer)
        return;
    const QString text = message();
    // No value keeps the last commit's message. Details typed without a summary also end up here
    // as no value, since message() is empty for them.
    const std::optional<QString> replacement = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    Async::launch(this, [this, replacement, answer](Async::Guard guard) -> QCoro::Task<void> {
        auto operation = [replacement](const GitRepository &repository) { return repository.amend(replacement); };
        const Async::SharedTask<bool> amended = m_runner.run(L10n::t("Commit amended", L10n::locale()), L10n::t("Amend failed", L10n::locale()), std::move(operation), answer);
        const bool succeeded = co_await amended;
        if (guard.ownerAlive() && succeeded)
            clearMessage();
    });
}

Async::SharedTask<void> GitCommitComposer::push()
{
    // Copied, so the operation uses the branch and upstream of the moment of the call even if a
    // reload changes the sync state meanwhile.
    const GitSync sync = m_changes.sync();
    auto operation = [sync](const GitRepository &repository) { return repository.push(sync.branch, !sync.upstream); };
    const Async::SharedTask<bool> pushed = m_runner.run(L10n::t("Pushed to remote", L10n::locale()), L10n::t("Push failed", L10n::locale()), std::move(operation));
    // Turns the runner's bool task into one without a result; callers can wait for the push but
    // learn of its outcome only from the runner.
    return Async::launch(this, [pushed]() -> QCoro::Task<void> { co_await pushed; });
}

Async::SharedTask<void> GitCommitComposer::pull()
{
    const GitSync sync = m_changes.sync();
    // With neither a branch nor an upstream there is nothing to name as the source, so the runner
    // isn't started.
    if (!sync.branch && !sync.upstream)
        return Async::done();
    auto operation = [sync](const GitRepository &repository) { return repository.pull(sync.branch, !sync.upstream); };
    const Async::SharedTask<bool> pulled = m_runner.run(L10n::t("Pulled from remote", L10n::locale()), L10n::t("Pull failed", L10n::locale()), std::move(operation));
    // The result is not looked at: the activity is forgotten after a failed pull too, which costs
    // at most one more read.
    return Async::launch(this, [this, pulled](Async::Guard guard) -> QCoro::Task<void> {
        co_await pulled;
        if (guard.ownerAlive())
            m_changes.forgetActivity();
    });
}

#include "moc_GitCommitComposer.cpp"
