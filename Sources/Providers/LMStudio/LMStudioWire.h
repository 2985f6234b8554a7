#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The frames of LM Studio's WebSocket RPC interface and the two answers the live metrics read.
// Every frame is one text message holding one JSON object. Pure; callable from any thread.
namespace LMStudioWire {

// An incoming frame.
struct Inbound
{
    enum class Kind { authReply, rpcResult, rpcError, warning, other };

    Kind kind = Kind::other;
    bool success = false;            // authReply
    std::optional<QString> message;  // authReply (optional), rpcError, warning
    qint64 callId = 0;               // rpcResult, rpcError
    nlohmann::json result;           // rpcResult (null when the frame had none)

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

// One model instance LM Studio holds loaded.
struct LMStudioLoadedInstance
{
    QString identifier;
    QString instanceReference;
    std::optional<QString> type; // "llm", "embedding"…
    std::optional<QString> modelKey;

    bool operator==(const LMStudioLoadedInstance &) const = default;

    // A "listLoaded" result; entries without a non-empty identifier and instance reference are
    // skipped, and anything but an array of objects gives none.
    static QList<LMStudioLoadedInstance> parse(const nlohmann::json &value);
};

// What one instance is doing.
struct LMStudioProcessingState
{
    enum class Status { other, idle, processingPrompt, generating, computingEmbedding };

    Status status = Status::idle;
    QString otherStatus; // the text of an `other` status
    qint64 queued = 0;   // never below 0

    bool operator==(const LMStudioProcessingState &) const = default;

    // A "getInstanceProcessingState" result; absent without a text "status".
    static std::optional<LMStudioProcessingState> from(const nlohmann::json &value);
};
