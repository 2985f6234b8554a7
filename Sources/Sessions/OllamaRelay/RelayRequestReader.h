#pragma once

#include "Sessions/OllamaRelay/RelayHeaders.h"

#include <llhttp.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Reads one request from a client of the relay as its bytes arrive, and decides whether the
// relay serves it. Only a local program talking to the relay itself is served: one Host of
// 127.0.0.1 or localhost with the relay's port, an origin-form target, no CONNECT or Upgrade
// (else 400), no cross-site fetch and at most one loopback Origin (else 403), a body of at
// most 32 MiB (else 413). Malformed HTTP gets 400. One request per connection: bytes after
// it are ignored. Pure: no I/O, no clock.
class RelayRequestReader
{
public:
    enum class State {
        head,     // waiting for the whole head
        body,     // head accepted, body coming
        complete, // the request is whole
        refused,  // answer refusal() and close
    };

    static constexpr std::size_t bodyLimit = 33'554'432;
    // The framework's limit on the request line and headers together.
    static constexpr std::size_t headLimit = 80 * 1024;

    explicit RelayRequestReader(std::uint16_t localPort);
    RelayRequestReader(const RelayRequestReader &) = delete;
    RelayRequestReader &operator=(const RelayRequestReader &) = delete;

    // Takes the next bytes; ignored once the request is complete or refused.
    State feed(std::string_view bytes);
    State state() const { return m_state; }
    // The status to refuse with: 400, 403 or 413.
    int refusal() const { return m_refusal; }
    // True once after an accepted head that asks for "100-continue".
    bool takeContinue() { return std::exchange(m_wantsContinue, false); }

    // The accepted head and the body.
    std::string_view method() const { return m_method; }
    const std::string &target() const { return m_target; }
    // The target up to its first "?".
    std::string_view path() const;
    const RelayHeaderList &headers() const { return m_headers; }
    bool isHttp10() const { return m_http10; }
    std::string &body() { return m_body; }

private:
    static int onURL(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeaderField(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeaderValue(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeadersComplete(llhttp_t *parser);
    static int onBody(llhttp_t *parser, const char *at, std::size_t length);
    static int onMessageComplete(llhttp_t *parser);
    static const llhttp_settings_t &settings();

    bool countHead(std::size_t length);
    int refuse(int status);
    // 0 when the head is served, else the refusal status.
    int judgeHead() const;

    llhttp_t m_parser;
    std::string m_hostIPv4;      // "127.0.0.1:<port>"
    std::string m_hostLocalhost; // "localhost:<port>"
    State m_state = State::head;
    int m_refusal = 0;
    bool m_wantsContinue = false;
    bool m_inValue = false;
    bool m_http10 = false;
    std::size_t m_headBytes = 0;
    std::string m_method;
    std::string m_target;
    RelayHeaderList m_headers;
    std::string m_body;
};
