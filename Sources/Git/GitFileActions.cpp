/*
 * Turns requests on files, stashes and commits into runs of one repository method, each handed to
 * the runner with a sentence for success and one for failure. Requests that ask first keep one
 * order: give up while the runner is busy, ask, give up without an answer, copy the values needed,
 * then pass the answer on with the action. The lambdas hold copies of paths and references, so
 * they do not depend on the row that started them. Opening and revealing a file skip the runner:
 * they check the path and go straight to the context.
 */
#include "Git/GitFileActions.h"

#include "Files/ProjectPaths.h"
#include "Git/GitChangesController.h"
#include "Git/GitContext.h"
#include "Git/GitError.h"
#include "L10n.h"
#include "Platform/RawNames.h"

#include <algorithm>

namespace GitFileActionsPaths {
namespace {

// The project folder and a relative path as one path, without resolving anything.
QString joined(const QString &project, const QString &path)
{
    // Trailing slashes are cut so that one slash parts folder and path: "/home/app//" and
    // "src/a.cpp" give "/home/app/src/a.cpp".
    QString folder = project;
    // The size test keeps the root folder whole: "/" stays "/", and "etc" joined to it gives
    // "/etc", not "//etc".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder.endsWith(u'/') ? folder + path : folder + u'/' + path;
}

}
}

// Keeps references to all three, so they must outlive this object.
GitFileActions::GitFileActions(GitContext &context, GitActionRunner &runner, const GitChangesController &changes)
    : m_context(context)
    , m_runner(runner)
    , m_changes(changes)
{
}

void GitFileActions::stage(const GitFile &file)
{
    // The lambda takes its own copy of the path: `file` is the caller's object and may be gone
    // when the runner calls the lambda.
    const QString path = file.path;
    m_runner.runAction(L10n::t("File staged", L10n::locale()), L10n::t("Failed to stage file", L10n::locale()),
              [path](const GitRepository &repository) { return repository.stage(path); });
}

void GitFileActions::unstage(const GitFile &file)
{
    const QString path = file.path;
    // A copy's source is no part of the row's change: only a rename's goes back with it.
    const std::optional<QString> renamedFrom =
        file.status == QLatin1String("R") ? file.oldPath : std::nullopt;
    // A renamed row passes both names: status R from a.txt to b.txt unstages b.txt together with
    // a.txt. With status M or C the second name is empty and b.txt is unstaged alone.
    m_runner.runAction(L10n::t("File unstaged", L10n::locale()), L10n::t("Failed to unstage file", L10n::locale()),
              [path, renamedFrom](const GitRepository &repository) { return repository.unstage(path, renamedFrom); });
}

void GitFileActions::discard(GitFile file)
{
    // Tested before the question, so the user is not asked to confirm something that would not be
    // started.
    if (m_runner.busy())
        return;
    // The section picks the wording: an untracked file has no committed state to go back to, so
    // the question offers the Trash instead of a discard.
    const bool untracked = file.section == GitFile::Section::untracked;
    // A staged row goes back to the last commit: its unstaged edits are lost with it.
    const bool alsoUnstaged = file.section == GitFile::Section::staged &&
        std::any_of(m_changes.changes().unstaged.cbegin(), m_changes.changes().unstaged.cend(),
                    [&file](const GitFile &other) { return other.path == file.path; });
    // A file the last commit does not hold goes back to not being there: to the trash.
    const bool staged = file.section == GitFile::Section::staged;
    // A staged R row without an old path does not count as renamed: it keeps the plain warning and
    // passes no old name to the repository.
    const bool renamed = staged && file.status == QLatin1String("R") && file.oldPath;
    // A copy is treated like an added file: its own path is new since the last commit, and its
    // source stays as it is.
    const bool added = staged && (file.status == QLatin1String("A") || file.status == QLatin1String("C"));
    // The later cases replace this text. A staged new file that also has unstaged edits gets the
    // Trash sentence, not the warning that nothing can be undone, because its content can still be
    // put back.
    QString detail = alsoUnstaged
        ? L10n::t("Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.", L10n::locale())
        : L10n::t("This cannot be undone.", L10n::locale());
    if (renamed)
        detail = L10n::t("The rename is undone: \"%1\" comes back as the last commit has it, and \"%2\" is unstaged and moved to the Trash, where you can put it back.",
                         L10n::locale(), {*file.oldPath, file.path});
    else if (added)
        detail = L10n::t("It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.", L10n::locale());
    // An untracked row uses its own fixed explanation, and `detail` is ignored for it.
    const std::optional<GitActionRunner::Answer> answer = untracked
        ? m_runner.confirm(L10n::t("Move \"%1\" to the Trash?", L10n::locale(), {file.path}), L10n::t("You can put it back from the Trash.", L10n::locale()), L10n::t("Move to Trash", L10n::locale()))
        : m_runner.confirm(L10n::t("Discard changes to \"%1\"?", L10n::locale(), {file.path}), detail, L10n::t("Discard", L10n::locale()));
    if (!answer)
        return;
    const QString path = file.path;
    // The same path can be listed as staged and as unstaged at once, so the path alone would not
    // tell the repository which of the two rows is meant.
    const GitFile::Section section = file.section;
    const std::optional<QString> renamedFrom = renamed ? file.oldPath : std::nullopt;
    // The answer goes along with the action here, while actions that ask nothing, such as stage(),
    // leave that argument out.
    m_runner.runAction(L10n::t("Changes discarded", L10n::locale()), L10n::t("Failed to discard changes", L10n::locale()),
              [path, section, renamedFrom](const GitRepository &repository) { return repository.discard(path, section, renamedFrom); },
              answer);
}

