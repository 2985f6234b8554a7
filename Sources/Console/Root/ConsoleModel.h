#pragma once

#include "Console/Root/ConsoleAgents.h"
#include "Console/Root/ConsoleContextPreparation.h"
#include "Console/Root/ConsoleEditor.h"
#include "Console/Root/ConsoleEditorTabs.h"
#include "Console/Root/ConsoleFileTree.h"
#include "Console/Root/ConsoleGit.h"
#include "Console/Root/ConsoleProjects.h"
#include "Console/Root/ConsoleQuestions.h"
#include "ConsoleKit/ConsoleSkills.h"
#include "Console/State/ProjectContext.h"
#include "Console/State/TypedLines.h"
#include "Terminal/TerminalCommandEnds.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AITools;
class AIToolDetector;
class ConsoleTheme;
class ProcessInfo;
class SavedPrompts;
class TerminalSession;
class TerminalSessionStore;
class Toaster;
class UserDefaults;
class Workspace;
struct WorkspaceProject;

namespace Async {
class Clock;
}

// The console's root model: it owns every model the console's views show (projects, terminals,
// agents, saved prompts, typed lines, toaster, agent detector; the file tree, git and skills
// models when it is given them), keeps the window's own state with four of its settings,
// connects the models with each other and switches the whole console from one project to
// another; projects, agents in terminals, editor tabs and context preparation are parts of
// their own (ConsoleProjects, ConsoleAgents, ConsoleEditorTabs, ConsoleContextPreparation)
// whose values it publishes. It never touches a widget: questions go through ConsoleQuestions,
// the window is brought forward through bringForward. Main thread.
class ConsoleModel : public QObject
{
    Q_OBJECT

public:
    enum class Panel
    {
        skills,
        git,
        prompts,
    };
    static QString toRaw(Panel panel);
    // Absent for anything but the three raw values.
    static std::optional<Panel> panelFromRaw(const QString &raw);

    static constexpr double defaultSidebarWidth = 260;
    static constexpr double minimumSidebarWidth = 200;
    static constexpr double maximumSidebarWidth = 480;
    static constexpr qsizetype pendingOutputLimit = ConsoleAgents::pendingOutputLimit;
    static constexpr int focusAncestryLimit = ConsoleAgents::focusAncestryLimit;
    static constexpr std::chrono::milliseconds readinessPause = ConsoleContextPreparation::readinessPause;

    using EditorFactory = ConsoleEditorTabs::EditorFactory;

    // What the model is built from. The store and the workspace come from the caller (the
    // store's views and the workspace's file are not the model's to make); the rest is made
    // here when left empty.
    struct Setup
    {
        std::unique_ptr<TerminalSessionStore> terminals; // required
        std::unique_ptr<Workspace> workspace;            // required
        std::unique_ptr<AITools> tools;                  // else the console data folder's choice
        std::unique_ptr<SavedPrompts> prompts;           // else new, without a project
        std::unique_ptr<AIToolDetector> detector;        // else one that reads /proc
        // The assembly fills them; a console without them skips their parts.
        std::unique_ptr<ConsoleFileTree> files;
        std::unique_ptr<ConsoleGit> git;
        std::unique_ptr<ConsoleSkills> skills;
        // Opens a file in an editor tab, filled by the assembly; without it no tab opens.
        EditorFactory makeEditor;
        UserDefaults *defaults = nullptr;       // else the standard defaults
        Async::Clock *clock = nullptr;          // else the system clock
        const ProcessInfo *processes = nullptr; // else the system's
        // Removes drop files of earlier runs; by default off the main thread.
        std::function<void()> pruneDrops;
    };

    ConsoleModel(ConsoleTheme &theme, Setup setup, QObject *parent = nullptr);
    ~ConsoleModel() override;

    Workspace &workspace() const { return *m_workspace; }
    TerminalSessionStore &terminals() const { return *m_terminals; }
    AITools &tools() const { return *m_tools; }
    SavedPrompts &prompts() const { return *m_prompts; }
    const TypedLines &typed() const { return m_agents->typed(); }
    AIToolDetector &detector() const { return *m_detector; }
    Toaster &toaster() const { return *m_toaster; }
    ConsoleTheme &theme() const { return m_theme; }
    ConsoleFileTree *files() const { return m_files.get(); }
    ConsoleGit *git() const { return m_git.get(); }
    ConsoleSkills *skills() const { return m_skills.get(); }

    // The window answers the model's questions. Not owned; null declines every question.
    void setQuestions(ConsoleQuestions *questions) { m_questions = questions; }
    // Brings the console window to the front; the window sets it.
    std::function<void()> bringForward = [] {};

