#pragma once

#include "Model/LocalRuntimeReading.h"

#include <QByteArrayView>

// Reads the body of the local Ollama server's running-models answer ("api/ps").
namespace OllamaLocalUsage {

// The loaded models, sorted by name. The answer is judged whole: anything that is not such
// a listing (no "models" array, a model without a text name, a value of the wrong type), an
// empty or repeated name, a negative size or a context length below 1 throws
// OllamaError::invalidResponse. An unreadable "expires_at" only leaves the model without
// expiry. Pure; any thread.
LocalRuntimeReading parse(QByteArrayView body);

}
