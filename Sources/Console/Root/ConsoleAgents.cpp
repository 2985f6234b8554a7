/*
 * Starts AI tools in terminals and keeps each session's record of which tool it holds and whether
 * it runs. A typed command sets a provisional claim, and process detections later confirm or clear
 * it; shells() supplies the process ids by session id, and applyDetections() takes results under
 * the same ids. Output is scanned for missing commands only while no tool is running. That shared
 * record then decides where tool commands are sent and what is asked before a terminal is closed
 * or the application quits.
 */
#include "Console/Root/ConsoleAgents.h"

#include "ConsoleKit/Toaster.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Console/Root/ConsoleQuestions.h"
#include "Console/State/AITool.h"
#include "Console/State/AITools.h"
#include "Console/State/TerminalText.h"
#include "Console/State/Workspace.h"
#include "L10n.h"
#include "Platform/Clock.h"
#include "Platform/ProcessInfo.h"
#include "Terminal/TerminalSessionStore.h"

#include <QPointer>
#include <QSet>

ConsoleAgents::ConsoleAgents(Parts parts, QObject *parent) : QObject(parent), m_parts(std::move(parts)) {}

QCoro::Task<void> ConsoleAgents::runInNewTerminal(QString command)
{
    try {
        m_parts.terminals.create({.command = command});
    } catch (const TerminalError &error) {
        // The user sees the specific reason in the toast, while the caller gets only a general
        // error.
        toastFailure(error.message());
        throw TerminalError(L10n::t("Terminal could not be created", L10n::locale()));
    }
    co_return;
}

TerminalSession *ConsoleAgents::start()
{
    // A start requested while another is under way gives null, just as a failed one does, but
    // without a toast.
    if (m_starting)
        return nullptr;
    setStarting(true);
    const AITool tool = m_parts.tools.active.value();
    TerminalSession *session = nullptr;
    try {
        session = m_parts.terminals.create({.aiTool = tool.id, .command = tool.command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
    }
    setStarting(false);
    return session;
}

TerminalSession *ConsoleAgents::terminalOf(const QString &tool) const
{
    auto runs = [&tool](const TerminalSession *session) {
        return session && session->aiTool() == tool && session->aiToolRunning();
    };
    // The active terminal wins when several run the same tool; otherwise the first visible one is
    // taken. The check accepts null because there may be no active session.
    if (TerminalSession *active = m_parts.terminals.active(); runs(active))
        return active;
    for (TerminalSession *session : m_parts.terminals.visible())
        if (runs(session))
            return session;
    return nullptr;
}

void ConsoleAgents::runToolCommand(const QString &command)
{
    const AITool tool = m_parts.tools.active.value();
    TerminalSession *session = terminalOf(tool.id);
    if (!session) {
        toastFailure(L10n::t("%1 is not running in this project. Start it first.", L10n::locale(), {tool.name}));
        return;
    }
    m_parts.terminals.activate(session);
    // The first character is Ctrl+U, which in usual line editing clears what is already typed, so
    // the command isn't appended to a half-written line. The carriage return then submits it.
    session->port().sendText(u'\x15' + command + u'\r');
}

void ConsoleAgents::typedInto(TerminalSession *session, QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const QString &line : m_typed.feed(text, session->id())) {
        // A new line makes an earlier missing-tool finding out of date, whether or not the line
        // starts a tool.
        session->setMissingTool(std::nullopt);
        if (const std::optional<QString> tool = AITool::matchCommand(line)) {
            session->setAiTool(*tool);
            // Typing the command is only a claim. The tool counts as running once
            // applyDetections() finds it, and the time noted here protects the claim until then.
            session->setAiToolRunning(false);
            session->aiToolSetAt = m_parts.clock.now();
        }
    }
}

void ConsoleAgents::scanOutput(TerminalSession &session, const QByteArray &bytes)
{
    if (session.aiToolRunning()) {
        // Drops the unfinished line as well, so that it isn't joined to output arriving after the
        // tool has ended.
        session.pendingOutput.clear();
        return;
    }
    QStringList lines = (session.pendingOutput + QString::fromUtf8(bytes)).split(u'\n');
    // The last piece has no line feed yet and waits for the next chunk: "ab\ncd" followed by "e\n"
    // yields the lines "ab" and "cde". Only its tail is kept, so output without line feeds can't
    // grow the buffer without bound.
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
            // The first pattern that matches settles the line, even when the command it captured
            // isn't a known tool.
            break;
        }
    }
}

QHash<QString, qint64> ConsoleAgents::shells() const
{
    QHash<QString, qint64> shells;
    for (const TerminalSession *session : m_parts.terminals.sessions()) {
        const TerminalPort &port = session->port();
        if (port.isProcessRunning() && port.processId() > 0)
            shells.insert(session->id(), port.processId());
    }
    return shells;
}

