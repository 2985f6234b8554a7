#pragma once

#include "Git/GitRepository.h"
#include "Platform/SharedTask.h"
#include "Support/Alerts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class GitContext;

// The runner of the panel's user-started actions: one at a time (`busy`), its outcome a toast on
// the shared toaster, then a reload of what it changed (the changes, unless the action names
// another). Every part of the git model starts its actions here. Main thread.
class GitActionRunner : public QObject
{
    Q_OBJECT
public:
    using Reload = std::function<Async::SharedTask<void>()>;
    using Operation = std::function<QCoro::Task<void>(GitRepository repository)>;
    // What an action ended with: the toast (none when empty) with its success flag, and whether
    // what it changed is read again.
    struct Outcome
    {
        Outcome(QString toast, bool succeeded, bool reloads = true)
            : toast(std::move(toast))
            , succeeded(succeeded)
            , reloads(reloads)
        {
        }
        QString toast;
        bool succeeded;
        bool reloads;
    };
    // The action's own steps, run while it is the one under way. The guard is the runner's:
    // checked after each step, as the runner is gone once the model is.
    using Body = std::function<QCoro::Task<Outcome>(GitRepository repository, Async::Guard guard)>;
    // The user's yes to a question about the project open at that moment. A question runs the
    // event loop, and the project may change before it closes: an action started with the
    // answer runs only while that project is still open, so on the repository asked about or
    // on none. `text` is what a text question was answered with.
    struct Answer
    {
        quint64 generation = 0;
        QString text;
    };

    // `reloadChanges` reads the changes again, with a load that starts after the call.
    GitActionRunner(GitContext &context, Reload reloadChanges, QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    // Whether an action may start now: none runs and there is a project.
    bool ready() const;

    // Asks through the model's hooks; none when the user declined.
    std::optional<Answer> confirm(const QString &message, const QString &detail, const QString &action) const;
    std::optional<Answer> askText(const Alerts::TextQuestion &question) const;

    // Runs `body` as the action under way, then toasts its outcome, ends being busy and reloads
    // with `reload` (none: the changes). Nothing (false) while another action runs, without a
    // project, or when `answer` was given for another project than the open one. True when the
    // body said it succeeded.
    Async::SharedTask<bool> start(Body body, Reload reload = {}, std::optional<Answer> answer = std::nullopt);
    // The common action: one git operation whose success and failure are these toasts; a
    // failure names git's own words where it has them. True when the operation succeeded.
    Async::SharedTask<bool> run(QString success, QString failure, Operation operation,
                                std::optional<Answer> answer = std::nullopt);
    // Starts it for an action whose outcome only the toast and the reload report.
    void runAction(const QString &success, const QString &failure, Operation operation,
                   std::optional<Answer> answer = std::nullopt);
    Async::SharedTask<void> reloadChanges() const { return m_reloadChanges(); }

signals:
    void busyChanged();

private:
    void setBusy(bool busy);

    GitContext &m_context;
    Reload m_reloadChanges;
    bool m_busy = false;
};
