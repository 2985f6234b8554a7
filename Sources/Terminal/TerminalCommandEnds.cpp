#include "Terminal/TerminalCommandEnds.h"

#include "Terminal/TerminalSession.h"

TerminalCommandEnds::TerminalCommandEnds(Async::Clock &clock)
    : m_clock(clock)
{
}

void TerminalCommandEnds::sent(TerminalSession *session, QByteArrayView bytes)
{
    if (!session || (!bytes.contains('\r') && !bytes.contains('\n')))
        return;
    Running &running = m_running[session->id()];
    running.session = session;
    // The shell answers a line at once (its echo of the line end), before any job it starts has
    // the terminal: the look waits for quiet after that.
    arm(running);
}

void TerminalCommandEnds::wrote(TerminalSession *session)
{
    if (!session)
        return;
    const auto found = m_running.find(session->id());
    if (found == m_running.end())
        return;
    ++found->second.writes;
    if (!found->second.look)
        arm(found->second);
}

void TerminalCommandEnds::forget(const QString &sessionId)
{
    m_running.erase(sessionId);
}

void TerminalCommandEnds::arm(Running &running)
{
    running.writesAtLook = running.writes;
    const QString id = running.session ? running.session->id() : QString();
    running.look = m_clock.schedule(quietSpell, [this, id] { look(id); });
}

void TerminalCommandEnds::look(const QString &sessionId)
{
    const auto found = m_running.find(sessionId);
    if (found == m_running.end())
        return;
    Running &running = found->second;
    running.look.release();
    if (!running.session) {
        m_running.erase(found);
        return;
    }
    // Still writing: look again once it is quiet.
    if (running.writes != running.writesAtLook) {
        arm(running);
        return;
    }
    // A job has the terminal: its end is the shell's next output.
    if (running.session->port().runsForegroundJob())
        return;
    TerminalSession *session = running.session;
    m_running.erase(found);
    onEnded(session);
}
