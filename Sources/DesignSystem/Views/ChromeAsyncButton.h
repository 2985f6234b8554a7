#pragma once

#include "DesignSystem/Views/ChromeIconButton.h"
#include "Platform/Cancellation.h"
#include "Platform/Clock.h"

#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

// An icon button that runs asynchronous work: the symbol spins while it runs, clicks meanwhile
// are dropped, and the busy look lasts at least minimumBusy so even instant work shows. The
// work is never cancelled and may outlive the button; it reports its own outcome.
class ChromeAsyncButton : public ChromeIconButton
{
    Q_OBJECT
public:
    using Action = std::function<QCoro::Task<void>()>;
    static constexpr std::chrono::milliseconds minimumBusy{700};

    ChromeAsyncButton(const QString &help, const QString &systemImage, double size, Action action,
                      const ViewEnvironment &env = {}, QWidget *parent = nullptr,
                      Async::Clock &clock = Async::Clock::system());
    ~ChromeAsyncButton() override;

    bool isRunning() const { return m_running; }
    // The glyph is 11 pt whatever the button's size.
    double glyphPoints() const override { return 11; }
    double spin() const { return m_spin.value(); }

protected:
    double glyphRotation() const override { return m_spin.value(); }
    void evaluate(Cause cause) override;

private:
    void run();
    void setRunning(bool running);

    Action m_work;
    Async::Clock &m_clock;
    bool m_running = false;
    Animated<double> m_spin{0.0};
    Async::CancellationSource m_gone;
};
