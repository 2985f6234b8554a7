#pragma once

#include "L10n.h"

#include <QString>
#include <functional>

// A web console the user signs in to from the notch's menu or the tray's, and out of from
// the tray's.
struct WebConsoleSignIn
{
    QString id;   // the provider's id
    QString name; // its display name
    // Opens the console's sign-in window, without switching accounts.
    std::function<void()> presentSignIn;
    std::function<bool()> isSignedIn;

    // Asked each time a menu opens, so it follows a change of language.
    QString signInTitle() const { return L10n::t("Sign in %1…", L10n::locale(), {name}); }
};
