/*
 * Publishes what local models are doing, the tokens they produced and their speed, from two
 * independent sources. configure tears everything down and starts both: a timer that asks the
 * server for its instances and their states, and a background reading of the logs followed by
 * timed reads of what was appended. They meet in m_finished, where observe leaves the time span of
 * a generation for performance to time a logged response that has no figures of its own. Work that
 * resumes after a wait compares m_revision first and drops its result if the configuration has
 * changed.
 */
#include "Sessions/LMStudio/LMStudioMetrics.h"

#include "L10n.h"
#include "Model/LMStudioError.h"
#include "Model/OllamaEndpoint.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Paths.h"
#include "Providers/LMStudio/LMStudioCredentials.h"

#include <QElapsedTimer>
#include <cmath>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Stands for "no time yet": as m_retryAfter it holds no poll back, and in fold it gives way to a
// measured speed.
const QDateTime distantPast = QDateTime::fromMSecsSinceEpoch(-62135596800000LL, QTimeZone::utc());

bool isLanguageModel(const LMStudioLoadedInstance &instance)
{
    return instance.type == QLatin1String("llm");
}

// A duration in seconds as a reading: above 0, finite, below 10^9 s and at least one
// nanosecond once cut to whole nanoseconds.
std::optional<LocalModelPerformance> timed(qint64 outputTokens, double seconds, const QDateTime &stamp, bool approximate)
{
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(seconds > 0) || !std::isfinite(seconds) || seconds >= 1e9)
        return std::nullopt;
    // Half a nanosecond is cut to 0 and gives no reading, which also avoids a speed divided by
    // zero.
    const double nanoseconds = std::trunc(seconds * 1e9);
    if (nanoseconds < 1)
        return std::nullopt;
    return LocalModelPerformance{outputTokens, nanoseconds / 1e9, stamp, approximate};
}

// The speed of a prediction from its own figures; absent when it has none.
std::optional<LocalModelPerformance> ownSpeed(const LocalPrediction &prediction, const QDateTime &stamp)
{
    // A reported rate is preferred to a duration. The token count is read without a test, so
    // callers must first make sure that it is present; both require at least 1.
    if (prediction.tokensPerSecond)
        return LocalModelPerformance::make(*prediction.outputTokens, *prediction.tokensPerSecond, stamp);
    if (prediction.generationSeconds)
        return timed(*prediction.outputTokens, *prediction.generationSeconds, stamp, false);
    return std::nullopt;
}

// Files one logged prediction into the ledger and keeps the newer speed of its model.
void fold(LocalTokenLedger &ledger, QMap<QString, LocalModelPerformance> &performances, const LocalPrediction &prediction,
          const std::optional<LocalModelPerformance> &speed)
{
    // Built like the keys in observe, so a model's activity, tokens and speed can be matched.
    const QString key = LMStudioMetrics::keyPrefix + prediction.instance;
    // Recorded before the speed is looked at: a response without a usable speed still counts its
    // tokens.
    ledger.record(prediction, key);
    if (!speed)
        return;
    const auto known = performances.constFind(key);
    const QDateTime previous = known == performances.constEnd() ? distantPast : known->measuredAt;
    if (!(previous > speed->measuredAt)) // a tie goes to the newer event
        performances.insert(key, *speed);
}

// Shortens a key for the debug log: "a:b:c" gives "c". Without a colon lastIndexOf is -1, so the
// whole key is returned.
QString afterLastColon(const QString &key)
{
    return key.mid(key.lastIndexOf(QLatin1Char(':')) + 1);
}

// What the background reading gathers and hands to the main thread in one piece, so it touches no
// member of the monitor while it runs.
struct History
{
    std::shared_ptr<LMStudioLogTail> tail;
    LocalTokenLedger ledger;
    QMap<QString, LocalModelPerformance> performances;
    qint64 predictions = 0;
    double seconds = 0;
};

}

