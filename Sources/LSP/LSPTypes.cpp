/*
 * Converts between UTF-8 JSON text and the client's value types, and hashes those values. Reading
 * runs in two steps: decode() parses the text into a json tree, then fromJson() walks the tree
 * through the checked readers below, which throw LSPDecodingError at the first member that breaks
 * a rule. Writing mirrors it, with toJson() building a tree and encode() turning it into bytes.
 * Larger types delegate to smaller ones, so a diagnostic reads its range, and the range its two
 * positions, through their own fromJson(). Server capabilities are read more leniently: a member
 * of an unexpected shape there leaves the default in place instead of failing the whole object.
 */
#include "LSP/LSPTypes.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>

#include <cmath>
#include <limits>

using nlohmann::json;

namespace LSPTypes {
namespace {

json parsedJson(QByteArrayView text)
{
    try {
        // Empty or truncated text throws here too. The library's exception is rethrown as
        // LSPDecodingError so callers have one type to catch for both bad syntax and bad shape.
        return json::parse(text.begin(), text.end());
    } catch (const json::exception &error) {
        throw LSPDecodingError(error.what());
    }
}

QByteArray dumped(const json &value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Being noreturn, it lets a function that must return a value end in a call to it, as
// JSONValue::fromJson() does.
[[noreturn]] void fail(const std::string &what) { throw LSPDecodingError(what); }

// A JSON integer that fits 64 signed bits.
std::optional<qint64> integerOf(const json &value)
{
    // The unsigned case has to come first, because is_number_integer() is true for unsigned
    // numbers as well and a large one would then wrap to a negative. So 9223372036854775807
    // passes, while 9223372036854775808 gives none.
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        if (raw > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(raw);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // A number written with a fraction or exponent is stored as floating point by the parser, so
    // 1.0 ends up here although its value is whole.
    return std::nullopt;
}

// The value must already be known to be a string: on any other kind get() throws the library's own
// exception, not LSPDecodingError.
QString textOf(const json &value) { return QString::fromStdString(value.get<std::string>()); }

const json &objectOf(const json &value, const char *what)
{
    // `what` only names the value in the error message. The result is the argument itself, not a
    // copy, so it lives as long as the tree passed in.
    if (!value.is_object())
        fail(std::string(what) + ": expected an object");
    return value;
}

// The member, or null when it is missing or JSON null.
const json *present(const json &object, const char *key)
{
    // The returned pointer refers into `object` and is valid only while that tree is alive and
    // unchanged.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

const json &required(const json &object, const char *key)
{
    // Since present() hides null, a required member written as null is reported as missing, not as
    // having the wrong type.
    const json *member = present(object, key);
    if (!member)
        fail(std::string("missing member \"") + key + "\"");
    return *member;
}

qint64 requiredInteger(const json &object, const char *key)
{
    // Fails in two distinct ways: missing or null through required(), and present but not a 64-bit
    // integer, such as 1.5 or "1", through the check below.
    const std::optional<qint64> value = integerOf(required(object, key));
    if (!value)
        fail(std::string("member \"") + key + "\" is not an integer");
    return *value;
}

QString requiredText(const json &object, const char *key)
{
    const json &member = required(object, key);
    if (!member.is_string())
        fail(std::string("member \"") + key + "\" is not a string");
    return textOf(member);
}

std::optional<QString> optionalText(const json &object, const char *key)
{
    const json *member = present(object, key);
    if (!member)
        return std::nullopt;
    // Optional covers absence only. A member that is there with another type still throws, so a
    // bad value is not mistaken for an absent one.
    if (!member->is_string())
        fail(std::string("member \"") + key + "\" is not a string");
    return textOf(*member);
}

std::optional<bool> optionalBoolean(const json &object, const char *key)
{
    const json *member = present(object, key);
    if (!member)
        return std::nullopt;
    if (!member->is_boolean())
        fail(std::string("member \"") + key + "\" is not a boolean");
    return member->get<bool>();
}

std::optional<qint64> optionalInteger(const json &object, const char *key)
{
    const json *member = present(object, key);
    if (!member)
        return std::nullopt;
    // integerOf() gives none for a wrong type, which must not be passed on as it is: the caller
    // would read it as an absent member.
    const std::optional<qint64> value = integerOf(*member);
    if (!value)
        fail(std::string("member \"") + key + "\" is not an integer");
    return value;
}

// Mixes one value into a running hash. The seed enters shifted as well as whole, so the result
// depends on the order of the calls; unsigned arithmetic makes overflow wrap harmlessly.
size_t combined(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

// The shapes the capabilities decoding tries; any member of the wrong type fails the shape.
struct SyncOptions
{
    // Still the raw number; syncFromNumber() maps it to a kind later.
    std::optional<qint64> change;
    std::optional<bool> openClose;
};

std::optional<SyncOptions> syncOptions(const json &value)
{
    if (!value.is_object())
        return std::nullopt;
    try {
        // All or nothing: for {"change": 2, "openClose": "yes"} the second reader throws, the
        // catch turns that into none, and the valid change is dropped too.
        return SyncOptions{optionalInteger(value, "change"), optionalBoolean(value, "openClose")};
    } catch (const LSPDecodingError &) {
        return std::nullopt;
    }
}

struct CompletionOptions
{
    // None means the member was absent or null, which is still a valid shape; a malformed list
    // makes completionOptions() itself return none.
    std::optional<QStringList> triggerCharacters;
};

std::optional<CompletionOptions> completionOptions(const json &value)
{
    if (!value.is_object())
        return std::nullopt;
    const json *characters = present(value, "triggerCharacters");
    if (!characters)
        return CompletionOptions{};
    if (!characters->is_array())
        return std::nullopt;
    QStringList list;
    for (const json &item : *characters) {
        if (!item.is_string())
            return std::nullopt;
        // One item that is not a string has already rejected the whole shape by now, so a partial
        // list is never returned.
        list.append(textOf(item));
    }
    return CompletionOptions{list};
}

LSPServerCapabilities::SyncKind syncFromNumber(qint64 change)
{
    if (change == 2)
        return LSPServerCapabilities::SyncKind::incremental;
    if (change == 1)
        return LSPServerCapabilities::SyncKind::full;
    // Any other number, 0 and 7 alike, means no synchronisation, whereas syncKindFromRaw() tells
    // the two apart by giving none for 7.
    return LSPServerCapabilities::SyncKind::off;
}

// A Boolean says it; any other value that is there and not null counts as support.
bool provided(const json &object, const char *key)
{
    // Searches directly instead of through present(), as the Boolean has to be looked at first. An
    // empty object {} counts as support, false and null do not.
    const auto found = object.find(key);
    if (found == object.end())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    return !found->is_null();
}

} // namespace
} // namespace LSPTypes

// JSONValue

JSONValue JSONValue::floating(double value)
{
    JSONValue result;
    // Assigns to the variant directly, because the constructor taking a double is deleted.
    result.m_value = value;
    return result;
}

std::optional<bool> JSONValue::boolean() const
{
    // Like the other accessors it never converts: the stored kind has to match exactly, so an
    // integer 1 gives none here and none from floatingValue().
    if (const bool *value = std::get_if<bool>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<qint64> JSONValue::integer() const
{
    if (const qint64 *value = std::get_if<qint64>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<double> JSONValue::floatingValue() const
{
    if (const double *value = std::get_if<double>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<QString> JSONValue::string() const
{
    if (const QString *value = std::get_if<QString>(&m_value))
        return *value;
    return std::nullopt;
}

size_t JSONValue::hash(size_t seed) const
{
    // The kind goes in first, so that true and the integer 1, which both add a small number
    // afterwards, start from different seeds.
    size_t result = LSPTypes::combined(seed, m_value.index());
    switch (kind()) {
    case Kind::null:
        return result;
    case Kind::boolean:
        return LSPTypes::combined(result, std::get<bool>(m_value) ? 1 : 0);
    case Kind::integer:
        return LSPTypes::combined(result, ::qHash(std::get<qint64>(m_value)));
    case Kind::floating: {
        // 0.0 and -0.0 are equal, so they hash alike.
        const double value = std::get<double>(m_value);
        return LSPTypes::combined(result, ::qHash(value == 0 ? 0.0 : value));
    }
    case Kind::string:
        return LSPTypes::combined(result, ::qHash(std::get<QString>(m_value)));
    case Kind::array:
        // Each item's hash is the seed of the next, so [1, 2] and [2, 1] normally differ. An empty
        // array contributes its kind alone.
        for (const JSONValue &item : std::get<Array>(m_value))
            result = item.hash(result);
        return result;
    case Kind::object:
        // The map is sorted, so equal objects hash alike whatever order they were written in.
        for (const auto &[key, value] : std::get<Object>(m_value))
            result = value.hash(LSPTypes::combined(result, ::qHash(key)));
        return result;
    }
    return result;
}

JSONValue JSONValue::fromJson(const json &value)
{
    if (value.is_null())
        return null();
    if (value.is_boolean())
        return value.get<bool>();
    // Must precede the is_number() test, which integers satisfy too. What falls through to the
    // double is 1.0, 1e3 or an integer too large for 64 signed bits, which may lose precision
    // there.
    if (const std::optional<qint64> whole = LSPTypes::integerOf(value))
        return *whole;
    if (value.is_number())
        return floating(value.get<double>());
    if (value.is_string())
        return LSPTypes::textOf(value);
    if (value.is_array()) {
        Array items;
        items.reserve(value.size());
        for (const json &item : value)
            items.push_back(fromJson(item));
        return items;
    }
    if (value.is_object()) {
        Object members;
        for (auto it = value.begin(); it != value.end(); ++it)
            members.insert_or_assign(QString::fromStdString(it.key()), fromJson(it.value()));
        return members;
    }
    // Reached only by the library's extra kinds, such as binary, which JSON text cannot produce
    // but a tree built in code can hold.
    LSPTypes::fail("a value that is none of JSON's kinds");
}

json JSONValue::toJson() const
{
    switch (kind()) {
    case Kind::null:
        return nullptr;
    case Kind::boolean:
        return std::get<bool>(m_value);
    case Kind::integer:
        return std::int64_t(std::get<qint64>(m_value));
    case Kind::floating:
        // A whole double is written with its fraction, 1.0 and not 1, so it decodes as a double
        // again. JSON has no NaN or infinity, and the library writes those as null.
        return std::get<double>(m_value);
    case Kind::string:
        return std::get<QString>(m_value).toStdString();
    case Kind::array: {
        // Starts from an explicit array because a default json value is null: an empty array would
        // otherwise be encoded as null instead of []. The object case below does the same for {}.
        json items = json::array();
        for (const JSONValue &item : std::get<Array>(m_value))
            items.push_back(item.toJson());
        return items;
    }
    case Kind::object: {
        json members = json::object();
        for (const auto &[key, value] : std::get<Object>(m_value))
            members[key.toStdString()] = value.toJson();
        return members;
    }
    }
    return nullptr;
}

JSONValue JSONValue::decode(QByteArrayView text) { return fromJson(LSPTypes::parsedJson(text)); }
QByteArray JSONValue::encode() const { return LSPTypes::dumped(toJson()); }

// Positions and ranges

LSPPosition LSPPosition::fromJson(const json &value)
{
    const json &object = LSPTypes::objectOf(value, "position");
    return {LSPTypes::requiredInteger(object, "line"), LSPTypes::requiredInteger(object, "character")};
}

// The library turns a braced list of pairs that each begin with a string into an object, not into
// an array of arrays.
json LSPPosition::toJson() const { return {{"line", line}, {"character", character}}; }
LSPPosition LSPPosition::decode(QByteArrayView text) { return fromJson(LSPTypes::parsedJson(text)); }
QByteArray LSPPosition::encode() const { return LSPTypes::dumped(toJson()); }

size_t qHash(const LSPPosition &position, size_t seed)
{
    return LSPTypes::combined(LSPTypes::combined(seed, ::qHash(position.line)), ::qHash(position.character));
}

LSPRange LSPRange::fromJson(const json &value)
{
    const json &object = LSPTypes::objectOf(value, "range");
    // Both ends are required, and their order is not compared: a range whose end lies before its
    // start decodes as written.
    return {LSPPosition::fromJson(LSPTypes::required(object, "start")), LSPPosition::fromJson(LSPTypes::required(object, "end"))};
}

json LSPRange::toJson() const { return {{"start", start.toJson()}, {"end", end.toJson()}}; }
LSPRange LSPRange::decode(QByteArrayView text) { return fromJson(LSPTypes::parsedJson(text)); }
QByteArray LSPRange::encode() const { return LSPTypes::dumped(toJson()); }
// The hash of start seeds the hash of end, so exchanging the two normally changes the result.
size_t qHash(const LSPRange &range, size_t seed) { return qHash(range.end, qHash(range.start, seed)); }

// Content changes

LSPTextDocumentContentChangeEvent LSPTextDocumentContentChangeEvent::fromJson(const json &value)
{
    const json &object = LSPTypes::objectOf(value, "content change");
    LSPTextDocumentContentChangeEvent change;
    // A null range is treated like an absent one, so both decode to a change of the whole
    // document.
    if (const json *range = LSPTypes::present(object, "range"))
        change.range = LSPRange::fromJson(*range);
    change.text = LSPTypes::requiredText(object, "text");
    return change;
}

json LSPTextDocumentContentChangeEvent::toJson() const
{
    json object = json::object();
    if (range)
        object["range"] = range->toJson();
    object["text"] = text.toStdString();
    return object;
}

LSPTextDocumentContentChangeEvent LSPTextDocumentContentChangeEvent::decode(QByteArrayView text)
{
    return fromJson(LSPTypes::parsedJson(text));
}
QByteArray LSPTextDocumentContentChangeEvent::encode() const { return LSPTypes::dumped(toJson()); }

// Codes and request identifiers

template <typename Tag>
LSPIntOrString<Tag> LSPIntOrString<Tag>::fromJson(const json &value)
{
    // Anything that is neither kind fails below, including 1.5, true and integers beyond 64 signed
    // bits; none of them is rounded or turned into text.
    if (const std::optional<qint64> whole = LSPTypes::integerOf(value))
        return *whole;
    if (!value.is_string())
        LSPTypes::fail("expected an integer or a string");
    return LSPTypes::textOf(value);
}

template <typename Tag>
json LSPIntOrString<Tag>::toJson() const
{
    if (isInt())
        return std::int64_t(std::get<qint64>(m_value));
    return std::get<QString>(m_value).toStdString();
}

template <typename Tag>
LSPIntOrString<Tag> LSPIntOrString<Tag>::decode(QByteArrayView text)
{
    return fromJson(LSPTypes::parsedJson(text));
}

template <typename Tag>
QByteArray LSPIntOrString<Tag>::encode() const
{
    return LSPTypes::dumped(toJson());
}

// The member templates above are defined only in this source file, so other files link against
// these two instantiations. A new tag needs its own line here.
template class LSPIntOrString<LSPCodeTag>;
template class LSPIntOrString<LSPRequestIDTag>;

// Diagnostics

std::optional<LSPDiagnostic::Severity> LSPDiagnostic::severityFromRaw(qint64 raw)
{
    // The check has to come before the cast, which would accept 0 or 5 and yield a Severity that
    // matches no enumerator.
    if (raw < 1 || raw > 4)
        return std::nullopt;
    return Severity(raw);
}

LSPDiagnostic LSPDiagnostic::fromJson(const json &value)
{
    const json &object = LSPTypes::objectOf(value, "diagnostic");
    LSPDiagnostic diagnostic;
    diagnostic.range = LSPRange::fromJson(LSPTypes::required(object, "range"));
    if (const std::optional<qint64> raw = LSPTypes::optionalInteger(object, "severity")) {
        diagnostic.severity = severityFromRaw(*raw);
        // An absent or null severity is fine, but a number outside the range, say 5, fails the
        // whole diagnostic instead of being dropped.
        if (!diagnostic.severity)
            LSPTypes::fail("member \"severity\" is outside 1 to 4");
    }
    if (const json *code = LSPTypes::present(object, "code"))
        diagnostic.code = LSPCode::fromJson(*code);
    diagnostic.source = LSPTypes::optionalText(object, "source");
    diagnostic.message = LSPTypes::requiredText(object, "message");
    // JSON null is filtered out first, so a decoded `data` is either none or a value other than
    // null. Everything else is kept whatever its kind.
    if (const json *data = LSPTypes::present(object, "data"))
        diagnostic.data = JSONValue::fromJson(*data);
    return diagnostic;
}

json LSPDiagnostic::toJson() const
{
    json object = json::object();
    object["range"] = range.toJson();
    // Each optional is tested before its key is created, so an absent one leaves no trace in the
    // object. The severity goes out as its number, for example 2 for a warning.
    if (severity)
        object["severity"] = int(*severity);
    if (code)
        object["code"] = code->toJson();
    if (source)
        object["source"] = source->toStdString();
    object["message"] = message.toStdString();
    if (data)
        object["data"] = data->toJson();
    return object;
}

LSPDiagnostic LSPDiagnostic::decode(QByteArrayView text) { return fromJson(LSPTypes::parsedJson(text)); }
QByteArray LSPDiagnostic::encode() const { return LSPTypes::dumped(toJson()); }

size_t qHash(const LSPDiagnostic &diagnostic, size_t seed)
{
    size_t result = qHash(diagnostic.range, seed);
    // Severities start at 1, which leaves 0 free to stand for an absent one.
    result = LSPTypes::combined(result, diagnostic.severity ? size_t(*diagnostic.severity) : 0);
    result = LSPTypes::combined(result, diagnostic.code ? qHash(*diagnostic.code) : 0);
    // Adding 1 separates a source whose hash happens to be 0 from an absent source; `data` below
    // gets the same treatment. A collision would only cost speed, since equality still decides.
    result = LSPTypes::combined(result, diagnostic.source ? ::qHash(*diagnostic.source) + 1 : 0);
    result = LSPTypes::combined(result, ::qHash(diagnostic.message));
    return LSPTypes::combined(result, diagnostic.data ? diagnostic.data->hash() + 1 : 0);
}

// Server capabilities

std::optional<LSPServerCapabilities::SyncKind> LSPServerCapabilities::syncKindFromRaw(qint64 raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return SyncKind(raw);
}

LSPServerCapabilities LSPServerCapabilities::fromJson(const json &value)
{
    const json &object = LSPTypes::objectOf(value, "server capabilities");
    LSPServerCapabilities capabilities;

    if (const json *sync = LSPTypes::present(object, "textDocumentSync")) {
        // The member comes in two forms, a bare number or an options object. A value that fits
        // neither, such as a string, passes both branches and leaves synchronisation off.
        if (const std::optional<qint64> number = LSPTypes::integerOf(*sync)) {
            capabilities.textDocumentSync = LSPTypes::syncFromNumber(*number);
            // The bare number cannot speak about open and close notifications, so they are derived
            // from it: 1 and 2 turn them on, 0 or an unknown number leaves them off.
            capabilities.openClose = *number == 1 || *number == 2;
        } else if (const std::optional<LSPTypes::SyncOptions> options = LSPTypes::syncOptions(*sync)) {
            // Here the two settings are independent: {"change": 1} gives full synchronisation with
            // openClose false, and {"openClose": true} gives the reverse, off with openClose true.
            capabilities.textDocumentSync = LSPTypes::syncFromNumber(options->change.value_or(0));
            capabilities.openClose = options->openClose.value_or(false);
        }
    }

    if (const json *completion = LSPTypes::present(object, "completionProvider")) {
        // Only an object announces completion: {} means support without trigger characters, while
        // a bare true is no options object and leaves hasCompletion false, unlike the two
        // providers below.
        if (const std::optional<LSPTypes::CompletionOptions> options = LSPTypes::completionOptions(*completion)) {
            capabilities.hasCompletion = true;
            capabilities.completionTriggerCharacters = options->triggerCharacters.value_or(QStringList());
        }
    }

    capabilities.hasDefinition = LSPTypes::provided(object, "definitionProvider");
    capabilities.hasHover = LSPTypes::provided(object, "hoverProvider");

    // An absent, null or non-string encoding keeps the default set in the struct. A string is
    // stored as received, without checking that it names a known encoding.
    if (const json *encoding = LSPTypes::present(object, "positionEncoding"); encoding && encoding->is_string())
        capabilities.positionEncoding = LSPTypes::textOf(*encoding);
    return capabilities;
}

LSPServerCapabilities LSPServerCapabilities::decode(QByteArrayView text) { return fromJson(LSPTypes::parsedJson(text)); }
