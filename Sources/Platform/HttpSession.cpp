/*
 * Runs HTTP requests on Qt's network manager and hands each result out as a task. start() creates
 * the reply, connects its signals and files an Exchange under it; the handlers then collect the
 * body, judge redirects and TLS errors, and enforce the limit. An exchange ends once, through
 * retire(), whether by an answer, an error, the timeout or cancellation, or else in the
 * destructor. Results arising inside a reply's signal are delivered on a later turn, since the
 * awaiter may destroy the session.
 */
#include "Platform/HttpSession.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>

#include <QLocale>
#include <QNetworkAccessManager>
#include <QVariant>

#include <utility>

namespace Async {

namespace {

constexpr qint64 bodyReadBuffer = 256 * 1024;

// Qt reports some HTTP statuses as errors (404 as ContentNotFoundError, 400 as
// ProtocolInvalidOperationError, 407 as a proxy error). With a status in hand, only the
// network-level codes and a broken protocol stream mean the answer did not arrive whole.
bool isCompleteAnswer(const QVariant &status, QNetworkReply::NetworkError error)
{
    // Without a status no response header has arrived, whatever the error says.
    if (!status.isValid())
        return false;
    // These are codes 1 to 99. A connection dropped halfway through a 200 body reports 2 and fails
    // here, while a 404 reports 203 and counts as an answer.
    if (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError)
        return false;
    return error != QNetworkReply::ProtocolFailure && error != QNetworkReply::ProtocolUnknownError;
}

// Messages may be logged: never carry a query string or user info.
QString describe(const QUrl &url)
{
    return url.host().isEmpty() ? url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                : url.host();
}

int defaultPort(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

// scheme://host:port, for messages.
QString originOf(const QUrl &url)
{
    return QStringLiteral("%1://%2:%3").arg(url.scheme(), url.host(), QString::number(url.port(defaultPort(url))));
}

// Qt's error text may quote the URL in several spellings, so each is replaced by the form without
// user info, query and fragment. Empty spellings are skipped because an empty search text matches
// at every position.
QString scrubbed(QString text, const QUrl &url)
{
    const QString safe = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    for (const QString &full : {url.toString(), url.toDisplayString(), QString::fromUtf8(url.toEncoded())})
        if (!full.isEmpty())
            text.replace(full, safe);
    return text;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

} // namespace

// Names match without regard to ASCII case, and the first of several equal headers wins.
std::optional<QByteArray> HttpResponse::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers)
        if (key.size() == name.size() && qstrnicmp(key.constData(), key.size(), name.data(), name.size()) == 0)
            return value;
    return std::nullopt;
}

// The base class is initialised first, so it has taken its copy of the message before m_message
// moves it away.
HttpError::HttpError(Kind kind, QString message, QNetworkReply::NetworkError networkError)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(std::move(message))
    , m_networkError(networkError)
{
}

// The state of one request in flight. m_exchanges owns it under its reply, and a reply no longer
// found there has already been settled.
struct HttpSession::Exchange
{
    Exchange(Promise<HttpResponse> promise, QUrl url, QNetworkAccessManager *manager)
        : promise(std::move(promise))
        , url(std::move(url))
        , manager(manager)
    {
    }

