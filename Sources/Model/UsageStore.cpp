/*
 * Keeps a published reading per provider up to date and decides when to ask for a new one. Timers,
 * waking and callers lead to refreshNow() or refresh(id); both go through beginRefresh(), which
 * records one task per id. The outcome passes snapshotFrom() and, when a usage provider failed,
 * degraded(), then reaches the list through publish(), which also rebuilds the notch cells. A
 * generation number per provider voids the results of a cancelled fetch, and a run number
 * separates one full refresh from the next. Last good readings sit in m_lastGood and are saved to
 * the archive.
 */
#include "Model/UsageStore.h"

#include "L10n.h"
#include "Retranslation.h"
#include "Model/ProviderCapabilities.h"
#include "Model/ProviderOrder.h"
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Platform/Deadline.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/SleepWatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace std::chrono_literals;

namespace {
// Seconds to whole milliseconds, rounded: 1.5 gives 1500. NaN, infinity and negative values give
// 0, so an infinite interval means at once and not never.
std::chrono::milliseconds milliseconds(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return 0ms;
    return std::chrono::milliseconds(qint64(std::llround(seconds * 1000.0)));
}
}

UsageStore::UsageStore(QList<ProviderPointer> providers, Intervals intervals, UsageArchive archive,
                       QSet<QString> disconnected, QStringList order, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_providers(std::move(providers))
    , m_intervals(intervals)
    , m_archive(std::move(archive))
    , m_disconnected(std::move(disconnected))
    , m_order(std::move(order))
{
    m_lastGood = m_archive.load();
    for (const ProviderPointer &p : m_providers)
        if (p->kind() == ProviderKind::localRuntime)
            m_lastGood.remove(p->id());

    const QSet<QString> &off = m_disconnected.value();
    // The archive is written back only if it held a reading of a disconnected provider, so an
    // ordinary start saves nothing.
    const bool archivedOff = std::any_of(m_lastGood.keyBegin(), m_lastGood.keyEnd(), [&](const QString &id) { return off.contains(id); });
    if (archivedOff) {
        for (const QString &id : off)
            m_lastGood.remove(id);
        m_archive.save(m_lastGood);
    }

    // The first list needs no fetch: an archived reading is shown as stale since it was fetched,
    // and a provider without one gets a placeholder. One that hides while absent and has no
    // account is left out.
    QList<ProviderSnapshot> first;
    for (const ProviderPointer &p : providersInOrder()) {
        if (off.contains(p->id()))
            continue;
        if (!p->isVisibleWhenAbsent() && !p->account())
            continue;
        if (const auto archived = m_lastGood.find(p->id()); archived != m_lastGood.end()) {
            ProviderSnapshot reading = archived->snapshot;
            reading.status = ProviderStatus::stale(archived->fetchedAt);
            first.append(reading);
        } else {
            first.append(placeholder(*p));
        }
    }
    setSnapshots(first);

    applications.locate = [](const QString &) { return std::optional<QString>(); };
    applications.launch = [](const QString &) { return false; };
}

UsageStore::~UsageStore()
{
    stop();
}

// User order.

template <typename T>
QList<T> UsageStore::arrangedByOrder(QList<T> remaining, const std::function<QString(const T &)> &idOf) const
{
    // Takes the first element for each id in the user's order out of `remaining`, then appends
    // what is left in its old sequence. With the order c, a the list a, b, c becomes c, a, b. An
    // id without an element is skipped, and elements the order does not name are kept.
    QList<T> ordered;
    for (const QString &id : m_order.value()) {
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            if (idOf(remaining.at(i)) == id) {
                ordered.append(remaining.takeAt(i));
                break;
            }
        }
    }
    ordered.append(remaining);
    return ordered;
}

QList<UsageStore::ProviderPointer> UsageStore::providersInOrder() const
{
    return arrangedByOrder<ProviderPointer>(m_providers, [](const ProviderPointer &p) { return p->id(); });
}

UsageStore::ProviderPointer UsageStore::provider(const QString &id) const
{
    for (const ProviderPointer &p : m_providers)
        if (p->id() == id)
            return p;
    return nullptr;
}

// Publication.

