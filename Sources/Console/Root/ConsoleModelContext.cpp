/*
 * Reads the context status of the open project and, on request, gets an agent to write the
 * package. Both entry points share one background read, which publishes a status only while its
 * project is still current; a prepare request then goes on to choose a terminal and place the
 * prompt in it. A running agent gets the prompt at once, a new one is polled until it is seen
 * running. After a wait the guard is tested before members are touched.
 */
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

// The console model's context preparation: the project's context status and the agent that
// writes the context package.

void ConsoleModel::refreshContext()
{
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project) {
        // With no project open the old status is dropped, so that of the last project does not
        // linger.
        setContext(std::nullopt);
        return;
    }
    Async::spawn(this, Log::console(), [this, project = *project](Async::Guard guard) -> QCoro::Task<void> {
        co_await readContext(project, guard);
    });
}

// The inspection stats files in the project, which may sit on a slow mount: it runs on the
// pool, and its result counts only while the project is still the open one.
QCoro::Task<bool> ConsoleModel::readContext(QString project, Async::Guard guard)
{
    auto work = [project] { return ProjectContext::status(project); };
    ProjectContext::Status status = co_await Async::runInBackground(std::move(work));
    // The guard comes first, because the model must be known to be alive before its workspace is
    // read. False tells the caller that nothing was published, as when the user switched projects
    // during the read.
    if (!guard || m_workspace->currentProject() != project)
        co_return false;
    setContext(std::move(status));
    co_return true;
}

void ConsoleModel::prepareContext()
{
    if (m_preparingContext || m_readingContext)
        return;
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project)
        return;
    // Set before the spawn, so a second request made while the read runs is turned away above. It
    // is cleared once the read ends, also when the project changed and no prompt follows.
    m_readingContext = true;
    Async::spawn(this, Log::console(), [this, project = *project](Async::Guard guard) -> QCoro::Task<void> {
        const bool current = co_await readContext(project, guard);
        if (!guard)
            co_return;
        m_readingContext = false;
        if (current)
            askForContext(project);
    });
}

void ConsoleModel::askForContext(const QString &project)
{
    if (!m_context)
        return;
    if (!m_context->success) {
        toastFailure(m_context->error);
        return;
    }
    const AITool tool = m_tools->active.value();
    const QString prompt = ProjectContext::prompt(*m_context);

    // An agent already running spares a new terminal and the wait for readiness.
    if (TerminalSession *running = agentTerminal(tool.id)) {
        placePrompt(running, prompt);
        return;
    }
    setPreparingContext(L10n::t("Starting %1…", L10n::locale(), {tool.name}));
    TerminalSession *session = nullptr;
    try {
        session = m_terminals->create({.aiTool = tool.id, .command = tool.command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
        setPreparingContext(std::nullopt);
        return;
    }
    // The tool's id and name are copied, since the active tool may change while this waits, and
    // the session is held weakly, since its terminal may be closed.
    Async::spawn(this, Log::console(),
                 [this, id = tool.id, name = tool.name, project, prompt,
                  session = QPointer<TerminalSession>(session)](Async::Guard guard) -> QCoro::Task<void> {
                     const QDateTime start = m_clock.now();
                     for (;;) {
                         const auto locale = L10n::locale();
                         // Tested before the failures, so an agent seen running on the very pass
                         // that reaches the limit still gets its prompt.
                         if (session && session->aiToolRunning()) {
                             placePrompt(session, prompt);
                             co_return;
                         }
                         if (session && session->missingTool() == id) {
                             toastFailure(L10n::t("%1 was not found. Install it, then retry.", locale, {name}));
                             setPreparingContext(std::nullopt);
                             co_return;
                         }
                         if (!session || session->exited() || m_workspace->currentProject() != project ||
                             start.msecsTo(m_clock.now()) >= readinessLimit.count()) {
                             toastFailure(
                                 L10n::t("%1 started, but readiness could not be confirmed.", locale, {name}));
                             setPreparingContext(std::nullopt);
                             co_return;
                         }
                         co_await Async::sleep(m_clock, readinessPause, guard.token());
                         if (!guard)
                             co_return;
                     }
                 });
}

void ConsoleModel::placePrompt(TerminalSession *session, const QString &prompt)
{
    setPreparingContext(std::nullopt);
    m_terminals->activate(session);
    // Control-U erases what stands on the input line, so the pasted prompt does not join
    // half-typed text. No Return follows, which leaves the sending to the user.
    session->port().sendText(QStringLiteral("\x15"));
    session->port().paste(prompt);
    m_toaster->show(L10n::t("Context prompt ready. Review it, then press Return.", L10n::locale()), true);
}
