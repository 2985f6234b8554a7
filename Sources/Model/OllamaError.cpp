/*
 * Builds each failure of the Ollama reading through a named factory and words it for the user. The
 * constructor stores the sentence once for what(), while errorDescription builds it again in the
 * current language on each call.
 */
#include "Model/OllamaError.h"

#include "L10n.h"

// m_what comes last because errorDescription reads m_kind and m_status; members are initialised in
// declaration order, so the header must keep it after them.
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
        return L10n::t("Ollama returned HTTP %1. Check the server address and configuration.", L10n::locale(),
                       {m_status});
    case Kind::invalidEndpoint:
        return L10n::t("Use an HTTP address on this computer, such as http://127.0.0.1:11434.", L10n::locale());
    case Kind::unavailable:
        return L10n::t("Ollama server unavailable. Open Ollama and check the server address.", L10n::locale());
    case Kind::invalidResponse:
        return L10n::t("This server did not return an Ollama model listing.", L10n::locale());
    }
    return {};
}
