/*
 * Hands the session a callback that decides by the URL's host alone, through isTrustedHost; the
 * list of TLS errors passed to it is ignored.
 */
#include "Providers/LocalhostTrust.h"

#include <QUrl>

namespace LocalhostTrust {

bool isTrustedHost(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

Async::HttpSession::TlsErrorPolicy policy()
{
    return [](const QList<QSslError> &, const QUrl &url) { return isTrustedHost(url.host()); };
}

void apply(Async::HttpSession &session)
{
    session.setTlsErrorPolicy(policy());
}
}
