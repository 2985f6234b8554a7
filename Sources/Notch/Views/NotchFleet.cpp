/*
 * Keeps one window controller per screen key and a stored copy of every reading and setting, so a
 * window made later starts with the same state as those already open. Each setter stores its value
 * first and then pushes it to the models or controllers concerned. Readings mostly go to the
 * tray's model as well, while settings reach only the windows and, for some, the attached models.
 * Screen changes, and changes of scope or display preference after show(), run through
 * reconcile(), which makes, moves or drops controllers.
 */
#include "Notch/Views/NotchFleet.h"

#include <algorithm>
#include <cmath>

// Makes no window; that waits for show(). The tray's model is built from the member m_metrics,
// since the parameter has been moved from by then, so m_metrics must stay declared before
// m_menuModel.
NotchFleet::NotchFleet(NotchDesktop &desktop, NotchTextMetrics metrics, NotchScreenScope scope, NotchEdge edge,
                       Async::Clock &clock, QObject *parent)
    : QObject(parent), m_desktop(desktop), m_metrics(std::move(metrics)), m_clock(clock),
      m_menuModel(std::make_unique<NotchViewModel>(m_metrics, clock)), m_scope(scope), m_edge(edge)
{
}

NotchFleet::~NotchFleet()
{
    stop();
}

// Reconciles at once and then follows screen changes. Dropping the old connection first keeps a
// repeated call from running reconcile() twice per change.
void NotchFleet::show()
{
    m_hasShown = true;
    reconcile();
    disconnect(m_screensConnection);
    m_screensConnection = connect(&m_desktop, &NotchDesktop::screensChanged, this, &NotchFleet::reconcile);
}

// Disconnects before retiring, so a screen change cannot bring windows back meanwhile. The loop
// leaves null pointers in the map until it is cleared.
void NotchFleet::stop()
{
    disconnect(m_screensConnection);
    for (auto &[key, controller] : m_controllers)
        retire(std::move(controller));
    m_controllers.clear();
}

// Takes ownership, so the controller is destroyed on return, after it has been hidden and stopped.
void NotchFleet::retire(std::unique_ptr<NotchWindowController> controller)
{
    if (!controller)
        return;
    controller->apply(NotchVisibility::hidden);
    controller->stop();
}

// Brings the model up to date before it joins the list. Only the pointer is kept: the caller owns
// the model and must detach it before destroying it.
void NotchFleet::attach(NotchViewModel &model)
{
    configure(model);
    m_attachedModels.append(&model);
}

void NotchFleet::detach(NotchViewModel &model)
{
    m_attachedModels.removeAll(&model);
}

void NotchFleet::setCardFactory(NotchCardFactory factory)
{
    m_cardFactory = std::move(factory);
}

// The windows' models in key order, then the attached ones; the tray's model is left out because
// it takes no settings.
QList<NotchViewModel *> NotchFleet::ringModels() const
{
    QList<NotchViewModel *> models;
    for (const auto &[key, controller] : m_controllers)
        models.append(&controller->model());
    return models + m_attachedModels;
}

QList<NotchViewModel *> NotchFleet::allModels() const
{
    return QList<NotchViewModel *>{m_menuModel.get()} + ringModels();
}

// Screens

NotchFleet::Plan NotchFleet::planReconciliation(const QSet<QString> &current, const QStringList &desired)
{
    // With current {A, B} and desired [B, C, C], A is removed, B stays and C is added once.
    Plan plan;
    for (const QString &key : current)
        if (!desired.contains(key))
            plan.remove.append(key);
    // A QSet has no fixed order, so sorting makes the plan repeatable; additions keep the order of
    // the desired list.
    std::stable_sort(plan.remove.begin(), plan.remove.end());
    for (const QString &key : desired)
        if (!current.contains(key) && !plan.add.contains(key))
            plan.add.append(key);
    return plan;
}

