/*
 * Keeps the terminal sessions of all projects in one ordered list and shows those of the current
 * project. create builds a view, wires its hooks to the store in configure, starts a login shell
 * and only then lists the session; close takes it out again, whether the user, the shell's end or
 * a deleted view caused it. The active session is remembered by id for each project, and the
 * layout is saved under a key for each project. Hooks hold guarded pointers to store and session,
 * since either may be gone when they run.
 */
#include "Terminal/Views/TerminalStore.h"

#include "L10n.h"
#include "Platform/UserDefaults.h"
#include "Terminal/TerminalLinks.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Platform/Paths.h"
#include "Platform/ProcessTable.h"
#include "Skills/SkillServices.h"
#include "Support/Executables.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace TerminalStoreShells {
namespace {

std::optional<QString> loginShellOfUser()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_shell)
        return std::nullopt;
    // pw_shell points into the buffer, so its text is copied out before the buffer goes.
    const QString shell = QFile::decodeName(found->pw_shell);
    if (shell.isEmpty())
        return std::nullopt;
    return shell;
}

} // namespace
} // namespace TerminalStoreShells

QString TerminalStore::defaultShell()
{
    // SHELL is taken as it is, without a check that the program exists.
    if (const QString shell = qEnvironmentVariable("SHELL"); !shell.isEmpty())
        return shell;
    // Linux keeps the login shell in the user database; zsh, the usual fallback elsewhere, is
    // often not installed here.
    return TerminalStoreShells::loginShellOfUser().value_or(QStringLiteral("/bin/sh"));
}

QList<TerminalStore::Shell> TerminalStore::availableShells()
{
    QList<Shell> candidates{
        {QStringLiteral("Zsh"), QStringLiteral("/bin/zsh")},
        {QStringLiteral("Bash"), QStringLiteral("/bin/bash")},
        {QStringLiteral("Shell"), QStringLiteral("/bin/sh")},
    };
    // These two have no fixed place, so they are looked up by command name and offered only when
    // found.
    for (const auto &[command, name] : {std::pair{"fish", "Fish"}, std::pair{"nu", "Nushell"}})
        if (const std::optional<QString> found = Executables::find(QLatin1String(command)))
            candidates.append({QLatin1String(name), *found});

    QList<Shell> shells;
    for (const Shell &candidate : candidates)
        if (Executables::isExecutableFile(candidate.path))
            shells.append(candidate);

    const QString preferred = defaultShell();
    // Moves the default shell to the front and keeps the order of the rest: with /bin/bash as
    // default, the order Zsh, Bash, Shell becomes Bash, Zsh, Shell. Paths are compared as text, so
    // a default that is not among them changes nothing.
    std::stable_partition(shells.begin(), shells.end(), [&](const Shell &s) { return s.path == preferred; });
    return shells;
}

// Without a request the default is used unchecked, but a requested path must equal one of the
// offered ones exactly. Anything else throws TerminalError, which create lets through to its
// caller.
QString TerminalStore::shell(const std::optional<QString> &requested)
{
    if (!requested)
        return defaultShell();
    for (const Shell &offered : availableShells())
        if (offered.path == *requested)
            return *requested;
    throw TerminalError(L10n::t("Shell not allowed: %1", L10n::locale(), {*requested}));
}

