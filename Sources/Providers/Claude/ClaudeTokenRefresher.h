#pragma once

#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Keeps the default profile's saved Claude Code login from expiring while Claude Code is not
// used: once a minute, shortly before the expiry, it runs `claude` once, headless, so that
// Claude Code renews the login itself, then judges the renewal only by whether the expiry
// moved later. Main thread.
class ClaudeTokenRefresher : public QObject
{
    Q_OBJECT
public:
    class Outcome
    {
    public:
        enum class Case { refreshed, failed, idle };
        static Outcome refreshed(const QDateTime &until) { return Outcome(Case::refreshed, until, {}); }
        static Outcome failed(const QString &sentence) { return Outcome(Case::failed, {}, sentence); }
        static Outcome idle() { return Outcome(Case::idle, {}, {}); }
        Case kind() const { return m_case; }
        const QDateTime &until() const { return m_until; }
        const QString &message() const { return m_message; }
        bool operator==(const Outcome &) const = default;

    private:
        Outcome(Case c, QDateTime until, QString message) : m_case(c), m_until(std::move(until)), m_message(std::move(message)) {}
        Case m_case;
        QDateTime m_until;
        QString m_message;
    };

    // A started renewal: its process id and its end (the exit status, or absent when it had
    // to be stopped at the time-out).
    struct Launched
    {
        qint32 pid = 0;
        std::function<QCoro::Task<std::optional<qint32>>()> exit;
    };
    using Launcher = std::function<Launched(const QString &executable, std::chrono::milliseconds timeout)>;
    using Expiry = std::function<QCoro::Task<std::optional<QDateTime>>()>;

    struct Settings
    {
        Settings() {}
        double margin = 240;
        double cooldown = 600;
        std::chrono::milliseconds timeout = std::chrono::seconds(30);
        std::chrono::milliseconds interval = std::chrono::seconds(60);
    };

    ClaudeTokenRefresher(Expiry expiry, Expiry reload, std::optional<QString> cli, Settings settings = Settings(),
                         Launcher launcher = {}, Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~ClaudeTokenRefresher() override;

    Observable<Outcome> outcome{Outcome::idle()};
    std::optional<qint32> launchedPID() const { return m_launchedPID; }

    void start();
    void stop();
    QCoro::Task<void> considerRenewing(QDateTime now);

    // Starts `claude -p --no-session-persistence --strict-mcp-config` in the scratch folder with
    // its standard streams on the null device, as a ChildProcess: at the time-out its whole
    // group gets SIGTERM, then SIGKILL half a second later. Throws when it cannot be started.
    static Launched run(const QString &executable, std::chrono::milliseconds timeout);

private:
    Expiry m_expiry;
    Expiry m_reload;
    std::optional<QString> m_cli;
    Settings m_settings;
    Launcher m_launcher;
    Async::Clock &m_clock; // Not owned.
    std::unique_ptr<Async::RepeatingTimer> m_timer;
    bool m_isRunning = false;
    std::optional<qint32> m_launchedPID;
    std::optional<QDateTime> m_lastAttempt;
    std::optional<QDateTime> m_attemptedFor;
};
