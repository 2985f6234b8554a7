/*
 * Holds the notch's state and tells views when it changes: a write to a published field runs one
 * shared hook, which counts up the revision and emits changed(). New readings are ordered into
 * cells and then decorated with local speed readings and token ledger figures. Those metrics live
 * in plain members, so their setters decorate the current cells again to make a change visible.
 * The refresh coroutine marks a local cell as busy, runs the given action and clears the mark, and
 * must cope with the model being destroyed while it waits.
 */
#include "Notch/NotchViewModel.h"

#include "L10n.h"
#include "Model/OllamaModelKey.h"
#include "Model/ProviderOrder.h"
#include "Platform/NotificationCenter.h"

#include <QPointer>
#include <algorithm>
#include <chrono>

namespace {
const QString ollamaLocalID = QStringLiteral("ollama-local");
// The least time a local cell's refresh spinner shows.
constexpr qint64 leastLocalRefreshMs = 380;
}

NotchViewModel::NotchViewModel(NotchTextMetrics metrics, Async::Clock &clock, QObject *parent)
    : QObject(parent), m_layout(std::move(metrics)), m_clock(clock)
{
    // Set before the hooks are attached, so this first write neither counts as a revision nor
    // emits.
    now.set(m_clock.now());
    const auto emitChanged = [this] {
        // The revision goes up before the signal, because slots may ask for sizes at once and
        // would otherwise get the card height cached for the old state.
        ++m_revision;
        emit changed();
    };
    const auto hook = [&emitChanged](auto &...fields) { (fields.setChangeHook(emitChanged), ...); };
    // A new published field has to join this list; otherwise views are not told of its writes and
    // the cached card height outlives them.
    hook(m_snapshots, thinkingModels, localActivities, sessions, hoveredIndex, now, resetTimeFormat, activeResetAlert,
         isExpanded, isPinned, isAlwaysOn, refreshing, settingsSpins, refreshingCells, isHoveringSettings,
         isHoveringMove, moveSpins, isMoving, moveTarget, edge, alongOffset, sizeScale, accentColor, weeklyRing,
         weeklyRingDashed, watchLimit, criticalLimit, showsMoveHandle, deepSeekPricingEnabled,
         deepSeekPricingSchedule, screenSize, visibleAlongRange);
    // A new language redraws every text: the clock tick is what views redraw on.
    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this,
                                                [this] { now.set(m_clock.now()); });
}

QString NotchViewModel::providerID(const ProviderSnapshot &snapshot)
{
    return snapshot.sourceProviderID.value_or(snapshot.id);
}

void NotchViewModel::updateSnapshots(const QList<ProviderSnapshot> &list)
{
    // The hover is stored as an index, which means nothing once the order changes, so the cell's
    // id is remembered. If cell b was hovered at 1 and the new order is a, c, b, the index becomes
    // 2; if b is gone, the hover ends.
    std::optional<QString> hoveredID;
    if (const std::optional<ProviderSnapshot> hovered = hoveredSnapshot())
        hoveredID = hovered->id;
    QList<ProviderSnapshot> cells = ProviderOrder::cells(list, m_snapshots());
    for (ProviderSnapshot &cell : cells)
        cell = decorated(std::move(cell));
    std::optional<int> index;
    if (hoveredID) {
        const auto found = std::find_if(cells.cbegin(), cells.cend(),
                                        [&](const ProviderSnapshot &cell) { return cell.id == *hoveredID; });
        if (found != cells.cend())
            index = int(found - cells.cbegin());
    }
    hoveredIndex.update(index);
    m_snapshots.set(std::move(cells));
}

void NotchViewModel::updatePerformances(const QMap<QString, LocalModelPerformance> &byModelKey, const QString &source)
{
    // Replaces all readings of this one source; those of other sources stay.
    m_performances[source] = byModelKey;
    redecorate();
}

void NotchViewModel::updateLedger(const LocalTokenLedger &ledger)
{
    m_ledger = ledger;
    redecorate();
}

void NotchViewModel::setLocalMetricsEnabled(bool enabled)
{
    m_localMetricsEnabled = enabled;
    // Only the readings of this one engine are dropped. Cells whose runtime measures speed itself
    // keep showing theirs with the setting off.
    if (!enabled) {
        m_performances.remove(ollamaLocalID);
        thinkingModels.set({});
    }
    redecorate();
}

void NotchViewModel::adopt(const ScreenDescribing &screen)
{
    screenSize.update(screen.frame().size());
}

void NotchViewModel::redecorate()
{
    QList<ProviderSnapshot> cells = m_snapshots();
    for (ProviderSnapshot &cell : cells)
        cell = decorated(std::move(cell));
    m_snapshots.set(std::move(cells));
}

