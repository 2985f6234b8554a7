/*
 * Runs a relay server in front of Ollama and publishes what it reports. Each configure() raises
 * m_revision and queues a carryOut() behind the previous one, which stops the old server and may
 * start a new one on a background thread. Reports come from the server's thread through the shared
 * Link and are posted to the main thread, where observe() and recordPerformance() turn them into
 * published maps. The revision is compared after waits and on delivery, so work begun for an older
 * configuration does not show in a newer one.
 */
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"

#include "L10n.h"
#include "Model/OllamaEndpoint.h"
#include "Model/OllamaModelKey.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Sessions/OllamaRelay/OllamaRelayServer.h"

#include <mutex>

// Texts of the status line, which the settings row localises.
[[maybe_unused]] static const char *const statusTexts[] = {
    L10N_NOOP("Off"),
    L10N_NOOP("Starting…"),
    L10N_NOOP("Ready · %1"),
    L10N_NOOP("Cannot start relay. Check that port 11435 is free and the server uses a different port."),
};

// What the server's thread may reach of the relay: its reports are posted to the relay only
// while it exists, and a posted report dies with it.
struct OllamaActivityRelay::Link
{
    // Guards `relay`, and is held while a report is posted so that the destructor cannot clear the
    // pointer halfway.
    std::mutex lock;
    OllamaActivityRelay *relay = nullptr;
};

OllamaActivityRelay::OllamaActivityRelay(Async::Clock &clock, QObject *parent)
    : OllamaActivityRelay(Options(), clock, parent)
{
}

OllamaActivityRelay::OllamaActivityRelay(Options options, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_clock(clock)
    , m_link(std::make_shared<Link>())
{
    m_link->relay = this;
}

OllamaActivityRelay::~OllamaActivityRelay()
{
    {
        // The pointer goes before the server does, so reports made during the stop find nobody.
        // The lock is released before stop() waits, because a callback on the server's thread may
        // need it to finish.
        std::lock_guard lock(m_link->lock);
        m_link->relay = nullptr;
    }
    if (m_server)
        m_server->stop();
}

QString OllamaActivityRelay::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_options.port);
}

void OllamaActivityRelay::configure(bool enabled, const QString &endpoint)
{
    // Raised before the readings are cleared: reports already queued for the old configuration
    // then fail their revision test and cannot refill them.
    const std::uint64_t revision = ++m_revision;
    m_requests.clear();
    assign(thinkingModels, {});
    assign(performances, {});
    assign(ready, false);
    assign(status, enabled ? startingText() : offText());
    // Taken before m_configuration is replaced; waiting on it is what keeps two configurations
    // from handling servers at once.
    const Async::SharedTask<void> previous = m_configuration;
    m_configuration = Async::launch(this, [this, revision, enabled, endpoint, previous](Async::Guard guard) {
        return carryOut(revision, enabled, endpoint, previous, guard);
    });
}

// The arguments are taken by value because the coroutine outlives the call that started it.
QCoro::Task<void> OllamaActivityRelay::carryOut(std::uint64_t revision, bool enabled, QString endpoint,
                                                Async::SharedTask<void> previous, Async::Guard guard)
{
    if (previous.isValid() && !previous.isDone()) {
        try {
            co_await previous;
        } catch (...) {
        }
    }
    // The relay may have been destroyed during a wait, so this is asked after each co_await before
    // a member is touched.
    if (!guard.ownerAlive())
        co_return;
    // Every configuration first ends the server before it, even for the same address.
    if (std::shared_ptr<OllamaRelayServer> old = std::move(m_server)) {
        // The lambda holds its own reference, which keeps the server alive until stop() returns
        // even if the relay is gone by then.
        auto stop = [old] { old->stop(); };
        co_await Async::runInBackground(std::move(stop));
        if (!guard.ownerAlive())
            co_return;
    }
    // Comes after the stop, so an overtaken or disabling configuration still ends the old server.
    // If revision 3 arrives while 2 is waiting, 2 leaves here and only 3 starts a server.
    if (revision != m_revision || !enabled)
        co_return;

    QUrl upstream;
    try {
        upstream = OllamaEndpoint::parse(endpoint);
    } catch (const std::exception &) {
        // Nothing has been awaited since the revision test, so this configuration is still the
        // latest.
        status.set(cannotStartText());
        co_return;
    }
    const std::shared_ptr<OllamaRelayServer> server = makeServer(upstream, revision);
    // Stored before the start, so that the destructor can stop a server that is still starting.
    m_server = server;
    // Carries the outcome out of the handler, where co_await is not allowed and the stop below
    // could not be awaited.
    bool started = false;
    try {
        auto start = [server, port = m_options.port] { return server->start(port); };
        co_await Async::runInBackground(std::move(start));
        started = true;
    } catch (const std::exception &error) {
        qCWarning(Log::sessions(), "ollama relay cannot start on port %u: %s", unsigned(m_options.port), error.what());
    }
    if (!guard.ownerAlive())
        co_return;
    if (started) {
        // If overtaken meanwhile, the running server stays in m_server for the next configuration
        // to stop, and nothing is shown.
        if (revision == m_revision) {
            assign(ready, true);
            assign(status, readyText());
        }
        co_return;
    }
    auto stop = [server] { server->stop(); };
    co_await Async::runInBackground(std::move(stop));
    if (!guard.ownerAlive())
        co_return;
    if (m_server == server)
        m_server.reset();
    if (revision == m_revision)
        assign(status, cannotStartText());
}

