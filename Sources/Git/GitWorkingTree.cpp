#include "Git/GitError.h"
#include "Git/GitParsers.h"
#include "Git/GitRepository.h"
#include "L10n.h"
#include "Platform/Background.h"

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
        static LineCache cache;
        return cache;
    }

    std::optional<Git::LineCounts> find(const QString &key)
    {
        const QMutexLocker locker(&m_lock);
        const auto found = m_counts.constFind(key);
        if (found == m_counts.cend())
            return std::nullopt;
        return *found;
    }

    void set(const QString &key, Git::LineCounts counts)
    {
        const QMutexLocker locker(&m_lock);
        if (m_counts.size() > 5000)
            m_counts.clear();
        m_counts.insert(key, counts);
    }

private:
    QMutex m_lock;
    QHash<QString, Git::LineCounts> m_counts;
};

constexpr int countedFiles = 500;
constexpr qint64 countedBytes = 2'097'152;
constexpr qsizetype inspectedBytes = 8000;

bool isConflict(QChar x, QChar y)
{
    static const QStringList pairs{QStringLiteral("DD"), QStringLiteral("AU"), QStringLiteral("UD"), QStringLiteral("UA"),
                                   QStringLiteral("DU"), QStringLiteral("AA"), QStringLiteral("UU")};
    return pairs.contains(QString(x) + y);
}

std::optional<Git::LineCounts> countsOf(const QHash<QString, Git::LineCounts> &counts, const QString &path)
{
    const auto found = counts.constFind(path);
    if (found == counts.cend())
        return std::nullopt;
    return *found;
}

QString logFormat()
{
    return QStringLiteral("--pretty=format:%H%x00%h%x00%s%x00%an%x00%at");
}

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
    for (const Git::StatusRecord &record : Git::parseStatus(QString::fromUtf8(listing))) {
        struct stat status = {};
        if (::lstat(QFile::encodeName(root + u'/' + record.path).constData(), &status) != 0)
            continue;
        const qint64 fields[] = {qint64(status.st_size), qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec),
                                 qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec), qint64(status.st_ino),
                                 qint64(status.st_mode)};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(fields), sizeof fields));
    }
    return hash.result();
}

}
}

