#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// The two answers of LM Studio's RPC interface that the live metrics read, parsed in
// LMStudioWire.cpp. Pure; callable from any thread.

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
