/*
 * Downloads a link typed or dropped by the user while refusing hosts on private addresses. run()
 * loops over hops: check() validates the link and settles on one address, the transport fetches
 * from that address, and a redirect sends the new link through check() again. The body of the last
 * hop is saved to a new folder in the background and its URL returned. One deadline, taken at the
 * start, spans the hops. assertPublic() uses check() alone, for callers that need only the
 * verdict.
 */
#include "Files/GuardedDownload.h"

#include "Files/DropFolder.h"
#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/Deadline.h"
#include "Platform/SharedTask.h"

#include <QRegularExpression>

#include <netdb.h>
#include <sys/socket.h>

namespace DroppedFiles {

namespace {

// Blocking; on a pool thread.
QStringList lookup(const QString &host)
{
    // AF_UNSPEC asks for IPv4 and IPv6 addresses alike, so check() judges both kinds. SOCK_STREAM
    // avoids a repeated entry for each socket type.
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const QByteArray name = host.toLatin1();
    if (host.isEmpty() || ::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        throw FilesError(L10n::t("Could not resolve %1", L10n::locale(), {host}));
    QStringList addresses;
    for (const addrinfo *entry = found; entry; entry = entry->ai_next) {
        char text[1025] = {};
        if (::getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        // Drops the zone of a link-local address: "fe80::1%eth0" becomes "fe80::1".
        addresses += QString::fromLatin1(text).section(u'%', 0, 0);
    }
    ::freeaddrinfo(found);
    return addresses;
}

// Keeps the resolver, and whatever it holds, alive for as long as its lookup runs, which may
// be longer than the check that gave up waiting.
QCoro::Task<QStringList> resolveWith(Resolver resolver, QString host)
{
    co_return co_await resolver(host);
}

} // namespace

GuardedDownload::GuardedDownload(Resolver resolver, HopTransport &transport, Async::Clock &clock)
    : m_resolver(std::move(resolver))
    , m_transport(transport)
    , m_clock(clock)
{
}

std::chrono::milliseconds GuardedDownload::timeLeft(const QDateTime &deadline) const
{
    // At least a moment, as each hop gets one; the deadline still ends it.
    return std::chrono::milliseconds(std::max<qint64>(100, m_clock.now().msecsTo(deadline)));
}

QCoro::Task<QUrl> GuardedDownload::run(QString text)
{
    static const QRegularExpression httpLink(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption);
    if (!httpLink.match(text).hasMatch())
        throw FilesError(L10n::t("Only http(s) URLs are supported", L10n::locale()));

    const QDateTime deadline = m_clock.now().addMSecs(timeLimit.count());
    QString current = text;
    int redirects = 0;
    for (;;) {
        // Runs for redirect targets too, so a public link cannot lead on to a private host.
        const CheckedLink link = co_await check(current, m_resolver, m_clock, timeLeft(deadline));
        // The checked address goes along with the URL, so the transport has no need to look the
        // name up again, which could give a different answer.
        const Hop hop = co_await m_transport.fetch(link.url, link.address, timeLeft(deadline));
        if (!hop.redirect) {
            if (hop.data.isEmpty())
                throw FilesError(L10n::t("Empty download", L10n::locale()));
            // Named after the link of the last hop, not the one the user gave.
            const QString name = filename(current, hop.contentType);
            auto work = [name, data = hop.data] { return DropFolder::saveInNewFolder(name, data); };
            co_return co_await Async::runInBackground(std::move(work));
        }
        current = hop.redirect->toString(QUrl::FullyEncoded);
        // Compared before counting: if the maximum were 3, three redirects would be followed and
        // the fourth would throw.
        if (redirects == maximumRedirects)
            throw FilesError(L10n::t("Too many redirects", L10n::locale()));
        ++redirects;
    }
}

QCoro::Task<GuardedDownload::CheckedLink> GuardedDownload::check(QString link, Resolver resolver, Async::Clock &clock,
                                                                std::chrono::milliseconds timeLeft)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        throw FilesError(L10n::t("Invalid URL", L10n::locale()));
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw FilesError(L10n::t("Only http(s) URLs are supported", L10n::locale()));

    // EncodeUnicode yields the ASCII form of an international name, so the Latin-1 conversion in
    // lookup() loses nothing.
    QString host = url.host(QUrl::EncodeUnicode).toLower();
    while (host.startsWith(u'['))
        host.remove(0, 1);
    while (host.endsWith(u']'))
        host.chop(1);
    // "localhost." names the same host as "localhost", so the final dot goes before the names are
    // compared.
    if (host.endsWith(u'.'))
        host.chop(1);
    if (host.isEmpty() || host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
        host.endsWith(QLatin1String(".local")))
        throw BlockedHost(L10n::t("Blocked host", L10n::locale()));

    // A literal address needs no lookup: it is judged as it stands and becomes the address to
    // connect to.
    if (const std::optional<QString> literal = ipLiteral(host)) {
        if (isPrivateAddress(*literal))
            throw BlockedHost(L10n::t("Blocked host", L10n::locale()));
        CheckedLink checked{url, *literal};
        co_return checked;
    }

    // Resolved once: the address checked here is the one connected to.
    const Async::SharedTask<QStringList> lookingUp = Async::share(resolveWith(std::move(resolver), host));
    const std::optional<QStringList> addresses = co_await Async::withDeadline(lookingUp, timeLeft, clock);
    if (!addresses)
        throw FilesError(L10n::t("Download timed out", L10n::locale()));
    // With no address there is nothing to judge, and first() below needs at least one.
    if (addresses->isEmpty())
        throw BlockedHost(L10n::t("Blocked host", L10n::locale()));
    // A single private address refuses the host, even when the first one, the only one used, is
    // public.
    for (const QString &address : *addresses)
        if (isPrivateAddress(address))
            throw BlockedHost(L10n::t("Blocked host", L10n::locale()));
    CheckedLink checked{url, addresses->first()};
    co_return checked;
}

QCoro::Task<QStringList> GuardedDownload::systemResolve(QString host)
{
    // getaddrinfo blocks until the resolver answers, so it is kept off the calling thread.
    auto work = [host] { return lookup(host); };
    co_return co_await Async::runInBackground(std::move(work));
}

QCoro::Task<QUrl> download(QString text)
{
    // GuardedDownload takes the transport by reference; both live in this coroutine's frame until
    // run() has finished.
    NetworkHopTransport transport(Async::Clock::system());
    GuardedDownload guarded(&GuardedDownload::systemResolve, transport, Async::Clock::system());
    co_return co_await guarded.run(std::move(text));
}

QCoro::Task<void> assertPublic(QString link)
{
    // The checked link is dropped: returning normally is the approval, and a refusal arrives as an
    // exception.
    co_await GuardedDownload::check(std::move(link), &GuardedDownload::systemResolve, Async::Clock::system(),
                                    GuardedDownload::timeLimit);
}

} // namespace DroppedFiles
