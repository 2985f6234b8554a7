/*
 * Loads every agent's skill states, groups them into one entry per skill, and runs the user's
 * actions on those entries as coroutines. An action goes through perform to performNow, which
 * marks the entry busy, awaits the work, records a failure and then calls load, so the panel reads
 * fresh state after success and failure alike. The busy set and the error map are keyed by skill
 * id, the update states by agent and skill together. The model can be destroyed while a task is
 * suspended, so tasks hold a QPointer and test it after an await before they touch members again.
 */
#include "Skills/Model/SkillsModel.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Skills/SkillCommands.h"
#include "Skills/SkillError.h"
#include "Skills/SkillFailure.h"
#include "Skills/SkillPlugins.h"
#include "Skills/SkillServices.h"
#include "Support/Executables.h"

#include <QDir>
#include <QPointer>

namespace SkillsModelParts {
namespace {

const QString categoryKey = QStringLiteral("quib.skills.category");
const QString defaultCategory = QStringLiteral("token-saver");

// Compared with true and false outright because the flag can also be unknown; negating one of
// these two tests does not give the other.
bool isInstalled(const SkillState &state) { return state.installed == true; }
bool isMissing(const SkillState &state) { return state.installed == false; }

// Spaces and tabs only: a line break typed into the search stays part of it.
QString trimmedQuery(const QString &query)
{
    // The kept text is the half-open range from start to end. For " a b" plus a tab (size 5),
    // start stops at 1 and end at 4, giving "a b"; for blanks alone the two meet and the result is
    // empty.
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

// Every agent's states, in agent order.
QCoro::Task<QList<QList<SkillState>>> statesOf(QList<SkillCatalog::Agent> agents)
{
    // Agents are asked one after another, so list i belongs to agents[i]. An exception from one of
    // them ends the whole read.
    QList<QList<SkillState>> lists;
    for (const SkillCatalog::Agent agent : agents) {
        QList<SkillState> states = co_await SkillStatus::load(agent);
        lists.append(std::move(states));
    }
    co_return lists;
}

}
}


QString SkillEntry::id() const
{
    // An entry without states gives an empty id here, while primary() and the callers that use
    // states.first() need at least one state.
    return states.isEmpty() ? QString() : states.first().skill.id;
}

QList<SkillState> SkillEntry::installedStates() const
{
    QList<SkillState> result;
    for (const SkillState &state : states)
        if (SkillsModelParts::isInstalled(state))
            result.append(state);
    return result;
}

QList<SkillState> SkillEntry::missing() const
{
    QList<SkillState> result;
    for (const SkillState &state : states)
        if (SkillsModelParts::isMissing(state))
            result.append(state);
    return result;
}

QList<SkillState> SkillEntry::installable() const
{
    QList<SkillState> result;
    for (const SkillState &state : states)
        if (SkillsModelParts::isMissing(state) && state.statusError.isEmpty())
            result.append(state);
    return result;
}

const SkillState &SkillEntry::primary() const
{
    // The result refers into this entry's own list, so it must not outlive the entry or a change
    // to its states.
    for (const SkillState &state : states)
        if (SkillsModelParts::isInstalled(state))
            return state;
    return states.first();
}

QString SkillEntry::statusError() const
{
    QStringList lines;
    for (const SkillState &state : states) {
        if (!SkillsModelParts::isMissing(state) || state.statusError.isEmpty())
            continue;
        // The label depends on how many states the entry has, not on how many have errors: with
        // two agents and one error, the single line still names its agent.
        lines.append(states.size() > 1 ? SkillCatalog::displayName(state.agent) + QStringLiteral(": ") + state.statusError
                                       : state.statusError);
    }
    return lines.join(u'\n');
}

// The clock is read from m_setup because the parameter has been moved from by then; this relies on
// m_setup being declared before m_toaster.
SkillsModel::SkillsModel(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_toaster(std::make_unique<Toaster>(m_setup.clock ? *m_setup.clock : Async::Clock::system()))
{
    m_files = std::make_unique<QThreadPool>();
    m_files->setMaxThreadCount(1);
    // The null hooks are filled in once here, so the other methods use defaults and agents without
    // testing them.
    if (!m_setup.defaults)
        m_setup.defaults = &UserDefaults::standard();
    if (!m_setup.agents)
        m_setup.agents = &SkillsModel::agents;
    // Set directly rather than through setCategory, so the fallback category is not written to the
    // defaults and no signal is sent.
    m_category = m_setup.defaults->string(SkillsModelParts::categoryKey).value_or(SkillsModelParts::defaultCategory);
    // The co_return after the throw is not reached, but it makes the lambda a coroutine: the error
    // then arrives where the task is awaited, in runInTerminal, and ends up as the entry's error
    // like any other failure.
    runInNewTerminal = [](const QString &) -> QCoro::Task<void> {
        throw SkillError(L10n::t("Terminal is not ready", L10n::locale()));
        co_return;
    };
}

SkillsModel::SkillsModel() : SkillsModel(Setup()) {}

// Members go in reverse order of declaration, so the pool, declared last, is destroyed first and
// finishes its running save while the other members still exist.
SkillsModel::~SkillsModel() = default;

void SkillsModel::setCategory(const QString &category)
{
    // Stored before the comparison, because the current category may be just the fallback:
    // choosing it again turns it into a stored choice.
    m_setup.defaults->set(SkillsModelParts::categoryKey, category);
    if (m_category == category)
        return;
    m_category = category;
    emit categoryChanged();
}

void SkillsModel::setEditingTypeSafeKey(bool editing)
{
    if (m_editingTypeSafeKey == editing)
        return;
    m_editingTypeSafeKey = editing;
    emit editingTypeSafeKeyChanged();
}

void SkillsModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
}

QList<SkillEntry> SkillsModel::visible() const
{
    // The trimmed text decides between the two modes. A query of blanks alone shows the chosen
    // category, while " RTK " finds a skill named "rtk" in whatever category it has.
    const QString text = SkillsModelParts::trimmedQuery(m_query);
    const Locale locale = L10n::locale();
    QList<SkillEntry> result;
    for (const SkillEntry &entry : m_entries) {
        const Skill &skill = entry.states.first().skill;
        // What the card shows, and the catalog's English beside it.
        const auto matches = [&](const QString &english, const QString &shown) {
            return english.contains(text, Qt::CaseInsensitive) || shown.contains(text, Qt::CaseInsensitive);
        };
        const bool shown = text.isEmpty()
            ? skill.category == m_category
            : skill.name.contains(text, Qt::CaseInsensitive)
                || matches(skill.title, SkillCatalog::shownTitle(skill, locale))
                || matches(skill.description, SkillCatalog::shownDescription(skill, locale));
        if (shown)
            result.append(entry);
    }
    return result;
}

std::optional<QString> SkillsModel::error(const SkillEntry &entry) const
{
    // A failed operation hides the status error until the next operation on the entry clears it; a
    // plain reload leaves it in place.
    if (const auto it = m_errors.constFind(entry.id()); it != m_errors.cend())
        return *it;
    if (QString status = entry.statusError(); !status.isEmpty())
        return status;
    return std::nullopt;
}

std::optional<SkillUpdater::State> SkillsModel::update(const SkillState &state) const
{
    // Absent before the first load has published, and also when the record could not be read; the
    // reason is then in m_updateErrors under the same key.
    if (const auto it = m_updates.constFind(SkillUpdater::recordKey(state.agent, state.skill.id)); it != m_updates.cend())
        return *it;
    return std::nullopt;
}

QList<SkillCatalog::Agent> SkillsModel::agents()
{
    // The raw name of the agent doubles as the name of the executable looked for.
    QList<SkillCatalog::Agent> found;
    for (const SkillCatalog::Agent agent : SkillCatalog::agents())
        if (Executables::find(toRaw(agent)))
            found.append(agent);
    if (found.isEmpty())
        found.append(SkillCatalog::Agent::claude);
    return found;
}

SkillEntry SkillsModel::entry(const SkillState &state) const
{
    // Matched by skill id alone, so the states of two agents for one skill lead to the same entry
    // and share its busy mark. If a reload has dropped the skill, an entry made from this one
    // state still carries the right id.
    for (const SkillEntry &entry : m_entries)
        if (entry.id() == state.skill.id)
            return entry;
    return SkillEntry{{state}};
}

QCoro::Task<void> SkillsModel::load()
{
    const QPointer<SkillsModel> self(this);
    // Taken before the first suspension, so each later call makes the earlier ones stale at their
    // next check.
    const quint64 generation = ++m_loadGeneration;
    // The flag covers just the time when there is nothing to show; a reload with entries present
    // keeps them visible without a loading state.
    const bool loading = m_entries.isEmpty();
    if (m_loading != loading) {
        m_loading = loading;
        emit loadingChanged();
    }

    // Asked once and kept, so a second read after a recovery covers the same agents in the same
    // order.
    const QList<SkillCatalog::Agent> agents = m_setup.agents();
    QList<QList<SkillState>> lists = co_await SkillsModelParts::statesOf(agents);
    if (!self || m_loadGeneration != generation)
        co_return; // a newer load publishes, and owns the loading flag

    // An update or rollback a crash, a logout or a full disk interrupted is settled before it
    // is shown: recovery puts the backup back. One that cannot be settled so waits for the
    // user's Repair, and is tried once per run of the program.
    bool recovered = false;
    // A newer load may start while a recovery is awaited. The loop still goes through its list,
    // and staleness is tested after it, so a recovery already found necessary is not dropped.
    for (const QList<SkillState> &list : lists) {
        for (const SkillState &state : list) {
            const QString key = SkillUpdater::recordKey(state.agent, state.skill.id);
            // An entry skipped because of other work is not entered in m_recoveryTried, so a later
            // load gets another chance to recover it.
            if (m_recoveryTried.contains(key) || m_busy.contains(state.skill.id) || SkillWork::isWorking())
                continue;
            try {
                if (!SkillUpdater::state(state.agent, state.skill.id).recoveryNeeded)
                    continue;
            } catch (...) {
                continue; // an unreadable record is reported below
            }
            // Entered before the await, so an overlapping load does not start the same recovery a
            // second time.
            m_recoveryTried.insert(key);
            recovered = true;
            // Built from the state itself because on the first load m_entries is still empty; the
            // id is the same, so the whole entry counts as busy.
            const SkillEntry recovering{{state}};
            Work work = [state]() -> QCoro::Task<void> {
                co_await SkillUpdater::recover(state.agent, state.skill.id);
            };
            // settleNow does not reload. performNow would call load() at its end, which raises the
            // generation and makes this load stale.
            const bool settled = co_await settleNow(recovering, std::move(work));
            if (!self)
                co_return;
            if (settled)
                m_toaster->show(L10n::t("An interrupted update of %1 was undone. The previous files are back.",
                                        L10n::locale(), {state.skill.name}),
                                true);
        }
    }
    if (m_loadGeneration != generation)
        co_return;
    // What was read before is what the recovery changed.
    if (recovered) {
        lists = co_await SkillsModelParts::statesOf(agents);
        if (!self || m_loadGeneration != generation)
            co_return;
    }

    // Gathered in locals after the last await, so nothing can interleave between reading the
    // records and publishing them. Each key ends in one of the two maps: if state() throws,
    // nothing is inserted into updates.
    QHash<QString, SkillUpdater::State> updates;
    QHash<QString, QString> updateErrors;
    for (const QList<SkillState> &list : lists) {
        for (const SkillState &state : list) {
            const QString key = SkillUpdater::recordKey(state.agent, state.skill.id);
            try {
                updates.insert(key, SkillUpdater::state(state.agent, state.skill.id));
            } catch (...) {
                updateErrors.insert(key, SkillFailure::describe(std::current_exception()));
            }
        }
    }

    QList<SkillEntry> entries;
    // The first agent's list sets which skills get an entry and in what order. With lists [a, b]
    // and [b, a], the entries are a and b, each holding the first agent's state and then the
    // second's. A skill always matches itself in the first list, so no entry is left without
    // states.
    if (!lists.isEmpty()) {
        for (const SkillState &first : lists.first()) {
            SkillEntry entry;
            for (const QList<SkillState> &list : lists) {
                for (const SkillState &state : list) {
                    if (state.skill.id == first.skill.id) {
                        entry.states.append(state);
                        break;
                    }
                }
            }
            entries.append(std::move(entry));
        }
    }

    // A slot on entriesChanged still reads the previous update maps; updatesChanged follows in the
    // same pass, once they are replaced.
    m_entries = std::move(entries);
    emit entriesChanged();
    m_updates = std::move(updates);
    m_updateErrors = std::move(updateErrors);
    emit updatesChanged();
    // The load that publishes clears the flag even when an earlier, now stale load set it.
    if (m_loading) {
        m_loading = false;
        emit loadingChanged();
    }
}

void SkillsModel::perform(const SkillEntry &entry, Work work)
{
    // Tested here, before a task is started, because performNow refuses silently; this is the
    // place where the user hears about it.
    if (m_busy.contains(entry.id())) {
        // The user pressed a second action: say why nothing happens.
        m_toaster->show(L10n::t("%1 is busy. Wait for it to finish.", L10n::locale(), {entry.states.first().skill.name}),
                        false);
        return;
    }
    Async::spawn(this, Log::console(), [this, entry, work = std::move(work)]() -> QCoro::Task<void> {
        co_await performNow(entry, work, true);
    });
}

// The parameters are taken by value so that they live in the coroutine's frame. The work is itself
// a lambda whose captures are read after suspensions, so it has to exist until it has finished.
QCoro::Task<void> SkillsModel::performNow(SkillEntry entry, Work work, bool announceFailure)
{
    const QPointer<SkillsModel> self(this);
    const QString id = entry.id();
    if (m_busy.contains(id))
        co_return;
    // Marking busy and dropping the old error share one signal, so the card changes once.
    m_busy.insert(id);
    m_errors.remove(id);
    emit busyChanged();

    // Held until the model is known to exist, since recording the failure touches its members.
    std::exception_ptr failure;
    try {
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        const QString message = SkillFailure::describe(failure);
        m_errors.insert(id, message);
        if (announceFailure)
            m_toaster->show(message, false);
    }
    // Lifted before load(), which passes over busy entries when it looks for interrupted updates.
    // The reload also follows a failure, because the work may have changed files before it threw.
    m_busy.remove(id);
    emit busyChanged();
    co_await load();
}

// Has no busy test of its own: load() makes it just before the call, with no suspension in
// between. It also leaves the reload to load().
QCoro::Task<bool> SkillsModel::settleNow(SkillEntry entry, Work work)
{
    const QPointer<SkillsModel> self(this);
    const QString id = entry.id();
    m_busy.insert(id);
    m_errors.remove(id);
    emit busyChanged();
    bool settled = true;
    try {
        co_await work();
    } catch (...) {
        // The user sees a general line first and the cause on the line below it. If the model is
        // gone, the failure is dropped.
        settled = false;
        if (self)
            m_errors.insert(id, L10n::t("The interrupted update could not be undone. Use Repair to settle it.",
                                        L10n::locale())
                                    + QLatin1Char('\n') + SkillFailure::describe(std::current_exception()));
    }
    if (!self)
        co_return false;
    m_busy.remove(id);
    emit busyChanged();
    co_return settled;
}

void SkillsModel::install(const SkillEntry &entry)
{
    const QPointer<SkillsModel> self(this);
    perform(entry, [self, entry]() -> QCoro::Task<void> {
        const QString name = entry.states.first().skill.name;
        const QString nothing = L10n::t("Nothing was installed for %1.", L10n::locale(), {name});

        // Every plan first, so the user sees all that would run before any of it does.
        QList<SkillInstaller::InstallPlan> plans;
        for (const SkillState &state : entry.installable()) {
            SkillInstaller::InstallPlan plan = co_await SkillInstaller::prepare(state.skill.id, state.agent);
            if (!self)
                co_return;
            // An agent for which the skill turns out to be installed already needs no plan; if
            // that holds for all of them, the list stays empty and no question is asked.
            if (plan.route() != SkillInstaller::InstallPlan::Route::installed)
                plans.append(std::move(plan));
        }
        if (plans.isEmpty()) {
            self->m_toaster->show(nothing, true);
            co_return;
        }
        // Declining ends the work normally: no error is recorded and no toast shown, though the
        // entry is still reloaded.
        if (!self->confirmInstall(entry, plans))
            co_return;

        bool installedAny = false;
        for (const SkillInstaller::InstallPlan &plan : plans) {
            // Plans run in order and the first exception ends the loop, so earlier installs stay
            // and later plans do not run. The result is true when the skill was already there:
            // with results true and then false, installedAny becomes true.
            const bool already = co_await SkillInstaller::install(plan);
            if (!self)
                co_return;
            installedAny = installedAny || !already;
        }
        self->m_toaster->show(installedAny
                                  ? L10n::t("%1 installed. Setup options are now available.", L10n::locale(), {name})
                                  : nothing,
                              true);
    });
}

void SkillsModel::toggle(const SkillState &state)
{
    const QPointer<SkillsModel> self(this);
    // The busy mark covers the whole entry, so switching the plugin for one agent also holds back
    // actions for the other.
    perform(entry(state), [self, state]() -> QCoro::Task<void> {
        // An unknown flag counts as off, so the toggle switches the plugin on.
        co_await SkillInstaller::setEnabled(state.enabled != true, state.skill.id, state.agent);
        if (!self)
            co_return;
        self->m_toaster->show(L10n::t("%1 updated. Restart %2 to apply.", L10n::locale(),
                                      {state.skill.name, SkillCatalog::displayName(state.agent)}),
                              true);
    });
}

void SkillsModel::runInTerminal(const SkillEntry &entry, const QString &action, std::optional<SkillCatalog::Agent> agent)
{
    const QPointer<SkillsModel> self(this);
    perform(entry, [self, entry, action, agent]() -> QCoro::Task<void> {
        QList<SkillState> chosen;
        if (agent) {
            for (const SkillState &state : entry.states)
                if (state.agent == *agent)
                    chosen.append(state);
        } else {
            // When no agent has the skill installed, the primary state stands in, so there is
            // still a command to run.
            chosen = entry.installedStates();
            if (chosen.isEmpty())
                chosen.append(entry.primary());
        }
        QStringList lines;
        for (const SkillState &state : chosen) {
            const QString line = SkillInstaller::command(action, state.skill.id, state.agent);
            // Agents that share the same command line get it typed once.
            if (!lines.contains(line))
                lines.append(line);
        }
        // Each switch-off runs even when an earlier one fails; other steps depend on each other.
        const QString joined = lines.join(action == u"disable" ? QStringLiteral(" ; ") : QStringLiteral(" && "));
        // A set-up line installs what its tool fetches: the user sees it before it runs.
        if (action == u"setup" && !self->confirmCommand(entry, joined))
            co_return;
        // The hook is copied so that the function object survives the await even if the model goes
        // or the hook is replaced. An exception from it skips close(), so the panel stays open
        // with the error.
        const auto run = self->runInNewTerminal;
        co_await run(joined);
        if (self)
            self->close();
    });
}

void SkillsModel::copyCommand(const SkillEntry &entry, const std::optional<QString> &mode)
{
    const SkillState &state = entry.primary();
    // Codex commands start with "$", the others with "/". A Codex state with id "rtk", no command
    // name and mode "fast" gives "$rtk fast".
    QString text = (state.agent == SkillCatalog::Agent::codex ? QStringLiteral("$") : QStringLiteral("/"))
        + state.commandName.value_or(state.skill.id);
    if (mode)
        text += u' ' + *mode;
    if (copyText(text))
        m_toaster->show(L10n::t("Command copied. Paste it into your agent conversation.", L10n::locale()), true);
    else
        m_toaster->show(L10n::t("Could not copy the command.", L10n::locale()), false);
}

QCoro::Task<std::optional<QString>> SkillsModel::addRepository(QString text)
{
    const QPointer<SkillsModel> self(this);
    SkillCatalog::Added added;
    try {
        auto save = [text] { return SkillCatalog::addRepository(text); };
        // The save runs on the pool's thread, so the lambda carries its own copy of the text and
        // touches no member. An exception thrown there comes back through the await and is
        // returned as text.
        added = co_await Async::runInBackground(std::move(save), m_files.get());
    } catch (...) {
        co_return SkillFailure::describe(std::current_exception());
    }
    setCategory(added.category);
    co_await load();
    if (!self)
        co_return std::nullopt;
    // A repository that was already listed counts as success: the caller gets no error text, and
    // just the wording of the toast differs.
    m_toaster->show(added.alreadyAdded ? L10n::t("Repository is already in your list.", L10n::locale())
                                       : L10n::t("Repository saved. Choose skills to install.", L10n::locale()),
                    true);
    co_return std::nullopt;
}

void SkillsModel::removeRepository(const SkillEntry &entry)
{
    const QPointer<SkillsModel> self(this);
    const QString id = entry.id();
    // The pool pointer and the id are captured on their own, so the part that runs on the worker
    // thread needs nothing from the model.
    perform(entry, [self, id, files = m_files.get()]() -> QCoro::Task<void> {
        auto save = [id] { SkillCatalog::removeRepository(id); };
        co_await Async::runInBackground(std::move(save), files);
        if (self)
            self->m_toaster->show(L10n::t("Removed from list. Installed skills are kept.", L10n::locale()), true);
        co_return;
    });
}

void SkillsModel::requestPermission(const QString &id)
{
    ComputerUse::requestPermission(id);
    // This does not pass through perform, so the entry is not marked busy; the reload is what
    // brings a changed status to the panel.
    Async::spawn(this, Log::console(), [this]() -> QCoro::Task<void> { co_await load(); });
}

QCoro::Task<std::optional<QString>> SkillsModel::saveTypeSafeKey(QString key)
{
    const QPointer<SkillsModel> self(this);
    try {
        auto save = [key] { TypeSafeKey::save(key); };
        co_await Async::runInBackground(std::move(save), m_files.get());
    } catch (...) {
        co_return SkillFailure::describe(std::current_exception());
    }
    setEditingTypeSafeKey(false);
    co_await load();
    if (!self)
        co_return std::nullopt;
    m_toaster->show(L10n::t("Key saved. Open a new terminal to use it.", L10n::locale()), true);
    co_return std::nullopt;
}

void SkillsModel::removeTypeSafeKey(const SkillEntry &entry)
{
    const QPointer<SkillsModel> self(this);
    // If the removal throws, the lines after the await are skipped: the key editor stays as it was
    // and the error goes to the entry.
    perform(entry, [self, files = m_files.get()]() -> QCoro::Task<void> {
        auto remove = [] { TypeSafeKey::remove(); };
        co_await Async::runInBackground(std::move(remove), files);
        if (self) {
            self->setEditingTypeSafeKey(false);
            self->m_toaster->show(
                L10n::t("Key removed. Close existing terminals to stop using their previous key.", L10n::locale()), true);
        }
        co_return;
    });
}

void SkillsModel::openSource(const SkillEntry &entry)
{
    const QString &repo = entry.states.first().skill.repo;
    if (repo.isEmpty())
        return; // no known repository: no page to open
    open(SkillCatalog::gitHubPage(repo));
}

void SkillsModel::open(const QString &link)
{
    // Strict parsing rejects a malformed link instead of mending it. Relative text such as
    // "docs/page" parses as valid, which is why the host is tested too.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return;
    // QUrl gives the scheme in lower case, so "HTTPS" passes the comparison as well. An ftp link
    // gets past the host test and is stopped here.
    const QString scheme = url.scheme();
    if (scheme != u"https" && scheme != u"http")
        return;
    openUrl(url);
}

void SkillsModel::checkUpdate(const SkillState &state)
{
    perform(entry(state), checkWork(state));
}

SkillsModel::Work SkillsModel::checkWork(const SkillState &state) const
{
    // The upstream settings are copied into the work, so it can run to its end without reading the
    // model.
    return [state, upstream = m_setup.upstream]() -> QCoro::Task<void> {
        co_await SkillUpdater::check(state.agent, state.skill.id, upstream);
    };
}

void SkillsModel::checkAllUpdates()
{
    // A second request during a run is ignored; the flag is lifted when the run has gone through
    // its whole list.
    if (m_checkingAll)
        return;
    m_checkingAll = true;
    emit checkingAllChanged();

    // The list is fixed now; entries that appear during the run wait for the next one.
    QList<SkillState> states;
    // Two installed states give two checks, one per agent; an entry with none installed gives a
    // single check, of its primary state.
    for (const SkillEntry &entry : std::as_const(m_entries)) {
        const QList<SkillState> installed = entry.installedStates();
        if (installed.isEmpty())
            states.append(entry.primary());
        else
            states.append(installed);
    }
    Async::spawn(this, Log::console(), [this, states]() -> QCoro::Task<void> {
        const QPointer<SkillsModel> self(this);
        for (const SkillState &state : states) {
            // Looked up afresh, so a reload between two checks is seen.
            SkillEntry current = entry(state);
            Work work = checkWork(state);
            // Checks run one at a time, each followed by its own reload. An entry busy with a
            // user's action is passed over, and a failure stays on its card without a toast, so a
            // long run does not flood the panel.
            co_await performNow(std::move(current), std::move(work), false);
            if (!self)
                co_return;
        }
        m_checkingAll = false;
        emit checkingAllChanged();
    });
}

void SkillsModel::applyUpdate(const SkillState &state)
{
    const QPointer<SkillsModel> self(this);
    perform(entry(state), [self, state]() -> QCoro::Task<void> {
        QString token;
        // Read when the work starts, from the states the latest load published, so the token
        // belongs to the update the card is showing.
        if (const std::optional<SkillUpdater::State> update = self->update(state); update && update->view)
            token = update->view->token.value_or(QString());
        co_await SkillUpdater::apply(state.agent, state.skill.id, token);
        if (self)
            self->m_toaster->show(L10n::t("Updated. Restart your agent to use the new version.", L10n::locale()), true);
    });
}

void SkillsModel::rollback(const SkillState &state)
{
    const QPointer<SkillsModel> self(this);
    perform(entry(state), [self, state]() -> QCoro::Task<void> {
        co_await SkillUpdater::rollback(state.agent, state.skill.id);
        if (self)
            self->m_toaster->show(L10n::t("Previous files restored. Restart your agent.", L10n::locale()), true);
    });
}

void SkillsModel::repair(const SkillState &state)
{
    const QPointer<SkillsModel> self(this);
    perform(entry(state), [self, state]() -> QCoro::Task<void> {
        // Repair can end in two ways, and lastAction tells which: "kept" means the present files
        // stayed, and other values are announced as a restore.
        const SkillUpdater::State settled = co_await SkillUpdater::repair(state.agent, state.skill.id);
        if (!self)
            co_return;
        self->m_toaster->show(settled.lastAction == QLatin1String("kept")
                                  ? L10n::t("The files as they are now were kept. Copies are in the backup folder.",
                                            L10n::locale())
                                  : L10n::t("Previous files restored. Restart your agent.", L10n::locale()),
                              true);
    });
}

void SkillsModel::openBackup(const SkillState &state, bool review)
{
    std::optional<QString> folder;
    if (review) {
        // value() gives a null pointer for a key without a plan, so the folder stays unset and the
        // general one below is opened.
        if (const std::shared_ptr<SkillUpdater::Plan> plan =
                SkillUpdater::plans().value(SkillUpdater::recordKey(state.agent, state.skill.id)))
            folder = plan->directory;
    } else {
        try {
            if (const std::shared_ptr<SkillUpdater::Plan> plan = SkillUpdater::readRecord(state.agent, state.skill.id))
                folder = plan->directory;
        } catch (...) {
            // An unreadable record opens the folder of every update instead.
        }
    }
    // Reached with no folder when there is no plan, no record or an unreadable one.
    openFolder(folder.value_or(QDir(SkillCatalog::dataDirectory()).filePath(QStringLiteral("skill-updates"))));
}

#include "moc_SkillsModel.cpp"
