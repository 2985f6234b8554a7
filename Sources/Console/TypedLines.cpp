/*
 * Rebuilds typed lines per terminal from successive chunks of input. feed() continues the stored
 * unfinished line, applies control characters and skips escape sequences itself, then returns the
 * completed lines and stores the rest. A sequence left unterminated ends the work on that chunk,
 * but the line gathered so far is still stored.
 */
#include "Console/TypedLines.h"

#include <QList>

#include <algorithm>

namespace TypedLinesParsing {
namespace {

bool isHorizontalBlank(uint c)
{
    // White space that is not a line break.
    return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

// False for an empty line as well, so pressing Enter alone reports nothing.
bool hasText(const QList<uint> &line)
{
    for (const uint c : line) {
        if (!isHorizontalBlank(c))
            return true;
    }
    return false;
}

QString text(const QList<uint> &line)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(line.constData()), line.size());
}

}
}

using namespace TypedLinesParsing;

QStringList TypedLines::feed(const QString &input, const QString &terminal)
{
    const QString unfinished = m_buffers.value(terminal);
    QList<uint> line = unfinished.toUcs4();
    const QList<uint> scalars = input.toUcs4();
    QStringList lines;

    const qsizetype count = scalars.size();
    qsizetype i = 0;
    // Set when a sequence has no end in this chunk; what follows its ESC adds nothing to the line.
    bool cut = false;
    while (i < count && !cut) {
        const uint c = scalars[i];
        switch (c) {
        case 0x03: // Ctrl-C
        case 0x15: // Ctrl-U
            line.clear();
            ++i;
            break;
        case 0x08:
        case 0x7F:
            if (!line.isEmpty())
                line.removeLast();
            ++i;
            break;
        case 0x0A:
        case 0x0D:
            // In "ls", CR, LF the CR reports "ls" and the LF finds an empty line.
            if (hasText(line))
                lines.append(text(line));
            line.clear();
            ++i;
            break;
        case 0x1B: {
            // An ESC as the last scalar has no kind to look at and is dropped.
            if (i + 1 >= count) {
                ++i;
                break;
            }
            const uint kind = scalars[i + 1];
            if (kind == U'O') {
                i = std::min(i + 3, count);
            } else if (kind == U'[') {
                qsizetype j = i + 2;
                while (j < count && !(scalars[j] >= 0x40 && scalars[j] <= 0x7E))
                    ++j;
                if (j >= count)
                    cut = true;
                i = j + 1;
            } else if (kind == U']') {
                qsizetype j = i + 2;
                // -1 means no terminator was found; otherwise it is the index of the terminator's
                // last scalar.
                qsizetype end = -1;
                for (; j < count; ++j) {
                    if (scalars[j] == 0x07) {
                        end = j;
                        break;
                    }
                    if (scalars[j] == 0x1B && j + 1 < count && scalars[j + 1] == U'\\') {
                        end = j + 1;
                        break;
                    }
                }
                if (end < 0)
                    cut = true;
                // Without a terminator this sets i to 0, so `cut` is what keeps the loop from
                // reading the chunk again.
                i = end + 1;
            } else {
                i += 2;
            }
            break;
        }
        default:
            // Control characters not handled above, such as Tab, are left out of the line.
            if (c >= 0x20)
                line.append(c);
            ++i;
            break;
        }
    }

    // Trimmed from the front, so the newest text stays: of 4100 scalars the first 4 go.
    if (line.size() > lineLimit)
        line.remove(0, line.size() - lineLimit);
    m_buffers.insert(terminal, text(line));
    return lines;
}
