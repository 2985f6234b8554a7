/*
 * Reads the state of a git working tree by running git commands and parsing what they print:
 * changed files with line counts, commits against the upstream, an operation under way, and how
 * far the branch is ahead or behind. The main read starts its git runs together, awaits them one
 * by one, then hands the file system work to a background thread. Its status listing feeds both
 * the file rows and a fingerprint, a hash that tells a later look whether the tree has moved on.
 * Line counts of untracked files sit in one process-wide cache behind a mutex.
 */
#include "Git/GitError.h"
#include "Git/GitParsers.h"
#include "Git/GitRepository.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/RawNames.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <sys/stat.h>

namespace GitWorkingTree {
namespace {

// Line counts of untracked files by path, size and modification time, for the whole process:
// the model reads the changes every few seconds and most untracked files stay as they were.
class LineCache
{
public:
    static LineCache &shared()
    {
        // A function-local static is built once, even when two threads arrive here together.
        static LineCache cache;
        return cache;
    }

    std::optional<Git::LineCounts> find(const QString &key)
    {
        // Counting runs on background threads, so lookups take the lock as well as inserts.
        const QMutexLocker locker(&m_lock);
        const auto found = m_counts.constFind(key);
        if (found == m_counts.cend())
            return std::nullopt;
        return *found;
    }

    void set(const QString &key, Git::LineCounts counts)
    {
        const QMutexLocker locker(&m_lock);
        // The whole table goes at once when it holds more than 5000 entries, so it never exceeds
        // 5001. Keys of files edited since are not removed one by one; they leave with this.
        if (m_counts.size() > 5000)
            m_counts.clear();
        m_counts.insert(key, counts);
    }

private:
    QMutex m_lock;
    QHash<QString, Git::LineCounts> m_counts;
};

// Files past the first 500 in the list get no line count, which bounds the work of one read.
constexpr int countedFiles = 500;
// 2 MiB, the limit handed to the read of each untracked file.
constexpr qint64 countedBytes = 2'097'152;
// A NUL among the first 8000 bytes marks a file as binary; git's own check looks at the same span.
constexpr qsizetype inspectedBytes = 8000;

// The seven XY pairs by which git status marks an unmerged path. DD and AA must be matched as
// pairs, since D or A in one column alone stands for an ordinary change.
bool isConflict(QChar x, QChar y)
{
    static const QStringList pairs{QStringLiteral("DD"), QStringLiteral("AU"), QStringLiteral("UD"), QStringLiteral("UA"),
                                   QStringLiteral("DU"), QStringLiteral("AA"), QStringLiteral("UU")};
    return pairs.contains(QString(x) + y);
}

// A path missing from the numstat result gives no counts rather than zero ones, so a row can tell
// unknown from unchanged.
std::optional<Git::LineCounts> countsOf(const QHash<QString, Git::LineCounts> &counts, const QString &path)
{
    const auto found = counts.constFind(path);
    if (found == counts.cend())
        return std::nullopt;
    return *found;
}

// Five NUL-separated fields per commit: full hash, short hash, subject, author name and author
// time in seconds since 1970. Git::parseCommits reads what this prints, so a change of fields or
// order here has to be made there too.
QString logFormat()
{
    return QStringLiteral("--pretty=format:%H%x00%h%x00%s%x00%an%x00%at");
}

// The upstream of the branch and the commits listed against it, or the newest ones without one.
struct CommitLists
{
    // Decides which lists are filled: outgoing and incoming when it is set, local when it is not.
    std::optional<QString> upstream;
    QList<Git::Commit> outgoing;
    QList<Git::Commit> incoming;
    QList<Git::Commit> local;
};

// Shared by changes() and treeFingerprint(): both hash this listing, so with different arguments
// an untouched tree would give two different fingerprints. With -z names come unquoted and end in
// NUL, so spaces and line breaks in them survive.
QStringList statusArguments()
{
    // Every untracked file by name, those of untracked folders too, in this one walk of the tree.
    return {QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("status"),
            QStringLiteral("--porcelain"), QStringLiteral("-z"), QStringLiteral("--untracked-files=all")};
}

// The status listing with the size, times, inode and mode of every file it names: a file
// changed again while it was already listed changes it too. Blocking.
QByteArray fingerprintOf(const QString &root, const QByteArray &listing)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(listing);
    for (const Git::StatusRecord &record : Git::parseStatus(RawNames::decode(listing))) {
        struct stat status = {};
        // lstat looks at a link itself, not at its target. A file that is gone adds no fields, but
        // the listing hashed above still names it.
        if (::lstat(RawNames::encode(QString(root + u'/' + record.path)).constData(), &status) != 0)
            continue;
        // The change time moves even when a tool puts the modification time back, and the inode
        // changes when an editor saves by renaming a new file into place. All fields are widened
        // to qint64, so the array has no padding and its bytes can be hashed as they are.
        const qint64 fields[] = {qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec),
                                 qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec), qint64(status.st_ino),
                                 qint64(status.st_mode)};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(fields), sizeof fields));
    }
    return hash.result();
}

}
}

