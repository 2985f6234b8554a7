#pragma once

#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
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

// What a caller may add to a hop. A constructor, not aggregate initialisation, so it can be
// built inside a co_await expression.
struct HopOptions
{
    HopOptions() {}

    qint64 maximumSize = maximumDownloadSize; // body bytes; exactly this many are accepted
    QList<std::pair<QByteArray, QByteArray>> headers;
};

// The body was longer than the hop's maximum size (announced or streamed).
class HopTooLarge : public FilesError
{
public:
    using FilesError::FilesError;
};

// The server answered with a status outside 2xx that is not a redirect.
class HopStatusFailed : public FilesError
{
public:
    HopStatusFailed(QString message, int status) : FilesError(std::move(message)), m_status(status) {}
    int status() const noexcept { return m_status; }

private:
    int m_status;
};

// One GET of a download, sent to an address that was already checked. Main thread.
class HopTransport
{
public:
    virtual ~HopTransport();

    // Fetches `url` over a connection to the numeric `address` (and the link's port), naming
    // the link's host in the request and, for https, verifying the certificate against that
    // host. Follows no redirect. Stops after `timeLimit`. Throws FilesError (HopTooLarge and
    // HopStatusFailed for those two cases).
    virtual QCoro::Task<Hop> fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit,
                                   HopOptions options = HopOptions()) = 0;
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

    QCoro::Task<Hop> fetch(QUrl url, QString address, std::chrono::milliseconds timeLimit,
                           HopOptions options = HopOptions()) override;

private:
    Async::Clock &m_clock; // Not owned.
    TestRoute m_route;
};

} // namespace DroppedFiles
