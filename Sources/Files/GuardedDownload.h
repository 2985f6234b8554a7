#pragma once

#include "Files/FilesError.h"
#include "Files/HopTransport.h"
#include "Platform/Clock.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>

namespace DroppedFiles {

// Name resolution: a host name (ASCII) to its numeric addresses in the resolver's order.
// Throws FilesError ("Could not resolve …").
using Resolver = std::function<QCoro::Task<QStringList>(QString host)>;

// A link whose host is local or private, or resolves to such an address.
class BlockedHost : public FilesError
{
public:
    using FilesError::FilesError;
};

// A dropped link fetched hop by hop, each hop checked before anything is sent to it. The
// program builds it only through DroppedFiles::download, with the system resolver and the
// network; tests build it with their own resolver and a transport that reaches loopback
// servers, and the same checks. Main thread; must outlive the tasks of its operations.
class GuardedDownload
{
public:
    static constexpr std::chrono::milliseconds timeLimit{30'000};
    static constexpr int maximumRedirects = 5;

    // A link that passed every check, and the one address it may be fetched from.
    struct CheckedLink
    {
        QUrl url;
        QString address;
    };

    GuardedDownload(Resolver resolver, HopTransport &transport, Async::Clock &clock);

    // Downloads into a drop folder; returns the file's URL. Throws FilesError.
    QCoro::Task<QUrl> run(QString text);

    // Checks one link (resolving its host once, within `timeLeft`); throws FilesError
    // (BlockedHost for a local or private host).
    static QCoro::Task<CheckedLink> check(QString link, Resolver resolver, Async::Clock &clock,
                                          std::chrono::milliseconds timeLeft);

    // getaddrinfo on a pool thread: every address as numeric text, zones cut off.
    static QCoro::Task<QStringList> systemResolve(QString host);

private:
    std::chrono::milliseconds timeLeft(const QDateTime &deadline) const;

    Resolver m_resolver;
    HopTransport &m_transport; // Not owned.
    Async::Clock &m_clock;     // Not owned.
};

} // namespace DroppedFiles