// Brings the controllers in line with the screens that should show a notch. With no target screen,
// the plan at the end removes every window.
void NotchFleet::reconcile()
{
    const QList<ScreenDescribing *> screens = m_desktop.screens();
    QList<ScreenDescribing *> targets;
    if (m_scope == NotchScreenScope::allDisplays) {
        targets = screens;
    } else if (ScreenDescribing *preferred =
                   NotchGeometry::preferredScreen(screens, m_displayPreference, m_desktop.activeScreen())) {
        targets.append(preferred);
    }
    QStringList keys;
    for (ScreenDescribing *screen : targets)
        keys.append(m_desktop.key(screen));

    // Two screens sharing a key give two keys but a set of one, and the map could hold only one
    // controller for them.
    if (QSet<QString>(keys.begin(), keys.end()).size() < keys.size()) {
        // Screens that cannot be told apart get one notch between them.
        for (auto &[key, controller] : m_controllers)
            retire(std::move(controller));
        m_controllers.clear();
        if (ScreenDescribing *preferred = NotchGeometry::preferredScreen(screens, m_displayPreference, m_desktop.activeScreen()))
            m_controllers[m_desktop.key(preferred)] = makeController(preferred);
        return;
    }

    // Extracting the map node changes its key without destroying the controller. The reference
    // outlives the moved node because the controller itself stays on the heap. This path also runs
    // when the key is unchanged, so a screen that only moved or changed size still gets its window
    // relocated.
    if (m_scope == NotchScreenScope::mainDisplay && m_controllers.size() == 1 && !targets.isEmpty()) {
        // One notch moves to its new screen and keeps its window.
        auto node = m_controllers.extract(m_controllers.begin());
        node.mapped()->setAssignedScreen(targets.first());
        node.key() = keys.first();
        NotchWindowController &controller = *node.mapped();
        m_controllers.insert(std::move(node));
        controller.relocate();
        return;
    }

    QSet<QString> current;
    for (const auto &[key, controller] : m_controllers)
        current.insert(key);
    const Plan plan = planReconciliation(current, keys);
    for (const QString &key : plan.remove) {
        if (auto found = m_controllers.find(key); found != m_controllers.end()) {
            retire(std::move(found->second));
            m_controllers.erase(found);
        }
    }
    // Targets and keys share their indexes. A controller whose key remains is neither rebuilt nor
    // moved here.
    for (int i = 0; i < targets.size(); ++i)
        if (plan.add.contains(keys.at(i)))
            m_controllers[keys.at(i)] = makeController(targets.at(i));
}

// The order matters: hooks, stored settings and visibility are all in place before show(), so the
// window never appears with default values.
std::unique_ptr<NotchWindowController> NotchFleet::makeController(ScreenDescribing *screen)
{
    auto controller = std::make_unique<NotchWindowController>(m_desktop, m_metrics, m_clock);
    controller->setAssignedScreen(screen);
    controller->displayPreference = m_displayPreference;
    controller->foldsForFullScreen = m_foldsForFullScreen;
    controller->cardFactory = m_cardFactory;
    wire(*controller);
    configure(controller->model());
    controller->apply(m_visibility);
    controller->show();
    return controller;
}

// The hooks are copied, so assigning a new one to the fleet changes no existing window until
// rewire() runs.
void NotchFleet::wire(NotchWindowController &controller)
{
    controller.onRefresh = onRefresh;
    controller.onRefreshProvider = onRefreshProvider;
    controller.onOpenSettings = onOpenSettings;
    controller.onShowSettings = onShowSettings;
    controller.onReposition = onReposition;
    controller.onMoveToEdge = onMoveToEdge;
    controller.onFocus = onFocusSession;
    controller.onQuit = onQuit;
    controller.onOpenConsole = onOpenConsole;
    controller.signInItems = signInItems;
}

void NotchFleet::rewire()
{
    for (auto &[key, controller] : m_controllers)
        wire(*controller);
    // Models carry two hooks of their own, and attached models have no controller to pass them on.
    for (NotchViewModel *model : ringModels()) {
        model->onOpenSettings = onOpenSettings;
        model->onFocusSession = onFocusSession;
    }
}

