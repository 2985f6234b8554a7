#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// Finds the `kiro-cli` tool and runs its "/usage" chat command once, headless, for the
// report's text. A small value: copy it and use it from any thread.
struct KiroCLI
{
    // The report text, or a failure. Called on a worker thread.
    using Output = std::function<QString()>;

    // How long a run may take. At the time limit the tool's whole process group gets SIGTERM
    // and SIGKILL after the grace; output beyond the limit ends it the same way.
    struct RunLimits
    {
        RunLimits() {}

        std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
        std::chrono::milliseconds killGrace = std::chrono::seconds(1);
        qint64 outputLimit = 4 * 1024 * 1024;
    };

    QString binary;
    Output output; // for a located value: run(binary)

    // "chat", "--no-interactive", "/usage".
    static QStringList arguments();

    // KIRO_CLI_PATH when set (and then nothing else, even when it names no tool), else
    // ~/.local/bin, the Linux Homebrew folder, /usr/local/bin, else the environment's PATH.
    // Reads the file system only.
    static std::optional<QString> locateBinary(const QMap<QString, QString> &environment);
    // An absolute path without NUL naming a file (not a folder) that we may execute.
    static bool isRunnable(const QString &path);
    // A leading "~" (alone or before "/") as the home folder; any other path unchanged.
    static QString expandingTilde(const QString &path, const QString &home);
    // The environment's HOME, else the user's home folder.
    static QString home(const QMap<QString, QString> &environment);

    // Runs the tool in the temporary folder with nothing on standard input and the
    // application's environment plus TERM=dumb and KIRO_CHAT_UI=classic, and returns the text
    // that holds the report. Blocks the calling thread (never the main one) for at most the
    // time limit, the grace and a few seconds more.
    //
    // Throws UsageProviderError::needsAuth when the tool exits non-zero saying the user is
    // signed out; apiError with the runner's sentence for any other non-zero exit or a signal
    // (a failed reading: the store keeps the last good one); timedOut at the time limit;
    // badResponse(0) for too much output or a run that printed nothing. A tool that cannot be
    // started throws its SubprocessError unchanged.
    static QString run(const QString &binary, const RunLimits &limits = RunLimits());

    // The stream holding "Estimated Usage", else the non-blank one (standard output first);
    // absent when both are blank.
    static std::optional<QString> usageText(const QString &stdout, const QString &stderr);
};
