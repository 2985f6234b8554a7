/*
 * Filters, searches and writes out header lists for the relay, and tests whether an Origin value
 * names this computer. Names are matched through one ASCII comparison, so hop-by-hop filtering,
 * counting, lookup and removal agree on which names are the same. Nothing is kept between calls:
 * relayHeaders builds a new list, while remove and appendTo change the object they are given.
 */
#include "Sessions/OllamaRelay/RelayHeaders.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>

namespace RelayHeaders {

namespace {
// Maps only A to Z, so the result does not depend on the locale and the bytes of UTF-8 text pass
// through unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// The result still points into the caller's text, so it must not outlive it. Text of nothing but
// blanks gives an empty view.
std::string_view trimmedSpacesAndTabs(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

constexpr std::array<std::string_view, 8> hopByHop = {"connection", "keep-alive", "proxy-authenticate", "proxy-authorization",
                                                     "te",         "trailer",    "transfer-encoding",  "upgrade"};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// Takes two passes, because a "connection" header may come after the headers it names. A value of
// "close, X-Trace" adds "close" and "x-trace" to the names dropped in the second pass.
RelayHeaderList relayHeaders(const RelayHeaderList &headers)
{
    std::vector<std::string> named; // the hop-by-hop names a "connection" header lists
    for (const RelayHeader &header : headers) {
        if (!equalsIgnoringCase(header.name, "connection"))
            continue;
        std::string_view rest = header.value;
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = trimmedSpacesAndTabs(rest.substr(0, comma));
            if (!piece.empty())
                named.push_back(lowered(piece));
            // The last piece has no comma. Without the npos case, npos + 1 would wrap to 0 and the
            // loop would never end.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    RelayHeaderList kept;
    kept.reserve(headers.size());
    for (const RelayHeader &header : headers) {
        const auto matches = [&](std::string_view name) { return equalsIgnoringCase(header.name, name); };
        if (std::any_of(hopByHop.begin(), hopByHop.end(), matches) || std::any_of(named.begin(), named.end(), matches))
            continue;
        kept.push_back(header);
    }
    return kept;
}

int count(const RelayHeaderList &headers, std::string_view name)
{
    return int(std::count_if(headers.begin(), headers.end(),
                             [&](const RelayHeader &h) { return equalsIgnoringCase(h.name, name); }));
}

// The pointer leads into the list itself, so it holds only until the list is changed or destroyed.
const std::string *find(const RelayHeaderList &headers, std::string_view name)
{
    for (const RelayHeader &header : headers)
        if (equalsIgnoringCase(header.name, name))
            return &header.value;
    return nullptr;
}

void remove(RelayHeaderList &headers, std::string_view name)
{
    std::erase_if(headers, [&](const RelayHeader &h) { return equalsIgnoringCase(h.name, name); });
}

bool isLoopbackOrigin(std::string_view origin)
{
    const std::string_view text = trimmedSpacesAndTabs(origin);
    if (text.empty() || equalsIgnoringCase(text, "null"))
        return false;
    const QUrl url(QString::fromUtf8(text.data(), qsizetype(text.size())), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    if (!url.userName().isNull() || !url.password().isNull() || url.hasQuery() || url.hasFragment())
        return false;
    const QString path = url.path();
    if (!path.isEmpty() && path != QLatin1String("/"))
        return false;
    const QString host = url.host().toLower();
    if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost") && host != QLatin1String("::1")
        && host != QLatin1String("[::1]"))
        return false;
    if (url.port() != -1)
        return url.port() >= 1 && url.port() <= 65535;
    return !text.ends_with(':') && !text.ends_with(":/"); // an empty port
}

void appendTo(std::string &out, const RelayHeaderList &headers)
{
    for (const RelayHeader &header : headers) {
        out += header.name;
        out += ": ";
        out += header.value;
        out += "\r\n";
    }
}

}