// Starts from the application's own environment and overrides what a terminal needs, so variables
// not named here reach the shell unchanged.
QMap<QString, QString> TerminalStore::environment(TypeSafeKey key)
{
    QMap<QString, QString> environment = Executables::applicationEnvironment();
    environment.insert(QStringLiteral("PATH"), Executables::searchPath().join(u':'));
    environment.insert(QStringLiteral("TERM"), QStringLiteral("xterm-256color"));
    environment.insert(QStringLiteral("COLORTERM"), QStringLiteral("truecolor"));
    environment.insert(QStringLiteral("TERM_PROGRAM"), QStringLiteral("Quibdeck"));
    if (environment.value(QStringLiteral("LANG")).isEmpty())
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // These would otherwise be inherited from whatever started the application. NO_COLOR would
    // switch off colours in many programs, and LC_ALL would override the LANG set above.
    for (const char *name : {"NO_COLOR", "LC_ALL", "ELECTRON_RUN_AS_NODE", "CLAUDECODE", "CLAUDE_CODE_CHILD_SESSION",
                             "CLAUDE_CODE_ENTRYPOINT", "CLAUDE_CODE_SSE_PORT"})
        environment.remove(QLatin1String(name));

    // Without a file, what the application was given stays as it is; a file that cannot be
    // read as a key gives an empty one.
    if (key == TypeSafeKey::exported) {
        using Saved = ::TypeSafeKey::Saved;
        if (const Saved saved = ::TypeSafeKey::read(); saved.kind != Saved::Kind::absent)
            environment.insert(QStringLiteral("TYPESAFE_API_KEY"), saved.key);
    }

    if (const QString socket = peekabooSocket(); !socket.isEmpty())
        environment.insert(QStringLiteral("PEEKABOO_DAEMON_SOCKET"), socket);
    else
        environment.remove(QStringLiteral("PEEKABOO_DAEMON_SOCKET"));
    return environment;
}

TerminalStore::LoginShell TerminalStore::loginShell(const QString &shellPath, const QString &workingDirectory,
                                                    QMap<QString, QString> environment)
{
    const QString name = QFileInfo(shellPath).fileName();
    LoginShell start;
    start.program = shellPath;
    // A leading dash in argv[0] is the Unix sign for a login shell: /bin/bash is started as
    // "-bash". The program path itself stays unchanged.
    start.argv0 = u'-' + name;
    if (name == QLatin1String("fish"))
        start.arguments = {QStringLiteral("-i")};
    start.environment = std::move(environment);
    start.workingDirectory = workingDirectory;
    return start;
}

QString TerminalStore::peekabooSocket()
{
    // A socket in the shared temporary folder could be put there first by anyone; the
    // runtime folder is the user's alone.
    const QString folder = Paths::runtimeDirectory();
    // An empty result means there is no runtime folder, and environment then leaves the variable
    // out.
    return folder.isEmpty() ? QString() : Paths::joined(folder, QStringLiteral("quibdeck-peekaboo.sock"));
}

// The key goes only to sessions created for exactly one of these two tools. A plain terminal, or a
// tool of another name, starts without the saved key being added.
TerminalStore::TypeSafeKey TerminalStore::typeSafeKeyFor(const std::optional<QString> &aiTool)
{
    if (aiTool && (*aiTool == QLatin1String("claude") || *aiTool == QLatin1String("codex")))
        return TypeSafeKey::exported;
    return TypeSafeKey::withheld;
}

namespace TerminalStoreSessions {
namespace {

// A console terminal view as the session's way to its shell. It owns the view: the view goes
// with the session, unless a host widget deleted it first.
class ConsoleTerminalPort final : public TerminalPort
{
public:
    explicit ConsoleTerminalPort(std::unique_ptr<ConsoleTerminalView> view) : m_view(view.release()) {}
    ~ConsoleTerminalPort() override
    {
        if (m_view) {
            // configure connected destroyed to a handler that closes the session. The session is
            // already being destroyed here, so that connection is cut before the view is deleted.
            QObject::disconnect(m_view.data(), &QObject::destroyed, nullptr, nullptr);
            delete m_view.data();
        }
    }

    ConsoleTerminalView *view() const { return m_view.data(); }

