#pragma once

#include "Model/LocalModelActivity.h"
#include "Model/LocalModelPerformance.h"
#include "Model/LocalTokenLedger.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"
#include "Providers/LMStudio/LMStudioAnswers.h"
#include "Providers/LMStudio/LMStudioLink.h"
#include "Sessions/LMStudio/LMStudioLogTail.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The live view of a local LM Studio server while its monitoring is on: a one-line status of
// the RPC link, what each loaded language model is doing (polled several times a second), and
// per-model speed and a per-day token ledger read from LM Studio's server logs (numbers only,
// never a prompt or a reply). Keys are "lmstudio:model:" + the loaded instance's identifier,
// as the per-model readings of the LM Studio provider.
//
// Main thread. The log history is replayed once per configuration and each later read of
// the log runs off the main thread; every result carries the configuration's revision and is
// dropped when a newer configuration came meanwhile.
class LMStudioMetrics : public QObject
{
    Q_OBJECT
public:
    using LinkFactory = std::function<std::shared_ptr<LMStudioCalling>(const QUrl &endpoint)>;

    struct Options
    {
        Options() {}
        LinkFactory makeLink; // empty: an LMStudioLink with its defaults
        QString logsDirectory; // empty: ~/.lmstudio/server-logs
        std::chrono::milliseconds pollInterval{400};
        std::chrono::milliseconds inventoryInterval{5000};
        std::chrono::milliseconds logInterval{1000};
        Calendar calendar = Calendar::current();
        QTimeZone logTimeZone = QTimeZone::systemTimeZone();
    };

    static inline const QString keyPrefix = QStringLiteral("lmstudio:model:");

    explicit LMStudioMetrics(Options options = Options(), Async::Clock &clock = Async::Clock::system(),
                             QObject *parent = nullptr);
    ~LMStudioMetrics() override;

    // Published.
    Observable<QString> status;
    Observable<bool> linked{false};
    Observable<bool> historyLoaded{false};
    Observable<QMap<QString, LocalModelActivity>> activities;
    Observable<QMap<QString, LocalModelPerformance>> performances;
    Observable<LocalTokenLedger> ledger;

    // Starts, restarts or stops monitoring; an address that is not a local HTTP one shows why.
    void configure(bool enabled, const QString &endpoint);
    // Stops everything and empties the live readings; the status is the caller's.
    void tearDown();

    quint64 revision() const { return m_revision; }
    bool isRunning() const { return m_link != nullptr || m_pollTimer || m_logTimer; }
    // A read of the log is under way off the main thread.
    bool isReadingLog() const { return m_reading; }

    struct Reading
    {
        QList<LMStudioLoadedInstance> instances;
        QMap<QString, LMStudioProcessingState> states; // by identifier
    };
    // One read of the link: the loaded instances (`known`, or asked anew) and the state of each
    // language model among them, one call after the other.
    static QCoro::Task<Reading> read(std::shared_ptr<LMStudioCalling> link, std::optional<QList<LMStudioLoadedInstance>> known);

    // The speed of one finished prediction: the engine's own rate or duration, or, for a live
    // one without timing, the generation window seen a moment ago (approximate).
    std::optional<LocalModelPerformance> performance(const LocalPrediction &prediction, bool live, const QDateTime &readAt);

private:
    void startPolling();
    void pollNow();
    void pollFailed(const std::exception_ptr &error);
    void pollSucceeded(const Reading &reading, bool listed);
    void observe(const QList<LMStudioLoadedInstance> &instances, const QMap<QString, LMStudioProcessingState> &states,
                 const QDateTime &at);
    void relink();
    void startLog();
    void startLogTimer();
    void readLog();
    void absorb(const QList<LMStudioServerLog::Event> &events, bool live);
    void publishReadings(const LocalTokenLedger &newLedger, bool ledgerChanged,
                         const QMap<QString, LocalModelPerformance> &newPerformances);

    Options m_options;
    Async::Clock &m_clock; // Not owned.
    std::shared_ptr<LMStudioCalling> m_link;
    // Raised when the link is dropped for a new token: a failure it causes is not LM Studio's.
    quint64 m_linkGeneration = 0;
    std::optional<std::pair<QDateTime, QList<LMStudioLoadedInstance>>> m_instances;
    std::unique_ptr<Async::RepeatingTimer> m_pollTimer;
    std::unique_ptr<Async::RepeatingTimer> m_logTimer;
    Async::SharedTask<void> m_poll;
    bool m_polling = false;
    Async::SharedTask<void> m_history;
    std::shared_ptr<std::atomic<bool>> m_historyStop;
    std::shared_ptr<LMStudioLogTail> m_tail;
    bool m_reading = false;
    quint64 m_revision = 0;
    QDateTime m_retryAfter;
    QMap<QString, QDateTime> m_generating;
    QMap<QString, std::pair<QDateTime, QDateTime>> m_finished;
    QMetaObject::Connection m_credentialObserver;
};