LMStudioMetrics::LMStudioMetrics(Options options, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , status(L10n::t("Off", L10n::locale()))
    , m_options(std::move(options))
    , m_clock(clock)
    , m_retryAfter(distantPast)
{
    if (!m_options.makeLink)
        m_options.makeLink = [](const QUrl &endpoint) { return std::make_shared<LMStudioLink>(endpoint); };
    if (m_options.logsDirectory.isEmpty())
        m_options.logsDirectory = Paths::joined(Paths::home(), QStringLiteral(".lmstudio/server-logs"));
    // A fresh ledger needs the configured calendar each time one is made, here and in tearDown.
    LocalTokenLedger empty;
    empty.calendar = m_options.calendar;
    ledger.reset(empty);
}

LMStudioMetrics::~LMStudioMetrics()
{
    // Raised before the teardown, so that work resuming from here on already finds itself
    // outdated.
    ++m_revision;
    tearDown();
}

// Configuration.

void LMStudioMetrics::configure(bool enabled, const QString &endpoint)
{
    // Even an unchanged configuration starts over: the new revision disowns running work, and both
    // sources begin again from empty readings.
    ++m_revision;
    tearDown();
    if (!enabled) {
        status.set(L10n::t("Off", L10n::locale()));
        return;
    }
    QUrl address;
    try {
        address = OllamaEndpoint::parse(endpoint);
    } catch (const std::exception &) {
        status.set(LMStudioError::invalidEndpoint().errorDescription());
        return;
    }
    // Must be set before startPolling, whose immediate first poll does nothing without a link.
    m_link = m_options.makeLink(address);
    status.set(L10n::t("Connecting…", L10n::locale()));
    startPolling();
    // Does not wait for the connection: the logged history is read even when the server cannot be
    // reached.
    startLog();
    m_credentialObserver = NotificationCenter::defaultCenter().observe(QString::fromLatin1(LMStudioCredentials::didChange),
                                                                       this, [this] { relink(); });
}

void LMStudioMetrics::tearDown()
{
    // The timers go first, so that no tick starts new work on a half-dismantled state.
    m_pollTimer.reset();
    m_logTimer.reset();
    if (m_poll.isValid())
        m_poll.cancel();
    m_poll = {};
    // Cleared here because an outdated poll returns before it would clear the flag itself; left
    // set, it would block each poll of the next configuration. The same holds for m_reading below.
    m_polling = false;
    if (m_history.isValid())
        m_history.cancel();
    m_history = {};
    // The background reader shares ownership of this flag, so it can be set and let go here while
    // the reading is still winding down.
    if (m_historyStop)
        m_historyStop->store(true);
    m_historyStop.reset();
    // The member is emptied before closing, so code that runs because of the close finds no link
    // to use.
    if (auto link = std::exchange(m_link, nullptr))
        link->close();
    QObject::disconnect(m_credentialObserver);
    m_tail.reset();
    m_reading = false;
    m_instances.reset();
    m_generating.clear();
    m_finished.clear();
    m_retryAfter = distantPast;

    linked.set(false);
    historyLoaded.set(false);
    if (!activities.value().isEmpty())
        activities.set({});
    if (!performances.value().isEmpty())
        performances.set({});
    // Days without entries count as empty, so a ledger that holds nothing is not published anew.
    const bool hasDays = std::any_of(ledger.value().days.begin(), ledger.value().days.end(),
                                     [](const auto &entry) { return !entry.second.empty(); });
    if (hasDays) {
        LocalTokenLedger empty;
        empty.calendar = m_options.calendar;
        ledger.set(empty);
    }
}

void LMStudioMetrics::relink()
{
    if (!m_link)
        return;
    // The link stays and connects again, with the new token, at its next call.
    ++m_linkGeneration;
    // Closed after the generation is raised: a call that fails because of this close is then
    // recognised in pollNow and not reported as a lost connection.
    m_link->close();
    // Lifts the pause left by an earlier failure, which may have been due to the old token.
    m_retryAfter = distantPast;
}

// The status poll.

void LMStudioMetrics::startPolling()
{
    m_pollTimer = std::make_unique<Async::RepeatingTimer>(m_clock, m_options.pollInterval, [this] { pollNow(); });
    m_pollTimer->start();
    // The first poll comes at once instead of one interval later.
    pollNow();
}

void LMStudioMetrics::pollNow()
{
    // One poll at a time, and none during the pause after a failure: after one at 10:00:00, ticks
    // before 10:00:02 do nothing.
    if (m_polling || !m_link || m_clock.now() < m_retryAfter)
        return;
    std::optional<QList<LMStudioLoadedInstance>> known;
    // The list of instances is reused until it reaches inventoryInterval; until then a poll asks
    // only for the states. With an interval of 10,000 ms, a list 4,000 ms old is kept.
    if (m_instances && m_instances->first.msecsTo(m_clock.now()) < m_options.inventoryInterval.count())
        known = m_instances->second;
    m_polling = true;
    const quint64 revision = m_revision;
    const quint64 linkGeneration = m_linkGeneration;
    // A share of its own keeps the link alive for the waiting poll when tearDown lets go of the
    // member.
    std::shared_ptr<LMStudioCalling> link = m_link;
    m_poll = Async::launchDeferred(this, [this, link, known, revision, linkGeneration](Async::Guard guard) -> QCoro::Task<void> {
        std::exception_ptr failure;
        Reading reading;
        try {
            reading = co_await read(link, known);
        } catch (...) {
            failure = std::current_exception();
        }
        // The guard is asked first, because m_revision can only be read while the owner exists.
        // Nothing is changed for an outdated poll: m_polling and m_poll may already belong to a
        // newer one.
        if (!guard.ownerAlive() || m_revision != revision)
            co_return;
        m_polling = false;
        m_poll = {};
        if (failure && linkGeneration != m_linkGeneration) {
            // Dropped by a token change: poll again at once with the new token.
            m_instances.reset();
        } else if (failure) {
            pollFailed(failure);
        } else {
            // Says whether the list was fetched this time. A reused list must not get a new time
            // stamp, or it would never be fetched again.
            pollSucceeded(reading, !known);
        }
    });
}

// Takes its arguments by value and touches no member, so it can stay suspended in a call while the
// monitor is reconfigured or destroyed.
QCoro::Task<LMStudioMetrics::Reading> LMStudioMetrics::read(std::shared_ptr<LMStudioCalling> link,
                                                            std::optional<QList<LMStudioLoadedInstance>> known)
{
    Reading reading;
    if (known) {
        reading.instances = *known;
    } else {
        const QString listLoaded = QStringLiteral("listLoaded");
        const std::optional<json> none;
        const json list = co_await link->call(listLoaded, none);
        reading.instances = LMStudioLoadedInstance::parse(list);
    }
    const QString getState = QStringLiteral("getInstanceProcessingState");
    for (const LMStudioLoadedInstance &instance : std::as_const(reading.instances)) {
        if (!isLanguageModel(instance))
            continue;
        // The instances are asked one after another. An exception from one call leaves the
        // function, so the whole poll counts as failed and the states already gathered are
        // dropped.
        std::optional<json> parameter = json::object();
        (*parameter)["specifier"] = json::object();
        (*parameter)["specifier"]["type"] = "instanceReference";
        (*parameter)["specifier"]["instanceReference"] = instance.instanceReference.toStdString();
        (*parameter)["throwIfNotFound"] = true;
        const json result = co_await link->call(getState, parameter);
        // A reply that cannot be understood leaves the instance without a state, which observe
        // treats differently from an instance that is gone.
        if (const std::optional<LMStudioProcessingState> state = LMStudioProcessingState::from(result))
            reading.states.insert(instance.identifier, *state);
    }
    co_return reading;
}

void LMStudioMetrics::pollFailed(const std::exception_ptr &error)
{
    if (linked.value())
        linked.set(false);
    // The next successful poll has to list again, since instances may have come and gone while the
    // server was out of reach.
    m_instances.reset();
    // With nothing loaded, the activities are emptied and running generations are forgotten
    // without a time span: their real end was not seen.
    observe({}, {}, m_clock.now());
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const LMStudioLinkError &linkError) {
        text = linkError.errorDescription();
    } catch (...) {
        text = LMStudioError::unavailable().errorDescription();
    }
    // Logged and set only when the text changes, so a server that stays away does not repeat the
    // same line at each attempt.
    if (text != status.value()) {
        qCInfo(Log::usage(), "lmstudio: %s", qPrintable(text));
        status.set(text);
    }
    m_retryAfter = m_clock.now().addMSecs(2000);
}

