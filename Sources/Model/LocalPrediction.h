#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// One finished generation of a local engine, as far as its numbers go.
struct LocalPrediction
{
    QString instance; // the engine's id of the loaded model instance that ran it
    QDateTime at;
    std::optional<qint64> inputTokens;
    std::optional<qint64> outputTokens;
    std::optional<qint64> reasoningTokens; // counted among the output
    std::optional<double> tokensPerSecond;
    std::optional<double> timeToFirstToken; // seconds
    std::optional<double> generationSeconds;
    std::optional<qint64> draftTokens; // proposed by a draft model
    std::optional<qint64> acceptedDraftTokens;

    bool operator==(const LocalPrediction &) const = default;
};
