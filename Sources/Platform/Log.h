#pragma once

#include <QByteArrayView>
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

// What a vendor's answer looked like, never what it said: its size, and for JSON its kind and
// the names of its top-level members ("812 bytes, JSON object: data, status"). A member name
// that does not look like a field name (an e-mail address, a token used as a key) is counted,
// not shown.
QString shapeOf(QByteArrayView answer);
}
