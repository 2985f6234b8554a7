/*
 * Rebuilds typed lines from chunks of terminal input. feed() takes up the terminal's unfinished
 * line, applies the chunk one scalar at a time, returns the lines completed and stores the
 * remainder for the next call, so the chunks of one terminal must arrive in order.
 */
#include "Console/State/TypedLines.h"

#include "Console/State/TerminalText.h"

#include <QList>

namespace TypedLinesParsing {
namespace {

bool isHorizontalBlank(uint c)
{
    // White space that is not a line break.
    return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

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


QStringList TypedLines::feed(const QString &input, const QString &terminal)
{
    const QString unfinished = m_buffers.value(terminal);
    QList<uint> line = unfinished.toUcs4();
    const QList<uint> scalars = input.toUcs4();
    QStringList lines;

    const qsizetype count = scalars.size();
    qsizetype i = 0;
    while (i < count) {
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
            // CR LF gives one line, not two: the LF finds the line already cleared, and blank
            // lines are not reported.
            if (TypedLinesParsing::hasText(line))
                lines.append(TypedLinesParsing::text(line));
            line.clear();
            ++i;
            break;
        case 0x1B:
            // Skipping the sequence as a whole keeps its letters out of the line: ESC [ A adds no
            // A.
            i = TerminalText::escapeEnd(scalars, i);
            break;
        default:
            if (c >= 0x20)
                line.append(c);
            ++i;
            break;
        }
    }

    // A remainder of 5000 scalars loses its first 904 and keeps the last 4096.
    if (line.size() > lineLimit)
        line.remove(0, line.size() - lineLimit);
    m_buffers.insert(terminal, TypedLinesParsing::text(line));
    return lines;
}