void ConsoleAgents::applyDetections(const QHash<QString, std::optional<QString>> &detections)
{
    const QDateTime now = m_parts.clock.now();
    for (TerminalSession *session : m_parts.terminals.sessions()) {
        const auto entry = detections.constFind(session->id());
        // A session without an entry wasn't examined and keeps its state. An entry holding no tool
        // is different: it says that none was found.
        if (entry == detections.constEnd())
            continue;
        if (*entry) {
            session->setAiTool(**entry);
            session->setAiToolRunning(true);
            session->setMissingTool(std::nullopt);
            // A detected process replaces the typed claim, so once the tool ends the next empty
            // detection clears it with no grace period.
            session->aiToolSetAt.reset();
            continue;
        }
        // The tool may not have started yet when the processes were examined, so a fresh claim
        // survives empty detections until claimGrace has passed.
        if (session->aiToolSetAt && session->aiToolSetAt->msecsTo(now) < claimGrace.count())
            continue;
        if (session->aiTool() || session->aiToolRunning()) {
            session->setAiTool(std::nullopt);
            session->setAiToolRunning(false);
        }
    }
}

bool ConsoleAgents::focusTerminal(qint64 pid)
{
    if (pid < 2)
        return false;
    // The process asking may be several levels below the shell, so a terminal matches when its
    // shell is among the first focusAncestryLimit entries of the chain.
    const QList<qint64> chain = m_parts.processes.ancestry(pid).mid(0, focusAncestryLimit);
    const QSet<qint64> ancestry(chain.begin(), chain.end());
    TerminalSession *target = nullptr;
    for (TerminalSession *session : m_parts.terminals.sessions()) {
        const TerminalPort &port = session->port();
        // Zero stands for a shell that has ended, so an old process id can't match.
        const qint64 shell = port.isProcessRunning() ? port.processId() : 0;
        if (shell > 0 && ancestry.contains(shell)) {
            target = session;
            break;
        }
    }
    if (!target)
        return false;
    // Switching projects can run code that destroys the session, hence the guarded pointer and the
    // second check before activating. The switch comes first so that the terminal is activated
    // within its own project.
    const QPointer<TerminalSession> kept(target);
    if (target->project() && target->project() != m_parts.workspace.currentProject()) {
        m_parts.workspace.open(*target->project());
        m_parts.applyProject();
    }
    if (!kept)
        return false;
    m_parts.terminals.activate(kept);
    m_parts.bringForward();
    return true;
}

void ConsoleAgents::closeTerminal(TerminalSession *session)
{
    if (!session)
        return;
    // A program in front of the shell (an editor with unsaved work, say) or a job behind it (a
    // server started with &, an editor suspended with Ctrl+Z) would be hung up with it: ask
    // first, as desktop terminals do.
    const bool agent = session->aiToolRunning();
    if (agent || session->port().runsForegroundJob() || session->port().holdsJobs()) {
        const auto locale = L10n::locale();
        // The session may end while the question is open. It is closed only if the answer was yes
        // and it still exists.
        const QPointer<TerminalSession> kept(session);
        const Alerts::Question question = Alerts::confirmQuestion(
            L10n::t("Close %1?", locale, {ConsoleModelRules::quoted(session->name())}),
            agent ? L10n::t("An agent is still running in it and will be stopped.", locale)
                  : L10n::t("A program is still running in it and will be stopped.", locale),
            L10n::t("Close", locale));
        if (!Alerts::confirmAnswer(m_parts.questions().ask(question)) || !kept)
            return;
    }
    m_parts.terminals.close(session);
}

bool ConsoleAgents::runsSomething(const TerminalSession &session) const
{
    const TerminalPort &port = session.port();
    // Broader than a running process: a tool merely claimed and input typed but not yet submitted
    // count as well.
    return session.aiTool() || session.aiToolRunning() || port.runsForegroundJob() || port.awaitsCommand()
        || !m_typed.buffers().value(session.id()).isEmpty() || port.holdsJobs();
}

QStringList ConsoleAgents::running() const
{
    const auto locale = L10n::locale();
    QStringList agents;
    for (const TerminalSession *session : m_parts.terminals.sessions()) {
        if (!session->aiToolRunning())
            continue;
        // A running session may carry no tool id or one that isn't known; it is still listed,
        // under a general name.
        const std::optional<AITool> tool = session->aiTool() ? AITool::find(*session->aiTool()) : std::nullopt;
        const QString name = tool ? tool->name : L10n::t("An agent", locale);
        agents << L10n::t("%1 in %2", locale, {name, ConsoleModelRules::quoted(session->name())});
    }
    return agents;
}

bool ConsoleAgents::confirmQuit()
{
    const QStringList agents = running();
    // Only running agents hold up quitting; other programs in terminals don't lead to a question
    // here.
    if (agents.isEmpty())
        return true;
    const auto locale = L10n::locale();
    const QString detail = agents.size() == 1
        ? L10n::t("%1 is still running and will be stopped.", locale, {agents.first()})
        : L10n::t("These agents are still running and will be stopped: %1.", locale, {agents.join(QStringLiteral(", "))});
    return Alerts::confirmAnswer(m_parts.questions().ask(
        Alerts::confirmQuestion(L10n::t("Quit Quibcrest while agents are running?", locale), detail, L10n::t("Quit", locale))));
}

void ConsoleAgents::forgetTyped(const QString &session)
{
    m_typed.forget(session);
}

void ConsoleAgents::setStarting(bool starting)
{
    // The signal is sent only on a real change, so listeners aren't woken for nothing.
    if (m_starting == starting)
        return;
    m_starting = starting;
    emit startingChanged();
}

void ConsoleAgents::toastFailure(const QString &text)
{
    m_parts.toaster.show(text, false);
}

#include "moc_ConsoleAgents.cpp"
