#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Clock.h"
#include "Platform/SharedTask.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace Async {

// Any answer with an HTTP status, whatever the status.
struct HttpResponse
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name, compared case-insensitively.
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// A request that got no HTTP answer.
class HttpError : public std::runtime_error
{
public:
    enum class Kind {
        timedOut,
        transport,   // no connection, TLS refused, connection lost, a redirect to another origin
        sessionGone, // the session was destroyed while the request was in flight
        tooLarge,    // the answer's body was longer than the caller's bound; it was not read
    };

    HttpError(Kind kind, QString message,
              QNetworkReply::NetworkError networkError = QNetworkReply::NoError);

    Kind kind() const noexcept { return m_kind; }
    QString message() const { return m_message; }
    // Qt's code for transport failures; NoError otherwise.
    QNetworkReply::NetworkError networkError() const noexcept { return m_networkError; }

private:
    Kind m_kind;
    QString m_message;
    QNetworkReply::NetworkError m_networkError;
};

// HTTP over QNetworkAccessManager. Main thread only.
// Redirects are followed within the request's origin (scheme, host and port) only, so its
// credentials never reach another host; a redirect elsewhere fails the request unless the
// session's redirect policy allows it. After a time-out, later requests open fresh
// connections rather than queue behind a wedged one.
// TLS errors fail the request unless the TLS error policy accepts them.
class HttpSession : public QObject
{
    Q_OBJECT
public:
    // Decides whether a request may go on despite these TLS errors.
    using TlsErrorPolicy = std::function<bool(const QList<QSslError> &errors, const QUrl &url)>;
    // Decides whether a redirect from the request's own address to another origin is followed.
    using RedirectPolicy = std::function<bool(const QUrl &requested, const QUrl &target)>;

    explicit HttpSession(QObject *parent = nullptr);
    // The clock times requests out; it must outlive the session.
    explicit HttpSession(Clock &clock, QObject *parent = nullptr);
    // Requests still in flight fail with sessionGone on the next turn.
    ~HttpSession() override;

    // What an answer's body may hold unless the caller says otherwise.
    static constexpr qint64 defaultBodyLimit = 8 * 1024 * 1024;

    // Every HTTP status is a response. Throws HttpError (timedOut, transport, sessionGone,
    // tooLarge) or Cancelled. A zero or negative timeout means no time limit. A body longer
    // than `bodyLimit` bytes (after decompression) ends the request as tooLarge; no more of it
    // is read than the limit and one buffer, and none when its announced length is longer.
    QCoro::Task<HttpResponse> send(QNetworkRequest request, QByteArray verb = "GET", QByteArray body = {},
                                   std::chrono::milliseconds timeout = std::chrono::seconds(30),
                                   CancellationToken token = {}, qint64 bodyLimit = defaultBodyLimit);

    void setTlsErrorPolicy(TlsErrorPolicy policy);
    // Widens the same-origin rule for the requests of this session that follow redirects; a
    // session that sends credentials should not.
    void setRedirectPolicy(RedirectPolicy policy);
    // For servers on this machine: no cookie is kept or sent, no proxy is used, and a
    // redirect is never followed (its 3xx answer is the response).
    void makeLocalOnly();
    int inFlightCount() const noexcept { return static_cast<int>(m_exchanges.size()); }

private:
    struct Exchange;

    SharedTask<HttpResponse> start(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                                   std::chrono::milliseconds timeout, const CancellationToken &token,
                                   qint64 bodyLimit);
    QNetworkReply *createReply(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);
    QNetworkAccessManager *makeManager();
    // Later requests go through a new manager and its own connections; the old one is
    // deleted once its last request ends.
    void renewConnections();
    void releaseIfIdle(QNetworkAccessManager *manager);
    void onFinished(QNetworkReply *reply);
    void onHeaders(QNetworkReply *reply);
    void onBodyData(QNetworkReply *reply);
    void failTooLarge(QNetworkReply *reply);
    void onRedirected(QNetworkReply *reply, const QUrl &target);
    void onTlsErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    // Detaches the exchange from the session and the reply; the caller settles its promise.
    std::unique_ptr<Exchange> retire(QNetworkReply *reply, bool abort);
    // Settles inline (from a clock or a cancellation) or queued (from a reply signal).
    void fail(QNetworkReply *reply, std::exception_ptr error, bool queued);

    Clock &m_clock; // Not owned.
    bool m_localOnly = false;
    QNetworkAccessManager *m_manager; // Owned (child), for new requests.
    TlsErrorPolicy m_tlsErrorPolicy;
    RedirectPolicy m_redirectPolicy;
    bool m_followsRedirects = true;
    std::unordered_map<QNetworkReply *, std::unique_ptr<Exchange>> m_exchanges;
};

} // namespace Async
