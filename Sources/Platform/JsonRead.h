#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>

// Reading the members of decoded JSON (nlohmann::json or nlohmann::ordered_json) by one set of
// rules, so that every answer and file treats null, a missing key and a wrong type alike:
//
// - A missing key and JSON null are absent; so is every member of a value that is no object.
// - A number is any JSON number that is finite as a double. An integer is a JSON integer
//   within 64 signed bits; a whole number is an integer or a JSON number with no fraction part
//   within 64 signed bits ("3.0"). A boolean is only true or false, never a number.
// - The plain readers give absent for a value of another type. Where a wrong type fails the
//   whole answer, the strict readers throw JsonRead::WrongType for it (absent stays absent),
//   and the required readers throw JsonRead::Missing for absent as well.
//
// The as… forms apply the same type rules to a value itself.
namespace JsonRead {

class WrongType : public std::invalid_argument
{
public:
    explicit WrongType(const std::string &what) : std::invalid_argument(what) {}
};

class Missing : public std::invalid_argument
{
public:
    explicit Missing(const std::string &what) : std::invalid_argument(what) {}
};

// The member, or null when it is absent (missing, JSON null, or `object` is no object).
template <typename Json>
const Json *member(const Json &object, const char *key);

template <typename Json>
std::optional<QString> asText(const Json &value);
template <typename Json>
std::optional<double> asNumber(const Json &value);
template <typename Json>
std::optional<qint64> asInteger(const Json &value);
template <typename Json>
std::optional<qint64> asWholeNumber(const Json &value);
template <typename Json>
std::optional<bool> asBoolean(const Json &value);

template <typename Json>
std::optional<QString> text(const Json &object, const char *key);
template <typename Json>
std::optional<double> number(const Json &object, const char *key);
template <typename Json>
std::optional<qint64> integer(const Json &object, const char *key);
template <typename Json>
std::optional<qint64> wholeNumber(const Json &object, const char *key);
template <typename Json>
std::optional<bool> boolean(const Json &object, const char *key);
// The member when it is an object, or an array.
template <typename Json>
const Json *object(const Json &object, const char *key);
template <typename Json>
const Json *array(const Json &object, const char *key);

template <typename Json>
std::optional<QString> strictText(const Json &object, const char *key);
template <typename Json>
std::optional<double> strictNumber(const Json &object, const char *key);
template <typename Json>
std::optional<qint64> strictInteger(const Json &object, const char *key);
template <typename Json>
std::optional<qint64> strictWholeNumber(const Json &object, const char *key);
template <typename Json>
std::optional<bool> strictBoolean(const Json &object, const char *key);

template <typename Json>
QString requiredText(const Json &object, const char *key);
template <typename Json>
double requiredNumber(const Json &object, const char *key);
template <typename Json>
qint64 requiredWholeNumber(const Json &object, const char *key);

}
