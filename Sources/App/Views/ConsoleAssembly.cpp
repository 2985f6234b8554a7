/*
 * Builds the console out of its theme, models and window, and joins them through callbacks, so
 * that the models ask, reveal and open things without knowing the window. The constructor does
 * nearly all of the wiring; followLocalModels() later adds the local engines' models, with every
 * change of their inputs ending in publishLocalModels(). For the quit, the two question methods
 * hand out callbacks that hold weak pointers, and stop() closes the terminals and waits for the
 * saves.
 */
#include "App/Views/ConsoleAssembly.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "Console/State/ConsoleAppearance.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Toaster.h"
#include "Console/Root/ConsoleCommandTable.h"
#include "Console/Editor/Views/EditorPane.h"
#include "Console/Editor/Views/EditorView.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/EditorTab.h"
#include "Console/Root/ProjectFileTree.h"
#include "Console/Root/ProjectGit.h"
#include "Console/Root/Views/ConsoleCommands.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Console/Views/ConsoleWindowController.h"
#include "Console/Views/ConsoleRootView.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Git/Views/GitPanel.h"
#include "Media/Views/Loader/MediaViewsModule.h"
#include "Features/Views/NotchFonts.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitOverlays.h"
#include "Notch/Views/NotchFleet.h"
#include "Model/UsageStore.h"
#include "Platform/AppInfo.h"
#include "Platform/Background.h"
#include "Platform/Gui/FileManager.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Settings/Preferences.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Views/SkillInstallDialog.h"
#include "Skills/Views/SkillsPanel.h"
#include "Support/Views/AlertDialog.h"
#include "Terminal/Views/TerminalStore.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>

