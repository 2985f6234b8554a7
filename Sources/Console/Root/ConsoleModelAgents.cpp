/*
 * Forwards each call to the agents part that the model owns and hands back its result unchanged,
 * so no check or state lives here and the rules are the ones that part applies.
 */
#include "Console/Root/ConsoleModel.h"

// The console model's agents in terminals, as its public interface has them: ConsoleAgents
// handles them.

QCoro::Task<void> ConsoleModel::runInNewTerminal(QString command)
{
    // The task is returned as it is and not awaited here, so a failure reaches whoever awaits it.
    return m_agents->runInNewTerminal(std::move(command));
}

TerminalSession *ConsoleModel::startAgent()
{
    return m_agents->start();
}

void ConsoleModel::runToolCommand(const QString &command)
{
    m_agents->runToolCommand(command);
}

QHash<QString, qint64> ConsoleModel::shells() const
{
    return m_agents->shells();
}

void ConsoleModel::applyDetections(const QHash<QString, std::optional<QString>> &detections)
{
    m_agents->applyDetections(detections);
}

bool ConsoleModel::focusTerminal(qint64 pid)
{
    return m_agents->focusTerminal(pid);
}

void ConsoleModel::closeTerminal(TerminalSession *session)
{
    m_agents->closeTerminal(session);
}

QStringList ConsoleModel::runningAgents() const
{
    return m_agents->running();
}

bool ConsoleModel::confirmQuitWithAgents()
{
    return m_agents->confirmQuit();
}
