/*
 * Shows a conflicted file's versions in the resolver and writes the merged text back through git.
 * Opening publishes the path first and the texts once git has answered; resolving accepts only a
 * state whose texts have arrived. Both wait in a coroutine and ask the guard before touching the
 * model again.
 */
#include "Git/GitError.h"
#include "Git/GitModel.h"
#include "L10n.h"

void GitModel::openConflict(const GitFile &file)
{
    ConflictState state;
    state.path = file.path;
    // Set before the project check, so without a project the resolver still shows the path.
    setConflict(state);
    if (!m_project)
        return;
    Async::launch(this, [this, repository = GitRepository(workTree()), path = file.path](Async::Guard guard) -> QCoro::Task<void> {
        GitConflictVersions versions;
        std::exception_ptr failure;
        try {
            versions = co_await repository.conflict(path);
        } catch (...) {
            // Kept instead of reported here, so that the guard is asked before the toast uses the
            // model.
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        if (failure) {
            // A failed load closes the resolver, whichever file it shows by now.
            setConflict(std::nullopt);
            showToast(errorText(failure), false);
            co_return;
        }
        // The resolver may have been closed or moved to another file meanwhile; a late answer for
        // a.txt must not replace b.txt.
        if (!m_conflict || m_conflict->path != path)
            co_return;
        ConflictState loaded;
        loaded.path = path;
        loaded.base = versions.base;
        loaded.ours = versions.ours;
        loaded.theirs = versions.theirs;
        // Editing starts from the first non-empty text: with current and ours empty, theirs is
        // used.
        loaded.resolved = !versions.current.isEmpty() ? versions.current
                          : !versions.ours.isEmpty()  ? versions.ours
                                                      : versions.theirs;
        loaded.loaded = true;
        setConflict(std::move(loaded));
    });
}

void GitModel::resolveConflict()
{
    // Without the loaded check, a resolve during loading could write a text that was never filled
    // in.
    if (m_busy || !m_conflict || !m_conflict->loaded)
        return;
    const std::optional<GitRepository> repository = this->repository();
    if (!repository)
        return;
    setBusy(true);
    // The text of this moment is written; edits made while git runs are not.
    Async::launch(this, [this, repository = *repository, path = m_conflict->path,
                         text = m_conflict->resolved](Async::Guard guard) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await repository.resolveConflict(path, text);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        if (failure) {
            // The resolver stays open with the user's text.
            showToast(Git::describe(failure, L10n::t("Failed to resolve conflict", L10n::locale())), false);
        } else {
            setConflict(std::nullopt);
            showToast(L10n::t("Conflict resolved and staged", L10n::locale()), true);
        }
        // Released after success and failure alike, before the reload, which is forced because a
        // load already running may have read the state before the resolve.
        setBusy(false);
        const Async::SharedTask<void> changes = loadChanges(true);
        co_await changes;
    });
}
