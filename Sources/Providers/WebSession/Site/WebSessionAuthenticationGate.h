#pragma once

#include <QString>
#include <optional>

// Decides from the sign-in probe's readings when a sign-in, or a switch to another account,
// has happened. A plain sign-in completes on the first signed-in reading after a signed-out
// one; a switch needs two signed-out readings in a row and then a signed-in reading of
// another account (unless either fingerprint is missing).
struct WebSessionAuthenticationGate
{
    std::optional<QString> baselineFingerprint; // the account signed in before
    bool sawLogout = false;
    bool requiresNewFingerprint = false; // fixed when armed: true for an account switch
    int unauthenticatedSamples = 0;      // signed-out readings in a row

    bool operator==(const WebSessionAuthenticationGate &) const = default;

    // Feeds one reading; true when the sign-in counts as complete.
    bool observe(bool authenticated, const std::optional<QString> &fingerprint);
};