// The order matters: the theme comes first because the model and the window's colours refer to it,
// the model before the window that shows it, and the menus last because they act on the model and
// the editor pane. References to the file tree, git and skills models are taken before their
// owners move into the setup; only the owning pointers move, so the references stay good.
ConsoleAssembly::ConsoleAssembly(Preferences &preferences, NotchFleet &fleet, AppearanceCenter &center,
                                 Workspace::Loaded workspace, UserDefaults &defaults, Async::Clock &clock,
                                 Window actions, QObject *parent)
    : QObject(parent)
    , m_theme(ConsoleThemeColors::makeDesktopTheme(center))
    , m_appearance(std::make_unique<ConsoleAppearance>(clock))
{
    // The theme hands its colours to the notch; the notch's own accent choice stays on top.
    m_theme->onChange = [&preferences, fleet = QPointer<NotchFleet>(&fleet)] {
        if (fleet)
            fleet->apply(preferences.accentColor());
    };
    // The theme was made before onChange was set, so the first colours are applied by hand here.
    fleet.apply(preferences.accentColor());
    // The theme takes what the save wrote: no second read of the file on this thread.
    m_appearance->onSaved = [theme = QPointer<ConsoleTheme>(m_theme.get()), appearance = m_appearance.get()] {
        // The raw appearance pointer is captured by a callback that the appearance itself holds,
        // so it is valid whenever the callback runs.
        if (theme)
            theme->show(appearance->stored());
    };

    auto terminals = std::make_unique<TerminalStore>(defaults, clock);
    // Kept before the pointer moves into the setup, as the model owns the store from then on.
    // stop() needs it to reach the sessions.
    m_terminals = terminals.get();
    ConsoleModel::Setup setup;
    setup.terminals = std::move(terminals);
    setup.workspace = std::make_unique<Workspace>(std::move(workspace), clock);
    auto files = std::make_unique<ProjectFileTree>(clock);
    FileTreeModel *tree = &files->model();
    setup.files = std::move(files);
    auto git = std::make_unique<ProjectGit>(clock, &defaults);
    GitModel &gitModel = git->model();
    setup.git = std::move(git);
    auto skills = std::make_unique<SkillsModel>(SkillsModel::Setup{.defaults = &defaults, .clock = &clock});
    SkillsModel &skillsModel = *skills;
    setup.skills = std::move(skills);
    setup.defaults = &defaults;
    setup.clock = &clock;
    // These callbacks take the address of m_model, not the model, which is only created further
    // down. They look it up at each question, and while there is none, also during its
    // destruction, the answer is cancel, so no unsaved text is dropped without the user's word.
    setup.makeEditor = [this, &clock](const QString &path, const QString &root, std::optional<int> line) {
        auto ask = [model = &m_model](const QString &name) {
            return *model ? (*model)->askSaveChanges(name) : Alerts::SaveChoice::cancel;
        };
        auto tab = std::make_shared<EditorTab>(path, root, line, clock, std::move(ask));
        tab->model().ask = [model = &m_model](const Alerts::Question &question) {
            return *model ? (*model)->ask(question) : question.cancelIndex();
        };
        return tab;
    };
    m_model = std::make_unique<ConsoleModel>(*m_theme, std::move(setup));
    // Agents with a switched-on usage account come first, and the first of them is chosen once.
    m_model->tools().attach(preferences);

    // A local model starts in a new terminal of the current project.
    m_model->tools().startLocal = [model = QPointer<ConsoleModel>(m_model.get())](const ShellEscape::Command &command) {
        if (!model)
            return;
        // A terminal that can't be created throws. The error ends here as a message in the console
        // window instead of leaving through the menu's callback.
        try {
            model->terminals().activate(model->terminals().create({.shellCommand = command}));
        } catch (const TerminalError &error) {
            model->toaster().show(error.message(), false);
        }
    };

    m_fleet = &fleet;
    m_rings = std::make_unique<NotchViewModel>(NotchFonts::metrics(), clock);
    // From here the fleet holds a reference to the rings, which the destructor takes back with
    // detach() before they are freed.
    fleet.attach(*m_rings);
    ConsoleRootView::Setup window;
    window.rings = m_rings.get();
    window.refreshProvider = std::move(actions.refreshProvider);
    window.cards = NotchCards::factory();
    // Copied, not moved like refreshProvider: the menus further down need the same action and take
    // it over there.
    window.openSettings = actions.openSettings;
    window.defaults = &defaults;
    window.clock = &clock;
    window.files = tree;
    // Called when a panel is wanted, so it checks that the git model still exists and gives no
    // widget otherwise.
    window.gitPanel = [this, model = QPointer<GitModel>(&gitModel)]() -> QWidget * {
        if (!model)
            return nullptr;
        auto *panel = new GitPanel(*model, ConsoleColors::of(*m_theme), GitLists::pieces());
        // Two signals can change the colours: new theme values and the switch between light and
        // dark. The panel is the connection's context, so the connections end with it and the
        // captured pointer can't dangle.
        for (auto signal : {&ConsoleTheme::valuesChanged, &ConsoleTheme::isDarkChanged})
            connect(m_theme.get(), signal, panel, [this, panel] { panel->setColors(ConsoleColors::of(*m_theme)); });
        return panel;
    };
    window.skillsPanel = [this, model = QPointer<SkillsModel>(&skillsModel)]() -> QWidget * {
        if (!model)
            return nullptr;
        auto *panel = new SkillsPanel(*model, ConsoleColors::of(*m_theme));
        for (auto signal : {&ConsoleTheme::valuesChanged, &ConsoleTheme::isDarkChanged})
            connect(m_theme.get(), signal, panel, [this, panel] { panel->setColors(ConsoleColors::of(*m_theme)); });
        return panel;
    };
    m_window = std::make_unique<ConsoleRootView>(*m_model, std::move(window));
    // Files chosen in the sidebar open in the editor pane's tabs, over the terminals; pictures,
    // documents, audio and video in the media viewer there.
    const EditorView::MediaViewerFactory mediaViewer = [](const EditorView::MediaRequest &request) -> QWidget * {
        return MediaViewsModule::viewer({request.path, request.kind, request.editAsText, request.env});
    };
    // Set before the menus are built, since they are given this pane as their editor widget.
    m_window->view()->setEditorPane(new EditorPane(
        *m_model, {.defaults = &defaults, .desktop = EditorDesktop::system(), .mediaViewer = mediaViewer}));

    // The git model asks and reveals through the window's dialogs and the desktop.
    const auto dialogParent = [window = QPointer<ConsoleRootView>(m_window.get())]() -> QWidget * {
        // Looked up at each dialog, not once: after the window is gone the dialog opens without a
        // parent.
        return window ? window->window() : nullptr;
    };
    gitModel.confirm = [dialogParent](const QString &message, const QString &detail, const QString &action) {
        return AlertDialog::confirm(message, detail, action, dialogParent());
    };
    // The text as typed: an empty answer is an answer (a stash without a message), not a cancel.
    gitModel.askText = [dialogParent](const Alerts::TextQuestion &question) -> std::optional<QString> {
        // exec() runs its own event loop and returns only when the dialog closes. Anything but
        // accepting it gives nullopt, which is how the git model tells a cancel from an empty
        // text.
        TextQuestionDialog dialog(question, dialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.field()->text();
    };
    gitModel.onReveal = [](const QString &path) { FileManager::reveal(path); };

    // The skills model copies, opens and asks through the desktop and the window's dialogs.
    skillsModel.copyText = [](const QString &text) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
        // Setting a clipboard text reports no failure, so the text is read back and compared: true
        // means that the clipboard really holds it.
        return clipboard->text() == text;
    };
    skillsModel.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    skillsModel.openFolder = [](const QString &folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    skillsModel.confirmInstall = [dialogParent](const SkillEntry &entry,
                                                const QList<SkillInstaller::InstallPlan> &plans) {
        return SkillInstallDialog::ask(entry, plans, dialogParent());
    };
    skillsModel.confirmCommand = [dialogParent](const SkillEntry &entry, const QString &line) {
        return SkillInstallDialog::askToRun(entry, line, dialogParent());
    };

    // The git dialogs lie over the whole window and follow the console's colours.
    auto *overlays = new GitOverlays(gitModel, ConsoleColors::of(*m_theme));
    m_window->view()->setOverlay(overlays);
    const auto recolor = [theme = m_theme.get(), overlays] { overlays->setColors(ConsoleColors::of(*theme)); };
    // The overlays are the context of both connections, so recolor never runs with a deleted
    // widget.
    connect(m_theme.get(), &ConsoleTheme::valuesChanged, overlays, recolor);
    connect(m_theme.get(), &ConsoleTheme::isDarkChanged, overlays, recolor);

    m_commands = std::make_unique<ConsoleCommandsTarget>();
    m_commands->setConsole(m_model.get());
    auto *bar = new QMenuBar;
    ConsoleCommandTable::Actions menuActions = ConsoleCommands::desktopActions([] {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(AppInfo::downloadPage)));
    });
    menuActions.openSettings = std::move(actions.openSettings);
    menuActions.quit = std::move(actions.quit);
    auto *commands = new ConsoleCommands(*bar, *m_commands, std::move(menuActions));
    commands->setEditorWidget(m_window->view()->editorPane());
    m_window->controller().window()->setMenuBar(bar);
}

