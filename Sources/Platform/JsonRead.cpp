/*
 * Looks up members of a JSON object and converts them to Qt and C++ values under fixed type rules.
 * Control runs through layers: member finds a value that is present and not null, an as… function
 * checks its type and converts it, and the plain readers join the two. The strict readers pass the
 * same conversion to one helper that turns a type mismatch into an exception, and the required
 * readers add a second exception for absence. The templates are defined here and instantiated at
 * the end for two JSON types.
 */
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace JsonRead {

namespace {
// 2^63 is exact as a double, while the largest qint64, 2^63 - 1, is not and would round up to it;
// hence the exclusive upper bound in asWholeNumber.
constexpr double twoToThe63 = 9223372036854775808.0;

// Shared core of the strict readers. Looking the member up before converting it tells absence from
// a wrong type: with strictNumber, {"n": null} gives no value while {"n": "x"} throws "n is not a
// number". `kind` brings its own article because it completes that message.
template <typename Json, typename T>
std::optional<T> strict(const Json &object, const char *key, std::optional<T> (*as)(const Json &), const char *kind)
{
    const Json *value = member(object, key);
    if (!value)
        return std::nullopt;
    std::optional<T> read = as(*value);
    if (!read)
        throw WrongType(std::string(key) + " is not " + kind);
    return read;
}

// Expects the result of a strict reader, so a wrong type has already thrown WrongType before
// absence is judged here.
template <typename T>
T required(std::optional<T> read, const char *key)
{
    if (!read)
        throw Missing(std::string("missing ") + key);
    return *read;
}
}

// Returns a pointer into `object`, not a copy, so it must not be used after that object is changed
// or destroyed.
template <typename Json>
const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

template <typename Json>
std::optional<QString> asText(const Json &value)
{
    if (!value.is_string())
        return std::nullopt;
    // get_ref reads the stored string in place, without a copy; fromStdString decodes it as UTF-8.
    return QString::fromStdString(value.template get_ref<const std::string &>());
}

template <typename Json>
std::optional<double> asNumber(const Json &value)
{
    if (!value.is_number())
        return std::nullopt;
    // JSON integers are accepted too; beyond 2^53 the conversion to double can lose their last
    // digits.
    const double number = value.template get<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

template <typename Json>
std::optional<qint64> asInteger(const Json &value)
{
    // The unsigned case must come first: is_number_integer is also true for unsigned values, and
    // those above the qint64 range would pass there unchecked. 9223372036854775807 is returned,
    // 9223372036854775808 is absent.
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (value.is_number_integer())
        return value.template get<std::int64_t>();
    return std::nullopt;
}

template <typename Json>
std::optional<qint64> asWholeNumber(const Json &value)
{
    // Integers skip the double path, which cannot hold every value beyond 2^53 exactly.
    if (!value.is_number_float())
        return asInteger(value);
    const double number = value.template get<double>();
    // 3.0 gives 3, while 3.5 differs from its truncation. NaN is unequal to itself and fails the
    // first test; an infinity fails the range test. Both tests must precede the cast, which is
    // undefined for a double outside the qint64 range.
    if (std::trunc(number) != number || !(number >= -twoToThe63 && number < twoToThe63))
        return std::nullopt;
    return qint64(number);
}

template <typename Json>
std::optional<bool> asBoolean(const Json &value)
{
    if (!value.is_boolean())
        return std::nullopt;
    return value.template get<bool>();
}

// A missing key and a value of another type look the same to the caller; strictText tells them
// apart.
template <typename Json>
std::optional<QString> text(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value ? asText(*value) : std::nullopt;
}

template <typename Json>
std::optional<double> number(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value ? asNumber(*value) : std::nullopt;
}

template <typename Json>
std::optional<qint64> integer(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value ? asInteger(*value) : std::nullopt;
}

template <typename Json>
std::optional<qint64> wholeNumber(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value ? asWholeNumber(*value) : std::nullopt;
}

template <typename Json>
std::optional<bool> boolean(const Json &object, const char *key)
{
    const Json *value = member(object, key);
    return value ? asBoolean(*value) : std::nullopt;
}

template <typename Json>
const Json *object(const Json &container, const char *key)
{
    const Json *value = member(container, key);
    return value && value->is_object() ? value : nullptr;
}

template <typename Json>
const Json *array(const Json &container, const char *key)
{
    const Json *value = member(container, key);
    return value && value->is_array() ? value : nullptr;
}

template <typename Json>
std::optional<QString> strictText(const Json &object, const char *key)
{
    return strict<Json, QString>(object, key, &asText<Json>, "a text");
}

template <typename Json>
std::optional<double> strictNumber(const Json &object, const char *key)
{
    return strict<Json, double>(object, key, &asNumber<Json>, "a number");
}

template <typename Json>
std::optional<qint64> strictInteger(const Json &object, const char *key)
{
    return strict<Json, qint64>(object, key, &asInteger<Json>, "an integer");
}

template <typename Json>
std::optional<qint64> strictWholeNumber(const Json &object, const char *key)
{
    return strict<Json, qint64>(object, key, &asWholeNumber<Json>, "a whole number");
}

template <typename Json>
std::optional<bool> strictBoolean(const Json &object, const char *key)
{
    return strict<Json, bool>(object, key, &asBoolean<Json>, "a boolean");
}

template <typename Json>
QString requiredText(const Json &object, const char *key)
{
    return required(strictText(object, key), key);
}

template <typename Json>
double requiredNumber(const Json &object, const char *key)
{
    return required(strictNumber(object, key), key);
}

template <typename Json>
qint64 requiredWholeNumber(const Json &object, const char *key)
{
    return required(strictWholeNumber(object, key), key);
}

// Other source files see only the declarations of these templates, so they can link only to what
// is instantiated here. A new reader needs a line in this macro, and a new JSON type needs a use
// of it below.
#define JSON_READ_INSTANTIATE(Json)                                                                                    \
    template const Json *member(const Json &, const char *);                                                          \
    template std::optional<QString> asText(const Json &);                                                             \
    template std::optional<double> asNumber(const Json &);                                                            \
    template std::optional<qint64> asInteger(const Json &);                                                           \
    template std::optional<qint64> asWholeNumber(const Json &);                                                       \
    template std::optional<bool> asBoolean(const Json &);                                                             \
    template std::optional<QString> text(const Json &, const char *);                                                 \
    template std::optional<double> number(const Json &, const char *);                                                \
    template std::optional<qint64> integer(const Json &, const char *);                                               \
    template std::optional<qint64> wholeNumber(const Json &, const char *);                                           \
    template std::optional<bool> boolean(const Json &, const char *);                                                 \
    template const Json *object(const Json &, const char *);                                                          \
    template const Json *array(const Json &, const char *);                                                           \
    template std::optional<QString> strictText(const Json &, const char *);                                           \
    template std::optional<double> strictNumber(const Json &, const char *);                                          \
    template std::optional<qint64> strictInteger(const Json &, const char *);                                         \
    template std::optional<qint64> strictWholeNumber(const Json &, const char *);                                     \
    template std::optional<bool> strictBoolean(const Json &, const char *);                                           \
    template QString requiredText(const Json &, const char *);                                                        \
    template double requiredNumber(const Json &, const char *);                                                       \
    template qint64 requiredWholeNumber(const Json &, const char *);

JSON_READ_INSTANTIATE(nlohmann::json)
JSON_READ_INSTANTIATE(nlohmann::ordered_json)

}
