#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the conflict resolver shows and edits for one conflicted file (GitModel::ConflictState).
struct GitConflictState
{
    enum class Version { base, ours, theirs };

    QString path; // relative to the project root; fixed when the state is made
    QString base; // the common ancestor (index stage 1)
    QString ours; // stage 2
    QString theirs; // stage 3, the side merged in
    QString resolved; // what resolving writes; the resolver edits it
    bool loaded = false; // the versions have arrived and `resolved` holds its starting text
    // Some version or the working file is not UTF-8 text (or holds a zero byte): nothing is
    // decoded, the three texts and `resolved` are notices, the text editor is not offered and
    // resolving writes the exact bytes of the chosen version.
    bool binary = false;
    // The version `resolved` was last set to as a whole; none for the working file as loaded.
    std::optional<Version> chosen = {};
    // The exact bytes of each version and of the working file; none where it does not exist.
    std::optional<QByteArray> baseBytes = {};
    std::optional<QByteArray> oursBytes = {};
    std::optional<QByteArray> theirsBytes = {};
    std::optional<QByteArray> currentBytes = {};
    QString current = {}; // the working file's text as loaded

    bool operator==(const GitConflictState &) const = default;

    // `resolved` with the version or text chosen last and the text given.
    GitConflictState withVersion(Version version) const;
    // What resolving writes: the chosen version's (or the working file's) own bytes while
    // `resolved` is still its text or the file is binary; otherwise `resolved`, its lines ended
    // as that text ended them (an editor hands back lines ended by line feeds only). None when
    // the chosen version does not exist and nothing was typed instead: resolving removes the file.
    std::optional<QByteArray> resolvedBytes() const;
    // `edited` with each line's ending taken from `origin` where the line is one of the lines
    // around the edit, and the most common ending of `origin` for new lines. Unchanged when
    // `edited` holds a carriage return itself or `origin` ends every line with a line feed.
    static QString withLineEndingsOf(const QString &origin, const QString &edited);
    // The line (from 1) where a whole block of git's conflict markers begins ("<<<<<<<", then
    // "=======", then ">>>>>>>", each a line of its own, with either line ending); none without one.
    static std::optional<qsizetype> markerLine(const QByteArray &text);
};