ConsoleAssembly::~ConsoleAssembly()
{
    // The window goes before the model it shows, the model before the theme it was given.
    m_window.reset();
    // The commands hold a plain pointer to the model, so they go before it.
    m_commands.reset();
    // The fleet must let go of the rings while they still exist; they are freed with the other
    // members after this body. A fleet that is already gone needs no detaching.
    if (m_fleet)
        m_fleet->detach(*m_rings);
    m_model.reset();
}

// Each of the five inputs stores its new value, if it has one, and then publishes the whole list
// anew, so they may arrive in any order. The subscriptions live in m_subscriptions and last as
// long as this object. Every call adds to them, so one call per console is enough.
void ConsoleAssembly::followLocalModels(Preferences &preferences, UsageStore &store)
{
    m_localModelSwitches = &preferences;
    // A model switched off in the settings is not offered; switched on again, it is.
    const auto switched = [this](const QSet<QString> &) { publishLocalModels(); };
    m_subscriptions.push_back(preferences.disabledModels.subscribe(this, switched, Delivery::queued));
    m_subscriptions.push_back(preferences.connectedProviders.subscribe(this, switched, Delivery::queued));
    m_subscriptions.push_back(store.snapshots.subscribe(
        this,
        [this](const QList<ProviderSnapshot> &snapshots) {
            // The store holds one reading per engine; each loaded model is offered on its own.
            m_snapshots.clear();
            // One reading can unfold into several entries: an engine with two loaded models gives
            // two, each with an id that can be switched off by itself.
            for (const ProviderSnapshot &snapshot : snapshots)
                m_snapshots.append(snapshot.notchSnapshots());
            publishLocalModels();
        },
        Delivery::queued));
    m_subscriptions.push_back(preferences.ollamaEndpoint.subscribe(
        this,
        [this](const QString &endpoint) {
            m_ollamaEndpoint = endpoint;
            publishLocalModels();
        },
        Delivery::queued));
    // The lookup walks the search path and the home folder.
    Async::spawn(this, Log::console(), [this](Async::Guard guard) -> QCoro::Task<void> {
        auto find = [] { return LocalModelLaunch::lmsExecutable(); };
        std::optional<QString> lms = co_await Async::runInBackground(std::move(find));
        // This object may have been destroyed during the lookup, so no member is touched before
        // the guard is checked. Until the result is in, m_lms is empty and the launches are built
        // without it.
        if (!guard)
            co_return;
        m_lms = std::move(lms);
        publishLocalModels();
    });
}

