#include "Console/Root/ConsoleModel.h"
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

namespace ConsoleModelKeys {
const QString panel = QStringLiteral("quib.panel");
const QString sidebarVisible = QStringLiteral("quib.sidebar.visible");
const QString sidebarWidth = QStringLiteral("quib.sidebar.width");
const QString lastProject = QStringLiteral("quib.lastProject");
} // namespace ConsoleModelKeys

namespace ConsoleModelRules {
namespace {

// Declines every question: the console has no window to ask in.
class NoQuestions final : public ConsoleQuestions
{
public:
    qsizetype ask(const Alerts::Question &question) override { return question.cancelIndex(); }
    std::optional<QString> chooseFolder(const Folder &) override { return std::nullopt; }
    std::optional<QString> askText(const Text &) override { return std::nullopt; }
};

qsizetype wrapped(qsizetype index, qsizetype offset, qsizetype count)
{
    return ((index + offset) % count + count) % count;
}

// White space, but not line breaks, off both ends.
QString trimmedOfSpaces(const QString &text)
{
    auto isSpace = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != u'\v' && c != u'\f' &&
                                        c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x85); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text.at(start)))
        ++start;
    while (end > start && isSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace
} // namespace ConsoleModelRules

using namespace ConsoleModelRules;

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
    for (const Panel panel : {Panel::skills, Panel::git, Panel::prompts})
        if (toRaw(panel) == raw)
            return panel;
    return std::nullopt;
}

ConsoleModel::ConsoleModel(ConsoleTheme &theme, Setup setup, QObject *parent)
    : QObject(parent)
    , m_theme(theme)
    , m_defaults(setup.defaults ? *setup.defaults : UserDefaults::standard())
    , m_clock(setup.clock ? *setup.clock : Async::Clock::system())
    , m_processes(setup.processes ? *setup.processes : ProcessInfo::system())
    , m_makeEditor(std::move(setup.makeEditor))
    , m_workspace(std::move(setup.workspace))
    , m_terminals(std::move(setup.terminals))
    , m_tools(setup.tools ? std::move(setup.tools) : std::make_unique<AITools>())
    , m_prompts(setup.prompts ? std::move(setup.prompts) : std::make_unique<SavedPrompts>(std::nullopt, m_clock))
    , m_files(std::move(setup.files))
    , m_git(std::move(setup.git))
    , m_skills(std::move(setup.skills))
    , m_toaster(std::make_unique<Toaster>(m_clock))
    , m_detector(setup.detector ? std::move(setup.detector) : std::make_unique<AIToolDetector>(m_clock))
{
    Q_ASSERT(m_workspace && m_terminals);

    // Read as stored; nothing is written back here.
    if (const std::optional<QString> raw = m_defaults.string(ConsoleModelKeys::panel))
        m_panel = panelFromRaw(*raw);
    m_sidebarVisible = m_defaults.boolValue(ConsoleModelKeys::sidebarVisible).value_or(true);
    if (const std::optional<double> width = m_defaults.doubleValue(ConsoleModelKeys::sidebarWidth);
        width && std::isfinite(*width))
        m_sidebarWidth = std::clamp(*width, minimumSidebarWidth, maximumSidebarWidth);

    if (setup.pruneDrops)
        setup.pruneDrops();
    else
        QThreadPool::globalInstance()->start([] { DroppedFiles::pruneOldDrops(); });

    const QPointer<ConsoleModel> self(this);
    m_connections.push_back(connect(
        &m_theme, &ConsoleTheme::valuesChanged, this,
        [self] {
            if (self)
                self->m_terminals->setTheme(self->m_theme.terminal());
        },
        Qt::QueuedConnection));
    m_terminals->setTheme(m_theme.terminal());

    for (auto signal : {&Workspace::projectsChanged, &Workspace::currentProjectChanged})
        m_connections.push_back(connect(m_workspace.get(), signal, this, &ConsoleModel::changed));
    for (auto signal : {&TerminalSessionStore::sessionsChanged, &TerminalSessionStore::projectChanged,
                        &TerminalSessionStore::activeChanged, &TerminalSessionStore::layoutChanged})
        m_connections.push_back(connect(m_terminals.get(), signal, this, &ConsoleModel::changed));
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
    m_detector->start();

    // Session focusing reaches focusTerminal() for processes under this application: the
    // application wires it to the session-focus hooks' console hook.

    if (const std::optional<QString> last = m_defaults.string(ConsoleModelKeys::lastProject)) {
        for (const WorkspaceProject &project : m_workspace->projects()) {
            if (project.path == *last) {
                m_workspace->open(*last);
                break;
            }
        }
    }
    applyProject();
    if (m_git)
        m_git->setVisible(m_panel == Panel::git);
}

