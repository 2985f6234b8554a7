#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The values that pass between the repository, the git model and the git panel.
namespace Git {

// One entry of `git status --porcelain -z`.
struct StatusRecord
{
    QChar x; // index status
    QChar y; // work-tree status
    QString path; // for a rename or copy, the new path
    std::optional<QString> oldPath; // the former path of a rename, the source of a copy

    bool operator==(const StatusRecord &) const = default;
};

// How long ago `time` was at `now`, in the application language ("3 hr. ago"); empty when invalid.
QString ageText(const QDateTime &time, const QDateTime &now);
// When that text next reads differently; invalid when `time` is.
QDateTime ageChangesAt(const QDateTime &time, const QDateTime &now);
// A time read from git's "%at"/"%ct" (seconds since the epoch); invalid unless all digits.
QDateTime timeFromSeconds(const QString &seconds);

// One commit row of a list.
struct Commit
{
    QString hash;
    QString shortHash;
    QString message; // subject line
    QString author;
    QDateTime authoredAt; // invalid when git gave none
    QString graph = QStringLiteral("*"); // drawn left of the row in the history list

    const QString &id() const { return hash; }
    bool operator==(const Commit &) const = default;
};

// The lines one file gained and lost.
struct LineCounts
{
    int added = 0;
    int removed = 0;

    bool operator==(const LineCounts &) const = default;
};

}

// One entry of the changes lists.
struct GitFile
{
    enum class Section { staged, unstaged, untracked, conflict };

    static QString rawValue(Section section);
    static std::optional<Section> sectionFromRawValue(const QString &raw);

    QString path; // relative to the root; an untracked folder shown whole ends with "/"
    std::optional<QString> oldPath;
    QString status; // the index letter, the work-tree letter, both letters for a conflict, "?" untracked
    Section section = Section::unstaged;
    std::optional<Git::LineCounts> lines; // absent when not counted

    // The section's raw value, ":" and the path: the same file may stand in two lists.
    QString id() const;
    // The last component, a trailing "/" ignored; the path itself when none is left.
    QString name() const;
    // Up to and including the last "/", a trailing "/" ignored first; empty at the top level.
    QString directory() const;

    bool operator==(const GitFile &) const = default;
};

// The whole working-tree state of the Changes tab.
struct GitChanges
{
    QList<GitFile> conflicts;
    QList<GitFile> staged;
    QList<GitFile> unstaged;
    QList<GitFile> untracked;
    QList<Git::Commit> outgoing; // on the branch, not on its upstream
    QList<Git::Commit> incoming; // on the upstream, not on the branch
    QList<Git::Commit> local; // the recent history, without an upstream
    bool hasUpstream = false;
    std::optional<QString> trackingBranch; // such as "origin/main"

    bool operator==(const GitChanges &) const = default;
};

// The branch strip.
struct GitSync
{
    std::optional<QString> branch; // absent on a detached head or when it cannot be read
    std::optional<QString> upstream;
    int ahead = 0;
    int behind = 0;
    // What keeps the automatic fetch from fetching: the transport it does not take ("ext",
    // "file", a remote helper's name) or the setting of the repository's own configuration that
    // would have had ssh or git:// run its program; none while it fetches (set by the model, not
    // by the read).
    std::optional<QString> autoFetchSkippedFor = {};
    // A rebase, merge or bisect under way in this working tree (a rebase's head is detached),
    // and the branch a rebase rebases or a merge takes in, where git names one.
    enum class Operation { rebase, merge, bisect };
    std::optional<Operation> operation = {};
    std::optional<QString> operationBranch = {};

    bool operator==(const GitSync &) const = default;
};

struct GitStash
{
    QString ref; // such as "stash@{0}"
    QString message;
    QDateTime authoredAt;

    const QString &id() const { return ref; }
    bool operator==(const GitStash &) const = default;
};

struct GitBranch
{
    QString name; // without "refs/heads/"; a remote one keeps its remote's name, as "origin/main"
    bool isRemote = false;
    QString commit; // abbreviated tip
    QDateTime date; // committer date of the tip
    QString message; // subject of the tip

    QString id() const { return (isRemote ? QStringLiteral("remote:") : QStringLiteral("local:")) + name; }
    bool operator==(const GitBranch &) const = default;
};

// The current branch (empty on a detached head) and every local and remote branch.
struct GitBranches
{
    QString current;
    QList<GitBranch> branches;

    bool operator==(const GitBranches &) const = default;
};

struct GitWorktree
{
    QString path; // as git prints it
    std::optional<QString> head;
    std::optional<QString> branch; // absent for a detached worktree
    bool isMain = false;

    const QString &id() const { return path; }
    bool operator==(const GitWorktree &) const = default;
};

// Commits of one day ("2026-03-01").
struct GitActivityDay
{
    QString date;
    int count = 0;

    bool operator==(const GitActivityDay &) const = default;
};
