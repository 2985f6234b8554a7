/*
 * Pairs each kind of failure with a translated sentence. The named factories are the way in, since
 * the constructor is private, and it stores the sentence at once so that what() can return a
 * pointer without building text.
 */
#include "Model/LMStudioError.h"

#include "L10n.h"

// m_what must stay the last member: errorDescription() reads m_kind and m_status, and members are
// initialised in order of declaration. A later errorDescription() call uses the locale of that
// moment, while what() keeps the first wording.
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
        return L10n::t("LM Studio returned HTTP %1. Check the server address and configuration.", L10n::locale(),
                       {m_status});
    case Kind::invalidEndpoint:
        return L10n::t("Use an HTTP address on this computer, such as http://127.0.0.1:1234.", L10n::locale());
    case Kind::unavailable:
        return L10n::t("LM Studio server unavailable. Start the server in LM Studio's Developer tab and check the address.",
                       L10n::locale());
    case Kind::invalidResponse:
        return L10n::t("This server did not return an LM Studio model listing.", L10n::locale());
    case Kind::needsToken:
        return L10n::t("LM Studio requires an API token. Create one in LM Studio → Developer → Server Settings and "
                       "paste it in Settings → LM Studio.",
                       L10n::locale());
    }
    // Reached only by a value outside the enumeration.
    return {};
}