void LMStudioMetrics::pollSucceeded(const Reading &reading, bool listed)
{
    const QDateTime now = m_clock.now();
    // Only a fetched list is stored, with the time that pollNow measures its age from.
    if (listed)
        m_instances = std::make_pair(now, reading.instances);
    observe(reading.instances, reading.states, now);
    if (!linked.value())
        linked.set(true);
    // Two instances of type "llm" and one of another type give "Connected · 2 loaded".
    const qint64 loaded = std::count_if(reading.instances.begin(), reading.instances.end(), isLanguageModel);
    const QString text = L10n::t("Connected · %1 loaded", L10n::locale(), {loaded});
    if (text != status.value()) {
        qCDebug(Log::usage(), "lmstudio: %s", qPrintable(text));
        status.set(text);
    }
}

// Builds the activities anew from one poll and, by comparison with earlier polls, notes when each
// generation starts and ends. These times are those of the polls, so a span is only as exact as
// the poll interval.
void LMStudioMetrics::observe(const QList<LMStudioLoadedInstance> &instances,
                              const QMap<QString, LMStudioProcessingState> &states, const QDateTime &at)
{
    using Status = LMStudioProcessingState::Status;
    QMap<QString, LocalModelActivity> next;
    QSet<QString> seen;
    for (const LMStudioLoadedInstance &instance : instances) {
        if (!isLanguageModel(instance))
            continue;
        // Marked before the state is looked up: an instance whose state is missing this once shows
        // no activity but keeps the start of its generation.
        seen.insert(instance.identifier);
        const auto state = states.constFind(instance.identifier);
        if (state == states.constEnd())
            continue;
        const QString key = keyPrefix + instance.identifier;
        if (state->status == Status::processingPrompt || state->status == Status::generating) {
            const auto phase = state->status == Status::generating ? LocalModelActivity::Phase::generating
                                                                   : LocalModelActivity::Phase::processingPrompt;
            const auto current = activities.value().constFind(key);
            // The start is carried over while the phase stays the same. Prompt processing seen at
            // 10:00:00 and generation at 10:00:02 and 10:00:04 give a start of 10:00:02 in the
            // last poll.
            const QDateTime since = current != activities.value().constEnd() && current->phase == phase ? current->since : at;
            next.insert(key, LocalModelActivity{phase, state->queued, since});
        }
        if (state->status == Status::generating) {
            // Only the first sighting sets the start; later polls of the same generation must not
            // move it.
            if (!m_generating.contains(instance.identifier))
                m_generating.insert(instance.identifier, at);
        } else if (const auto started = m_generating.constFind(instance.identifier); started != m_generating.constEnd()) {
            // Replaces a span not yet used, so at most the latest one waits for each instance. It
            // is stored before the erase, which ends the iterator it reads from.
            m_finished.insert(instance.identifier, {*started, at});
            m_generating.erase(started);
        }
    }
    // Forgets instances no longer loaded; otherwise one loaded later under the same identifier
    // would be timed from the old start.
    m_generating.removeIf([&seen](const auto &entry) { return !seen.contains(entry.key()); });

    // Placed after the tracking above, which has to be kept up even when the visible activities
    // are unchanged.
    if (next == activities.value())
        return;
    QStringList items;
    for (auto entry = next.cbegin(); entry != next.cend(); ++entry)
        items << afterLastColon(entry.key()) + QLatin1Char('=') + toRaw(entry->phase) + QStringLiteral(" q")
                     + QString::number(entry->queued);
    items.sort();
    qCDebug(Log::sessions(), "lmstudio: %s", qPrintable(items.isEmpty() ? QStringLiteral("idle") : items.join(QLatin1Char(' '))));
    activities.set(next);
}

