#pragma once

#include <QChar>
#include <QString>

// What the files of the console model share: its keys in the user defaults and small text rules.

namespace ConsoleModelKeys {
inline const QString panel = QStringLiteral("quib.panel");
inline const QString sidebarVisible = QStringLiteral("quib.sidebar.visible");
inline const QString sidebarWidth = QStringLiteral("quib.sidebar.width");
inline const QString lastProject = QStringLiteral("quib.lastProject");
} // namespace ConsoleModelKeys

namespace ConsoleModelRules {

inline qsizetype wrapped(qsizetype index, qsizetype offset, qsizetype count)
{
    return ((index + offset) % count + count) % count;
}

// White space, but not line breaks, off both ends.
inline QString trimmedOfSpaces(const QString &text)
{
    auto isSpace = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f' &&
                                        c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x85); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text.at(start)))
        ++start;
    while (end > start && isSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

inline QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace ConsoleModelRules
