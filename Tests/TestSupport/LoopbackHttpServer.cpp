/*
 * Serves HTTP/1.1 from the test's own event loop. An accepted socket is adopted with an empty
 * buffer; readFrom() collects bytes there until a whole request is present, records it, asks
 * answerFor() for the response and passes both to deliver(), which writes it, delays it, cuts it
 * short or hands over to stream(). m_buffers doubles as the list of live connections: a socket
 * missing from it is gone and must not be touched. Connections stay open after a complete answer,
 * so one socket can carry several requests.
 */
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace Testing {

namespace {

// Size of one filler write. stream() adds a piece only while fewer than four, 256 KiB, are queued,
// which bounds memory whatever the total size.
constexpr qint64 streamPiece = 64 * 1024;

// A status not listed still gets a non-empty phrase, so a test can use any code.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Names match without regard to case and the first match wins. A header with an empty value is
// found, and so differs from an absent one.
std::optional<QByteArray> findHeader(const QList<QPair<QByteArray, QByteArray>> &headers, QByteArrayView name)
{
    for (const auto &[key, value] : headers)
        if (key.size() == name.size() && qstrnicmp(key.constData(), key.size(), name.data(), name.size()) == 0)
            return value;
    return std::nullopt;
}

} // namespace

CannedResponse CannedResponse::text(int status, QByteArray body)
{
    CannedResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    response.body = std::move(body);
    return response;
}

CannedResponse CannedResponse::json(int status, QByteArray body)
{
    CannedResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = std::move(body);
    return response;
}

CannedResponse CannedResponse::redirect(int status, QByteArray location)
{
    CannedResponse response;
    response.status = status;
    response.headers = {{"Location", std::move(location)}};
    return response;
}

CannedResponse CannedResponse::silent()
{
    CannedResponse response;
    response.delivery = Delivery::neverAnswer;
    return response;
}

// No Content-Length is set here, so the answer goes out chunked. A test that adds the header must
// give it this same size, as deliver() sends it unchanged.
CannedResponse CannedResponse::streamed(qint64 size)
{
    CannedResponse response;
    response.headers = {{"Content-Type", "application/json"}};
    response.delivery = Delivery::streamed;
    response.streamedSize = size;
    return response;
}

// The key for route lookup: a target of "/a?x=1" gives "/a".
QByteArray ReceivedRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

std::optional<QByteArray> ReceivedRequest::header(QByteArrayView name) const
{
    return findHeader(headers, name);
}

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QTcpServer(parent)
{
    listenOnLoopback();
}

LoopbackHttpServer::LoopbackHttpServer(QSslCertificate certificate, QSslKey key, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(std::move(certificate))
    , m_key(std::move(key))
{
    listenOnLoopback();
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

void LoopbackHttpServer::listenOnLoopback()
{
    // Port 0 lets the system pick a free one. A failure only warns, and serverPort() then stays 0.
    if (!listen(QHostAddress::LocalHost, 0))
        qWarning("LoopbackHttpServer: cannot listen on 127.0.0.1: %s", qPrintable(errorString()));
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    const QString scheme = isTls() ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme, QString::number(serverPort()), path));
}

// Leaves a queue of exactly one, which answerFor() repeats without removing it.
void LoopbackHttpServer::setResponse(const QByteArray &path, CannedResponse response)
{
    Route &route = m_routes[path];
    route.handler = nullptr;
    route.queue.clear();
    route.queue.push_back(std::move(response));
}

// Adds to what is there: after setResponse(A), queueing B gives A once and then B for each later
// request.
void LoopbackHttpServer::queueResponse(const QByteArray &path, CannedResponse response)
{
    Route &route = m_routes[path];
    route.handler = nullptr;
    route.queue.push_back(std::move(response));
}

void LoopbackHttpServer::setHandler(const QByteArray &path, std::function<CannedResponse(const ReceivedRequest &)> handler)
{
    Route &route = m_routes[path];
    route.queue.clear();
    route.handler = std::move(handler);
}

// Stalled connections have no buffer and are not counted; TLS ones count here even before their
// handshake ends.
int LoopbackHttpServer::openConnectionCount() const
{
    return static_cast<int>(m_buffers.size());
}

void LoopbackHttpServer::incomingConnection(qintptr descriptor)
{
    // The socket is not adopted, so nothing reads from it or answers; being a child of the server,
    // it is destroyed with it.
    if (m_stallsConnections) {
        auto *socket = new QTcpSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            ++m_stalledConnectionCount;
        else
            delete socket;
        return;
    }
    if (!isTls()) {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        ++m_connectionCount;
        adopt(socket);
        return;
    }
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::encrypted, this, [this] { ++m_connectionCount; });
    // The signals are connected before the handshake starts, so no decrypted request can arrive
    // unheard.
    adopt(socket);
    socket->startServerEncryption();
}

