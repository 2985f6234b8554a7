/*
 * Drives llhttp over the bytes of one HTTP answer and passes what it finds to a Sink. feed() runs
 * the parser, whose static callbacks reach the reader through the parser's data pointer, gather
 * the status text and headers into m_head, and hand the head on once it is final. Body pieces then
 * go straight through until the end of the message sets m_result, after which further input is
 * ignored. finish() covers answers that end with the connection.
 */
#include "Sessions/OllamaRelay/RelayAnswerReader.h"

#include "Sessions/OllamaRelay/RelayRequestReader.h"

namespace {
RelayAnswerReader *answerReaderOf(llhttp_t *parser)
{
    return static_cast<RelayAnswerReader *>(parser->data);
}
}

const llhttp_settings_t &RelayAnswerReader::settings()
{
    // The parser keeps a pointer to this table, so it must outlive every reader. Initialising it
    // first leaves the callbacks not named here unset.
    static const llhttp_settings_t table = [] {
        llhttp_settings_t s;
        llhttp_settings_init(&s);
        s.on_message_begin = &RelayAnswerReader::onMessageBegin;
        s.on_status = &RelayAnswerReader::onStatus;
        s.on_header_field = &RelayAnswerReader::onHeaderField;
        s.on_header_value = &RelayAnswerReader::onHeaderValue;
        s.on_headers_complete = &RelayAnswerReader::onHeadersComplete;
        s.on_body = &RelayAnswerReader::onBody;
        s.on_message_complete = &RelayAnswerReader::onMessageComplete;
        return s;
    }();
    return table;
}

RelayAnswerReader::RelayAnswerReader(Sink &sink, bool forHead)
    : m_sink(sink)
    , m_forHead(forHead)
{
    llhttp_init(&m_parser, HTTP_RESPONSE, &settings());
    // Must follow llhttp_init(), which clears the parser, this pointer included.
    m_parser.data = this;
}

RelayAnswerReader::Result RelayAnswerReader::feed(std::string_view bytes)
{
    if (m_result != Result::more || bytes.empty())
        return m_result;
    const llhttp_errno_t error = llhttp_execute(&m_parser, bytes.data(), bytes.size());
    // The pause asked for by onMessageComplete() also comes back as an error, but m_result is
    // `ended` by then and is left so.
    if (m_result == Result::more && error != HPE_OK)
        m_result = Result::failed;
    return m_result;
}

RelayAnswerReader::Result RelayAnswerReader::finish()
{
    if (m_result != Result::more)
        return m_result;
    // Completes an answer delimited by the close; anything else cut short has failed.
    llhttp_finish(&m_parser);
    if (m_result == Result::more)
        m_result = Result::failed;
    return m_result;
}

bool RelayAnswerReader::countHead(std::size_t length)
{
    // Counts the reason, names and values but not the separators. Callbacks return -1 once the sum
    // passes the limit, which makes feed() fail.
    m_headBytes += length;
    return m_headBytes <= RelayRequestReader::headLimit;
}

int RelayAnswerReader::onMessageBegin(llhttp_t *parser)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    // An interim answer's headers and byte count are dropped here, so the final head starts
    // afresh.
    if (!self->m_headDone) {
        self->m_head = Head();
        self->m_headBytes = 0;
        self->m_inValue = false;
    }
    return 0;
}

int RelayAnswerReader::onStatus(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    if (!self->countHead(length))
        return -1;
    self->m_head.reason.append(at, length);
    return 0;
}

int RelayAnswerReader::onHeaderField(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    if (self->m_headDone)
        return 0; // a trailer
    if (!self->countHead(length))
        return -1;
    // One name may arrive in pieces, such as "Content-" and then "Type". A new entry starts only
    // after a value was seen; otherwise the piece extends the last name.
    if (self->m_head.headers.empty() || self->m_inValue)
        self->m_head.headers.emplace_back();
    self->m_inValue = false;
    self->m_head.headers.back().name.append(at, length);
    return 0;
}

int RelayAnswerReader::onHeaderValue(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    if (self->m_headDone)
        return 0;
    if (!self->countHead(length))
        return -1;
    if (self->m_head.headers.empty())
        self->m_head.headers.emplace_back();
    self->m_inValue = true;
    self->m_head.headers.back().value.append(at, length);
    return 0;
}

int RelayAnswerReader::onHeadersComplete(llhttp_t *parser)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    const int status = parser->status_code;
    if (status < 200) {
        self->m_interim = true;
        return 0;
    }
    self->m_interim = false;
    Head &head = self->m_head;
    head.status = status;
    const bool bodyless = self->m_forHead || status == 204 || status == 304;
    if (bodyless)
        head.framing = Framing::none;
    else if (parser->flags & F_CHUNKED)
        head.framing = Framing::chunked;
    else if (parser->flags & F_CONTENT_LENGTH)
        head.framing = Framing::length;
    else
        head.framing = Framing::untilClose;
    // Set before the sink is called, so hasHead() is already true inside answerHead().
    self->m_headDone = true;
    self->m_sink.answerHead(head);
    // Returning 1 tells llhttp to expect no body, even if the headers announce a length, as an
    // answer to HEAD may.
    return bodyless ? 1 : 0;
}

int RelayAnswerReader::onBody(llhttp_t *parser, const char *at, std::size_t length)
{
    answerReaderOf(parser)->m_sink.answerBody(std::string_view(at, length));
    return 0;
}

int RelayAnswerReader::onMessageComplete(llhttp_t *parser)
{
    RelayAnswerReader *self = answerReaderOf(parser);
    if (self->m_interim) {
        self->m_interim = false;
        return 0; // the final answer follows
    }
    // Set before the sink is told and before the pause reaches feed(), which would otherwise take
    // it for a failure.
    self->m_result = Result::ended;
    self->m_sink.answerEnd();
    return HPE_PAUSED; // nothing after the answer is read
}
