#pragma once

#include "ConsoleKit/ConsoleSkills.h"
#include "ConsoleKit/Toaster.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillInstaller.h"
#include "Skills/SkillStatus.h"
#include "Skills/Updates/SkillUpdater.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class UserDefaults;

namespace Async {
class Clock;
}

// One catalog entry with its status for each available agent, in agent order; never empty.
struct SkillEntry
{
    QList<SkillState> states;

    // The first state's skill id: "rtk", or "repo:owner/repository" for a saved repository.
    QString id() const;
    QList<SkillState> installedStates() const;
    // Not installed; a state whose installation cannot be known is neither installed nor missing.
    QList<SkillState> missing() const;
    QList<SkillState> installable() const; // missing, without a status error
    const SkillState &primary() const;     // the first installed state, else the first
    // The missing states' status errors, one per line, each after "<agent label>: " when the
    // entry has more than one state; empty without one.
    QString statusError() const;

    bool operator==(const SkillEntry &) const = default;
};

// The console's skills panel model: every entry's status per agent, the chosen category and
// search, the update states the update engine reports, busy entries and their last errors, and
// the panel's toaster. Every action returns at once and runs as a task on the main thread; at
// most one operation runs per entry (a second one is refused with a toast), and the installer
// and update engine keep their own one-at-a-time guard (the model never takes it). Gui work
// (the clipboard, the browser, the file manager, the install question) goes through the hooks
// the panel's host sets. Main thread.
class SkillsModel : public QObject, public ConsoleSkills
{
    Q_OBJECT
public:
    struct Setup
    {
        UserDefaults *defaults = nullptr; // "quib.skills.category"; the standard defaults when null
        Async::Clock *clock = nullptr;    // the toaster's; the system clock when null
        // The agents to show; SkillsModel::agents by default (tests give their own).
        std::function<QList<SkillCatalog::Agent>()> agents = {};
        // Where update checks look upstream (tests point it at loopback servers).
        SkillUpdater::Upstream upstream = {};
    };

    SkillsModel(); // the standard defaults, the system clock, the agents on the search path
    explicit SkillsModel(Setup setup, QObject *parent = nullptr);
    ~SkillsModel() override;

    // Hooks, set by whoever shows the panel. Until then: nothing is copied (false), no link or
    // folder opens, and every install question is declined.
    std::function<bool(const QString &text)> copyText = [](const QString &) { return false; };
    std::function<void(const QUrl &url)> openUrl = [](const QUrl &) {};
    std::function<void(const QString &folder)> openFolder = [](const QString &) {};
    // Shown before an install runs, with the plan of every agent it installs for (their commands
    // or the link it makes); true to go on. Blocks until answered.
    std::function<bool(const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &plans)> confirmInstall =
        [](const SkillEntry &, const QList<SkillInstaller::InstallPlan> &) { return false; };

    // Shown before a set-up line (an install command of the tool's own) is typed into a new
    // terminal, with the exact line; true to type it. Blocks until answered.
    std::function<bool(const SkillEntry &entry, const QString &line)> confirmCommand = [](const SkillEntry &,
                                                                                         const QString &) {
        return false;
    };

    // Published state; each change is announced by the signal named after it.
    const QString &category() const { return m_category; }
    void setCategory(const QString &category); // writes the user default, also for the same value
    const QList<SkillEntry> &entries() const { return m_entries; }
    const QHash<QString, SkillUpdater::State> &updates() const { return m_updates; }
    const QHash<QString, QString> &updateErrors() const { return m_updateErrors; }
    const QSet<QString> &busy() const { return m_busy; }
    bool isBusy(const QString &entryId) const { return m_busy.contains(entryId); }
    const QHash<QString, QString> &errors() const { return m_errors; }
    bool checkingAll() const { return m_checkingAll; }
    bool loading() const { return m_loading; }
    bool editingTypeSafeKey() const { return m_editingTypeSafeKey; }
    void setEditingTypeSafeKey(bool editing);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    Toaster &toaster() { return *m_toaster; }

    // The entries the panel shows: search matches from every category, else the category's.
    QList<SkillEntry> visible() const;
    // The entry's last failed operation, else its status error; absent without either.
    std::optional<QString> error(const SkillEntry &entry) const;
    // The update state of the state's agent and entry.
    std::optional<SkillUpdater::State> update(const SkillState &state) const;
    // The agents whose tool is on the search path, claude then codex; claude alone when neither.
    static QList<SkillCatalog::Agent> agents();

    // Reloads every status and update state; only the newest of overlapping loads publishes.
    QCoro::Task<void> load();
    void install(const SkillEntry &entry);
    void toggle(const SkillState &state);
    // action: "setup", "start" or "disable"; without an agent, for the installed states (or the
    // primary one).
    void runInTerminal(const SkillEntry &entry, const QString &action,
                       std::optional<SkillCatalog::Agent> agent = std::nullopt);
    void copyCommand(const SkillEntry &entry, const std::optional<QString> &mode = std::nullopt);
    // The error's text, or absent when saved.
    QCoro::Task<std::optional<QString>> addRepository(QString text);
    void removeRepository(const SkillEntry &entry);
    void requestPermission(const QString &id);
    // The error's text, or absent when saved.
    QCoro::Task<std::optional<QString>> saveTypeSafeKey(QString key);
    void removeTypeSafeKey(const SkillEntry &entry);
    void openSource(const SkillEntry &entry);
    void open(const QString &link); // http and https only

    // Updates: the engine does the work; the cards read the states the reload brings.
    void checkUpdate(const SkillState &state);
    void checkAllUpdates();
    void applyUpdate(const SkillState &state);
    void rollback(const SkillState &state);
    // Settles an interrupted update the load could not recover: the backup is put back, or
    // where it cannot be, the files as they are now are kept (the user confirmed that first).
    void repair(const SkillState &state);
    // The review folder of the current plan (review), else the last update's folder, else the
    // engine's "skill-updates" folder.
    void openBackup(const SkillState &state, bool review);

signals:
    void categoryChanged();
    void entriesChanged();
    void updatesChanged(); // updates and updateErrors
    void busyChanged();    // busy and errors
    void checkingAllChanged();
    void loadingChanged();
    void editingTypeSafeKeyChanged();
    void queryChanged();

private:
    using Work = std::function<QCoro::Task<void>()>;
    // A user's action: refused with a toast while the entry is busy; a failure is also toasted.
    void perform(const SkillEntry &entry, Work work);
    // Does nothing while the entry is busy; a failure stays on the card, and is toasted when
    // `announceFailure`.
    QCoro::Task<void> performNow(SkillEntry entry, Work work, bool announceFailure);
    // Runs the load's recovery of one entry as busy; a failure stays on the card. True when
    // it settled.
    QCoro::Task<bool> settleNow(SkillEntry entry, Work work);
    SkillEntry entry(const SkillState &state) const;
    Work checkWork(const SkillState &state) const;

    Setup m_setup;
    QString m_category;
    QList<SkillEntry> m_entries;
    QHash<QString, SkillUpdater::State> m_updates;
    QHash<QString, QString> m_updateErrors;
    QSet<QString> m_busy;
    QHash<QString, QString> m_errors;
    bool m_checkingAll = false;
    bool m_loading = false;
    bool m_editingTypeSafeKey = false;
    QString m_query;
    std::unique_ptr<Toaster> m_toaster;
    quint64 m_loadGeneration = 0;
    QSet<QString> m_recoveryTried; // record keys the load tried to recover
    // The repository list and the key file are written here, one save at a time in the order
    // asked, off the UI thread; going, the model waits for the last.
    std::unique_ptr<QThreadPool> m_files;
};
