#include "Git/GitRepository.h"

#include "Files/ProjectPaths.h"
#include "Git/GitError.h"
#include "L10n.h"
#include "Support/Executables.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace std::chrono_literals;

namespace GitRepositoryRunner {
namespace {

QString singleQuoted(QString text)
{
    return u'\'' + text.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// One entry of GIT_CONFIG_PARAMETERS in the form that keeps an "=" inside the key.
QString parameter(const QString &key, const QString &value)
{
    return singleQuoted(key) + u'=' + singleQuoted(value);
}

// The settings through which a project's configuration could start a program on a read.
// Given through the environment rather than "-c", so the argument lists stay as the operations
// state them; git hands them on to every git it starts.
QStringList readParameters()
{
    return {
        parameter(QStringLiteral("core.fsmonitor"), QStringLiteral("false")),
        parameter(QStringLiteral("core.hooksPath"), QStringLiteral("/dev/null")),
        parameter(QStringLiteral("core.pager"), QStringLiteral("cat")),
        parameter(QStringLiteral("log.showSignature"), QStringLiteral("false")),
        // A submodule's change as its two commits: "log" reads the submodule's history, "diff"
        // runs git inside it under the submodule's own configuration.
        parameter(QStringLiteral("diff.submodule"), QStringLiteral("short")),
    };
}

// What a change nobody asked for runs under: no hook, file-system monitor or pager.
QStringList backgroundParameters()
{
    return {
        parameter(QStringLiteral("core.fsmonitor"), QStringLiteral("false")),
        parameter(QStringLiteral("core.hooksPath"), QStringLiteral("/dev/null")),
        parameter(QStringLiteral("core.pager"), QStringLiteral("cat")),
    };
}

// The transports the automatic fetch may use: the network's own. Never a command ("ext::",
// "fd::"), a local path (whose upload-pack runs under that other repository's configuration)
// or a remote helper, whichever setting names them: git refuses every other transport.
QStringList networkTransports()
{
    return {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("ssh"), QStringLiteral("git")};
}

// The names of the filter drivers a repository's own configuration defines, in
// `git config -z --show-scope --get-regexp` output ("<scope>\0filter.<name>.<key>\n<value>\0"):
// those of its own files ("local", "worktree", and "command" for a file named with --file),
// not the user's or the system's (such as git-lfs), which stay in force.
QSet<QString> filterDrivers(const QByteArray &listing)
{
    QSet<QString> names;
    const QList<QByteArray> fields = listing.split('\0');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &scope = fields.at(i);
        if (scope != "local" && scope != "worktree" && scope != "command")
            continue;
        const QByteArray &entry = fields.at(i + 1);
        const QString key = QString::fromUtf8(entry.left(entry.indexOf('\n') < 0 ? entry.size() : entry.indexOf('\n')));
        const qsizetype first = key.indexOf(u'.');
        const qsizetype last = key.lastIndexOf(u'.');
        if (key.startsWith(QLatin1String("filter."), Qt::CaseInsensitive) && last > first + 1)
            names.insert(key.mid(first + 1, last - first - 1));
    }
    return names;
}

// The arguments with "--ignore-submodules=dirty" right after the command (past git's own
// options and their "-c" values): what changed inside a submodule is never looked at, so git
// runs nothing in it, while a submodule whose checked-out commit moved is still listed. Given
// on the command line, as no setting of any repository overrides it.
QStringList submodulesUnentered(QStringList arguments)
{
    qsizetype at = 0;
    while (at < arguments.size() && arguments.at(at).startsWith(u'-'))
        at += arguments.at(at) == QLatin1String("-c") ? 2 : 1;
    if (at < arguments.size())
        arguments.insert(at + 1, QStringLiteral("--ignore-submodules=dirty"));
    return arguments;
}

// One entry of `git config --list --show-scope -z`, its key as git lists it (section and
// variable in lower case).
struct ConfigEntry
{
    QByteArray scope;
    QString key;
    QString value;
};

QList<ConfigEntry> configEntries(const QByteArray &listing)
{
    QList<ConfigEntry> entries;
    const QList<QByteArray> fields = listing.split('\0');
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QByteArray &entry = fields.at(i + 1);
        const qsizetype newline = entry.indexOf('\n');
        entries.append({fields.at(i), QString::fromUtf8(newline < 0 ? entry : entry.left(newline)),
                        newline < 0 ? QString() : QString::fromUtf8(entry.mid(newline + 1))});
    }
    return entries;
}

// The user's own files and the system's, as opposed to the repository's.
bool isUsersScope(const QByteArray &scope)
{
    return scope == "global" || scope == "system";
}

std::optional<QString> usersValue(const QList<ConfigEntry> &entries, QLatin1String key)
{
    std::optional<QString> value;
    for (const ConfigEntry &entry : entries)
        if (isUsersScope(entry.scope) && entry.key == key)
            value = entry.value;
    return value;
}

// The first key of the repository's own files (its config, its worktree's and what they include)
// whose section and variable are these, whatever its subsection.
std::optional<QString> repositorysKey(const QList<ConfigEntry> &entries, QLatin1String section, QLatin1String variable)
{
    for (const ConfigEntry &entry : entries) {
        if ((entry.scope != "local" && entry.scope != "worktree") || !entry.key.startsWith(section + u'.')
            || !entry.key.endsWith(u'.' + variable))
            continue;
        return entry.key;
    }
    return std::nullopt;
}

// The environment of the automatic fetch, and for each transport it leaves out beyond the
// network's own, the setting of the repository's that made it do so.
struct AutomaticFetch
{
    QMap<QString, QString> environment;
    QHash<QString, QString> refusedFor;
};

AutomaticFetch automaticFetch(const QList<ConfigEntry> &entries)
{
    AutomaticFetch fetch;
    QStringList parameters = backgroundParameters();
    // An empty helper clears the list the files made; the user's own helpers come back after
    // it, in their order and with their URLs, so the repository's (of any URL) never run.
    parameters << parameter(QStringLiteral("credential.helper"), QString());
    for (const ConfigEntry &entry : entries)
        if (isUsersScope(entry.scope) && entry.key.startsWith(QLatin1String("credential."))
            && entry.key.endsWith(QLatin1String(".helper")))
            parameters << parameter(entry.key, entry.value);
    // The command that lists an alternate's refs; without it, none are offered, which costs the
    // fetch nothing but perhaps objects the alternate already holds.
    if (repositorysKey(entries, QLatin1String("core"), QLatin1String("alternaterefscommand")))
        parameters << parameter(QStringLiteral("core.alternateRefsCommand"),
                                usersValue(entries, QLatin1String("core.alternaterefscommand")).value_or(QStringLiteral("true")));
    fetch.environment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"), parameters.join(u' '));

    // GIT_SSH_COMMAND goes before any configuration: the user's own, else the user's GIT_SSH,
    // else ssh, which may then not ask on a terminal either.
    if (!qEnvironmentVariableIsSet("GIT_SSH_COMMAND")) {
        QString ssh = QStringLiteral("ssh -o BatchMode=yes");
        if (const std::optional<QString> own = usersValue(entries, QLatin1String("core.sshcommand")))
            ssh = *own;
        else if (qEnvironmentVariableIsSet("GIT_SSH"))
            ssh = singleQuoted(qEnvironmentVariable("GIT_SSH"));
        fetch.environment.insert(QStringLiteral("GIT_SSH_COMMAND"), ssh);
    }

    // The program ssh runs on the other side, and the proxy of git://, are the first the files
    // name: no setting given after the repository's can take their place, so the transport goes.
    QStringList transports = networkTransports();
    const std::pair<QLatin1String, std::optional<QString>> programs[] = {
        {QLatin1String("ssh"), repositorysKey(entries, QLatin1String("remote"), QLatin1String("uploadpack"))},
        {QLatin1String("git"), repositorysKey(entries, QLatin1String("core"), QLatin1String("gitproxy"))},
    };
    for (const auto &[transport, key] : programs) {
        if (!key)
            continue;
        transports.removeOne(transport);
        fetch.refusedFor.insert(transport, *key);
    }
    fetch.environment.insert(QStringLiteral("GIT_ALLOW_PROTOCOL"), transports.join(u':'));
    return fetch;
}

// The transport git refused to use, from what it printed.
std::optional<QString> refusedTransport(const std::exception_ptr &failure)
{
    static const QRegularExpression refused(QStringLiteral("transport '(.*)' not allowed"));
    try {
        std::rethrow_exception(failure);
    } catch (const SubprocessError &failed) {
        if (const QRegularExpressionMatch match = refused.match(failed.stderr()); match.hasMatch())
            return match.captured(1);
    } catch (...) {
    }
    return std::nullopt;
}

}
}

