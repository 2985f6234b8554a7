#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// A unified diff, as git prints it or as the repository builds it for an untracked file, made
// into the rows the diff viewer draws and the hunks its actions give back to git. Pure: any
// text parses, on any thread; linear in the size of the text.
class GitDiff
{
public:
    enum class Kind {
        context,
        add,
        remove,
        header, // a hunk header, "@@ … @@"
        meta, // file header lines and anything outside a hunk
        warning, // "\ No newline at end of file"
    };

    struct Line
    {
        qint64 id = 0; // position in `lines`
        Kind kind = Kind::meta;
        // Without the "+", "-" or " " of add, remove and context rows; a byte that is not UTF-8
        // shows as a replacement character.
        QString content;
        std::optional<qint64> oldNumber; // remove and context rows
        std::optional<qint64> newNumber; // add and context rows
        qint64 hunk = -1; // index into `hunks`; -1 outside every hunk

        bool operator==(const Line &) const = default;
    };

    struct Hunk
    {
        QString header; // the whole "@@" line
        std::optional<qint64> oldStart; // absent when the header does not read
        std::optional<qint64> newStart;
        // The file header and this hunk's lines, each ended by a line feed: what `git apply`
        // is given on its standard input to apply this hunk alone. Bytes that are not UTF-8
        // stay as the text held them (RawNames' lone surrogates).
        QString patch;

        bool operator==(const Hunk &) const = default;
    };

    // Half-open, in UTF-16 positions of the text it was computed on.
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0;

        bool operator==(const Range &) const = default;
    };

    GitDiff() : GitDiff(QString()) {}
    explicit GitDiff(const QString &text);

    QList<Line> lines; // one per line of the text, the empty one after a final line feed too
    QList<Hunk> hunks;
    qint64 added = 0; // add rows
    qint64 removed = 0; // remove rows

    bool operator==(const GitDiff &) const = default;

    // Whether git said the files are binary: its own "Binary files … differ" line in a file
    // header. The same words inside a hunk are the file's content and mean nothing.
    static bool isBinary(const QString &text);

    // Word-level marks inside a removed row (`old`) and the added row that replaces it (`new`):
    // the tokens between their common prefix and suffix. A token is a run of word characters
    // (letters, numbers, "_"), of white space, or of anything else; absent on a side where
    // nothing differs.
    static std::pair<std::optional<Range>, std::optional<Range>> changedRanges(const QString &old, const QString &now);

private:
    static std::optional<std::pair<qint64, qint64>> starts(QStringView header);
    static QList<Hunk> buildHunks(const QList<QStringView> &pieces);
    static QList<Range> tokens(const QString &text);
};
