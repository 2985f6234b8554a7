/*
 * Sends one GET of a download to an address the caller has chosen and turns the reply into a Hop
 * or an exception. The request URL carries that numeric address, while the Host header and, for
 * https, the TLS name carry the link's own host. The reply is then sorted in order: a redirect
 * with a target goes back to the caller, another status outside 2xx throws, and a 2xx reply gives
 * its body and type. The session lives inside the call, so no connection outlasts a fetch.
 */
#include "Files/HopTransport.h"

#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "L10n.h"
#include "Platform/HttpSession.h"

#include <QNetworkRequest>
#include <QSslConfiguration>

namespace DroppedFiles {

HopTransport::~HopTransport() = default;

namespace {

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray hostHeader(const QUrl &url)
{
    QString host = url.host(QUrl::EncodeUnicode);
    // A colon in the host means an IPv6 literal, which QUrl::host returns without brackets;
    // without them its last group could be read as a port.
    if (host.contains(u':'))
        host = u'[' + host + u']';
    const int port = url.port();
    const int standard = url.scheme() == QLatin1String("https") ? 443 : 80;
    // QUrl gives -1 when the link names no port. An https link to port 8443 ends in ":8443", one
    // to 443 gets no suffix.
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

QCoro::Task<Hop> NetworkHopTransport::fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit,
                                            HopOptions options)
{
    const bool secure = url.scheme() == QLatin1String("https");
    Endpoint endpoint{address, url.port(secure ? 443 : 80)};
    // The route is empty after the first constructor, and the checked address then stays as it is.
    if (m_route.endpoint)
        endpoint = m_route.endpoint(address, endpoint.port);

    // The connection goes to the address that was checked; no second lookup can change it.
    QUrl target = url;
    target.setHost(endpoint.host);
    target.setPort(endpoint.port);
    QNetworkRequest request(target);
    request.setRawHeader("Host", hostHeader(url));
    // setRawHeader replaces a header of the same name, so a "Host" among the caller's headers
    // would win over the one set above.
    for (const auto &[name, value] : options.headers)
        request.setRawHeader(name, value);
    // The 3xx reply has to come back here, because its target needs a check of its own before
    // anything is sent to it.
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
        // This is a copy, so the added authorities count for this request only.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_route.authorities.isEmpty())
            tls.addCaCertificates(m_route.authorities);
        request.setSslConfiguration(tls);
    }

    // A session of its own: a fresh connection, no proxy, no cookies, no redirect followed.
    Async::HttpSession session(m_clock);
    session.makeLocalOnly();
    const QByteArray verb("GET");
    const QByteArray noBody;
    const Async::CancellationToken noCancel;
    Async::HttpResponse response;
    try {
        response = co_await session.send(request, verb, noBody, timeLimit, noCancel, options.maximumSize);
    } catch (const Async::HttpError &error) {
        switch (error.kind()) {
        case Async::HttpError::Kind::timedOut:
            throw FilesError(L10n::t("Download timed out", L10n::locale()));
        case Async::HttpError::Kind::tooLarge:
            throw HopTooLarge(L10n::t("Download too large", L10n::locale()));
        case Async::HttpError::Kind::transport:
        case Async::HttpError::Kind::sessionGone:
            // Refused connections, TLS failures and the like, in the network layer's words.
            throw FilesError(error.message());
        }
        throw;
    }

    Hop hop;
    const QByteArray location = response.header("Location").value_or(QByteArray());
    // A redirect status without a Location falls through: a bare 302 is reported below as a failed
    // download with status 302.
    if (isRedirectStatus(response.status) && !location.isEmpty()) {
        // Relative to the link as written, not to the address it was sent to.
        hop.redirect = url.resolved(QUrl::fromEncoded(location));
        co_return hop;
    }
    if (response.status < 200 || response.status > 299)
        throw HopStatusFailed(L10n::t("Download failed (HTTP %1)", L10n::locale(), {response.status}),
                              response.status);
    const QByteArray type = response.header("Content-Type").value_or(QByteArray());
    if (!type.isEmpty())
        hop.contentType = QString::fromLatin1(type);
    hop.data = std::move(response.body);
    co_return hop;
}

} // namespace DroppedFiles
