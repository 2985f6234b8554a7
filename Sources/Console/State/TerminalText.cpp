/*
 * Finds where an escape sequence ends and uses that to copy text without such sequences.
 * stripEscapes() hands an ESC to escapeEnd() and resumes at the index returned, which lies past
 * the ESC, so the loop moves on.
 */
#include "Console/State/TerminalText.h"

#include <algorithm>

namespace {

constexpr uint escape = 0x1b;

}

qsizetype TerminalText::escapeEnd(const QList<uint> &scalars, qsizetype at)
{
    const qsizetype count = scalars.size();
    if (at + 1 >= count)
        return count;
    const uint next = scalars[at + 1];
    if (next == 'O')
        return std::min(at + 3, count);
    if (next == '[') {
        qsizetype i = at + 2;
        // For ESC [ 3 1 m at index 0 the scan stops at m, index 4, and 5 is returned.
        while (i < count && !(scalars[i] >= 0x40 && scalars[i] <= 0x7e))
            ++i;
        return std::min(i + 1, count);
    }
    if (next == ']') {
        for (qsizetype i = at + 2; i < count; ++i) {
            if (scalars[i] == 0x07)
                return i + 1;
            if (scalars[i] == escape && i + 1 < count && scalars[i + 1] == '\\')
                return i + 2;
        }
        return count;
    }
    // at + 1 is below count here, so the result can't pass the end.
    return at + 2;
}

QString TerminalText::stripEscapes(const QString &text)
{
    const QList<uint> scalars = text.toUcs4();
    const qsizetype count = scalars.size();
    QList<uint> kept;
    kept.reserve(count);
    qsizetype i = 0;
    while (i < count) {
        if (scalars[i] == escape)
            i = escapeEnd(scalars, i);
        else
            kept << scalars[i++];
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}
