#include "Sessions/OllamaRelay/OllamaRelayServer.h"

#include "Model/OllamaEndpoint.h"
#include "Sessions/OllamaRelay/OllamaThinkingStream.h"
#include "Sessions/OllamaRelay/RelayAnswerReader.h"
#include "Sessions/OllamaRelay/RelayRequestReader.h"

#include <asio.hpp>

#include <array>
#include <charconv>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace {
using asio::ip::tcp;

class Exchange;

constexpr std::string_view continueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view lastChunk = "0\r\n\r\n";
constexpr std::string_view lineEnd = "\r\n";
// A refused or failed client is answered, then given this long to finish sending before the
// connection is closed, so that the answer is read rather than lost to a reset.
constexpr auto lingerAfterRefusal = std::chrono::seconds(2);

std::string_view refusalAnswer(int status)
{
    switch (status) {
    case 403:
        return "HTTP/1.1 403 Forbidden\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";
    case 413:
        return "HTTP/1.1 413 Payload Too Large\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";
    case 502:
        return "HTTP/1.1 502 Bad Gateway\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";
    default:
        return "HTTP/1.1 400 Bad Request\r\ncontent-length: 0\r\nconnection: close\r\n\r\n";
    }
}

asio::const_buffer bytes(std::string_view text)
{
    return asio::const_buffer(text.data(), text.size());
}

// The read buffers of one exchange. Kept for the next connection rather than freed, so that
// connections coming and going do not make the heap grow and shrink.
struct Buffers
{
    std::array<char, 16 * 1024> client;
    std::array<char, 64 * 1024> upstream;
};
constexpr std::size_t spareBufferLimit = 64;
}

struct OllamaRelayServer::Impl
{
    Impl(QUrl upstream, Observe observe, OnPerformance onPerformance, Options options)
        : upstreamURL(std::move(upstream))
        , observe(std::move(observe))
        , onPerformance(std::move(onPerformance))
        , options(options)
    {
    }

    void accept();

    const QUrl upstreamURL;
    const Observe observe;
    const OnPerformance onPerformance;
    const Options options;
    tcp::endpoint upstream;
    std::string upstreamHost; // "127.0.0.1:11434", for the forwarded Host header
    std::uint16_t port = 0;

    // Live exchanges; loop thread only. Declared before the loop, so handlers the loop still
    // holds when it is destroyed find it.
    std::unordered_set<Exchange *> exchanges;
    std::vector<std::unique_ptr<Buffers>> spareBuffers;
    std::uint64_t nextRequest = 0;
    bool stopping = false; // loop thread

    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptRetry{io};
    std::thread thread;

    mutable std::mutex lifecycle;
    bool started = false;
    bool stopped = false;
};

namespace {
// One client connection and the request it carries to Ollama. Owned by the handlers of its
// pending operations; loop thread only.
class Exchange final : public std::enable_shared_from_this<Exchange>, private RelayAnswerReader::Sink
{
public:
    Exchange(OllamaRelayServer::Impl &server, tcp::socket client)
        : m_server(server)
        , m_client(std::move(client))
        , m_upstream(server.io)
        , m_timer(server.io)
        , m_id(++server.nextRequest)
        , m_request(server.port)
    {
        if (m_server.spareBuffers.empty()) {
            m_buffers = std::make_unique<Buffers>();
        } else {
            m_buffers = std::move(m_server.spareBuffers.back());
            m_server.spareBuffers.pop_back();
        }
        m_server.exchanges.insert(this);
        m_out.reserve(8);
    }

    ~Exchange() override
    {
        m_server.exchanges.erase(this);
        if (m_server.spareBuffers.size() < spareBufferLimit)
            m_server.spareBuffers.push_back(std::move(m_buffers));
    }

    // The client socket has no Nagle delay: it inherits that from the listener.
    void start() { readClient(); }

    // The server is stopping.
    void close()
    {
        reportEnd();
        shutDown();
    }

private:
    // Client side.

