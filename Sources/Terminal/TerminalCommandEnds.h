#pragma once

#include "Platform/Clock.h"

#include <QByteArrayView>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <map>

class TerminalSession;

// Tells when a command typed into a terminal has ended, from what the terminal already shows:
// a line was sent (Return, or a pasted or typed line end), and later the shell has the terminal
// again (no job of its own in front) and its output has been quiet for a moment, as after it
// wrote its prompt. A command that runs as a job of its own ends when it hands the terminal back;
// one the shell runs itself, once its output stops. Costs nothing while no command runs, and at
// most one look at the terminal's front group per quiet spell while one does. Main thread.
class TerminalCommandEnds
{
public:
    static constexpr std::chrono::milliseconds quietSpell{250};

    explicit TerminalCommandEnds(Async::Clock &clock);
    TerminalCommandEnds(const TerminalCommandEnds &) = delete;
    TerminalCommandEnds &operator=(const TerminalCommandEnds &) = delete;

    // What the view sent to the session's shell, and that the shell wrote something.
    void sent(TerminalSession *session, QByteArrayView bytes);
    void wrote(TerminalSession *session);
    // The session was closed.
    void forget(const QString &sessionId);

    // A command ended in the session.
    std::function<void(TerminalSession *session)> onEnded = [](TerminalSession *) {};

private:
    struct Running
    {
        QPointer<TerminalSession> session;
        quint64 writes = 0;
        quint64 writesAtLook = 0;
        Async::Registration look;
    };
    void arm(Running &running);
    void look(const QString &sessionId);

    Async::Clock &m_clock; // Not owned.
    // The sessions in which a line was sent and whose command has not been seen to end.
    std::map<QString, Running> m_running;
};
