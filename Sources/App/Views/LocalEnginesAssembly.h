#pragma once

#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Sessions/LMStudio/LMStudioMetrics.h"
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"

#include <QObject>
#include <memory>
#include <vector>

class NotchFleet;
class Preferences;
class UsageStore;

// The live side of the local engines: the relay in front of Ollama and LM Studio's metrics,
// each run while its provider is connected (the relay also only while its switch is on), their
// readings to the notch, and a refresh of the engine's reading whenever one of them starts
// working. Live LM Studio activity keeps the store refreshing on every tick. Main thread.
class LocalEnginesAssembly : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        Options() {}
        OllamaActivityRelay::Options relay;
        LMStudioMetrics::Options lmStudio;
    };

    // Not owned: the preferences, the store and the fleet outlive this object.
    LocalEnginesAssembly(Preferences &preferences, UsageStore &store, NotchFleet &fleet, Options options = Options(),
                         Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~LocalEnginesAssembly() override;

    OllamaActivityRelay &ollamaRelay() { return *m_ollamaRelay; }
    LMStudioMetrics &lmStudioMetrics() { return *m_lmStudioMetrics; }

    // The relay is switched off and its server stopped.
    void stopRelay();
    // LM Studio's link goes down; replies still in flight are dropped.
    void stopLMStudio();

private:
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    void buildOllamaRelay(UsageStore &store, NotchFleet &fleet);
    void buildLMStudio(UsageStore &store, NotchFleet &fleet);

    Preferences &m_preferences;
    std::unique_ptr<OllamaActivityRelay> m_ollamaRelay;
    std::unique_ptr<LMStudioMetrics> m_lmStudioMetrics;
    std::vector<Subscription> m_subscriptions;
};