// Replays everything stored into one model. A new stored reading or setting that models show must
// be added here too, or later windows will miss it.
void NotchFleet::configure(NotchViewModel &model)
{
    model.edge.set(m_edge);
    model.alongOffset.set(m_alongOffset);
    model.sizeScale.set(m_scale);
    model.resetTimeFormat.set(m_resetTimeFormat);
    model.accentColor.set(m_accentColor);
    model.watchLimit.set(m_watchLimit);
    model.criticalLimit.set(m_criticalLimit);
    model.weeklyRing.set(m_weeklyRing);
    model.weeklyRingDashed.set(m_weeklyRingDashed);
    model.showsMoveHandle.set(m_showsMoveHandle);
    model.deepSeekPricingEnabled.set(m_deepSeekPricingEnabled);
    model.deepSeekPricingSchedule.set(m_deepSeekPricingSchedule);
    model.onOpenSettings = onOpenSettings;
    model.onFocusSession = onFocusSession;
    model.updateSnapshots(m_snapshots);
    model.thinkingModels.set(m_thinkingModels);
    model.localActivities.set(m_localActivities);
    model.setLocalMetricsEnabled(m_localMetricsEnabled);
    // Performances are stored per source and handed over one source at a time.
    for (auto it = m_performances.cbegin(); it != m_performances.cend(); ++it)
        model.updatePerformances(it.value(), it.key());
    model.updateLedger(m_ledger);
    model.refreshing.set(m_refreshing);
    model.sessions.set(m_sessions);
    model.now.set(m_clock.now());
}

// Readings

void NotchFleet::setSnapshots(const QList<ProviderSnapshot> &snapshots)
{
    // Read once, so all models share the same instant.
    const QDateTime now = m_clock.now();
    m_snapshots = snapshots;
    for (NotchViewModel *model : allModels()) {
        model->updateSnapshots(snapshots);
        model->now.set(now);
    }
}

void NotchFleet::setLocalMetricsEnabled(bool enabled)
{
    // Switching off also drops the stored values, so a window made later does not receive them
    // again. Performances from other sources stay.
    if (!enabled) {
        m_performances.remove(QStringLiteral("ollama-local"));
        m_thinkingModels.clear();
    }
    m_localMetricsEnabled = enabled;
    for (NotchViewModel *model : allModels())
        model->setLocalMetricsEnabled(enabled);
}

void NotchFleet::setThinkingModels(const QMap<QString, QDateTime> &models)
{
    m_thinkingModels = models;
    for (NotchViewModel *model : allModels())
        model->thinkingModels.set(models);
}

void NotchFleet::setPerformances(const QMap<QString, LocalModelPerformance> &byModelKey, const QString &source)
{
    // Replaces the whole map of this source and leaves the other sources alone.
    m_performances[source] = byModelKey;
    for (NotchViewModel *model : allModels())
        model->updatePerformances(byModelKey, source);
}

void NotchFleet::setLocalActivities(const QMap<QString, LocalModelActivity> &activities)
{
    m_localActivities = activities;
    for (NotchViewModel *model : allModels())
        model->localActivities.set(activities);
}

void NotchFleet::setLedger(const LocalTokenLedger &ledger)
{
    m_ledger = ledger;
    for (NotchViewModel *model : allModels())
        model->updateLedger(ledger);
}

void NotchFleet::setRefreshing(const QSet<QString> &providers)
{
    m_refreshing = providers;
    // The tray's model is not told about refreshes.
    for (NotchViewModel *model : ringModels())
        model->refreshing.set(providers);
}

void NotchFleet::setSessions(const QString &providerID, const QList<AgentSession> &sessions)
{
    const QDateTime now = m_clock.now();
    m_sessions[providerID] = sessions;
    for (NotchViewModel *model : allModels()) {
        // Only this provider's entry is replaced in the model's own map, which is then written
        // back whole so its subscribers hear of it. An empty list stays as an entry.
        auto all = model->sessions();
        all[providerID] = sessions;
        model->sessions.set(all);
        model->now.set(now);
    }
}

// Settings of the models

namespace {
// Stores the value for later windows, then writes it to the same field of each given model, the
// field being passed as a pointer to member.
template <typename T, typename Field>
void store(T &mine, const T &value, const QList<NotchViewModel *> &models, Field field)
{
    mine = value;
    for (NotchViewModel *model : models)
        (model->*field).set(value);
}
} // namespace

