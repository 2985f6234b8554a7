/*
 * Steps through signed-in and signed-out readings, latching a logout once enough signed-out
 * readings follow each other.
 */
#include "Providers/WebSession/Site/WebSessionAuthenticationGate.h"

bool WebSessionAuthenticationGate::observe(bool authenticated, const std::optional<QString> &fingerprint)
{
    if (!authenticated) {
        ++unauthenticatedSamples;
        if (unauthenticatedSamples >= (requiresNewFingerprint ? 2 : 1))
            sawLogout = true;
        return false;
    }
    unauthenticatedSamples = 0;
    if (sawLogout) {
        // The same account again answers false but keeps sawLogout, so a later reading of another
        // account can still complete the switch.
        if (requiresNewFingerprint && baselineFingerprint && fingerprint)
            return *baselineFingerprint != *fingerprint;
        return true;
    }
    // Already signed in when the window opened: remember whose session it is.
    if (!baselineFingerprint)
        baselineFingerprint = fingerprint;
    return false;
}