    Promise<HttpResponse> promise;
    QUrl url; // as requested
    // After renewConnections() this can differ from m_manager, and releaseIfIdle() goes by it.
    QNetworkAccessManager *manager; // the one that made the reply
    qint64 bodyLimit = 0;
    QByteArray body; // read so far
    Registration timeout;
    Registration cancellation;
};

HttpSession::HttpSession(QObject *parent)
    : HttpSession(Clock::system(), parent)
{
}

HttpSession::HttpSession(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_manager(makeManager())
{
}

HttpSession::~HttpSession()
{
    // Emptied before the replies are aborted, so that nothing reached from abort() finds an
    // exchange still open.
    auto exchanges = std::move(m_exchanges);
    m_exchanges.clear();
    for (auto &[reply, exchange] : exchanges) {
        // Must precede abort(), which emits finished at once and would otherwise call onFinished()
        // on a session being destroyed.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        exchange->timeout.reset();
        exchange->cancellation.reset();
        const Promise<HttpResponse> promise = exchange->promise;
        const auto error = std::make_exception_ptr(
            HttpError(HttpError::Kind::sessionGone,
                      QStringLiteral("The connection to %1 was closed before it answered.").arg(describe(exchange->url))));
        // Queued: no awaiter resumes inside this destructor.
        postToNextTurn([promise, error] { promise.reject(error); });
    }
    // Deletes the replies with them.
    qDeleteAll(findChildren<QNetworkAccessManager *>(Qt::FindDirectChildrenOnly));
    // The children deleted above include the current manager, so the pointer must not outlive
    // them.
    m_manager = nullptr;
}

// Awaits a local copy of the task, which is why the rejection queued by the destructor can still
// end this coroutine.
QCoro::Task<HttpResponse> HttpSession::send(QNetworkRequest request, QByteArray verb, QByteArray body,
                                            std::chrono::milliseconds timeout, CancellationToken token,
                                            qint64 bodyLimit)
{
    const SharedTask<HttpResponse> pending = start(std::move(request), verb, body, timeout, token, bodyLimit);
    // Nothing of this session is touched after this point: it may be gone.
    co_return co_await pending;
}

void HttpSession::setTlsErrorPolicy(TlsErrorPolicy policy)
{
    m_tlsErrorPolicy = std::move(policy);
}

void HttpSession::setRedirectPolicy(RedirectPolicy policy)
{
    m_redirectPolicy = std::move(policy);
}

namespace {
// Keeps nothing and offers nothing.
class NoCookieJar final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

void configureLocalOnly(QNetworkAccessManager &manager)
{
    // Each manager gets a jar of its own, as the jar is its child and goes with it.
    manager.setCookieJar(new NoCookieJar(&manager));
    manager.setProxy(QNetworkProxy::NoProxy);
}
} // namespace

// The flag makes later managers from makeManager() match the one configured here. Redirects are
// then not followed at all: a 3xx status comes back to the caller as the response.
void HttpSession::makeLocalOnly()
{
    m_localOnly = true;
    configureLocalOnly(*m_manager);
    m_followsRedirects = false;
}

QNetworkAccessManager *HttpSession::makeManager()
{
    // Being a child of the session is what lets the destructor find managers that have already
    // been replaced.
    auto *manager = new QNetworkAccessManager(this);
    if (m_localOnly)
        configureLocalOnly(*manager);
    return manager;
}

// New requests get fresh connections, while those in flight finish on the previous manager. It is
// released now if it has none, otherwise when its last exchange is retired.
void HttpSession::renewConnections()
{
    QNetworkAccessManager *previous = m_manager;
    m_manager = makeManager();
    releaseIfIdle(previous);
}

void HttpSession::releaseIfIdle(QNetworkAccessManager *manager)
{
    if (manager == m_manager)
        return;
    for (const auto &entry : m_exchanges)
        if (entry.second->manager == manager)
            return;
    // Later: this may run inside one of its replies' signals.
    manager->deleteLater();
}

SharedTask<HttpResponse> HttpSession::start(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                                            std::chrono::milliseconds timeout, const CancellationToken &token,
                                            qint64 bodyLimit)
{
    Promise<HttpResponse> promise;
    SharedTask<HttpResponse> task = promise.task();
    // A token already cancelled settles the task here, before a request is made.
    if (token.isCancelled()) {
        promise.reject(std::make_exception_ptr(Cancelled()));
        return task;
    }

    // Same-origin redirects are allowed in onRedirected(); a caller's manual policy stands.
    const QVariant policy = request.attribute(QNetworkRequest::RedirectPolicyAttribute);
    // A session that does not follow redirects overrides the request. Otherwise manual stays
    // manual, and an unset or different policy becomes user-verified, which makes Qt wait for
    // onRedirected() to allow each hop.
    if (!m_followsRedirects)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    else if (!policy.isValid() || policy.toInt() != QNetworkRequest::ManualRedirectPolicy)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);

    QNetworkReply *reply = createReply(request, verb, body);
    auto exchange = std::make_unique<Exchange>(promise, request.url(), m_manager);
    exchange->bodyLimit = bodyLimit;
    // Qt keeps at most this much unread, so the connection is read only as fast as the body is
    // taken and checked against the limit.
    reply->setReadBufferSize(bodyReadBuffer);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { onHeaders(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onBodyData(reply); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFinished(reply); });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &target) { onRedirected(reply, target); });
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply](const QList<QSslError> &errors) { onTlsErrors(reply, errors); });
    // Zero or a negative timeout sets no timer. In the message 1500 ms reads as 1.5 s.
    if (timeout.count() > 0) {
        const QString message = QStringLiteral("The request to %1 timed out after %2 s.")
                                    .arg(describe(request.url()), QString::number(timeout.count() / 1000.0));
        exchange->timeout = m_clock.schedule(timeout, [this, reply, message] {
            // The connection may be wedged (a handshake that never ends) and would hold every
            // later request to that host: they go through fresh connections instead.
            const auto found = m_exchanges.find(reply);
            // Compared so that one stall renews once: when a second request on the same old
            // manager times out, the fresh one is left alone. This must come before fail(), which
            // may destroy the session.
            if (found != m_exchanges.end() && found->second->manager == m_manager)
                renewConnections();
            fail(reply, std::make_exception_ptr(HttpError(HttpError::Kind::timedOut, message)), false);
        });
    }
    exchange->cancellation = token.onCancel([this, reply] { fail(reply, std::make_exception_ptr(Cancelled()), false); });
    m_exchanges.emplace(reply, std::move(exchange));
    return task;
}

