/*
 * Writes Qt strings, string lists, byte arrays and Keychain status values to a stream for test
 * output.
 */
#pragma once

#include "Platform/Keychain.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>

// Readable failure messages for Qt values in GoogleTest.
inline void PrintTo(const QString &value, std::ostream *out) { *out << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QStringList &value, std::ostream *out) { *out << '[' << value.join(", ").toStdString() << ']'; }
inline void PrintTo(const QByteArray &value, std::ostream *out) { *out << '"' << value.toStdString() << '"'; }

namespace Keychain {
// GoogleTest finds PrintTo through the argument's namespace, so this overload must sit beside
// Status.
inline void PrintTo(Status status, std::ostream *out) { *out << statusName(status).toStdString(); }
}
