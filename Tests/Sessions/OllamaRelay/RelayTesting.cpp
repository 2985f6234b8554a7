/*
 * Plays both ends of a relay over loopback TCP: an engine that accepts the relay's connections and
 * a client that sends requests to it. FakeEngine accepts on one thread and gives each connection
 * its own, where the request is parsed, recorded and passed to the test's handler. Request records
 * and the finished count are shared with the test thread, so they change under the Waiter's mutex
 * and are announced afterwards. Client gathers everything it receives in one buffer, which its
 * read methods extend and its status and body methods decode.
 */
#include "RelayTesting.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace RelayTesting {

namespace {
// The unsigned char parameter matters: std::tolower has undefined behaviour for negative values,
// which a plain char above 127 can be.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Port and address go in network byte order. Port 0 makes bind() pick a free port, which
// getsockname() then tells.
sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Waits for the socket to be readable; false at the limit.
bool readable(int socket, std::chrono::milliseconds limit)
{
    // poll() also returns a positive count for a hang-up or an error, so true can mean that recv()
    // will report the end of the connection. A time-out and a failed poll() both give false.
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, int(limit.count())) > 0;
}

// The result is a view into the caller's text and must be copied before that text goes away.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}
}

// The flag is set under the lock, so a waiter cannot check it, miss the signal and then sleep. It
// is never cleared: a wait that starts later returns at once.
void Gate::open()
{
    std::lock_guard lock(m_lock);
    m_open = true;
    m_changed.notify_all();
}

bool Gate::wait(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_lock);
    // The predicate covers spurious wake-ups and a gate opened beforehand. At the limit its last
    // value is returned.
    return m_changed.wait_for(lock, limit, [this] { return m_open; });
}

// Calls `done` with the mutex held, so `done` must not lock it again, and whatever it reads must
// be changed under lock().
bool Waiter::until(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_lock);
    return m_changed.wait_for(lock, limit, done);
}

// Does not take the mutex itself. Callers change the state under lock(), release it and then
// notify; a change made without the lock could slip in between a waiter's check and its sleep.
void Waiter::notify()
{
    m_changed.notify_all();
}

// Counts repeated headers, which header() hides by returning the first. Stored names are already
// in lower case, so lowering the wanted name is enough to ignore case.
int SeenRequest::count(std::string_view name) const
{
    return int(std::count_if(headers.begin(), headers.end(), [&](const auto &h) { return h.first == lowered(std::string(name)); }));
}

std::optional<std::string> SeenRequest::header(std::string_view name) const
{
    for (const auto &[key, value] : headers)
        if (key == lowered(std::string(name)))
            return value;
    return std::nullopt;
}

// Takes over the socket, which the destructor closes.
EngineConnection::EngineConnection(int socket)
    : m_socket(socket)
{
}

EngineConnection::~EngineConnection()
{
    close();
}

// Reads up to the blank line, splits the head, then reads the rest of the body by Content-Length.
// False means the peer closed, an error occurred or a single wait exceeded `patience`; the limit
// applies to each wait, not to the whole request.
bool EngineConnection::readRequest()
{
    std::string data;
    char buffer[65536];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        if (!readable(m_socket, patience))
            return false;
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        data.append(buffer, std::size_t(n));
        // Searches all the data gathered so far, so a blank line split between two reads is still
        // found.
        headEnd = data.find("\r\n\r\n");
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    m_request.method = first.substr(0, first.find(' '));
    // Takes what lies between the first and the last space. In "POST /api/chat HTTP/1.1" these are
    // at 4 and 14, so 9 characters from position 5 give "/api/chat".
    m_request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
    // lineEnd stands on the line break before the next header. The head was cut before its final
    // break, so the last header finds no further one, runs to the end of the text and stops the
    // loop.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        // Splits at the first colon only, so a Host value keeps its port. Lines without a colon
        // are skipped.
        if (colon != std::string::npos)
            m_request.headers.emplace_back(lowered(line.substr(0, colon)), std::string(trimmed(std::string_view(line).substr(colon + 1))));
        lineEnd = next;
    }
    std::size_t length = 0;
    if (const auto value = m_request.header("content-length"))
        length = std::stoul(*value);
    // The read that completed the head may have brought part of the body along; those bytes will
    // not arrive again.
    m_request.body = data.substr(headEnd + 4);
    while (m_request.body.size() < length) {
        if (!readable(m_socket, patience))
            return false;
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        m_request.body.append(buffer, std::size_t(n));
    }
    return true;
}