// The callbacks hold the shared Link, not the relay itself, so they stay valid even when the
// server outlives the relay.
std::shared_ptr<OllamaRelayServer> OllamaActivityRelay::makeServer(const QUrl &upstream, std::uint64_t revision)
{
    // Both run on the server's thread: each report hops to the main thread, where it counts
    // only while its configuration is the latest.
    auto observe = [link = m_link, revision](std::uint64_t request, const std::string &model, bool thinking) {
        std::lock_guard lock(link->lock);
        OllamaActivityRelay *relay = link->relay;
        if (!relay)
            return;
        QMetaObject::invokeMethod(
            relay,
            [relay, revision, request, name = QString::fromStdString(model), thinking] {
                // Compared on delivery, since configure() may run between posting and arrival, and
                // m_revision belongs to the main thread. The time is likewise that of delivery.
                if (relay->m_revision == revision)
                    relay->observe(request, name, thinking, relay->m_clock.now());
            },
            Qt::QueuedConnection);
    };
    auto onPerformance = [link = m_link, revision](const std::string &model, const LocalModelPerformance &performance) {
        std::lock_guard lock(link->lock);
        OllamaActivityRelay *relay = link->relay;
        if (!relay)
            return;
        QMetaObject::invokeMethod(
            relay,
            [relay, revision, name = QString::fromStdString(model), performance] {
                if (relay->m_revision == revision)
                    relay->recordPerformance(performance, name);
            },
            Qt::QueuedConnection);
    };
    OllamaRelayServer::Options options;
    options.connectTimeout = m_options.connectTimeout;
    return std::make_shared<OllamaRelayServer>(upstream, std::move(observe), std::move(onPerformance), options);
}

// Keeps one entry per thinking request. Repeated reports for the same key keep the first start:
// thinking reported at 10:00 and again at 10:05 stays at 10:00, while a different key starts
// afresh. A report of no thinking, or one without a model name, removes the entry.
void OllamaActivityRelay::observe(std::uint64_t request, const QString &model, bool thinking, const QDateTime &now)
{
    if (thinking && !model.isEmpty()) {
        const QString key = OllamaModelKey::of(model);
        const auto found = m_requests.constFind(request);
        const QDateTime start = found != m_requests.cend() && found->key == key ? found->start : now;
        m_requests.insert(request, Request{key, start});
    } else {
        m_requests.remove(request);
    }
    publishThinking();
}

// Rebuilt from the open requests each time. With two requests for one model started at 10:00 and
// 10:02 it shows 10:00, and moves to 10:02 once the first ends.
void OllamaActivityRelay::publishThinking()
{
    QHash<QString, QDateTime> models;
    for (const Request &request : std::as_const(m_requests)) {
        const auto found = models.find(request.key);
        if (found == models.end())
            models.insert(request.key, request.start);
        else if (request.start < *found)
            *found = request.start;
    }
    assign(thinkingModels, std::move(models));
}

void OllamaActivityRelay::recordPerformance(const LocalModelPerformance &performance, const QString &model)
{
    if (model.isEmpty())
        return;
    const QString key = OllamaModelKey::of(model);
    QHash<QString, LocalModelPerformance> readings = performances.value();
    // A late report does not replace a newer reading; one with an equal time does.
    if (const auto found = readings.constFind(key); found != readings.cend() && found->measuredAt > performance.measuredAt)
        return;
    readings.insert(key, performance);
    // A call adds at most one key, so removing one entry restores the limit. The reading just
    // added may be the oldest; then it is the one removed, the map equals the published one and
    // assign() stays silent.
    if (readings.size() > performanceLimit) {
        auto oldest = readings.begin();
        for (auto it = readings.begin(); it != readings.end(); ++it)
            if (it->measuredAt < oldest->measuredAt)
                oldest = it;
        readings.erase(oldest);
    }
    assign(performances, std::move(readings));
}

#include "moc_OllamaActivityRelay.cpp"
