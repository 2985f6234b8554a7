#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// What a link the user activates in a terminal means: a web page for the browser, or a file,
// perhaps at a line and column, for the console's editor. Relative paths are taken from the
// folder the terminal's shell is in. Nothing is ever reported: a link that leads nowhere is
// ignored.
namespace TerminalLinks {

struct Link
{
    enum class Kind
    {
        web,  // an http or https address
        path, // a file path (from a file link or plain text), not yet resolved
    };

    Kind kind = Kind::path;
    QUrl url;      // web only
    QString path;  // path only, as written (a leading ~ not yet expanded)
    std::optional<int> line;
    std::optional<int> column;

    bool operator==(const Link &) const = default;
};

// The meaning of a link's text; absent when it is to be ignored (another scheme written with
// "://", nothing but colons). A path is "file:line:column" with both numbers optional.
std::optional<Link> classify(const QString &text);

// A decimal integer: an optional sign, then ASCII digits only, within int.
std::optional<int> decimal(QStringView text);

// The folders a relative path may be taken from, nearest first.
struct Origin
{
    // Where the terminal's shell is now: workingFolder(its pid) while it runs, else absent.
    std::optional<QString> shellFolder;
    std::optional<QString> projectFolder; // the session's project
};

// The path a link names: ~ expanded to the home folder, a relative path appended to the
// shell's folder, else the project's, else left relative (to our own folder). Empty for an
// empty path.
QString resolve(const QString &path, const Origin &origin);

// The resolved path when it names an existing file that is not a folder (links followed).
std::optional<QString> existingFile(const QString &path, const Origin &origin);

// The current folder of a running process, from /proc; absent when it cannot be read.
std::optional<QString> workingFolder(qint64 pid, const QString &procRoot = QStringLiteral("/proc"));

// What acting on a link needs; the terminal store fills these in: the browser through the
// desktop's URL opener, the file through the store's onOpenFile hook. A missing one does nothing.
struct Actions
{
    std::function<void(const QUrl &url)> openInBrowser;
    std::function<void(const QString &path, std::optional<int> line, std::optional<int> column)> openFile;
};

// Classifies the link and acts on it: a web link opens in the browser, a path that names an
// existing file opens in the editor, anything else is dropped silently.
void open(const QString &text, const Origin &origin, const Actions &actions);

} // namespace TerminalLinks
