#pragma once

#include "Sessions/OllamaRelay/RelayHeaders.h"

#include <llhttp.h>

#include <string>
#include <string_view>

// Reads Ollama's answer to a relayed request as its bytes arrive and hands on its final head,
// the pieces of its body (decoded from chunked framing, as views into the bytes given) and
// its end. Interim answers (status below 200) are skipped; trailers are dropped. Pure.
class RelayAnswerReader
{
public:
    // How the answer's body is delimited.
    enum class Framing {
        none,       // no body: HEAD, 1xx, 204, 304
        length,     // Content-Length
        chunked,    // chunked transfer coding
        untilClose, // read until the server closes
    };

    struct Head
    {
        int status = 0;
        std::string reason;
        RelayHeaderList headers;
        Framing framing = Framing::none;
    };

    // Receives what feed() and finish() find, in order.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        virtual void answerHead(const Head &head) = 0;
        virtual void answerBody(std::string_view piece) = 0;
        virtual void answerEnd() = 0;
    };

    enum class Result { more, ended, failed };

    // `forHead`: the request was HEAD, so the answer has no body whatever it announces.
    RelayAnswerReader(Sink &sink, bool forHead);
    RelayAnswerReader(const RelayAnswerReader &) = delete;
    RelayAnswerReader &operator=(const RelayAnswerReader &) = delete;

    Result feed(std::string_view bytes);
    // The server closed the connection.
    Result finish();
    bool hasHead() const { return m_headDone; }
    bool hasEnded() const { return m_result == Result::ended; }

private:
    static int onStatus(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeaderField(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeaderValue(llhttp_t *parser, const char *at, std::size_t length);
    static int onHeadersComplete(llhttp_t *parser);
    static int onBody(llhttp_t *parser, const char *at, std::size_t length);
    static int onMessageComplete(llhttp_t *parser);
    static int onMessageBegin(llhttp_t *parser);
    static const llhttp_settings_t &settings();

    bool countHead(std::size_t length);

    llhttp_t m_parser;
    Sink &m_sink;
    bool m_forHead;
    bool m_headDone = false; // the final head was handed on; later header fields are trailers
    bool m_interim = false;  // the message being read is a 1xx
    bool m_inValue = false;
    std::size_t m_headBytes = 0;
    Head m_head;
    Result m_result = Result::more;
};
