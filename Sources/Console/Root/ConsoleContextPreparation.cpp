/*
 * Reads the context status of the open project in the background and puts a prompt made from it
 * into the agent's terminal. refresh only updates the status; prepare reads it anew, then ask
 * either places the prompt in a running agent's terminal or starts the agent and polls until it is
 * up. m_reading covers the read and m_preparing the start, and together they keep a second prepare
 * out. After a wait, the guard is tested before members are touched.
 */
#include "Console/Root/ConsoleContextPreparation.h"

#include "ConsoleKit/Toaster.h"
#include "Console/State/AITool.h"
#include "Console/State/AITools.h"
#include "Console/State/Workspace.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/Log.h"
#include "Terminal/TerminalSessionStore.h"

#include <QPointer>

ConsoleContextPreparation::ConsoleContextPreparation(Parts parts, QObject *parent)
    : QObject(parent), m_parts(std::move(parts))
{
}

void ConsoleContextPreparation::refresh()
{
    const std::optional<QString> project = m_parts.workspace.currentProject();
    if (!project) {
        setContext(std::nullopt);
        return;
    }
    Async::spawn(this, Log::console(), [this, project = *project](Async::Guard guard) -> QCoro::Task<void> {
        co_await read(project, guard);
    });
}

// The inspection stats files in the project, which may sit on a slow mount: it runs on the
// pool, and its result counts only while the project is still the open one.
QCoro::Task<bool> ConsoleContextPreparation::read(QString project, Async::Guard guard)
{
    // Captures only a copy of the path, so the pool thread touches no member.
    auto work = [project] { return ProjectContext::status(project); };
    ProjectContext::Status status = co_await Async::runInBackground(std::move(work));
    // If the user moves from project A to B, or closes A, while A is being read, the result is
    // dropped and the stored context stays as it was.
    if (!guard || m_parts.workspace.currentProject() != project)
        co_return false;
    setContext(std::move(status));
    co_return true;
}

void ConsoleContextPreparation::prepare()
{
    if (m_preparing || m_reading)
        return;
    const std::optional<QString> project = m_parts.workspace.currentProject();
    if (!project)
        return;
    m_reading = true;
    Async::spawn(this, Log::console(), [this, project = *project](Async::Guard guard) -> QCoro::Task<void> {
        const bool current = co_await read(project, guard);
        if (!guard)
            co_return;
        // Cleared for a stale result too, otherwise prepare would refuse every later call.
        m_reading = false;
        if (current)
            ask(project);
    });
}

void ConsoleContextPreparation::ask(const QString &project)
{
    if (!m_context)
        return;
    if (!m_context->success) {
        toastFailure(m_context->error);
        return;
    }
    // A copy, so the wait below stays with this tool even if another is selected meanwhile.
    const AITool tool = m_parts.tools.active.value();
    const QString prompt = ProjectContext::prompt(*m_context);

    if (TerminalSession *running = m_parts.agentTerminal(tool.id)) {
        place(running, prompt);
        return;
    }
    setPreparing(L10n::t("Starting %1…", L10n::locale(), {tool.name}));
    TerminalSession *session = nullptr;
    try {
        session = m_parts.terminals.create({.aiTool = tool.id, .command = tool.command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
        setPreparing(std::nullopt);
        return;
    }
    // The terminal can be closed during the wait, hence the QPointer.
    Async::spawn(this, Log::console(),
                 [this, id = tool.id, name = tool.name, project, prompt,
                  session = QPointer<TerminalSession>(session)](Async::Guard guard) -> QCoro::Task<void> {
                     Async::Clock &clock = m_parts.clock;
                     const QDateTime start = clock.now();
                     for (;;) {
                         const auto locale = L10n::locale();
                         // Tested before the time limit, so an agent that comes up just as the
                         // limit passes still gets its prompt.
                         if (session && session->aiToolRunning()) {
                             place(session, prompt);
                             co_return;
                         }
                         if (session && session->missingTool() == id) {
                             toastFailure(L10n::t("%1 was not found. Install it, then retry.", locale, {name}));
                             setPreparing(std::nullopt);
                             co_return;
                         }
                         // The null test must precede exited(). msecsTo counts milliseconds and
                         // count() drops the unit, so readinessLimit has to be in milliseconds.
                         if (!session || session->exited() || m_parts.workspace.currentProject() != project ||
                             start.msecsTo(clock.now()) >= readinessLimit.count()) {
                             toastFailure(
                                 L10n::t("%1 started, but readiness could not be confirmed.", locale, {name}));
                             setPreparing(std::nullopt);
                             co_return;
                         }
                         co_await Async::sleep(clock, readinessPause, guard.token());
                         if (!guard)
                             co_return;
                     }
                 });
}

void ConsoleContextPreparation::place(TerminalSession *session, const QString &prompt)
{
    setPreparing(std::nullopt);
    m_parts.terminals.activate(session);
    // Ctrl+U, which line editors commonly take as clearing the input line; sent after the paste it
    // would wipe the prompt. No Return follows, so the user submits it.
    session->port().sendText(QStringLiteral("\x15"));
    session->port().paste(prompt);
    m_parts.toaster.show(L10n::t("Context prompt ready. Review it, then press Return.", L10n::locale()), true);
}

void ConsoleContextPreparation::setContext(std::optional<ProjectContext::Status> context)
{
    // An unchanged result emits nothing, so repeated refreshes cause no needless updates.
    if (m_context == context)
        return;
    m_context = std::move(context);
    emit contextChanged();
}

// The text is also the busy flag: until it is reset to nullopt, prepare returns at once, so each
// way out of a start has to clear it.
void ConsoleContextPreparation::setPreparing(std::optional<QString> text)
{
    if (m_preparing == text)
        return;
    m_preparing = std::move(text);
    emit preparingChanged();
}

void ConsoleContextPreparation::toastFailure(const QString &text)
{
    m_parts.toaster.show(text, false);
}

#include "moc_ConsoleContextPreparation.cpp"