    const std::optional<Panel> &panel() const { return m_panel; }
    // Stored under "quib.panel" (removed for none).
    void setPanel(std::optional<Panel> panel);
    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool visible);
    double sidebarWidth() const { return m_sidebarWidth; }
    // Stored as given; the resizer keeps it in range, and a stored width is clamped when read.
    void setSidebarWidth(double width);
    const QList<std::shared_ptr<ConsoleEditor>> &editors() const { return m_editorTabs->editors(); }
    const std::optional<QString> &activeEditorID() const { return m_editorTabs->activeID(); }
    // Selects the tab of that path.
    void setActiveEditorID(const std::optional<QString> &id) { m_editorTabs->setActiveID(id); }
    // The open tab whose path is the active id.
    std::shared_ptr<ConsoleEditor> editor() const { return m_editorTabs->active(); }
    bool editorHidden() const { return m_editorTabs->hidden(); }
    void setEditorHidden(bool hidden) { m_editorTabs->setHidden(hidden); }
    int gitCount() const { return m_gitCount; }
    const std::optional<ProjectContext::Status> &context() const { return m_contextPreparation->context(); }
    const std::optional<QString> &preparingContext() const { return m_contextPreparation->preparing(); }
    // While a context request is inspecting the project, before the agent is asked.
    bool readingContext() const { return m_contextPreparation->reading(); }
    bool startingAgent() const { return m_agents->starting(); }

    // Opens the panel, or closes it when it is the open one.
    void toggle(Panel panel);
    void refreshContext();
    void addProjectFolder();
    void createProject();
    void removeProject(const WorkspaceProject &project);
    void openAdjacentProject(int offset);

    // A new terminal running the active agent; null when it could not be opened (a toast says
    // why) or while another start runs.
    TerminalSession *startAgent();
    // Clears the line of the active agent's terminal in this project and types the command.
    void runToolCommand(const QString &command);
    // Asks first when an agent runs in it.
    void closeTerminal(TerminalSession *session);
    // The agents running in the terminals, each named with its terminal ("Codex in "api""),
    // in the store's order.
    QStringList runningAgents() const;
    // Before a quit with agents running: one question naming them all. True to quit.
    bool confirmQuitWithAgents();
    // Brings forward the terminal whose shell runs the process (or one of its ancestors),
    // switching project when needed. False when no terminal runs it. Session focusing calls
    // it for processes under this application.
    bool focusTerminal(qint64 pid);
    // A command line to run in a new terminal, for the skills panel: a failure is shown and
    // thrown as TerminalError.
    QCoro::Task<void> runInNewTerminal(QString command);

    // Shows a project file (absolute, or relative to the project) in a tab, at the line.
    void openFile(const QString &path, std::optional<int> line = std::nullopt);
    // Closes the editors one by one, asking about unsaved changes: `then` once all are closed,
    // `orElse` when the user cancels or a save fails.
    void closeEditors(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then,
                      std::function<void()> orElse);
    // Before quitting: the modified editors only.
    void closeUnsavedEditors(std::function<void()> then, std::function<void()> orElse);
    // The names of the files at `path` or inside it whose tabs hold unsaved edits.
    QStringList unsavedEditors(const QString &path) const;
    // The save-changes question about one file, asked through the window's dialogs.
    Alerts::SaveChoice askSaveChanges(const QString &name);
    // Moves the tabs of a renamed or moved file, or of the files in a moved folder, to the new
    // paths.
    void moveEditors(const QString &from, const QString &to);
    // Any question of an editor tab: the index of the chosen button.
    qsizetype ask(const Alerts::Question &question);
    void moveEditor(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index);
    // Through the editor tabs while the editor shows one, else through the terminals.
    void activateAdjacentTab(int offset);

    // Asks the active agent to build or audit the project's context package: in the terminal
    // where it runs, or in a new one once it is seen running. The prompt is placed, not sent.
    void prepareContext();

    // The shells of the running terminals, by session id: the detector's view of them.
    QHash<QString, qint64> shells() const;
    // Marks each mapped session running its agent or, past the grace of a fresh claim, none.
    void applyDetections(const QHash<QString, std::optional<QString>> &detections);

    // The detail of the question before removing a project with these terminals.
    static QString removalDetail(qsizetype terminals, bool agentsRunning);

    // Moves the terminals, the saved prompts (and the file tree and git once built) to the
    // workspace's current project; the sidebar calls it after opening a project.
    void applyProject();

signals:
    // Any published value of the model changed, or the workspace, the terminals or the agents.
    void changed();
    void panelChanged();
    void sidebarVisibleChanged();
    void sidebarWidthChanged();
    void editorsChanged();
    void activeEditorIDChanged();
    void editorHiddenChanged();
    void gitCountChanged();
    void contextChanged();
    void preparingContextChanged();
    void startingAgentChanged();

private:
    void wireTerminals();
    void wirePanels();
    ConsoleQuestions *questions() const;
    void setGitCount(int count);
    // A save, a file operation or the end of a command in a terminal: git reads the changes again.
    void markFilesChanged();
    void saveSidebarWidth();
    void toastFailure(const QString &text);

    ConsoleTheme &m_theme;
    UserDefaults &m_defaults;
    Async::Clock &m_clock;
    const ProcessInfo &m_processes;
    ConsoleQuestions *m_questions = nullptr; // Not owned.

    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<TerminalSessionStore> m_terminals;
    std::unique_ptr<AITools> m_tools;
    std::unique_ptr<SavedPrompts> m_prompts;
    std::unique_ptr<ConsoleFileTree> m_files;
    std::unique_ptr<ConsoleGit> m_git;
    std::unique_ptr<ConsoleSkills> m_skills;
    std::unique_ptr<Toaster> m_toaster;
    TerminalCommandEnds m_commandEnds;
    std::unique_ptr<AIToolDetector> m_detector;
    std::unique_ptr<ConsoleAgents> m_agents;
    std::unique_ptr<ConsoleContextPreparation> m_contextPreparation;
    std::unique_ptr<ConsoleEditorTabs> m_editorTabs;
    std::unique_ptr<ConsoleProjects> m_projects;

    std::optional<Panel> m_panel;
    bool m_sidebarVisible = true;
    double m_sidebarWidth = defaultSidebarWidth;
    Async::Registration m_sidebarWidthSave; // armed while a width waits to be written
    int m_gitCount = 0;

    std::vector<QMetaObject::Connection> m_connections;
    std::vector<Subscription> m_subscriptions;
};
