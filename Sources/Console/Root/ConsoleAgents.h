#pragma once

#include "Console/State/TypedLines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class AITools;
class ConsoleQuestions;
class ProcessInfo;
class TerminalSession;
class TerminalSessionStore;
class Toaster;
class Workspace;

namespace Async {
class Clock;
}

// The agents in the console's terminals: starting them, what their terminals are typed and
// show, the detector's findings, bringing a terminal forward for a process, and closing or
// quitting while they run. Part of the console model, which publishes its values. Main thread.
class ConsoleAgents : public QObject
{
    Q_OBJECT

public:
    // A claim typed or started this recently survives a detection that finds no agent.
    static constexpr std::chrono::milliseconds claimGrace{5000};
    // An unfinished output line keeps at most this many characters.
    static constexpr qsizetype pendingOutputLimit = 8192;
    // How far up a focused process's ancestry a terminal's shell is looked for.
    static constexpr int focusAncestryLimit = 32;

    struct Parts
    {
        Workspace &workspace;
        TerminalSessionStore &terminals;
        AITools &tools;
        Toaster &toaster;
        Async::Clock &clock;
        const ProcessInfo &processes;
        // The window's questions, or one that declines them all.
        std::function<ConsoleQuestions &()> questions;
        // Switches the console to the workspace's current project.
        std::function<void()> applyProject;
        // Brings the console window to the front.
        std::function<void()> bringForward;
    };

    // The missing-command check of one session's output; keeps the unfinished last line.
    static void scanOutput(TerminalSession &session, const QByteArray &bytes);

    explicit ConsoleAgents(Parts parts, QObject *parent = nullptr);

    const TypedLines &typed() const { return m_typed; }
    bool starting() const { return m_starting; }

    TerminalSession *start();
    // The terminal of this project where the agent runs: the active one first.
    TerminalSession *terminalOf(const QString &tool) const;
    void runToolCommand(const QString &command);
    void closeTerminal(TerminalSession *session);
    // Whether closing the terminal would end or lose something: an agent claimed or running, a
    // program in front of its shell or a job behind it, a command still to be typed, a line
    // being typed.
    bool runsSomething(const TerminalSession &session) const;
    QStringList running() const;
    bool confirmQuit();
    bool focusTerminal(qint64 pid);
    QCoro::Task<void> runInNewTerminal(QString command);
    QHash<QString, qint64> shells() const;
    void applyDetections(const QHash<QString, std::optional<QString>> &detections);
    // What the user typed into a terminal: a typed agent command claims it.
    void typedInto(TerminalSession *session, QByteArrayView bytes);
    void forgetTyped(const QString &session);

signals:
    void startingChanged();

private:
    void setStarting(bool starting);
    void toastFailure(const QString &text);

    Parts m_parts;
    TypedLines m_typed;
    bool m_starting = false;
};