namespace {
// The texts a provider made when it read, in the language of now.
ProviderSnapshot retranslated(ProviderSnapshot snapshot, const Locale &locale)
{
    const auto again = [&locale](QString &text) { text = L10n::retranslated(text, locale); };
    for (LimitWindow &window : snapshot.windows) {
        again(window.label);
        if (window.group)
            again(*window.group);
        if (window.detail)
            again(*window.detail);
        if (window.usedText)
            again(*window.usedText);
    }
    if (snapshot.block)
        again(snapshot.block->reason);
    if (snapshot.status.is(ProviderStatus::Case::error))
        snapshot.status = ProviderStatus::error(L10n::retranslated(snapshot.status.message(), locale));
    else if (snapshot.status.is(ProviderStatus::Case::unsupported))
        snapshot.status = ProviderStatus::unsupported(L10n::retranslated(snapshot.status.message(), locale));
    return snapshot;
}
}

void UsageStore::retranslate()
{
    const Locale locale = L10n::locale();
    // The remembered readings are translated too, because degraded() may publish one of them
    // later. They are not saved here.
    for (UsageArchive::Archived &archived : m_lastGood)
        archived.snapshot = retranslated(archived.snapshot, locale);
    QList<ProviderSnapshot> list = snapshots.value();
    for (ProviderSnapshot &snapshot : list)
        snapshot = retranslated(std::move(snapshot), locale);
    if (list != snapshots.value())
        setSnapshots(std::move(list));
}

ProviderSnapshot UsageStore::placeholder(const UsageProvider &provider)
{
    // Stands for a provider without a reading: its status is stale since the distant past. Callers
    // with a failure to show overwrite that status.
    ProviderSnapshot reading;
    reading.id = provider.id();
    reading.displayName = provider.displayName();
    reading.glyph = provider.glyph();
    reading.kind = provider.kind();
    reading.customIconFilename = provider.customIconFilename();
    reading.fidelity = Fidelity::official;
    reading.status = ProviderStatus::stale(ProviderStatus::distantPast());
    return reading;
}

void UsageStore::setSnapshots(QList<ProviderSnapshot> list)
{
    // Changes to the list go through here, because the notch cells are derived from it and would
    // otherwise keep showing the old readings.
    snapshots.set(std::move(list));
    updateNotchSnapshots();
}

void UsageStore::publish(const ProviderSnapshot &snapshot)
{
    const QSet<QString> &off = m_disconnected.value();
    if (off.contains(snapshot.id))
        return;
    // Rebuilds the list from the registered providers instead of replacing one entry: the sequence
    // follows the user's order, a new id finds its place, and a reading whose provider is
    // disconnected or not registered falls out.
    QHash<QString, ProviderSnapshot> byID;
    for (const ProviderSnapshot &s : snapshots.value())
        byID.insert(s.id, s);
    byID.insert(snapshot.id, snapshot);
    QList<ProviderSnapshot> list;
    for (const ProviderPointer &p : providersInOrder()) {
        const QString id = p->id();
        if (!off.contains(id) && byID.contains(id))
            list.append(byID.value(id));
    }
    setSnapshots(list);
}

void UsageStore::updateNotchSnapshots()
{
    // The present cells go in along with the readings; afterwards the user's order is applied to
    // the cells by their own ids, and disconnected ones are taken out.
    QList<ProviderSnapshot> cells = ProviderOrder::cells(snapshots.value(), notchSnapshots.value());
    cells = arrangedByOrder<ProviderSnapshot>(cells, [](const ProviderSnapshot &s) { return s.id; });
    const QSet<QString> &off = m_disconnected.value();
    cells.removeIf([&](const ProviderSnapshot &s) { return off.contains(s.id); });
    notchSnapshots.set(cells);
}

void UsageStore::removeSnapshots(const QString &id)
{
    QList<ProviderSnapshot> list = snapshots.value();
    list.removeIf([&](const ProviderSnapshot &s) { return s.id == id; });
    setSnapshots(list);
}

void UsageStore::insert(Observable<QSet<QString>> &set, const QString &id)
{
    QSet<QString> next = set.value();
    next.insert(id);
    set.set(next);
}

void UsageStore::remove(Observable<QSet<QString>> &set, const QString &id)
{
    QSet<QString> next = set.value();
    next.remove(id);
    set.set(next);
}

// Reactions.

