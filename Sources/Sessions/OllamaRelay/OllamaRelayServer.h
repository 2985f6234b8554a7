#pragma once

#include "Model/LocalModelPerformance.h"

#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// An HTTP/1.1 proxy on 127.0.0.1 in front of the local Ollama server. A client pointed at it
// gets Ollama's answers: each request goes on with its method, target and body unchanged
// (only hop-by-hop and connection headers are rewritten, and the answer is asked for
// uncompressed), and the answer streams back piece by piece as it arrives, Ollama being read
// only as fast as the client takes it. Requests that do not come from a local program talking
// to the relay itself are refused (see RelayRequestReader). One request per connection.
//
// While relaying, a thinking stream parser watches each exchange; `observe` hears which
// model of which request starts or stops thinking (an empty model and false once a request
// that was reported thinking ends), `onPerformance` the speed of each finished native answer.
// Everything runs on one event-loop thread of the server's own, the callbacks included.
class OllamaRelayServer
{
public:
    using Observe = std::function<void(std::uint64_t request, const std::string &model, bool thinking)>;
    using OnPerformance = std::function<void(const std::string &model, const LocalModelPerformance &performance)>;

    struct Options
    {
        // How long connecting to Ollama may take before the client gets 502.
        std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    };

    // `upstream` is Ollama's address, as OllamaEndpoint::parse gives it.
    OllamaRelayServer(QUrl upstream, Observe observe, OnPerformance onPerformance, Options options);
    OllamaRelayServer(QUrl upstream, Observe observe, OnPerformance onPerformance);
    // Stops first.
    ~OllamaRelayServer();
    OllamaRelayServer(const OllamaRelayServer &) = delete;
    OllamaRelayServer &operator=(const OllamaRelayServer &) = delete;

    // Listens on 127.0.0.1 at `port` (0: any free port) and starts the event loop; returns the
    // bound port. Throws OllamaError::invalidEndpoint when the upstream address is not a
    // local one or uses the same port, std::system_error when binding fails, std::logic_error
    // when started twice or after stop(). Any thread; blocks only for the bind.
    std::uint16_t start(std::uint16_t port);
    // Closes the listener and every connection, and ends the event loop. Waits for it; a
    // second call does nothing. Any thread, never from the server's own callbacks.
    void stop();

    // Connections open now, clients and their upstream together counted once. For tests.
    std::size_t openExchanges() const;

    struct Impl; // the loop, the listener and the live exchanges

private:
    std::unique_ptr<Impl> d;
};
