#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

// Qt's animation clock under a test's control: make it the test's first line, then step().
// Animations start two turns of the event loop later, so step() handles posted events first.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }

    void step(qint64 ms)
    {
        for (int i = 0; i < 3 && !isRunning(); ++i)
            QCoreApplication::processEvents();
        if (!isRunning())
            return; // nothing to run: time does not move
        m_elapsed += ms;
        advance();
        QCoreApplication::processEvents();
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};
