/*
 * Locates the command-line tool and runs it once to obtain its usage report as text. locateBinary
 * tries an explicit override, then fixed folders, then PATH, and accepts a path only if isRunnable
 * does. run starts the tool and waits, translating most runner failures into provider errors and
 * letting usageText pick the stream to return. The text is not parsed here; KiroUsage is asked
 * only whether a failed run's output mentions signing in.
 */
#include "Providers/Kiro/KiroCLI.h"

#include "Model/UsageProviderError.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Providers/Kiro/KiroUsage.h"
#include "Support/Executables.h"
#include "Support/Subprocess.h"

#include <QDir>
#include <QStringDecoder>

namespace {

// What the tool printed, as text; bytes that are not UTF-8 are no text at all.
QString strictText(const QByteArray &bytes)
{
    // Stateless makes an incomplete sequence at the end of the bytes count as an error instead of
    // being held back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

std::optional<QString> runnable(const QString &path)
{
    if (KiroCLI::isRunnable(path))
        return path;
    return std::nullopt;
}

}

QStringList KiroCLI::arguments()
{
    return {QStringLiteral("chat"), QStringLiteral("--no-interactive"), QStringLiteral("/usage")};
}

bool KiroCLI::isRunnable(const QString &path)
{
    // A relative path would depend on the current folder, and a NUL would end the path early once
    // it is passed to the system as a C string.
    return path.startsWith(u'/') && !path.contains(QChar(u'\0')) && Executables::isExecutableFile(path);
}

// With home "/home/u", "~/bin" becomes "/home/u/bin". A form such as "~other/bin" is returned as
// it stands, so isRunnable later refuses it for not starting with "/".
QString KiroCLI::expandingTilde(const QString &path, const QString &home)
{
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return Paths::joined(home, path.mid(2));
    return path;
}

QString KiroCLI::home(const QMap<QString, QString> &environment)
{
    const auto found = environment.constFind(QStringLiteral("HOME"));
    return found != environment.cend() ? *found : Paths::home();
}

std::optional<QString> KiroCLI::locateBinary(const QMap<QString, QString> &environment)
{
    const QString home = KiroCLI::home(environment);
    // Trimmed first, so a value of spaces counts as not set and the search goes on to the folders
    // below.
    const QString override = environment.value(QStringLiteral("KIRO_CLI_PATH")).trimmed();
    if (!override.isEmpty())
        return runnable(expandingTilde(override, home));

    for (const QString &candidate : {Paths::joined(home, QStringLiteral(".local/bin/kiro-cli")),
                                     QStringLiteral("/home/linuxbrew/.linuxbrew/bin/kiro-cli"),
                                     QStringLiteral("/usr/local/bin/kiro-cli")}) {
        if (auto found = runnable(candidate))
            return found;
    }

    // Empty PATH entries, which a shell takes as the current folder, are dropped here, and
    // relative ones below, so the folder the application happens to run in cannot decide which
    // tool is found.
    for (const QString &folder : environment.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts)) {
        const QString expanded = expandingTilde(folder, home);
        if (!expanded.startsWith(u'/'))
            continue;
        if (auto found = runnable(Paths::joined(expanded, QStringLiteral("kiro-cli"))))
            return found;
    }
    return std::nullopt;
}

std::optional<QString> KiroCLI::usageText(const QString &stdout, const QString &stderr)
{
    const QLatin1String marker("Estimated Usage");
    if (stdout.contains(marker))
        return stdout;
    if (stderr.contains(marker))
        return stderr;
    // No stream has the marker at this point. Blank standard output gives way to standard error;
    // otherwise standard output is returned even when both hold text.
    const QString &taken = stdout.trimmed().isEmpty() ? stderr : stdout;
    if (taken.trimmed().isEmpty())
        return std::nullopt;
    return taken;
}

QString KiroCLI::run(const QString &binary, const RunLimits &limits)
{
    // The tool reads its login from the user's own environment; only its terminal handling
    // is switched to plain text.
    Subprocess::Options options;
    options.keepsApplicationEnvironment = true;
    options.setEnvironment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    options.setEnvironment.insert(QStringLiteral("KIRO_CHAT_UI"), QStringLiteral("classic"));
    options.killGrace = limits.killGrace;

    Subprocess::Output output;
    try {
        output = Subprocess::runBlocking(binary, arguments(), QDir::tempPath(), limits.timeLimit, limits.outputLimit, options);
    } catch (const SubprocessError &error) {
        // The cases that throw are final. Only exited and signalled break out of the switch,
        // because there the tool did run and what it printed may explain the failure.
        switch (error.kind()) {
        case SubprocessError::Case::notFound:
        case SubprocessError::Case::couldNotStart:
            throw;
        case SubprocessError::Case::timedOut:
            qCDebug(Log::usage(), "kiro-cli /usage timed out");
            throw UsageProviderError::timedOut();
        case SubprocessError::Case::tooMuchOutput:
            qCDebug(Log::usage(), "kiro-cli /usage printed more than %lld bytes", qlonglong(limits.outputLimit));
            throw UsageProviderError::badResponse(0);
        case SubprocessError::Case::exited:
            qCDebug(Log::usage(), "kiro-cli /usage exited %d", int(error.exitCode().value_or(-1)));
            break;
        case SubprocessError::Case::signalled:
            qCDebug(Log::usage()).noquote() << QStringLiteral("kiro-cli /usage did not finish: %1").arg(error.message());
            break;
        }
        // Only a tool that says the user is signed out asks for a sign-in; any other failure
        // is a failed reading, so the last good one stays on screen.
        if (KiroUsage::mentionsSignIn(error.stdout()) || KiroUsage::mentionsSignIn(error.stderr()))
            throw UsageProviderError::needsAuth();
        throw UsageProviderError::apiError(error.message());
    }
    // Standard output with invalid UTF-8 arrives here as empty text, so standard error can still
    // supply the report. Sign-in wording is not looked for after a successful exit.
    if (const std::optional<QString> text = usageText(strictText(output.data), output.stderr))
        return *text;
    throw UsageProviderError::badResponse(0);
}
