#include "Git/GitRepository.h"

#include "Files/ProjectPaths.h"
#include "Git/GitError.h"
#include "L10n.h"
#include "Support/Executables.h"

#include <QSet>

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
// Given through the environment rather than "-c", so git hands them on to the git it runs
// in submodules, and the argument lists stay as the operations state them.
QStringList readParameters()
{
    return {
        parameter(QStringLiteral("core.fsmonitor"), QStringLiteral("false")),
        parameter(QStringLiteral("core.hooksPath"), QStringLiteral("/dev/null")),
        parameter(QStringLiteral("core.pager"), QStringLiteral("cat")),
        parameter(QStringLiteral("log.showSignature"), QStringLiteral("false")),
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

// The names of the filter drivers in `git config -z --get-regexp` output ("filter.<name>.<key>\n<value>\0").
QSet<QString> filterDrivers(const QByteArray &listing)
{
    QSet<QString> names;
    for (const QByteArray &entry : listing.split('\0')) {
        const QString key = QString::fromUtf8(entry.left(entry.indexOf('\n') < 0 ? entry.size() : entry.indexOf('\n')));
        const qsizetype first = key.indexOf(u'.');
        const qsizetype last = key.lastIndexOf(u'.');
        if (key.startsWith(QLatin1String("filter."), Qt::CaseInsensitive) && last > first + 1)
            names.insert(key.mid(first + 1, last - first - 1));
    }
    return names;
}

}
}

GitRepository::GitRepository(QString root)
    : m_root(std::move(root))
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

QCoro::Task<QString> GitRepository::readConfiguration(Access access) const
{
    const GitRepository self = *this;
    QStringList parameters = GitRepositoryRunner::readParameters();
    if (access == Access::readWorkTree) {
        // A filter runs on every file git compares with the index; an empty command is no filter.
        QByteArray listing;
        try {
            const QStringList arguments{QStringLiteral("config"), QStringLiteral("-z"), QStringLiteral("--get-regexp"),
                                        QStringLiteral("^filter\\.")};
            listing = (co_await self.git(arguments, Access::read)).data;
        } catch (const SubprocessError &) {
            // No filter configured (git says so with status 1), or no repository at all.
        }
        for (const QString &driver : GitRepositoryRunner::filterDrivers(listing))
            for (const char *key : {"clean", "smudge", "process"})
                parameters << GitRepositoryRunner::parameter(
                    QStringLiteral("filter.") + driver + u'.' + QLatin1String(key), QString());
        for (const QString &driver : GitRepositoryRunner::filterDrivers(listing))
            parameters << GitRepositoryRunner::parameter(QStringLiteral("filter.") + driver + QStringLiteral(".required"),
                                                         QStringLiteral("false"));
    }
    co_return parameters.join(u' ');
}

QCoro::Task<Subprocess::Output> GitRepository::git(QStringList arguments, Access access,
                                                   std::chrono::milliseconds timeout, qint64 maxBytes,
                                                   std::optional<QByteArray> input,
                                                   Async::CancellationToken cancellation) const
{
    const GitRepository self = *this;
    if (const std::optional<QString> unsafe = unsafeArgument(arguments))
        throw GitError(L10n::t("Refused unsafe git argument: %1", L10n::locale(), {*unsafe}));
    const std::optional<QString> executable = Executables::find(self.m_tool);
    if (!executable)
        throw SubprocessError::notFound(QStringLiteral("git"));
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
        // An empty askpass is no askpass at all (git does not go on to SSH_ASKPASS either).
        options.setEnvironment.insert(QStringLiteral("GIT_ASKPASS"), QString());
        options.unsetEnvironment << QStringLiteral("SSH_ASKPASS");
        options.setEnvironment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("never"));
    } else if (access != Access::write) {
        options.setEnvironment.insert(QStringLiteral("GIT_OPTIONAL_LOCKS"), QStringLiteral("0"));
        const QString configuration = co_await self.readConfiguration(access);
        options.setEnvironment.insert(QStringLiteral("GIT_CONFIG_PARAMETERS"), configuration);
    } else {
        // What the application itself was started with must not stand in for the project's own.
        options.unsetEnvironment << QStringLiteral("GIT_CONFIG_PARAMETERS");
    }
    co_return co_await Subprocess::run(*executable, arguments, self.m_root, timeout, maxBytes, options);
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