void UsageStore::setDisconnected(const QSet<QString> &ids)
{
    // The former ids are copied for the differences below. The new set is stored before the rest,
    // because publish() reads it and would otherwise skip a provider that was just reconnected.
    const QSet<QString> old = m_disconnected.value();
    m_disconnected.set(ids);
    if (ids == old)
        return;
    // Cancelling raises the generation, so a late answer cannot bring back a reading removed
    // below.
    for (const QString &id : ids)
        if (!old.contains(id))
            cancelRefresh(id);

    QList<ProviderSnapshot> list = snapshots.value();
    list.removeIf([&](const ProviderSnapshot &s) { return ids.contains(s.id); });
    setSnapshots(list);

    QSet<QString> refused = refusedAccess.value();
    refused.subtract(ids);
    refusedAccess.set(refused);

    for (const QString &id : ids)
        m_lastGood.remove(id);
    m_archive.save(m_lastGood);

    // A reconnected provider starts from a placeholder, since its stored reading was removed while
    // it was disconnected.
    for (const ProviderPointer &p : m_providers)
        if (old.contains(p->id()) && !ids.contains(p->id()))
            publish(placeholder(*p));

    // Ids in one set but not in both: going from {a, b} to {b, c} gives {a, c}.
    const QSet<QString> changed = (ids - old) | (old - ids);
    bool usageChanged = false, localChanged = false;
    for (const ProviderPointer &p : m_providers) {
        if (!changed.contains(p->id()))
            continue;
        (p->kind() == ProviderKind::usage ? usageChanged : localChanged) = true;
    }
    // refreshNow() asks local runtimes as well, so the second branch is for a change that touched
    // no usage provider.
    if (usageChanged)
        refreshNow();
    else if (localChanged)
        refreshLocalRuntimes();
}

void UsageStore::setOrder(const QStringList &ids)
{
    const QStringList old = m_order.value();
    m_order.set(ids);
    if (ids == old)
        return;
    setSnapshots(arrangedByOrder<ProviderSnapshot>(snapshots.value(), [](const ProviderSnapshot &s) { return s.id; }));
}

QStringList UsageStore::knownIDs() const
{
    QSet<QString> ids;
    for (const ProviderPointer &p : m_providers)
        ids.insert(p->id());
    for (const ProviderSnapshot &s : snapshots.value())
        ids.insert(s.id);
    for (const ProviderSummary &row : localModelSummaries())
        ids.insert(row.id);
    return QStringList(ids.begin(), ids.end());
}

void UsageStore::reevaluate(const QString &providerID)
{
    const ProviderPointer p = provider(providerID);
    if (!p)
        return;
    QList<ProviderSnapshot> list = snapshots.value();
    const auto found = std::find_if(list.begin(), list.end(), [&](const ProviderSnapshot &s) { return s.id == providerID; });
    if (found == list.end())
        return;
    // Not every provider resolves its own headline; without HeadlineResolving the ids of the
    // published reading stay.
    const auto *resolving = dynamic_cast<const HeadlineResolving *>(p.get());
    if (!resolving)
        return;
    found->headlineID = resolving->resolveHeadlineID(found->windows);
    found->weeklyID = resolving->resolveWeeklyID(found->windows);
    setSnapshots(list);
}

void UsageStore::registerCustomProviders(const QList<ProviderPointer> &customProviders)
{
    // The prefix marks the providers of an earlier call. One passed in without it would stay
    // registered when the next call replaces the others.
    m_providers.removeIf([](const ProviderPointer &p) { return p->id().startsWith(QLatin1String("custom-endpoint-")); });
    m_providers.append(customProviders);
    for (const ProviderPointer &p : customProviders)
        publish(placeholder(*p));
    refreshNow();
}

void UsageStore::updateOllamaEndpoint(const QUrl &endpoint)
{
    const ProviderPointer p = provider(QStringLiteral("ollama-local"));
    // The cast gives null for a missing provider as well as for one without an endpoint, so one
    // test covers both. An unchanged endpoint returns early and spares a running fetch.
    auto *local = dynamic_cast<LocalEndpointProvider *>(p.get());
    if (!local || local->endpoint() == endpoint)
        return;
    restart(p, [local, endpoint] { local->setEndpoint(endpoint); });
}

void UsageStore::updateLMStudioEndpoint(const QUrl &endpoint)
{
    const ProviderPointer p = provider(QStringLiteral("lmstudio"));
    auto *local = dynamic_cast<LocalEndpointProvider *>(p.get());
    if (!local || local->endpoint() == endpoint)
        return;
    restart(p, [local, endpoint] { local->setEndpoint(endpoint); });
}

