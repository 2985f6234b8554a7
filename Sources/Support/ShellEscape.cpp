#include "Support/ShellEscape.h"

#include <QFileInfo>

namespace ShellEscape {

Shell shellFor(const QString &program)
{
    const QString name = QFileInfo(program).fileName();
    if (name == QLatin1String("fish"))
        return Shell::fish;
    if (name == QLatin1String("nu"))
        return Shell::nushell;
    return Shell::posix;
}

QString quoted(const QString &path, Shell shell)
{
    QString out;
    out.reserve(path.size() + 8);
    switch (shell) {
    case Shell::posix:
        out += u'\'';
        for (const QChar c : path) {
            if (c == u'\'')
                out += QLatin1String("'\\''");
            else
                out += c;
        }
        out += u'\'';
        break;
    case Shell::fish:
        // Fish reads \\ and \' inside single quotes, so a path ending in a backslash would
        // otherwise swallow the closing quote.
        out += u'\'';
        for (const QChar c : path) {
            if (c == u'\\' || c == u'\'')
                out += u'\\';
            out += c;
        }
        out += u'\'';
        break;
    case Shell::nushell:
        // Nushell's single quotes cannot hold a quote at all; its double quotes take escapes and,
        // unlike $"…", interpolate nothing.
        out += u'"';
        for (const QChar c : path) {
            const char16_t u = c.unicode();
            if (c == u'"' || c == u'\\') {
                out += u'\\';
                out += c;
            } else if (u == u'\n') {
                out += QLatin1String("\\n");
            } else if (u == u'\r') {
                out += QLatin1String("\\r");
            } else if (u == u'\t') {
                out += QLatin1String("\\t");
            } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029) {
                // No control character or separator raw: a paste that drops or changes one
                // cannot move where the string ends.
                out += QLatin1String("\\u{") + QString::number(u, 16) + u'}';
            } else {
                out += c;
            }
        }
        out += u'"';
        break;
    }
    return out;
}

QString paths(const QList<QUrl> &urls, Shell shell)
{
    QStringList parts;
    parts.reserve(urls.size());
    for (const QUrl &url : urls)
        parts += quoted(url.path(QUrl::FullyDecoded), shell);
    return parts.join(u' ') + u' ';
}

QString Command::text(Shell shell) const
{
    QStringList parts;
    for (const auto &[name, value] : environment)
        parts += name + u'=' + quoted(value, shell);
    for (const QString &word : words)
        parts += quoted(word, shell);
    return parts.join(u' ');
}

} // namespace ShellEscape
