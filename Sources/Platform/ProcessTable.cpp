#include "Platform/ProcessTable.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Files of /proc report a size of 0, so they are read until the end; the few read here are
// far below the limit.
// `path` is relative to the open folder `folder` unless absolute.
std::optional<QByteArray> readSmallFile(const QByteArray &path, int folder = AT_FDCWD, qsizetype limit = 64 * 1024)
{
    const int fd = ::openat(folder, path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray contents;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0)
            break;
        if (contents.size() + count > limit) {
            ::close(fd);
            return std::nullopt;
        }
        contents.append(buffer, count);
    }
    ::close(fd);
    return contents;
}

std::optional<QByteArray> readLink(const QByteArray &path, int folder = AT_FDCWD)
{
    char buffer[4096];
    const ssize_t count = ::readlinkat(folder, path.constData(), buffer, sizeof buffer);
    if (count <= 0 || size_t(count) >= sizeof buffer)
        return std::nullopt;
    return QByteArray(buffer, count);
}

std::optional<quint64> parseUnsigned(const QByteArray &text, int base = 10)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    return value;
}

// The kernel adds " (deleted)" to an exe link once the file was replaced (an update
// installed while the program runs).
QByteArray withoutDeletedMark(QByteArray path)
{
    constexpr char deleted[] = " (deleted)";
    if (path.endsWith(deleted))
        path.chop(qsizetype(sizeof deleted) - 1);
    return path;
}

// cmdline holds the arguments each ended by a NUL, environ the variables.
QByteArrayList splitArguments(const QByteArray &contents)
{
    QByteArrayList arguments = contents.split('\0');
    if (contents.endsWith('\0'))
        arguments.removeLast();
    return arguments;
}

bool isProcessDirectory(const char *name)
{
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c) {
        if (*c < '0' || *c > '9')
            return false;
    }
    return true;
}

// Calls `visit(pid, name)` for every process folder of an open listing of the process root.
template <typename Visit>
void forEachProcess(DIR *directory, Visit visit)
{
    while (const dirent *item = ::readdir(directory)) {
        if (!isProcessDirectory(item->d_name))
            continue;
        bool ok = false;
        const qint64 pid = QByteArray(item->d_name).toLongLong(&ok);
        if (ok)
            visit(pid, item->d_name);
    }
}

}

std::optional<ProcessTable::Stat> ProcessTable::parseStat(const QByteArray &contents)
{
    // "pid (comm) state ppid …": comm may hold spaces and parentheses itself, so it ends at
    // the last ')'.
    const qsizetype open = contents.indexOf('(');
    const qsizetype close = contents.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 > contents.size())
        return std::nullopt;
    // The fields after it, walked in place: this runs for every process of a table.
    const QByteArrayView rest = QByteArrayView(contents).sliced(close + 2).trimmed();
    // The state is the third field of the line, the parent the fourth, the group the fifth,
    // the session the sixth, the start time the 22nd.
    constexpr qsizetype stateIndex = 0, parentIndex = 1, groupIndex = 2, sessionIndex = 3, startIndex = 22 - 3;
    QByteArrayView fields[startIndex + 1];
    qsizetype count = 0;
    for (qsizetype from = 0; from <= rest.size() && count <= startIndex;) {
        qsizetype to = rest.indexOf(' ', from);
        if (to < 0)
            to = rest.size();
        fields[count++] = rest.sliced(from, to - from);
        from = to + 1;
    }
    if (count <= startIndex || fields[stateIndex].size() != 1)
        return std::nullopt;
    const std::optional<quint64> start = parseUnsigned(fields[startIndex].toByteArray());
    const std::optional<quint64> parent = parseUnsigned(fields[parentIndex].toByteArray());
    const std::optional<quint64> session = parseUnsigned(fields[sessionIndex].toByteArray());
    const std::optional<quint64> group = parseUnsigned(fields[groupIndex].toByteArray());
    constexpr quint64 largestPid = quint64(std::numeric_limits<qint64>::max());
    if (!start || !parent || *parent > largestPid || !session || *session > largestPid || !group || *group > largestPid)
        return std::nullopt;
    Stat stat;
    stat.comm = contents.mid(open + 1, close - open - 1);
    stat.state = fields[stateIndex].at(0);
    stat.startTicks = *start;
    stat.parentPid = qint64(*parent);
    stat.session = qint64(*session);
    stat.processGroup = qint64(*group);
    return stat;
}

