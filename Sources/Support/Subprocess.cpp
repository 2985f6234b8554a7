/*
 * Runs a command-line tool to its end and returns its output or throws. run() and runBlocking()
 * both look the program up and end in runExecutable(), which describes the child with specOf(),
 * waits for it and maps the way it ended to an Output, a SubprocessError or Async::Cancelled.
 * runBlocking() does this on the calling thread; run() does it on a thread of pool() and brings
 * output pieces back to the caller's thread. Only an exit with status 0 counts as success.
 */
#include "Support/Subprocess.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/ChildProcess.h"
#include "Support/Executables.h"

#include <QFileInfo>
#include <QThreadPool>

#include <system_error>

namespace {

constexpr qsizetype shownCharacters = 1200;

// Bytes that are not valid UTF-8 become replacement characters. Blanks go from the end only, so
// leading indentation stays, and output of nothing but newlines becomes empty, which
// errorDescription() relies on.
QString decode(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    qsizetype end = text.size();
    while (end > 0) {
        const QChar c = text.at(end - 1);
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            break;
        --end;
    }
    text.truncate(end);
    return text;
}

// The first characters of text, never splitting a surrogate pair.
QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype characters = 0; units < text.size() && characters < count; ++characters) {
        // A pair takes two UTF-16 units but counts as one character: with a count of 2, "a", a
        // pair and "b" give 3 units. A lone surrogate counts as one.
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}

// What ties a git to one repository, as `git rev-parse --local-env-vars` lists them, and the
// namespace of its refs. Whatever the application was started with (a hook, `git rebase --exec`,
// a shell in another repository) must not make a tool's git act on that repository instead.
bool bindsGitToARepository(const QString &name)
{
    static const QStringList names{
        QStringLiteral("GIT_ALTERNATE_OBJECT_DIRECTORIES"), QStringLiteral("GIT_CONFIG"), QStringLiteral("GIT_CONFIG_PARAMETERS"),
        QStringLiteral("GIT_CONFIG_COUNT"), QStringLiteral("GIT_OBJECT_DIRECTORY"), QStringLiteral("GIT_DIR"),
        QStringLiteral("GIT_WORK_TREE"), QStringLiteral("GIT_IMPLICIT_WORK_TREE"), QStringLiteral("GIT_GRAFT_FILE"),
        QStringLiteral("GIT_INDEX_FILE"), QStringLiteral("GIT_NO_REPLACE_OBJECTS"), QStringLiteral("GIT_REPLACE_REF_BASE"),
        QStringLiteral("GIT_PREFIX"), QStringLiteral("GIT_INTERNAL_SUPER_PREFIX"), QStringLiteral("GIT_SHALLOW_FILE"),
        QStringLiteral("GIT_COMMON_DIR"), QStringLiteral("GIT_NAMESPACE"),
    };
    // The settings counted by GIT_CONFIG_COUNT come in numbered variables such as
    // GIT_CONFIG_KEY_0, which no fixed list can hold, so they are matched by prefix.
    return names.contains(name) || name.startsWith(QLatin1String("GIT_CONFIG_KEY_"))
        || name.startsWith(QLatin1String("GIT_CONFIG_VALUE_"));
}

ChildProcessSpec specOf(const QString &path, const QStringList &arguments, const QString &workingDirectory,
                        std::chrono::milliseconds timeout, qint64 maxBytes, const Subprocess::Options &options)
{
    ChildProcessSpec spec;
    spec.path = path;
    spec.arguments = arguments;
    spec.workingDirectory = workingDirectory;
    spec.environment = options.keepsApplicationEnvironment ? Executables::applicationEnvironment() : Executables::environment();
    // The order of these steps matters. Inherited git variables go first, so a GIT_DIR in
    // setEnvironment still reaches the child; unsetEnvironment comes last, so a key in both ends
    // up absent.
    spec.environment.removeIf([](QMap<QString, QString>::iterator entry) { return bindsGitToARepository(entry.key()); });
    for (auto it = options.setEnvironment.cbegin(); it != options.setEnvironment.cend(); ++it)
        spec.environment.insert(it.key(), it.value());
    for (const QString &key : options.unsetEnvironment)
        spec.environment.remove(key);
    spec.input = options.input;
    spec.timeLimit = timeout;
    spec.killGrace = options.killGrace;
    spec.outputLimit = maxBytes;
    spec.endsWithParent = options.endsWithCaller;
    spec.onStarted = options.onStarted;
    if (options.onOutput)
        spec.onOutput = [told = options.onOutput](ChildProcessSpec::Stream stream, const QByteArray &bytes) {
            told(Subprocess::Chunk{stream, bytes});
        };
    return spec;
}

