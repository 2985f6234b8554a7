#pragma once

#include "Git/GitContext.h"
#include "Git/GitRecords.h"
#include "Platform/SharedTask.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class GitActionRunner;
class GitTreeWatch;

// The Changes tab of the git model: the project's changes, sync state, stashes and activity,
// their loads and the fetch, and the poller that keeps them fresh: every 5 s on the context's
// clock, the shown tab while the panel is visible (through `refreshShownTab`, which the model
// fills), the changes every sixth tick while it is hidden; a tick skips reading git when the
// tree watch saw nothing change. Main thread.
class GitChangesController : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds pollInterval{5000};
    // The activity is read again, and the shown Changes tab fetches on its own, at most this often.
    static constexpr std::chrono::milliseconds activityInterval{30'000};
    static constexpr std::chrono::milliseconds autoFetchInterval{30'000};

    // `refreshShownTab` reads what the visible panel's tab shows and is stale. The poller starts
    // with the controller.
    GitChangesController(GitContext &context, GitActionRunner &runner, GitTreeWatch &watch,
                         std::function<Async::SharedTask<void>()> refreshShownTab, QObject *parent = nullptr);
    ~GitChangesController() override;

    // The sum of the conflicted, staged, unstaged and untracked files.
    static int changedFileCount(const GitChanges &changes);

    const GitChanges &changes() const { return m_changes; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    bool loaded() const { return m_loaded; }
    const GitSync &sync() const { return m_sync; }
    const QList<GitActivityDay> &activity() const { return m_activity; }
    const QList<GitStash> &stashes() const { return m_stashes; }
    const QSet<QString> &collapsed() const { return m_collapsed; }
    bool fetching() const { return m_fetching; }
    void setCollapsed(QSet<QString> collapsed);

    // What a load of the old project found goes; the lists and the activity are read afresh.
    void resetForProject();
    // The heat map is read again on the next load while the panel shows (a commit was made).
    void forgetActivity() { m_activityLoadedAt.reset(); }

    // Loads the changes, sync state, stashes (and, while shown, the activity). A call while a
    // load runs shares it; with `force` it also waits for a load that starts after the call.
    Async::SharedTask<void> loadChanges(bool force);
    // Fetches from the remote, toasting the outcome unless silent, and reloads the changes.
    Async::SharedTask<void> fetch(bool silent);
    // The shown Changes tab's tick: the automatic fetch when it is due, else a read of stale changes.
    Async::SharedTask<void> refreshShownChanges();
    // Where ticks ask git status seldom, the shown panel asks it now, and reads the changes when
    // the tree changed.
    void windowActivated();

signals:
    void changesChanged();
    void loadErrorChanged();
    void loadedChanged();
    void syncChanged();
    void activityChanged();
    void stashesChanged();
    void collapsedChanged();
    void fetchingChanged();

private:
    template<typename T>
    void assign(T &member, T value, void (GitChangesController::*changed)())
    {
        Git::assign(*this, member, std::move(value), changed);
    }
    void setFetching(bool fetching) { assign(m_fetching, fetching, &GitChangesController::fetchingChanged); }

    Async::SharedTask<void> performLoad();
    // Whether the Changes tab shows one of these changes' lists of commits, which the graph is
    // drawn beside.
    bool historyShown(const GitChanges &changes) const;
    void startPoller();
    // On the context's clock, in the local time zone: the day the heat map ends with.
    QDate today() const;

    GitContext &m_context;
    GitActionRunner &m_runner;
    GitTreeWatch &m_watch;
    std::function<Async::SharedTask<void>()> m_refreshShownTab;

    GitChanges m_changes;
    std::optional<QString> m_loadError;
    bool m_loaded = false;
    GitSync m_sync;
    QList<GitActivityDay> m_activity;
    QList<GitStash> m_stashes;
    QSet<QString> m_collapsed;
    bool m_fetching = false;

    std::optional<QString> m_autoFetchSkippedFor;
    Async::SharedTask<void> m_poller;
    std::optional<Async::SharedTask<void>> m_loadTask;
    // On the clock's time; none stands for the distant past.
    std::optional<QDateTime> m_lastAutoFetch;
    std::optional<QDateTime> m_activityLoadedAt;
    // The refs the graph and the activity were last read at (and the day of that activity):
    // the history is walked again only once they moved.
    struct Graph
    {
        QString refs;
        QHash<QString, QString> lines;
    };
    std::optional<Graph> m_graph;
    std::optional<QString> m_activityRefs;
    // The refs the lists on show were read with: an automatic fetch that moves none needs no reload.
    std::optional<QString> m_loadedRefs;
    QDate m_activityDay;
};