    void readClient()
    {
        m_client.async_read_some(asio::buffer(m_buffers->client),
                                 [self = shared_from_this()](const asio::error_code &error, std::size_t size) {
                                     self->clientRead(error, size);
                                 });
    }

    void clientRead(const asio::error_code &error, std::size_t size)
    {
        if (m_closed)
            return;
        if (error) {
            clientGone();
            return;
        }
        if (m_forwarding) {
            readClient(); // one request per connection: later bytes are dropped, a close is noticed
            return;
        }
        const RelayRequestReader::State state = m_request.feed(std::string_view(m_buffers->client.data(), size));
        if (m_request.takeContinue())
            writeClientText(continueAnswer);
        if (state == RelayRequestReader::State::refused)
            refuse(m_request.refusal());
        else if (state == RelayRequestReader::State::complete)
            requestComplete();
        if (!m_closed)
            readClient();
    }

    void clientGone()
    {
        reportEnd();
        shutDown();
    }

    void refuse(int status)
    {
        m_forwarding = true;
        std::string().swap(m_request.body());
        m_parser.reset();
        reportEnd();
        closeUpstream();
        if (m_clientWriting) {
            m_pendingRefusal = status; // after the write in flight
            return;
        }
        m_refusing = true;
        writeClientText(refusalAnswer(status));
    }

    // The 100 Continue or a refusal; neither overlaps another write.
    void writeClientText(std::string_view text)
    {
        m_clientWriting = true;
        asio::async_write(m_client, bytes(text), [self = shared_from_this()](const asio::error_code &error, std::size_t) {
            self->clientTextWritten(error);
        });
    }

    void clientTextWritten(const asio::error_code &error)
    {
        m_clientWriting = false;
        if (m_closed)
            return;
        if (error) {
            clientGone();
            return;
        }
        if (m_refusing) {
            linger();
            return;
        }
        if (m_pendingRefusal) {
            refuse(std::exchange(m_pendingRefusal, 0));
            return;
        }
        if (m_connectWhenWritten) {
            m_connectWhenWritten = false;
            connectUpstream();
        }
    }

    // The refusal is out: no more is sent, and what the client still sends is read and dropped
    // until it closes or the grace time ends.
    void linger()
    {
        asio::error_code ignored;
        m_client.shutdown(tcp::socket::shutdown_send, ignored);
        m_timer.expires_after(lingerAfterRefusal);
        m_timer.async_wait([self = shared_from_this()](const asio::error_code &error) {
            if (!error)
                self->shutDown();
        });
    }

    void requestComplete()
    {
        m_forwarding = true;
        m_parser.emplace(m_request.path(), m_request.body());
        if (m_clientWriting)
            m_connectWhenWritten = true;
        else
            connectUpstream();
    }

    // Upstream side.

    void connectUpstream()
    {
        m_connecting = true;
        m_timer.expires_after(m_server.options.connectTimeout);
        m_timer.async_wait([self = shared_from_this()](const asio::error_code &error) {
            if (!error && self->m_connecting) {
                asio::error_code ignored;
                self->m_upstream.close(ignored); // the connect ends with an error
            }
        });
        m_upstream.async_connect(m_server.upstream,
                                 [self = shared_from_this()](const asio::error_code &error) { self->connected(error); });
    }

    void connected(const asio::error_code &error)
    {
        m_connecting = false;
        m_timer.cancel();
        if (m_closed)
            return;
        if (error || !m_upstream.is_open()) {
            refuse(502);
            return;
        }
        asio::error_code ignored;
        m_upstream.set_option(tcp::no_delay(true), ignored);
        writeRequest();
    }