// The refresh cycle.

void UsageStore::start()
{
    refreshNow();
    m_timer = std::make_unique<Async::RepeatingTimer>(m_clock, milliseconds(m_intervals.refreshInterval), [this] { tick(); });
    m_timer->start();
    m_localTimer = std::make_unique<Async::RepeatingTimer>(m_clock, milliseconds(m_intervals.localRefreshInterval),
                                                           [this] { refreshLocalRuntimes(); });
    m_localTimer->start();
    m_wakeObserver = connect(&SleepWatcher::shared(), &SleepWatcher::didWake, this, [this] { refreshNow(); });
    m_languageObserver = NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] {
        retranslate();
        refreshNow();
    });
}

void UsageStore::stop()
{
    m_timer.reset();
    m_localTimer.reset();
    if (m_refreshTask.isValid())
        m_refreshTask.cancel();
    // A copy of the keys, because cancelRefresh() takes entries out of m_fetchTasks.
    const QStringList running = m_fetchTasks.keys();
    for (const QString &id : running)
        cancelRefresh(id);
    m_deadline.reset();
    // Cleared by hand: a cancelled run may not have reached its own last lines yet, and a flag
    // left set would block refreshNow() after a new start().
    m_isRefreshing = false;
    disconnect(m_languageObserver);
    disconnect(m_wakeObserver);
}

void UsageStore::tick()
{
    const QDateTime now = m_clock.now();
    // Before the first attempt the idle time counts as unlimited, so the tick refreshes. With a
    // timer of 60 s and an idleRefreshInterval of 300 s, quiet ticks pass until 300 s have gone by
    // since the last attempt; a busy source or a window that has ended makes the next tick
    // refresh.
    const double idle = m_lastAttempt ? double(m_lastAttempt->msecsTo(now)) / 1000.0 : std::numeric_limits<double>::max();
    const bool busy = isBusy();
    const bool rolled = hasWindowRolledOver(snapshots.value(), m_lastAttempt, now);
    if (busy || rolled || idle >= m_intervals.idleRefreshInterval)
        refreshNow();
}

void UsageStore::addBusySource(const QString &name, std::function<bool()> isBusy)
{
    const auto same = std::find_if(m_busySources.begin(), m_busySources.end(),
                                   [&name](const BusySource &source) { return source.name == name; });
    if (same != m_busySources.end())
        same->isBusy = std::move(isBusy);
    else
        m_busySources.push_back({name, std::move(isBusy)});
}

bool UsageStore::isBusy() const
{
    return std::any_of(m_busySources.begin(), m_busySources.end(),
                       [](const BusySource &source) { return source.isBusy && source.isBusy(); });
}

QStringList UsageStore::busySourceNames() const
{
    QStringList names;
    for (const BusySource &source : m_busySources)
        names.append(source.name);
    return names;
}

bool UsageStore::hasWindowRolledOver(const QList<ProviderSnapshot> &readings, const std::optional<QDateTime> &since,
                                     const QDateTime &at) const
{
    if (!since)
        return false;
    // Counts a reset after `since` and up to and including `at`. With an attempt at 10:00 and now
    // 10:05, resets at 10:03 and 10:05 count and one at 10:00 does not, so a reset that the last
    // attempt already covered causes no further refresh.
    for (const ProviderSnapshot &reading : readings)
        for (const LimitWindow &window : reading.windows)
            if (window.resetsAt && *since < *window.resetsAt && *window.resetsAt <= at)
                return true;
    return false;
}

void UsageStore::refreshNow()
{
    if (m_isRefreshing) {
        qCInfo(Log::usage(), "refresh skipped: one already in flight");
        return;
    }
    m_isRefreshing = true;
    m_lastAttempt = m_clock.now();
    // The number tells this run from a later one: after abandon() or stop() a new run can begin
    // while the old body is still waiting.
    const quint64 run = ++m_run;
    m_refreshTask = Async::launch(this, [this, run](Async::Guard guard) -> QCoro::Task<void> {
        co_await refresh(guard.token());
        // An older run must not clear the flag or the deadline that now belong to its successor,
        // and without the owner the members are gone.
        if (!guard.ownerAlive() || m_run != run)
            co_return;
        m_deadline.reset();
        m_isRefreshing = false;
    });
    // The body may already have finished if every provider answered at once.
    if (m_isRefreshing && m_run == run)
        armDeadline(run);
}

