/*
 * Adds, creates, removes and steps between projects, and brings the rest of the console along. An
 * action changes the workspace first and then, when the current project is affected, calls apply,
 * which reads that project back from the workspace and hands it to the terminals, file tree, git
 * and saved prompts. So apply has to come after the workspace has settled. Questions are asked
 * before anything is changed, and a cancelled one leaves everything as it was.
 */
#include "Console/Root/ConsoleProjects.h"

#include "ConsoleKit/Toaster.h"
#include "Console/Root/ConsoleFileTree.h"
#include "Console/Root/ConsoleGit.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Console/Root/ConsoleQuestions.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/Workspace.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Terminal/TerminalSessionStore.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

ConsoleProjects::ConsoleProjects(Parts parts) : m_parts(std::move(parts)) {}

// Also runs with no project open: the stored last project is then forgotten and the parts are
// given an empty value.
void ConsoleProjects::apply()
{
    const std::optional<QString> project = m_parts.workspace.currentProject();
    if (project)
        m_parts.defaults.set(ConsoleModelKeys::lastProject, *project);
    else
        m_parts.defaults.remove(ConsoleModelKeys::lastProject);
    // Taken before setProject, which may put another terminal in front; the gathering needs to
    // know which one the user was looking at.
    const QPointer<TerminalSession> shownBefore = m_parts.terminals.active();
    m_parts.terminals.setProject(project);
    if (project)
        gatherProjectless(shownBefore);
    if (m_parts.files)
        m_parts.files->open(project);
    if (m_parts.git)
        m_parts.git->setProject(project);
    m_parts.prompts.setProjectPath(project);
    Async::spawn(&m_parts.prompts, Log::console(), [prompts = &m_parts.prompts] { return prompts->reload(); });
    m_parts.refreshContext();
    // Comes after the gathering, so a terminal brought into the project counts and no extra one is
    // opened beside it. A failure to open is shown and leaves the project open without a terminal.
    if (m_parts.terminals.visible().isEmpty()) {
        try {
            m_parts.terminals.create({});
        } catch (const TerminalError &error) {
            toastFailure(error.message());
        }
    }
}

// The terminals opened while there was no project would not be seen again once one is open.
// An idle shell goes; one that runs something comes into the project, so that no program the user
// started is ended and nothing typed is lost by a switch. The one in front stays in front.
void ConsoleProjects::gatherProjectless(TerminalSession *shownBefore)
{
    TerminalSession *front = nullptr;
    // Walks a copy of the list, because close and adopt may change the store's own during the
    // loop.
    for (TerminalSession *session : QList<TerminalSession *>(m_parts.terminals.sessions())) {
        if (session->project())
            continue;
        if (!m_parts.runsSomething(*session)) {
            m_parts.terminals.close(session);
            continue;
        }
        m_parts.terminals.adopt(session);
        if (session == shownBefore)
            front = session;
    }
    // Done after the loop, since closing or adopting the others may change which one is in front.
    // Nothing is activated when the terminal shown before was an idle shell, closed above, or
    // already had a project.
    if (front)
        m_parts.terminals.activate(front);
}

void ConsoleProjects::addFolder()
{
    const std::optional<QString> folder =
        m_parts.questions().chooseFolder({.title = L10n::t("Select Project Folder", L10n::locale())});
    if (!folder || folder->isEmpty())
        return;
    m_parts.workspace.add(*folder);
    m_parts.workspace.open(*folder);
    apply();
}

// Refuses the two dot names, which mean a folder itself and its parent, and names holding a
// reserved character: "a/b" would point into another folder, while "v1.2" passes. An empty name
// passes too, so create turns it away beforehand.
bool ConsoleProjects::isInvalidName(const QString &name)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return true;
    return std::any_of(name.begin(), name.end(), [](QChar c) { return reserved.contains(c); });
}