    void writeRequest()
    {
        RelayHeaderList headers = RelayHeaders::relayHeaders(m_request.headers());
        for (const char *name : {"host", "expect", "content-length", "accept-encoding", "connection"})
            RelayHeaders::remove(headers, name);
        std::string &head = m_head;
        head.clear();
        head.append(m_request.method()).append(" ").append(m_request.target()).append(" HTTP/1.1\r\n");
        RelayHeaders::appendTo(head, headers);
        head.append("host: ").append(m_server.upstreamHost).append("\r\n");
        head.append("content-length: ").append(std::to_string(m_request.body().size())).append("\r\n");
        head.append("accept-encoding: identity\r\nconnection: close\r\n\r\n");
        const std::array<asio::const_buffer, 2> request = {bytes(head), asio::buffer(m_request.body())};
        asio::async_write(m_upstream, request, [self = shared_from_this()](const asio::error_code &error, std::size_t) {
            self->requestWritten(error);
        });
    }

    void requestWritten(const asio::error_code &error)
    {
        if (m_closed)
            return;
        std::string().swap(m_request.body());
        if (error) {
            upstreamLost();
            return;
        }
        m_answer.emplace(static_cast<RelayAnswerReader::Sink &>(*this), m_request.method() == "HEAD");
        readUpstream();
    }

    void readUpstream()
    {
        m_upstream.async_read_some(asio::buffer(m_buffers->upstream),
                                   [self = shared_from_this()](const asio::error_code &error, std::size_t size) {
                                       self->upstreamRead(error, size);
                                   });
    }

    void upstreamRead(const asio::error_code &error, std::size_t size)
    {
        if (m_closed)
            return;
        RelayAnswerReader::Result result;
        if (error == asio::error::eof)
            result = m_answer->finish();
        else if (error)
            result = RelayAnswerReader::Result::failed;
        else
            result = m_answer->feed(std::string_view(m_buffers->upstream.data(), size));
        if (result == RelayAnswerReader::Result::failed) {
            upstreamLost();
            return;
        }
        relay(result == RelayAnswerReader::Result::ended);
    }

    // Ollama closed or failed before the answer was whole.
    void upstreamLost()
    {
        reportEnd();
        m_parser.reset();
        closeUpstream();
        if (m_responded)
            shutDown(); // the answer is cut off
        else
            refuse(502);
    }

    // Sends what this read gave (head, body pieces, the end) in one write; Ollama is read
    // again only once the client has taken it.
    void relay(bool ended)
    {
        m_out.clear();
        if (m_headReady)
            m_out.push_back(bytes(m_head));
        const bool framed = m_chunked && m_pieceBytes > 0;
        if (framed) {
            char *end = std::to_chars(m_chunkLine.data(), m_chunkLine.data() + 16, m_pieceBytes, 16).ptr;
            *end++ = '\r';
            *end++ = '\n';
            m_out.push_back(asio::buffer(m_chunkLine.data(), std::size_t(end - m_chunkLine.data())));
        }
        if (m_pieceBytes)
            m_out.push_back(asio::buffer(m_pieceStart, m_pieceBytes));
        if (framed)
            m_out.push_back(bytes(lineEnd));
        if (ended && m_chunked)
            m_out.push_back(bytes(lastChunk));
        m_headReady = false;
        m_pieceBytes = 0;

        if (m_out.empty() && !ended) {
            readUpstream();
            return;
        }
        m_clientWriting = true;
        asio::async_write(m_client, std::span<const asio::const_buffer>(m_out),
                          [self = shared_from_this(), ended](const asio::error_code &error, std::size_t) {
                              self->relayed(error, ended);
                          });
    }

    void relayed(const asio::error_code &error, bool ended)
    {
        m_clientWriting = false;
        if (m_closed)
            return;
        if (error) {
            clientGone();
            return;
        }
        if (ended) {
            shutDown();
            return;
        }
        readUpstream();
    }

    // Answer parts, during feed() and finish().

