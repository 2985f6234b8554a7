#include "Git/GitDiff.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A unified diff: one row per line, every row's hunk a valid index, the totals the rows', each
// patch ending in a line feed; the word marks of two halves of the input lie inside them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const GitDiff diff(text);
    if (diff.lines.size() != text.count(u'\n') + 1)
        __builtin_trap();
    qint64 added = 0;
    qint64 removed = 0;
    for (const GitDiff::Line &line : diff.lines) {
        if (line.hunk < -1 || line.hunk >= diff.hunks.size())
            __builtin_trap();
        added += line.kind == GitDiff::Kind::add;
        removed += line.kind == GitDiff::Kind::remove;
    }
    if (added != diff.added || removed != diff.removed)
        __builtin_trap();
    for (const GitDiff::Hunk &hunk : diff.hunks) {
        if (!hunk.patch.endsWith(u'\n') || !hunk.patch.contains(hunk.header))
            __builtin_trap();
    }
    GitDiff::isBinary(text);
    const QString old = text.left(text.size() / 2);
    const QString now = text.mid(text.size() / 2);
    const auto [oldRange, newRange] = GitDiff::changedRanges(old, now);
    if ((oldRange && (oldRange->start < 0 || oldRange->end > old.size() || oldRange->start >= oldRange->end))
        || (newRange && (newRange->start < 0 || newRange->end > now.size() || newRange->start >= newRange->end)))
        __builtin_trap();
    return 0;
}
