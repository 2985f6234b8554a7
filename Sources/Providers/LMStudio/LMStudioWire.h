#pragma once

#include "Model/PassthroughJson.h"
#include "Providers/LMStudio/LMStudioAnswers.h"

#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The frames of LM Studio's WebSocket RPC interface. Every frame is one text message holding one
// JSON object. Pure; callable from any thread.
namespace LMStudioWire {

// An incoming frame.
struct Inbound
{
    enum class Kind { authReply, rpcResult, rpcError, warning, other };

    Kind kind = Kind::other;
    bool success = false;            // authReply
    std::optional<QString> message;  // authReply (optional), rpcError, warning
    qint64 callId = 0;               // rpcResult, rpcError
    PassthroughJson result;          // rpcResult (null when the frame had none)

    bool operator==(const Inbound &) const = default;
};

// Absent for text that is not a JSON object.
std::optional<Inbound> decode(QByteArrayView text);

nlohmann::json authentication(const QString &clientIdentifier, const QString &clientPasskey);
// The "parameter" key is left out when there is none.
nlohmann::json rpcCall(const QString &endpoint, qint64 callId, const std::optional<nlohmann::json> &parameter);
// Compact JSON, UTF-8.
QByteArray encode(const nlohmann::json &frame);

// `length` characters drawn uniformly from a-z, A-Z, 0-9 with the system's secure generator.
QString randomKey(int length);

}
