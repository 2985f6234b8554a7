/*
 * Reads the saved login's expiry on a timer and, once it is near, launches the command a single
 * time, waits for its end, reads the expiry again and publishes the result in `outcome`. The two
 * expiry readers, the launcher and the clock are passed in; `run()` is the launcher used when none
 * is given. `considerRenewing()` holds all the decisions, guarded by a running flag and by a
 * record of the last attempt.
 */
#include "Providers/Claude/ClaudeTokenRefresher.h"

#include "Platform/Background.h"
#include "Platform/ChildProcess.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Providers/Claude/ClaudeUsageCLI.h"
#include "Support/Executables.h"
#include "Support/Subprocess.h"

#include <QPointer>

using namespace std::chrono_literals;

ClaudeTokenRefresher::ClaudeTokenRefresher(Expiry expiry, Expiry reload, std::optional<QString> cli, Settings settings,
                                           Launcher launcher, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_expiry(std::move(expiry))
    , m_reload(std::move(reload))
    , m_cli(std::move(cli))
    , m_settings(settings)
    , m_launcher(std::move(launcher))
    , m_clock(clock)
{
    if (!m_launcher)
        m_launcher = [](const QString &executable, std::chrono::milliseconds timeout) { return run(executable, timeout); };
}

ClaudeTokenRefresher::~ClaudeTokenRefresher() = default;

void ClaudeTokenRefresher::start()
{
    m_timer = std::make_unique<Async::RepeatingTimer>(m_clock, m_settings.interval, [this] {
        Async::spawn(this, Log::usage(), [this]() -> QCoro::Task<void> { co_await considerRenewing(m_clock.now()); });
    });
    m_timer->start();
}

void ClaudeTokenRefresher::stop()
{
    m_timer.reset();
}

QCoro::Task<void> ClaudeTokenRefresher::considerRenewing(QDateTime now)
{
    // Set before the first suspension, so a tick that arrives during a slow renewal returns here
    // instead of launching a second process.
    if (m_isRunning)
        co_return;
    m_isRunning = true;
    // The object may be destroyed while this coroutine is suspended, so `self` is tested after
    // each wait before a member is touched.
    QPointer<ClaudeTokenRefresher> self(this);
    const auto finish = [self] {
        if (self) {
            self->m_isRunning = false;
            self->m_launchedPID.reset();
        }
    };

    const std::optional<QDateTime> expiry = co_await m_expiry();
    if (!self)
        co_return;
    const double left = expiry ? double(now.msecsTo(*expiry)) / 1000.0 : 0;
    // In seconds, with the default margin of 240: 300 left means wait, 180 left means renew, and a
    // login already expired is negative and renews too. One expiry value gets one attempt, and
    // attempts for different values stay a cooldown apart.
    if (!expiry || left >= m_settings.margin || m_attemptedFor == expiry
        || (m_lastAttempt && double(m_lastAttempt->msecsTo(now)) / 1000.0 < m_settings.cooldown)) {
        finish();
        co_return;
    }
    // Noted before the command is looked for or launched, so a missing command or a failed start
    // also counts as the attempt and is not repeated each minute.
    m_lastAttempt = now;
    m_attemptedFor = expiry;
    if (!m_cli) {
        outcome.set(Outcome::failed(QStringLiteral("Claude's saved login is about to expire and the `claude` command isn't "
                                                   "installed to renew it. Run Claude Code once to sign in again.")));
        finish();
        co_return;
    }
    qCInfo(Log::usage(), "claude token expires in %.0fs; renewing via %s", left, qPrintable(*m_cli));
    Launched launched;
    try {
        launched = m_launcher(*m_cli, m_settings.timeout);
    } catch (const std::exception &error) {
        outcome.set(Outcome::failed(QStringLiteral("Couldn't run `claude` to renew Claude's saved login.")));
        qCWarning(Log::usage(), "token renewal could not start: %s", error.what());
        finish();
        co_return;
    }
    m_launchedPID = launched.pid;
    const std::optional<qint32> status = co_await launched.exit();
    if (!self)
        co_return;
    // Read whatever the exit status was; the status only reaches the log.
    const std::optional<QDateTime> renewed = co_await m_reload();
    if (!self)
        co_return;
    if (renewed && *renewed > *expiry) {
        outcome.set(Outcome::refreshed(*renewed));
        qCInfo(Log::usage(), "claude token renewed, now expires %s", qPrintable(renewed->toUTC().toString(Qt::ISODate)));
    } else {
        outcome.set(Outcome::failed(QStringLiteral("Claude usage needs its sign-in renewed — run `claude` once in a terminal.")));
        qCWarning(Log::usage(), "token renewal ran (exit %d) but the expiry did not move; still %s", status.value_or(-1),
                  renewed ? qPrintable(renewed->toUTC().toString(Qt::ISODate)) : "nil");
    }
    finish();
}

ClaudeTokenRefresher::Launched ClaudeTokenRefresher::run(const QString &executable, std::chrono::milliseconds timeout)
{
    ChildProcessSpec spec;
    spec.path = executable;
    spec.arguments = {QStringLiteral("-p"), QStringLiteral("--no-session-persistence"), QStringLiteral("--strict-mcp-config")};
    spec.environment = Executables::applicationEnvironment();
    try {
        // If this throws, neither the working directory nor PWD has been changed, so the two still
        // agree.
        const QString scratch = ClaudeUsageCLI::scratchDirectory(Paths::appData());
        spec.workingDirectory = scratch;
        spec.environment.insert(QStringLiteral("PWD"), scratch);
    } catch (const std::exception &) {
        // Without the scratch folder the command runs where we are.
    }
    spec.capturesOutput = false;
    spec.timeLimit = timeout;
    spec.killGrace = 500ms;
    const std::shared_ptr<ChildProcess> child = ChildProcess::start(spec);

    Launched launched;
    launched.pid = qint32(child->pid());
    launched.exit = [child]() -> QCoro::Task<std::optional<qint32>> {
        // The job holds its own reference to the child, which keeps it alive while a pool thread
        // blocks in wait().
        auto work = [child] { return child->wait(); };
        const ChildProcessResult ended = co_await Async::runInBackground(std::move(work), Subprocess::pool());
        if (ended.end == ChildProcessResult::End::exited)
            co_return ended.status;
        co_return std::nullopt;
    };
    return launched;
}

#include "moc_ClaudeTokenRefresher.cpp"
