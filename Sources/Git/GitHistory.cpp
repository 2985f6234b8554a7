/*
 * Reads stashes, daily activity, branches, worktrees, the commit graph and refs by running git
 * with read access and, except for refs, cutting its output into records. Each method is a
 * coroutine that first copies the repository object, then waits for git, then parses line by line.
 * Fields are parted by control characters that do not turn up in ordinary names and subjects.
 * Activity and graph give an empty result when git fails, while the other methods let the failure
 * reach the caller.
 */
#include "Git/GitError.h"
#include "Git/GitRepository.h"
#include "L10n.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace GitHistory {
namespace {

QString dayText(const QDate &day)
{
    // Has to match what git prints for --date=short, since activity() looks its counts up by this
    // text: 7 March 2024 is "2024-03-07", with the zeros.
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

QStringList nonEmptyLines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

}
}

QCoro::Task<QList<GitStash>> GitRepository::stashes() const
{
    // The copy lives in the coroutine's frame, so the work can go on after a wait even if the
    // object the method was called on is gone.
    const GitRepository self = *this;
    const QStringList arguments{QStringLiteral("stash"), QStringLiteral("list"),
                                QStringLiteral("--pretty=format:%gd%x00%s%x00%at")};
    const Subprocess::Output output = co_await self.git(arguments, Access::read);
    QList<GitStash> stashes;
    for (const QString &line : GitHistory::nonEmptyLines(output.stdout)) {
        const QStringList pieces = line.split(QChar(u'\0'), Qt::KeepEmptyParts);
        // A full line gives three pieces, for example stash@{0}, its subject and 1700000000. A
        // shorter line is skipped, which keeps the at() calls in range.
        if (pieces.size() >= 3)
            stashes << GitStash{pieces.at(0), pieces.at(1), Git::timeFromSeconds(pieces.at(2))};
    }
    co_return stashes;
}

// Git applies --exclude only to the --all that follows it, so those two arguments must keep their
// order.
QCoro::Task<QList<GitActivityDay>> GitRepository::activity(int days, QDate today) const
{
    const GitRepository self = *this;
    // Today counts as one of the days: 7 days up to 10 March start on 4 March. Values below 2,
    // zero and negatives included, mean today alone.
    const QDate first = today.addDays(1 - (days < 2 ? 1 : days));
    if (!first.isValid())
        co_return QList<GitActivityDay>();
    // Every branch and tag, but not the stashes: each is two or three commits nobody made.
    const QStringList arguments{QStringLiteral("log"), QStringLiteral("--exclude=refs/stash"), QStringLiteral("--all"),
                                // From the first moment of the first day: a bare date would mean
                                // that day at the current time of day and miss its earlier commits.
                                QStringLiteral("--since=") + GitHistory::dayText(first) + QStringLiteral(" 00:00:00"),
                                QStringLiteral("--date=short"),
                                QStringLiteral("--pretty=format:%ad")};
    QString log;
    try {
        log = (co_await self.git(arguments, Access::read, std::chrono::seconds(15), 4 * mebibyte)).stdout;
    } catch (const std::exception &) {
        // An empty list stands for a failed log. A quiet period gives one entry per day with a
        // count of 0, so the two can be told apart.
        co_return QList<GitActivityDay>();
    }
    static const QRegularExpression bareDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QHash<QString, int> counts;
    for (const QString &line : GitHistory::nonEmptyLines(log))
        if (bareDate.match(line).hasMatch())
            ++counts[line];
    QList<GitActivityDay> activity;
    // Walks the calendar rather than the counts, so days without commits appear too, oldest first.
    // Git filters by commit date but %ad prints the author date, so a rebased commit may be
    // counted under an earlier day, which is then not looked up.
    for (QDate day = first; day.isValid() && day <= today; day = day.addDays(1)) {
        const QString text = GitHistory::dayText(day);
        activity << GitActivityDay{text, counts.value(text)};
    }
    co_return activity;
}

