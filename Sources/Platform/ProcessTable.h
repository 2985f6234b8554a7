#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The process table as /proc shows it, as far as the application needs it to recognise a
// running copy of itself. Processes come and go while the table is read: one that vanishes
// or whose entries cannot be read is left out. `root` is "/proc" except in tests.
class ProcessTable
{
public:
    struct Entry
    {
        qint64 pid = 0;
        char state = '?';      // R, S, D, T, Z (ended, not yet reaped), X…
        uint realUid = 0;
        uint effectiveUid = 0;
        QString name;          // the executable's file name, else the kernel's short name
        quint64 startTicks = 0; // clock ticks after boot
        bool ignoresTerminate = false; // SIGTERM is set to be ignored
        qint64 parentPid = 0;

        bool operator==(const Entry &) const = default;
    };

    // Every process that could be read.
    static QList<Entry> scan(const QString &root = QStringLiteral("/proc"));
    // The processes of scan() whose name is `name`. The name is read first (the exe link, else
    // stat), and only a process of that name is read whole: a start looks for copies of itself
    // among hundreds of processes, whose status files the kernel is slow to make.
    static QList<Entry> scanNamed(const QString &name, const QString &root = QStringLiteral("/proc"));
    // One process; absent when it is gone or its entries cannot be read.
    static std::optional<Entry> read(qint64 pid, const QString &root = QStringLiteral("/proc"));
    // The current moment in the unit and origin of startTicks.
    static quint64 ticksSinceBoot();
    // The wall time of the boot, in whole seconds since 1970 ("btime" of <root>/stat); absent
    // when it cannot be read.
    static std::optional<qint64> bootTime(const QString &root = QStringLiteral("/proc"));
    static std::optional<qint64> parseBootTime(const QByteArray &contents);
    // A process's arguments (<root>/<pid>/cmdline), the program first; absent when they
    // cannot be read (the process is gone, or is a kernel thread).
    static std::optional<QByteArrayList> arguments(qint64 pid, const QString &root = QStringLiteral("/proc"));
    // The environment a process was started with (<root>/<pid>/environ), its NAME=value
    // entries in order; what it changed later is not seen. Absent when it cannot be read
    // (another user's process, one that is gone or not dumpable) or is larger than a real one.
    static std::optional<QByteArrayList> environment(qint64 pid, const QString &root = QStringLiteral("/proc"));

    // The fields of /proc/<pid>/stat used here; absent when the text is malformed.
    struct Stat
    {
        QByteArray comm;
        char state = '?';
        quint64 startTicks = 0;
        qint64 parentPid = 0;
        qint64 session = 0; // the session leader's pid: a terminal's shell leads its own
        qint64 processGroup = 0;

        bool operator==(const Stat &) const = default;
    };
    static std::optional<Stat> parseStat(const QByteArray &contents);
    // Only <root>/<pid>/stat: enough for a start time or a parent, at a third of read()'s cost.
    static std::optional<Stat> readStat(qint64 pid, const QString &root = QStringLiteral("/proc"));

    // The fields of /proc/<pid>/status used here; absent when one is missing or malformed.
    struct Status
    {
        uint realUid = 0;
        uint effectiveUid = 0;
        quint64 ignoredSignals = 0; // bit n-1 for signal n

        bool operator==(const Status &) const = default;
    };
    static std::optional<Status> parseStatus(const QByteArray &contents);

    // What a process runs, for telling which program it is: its parent, the kernel's short
    // name, the executable file (links resolved, as the exe link shows it; empty when it
    // cannot be read: another user's process, a kernel thread) and the arguments exactly as
    // given (empty for a kernel thread).
    struct CommandLine
    {
        qint64 pid = 0;
        qint64 parentPid = 0;
        QByteArray shortName;
        QString executable;
        QByteArrayList arguments;

        bool operator==(const CommandLine &) const = default;
    };
    // Every process whose stat could be read, with its parent and short name; the executable
    // and arguments (two more files each) only of the descendants of `roots`, at most `depth`
    // levels below them. Absent when `root` cannot be listed at all.
    static std::optional<QList<CommandLine>> commandLines(const QList<qint64> &roots, int depth,
                                                          const QString &root = QStringLiteral("/proc"));

    // The file name in the target of an exe link, without the " (deleted)" the kernel adds
    // once the file was replaced (an update installed while the program runs).
    static QString executableName(const QByteArray &linkTarget);

    // A process group as it can be told again later, also by another run of the program: its
    // id, its leader's start and the boot.
    struct GroupMark
    {
        qint64 group = 0;
        quint64 leaderStartTicks = 0;
        QByteArray boot; // <root>/sys/kernel/random/boot_id

        bool operator==(const GroupMark &) const = default;
    };
    // The group `leader` leads; absent when it is gone, leads none or cannot be read.
    static std::optional<GroupMark> markGroup(qint64 leader, const QString &root = QStringLiteral("/proc"));
    struct Member
    {
        qint64 pid = 0;
        QByteArray comm;

        bool operator==(const Member &) const = default;
    };
    // The processes of the marked group that still run (an ended one not yet reaped does not).
    // None in another boot, nor once the leader's pid belongs to a process of another start:
    // the kernel hands a group's id out again only when no process of the group is left.
    static QList<Member> runningInGroup(const GroupMark &mark, const QString &root = QStringLiteral("/proc"));

    // Whether a process has a child that has not ended (one not yet reaped does not count): a
    // shell's job in the background or stopped. Absent when `root` cannot be listed.
    static std::optional<bool> hasLiveChild(qint64 pid, const QString &root = QStringLiteral("/proc"));
};
