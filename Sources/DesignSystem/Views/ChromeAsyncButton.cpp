#include "DesignSystem/Views/ChromeAsyncButton.h"

#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"

#include <QPointer>

namespace {
const Motion spinning = Motion::linear(1.0).repeatForever(false);

// Waits for the work and for the shortest busy time, which run side by side; the busy time
// ends early when the button goes.
QCoro::Task<void> runAtLeast(ChromeAsyncButton::Action work, Async::Clock &clock, Async::CancellationToken gone)
{
    Async::SharedTask<bool> minimum = Async::share(Async::sleep(clock, ChromeAsyncButton::minimumBusy, std::move(gone)));
    try {
        co_await work();
    } catch (...) {
        // The work reports its own failures; the button only goes back to idle.
    }
    co_await minimum;
}
}

ChromeAsyncButton::ChromeAsyncButton(const QString &help, const QString &systemImage, double size, Action action,
                                     const ViewEnvironment &env, QWidget *parent, Async::Clock &clock)
    : ChromeIconButton(help, systemImage, size, ButtonRole::none, false, env, parent), m_work(std::move(action)),
      m_clock(clock)
{
    m_spin.setOnChange([this] { update(); });
    connect(this, &QAbstractButton::clicked, this, &ChromeAsyncButton::run);
}

ChromeAsyncButton::~ChromeAsyncButton()
{
    // A run's busy time waits on the clock for nobody now; the work itself goes on.
    m_gone.cancel();
}

void ChromeAsyncButton::run()
{
    if (m_running)
        return;
    setRunning(true);
    QPointer<ChromeAsyncButton> self(this);
    Action work = m_work;
    Async::Clock *clock = &m_clock;
    Async::CancellationToken gone = m_gone.token();
    Async::spawn(nullptr, Log::console(), [self, work, clock, gone]() -> QCoro::Task<void> {
        co_await runAtLeast(work, *clock, gone);
        // Cancelled: the button is being destroyed, though its pointer still stands.
        if (self && !gone.isCancelled())
            self->setRunning(false);
    });
}

void ChromeAsyncButton::setRunning(bool running)
{
    m_running = running;
    setAccessibleDescription(running ? L10n::t("Working", L10n::locale()) : QString());
    evaluate(Cause::none);
}

void ChromeAsyncButton::evaluate(Cause cause)
{
    ChromeIconButton::evaluate(cause);
    if (m_running && !environment().accessibilityReduceMotion) {
        if (!m_spin.isAnimating())
            m_spin.set(360, spinning);
    } else {
        m_spin.reset(0);
    }
}

#include "moc_ChromeAsyncButton.cpp"