    void answerHead(const RelayAnswerReader::Head &head) override
    {
        m_responded = true;
        if (head.status < 200 || head.status > 299 || RelayHeaders::find(head.headers, "content-encoding"))
            m_parser.reset(); // relayed, not watched
        RelayHeaderList headers = RelayHeaders::relayHeaders(head.headers);
        RelayHeaders::remove(headers, "connection");
        const bool open = head.framing == RelayAnswerReader::Framing::chunked
            || head.framing == RelayAnswerReader::Framing::untilClose;
        m_chunked = open && !m_request.isHttp10(); // an HTTP/1.0 client reads until the close
        m_head.clear();
        m_head.append("HTTP/1.1 ").append(std::to_string(head.status)).append(" ").append(head.reason).append("\r\n");
        RelayHeaders::appendTo(m_head, headers);
        if (m_chunked)
            m_head.append("transfer-encoding: chunked\r\n");
        m_head.append("connection: close\r\n\r\n");
        m_headReady = true;
    }

    void answerBody(std::string_view piece) override
    {
        if (m_parser) {
            m_parser->append(piece, m_changes);
            for (const OllamaThinkingStream::Change &change : m_changes)
                report(change.model, change.thinking);
            m_changes.clear();
            publishPerformance();
        }
        // Pieces of one read are gathered into one run at the front of their own bytes (the
        // chunk framing between them is dropped), so the client gets them in one write.
        char *end = m_pieceBytes ? m_pieceStart + m_pieceBytes : const_cast<char *>(piece.data());
        if (!m_pieceBytes)
            m_pieceStart = end;
        else if (end != piece.data())
            std::memmove(end, piece.data(), piece.size());
        m_pieceBytes += piece.size();
    }

    void answerEnd() override
    {
        if (m_parser) {
            m_parser->finish();
            publishPerformance();
        }
        reportEnd();
        m_parser.reset();
    }

    void publishPerformance()
    {
        if (const std::optional<LocalModelPerformance> performance = m_parser->takePerformance())
            if (m_server.onPerformance)
                m_server.onPerformance(m_parser->model(), *performance);
    }

    // Reports.

    void report(const std::string &model, bool thinking)
    {
        if (thinking)
            m_reportedThinking = true;
        if (m_server.observe)
            m_server.observe(m_id, model, thinking);
    }

    // Only a request that was reported thinking has anything to end.
    void reportEnd()
    {
        if (!std::exchange(m_reportedThinking, false))
            return;
        if (m_server.observe)
            m_server.observe(m_id, std::string(), false);
    }

    void closeUpstream()
    {
        asio::error_code ignored;
        m_upstream.close(ignored);
    }

    // Closes both sides; pending operations end with an error and release the exchange.
    void shutDown()
    {
        m_closed = true;
        m_parser.reset();
        asio::error_code ignored;
        m_timer.cancel();
        m_upstream.close(ignored);
        m_client.close(ignored);
    }

    OllamaRelayServer::Impl &m_server;
    tcp::socket m_client;
    tcp::socket m_upstream;
    asio::steady_timer m_timer; // connect time-out, then the refusal's grace time
    const std::uint64_t m_id;
    RelayRequestReader m_request;
    std::optional<RelayAnswerReader> m_answer;
    std::optional<OllamaThinkingStream> m_parser;
    OllamaThinkingStream::Changes m_changes;

    bool m_forwarding = false; // the request is complete or refused: later bytes are ignored
    bool m_responded = false;  // a final answer head went to the client
    bool m_clientWriting = false;
    bool m_connectWhenWritten = false;
    bool m_connecting = false;
    bool m_refusing = false;
    bool m_closed = false;
    bool m_reportedThinking = false;
    int m_pendingRefusal = 0;

    // What goes to the client next: views into m_head and the upstream buffer.
    std::string m_head; // the forwarded request's head, then the answer's head
    bool m_headReady = false;
    bool m_chunked = false;
    char *m_pieceStart = nullptr; // the body bytes of this read, in the upstream buffer
    std::size_t m_pieceBytes = 0;
    std::array<char, 24> m_chunkLine{};
    std::vector<asio::const_buffer> m_out;

