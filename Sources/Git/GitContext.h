#pragma once

#include "ConsoleKit/Toaster.h"
#include "Git/GitRepository.h"
#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Support/Alerts.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

// The git panel's tabs.
enum class GitTab { changes, branches, worktrees };

namespace Git {

// Assigns a published value and notifies, on every assignment, as the panel expects of the model.
template<typename Owner, typename T>
void assign(Owner &owner, T &member, T value, void (Owner::*changed)())
{
    member = std::move(value);
    emit(owner.*changed)();
}

}

// What every part of the git model shares: the project and the top of its working tree, where
// every read and action runs; the generation that drops results of a load for another project;
// which tab the panel shows and whether it is shown; the clock and the toaster; and the hooks
// the console and the view layer fill. Owned by the model, which sets the project and the panel
// state; the parts hold a reference. Main thread.
class GitContext
{
public:
    // The model's own hook members: filled after the model is made, so held by reference.
    struct Hooks
    {
        const std::function<bool(const QString &message, const QString &detail, const QString &action)> &confirm;
        const std::function<std::optional<QString>(const Alerts::TextQuestion &question)> &askText;
        const std::function<void(int count)> &onCount;
        const std::function<void(const QString &path)> &openInEditor;
        const std::function<void(const QString &path)> &onReveal;
    };

    GitContext(Async::Clock &clock, Hooks hooks);
    GitContext(const GitContext &) = delete;
    GitContext &operator=(const GitContext &) = delete;

    Async::Clock &clock() const { return m_clock; }
    Toaster &toaster() { return m_toaster; }
    void toast(const QString &text, bool success) { m_toaster.show(text, success); }
    bool confirm(const QString &message, const QString &detail, const QString &action) const
    {
        return m_hooks.confirm(message, detail, action);
    }
    std::optional<QString> askText(const Alerts::TextQuestion &question) const { return m_hooks.askText(question); }
    void reportCount(int count) const { m_hooks.onCount(count); }
    void openInEditor(const QString &path) const { m_hooks.openInEditor(path); }
    void reveal(const QString &path) const { m_hooks.onReveal(path); }

    // None without a project.
    std::optional<QString> project;
    // The top of the project's working tree, once a load found it.
    std::optional<QString> foundWorkTree;
    // Raised with every change of project.
    quint64 generation = 0;
    GitTab tab = GitTab::changes;
    bool visible = false;

    // The top of the project's working tree once a load found it, the project folder until then.
    QString workTree() const { return foundWorkTree.value_or(project.value_or(QString())); }
    // The repository of the project, run from its working tree's top; none without a project.
    std::optional<GitRepository> repository() const;
    // Every git the model runs goes through one of these: none starts once stop() was called.
    GitRepository repositoryAt(const QString &root) const { return GitRepository(root, m_stop.token()); }
    // The reads and actions still under way start no more git. The model calls it as it goes.
    void stop() { m_stop.cancel(); }

    // The failure's own sentence for the user (a GitError's message, a failed run's error
    // output or message), as a load shows it.
    static QString errorText(const std::exception_ptr &error);

private:
    Async::Clock &m_clock; // Not owned.
    Hooks m_hooks;
    Toaster m_toaster;
    Async::CancellationSource m_stop;
};
