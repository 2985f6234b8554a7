#pragma once

#include "Files/GuardedDownload.h"
#include "Files/HopTransport.h"
#include "Platform/Clock.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

// The update engine's only way onto the network: HTTPS to public hosts only (each host
// resolved once, the connection made to the address that was checked, every redirect hop
// checked the same way), a byte cap taken from the announced length and again while the body
// streams, a time budget for the whole transfer, no cookies, cache or stored credentials.
// The program builds it only through the static functions, with the system resolver and the
// network; tests build it with their own resolver and a transport that reaches loopback
// servers, and the same checks. Main thread; must outlive the tasks of its operations.
class BoundedFetch
{
public:
    static constexpr qint64 jsonLimit = 4'194'304;
    static constexpr std::chrono::milliseconds jsonTime{20'000};
    static constexpr std::chrono::milliseconds downloadTime{120'000};

    BoundedFetch(DroppedFiles::Resolver resolver, DroppedFiles::HopTransport &transport, Async::Clock &clock);

    // The body, at most `limit` bytes. Throws SkillError with the engine's sentences, and
    // FilesError for time-outs, name resolution, connection and TLS failures.
    QCoro::Task<QByteArray> run(QString address, qint64 limit, std::chrono::milliseconds time, bool followRedirects,
                                std::optional<QByteArray> accept);

    // A small JSON document: 4 MiB, 20 s, no redirect. A body that is not JSON throws the
    // parser's error.
    QCoro::Task<nlohmann::json> fetchJSON(QString address);

    // A file: redirects to public HTTPS hosts followed, 120 s. Nothing is written unless the
    // whole body arrived within `limit` and is not empty; then it replaces `destination`.
    QCoro::Task<void> download(QString address, QString destination, qint64 limit);

    // True when the address must not be fetched: no host, a local name, an IPv6 literal or a
    // dotted IPv4 address in a private, loopback, shared or link-local range.
    static bool isLocal(const QUrl &url);

    // The same, with the system resolver and the network.
    static QCoro::Task<nlohmann::json> fetchJSONFromNetwork(QString address);
    static QCoro::Task<void> downloadFromNetwork(QString address, QString destination, qint64 limit);

private:
    DroppedFiles::Resolver m_resolver;
    DroppedFiles::HopTransport &m_transport; // Not owned.
    Async::Clock &m_clock;                   // Not owned.
};