bool EngineConnection::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test process. The call may take only part of the bytes, hence the
        // loop.
        const ssize_t n = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// False covers both a full send buffer and a failed connection. In either case `sent` holds the
// number of bytes the kernel took, not what the peer has read.
bool EngineConnection::sendWithoutBlocking(std::string_view bytes, std::size_t &sent)
{
    sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return false;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

// Writes the size in hexadecimal, so 26 bytes are announced as "1a". Empty data produces "0" and a
// blank line, which is the end mark of a chunked body.
bool EngineConnection::sendChunk(std::string_view data)
{
    char size[32];
    const int length = std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return send(std::string_view(size, std::size_t(length))) && send(data) && send("\r\n");
}

void EngineConnection::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    // Makes a second close harmless, as when a handler closes, serve() closes after it and the
    // destructor follows.
    m_socket = -1;
}

void EngineConnection::reset()
{
    if (m_socket < 0)
        return;
    // Lingering switched on with a time of zero makes close() drop unsent data and send a TCP
    // reset.
    const linger abort{1, 0};
    ::setsockopt(m_socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
}

// Bytes that still arrive are read and dropped. An orderly close and a reset both count as closed.
bool EngineConnection::waitForPeerClose(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // The remaining time can round down to 0 or have just turned negative, and poll() would
        // wait without limit on a negative time.
        if (!readable(m_socket, std::max(left, 1ms)))
            continue;
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
    }
    return false;
}

FakeEngine::FakeEngine(Handler handler)
    : m_handler(std::move(handler))
{
    // Listens before the constructor returns, so a client may connect at once: the backlog holds
    // the connection until serve() accepts it.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 128) != 0)
        throw std::runtime_error("the fake engine cannot listen");
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, when the listener is ready and all members exist, including those declared
    // after the thread.
    m_acceptor = std::thread([this] { serve(); });
}

FakeEngine::~FakeEngine()
{
    // The flag comes before the shutdown, so the acceptor finds it set when it wakes. Without a
    // wake-up the 50 ms poll in serve() notices it.
    m_stopping = true;
    ::shutdown(m_listener, SHUT_RDWR);
    // The acceptor is joined first because it alone adds to m_threads; after that the list can be
    // walked without a lock. Joining the connection threads waits for their handlers, so a handler
    // that never returns blocks the destructor.
    m_acceptor.join();
    for (std::thread &thread : m_threads)
        thread.join();
    ::close(m_listener);
}

void FakeEngine::serve()
{
    while (!m_stopping) {
        if (!readable(m_listener, 50ms))
            continue;
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        m_threads.emplace_back([this, socket] {
            EngineConnection connection(socket);
            if (connection.readRequest()) {
                {
                    // The lock covers only the recording. Held during the handler, it would block
                    // requests() and every other connection until the handler returned. As the
                    // request is recorded first, waitForRequests() can succeed while the handler
                    // is still running.
                    std::lock_guard lock(m_waiter.lock());
                    m_requests.push_back(connection.request());
                }
                m_waiter.notify();
                m_handler(connection);
            }
            // Closes before counting, so once waitForFinished() succeeds the sockets of the
            // counted connections are closed. Connections whose request could not be read are
            // counted too.
            connection.close();
            {
                std::lock_guard lock(m_waiter.lock());
                ++m_finished;
            }
            m_waiter.notify();
        });
    }
}

std::vector<SeenRequest> FakeEngine::requests()
{
    // Returns a copy, because connection threads may append to the list as soon as the lock is
    // released.
    std::lock_guard lock(m_waiter.lock());
    return m_requests;
}