ConsoleModel::~ConsoleModel()
{
    if (m_sidebarWidthSave)
        saveSidebarWidth();
    // The owned models go one by one; none may call back into what has gone already.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_subscriptions.clear();
    m_detector.reset();
    m_terminals->onInput = [](TerminalSession *, QByteArrayView) {};
    m_terminals->onOutput = [](TerminalSession *, const QByteArray &) {};
    m_terminals->onClose = [](TerminalSession *) {};
    m_terminals->onOpenFile = [](const QString &, std::optional<int>, std::optional<int>) {};
}

ConsoleQuestions *ConsoleModel::questions() const
{
    static NoQuestions none;
    return m_questions ? m_questions : &none;
}

void ConsoleModel::wireTerminals()
{
    const QPointer<ConsoleModel> self(this);
    m_terminals->onInput = [self](TerminalSession *session, QByteArrayView bytes) {
        if (self && session)
            self->typedInto(session, bytes);
    };
    m_terminals->onOutput = [](TerminalSession *session, const QByteArray &bytes) {
        if (session)
            scanOutput(*session, bytes);
    };
    m_terminals->onClose = [self](TerminalSession *session) {
        if (self && session)
            self->m_typed.forget(session->id());
    };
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
        m_skills->close = [self] {
            if (self)
                self->toggle(Panel::skills);
        };
        m_skills->runInNewTerminal = [self](const QString &command) -> QCoro::Task<void> {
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

QCoro::Task<void> ConsoleModel::runInNewTerminal(QString command)
{
    try {
        m_terminals->create({.command = command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
        throw TerminalError(L10n::t("Terminal could not be created", L10n::locale()));
    }
    co_return;
}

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

void ConsoleModel::refreshContext()
{
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project) {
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
    if (!guard || m_workspace->currentProject() != project)
        co_return false;
    setContext(std::move(status));
    co_return true;
}

void ConsoleModel::toggle(Panel panel)
{
    setPanel(m_panel == panel ? std::nullopt : std::optional(panel));
    if (m_git)
        m_git->setVisible(m_panel == Panel::git);
    if (!m_panel)
        m_terminals->focusActive();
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
    const QString name = trimmedOfSpaces(*answer);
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
        Alerts::confirmQuestion(L10n::t("Remove %1 from the list?", locale, {quoted(project.name)}),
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
    const QString path = projects.at(wrapped(index, offset, projects.size())).path;
    m_workspace->open(path);
    applyProject();
}

void ConsoleModel::setPanel(std::optional<Panel> panel)
{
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
    m_defaults.set(ConsoleModelKeys::sidebarVisible, visible);
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    emit sidebarVisibleChanged();
    emit changed();
}

void ConsoleModel::setSidebarWidth(double width)
{
    if (!std::isfinite(width))
        return;
    // A drag sets the width many times a second; the file is written once it rests.
    m_sidebarWidthSave = m_clock.schedule(std::chrono::milliseconds(300), [this] { saveSidebarWidth(); });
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

void ConsoleModel::setActiveEditorID(const std::optional<QString> &id)
{
    if (m_activeEditorID == id)
        return;
    m_activeEditorID = id;
    emit activeEditorIDChanged();
    emit changed();
}

void ConsoleModel::setEditorHidden(bool hidden)
{
    if (m_editorHidden == hidden)
        return;
    m_editorHidden = hidden;
    emit editorHiddenChanged();
    emit changed();
}

void ConsoleModel::setGitCount(int count)
{
    if (m_gitCount == count)
        return;
    m_gitCount = count;
    emit gitCountChanged();
    emit changed();
}

void ConsoleModel::setContext(std::optional<ProjectContext::Status> context)
{
    if (m_context == context)
        return;
    m_context = std::move(context);
    emit contextChanged();
    emit changed();
}

void ConsoleModel::setPreparingContext(std::optional<QString> text)
{
    if (m_preparingContext == text)
        return;
    m_preparingContext = std::move(text);
    emit preparingContextChanged();
    emit changed();
}

void ConsoleModel::setStartingAgent(bool starting)
{
    if (m_startingAgent == starting)
        return;
    m_startingAgent = starting;
    emit startingAgentChanged();
    emit changed();
}

void ConsoleModel::toastFailure(const QString &text)
{
    m_toaster->show(text, false);
}

// Agents in terminals.

TerminalSession *ConsoleModel::startAgent()
{
    if (m_startingAgent)
        return nullptr;
    setStartingAgent(true);
    const AITool tool = m_tools->active.value();
    TerminalSession *session = nullptr;
    try {
        session = m_terminals->create({.aiTool = tool.id, .command = tool.command});
    } catch (const TerminalError &error) {
        toastFailure(error.message());
    }
    setStartingAgent(false);
    return session;
}

TerminalSession *ConsoleModel::agentTerminal(const QString &tool) const
{
    auto runs = [&tool](const TerminalSession *session) {
        return session && session->aiTool() == tool && session->aiToolRunning();
    };
    if (TerminalSession *active = m_terminals->active(); runs(active))
        return active;
    for (TerminalSession *session : m_terminals->visible())
        if (runs(session))
            return session;
    return nullptr;
}

void ConsoleModel::runToolCommand(const QString &command)
{
    const AITool tool = m_tools->active.value();
    TerminalSession *session = agentTerminal(tool.id);
    if (!session) {
        toastFailure(L10n::t("%1 is not running in this project. Start it first.", L10n::locale(), {tool.name}));
        return;
    }
    m_terminals->activate(session);
    session->port().sendText(u'\x15' + command + u'\r');
}

void ConsoleModel::typedInto(TerminalSession *session, QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    for (const QString &line : m_typed.feed(text, session->id())) {
        session->setMissingTool(std::nullopt);
        if (const std::optional<QString> tool = AITool::matchCommand(line)) {
            session->setAiTool(*tool);
            session->setAiToolRunning(false);
            session->aiToolSetAt = m_clock.now();
        }
    }
}

void ConsoleModel::scanOutput(TerminalSession &session, const QByteArray &bytes)
{
    if (session.aiToolRunning()) {
        session.pendingOutput.clear();
        return;
    }
    QStringList lines = (session.pendingOutput + QString::fromUtf8(bytes)).split(u'\n');
    session.pendingOutput = lines.takeLast().right(pendingOutputLimit);
    for (const QString &raw : std::as_const(lines)) {
        const QString line = TerminalText::stripEscapes(raw).trimmed();
        for (const QRegularExpression &pattern : AITool::missingPatterns()) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (!match.hasMatch())
                continue;
            const auto found = AITool::commandMap().constFind(match.captured(1));
            if (found != AITool::commandMap().constEnd())
                session.setMissingTool(*found);
            break;
        }
    }
}

QHash<QString, qint64> ConsoleModel::shells() const
{
    QHash<QString, qint64> shells;
    for (const TerminalSession *session : m_terminals->sessions()) {
        const TerminalPort &port = session->port();
        if (port.isProcessRunning() && port.processId() > 0)
            shells.insert(session->id(), port.processId());
    }
    return shells;
}

void ConsoleModel::applyDetections(const QHash<QString, std::optional<QString>> &detections)
{
    const QDateTime now = m_clock.now();
    for (TerminalSession *session : m_terminals->sessions()) {
        const auto entry = detections.constFind(session->id());
        if (entry == detections.constEnd())
            continue;
        if (*entry) {
            session->setAiTool(**entry);
            session->setAiToolRunning(true);
            session->setMissingTool(std::nullopt);
            session->aiToolSetAt.reset();
            continue;
        }
        if (session->aiToolSetAt && session->aiToolSetAt->msecsTo(now) < claimGrace.count())
            continue;
        if (session->aiTool() || session->aiToolRunning()) {
            session->setAiTool(std::nullopt);
            session->setAiToolRunning(false);
        }
    }
}

bool ConsoleModel::focusTerminal(qint64 pid)
{
    if (pid < 2)
        return false;
    const QList<qint64> chain = m_processes.ancestry(pid).mid(0, focusAncestryLimit);
    const QSet<qint64> ancestry(chain.begin(), chain.end());
    TerminalSession *target = nullptr;
    for (TerminalSession *session : m_terminals->sessions()) {
        const TerminalPort &port = session->port();
        const qint64 shell = port.isProcessRunning() ? port.processId() : 0;
        if (shell > 0 && ancestry.contains(shell)) {
            target = session;
            break;
        }
    }
    if (!target)
        return false;
    const QPointer<TerminalSession> kept(target);
    if (target->project() && target->project() != m_workspace->currentProject()) {
        m_workspace->open(*target->project());
        applyProject();
    }
    if (!kept)
        return false;
    m_terminals->activate(kept);
    bringForward();
    return true;
}

void ConsoleModel::closeTerminal(TerminalSession *session)
{
    if (!session)
        return;
    // A program in front of the shell (an editor with unsaved work, say) would be hung up with
    // it: ask first, as desktop terminals do.
    const bool agent = session->aiToolRunning();
    if (agent || session->port().runsForegroundJob()) {
        const auto locale = L10n::locale();
        const QPointer<TerminalSession> kept(session);
        const Alerts::Question question = Alerts::confirmQuestion(
            L10n::t("Close %1?", locale, {quoted(session->name())}),
            agent ? L10n::t("An agent is still running in it and will be stopped.", locale)
                  : L10n::t("A program is still running in it and will be stopped.", locale),
            L10n::t("Close", locale));
        if (!Alerts::confirmAnswer(questions()->ask(question)) || !kept)
            return;
    }
    m_terminals->close(session);
}

QStringList ConsoleModel::runningAgents() const
{
    const auto locale = L10n::locale();
    QStringList agents;
    for (const TerminalSession *session : m_terminals->sessions()) {
        if (!session->aiToolRunning())
            continue;
        const std::optional<AITool> tool = session->aiTool() ? AITool::find(*session->aiTool()) : std::nullopt;
        const QString name = tool ? tool->name : L10n::t("An agent", locale);
        agents << L10n::t("%1 in %2", locale, {name, quoted(session->name())});
    }
    return agents;
}

bool ConsoleModel::confirmQuitWithAgents()
{
    const QStringList agents = runningAgents();
    if (agents.isEmpty())
        return true;
    const auto locale = L10n::locale();
    const QString detail = agents.size() == 1
        ? L10n::t("%1 is still running and will be stopped.", locale, {agents.first()})
        : L10n::t("These agents are still running and will be stopped: %1.", locale, {agents.join(QStringLiteral(", "))});
    return Alerts::confirmAnswer(questions()->ask(
        Alerts::confirmQuestion(L10n::t("Quit Quibcrest while agents are running?", locale), detail, L10n::t("Quit", locale))));
}

// Editor tabs.

std::shared_ptr<ConsoleEditor> ConsoleModel::editor() const
{
    if (!m_activeEditorID)
        return nullptr;
    for (const std::shared_ptr<ConsoleEditor> &editor : m_editors)
        if (editor->path() == *m_activeEditorID)
            return editor;
    return nullptr;
}

void ConsoleModel::openFile(const QString &path, std::optional<int> line)
{
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project)
        return;
    const QString root = *project;
    const QString file = QDir::cleanPath(path.startsWith(u'/') ? path : root + u'/' + path);
    if (!Git::isContent(file, root)) {
        toastFailure(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()));
        return;
    }
    setEditorHidden(false);

    const QString wanted = Git::resolved(file);
    for (const std::shared_ptr<ConsoleEditor> &open : std::as_const(m_editors)) {
        if (Git::resolved(open->path()) != wanted)
            continue;
        if (m_activeEditorID == open->path()) {
            if (line)
                open->goTo(*line);
        } else {
            if (line)
                open->setLine(line);
            setActiveEditorID(open->path());
        }
        return;
    }

    if (!m_makeEditor) {
        qCInfo(Log::console, "no editor to open a file in");
        return;
    }
    const std::shared_ptr<ConsoleEditor> editor = m_makeEditor(file, root, line);
    if (!editor)
        return;
    const QPointer<ConsoleModel> self(this);
    const std::weak_ptr<ConsoleEditor> weak = editor;
    editor->onClose = [self, weak] {
        if (const auto editor = weak.lock(); self && editor)
            self->remove(editor);
    };
    editor->onSwitch = [self](int offset) {
        if (self)
            self->activateAdjacentEditor(offset);
    };
    editor->onHide = [self] {
        if (!self)
            return;
        self->setEditorHidden(true);
        self->m_terminals->focusActive();
    };
    editor->onActivate = [self, weak] {
        if (const auto editor = weak.lock(); self && editor) {
            self->setActiveEditorID(editor->path());
            self->setEditorHidden(false);
        }
    };

    qsizetype at = m_editors.size();
    if (m_activeEditorID)
        for (qsizetype i = 0; i < m_editors.size(); ++i)
            if (m_editors.at(i)->path() == *m_activeEditorID) {
                at = i + 1;
                break;
            }
    m_editors.insert(at, editor);
    emit editorsChanged();
    emit changed();
    setActiveEditorID(editor->path());
}

void ConsoleModel::remove(const std::shared_ptr<ConsoleEditor> &editor)
{
    const qsizetype index = m_editors.indexOf(editor);
    if (index < 0)
        return;
    m_editors.removeAt(index);
    emit editorsChanged();
    emit changed();
    if (m_activeEditorID == editor->path()) {
        if (m_editors.isEmpty())
            setActiveEditorID(std::nullopt);
        else
            setActiveEditorID(m_editors.at(std::min(index, m_editors.size() - 1))->path());
    }
    if (m_editors.isEmpty())
        m_terminals->focusActive();
}

void ConsoleModel::activateAdjacentEditor(int offset)
{
    if (!m_activeEditorID)
        return;
    for (qsizetype i = 0; i < m_editors.size(); ++i) {
        if (m_editors.at(i)->path() == *m_activeEditorID) {
            setActiveEditorID(m_editors.at(wrapped(i, offset, m_editors.size()))->path());
            return;
        }
    }
}

void ConsoleModel::activateAdjacentTab(int offset)
{
    if (!m_editorHidden && editor()) {
        activateAdjacentEditor(offset);
        return;
    }
    const QList<TerminalSession *> shown = m_terminals->visible();
    const TerminalSession *active = m_terminals->active();
    if (!active)
        return;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i)->id() == active->id()) {
            m_terminals->activate(shown.at(wrapped(i, offset, shown.size())));
            return;
        }
    }
}