// Without a file the whole working tree is meant: the question, the success sentence and the path
// handed to the repository all follow from that one optional.
void GitFileActions::stash(std::optional<GitFile> file)
{
    if (m_runner.busy())
        return;
    Alerts::TextQuestion question;
    question.message = file ? L10n::t("Stash %1", L10n::locale(), {file->name()}) : L10n::t("Stash all changes", L10n::locale());
    question.action = L10n::t("OK", L10n::locale());
    question.placeholder = L10n::t("Message (optional)", L10n::locale());
    const std::optional<GitActionRunner::Answer> answer = m_runner.askText(question);
    if (!answer)
        return;
    // An empty field means no message at all rather than an empty one. Text made of spaces is not
    // empty and is passed on as typed.
    const std::optional<QString> message = answer->text.isEmpty() ? std::nullopt : std::optional<QString>(answer->text);
    const std::optional<QString> path = file ? std::optional<QString>(file->path) : std::nullopt;
    m_runner.runAction(file ? L10n::t("File stashed", L10n::locale()) : L10n::t("Changes stashed", L10n::locale()), L10n::t("Failed to stash", L10n::locale()),
              [path, message](const GitRepository &repository) { return repository.stash(path, message, false); }, answer);
}

void GitFileActions::stageAll()
{
    // Staging leaves the files themselves untouched, so this runs without a question.
    m_runner.runAction(L10n::t("All files staged", L10n::locale()), L10n::t("Failed to stage all", L10n::locale()),
              [](const GitRepository &repository) { return repository.stageAll(); });
}

void GitFileActions::unstageAll()
{
    m_runner.runAction(L10n::t("All files unstaged", L10n::locale()), L10n::t("Failed to unstage all", L10n::locale()),
              [](const GitRepository &repository) { return repository.unstageAll(); });
}

void GitFileActions::discardAll()
{
    if (m_runner.busy())
        return;
    // One question covers two outcomes, and its text has to name both: edits to tracked files are
    // lost, while untracked files can be fetched back from the Trash.
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(
        L10n::t("Discard all unstaged changes?", L10n::locale()),
        L10n::t("Tracked files go back to their last committed state (not undoable). Untracked files are moved to "
                "the Trash.", L10n::locale()),
        L10n::t("Discard All", L10n::locale()));
    if (!answer)
        return;
    m_runner.runAction(L10n::t("All unstaged changes discarded", L10n::locale()), L10n::t("Failed to discard changes", L10n::locale()),
              [](const GitRepository &repository) { return repository.discardAllUnstaged(); }, answer);
}

void GitFileActions::undoLastCommit()
{
    if (m_runner.busy())
        return;
    // Asks although the changes survive, since the commit itself leaves the branch.
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(
        L10n::t("Undo the last commit?", L10n::locale()), L10n::t("Its changes stay staged.", L10n::locale()), L10n::t("Undo", L10n::locale()));
    if (!answer)
        return;
    m_runner.runAction(L10n::t("Commit undone, changes kept staged", L10n::locale()), L10n::t("Failed to undo commit", L10n::locale()),
              [](const GitRepository &repository) { return repository.undoLastCommit(); }, answer);
}

