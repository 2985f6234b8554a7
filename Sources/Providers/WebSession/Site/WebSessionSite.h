#pragma once

#include "Model/LimitWindow.h"
#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ProviderUsageDetail.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

// Everything particular to one vendor console read through a web session: where it lives, how
// its page tells whether it is signed in, what to run for the usage and how to read the
// answer. A plain value that any thread may read; the web-session engine runs it.
//
// Scripts are bodies of asynchronous JavaScript functions, run in the console's page (in a
// script world of their own: they share the page's cookies, storage and origin, not its
// globals).
struct WebSessionSite
{
    // The answer's body into windows. Throws on a body it cannot read;
    // UsageProviderError::needsAuth means the body shows a signed-out session.
    using Parse = std::function<QList<LimitWindow>(const QString &body, const QDateTime &now)>;
    // The same body into a usage detail, absent when there is none; throws like Parse.
    using DetailParse = std::function<std::optional<ProviderUsageDetail>(const QString &body)>;

    QString id; // the provider id; prefix of the signed-in flag's key and of every log line
    QString displayName;
    ProviderGlyph glyph = ProviderGlyph::claude;
    QUrl origin; // the page kept open and the first page of the sign-in window
    Fidelity fidelity = Fidelity::derived;
    // Answers a boolean, or the JSON text of {"authenticated": bool, "fingerprint": text}.
    std::optional<QString> authProbeScript;
    QStringList associatedHosts; // further hosts whose website data belongs to the site
    bool pollsDuringSignIn = false;
    QString managePath; // appended to the origin for the account's manage link
    std::optional<QString> headlineID;
    std::optional<QString> weeklyID;
    // Answers the JSON text of {"status": integer, "body": text, "probes": text (optional)}.
    QString script;
    Parse parse;
    DetailParse detailParse; // may be empty

    // The origin given for a check against a fake console (an environment value): only http or
    // https on a loopback host is accepted, so the seam can never point a session elsewhere.
    static std::optional<QUrl> loopbackOrigin(const QString &text);
};