void ConsoleModel::moveEditor(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index)
{
    const qsizetype from = m_editors.indexOf(editor);
    if (from < 0)
        return;
    const qsizetype to = std::clamp<qsizetype>(index, 0, m_editors.size() - 1);
    m_editors.move(from, to);
    emit editorsChanged();
    emit changed();
}

void ConsoleModel::closeEditors(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then,
                                std::function<void()> orElse)
{
    while (!editors.isEmpty()) {
        const std::shared_ptr<ConsoleEditor> editor = editors.takeFirst();
        editor->refreshModified();
        if (!editor->isModified()) {
            editor->onClose();
            continue;
        }
        editor->onActivate();
        switch (askSaveChanges(QFileInfo(editor->path()).fileName())) {
        case Alerts::SaveChoice::dontSave:
            editor->onClose();
            continue;
        case Alerts::SaveChoice::cancel:
            orElse();
            return;
        case Alerts::SaveChoice::save: {
            // The rest waits for the save, so a second question never overlaps this one.
            const QPointer<ConsoleModel> self(this);
            Async::spawn(this, Log::console(),
                         [self, editor, rest = std::move(editors), then = std::move(then),
                          orElse = std::move(orElse)]() mutable -> QCoro::Task<void> {
                             const bool saved = co_await editor->save();
                             if (!self)
                                 co_return;
                             if (!saved) {
                                 orElse();
                                 co_return;
                             }
                             editor->onClose();
                             self->closeEditors(std::move(rest), std::move(then), std::move(orElse));
                         });
            return;
        }
        }
    }
    then();
}