// The server log.

void LMStudioMetrics::startLog()
{
    const quint64 revision = m_revision;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    // The member and the background work share one flag, through which tearDown can end a long
    // reading.
    m_historyStop = stop;
    const QString directory = m_options.logsDirectory;
    const QTimeZone zone = m_options.logTimeZone;
    // Copied on the main thread, so the background work never reads the published values.
    LocalTokenLedger startLedger = ledger.value();
    QMap<QString, LocalModelPerformance> startPerformances = performances.value();
    m_history = Async::launch(this, [this, revision, stop, directory, zone, startLedger,
                                     startPerformances](Async::Guard guard) -> QCoro::Task<void> {
        auto work = [stop, directory, zone, startLedger, startPerformances] {
            History history;
            history.ledger = startLedger;
            history.performances = startPerformances;
            QElapsedTimer timer;
            timer.start();
            history.tail = std::make_shared<LMStudioLogTail>(directory, zone);
            // Folded as it is read, so that a history of gigabytes is never held at once.
            history.tail->loadHistory(
                [&history](const LMStudioServerLog::Event &event) {
                    if (event.kind != LMStudioServerLog::Event::Kind::prediction)
                        return;
                    ++history.predictions;
                    const LocalPrediction &p = *event.prediction;
                    // ownSpeed reads the token count untested, so it is called only for a response
                    // with at least one token.
                    const bool produced = p.outputTokens && *p.outputTokens >= 1;
                    // Old responses are stamped with their own time, so the latest logged speed
                    // wins. One without figures of its own gets no speed: no generation was
                    // watched for it.
                    fold(history.ledger, history.performances, p, produced ? ownSpeed(p, p.at) : std::nullopt);
                },
                stop.get());
            history.seconds = double(timer.nsecsElapsed()) / 1e9;
            return history;
        };
        History history = co_await Async::runInBackground(std::move(work));
        qCDebug(Log::usage(), "lmstudio: read %lld logged responses in %.1fs", history.predictions, history.seconds);
        if (!guard.ownerAlive() || m_revision != revision)
            co_return;
        // The tail is handed over only when the background work is done with it, and the timer
        // starts last. Until then readLog finds no tail, so nothing else adds to the ledger and
        // the result below can replace it whole.
        m_tail = history.tail;
        publishReadings(history.ledger, history.predictions > 0, history.performances);
        historyLoaded.set(true);
        startLogTimer();
    });
}

