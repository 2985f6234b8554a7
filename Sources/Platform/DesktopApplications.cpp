/*
 * Finds desktop entries by name, reads them and starts their programs, and opens files through
 * xdg-open. For a launch, the entry's Exec line passes through three stages: string escapes are
 * undone while reading, the line is split into words by its quotes, and only then are the percent
 * codes filled in. No shell takes part, so each word reaches the program as one argument. Failures
 * come back as an absent value or false, and a system refusal to start a program is caught and
 * logged here.
 */
#include "Platform/DesktopApplications.h"

#include "Platform/Background.h"
#include "Platform/ChildProcess.h"
#include "Platform/ForeignFile.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QFile>
#include <QStandardPaths>

#include <system_error>

namespace DesktopApplications {

namespace {
// In order of precedence: locate() takes the first match, so a user's own entry hides a system one
// of the same name. An empty variable counts as unset.
QStringList applicationFolders()
{
    QStringList folders{Paths::dataHome() + QStringLiteral("/applications")};
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(dir + QStringLiteral("/applications"));
    return folders;
}

// A desktop entry is a few kilobytes.
constexpr qint64 entryLimit = 1024 * 1024;

// The escapes of a string value.
QString unescaped(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's': text += u' '; break;
        case 'n': text += u'\n'; break;
        case 't': text += u'\t'; break;
        case 'r': text += u'\r'; break;
        case '\\': text += u'\\'; break;
        // An unknown escape keeps its backslash, because words() has quoting escapes of its own to
        // undo later. In a quoted argument, two backslashes and a dollar sign become one backslash
        // and a dollar sign here, and a plain dollar sign there.
        default: text += c; text += value.at(i); break;
        }
    }
    return text;
}

struct Word
{
    QString text;
    // Set when any part of the word was in quotes; it lets an empty argument be told from one that
    // vanished.
    bool quoted = false;
};

// Splits at blanks outside quotes; quoted and bare parts that touch form one word, so `"my file"x`
// gives `my filex`. Absent when a quote is never closed.
std::optional<QList<Word>> words(const QString &exec)
{
    QList<Word> list;
    std::optional<Word> current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            // Within quotes a backslash escapes only these four characters; before others, and
            // outside quotes, it is ordinary text.
            if (c == u'\\' && i + 1 < exec.size()
                && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                current->text += exec.at(++i);
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                current->text += c;
            }
        } else if (c == u'"') {
            // The quote itself begins a word, so `""` yields an empty argument instead of nothing.
            if (!current)
                current = Word();
            current->quoted = inQuotes = true;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (current)
                list.append(*current);
            current.reset();
        } else {
            if (!current)
                current = Word();
            current->text += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    if (current)
        list.append(*current);
    return list;
}
}