QCoro::Task<void> UsageStore::refresh(Async::CancellationToken token)
{
    if (token.isCancelled())
        co_return;
    QList<Async::SharedTask<void>> handles;
    for (const ProviderPointer &p : providersInOrder()) {
        if (m_disconnected.value().contains(p->id()))
            continue;
        handles.append(beginRefresh(p, false));
    }
    // Every fetch runs at once; awaiting in order only decides when this returns.
    for (const Async::SharedTask<void> &handle : handles) {
        try {
            co_await handle;
        } catch (...) {
            // A fetch cancelled before it began; nothing to publish.
        }
    }
}

std::optional<Async::SharedTask<void>> UsageStore::refresh(const QString &providerID)
{
    const ProviderPointer p = provider(providerID);
    if (!p || m_disconnected.value().contains(providerID))
        return std::nullopt;
    if (const auto running = m_fetchTasks.find(providerID); running != m_fetchTasks.end())
        return *running;
    // A local runtime does not move m_lastAttempt, which would put off the idle refresh of the
    // usage providers.
    if (p->kind() == ProviderKind::usage)
        m_lastAttempt = m_clock.now();
    return beginRefresh(p, true);
}

void UsageStore::refreshLocalRuntimes()
{
    // Runs beside a full refresh without touching its flag, run number or deadline; beginRefresh()
    // prevents a second fetch of the same runtime.
    for (const ProviderPointer &p : m_providers)
        if (p->kind() == ProviderKind::localRuntime && !m_disconnected.value().contains(p->id()))
            beginRefresh(p, false);
}

void UsageStore::cancelRefresh(const QString &providerID)
{
    // Raised before the cancel, so that a body resumed by it already finds its result void: a
    // fetch begun at generation 0 now meets 1. The task also leaves the map, which lets the next
    // beginRefresh() start a new one.
    m_generations[providerID] = m_generations.value(providerID, 0) + 1;
    if (Async::SharedTask<void> task = m_fetchTasks.take(providerID); task.isValid())
        task.cancel();
    // The cancelled body skips its own clean-up once the generation differs, so the mark is
    // removed here.
    if (refreshing.value().contains(providerID))
        remove(refreshing, providerID);
}

void UsageStore::restart(const ProviderPointer &provider, const std::function<void()> &applying)
{
    const QString id = provider->id();
    // The order matters: the old fetch is voided before the setting changes, so that an answer
    // obtained with the former setting is not published. For a disconnected provider the setting
    // is applied without a fetch.
    cancelRefresh(id);
    applying();
    if (m_disconnected.value().contains(id))
        return;
    publish(placeholder(*provider));
    beginRefresh(provider, false);
}

std::chrono::milliseconds UsageStore::fetchHardLimit() const
{
    // Twice the deadline of a full refresh. If that is 30 s, abandon() shows a fallback at 30 s,
    // yet the fetch may still answer until 60 s and its late reading is published.
    return milliseconds(2 * m_intervals.refreshDeadline);
}

Async::SharedTask<void> UsageStore::beginRefresh(const ProviderPointer &provider, bool holdIndicator)
{
    const QString id = provider->id();
    if (const auto running = m_fetchTasks.find(id); running != m_fetchTasks.end())
        return *running;
    const quint64 generation = m_generations.value(id, 0);
    insert(refreshing, id);
    // Deferred, so that the task is recorded before a provider that answers at once ends it.
    Async::SharedTask<void> task = Async::launchDeferred(this, [this, provider, id, generation, holdIndicator](
                                                                    Async::Guard guard) -> QCoro::Task<void> {
        const std::optional<ProviderSnapshot> result = co_await snapshotFrom(provider, generation, guard);
        if (!guard.ownerAlive())
            co_return;
        // No result means either a voided fetch, which must leave the list alone, or a provider
        // that hides while absent, whose reading has to go; acceptsResult() tells them apart.
        if (result)
            publish(*result);
        else if (acceptsResult(*provider, generation, guard))
            removeSnapshots(id);
        // Keeps the id in `refreshing` for another 380 ms after the result is out. The task stays
        // in the map meanwhile, so a request in that time joins it.
        if (holdIndicator) {
            co_await Async::sleep(m_clock, 380ms, guard.token());
            if (!guard.ownerAlive())
                co_return;
        }
        // With another generation these entries were removed by cancelRefresh() and may by now
        // belong to a newer fetch.
        if (m_generations.value(id, 0) == generation) {
            remove(refreshing, id);
            m_fetchTasks.remove(id);
        }
    });
    m_fetchTasks.insert(id, task);
    return task;
}

