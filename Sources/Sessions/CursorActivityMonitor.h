#pragma once

#include "Platform/ProcessInfo.h"
#include "Sessions/ScanningMonitor.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// Whether Cursor's agent works, waits for the user or has just finished: one session per
// composer whose header in Cursor's global state database shows a live run or a pending
// question. A run whose last activity predates Cursor's current launch is not shown. Only
// reads the database. Main thread.
class CursorActivityMonitor : public ScanningMonitor
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{2000};
    static constexpr double staleAfter = 900;

    // Cursor's global state database under the XDG configuration folder.
    static QString defaultStore();

    explicit CursorActivityMonitor(QString store = defaultStore(), Async::Clock &clock = Async::Clock::system(),
                                   const ProcessInfo &processes = ProcessInfo::system(), QObject *parent = nullptr);

    // Since when Cursor runs: the start of its oldest main process (an Electron helper carries
    // a --type argument); absent when it does not run.
    static std::optional<QDateTime> cursorLaunchDate(const ProcessInfo &processes);

    // The newest 40 composers as sessions, newest first.
    static QList<AgentSession> read(const QString &store, const std::optional<QDateTime> &cursorLaunchedAt,
                                    double staleAfter, const QDateTime &now);
    // One composer header (JSON text); absent when it is not listed.
    static std::optional<AgentSession> session(const QByteArray &header, bool isSubagent,
                                               const std::optional<QDateTime> &cursorLaunchedAt, double staleAfter,
                                               const QDateTime &now);
    // 1, true or yes in any case and spacing.
    static bool flag(const QString &text);

    const QString &store() const { return m_store; }

protected:
    Scan makeScan() override;

private:
    QString m_store;
    const ProcessInfo &m_processes;
};