void ConsoleProjects::create()
{
    const auto locale = L10n::locale();
    const std::optional<QString> answer = m_parts.questions().askText({.message = L10n::t("New Project", locale),
                                                                .detail = L10n::t("Name the project folder.", locale),
                                                                .action = L10n::t("Continue", locale)});
    if (!answer)
        return;
    const QString name = ConsoleModelRules::trimmedOfSpaces(*answer);
    if (name.isEmpty())
        return;
    if (isInvalidName(name)) {
        toastFailure(L10n::t("Project name contains invalid characters", locale));
        return;
    }
    const std::optional<QString> parent =
        m_parts.questions().chooseFolder({.title = L10n::t("Select Parent Folder for New Project", locale),
                                   .prompt = L10n::t("Select Parent Folder", locale),
                                   .canCreate = true});
    if (!parent || parent->isEmpty())
        return;
    const QString folder = QDir(*parent).filePath(name);
    const QByteArray encoded = QFile::encodeName(folder);
    struct stat info{};
    // lstat does not follow links, so any entry of that name counts as taken, even a link whose
    // target is gone.
    if (::lstat(encoded.constData(), &info) == 0) {
        toastFailure(L10n::t("A folder with this name already exists in the selected location", locale));
        return;
    }
    // Makes just the last folder of the path, with the mode narrowed by the umask. If something
    // took the name since the check above, this fails and the toast gives the reason.
    if (::mkdir(encoded.constData(), 0777) != 0) {
        // Read at once, before another call can overwrite errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        toastFailure(L10n::t("Failed to create project folder: %1", locale, {reason}));
        return;
    }
    m_parts.workspace.add(folder);
    m_parts.workspace.open(folder);
    apply();
}

// Joins whole sentences, so each is translated by itself. Without terminals or agents just the
// first remains; 3 terminals with an agent in one of them give all three sentences, the second
// naming 3.
QString ConsoleProjects::removalDetail(qsizetype terminals, bool agentsRunning)
{
    const auto locale = L10n::locale();
    QStringList sentences{L10n::t("The folder and its files stay where they are.", locale)};
    if (terminals == 1)
        sentences << L10n::t("Its running terminal will be closed.", locale);
    else if (terminals > 1)
        sentences << L10n::t("Its %1 running terminals will be closed.", locale, {QString::number(terminals)});
    if (agentsRunning)
        sentences << L10n::t("Agents running in them will be stopped.", locale);
    return sentences.join(u' ');
}

void ConsoleProjects::remove(const WorkspaceProject &given)
{
    // The question runs the event loop, in which the caller's copy (a menu's, a row's) may go.
    const WorkspaceProject project = given;
    // Weak pointers, because a terminal may close while the question is open; its entry is null by
    // then and is skipped below.
    QList<QPointer<TerminalSession>> sessions;
    bool agentsRunning = false;
    for (TerminalSession *session : m_parts.terminals.sessions()) {
        if (session->project() == project.path) {
            sessions.append(session);
            agentsRunning = agentsRunning || session->aiToolRunning();
        }
    }
    const auto locale = L10n::locale();
    const Alerts::Question question =
        Alerts::confirmQuestion(L10n::t("Remove %1 from the list?", locale, {ConsoleModelRules::quoted(project.name)}),
                                removalDetail(sessions.size(), agentsRunning), L10n::t("Remove", locale));
    if (!Alerts::confirmAnswer(m_parts.questions().ask(question)))
        return;
    for (const QPointer<TerminalSession> &session : std::as_const(sessions))
        if (session)
            m_parts.terminals.close(session);
    // Compared after the answer, as the current project may change during the question, and before
    // the removal, which may itself alter it.
    const bool wasCurrent = m_parts.workspace.currentProject() == project.path;
    m_parts.workspace.remove(project.path);
    if (wasCurrent) {
        // Clearing the current project first makes apply work with none, so the removed path is
        // not stored again as the last project.
        m_parts.workspace.setCurrentProject(std::nullopt);
        apply();
    }
}

void ConsoleProjects::openAdjacent(int offset)
{
    const QList<WorkspaceProject> &projects = m_parts.workspace.projects();
    if (projects.isEmpty())
        return;
    // -1 stands for no current project, from which an offset of 1 opens the first. From a current
    // one the step wraps at both ends: among 3 projects, index 2 plus 1 gives 0, and index 0 minus
    // 1 gives 2.
    qsizetype index = -1;
    if (const std::optional<QString> current = m_parts.workspace.currentProject())
        for (qsizetype i = 0; i < projects.size(); ++i)
            if (projects.at(i).path == *current) {
                index = i;
                break;
            }
    const QString path = projects.at(ConsoleModelRules::wrapped(index, offset, projects.size())).path;
    m_parts.workspace.open(path);
    apply();
}

void ConsoleProjects::toastFailure(const QString &text)
{
    m_parts.toaster.show(text, false);
}
