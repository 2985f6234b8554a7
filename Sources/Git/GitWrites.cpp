/*
 * Carries out the git commands that change a repository: staging, discarding, stashing,
 * committing, exchanging with remotes, and handling branches and worktrees, along with the queries
 * those need. An operation typically checks the names it was given, runs git, and turns a failure
 * into a GitError with a sentence for the user. New files that are discarded go to the desktop
 * trash, on a background thread, instead of being deleted. Failures are often kept in an
 * exception_ptr and handled after the catch block, because C++ does not allow co_await inside one.
 */
#include "Files/ProjectPaths.h"
#include "Files/Trash.h"
#include "Git/GitError.h"
#include "Git/GitParsers.h"
#include "Git/GitRepository.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/RawNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

using namespace std::chrono_literals;

namespace GitWrites {
namespace {

// Counted in characters as perceivedLength() sees them, not in bytes or UTF-16 units.
constexpr int longestMessage = 10'000;

// These commands act on a link itself (git stages and checks out its target's name, the trash
// takes the link), so a link pointing out of the project is still the project's entry.
void guardPath(const QString &path, const QString &root)
{
    // Throws instead of returning a verdict, so nothing after the call runs for a refused path.
    // The old name of a rename has to pass through it as well as the new one.
    if (!Git::isProjectEntry(path, root))
        throw GitError(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()));
}

void checkBranch(const QString &name)
{
    // Names checked here become bare arguments of git commands, with no "--" before them, so the
    // check has to come before the command runs.
    if (!Git::isValidBranchName(name))
        throw GitError(L10n::t("Invalid branch name", L10n::locale()));
}

void checkStashReference(const QString &reference)
{
    // Takes "stash@{2}" and refuses other spellings git would accept, such as "stash@{yesterday}".
    static const QRegularExpression stash(QStringLiteral("^stash@\\{[0-9]+\\}$"));
    if (!stash.match(reference).hasMatch())
        throw GitError(L10n::t("Invalid stash reference", L10n::locale()));
}

// Characters as the user sees them: an accented letter or an emoji sequence counts once.
qsizetype perceivedLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // A new finder stands at 0; each step returns the end of one character, and -1 after the last.
    // An "e" followed by a combining accent ends at 2 in a single step and counts once; empty text
    // counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The error of a failed run when it is git's own, with what git printed.
const SubprocessError *runFailure(const std::exception_ptr &error, std::optional<SubprocessError> &holder)
{
    // Rethrowing is the way to learn what type an exception_ptr holds, and the pointer must not be
    // null. The error is copied into the caller's holder because the caught reference ends with
    // the handler; the result points into holder and is valid only as long as that is.
    try {
        std::rethrow_exception(error);
    } catch (const SubprocessError &failed) {
        holder = failed;
    } catch (...) {
    }
    return holder ? &*holder : nullptr;
}

bool stderrContains(const std::exception_ptr &error, const char *text)
{
    std::optional<SubprocessError> holder;
    const SubprocessError *failed = runFailure(error, holder);
    // A literal, case-sensitive match on git's wording. A failure that is not git's own counts as
    // not containing the text.
    return failed && failed->stderr().contains(QLatin1String(text));
}

// Moves to the desktop trash; the sentence that says why when it cannot.
std::optional<QString> moveToTrash(const QString &path)
{
    return Trash::move(path);
}

// The trash takes a name only as UTF-8, which would be another file's name.
void checkTrashable(const QString &path)
{
    if (RawNames::holdsRawBytes(path))
        throw GitError(L10n::t("The name of %1 is not valid UTF-8: it cannot be moved to the trash from here", L10n::locale(), {path}));
}

// Moves the file at `target` to the trash off the UI thread; a file that is gone (a staged one
// deleted from the tree since) leaves nothing to move.
QCoro::Task<void> trashEntry(QString target)
{
    auto move = [target] {
        // exists() follows links and says no for one whose target is missing, so isSymLink() keeps
        // such a link from being taken for gone.
        if (!QFileInfo(target).exists() && !QFileInfo(target).isSymLink())
            return std::optional<QString>();
        return moveToTrash(target);
    };
    if (const std::optional<QString> failure = co_await Async::runInBackground(std::move(move)))
        throw GitError(*failure);
}

}
}

