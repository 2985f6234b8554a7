#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// What the repository's diff, hunk and conflict reads return (GitRepository::DiffContent and
// the others); the operations themselves are methods of GitRepository.

// The diff of one changed file.
struct GitDiffContent
{
    enum class Kind {
        text,
        binary, // git's own binary notice, or an untracked file with a zero byte early on
        directory, // the path names a folder
    };

    Kind kind = Kind::text;
    QString text; // the unified diff, for `text` only

    bool operator==(const GitDiffContent &) const = default;
};

struct GitCommitDetails
{
    QString hash;
    QString shortHash;
    QString author;
    QString authorEmail;
    QDateTime authoredTime; // from git's seconds; invalid when absent
    QString authoredAt; // strict ISO 8601
    QString subject;
    QString body; // trimmed
    QStringList parents{}; // full hashes; a merge has two or more

    bool operator==(const GitCommitDetails &) const = default;
};

// The two versions of an image file; absent where a side has none.
struct GitImageVersions
{
    std::optional<QByteArray> oldData;
    std::optional<QByteArray> newData;

    bool operator==(const GitImageVersions &) const = default;
};

// The index stages of a conflicted file and its working copy; "" for a stage that is missing.
struct GitConflictVersions
{
    QString base; // stage 1
    QString ours; // stage 2
    QString theirs; // stage 3
    QString current; // the working file, or ours (else theirs) when it does not read as UTF-8
    // The exact bytes of each version and of the working file; none where it does not exist, is
    // larger than the layer reads, or (the working file of a text conflict) is not UTF-8 text.
    std::optional<QByteArray> baseBytes;
    std::optional<QByteArray> oursBytes;
    std::optional<QByteArray> theirsBytes;
    std::optional<QByteArray> currentBytes;
    // Some version is not UTF-8 or holds a zero byte: the texts above are then left empty.
    bool binary = false;

    bool operator==(const GitConflictVersions &) const = default;
};
