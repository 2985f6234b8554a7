#pragma once

#include "Console/Root/ConsoleQuestions.h"
#include "Console/Views/ConsoleChrome.h"
#include "Console/Views/ConsoleView.h"
#include "Features/Views/CardContract.h"
#include "Notch/NotchViewModel.h"
#include "Platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class ConsoleModel;
class ConsoleSidebar;
class FileTreeModel;
class FilesSection;
class ConsoleWindowController;
class PromptsPanel;
class TerminalArea;
class TerminalSession;
class TerminalStore;
class TerminalTabBar;
class UsageRings;
class UserDefaults;

// The console model's questions as the window's modal dialogs: alerts, the folder chooser and
// the one-line text question, each over `parent` (any window while it is gone). Main thread.
class ConsoleDialogs : public ConsoleQuestions
{
public:
    explicit ConsoleDialogs(std::function<QWidget *()> parent);

    qsizetype ask(const Alerts::Question &question) override;
    std::optional<QString> chooseFolder(const Folder &folder) override;
    std::optional<QString> askText(const Text &text) override;

private:
    std::function<QWidget *()> m_parent;
};

// The console window put together over the console model: the layout with the sidebar, the
// terminal tab bar and area, the saved-prompts panel, the toolbar with the usage rings and the
// toaster, every action going to the model and every view following the model's state. It
// answers the model's questions with dialogs over the window and brings the window forward when
// the model asks. The git and skills panels come from the setup's factories, the editor pane
// from its own seam. Main thread; the model must outlive it.
class ConsoleRootView : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        // The readings the toolbar's rings show; no rings without it.
        NotchViewModel *rings = nullptr;
        NotchViewModel::RefreshAction refreshProvider = {};
        NotchCardFactory cards = {};
        std::function<void()> openSettings = [] {};
        UserDefaults *defaults = nullptr; // else the standard defaults
        Async::Clock *clock = nullptr;    // else the system clock
        ConsoleChrome::CompositorTest compositorRuns = {};
        // The project's file tree the sidebar lists; the sidebar shows no files without it.
        // Not owned; it must outlive the window.
        FileTreeModel *files = nullptr;
        // The source-control and skills panels, made afresh each time one opens (the window
        // owns what they return). Their views live above the console's, so the assembly hands
        // them in; without one that panel's place stays empty.
        std::function<QWidget *()> gitPanel = {};
        std::function<QWidget *()> skillsPanel = {};
    };

    // The model's terminal store must be the views' TerminalStore.
    ConsoleRootView(ConsoleModel &model, Setup setup, QObject *parent = nullptr);
    ~ConsoleRootView() override;

    // Shows the window (again) and gives the active terminal the keyboard focus.
    void show();

    // The view state the model's values give now.
    static ConsoleViewState stateOf(const ConsoleModel &model, const TerminalStore &terminals);

    ConsoleWindowController &controller() const { return *m_controller; }
    QWidget *window() const;
    ConsoleView *view() const { return m_view; }
    ConsoleSidebar *sidebar() const;
    // The sidebar's project files, when the setup gave a file tree.
    FilesSection *filesSection() const;
    TerminalTabBar *tabBar() const;
    TerminalArea *terminalArea() const;
    UsageRings *rings() const;
    // The saved-prompts panel while it is open.
    PromptsPanel *promptsPanel() const;
    ConsoleDialogs &dialogs() { return m_dialogs; }

private:
    void updateState();
    void updateColors();
    QWidget *makePanel(ConsolePanel panel);
    QWidget *makeCard(TerminalSession *session, const ViewEnvironment &env);
    void paste(const QString &text);

    ConsoleModel &m_model;
    TerminalStore &m_terminals;
    Setup m_setup;
    UserDefaults &m_defaults;
    Async::Clock &m_clock;
    ConsoleDialogs m_dialogs;
    QPointer<ConsoleView> m_view;
    QPointer<ConsoleSidebar> m_sidebar;
    QPointer<FilesSection> m_files;
    QPointer<TerminalTabBar> m_tabBar;
    QPointer<TerminalArea> m_area;
    QPointer<UsageRings> m_rings;
    std::unique_ptr<ConsoleWindowController> m_controller;
    std::vector<QMetaObject::Connection> m_connections;
};
