// The relay's speed against talking to the engine directly and against nginx as a streaming
// proxy. A fake Ollama engine on loopback streams NDJSON (/api/chat, /api/generate) and SSE
// (/v1/chat/completions) answers, one chunk per line; blocking clients send the same mix of
// requests at 1, 16 and 64 at a time through each path, and the table shows requests per
// second, the latency each proxy adds over the direct path (p50, p99), the time to the first
// byte of a streamed answer, and the relay's resident memory.
//
//   OllamaRelayBench [seconds per run]        (default 3)
//
// The relay and nginx each run in a process of their own, nginx with one worker and
// proxy_buffering off, started here with a configuration written to a temporary folder; the
// engine and the clients run in this process. Loopback only.

#include "Sessions/OllamaRelay/OllamaRelayServer.h"

#include <asio.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using asio::ip::tcp;

// The engine's answers, each line one chunk of a chunked answer.
std::string chunk(const std::string &data)
{
    // The chunk size goes out in hexadecimal and counts the data alone, without the line ends
    // around it: "data: [DONE]" with its two newlines is 14 bytes, so it is sent as "e", the data,
    // then CRLF.
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

// Builds one whole HTTP answer up front, so the engine spends no time on formatting during a run.
// The first 16 of the 64 token lines carry thinking text, the rest plain content; chat nests the
// token under "message", generate puts it in "response".
std::string nativeAnswer(bool chat)
{
    std::string body;
    for (int i = 0; i < 64; ++i) {
        const bool thinking = i < 16;
        std::string line = R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:00.123456Z",)";
        if (chat)
            line += thinking ? R"("message":{"role":"assistant","content":"","thinking":" token"},)"
                             : R"("message":{"role":"assistant","content":" token"},)";
        else
            line += thinking ? R"("response":"","thinking":" token",)" : R"("response":" token",)";
        // The newline belongs to the chunk's data, so each chunk is exactly one NDJSON line.
        line += R"("done":false})" "\n";
        body += chunk(line);
    }
    // The closing record agrees with the lines before it: 64 tokens over an eval_duration of
    // 1,000,000,000 ns, which makes 64 tokens per second.
    body += chunk(R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:01Z","done":true,"done_reason":"stop",)"
                  R"("total_duration":1200000000,"prompt_eval_count":26,"prompt_eval_duration":80000000,)"
                  R"("eval_count":64,"eval_duration":1000000000})" "\n");
    // The zero-length chunk ends the body. once() looks for exactly these five bytes to tell a
    // whole answer from one cut short.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + body
        + "0\r\n\r\n";
}

// The same 16 thinking and 48 content tokens as SSE events. An event ends with an empty line,
// hence the two newlines inside each chunk.
std::string sseAnswer()
{
    std::string body;
    for (int i = 0; i < 64; ++i) {
        const bool thinking = i < 16;
        std::string line = R"(data: {"id":"chatcmpl-42","object":"chat.completion.chunk","created":1748772000,"model":"qwen3:8b",)"
                           R"("system_fingerprint":"fp_ollama","choices":[{"index":0,"delta":{"role":"assistant","content":)";
        // The prefix above stops right after "content":, so both branches start with its value:
        // empty with the token under "reasoning", or the token itself.
        line += thinking ? R"("","reasoning":" token"},"finish_reason":null}]})" : R"(" token"},"finish_reason":null}]})";
        body += chunk(line + "\n\n");
    }
    body += chunk(R"(data: {"id":"chatcmpl-42","object":"chat.completion.chunk","created":1748772001,"model":"qwen3:8b",)"
                  R"("choices":[{"index":0,"delta":{"role":"assistant","content":""},"finish_reason":"stop"}]})" "\n\n");
    body += chunk("data: [DONE]\n\n");
    return "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + body
        + "0\r\n\r\n";
}

// A fake Ollama: reads a request head and its Content-Length body, writes the whole streamed
// answer for its path, closes. Two threads of its own.
class Engine
{
public:
    // Port 0 lets the system pick a free one, which port() reads back. accept() has to come before
    // the threads start: run() returns at once when the context has no work, and the pending
    // accept is what keeps it going.
    Engine()
        : m_acceptor(m_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
        , m_chat(nativeAnswer(true))
        , m_generate(nativeAnswer(false))
        , m_sse(sseAnswer())
    {
        accept();
        for (int i = 0; i < 2; ++i)
            m_threads.emplace_back([this] { m_io.run(); });
    }
    // stop() makes run() return without waiting for open connections. The threads are joined here
    // because their handlers use the members that are destroyed next.
    ~Engine()
    {
        m_io.stop();
        for (auto &thread : m_threads)
            thread.join();
    }
    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }

private:
    // A connection owns itself: each pending handler holds a shared_ptr to it, and it goes when
    // the last handler does. It has one operation pending at a time, so the two threads never work
    // on the same buffer together.
    struct Connection : std::enable_shared_from_this<Connection>
    {
        Connection(Engine &engine, tcp::socket socket) : engine(engine), socket(std::move(socket)) {}
        Engine &engine;
        tcp::socket socket;
        std::string data;
        char buffer[8192];

        void read()
        {
            socket.async_read_some(asio::buffer(buffer), [self = shared_from_this()](const asio::error_code &error, std::size_t n) {
                if (error)
                    return;
                self->data.append(self->buffer, n);
                // The search covers all data received so far, since the empty line that ends the
                // head may be split between two reads.
                const std::size_t end = self->data.find("\r\n\r\n");
                if (end == std::string::npos) {
                    self->read();
                    return;
                }
                std::size_t length = 0;
                // The first letter is left out so that its case does not matter; 15 is the length
                // of the text searched for. A match past the head's end is part of the body and is
                // ignored, which leaves the length at 0.
                if (const std::size_t at = self->data.find("ontent-Length: "); at != std::string::npos && at < end)
                    length = std::strtoul(self->data.c_str() + at + 15, nullptr, 10);
                // The 4 is the empty line's CRLF CRLF. With the head ending at offset 150 and a
                // body of 80 bytes, the answer waits for 234 bytes.
                if (self->data.size() < end + 4 + length) {
                    self->read();
                    return;
                }
                // The spaces around the path tie the match to a request line. Whatever matches
                // neither path gets the chat answer.
                const std::string *answer = self->data.find(" /v1/chat/completions ") != std::string::npos ? &self->engine.m_sse
                    : self->data.find(" /api/generate ") != std::string::npos                              ? &self->engine.m_generate
                                                                                                            : &self->engine.m_chat;
                // asio::buffer does not copy, so the answer must outlive the write; it does, as a
                // member of the engine. The socket is closed whether or not the write succeeded,
                // and the client takes that close as the end of the answer.
                asio::async_write(self->socket, asio::buffer(*answer), [self](const asio::error_code &, std::size_t) {
                    asio::error_code ignored;
                    self->socket.shutdown(tcp::socket::shutdown_both, ignored);
                    self->socket.close(ignored);
                });
            });
        }
    };

    // Each completed accept, failed or not, queues the next one, so there is always one pending
    // while the context runs.
    void accept()
    {
        m_acceptor.async_accept([this](const asio::error_code &error, tcp::socket socket) {
            if (!error) {
                socket.set_option(tcp::no_delay(true));
                std::make_shared<Connection>(*this, std::move(socket))->read();
            }
            accept();
        });
    }

    // Declared first because the acceptor is built on it and must be destroyed before it.
    asio::io_context m_io;
    tcp::acceptor m_acceptor;
    const std::string m_chat, m_generate, m_sse;
    std::vector<std::thread> m_threads;
};

// Both times count from just before the socket is created, so they include the connection's
// set-up.
struct Sample
{
    double firstByte; // microseconds
    double total;
};

// Failed requests are only counted: they add neither to the samples nor to the rate.
struct Run
{
    double requestsPerSecond = 0;
    std::vector<Sample> samples;
    int failures = 0;
};

// The kind of request follows from n modulo 3, so consecutive numbers give an even mix. Generate
// takes a "prompt" where the other two take "messages".
std::string requestFor(int n, std::uint16_t hostPort)
{
    static const char *paths[] = {"/api/chat", "/api/generate", "/v1/chat/completions"};
    const char *path = paths[n % 3];
    std::string body = R"({"model":"qwen3:8b","stream":true,"messages":[{"role":"user","content":"Why is the sky blue?"}]})";
    if (n % 3 == 1)
        body = R"({"model":"qwen3:8b","prompt":"Why is the sky blue?"})";
    return std::string("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(hostPort)
        + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"
        + body;
}

// One request through the port: connect, send, read to the close.
std::optional<Sample> once(std::uint16_t port, const std::string &request)
{
    const auto start = Clock::now();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A send that takes only part of the request counts as a failure too. MSG_NOSIGNAL turns a
    // closed peer into an error return instead of a SIGPIPE.
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) {
        ::close(socket);
        return std::nullopt;
    }
    char buffer[65536];
    std::optional<Clock::time_point> first;
    std::string tail; // the last bytes: a whole answer ends with the last chunk
    for (;;) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        if (!first)
            first = Clock::now();
        // Keeps the last five bytes however the reads fall: after a read of 3 bytes the tail holds
        // up to 8 and loses its oldest 3, while a read of 1000 adds its own last five, which push
        // out the earlier ones.
        tail.append(buffer + std::max<ssize_t>(0, n - 5), buffer + n);
        if (tail.size() > 5)
            tail.erase(0, tail.size() - 5);
    }
    ::close(socket);
    // A connection that closed early, or sent nothing, is a failure and gives no sample, so a
    // broken answer cannot pass for a fast one.
    if (!first || tail != "0\r\n\r\n")
        return std::nullopt;
    const auto end = Clock::now();
    return Sample{std::chrono::duration<double, std::micro>(*first - start).count(),
                  std::chrono::duration<double, std::micro>(end - start).count()};
}