void GitFileActions::revert(Git::Commit commit)
{
    if (m_runner.busy())
        return;
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(
        L10n::t("Revert commit %1?", L10n::locale(), {commit.shortHash}), L10n::t("A new commit will undo its changes.", L10n::locale()), L10n::t("Revert", L10n::locale()));
    if (!answer)
        return;
    // The short hash is for the sentences shown to the user. Git gets the full one, because an
    // abbreviation can become ambiguous as the repository grows.
    const QString hash = commit.hash;
    m_runner.runAction(L10n::t("Commit %1 reverted", L10n::locale(), {commit.shortHash}), L10n::t("Failed to revert commit", L10n::locale()),
              [hash](const GitRepository &repository) { return repository.revert(hash); }, answer);
}

void GitFileActions::dropStash(GitStash stash)
{
    if (m_runner.busy())
        return;
    const std::optional<GitActionRunner::Answer> answer = m_runner.confirm(
        L10n::t("Drop %1?", L10n::locale(), {stash.ref}), L10n::t("This cannot be undone.", L10n::locale()), L10n::t("Drop", L10n::locale()));
    if (!answer)
        return;
    // A reference such as stash@{1} is a position, not a fixed name: once stash@{0} is dropped,
    // the former stash@{1} takes its place. The record must therefore come from a list that is
    // still current.
    const QString reference = stash.ref;
    m_runner.runAction(L10n::t("Stash dropped", L10n::locale()), L10n::t("Failed to drop stash", L10n::locale()),
              [reference](const GitRepository &repository) { return repository.dropStash(reference); }, answer);
}

void GitFileActions::applyStash(const GitStash &stash, bool pop)
{
    const QString reference = stash.ref;
    // Uses start() instead of runAction() because there are three endings, not two: applied,
    // applied with conflicts, and failed. The captures live in the lambda and not in the
    // coroutine's frame, and `pop` is read after the wait, so the lambda must be kept until the
    // coroutine has finished.
    m_runner.start([reference, pop](GitRepository repository, Async::Guard) -> QCoro::Task<Outcome> {
        bool conflicts = false;
        std::exception_ptr error;
        try {
            conflicts = co_await repository.applyStash(reference, pop);
        } catch (...) {
            // The exception is held and turned into an Outcome below, so a failed git run ends as
            // a sentence for the user instead of leaving the coroutine.
            error = std::current_exception();
        }
        if (error)
            co_return Outcome(Git::describe(error, L10n::t("Failed to apply stash", L10n::locale())), false);
        // Conflicts do not throw, yet they are reported as unsuccessful because the user still has
        // work to do. Git keeps the entry when a pop conflicts, hence the different sentence.
        if (conflicts)
            co_return Outcome(pop ? L10n::t("Popped with conflicts - stash kept", L10n::locale())
                                  : L10n::t("Applied with conflicts - resolve manually", L10n::locale()),
                              false);
        co_return Outcome(pop ? L10n::t("Stash popped", L10n::locale()) : L10n::t("Stash applied", L10n::locale()), true);
    });
}

void GitFileActions::reveal(const GitFile &file)
{
    // Gives up without a message when there is no project, when the path is not a project file, or
    // when its name holds raw bytes.
    if (!m_context.project || !Git::isProjectFile(file.path, m_context.workTree()) || RawNames::holdsRawBytes(file.path))
        return;
    m_context.reveal(GitFileActionsPaths::joined(m_context.workTree(), file.path));
}

QString GitFileActions::fullPath(const GitFile &file) const
{
    // Without a project there is no folder to put in front, so the relative path comes back
    // unchanged. Unlike open(), this does not check whether the path names a project file.
    if (!m_context.project)
        return file.path;
    return GitFileActionsPaths::joined(m_context.workTree(), file.path);
}

void GitFileActions::open(const GitFile &file)
{
    if (!m_context.project)
        return;
    // The editor opens names as UTF-8: it would open another file, or none.
    if (RawNames::holdsRawBytes(file.path)) {
        m_context.toast(L10n::t("The name of %1 is not valid UTF-8: it cannot be opened here", L10n::locale(), {file.path}), false);
        return;
    }
    // Two tests tell the cases apart: an entry that exists in the project but is not a project
    // file gets the message about links, and a path that is neither ends silently.
    if (!Git::isProjectFile(file.path, m_context.workTree())) {
        // The editor would open, and save, the file the link points to.
        if (Git::isProjectEntry(file.path, m_context.workTree()))
            m_context.toast(L10n::t("%1 is a link to a file outside the project: it is not opened", L10n::locale(), {file.path}), false);
        return;
    }
    // Git's paths are relative to the work tree, so that folder is the base here, not the project
    // path.
    m_context.openInEditor(GitFileActionsPaths::joined(m_context.workTree(), file.path));
}