void GitRepository::countUntrackedLines(QList<GitFile> &files) const
{
    using namespace GitWorkingTree;
    for (qsizetype i = 0; i < files.size() && i < countedFiles; ++i) {
        GitFile &file = files[i];
        if (file.path.endsWith(u'/'))
            continue;
        const QString absolute = m_root + u'/' + file.path;
        struct stat status = {};
        if (::lstat(QFile::encodeName(absolute).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const double seconds = double(status.st_mtim.tv_sec) + double(status.st_mtim.tv_nsec) / 1e9;
        const QString key = absolute + u'|' + QString::number(qint64(status.st_size)) + u'|'
            + QString::number(seconds, 'g', 17);
        if (const std::optional<Git::LineCounts> cached = LineCache::shared().find(key)) {
            file.lines = cached;
            continue;
        }
        const std::optional<QByteArray> data = readRegularFile(absolute, countedBytes);
        if (!data || data->left(inspectedBytes).contains('\0'))
            continue;
        int lines = int(data->count('\n'));
        if (!data->isEmpty() && !data->endsWith('\n'))
            ++lines;
        const Git::LineCounts counts{lines, 0};
        LineCache::shared().set(key, counts);
        file.lines = counts;
    }
}

QCoro::Task<GitChanges> GitRepository::changes(bool withGraph, QByteArray *fingerprint) const
{
    using namespace GitWorkingTree;
    const GitRepository self = *this;
    std::exception_ptr notRepository;
    try {
        const QStringList test{QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")};
        co_await self.git(test, Access::read);
    } catch (...) {
        notRepository = std::current_exception();
    }
    if (notRepository)
        throw GitError(Git::describe(notRepository, L10n::t("Not a git repository", L10n::locale())));

    const QStringList statusArguments = GitWorkingTree::statusArguments();
    // The listing and both counts run side by side: none writes, and each walks what the
    // others do not need to wait for.
    QCoro::Task<Subprocess::Output> statusRun =
        self.git(statusArguments, Access::readWorkTree, std::chrono::seconds(10), 16 * mebibyte);
    // Diffs never hand the project's files to an external diff tool or a conversion program.
    const auto numstat = [&self](bool cached) {
        QStringList arguments{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("diff"),
                              QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv")};
        if (cached)
            arguments << QStringLiteral("--cached");
        arguments << QStringLiteral("--numstat") << QStringLiteral("-z");
        return self.git(arguments, cached ? Access::read : Access::readWorkTree, std::chrono::seconds(20), 8 * mebibyte);
    };
    QCoro::Task<Subprocess::Output> unstagedRun = numstat(false);
    QCoro::Task<Subprocess::Output> stagedRun = numstat(true);
    QHash<QString, Git::LineCounts> unstagedCounts, stagedCounts;
    // Counts are optional: the files are listed without them.
    try {
        unstagedCounts = Git::parseNumstat((co_await unstagedRun).stdout);
    } catch (const std::exception &) {
    }
    try {
        stagedCounts = Git::parseNumstat((co_await stagedRun).stdout);
    } catch (const std::exception &) {
    }
    const Subprocess::Output status = co_await statusRun;

    GitChanges changes;
    for (const Git::StatusRecord &record : Git::parseStatus(status.stdout)) {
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
        if (record.x != u' ' && record.x != u'?')
            changes.staged << GitFile{record.path, record.oldPath, QString(record.x), GitFile::Section::staged,
                                      countsOf(stagedCounts, record.path)};
        if (record.y != u' ' && record.y != u'?')
            changes.unstaged << GitFile{record.path, record.oldPath, QString(record.y), GitFile::Section::unstaged,
                                        countsOf(unstagedCounts, record.path)};
    }

    // Reading up to 500 files is blocking work: off the calling thread.
    auto count = [self, files = changes.untracked]() mutable {
        self.countUntrackedLines(files);
        return files;
    };
    changes.untracked = co_await Async::runInBackground(std::move(count));
    if (fingerprint) {
        auto take = [root = self.m_root, listing = status.data] { return GitWorkingTree::fingerprintOf(root, listing); };
        *fingerprint = co_await Async::runInBackground(std::move(take));
    }

    QHash<QString, QString> graph;
    if (withGraph)
        graph = co_await self.commitGraph();

    std::optional<QString> upstream;
    try {
        const QStringList arguments{QStringLiteral("rev-parse"), QStringLiteral("--abbrev-ref"),
                                    QStringLiteral("--symbolic-full-name"), QStringLiteral("@{u}")};
        const QString name = (co_await self.git(arguments, Access::read)).stdout;
        if (!name.isEmpty())
            upstream = name;
    } catch (const std::exception &) {
    }
    // A commit list is optional: empty when its log fails.
    const auto commits = [](GitRepository repository, QStringList arguments, std::chrono::milliseconds timeout,
                            qint64 cap) -> QCoro::Task<QList<Git::Commit>> {
        try {
            co_return Git::parseCommits((co_await repository.git(std::move(arguments), Access::read, timeout, cap)).stdout);
        } catch (const std::exception &) {
            co_return QList<Git::Commit>();
        }
    };
    if (upstream) {
        changes.hasUpstream = true;
        changes.trackingBranch = upstream;
        const QStringList outgoing{QStringLiteral("log"), QStringLiteral("@{u}..HEAD"), logFormat(), QStringLiteral("--max-count=50")};
        changes.outgoing = co_await commits(self, outgoing, std::chrono::seconds(10), mebibyte);
        const QStringList incoming{QStringLiteral("log"), QStringLiteral("HEAD..@{u}"), logFormat(), QStringLiteral("--max-count=50")};
        changes.incoming = co_await commits(self, incoming, std::chrono::seconds(10), mebibyte);
    } else {
        const QStringList local{QStringLiteral("log"), QStringLiteral("--max-count=20"), logFormat()};
        changes.local = co_await commits(self, local, std::chrono::seconds(15), 2 * mebibyte);
    }
    for (QList<Git::Commit> *list : {&changes.outgoing, &changes.incoming, &changes.local})
        for (Git::Commit &commit : *list)
            commit.graph = graph.value(commit.hash, QStringLiteral("*"));
    co_return changes;
}

QCoro::Task<QByteArray> GitRepository::treeFingerprint() const
{
    const GitRepository self = *this;
    const Subprocess::Output status =
        co_await self.git(GitWorkingTree::statusArguments(), Access::readWorkTree, std::chrono::seconds(10), 16 * mebibyte);
    auto take = [root = self.m_root, listing = status.data] { return GitWorkingTree::fingerprintOf(root, listing); };
    co_return co_await Async::runInBackground(std::move(take));
}

QCoro::Task<GitSync> GitRepository::sync() const
{
    const GitRepository self = *this;
    GitSync sync;
    try {
        // Git keeps the state of a rebase or bisect as files in this working tree's git folder.
        const QStringList paths{QStringLiteral("rev-parse"), QStringLiteral("--path-format=absolute"),
                                QStringLiteral("--git-path"), QStringLiteral("rebase-merge"),
                                QStringLiteral("--git-path"), QStringLiteral("rebase-apply"),
                                QStringLiteral("--git-path"), QStringLiteral("BISECT_START")};
        const QStringList places = (co_await self.git(paths, Access::read)).stdout.split(u'\n', Qt::SkipEmptyParts);
        if (places.size() == 3) {
            auto look = [places]() -> std::pair<std::optional<GitSync::Operation>, std::optional<QString>> {
                for (const QString &folder : {places.at(0), places.at(1)}) {
                    if (!QFileInfo(folder).isDir())
                        continue;
                    // "refs/heads/<branch>", or "detached HEAD" for a rebase begun without one.
                    const QString head = QString::fromUtf8(
                        GitRepository::readRegularFile(folder + QStringLiteral("/head-name"), 4096).value_or(QByteArray()))
                                             .trimmed();
                    const QString prefix = QStringLiteral("refs/heads/");
                    if (head.startsWith(prefix) && head.size() > prefix.size())
                        return {GitSync::Operation::rebase, head.mid(prefix.size())};
                    return {GitSync::Operation::rebase, std::nullopt};
                }
                if (QFileInfo(places.at(2)).isFile())
                    return {GitSync::Operation::bisect, std::nullopt};
                return {std::nullopt, std::nullopt};
            };
            std::tie(sync.operation, sync.rebasing) = co_await Async::runInBackground(std::move(look));
        }
    } catch (const std::exception &) {
    }
    try {
        const QStringList current{QStringLiteral("branch"), QStringLiteral("--show-current")};
        const QString branch = (co_await self.git(current, Access::read)).stdout;
        if (branch.isEmpty())
            co_return sync;
        sync.branch = branch;
    } catch (const std::exception &) {
        co_return sync;
    }
    try {
        const QStringList arguments{QStringLiteral("rev-parse"), QStringLiteral("--abbrev-ref"),
                                    QStringLiteral("--symbolic-full-name"), QStringLiteral("@{u}")};
        const QString upstream = (co_await self.git(arguments, Access::read)).stdout;
        if (upstream.isEmpty())
            co_return sync;
        sync.upstream = upstream;
    } catch (const std::exception &) {
        co_return sync;
    }
    try {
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
        sync.behind = numbers.value(0);
        sync.ahead = numbers.value(1);
    } catch (const std::exception &) {
    }
    co_return sync;
}