bool UsageStore::acceptsResult(const UsageProvider &provider, quint64 generation, const Async::Guard &guard) const
{
    // A result counts while the task is not cancelled, the provider is connected and the
    // generation is still the one the fetch began with.
    if (guard.isCancelled() || m_disconnected.value().contains(provider.id()))
        return false;
    return m_generations.value(provider.id(), 0) == generation;
}

QCoro::Task<std::optional<ProviderSnapshot>> UsageStore::snapshotFrom(ProviderPointer provider, quint64 generation,
                                                                        Async::Guard guard)
{
    // The task starts deferred, so it may have been voided before this first line; then the
    // provider is not asked at all.
    if (!acceptsResult(*provider, generation, guard))
        co_return std::nullopt;

    Async::SharedTask<ProviderSnapshot> fetch = Async::share(provider->fetchSnapshot(guard.token()));
    // The provider lives as long as its own fetch, even one this store stopped waiting for.
    fetch.onDone([keep = provider] {}).release();
    std::optional<ProviderSnapshot> answer;
    std::exception_ptr failure;
    try {
        answer = co_await Async::withDeadline(fetch, fetchHardLimit(), m_clock);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard.ownerAlive())
        co_return std::nullopt;
    // Neither an answer nor an exception means that the hard limit passed; from here on it is
    // treated as a timedOut failure.
    if (!answer && !failure) {
        qCWarning(Log::usage(), "%s: gave up waiting for an answer", qPrintable(provider->id()));
        failure = std::make_exception_ptr(UsageProviderError::timedOut());
    }
    // Tested again after the wait: a reading of a provider disconnected or restarted meanwhile
    // must reach neither the archive nor the list.
    if (!acceptsResult(*provider, generation, guard))
        co_return std::nullopt;

    if (answer) {
        // A provider may answer with texts it made before a change of language (a reading it
        // kept): the reading speaks the language of now.
        *answer = retranslated(std::move(*answer), L10n::locale());
        if (provider->kind() == ProviderKind::usage) {
            m_lastGood.insert(provider->id(), UsageArchive::Archived{*answer, m_clock.now()});
            m_archive.save(m_lastGood);
        }
        if (refusedAccess.value().contains(provider->id()))
            remove(refusedAccess, provider->id());
        if (needsRenewal.value().contains(provider->id()))
            remove(needsRenewal, provider->id());
        qCDebug(Log::usage(), "%s: %lld window(s)", qPrintable(provider->id()), qlonglong(answer->windows.size()));
        co_return answer;
    }

    if (provider->kind() == ProviderKind::localRuntime) {
        ProviderSnapshot reading = placeholder(*provider);
        // The sentence the user reads; the English what() of an error only goes to the log.
        QString message = UsageProviderError::status(failure, m_clock.now()).message();
        try {
            std::rethrow_exception(failure);
        } catch (const UsageProviderError &error) {
            qCWarning(Log::usage(), "%s failed: %s", qPrintable(provider->id()), error.what());
            // Statuses such as needsAuth or stale are made without a text, so sentence() supplies
            // one.
            if (message.isEmpty())
                message = error.sentence();
        } catch (const std::exception &error) {
            qCWarning(Log::usage(), "%s failed: %s", qPrintable(provider->id()), error.what());
        } catch (...) {
        }
        reading.status = ProviderStatus::error(message);
        co_return reading;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qCWarning(Log::usage(), "%s failed: %s", qPrintable(provider->id()), error.what());
    } catch (...) {
        qCWarning(Log::usage(), "%s failed", qPrintable(provider->id()));
    }
    co_return degraded(*provider, failure);
}