void NotchFleet::apply(ResetTimeFormat format) { store(m_resetTimeFormat, format, ringModels(), &NotchViewModel::resetTimeFormat); }
void NotchFleet::apply(AccentColorChoice accent) { store(m_accentColor, accent, ringModels(), &NotchViewModel::accentColor); }
void NotchFleet::apply(WeeklyRing ring) { store(m_weeklyRing, ring, ringModels(), &NotchViewModel::weeklyRing); }
void NotchFleet::applyWeeklyRingDashed(bool dashed)
{
    store(m_weeklyRingDashed, dashed, ringModels(), &NotchViewModel::weeklyRingDashed);
}
void NotchFleet::applyDeepSeekPricingEnabled(bool enabled)
{
    store(m_deepSeekPricingEnabled, enabled, ringModels(), &NotchViewModel::deepSeekPricingEnabled);
}
void NotchFleet::apply(const DeepSeekPricing::Schedule &schedule)
{
    store(m_deepSeekPricingSchedule, schedule, ringModels(), &NotchViewModel::deepSeekPricingSchedule);
}

void NotchFleet::apply(double watchLimit, double criticalLimit)
{
    m_watchLimit = watchLimit;
    m_criticalLimit = criticalLimit;
    for (NotchViewModel *model : ringModels()) {
        model->watchLimit.set(watchLimit);
        model->criticalLimit.set(criticalLimit);
    }
}

// Settings of the windows

void NotchFleet::apply(NotchVisibility visibility)
{
    m_visibility = visibility;
    for (auto &[key, controller] : m_controllers)
        controller->apply(visibility);
}

void NotchFleet::apply(NotchEdge edge)
{
    // Attached models receive the edge, offset, scale and move handle only when attached; later
    // changes go to the windows alone.
    m_edge = edge;
    for (auto &[key, controller] : m_controllers)
        controller->apply(edge);
}

void NotchFleet::applyAlongOffset(double offset)
{
    m_alongOffset = offset;
    for (auto &[key, controller] : m_controllers) {
        const double current = controller->model().alongOffset();
        // A window already at this offset is not relocated.
        if (current == offset) // a NaN on either side counts as a change
            continue;
        controller->model().alongOffset.set(offset);
        controller->relocate();
    }
}

void NotchFleet::applyScale(double scale)
{
    m_scale = scale;
    for (auto &[key, controller] : m_controllers) {
        NotchViewModel &model = controller->model();
        if (model.sizeScale() == scale)
            continue;
        // Measured before the write, which would make it zero. From 1.0 to 1.03 the step is 0.03
        // and the relocation is coalesced; from 1.0 to 1.25 it is 0.25 and the window moves at
        // once.
        const double step = std::abs(scale - model.sizeScale());
        model.sizeScale.set(scale);
        if (step < 0.05) {
            controller->coalesceRelocate();
        } else {
            // A relocation still pending from smaller steps is dropped, as the next line does its
            // work.
            controller->cancelPendingRelocate();
            controller->relocate();
            controller->updateInteractiveRects();
        }
    }
}

void NotchFleet::applyShowsMoveHandle(bool shows)
{
    m_showsMoveHandle = shows;
    for (auto &[key, controller] : m_controllers) {
        // The input rectangles are recomputed only where the handle really changed.
        if (controller->model().showsMoveHandle.update(shows))
            controller->updateInteractiveRects();
    }
}

void NotchFleet::applyFoldsForFullScreen(bool folds)
{
    m_foldsForFullScreen = folds;
    for (auto &[key, controller] : m_controllers) {
        controller->foldsForFullScreen = folds;
        // A fold already scheduled must not happen once folding is off. The state is then
        // evaluated again, whether folding was turned on or off.
        if (!folds)
            controller->cancelPendingFold();
        controller->handleActiveSpaceOrAppChange();
    }
}

void NotchFleet::apply(NotchScreenScope scope)
{
    m_scope = scope;
    // Before show() the value is only stored, so no window appears early; show() reconciles with
    // it.
    if (m_hasShown)
        reconcile();
}

void NotchFleet::apply(const DisplayPreference &preference)
{
    m_displayPreference = preference;
    if (m_hasShown)
        reconcile();
}

// Events

void NotchFleet::peek(double seconds, std::optional<qint32> focusing)
{
    for (auto &[key, controller] : m_controllers)
        controller->peek(seconds, focusing);
}

bool NotchFleet::showResetAlert(const UsageAlertEvent &event, double seconds)
{
    bool shown = false;
    // The call stands left of the || so that every window is asked, even after one has shown the
    // alert. The result is true if at least one did, and false without windows.
    for (auto &[key, controller] : m_controllers)
        shown = controller->showResetAlert(event, seconds) || shown;
    return shown;
}

#include "moc_NotchFleet.cpp"
