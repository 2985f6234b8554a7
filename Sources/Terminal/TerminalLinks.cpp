/*
 * Decides what a piece of terminal text links to and opens it. open() has classify() sort the text
 * into a web address or a path with optional line and column; a path goes through existingFile(),
 * which uses resolve() to make it absolute, and is opened only if it names an existing
 * non-directory. Text that fits neither is ignored silently. workingFolder() stands apart and
 * reads a process's current folder.
 */
#include "Terminal/TerminalLinks.h"

#include "Platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <unistd.h>

namespace TerminalLinks {
namespace {

bool isSchemeStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSchemeCharacter(QChar c)
{
    return isSchemeStart(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

// The scheme of an absolute URL, lower case; empty when the text has none.
QString schemeOf(const QString &text)
{
    // A colon at the start or no colon at all means no scheme. src/a.cpp:3 has none either,
    // because the slash is not a scheme character.
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0 || !isSchemeStart(text.front()))
        return {};
    for (qsizetype i = 1; i < colon; ++i)
        if (!isSchemeCharacter(text[i]))
            return {};
    return text.first(colon).toLower();
}

// Splits at ":" into at most three pieces, skipping empty ones; the third piece is everything
// after the colon that ends the second, colons included.
QStringList linkPieces(const QString &text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u':')
            continue;
        if (i > start)
            pieces.append(text.sliced(start, i - start));
        start = i + 1;
        // With two pieces taken, the rest stays whole: a.cpp:12:5:x gives a.cpp, 12 and 5:x, and
        // decimal() then rejects 5:x, leaving no column.
        if (pieces.size() == 2)
            break;
    }
    if (start < text.size())
        pieces.append(text.sliced(start));
    return pieces;
}

} // namespace

// Accepts an optional sign and ASCII digits that fit an int; empty text or a sign alone gives
// nothing.
std::optional<int> decimal(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Checked at each digit so that value cannot overflow however long the text is. The limit
        // is one above INT_MAX to let 2147483648 through for a minus sign; without the sign, the
        // range check below rejects it.
        if (value > qint64(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return int(value);
}

std::optional<Link> classify(const QString &text)
{
    const QString scheme = schemeOf(text);
    // A file name with a line number can look like a scheme: main.cpp:12 yields main.cpp here. It
    // matches none of the known schemes and falls through to be split as a path.
    if (!scheme.isEmpty()) {
        const QUrl url(text, QUrl::StrictMode);
        if (url.isValid()) {
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                return Link{Link::Kind::web, url, {}, {}, {}};
            if (scheme == QLatin1String("file"))
                return Link{Link::Kind::path, {}, url.path(QUrl::FullyDecoded), {}, {}};
        }
    }
    // Another scheme's address (ftp://, ssh://…) is nothing we open.
    if (text.contains(QLatin1String("://")))
        return std::nullopt;

    const QStringList pieces = linkPieces(text);
    if (pieces.isEmpty())
        return std::nullopt;
    Link link;
    link.path = pieces[0];
    if (pieces.size() > 1)
        link.line = decimal(pieces[1]);
    if (pieces.size() > 2)
        link.column = decimal(pieces[2]);
    return link;
}

// Expands only a lone ~ or a leading ~/, so ~name counts as a relative path. The shell's folder is
// preferred to the project's, and with neither the relative path comes back unchanged.
QString resolve(const QString &path, const Origin &origin)
{
    QString expanded = path;
    if (expanded == QLatin1String("~"))
        expanded = Paths::home();
    else if (expanded.startsWith(QLatin1String("~/")))
        expanded = Paths::joined(Paths::home(), expanded.sliced(2));
    if (expanded.isEmpty() || expanded.startsWith(u'/'))
        return expanded;
    if (origin.shellFolder)
        return Paths::joined(*origin.shellFolder, expanded);
    if (origin.projectFolder)
        return Paths::joined(*origin.projectFolder, expanded);
    return expanded;
}

std::optional<QString> existingFile(const QString &path, const Origin &origin)
{
    const QString resolved = resolve(path, origin);
    if (resolved.isEmpty())
        return std::nullopt;
    const QFileInfo info(resolved);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return resolved;
}

// Reads the target of the cwd link in the process's folder under procRoot; nothing when the pid is
// not positive or the link cannot be read.
std::optional<QString> workingFolder(qint64 pid, const QString &procRoot)
{
    if (pid <= 0)
        return std::nullopt;
    const QByteArray link = QFile::encodeName(Paths::joined(procRoot, QString::number(pid) + QStringLiteral("/cwd")));
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // readlink() adds no terminating zero and cuts a long target silently, so a completely filled
    // buffer is treated as cut off. The length is passed on explicitly for the same reason.
    if (length <= 0 || size_t(length) >= sizeof target || target[0] != '/')
        return std::nullopt;
    return QFile::decodeName(QByteArray(target, length));
}

void open(const QString &text, const Origin &origin, const Actions &actions)
{
    const std::optional<Link> link = classify(text);
    if (!link)
        return;
    if (link->kind == Link::Kind::web) {
        if (actions.openInBrowser)
            actions.openInBrowser(link->url);
        return;
    }
    // Both callbacks are optional; without openFile a path that exists is simply not opened.
    if (const std::optional<QString> file = existingFile(link->path, origin); file && actions.openFile)
        actions.openFile(*file, link->line, link->column);
}

} // namespace TerminalLinks
