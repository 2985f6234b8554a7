/*
 * Drives llhttp over the incoming bytes and gathers target, headers and body through its
 * callbacks. Once the headers are whole, the head is judged before any body is kept; from then on
 * the state is either body or refused. Callbacks record their verdict in the state, and feed reads
 * it there before it looks at the parser's own result. Complete and refused are final: later bytes
 * no longer reach the parser.
 */
#include "Sessions/OllamaRelay/RelayRequestReader.h"

#include <algorithm>

namespace {
RelayRequestReader *requestReaderOf(llhttp_t *parser)
{
    return static_cast<RelayRequestReader *>(parser->data);
}

bool lowerEquals(std::string_view value, std::string_view expected)
{
    return RelayHeaders::equalsIgnoringCase(value, expected);
}
}

// One table serves all readers and is built on first use. It is static because the parser keeps a
// pointer to it rather than a copy.
const llhttp_settings_t &RelayRequestReader::settings()
{
    static const llhttp_settings_t table = [] {
        llhttp_settings_t s;
        llhttp_settings_init(&s);
        s.on_url = &RelayRequestReader::onURL;
        s.on_header_field = &RelayRequestReader::onHeaderField;
        s.on_header_value = &RelayRequestReader::onHeaderValue;
        s.on_headers_complete = &RelayRequestReader::onHeadersComplete;
        s.on_body = &RelayRequestReader::onBody;
        s.on_message_complete = &RelayRequestReader::onMessageComplete;
        return s;
    }();
    return table;
}

RelayRequestReader::RelayRequestReader(std::uint16_t localPort)
    : m_hostIPv4("127.0.0.1:" + std::to_string(localPort))
    , m_hostLocalhost("localhost:" + std::to_string(localPort))
{
    // The order matters: llhttp_init clears the whole parser, so a data pointer set before it
    // would be lost and the callbacks could not find their reader.
    llhttp_init(&m_parser, HTTP_REQUEST, &settings());
    m_parser.data = this;
}

RelayRequestReader::State RelayRequestReader::feed(std::string_view bytes)
{
    if (m_state == State::complete || m_state == State::refused || bytes.empty())
        return m_state;
    const llhttp_errno_t result = llhttp_execute(&m_parser, bytes.data(), bytes.size());
    // The parser also reports an error when a callback stops it, so the state is checked first.
    // Otherwise a finished request, or one refused with 403 or 413, would turn into a 400.
    if (m_state == State::complete || m_state == State::refused)
        return m_state;
    if (result != HPE_OK)
        refuse(400); // malformed
    return m_state;
}

std::string_view RelayRequestReader::path() const
{
    const std::string_view target = m_target;
    return target.substr(0, target.find('?'));
}

// Called with each piece of the target, of a header name or of a value before it is stored, so the
// stored head cannot grow past the limit however the bytes are split.
bool RelayRequestReader::countHead(std::size_t length)
{
    m_headBytes += length;
    if (m_headBytes <= headLimit)
        return true;
    refuse(400);
    return false;
}

// Returns -1 so that a callback can return the call directly and stop the parser. The swap gives
// the body's memory back, which clear() need not do.
int RelayRequestReader::refuse(int status)
{
    m_state = State::refused;
    m_refusal = status;
    m_wantsContinue = false;
    std::string().swap(m_body);
    return -1;
}

int RelayRequestReader::onURL(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayRequestReader *self = requestReaderOf(parser);
    if (!self->countHead(length))
        return -1;
    self->m_target.append(at, length);
    return 0;
}

int RelayRequestReader::onHeaderField(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayRequestReader *self = requestReaderOf(parser);
    if (!self->countHead(length))
        return -1;
    // A name can arrive in several pieces when it is split between two reads. A new entry starts
    // only at the first header or after a value; otherwise the piece continues the current name,
    // as "Ho" and "st" make "Host".
    if (self->m_headers.empty() || self->m_inValue)
        self->m_headers.emplace_back();
    self->m_inValue = false;
    self->m_headers.back().name.append(at, length);
    return 0;
}

int RelayRequestReader::onHeaderValue(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayRequestReader *self = requestReaderOf(parser);
    if (!self->countHead(length))
        return -1;
    if (self->m_headers.empty())
        self->m_headers.emplace_back();
    self->m_inValue = true;
    self->m_headers.back().value.append(at, length);
    return 0;
}

int RelayRequestReader::judgeHead() const
{
    if (RelayHeaders::count(m_headers, "host") != 1)
        return 400;
    // The count of exactly one above is what makes this dereference valid.
    const std::string &host = *RelayHeaders::find(m_headers, "host");
    if (!lowerEquals(host, m_hostIPv4) && !lowerEquals(host, m_hostLocalhost))
        return 400;
    // A target such as "//other/x" can be read as a host followed by a path, and some URL parsers
    // take a backslash for a slash, so both are turned away.
    if (!m_target.starts_with('/') || m_target.starts_with("//") || m_target.find('\\') != std::string::npos)
        return 400;
    if (m_method == "CONNECT" || RelayHeaders::find(m_headers, "upgrade"))
        return 400;
    for (const RelayHeader &header : m_headers)
        if (lowerEquals(header.name, "sec-fetch-site") && lowerEquals(header.value, "cross-site"))
            return 403;
    const int origins = RelayHeaders::count(m_headers, "origin");
    if (origins > 1 || (origins == 1 && !RelayHeaders::isLoopbackOrigin(*RelayHeaders::find(m_headers, "origin"))))
        return 403;
    return 0;
}

int RelayRequestReader::onHeadersComplete(llhttp_t *parser)
{
    RelayRequestReader *self = requestReaderOf(parser);
    self->m_method = llhttp_method_name(llhttp_method_t(parser->method));
    self->m_http10 = parser->http_major == 1 && parser->http_minor == 0;
    // Nothing of the body has been delivered yet, so a refused head costs no body memory.
    if (const int status = self->judgeHead())
        return self->refuse(status);
    self->m_state = State::body;
    // One allocation for an announced body (the pages are only taken as it arrives).
    if (parser->flags & F_CONTENT_LENGTH)
        self->m_body.reserve(std::size_t(std::min<std::uint64_t>(parser->content_length, bodyLimit)));
    for (const RelayHeader &header : self->m_headers)
        if (lowerEquals(header.name, "expect") && lowerEquals(header.value, "100-continue"))
            self->m_wantsContinue = true;
    return 0;
}

int RelayRequestReader::onBody(llhttp_t *parser, const char *at, std::size_t length)
{
    RelayRequestReader *self = requestReaderOf(parser);
    // Checked on every piece, since a chunked body announces no length. A body of exactly
    // bodyLimit bytes passes; one byte more is refused.
    if (self->m_body.size() + length > bodyLimit)
        return self->refuse(413);
    self->m_body.append(at, length);
    return 0;
}

int RelayRequestReader::onMessageComplete(llhttp_t *parser)
{
    RelayRequestReader *self = requestReaderOf(parser);
    self->m_state = State::complete;
    return HPE_PAUSED; // a second request on this connection is never read
}
