#pragma once

#include "Git/GitDiff.h"
#include "Git/GitRecords.h"
#include "Git/GitRepositoryDiffs.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// What the diff viewer shows: the git model publishes one while the viewer is open (as
// GitModel::DiffState); the model's loads fill it and the viewer writes `selectedHunk`.
struct GitDiffState
{
    // What is shown; fixed when the state is made. A later load applies only while the state
    // shown still has an equal source.
    struct File
    {
        GitFile file; // compared over all of it: path, old path, status, section and line counts
        bool operator==(const File &) const = default;
    };
    struct Commit
    {
        QString hash; // full
        bool operator==(const Commit &) const = default;
    };
    struct Stash
    {
        QString reference; // "stash@{n}"
        bool operator==(const Stash &) const = default;
    };
    using Source = std::variant<File, Commit, Stash>;

    // What the viewer draws.
    struct Failed
    {
        QString message; // the failure's own sentence
        bool operator==(const Failed &) const = default;
    };
    struct Text
    {
        GitDiff diff;
        bool operator==(const Text &) const = default;
    };
    // The two versions of an image file. Models know no image type, so the data travels as it
    // is and the view decodes it, showing nothing for a side that is absent or does not decode.
    struct Image
    {
        std::optional<QByteArray> oldData;
        std::optional<QByteArray> newData;
        qint64 oldSize = 0; // bytes, undecodable data included; 0 for an absent side
        qint64 newSize = 0;
        bool operator==(const Image &) const = default;
    };
    struct Message
    {
        QString text; // a notice shown instead of a diff
        bool operator==(const Message &) const = default;
    };
    struct Loading
    {
        bool operator==(const Loading &) const = default;
    };
    using Content = std::variant<Loading, Failed, Text, Image, Message>;

    Source source;
    QString title;
    QString subtitle;
    Content content = Loading{};
    int selectedHunk = 0; // into the hunks of a Text content
    // A commit's, once read: the viewer makes the subtitle of them as the clock moves on (the
    // subtitle above is as of the read).
    std::optional<GitCommitDetails> details = std::nullopt;

    bool operator==(const GitDiffState &) const = default;
};
