/*
 * Accepts an http or https address only when its host is "localhost" or a literal loopback
 * address, and returns it without query and fragment.
 */
#include "Providers/WebSession/Site/WebSessionSite.h"

#include <QHostAddress>

std::optional<QUrl> WebSessionSite::loopbackOrigin(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    const QHostAddress address(host);
    const bool loopback = host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
    if (!loopback || !url.userInfo().isEmpty())
        return std::nullopt;
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
}
