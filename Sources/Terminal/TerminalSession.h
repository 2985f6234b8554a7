#pragma once

#include "Support/ShellEscape.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class ConsoleTerminalView;

// What a session's model needs of its terminal: the way to its shell. The console terminal
// view stands behind it (Terminal/Views); tests put a recording one in its place.
class TerminalPort
{
public:
    virtual ~TerminalPort();

    // Sends text to the shell as if the user typed it: it passes the terminal's input hook.
    virtual void sendText(const QString &text) = 0;
    // Sends text as a paste: bracketed when the program asked for that, no Return added.
    virtual void paste(const QString &text) = 0;
    // The shell's process id; 0 when there is none.
    virtual qint64 processId() const = 0;
    virtual bool isProcessRunning() const = 0;
    // How the shell reads a quoted word, for lines typed into it.
    virtual ShellEscape::Shell shell() const { return ShellEscape::Shell::posix; }
    // Whether a program other than the shell has the terminal (the shell runs a job in front).
    virtual bool runsForegroundJob() const { return false; }
    // Whether a command waits to be typed once the shell has settled.
    virtual bool awaitsCommand() const { return false; }
    // Whether the shell has a job of its own that still runs behind it, in the background or
    // stopped: hanging the shell up would end it too.
    virtual bool holdsJobs() const { return false; }
};

// One terminal: a shell running in a console terminal view, opened for a project (or none).
// The console model keeps the agent fields up to date; the store sets them only at creation.
class TerminalSession : public QObject
{
    Q_OBJECT

public:
    TerminalSession(QString id, std::optional<QString> project, std::unique_ptr<TerminalPort> port,
                    QDateTime createdAt);
    // A session around a console terminal view (defined with the view, in Terminal/Views).
    TerminalSession(QString id, std::optional<QString> project, std::unique_ptr<ConsoleTerminalView> view,
                    QDateTime createdAt);
    ~TerminalSession() override;

    const QString &id() const { return m_id; }
    const std::optional<QString> &project() const { return m_project; }
    // Only the store moves a session into another project.
    void setProject(const std::optional<QString> &project) { m_project = project; }
    TerminalPort &port() const { return *m_port; }
    // The session's view, for views (defined in Terminal/Views): null for a session that has
    // none. It deletes the view when it goes, unless a host widget it was put into deleted it
    // first.
    ConsoleTerminalView *view() const;
    const QDateTime &createdAt() const { return m_createdAt; }

    const std::optional<QString> &customName() const { return m_customName; }
    void setCustomName(const std::optional<QString> &name);
    int number() const { return m_number; }
    void setNumber(int number);
    // The custom name, else "Terminal" and the number.
    QString name() const;

    const std::optional<QString> &aiTool() const { return m_aiTool; }
    void setAiTool(const std::optional<QString> &tool);
    bool aiToolRunning() const { return m_aiToolRunning; }
    void setAiToolRunning(bool running);
    std::optional<QDateTime> aiToolSetAt;
    const std::optional<QString> &missingTool() const { return m_missingTool; }
    void setMissingTool(const std::optional<QString> &command);
    bool exited() const { return m_exited; }
    void setExited(bool exited);
    // The unfinished last line of output, kept by the console model.
    QString pendingOutput;

signals:
    // A shown field changed (name, number, agent, missing tool, exit).
    void changed();

private:
    QString m_id;
    std::optional<QString> m_project;
    std::unique_ptr<TerminalPort> m_port;
    QDateTime m_createdAt;
    std::optional<QString> m_customName;
    int m_number = 1;
    std::optional<QString> m_aiTool;
    bool m_aiToolRunning = false;
    std::optional<QString> m_missingTool;
    bool m_exited = false;
};
