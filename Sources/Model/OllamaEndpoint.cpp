#include "Model/OllamaEndpoint.h"

#include "Model/OllamaError.h"

#include <array>
#include <optional>

namespace {

// Compared in lower case.
constexpr std::array acceptedHosts = {u"localhost", u"127.0.0.1", u"::1", u"[::1]"};

// The views point into the text given to split, so that text must outlive them.
struct Components
{
    std::optional<QStringView> scheme;
    std::optional<QStringView> authority;
    QStringView path;
    bool hasQuery = false;
    bool hasFragment = false;
};

// The generic URI split: scheme ":" ["//" authority] path ["?" query] ["#" fragment].
// A component counts as present as soon as its delimiter is there, even when it is empty.
Components split(QStringView text)
{
    Components parts;
    qsizetype at = 0;
    // A colon ends a scheme only before the first "/", "?" or "#" and after at least one
    // character. "localhost:11434" therefore has the scheme "localhost", which parse refuses.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'/' || c == u'?' || c == u'#')
            break;
        if (c == u':') {
            if (i > 0) {
                parts.scheme = text.first(i);
                at = i + 1;
            }
            break;
        }
    }
    QStringView rest = text.sliced(at);
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#')
            ++end;
        parts.authority = rest.first(end);
        rest = rest.sliced(end);
    }
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u'?' && rest[end] != u'#')
        ++end;
    parts.path = rest.first(end);
    rest = rest.sliced(end);
    if (rest.startsWith(u'?')) {
        parts.hasQuery = true;
        const qsizetype hash = rest.indexOf(u'#');
        // Skips to the "#"; without one the rest is empty and no fragment is found.
        rest = hash < 0 ? QStringView() : rest.sliced(hash);
    }
    parts.hasFragment = rest.startsWith(u'#');
    return parts;
}

[[noreturn]] void refuse() { throw OllamaError::invalidEndpoint(); }

// Digits only; absent for an empty port (RFC 3986 lets "host:" stand for no port).
std::optional<int> portNumber(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            refuse();
        value = value * 10 + (c.unicode() - u'0');
        // Checking after each digit keeps value at 655,359 or less, so a long run of digits cannot
        // overflow it. Leading zeros pass: "0080" is 80, while "0" is refused below.
        if (value > 65535)
            refuse();
    }
    if (value < 1)
        refuse();
    return int(value);
}

}

namespace OllamaEndpoint {

QUrl parse(const QString &text)
{
    const Components parts = split(QStringView(text).trimmed());

    if (!parts.scheme || parts.scheme->compare(u"http", Qt::CaseInsensitive) != 0)
        refuse();
    if (!parts.authority || parts.hasQuery || parts.hasFragment)
        refuse();
    if (!parts.path.isEmpty() && parts.path != u"/")
        refuse();

    const QStringView authority = *parts.authority;
    if (authority.contains(u'@')) // user or password, even an empty one
        refuse();

    QStringView host;
    QStringView portText;
    // A bracketed IPv6 host contains colons itself, so the port is looked for only after the "]".
    // The brackets stay on host for the comparison.
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0)
            refuse();
        host = authority.first(close + 1);
        const QStringView after = authority.sliced(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(u':'))
                refuse();
            portText = after.sliced(1);
        }
    } else {
        const qsizetype colon = authority.indexOf(u':');
        host = colon < 0 ? authority : authority.first(colon);
        if (colon >= 0)
            portText = authority.sliced(colon + 1);
    }

    // The whole host must match, so "localhost." with a trailing dot is refused.
    const QString lowerHost = host.toString().toLower();
    bool accepted = false;
    for (const auto candidate : acceptedHosts)
        accepted = accepted || lowerHost == QStringView(candidate);
    if (!accepted)
        refuse();

    const std::optional<int> port = portNumber(portText);

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Both spellings of the IPv4 host give equal URLs this way. QUrl takes an IPv6 host without
    // brackets and writes them itself, hence the cut from "[::1]" to "::1".
    if (lowerHost == u"localhost")
        url.setHost(QStringLiteral("127.0.0.1"));
    else if (lowerHost.startsWith(u'['))
        url.setHost(lowerHost.mid(1, lowerHost.size() - 2));
    else
        url.setHost(lowerHost);
    if (port)
        url.setPort(*port);
    if (!url.isValid() || url.host().isEmpty())
        refuse();
    return url;
}

}
