#include "Model/OllamaError.h"

OllamaError::OllamaError(Kind kind, int status)
    : m_kind(kind)
    , m_status(status)
    , m_what(errorDescription().toStdString())
{
}

OllamaError OllamaError::http(int status) { return OllamaError(Kind::http, status); }
OllamaError OllamaError::invalidEndpoint() { return OllamaError(Kind::invalidEndpoint, 0); }
OllamaError OllamaError::unavailable() { return OllamaError(Kind::unavailable, 0); }
OllamaError OllamaError::invalidResponse() { return OllamaError(Kind::invalidResponse, 0); }

QString OllamaError::errorDescription() const
{
    switch (m_kind) {
    case Kind::http:
        return QStringLiteral("Ollama returned HTTP %1. Check the server address and configuration.")
            .arg(m_status);
    case Kind::invalidEndpoint:
        return QStringLiteral("Use an HTTP address on this computer, such as http://127.0.0.1:11434.");
    case Kind::unavailable:
        return QStringLiteral("Ollama server unavailable. Open Ollama and check the server address.");
    case Kind::invalidResponse:
        return QStringLiteral("This server did not return an Ollama model listing.");
    }
    return {};
}
