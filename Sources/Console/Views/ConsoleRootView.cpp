/*
 * Puts the console window together: it creates the sidebar, files section, tab bar, terminal area
 * and window controller, and links them to the model. User actions travel from the views through
 * callbacks to the model or the terminal store. Changes come back as signals, mostly through
 * updateState and updateColors, which read the current values and push them into the views. Side
 * panels and missing-tool cards are made on request by factory callbacks. The order in the
 * constructor matters, because later parts are handed earlier ones.
 */
#include "Console/Views/ConsoleRootView.h"

#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Console/Views/ConsoleSidebar.h"
#include "Console/Views/ConsoleWindowController.h"
#include "Console/Views/FilesSection.h"
#include "Console/Views/MissingToolCard.h"
#include "Console/Views/PromptsPanel.h"
#include "Console/Views/TerminalArea.h"
#include "Console/Views/TerminalTabBar.h"
#include "Console/Views/UsageRings.h"
#include "Console/State/Workspace.h"
#include "L10n.h"
#include "Platform/Gui/FileManager.h"
#include "Platform/UserDefaults.h"
#include "Support/Views/AlertDialog.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QFileDialog>

#include <stdexcept>

namespace ConsoleRootViewParts {
namespace {

// Without a default case a compiler can warn when a panel is added to the enum but not here.
// Prompts, and a value outside the enum, end at the last return.
ConsolePanel viewPanel(ConsoleModel::Panel panel)
{
    switch (panel) {
    case ConsoleModel::Panel::skills:
        return ConsolePanel::skills;
    case ConsoleModel::Panel::git:
        return ConsolePanel::git;
    case ConsoleModel::Panel::prompts:
        break;
    }
    return ConsolePanel::prompts;
}

// The reverse of viewPanel. Change the two together, or a toolbar button would toggle a different
// panel from the one it stands for.
ConsoleModel::Panel modelPanel(ConsolePanel panel)
{
    switch (panel) {
    case ConsolePanel::skills:
        return ConsoleModel::Panel::skills;
    case ConsolePanel::git:
        return ConsoleModel::Panel::git;
    case ConsolePanel::prompts:
        break;
    }
    return ConsoleModel::Panel::prompts;
}

// Runs in the constructor's initialiser list, so a model with another kind of terminal store
// throws before any view is made.
TerminalStore &viewStore(ConsoleModel &model)
{
    auto *store = qobject_cast<TerminalStore *>(&model.terminals());
    if (!store)
        throw std::logic_error("the console window needs the model's terminals in a TerminalStore");
    return *store;
}

} // namespace
} // namespace ConsoleRootViewParts


// ---- ConsoleDialogs -----------------------------------------------------------------------