    void sendText(const QString &text) override
    {
        if (m_view)
            m_view->sendText(text);
    }
    void paste(const QString &text) override
    {
        if (m_view)
            m_view->paste(text);
    }
    qint64 processId() const override { return m_view ? m_view->processId() : 0; }
    bool isProcessRunning() const override { return m_view && m_view->isProcessRunning(); }
    // Once the view is gone the port still answers: no process, no jobs and the posix shell.
    ShellEscape::Shell shell() const override { return m_view ? m_view->shell() : ShellEscape::Shell::posix; }
    bool runsForegroundJob() const override
    {
        if (!m_view || !m_view->isProcessRunning())
            return false;
        const qint64 group = m_view->process().foregroundGroup();
        // A job-control shell gives each foreground job a process group of its own. With shell
        // 4200 at its prompt the group is 4200 and the answer is false; with an editor in group
        // 4312 it is true.
        return group > 0 && group != m_view->processId();
    }
    bool awaitsCommand() const override { return m_view && m_view->hasPendingCommand(); }
    bool holdsJobs() const override
    {
        if (!m_view || !m_view->isProcessRunning())
            return false;
        // Unknown counts as held: such a terminal is kept rather than its jobs ended.
        return ProcessTable::hasLiveChild(m_view->processId()).value_or(true);
    }

private:
    // Clears itself when a host deletes the view, which is why each method tests it first.
    QPointer<ConsoleTerminalView> m_view;
};

} // namespace
} // namespace TerminalStoreSessions

TerminalSession::TerminalSession(QString id, std::optional<QString> project, std::unique_ptr<ConsoleTerminalView> view,
                                 QDateTime createdAt)
    : TerminalSession(std::move(id), std::move(project),
                      std::make_unique<TerminalStoreSessions::ConsoleTerminalPort>(std::move(view)), std::move(createdAt))
{
}

// Null when the session runs on another kind of port, or when its view was deleted; callers have
// to allow for both.
ConsoleTerminalView *TerminalSession::view() const
{
    const auto *port = dynamic_cast<const TerminalStoreSessions::ConsoleTerminalPort *>(m_port.get());
    return port ? port->view() : nullptr;
}

namespace TerminalStoreSessions {
namespace {

// A given alpha replaces the colour's own; applyTheme uses this for the background.
QColor qtColor(const ConsoleColor &colour, std::optional<double> alpha = std::nullopt)
{
    return QColor::fromRgbF(float(colour.red), float(colour.green), float(colour.blue),
                            float(alpha.value_or(colour.alpha)));
}

quint16 component16(double value)
{
    // Clamping comes first because converting an out-of-range double to quint16 is undefined. The
    // fraction is cut off, so 0.5 gives 32767.
    return quint16(std::clamp(value, 0.0, 1.0) * 65535);
}

} // namespace
} // namespace TerminalStoreSessions