QCoro::Task<GitBranches> GitRepository::branches() const
{
    const GitRepository self = *this;
    co_await self.checkWorkTree();

    GitBranches result;
    const QStringList current{QStringLiteral("branch"), QStringLiteral("--show-current")};
    // Git prints no name here when HEAD is detached.
    result.current = (co_await self.git(current, Access::read)).stdout;
    const QStringList list{
        QStringLiteral("branch"), QStringLiteral("-a"),
        QStringLiteral("--format=%(refname)%00%(objectname:short)%00%(committerdate:unix)%00%(subject)")};
    const Subprocess::Output output = co_await self.git(list, Access::read, std::chrono::seconds(10), 4 * mebibyte);
    for (const QString &line : GitHistory::nonEmptyLines(output.stdout)) {
        const QStringList pieces = line.split(QChar(u'\0'), Qt::KeepEmptyParts);
        // Splitting with empty parts kept yields at least one piece, so at(0) is valid for every
        // line.
        const QString &reference = pieces.at(0);
        // A remote's HEAD, such as refs/remotes/origin/HEAD, only points to another branch of the
        // list and is no branch of its own.
        if (reference.endsWith(QLatin1String("/HEAD")))
            continue;
        GitBranch branch;
        if (reference.startsWith(QLatin1String("refs/remotes/"))) {
            branch.isRemote = true;
            // 13 is the length of "refs/remotes/", so the remote's name stays in front:
            // "origin/main". Below, 11 is the length of "refs/heads/".
            branch.name = reference.mid(13);
        } else if (reference.startsWith(QLatin1String("refs/heads/"))) {
            branch.name = reference.mid(11);
        } else {
            // With a detached HEAD git adds a line like "(HEAD detached at 1a2b3c4)", which names
            // no branch.
            continue;
        }
        // value() gives an empty string for a missing piece, where at() would go out of range.
        branch.commit = pieces.value(1);
        branch.date = Git::timeFromSeconds(pieces.value(2));
        branch.message = pieces.mid(3).join(QString());
        result.branches << branch;
    }
    co_return result;
}

QCoro::Task<QList<GitWorktree>> GitRepository::worktrees() const
{
    const GitRepository self = *this;
    const QStringList arguments{QStringLiteral("worktree"), QStringLiteral("list"), QStringLiteral("--porcelain")};
    const Subprocess::Output output = co_await self.git(arguments, Access::read);
    QList<GitWorktree> worktrees;
    // A "worktree" line opens a record and the lines after it fill in the last one opened. Blank
    // lines and other attributes match nothing; a detached worktree has no "branch" line, so its
    // branch stays unset.
    for (const QString &line : output.stdout.split(u'\n')) {
        if (line.startsWith(QLatin1String("worktree "))) {
            worktrees << GitWorktree{line.mid(9), std::nullopt, std::nullopt, false};
        } else if (worktrees.isEmpty()) {
            // Guards last(), which must not be called on an empty list.
            continue;
        } else if (line.startsWith(QLatin1String("HEAD "))) {
            worktrees.last().head = line.mid(5);
        } else if (line.startsWith(QLatin1String("branch "))) {
            worktrees.last().branch = line.mid(7).remove(QStringLiteral("refs/heads/"));
        }
    }
    // Git lists the main worktree first.
    if (!worktrees.isEmpty())
        worktrees.first().isMain = true;
    co_return worktrees;
}

QCoro::Task<QHash<QString, QString>> GitRepository::commitGraph() const
{
    const GitRepository self = *this;
    const QStringList arguments{QStringLiteral("log"), QStringLiteral("--graph"), QStringLiteral("--date-order"),
                                QStringLiteral("--all"), QStringLiteral("--max-count=200"),
                                QStringLiteral("--pretty=format:%x01%H%x01%h%x01%s%x01%an%x01%at")};
    QString log;
    try {
        log = (co_await self.git(arguments, Access::read, std::chrono::seconds(10), 5 * mebibyte)).stdout;
    } catch (const std::exception &) {
        co_return QHash<QString, QString>();
    }
    QHash<QString, QString> graph;
    for (const QString &line : GitHistory::nonEmptyLines(log)) {
        // The character 1 ends the drawing and starts the fields. Lines that only connect
        // branches, such as "|/", have none and are skipped.
        const qsizetype first = line.indexOf(QChar(1));
        if (first < 0)
            continue;
        const qsizetype second = line.indexOf(QChar(1), first + 1);
        const QString hash = line.mid(first + 1, second < 0 ? -1 : second - first - 1);
        if (hash.isEmpty() || graph.contains(hash))
            continue;
        // Stores the drawing left of the hash, for example "| * ", under the full hash.
        graph.insert(hash, line.left(first));
    }
    co_return graph;
}

// Returns git's text unparsed, with HEAD included through --head. Failures other than the one case
// below are thrown on, so an empty result means that there are no refs.
QCoro::Task<QString> GitRepository::refs() const
{
    const GitRepository self = *this;
    const QStringList arguments{QStringLiteral("show-ref"), QStringLiteral("--head")};
    try {
        co_return (co_await self.git(arguments, Access::read, std::chrono::seconds(10), 16 * mebibyte)).stdout;
    } catch (const SubprocessError &failed) {
        // Status 1 with nothing said: no ref at all yet.
        if (failed.exitCode() != 1 || !failed.stderr().isEmpty())
            throw;
    }
    co_return QString();
}