// Every client sends its next request only once the last answer has ended, so the number in flight
// stays at about `clients`. The 30 warm-up requests are ten of each kind and are not counted.
Run load(std::uint16_t port, int clients, double seconds)
{
    // A short warm-up, then the timed run.
    for (int i = 0; i < 30; ++i)
        once(port, requestFor(i, port));
    std::atomic<bool> stop{false};
    std::mutex lock;
    Run run;
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            std::vector<Sample> mine;
            int failed = 0;
            // Client c takes every clients-th number. With 16 clients, client 2 sends 2, 18 and
            // 34, which are kinds 2, 0 and 1, so each client goes through all three. A client
            // count divisible by 3 would tie each client to one kind.
            for (int n = c; !stop; n += clients) {
                if (const auto sample = once(port, requestFor(n, port)))
                    mine.push_back(*sample);
                else
                    ++failed;
            }
            // Results are merged once per client, after its loop, so clients do not wait on the
            // lock between requests.
            std::lock_guard guard(lock);
            run.samples.insert(run.samples.end(), mine.begin(), mine.end());
            run.failures += failed;
        });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto &thread : threads)
        thread.join();
    // Taken after the joins: requests in flight at the stop still finish and are counted, so the
    // time they took has to be counted as well.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    run.requestsPerSecond = double(run.samples.size()) / elapsed;
    return run;
}

