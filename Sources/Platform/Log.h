#pragma once

#include <QLoggingCategory>
#include <QString>

// The application's loggers: one subsystem identifier, three categories, so messages can be
// filtered with QT_LOGGING_RULES="com.quibdeck.quibcrest.usage=true" and the like.
// Log lines of a provider begin with the provider id.
namespace Log {
const QLoggingCategory &usage();
const QLoggingCategory &sessions();
const QLoggingCategory &console();

inline constexpr const char *subsystem = "com.quibdeck.quibcrest";

// A value that must never appear in clear (a token, a key, a cookie, an account's e-mail).
// The log keeps only that something was there.
QString privateValue(const QString &value);
}