// Fills in line counts in place, from the cache or by reading the file. A file that is skipped
// keeps the counts it came with, which are none in the case of changes(). It blocks on the disk,
// which is why changes() runs it in the background.
void GitRepository::countUntrackedLines(QList<GitFile> &files) const
{
    using namespace GitWorkingTree;
    for (qsizetype i = 0; i < files.size() && i < countedFiles; ++i) {
        GitFile &file = files[i];
        // A name ending in a slash is a folder, with no lines to count.
        if (file.path.endsWith(u'/'))
            continue;
        const QString absolute = m_root + u'/' + file.path;
        struct stat status = {};
        // Links, pipes and devices are passed over: opening a pipe could block, and a link's lines
        // belong to its target.
        if (::lstat(QFile::encodeName(absolute).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const double seconds = double(status.st_mtim.tv_sec) + double(status.st_mtim.tv_nsec) / 1e9;
        // Path, size and time form the key together, so a file whose size or time changed misses
        // the cache and is read again without any explicit removal.
        const QString key = absolute + u'|' + QString::number(qint64(status.st_size)) + u'|'
            + QString::number(seconds, 'g', 17);
        if (const std::optional<Git::LineCounts> cached = LineCache::shared().find(key)) {
            file.lines = cached;
            continue;
        }
        const std::optional<QByteArray> data = readRegularFile(absolute, countedBytes);
        if (!data || data->left(inspectedBytes).contains('\0'))
            continue;
        // Newlines, plus one for an unfinished last line: "a\nb" has one newline and counts as 2,
        // "a\nb\n" also counts as 2, and an empty file as 0.
        int lines = int(data->count('\n'));
        if (!data->isEmpty() && !data->endsWith('\n'))
            ++lines;
        // There is no earlier version to lose lines from, so the second count is 0.
        const Git::LineCounts counts{lines, 0};
        LineCache::shared().set(key, counts);
        file.lines = counts;
    }
}

// Gathers what the changes list shows. When fingerprint is given, it is written through the
// pointer after a suspension, so the caller's array must live until the task ends; when the git
// runs fail it is left as it was.
QCoro::Task<GitChanges> GitRepository::changes(bool withGraph, QByteArray *fingerprint) const
{
    using namespace GitWorkingTree;
    // A coroutine can outlive the call that started it, and this may be gone by the time it
    // resumes. The copy lives in the coroutine's own frame; the other coroutines here do the same.
    const GitRepository self = *this;
    // Every read runs side by side, so the whole takes about as long as the status listing:
    // none writes, and each walks what the others do not need to wait for. Each is awaited,
    // also after an earlier one failed.
    QCoro::Task<void> testRun = self.checkWorkTree();
    const QStringList statusArguments = GitWorkingTree::statusArguments();
    // A QCoro task starts running when it is created, not when it is awaited, so these
    // declarations are what sets the reads off together.
    QCoro::Task<Subprocess::Output> statusRun =
        self.git(statusArguments, Access::readWorkTree, std::chrono::seconds(10), 16 * mebibyte);
    // Diffs never hand the project's files to an external diff tool or a conversion program.
    const auto numstat = [&self](bool cached) {
        QStringList arguments{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("diff"),
                              QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv")};
        if (cached)
            arguments << QStringLiteral("--cached");
        arguments << QStringLiteral("--numstat") << QStringLiteral("-z");
        // The cached diff compares the index with HEAD and does not look at the project's files,
        // hence the narrower access.
        return self.git(arguments, cached ? Access::read : Access::readWorkTree, std::chrono::seconds(20), 8 * mebibyte);
    };
    QCoro::Task<Subprocess::Output> unstagedRun = numstat(false);
    QCoro::Task<Subprocess::Output> stagedRun = numstat(true);
    // The upstream, then the commits to list: optional, empty when a log fails.
    const auto history = [](GitRepository repository) -> QCoro::Task<CommitLists> {
        // Coroutine lambdas take what they need as parameters: those are copied into the
        // coroutine's frame, while captures stay in the closure object and die with it.
        const auto commits = [](GitRepository repository, QStringList arguments, std::chrono::milliseconds timeout,
                                qint64 cap) -> QCoro::Task<QList<Git::Commit>> {
            try {
                co_return Git::parseCommits((co_await repository.git(std::move(arguments), Access::read, timeout, cap)).stdout);
            } catch (const std::exception &) {
                co_return QList<Git::Commit>();
            }
        };
        CommitLists lists;
        try {
            const QStringList arguments{QStringLiteral("rev-parse"), QStringLiteral("--abbrev-ref"),
                                        QStringLiteral("--symbolic-full-name"), QStringLiteral("@{u}")};
            const QString name = (co_await repository.git(arguments, Access::read)).stdout;
            if (!name.isEmpty())
                lists.upstream = name;
        } catch (const std::exception &) {
        }
        if (lists.upstream) {
            // Commits HEAD has and the upstream lacks; the range below, with its ends swapped,
            // gives the reverse. Each list stops at 50.
            const QStringList outgoing{QStringLiteral("log"), QStringLiteral("@{u}..HEAD"), logFormat(), QStringLiteral("--max-count=50")};
            QCoro::Task<QList<Git::Commit>> outgoingRun = commits(repository, outgoing, std::chrono::seconds(10), mebibyte);
            const QStringList incoming{QStringLiteral("log"), QStringLiteral("HEAD..@{u}"), logFormat(), QStringLiteral("--max-count=50")};
            QCoro::Task<QList<Git::Commit>> incomingRun = commits(repository, incoming, std::chrono::seconds(10), mebibyte);
            lists.outgoing = co_await outgoingRun;
            lists.incoming = co_await incomingRun;
        } else {
            const QStringList local{QStringLiteral("log"), QStringLiteral("--max-count=20"), logFormat()};
            lists.local = co_await commits(repository, local, std::chrono::seconds(15), 2 * mebibyte);
        }
        co_return lists;
    };
    QCoro::Task<CommitLists> historyRun = history(self);

    std::exception_ptr notRepository;
    try {
        co_await testRun;
    } catch (...) {
        notRepository = std::current_exception();
    }
    QHash<QString, Git::LineCounts> unstagedCounts, stagedCounts;
    // Counts are optional: the files are listed without them.
    try {
        unstagedCounts = Git::parseNumstat(RawNames::decode((co_await unstagedRun).data));
    } catch (const std::exception &) {
    }
    try {
        stagedCounts = Git::parseNumstat(RawNames::decode((co_await stagedRun).data));
    } catch (const std::exception &) {
    }
    Subprocess::Output status;
    std::exception_ptr statusFailure;
    try {
        status = co_await statusRun;
    } catch (...) {
        statusFailure = std::current_exception();
    }
    CommitLists lists = co_await historyRun;
    // This error goes first: outside a repository the status fails too, and its message would hide
    // the real reason.
    if (notRepository)
        std::rethrow_exception(notRepository);
    if (statusFailure)
        std::rethrow_exception(statusFailure);

    GitChanges changes;
    // Paths keep bytes that are not UTF-8, so each row names its own file and no other.
    for (const Git::StatusRecord &record : Git::parseStatus(RawNames::decode(status.data))) {
        // Conflicts are taken out first: a pair such as UD would otherwise show up as both a
        // staged and an unstaged row.
        if (isConflict(record.x, record.y)) {
            changes.conflicts << GitFile{record.path, record.oldPath, QString(record.x) + record.y, GitFile::Section::conflict,
                                         countsOf(unstagedCounts, record.path)};
            continue;
        }
        if (record.x == u'?' && record.y == u'?') {
            // A folder still named as one is a repository of its own inside the project.
            changes.untracked << GitFile{record.path, std::nullopt, QStringLiteral("?"), GitFile::Section::untracked,
                                         std::nullopt};
            continue;
        }
        // X is the index against HEAD and Y the file against the index, so one file can yield two
        // rows: "MM" gives a staged M and an unstaged M, "M " only the staged one.
        if (record.x != u' ' && record.x != u'?')
            changes.staged << GitFile{record.path, record.oldPath, QString(record.x), GitFile::Section::staged,
                                      countsOf(stagedCounts, record.path)};
        if (record.y != u' ' && record.y != u'?')
            changes.unstaged << GitFile{record.path, record.oldPath, QString(record.y), GitFile::Section::unstaged,
                                        countsOf(unstagedCounts, record.path)};
    }

    // Reading up to 500 files, and the fingerprint's look at the listed ones, is blocking work:
    // off the calling thread.
    const bool fingerprinted = fingerprint != nullptr;
    // The captures are copies, since the lambda runs on another thread; mutable lets it fill in
    // its own copy of the list.
    auto count = [self, files = changes.untracked, fingerprinted, listing = status.data]() mutable {
        self.countUntrackedLines(files);
        return std::pair(files, fingerprinted ? GitWorkingTree::fingerprintOf(self.m_root, listing) : QByteArray());
    };
    std::pair<QList<GitFile>, QByteArray> counted = co_await Async::runInBackground(std::move(count));
    changes.untracked = std::move(counted.first);
    if (fingerprint)
        *fingerprint = std::move(counted.second);

    // Left empty without withGraph, in which case each commit below falls back to "*".
    QHash<QString, QString> graph;
    if (withGraph)
        graph = co_await self.commitGraph();
    if (lists.upstream) {
        changes.hasUpstream = true;
        changes.trackingBranch = lists.upstream;
    }
    changes.outgoing = std::move(lists.outgoing);
    changes.incoming = std::move(lists.incoming);
    changes.local = std::move(lists.local);
    for (QList<Git::Commit> *list : {&changes.outgoing, &changes.incoming, &changes.local})
        for (Git::Commit &commit : *list)
            commit.graph = graph.value(commit.hash, QStringLiteral("*"));
    co_return changes;
}

// The same hash as changes() gives, without the diffs, logs and line counts; comparing the two
// tells whether a full read is worth its cost.
QCoro::Task<QByteArray> GitRepository::treeFingerprint() const
{
    const GitRepository self = *this;
    const Subprocess::Output status =
        co_await self.git(GitWorkingTree::statusArguments(), Access::readWorkTree, std::chrono::seconds(10), 16 * mebibyte);
    auto take = [root = self.m_root, listing = status.data] { return GitWorkingTree::fingerprintOf(root, listing); };
    co_return co_await Async::runInBackground(std::move(take));
}

// Finds a rebase, merge or bisect that has not finished. Git names the paths, a background step
// looks at them, and a merge's commit is then turned into a branch name if a ref points at it. A
// failed git run leaves out what it would have told instead of throwing.
QCoro::Task<GitRepository::InProgress> GitRepository::inProgress() const
{
    const GitRepository self = *this;
    // Git keeps the state of a rebase, merge or bisect as files in this working tree's git folder.
    QStringList places;
    try {
        // Git prints one path per --git-path, in the order asked, and look() relies on that: 0 and
        // 1 are the rebase folders, 2 the merge, 3 the bisect. Asking git also gets them right in
        // a linked worktree, whose .git is a file.
        const QStringList paths{QStringLiteral("rev-parse"), QStringLiteral("--path-format=absolute"),
                                QStringLiteral("--git-path"), QStringLiteral("rebase-merge"),
                                QStringLiteral("--git-path"), QStringLiteral("rebase-apply"),
                                QStringLiteral("--git-path"), QStringLiteral("MERGE_HEAD"),
                                QStringLiteral("--git-path"), QStringLiteral("BISECT_START")};
        places = (co_await self.git(paths, Access::read)).stdout.split(u'\n', Qt::SkipEmptyParts);
    } catch (const std::exception &) {
    }
    // With any other number of lines the positions mean nothing, so no operation is reported.
    if (places.size() != 4)
        co_return InProgress{};
    // The operation, and a rebase's branch or the commit a merge takes in.
    auto look = [places]() -> std::pair<InProgress, QString> {
        // Rebase comes first, so one that has stopped with a MERGE_HEAD beside it still reads as a
        // rebase.
        for (const QString &folder : {places.at(0), places.at(1)}) {
            if (!QFileInfo(folder).isDir())
                continue;
            // "refs/heads/<branch>", or "detached HEAD" for a rebase begun without one.
            const QString head = QString::fromUtf8(
                GitRepository::readRegularFile(folder + QStringLiteral("/head-name"), 4096).value_or(QByteArray()))
                                     .trimmed();
            const QString prefix = QStringLiteral("refs/heads/");
            // "refs/heads/topic" gives "topic"; "detached HEAD" lacks the prefix and leaves the
            // branch unset.
            if (head.startsWith(prefix) && head.size() > prefix.size())
                return {{GitSync::Operation::rebase, head.mid(prefix.size())}, QString()};
            return {{GitSync::Operation::rebase, std::nullopt}, QString()};
        }
        if (const std::optional<QByteArray> merged = GitRepository::readRegularFile(places.at(2), 4096)) {
            // 40 hexadecimal digits for a SHA-1 name, 64 for SHA-256. Anything else becomes an
            // empty string, and the merge is reported without a branch.
            static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{40}(?:[0-9a-f]{24})?$"));
            // A merge of several branches lists one commit per line; the first one stands for it.
            const QString first = QString::fromLatin1(merged->left(merged->indexOf('\n'))).trimmed();
            return {{GitSync::Operation::merge, std::nullopt}, hash.match(first).hasMatch() ? first : QString()};
        }
        if (QFileInfo(places.at(3)).isFile())
            return {{GitSync::Operation::bisect, std::nullopt}, QString()};
        return {{}, QString()};
    };
    const std::pair<InProgress, QString> looked = co_await Async::runInBackground(std::move(look));
    InProgress found = looked.first;
    const QString &merged = looked.second;
    if (merged.isEmpty())
        co_return found;
    // The branch the merge takes in is one whose tip is that commit: a local one before a
    // remote one, a tag last; none when no ref names it any more.
    try {
        const QStringList naming{QStringLiteral("for-each-ref"), QStringLiteral("--format=%(refname)"),
                                 QStringLiteral("--points-at=") + merged, QStringLiteral("refs/heads"),
                                 QStringLiteral("refs/remotes"), QStringLiteral("refs/tags")};
        // for-each-ref sorts by full name, and refs/heads comes before refs/remotes and refs/tags,
        // so the first ref that fits is the preferred one.
        for (const QString &ref : (co_await self.git(naming, Access::read)).stdout.split(u'\n', Qt::SkipEmptyParts)) {
            if (ref.endsWith(QLatin1String("/HEAD")))
                continue; // a remote's default branch stands for another ref
            for (const char *prefix : {"refs/heads/", "refs/remotes/", "refs/tags/"})
                if (ref.startsWith(QLatin1String(prefix)) && ref.size() > qsizetype(qstrlen(prefix))) {
                    // "refs/remotes/origin/topic" becomes "origin/topic".
                    found.branch = ref.mid(qstrlen(prefix));
                    co_return found;
                }
        }
    } catch (const std::exception &) {
    }
    co_return found;
}

// Fills the result step by step and returns early with what it has: only the operation on a
// detached HEAD, and no counts without an upstream.
QCoro::Task<GitSync> GitRepository::sync() const
{
    const GitRepository self = *this;
    GitSync sync;
    // The reads run side by side; a failed one reads as nothing.
    const auto quietly = [](GitRepository repository, QStringList arguments) -> QCoro::Task<std::optional<QString>> {
        try {
            co_return (co_await repository.git(std::move(arguments), Access::read)).stdout;
        } catch (const std::exception &) {
            co_return std::nullopt;
        }
    };
    QCoro::Task<InProgress> progressRun = self.inProgress();
    const QStringList current{QStringLiteral("branch"), QStringLiteral("--show-current")};
    QCoro::Task<std::optional<QString>> branchRun = quietly(self, current);
    const QStringList tracked{QStringLiteral("rev-parse"), QStringLiteral("--abbrev-ref"),
                              QStringLiteral("--symbolic-full-name"), QStringLiteral("@{u}")};
    QCoro::Task<std::optional<QString>> upstreamRun = quietly(self, tracked);

    const InProgress progress = co_await progressRun;
    sync.operation = progress.operation;
    sync.operationBranch = progress.branch;
    const std::optional<QString> branch = co_await branchRun;
    const std::optional<QString> upstream = co_await upstreamRun;
    if (!branch || branch->isEmpty())
        co_return sync;
    sync.branch = *branch;
    if (!upstream || upstream->isEmpty())
        co_return sync;
    sync.upstream = *upstream;
    try {
        // Three dots with --left-right count both sides of the split: the left number is commits
        // only the upstream has, the right one those only HEAD has. "2 5" means 2 behind and 5
        // ahead.
        const QStringList arguments{QStringLiteral("rev-list"), QStringLiteral("--left-right"), QStringLiteral("--count"),
                                    *sync.upstream + QStringLiteral("...HEAD")};
        const QString counts = (co_await self.git(arguments, Access::read)).stdout;
        QList<int> numbers;
        for (const QString &piece : counts.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int number = piece.toInt(&ok, 10);
            if (ok)
                numbers << number;
        }
        // value() gives 0 for a missing number, so short output cannot read past the list.
        sync.behind = numbers.value(0);
        sync.ahead = numbers.value(1);
    } catch (const std::exception &) {
    }
    co_return sync;
}