void LoopbackHttpServer::adopt(QTcpSocket *socket)
{
    m_buffers.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // The buffer goes first, so that readFrom() sees the connection as gone; the socket itself
        // is deleted later because it is still emitting this signal.
        m_buffers.remove(socket);
        socket->deleteLater();
    });
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    auto buffer = m_buffers.find(socket);
    if (buffer == m_buffers.end())
        return;
    buffer->append(socket->readAll());
    // One read may bring several requests, or only part of one. Each turn handles one whole
    // request; an incomplete one stays in the buffer until the next readyRead.
    for (;;) {
        const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Splitting at the line feed leaves a carriage return on each line but the last, which
        // trimmed() removes.
        const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        ReceivedRequest request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        // A missing or non-numeric length counts as 0, so the request then ends with its head.
        const qsizetype length = request.header("Content-Length").value_or("0").toLongLong();
        const qsizetype bodyStart = headEnd + 4;
        // With the head's end found at 40 and a length of 10, the body starts at 44 and the
        // request is whole at 54 bytes.
        if (buffer->size() < bodyStart + length)
            return;
        request.body = buffer->mid(bodyStart, length);
        buffer->remove(0, bodyStart + length);

        // Recorded before the answer is chosen, so a handler already finds the current request in
        // requests().
        m_requests.append(request);
        const CannedResponse response = answerFor(request);
        emit requestReceived();
        deliver(QPointer<QTcpSocket>(socket), request, response);
        // A slot or the delivery may have closed the connection and changed the hash, so the old
        // iterator cannot be trusted and is looked up again.
        buffer = m_buffers.find(socket);
        if (buffer == m_buffers.end())
            return;
    }
}

CannedResponse LoopbackHttpServer::answerFor(const ReceivedRequest &request)
{
    const auto found = m_routes.find(request.path());
    if (found == m_routes.end())
        return CannedResponse::text(404, "not found");
    Route &route = *found;
    if (route.handler)
        return route.handler(request);
    if (route.queue.empty())
        return CannedResponse::text(404, "not found");
    // The last response is copied and stays. With A and B queued, the answers are A, B, B and so
    // on.
    if (route.queue.size() == 1)
        return route.queue.front();
    CannedResponse next = std::move(route.queue.front());
    route.queue.pop_front();
    return next;
}

void LoopbackHttpServer::deliver(QPointer<QTcpSocket> socket, const ReceivedRequest &request,
                                 const CannedResponse &response)
{
    if (!socket)
        return;
    if (response.delay.count() > 0) {
        // The copy has no delay, so the second call goes straight on to send. The guarded pointer
        // lets the client hang up meanwhile, and the event loop keeps serving others.
        CannedResponse now = response;
        now.delay = std::chrono::milliseconds(0);
        QTimer::singleShot(response.delay, Qt::PreciseTimer, this,
                           [this, socket, request, now] { deliver(socket, request, now); });
        return;
    }
    switch (response.delivery) {
    case CannedResponse::Delivery::neverAnswer:
        return;
    case CannedResponse::Delivery::dropConnection:
        socket->disconnectFromHost();
        return;
    case CannedResponse::Delivery::complete:
    case CannedResponse::Delivery::truncatedBody:
    case CannedResponse::Delivery::streamed:
        break;
    }

    const bool streamed = response.delivery == CannedResponse::Delivery::streamed;
    const bool chunked = streamed && !findHeader(response.headers, "Content-Length");
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // A truncated answer also announces its full size here: for a 10-byte body the header says 10
    // and only 5 follow, so the client can tell it was cut.
    if (chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (!findHeader(response.headers, "Content-Length"))
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "\r\n";
    socket->write(head);
    // A HEAD answer carries the same headers as a GET would, but no body.
    if (request.method == "HEAD")
        return;
    if (streamed) {
        stream(socket, response.streamedSize, chunked);
        return;
    }
    if (response.delivery == CannedResponse::Delivery::truncatedBody) {
        socket->write(response.body.left(response.body.size() / 2));
        // Closes only after the pending bytes are written, so the half body still goes out.
        socket->disconnectFromHost();
        return;
    }
    socket->write(response.body);
}

// Sends `size` filler bytes at the pace the client reads. topUp fills the socket's queue up to the
// limit, and every bytesWritten signal calls it again until nothing remains.
void LoopbackHttpServer::stream(QTcpSocket *socket, qint64 size, bool chunked)
{
    struct State
    {
        qint64 remaining;
        bool done = false;
    };
    // Shared, because each connected copy of topUp must see the same progress.
    auto state = std::make_shared<State>(State{size});
    const QPointer<QTcpSocket> guarded(socket);
    auto *tls = qobject_cast<QSslSocket *>(socket);
    // Over TLS, data waits both as plain text and as encrypted bytes; counting only the first
    // would let the second grow without limit.
    const auto queued = [guarded, tls] { return guarded->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
    const auto topUp = [this, guarded, state, chunked, queued] {
        // The connections outlive the answer, so later writes on the same socket still call this;
        // `done` keeps the end marker from being sent twice.
        if (!guarded || state->done)
            return;
        static const QByteArray filler(streamPiece, ' ');
        while (state->remaining > 0 && queued() < 4 * streamPiece) {
            const qint64 length = std::min(state->remaining, streamPiece);
            // A chunk starts with its length in hexadecimal: 100000 bytes go out as chunks marked
            // 10000 (65536 bytes) and 86a0 (34464).
            if (chunked)
                guarded->write(QByteArray::number(length, 16) + "\r\n");
            guarded->write(filler.constData(), length);
            if (chunked)
                guarded->write("\r\n");
            state->remaining -= length;
            m_streamedBytes += length;
        }
        // Also reached at once for a size of 0, where the end marker is the whole chunked body.
        if (state->remaining == 0) {
            state->done = true;
            if (chunked)
                guarded->write("0\r\n\r\n");
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, topUp);
    if (tls)
        connect(tls, &QSslSocket::encryptedBytesWritten, this, topUp);
    topUp();
}

} // namespace Testing