TerminalStore::TerminalStore(UserDefaults &defaults, Async::Clock &clock, QObject *parent)
    : TerminalSessionStore(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{
    loadLayout();
}

TerminalStore::~TerminalStore()
{
    // The list is emptied before anything is deleted. Guarded pointers to the store are still set
    // at this stage, so a callback may still reach close, which then finds no such session and
    // returns.
    const QList<TerminalSession *> sessions = std::exchange(m_sessions, {});
    for (TerminalSession *session : sessions) {
        if (ConsoleTerminalView *view = session->view()) {
            // Cleared first, so that ending the process here does not report an exit.
            view->onExit = nullptr;
            view->closeProcess();
        }
        delete session;
    }
}

QList<TerminalSession *> TerminalStore::visible() const
{
    QList<TerminalSession *> shown;
    for (TerminalSession *session : m_sessions) {
        // Sessions without a project match when no project is set, so they form a group of their
        // own.
        if (session->project() == m_project)
            shown.append(session);
    }
    return shown;
}

TerminalSession *TerminalStore::active() const
{
    const QList<TerminalSession *> shown = visible();
    const QString id = m_activeByProject.value(TerminalSessionRules::projectKey(m_project));
    for (TerminalSession *session : shown) {
        if (session->id() == id)
            return session;
    }
    // When the remembered id is missing or belongs to no visible session, the first one counts as
    // active. The memory itself is not changed by this.
    return shown.isEmpty() ? nullptr : shown.first();
}

TerminalSession *TerminalStore::create()
{
    return create(Request());
}

// Throws TerminalError when a limit is reached, the shell is not offered or the process cannot
// start; in each case the session list stays as it was. On success the returned session belongs to
// the store.
TerminalSession *TerminalStore::create(const Request &request)
{
    if (const auto refusal = TerminalSessionRules::creationRefusal(visible().size(), m_sessions.size()))
        throw TerminalError(*refusal);
    // Checked before the counter moves and the view is built, so a refused shell uses up no
    // session id.
    const QString shellPath = shell(request.shell);

    ++m_counter;
    auto view = std::make_unique<ConsoleTerminalView>(nullptr, m_clock);
    // The view has no host to lay it out yet, so it gets a size here before its process starts.
    view->resize(800, 400);
    auto *session = new TerminalSession(TerminalSessionRules::sessionId(m_counter), m_project, std::move(view),
                                        m_clock.now());
    session->setParent(this);
    session->setCustomName(request.name);
    session->setAiTool(request.aiTool);
    if (request.aiTool)
        session->aiToolSetAt = m_clock.now();
    // Has to come before startProcess, so the hooks are in place for the shell's first output or
    // an immediate exit.
    configure(session);

    // The requested folder wins, then the project's folder, then the home folder.
    const QString folder = request.folder ? *request.folder : m_project ? *m_project : QDir::homePath();
    const LoginShell login = loginShell(shellPath, folder, environment(typeSafeKeyFor(request.aiTool)));
    TerminalProcessSpec spec;
    spec.program = login.program;
    spec.arguments = login.arguments;
    spec.argv0 = login.argv0;
    spec.environment = login.environment;
    spec.workingDirectory = login.workingDirectory;
    try {
        session->view()->startProcess(std::move(spec));
    } catch (const std::exception &error) {
        // The emulator could not start the shell (no PTY left, fork refused): the session
        // would be a dead terminal, so it is not kept.
        delete session;
        throw TerminalError(L10n::t("The terminal could not start: %1", L10n::locale(),
                                    {QString::fromLocal8Bit(error.what())}));
    }

    // Listed before it is numbered and activated, because renumber and active look only at
    // sessions in the list.
    m_sessions.append(session);
    renumber();
    emit sessionsChanged();
    activate(session);
    // A plain command wins over shellCommand. The latter is turned into text only now, since the
    // view knows its shell kind only after startProcess.
    if (request.command)
        session->view()->runWhenSettled(*request.command);
    else if (request.shellCommand)
        session->view()->runWhenSettled(request.shellCommand->text(session->view()->shell()));
    return session;
}

// Needs a session whose view exists, and runs once for each new session.
void TerminalStore::configure(TerminalSession *session)
{
    ConsoleTerminalView &view = *session->view();
    applyTheme(m_theme, view);
    // The desktop's fixed-width font (fontconfig's "monospace", which falls back per glyph).
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(13);
    font.setWeight(QFont::Normal);
    view.setTerminalFont(font);
    view.setAltSendsEscape(true);

    const QPointer<TerminalStore> store(this);
    const QPointer<TerminalSession> weak(session);
    // The store's own hook is looked up at each call, so setting or replacing it later also
    // affects terminals already open.
    view.onInput = [store, weak](QByteArrayView bytes) {
        if (store && weak && store->onInput)
            store->onInput(weak, bytes);
    };
    view.onOutput = [store, weak](const QByteArray &bytes) {
        if (store && weak && store->onOutput)
            store->onOutput(weak, bytes);
    };
    view.onExit = [store, weak](std::optional<int>) {
        if (!store || !weak)
            return;
        // Marked as exited first, so that close does not try to end a process that is already
        // gone.
        weak->setExited(true);
        store->close(weak);
    };
    view.onOpenLink = [store, weak](const QString &link) {
        if (store && weak)
            store->openLink(weak, link);
    };
    // The hook is set before the shell starts, so it holds the view and asks for the shell kind at
    // drop time; a kind captured here would still be the default.
    view.resolveDrop = [store, dropTarget = QPointer<ConsoleTerminalView>(&view)](std::shared_ptr<const QMimeData> data) {
        // Paths are quoted for the shell the view runs, known once it has started.
        const ShellEscape::Shell shell = dropTarget ? dropTarget->shell() : ShellEscape::Shell::posix;
        return resolveDropFor(store, std::move(data), shell);
    };
    view.onDrop = [store, weak] {
        if (store && weak)
            store->activate(weak);
    };
    // A host that deletes the view ends its shell with it: the session goes too.
    connect(&view, &QObject::destroyed, this, [store, weak] {
        if (!store || !weak)
            return;
        weak->setExited(true);
        store->close(weak);
    });
}

// Takes its arguments by value, because a coroutine that has been suspended could otherwise be
// left with references to things already gone.
QCoro::Task<std::optional<QString>> TerminalStore::resolveDropFor(QPointer<TerminalStore> store,
                                                                  std::shared_ptr<const QMimeData> data,
                                                                  ShellEscape::Shell shell)
{
    if (!store || !store->resolveDrop)
        co_return std::nullopt;
    co_return co_await store->resolveDrop(std::move(data), shell);
}

void TerminalStore::openLink(TerminalSession *session, const QString &link)
{
    TerminalLinks::Origin origin;
    // The shell's current folder can only be asked of a live process; after its end only the
    // project folder is left as an origin.
    if (session->view()->isProcessRunning())
        origin.shellFolder = TerminalLinks::workingFolder(session->view()->processId());
    origin.projectFolder = session->project();
    TerminalLinks::Actions actions;
    actions.openInBrowser = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    const QPointer<TerminalStore> store(this);
    actions.openFile = [store](const QString &path, std::optional<int> line, std::optional<int> column) {
        if (store && store->onOpenFile)
            store->onOpenFile(path, line, column);
    };
    TerminalLinks::open(link, origin, actions);
}

void TerminalStore::activate(TerminalSession *session)
{
    if (!session)
        return;
    // The key comes from the session's own project, not the current one, so activating a hidden
    // session takes effect when its project is shown.
    const QString key = TerminalSessionRules::projectKey(session->project());
    if (m_activeByProject.value(key) != session->id()) {
        m_activeByProject.insert(key, session->id());
        emit activeChanged();
    }
    // Focus is asked for even when the session was active already, so clicking it again brings the
    // keyboard back.
    focusActive();
}

void TerminalStore::focusActive()
{
    const QPointer<TerminalStore> store(this);
    // Waits for the next turn of the event loop, which gives a host time to take in a new view.
    // The active session is looked up then, not now, so of several quick changes the last one gets
    // the focus.
    QTimer::singleShot(0, this, [store] {
        if (!store)
            return;
        TerminalSession *session = store->active();
        // A view without a parent is its own window, meaning no host shows it yet; it is left
        // alone.
        if (session && session->view() && session->view()->window() != session->view())
            session->view()->setFocus(Qt::OtherFocusReason);
    });
}

void TerminalStore::close(TerminalSession *session)
{
    if (!session || !m_sessions.contains(session))
        return;
    if (!session->exited() && session->view()) {
        // Our own hang-up: not an exit the hook should report.
        session->view()->onExit = nullptr;
        session->view()->closeProcess();
    }
    // Both facts are taken before the removal. Afterwards active would already fall back to the
    // first session, and the position would be lost.
    const QList<TerminalSession *> shown = visible();
    const bool wasActive = active() == session;
    const qsizetype position = shown.indexOf(session);

    m_sessions.removeAll(session);
    // The hook still gets a usable session object, but one that is no longer in the list.
    if (onClose)
        onClose(session);
    renumber();
    // The position is -1 for a session of another project, and then no neighbour is activated.
    if (wasActive && position >= 0) {
        const QList<TerminalSession *> remaining = visible();
        if (const auto next = TerminalSessionRules::successorAfterClose(position, remaining.size()))
            activate(remaining.at(*next));
    }
    emit sessionsChanged();
    // Deletion is put off because close can run inside one of the view's own hooks, such as
    // onExit; deleting at once would destroy the view and the hook while they are still running.
    session->deleteLater();
}

void TerminalStore::adopt(TerminalSession *session)
{
    if (!session || !m_sessions.contains(session) || session->project() == m_project)
        return;
    session->setProject(m_project);
    // Removed and appended again, so an adopted session comes last: joining three visible ones, it
    // becomes number 4.
    m_sessions.removeAll(session);
    m_sessions.append(session);
    renumber();
    emit sessionsChanged();
}

void TerminalStore::move(TerminalSession *session, qsizetype index)
{
    const std::optional<QString> project = m_project;
    // The test limits the move to sessions of the current project. When nothing was moved, no
    // number changes and no signal is sent.
    if (!TerminalSessionRules::move(m_sessions, session, index,
                                    [&project](TerminalSession *each) { return each->project() == project; }))
        return;
    renumber();
    emit sessionsChanged();
}

void TerminalStore::rename(TerminalSession *session, const QString &name)
{
    if (session)
        session->setCustomName(TerminalSessionRules::customName(name));
}

void TerminalStore::renumber()
{
    int number = 0;
    // Numbers run from 1 through the visible sessions in list order; sessions of other projects
    // keep theirs.
    for (TerminalSession *session : visible())
        session->setNumber(++number);
}

void TerminalStore::setProject(const std::optional<QString> &project)
{
    if (project == m_project)
        return;
    // Set before the signal, so listeners already see the new project's sessions. Those of the old
    // one keep running unseen.
    m_project = project;
    emit projectChanged();
    loadLayout();
    focusActive();
}

void TerminalStore::setViewMode(ViewMode mode)
{
    m_layout.viewMode = mode;
    // Saved under the current project's key, so m_project has to be right before this is called.
    saveLayout();
    emit layoutChanged();
}

void TerminalStore::setGridLayout(const QString &shape)
{
    m_layout.gridLayout = shape;
    saveLayout();
    emit layoutChanged();
}

void TerminalStore::loadLayout()
{
    // Read in full before either setter runs. setViewMode saves at once, with the previous
    // project's grid shape still in m_layout; the stored shape is safe in this copy and is written
    // back right after.
    const TerminalSessionRules::Layout stored =
        TerminalSessionRules::readLayout(m_defaults.object(TerminalSessionRules::layoutKey(m_project)));
    if (stored.viewMode != m_layout.viewMode)
        setViewMode(stored.viewMode);
    if (stored.gridLayout != m_layout.gridLayout)
        setGridLayout(stored.gridLayout);
}

void TerminalStore::saveLayout()
{
    m_defaults.set(TerminalSessionRules::layoutKey(m_project), TerminalSessionRules::layoutEntry(m_layout));
}

void TerminalStore::setTheme(const TerminalTheme &theme)
{
    // Kept as well as applied, because configure gives it to sessions created later.
    m_theme = theme;
    for (TerminalSession *session : std::as_const(m_sessions)) {
        if (session->view())
            applyTheme(m_theme, *session->view());
    }
}

void TerminalStore::applyTheme(const TerminalTheme &theme, TerminalView &view)
{
    // Starts from the view's present colours, so whatever the theme does not cover stays as it is.
    TerminalColors colors = view.colors();
    // The theme's own background alpha is ignored in favour of the opacity set on the view.
    colors.background = TerminalStoreSessions::qtColor(theme.background, view.backgroundOpacity());
    colors.foreground = TerminalStoreSessions::qtColor(theme.foreground);
    colors.cursor = TerminalStoreSessions::qtColor(theme.cursor);
    colors.selection = TerminalStoreSessions::qtColor(theme.selection);
    // The palette is taken over whole or not at all; with any other number of entries the view
    // keeps its sixteen colours.
    if (theme.ansi.size() == 16) {
        for (qsizetype i = 0; i < 16; ++i) {
            const ConsoleColor &colour = theme.ansi.at(i);
            colors.ansi[size_t(i)] = QColor::fromRgba64(TerminalStoreSessions::component16(colour.red), TerminalStoreSessions::component16(colour.green),
                                                        TerminalStoreSessions::component16(colour.blue), TerminalStoreSessions::component16(colour.alpha));
        }
    }
    view.setColors(colors);
}

#include "moc_TerminalStore.cpp"