void LMStudioMetrics::startLogTimer()
{
    m_logTimer = std::make_unique<Async::RepeatingTimer>(m_clock, m_options.logInterval, [this] { readLog(); });
    m_logTimer->start();
}

void LMStudioMetrics::readLog()
{
    // A read that outlasts the interval makes later ticks pass: the tail's parser and offset allow
    // only one read at a time.
    if (!m_tail || m_reading)
        return;
    m_reading = true;
    const quint64 revision = m_revision;
    // Keeps the tail alive for the background read when tearDown lets go of the member.
    std::shared_ptr<LMStudioLogTail> tail = m_tail;
    Async::spawn(this, Log::usage(), [this, tail, revision](Async::Guard guard) -> QCoro::Task<void> {
        // The file is read off the main thread; the tail is used by one read at a time.
        auto work = [tail] { return tail->poll(); };
        const QList<LMStudioServerLog::Event> events = co_await Async::runInBackground(std::move(work));
        // Returns without clearing m_reading, which tearDown has already reset and a newer read
        // may have set again.
        if (!guard.ownerAlive() || m_revision != revision)
            co_return;
        m_reading = false;
        if (events.isEmpty())
            co_return;
        qCDebug(Log::usage(), "lmstudio: %lld new log event(s)", qint64(events.size()));
        absorb(events, true);
    });
}