GitRepository::GitRepository(QString root, Async::CancellationToken stop)
    : m_root(std::move(root))
    , m_stop(std::move(stop))
{
}

std::optional<QByteArray> GitRepository::readRegularFile(const QString &path, qint64 limit)
{
    return Git::readRegularFile(path, limit);
}

std::optional<QString> GitRepository::unsafeArgument(const QStringList &arguments)
{
    static const QStringList dangerous{QStringLiteral("--upload-pack"), QStringLiteral("--receive-pack"),
                                       QStringLiteral("--exec")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && arguments.at(i - 1) == QLatin1String("-m"))
            continue;
        const QString &argument = arguments.at(i);
        qsizetype start = 0;
        while (start < argument.size() && argument.at(start) == u'=')
            ++start;
        QString name = argument;
        if (start < argument.size()) {
            name = argument.mid(start);
            const qsizetype equals = name.indexOf(u'=');
            if (equals >= 0)
                name.truncate(equals);
        }
        if (name.size() < 3)
            continue;
        for (const QString &option : dangerous)
            if (option.startsWith(name))
                return argument;
    }
    return std::nullopt;
}

QCoro::Task<GitRepository::Locations> GitRepository::locations() const
{
    const GitRepository self = *this;
    const QStringList arguments{QStringLiteral("rev-parse"), QStringLiteral("--path-format=absolute"),
                                QStringLiteral("--show-toplevel"), QStringLiteral("--git-dir"),
                                QStringLiteral("--git-common-dir")};
    const Subprocess::Output output = co_await self.git(arguments, Access::read);
    const QStringList lines = output.stdout.split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() != 3)
        throw GitError(L10n::t("Not a git repository", L10n::locale()));
    co_return Locations{lines[0], lines[1], lines[2]};
}