// Takes the values by copy because it sorts them. The index is p times the count, rounded down:
// for 10 values the p50 is index 5, the sixth smallest. The cap keeps p = 1 in range, and no
// values give 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

double totalAt(const Run &run, double p)
{
    std::vector<double> v;
    for (const Sample &s : run.samples)
        v.push_back(s.total);
    return percentile(v, p);
}

double firstByteAt(const Run &run, double p)
{
    std::vector<double> v;
    for (const Sample &s : run.samples)
        v.push_back(s.firstByte);
    return percentile(v, p);
}

// The probe is closed on return, which frees the port for the process about to be started on it.
std::uint16_t freePort()
{
    asio::io_context io;
    tcp::acceptor probe(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return probe.local_endpoint().port();
}

// Tries for about 4 seconds, 200 times with 20 ms between, using a new socket each time. The
// server sees each successful try as a connection that closes without a request.
bool waitForPort(std::uint16_t port)
{
    for (int i = 0; i < 200; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(socket);
        if (up)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// "VmRSS" or "VmHWM" of a process, in KiB.
long memoryOf(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // The field is passed with its colon, so one more character skips the tab after it, and strtol
    // passes over the padding and stops at the unit. A process that is gone, or a field not found,
    // gives -1.
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field) + 1, nullptr, 10);
    return -1;
}

// The relay in a process of its own: `--relay <listen port> <upstream port>`, until SIGTERM.
int serveRelay(std::uint16_t port, std::uint16_t upstream)
{
    // The callbacks do nothing but count, so they add next to no cost of their own to the relay's
    // figures.
    std::atomic<long> reports{0};
    OllamaRelayServer relay(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(upstream)),
                            [&](std::uint64_t, const std::string &, bool) { ++reports; },
                            [&](const std::string &, const LocalModelPerformance &) { ++reports; });
    relay.start(port);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    int signal = 0;
    sigwait(&set, &signal);
    relay.stop();
    return 0;
}

