#include "Console/Root/ConsoleModel.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Terminal/TerminalDrops.h"

#include "Console/State/AITool.h"
#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "Console/Kit/ConsoleTheme.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/TerminalText.h"
#include "Console/Kit/Toaster.h"
#include "Console/State/Workspace.h"
#include "Files/DroppedFiles.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/Log.h"
#include "Platform/ProcessInfo.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Terminal/TerminalSessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

// The console model's agents in terminals: starting them, what their terminals are typed and
// shown, detection, focus, closing and quitting while they run.

QCoro::Task<void> ConsoleModel::runInNewTerminal(QString command)
{
    try {
        m_terminals->create({.command = command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
        throw TerminalError(L10n::t("Terminal could not be created", L10n::locale()));
    }
    co_return;
}

TerminalSession *ConsoleModel::startAgent()
{
    if (m_startingAgent)
        return nullptr;
    setStartingAgent(true);
    const AITool tool = m_tools->active.value();
    TerminalSession *session = nullptr;
    try {
        session = m_terminals->create({.aiTool = tool.id, .command = tool.command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
    }
    setStartingAgent(false);
    return session;
}

TerminalSession *ConsoleModel::agentTerminal(const QString &tool) const
{
    auto runs = [&tool](const TerminalSession *session) {
        return session && session->aiTool() == tool && session->aiToolRunning();
    };
    if (TerminalSession *active = m_terminals->active(); runs(active))
        return active;
    for (TerminalSession *session : m_terminals->visible())
        if (runs(session))
            return session;
    return nullptr;
}

void ConsoleModel::runToolCommand(const QString &command)
{
    const AITool tool = m_tools->active.value();
    TerminalSession *session = agentTerminal(tool.id);
    if (!session) {
        toastFailure(L10n::t("%1 is not running in this project. Start it first.", L10n::locale(), {tool.name}));
        return;
    }
    m_terminals->activate(session);
    session->port().sendText(u'\x15' + command + u'\r');
}

void ConsoleModel::typedInto(TerminalSession *session, QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const QString &line : m_typed.feed(text, session->id())) {
        session->setMissingTool(std::nullopt);
        if (const std::optional<QString> tool = AITool::matchCommand(line)) {
            session->setAiTool(*tool);
            session->setAiToolRunning(false);
            session->aiToolSetAt = m_clock.now();
        }
    }
}

void ConsoleModel::scanOutput(TerminalSession &session, const QByteArray &bytes)
{
    if (session.aiToolRunning()) {
        session.pendingOutput.clear();
        return;
    }
    QStringList lines = (session.pendingOutput + QString::fromUtf8(bytes)).split(u'\n');
    session.pendingOutput = lines.takeLast().right(pendingOutputLimit);
    for (const QString &raw : std::as_const(lines)) {
        const QString line = TerminalText::stripEscapes(raw).trimmed();
        for (const QRegularExpression &pattern : AITool::missingPatterns()) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (!match.hasMatch())
                continue;
            const auto found = AITool::commandMap().constFind(match.captured(1));
            if (found != AITool::commandMap().constEnd())
                session.setMissingTool(*found);
            break;
        }
    }
}

QHash<QString, qint64> ConsoleModel::shells() const
{
    QHash<QString, qint64> shells;
    for (const TerminalSession *session : m_terminals->sessions()) {
        const TerminalPort &port = session->port();
        if (port.isProcessRunning() && port.processId() > 0)
            shells.insert(session->id(), port.processId());
    }
    return shells;
}

void ConsoleModel::applyDetections(const QHash<QString, std::optional<QString>> &detections)
{
    const QDateTime now = m_clock.now();
    for (TerminalSession *session : m_terminals->sessions()) {
        const auto entry = detections.constFind(session->id());
        if (entry == detections.constEnd())
            continue;
        if (*entry) {
            session->setAiTool(**entry);
            session->setAiToolRunning(true);
            session->setMissingTool(std::nullopt);
            session->aiToolSetAt.reset();
            continue;
        }
        if (session->aiToolSetAt && session->aiToolSetAt->msecsTo(now) < claimGrace.count())
            continue;
        if (session->aiTool() || session->aiToolRunning()) {
            session->setAiTool(std::nullopt);
            session->setAiToolRunning(false);
        }
    }
}

bool ConsoleModel::focusTerminal(qint64 pid)
{
    if (pid < 2)
        return false;
    const QList<qint64> chain = m_processes.ancestry(pid).mid(0, focusAncestryLimit);
    const QSet<qint64> ancestry(chain.begin(), chain.end());
    TerminalSession *target = nullptr;
    for (TerminalSession *session : m_terminals->sessions()) {
        const TerminalPort &port = session->port();
        const qint64 shell = port.isProcessRunning() ? port.processId() : 0;
        if (shell > 0 && ancestry.contains(shell)) {
            target = session;
            break;
        }
    }
    if (!target)
        return false;
    const QPointer<TerminalSession> kept(target);
    if (target->project() && target->project() != m_workspace->currentProject()) {
        m_workspace->open(*target->project());
        applyProject();
    }
    if (!kept)
        return false;
    m_terminals->activate(kept);
    bringForward();
    return true;
}

void ConsoleModel::closeTerminal(TerminalSession *session)
{
    if (!session)
        return;
    // A program in front of the shell (an editor with unsaved work, say) would be hung up with
    // it: ask first, as desktop terminals do.
    const bool agent = session->aiToolRunning();
    if (agent || session->port().runsForegroundJob()) {
        const auto locale = L10n::locale();
        const QPointer<TerminalSession> kept(session);
        const Alerts::Question question = Alerts::confirmQuestion(
            L10n::t("Close %1?", locale, {ConsoleModelRules::quoted(session->name())}),
            agent ? L10n::t("An agent is still running in it and will be stopped.", locale)
                  : L10n::t("A program is still running in it and will be stopped.", locale),
            L10n::t("Close", locale));
        if (!Alerts::confirmAnswer(questions()->ask(question)) || !kept)
            return;
    }
    m_terminals->close(session);
}

QStringList ConsoleModel::runningAgents() const
{
    const auto locale = L10n::locale();
    QStringList agents;
    for (const TerminalSession *session : m_terminals->sessions()) {
        if (!session->aiToolRunning())
            continue;
        const std::optional<AITool> tool = session->aiTool() ? AITool::find(*session->aiTool()) : std::nullopt;
        const QString name = tool ? tool->name : L10n::t("An agent", locale);
        agents << L10n::t("%1 in %2", locale, {name, ConsoleModelRules::quoted(session->name())});
    }
    return agents;
}

bool ConsoleModel::confirmQuitWithAgents()
{
    const QStringList agents = runningAgents();
    if (agents.isEmpty())
        return true;
    const auto locale = L10n::locale();
    const QString detail = agents.size() == 1
        ? L10n::t("%1 is still running and will be stopped.", locale, {agents.first()})
        : L10n::t("These agents are still running and will be stopped: %1.", locale, {agents.join(QStringLiteral(", "))});
    return Alerts::confirmAnswer(questions()->ask(
        Alerts::confirmQuestion(L10n::t("Quit Quibcrest while agents are running?", locale), detail, L10n::t("Quit", locale))));
}