int FakeEngine::finishedConnections()
{
    std::lock_guard lock(m_waiter.lock());
    return m_finished;
}

bool FakeEngine::waitForRequests(int count, std::chrono::milliseconds limit)
{
    // Reads m_requests directly: the predicate already runs under the mutex, and requests() would
    // lock it a second time. The count runs from the engine's construction, not from this call.
    return m_waiter.until([&] { return int(m_requests.size()) >= count; }, limit);
}

bool FakeEngine::waitForFinished(int count, std::chrono::milliseconds limit)
{
    return m_waiter.until([&] { return m_finished >= count; }, limit);
}

Client::Client(std::uint16_t port)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(port);
    if (m_socket < 0 || ::connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to the relay");
    // Turns off Nagle's algorithm, so small pieces sent one after another are not held back to be
    // merged.
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Client::~Client()
{
    close();
}

bool Client::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// False means time-out, close or error without distinction; the callers simply stop reading.
bool Client::readSome(std::chrono::milliseconds limit)
{
    if (!readable(m_socket, limit))
        return false;
    char buffer[65536];
    const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    m_received.append(buffer, std::size_t(n));
    return true;
}

// The limit covers the whole exchange, not each read. The result includes what earlier reads
// brought, and after a time-out it is only the part that arrived.
std::string Client::readAll(std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!readSome(std::max(left, 1ms)))
            break;
    }
    return m_received;
}

std::string Client::readToEnd()
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        // An interrupted call is retried; any other error ends the reading just as a close does.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return m_received;
        m_received.append(buffer, std::size_t(n));
    }
}

bool Client::readUntil(std::string_view text, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    // Searches the whole buffer, so text received by an earlier call counts and text split between
    // reads is found.
    while (m_received.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms || !readSome(left))
            return m_received.find(text) != std::string::npos;
    }
    return true;
}

void Client::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    // The received bytes stay in m_received, so they can still be examined after closing.
    m_socket = -1;
}

int Client::status() const
{
    // "HTTP/1.1 " takes 9 characters and the code 3 more, so fewer than 12 cannot hold a status.
    if (!m_received.starts_with("HTTP/1.") || m_received.size() < 12)
        return 0;
    return std::atoi(m_received.substr(9, 3).c_str());
}

// Decodes what has arrived and does not tell a finished body from one cut short; tests that care
// must look for the last chunk in received().
std::string Client::chunkedBody() const
{
    std::size_t at = m_received.find("\r\n\r\n");
    if (at == std::string::npos)
        return {};
    at += 4;
    std::string body;
    while (at < m_received.size()) {
        const std::size_t lineEnd = m_received.find("\r\n", at);
        if (lineEnd == std::string::npos)
            break;
        const std::size_t size = std::stoul(m_received.substr(at, lineEnd - at), nullptr, 16);
        if (size == 0)
            break;
        body += m_received.substr(lineEnd + 2, size);
        // Skips the size line, the data and the line break after it. In "5\r\nHello\r\n0\r\n\r\n"
        // the first line ends at 1, the data starts at 3 and the next size is at 10, where the 0
        // stops the loop.
        at = lineEnd + 2 + size + 2;
    }
    return body;
}

// The extra headers are inserted as given, so each must bring its own "\r\n".
std::string request(std::uint16_t relayPort, std::string_view method, std::string_view target, std::string_view extraHeaders,
                    std::string_view body)
{
    std::string text = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(relayPort)
        + "\r\n" + std::string(extraHeaders);
    // A POST without a body still states a length of 0, while a GET without one gets no
    // Content-Length.
    if (!body.empty() || method == "POST")
        text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + std::string(body);
}

std::uint16_t unusedPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    ::bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address);
    // The kernel's choice has to be read while the socket is open. The port is not reserved after
    // the return.
    socklen_t size = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr *>(&address), &size);
    ::close(probe); // bound but never listening: a connect is refused
    return ntohs(address.sin_port);
}

}