std::optional<ProcessTable::Status> ProcessTable::parseStatus(const QByteArray &contents)
{
    std::optional<QList<QByteArray>> uids;
    std::optional<quint64> ignored;
    for (const QByteArray &line : contents.split('\n')) {
        if (line.startsWith("Uid:"))
            uids = line.mid(4).simplified().split(' ');
        else if (line.startsWith("SigIgn:"))
            ignored = parseUnsigned(line.mid(7).trimmed(), 16);
    }
    if (!uids || uids->size() < 2 || !ignored)
        return std::nullopt;
    const std::optional<quint64> real = parseUnsigned(uids->at(0));
    const std::optional<quint64> effective = parseUnsigned(uids->at(1));
    if (!real || !effective || *real > 0xffffffffu || *effective > 0xffffffffu)
        return std::nullopt;
    Status status;
    status.realUid = uint(*real);
    status.effectiveUid = uint(*effective);
    status.ignoredSignals = *ignored;
    return status;
}

QString ProcessTable::executableName(const QByteArray &linkTarget)
{
    const QByteArray path = withoutDeletedMark(linkTarget);
    return QString::fromLocal8Bit(path.mid(path.lastIndexOf('/') + 1));
}

namespace {

// The line is far shorter than the buffer and the kernel hands it over in one read, which
// saves a second read for the end of the file: this runs for every session record and, in
// the agent detector, for every process.
std::optional<ProcessTable::Stat> readStatAt(const QByteArray &path, int folder)
{
    const int fd = ::openat(folder, path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[2048];
    ssize_t count;
    do {
        count = ::read(fd, buffer, sizeof buffer);
    } while (count < 0 && errno == EINTR);
    ::close(fd);
    if (count <= 0)
        return std::nullopt;
    if (size_t(count) == sizeof buffer) {
        const std::optional<QByteArray> text = readSmallFile(path, folder);
        return text ? ProcessTable::parseStat(*text) : std::nullopt;
    }
    return ProcessTable::parseStat(QByteArray(buffer, count));
}

}

std::optional<ProcessTable::Stat> ProcessTable::readStat(qint64 pid, const QString &root)
{
    return readStatAt(QFile::encodeName(root) + '/' + QByteArray::number(pid) + "/stat", AT_FDCWD);
}

std::optional<ProcessTable::Entry> ProcessTable::read(qint64 pid, const QString &root)
{
    const QByteArray folder = QFile::encodeName(root) + '/' + QByteArray::number(pid) + '/';
    const std::optional<QByteArray> statText = readSmallFile(folder + "stat");
    if (!statText)
        return std::nullopt;
    const std::optional<Stat> stat = parseStat(*statText);
    const std::optional<QByteArray> statusText = stat ? readSmallFile(folder + "status") : std::nullopt;
    const std::optional<Status> status = statusText ? parseStatus(*statusText) : std::nullopt;
    if (!status)
        return std::nullopt;

    Entry entry;
    entry.pid = pid;
    entry.state = stat->state;
    entry.realUid = status->realUid;
    entry.effectiveUid = status->effectiveUid;
    entry.startTicks = stat->startTicks;
    entry.ignoresTerminate = (status->ignoredSignals >> (SIGTERM - 1)) & 1u;
    entry.parentPid = stat->parentPid;
    // The link cannot be read for an ended process, another user's or one that is not
    // dumpable; the short name (at most 15 bytes) then stands in.
    const std::optional<QByteArray> exe = readLink(folder + "exe");
    entry.name = exe ? executableName(*exe) : QString::fromLocal8Bit(stat->comm);
    return entry;
}

QList<ProcessTable::Entry> ProcessTable::scan(const QString &root)
{
    QList<Entry> entries;
    DIR *directory = ::opendir(QFile::encodeName(root).constData());
    if (!directory)
        return entries;
    forEachProcess(directory, [&](qint64 pid, const char *) {
        if (std::optional<Entry> entry = read(pid, root))
            entries.append(std::move(*entry));
    });
    ::closedir(directory);
    return entries;
}

QList<ProcessTable::Entry> ProcessTable::scanNamed(const QString &name, const QString &root)
{
    QList<Entry> entries;
    DIR *directory = ::opendir(QFile::encodeName(root).constData());
    if (!directory)
        return entries;
    const int folder = ::dirfd(directory);
    forEachProcess(directory, [&](qint64 pid, const char *entryName) {
        // The name as read() makes it.
        const QByteArray process(entryName);
        if (const std::optional<QByteArray> exe = readLink(process + "/exe", folder)) {
            if (executableName(*exe) != name)
                return;
        } else {
            const std::optional<Stat> stat = readStatAt(process + "/stat", folder);
            if (!stat || QString::fromLocal8Bit(stat->comm) != name)
                return;
        }
        if (std::optional<Entry> entry = read(pid, root); entry && entry->name == name)
            entries.append(std::move(*entry));
    });
    ::closedir(directory);
    return entries;
}

std::optional<QList<ProcessTable::CommandLine>> ProcessTable::commandLines(const QList<qint64> &roots, int depth,
                                                                           const QString &root)
{
    DIR *directory = ::opendir(QFile::encodeName(root).constData());
    if (!directory)
        return std::nullopt;
    // Names relative to the open folder save walking the root's path for every file.
    const int folder = ::dirfd(directory);
    QList<CommandLine> lines;
    QHash<qint64, QList<qsizetype>> children;
    forEachProcess(directory, [&](qint64 pid, const char *name) {
        const std::optional<Stat> stat = readStatAt(QByteArray(name) + "/stat", folder);
        if (!stat)
            return;
        children[stat->parentPid].append(lines.size());
        lines.append({pid, stat->parentPid, stat->comm, {}, {}});
    });

    // Breadth first below the roots; a pid met twice (reused while the folder was listed) is
    // read once.
    QSet<qint64> visited;
    QList<qint64> level = roots;
    for (int below = 0; below < depth && !level.isEmpty(); ++below) {
        QList<qint64> next;
        for (const qint64 parent : std::as_const(level)) {
            for (const qsizetype index : children.value(parent)) {
                CommandLine &line = lines[index];
                if (visited.contains(line.pid))
                    continue;
                visited.insert(line.pid);
                const QByteArray name = QByteArray::number(line.pid);
                if (const std::optional<QByteArray> exe = readLink(name + "/exe", folder))
                    line.executable = QFile::decodeName(withoutDeletedMark(*exe));
                if (const std::optional<QByteArray> contents = readSmallFile(name + "/cmdline", folder);
                    contents && !contents->isEmpty())
                    line.arguments = splitArguments(*contents);
                next.append(line.pid);
            }
        }
        level = std::move(next);
    }
    ::closedir(directory);
    return lines;
}

quint64 ProcessTable::ticksSinceBoot()
{
    // The kernel counts start times on the boot-time clock, in the ticks of _SC_CLK_TCK.
    timespec now = {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const long hz = ::sysconf(_SC_CLK_TCK);
    const quint64 ticksPerSecond = hz > 0 ? quint64(hz) : 100;
    return quint64(now.tv_sec) * ticksPerSecond + quint64(now.tv_nsec) * ticksPerSecond / 1'000'000'000u;
}

std::optional<qint64> ProcessTable::parseBootTime(const QByteArray &contents)
{
    for (const QByteArray &line : contents.split('\n')) {
        if (!line.startsWith("btime "))
            continue;
        const std::optional<quint64> seconds = parseUnsigned(line.mid(6).trimmed());
        if (!seconds || *seconds > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(*seconds);
    }
    return std::nullopt;
}

std::optional<qint64> ProcessTable::bootTime(const QString &root)
{
    const std::optional<QByteArray> contents = readSmallFile(QFile::encodeName(root) + "/stat");
    return contents ? parseBootTime(*contents) : std::nullopt;
}

std::optional<QByteArrayList> ProcessTable::arguments(qint64 pid, const QString &root)
{
    const std::optional<QByteArray> contents =
        readSmallFile(QFile::encodeName(root) + '/' + QByteArray::number(pid) + "/cmdline");
    if (!contents || contents->isEmpty())
        return std::nullopt;
    return splitArguments(*contents);
}

std::optional<QByteArrayList> ProcessTable::environment(qint64 pid, const QString &root)
{
    // Arguments and environment share the kernel's bound, 2 MiB at the usual stack limit;
    // more than this is no real session's.
    constexpr qsizetype limit = 4 * 1024 * 1024;
    const std::optional<QByteArray> contents =
        readSmallFile(QFile::encodeName(root) + '/' + QByteArray::number(pid) + "/environ", AT_FDCWD, limit);
    if (!contents)
        return std::nullopt;
    return contents->isEmpty() ? QByteArrayList() : splitArguments(*contents);
}

namespace {

std::optional<QByteArray> bootOf(const QString &root)
{
    std::optional<QByteArray> boot = readSmallFile(QFile::encodeName(root) + "/sys/kernel/random/boot_id");
    if (boot)
        *boot = boot->trimmed();
    return boot && !boot->isEmpty() ? boot : std::nullopt;
}

}

std::optional<ProcessTable::GroupMark> ProcessTable::markGroup(qint64 leader, const QString &root)
{
    const std::optional<Stat> stat = readStat(leader, root);
    const std::optional<QByteArray> boot = bootOf(root);
    if (!stat || stat->processGroup != leader || !boot)
        return std::nullopt;
    return GroupMark{leader, stat->startTicks, *boot};
}

QList<ProcessTable::Member> ProcessTable::runningInGroup(const GroupMark &mark, const QString &root)
{
    QList<Member> members;
    if (mark.group <= 0 || bootOf(root) != mark.boot)
        return members;
    if (const std::optional<Stat> leader = readStat(mark.group, root); leader && leader->startTicks != mark.leaderStartTicks)
        return members;
    DIR *directory = ::opendir(QFile::encodeName(root).constData());
    if (!directory)
        return members;
    const int folder = ::dirfd(directory);
    forEachProcess(directory, [&](qint64 pid, const char *name) {
        const std::optional<Stat> stat = readStatAt(QByteArray(name) + "/stat", folder);
        // A member started after its leader; one that ended is no longer a writer.
        if (stat && stat->processGroup == mark.group && stat->startTicks >= mark.leaderStartTicks && stat->state != 'Z'
            && stat->state != 'X')
            members.append({pid, stat->comm});
    });
    ::closedir(directory);
    return members;
}

std::optional<bool> ProcessTable::hasLiveChild(qint64 pid, const QString &root)
{
    DIR *directory = ::opendir(QFile::encodeName(root).constData());
    if (!directory)
        return std::nullopt;
    const int folder = ::dirfd(directory);
    bool found = false;
    forEachProcess(directory, [&](qint64, const char *name) {
        if (found)
            return;
        const std::optional<Stat> stat = readStatAt(QByteArray(name) + "/stat", folder);
        found = stat && stat->parentPid == pid && stat->state != 'Z' && stat->state != 'X';
    });
    ::closedir(directory);
    return found;
}
