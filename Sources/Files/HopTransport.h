#pragma once

#include "Platform/Clock.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace DroppedFiles {

// The outcome of one request of a download: a redirect it was not allowed to follow, or a body.
struct Hop
{
    std::optional<QUrl> redirect; // absolute
    QByteArray data;
    std::optional<QString> contentType;
};

// One GET of a download, sent to an address that was already checked. Main thread.
class HopTransport
{
public:
    virtual ~HopTransport();

    // Fetches `url` over a connection to the numeric `address` (and the link's port), naming
    // the link's host in the request and, for https, verifying the certificate against that
    // host. Follows no redirect. Stops after `timeLimit`. Throws FilesError.
    virtual QCoro::Task<Hop> fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit) = 0;
};

// HTTP over a fresh connection per hop: no proxy, no cookies, no cache, no stored credentials,
// HTTP/1.1 so the Host header names the link's host. Refuses a status outside 2xx and a body
// over the cap, from its announced length before any of it is read and while it streams.
class NetworkHopTransport final : public HopTransport
{
public:
    struct Endpoint
    {
        QString host;
        int port = 0;
    };
    // For tests only, which cannot reach a public address: where a connection to a checked
    // address really goes, and certificate authorities trusted besides the system's. The
    // program uses neither.
    struct TestRoute
    {
        std::function<Endpoint(const QString &address, int port)> endpoint;
        QList<QSslCertificate> authorities;
    };

    explicit NetworkHopTransport(Async::Clock &clock);
    NetworkHopTransport(Async::Clock &clock, TestRoute route);

    QCoro::Task<Hop> fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit) override;

private:
    Async::Clock &m_clock; // Not owned.
    TestRoute m_route;
};

} // namespace DroppedFiles