QCoro::Task<void> GitRepository::checkWorkTree() const
{
    const GitRepository self = *this;
    std::exception_ptr notRepository;
    try {
        const QStringList test{QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")};
        co_await self.git(test, Access::read);
    } catch (...) {
        notRepository = std::current_exception();
    }
    if (notRepository)
        throw GitError(Git::describe(notRepository, L10n::t("Not a git repository", L10n::locale())));
}

QCoro::Task<QString> GitRepository::readConfiguration(Access access) const
{
    const GitRepository self = *this;
    QStringList parameters = GitRepositoryRunner::readParameters();
    if (access == Access::readWorkTree) {
        // A filter runs on every file git compares with the index; an empty command is no filter.
        // The drivers are those git itself reads for this run: the same files, includes and
        // conditional includes followed as the read will follow them. No submodule's count, as
        // the read never looks inside one.
        QByteArray listing;
        try {
            const QStringList arguments{QStringLiteral("config"), QStringLiteral("-z"), QStringLiteral("--show-scope"),
                                        QStringLiteral("--get-regexp"), QStringLiteral("^filter\\.")};
            listing = (co_await self.git(arguments, Access::read)).data;
        } catch (const SubprocessError &) {
            // No filter configured (git says so with status 1), or no repository at all.
        }
        const QSet<QString> drivers = GitRepositoryRunner::filterDrivers(listing);
        for (const QString &driver : drivers)
            for (const char *key : {"clean", "smudge", "process"})
                parameters << GitRepositoryRunner::parameter(
                    QStringLiteral("filter.") + driver + u'.' + QLatin1String(key), QString());
        for (const QString &driver : drivers)
            parameters << GitRepositoryRunner::parameter(QStringLiteral("filter.") + driver + QStringLiteral(".required"),
                                                         QStringLiteral("false"));
    }
    co_return parameters.join(u' ');
}

QCoro::Task<Subprocess::Output> GitRepository::git(QStringList arguments, Access access,
                                                   std::chrono::milliseconds timeout, qint64 maxBytes,
                                                   std::optional<QByteArray> input,
                                                   Async::CancellationToken cancellation,
                                                   QMap<QString, QString> environment) const
{
    const GitRepository self = *this;
    self.m_stop.throwIfCancelled();
    if (const std::optional<QString> unsafe = unsafeArgument(arguments))
        throw GitError(L10n::t("Refused unsafe git argument: %1", L10n::locale(), {*unsafe}));
    const std::optional<QString> executable = Executables::find(self.m_tool);
    if (!executable)
        throw SubprocessError::notFound(QStringLiteral("git"));
    const bool reads = access == Access::read || access == Access::readWorkTree;
    if (access == Access::readWorkTree)
        arguments = GitRepositoryRunner::submodulesUnentered(std::move(arguments));
    Subprocess::Options options;
    options.input = std::move(input);
    options.cancellation = std::move(cancellation);
    options.setEnvironment.insert(QStringLiteral("GIT_TERMINAL_PROMPT"), QStringLiteral("0"));
    // A path after "--" names that one file: glob characters and ":(…)" magic in a file name
    // must not widen what a command touches. Only such runs, so hooks of others see git's default.
    if (arguments.contains(QStringLiteral("--")))
        options.setEnvironment.insert(QStringLiteral("GIT_LITERAL_PATHSPECS"), QStringLiteral("1"));
    else
        options.unsetEnvironment << QStringLiteral("GIT_LITERAL_PATHSPECS");
    if (access == Access::background) {
        options.setEnvironment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"),
                                      GitRepositoryRunner::backgroundParameters().join(u' '));
        options.setEnvironment.insert(QStringLiteral("GIT_ALLOW_PROTOCOL"), GitRepositoryRunner::networkTransports().join(u':'));
        // An empty askpass is no askpass at all (git does not go on to SSH_ASKPASS either).
        options.setEnvironment.insert(QStringLiteral("GIT_ASKPASS"), QString());
        options.unsetEnvironment << QStringLiteral("SSH_ASKPASS");
        options.setEnvironment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("never"));
    } else if (reads) {
        options.setEnvironment.insert(QStringLiteral("GIT_OPTIONAL_LOCKS"), QStringLiteral("0"));
        // No transport at all, whatever the configuration allows: git hands this on to every git
        // it starts, the lazy fetch of a partial clone's missing objects included. An empty list
        // names no transport git has.
        options.setEnvironment.insert(QStringLiteral("GIT_ALLOW_PROTOCOL"), QString());
        const QString configuration = co_await self.readConfiguration(access);
        options.setEnvironment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"), configuration);
    }
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        options.setEnvironment.insert(it.key(), it.value());
    // The configuration read above may have outlived the stop.
    self.m_stop.throwIfCancelled();
    // A read may end at any point; a change is left to finish, so it never leaves a lock behind.
    if (reads && !options.cancellation.canBeCancelled())
        options.cancellation = self.m_stop;
    Subprocess::Output output;
    bool missing = false;
    try {
        output = co_await Subprocess::run(*executable, arguments, self.m_root, timeout, maxBytes, options);
    } catch (const SubprocessError &failed) {
        // The lazy fetch git tried for an object a partial clone lacks, refused above.
        if (!reads || !failed.stderr().contains(QLatin1String("from promisor remote")))
            throw;
        missing = true;
    }
    if (missing)
        throw GitError(L10n::t("Not available locally: this partial clone has not downloaded it yet. Run git in a terminal "
                               "to download it, for example git show.",
                               L10n::locale()));
    co_return output;
}

