#pragma once

#include "DesignSystem/FrameSteps.h"

#include <QAnimationDriver>
#include <QCoreApplication>

// Qt's animation clock under the caller's control, for tests and offscreen drawing: make it
// the first line, then step() or run(). While it lives, no animation moves on its own, nor do
// the shared FrameSteps.
// Animations start two turns of the event loop after they are asked to, so both handle
// posted events first.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    ManualAnimationDriver()
    {
        install();
        FrameSteps::followAnimationClock(true);
    }
    ~ManualAnimationDriver() override
    {
        FrameSteps::followAnimationClock(false);
        uninstall();
    }

    // Moves time on by `ms` in one step; nothing moves while nothing runs.
    void step(qint64 ms)
    {
        if (!startPending())
            return;
        m_elapsed += ms;
        advance();
        QCoreApplication::processEvents();
    }

    // Moves time on by up to `ms` in frames of `frame`, stopping early once nothing runs.
    void run(qint64 ms, qint64 frame = 16)
    {
        for (qint64 t = 0; t < ms && startPending(); t += frame) {
            m_elapsed += frame;
            advance();
            QCoreApplication::processEvents();
        }
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    // Whether anything runs once the animations asked for have started.
    bool startPending()
    {
        for (int i = 0; i < 3 && !isRunning(); ++i)
            QCoreApplication::processEvents();
        return isRunning();
    }

    qint64 m_elapsed = 0;
};
