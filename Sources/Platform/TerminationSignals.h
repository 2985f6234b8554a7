#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// Catches SIGTERM, SIGINT and SIGHUP while it exists and reports them on its own thread (the
// main thread), where they are handled like any other event. The handler itself only writes
// the signal's number into a pipe; the previous dispositions come back when this object is
// destroyed. One at a time per process: a second one installs nothing.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    static constexpr std::array<int, 3> caught = {SIGTERM, SIGINT, SIGHUP};

    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const noexcept { return m_installed; }

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
    std::array<struct sigaction, caught.size()> m_previous = {};
    bool m_installed = false;
};