Subprocess::Output runExecutable(const QString &path, const QStringList &arguments, const QString &workingDirectory,
                                 std::chrono::milliseconds timeout, qint64 maxBytes, const Subprocess::Options &options,
                                 std::shared_ptr<ChildProcessStop> stop = {})
{
    const QString name = QFileInfo(path).fileName();
    // run() signals through `stop`, runBlocking() through the token. Testing both before the start
    // means that a run cancelled while it waited for a pool thread starts no child. runBlocking()
    // passes no stop, so its token counts only up to here.
    if (options.cancellation.isCancelled() || (stop && stop->isRequested()))
        throw Async::Cancelled();
    ChildProcessResult ended;
    try {
        ChildProcessSpec spec = specOf(path, arguments, workingDirectory, timeout, maxBytes, options);
        spec.stop = std::move(stop);
        ended = ChildProcess::start(spec)->wait();
    } catch (const std::system_error &refused) {
        throw SubprocessError::couldNotStart(name, QString::fromLocal8Bit(refused.code().message().c_str()));
    }
    // Decoded before the switch, because most of the errors below carry what was printed until
    // then. The third value keeps the raw bytes of stdout, untrimmed.
    Subprocess::Output output{decode(ended.stdout), decode(ended.stderr), ended.stdout};
    switch (ended.end) {
    case ChildProcessResult::End::cancelled:
        throw Async::Cancelled();
    case ChildProcessResult::End::timedOut:
        // Whole seconds, cut off: a limit of 1500 ms is reported as 1.
        throw SubprocessError::timedOut(name, qint64(timeout.count() / 1000), output.stdout, output.stderr);
    case ChildProcessResult::End::tooMuchOutput:
        throw SubprocessError::tooMuchOutput(name, output.stdout, output.stderr);
    case ChildProcessResult::End::signalled:
        throw SubprocessError::signalled(name, ended.status, output.stdout, output.stderr);
    case ChildProcessResult::End::unknown:
        // Never report an end we did not see as success.
        throw SubprocessError::exited(name, -1, output.stdout, output.stderr);
    case ChildProcessResult::End::exited:
        if (ended.status != 0)
            throw SubprocessError::exited(name, ended.status, output.stdout, output.stderr);
        break;
    }
    return output;
}

}

// m_what is computed by errorDescription(), which reads m_message, m_stderr and m_messageFirst.
// Members are initialised in the order the class declares them, so m_what has to stay declared
// after those three.
SubprocessError::SubprocessError(Case c, QString message, QString stdout, QString stderr,
                                 std::optional<qint32> exitCode, bool messageFirst)
    : m_case(c)
    , m_message(std::move(message))
    , m_stdout(std::move(stdout))
    , m_stderr(std::move(stderr))
    , m_exitCode(exitCode)
    , m_messageFirst(messageFirst)
    , m_what(errorDescription().toStdString())
{
}

SubprocessError SubprocessError::notFound(const QString &name)
{
    return SubprocessError(Case::notFound, L10n::t("Command not found: %1", L10n::locale(), {name}), {}, {},
                           std::nullopt, false);
}

SubprocessError SubprocessError::couldNotStart(const QString &name, const QString &reason)
{
    return SubprocessError(Case::couldNotStart, L10n::t("Could not start %1: %2", L10n::locale(), {name, reason}), {},
                           {}, std::nullopt, false);
}

SubprocessError SubprocessError::timedOut(const QString &name, qint64 seconds, QString stdout, QString stderr)
{
    // With the message first, stderr output from before the stop cannot hide that the time ran
    // out.
    return SubprocessError(Case::timedOut, L10n::t("%1 timed out after %2 seconds.", L10n::locale(), {name, seconds}),
                           std::move(stdout), std::move(stderr), std::nullopt, true);
}

SubprocessError SubprocessError::tooMuchOutput(const QString &name, QString stdout, QString stderr)
{
    return SubprocessError(Case::tooMuchOutput, L10n::t("%1 printed too much output.", L10n::locale(), {name}),
                           std::move(stdout), std::move(stderr), std::nullopt, true);
}