std::optional<ProviderSnapshot> UsageStore::degraded(const UsageProvider &provider, const std::exception_ptr &error)
{
    // Chooses what to show in place of a failed reading; no value tells the caller to remove the
    // provider from the list. That is the outcome for one that hides while absent, and its stored
    // reading goes too.
    const QString id = provider.id();
    if (!provider.isVisibleWhenAbsent()) {
        m_lastGood.remove(id);
        m_archive.save(m_lastGood);
        return std::nullopt;
    }
    const QDateTime now = m_clock.now();
    const ProviderStatus status = UsageProviderError::status(error, now);
    if (status.is(ProviderStatus::Case::accessDenied)) {
        if (!refusedAccess.value().contains(id))
            insert(refusedAccess, id);
    } else if (refusedAccess.value().contains(id)) {
        remove(refusedAccess, id);
    }
    // After these two the stored reading is deleted as well, so a later failure cannot bring it
    // back.
    if (status.is(ProviderStatus::Case::unsupported) || status.is(ProviderStatus::Case::needsAuth)) {
        m_lastGood.remove(id);
        m_archive.save(m_lastGood);
        ProviderSnapshot reading = placeholder(provider);
        reading.status = status;
        return reading;
    }
    if (const auto stored = m_lastGood.find(id); stored != m_lastGood.end()) {
        // A recent reading is returned unchanged and hides the failure. With staleAfter at 600 s,
        // one fetched 200 s ago stays as it is, while one fetched 900 s ago is shown as stale
        // since its fetch. This also holds for accessDenied, which then shows in refusedAccess
        // alone.
        const double age = double(stored->fetchedAt.msecsTo(now)) / 1000.0;
        if (age > m_intervals.staleAfter) {
            ProviderSnapshot reading = stored->snapshot;
            reading.status = ProviderStatus::stale(stored->fetchedAt);
            return reading;
        }
        return stored->snapshot;
    }
    ProviderSnapshot reading = placeholder(provider);
    reading.status = status;
    return reading;
}

void UsageStore::armDeadline(quint64 run)
{
    m_deadline.reset();
    m_deadline = m_clock.schedule(milliseconds(m_intervals.refreshDeadline), [this, run] {
        if (m_run == run)
            abandon();
    });
}

void UsageStore::abandon()
{
    if (!m_isRefreshing)
        return;
    // Sorted for a steady log line, as a hash gives its keys in no fixed order. Being a copy, the
    // list also allows the tasks to change during the loop.
    QStringList ids = m_fetchTasks.keys();
    ids.sort();
    qCWarning(Log::usage(), "refresh abandoned after %.0fs; no answer from: %s", m_intervals.refreshDeadline,
              qPrintable(ids.join(QStringLiteral(", "))));
    for (const QString &id : ids) {
        const ProviderPointer p = provider(id);
        if (!p)
            continue;
        // The fetch is neither cancelled nor voided; the list shows what degraded() gives for a
        // timeout until a late answer replaces it.
        const std::optional<ProviderSnapshot> reading = degraded(*p, std::make_exception_ptr(UsageProviderError::timedOut()));
        if (reading)
            publish(*reading);
        else
            removeSnapshots(id);
        if (refreshing.value().contains(id))
            remove(refreshing, id);
    }
    // Lets the next tick start a new run, which joins the fetches still running.
    m_isRefreshing = false;
}

// Accounts.

bool UsageStore::signIn(const QString &providerID)
{
    const ProviderPointer p = provider(providerID);
    if (!p)
        return false;
    if (!p->account())
        return openAccountSource(providerID, false);
    refresh(providerID);
    return true;
}

bool UsageStore::openAccountSource(const QString &providerID, bool switching)
{
    const ProviderPointer p = provider(providerID);
    if (!p)
        return false;
    const SignInRoute route = p->signInRoute();
    switch (route.kind()) {
    case SignInRoute::Case::modal:
        if (switching)
            p->presentAccountSwitch();
        else
            p->presentSignIn();
        return true;
    case SignInRoute::Case::openApp: {
        const std::optional<QString> location = applications.locate ? applications.locate(route.bundleID()) : std::nullopt;
        if (!location)
            return false;
        if (applications.launch)
            applications.launch(*location);
        return true;
    }
    case SignInRoute::Case::guidance:
        return false;
    }
    return false;
}

