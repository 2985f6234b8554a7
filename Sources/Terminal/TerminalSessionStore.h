#pragma once

#include "ConsoleKit/TerminalTheme.h"
#include "Support/ShellEscape.h"
#include "Terminal/TerminalError.h"
#include "Terminal/TerminalSession.h"
#include "Terminal/TerminalSessionRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class QMimeData;

// The terminal sessions of every project as the console model sees them: what it asks of the
// store and the hooks it installs. TerminalStore (Terminal/Views) is the store; the console
// model's tests give their own. Main thread.
class TerminalSessionStore : public QObject
{
    Q_OBJECT

public:
    // What create() opens; every field may be left out.
    struct Request
    {
        std::optional<QString> folder = std::nullopt; // else the project's folder, else home
        std::optional<QString> name = std::nullopt;
        std::optional<QString> aiTool = std::nullopt; // an agent id: the terminal starts that agent
        std::optional<QString> command = std::nullopt; // typed once the shell has settled
        // The same, quoted for the shell the terminal runs.
        std::optional<ShellEscape::Command> shellCommand = std::nullopt;
        std::optional<QString> shell = std::nullopt;   // a path among the offered shells
    };

    explicit TerminalSessionStore(QObject *parent = nullptr);
    ~TerminalSessionStore() override;

    // All sessions of all projects, in display order.
    virtual const QList<TerminalSession *> &sessions() const = 0;
    // The sessions of the current project, in order.
    virtual QList<TerminalSession *> visible() const = 0;
    // The visible session recorded as active, else the first visible one.
    virtual TerminalSession *active() const = 0;
    // Opens a session in the current project and makes it the active one. Throws TerminalError
    // at the limits or for a shell that is not offered; nothing changes then.
    virtual TerminalSession *create(const Request &request) = 0;
    virtual void activate(TerminalSession *session) = 0;
    // On the next turn, gives the active session's view the keyboard focus.
    virtual void focusActive() = 0;
    // Hangs the shell up if it still runs and removes the session.
    virtual void close(TerminalSession *session) = 0;
    // Moves a session of another project, or of none, into the current one, after its own
    // sessions; its shell runs on untouched.
    virtual void adopt(TerminalSession *session) = 0;
    virtual void setProject(const std::optional<QString> &project) = 0;
    // Tabs or grid, kept per project: setting it saves the layout.
    virtual TerminalSessionRules::ViewMode viewMode() const = 0;
    virtual void setViewMode(TerminalSessionRules::ViewMode mode) = 0;
    // Paints every session's view at once.
    virtual void setTheme(const TerminalTheme &theme) = 0;

    // Bytes a view sent to its shell.
    std::function<void(TerminalSession *session, QByteArrayView bytes)> onInput;
    // Bytes a shell wrote.
    std::function<void(TerminalSession *session, const QByteArray &bytes)> onOutput;
    // A session was closed (it is deleted on a later turn).
    std::function<void(TerminalSession *session)> onClose;
    // A link named an existing file.
    std::function<void(const QString &path, std::optional<int> line, std::optional<int> column)> onOpenFile;
    // Turns a drop on a terminal into text to type, paths quoted for that terminal's shell:
    // TerminalDrops::resolve, installed where the console is put together. Until then a drop
    // that holds no local files types nothing.
    std::function<QCoro::Task<std::optional<QString>>(std::shared_ptr<const QMimeData> data, ShellEscape::Shell shell)>
        resolveDrop;

signals:
    void sessionsChanged();
    void projectChanged();
    void activeChanged();
    void layoutChanged();
};
