/*
 * Translates between the JSON text frames of a WebSocket RPC link and the values the program works
 * with. decode() sorts an incoming frame into a kind, authentication() and rpcCall() build
 * outgoing frames for encode() to serialise, and the two parsers at the end read an instance list
 * and a processing state out of a JSON value. Input of the wrong shape becomes an empty optional,
 * an empty list or a catch-all kind. No state is kept between calls, so handing out call ids and
 * matching replies to them is the caller's part.
 */
#include "Providers/LMStudio/LMStudioWire.h"
#include "Platform/JsonRead.h"

#include <QRandomGenerator>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

}

std::optional<LMStudioWire::Inbound> LMStudioWire::decode(QByteArrayView text)
{
    const json frame = json::parse(text.begin(), text.end(), nullptr, false);
    if (frame.is_discarded() || !frame.is_object())
        return std::nullopt;
    Inbound inbound;
    // A boolean "success" marks the authentication reply. It is tested before "type", so a frame
    // with both is not taken for an RPC answer.
    if (const auto success = frame.find("success"); success != frame.end() && success->is_boolean()) {
        inbound.kind = Inbound::Kind::authReply;
        inbound.success = success->get<bool>();
        if (const json *error = JsonRead::object(frame, "error"))
            inbound.message = JsonRead::text(*error, "title");
        // The error may also be plain text instead of an object with a title. With neither, the
        // message stays absent.
        if (!inbound.message)
            inbound.message = JsonRead::text(frame, "error");
        return inbound;
    }
    const std::optional<QString> type = JsonRead::text(frame, "type");
    const std::optional<qint64> callId = JsonRead::integer(frame, "callId");
    // An answer without a usable callId cannot be matched to a call, so it falls through and keeps
    // the default kind, other.
    if (type == QLatin1String("rpcResult") && callId) {
        inbound.kind = Inbound::Kind::rpcResult;
        inbound.callId = *callId;
        const auto result = frame.find("result");
        inbound.result = result != frame.end() ? *result : json(nullptr);
    } else if (type == QLatin1String("rpcError") && callId) {
        inbound.kind = Inbound::Kind::rpcError;
        inbound.callId = *callId;
        const json *error = JsonRead::object(frame, "error");
        // The title is preferred, then the message, then a fixed word, so an rpcError leaves here
        // with a message in every case.
        std::optional<QString> message = error ? JsonRead::text(*error, "title") : std::nullopt;
        if (!message && error)
            message = JsonRead::text(*error, "message");
        inbound.message = message.value_or(QStringLiteral("error"));
    } else if (type == QLatin1String("communicationWarning")) {
        inbound.kind = Inbound::Kind::warning;
        inbound.message = JsonRead::text(frame, "warning").value_or(QStringLiteral("communication warning"));
    }
    return inbound;
}

json LMStudioWire::authentication(const QString &clientIdentifier, const QString &clientPasskey)
{
    return json{{"authVersion", 1},
                {"clientIdentifier", clientIdentifier.toStdString()},
                {"clientPasskey", clientPasskey.toStdString()}};
}

json LMStudioWire::rpcCall(const QString &endpoint, qint64 callId, const std::optional<json> &parameter)
{
    json frame{{"type", "rpcCall"}, {"endpoint", endpoint.toStdString()}, {"callId", callId}};
    // Only an empty optional drops the key; a parameter that holds JSON null is sent as null.
    if (parameter)
        frame["parameter"] = *parameter;
    return frame;
}

QByteArray LMStudioWire::encode(const json &frame)
{
    // The replace handler substitutes U+FFFD for invalid UTF-8, where the default one would make
    // dump() throw.
    return QByteArray::fromStdString(frame.dump(-1, ' ', false, json::error_handler_t::replace));
}

QString LMStudioWire::randomKey(int length)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr quint32 size = sizeof(alphabet) - 1; // 62
    // Bytes at or above the largest multiple of 62 are drawn again, so no character is favoured.
    constexpr quint32 limit = 256 - 256 % size;
    QString key;
    key.reserve(length);
    while (key.size() < length) {
        const quint32 byte = QRandomGenerator::system()->generate() & 0xFF;
        // 256 % 62 is 8, so the limit is 248, four full runs of the alphabet. Byte 247 gives index
        // 61, the final '9'; bytes 248 to 255 would favour the first eight letters.
        if (byte < limit)
            key.append(QLatin1Char(alphabet[byte % size]));
    }
    return key;
}

// One element that is not an object empties the whole result, while an object without a usable
// identifier or reference is merely skipped. A caller cannot tell a refused list from an empty
// one.
QList<LMStudioLoadedInstance> LMStudioLoadedInstance::parse(const json &value)
{
    if (!value.is_array())
        return {};
    for (const json &entry : value)
        if (!entry.is_object())
            return {};
    QList<LMStudioLoadedInstance> instances;
    for (const json &entry : value) {
        const std::optional<QString> identifier = JsonRead::text(entry, "identifier");
        const std::optional<QString> reference = JsonRead::text(entry, "instanceReference");
        if (!identifier || identifier->isEmpty() || !reference || reference->isEmpty())
            continue;
        instances.append({*identifier, *reference, JsonRead::text(entry, "type"), JsonRead::text(entry, "modelKey")});
    }
    return instances;
}

// Only a missing status gives no state; an unknown one is kept word for word in otherStatus.
std::optional<LMStudioProcessingState> LMStudioProcessingState::from(const json &value)
{
    if (!value.is_object())
        return std::nullopt;
    const std::optional<QString> status = JsonRead::text(value, "status");
    if (!status)
        return std::nullopt;
    LMStudioProcessingState state;
    if (*status == QLatin1String("idle"))
        state.status = Status::idle;
    else if (*status == QLatin1String("processingPrompt"))
        state.status = Status::processingPrompt;
    else if (*status == QLatin1String("generating"))
        state.status = Status::generating;
    else if (*status == QLatin1String("computingEmbedding"))
        state.status = Status::computingEmbedding;
    else {
        state.status = Status::other;
        state.otherStatus = *status;
    }
    if (const auto queued = value.find("queued"); queued != value.end() && queued->is_number()) {
        // Reading a double accepts fractions: 2.7 becomes 2, while 0.5 leaves queued untouched.
        // The upper bound is tested before the cast, because converting a double beyond the range
        // of qint64 is undefined.
        const double number = queued->get<double>();
        // Truncated; anything below 1 is no queue.
        if (number >= 9.0e18)
            state.queued = std::numeric_limits<qint64>::max();
        else if (number >= 1)
            state.queued = qint64(std::trunc(number));
    }
    return state;
}
