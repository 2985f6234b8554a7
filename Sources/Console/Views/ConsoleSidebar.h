#pragma once

#include "Console/Views/AgentStartButton.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Console/State/Workspace.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Gui/FileManager.h"
#include "Platform/Observable.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class AITools;
class AgentTrigger;
class ChromeIconButton;
class QLabel;
class QMenu;
class QMimeData;
class QScrollArea;
class QVBoxLayout;
class SidebarHeader;
class SplitButtonView;
class Toaster;
class UserDefaults;

// What the sidebar asks of the console model. The console window fills them in.
struct ConsoleSidebarActions
{
    // Asks for a name and a parent folder and creates the project; reports its own failures.
    std::function<void()> createProject = [] {};
    // Lets the user pick a folder, adds it and makes it current.
    std::function<void()> addProjectFolder = [] {};
    // Points terminals, files, git, prompts and context at the workspace's current project.
    std::function<void()> applyProject = [] {};
    // Asks first, then closes the project's terminals and drops it from the list.
    std::function<void(const WorkspaceProject &)> removeProject = [](const WorkspaceProject &) {};
    // Opens a terminal in the current project running the active agent.
    std::function<void()> startAgent = [] {};
    // Shows the folder selected in the desktop's file manager.
    std::function<void(const QString &path)> revealInFileManager = [](const QString &path) { FileManager::reveal(path); };
};

// One project of the sidebar: a row with a folder icon whose remove button fades in while the
// pointer is over it, the path as its tooltip, a context menu and the folder as a drag.
class ProjectRow : public ChromeRow
{
    Q_OBJECT
public:
    static constexpr double iconPoints = 13;
    static constexpr double removeSize = 24;
    static constexpr double inactiveIconOpacity = 0.75;
    static inline const Motion removeFade = Motion::easeOut(0.14);

    struct IconLook
    {
        QString symbol;
        QColor colour;
        bool operator==(const IconLook &) const = default;
    };
    static IconLook iconLook(bool current, const ConsoleColors &colors);
    // The folder as a drag: its file URL, marked as a folder. The caller owns the data.
    static QMimeData *dragData(const QString &path);

    ProjectRow(WorkspaceProject project, bool current, SelectionSpace *space, std::function<void()> open,
               std::function<void()> remove, std::function<QMenu *(QWidget *)> menu, const ConsoleColors &colors,
               const ViewEnvironment &env, QWidget *parent = nullptr);

    const WorkspaceProject &project() const { return m_project; }
    void setProject(const WorkspaceProject &project, bool current, const Motion &motion);
    void setColors(const ConsoleColors &colors);
    // The texts anew, in the application's language.
    void retranslate();
    ChromeIconButton *removeButton() const { return m_remove; }
    double removeOpacity() const { return m_removeOpacity.value(); }
    bool isRemoveAnimating() const { return m_removeOpacity.isAnimating(); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyIcon();

    WorkspaceProject m_project;
    ConsoleColors m_colors;
    std::function<QMenu *(QWidget *)> m_menu;
    ChromeIconButton *m_remove;
    Animated<double> m_removeOpacity{0.0};
    QPoint m_pressAt;
    bool m_pressed = false;
};

// The console window's left column: the Projects section (a header that folds the list and
// has the new-project and add-folder buttons; the list, scrolling within 240 pt), the agent
// start button and, while a project is open, the project's files. Main thread.
class ConsoleSidebar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static inline const QString projectsCollapsedKey = QStringLiteral("quib.sidebar.projectsCollapsed");
    static constexpr double listMaxHeight = 240;
    static constexpr double listSideInset = 8;
    static constexpr double buttonPadding = 12;

    static bool storedProjectsCollapsed(const UserDefaults &defaults);
    // The hairline between the sections, and the faint text of an empty list.
    static QColor separatorColor(const ChromePalette &palette);
    static QColor emptyTextColor(const ChromePalette &palette);

    // The workspace and the agents are read live; the toaster shows "Copied."; the collapsed
    // flag is read from and written to `defaults`.
    ConsoleSidebar(Workspace *workspace, AITools *tools, Toaster *toaster, UserDefaults &defaults,
                   ConsoleSidebarActions actions, const ConsoleColors &colors, const ViewEnvironment &env = {},
                   QWidget *parent = nullptr);
    ~ConsoleSidebar() override;

    bool projectsCollapsed() const { return m_collapsed; }
    void setProjectsCollapsed(bool collapsed);
    // The console model's flag while it starts an agent terminal.
    void setStartingAgent(bool starting);
    // The project files section: shown below the agent button while a project is open. Built
    // by the project files view; until it is set the place stays empty. The sidebar takes it over.
    void setFilesSection(QWidget *files);
    QWidget *filesSection() const { return m_files; }
    bool showsFilesSection() const;

    SidebarHeader *header() const { return m_header; }
    QScrollArea *projectList() const { return m_list; }
    QLabel *emptyText() const { return m_empty; }
    QList<ProjectRow *> rows() const;
    SplitButtonView *agentButton() const { return m_agent; }
    AgentStartButton agentState() const;
    // The context menu of a project's row; the caller owns it.
    QMenu *projectMenu(const WorkspaceProject &project, QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildRows();
    void updateSelection(const Motion &motion);
    void updateAgent();
    void updateFiles();
    void fitList();
    void open(const QString &path);
    void copy(const QString &text);
    void retranslate();

    QPointer<Workspace> m_workspace;
    QPointer<AITools> m_tools;
    QPointer<Toaster> m_toaster;
    UserDefaults &m_defaults;
    ConsoleSidebarActions m_actions;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    bool m_collapsed = false;
    bool m_startingAgent = false;
    bool m_built = false;
    // How far the project list is in: it comes down from the top edge and fades as the
    // section unfolds, and goes back up as it folds.
    Animated<double> m_listShown{1.0};
    void applyListMotion();

    SidebarHeader *m_header;
    ChromeIconButton *m_create;
    ChromeIconButton *m_addFolder;
    QScrollArea *m_list;
    QWidget *m_listCanvas;
    QVBoxLayout *m_rowsLayout;
    SelectionSpace *m_selection;
    QLabel *m_empty;
    std::map<QString, ProjectRow *> m_rows;
    QList<ProjectRow *> m_order;
    QWidget *m_separator;
    SplitButtonView *m_agent;
    AgentTrigger *m_trigger;
    QWidget *m_filesSeparator;
    QWidget *m_filesSlot;
    QWidget *m_files = nullptr;
    QWidget *m_spacer;
    std::vector<Subscription> m_subscriptions;
};