QNetworkReply *HttpSession::createReply(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    // The verb is compared with its case, and GET, HEAD and DELETE take Qt's own calls only
    // without a body; the rest goes out as a custom request.
    if (verb == "GET" && body.isEmpty())
        return m_manager->get(request);
    if (verb == "HEAD" && body.isEmpty())
        return m_manager->head(request);
    if (verb == "POST")
        return m_manager->post(request, body);
    if (verb == "PUT")
        return m_manager->put(request, body);
    if (verb == "DELETE" && body.isEmpty())
        return m_manager->deleteResource(request);
    return m_manager->sendCustomRequest(request, verb, body);
}

void HttpSession::onFinished(QNetworkReply *reply)
{
    const auto found = m_exchanges.find(reply);
    if (found == m_exchanges.end())
        return;
    const QUrl url = found->second->url;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();

    HttpResponse response;
    std::exception_ptr failure;
    if (isCompleteAnswer(status, error)) {
        // Bytes may still be unread when the reply finishes. Taking them can exceed the limit and
        // retire the exchange, which would leave found dangling, hence the look-up that follows.
        onBodyData(reply);
        if (!m_exchanges.contains(reply))
            return; // the rest of the body went past the limit
        response.status = status.toInt();
        response.headers = reply->rawHeaderPairs();
        response.body = std::move(found->second->body);
    } else {
        const QString message = QStringLiteral("The request to %1 failed: %2")
                                    .arg(describe(url), scrubbed(reply->errorString(), reply->url()));
        failure = std::make_exception_ptr(HttpError(HttpError::Kind::transport, message, error));
    }

    // The reply has finished, so there is nothing to abort. From here the exchange is out of the
    // table and found is invalid.
    std::unique_ptr<Exchange> exchange = retire(reply, false);
    const Promise<HttpResponse> promise = exchange->promise;
    exchange.reset();
    // Queued: an awaiter must not resume inside the reply's own signal.
    postToNextTurn([promise, response = std::move(response), failure] {
        if (failure)
            promise.reject(failure);
        else
            promise.resolve(response);
    });
}

