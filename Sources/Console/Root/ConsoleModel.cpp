/*
 * Builds the console's root object, which joins the workspace, terminals, agents, editor tabs and
 * optional panels by handing each the references and callbacks it needs. Changes in these parts
 * come back as signals and are republished, many as a specific signal followed by the general
 * changed(). The constructor restores stored settings, connects the parts and only then applies
 * the project, so that reports made during that step find their receivers. Setters write panel and
 * sidebar choices to the defaults, the width after a short rest, and the destructor cuts the
 * connections before the owned parts go.
 */
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/ConsoleModelParts.h"
#include "Terminal/TerminalDrops.h"

#include "Console/State/AITool.h"
#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/TerminalText.h"
#include "ConsoleKit/Toaster.h"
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

namespace ConsoleModelRoot {
namespace {

// Declines every question: the console has no window to ask in.
class NoQuestions final : public ConsoleQuestions
{
public:
    // Picks the question's own cancel button, so without a window nothing is agreed to on the
    // user's behalf.
    qsizetype ask(const Alerts::Question &question) override { return question.cancelIndex(); }
    std::optional<QString> chooseFolder(const Folder &) override { return std::nullopt; }
    std::optional<QString> askText(const Text &) override { return std::nullopt; }
};

} // namespace
} // namespace ConsoleModelRoot

// These texts are what the defaults store for the open panel; changing one makes a panel saved
// under the old text unreadable.
QString ConsoleModel::toRaw(Panel panel)
{
    switch (panel) {
    case Panel::skills:
        return QStringLiteral("skills");
    case Panel::git:
        return QStringLiteral("git");
    case Panel::prompts:
        return QStringLiteral("prompts");
    }
    return QString();
}

std::optional<ConsoleModel::Panel> ConsoleModel::panelFromRaw(const QString &raw)
{
    // Looks the text up through toRaw, so both directions share one set of names. A new panel has
    // to be added to this list as well, or its stored text reads as none.
    for (const Panel panel : {Panel::skills, Panel::git, Panel::prompts})
        if (toRaw(panel) == raw)
            return panel;
    return std::nullopt;
}

