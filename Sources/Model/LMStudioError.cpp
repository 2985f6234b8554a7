#include "Model/LMStudioError.h"

LMStudioError::LMStudioError(Kind kind, int status)
    : m_kind(kind)
    , m_status(status)
    , m_what(errorDescription().toStdString())
{
}

LMStudioError LMStudioError::http(int status) { return LMStudioError(Kind::http, status); }
LMStudioError LMStudioError::invalidEndpoint() { return LMStudioError(Kind::invalidEndpoint, 0); }
LMStudioError LMStudioError::unavailable() { return LMStudioError(Kind::unavailable, 0); }
LMStudioError LMStudioError::invalidResponse() { return LMStudioError(Kind::invalidResponse, 0); }
LMStudioError LMStudioError::needsToken() { return LMStudioError(Kind::needsToken, 0); }

QString LMStudioError::errorDescription() const
{
    switch (m_kind) {
    case Kind::http:
        return QStringLiteral("LM Studio returned HTTP %1. Check the server address and configuration.").arg(m_status);
    case Kind::invalidEndpoint:
        return QStringLiteral("Use an HTTP address on this computer, such as http://127.0.0.1:1234.");
    case Kind::unavailable:
        return QStringLiteral("LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.");
    case Kind::invalidResponse:
        return QStringLiteral("This server did not return an LM Studio model listing.");
    case Kind::needsToken:
        return QStringLiteral("LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and "
                              "paste it in Settings → LM Studio.");
    }
    return {};
}