Alerts::SaveChoice ConsoleModel::askSaveChanges(const QString &name)
{
    // The question puts the name in quotes itself.
    return Alerts::saveChangesAnswer(questions()->ask(Alerts::saveChangesQuestion(name)));
}

void ConsoleModel::moveEditors(const QString &from, const QString &to)
{
    // The file itself, or anything inside the folder that moved.
    const auto moved = [&](const QString &path) -> std::optional<QString> {
        if (path == from)
            return to;
        if (path.startsWith(from + u'/'))
            return to + path.mid(from.size());
        return std::nullopt;
    };
    bool any = false;
    for (const std::shared_ptr<ConsoleEditor> &editor : std::as_const(m_editors))
        if (const std::optional<QString> path = moved(editor->path())) {
            editor->moveTo(*path);
            any = true;
        }
    if (!any)
        return;
    if (m_activeEditorID)
        if (const std::optional<QString> path = moved(*m_activeEditorID))
            setActiveEditorID(*path);
    emit editorsChanged();
    emit changed();
}

qsizetype ConsoleModel::ask(const Alerts::Question &question)
{
    return questions()->ask(question);
}

void ConsoleModel::closeUnsavedEditors(std::function<void()> then, std::function<void()> orElse)
{
    QList<std::shared_ptr<ConsoleEditor>> modified;
    for (const std::shared_ptr<ConsoleEditor> &editor : std::as_const(m_editors))
        if (editor->isModified())
            modified.append(editor);
    closeEditors(std::move(modified), std::move(then), std::move(orElse));
}

// Project context.

void ConsoleModel::prepareContext()
{
    if (m_preparingContext || m_readingContext)
        return;
    const std::optional<QString> project = m_workspace->currentProject();
    if (!project)
        return;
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
    Async::spawn(this, Log::console(),
                 [this, id = tool.id, name = tool.name, project, prompt,
                  session = QPointer<TerminalSession>(session)](Async::Guard guard) -> QCoro::Task<void> {
                     const QDateTime start = m_clock.now();
                     for (;;) {
                         const auto locale = L10n::locale();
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
    session->port().sendText(QStringLiteral("\x15"));
    session->port().paste(prompt);
    m_toaster->show(L10n::t("Context prompt ready. Review it, then press Return.", L10n::locale()), true);
}

#include "moc_ConsoleModel.cpp"
