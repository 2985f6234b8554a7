#pragma once

#include "Platform/Locale.h"

#include <QDateTime>
#include <QString>

// The wording of how long ago something happened. Stateless; callable from any thread.
namespace ElapsedCopy {
// "just now", "12 min", "1 hr 30 min", "2 hr".
QString text(const QDateTime &since, const QDateTime &now, const Locale &locale);
// text() followed by " ago", except "just now", which stays as it is.
QString ago(const QDateTime &since, const QDateTime &now, const Locale &locale);
}
