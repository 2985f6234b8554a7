#pragma once

#include <QObject>

// Announces that the computer woke from sleep, from logind's PrepareForSleep signal on the
// system bus. Without a system bus it simply never announces anything.
class SleepWatcher : public QObject
{
    Q_OBJECT
public:
    static SleepWatcher &shared();

signals:
    void didWake();

private slots:
    void prepareForSleep(bool sleeping);

private:
    SleepWatcher();
};