pid_t spawn(const std::vector<std::string> &arguments)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char *> argv;
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        // execvp returns only when it fails. _exit then ends the child without running the
        // parent's exit handlers or flushing its copied output buffers. The parent notices through
        // waitForPort, which finds nothing listening.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void end(pid_t pid, int signal = SIGTERM)
{
    // nginx's pid stays -1 when it is not run, and a failed fork gives -1 as well. Passed to kill,
    // -1 would signal every process the user may signal, and 0 the whole process group.
    if (pid <= 0)
        return;
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Looked up by full path, since /usr/sbin is often not in an ordinary user's PATH.
std::optional<std::string> nginxProgram()
{
    for (const char *candidate : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (::access(candidate, X_OK) == 0)
            return std::string(candidate);
    return std::nullopt;
}
}

int main(int argc, char **argv)
{
    // The benchmark starts its own executable again as the relay. This has to be decided before
    // the engine is made, so that the relay's process holds no engine or client memory.
    if (argc == 4 && std::string(argv[1]) == "--relay")
        return serveRelay(std::uint16_t(std::atoi(argv[2])), std::uint16_t(std::atoi(argv[3])));
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    ::signal(SIGPIPE, SIG_IGN);

    Engine engine;
    const std::uint16_t relayPort = freePort();
    const pid_t relay = spawn({argv[0], "--relay", std::to_string(relayPort), std::to_string(engine.port())});
    if (!waitForPort(relayPort)) {
        std::cerr << "the relay did not start\n";
        end(relay);
        return 1;
    }

    std::uint16_t nginxPort = 0; // 0: nginx is not run
    pid_t nginx = -1;
    // The process id in the name keeps two benchmarks running at once out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("ollama-relay-bench-" + std::to_string(getpid()));
    if (const auto program = nginxProgram()) {
        std::filesystem::create_directories(folder / "logs");
        nginxPort = freePort();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before nginx reads it. With "daemon off" and "master_process off" the spawned pid is the
        // serving process itself, which end() can signal and wait for. The temporary paths lie in
        // this folder so that no system directory has to be writable.
        std::ofstream(folder / "nginx.conf")
            << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << (folder / "nginx.pid").string() << ";\n"
            << "error_log " << (folder / "logs/error.log").string() << " error;\n"
            << "events { worker_connections 1024; }\n"
            << "http {\n  access_log off;\n"
            << "  client_body_temp_path " << folder.string() << "/body;\n  proxy_temp_path " << folder.string() << "/proxy;\n"
            << "  fastcgi_temp_path " << folder.string() << "/fastcgi;\n  uwsgi_temp_path " << folder.string() << "/uwsgi;\n"
            << "  scgi_temp_path " << folder.string() << "/scgi;\n"
            << "  server {\n    listen 127.0.0.1:" << nginxPort << ";\n"
            << "    location / {\n      proxy_pass http://127.0.0.1:" << engine.port() << ";\n"
            << "      proxy_http_version 1.1;\n      proxy_buffering off;\n      proxy_set_header Connection \"\";\n"
            << "    }\n  }\n}\n";
        nginx = spawn({*program, "-p", folder.string(), "-c", (folder / "nginx.conf").string()});
        if (!waitForPort(nginxPort)) {
            std::cerr << "nginx did not start; its column is left out\n";
            end(nginx);
            // Both are reset: the pid so that the end() at the close does nothing, the port so
            // that the runs and the table leave nginx out.
            nginx = -1;
            nginxPort = 0;
        }
    } else {
        std::cerr << "nginx is not installed; its column is left out\n";
    }

    const long rssIdle = memoryOf(relay, "VmRSS:");
    struct Row
    {
        int clients;
        Run direct, relay, nginx;
    };
    std::vector<Row> rows;
    for (const int clients : {1, 16, 64}) {
        // The values in braces are evaluated from left to right, so the direct run is over before
        // the relay's starts and the two never share the machine. The nginx run starts out empty.
        Row row{clients, load(engine.port(), clients, seconds), load(relayPort, clients, seconds), {}};
        if (nginxPort)
            row.nginx = load(nginxPort, clients, seconds);
        rows.push_back(std::move(row));
    }
    // Read while the relay still runs, since its /proc entry goes with it. VmHWM is the highest
    // resident size it has reached.
    const long rssAfter = memoryOf(relay, "VmRSS:");
    const long rssPeak = memoryOf(relay, "VmHWM:");

    std::printf("\nOllama relay benchmark: %.1f s per run, answers of 65 streamed lines (NDJSON chat, NDJSON generate, SSE)\n",
                seconds);
    std::printf("nginx: %s\n\n", nginxPort ? "1 worker, proxy_pass, proxy_buffering off" : "not run");
    std::printf("%-8s | %28s | %30s | %30s\n", "", "requests per second", "added latency p50 / p99 (ms)", "first byte p50 (ms)");
    std::printf("%-8s | %8s %9s %9s | %14s %15s | %9s %9s %9s\n", "clients", "direct", "relay", "nginx", "relay", "nginx",
                "direct", "relay", "nginx");
    for (const Row &row : rows) {
        // The difference between two percentiles, not a percentile of differences: a p50 of 2500
        // µs through the relay against 2100 µs direct shows as 0.400 ms. Noise can make it
        // negative.
        const auto added = [&](const Run &run, double p) { return (totalAt(run, p) - totalAt(row.direct, p)) / 1000.0; };
        // nginx's cells are text so that they can show "-" when it was not run.
        char relayAdded[32], nginxAdded[32] = "-", nginxRate[16] = "-", nginxFirst[16] = "-";
        std::snprintf(relayAdded, sizeof relayAdded, "%.3f / %.3f", added(row.relay, 0.5), added(row.relay, 0.99));
        if (nginxPort) {
            std::snprintf(nginxAdded, sizeof nginxAdded, "%.3f / %.3f", added(row.nginx, 0.5), added(row.nginx, 0.99));
            std::snprintf(nginxRate, sizeof nginxRate, "%.0f", row.nginx.requestsPerSecond);
            std::snprintf(nginxFirst, sizeof nginxFirst, "%.3f", firstByteAt(row.nginx, 0.5) / 1000.0);
        }
        std::printf("%-8d | %8.0f %9.0f %9s | %14s %15s | %9.3f %9.3f %9s\n", row.clients, row.direct.requestsPerSecond,
                    row.relay.requestsPerSecond, nginxRate, relayAdded, nginxAdded, firstByteAt(row.direct, 0.5) / 1000.0,
                    firstByteAt(row.relay, 0.5) / 1000.0, nginxFirst);
        if (row.direct.failures + row.relay.failures + row.nginx.failures)
            std::printf("         failures: direct %d, relay %d, nginx %d\n", row.direct.failures, row.relay.failures,
                        row.nginx.failures);
    }
    std::printf("\nrelay resident memory: %ld KiB idle, %ld KiB after the runs, %ld KiB at its peak\n", rssIdle, rssAfter, rssPeak);

    end(relay);
    // SIGQUIT asks nginx for a graceful shutdown. Both processes have been waited for before the
    // folder goes, so nothing is still writing there; if nginx was never set up, there is no
    // folder and remove_all does nothing.
    end(nginx, SIGQUIT);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