ConsoleDialogs::ConsoleDialogs(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

qsizetype ConsoleDialogs::ask(const Alerts::Question &question)
{
    // The parent is asked for at each dialog and not stored, because this object is made before
    // the window exists.
    return AlertDialog::ask(question, m_parent());
}

std::optional<QString> ConsoleDialogs::chooseFolder(const Folder &folder)
{
    QFileDialog dialog(m_parent(), folder.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // QFileDialog has no option for new folders alone; read-only mode takes that away together
    // with renaming and deleting.
    dialog.setOption(QFileDialog::ReadOnly, !folder.canCreate);
    if (!folder.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, folder.prompt);
    // A cancelled dialog gives nullopt, not an empty path. Directory mode accepts a single choice,
    // so the first entry is the whole answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> ConsoleDialogs::askText(const Text &text)
{
    return AlertDialog::askText({.message = text.message,
                                 .detail = text.detail,
                                 .action = text.action,
                                 .initial = text.initial,
                                 .placeholder = text.placeholder},
                                m_parent());
}

// ---- ConsoleRootView ----------------------------------------------------------------------

ConsoleRootView::ConsoleRootView(ConsoleModel &model, Setup setup, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_terminals(ConsoleRootViewParts::viewStore(model))
    , m_setup(std::move(setup))
    , m_defaults(m_setup.defaults ? *m_setup.defaults : UserDefaults::standard())
    , m_clock(m_setup.clock ? *m_setup.clock : Async::Clock::system())
    , m_dialogs([this] { return window() ? window() : QApplication::activeWindow(); })
{
    // Callbacks made with withModel hold the model weakly and do nothing once it is gone. The
    // wrapped function gets the model first and then the callback's own arguments: a call of
    // setSidebarWidth with 240 runs the lambda with (model, 240).
    const QPointer<ConsoleModel> target(&model);
    const auto withModel = [target](auto run) {
        return [target, run](auto &&...arguments) {
            if (target)
                run(*target, std::forward<decltype(arguments)>(arguments)...);
        };
    };

    ConsoleView::Actions actions;
    actions.toolbar.toggleSidebar = withModel([](ConsoleModel &m) { m.setSidebarVisible(!m.sidebarVisible()); });
    // The store keeps the layout of the current project in the user defaults.
    actions.toolbar.setViewMode = [store = QPointer<TerminalStore>(&m_terminals)](TerminalStore::ViewMode mode) {
        if (store)
            store->setViewMode(mode);
    };
    actions.toolbar.setGridLayout = [store = QPointer<TerminalStore>(&m_terminals)](const QString &shape) {
        if (store)
            store->setGridLayout(shape);
    };
    actions.toolbar.toggle = withModel([](ConsoleModel &m, ConsolePanel panel) { m.toggle(ConsoleRootViewParts::modelPanel(panel)); });
    actions.toolbar.openSettings = [this] { m_setup.openSettings(); };
    actions.setSidebarWidth = withModel([](ConsoleModel &m, double width) { m.setSidebarWidth(width); });

    // The rings come before the view, whose constructor takes them, and get the view as their card
    // host only afterwards, once it exists.
    if (m_setup.rings)
        m_rings = new UsageRings(*m_setup.rings, m_setup.refreshProvider, m_setup.cards, {}, m_clock);
    // Starts from the model's present state, since the signals connected further down report only
    // later changes.
    m_view = new ConsoleView(stateOf(model, m_terminals), actions, m_rings);
    if (m_rings)
        m_rings->setCardHost(m_view);

    const ConsoleColors colors = ConsoleColors::of(model.theme());
    ConsoleSidebarActions sidebarActions;
    sidebarActions.createProject = withModel([](ConsoleModel &m) { m.createProject(); });
    sidebarActions.addProjectFolder = withModel([](ConsoleModel &m) { m.addProjectFolder(); });
    sidebarActions.applyProject = withModel([](ConsoleModel &m) { m.applyProject(); });
    sidebarActions.removeProject =
        withModel([](ConsoleModel &m, const WorkspaceProject &project) { m.removeProject(project); });
    sidebarActions.startAgent = withModel([](ConsoleModel &m) { m.startAgent(); });
    m_sidebar = new ConsoleSidebar(&model.workspace(), &model.tools(), &model.toaster(), m_defaults,
                                   std::move(sidebarActions), colors);
    // An agent may already be starting, and the signal for that has then passed, so the value is
    // handed over once here. The same holds for the context, the active file and the editor state
    // below.
    m_sidebar->setStartingAgent(model.startingAgent());
    m_view->setSidebar(m_sidebar);
    // The files section is optional. Without it m_files is not created here, which is why the
    // later updates check the pointer first.
    if (m_setup.files) {
        m_setup.files->onReveal = [](const QString &path) { FileManager::reveal(path); };
        FilesSectionActions fileActions;
        fileActions.prepareContext = withModel([](ConsoleModel &m) { m.prepareContext(); });
        fileActions.refreshContext = withModel([](ConsoleModel &m) { m.refreshContext(); });
        fileActions.openFile = withModel([](ConsoleModel &m, const QString &path) { m.openFile(path); });
        // This callback has to return a value, which withModel's wrappers don't do, so it checks
        // the model itself. With the model gone, it reports no unsaved editors.
        fileActions.unsavedIn = [target](const QString &path) {
            return target ? target->unsavedEditors(path) : QStringList();
        };
        m_files = new FilesSection(*m_setup.files, std::move(fileActions),
                                   {.terminals = &m_terminals, .toaster = &model.toaster(), .questions = &m_dialogs},
                                   colors, {}, nullptr, m_clock);
        m_files->setContext(model.context(), model.preparingContext());
        m_files->setActiveFile(model.activeEditorID());
        m_sidebar->setFilesSection(m_files);
    }

    TerminalTabBar::Actions tabActions;
    tabActions.closeTerminal = withModel([](ConsoleModel &m, TerminalSession *session) { m.closeTerminal(session); });
    tabActions.showEditor = withModel([](ConsoleModel &m) { m.setEditorHidden(false); });
    m_tabBar = new TerminalTabBar(m_terminals, model.toaster(), std::move(tabActions), {}, m_clock);
    m_tabBar->setEditorState(model.editorHidden(), model.editors().size());
    m_view->setTerminalTabBar(m_tabBar);

    m_area = new TerminalArea(m_terminals, model.toaster());
    m_area->setCardMaker([this](TerminalSession *session, const ViewEnvironment &env) { return makeCard(session, env); });
    m_view->setTerminalArea(m_area);

    // A factory instead of a finished widget, so each panel is built from the state and colours at
    // the time of the call.
    m_view->setPanelFactory([this](ConsolePanel panel) { return makePanel(panel); });
    m_view->setToaster(&model.toaster());

    // Until this exists window() returns null, and a dialog falls back to the application's active
    // window.
    m_controller = std::make_unique<ConsoleWindowController>(
        model.theme(), m_view, [store = QPointer<TerminalStore>(&m_terminals)] {
            if (store)
                store->focusActive();
        },
        m_defaults, m_setup.compositorRuns);

    // Records each connection so that the destructor can cut them one by one.
    const auto follow = [this](auto *sender, auto signal, auto slot) {
        m_connections.push_back(connect(sender, signal, this, slot));
    };
    // All of these feed the same view state, so one slot computes the whole of it again instead of
    // patching a field for each signal.
    for (auto signal : {&ConsoleModel::sidebarVisibleChanged, &ConsoleModel::sidebarWidthChanged,
                        &ConsoleModel::panelChanged, &ConsoleModel::editorsChanged,
                        &ConsoleModel::activeEditorIDChanged, &ConsoleModel::editorHiddenChanged,
                        &ConsoleModel::gitCountChanged})
        follow(&model, signal, [this] { updateState(); });
    follow(&m_terminals, &TerminalSessionStore::layoutChanged, [this] { updateState(); });
    follow(&m_terminals, &TerminalSessionStore::projectChanged, [this] { updateState(); });
    follow(&model, &ConsoleModel::startingAgentChanged, [this] {
        if (m_sidebar)
            m_sidebar->setStartingAgent(m_model.startingAgent());
    });
    for (auto signal : {&ConsoleModel::contextChanged, &ConsoleModel::preparingContextChanged})
        follow(&model, signal, [this] {
            if (m_files)
                m_files->setContext(m_model.context(), m_model.preparingContext());
        });
    // The same signal also runs updateState above; this second link moves only the active file in
    // the files section.
    follow(&model, &ConsoleModel::activeEditorIDChanged, [this] {
        if (m_files)
            m_files->setActiveFile(m_model.activeEditorID());
    });
    for (auto signal : {&ConsoleTheme::valuesChanged, &ConsoleTheme::isDarkChanged})
        follow(&model.theme(), signal, [this] { updateColors(); });

    // Comes last, when the dialogs have a window to sit on and show() has a controller to call.
    model.setQuestions(&m_dialogs);
    model.bringForward = [this] { show(); };
}

ConsoleRootView::~ConsoleRootView()
{
    // QObject would cut these by itself, but only in its own destructor, after the members that
    // the slots use have been destroyed.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    // The model may outlive the window: it asks nobody and brings nothing forward then.
    m_model.setQuestions(nullptr);
    m_model.bringForward = [] {};
    // Done by hand so that the controller goes before the other members, whatever their order of
    // declaration. From here on window() returns null.
    m_controller.reset();
}

void ConsoleRootView::show()
{
    m_controller->show();
}

QWidget *ConsoleRootView::window() const
{
    return m_controller ? m_controller->window() : nullptr;
}

FilesSection *ConsoleRootView::filesSection() const
{
    return m_files;
}

ConsoleSidebar *ConsoleRootView::sidebar() const
{
    return m_sidebar;
}

TerminalTabBar *ConsoleRootView::tabBar() const
{
    return m_tabBar;
}

TerminalArea *ConsoleRootView::terminalArea() const
{
    return m_area;
}

UsageRings *ConsoleRootView::rings() const
{
    return m_rings;
}

PromptsPanel *ConsoleRootView::promptsPanel() const
{
    // Asks the view each time instead of keeping a pointer, since the open panel changes. Null
    // when another panel or none is open, so callers have to check.
    return m_view ? qobject_cast<PromptsPanel *>(m_view->panel()) : nullptr;
}

// Takes what it reads as arguments and touches no view, so the constructor can use it to create
// the view and updateState to refresh it.
ConsoleViewState ConsoleRootView::stateOf(const ConsoleModel &model, const TerminalStore &terminals)
{
    ConsoleViewState state;
    state.sidebarVisible = model.sidebarVisible();
    state.sidebarWidth = model.sidebarWidth();
    if (model.panel())
        state.panel = ConsoleRootViewParts::viewPanel(*model.panel());
    // Needs an open editor as well as the flag: when none is open, editorHidden being false still
    // shows nothing.
    state.editorShown = !model.editorHidden() && model.editor() != nullptr;
    state.viewMode = terminals.viewMode();
    state.gridLayout = terminals.gridLayout();
    state.gitCount = model.gitCount();
    return state;
}

void ConsoleRootView::updateState()
{
    if (m_view)
        m_view->setState(stateOf(m_model, m_terminals));
    // The tab bar's editor state is not part of ConsoleViewState, so it is brought up to date
    // separately.
    if (m_tabBar)
        m_tabBar->setEditorState(m_model.editorHidden(), m_model.editors().size());
}

void ConsoleRootView::updateColors()
{
    const ConsoleColors colors = ConsoleColors::of(m_model.theme());
    if (m_sidebar)
        m_sidebar->setColors(colors);
    if (m_files)
        m_files->setColors(colors);
    // Only an open prompts panel needs the new colours; one opened later reads the theme when
    // makePanel builds it.
    if (PromptsPanel *panel = promptsPanel())
        panel->setColors(colors);
}

QWidget *ConsoleRootView::makePanel(ConsolePanel panel)
{
    // The git and skills panels come from factories in the setup, and a setup without the factory
    // yields null. Only the prompts panel is built here.
    if (panel == ConsolePanel::git)
        return m_setup.gitPanel ? m_setup.gitPanel() : nullptr;
    if (panel == ConsolePanel::skills)
        return m_setup.skillsPanel ? m_setup.skillsPanel() : nullptr;
    const QPointer<ConsoleModel> model(&m_model);
    PromptsPanelActions actions;
    actions.paste = [this](const QString &text) { paste(text); };
    actions.focusActive = [store = QPointer<TerminalStore>(&m_terminals)] {
        if (store)
            store->focusActive();
    };
    actions.closePanel = [model] {
        // toggle would open the panel if it were closed, so it is called only while prompts is the
        // open one; another open panel is left alone.
        if (model && model->panel() == ConsoleModel::Panel::prompts)
            model->toggle(ConsoleModel::Panel::prompts);
    };
    actions.confirm = [this](const QString &message, const QString &detail, const QString &action) {
        return AlertDialog::confirm(message, detail, action, window());
    };
    return new PromptsPanel(&m_model.prompts(), &m_model.workspace(), m_defaults, std::move(actions),
                            ConsoleColors::of(m_model.theme()), {}, &m_clock);
}

QWidget *ConsoleRootView::makeCard(TerminalSession *session, const ViewEnvironment &env)
{
    if (!session)
        return nullptr;
    // toolFor may find no tool for what the session reports as missing; the null returned then
    // means that there is no card to show.
    const std::optional<AITool> tool = MissingToolCard::toolFor(session->missingTool());
    if (!tool)
        return nullptr;
    MissingToolCard::Actions actions;
    // The session is held weakly, as it can go before the card does. Dismissing only clears the
    // session's missing tool; it doesn't touch the card itself.
    actions.dismiss = [session = QPointer<TerminalSession>(session)] {
        if (session)
            session->setMissingTool(std::nullopt);
    };
    return new MissingToolCardView(MissingToolCard{*tool}, std::move(actions), env);
}

void ConsoleRootView::paste(const QString &text)
{
    // The target is looked up at the moment of pasting, not when the panel was made, so the text
    // goes to whichever terminal is active then. With none active it is dropped.
    TerminalSession *session = m_terminals.active();
    if (!session)
        return;
    // Nothing before the paste: it adds no Return, so nothing half-typed runs, and in an
    // agent's input box (or an editor) a Ctrl-U would erase or insert what the user has.
    session->port().paste(text);
}

#include "moc_ConsoleRootView.cpp"
