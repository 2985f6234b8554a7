/*
 * Converts between UTF-16 offsets and 1-based line numbers by counting line feeds, copying the
 * text piece by piece into a fixed stack buffer. Both directions scan linearly; lineNumber can
 * resume from a known position and line, while location starts at the beginning.
 */
#include "Console/Editor/EditorText.h"

#include <algorithm>
#include <array>

namespace EditorText {

int lineNumber(const QString &text, qsizetype target, qsizetype fromPosition, int fromLine)
{
    const qsizetype end = std::min(target, text.size());
    qsizetype at = std::max<qsizetype>(fromPosition, 0);
    if (end <= at)
        return fromLine;
    std::array<char16_t, chunk> buffer;
    int line = fromLine;
    while (at < end) {
        const qsizetype count = std::min(chunk, end - at);
        std::copy_n(reinterpret_cast<const char16_t *>(text.constData()) + at, count, buffer.begin());
        line += int(std::count(buffer.begin(), buffer.begin() + count, u'\n'));
        at += count;
    }
    return line;
}

qsizetype location(const QString &text, int line)
{
    if (line < 2)
        return 0;
    std::array<char16_t, chunk> buffer;
    int feeds = 0;
    for (qsizetype at = 0; at < text.size(); at += chunk) {
        const qsizetype count = std::min(chunk, text.size() - at);
        std::copy_n(reinterpret_cast<const char16_t *>(text.constData()) + at, count, buffer.begin());
        for (qsizetype i = 0; i < count; ++i)
            if (buffer[size_t(i)] == u'\n' && ++feeds == line - 1)
                return at + i + 1;
    }
    return text.size();
}

} // namespace EditorText
