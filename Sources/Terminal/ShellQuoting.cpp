/*
 * Writes text as one quoted word in the syntax of a given shell. dialectOf() picks the dialect
 * from the shell's path, and quoted() hands the text to the quoter for that dialect. Each quoter
 * adds the surrounding quotes itself, so text must be passed in raw, and empty text becomes a pair
 * of quotes.
 */
#include "Terminal/ShellQuoting.h"

#include <QFileInfo>

namespace ShellQuoting {
namespace {

// A quote cannot be escaped inside POSIX single quotes, so the string is closed, an escaped quote
// added and the string reopened: it's becomes 'it'\''s'.
QString posixQuoted(const QString &text)
{
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\'')
            out += QLatin1String("'\\''");
        else
            out += c;
    }
    return out + u'\'';
}

QString fishQuoted(const QString &text)
{
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return out + u'\'';
}

// Control characters (C0, DEL, C1) and the Unicode line and paragraph separators, which a
// paste into a terminal drops or turns into spaces.
bool isEscapedInNushell(char16_t u)
{
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

QString nushellQuoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (u == u'\n') {
            out += QLatin1String("\\n");
        } else if (u == u'\t') {
            out += QLatin1String("\\t");
        } else if (u == u'\r') {
            out += QLatin1String("\\r");
        } else if (isEscapedInNushell(u)) {
            out += QLatin1String("\\u{") + QString::number(u, 16) + u'}';
        } else {
            out += c;
        }
    }
    return out + u'"';
}

} // namespace

Dialect dialectOf(const QString &shellPath)
{
    // The match is exact and case-sensitive, on the last path component only.
    const QString name = QFileInfo(shellPath).fileName();
    if (name == QLatin1String("fish"))
        return Dialect::fish;
    if (name == QLatin1String("nu"))
        return Dialect::nushell;
    return Dialect::posix;
}

QString quoted(const QString &text, Dialect dialect)
{
    switch (dialect) {
    case Dialect::posix:
        return posixQuoted(text);
    case Dialect::fish:
        return fishQuoted(text);
    case Dialect::nushell:
        return nushellQuoted(text);
    }
    // Reached only for a value outside the enumerators.
    return posixQuoted(text);
}

} // namespace ShellQuoting
