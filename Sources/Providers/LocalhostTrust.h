#pragma once

#include "Platform/HttpSession.h"

#include <QString>

// Lets a session accept a certificate that no authority signed, only from a server on this
// machine's loopback address (a local language server answering HTTPS with its own
// certificate). Every other host keeps the normal certificate checks.
namespace LocalhostTrust {
// Exactly "127.0.0.1", "localhost" or "::1"; other spellings of loopback are not trusted.
bool isTrustedHost(const QString &host);
Async::HttpSession::TlsErrorPolicy policy();
// Installs the policy on a session meant for loopback requests only.
void apply(Async::HttpSession &session);
}
