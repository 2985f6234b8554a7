#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

// Reads the Ollama web service's usage answer: a session, a weekly and a monthly allowance,
// each with its used fraction, and under each the requests made per model.
namespace OllamaUsage {

struct Result
{
    QList<LimitWindow> windows; // monthly, session, weekly, each followed by its models
    std::optional<QString> headlineID; // weekly before monthly before session
    bool operator==(const Result &) const = default;
};

// Throws UsageProviderError::badResponse(0) for a body that is not a JSON object, and
// nothingMetered when it holds no usable window. A value of an unexpected type counts as
// absent. Pure; any thread.
Result parse(QByteArrayView body);

}