QCoro::Task<std::optional<QString>> GitRepository::backgroundFetch() const
{
    const GitRepository self = *this;
    const QStringList remotes{QStringLiteral("remote")};
    if ((co_await self.git(remotes, Access::read)).stdout.isEmpty())
        throw GitError(L10n::t("No remote configured", L10n::locale()));
    const QStringList listing{QStringLiteral("config"), QStringLiteral("--list"), QStringLiteral("--show-scope"),
                              QStringLiteral("-z")};
    const QByteArray configuration = (co_await self.git(listing, Access::read, 10s, 4 * mebibyte)).data;
    const GitRepositoryRunner::AutomaticFetch guards =
        GitRepositoryRunner::automaticFetch(GitRepositoryRunner::configEntries(configuration));
    std::exception_ptr failure;
    try {
        // Submodules (each with a configuration of its own) and the maintenance a fetch may start
        // afterwards stay out of a fetch nobody asked for.
        const QStringList arguments{QStringLiteral("fetch"), QStringLiteral("--prune"), QStringLiteral("--no-recurse-submodules"),
                                    QStringLiteral("--no-auto-maintenance")};
        co_await self.git(arguments, Access::background, 120s, 2 * mebibyte, std::nullopt, {}, guards.environment);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return std::nullopt;
    if (const std::optional<QString> transport = GitRepositoryRunner::refusedTransport(failure))
        co_return guards.refusedFor.value(*transport, *transport);
    throw GitError(Git::describe(failure, L10n::t("Fetch failed", L10n::locale())));
}

QString GitRepository::commitError(const std::exception_ptr &error, const QString &fallback)
{
    QString stderr;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const SubprocessError &failed) {
        stderr = failed.stderr();
    } catch (...) {
    }
    if (stderr.contains(QLatin1String("nothing to commit")))
        return L10n::t("Nothing to commit", L10n::locale());
    if (stderr.contains(QLatin1String("empty ident")))
        return L10n::t("Git user name/email not configured", L10n::locale());
    if (stderr.contains(QLatin1String("hook")))
        return L10n::t("Pre-commit hook failed: %1", L10n::locale(), {Git::describe(error, fallback)});
    return Git::describe(error, fallback);
}

QStringList GitRepository::messageArguments(const QString &message)
{
    const QString trimmed = message.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1String("\n\n"));
    if (blank < 0)
        return {QStringLiteral("-m"), trimmed};
    return {QStringLiteral("-m"), trimmed.left(blank).trimmed(), QStringLiteral("-m"), trimmed.mid(blank + 2).trimmed()};
}