Async::SharedTask<void> UsageStore::signOut(const QString &providerID)
{
    const ProviderPointer p = provider(providerID);
    if (!p)
        return Async::done();
    if (const auto running = m_signOuts.constFind(providerID); running != m_signOuts.cend())
        return *running;
    // No fetch reads the credential while it is deleted.
    cancelRefresh(providerID);
    Async::SharedTask<void> task = Async::launch(this, [this, p, providerID](Async::Guard guard) -> QCoro::Task<void> {
        std::exception_ptr failure;
        try {
            co_await p->signOut();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!guard.ownerAlive())
            co_return;
        // Removed on success and failure alike, so that a failed sign-out can be tried again.
        m_signOuts.remove(providerID);
        if (failure) {
            qCWarning(Log::usage(), "%s: sign-out failed, its readings are kept: %s", qPrintable(providerID),
                      qPrintable(SignOutError::message(failure)));
            std::rethrow_exception(failure);
        }
        dropReadings(providerID);
    });
    // A provider with nothing to remove has finished already.
    if (!task.isDone())
        m_signOuts.insert(providerID, task);
    return task;
}

void UsageStore::dropReadings(const QString &id)
{
    // Also a fetch begun while the sign-out ran.
    cancelRefresh(id);
    if (refusedAccess.value().contains(id))
        remove(refusedAccess, id);
    removeSnapshots(id);
    m_lastGood.remove(id);
    // Loads the saved mapping and removes this one id from it, so the saved entries of other
    // providers stay as they are.
    UsageArchive::Mapping archived = m_archive.load();
    archived.remove(id);
    m_archive.save(archived);
}

void UsageStore::reauthorize(const QString &providerID)
{
    // The cached login has to go before the fetch begins, or the fetch could use the old one
    // again.
    if (const ProviderPointer p = provider(providerID))
        p->forgetCachedCredential();
    refresh(providerID);
}

void UsageStore::reportRenewalFailed(const QString &providerID)
{
    // Repeated reports change nothing. The mark stays until snapshotFrom() accepts an answer of
    // this provider.
    if (needsRenewal.value().contains(providerID))
        return;
    insert(needsRenewal, providerID);
    qCInfo(Log::usage(), "%s: saved login needs renewing by hand", qPrintable(providerID));
}

QList<ProviderSummary> UsageStore::localModelSummaries() const
{
    QList<ProviderSummary> rows;
    for (const ProviderSnapshot &cell : ProviderOrder::cells(snapshots.value(), notchSnapshots.value())) {
        if (!cell.localModel)
            continue;
        ProviderSummary row;
        row.kind = ProviderKind::localRuntime;
        row.localModel = cell.localModel;
        // A cell without a source counts as its own source. If that provider is not registered,
        // the cell's display name serves as the runtime name.
        row.sourceProviderID = cell.sourceProviderID.value_or(cell.id);
        const ProviderPointer engine = provider(*row.sourceProviderID);
        row.runtimeName = engine ? engine->displayName() : cell.displayName;
        row.id = cell.id;
        row.name = cell.localModel->name;
        row.glyph = cell.glyph;
        row.signIn = SignInRoute::guidance(L10n::t("Loaded in %1.", L10n::locale(), {*row.runtimeName}));
        rows.append(row);
    }
    return rows;
}

QList<ProviderSummary> UsageStore::providerSummaries() const
{
    const QList<ProviderSummary> locals = localModelSummaries();
    QList<ProviderSummary> rows;
    for (const ProviderPointer &p : providersInOrder()) {
        ProviderSummary row;
        row.kind = p->kind();
        row.id = p->id();
        row.name = p->displayName();
        row.glyph = p->glyph();
        row.customIconFilename = p->customIconFilename();
        if (!m_disconnected.value().contains(p->id()))
            row.account = p->account();
        row.signIn = p->signInRoute();
        row.wasRefusedAccess = refusedAccess.value().contains(p->id());
        row.needsSignInRenewal = needsRenewal.value().contains(p->id());
        rows.append(row);
        for (const ProviderSummary &local : locals)
            if (local.sourceProviderID == p->id())
                rows.append(local);
    }
    // The order is applied to provider and local model rows alike, by their own ids. Rows it does
    // not name keep the sequence built above: with the order x, the rows e, m, x become x, e, m.
    return arrangedByOrder<ProviderSummary>(rows, [](const ProviderSummary &row) { return row.id; });
}

#include "moc_UsageStore.cpp"
