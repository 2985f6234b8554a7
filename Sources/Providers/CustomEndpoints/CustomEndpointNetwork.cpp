/*
 * Talks HTTP to custom endpoints, either one typed address or a table of local ports, and turns
 * the answers into probe results or presets. Both paths ask the address that modelsURL() builds. A
 * probe goes through m_session and comes back as data whether it worked or not, with the model ids
 * taken out by modelIDs(). A scan goes through m_scanSession, the only session here with a
 * redirect policy, and builds its presets from the table's rows, not from what the servers say.
 */
#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"

#include "L10n.h"
#include "Platform/JsonRead.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

CustomEndpointProbe unreachable(qint64 latencyMs, const QString &error, int status = 0)
{
    return CustomEndpointProbe{CustomEndpointHealth::unreachable, latencyMs, {}, error, status};
}

// True for an empty array too, so in modelIDs() an empty "data" list counts as found and "models"
// is not looked at. One entry that is not an object rules out the whole list.
bool allObjects(const json &array)
{
    return array.is_array() && std::all_of(array.begin(), array.end(), [](const json &e) { return e.is_object(); });
}

// Never a redirect: its 3xx answer is the result.
QNetworkRequest request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

}

CustomEndpointNetwork::CustomEndpointNetwork(Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_session(clock)
    , m_scanSession(clock)
{
    // The policy judges a hop by its target alone; where the hop came from plays no part.
    m_scanSession.setRedirectPolicy([](const QUrl &, const QUrl &target) { return staysOnLoopback(target); });
}

bool CustomEndpointNetwork::staysOnLoopback(const QUrl &target)
{
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    const QString host = target.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

CustomEndpointNetwork &CustomEndpointNetwork::shared()
{
    static CustomEndpointNetwork *instance = new CustomEndpointNetwork(); // lives for the process
    return *instance;
}

const QList<CustomEndpointNetwork::ScanRow> &CustomEndpointNetwork::scanTable()
{
    static const QList<ScanRow> rows = {
        {QStringLiteral("Local vLLM"), 8000, {}, QStringLiteral("ollama"), QStringLiteral("#10B981")},
        {QStringLiteral("Local llama.cpp"), 8080, {}, QStringLiteral("lmstudio"), QStringLiteral("#8B5CF6")},
        {QStringLiteral("Local LM Studio / Proxy"), 1234, {}, QStringLiteral("lmstudio"), QStringLiteral("#8B5CF6")},
        {QStringLiteral("Local Ollama"), 11434, {}, QStringLiteral("ollama-local"), QStringLiteral("#14B8A6")},
        {QStringLiteral("Local AI Server"), 5000, {}, QStringLiteral("openai"), QStringLiteral("#3B82F6")},
    };
    return rows;
}

// Only the path is replaced, so a query in the base survives. "/v1" and "/v1/" both give
// "/v1/models", and an empty path gives "/models".
QUrl CustomEndpointNetwork::modelsURL(const QUrl &base)
{
    QString path = base.path();
    if (path.endsWith(QLatin1String("/models")))
        return base;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QUrl url = base;
    url.setPath(path + QStringLiteral("models"));
    return url;
}

QStringList CustomEndpointNetwork::modelIDs(QByteArrayView body)
{
    // With exceptions switched off, a body that is not JSON yields a discarded value, which ends
    // as an empty list.
    const json document = json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return {};
    QStringList ids;
    if (const auto data = document.find("data"); data != document.end() && allObjects(*data)) {
        for (const json &entry : *data)
            if (const auto id = JsonRead::text(entry, "id"))
                ids << *id;
    } else if (const auto models = document.find("models"); models != document.end() && allObjects(*models)) {
        for (const json &entry : *models)
            if (const auto name = JsonRead::text(entry, "name"))
                ids << *name;
            else if (const auto id = JsonRead::text(entry, "id"))
                ids << *id;
    }
    // Sorted before the cut, so a longer list keeps the first 200 ids in sort order, not in the
    // server's order. Unusable ids go before the cut as well, so they take none of the 200 places.
    std::stable_sort(ids.begin(), ids.end());
    ids.removeIf([](const QString &id) { return id.isEmpty() || id.size() > 200; });
    if (ids.size() > 200)
        ids.resize(200);
    return ids;
}

// The strings are taken by value because the coroutine still reads its arguments after the caller
// has gone on.
QCoro::Task<CustomEndpointProbe> CustomEndpointNetwork::testEndpoint(QString baseURL, QString apiKey, QString headerKey)
{
    const QString invalid = L10n::t("The address must start with http:// or https://", L10n::locale());
    if (!CustomEndpoint::isValidURL(baseURL))
        co_return unreachable(0, invalid);
    // As stored, not trimmed: an address that only passes once trimmed is not usable as it is.
    const QUrl base(baseURL, QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        co_return unreachable(0, invalid);

    QNetworkRequest probe = request(modelsURL(base));
    const QString key = apiKey.trimmed();
    if (!key.isEmpty()) {
        const QString header = headerKey.trimmed();
        // Only a header named in so many words as Authorization gets the scheme added: key "abc"
        // is sent as "Bearer abc", and "bearer abc" stays as typed. Under another name, such as
        // x-api-key, the key goes out bare.
        if (header.compare(QLatin1String("authorization"), Qt::CaseInsensitive) == 0
            && !key.startsWith(QLatin1String("bearer "), Qt::CaseInsensitive))
            probe.setRawHeader("Authorization", "Bearer " + key.toUtf8());
        else
            probe.setRawHeader(header.isEmpty() ? QByteArray("Authorization") : header.toUtf8(), key.toUtf8());
    }

    const QDateTime sent = m_clock.now();
    Async::HttpResponse response;
    std::optional<QString> failure;
    try {
        response = co_await m_session.send(probe, "GET", QByteArray(), probeTimeout);
    } catch (const Async::HttpError &error) {
        failure = error.kind() == Async::HttpError::Kind::timedOut
                      ? L10n::t("The endpoint did not answer in time", L10n::locale())
                      : L10n::t("Could not reach the endpoint", L10n::locale());
    }
    // Taken after the try block, so failures carry their waiting time too. The clamp covers a
    // clock set back during the request.
    const qint64 elapsed = std::max<qint64>(sent.msecsTo(m_clock.now()), 0);
    if (failure)
        co_return unreachable(elapsed, *failure);
    // An answer within the same millisecond counts as 1 ms, so 0 is left to requests that got no
    // answer.
    const qint64 latency = std::max<qint64>(elapsed, 1);
    if (response.status <= 0)
        co_return unreachable(latency, L10n::t("Not an HTTP endpoint", L10n::locale()));
    // Redirects end here too, since they are not followed: a 302 is reported as unreachable with
    // status 302.
    if (response.status < 200 || response.status > 299)
        co_return unreachable(latency, L10n::t("The endpoint answered %1", L10n::locale(), {response.status}), response.status);
    co_return CustomEndpointProbe{health(latency), latency, modelIDs(response.body), std::nullopt, 0};
}

QCoro::Task<QList<CustomEndpointPreset>> CustomEndpointNetwork::scanCommonLocalPorts()
{
    return scan(scanTable());
}

QCoro::Task<QList<CustomEndpointPreset>> CustomEndpointNetwork::scan(QList<ScanRow> rows)
{
    // Every port is asked at once; the scan lasts as long as its slowest port.
    QList<Async::SharedTask<Async::HttpResponse>> answers;
    // All requests are made before the first one is awaited. Awaiting them in row order afterwards
    // costs nothing extra, because the later ones go on meanwhile.
    for (const ScanRow &row : rows) {
        const QUrl base(QStringLiteral("http://localhost:%1/v1").arg(row.port));
        // A server may send the scan on to another of its ports; the time-out covers the hops.
        answers.append(Async::share(m_scanSession.send(QNetworkRequest(modelsURL(base)), "GET", QByteArray(), scanTimeout)));
    }
    QList<CustomEndpointPreset> found;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        std::optional<Async::HttpResponse> response;
        try {
            // A refused connection, a time-out or a barred redirect only means that nothing usable
            // is on this port; the other rows still count.
            response = co_await answers[i];
        } catch (const std::exception &) {
        }
        if (!response || response->status < 200 || response->status > 299)
            continue;
        const ScanRow &row = rows[i];
        const QString port = QString::number(row.port);
        // The address is the scanned port even if the answer came after a redirect. Port 11434
        // gives the id "detected-11434" and the name "Local Ollama (:11434)".
        found.append(CustomEndpointPreset{QStringLiteral("detected-") + port,
                                          row.name + QStringLiteral(" (:") + port + QLatin1Char(')'),
                                          QStringLiteral("http://localhost:%1/v1").arg(port), QStringLiteral("Authorization"),
                                          row.model, row.iconPreset, row.accentColorHex});
    }
    // Capitals sort before small letters here, so "Local Ollama" comes before "Local llama.cpp".
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    co_return found;
}

#include "moc_CustomEndpointNetwork.cpp"