    std::unique_ptr<Buffers> m_buffers;
};
}

void OllamaRelayServer::Impl::accept()
{
    acceptor.async_accept([this](const asio::error_code &error, tcp::socket client) {
        if (stopping || error == asio::error::operation_aborted)
            return;
        if (!error) {
            std::make_shared<Exchange>(*this, std::move(client))->start();
            accept();
            return;
        }
        // Out of descriptors or memory: wait a little rather than spin.
        acceptRetry.expires_after(std::chrono::milliseconds(50));
        acceptRetry.async_wait([this](const asio::error_code &timer) {
            if (!timer && !stopping)
                accept();
        });
    });
}

OllamaRelayServer::OllamaRelayServer(QUrl upstream, Observe observe, OnPerformance onPerformance, Options options)
    : d(std::make_unique<Impl>(std::move(upstream), std::move(observe), std::move(onPerformance), options))
{
}

OllamaRelayServer::OllamaRelayServer(QUrl upstream, Observe observe, OnPerformance onPerformance)
    : OllamaRelayServer(std::move(upstream), std::move(observe), std::move(onPerformance), Options())
{
}

OllamaRelayServer::~OllamaRelayServer()
{
    stop();
}

std::uint16_t OllamaRelayServer::start(std::uint16_t port)
{
    std::lock_guard lock(d->lifecycle);
    if (d->started || d->stopped)
        throw std::logic_error("the relay server starts once");

    const QUrl upstream = OllamaEndpoint::parse(d->upstreamURL.toString());
    const int upstreamPort = upstream.port(80);
    if (port != 0 && port == upstreamPort)
        throw OllamaError::invalidEndpoint();
    QString host = upstream.host();
    host.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (host.isEmpty())
        host = QStringLiteral("127.0.0.1");
    asio::error_code error;
    const asio::ip::address address = asio::ip::make_address(host.toStdString(), error);
    if (error)
        throw OllamaError::invalidEndpoint();
    d->upstream = tcp::endpoint(address, std::uint16_t(upstreamPort));
    d->upstreamHost = (upstream.host().isEmpty() ? QStringLiteral("127.0.0.1") : upstream.host()).toStdString() + ":"
        + std::to_string(upstreamPort);

    const tcp::endpoint local(asio::ip::make_address_v4("127.0.0.1"), port);
    d->acceptor.open(local.protocol(), error);
    if (!error)
        d->acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) // accepted sockets inherit it: answers go out without waiting for acknowledgements
        d->acceptor.set_option(tcp::no_delay(true), error);
    if (!error)
        d->acceptor.bind(local, error);
    if (!error)
        d->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        asio::error_code ignored;
        d->acceptor.close(ignored);
        throw std::system_error(error);
    }
    d->port = d->acceptor.local_endpoint().port();
    d->accept();
    d->started = true;
    d->thread = std::thread([impl = d.get()] { impl->io.run(); });
    return d->port;
}

void OllamaRelayServer::stop()
{
    std::lock_guard lock(d->lifecycle);
    if (d->stopped)
        return;
    d->stopped = true;
    if (!d->started)
        return;
    asio::post(d->io, [impl = d.get()] {
        impl->stopping = true;
        asio::error_code ignored;
        impl->acceptor.close(ignored);
        impl->acceptRetry.cancel();
        // Closing never frees an exchange at once (its handlers hold it), so the set holds.
        for (Exchange *exchange : impl->exchanges)
            exchange->close();
    });
    d->thread.join();
}

std::size_t OllamaRelayServer::openExchanges() const
{
    std::lock_guard lock(d->lifecycle);
    if (!d->started || d->stopped)
        return 0;
    std::promise<std::size_t> count;
    asio::post(d->io, [impl = d.get(), &count] { count.set_value(impl->exchanges.size()); });
    return count.get_future().get();
}
