#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

class QTcpSocket;

namespace Testing {

// How the server answers one request.
struct CannedResponse
{
    enum class Delivery {
        complete,
        neverAnswer,    // keeps the connection open and silent
        dropConnection, // closes the connection without a byte
        truncatedBody,  // announces the whole body, sends half of it, closes
        streamed,       // `streamedSize` filler bytes, made as the connection drains, never
                        // held whole; chunked unless the headers give a Content-Length
    };

    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds delay{0}; // real time, before the answer goes out
    Delivery delivery = Delivery::complete;
    qint64 streamedSize = 0;

    static CannedResponse text(int status, QByteArray body);
    static CannedResponse json(int status, QByteArray body);
    static CannedResponse redirect(int status, QByteArray location);
    static CannedResponse silent();
    static CannedResponse streamed(qint64 size);
};

// A request as the server read it.
struct ReceivedRequest
{
    QByteArray method;
    QByteArray target; // path with query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray path() const; // without the query
    std::optional<QByteArray> header(QByteArrayView name) const;
};

// An HTTP/1.1 server on 127.0.0.1 with a free port, answering canned responses per path
// and recording what it received. Plain HTTP, or TLS with the given certificate and key.
// Unknown paths get 404. Main thread only.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    LoopbackHttpServer(QSslCertificate certificate, QSslKey key, QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    bool isTls() const noexcept { return !m_certificate.isNull(); }
    quint16 port() const { return serverPort(); }
    // `path` may carry a query; it is appended as it is.
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // Every request for `path` (query ignored) gets `response`.
    void setResponse(const QByteArray &path, CannedResponse response);
    // Answers in turn; the last one queued repeats.
    void queueResponse(const QByteArray &path, CannedResponse response);
    // Computes the answer from the request.
    void setHandler(const QByteArray &path, std::function<CannedResponse(const ReceivedRequest &)> handler);

    // While set, a new connection is accepted and then left silent: no TLS handshake, no
    // answer. Such connections stay open until the server goes.
    void setStallsConnections(bool stalls) { m_stallsConnections = stalls; }
    int stalledConnectionCount() const noexcept { return m_stalledConnectionCount; }

    QList<ReceivedRequest> requests() const { return m_requests; }
    int requestCount() const { return static_cast<int>(m_requests.size()); }
    // Connections accepted so far; TLS ones count once encrypted.
    int connectionCount() const noexcept { return m_connectionCount; }
    int openConnectionCount() const;
    // Body bytes of streamed answers handed to connections so far.
    qint64 streamedBytes() const noexcept { return m_streamedBytes; }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Route
    {
        std::deque<CannedResponse> queue;
        std::function<CannedResponse(const ReceivedRequest &)> handler;
    };

    void listenOnLoopback();
    void adopt(QTcpSocket *socket);
    void readFrom(QTcpSocket *socket);
    CannedResponse answerFor(const ReceivedRequest &request);
    void deliver(QPointer<QTcpSocket> socket, const ReceivedRequest &request, const CannedResponse &response);
    void stream(QTcpSocket *socket, qint64 size, bool chunked);

    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<ReceivedRequest> m_requests;
    int m_connectionCount = 0;
    qint64 m_streamedBytes = 0;
    bool m_stallsConnections = false;
    int m_stalledConnectionCount = 0;
};

} // namespace Testing
