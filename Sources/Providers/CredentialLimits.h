#pragma once

#include <QtGlobal>

// Bounds on what another tool keeps as its login, far above any real one. What exceeds them
// is refused as unreadable before it is held or sent: a 50 MB "token" is not a login.
namespace CredentialLimits {

// A file or database value that holds a login: a few kilobytes of JSON.
inline constexpr qint64 fileBytes = 1024 * 1024;
// One access token, key or cookie: a few hundred bytes, a JWT with many claims a few kilobytes.
inline constexpr qint64 tokenBytes = 64 * 1024;

}
