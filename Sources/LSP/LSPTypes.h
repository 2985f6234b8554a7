#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// The language-server client's values. Decoding decides how tolerant the client is of servers
// that announce shapes it does not use: required members must be there with the right type,
// optional ones may be absent or null, unknown members are ignored. Encoding leaves an absent
// optional out, never writes it as null. Any thread.
//
// A JSON integer here is one that fits 64 signed bits; any other number is a double.

// A value the JSON reader refused: unparsable text, a missing member or one of the wrong type.
class LSPDecodingError : public std::runtime_error
{
public:
    explicit LSPDecodingError(const std::string &what) : std::runtime_error(what) {}
};

// Any JSON value. Equality is structural: int 1 is not double 1.0, a NaN is not equal to
// itself, and objects compare without regard to member order.
class JSONValue
{
public:
    using Array = std::vector<JSONValue>;
    using Object = std::map<QString, JSONValue>;
    enum class Kind { null, boolean, integer, floating, string, array, object };

    JSONValue() = default;
    JSONValue(bool value) : m_value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    JSONValue(Integer value) : m_value(static_cast<qint64>(value))
    {
    }
    JSONValue(const char *text) : m_value(QString::fromUtf8(text)) {}
    JSONValue(QString text) : m_value(std::move(text)) {}
    JSONValue(Array items) : m_value(std::move(items)) {}
    JSONValue(Object members) : m_value(std::move(members)) {}
    // Doubles and null have no literal form: name them.
    JSONValue(double) = delete;
    JSONValue(float) = delete;
    static JSONValue null() { return {}; }
    static JSONValue floating(double value);

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::null; }
    std::optional<bool> boolean() const;
    std::optional<qint64> integer() const;
    std::optional<double> floatingValue() const;
    std::optional<QString> string() const;
    const Array *array() const { return std::get_if<Array>(&m_value); }
    const Object *object() const { return std::get_if<Object>(&m_value); }

    bool operator==(const JSONValue &other) const { return m_value == other.m_value; }
    size_t hash(size_t seed = 0) const;

    static JSONValue fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static JSONValue decode(QByteArrayView text);
    QByteArray encode() const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, Array, Object> m_value;
};

inline size_t qHash(const JSONValue &value, size_t seed = 0) { return value.hash(seed); }

struct LSPPosition
{
    qint64 line = 0;
    qint64 character = 0;

    bool operator==(const LSPPosition &) const = default;
    static LSPPosition fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static LSPPosition decode(QByteArrayView text);
    QByteArray encode() const;
};
size_t qHash(const LSPPosition &position, size_t seed = 0);

struct LSPRange
{
    LSPPosition start;
    LSPPosition end;

    bool operator==(const LSPRange &) const = default;
    static LSPRange fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static LSPRange decode(QByteArrayView text);
    QByteArray encode() const;
};
size_t qHash(const LSPRange &range, size_t seed = 0);

// Without a range, `text` is the whole new document.
struct LSPTextDocumentContentChangeEvent
{
    std::optional<LSPRange> range;
    QString text;

    bool operator==(const LSPTextDocumentContentChangeEvent &) const = default;
    static LSPTextDocumentContentChangeEvent fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static LSPTextDocumentContentChangeEvent decode(QByteArrayView text);
    QByteArray encode() const;
};

struct LSPCodeTag;
struct LSPRequestIDTag;

// A diagnostic code or a request identifier: a bare JSON integer or string, tried in that order.
// Integer 1 and text "1" are different values, so different request keys.
template <typename Tag>
class LSPIntOrString
{
public:
    LSPIntOrString(qint64 value) : m_value(value) {}
    LSPIntOrString(int value) : m_value(qint64(value)) {}
    LSPIntOrString(QString value) : m_value(std::move(value)) {}
    LSPIntOrString(const char *value) : m_value(QString::fromUtf8(value)) {}

    bool isInt() const { return std::holds_alternative<qint64>(m_value); }
    std::optional<qint64> intValue() const
    {
        return isInt() ? std::optional<qint64>(std::get<qint64>(m_value)) : std::nullopt;
    }
    std::optional<QString> stringValue() const
    {
        return isInt() ? std::nullopt : std::optional<QString>(std::get<QString>(m_value));
    }
    // A code's text form: the string itself, or the integer in decimal.
    QString description() const
        requires std::same_as<Tag, LSPCodeTag>
    {
        return isInt() ? QString::number(std::get<qint64>(m_value)) : std::get<QString>(m_value);
    }

    bool operator==(const LSPIntOrString &) const = default;
    friend size_t qHash(const LSPIntOrString &value, size_t seed = 0)
    {
        return value.isInt() ? ::qHash(std::get<qint64>(value.m_value), seed ^ 1u)
                             : ::qHash(std::get<QString>(value.m_value), seed ^ 2u);
    }

    static LSPIntOrString fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static LSPIntOrString decode(QByteArrayView text);
    QByteArray encode() const;

private:
    std::variant<qint64, QString> m_value;
};

using LSPCode = LSPIntOrString<LSPCodeTag>;
using LSPRequestID = LSPIntOrString<LSPRequestIDTag>;

struct LSPDiagnostic
{
    enum class Severity { error = 1, warning = 2, information = 3, hint = 4 };
    // None for a raw value other than 1 to 4.
    static std::optional<Severity> severityFromRaw(qint64 raw);

    LSPRange range;
    std::optional<Severity> severity;
    std::optional<LSPCode> code;
    std::optional<QString> source;
    QString message;
    std::optional<JSONValue> data;

    bool operator==(const LSPDiagnostic &) const = default;
    static LSPDiagnostic fromJson(const nlohmann::json &json);
    nlohmann::json toJson() const;
    static LSPDiagnostic decode(QByteArrayView text);
    QByteArray encode() const;
};
size_t qHash(const LSPDiagnostic &diagnostic, size_t seed = 0);

// What the client acts on of a server's announced capabilities; every other member is ignored,
// and only a value that is no object fails.
struct LSPServerCapabilities
{
    enum class SyncKind { off = 0, full = 1, incremental = 2 };
    // None for a raw value other than 0 to 2.
    static std::optional<SyncKind> syncKindFromRaw(qint64 raw);

    SyncKind textDocumentSync = SyncKind::off;
    bool openClose = false;
    bool hasCompletion = false;
    QStringList completionTriggerCharacters;
    bool hasDefinition = false;
    bool hasHover = false;
    QString positionEncoding = QStringLiteral("utf-16");

    static LSPServerCapabilities fromJson(const nlohmann::json &json);
    static LSPServerCapabilities decode(QByteArrayView text);
};
