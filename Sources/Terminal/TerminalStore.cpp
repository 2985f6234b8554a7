/*
 * Works out what a new terminal starts: which shell, how it is run as a login shell and with which
 * environment. shell() settles the path, environment() builds the variables, and loginShell()
 * packs them with the working folder into one value for the caller to start. Results are not kept
 * between calls, so a changed key file or newly installed shell counts for the next terminal.
 */
#include "Terminal/TerminalStore.h"

#include "L10n.h"
#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"
#include "Skills/SkillCatalog.h"
#include "Support/Executables.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace TerminalStoreShells {
namespace {

// A key is a few dozen characters; anything near this is not a key file.
constexpr qint64 keyFileLimit = 64 * 1024;

std::optional<QString> loginShellOfUser()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() gives -1 when the system names no size, hence the fallback of 16384 bytes.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // A user without an entry is no error to getpwuid_r(): it returns 0 and leaves found null, so
    // both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_shell)
        return std::nullopt;
    // pw_shell points into buffer, which ends with this function, so the text is copied out as a
    // QString.
    const QString shell = QFile::decodeName(found->pw_shell);
    if (shell.isEmpty())
        return std::nullopt;
    return shell;
}

} // namespace
} // namespace TerminalStoreShells

// m_what is made from m_message because the parameter has been moved from by then. This relies on
// m_message being declared first in the class, as members are initialised in that order. Keeping
// the bytes lets what() return a pointer that lives as long as the exception.
TerminalError::TerminalError(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}

QString TerminalStore::defaultShell()
{
    if (const QString shell = qEnvironmentVariable("SHELL"); !shell.isEmpty())
        return shell;
    // Linux keeps the login shell in the user database; zsh, the usual fallback elsewhere, is
    // often not installed here.
    return TerminalStoreShells::loginShellOfUser().value_or(QStringLiteral("/bin/sh"));
}

QList<TerminalStore::Shell> TerminalStore::availableShells()
{
    QList<Shell> candidates{
        {QStringLiteral("Zsh"), QStringLiteral("/bin/zsh")},
        {QStringLiteral("Bash"), QStringLiteral("/bin/bash")},
        {QStringLiteral("Shell"), QStringLiteral("/bin/sh")},
    };
    for (const auto &[command, name] : {std::pair{"fish", "Fish"}, std::pair{"nu", "Nushell"}})
        if (const std::optional<QString> found = Executables::find(QLatin1String(command)))
            candidates.append({QLatin1String(name), *found});

    QList<Shell> shells;
    // The fixed paths are only guesses until checked here: a system without zsh, for example,
    // drops that entry.
    for (const Shell &candidate : candidates)
        if (Executables::isExecutableFile(candidate.path))
            shells.append(candidate);

    const QString preferred = defaultShell();
    // The stable form keeps the others in order: with /bin/bash as default, Zsh, Bash, Shell
    // becomes Bash, Zsh, Shell. A default that is not in the list is not added, and the order
    // stays as it was.
    std::stable_partition(shells.begin(), shells.end(), [&](const Shell &s) { return s.path == preferred; });
    return shells;
}

QString TerminalStore::shell(const std::optional<QString> &requested)
{
    if (!requested)
        return defaultShell();
    // Paths are compared as text, so another spelling of an offered shell's path is refused. Only
    // a requested path is checked; the default above is returned as it is.
    for (const Shell &offered : availableShells())
        if (offered.path == *requested)
            return *requested;
    throw TerminalError(L10n::t("Shell not allowed: %1", L10n::locale(), {*requested}));
}

QMap<QString, QString> TerminalStore::environment(TypeSafeKey key)
{
    QMap<QString, QString> environment = Executables::applicationEnvironment();
    environment.insert(QStringLiteral("PATH"), Executables::searchPath().join(u':'));
    environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    environment.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
    environment.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("Quibdeck"));
    // value() gives an empty string for a missing key, so a LANG that is set but empty is replaced
    // too.
    if (environment.value(QStringLiteral("LANG")).isEmpty())
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // LC_ALL would override the LANG settled above, and NO_COLOR would tell programs to drop the
    // colours just announced.
    for (const char *name : {"NO_COLOR", "LC_ALL", "ELECTRON_RUN_AS_NODE", "CLAUDECODE", "CLAUDE_CODE_CHILD_SESSION",
                             "CLAUDE_CODE_ENTRYPOINT", "CLAUDE_CODE_SSE_PORT"})
        environment.remove(QLatin1String(name));

    // Without a file, what the application was given stays as it is.
    if (key == TypeSafeKey::exported)
        if (const std::optional<QString> value = typeSafeKey())
            environment.insert(QStringLiteral("TYPESAFE_API_KEY"), *value);

    // Without a socket path the variable is removed, so one inherited from the application's own
    // environment does not reach the shell.
    if (const QString socket = peekabooSocket(); !socket.isEmpty())
        environment.insert(QStringLiteral("PEEKABOO_DAEMON_SOCKET"), socket);
    else
        environment.remove(QStringLiteral("PEEKABOO_DAEMON_SOCKET"));
    return environment;
}

TerminalStore::LoginShell TerminalStore::loginShell(const QString &shellPath, const QString &workingDirectory,
                                                    QMap<QString, QString> environment)
{
    const QString name = QFileInfo(shellPath).fileName();
    LoginShell start;
    start.program = shellPath;
    // A dash before argv[0] is the Unix sign for a login shell: /bin/zsh is started as "-zsh",
    // while program keeps the real path.
    start.argv0 = u'-' + name;
    if (name == QLatin1String("fish"))
        start.arguments = {QStringLiteral("-i")};
    start.environment = std::move(environment);
    start.workingDirectory = workingDirectory;
    return start;
}

QString TerminalStore::typeSafeKeyFile()
{
    return Paths::joined(SkillCatalog::dataDirectory(), QStringLiteral("typesafe-key"));
}

std::optional<QString> TerminalStore::typeSafeKey()
{
    const ForeignFile::Contents contents = ForeignFile::read(typeSafeKeyFile(), TerminalStoreShells::keyFileLimit);
    // Kept apart from the failures below: absent makes environment() leave the variable alone,
    // while an empty key is written over an inherited one.
    if (contents.status == ForeignFile::Status::absent)
        return std::nullopt;
    if (!contents)
        return QString();
    // Stateless makes a sequence cut off at the end of the file an error; otherwise the decoder
    // would hold it back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a proxy that converts only when turned into a string. Naming the type
    // QString, not auto, makes that happen before hasError() is asked.
    const QString text = utf8.decode(contents.bytes);
    if (utf8.hasError())
        return QString();
    // Trimming drops the line end an editor may leave after the key; a file of white space only
    // gives an empty key.
    return text.trimmed();
}

QString TerminalStore::peekabooSocket()
{
    // A socket in the shared temporary folder could be put there first by anyone; the
    // runtime folder is the user's alone.
    const QString folder = Paths::runtimeDirectory();
    // Only the path is built; whether a daemon listens there is not checked.
    return folder.isEmpty() ? QString() : Paths::joined(folder, QStringLiteral("quibdeck-peekaboo.sock"));
}
