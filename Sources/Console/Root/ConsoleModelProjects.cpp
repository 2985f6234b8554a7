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

// The console model's projects: the one open, adding, creating and removing them, moving
// between them.

void ConsoleModel::applyProject()
{
    const std::optional<QString> project = m_workspace->currentProject();
    if (project)
        m_defaults.set(ConsoleModelKeys::lastProject, *project);
    else
        m_defaults.remove(ConsoleModelKeys::lastProject);
    m_terminals->setProject(project);
    // The terminal opened while there was no project is shown under none again; its shell
    // would run on unseen.
    if (project) {
        for (TerminalSession *session : QList<TerminalSession *>(m_terminals->sessions()))
            if (!session->project())
                m_terminals->close(session);
    }
    if (m_files)
        m_files->open(project);
    if (m_git)
        m_git->setProject(project);
    m_prompts->setProjectPath(project);
    Async::spawn(m_prompts.get(), Log::console(), [prompts = m_prompts.get()] { return prompts->reload(); });
    refreshContext();
    if (m_terminals->visible().isEmpty()) {
        try {
            m_terminals->create({});
        } catch (const TerminalError &error) {
            toastFailure(error.message());
        }
    }
}

void ConsoleModel::addProjectFolder()
{
    const std::optional<QString> folder =
        questions()->chooseFolder({.title = L10n::t("Select Project Folder", L10n::locale())});
    if (!folder || folder->isEmpty())
        return;
    m_workspace->add(*folder);
    m_workspace->open(*folder);
    applyProject();
}

bool ConsoleModel::isInvalidProjectName(const QString &name)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return true;
    return std::any_of(name.begin(), name.end(), [](QChar c) { return reserved.contains(c); });
}

void ConsoleModel::createProject()
{
    const auto locale = L10n::locale();
    const std::optional<QString> answer = questions()->askText({.message = L10n::t("New Project", locale),
                                                                .detail = L10n::t("Name the project folder.", locale),
                                                                .action = L10n::t("Continue", locale)});
    if (!answer)
        return;
    const QString name = ConsoleModelRules::trimmedOfSpaces(*answer);
    if (name.isEmpty())
        return;
    if (isInvalidProjectName(name)) {
        toastFailure(L10n::t("Project name contains invalid characters", locale));
        return;
    }
    const std::optional<QString> parent =
        questions()->chooseFolder({.title = L10n::t("Select Parent Folder for New Project", locale),
                                   .prompt = L10n::t("Select Parent Folder", locale),
                                   .canCreate = true});
    if (!parent || parent->isEmpty())
        return;
    const QString folder = QDir(*parent).filePath(name);
    const QByteArray encoded = QFile::encodeName(folder);
    struct stat info{};
    if (::lstat(encoded.constData(), &info) == 0) {
        toastFailure(L10n::t("A folder with this name already exists in the selected location", locale));
        return;
    }
    if (::mkdir(encoded.constData(), 0777) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        toastFailure(L10n::t("Failed to create project folder: %1", locale, {reason}));
        return;
    }
    m_workspace->add(folder);
    m_workspace->open(folder);
    applyProject();
}

QString ConsoleModel::removalDetail(qsizetype terminals, bool agentsRunning)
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

void ConsoleModel::removeProject(const WorkspaceProject &given)
{
    // The question runs the event loop, in which the caller's copy (a menu's, a row's) may go.
    const WorkspaceProject project = given;
    QList<QPointer<TerminalSession>> sessions;
    bool agentsRunning = false;
    for (TerminalSession *session : m_terminals->sessions()) {
        if (session->project() == project.path) {
            sessions.append(session);
            agentsRunning = agentsRunning || session->aiToolRunning();
        }
    }
    const auto locale = L10n::locale();
    const Alerts::Question question =
        Alerts::confirmQuestion(L10n::t("Remove %1 from the list?", locale, {ConsoleModelRules::quoted(project.name)}),
                                removalDetail(sessions.size(), agentsRunning), L10n::t("Remove", locale));
    if (!Alerts::confirmAnswer(questions()->ask(question)))
        return;
    for (const QPointer<TerminalSession> &session : std::as_const(sessions))
        if (session)
            m_terminals->close(session);
    const bool wasCurrent = m_workspace->currentProject() == project.path;
    m_workspace->remove(project.path);
    if (wasCurrent) {
        m_workspace->setCurrentProject(std::nullopt);
        applyProject();
    }
}

void ConsoleModel::openAdjacentProject(int offset)
{
    const QList<WorkspaceProject> &projects = m_workspace->projects();
    if (projects.isEmpty())
        return;
    qsizetype index = -1;
    if (const std::optional<QString> current = m_workspace->currentProject())
        for (qsizetype i = 0; i < projects.size(); ++i)
            if (projects.at(i).path == *current) {
                index = i;
                break;
            }
    const QString path = projects.at(ConsoleModelRules::wrapped(index, offset, projects.size())).path;
    m_workspace->open(path);
    applyProject();
}