SubprocessError SubprocessError::signalled(const QString &name, int signal, QString stdout, QString stderr)
{
    return SubprocessError(Case::signalled, L10n::t("%1 was terminated by signal %2.", L10n::locale(), {name, signal}),
                           std::move(stdout), std::move(stderr), std::nullopt, false);
}

SubprocessError SubprocessError::exited(const QString &name, qint32 status, QString stdout, QString stderr)
{
    // The one case with an exit code. An end that was not seen comes through here too, with -1.
    return SubprocessError(Case::exited, L10n::t("%1 exited with status %2.", L10n::locale(), {name, status}),
                           std::move(stdout), std::move(stderr), status, false);
}

QString SubprocessError::errorDescription() const
{
    // When git exits with 128 and prints "fatal: …" to stderr, that text is shown; with an empty
    // stderr it is "git exited with status 128." in the application language. Time-outs and too
    // much output show the message either way.
    const QString &shown = (m_messageFirst || m_stderr.isEmpty()) ? m_message : m_stderr;
    return firstCharacters(shown, shownCharacters);
}

QCoro::Task<Subprocess::Output> Subprocess::run(QString name, QStringList arguments, QString workingDirectory,
                                                std::chrono::milliseconds timeout, qint64 maxBytes, Options options)
{
    // A tool that is not there fails before anything starts.
    const std::optional<QString> executable = Executables::find(name);
    if (!executable)
        throw SubprocessError::notFound(name);
    options.cancellation.throwIfCancelled();

    // The pool thread posts each piece to the caller's thread, ahead of the run's own end.
    std::unique_ptr<QObject> receiver;
    if (options.onOutput) {
        // Created on the caller's thread, so the queued calls run there, from its event loop. It
        // lives in the coroutine frame; once it is destroyed, Qt drops the calls not yet
        // delivered.
        receiver = std::make_unique<QObject>();
        options.onOutput = [context = receiver.get(), told = std::move(options.onOutput)](const Chunk &chunk) {
            QMetaObject::invokeMethod(context, [told, chunk] { told(chunk); }, Qt::QueuedConnection);
        };
    }
    // A run nobody can cancel needs no stop, and so no descriptor of its own.
    std::shared_ptr<ChildProcessStop> stop;
    Async::Registration cancelling;
    if (options.cancellation.canBeCancelled()) {
        // The callback and the pool work each hold the stop, so it lasts as long as either needs
        // it.
        stop = std::make_shared<ChildProcessStop>();
        cancelling = options.cancellation.onCancel([stop] { stop->request(); });
    }
    options.cancellation = {}; // observed here, on the caller's thread, only
    // Owns all it uses, because it runs on another thread. `options` may be moved only now, after
    // its callback and token have been replaced above.
    auto work = [path = *executable, arguments = std::move(arguments), workingDirectory = std::move(workingDirectory),
                 timeout, maxBytes, options = std::move(options), stop] {
        return runExecutable(path, arguments, workingDirectory, timeout, maxBytes, options, stop);
    };
    co_return co_await Async::runInBackground(std::move(work), pool());
}

Subprocess::Output Subprocess::runBlocking(const QString &name, const QStringList &arguments,
                                           const QString &workingDirectory, std::chrono::milliseconds timeout,
                                           qint64 maxBytes, const Options &options)
{
    const std::optional<QString> executable = Executables::find(name);
    if (!executable)
        throw SubprocessError::notFound(name);
    // No receiver here: options.onOutput goes to the child process without the detour through the
    // event loop that run() makes.
    return runExecutable(*executable, arguments, workingDirectory, timeout, maxBytes, options);
}

QThreadPool *Subprocess::pool()
{
    // Never destroyed: quitting must not wait for a tool's time-out.
    static QThreadPool *const threads = [] {
        auto *pool = new QThreadPool;
        pool->setObjectName(QStringLiteral("Subprocess"));
        // Each run blocks a thread in wait() for as long as its tool lives. Qt's default limit
        // follows the number of processor cores, so a few slow tools would hold up the others;
        // beyond 256 runs at once, further ones queue.
        pool->setMaxThreadCount(256);
        return pool;
    }();
    return threads;
}
