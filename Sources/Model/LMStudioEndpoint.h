#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where LM Studio's server listens: the address its own server settings name, and the
// WebSocket address of an RPC namespace. Stateless; callable from any thread.
namespace LMStudioEndpoint {

// Used when neither the preferences nor LM Studio's own settings name an address.
inline constexpr const char *defaultAddress = "http://127.0.0.1:1234";

// LM Studio's server settings are a few hundred bytes; nothing near this is one.
inline constexpr qint64 fileLimit = 1024 * 1024;

// "http://127.0.0.1:<port>" for the port of ".lmstudio/.internal/http-server-config.json"
// under home; absent when that file is missing, unreadable, not a regular file (a link there
// is not followed), larger than fileLimit, not a JSON object or names no port from 1 to
// 65535. Never blocks on what it finds there.
std::optional<QString> configuredAddress(const QString &home);

// ws://<host>:<port>/<namespace> for an HTTP address that passed OllamaEndpoint::parse;
// 127.0.0.1 and port 80 stand in for a missing host or port. The address's path is ignored.
QUrl websocketURL(const QUrl &endpoint, const QString &rpcNamespace);

}
