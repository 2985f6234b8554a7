#pragma once

#include "Model/LimitWindow.h"
#include "Providers/Claude/ClaudeProfile.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// Reads Claude Code's session and weekly limits from the report that `claude` prints for
// "/usage", run without a terminal, and the plan the report names. A small value: copy it
// and use it from any thread.
struct ClaudeUsageCLI
{
    // The report text of a profile, or a failure. Called on a worker thread.
    using Output = std::function<QString(const ClaudeProfile &)>;

    struct Reading
    {
        QList<LimitWindow> windows; // "session" first, then "weekly_all", then the others
        std::optional<QString> plan;

        bool operator==(const Reading &) const = default;
    };

    // How long a run may take. The tool's whole process group gets SIGTERM at the time
    // limit and SIGKILL after the grace; output beyond the limit ends it the same way.
    struct RunLimits
    {
        RunLimits() {}

        std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
        std::chrono::milliseconds killGrace = std::chrono::seconds(5);
        qint64 outputLimit = 1024 * 1024;
    };

    QString binary; // the located executable, links not resolved
    Output output;  // for a located value: run(binary, profile)

    // Places under the home folder, searched first, in this order.
    static QStringList searchPaths();
    // Places under the file-system root, searched last.
    static QStringList rootPaths();
    // "--print", "--no-session-persistence", "--strict-mcp-config", "/usage".
    static QStringList arguments();
    // One limit line of the report; compiled once, shared by every thread.
    static const QRegularExpression &line();

    // The first executable file among <home>/searchPaths(), the nvm nodes from the newest,
    // then <root>/rootPaths(); its output runs the command with it. Absent when none is.
    static std::optional<ClaudeUsageCLI> locate(const QString &home, const QString &root = QStringLiteral("/"));
    // The nvm tools, newest version first; empty when the folder cannot be listed.
    static QStringList nodeVersionCandidates(const QString &home);

    // Runs `output` on the subprocess pool and parses what it gives; the caller resumes on its
    // own thread. Cancelling the caller does not stop the run. The value may be destroyed
    // once the call has started. Throws what `output` or parse() throws.
    QCoro::Task<Reading> readWithPlan(ClaudeProfile profile, QDateTime now) const;

    // Runs `binary` with arguments() in the scratch folder and returns its standard output.
    // Blocks the calling thread until the tool ends: at most the time limit, the grace and a
    // few seconds more. Throws the scratch folder's std::filesystem::filesystem_error or the
    // launch's SubprocessError unchanged; UsageProviderError::needsAuth when the tool fails
    // saying the user is signed out; timedOut at the time limit; apiError with the runner's
    // sentence for any other failed exit or a signal; badResponse(0) when it prints too much,
    // nothing, or text that is not UTF-8.
    static QString run(const QString &binary, const ClaudeProfile &profile, const RunLimits &limits = RunLimits());
    // Whether the tool's text says that it has no usable login (its own words, any case).
    static bool saysSignedOut(const QString &text);

    // <appData>/usage-scratch, created with its parents when missing and never emptied.
    // Throws std::filesystem::filesystem_error when it cannot be created.
    static QString scratchDirectory(const QString &appData);

    // The one way in for a report: its limit lines as windows. Without a session line, throws
    // UsageProviderError::needsAuth when the text says the user is signed out, else badResponse(0).
    static QList<LimitWindow> parse(const QString &report, const QDateTime &now);
    // "Dec 14 at 3:30pm (Europe/Paris)" as the moment nearest to now; absent when unreadable.
    static std::optional<QDateTime> resetDate(const QString &phrase, const QDateTime &now);
    // The plan word among the report's first four non-empty lines, as the report writes it.
    static std::optional<QString> plan(const QString &report);
};