ProviderSnapshot NotchViewModel::decorated(ProviderSnapshot snapshot) const
{
    if (!snapshot.localModel)
        return snapshot;
    const LocalRuntimeReading::Model &model = *snapshot.localModel;
    snapshot.showsLocalPerformance = m_localMetricsEnabled || snapshot.localRuntimeMeasuresSpeed;
    // Cells come through here again on each redecoration, so the old reading is cleared first;
    // otherwise it would stay after its source was removed.
    snapshot.localPerformance.reset();
    if (snapshot.showsLocalPerformance) {
        const QString source = providerID(snapshot);
        // Readings of this engine are keyed by a key made from the model name, those of other
        // engines by the cell's id.
        const QString key = source == ollamaLocalID ? OllamaModelKey::of(model.name) : snapshot.id;
        const auto readings = m_performances.constFind(source);
        if (readings != m_performances.cend()) {
            if (const auto reading = readings->constFind(key); reading != readings->cend())
                snapshot.localPerformance = *reading;
        }
    }
    snapshot.localLedger = m_ledger.summary(snapshot.id, now());
    snapshot.localContextFraction =
        snapshot.localLedger ? snapshot.localLedger->contextFraction(model.contextLength) : std::nullopt;
    return snapshot;
}

std::optional<ProviderSnapshot> NotchViewModel::hoveredSnapshot() const
{
    const std::optional<int> index = hoveredIndex();
    // The index is a field others can write, so it is checked against the current cells before
    // use.
    if (!index || *index < 0 || *index >= cellCount())
        return std::nullopt;
    return m_snapshots().at(*index);
}

std::optional<int> NotchViewModel::resetAlertIndex(const UsageAlertEvent &event) const
{
    const QList<ProviderSnapshot> &cells = m_snapshots();
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i].id == event.providerID)
            return i;
    return std::nullopt;
}

bool NotchViewModel::isRefreshing(const ProviderSnapshot &snapshot) const
{
    // Several local cells can share one engine, so each is tracked by its own id; other cells are
    // tracked by provider.
    if (snapshot.localModel)
        return refreshingCells().contains(snapshot.id);
    return refreshing().contains(providerID(snapshot));
}

std::optional<ActivitySummary> NotchViewModel::activity(const ProviderSnapshot &snapshot) const
{
    if (!snapshot.localModel)
        return ActivitySummary::make(sessions().value(providerID(snapshot)));
    // Local work is no agent session, so it is dressed as one busy session to go through the same
    // summary.
    const auto busy = [&snapshot](const QString &name, const QDateTime &since) {
        return AgentSession{snapshot.id, name, snapshot.displayName, AgentSession::State::busy, std::nullopt, since,
                            std::nullopt};
    };
    // Live activity wins over thinking, as it also carries a queue and a note.
    if (const auto live = localActivities().constFind(snapshot.id); live != localActivities().cend())
        return ActivitySummary::make({busy(live->label(), live->since)}, live->queued, live->note());
    const QString key = OllamaModelKey::of(snapshot.localModel->name);
    if (const auto thinking = thinkingModels().constFind(key); thinking != thinkingModels().cend())
        return ActivitySummary::make({busy(L10n::t("Thinking", L10n::locale()), *thinking)});
    return std::nullopt;
}

// The snapshot and action are taken by value: the coroutine keeps using them after a suspension,
// when a caller's references could be gone.
QCoro::Task<void> NotchViewModel::refresh(ProviderSnapshot snapshot, RefreshAction action)
{
    const QString provider = providerID(snapshot);
    if (!snapshot.localModel) {
        co_await action(provider);
        co_return;
    }
    const QString cell = snapshot.id;
    // A second call for a busy cell returns without running the action.
    if (refreshingCells().contains(cell))
        co_return;
    QSet<QString> cells = refreshingCells();
    cells.insert(cell);
    refreshingCells.set(cells);
    // The model may be destroyed during either wait. The guarded pointer shows that afterwards,
    // and the clock is held by its own reference so that it is not reached through a dead model;
    // the clock itself must outlive the refresh.
    QPointer<NotchViewModel> self(this);
    Async::Clock &clock = m_clock;
    const QDateTime started = clock.now();
    co_await action(provider);
    // The spinner's least time runs alongside the refresh: wait only for what is left of it.
    const qint64 left = std::clamp<qint64>(leastLocalRefreshMs - started.msecsTo(clock.now()), 0, leastLocalRefreshMs);
    // A refresh of 150 ms leaves 230 to wait, one of 600 leaves none. The upper clamp bounds the
    // wait if the clock was set back meanwhile.
    if (left > 0)
        co_await Async::sleep(clock, std::chrono::milliseconds(left));
    if (!self)
        co_return;
    // The set is read again because other cells may have started or finished during the waits;
    // writing back the earlier copy would undo their changes.
    cells = refreshingCells();
    cells.remove(cell);
    refreshingCells.set(cells);
}

#include "moc_NotchViewModel.cpp"
