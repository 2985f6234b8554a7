#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// Plain-socket helpers for the relay's tests: the relay runs on a thread of its own, so the
// fake engine and the client block on their own sockets instead of the Qt loop. Every wait has
// a limit so a fault shows as a failure, never a hang; no test asserts on how long anything took.
namespace RelayTesting {

using namespace std::chrono_literals;
constexpr auto patience = 10s;

// A one-way signal between threads.
class Gate
{
public:
    void open();
    bool wait(std::chrono::milliseconds limit = patience);

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_open = false;
};

// Waits until `done` holds, checking after every change announced through `notify`.
class Waiter
{
public:
    bool until(const std::function<bool()> &done, std::chrono::milliseconds limit = patience);
    void notify();
    std::mutex &lock() { return m_lock; }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
};

// A request as the engine read it.
struct SeenRequest
{
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::string body;

    int count(std::string_view name) const;
    std::optional<std::string> header(std::string_view name) const;
};

// One connection the engine accepted: its request is read; the handler answers.
class EngineConnection
{
public:
    explicit EngineConnection(int socket);
    ~EngineConnection();

    const SeenRequest &request() const { return m_request; }
    bool send(std::string_view bytes);
    // Sends without blocking; false (and `sent` short) when the peer stopped taking data.
    bool sendWithoutBlocking(std::string_view bytes, std::size_t &sent);
    // A chunk of chunked transfer coding.
    bool sendChunk(std::string_view data);
    void close();
    // Closes with a reset instead of an orderly close.
    void reset();
    // Blocks until the peer closes (true) or the limit passes.
    bool waitForPeerClose(std::chrono::milliseconds limit = patience);

    bool readRequest();

private:
    int m_socket;
    SeenRequest m_request;
};

// A stand-in for Ollama on 127.0.0.1 with a free port. Each connection runs on its own
// thread: the request is read whole (Content-Length bodies), then the handler answers.
class FakeEngine
{
public:
    using Handler = std::function<void(EngineConnection &)>;

    explicit FakeEngine(Handler handler);
    ~FakeEngine();

    std::uint16_t port() const { return m_port; }
    std::vector<SeenRequest> requests();
    // Connections whose handler returned, and connections the peer closed first.
    int finishedConnections();
    bool waitForRequests(int count, std::chrono::milliseconds limit = patience);
    bool waitForFinished(int count, std::chrono::milliseconds limit = patience);

private:
    void serve();

    Handler m_handler;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::list<std::thread> m_threads;
    Waiter m_waiter;
    std::vector<SeenRequest> m_requests;
    int m_finished = 0;
};

// A client of the relay on a blocking socket.
class Client
{
public:
    explicit Client(std::uint16_t port);
    ~Client();

    bool send(std::string_view bytes);
    // Reads until the relay closes; what arrived.
    std::string readAll(std::chrono::milliseconds limit = patience);
    // Reads until the relay closes, however long that takes: for exchanges whose length is the
    // machine's load, such as bodies of many mebibytes. A relay that never closes is a hang,
    // which the test run's own time-out ends.
    std::string readToEnd();
    // Reads until the text has arrived (true) or the connection ends or the limit passes.
    bool readUntil(std::string_view text, std::chrono::milliseconds limit = patience);
    const std::string &received() const { return m_received; }
    void close();
    // The status code of what arrived ("HTTP/1.1 200 OK" gives 200), or 0.
    int status() const;
    // The body of a chunked answer, decoded.
    std::string chunkedBody() const;
    int socket() const { return m_socket; }

private:
    bool readSome(std::chrono::milliseconds limit);

    int m_socket = -1;
    std::string m_received;
};

// A request with the Host the relay expects, and Content-Length when there is a body.
std::string request(std::uint16_t relayPort, std::string_view method, std::string_view target,
                    std::string_view extraHeaders = {}, std::string_view body = {});

// A port on which nothing listens.
std::uint16_t unusedPort();

}
