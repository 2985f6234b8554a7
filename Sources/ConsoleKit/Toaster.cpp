/*
 * Stores a message, announces it and schedules its removal on the given clock; the removal
 * announces the change once more.
 */
#include "ConsoleKit/Toaster.h"

Toaster::Toaster(Async::Clock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
}

void Toaster::show(const QString &text, bool success)
{
    m_current = Message{text, success};
    emit currentChanged();
    m_clearing.reset();
    m_clearing = m_clock.schedule(success ? successTime : failureTime, [this] {
        m_current.reset();
        emit currentChanged();
    });
}

#include "moc_Toaster.cpp"