void HttpSession::onHeaders(QNetworkReply *reply)
{
    const auto found = m_exchanges.find(reply);
    // An answer to HEAD may announce the length of a body that is not sent, so it is not held
    // against the limit.
    if (found == m_exchanges.end() || reply->operation() == QNetworkAccessManager::HeadOperation)
        return;
    // A body announced longer than the limit is refused before any of it is read.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > found->second->bodyLimit)
        failTooLarge(reply);
}

void HttpSession::onBodyData(QNetworkReply *reply)
{
    const auto found = m_exchanges.find(reply);
    if (found == m_exchanges.end())
        return;
    Exchange &exchange = *found->second;
    // Asks for one byte more than is allowed, to tell a full body from one too long. With a limit
    // of 10 and 8 bytes held it reads up to 3: 10 in all pass, 11 fail.
    exchange.body += reply->read(exchange.bodyLimit + 1 - exchange.body.size());
    if (exchange.body.size() > exchange.bodyLimit)
        failTooLarge(reply);
}

// The reply must still be in the table, as at() throws otherwise. The message is built first
// because fail() destroys the exchange it draws on.
void HttpSession::failTooLarge(QNetworkReply *reply)
{
    const Exchange &exchange = *m_exchanges.at(reply);
    const QString message = QStringLiteral("The answer from %1 is longer than %2; it was not read.")
                                .arg(describe(exchange.url), QLocale::c().formattedDataSize(exchange.bodyLimit));
    fail(reply, std::make_exception_ptr(HttpError(HttpError::Kind::tooLarge, message)), true);
}

void HttpSession::onRedirected(QNetworkReply *reply, const QUrl &target)
{
    const auto found = m_exchanges.find(reply);
    if (found == m_exchanges.end())
        return;
    const QUrl &origin = found->second->url;
    // Each hop is judged against the URL first requested, not the hop before. After a policy has
    // let a request go from A to B, a further redirect within B counts as leaving A and asks the
    // policy again.
    if (sameOrigin(origin, target) || (m_redirectPolicy && m_redirectPolicy(origin, target))) {
        emit reply->redirectAllowed();
        return;
    }
    // The request's credentials were meant for its own origin only.
    const QString message = QStringLiteral("%1 redirected the request to another origin (%2); it was not followed.")
                                .arg(describe(origin), originOf(target));
    fail(reply, std::make_exception_ptr(HttpError(HttpError::Kind::transport, message)), true);
}

void HttpSession::onTlsErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Unanswered errors make the handshake fail, which ends as a transport error.
    if (m_tlsErrorPolicy && m_tlsErrorPolicy(errors, reply->url()))
        reply->ignoreSslErrors(errors);
}

// Takes the exchange out of the table and hands it to the caller; null means another ending came
// first. The order matters: disconnecting before abort() keeps its finished signal from reaching
// onFinished(), and the manager is looked at last, when this exchange no longer counts as using
// it.
std::unique_ptr<HttpSession::Exchange> HttpSession::retire(QNetworkReply *reply, bool abort)
{
    auto node = m_exchanges.extract(reply);
    if (node.empty())
        return nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (abort)
        reply->abort();
    // Deferred, since this may run inside one of the reply's own signals.
    reply->deleteLater();
    std::unique_ptr<Exchange> exchange = std::move(node.mapped());
    exchange->timeout.reset();
    exchange->cancellation.reset();
    releaseIfIdle(exchange->manager);
    return exchange;
}

// Ends a request with an error, once: a second call for the same reply does nothing. Callers
// inside a reply's signal pass queued; the timer and the cancellation reject at once.
void HttpSession::fail(QNetworkReply *reply, std::exception_ptr error, bool queued)
{
    std::unique_ptr<Exchange> exchange = retire(reply, true);
    if (!exchange)
        return;
    // Copied to the stack so that the rejection, the last step, needs nothing from the session or
    // the exchange.
    const Promise<HttpResponse> promise = exchange->promise;
    exchange.reset();
    if (queued)
        postToNextTurn([promise, error] { promise.reject(error); });
    else
        promise.reject(std::move(error)); // may destroy this session
}

} // namespace Async

#include "moc_HttpSession.cpp"
