/*
 * Reads the server port out of LM Studio's settings file and turns it into a loopback address, and
 * rewrites an HTTP address as a WebSocket one. Every failure on the way to the port gives an
 * absent result, not an exception.
 */
#include "Model/LMStudioEndpoint.h"

#include "Platform/ForeignFile.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

// LM Studio writes the port as a JSON integer; a whole number written with a fraction
// still names a port, a boolean or a text does not.
std::optional<int> port(const nlohmann::json &value)
{
    double number = 0;
    // The unsigned test comes first because is_number_integer() is true for unsigned values too.
    // Clamping lands just outside the valid range, so the check below still refuses the value:
    // 70000 becomes 65536, -5 becomes -1.
    if (value.is_number_unsigned())
        number = double(std::min<std::uint64_t>(value.get<std::uint64_t>(), 65536));
    else if (value.is_number_integer())
        number = double(std::clamp<std::int64_t>(value.get<std::int64_t>(), -1, 65536));
    else if (value.is_number_float())
        number = value.get<double>();
    else
        return std::nullopt;
    // 1234.0 passes as 1234; 1234.5 and 0 do not.
    if (!(number >= 1 && number <= 65535) || number != std::trunc(number))
        return std::nullopt;
    return int(number);
}

}

namespace LMStudioEndpoint {

std::optional<QString> configuredAddress(const QString &home)
{
    const ForeignFile::Contents contents =
        ForeignFile::read(QDir(home).filePath(QStringLiteral(".lmstudio/.internal/http-server-config.json")), fileLimit);
    if (!contents)
        return std::nullopt;
    const QByteArray &bytes = contents.bytes;
    // With exceptions turned off by the last argument, malformed text comes back as a discarded
    // value.
    const nlohmann::json root = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    const auto member = root.find("port");
    if (member == root.end())
        return std::nullopt;
    const std::optional<int> number = port(*member);
    if (!number)
        return std::nullopt;
    return QStringLiteral("http://127.0.0.1:") + QString::number(*number);
}

QUrl websocketURL(const QUrl &endpoint, const QString &rpcNamespace)
{
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(endpoint.host().isEmpty() ? QStringLiteral("127.0.0.1") : endpoint.host());
    url.setPort(endpoint.port(80));
    // A URL with a host needs a path that begins with a slash.
    url.setPath(QLatin1Char('/') + rpcNamespace);
    return url;
}

}
