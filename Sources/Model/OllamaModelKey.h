#pragma once

#include <QString>

// The name an Ollama model is matched by, the same for the relay that watches it think and
// the notch that shows it: trimmed, with ":latest" added when its last path piece carries no
// tag ("qwen3" → "qwen3:latest", "qwen3:8b" stays). Callable from any thread.
namespace OllamaModelKey {

QString of(const QString &name);

}
