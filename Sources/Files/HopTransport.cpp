#include "Files/HopTransport.h"

#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "L10n.h"
#include "Platform/SharedTask.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <memory>

namespace DroppedFiles {

HopTransport::~HopTransport() = default;

namespace {

// Keeps nothing and offers nothing.
class NoCookies final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
};

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request and its own connection; settles its promise once, on a later turn.
class HopExchange final : public QObject
{
public:
    explicit HopExchange(QUrl url)
        : m_url(std::move(url))
        , m_manager(new QNetworkAccessManager(this))
    {
        m_manager->setProxy(QNetworkProxy::NoProxy);
        m_manager->setCookieJar(new NoCookies(m_manager));
    }

    Async::SharedTask<Hop> task() const { return m_promise.task(); }

    void start(QNetworkRequest request, Async::Clock &clock, std::chrono::milliseconds timeLimit)
    {
        m_reply = m_manager->get(request);
        // Qt holds no more than this unread, so the cap is checked as the body arrives.
        m_reply->setReadBufferSize(256 * 1024);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { onHeaders(); });
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { onData(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { onFinished(); });
        m_timer = clock.schedule(timeLimit, [this] {
            m_timedOut = true;
            stop();
        });
    }

private:
    // On a later turn: aborting inside the reply's own signals confuses its bookkeeping.
    void stop()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_reply && m_reply->isRunning())
                    m_reply->abort();
            },
            Qt::QueuedConnection);
    }

    void fail(QString message)
    {
        if (!m_failure)
            m_failure = std::move(message);
        stop();
    }

    void onHeaders()
    {
        if (m_sawHeaders || m_failure || m_redirect)
            return;
        const QVariant code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!code.isValid())
            return;
        m_sawHeaders = true;
        const int status = code.toInt();
        const QByteArray location = m_reply->rawHeader("Location");
        if (isRedirectStatus(status) && !location.isEmpty()) {
            // Relative to the link as written, not to the address it was sent to.
            m_redirect = m_url.resolved(QUrl::fromEncoded(location));
            stop();
            return;
        }
        if (status < 200 || status > 299) {
            fail(L10n::t("Download failed (HTTP %1)", L10n::locale(), {status}));
            return;
        }
        const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > maximumDownloadSize) {
            fail(L10n::t("Download too large", L10n::locale()));
            return;
        }
        const QByteArray type = m_reply->rawHeader("Content-Type");
        if (!type.isEmpty())
            m_contentType = QString::fromLatin1(type);
    }

    void onData()
    {
        if (m_failure || m_redirect || !m_reply || !m_reply->isOpen())
            return;
        m_data += m_reply->read(maximumDownloadSize + 1 - m_data.size());
        if (m_data.size() > maximumDownloadSize)
            fail(L10n::t("Download too large", L10n::locale()));
    }

    void onFinished()
    {
        if (m_settled)
            return;
        m_settled = true;
        onData();
        std::exception_ptr error;
        Hop hop;
        if (m_redirect) {
            hop.redirect = m_redirect;
        } else if (m_failure) {
            error = std::make_exception_ptr(FilesError(*m_failure));
        } else if (m_timedOut) {
            error = std::make_exception_ptr(FilesError(L10n::t("Download timed out", L10n::locale())));
        } else if (m_reply->error() != QNetworkReply::NoError) {
            // Refused connections, TLS failures and the like, in the network layer's words.
            error = std::make_exception_ptr(FilesError(m_reply->errorString()));
        } else {
            hop.data = std::move(m_data);
            hop.contentType = m_contentType;
        }
        m_reply->disconnect(this);
        const Async::Promise<Hop> promise = m_promise;
        // Queued: the awaiter, which deletes this exchange, must not resume inside the reply's signal.
        Async::postToNextTurn([promise, hop = std::move(hop), error] {
            if (error)
                promise.reject(error);
            else
                promise.resolve(hop);
        });
    }

    QUrl m_url; // the link as written
    QNetworkAccessManager *m_manager; // Owned (child).
    QNetworkReply *m_reply = nullptr; // Owned by the manager.
    Async::Promise<Hop> m_promise;
    Async::Registration m_timer;
    QByteArray m_data;
    std::optional<QString> m_contentType;
    std::optional<QUrl> m_redirect;
    std::optional<QString> m_failure;
    bool m_sawHeaders = false;
    bool m_timedOut = false;
    bool m_settled = false;
};

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

QByteArray hostHeader(const QUrl &url)
{
    QString host = url.host(QUrl::EncodeUnicode);
    if (host.contains(u':'))
        host = u'[' + host + u']';
    const int port = url.port();
    const int standard = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (port != -1 && port != standard)
        host += u':' + QString::number(port);
    return host.toLatin1();
}

} // namespace

NetworkHopTransport::NetworkHopTransport(Async::Clock &clock)
    : m_clock(clock)
{
}

NetworkHopTransport::NetworkHopTransport(Async::Clock &clock, TestRoute route)
    : m_clock(clock)
    , m_route(std::move(route))
{
}

QCoro::Task<Hop> NetworkHopTransport::fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit)
{
    const bool secure = url.scheme() == QLatin1String("https");
    Endpoint endpoint{address, url.port(secure ? 443 : 80)};
    if (m_route.endpoint)
        endpoint = m_route.endpoint(address, endpoint.port);

    // The connection goes to the address that was checked; no second lookup can change it.
    QUrl target = url;
    target.setHost(endpoint.host);
    target.setPort(endpoint.port);
    QNetworkRequest request(target);
    request.setRawHeader("Host", hostHeader(url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    if (secure) {
        // Server name and certificate check use the link's host, not the address.
        request.setPeerVerifyName(url.host(QUrl::EncodeUnicode));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_route.authorities.isEmpty())
            tls.addCaCertificates(m_route.authorities);
        request.setSslConfiguration(tls);
    }

    const std::unique_ptr<HopExchange, DeleteLater> exchange(new HopExchange(url));
    exchange->start(request, m_clock, timeLimit);
    const Async::SharedTask<Hop> outcome = exchange->task();
    co_return co_await outcome;
}

} // namespace DroppedFiles