// Workspace and terminals are required, because the helpers built below take references to them.
// Tools, prompts and the detector are created when the setup brings none, while files, git and
// skills may stay null and are checked before each use here. The helpers get the questions as a
// function, so they follow whichever window is attached when they ask.
ConsoleModel::ConsoleModel(ConsoleTheme &theme, Setup setup, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
    , m_defaults(setup.defaults ? *setup.defaults : UserDefaults::standard())
    , m_clock(setup.clock ? *setup.clock : Async::Clock::system())
    , m_processes(setup.processes ? *setup.processes : ProcessInfo::system())
    , m_workspace(std::move(setup.workspace))
    , m_terminals(std::move(setup.terminals))
    , m_tools(setup.tools ? std::move(setup.tools) : std::make_unique<AITools>())
    , m_prompts(setup.prompts ? std::move(setup.prompts) : std::make_unique<SavedPrompts>(std::nullopt, m_clock))
    , m_files(std::move(setup.files))
    , m_git(std::move(setup.git))
    , m_skills(std::move(setup.skills))
    , m_toaster(std::make_unique<Toaster>(m_clock))
    , m_commandEnds(m_clock)
    , m_detector(setup.detector ? std::move(setup.detector) : std::make_unique<AIToolDetector>(m_clock))
    , m_agents(std::make_unique<ConsoleAgents>(ConsoleAgents::Parts{
          .workspace = *m_workspace,
          .terminals = *m_terminals,
          .tools = *m_tools,
          .toaster = *m_toaster,
          .clock = m_clock,
          .processes = m_processes,
          .questions = [this]() -> ConsoleQuestions & { return *questions(); },
          .applyProject = [this] { applyProject(); },
          .bringForward = [this] { bringForward(); },
      }))
    , m_contextPreparation(std::make_unique<ConsoleContextPreparation>(ConsoleContextPreparation::Parts{
          .workspace = *m_workspace,
          .tools = *m_tools,
          .terminals = *m_terminals,
          .toaster = *m_toaster,
          .clock = m_clock,
          .agentTerminal = [this](const QString &tool) { return m_agents->terminalOf(tool); },
      }))
    , m_editorTabs(std::make_unique<ConsoleEditorTabs>(ConsoleEditorTabs::Parts{
          .workspace = *m_workspace,
          .terminals = *m_terminals,
          .toaster = *m_toaster,
          .makeEditor = std::move(setup.makeEditor),
          .ask = [this](const Alerts::Question &question) { return questions()->ask(question); },
          .askText =
              [this](const Alerts::TextQuestion &question) {
                  // The tab's question and the one ConsoleQuestions takes are separate types, so
                  // the fields are carried over by name; a field added to both must be added here
                  // too.
                  return questions()->askText({.message = question.message,
                                               .detail = question.detail,
                                               .action = question.action,
                                               .initial = question.initial,
                                               .placeholder = question.placeholder});
              },
          .saved = [this] { markFilesChanged(); },
      }))
    , m_projects(std::make_unique<ConsoleProjects>(ConsoleProjects::Parts{
          .workspace = *m_workspace,
          .terminals = *m_terminals,
          .prompts = *m_prompts,
          .defaults = m_defaults,
          .toaster = *m_toaster,
          .files = m_files.get(),
          .git = m_git.get(),
          .questions = [this]() -> ConsoleQuestions & { return *questions(); },
          .refreshContext = [this] { refreshContext(); },
          .runsSomething = [this](const TerminalSession &session) { return m_agents->runsSomething(session); },
      }))
{
    Q_ASSERT(m_workspace && m_terminals);

    // Read as stored; nothing is written back here.
    if (const std::optional<QString> raw = m_defaults.string(ConsoleModelKeys::panel))
        m_panel = panelFromRaw(*raw);
    m_sidebarVisible = m_defaults.boolValue(ConsoleModelKeys::sidebarVisible).value_or(true);
    // A NaN would pass through std::clamp unchanged, since its comparisons are false, so a width
    // that is not finite is dropped first and the member keeps its initial value. A finite one
    // outside the limits is pulled to the nearer limit.
    if (const std::optional<double> width = m_defaults.doubleValue(ConsoleModelKeys::sidebarWidth);
        width && std::isfinite(*width))
        m_sidebarWidth = std::clamp(*width, minimumSidebarWidth, maximumSidebarWidth);

    // The default pruning runs on a pool thread, so construction does not wait for it, and its
    // lambda captures nothing of the model. One given by the setup runs right here instead.
    if (setup.pruneDrops)
        setup.pruneDrops();
    else
        QThreadPool::globalInstance()->start([] { DroppedFiles::pruneOldDrops(); });

    const QPointer<ConsoleModel> self(this);
    // Queued, so the terminals are updated from the event loop after the theme has finished
    // announcing its change, with the values the theme holds by then.
    m_connections.push_back(connect(
        &m_theme, &ConsoleTheme::valuesChanged, this,
        [self] {
            if (self)
                self->m_terminals->setTheme(self->m_theme.terminal());
        },
        Qt::QueuedConnection));
    // The signal reports later changes only, so the current theme is handed over once by hand.
    m_terminals->setTheme(m_theme.terminal());

    // Makes a slot that emits the given signal and then changed(), so a listener to changed()
    // alone misses none of the values wired through it.
    const auto publish = [this](void (ConsoleModel::*signal)()) {
        return [this, signal] {
            emit(this->*signal)();
            emit changed();
        };
    };
    m_connections.push_back(
        connect(m_agents.get(), &ConsoleAgents::startingChanged, this, publish(&ConsoleModel::startingAgentChanged)));
    ConsoleEditorTabs *tabs = m_editorTabs.get();
    m_connections.push_back(
        connect(tabs, &ConsoleEditorTabs::editorsChanged, this, publish(&ConsoleModel::editorsChanged)));
    m_connections.push_back(
        connect(tabs, &ConsoleEditorTabs::activeIDChanged, this, publish(&ConsoleModel::activeEditorIDChanged)));
    m_connections.push_back(
        connect(tabs, &ConsoleEditorTabs::hiddenChanged, this, publish(&ConsoleModel::editorHiddenChanged)));
    ConsoleContextPreparation *context = m_contextPreparation.get();
    m_connections.push_back(
        connect(context, &ConsoleContextPreparation::contextChanged, this, publish(&ConsoleModel::contextChanged)));
    m_connections.push_back(connect(context, &ConsoleContextPreparation::preparingChanged, this,
                                    publish(&ConsoleModel::preparingContextChanged)));
    // These have no signal of their own on the model and go straight to changed().
    for (auto signal : {&Workspace::projectsChanged, &Workspace::currentProjectChanged})
        m_connections.push_back(connect(m_workspace.get(), signal, this, &ConsoleModel::changed));
    for (auto signal : {&TerminalSessionStore::sessionsChanged, &TerminalSessionStore::projectChanged,
                        &TerminalSessionStore::activeChanged, &TerminalSessionStore::layoutChanged})
        m_connections.push_back(connect(m_terminals.get(), signal, this, &ConsoleModel::changed));
    // The subscriptions are kept so that the destructor can end them before the parts are
    // destroyed.
    m_subscriptions.push_back(m_tools->active.subscribe(this, [self](const AITool &) {
        if (self)
            emit self->changed();
    }));
    m_subscriptions.push_back(m_tools->ordered.subscribe(this, [self](const QList<AITool> &) {
        if (self)
            emit self->changed();
    }));

    wireTerminals();
    wirePanels();

    if (m_files) {
        m_files->onError = [self](const QString &error) {
            if (self)
                self->toastFailure(error);
        };
        m_files->onFilesChanged = [self] {
            if (self)
                self->markFilesChanged();
        };
        m_files->onRenamed = [self](const QString &from, const QString &to) {
            if (self)
                self->moveEditors(from, to);
        };
    }

    m_detector->shells = [self] { return self ? self->shells() : QHash<QString, qint64>(); };
    m_detector->onDetect = [self](const QHash<QString, std::optional<QString>> &detections) {
        if (self)
            self->applyDetections(detections);
    };
    // Started after both callbacks are set, so even a first pass made at once can ask for the
    // shells and deliver its result.
    m_detector->start();

    // Session focusing reaches focusTerminal() for processes under this application: the
    // application wires it to the session-focus hooks' console hook.

    if (const std::optional<QString> last = m_defaults.string(ConsoleModelKeys::lastProject)) {
        // The stored path is opened only while the workspace still lists it; a project removed
        // since then is passed over.
        for (const WorkspaceProject &project : m_workspace->projects()) {
            if (project.path == *last) {
                m_workspace->open(*last);
                break;
            }
        }
    }
    // Comes after the tree and git callbacks are set, so an error or a count reported during the
    // switch reaches the model.
    applyProject();
    // The stored panel went into m_panel directly, without toggle(), so git has to be told here
    // whether it shows.
    if (m_git)
        m_git->setVisible(m_panel == Panel::git);
}

ConsoleModel::~ConsoleModel()
{
    // A pending timer means the last width is not written yet, so it is saved now instead of being
    // lost.
    if (m_sidebarWidthSave)
        saveSidebarWidth();
    // The owned models go one by one; none may call back into what has gone already.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_subscriptions.clear();
    m_detector.reset();
    // The checks in the earlier callbacks would not help here: a QPointer turns null only in
    // ~QObject, after the members of this class are gone. They are replaced by functions that do
    // nothing, because calling an empty std::function throws.
    m_terminals->onInput = [](TerminalSession *, QByteArrayView) {};
    m_terminals->onOutput = [](TerminalSession *, const QByteArray &) {};
    m_terminals->onClose = [](TerminalSession *) {};
    m_terminals->onOpenFile = [](const QString &, std::optional<int>, std::optional<int>) {};
}

void ConsoleModel::markFilesChanged()
{
    // Saves from a tab, operations of the file tree and commands that ended in a terminal all
    // arrive here; without a git model there is nothing to mark.
    if (m_git)
        m_git->markChangesStale();
}

ConsoleQuestions *ConsoleModel::questions() const
{
    static ConsoleModelRoot::NoQuestions none;
    return m_questions ? m_questions : &none;
}

void ConsoleModel::wireTerminals()
{
    const QPointer<ConsoleModel> self(this);
    m_terminals->onInput = [self](TerminalSession *session, QByteArrayView bytes) {
        if (self && session) {
            // The same bytes go to two listeners: the agents follow what is typed into the
            // session, and m_commandEnds uses them with the output below to report when a command
            // has ended.
            self->m_agents->typedInto(session, bytes);
            self->m_commandEnds.sent(session, bytes);
        }
    };
    m_terminals->onOutput = [self](TerminalSession *session, const QByteArray &bytes) {
        // A static call that needs only the session, so it is made even when the model is gone.
        if (session)
            ConsoleAgents::scanOutput(*session, bytes);
        if (self && session)
            self->m_commandEnds.wrote(session);
    };
    m_terminals->onClose = [self](TerminalSession *session) {
        if (self && session) {
            // Both keep notes under the session's id, which have to go along with the session.
            self->m_agents->forgetTyped(session->id());
            self->m_commandEnds.forget(session->id());
        }
    };
    // A command that ended in any terminal (its shell may have gone to this project from
    // anywhere) may have changed the project's files, where no watch may see them.
    m_commandEnds.onEnded = [self](TerminalSession *) {
        if (self)
            self->markFilesChanged();
    };
    // The third value is dropped, as openFile is given only the path and the line.
    m_terminals->onOpenFile = [self](const QString &path, std::optional<int> line, std::optional<int>) {
        if (self)
            self->openFile(path, line);
    };
    // Files, image data, image links and text dropped on a terminal become text to type; the
    // resolution holds no state of the model.
    m_terminals->resolveDrop = [](std::shared_ptr<const QMimeData> data, ShellEscape::Shell shell) {
        return TerminalDrops::resolve(std::move(data), shell);
    };
}

void ConsoleModel::wirePanels()
{
    const QPointer<ConsoleModel> self(this);
    if (m_skills) {
        // Goes through toggle(), so the stored panel, git's visibility and the focus follow. It
        // closes the panel only while that panel is the one shown; called at another time it would
        // open it.
        m_skills->close = [self] {
            if (self)
                self->toggle(Panel::skills);
        };
        m_skills->runInNewTerminal = [self](const QString &command) -> QCoro::Task<void> {
            // Throws instead of returning, so whoever awaits the task does not take the command
            // for started.
            if (!self)
                throw TerminalError(L10n::t("Terminal could not be created", L10n::locale()));
            co_await self->runInNewTerminal(command);
        };
    }
    if (m_git) {
        m_git->close = [self] {
            if (self)
                self->toggle(Panel::git);
        };
        m_git->onCount = [self](int count) {
            if (self)
                self->setGitCount(count);
        };
        m_git->openInEditor = [self](const QString &path) {
            if (self)
                self->openFile(path);
        };
    }
}

void ConsoleModel::toggle(Panel panel)
{
    // One panel shows at a time: with git open, toggling skills switches to skills, and toggling
    // git closes it and leaves none.
    setPanel(m_panel == panel ? std::nullopt : std::optional(panel));
    // Told on every toggle, since opening another panel also hides git.
    if (m_git)
        m_git->setVisible(m_panel == Panel::git);
    // The focus returns to the terminal only when no panel is left; a switch between panels leaves
    // it alone.
    if (!m_panel)
        m_terminals->focusActive();
}

void ConsoleModel::setPanel(std::optional<Panel> panel)
{
    // Written before the comparison, because the stored text can differ from m_panel: one that
    // named no known panel was read as none, and setting none now removes it.
    if (panel)
        m_defaults.set(ConsoleModelKeys::panel, toRaw(*panel));
    else
        m_defaults.remove(ConsoleModelKeys::panel);
    if (m_panel == panel)
        return;
    m_panel = panel;
    emit panelChanged();
    emit changed();
}

void ConsoleModel::setSidebarVisible(bool visible)
{
    // Stored even when nothing changes, so the choice becomes explicit where a missing value was
    // read as visible.
    m_defaults.set(ConsoleModelKeys::sidebarVisible, visible);
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    emit sidebarVisibleChanged();
    emit changed();
}

void ConsoleModel::setSidebarWidth(double width)
{
    // A NaN never equals itself, so it would pass the comparison below each time and end up in the
    // defaults.
    if (!std::isfinite(width))
        return;
    // A drag sets the width many times a second; the file is written once it rests.
    m_sidebarWidthSave = m_clock.schedule(std::chrono::milliseconds(300), [this] { saveSidebarWidth(); });
    // The save is scheduled anew even for an unchanged width, and it reads m_sidebarWidth when it
    // fires. Widths of 240, 250 and 260 set 100 ms apart thus lead to one write of 260, 300 ms
    // after the last.
    if (m_sidebarWidth == width)
        return;
    m_sidebarWidth = width;
    emit sidebarWidthChanged();
    emit changed();
}

void ConsoleModel::saveSidebarWidth()
{
    // Stopped, not let go: a save before the timer fires (the model going) must not leave it
    // armed with this model.
    m_sidebarWidthSave.reset();
    m_defaults.set(ConsoleModelKeys::sidebarWidth, m_sidebarWidth);
}

void ConsoleModel::setGitCount(int count)
{
    // A reload that ends in the same count emits nothing, so listeners are not woken for it.
    if (m_gitCount == count)
        return;
    m_gitCount = count;
    emit gitCountChanged();
    emit changed();
}

// What the helper finds comes back through its own signals, which the constructor republishes as
// contextChanged and preparingContextChanged.
void ConsoleModel::refreshContext()
{
    m_contextPreparation->refresh();
}

void ConsoleModel::prepareContext()
{
    m_contextPreparation->prepare();
}

void ConsoleModel::toastFailure(const QString &text)
{
    m_toaster->show(text, false);
}


qsizetype ConsoleModel::ask(const Alerts::Question &question)
{
    // With no window attached this returns the question's cancel index at once, so callers need no
    // separate check for a missing window.
    return questions()->ask(question);
}

#include "moc_ConsoleModel.cpp"
