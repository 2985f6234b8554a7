/*
 * Turns preference changes into the configuration of two local engine monitors, and carries their
 * readings to the fleet and the store. The constructor creates both monitors before the build
 * functions take references to them, then registers LM Studio as a busy source. Handlers that
 * configure a monitor read the current preferences when they run and compare the result with the
 * last pair passed on. Readings flow the other way: the fleet gets them first, then the store may
 * be asked to refresh that provider.
 */
#include "App/Views/LocalEnginesAssembly.h"

#include "Model/OllamaEndpoint.h"
#include "Model/UsageStore.h"
#include "Notch/Views/NotchFleet.h"
#include "Settings/Preferences.h"

#include <QPointer>
#include <algorithm>

namespace {
const QString ollamaID = QStringLiteral("ollama-local");
const QString lmStudioID = QStringLiteral("lmstudio");
}

LocalEnginesAssembly::LocalEnginesAssembly(Preferences &preferences, UsageStore &store, NotchFleet &fleet, Options options,
                                           Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_ollamaRelay(std::make_unique<OllamaActivityRelay>(options.relay, clock))
    , m_lmStudioMetrics(std::make_unique<LMStudioMetrics>(options.lmStudio, clock))
{
    buildOllamaRelay(store, fleet);
    buildLMStudio(store, fleet);
    // Busy while LM Studio reports live activity.
    store.addBusySource(QStringLiteral("LM Studio"),
                        [metrics = QPointer<LMStudioMetrics>(m_lmStudioMetrics.get())] {
                            // The guarded pointer turns null once the metrics are destroyed, so a
                            // source the store still holds then answers "not busy".
                            return metrics && !metrics->activities.value().isEmpty();
                        });
}

// The subscriptions are declared last and so destroyed first, before the relay and the metrics
// their handlers hold by reference.
LocalEnginesAssembly::~LocalEnginesAssembly() = default;

void LocalEnginesAssembly::buildOllamaRelay(UsageStore &store, NotchFleet &fleet)
{
    Preferences &p = m_preferences;
    OllamaActivityRelay &relay = *m_ollamaRelay;
    const Delivery queued = Delivery::queued;

    // The relay runs while its switch is on and the local provider is connected; an equal
    // (enabled, address) pair is not passed on again.
    auto relayWish = std::make_shared<std::optional<std::pair<bool, QString>>>();
    // Three subscriptions each get a copy of this lambda, so the last pair sits behind a shared
    // pointer the copies have in common. If the provider is connected and its address changed
    // together, two calls may both find (true, new address); the second returns early.
    const auto configureRelay = [&p, &relay, &fleet, relayWish] {
        const bool enabled = p.ollamaMetricsEnabled() && p.isConnected(ollamaID);
        const std::pair<bool, QString> wish{enabled, p.ollamaEndpoint()};
        // The optional starts empty, and an empty optional equals no pair, so the first call goes
        // through even with the relay switched off.
        if (*relayWish == wish)
            return;
        *relayWish = wish;
        fleet.setLocalMetricsEnabled(wish.first);
        relay.configure(wish.first, wish.second);
    };
    keep(p.connectedProviders.subscribe(this, [configureRelay](const auto &) { configureRelay(); }, queued));
    keep(p.ollamaEndpoint.subscribe(this, [configureRelay](const QString &) { configureRelay(); }, queued));
    keep(p.ollamaMetricsEnabled.subscribe(this, [configureRelay](const bool &) { configureRelay(); }, queued));

    // A model that starts thinking, and every new speed reading, refresh the local reading.
    auto thinkingBefore = std::make_shared<QHash<QString, QDateTime>>();
    keep(relay.thinkingModels.subscribe(
        this,
        [&store, &fleet, thinkingBefore](const QHash<QString, QDateTime> &models) {
            // Only a key that was absent before counts as a start: {A} to {A, B} refreshes, while
            // {A, B} to {B}, or a new time for A, does not. The fleet gets the new set in each
            // case.
            const bool started = std::any_of(models.keyBegin(), models.keyEnd(),
                                             [&](const QString &key) { return !thinkingBefore->contains(key); });
            *thinkingBefore = models;
            QMap<QString, QDateTime> thinking;
            for (auto it = models.cbegin(); it != models.cend(); ++it)
                thinking.insert(it.key(), it.value());
            fleet.setThinkingModels(thinking);
            if (started)
                store.refresh(ollamaID);
        },
        queued));
    keep(relay.performances.subscribe(
        this,
        [&store, &fleet](const QHash<QString, LocalModelPerformance> &readings) {
            QMap<QString, LocalModelPerformance> byModel;
            for (auto it = readings.cbegin(); it != readings.cend(); ++it)
                byModel.insert(it.key(), it.value());
            fleet.setPerformances(byModel, ollamaID);
            // An empty hash has reached the fleet as well, but without a speed there is nothing to
            // refresh for.
            if (!readings.isEmpty())
                store.refresh(ollamaID);
        },
        queued));

    // A new address that passes reaches the local provider; another is ignored.
    keep(p.ollamaEndpoint.subscribe(
        this,
        [&store](const QString &address) {
            try {
                // parse throws on an address it rejects, before the store is called, so the
                // provider keeps the address it had.
                store.updateOllamaEndpoint(OllamaEndpoint::parse(address));
            } catch (const OllamaError &) {
            }
        },
        queued));
}

void LocalEnginesAssembly::buildLMStudio(UsageStore &store, NotchFleet &fleet)
{
    Preferences &p = m_preferences;
    LMStudioMetrics &metrics = *m_lmStudioMetrics;
    const Delivery queued = Delivery::queued;

    // The same check as relayWish, without a switch: the connection alone sets the flag.
    auto pair = std::make_shared<std::optional<std::pair<bool, QString>>>();
    const auto configure = [&p, &metrics, pair] {
        const std::pair<bool, QString> next{p.isConnected(lmStudioID), p.lmstudioEndpoint()};
        if (*pair == next)
            return;
        *pair = next;
        metrics.configure(next.first, next.second);
    };
    keep(p.connectedProviders.subscribe(this, [configure](const auto &) { configure(); }, queued));
    keep(p.lmstudioEndpoint.subscribe(this, [configure](const QString &) { configure(); }, queued));
    keep(p.lmstudioEndpoint.subscribe(
        this,
        [&store](const QString &endpoint) {
            try {
                store.updateLMStudioEndpoint(OllamaEndpoint::parse(endpoint));
            } catch (const std::exception &) {
                // An address that does not pass keeps the provider where it is.
            }
        },
        queued));
    // The notch takes the activities, speeds and ledger; a new speed means the engine just
    // answered, so its reading is refreshed.
    keep(metrics.activities.subscribe(
        this, [&fleet](const QMap<QString, LocalModelActivity> &live) { fleet.setLocalActivities(live); }, queued));
    keep(metrics.ledger.subscribe(this, [&fleet](const LocalTokenLedger &ledger) { fleet.setLedger(ledger); }, queued));
    keep(metrics.performances.subscribe(
        this,
        [&store, &fleet](const QMap<QString, LocalModelPerformance> &performances) {
            fleet.setPerformances(performances, lmStudioID);
            if (!performances.isEmpty())
                store.refresh(lmStudioID);
        },
        queued));
}

void LocalEnginesAssembly::stopRelay()
{
    // Goes past configureRelay, so the remembered pair and the fleet's local metrics flag stay as
    // they are. The address passed is the default, not the stored one.
    m_ollamaRelay->configure(false, Preferences::defaultOllamaEndpoint);
}

void LocalEnginesAssembly::stopLMStudio()
{
    m_lmStudioMetrics->configure(false, m_preferences.lmstudioEndpoint());
}

#include "moc_LocalEnginesAssembly.cpp"