void ConsoleAssembly::publishLocalModels()
{
    // Readings arrive every second while a model generates; the sidebar's agent button is
    // laid out again only when the models it offers change.
    QList<ProviderSnapshot> offered = m_snapshots;
    // Filters the copy and leaves m_snapshots whole, so a model that is switched on again comes
    // back at once, without waiting for the store's next reading.
    if (m_localModelSwitches)
        offered.removeIf([switches = m_localModelSwitches](const ProviderSnapshot &snapshot) {
            return !switches->isConnected(snapshot.id);
        });
    QList<LocalModelLaunch> launches = LocalModelLaunch::launches(offered, m_ollamaEndpoint, m_lms);
    // For example, a reading that changes only the figures of the same model builds an equal list,
    // and nothing is set; a second model being loaded makes the lists differ, and the sidebar is
    // told.
    if (launches != m_model->tools().localModels.value())
        m_model->tools().localModels.set(std::move(launches));
}

void ConsoleAssembly::show()
{
    m_window->show();
}

bool ConsoleAssembly::focusTerminal(qint64 pid)
{
    return m_model->focusTerminal(pid);
}

QuitSequence::Question ConsoleAssembly::agentsQuestion()
{
    // The quit sequence keeps the question and may ask it after the console is gone, hence the
    // weak pointer. Then the question no longer applies, and an ask already under way goes on with
    // the quit.
    const QPointer<ConsoleAssembly> self(this);
    return {.name = QStringLiteral("running agents"),
            .applies = [self] { return self && !self->m_model->runningAgents().isEmpty(); },
            .ask =
                [self](std::function<void()> then, std::function<void()> orElse) {
                    // Exactly one of the two is called, before this returns: `then` lets the quit
                    // go on, `orElse` ends it.
                    if (!self || self->m_model->confirmQuitWithAgents())
                        then();
                    else
                        orElse();
                },
            .askedBySystem = false};
}

QuitSequence::SaveQuestion ConsoleAssembly::saveQuestion()
{
    const QPointer<ConsoleAssembly> self(this);
    return {.hasModifiedEditors =
                [self] {
                    if (!self)
                        return false;
                    bool modified = false;
                    for (const std::shared_ptr<ConsoleEditor> &editor : self->m_model->editors()) {
                        // Every editor is refreshed, even once a modified one is found: the flag
                        // only ever turns true, and the loop has no early exit. With three editors
                        // of which the first is modified, the other two still bring their state up
                        // to date before closeUnsavedEditors() is used.
                        editor->refreshModified();
                        modified = modified || editor->isModified();
                    }
                    return modified;
                },
            .closeUnsavedEditors =
                [self](std::function<void()> then, std::function<void()> orElse) {
                    // With the console gone there are no editors left to close. The quit still
                    // waits for an answer, so `then` must be called rather than just returning.
                    if (!self) {
                        then();
                        return;
                    }
                    // Both continuations are handed to the model, which may need the user's
                    // answers first; nothing here calls them a second time.
                    self->m_model->closeUnsavedEditors(std::move(then), std::move(orElse));
                }};
}

// Needs the model, so it must run before the destructor. The store pointer may be null, which
// leaves no sessions to close, but the wait for the saves is made either way.
void ConsoleAssembly::stop()
{
    // close() takes each session out of the store's list: walk a copy.
    const QList<TerminalSession *> sessions = m_terminals ? m_terminals->sessions() : QList<TerminalSession *>();
    for (TerminalSession *session : sessions)
        m_terminals->close(session);
    // Comes last, so that the quit moves on to its next step only when the project list is
    // written.
    m_model->workspace().waitForSaves();
}

#include "moc_ConsoleAssembly.cpp"
