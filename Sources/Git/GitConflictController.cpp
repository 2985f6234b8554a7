/*
 * Opens a conflicted file for resolving and writes the result back. Opening publishes a state
 * holding just the path, then loads the versions in the background and replaces it with a filled
 * one, provided the same file is still shown. Resolving takes the bytes out of that state, asks
 * again if markers remain, and lets the runner write and stage them or remove the file. The single
 * optional state is shared by both halves: having a value means the resolver is open, and none
 * means closed.
 */
#include "Git/GitConflictController.h"

#include "Git/GitError.h"
#include "L10n.h"

GitConflictController::GitConflictController(GitContext &context, GitActionRunner &runner, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_runner(runner)
{
}

void GitConflictController::setConflict(std::optional<GitConflictState> conflict)
{
    Git::assign(*this, m_conflict, std::move(conflict), &GitConflictController::conflictChanged);
}

// The state set first has its loaded flag off, so the resolver can open at once while
// resolveConflict() still refuses to act. Without a project it stays that way, as there is no
// repository to read from.
void GitConflictController::openConflict(const GitFile &file)
{
    GitConflictState state;
    state.path = file.path;
    setConflict(state);
    if (!m_context.project)
        return;
    // The repository and path are captured by value, so the load keeps to this project and file
    // even if the context or the caller's record changes while it runs.
    Async::launch(this, [this, repository = m_context.repositoryAt(m_context.workTree()), path = file.path](Async::Guard guard) -> QCoro::Task<void> {
        GitConflictVersions versions;
        std::exception_ptr failure;
        try {
            versions = co_await repository.conflict(path);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        if (failure) {
            // A failed load closes the resolver, whichever file it shows by now.
            setConflict(std::nullopt);
            m_context.toast(GitContext::errorText(failure), false);
            co_return;
        }
        // The user may have closed the resolver or opened another file during the load; late
        // versions must not replace what is shown now.
        if (!m_conflict || m_conflict->path != path)
            co_return;
        GitConflictState loaded;
        loaded.path = path;
        loaded.binary = versions.binary;
        loaded.baseBytes = versions.baseBytes;
        loaded.oursBytes = versions.oursBytes;
        loaded.theirsBytes = versions.theirsBytes;
        loaded.currentBytes = versions.currentBytes;
        if (versions.binary) {
            // Shown as notices; only a whole version can be used, byte for byte.
            const auto notice = [](const std::optional<QByteArray> &bytes) {
                return bytes ? L10n::t("Binary file (%1 bytes)", L10n::locale(), {bytes->size()})
                             : L10n::t("(Does not exist in this version)", L10n::locale());
            };
            loaded.base = notice(versions.baseBytes);
            loaded.ours = notice(versions.oursBytes);
            loaded.theirs = notice(versions.theirsBytes);
            loaded.current = notice(versions.currentBytes);
        } else {
            loaded.base = versions.base;
            loaded.ours = versions.ours;
            loaded.theirs = versions.theirs;
            loaded.current = versions.current;
        }
        // The working file when it holds something, else ours, else theirs.
        const auto filled = [](const std::optional<QByteArray> &bytes) { return bytes && !bytes->isEmpty(); };
        // A missing file and an empty one are treated alike. With an empty working file, no bytes
        // for ours and "x" for theirs, theirs is chosen; when all three are empty or missing it is
        // theirs as well. If the working file has content, the choice stays none.
        if (!filled(versions.currentBytes))
            loaded.chosen = filled(versions.oursBytes) ? GitConflictState::Version::ours : GitConflictState::Version::theirs;
        // Must follow the choice: resolvedBytes() compares this text with that of the chosen
        // version to tell whether anything was edited.
        loaded.resolved = !loaded.chosen                                ? loaded.current
                          : loaded.chosen == GitConflictState::Version::ours ? loaded.ours
                                                                          : loaded.theirs;
        loaded.loaded = true;
        setConflict(std::move(loaded));
    });
}

void GitConflictController::resolveConflict()
{
    // The loaded flag matters: before the versions arrive no bytes are held and the texts are
    // empty, so resolvedBytes() would give none and the file would be removed.
    if (!m_runner.ready() || !m_conflict || !m_conflict->loaded)
        return;
    // The text of this moment is written; edits made while git runs are not.
    const QString path = m_conflict->path;
    const std::optional<QByteArray> content = m_conflict->resolvedBytes();
    // Staged, git's markers would count as the resolution and go into the next commit.
    std::optional<GitActionRunner::Answer> answer;
    // Only text that will be written is searched. A removal has no content, and a binary file is
    // written as one whole version, so neither brings up the question.
    if (const std::optional<qsizetype> line =
            content && !m_conflict->binary ? GitConflictState::markerLine(*content) : std::nullopt) {
        answer = m_runner.confirm(
            L10n::t("Mark \"%1\" resolved with conflict markers in it?", L10n::locale(), {path}),
            L10n::t("From line %1 the text still holds git's conflict markers (<<<<<<<, ======= and >>>>>>>). Marked resolved, they are staged as they stand and go into the next commit.",
                    L10n::locale(), {*line}),
            L10n::t("Mark Resolved", L10n::locale()));
        if (!answer)
            return;
    }
    // The body owns copies of the path and bytes, so it doesn't depend on the resolver's state
    // while git runs. No content means the resolution is to remove the file.
    m_runner.start([this, path, content](GitRepository repository, Async::Guard guard) -> QCoro::Task<Outcome> {
        std::exception_ptr failure;
        try {
            if (content)
                co_await repository.resolveConflictWith(path, *content);
            else
                co_await repository.resolveConflictByRemoving(path);
        } catch (...) {
            failure = std::current_exception();
        }
        // The resolver stays open with the user's text.
        if (failure)
            co_return Outcome(Git::describe(failure, L10n::t("Failed to resolve conflict", L10n::locale())), false);
        // The owner is checked only here, since the failure branch above touches nothing but local
        // values.
        if (guard.ownerAlive())
            setConflict(std::nullopt);
        co_return Outcome(L10n::t("Conflict resolved and staged", L10n::locale()), true);
    }, {}, answer);
}

#include "moc_GitConflictController.cpp"
