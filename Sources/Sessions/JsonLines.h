#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// Reading the records other tools write: JSON objects, whole files or JSON Lines tails.
// Pure; any thread.
namespace JsonLines {

// The pieces between line feeds, empty ones dropped, oldest first. A carriage return stays
// part of its line.
QList<QByteArrayView> lines(QByteArrayView bytes);

// The bytes as a JSON object; absent for anything else (not JSON, invalid UTF-8, an array).
std::optional<nlohmann::json> object(QByteArrayView bytes);

// A number of milliseconds since 1970 as a date; absent for another JSON type and for a
// number outside the years a date can hold.
std::optional<QDateTime> millisecondsDate(const nlohmann::json &value);

}
