#pragma once

#include "ConsoleKit/TerminalTheme.h"
#include "Support/ShellEscape.h"
#include "Platform/Clock.h"
#include "Terminal/TerminalError.h"
#include "Terminal/TerminalSession.h"
#include "Terminal/TerminalSessionRules.h"
#include "Terminal/TerminalSessionStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

class ConsoleTerminalView;
class QMimeData;
class TerminalView;
class UserDefaults;

// Every terminal session of the console, by project: creates them (a login shell in a new
// console terminal view), keeps their order and numbers, the active one of each project, closes,
// renames and reorders them, and keeps the terminal layout per project in the user defaults.
// What passes through the views reaches the hooks the console model installs; the store knows
// nothing of agents or editors. Sessions belong to the store; a closed one is deleted on a later
// turn, so hold them by QPointer. Main thread only.
class TerminalStore : public TerminalSessionStore
{
    Q_OBJECT

public:
    using ViewMode = TerminalSessionRules::ViewMode;

    explicit TerminalStore(UserDefaults &defaults, Async::Clock &clock = Async::Clock::system(),
                           QObject *parent = nullptr);
    ~TerminalStore() override;

    // All sessions of all projects, in display order.
    const QList<TerminalSession *> &sessions() const override { return m_sessions; }
    const std::optional<QString> &project() const { return m_project; }
    // Per project key, the id of its active session (it may be gone: then it is ignored).
    const QMap<QString, QString> &activeByProject() const { return m_activeByProject; }
    ViewMode viewMode() const override { return m_layout.viewMode; }
    void setViewMode(ViewMode mode) override;
    // Rows "x" columns; not checked here.
    const QString &gridLayout() const { return m_layout.gridLayout; }
    void setGridLayout(const QString &shape);
    const TerminalTheme &theme() const { return m_theme; }
    // Paints every session's view at once.
    void setTheme(const TerminalTheme &theme) override;

    // The sessions of the current project, in order.
    QList<TerminalSession *> visible() const override;
    // The visible session recorded as active, else the first visible one.
    TerminalSession *active() const override;

    // Opens a session in the current project. Throws TerminalError at the limits or for a shell
    // that is not offered; nothing changes then.
    TerminalSession *create(const Request &request) override;
    TerminalSession *create();
    void activate(TerminalSession *session) override;
    // On the next turn, gives the active session's view the keyboard focus.
    void focusActive() override;
    // Hangs the shell up if it still runs and removes the session.
    void close(TerminalSession *session) override;
    void adopt(TerminalSession *session) override;
    void move(TerminalSession *session, qsizetype index);
    void rename(TerminalSession *session, const QString &name);
    void setProject(const std::optional<QString> &project) override;

    // Paints a view with a theme: the background keeps the view's opacity; the palette only
    // from a theme of exactly sixteen colours.
    static void applyTheme(const TerminalTheme &theme, TerminalView &view);

public:
    // A shell a user may pick for a new terminal; its identity is its path.
    struct Shell
    {
        QString name; // shown to the user
        QString path; // absolute path of the executable

        bool operator==(const Shell &other) const { return path == other.path; }
    };

    // What the terminal view starts for a new terminal.
    struct LoginShell
    {
        QString program;
        QStringList arguments;
        QString argv0;
        QMap<QString, QString> environment;
        QString workingDirectory;
    };

    // Whether a terminal's environment carries the TypeSafe key. Only a terminal that starts an
    // agent which uses the key gets it: a plain shell never does, so the key does not spread
    // into every program the user runs there.
    enum class TypeSafeKey
    {
        withheld,
        exported,
    };

    // $SHELL when set and not empty, else the user's login shell from the user database, else
    // "/bin/sh". Not checked for being executable.
    static QString defaultShell();

    // The shells a user may pick: Zsh, Bash and Shell at their fixed paths, then Fish and
    // Nushell when found on the tool search path; only executable files; the default shell's
    // entry moved to the front. Looks at the file system on every call.
    static QList<Shell> availableShells();

    // The executable a new terminal runs: the default shell when none is requested, else the
    // requested path when it is exactly that of an offered shell. Throws TerminalError
    // "Shell not allowed: <path>" otherwise.
    static QString shell(const std::optional<QString> &requested = std::nullopt);

    // The environment of a new terminal's shell, from the application's own, built afresh for
    // every terminal: the tool search path as PATH, a 256-colour, true-colour terminal,
    // LANG when missing, no NO_COLOR or LC_ALL, no marker of an agent we run inside, the
    // Peekaboo socket, and the TypeSafe key only when `key` says so. Reads the key file (small,
    // local) on the calling thread.
    static QMap<QString, QString> environment(TypeSafeKey key);

    // The login shell of a new terminal: argv[0] "-" and the shell's file name, "-i" for fish.
    static LoginShell loginShell(const QString &shellPath, const QString &workingDirectory,
                                 QMap<QString, QString> environment);

    // Where an agent in a terminal finds the Peekaboo daemon: a socket in the user's private
    // runtime folder; empty when there is no such folder.
    static QString peekabooSocket();

    // Whether a terminal starting this agent gets the TypeSafe key: only agents that take
    // skills (Claude Code and Codex), never a plain shell.
    static TypeSafeKey typeSafeKeyFor(const std::optional<QString> &aiTool);

private:
    void configure(TerminalSession *session);
    void renumber();
    void loadLayout();
    void saveLayout();
    void openLink(TerminalSession *session, const QString &link);
    static QCoro::Task<std::optional<QString>> resolveDropFor(QPointer<TerminalStore> store,
                                                               std::shared_ptr<const QMimeData> data,
                                                               ShellEscape::Shell shell);

    UserDefaults &m_defaults;
    Async::Clock &m_clock;
    QList<TerminalSession *> m_sessions;
    std::optional<QString> m_project;
    QMap<QString, QString> m_activeByProject;
    TerminalSessionRules::Layout m_layout;
    TerminalTheme m_theme = TerminalTheme::fallback();
    int m_counter = 0;
};