void LMStudioMetrics::absorb(const QList<LMStudioServerLog::Event> &events, bool live)
{
    // All events are folded into copies and published once at the end, so observers see one change
    // for a batch, not one for each event.
    LocalTokenLedger nextLedger = ledger.value();
    QMap<QString, LocalModelPerformance> nextPerformances = performances.value();
    const QDateTime now = m_clock.now();
    bool anyPrediction = false;
    for (const LMStudioServerLog::Event &event : events) {
        if (event.kind != LMStudioServerLog::Event::Kind::prediction)
            continue;
        anyPrediction = true;
        // The order of the events matters: live speeds of a batch share one time stamp, and fold
        // lets the later of two equal ones win. The call can also use up the span kept for the
        // model.
        fold(nextLedger, nextPerformances, *event.prediction, performance(*event.prediction, live, now));
    }
    publishReadings(nextLedger, anyPrediction, nextPerformances);
}

void LMStudioMetrics::publishReadings(const LocalTokenLedger &newLedger, bool ledgerChanged,
                                      const QMap<QString, LocalModelPerformance> &newPerformances)
{
    // The caller says whether the ledger changed, which spares comparing a long history at each
    // read.
    if (ledgerChanged)
        ledger.set(newLedger);
    if (newPerformances == performances.value())
        return;
    // Compared with the old values before they are replaced, so that only new or changed speeds
    // are logged.
    for (auto entry = newPerformances.cbegin(); entry != newPerformances.cend(); ++entry) {
        const auto old = performances.value().constFind(entry.key());
        if (old == performances.value().constEnd() || !(*old == *entry))
            qCDebug(Log::usage(), "lmstudio: %s %s from %lld tokens", qPrintable(afterLastColon(entry.key())),
                    qPrintable(entry->speedText()), entry->outputTokens);
    }
    performances.set(newPerformances);
}

std::optional<LocalModelPerformance> LMStudioMetrics::performance(const LocalPrediction &prediction, bool live,
                                                                  const QDateTime &readAt)
{
    if (!prediction.outputTokens || *prediction.outputTokens < 1)
        return std::nullopt;
    // Live readings carry the time they were read, logged history the time of the response.
    const QDateTime stamp = live ? readAt : prediction.at;
    // The response's own figures come first; a span waiting in m_finished is then left unused.
    if (prediction.tokensPerSecond || prediction.generationSeconds)
        return ownSpeed(prediction, stamp);
    if (!live)
        return std::nullopt;
    // A response without a clock: time it by the generation just seen, once.
    const auto window = m_finished.constFind(prediction.instance);
    if (window == m_finished.constEnd())
        return std::nullopt;
    const auto [start, end] = *window;
    // Removed even if it proves too old below, so one generation never times two responses. The
    // two times were copied out beforehand.
    m_finished.erase(window);
    // A span from 10:00:00 to 10:00:04 read at 10:00:06 is 2,000 ms old and times 80 tokens over 4
    // s, 20 per second. Read at 10:00:09 it is 5,000 ms old and gives nothing, as it may belong to
    // another response.
    if (end.msecsTo(readAt) >= 5000)
        return std::nullopt;
    // Marked approximate, because both ends of the span come from polls and not from the server.
    return timed(*prediction.outputTokens, double(start.msecsTo(end)) / 1000.0, stamp, true);
}

#include "moc_LMStudioMetrics.cpp"
