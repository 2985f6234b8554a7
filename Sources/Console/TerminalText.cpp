/*
 * Copies text without its escape sequences in a single pass over the scalars. An ESC moves the
 * index past its sequence; anything else is kept.
 */
#include "Console/TerminalText.h"

#include <QList>

QString TerminalText::stripEscapes(const QString &text)
{
    constexpr char32_t escape = 0x1b;
    const QList<uint> scalars = text.toUcs4();
    const qsizetype count = scalars.size();
    QList<uint> kept;
    kept.reserve(count);
    qsizetype i = 0;
    while (i < count) {
        if (scalars[i] != escape) {
            kept << scalars[i++];
            continue;
        }
        // A lone ESC at the end is dropped.
        if (i + 1 >= count)
            break;
        const uint next = scalars[i + 1];
        if (next == 'O') {
            // For ESC O at the very end this steps beyond count, which simply ends the loop.
            i += 3;
        } else if (next == '[') {
            i += 2;
            while (i < count && !(scalars[i] >= 0x40 && scalars[i] <= 0x7e))
                ++i;
            // Steps over the final byte: in ESC [ 3 1 m from index 0, i goes from 4 to 5.
            ++i;
        } else if (next == ']') {
            i += 2;
            while (i < count) {
                if (scalars[i] == 0x07) {
                    ++i;
                    break;
                }
                // An ESC without a backslash after it is skipped as part of the string.
                if (scalars[i] == escape && i + 1 < count && scalars[i + 1] == '\\') {
                    i += 2;
                    break;
                }
                ++i;
            }
        } else {
            i += 2;
        }
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}