std::optional<QString> locate(const QString &identifier)
{
    // An identifier is a name, never a path.
    if (identifier.isEmpty() || identifier.contains(QLatin1Char('/')) || identifier.startsWith(QLatin1Char('.')))
        return std::nullopt;
    // Only files directly in each folder are tried; subfolders are not searched.
    for (const QString &folder : applicationFolders()) {
        const QString candidate = folder + QLatin1Char('/') + identifier + QStringLiteral(".desktop");
        if (QFile::exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<Entry> readEntry(const QString &desktopEntryPath)
{
    // Entries are often links into a package's folder; a pipe or device is no entry.
    const ForeignFile::Contents contents = ForeignFile::read(desktopEntryPath, entryLimit, ForeignFile::Links::follow);
    if (!contents)
        return std::nullopt;
    Entry entry;
    bool hasExec = false;
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those for extra actions, can have an Exec and Name of their
            // own, which must not be mixed in.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || line.startsWith(u'#') || equals < 0)
            continue;
        // The key is compared whole, so a translated one such as `Name[de]` is passed over.
        const QString key = line.left(equals).trimmed();
        const QString value = unescaped(line.mid(equals + 1).trimmed());
        // The first of a key counts.
        if (key == QLatin1String("Exec") && !hasExec) {
            entry.exec = value;
            // A flag of its own, so an empty first Exec still counts as the one found. The other
            // keys go by emptiness, so a later value replaces an empty one.
            hasExec = true;
        } else if (key == QLatin1String("Name") && entry.name.isEmpty()) {
            entry.name = value;
        } else if (key == QLatin1String("Icon") && entry.icon.isEmpty()) {
            entry.icon = value;
        } else if (key == QLatin1String("Path") && entry.path.isEmpty()) {
            entry.path = value;
        }
    }
    if (!hasExec)
        return std::nullopt;
    return entry;
}

// Codes are expanded after the split, so a name with spaces stays within one argument. With the
// name `Text Viewer`, `viewer --title=%c %U` gives `viewer` and `--title=Text Viewer`.
std::optional<QStringList> execArguments(const Entry &entry, const QString &desktopEntryPath)
{
    const std::optional<QList<Word>> split = words(entry.exec);
    if (!split)
        return std::nullopt;
    QStringList arguments;
    for (const Word &word : *split) {
        const QString &text = word.text;
        // As a whole word this becomes two arguments, or none without an icon; inside a longer
        // word the code is just removed.
        if (text == QLatin1String("%i")) {
            if (!entry.icon.isEmpty())
                arguments << QStringLiteral("--icon") << entry.icon;
            continue;
        }
        QString expanded;
        bool removedCode = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A percent sign at the very end has no code letter and stays as it is.
            if (text.at(i) != u'%' || i + 1 == text.size()) {
                expanded += text.at(i);
                continue;
            }
            switch (text.at(++i).unicode()) {
            case '%': expanded += u'%'; break;
            case 'c': expanded += entry.name; break;
            case 'k': expanded += desktopEntryPath; break;
            default: removedCode = true; break; // no files or URLs to give; the rest are deprecated
            }
        }
        // An argument that was only a file code goes with it; an empty quoted one stays.
        if (expanded.isEmpty() && removedCode && !word.quoted)
            continue;
        arguments.append(expanded);
    }
    return arguments;
}

bool launch(const QString &desktopEntryPath)
{
    const std::optional<Entry> entry = readEntry(desktopEntryPath);
    if (!entry)
        return false;
    std::optional<QStringList> arguments = execArguments(*entry, desktopEntryPath);
    // The first argument names the program, so an empty list or an empty first word leaves nothing
    // to start.
    if (!arguments || arguments->isEmpty() || arguments->constFirst().isEmpty())
        return false;
    QString program = arguments->takeFirst();
    // A bare name is searched for in PATH; one with a slash is used as written.
    if (!program.contains(u'/'))
        program = QStandardPaths::findExecutable(program);
    if (program.isEmpty())
        return false;

    ChildProcessSpec spec;
    spec.path = program;
    spec.arguments = *arguments;
    spec.workingDirectory = entry->path;
    spec.environment = ChildProcessSpec::applicationEnvironment();
    try {
        ChildProcess::startDetached(spec);
    } catch (const std::system_error &refused) {
        qCWarning(Log::usage(), "could not start %s: %s", qPrintable(program), refused.what());
        return false;
    }
    // True means only that the program was started; how it ends is not looked at.
    return true;
}

// Blocks the calling thread for up to `bound`, which leaves time for a quick failure of xdg-open
// to show.
bool openWithDefault(const QString &path, std::chrono::milliseconds bound)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return false;
    ChildProcessSpec spec;
    spec.path = opener;
    spec.arguments = {path};
    spec.environment = ChildProcessSpec::applicationEnvironment();
    std::optional<ChildProcessResult> ended;
    try {
        ended = ChildProcess::startDetachedWithin(spec, bound);
    } catch (const std::system_error &refused) {
        qCWarning(Log::usage(), "could not start xdg-open: %s", refused.what());
        return false;
    }
    // Still running at the bound counts as success, since the opener may last as long as the
    // application it started. It is left to run on.
    if (!ended)
        return true;
    if (ended->end == ChildProcessResult::End::exited && ended->status == 0)
        return true;
    qCInfo(Log::usage(), "xdg-open could not open the file (%s %d)",
           ended->end == ChildProcessResult::End::exited ? "status" : "signal", ended->status);
    return false;
}

// Takes the path by value, so that the coroutine frame and then the lambda own a copy while the
// blocking call runs on another thread.
QCoro::Task<bool> openWithDefaultInBackground(QString path)
{
    // Built outside the co_await: GCC 12 destroys a lambda made inside one twice.
    auto open = [path] { return openWithDefault(path); };
    co_return co_await Async::runInBackground(std::move(open));
}
}
