#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>

// Creating a terminal failed; the message is one sentence for the user.
class TerminalError : public std::exception
{
public:
    explicit TerminalError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

// Every terminal session of the console, by project.
//
// So far only the store's static part is here: which shells a new terminal may run, how its
// login shell is started and the environment it gets. The sessions themselves (create, close,
// move, rename, the hooks the console model installs, the layout per project) join this class
// once the terminal emulator's view is in place; they call the operations below.
class TerminalStore
{
public:
    // A shell a user may pick for a new terminal; its identity is its path.
    struct Shell
    {
        QString name; // shown to the user
        QString path; // absolute path of the executable

        bool operator==(const Shell &other) const { return path == other.path; }
    };

    // What the terminal view starts for a new terminal.
    struct LoginShell
    {
        QString program;
        QStringList arguments;
        QString argv0;
        QMap<QString, QString> environment;
        QString workingDirectory;
    };

    // Whether a terminal's environment carries the TypeSafe key. Only a terminal that starts an
    // agent which uses the key gets it: a plain shell never does, so the key does not spread
    // into every program the user runs there.
    enum class TypeSafeKey
    {
        withheld,
        exported,
    };

    // $SHELL when set and not empty, else the user's login shell from the user database, else
    // "/bin/sh". Not checked for being executable.
    static QString defaultShell();

    // The shells a user may pick: Zsh, Bash and Shell at their fixed paths, then Fish and
    // Nushell when found on the tool search path; only executable files; the default shell's
    // entry moved to the front. Looks at the file system on every call.
    static QList<Shell> availableShells();

    // The executable a new terminal runs: the default shell when none is requested, else the
    // requested path when it is exactly that of an offered shell. Throws TerminalError
    // "Shell not allowed: <path>" otherwise.
    static QString shell(const std::optional<QString> &requested = std::nullopt);

    // The environment of a new terminal's shell, from the application's own, built afresh for
    // every terminal: the tool search path as PATH, a 256-colour, true-colour terminal,
    // LANG when missing, no NO_COLOR or LC_ALL, no marker of an agent we run inside, the
    // Peekaboo socket, and the TypeSafe key only when `key` says so. Reads the key file (small,
    // local) on the calling thread.
    static QMap<QString, QString> environment(TypeSafeKey key);

    // The login shell of a new terminal: argv[0] "-" and the shell's file name, "-i" for fish.
    static LoginShell loginShell(const QString &shellPath, const QString &workingDirectory,
                                 QMap<QString, QString> environment);

    // The TypeSafe key file in the console's data folder. It is written by the skills panel
    // (owner-only); here it is only read.
    static QString typeSafeKeyFile();
    // The key as a terminal gets it: absent when there is no file; the trimmed text of a
    // readable file; empty when something is there but cannot be read (a link, a folder, a
    // file that is not UTF-8 or is far too large for a key).
    static std::optional<QString> typeSafeKey();

    // Where an agent in a terminal finds the Peekaboo daemon: a socket in the user's private
    // runtime folder; empty when there is no such folder.
    static QString peekabooSocket();
};