// Runs a writing command and turns whatever goes wrong into a GitError. Methods that call git()
// directly and catch nothing let its own error through instead.
QCoro::Task<void> GitRepository::change(QStringList arguments, QString fallback, std::chrono::milliseconds timeout,
                                       qint64 maxBytes) const
{
    const GitRepository self = *this;
    std::exception_ptr failure;
    try {
        co_await self.git(std::move(arguments), Access::write, timeout, maxBytes);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        throw GitError(Git::describe(failure, fallback));
}

// Tells whether the index, or with orHead also the last commit, records path as a submodule. The
// look at HEAD matters for a staged removal, where the index no longer has the entry.
QCoro::Task<bool> GitRepository::isSubmodule(QString path, bool orHead) const
{
    const GitRepository self = *this;
    // A submodule is an entry of mode 160000 ("<mode> <object>[ <stage>]\t<path>", NUL-ended)
    // where a file would be a blob.
    const auto holds = [path](const QString &listing) {
        for (const QString &entry : listing.split(QChar(u'\0'), Qt::SkipEmptyParts)) {
            const qsizetype tab = entry.indexOf(u'\t');
            // Asking about a folder lists what is below it, so the name must match in full: for
            // "lib", an entry "lib/a.c" does not count.
            if (tab > 0 && entry.mid(tab + 1) == path && entry.startsWith(QLatin1String("160000 ")))
                return true;
        }
        return false;
    };
    const QStringList index{QStringLiteral("ls-files"), QStringLiteral("--stage"), QStringLiteral("-z"),
                            QStringLiteral("--"), path};
    if (holds((co_await self.git(index, Access::read)).stdout))
        co_return true;
    if (!orHead)
        co_return false;
    try {
        const QStringList head{QStringLiteral("ls-tree"), QStringLiteral("-z"), QStringLiteral("HEAD"),
                               QStringLiteral("--"), path};
        co_return holds((co_await self.git(head, Access::read)).stdout);
    } catch (const std::exception &) {
        co_return false; // no commit yet
    }
}

// ls-tree succeeds with empty output for a path the commit does not hold, so the output decides
// and not the exit status.
QCoro::Task<bool> GitRepository::isInHead(QString path) const
{
    const GitRepository self = *this;
    try {
        const QStringList head{QStringLiteral("ls-tree"), QStringLiteral("-z"), QStringLiteral("--name-only"),
                               QStringLiteral("HEAD"), QStringLiteral("--"), path};
        co_return !(co_await self.git(head, Access::read)).data.isEmpty();
    } catch (const SubprocessError &) {
        co_return false; // no commit yet
    }
}

QCoro::Task<void> GitRepository::stage(QString path) const
{
    const GitRepository self = *this;
    GitWrites::guardPath(path, self.m_root);
    // "add" on a submodule stages the commit checked out in it and nothing else: edits inside
    // it would stay as they are while the panel said the row was staged.
    if (co_await self.isSubmodule(path, false)) {
        // With --ignore-submodules=dirty only a different checked-out commit counts, not edits or
        // new files inside the submodule. --quiet answers through the exit status.
        const QStringList moved{QStringLiteral("diff"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"),
                                QStringLiteral("--ignore-submodules=dirty"), QStringLiteral("--quiet"),
                                QStringLiteral("--"), path};
        bool differs = false;
        try {
            co_await self.git(moved, Access::readWorkTree);
        } catch (const std::exception &) {
            // A difference makes git exit with 1, which arrives here as an exception. A real
            // failure is taken for a difference too, and leaves the verdict to "add" below.
            differs = true;
        }
        if (!differs)
            throw GitError(L10n::t("Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.",
                                   L10n::locale(), {path}));
    }
    const QStringList arguments{QStringLiteral("add"), QStringLiteral("--"), path};
    co_await self.git(arguments, Access::write);
}

QCoro::Task<void> GitRepository::unstage(QString path, std::optional<QString> renamedFrom) const
{
    const GitRepository self = *this;
    GitWrites::guardPath(path, self.m_root);
    // Puts the index entry back to what HEAD has; the file on disk is not touched.
    QStringList arguments{QStringLiteral("reset"), QStringLiteral("HEAD"), QStringLiteral("--"), path};
    // The new path alone would leave the old one staged as deleted.
    if (renamedFrom) {
        GitWrites::guardPath(*renamedFrom, self.m_root);
        arguments << *renamedFrom;
    }
    co_await self.git(arguments, Access::write);
}

// Undoes one row of the changes list; what that takes depends on its section. Untracked files go
// to the trash, staged ones go back to HEAD, or out of the index when HEAD lacks them, and the
// rest go back to what the index holds.
QCoro::Task<void> GitRepository::discard(QString path, GitFile::Section section, std::optional<QString> renamedFrom) const
{
    const GitRepository self = *this;
    GitWrites::guardPath(path, self.m_root);
    if (section == GitFile::Section::untracked) {
        GitWrites::checkTrashable(path);
        co_await GitWrites::trashEntry(self.m_root + u'/' + path);
        co_return;
    }
    // "checkout" leaves a submodule's own checkout and edits as they are: nothing would be discarded.
    if (co_await self.isSubmodule(path, section == GitFile::Section::staged))
        throw GitError(L10n::t("%1 is a submodule: discard its changes inside the submodule itself.", L10n::locale(), {path}));
    if (section == GitFile::Section::staged && !co_await self.isInHead(path)) {
        // Added since the last commit (alone, or as the new name of a rename): going back to it
        // means the file leaves the index, and the file itself goes to the trash, not away.
        GitWrites::checkTrashable(path);
        // The name was checked for the trash before the index changes, so that refusal leaves
        // everything in place. A rename is undone at its old name first, which brings that file
        // back from HEAD.
        if (renamedFrom) {
            GitWrites::guardPath(*renamedFrom, self.m_root);
            const QStringList restore{QStringLiteral("checkout"), QStringLiteral("HEAD"), QStringLiteral("--"), *renamedFrom};
            co_await self.git(restore, Access::write);
        }
        // --cached takes the entry out of the index and leaves the file. Without --force git
        // refuses when the staged content matches neither the file nor HEAD. The trash comes last:
        // should it fail, the file is still there, now untracked.
        const QStringList unindex{QStringLiteral("rm"), QStringLiteral("--cached"), QStringLiteral("--force"),
                                  QStringLiteral("-q"), QStringLiteral("--"), path};
        co_await self.git(unindex, Access::write);
        co_await GitWrites::trashEntry(self.m_root + u'/' + path);
        co_return;
    }
    QStringList arguments{QStringLiteral("checkout")};
    // With HEAD, checkout resets both index and file; without it, the file is restored from the
    // index and what was staged stays. A file staged and then edited again loses both changes in
    // the first case, only the later one in the second.
    if (section == GitFile::Section::staged)
        arguments << QStringLiteral("HEAD");
    arguments << QStringLiteral("--") << path;
    co_await self.git(arguments, Access::write);
}

// Stashes everything, or only path when one is given. An absent or empty message leaves the
// wording to git. Ignored files stay where they are, also with includeUntracked.
QCoro::Task<void> GitRepository::stash(std::optional<QString> path, std::optional<QString> message,
                                       bool includeUntracked) const
{
    const GitRepository self = *this;
    if (path)
        GitWrites::guardPath(*path, self.m_root);
    QStringList arguments{QStringLiteral("stash"), QStringLiteral("push")};
    if (includeUntracked)
        arguments << QStringLiteral("--include-untracked");
    if (message && !message->isEmpty())
        arguments << QStringLiteral("-m") << *message;
    if (path)
        arguments << QStringLiteral("--") << *path;
    co_await self.change(arguments, L10n::t("Failed to stash changes", L10n::locale()), 60s);
}

QCoro::Task<void> GitRepository::stageAll() const
{
    const GitRepository self = *this;
    // A folder given to "add" stages edits, new files and deletions below it alike, ignored files
    // aside.
    const QStringList arguments{QStringLiteral("add"), QStringLiteral(".")};
    co_await self.git(arguments, Access::write, 60s);
}

QCoro::Task<void> GitRepository::unstageAll() const
{
    const GitRepository self = *this;
    std::exception_ptr failure;
    try {
        // Without a path, reset brings the whole index back to HEAD and leaves the files alone.
        const QStringList reset{QStringLiteral("reset")};
        co_await self.git(reset, Access::write, 60s);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Without a first commit there is no HEAD to reset to: empty the index instead.
    if (!GitWrites::stderrContains(failure, "unknown revision"))
        std::rethrow_exception(failure);
    // --cached empties only the index and keeps the files. Git prints a line for each entry it
    // removes, so the output limit is set at 10 MiB to leave room for a large tree.
    const QStringList remove{QStringLiteral("rm"), QStringLiteral("-r"), QStringLiteral("--cached"), QStringLiteral(".")};
    co_await self.git(remove, Access::write, 60s, 10 * mebibyte);
}

// Works in two steps: tracked files go back to what the index holds, so staged changes survive,
// and then untracked ones go to the trash. When the checkout fails, nothing is trashed.
QCoro::Task<void> GitRepository::discardAllUnstaged() const
{
    const GitRepository self = *this;
    const QStringList checkout{QStringLiteral("checkout"), QStringLiteral("--"), QStringLiteral(".")};
    co_await self.git(checkout, Access::write, 60s);
    // --directory names a wholly untracked folder once, as "build/", instead of each file in it,
    // so it moves to the trash in one piece. --exclude-standard leaves ignored files out of the
    // listing.
    const QStringList others{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("ls-files"),
                             QStringLiteral("--others"), QStringLiteral("--exclude-standard"), QStringLiteral("--directory"),
                             QStringLiteral("-z")};
    const Subprocess::Output listing = co_await self.git(others, Access::read, 15s, 4 * mebibyte);
    auto trashAll = [root = self.m_root, entries = RawNames::decode(listing.data).split(QChar(u'\0'), Qt::SkipEmptyParts)] {
        QStringList failed;
        for (QString entry : entries) {
            // The slash only marks a folder in the listing; the check and the trash below get the
            // bare name.
            if (entry.endsWith(u'/'))
                entry.chop(1);
            if (entry.isEmpty() || !Git::isProjectEntry(entry, root))
                continue;
            // An entry that cannot be moved does not stop the others; the names are gathered and
            // reported together at the end.
            if (RawNames::holdsRawBytes(entry)) {
                failed << entry;
                continue;
            }
            if (GitWrites::moveToTrash(root + u'/' + entry))
                failed << entry;
        }
        return failed;
    };
    const QStringList failed = co_await Async::runInBackground(std::move(trashAll));
    if (failed.isEmpty())
        co_return;
    // At most three names are shown: five failures give three names and "2 more".
    QString message = L10n::t("Could not move to trash: %1", L10n::locale(), {failed.mid(0, 3).join(QStringLiteral(", "))});
    if (failed.size() > 3)
        message = L10n::t("Could not move to trash: %1 and %2 more", L10n::locale(),
                          {failed.mid(0, 3).join(QStringLiteral(", ")), failed.size() - 3});
    throw GitError(message);
}

// Takes the branch back by one commit. Reading HEAD~1 first finds out whether there is a commit to
// go back to; for a merge that is its first parent.
QCoro::Task<void> GitRepository::undoLastCommit() const
{
    const GitRepository self = *this;
    std::exception_ptr failure;
    try {
        const QStringList parent{QStringLiteral("rev-parse"), QStringLiteral("HEAD~1")};
        co_await self.git(parent, Access::read);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // --soft moves only the branch; index and files stay, so what the commit held shows as
        // staged again.
        const QStringList reset{QStringLiteral("reset"), QStringLiteral("--soft"), QStringLiteral("HEAD~1")};
        co_await self.git(reset, Access::write);
        co_return;
    }
    // Only this message leads on to deleting the branch reference. Any other failure, a timeout
    // for instance, must not be taken for a missing parent.
    if (!GitWrites::stderrContains(failure, "unknown revision"))
        std::rethrow_exception(failure);
    // The first commit of its branch: deleting the branch reference keeps index and files.
    const QStringList current{QStringLiteral("branch"), QStringLiteral("--show-current")};
    const QString branch = (co_await self.git(current, Access::read)).stdout;
    // On a detached HEAD git prints no name, and there is no branch reference to delete.
    if (branch.isEmpty())
        throw GitError(L10n::t("Cannot undo: detached HEAD", L10n::locale()));
    if (!Git::isValidBranchName(branch))
        throw GitError(L10n::t("Cannot undo: invalid branch name", L10n::locale()));
    const QStringList remove{QStringLiteral("update-ref"), QStringLiteral("-d"), QStringLiteral("refs/heads/") + branch};
    co_await self.git(remove, Access::write);
}

QCoro::Task<void> GitRepository::revert(QString hash) const
{
    const GitRepository self = *this;
    // Hexadecimal digits alone cannot begin with a dash or spell a range, so git reads the
    // argument as a single revision.
    static const QRegularExpression hexadecimal(QStringLiteral("^[a-fA-F0-9]+$"));
    if (!hexadecimal.match(hash).hasMatch())
        throw GitError(L10n::t("Invalid commit hash", L10n::locale()));
    bool merge = false;
    try {
        const QStringList parents{QStringLiteral("rev-list"), QStringLiteral("--parents"), QStringLiteral("-n"),
                                  QStringLiteral("1"), hash};
        const QString line = (co_await self.git(parents, Access::read)).stdout;
        // The line is the commit followed by its parents: "c p" has 2 words and is a plain commit,
        // "c p1 p2" has 3 and is a merge. A commit without parents gives 1.
        merge = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size() > 2;
    } catch (const std::exception &) {
        // Taken for a plain commit; the revert itself says what is wrong.
    }
    QStringList arguments{QStringLiteral("revert"), QStringLiteral("--no-edit")};
    // Git refuses to revert a merge without being told which parent is the main line; 1 is the
    // side that was merged into.
    if (merge)
        arguments << QStringLiteral("-m") << QStringLiteral("1");
    arguments << hash;
    co_await self.change(arguments, L10n::t("Failed to revert commit", L10n::locale()), 60s);
}

// Returns whether the stash ran into conflicts, which is a result and not an error: the changes
// are in the files and wait to be resolved. Other failures throw.
QCoro::Task<bool> GitRepository::applyStash(QString reference, bool pop) const
{
    const GitRepository self = *this;
    GitWrites::checkStashReference(reference);
    // pop drops the stash once it is applied, but git keeps it when there are conflicts.
    const QStringList arguments{QStringLiteral("stash"), pop ? QStringLiteral("pop") : QStringLiteral("apply"), reference};
    std::exception_ptr failure;
    try {
        const Subprocess::Output output = co_await self.git(arguments, Access::write, 60s);
        co_return (output.stdout + output.stderr).contains(QLatin1String("CONFLICT"));
    } catch (...) {
        failure = std::current_exception();
    }
    // Git can exit with an error on conflicts, so the output of a failed run is searched for the
    // same word. The holder is declared ahead of the if because failed points into it.
    std::optional<SubprocessError> holder;
    if (const SubprocessError *failed = GitWrites::runFailure(failure, holder);
        failed && (failed->stdout() + failed->stderr()).contains(QLatin1String("CONFLICT")))
        co_return true;
    throw GitError(Git::describe(failure, pop ? L10n::t("Failed to pop stash", L10n::locale()) : L10n::t("Failed to apply stash", L10n::locale())));
}

// Later stashes move up by one: after dropping stash@{0}, the former stash@{1} answers to that
// name. References read before this must be read again.
QCoro::Task<void> GitRepository::dropStash(QString reference) const
{
    const GitRepository self = *this;
    GitWrites::checkStashReference(reference);
    const QStringList arguments{QStringLiteral("stash"), QStringLiteral("drop"), reference};
    co_await self.git(arguments, Access::write);
}

// Commits the index as it is. A blank or overlong message and an empty index are turned away
// before the commit runs, so each of those gets a sentence of its own.
QCoro::Task<void> GitRepository::commit(QString message) const
{
    const GitRepository self = *this;
    if (message.trimmed().isEmpty())
        throw GitError(L10n::t("Commit message cannot be empty", L10n::locale()));
    if (GitWrites::perceivedLength(message) > GitWrites::longestMessage)
        throw GitError(L10n::t("Commit message too long", L10n::locale()));
    const QStringList staged{QStringLiteral("diff"), QStringLiteral("--cached"), QStringLiteral("--name-only")};
    if ((co_await self.git(staged, Access::read, 60s, 10 * mebibyte)).stdout.isEmpty()) {
        // A merge under way is concluded by its commit, whether or not it changes anything.
        bool merging = true;
        try {
            const QStringList merge{QStringLiteral("rev-parse"), QStringLiteral("-q"), QStringLiteral("--verify"),
                                    QStringLiteral("MERGE_HEAD")};
            // rev-parse fails when there is no MERGE_HEAD. Only a failed run means that no merge
            // is under way; other kinds of error pass through.
            co_await self.git(merge, Access::read);
        } catch (const SubprocessError &) {
            merging = false;
        }
        if (!merging)
            throw GitError(L10n::t("Nothing staged to commit", L10n::locale()));
    }
    const QStringList arguments = QStringList{QStringLiteral("commit")} + messageArguments(message);
    std::exception_ptr failure;
    try {
        // Commit hooks run inside this command, so the five minutes have to cover them too.
        co_await self.git(arguments, Access::write, 300s, 10 * mebibyte);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        throw GitError(commitError(failure, L10n::t("Commit failed", L10n::locale())));
}

// Rewrites the last commit with whatever is staged. Unlike commit(), it does not ask for staged
// changes, since the message alone may be what changes.
QCoro::Task<void> GitRepository::amend(std::optional<QString> message) const
{
    const GitRepository self = *this;
    if (message && GitWrites::perceivedLength(*message) > GitWrites::longestMessage)
        throw GitError(L10n::t("Commit message too long", L10n::locale()));
    QStringList arguments{QStringLiteral("commit"), QStringLiteral("--amend")};
    // No message, or one of blanks only, keeps the commit's present message; --no-edit also keeps
    // git from opening an editor.
    if (message && !message->trimmed().isEmpty())
        arguments << messageArguments(message->trimmed());
    else
        arguments << QStringLiteral("--no-edit");
    std::exception_ptr failure;
    try {
        co_await self.git(arguments, Access::write, 300s, 10 * mebibyte);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        throw GitError(commitError(failure, L10n::t("Amend failed", L10n::locale())));
}

QCoro::Task<void> GitRepository::fetch() const
{
    const GitRepository self = *this;
    // Without a remote, git fetches nothing and still reports success.
    const QStringList remotes{QStringLiteral("remote")};
    if ((co_await self.git(remotes, Access::read)).stdout.isEmpty())
        throw GitError(L10n::t("No remote configured", L10n::locale()));
    std::exception_ptr failure;
    try {
        // --prune also removes remote-tracking branches whose branch is gone from the remote.
        const QStringList arguments{QStringLiteral("fetch"), QStringLiteral("--prune")};
        co_await self.git(arguments, Access::write, 120s, 2 * mebibyte);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Reached when remotes exist but git could not settle on one to fetch from.
    if (GitWrites::stderrContains(failure, "No remote repository specified"))
        throw GitError(L10n::t("No remote configured", L10n::locale()));
    const std::optional<QString> named;
    // The remote is worked out only after the failure, since it takes several more git runs and
    // serves nothing but the message.
    const QString remote = co_await self.remoteOf(false, named);
    throw GitError(L10n::t("Could not fetch from %1: %2", L10n::locale(),
                           {remote, Git::describe(failure, L10n::t("Fetch failed", L10n::locale()))}));
}

// Describes the remote a fetch, pull or push talks to, as text for an error message: its quoted
// name, and its address when that is known and differs. A name passed in skips the search through
// the settings.
QCoro::Task<QString> GitRepository::remoteOf(bool push, std::optional<QString> named) const
{
    const GitRepository self = *this;
    // Empty when not set or not readable.
    const auto setting = [self](QString key) -> QCoro::Task<QString> {
        try {
            const QStringList get{QStringLiteral("config"), QStringLiteral("--get"), key};
            co_return (co_await self.git(get, Access::read)).stdout;
        } catch (const std::exception &) {
            co_return QString();
        }
    };
    QString remote = named.value_or(QString());
    if (remote.isEmpty()) {
        QString branch;
        try {
            const QStringList head{QStringLiteral("symbolic-ref"), QStringLiteral("--quiet"), QStringLiteral("--short"),
                                   QStringLiteral("HEAD")};
            branch = (co_await self.git(head, Access::read)).stdout;
        } catch (const std::exception &) {
            // Detached: git takes "origin".
        }
        // The order git looks in.
        QStringList keys;
        // For a push on "topic" the keys are branch.topic.pushRemote, remote.pushDefault and
        // branch.topic.remote, and the first with a value wins; a fetch looks at the last alone.
        // On a detached HEAD the keys of the branch drop out.
        if (push && !branch.isEmpty())
            keys << QStringLiteral("branch.%1.pushRemote").arg(branch);
        if (push)
            keys << QStringLiteral("remote.pushDefault");
        if (!branch.isEmpty())
            keys << QStringLiteral("branch.%1.remote").arg(branch);
        for (const QString &key : keys) {
            remote = co_await setting(key);
            if (!remote.isEmpty())
                break;
        }
        if (remote.isEmpty())
            remote = QStringLiteral("origin");
    }
    QString address;
    // A push goes to pushurl when the remote has one, otherwise to url like a fetch.
    if (push)
        address = co_await setting(QStringLiteral("remote.%1.pushurl").arg(remote));
    if (address.isEmpty())
        address = co_await setting(QStringLiteral("remote.%1.url").arg(remote));
    // A user name or password in the address is a secret as often as not.
    if (address.contains(QLatin1String("://")))
        address = QUrl(address).toString(QUrl::RemoveUserInfo);
    if (address.isEmpty() || address == remote)
        co_return L10n::t("\"%1\"", L10n::locale(), {remote});
    co_return L10n::t("\"%1\" at %2", L10n::locale(), {remote, address});
}

// Leaves the choice of remote and branch to git's settings, unless noUpstream is set and a branch
// is given: then it names "origin" and that branch outright.
QCoro::Task<void> GitRepository::pull(std::optional<QString> branch, bool noUpstream) const
{
    const GitRepository self = *this;
    QStringList arguments{QStringLiteral("pull")};
    if (branch && noUpstream) {
        GitWrites::checkBranch(*branch);
        arguments << QStringLiteral("origin") << *branch;
    }
    std::exception_ptr failure;
    try {
        co_await self.git(arguments, Access::write, 120s, 10 * mebibyte);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // Without a remote git speaks of one named "origin"; say it as Fetch does.
    const QStringList remotes{QStringLiteral("remote")};
    if ((co_await self.git(remotes, Access::read)).stdout.isEmpty())
        throw GitError(L10n::t("No remote configured", L10n::locale()));
    const QString reason = Git::describe(failure, L10n::t("Pull failed", L10n::locale()));
    // Failures that Git::isRemoteFailure() does not pick out are told without naming a remote.
    if (!Git::isRemoteFailure(failure))
        throw GitError(reason);
    // Has to mirror the choice made for the arguments above: where the command named "origin", so
    // must the message.
    const std::optional<QString> named = branch && noUpstream ? std::optional(QStringLiteral("origin")) : std::nullopt;
    const QString remote = co_await self.remoteOf(false, named);
    throw GitError(L10n::t("Could not pull from %1: %2", L10n::locale(), {remote, reason}));
}

QCoro::Task<void> GitRepository::push(std::optional<QString> branch, bool setUpstream) const
{
    const GitRepository self = *this;
    QStringList arguments{QStringLiteral("push")};
    if (branch && setUpstream) {
        GitWrites::checkBranch(*branch);
        // -u records the branch on origin as the upstream, so later pulls need no names.
        arguments << QStringLiteral("-u") << QStringLiteral("origin") << *branch;
    }
    std::exception_ptr failure;
    try {
        co_await self.git(arguments, Access::write, 120s, 2 * mebibyte);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    const QString reason = Git::describe(failure, L10n::t("Push failed", L10n::locale()));
    if (!Git::isRemoteFailure(failure))
        throw GitError(reason);
    const std::optional<QString> named = branch && setUpstream ? std::optional(QStringLiteral("origin")) : std::nullopt;
    // Passing true brings in the push settings, which can point to another remote than the one
    // fetches use.
    const QString remote = co_await self.remoteOf(true, named);
    throw GitError(L10n::t("Could not push to %1: %2", L10n::locale(), {remote, reason}));
}

// Checks out a branch and returns the local name it ended on, which for a remote branch lacks the
// remote's part.
QCoro::Task<QString> GitRepository::switchBranch(GitBranch branch) const
{
    const GitRepository self = *this;
    GitWrites::checkBranch(branch.name);
    const QStringList status{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("status"),
                             QStringLiteral("--porcelain"), QStringLiteral("-z")};
    // Any entry blocks the switch, an untracked file as much as an edit, even where git itself
    // would carry it over.
    if (!(co_await self.git(status, Access::readWorkTree, 10s, 16 * mebibyte)).data.isEmpty())
        throw GitError(L10n::t("Local changes are blocking the branch switch.", L10n::locale()));

    QString local = branch.name;
    QStringList checkout{QStringLiteral("checkout"), branch.name};
    if (branch.isRemote && branch.name.contains(u'/')) {
        // Cut at the first slash only: "origin/feature/x" becomes "feature/x". The shortened name
        // is a new one, so it is checked again.
        local = branch.name.mid(branch.name.indexOf(u'/') + 1);
        if (!Git::isValidBranchName(local))
            throw GitError(L10n::t("Invalid branch name", L10n::locale()));
        bool exists = true;
        try {
            // The full refs/heads/ name keeps a tag or a remote branch of the same name from
            // answering.
            const QStringList verify{QStringLiteral("show-ref"), QStringLiteral("--verify"), QStringLiteral("--quiet"),
                                     QStringLiteral("refs/heads/") + local};
            co_await self.git(verify, Access::read);
        } catch (const std::exception &) {
            exists = false;
        }
        // An existing local branch is checked out as it stands, since --track would fail trying to
        // create it again. Otherwise --track creates it with the remote branch as its upstream.
        checkout = exists ? QStringList{QStringLiteral("checkout"), local}
                          : QStringList{QStringLiteral("checkout"), QStringLiteral("--track"), branch.name};
    }
    co_await self.change(checkout, L10n::t("Failed to switch branch", L10n::locale()), 60s);
    co_return local;
}

// Counts the commits that only a detached HEAD holds on to, which would be hard to find again
// after switching away.
QCoro::Task<int> GitRepository::commitsOnNoBranch() const
{
    const GitRepository self = *this;
    try {
        const QStringList symbolic{QStringLiteral("symbolic-ref"), QStringLiteral("-q"), QStringLiteral("HEAD")};
        // This succeeds only when HEAD names a branch, and then every commit below HEAD is on that
        // branch.
        co_await self.git(symbolic, Access::read);
        co_return 0;
    } catch (const std::exception &) {
        // Detached, or no HEAD at all: the count below tells.
    }
    // What HEAD reaches minus what any branch, tag or remote branch reaches: two commits made on
    // top of a checked-out tag give 2.
    const QStringList count{QStringLiteral("rev-list"), QStringLiteral("--count"), QStringLiteral("HEAD"),
                            QStringLiteral("--not"), QStringLiteral("--branches"), QStringLiteral("--tags"),
                            QStringLiteral("--remotes")};
    co_return (co_await self.git(count, Access::read, 20s)).stdout.toInt();
}

QCoro::Task<QStringList> GitRepository::changedSubmodules() const
{
    const GitRepository self = *this;
    // Changed entries are "1 <XY> <sub> …" and "2 <XY> <sub> …"; <sub> starts with "S" for a submodule.
    const QStringList status{QStringLiteral("status"), QStringLiteral("--porcelain=v2"), QStringLiteral("-z"),
                             QStringLiteral("--untracked-files=no")};
    const QByteArray listing = (co_await self.git(status, Access::readWorkTree, 10s, 16 * mebibyte)).data;
    QStringList paths;
    // With -z each record ends in NUL and paths are not quoted.
    const QList<QByteArray> records = listing.split('\0');
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QByteArray &record = records.at(i);
        const bool renamed = record.startsWith("2 ");
        // Other records, those of unmerged files among them, are passed over.
        if (!renamed && !record.startsWith("1 "))
            continue;
        // The path is all after the eighth space (the ninth for a rename), spaces included.
        qsizetype at = 0;
        // Each round moves at just behind the next space; too few spaces make it -1, which ends
        // the loop and fails the check below. In "1 .M SC.. m m m h h my lib" the eighth space
        // stands before "my lib", so the path comes out whole.
        for (int spaces = renamed ? 9 : 8; spaces > 0 && at >= 0; --spaces) {
            const qsizetype space = record.indexOf(' ', at);
            at = space < 0 ? -1 : space + 1;
        }
        // Index 5 is the first letter of <sub>: the type, a space, two status letters and another
        // space come before it.
        if (at > 0 && record.size() > 5 && record.at(5) == 'S')
            paths << QString::fromUtf8(record.mid(at));
        // With -z the former path is a record of its own; left in, one that begins with "1 " would
        // be read as an entry.
        if (renamed)
            ++i; // its former path
    }
    co_return paths;
}

QCoro::Task<void> GitRepository::deleteBranch(QString name, bool force) const
{
    const GitRepository self = *this;
    GitWrites::checkBranch(name);
    // -d refuses a branch whose commits are not merged; -D deletes it all the same.
    const QStringList arguments{QStringLiteral("branch"), force ? QStringLiteral("-D") : QStringLiteral("-d"), name};
    co_await self.change(arguments, L10n::t("Failed to delete branch", L10n::locale()));
}

QCoro::Task<void> GitRepository::createBranch(QString name, std::optional<QString> base, bool checkout) const
{
    const GitRepository self = *this;
    GitWrites::checkBranch(name);
    if (base && !Git::isValidBranchName(*base))
        throw GitError(L10n::t("Invalid base branch name", L10n::locale()));
    // Both forms take the start point as an optional last argument; without base the branch begins
    // at HEAD. "checkout -b" also switches to it.
    QStringList arguments = checkout ? QStringList{QStringLiteral("checkout"), QStringLiteral("-b"), name}
                                     : QStringList{QStringLiteral("branch"), name};
    if (base)
        arguments << *base;
    co_await self.change(arguments, L10n::t("Failed to create branch", L10n::locale()), 60s);
}

// Gives the reason a worktree must not be removed, or nothing when it may be. It runs no git
// command and changes nothing, so it can be asked ahead of removeWorktree(), which asks it again.
std::optional<QString> GitRepository::worktreeRemovalRefusal(const QString &path) const
{
    const QString home = Git::resolved(QDir::homePath());
    const QString target = Git::resolved(path);
    // The added slash stops a sibling folder from passing: with the home "/home/me",
    // "/home/me2/tree" does not match. The home folder itself does not match either.
    if (!target.startsWith(home + u'/'))
        return L10n::t("Worktree path must be within home directory", L10n::locale());
    if (target == Git::resolved(m_root))
        return L10n::t("Cannot remove the main worktree", L10n::locale());
    return std::nullopt;
}

// Lists one path for each entry of the status, files inside untracked folders included; the former
// name of a renamed file is left out.
QCoro::Task<QStringList> GitRepository::uncommittedFiles() const
{
    const GitRepository self = *this;
    const QStringList status{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("status"),
                             QStringLiteral("--porcelain"), QStringLiteral("-z"), QStringLiteral("--untracked-files=all")};
    const QByteArray listing = (co_await self.git(status, Access::readWorkTree, 10s, 16 * mebibyte)).data;
    QStringList paths;
    for (const Git::StatusRecord &record : Git::parseStatus(RawNames::decode(listing)))
        paths << record.path;
    co_return paths;
}

QCoro::Task<void> GitRepository::removeWorktree(QString path, bool force) const
{
    const GitRepository self = *this;
    if (const std::optional<QString> refused = self.worktreeRemovalRefusal(path))
        throw GitError(*refused);
    QStringList arguments{QStringLiteral("worktree"), QStringLiteral("remove")};
    // Without --force git refuses a worktree with modified or untracked files; with it, those
    // files are deleted and do not go to the trash.
    if (force)
        arguments << QStringLiteral("--force");
    arguments << path;
    co_await self.change(arguments, L10n::t("Failed to remove worktree", L10n::locale()), 60s);
}
