#pragma once

#include "Console/State/ProjectContext.h"
#include "Platform/SharedTask.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class AITools;
class TerminalSession;
class TerminalSessionStore;
class Toaster;
class Workspace;

namespace Async {
class Clock;
}

// The open project's context status, and the active agent asked to build or audit its context
// package: in the terminal where it runs, or in a new one once it is seen running. The prompt
// is placed, never sent. Part of the console model, which publishes its values. Main thread.
class ConsoleContextPreparation : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds readinessPause{200};
    static constexpr std::chrono::milliseconds readinessLimit{30000};

    struct Parts
    {
        Workspace &workspace;
        AITools &tools;
        TerminalSessionStore &terminals;
        Toaster &toaster;
        Async::Clock &clock;
        // The terminal of this project where the agent runs, if any.
        std::function<TerminalSession *(const QString &tool)> agentTerminal;
    };

    explicit ConsoleContextPreparation(Parts parts, QObject *parent = nullptr);

    const std::optional<ProjectContext::Status> &context() const { return m_context; }
    const std::optional<QString> &preparing() const { return m_preparing; }
    // While a request is inspecting the project, before the agent is asked.
    bool reading() const { return m_reading; }

    void refresh();
    void prepare();

signals:
    void contextChanged();
    void preparingChanged();

private:
    QCoro::Task<bool> read(QString project, Async::Guard guard);
    void ask(const QString &project);
    void place(TerminalSession *session, const QString &prompt);
    void setContext(std::optional<ProjectContext::Status> context);
    void setPreparing(std::optional<QString> text);
    void toastFailure(const QString &text);

    Parts m_parts;
    std::optional<ProjectContext::Status> m_context;
    std::optional<QString> m_preparing;
    bool m_reading = false;
};
