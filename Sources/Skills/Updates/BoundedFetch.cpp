/*
 * Downloads over HTTPS under a size cap and a shared time budget, and hands the body back as
 * parsed JSON or writes it to a file. Both uses go through run, which takes one hop at a time: the
 * host is checked and resolved, the resulting address goes to the transport, and a redirect sends
 * the loop round again. Blocked hosts, oversized bodies and HTTP failures become SkillError there,
 * while other exceptions pass through unchanged.
 */
#include "Skills/Updates/BoundedFetch.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/FileStore.h"
#include "Skills/SkillError.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

namespace {

SkillError invalidSource()
{
    return SkillError(L10n::t("Invalid update source.", L10n::locale()));
}

SkillError refusedRedirect()
{
    return SkillError(L10n::t("The update source redirected somewhere Quibdeck does not download from.", L10n::locale()));
}

SkillError tooMuch()
{
    return SkillError(L10n::t("The update source sent more than Quibdeck accepts.", L10n::locale()));
}

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https");
}

} // namespace

BoundedFetch::BoundedFetch(DroppedFiles::Resolver resolver, DroppedFiles::HopTransport &transport, Async::Clock &clock)
    : m_resolver(std::move(resolver))
    , m_transport(transport)
    , m_clock(clock)
{
}

// Judges the text of the host without resolving it, so a public-looking name returns false here
// even if it leads to a private address; run leaves that case to GuardedDownload::check.
bool BoundedFetch::isLocal(const QUrl &url)
{
    QString host = url.host(QUrl::EncodeUnicode).toLower();
    if (host.isEmpty())
        return true;
    while (host.startsWith(u'['))
        host.remove(0, 1);
    while (host.endsWith(u']'))
        host.chop(1);
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
        host.endsWith(QLatin1String(".local")))
        return true;
    // A colon can only come from an IPv6 literal at this point, and those are refused whatever
    // their range.
    if (host.contains(u':'))
        return true;
    QList<int> numbers;
    for (const QString &part : host.split(u'.', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (ok)
            numbers += value;
    }
    // Parts that are not numbers were dropped above, so "1.2.3.4.example" also yields four
    // numbers; this test keeps such a name from being read as an IPv4 address.
    const bool dotted = std::all_of(host.begin(), host.end(), [](QChar c) { return c == u'.' || c.isDigit(); });
    if (numbers.size() != 4 || !dotted)
        return false;
    const int first = numbers.at(0), second = numbers.at(1);
    return first == 0 || first == 10 || first == 127 || (first == 100 && second >= 64 && second <= 127) ||
        (first == 169 && second == 254) || (first == 172 && second >= 16 && second <= 31) ||
        (first == 192 && second == 168);
}

QCoro::Task<QByteArray> BoundedFetch::run(QString address, qint64 limit, std::chrono::milliseconds time,
                                          bool followRedirects, std::optional<QByteArray> accept)
{
    const QUrl first(address, QUrl::StrictMode);
    if (!isHttps(first) || isLocal(first))
        throw invalidSource();

    DroppedFiles::HopOptions options;
    options.maximumSize = limit;
    options.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Quibdeck")}};
    if (accept)
        options.headers.append({QByteArrayLiteral("Accept"), *accept});

    // One deadline covers the whole transfer: with 120 s allowed and 45 s used by earlier hops,
    // the next step gets 75 s.
    const QDateTime deadline = m_clock.now().addMSecs(time.count());
    auto timeLeft = [this, &deadline] {
        // At least a moment for each step; the deadline still ends it.
        return std::chrono::milliseconds(std::max<qint64>(100, m_clock.now().msecsTo(deadline)));
    };

    QString current = address;
    int redirects = 0;
    for (;;) {
        DroppedFiles::GuardedDownload::CheckedLink link;
        try {
            link = co_await DroppedFiles::GuardedDownload::check(current, m_resolver, m_clock, timeLeft());
        } catch (const DroppedFiles::BlockedHost &) {
            // Before the first redirect the blocked host is the caller's own address; afterwards
            // it is one the server chose, hence the different sentence.
            if (redirects == 0)
                throw invalidSource();
            throw refusedRedirect();
        }
        DroppedFiles::Hop hop;
        try {
            // The transport gets the address that check returned, so a second lookup cannot lead
            // the connection to a different machine.
            hop = co_await m_transport.fetch(link.url, link.address, timeLeft(), options);
        } catch (const DroppedFiles::HopTooLarge &) {
            throw tooMuch();
        } catch (const DroppedFiles::HopStatusFailed &failed) {
            throw SkillError(L10n::t("Update source returned HTTP %1. Retry later.", L10n::locale(), {failed.status()}));
        }
        if (!hop.redirect)
            co_return hop.data;
        if (!followRedirects || !isHttps(*hop.redirect) || isLocal(*hop.redirect))
            throw refusedRedirect();
        // Tested before counting, so exactly maximumRedirects hops are followed and the next
        // redirect throws.
        if (redirects == DroppedFiles::GuardedDownload::maximumRedirects)
            throw FilesError(L10n::t("Too many redirects", L10n::locale()));
        ++redirects;
        current = hop.redirect->toString(QUrl::FullyEncoded);
    }
}

QCoro::Task<nlohmann::json> BoundedFetch::fetchJSON(QString address)
{
    const QByteArray body = co_await run(std::move(address), jsonLimit, jsonTime, false, QByteArray("application/json"));
    co_return nlohmann::json::parse(body.constBegin(), body.constEnd());
}

QCoro::Task<void> BoundedFetch::download(QString address, QString destination, qint64 limit)
{
    QByteArray body = co_await run(std::move(address), limit, downloadTime, true, std::nullopt);
    if (body.isEmpty())
        throw SkillError(L10n::t("The download was empty. Retry later.", L10n::locale()));
    // The body is moved into the closure to avoid copying a large download; the file write blocks,
    // so it runs in the background.
    auto write = [body = std::move(body), destination] { FileStore::writeAtomically(body, destination); };
    co_await Async::runInBackground(std::move(write));
}

QCoro::Task<nlohmann::json> BoundedFetch::fetchJSONFromNetwork(QString address)
{
    // The transport and fetch live in this coroutine's frame, and fetch refers to the transport.
    // Awaiting the inner task here, instead of returning it, keeps both alive until it ends.
    DroppedFiles::NetworkHopTransport transport(Async::Clock::system());
    BoundedFetch fetch(&DroppedFiles::GuardedDownload::systemResolve, transport, Async::Clock::system());
    co_return co_await fetch.fetchJSON(std::move(address));
}

QCoro::Task<void> BoundedFetch::downloadFromNetwork(QString address, QString destination, qint64 limit)
{
    DroppedFiles::NetworkHopTransport transport(Async::Clock::system());
    BoundedFetch fetch(&DroppedFiles::GuardedDownload::systemResolve, transport, Async::Clock::system());
    co_await fetch.download(std::move(address), std::move(destination), limit);
}
