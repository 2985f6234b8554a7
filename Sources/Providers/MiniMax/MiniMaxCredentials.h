#pragma once

#include "Model/MiniMaxRegion.h"
#include "Model/ProviderAccount.h"
#include "Model/SignOutError.h"
#include "Providers/CredentialCache.h"

#include <QMap>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

// The MiniMax coding-plan key and console cookie: from the environment first, then from the
// application's own keychain items (read through two process-wide caches), the account line,
// and saving what the user pasted in the settings window. Also the readers that turn a pasted
// cURL command, "Cookie:" line or bare cookie string into a Cookie header value. Any thread.
namespace MiniMaxCredentials {

using Environment = QMap<QString, QString>;

inline const QString apiKeyService = QStringLiteral("minimax-api-key");
inline const QString cookieService = QStringLiteral("minimax-session-cookie");
inline const QString keychainAccount = QStringLiteral("quibcrest");

// What became of a pasted key or cookie.
struct StoreResult
{
    enum class Outcome {
        saved,
        nothingToSave, // blank, or no cookie in the text: nothing was touched
        failed,        // the keychain refused it
    };
    Outcome outcome = Outcome::nothingToSave;
    QString message; // for the user when it was not saved; empty for a blank text

    bool operator==(const StoreResult &) const = default;
};

// A sign-out that could not remove a saved credential; message() is for the user.
class KeychainFailure : public SignOutError
{
public:
    using SignOutError::SignOutError;
};

// The saved key and cookie, each behind its cache (a value once read stays until forgotten;
// a failed read is retried after 300 s, or at once when the item's date changed).
CredentialCache<QString> &apiKeyCache();
CredentialCache<QString> &cookieCache();
std::optional<QString> cachedAPIKey();
std::optional<QString> cachedCookie();

// MiniMax_CODING_API_KEY, MINIMAX_CODING_API_KEY, MINIMAX_API_KEY (the first not blank,
// trimmed), else `keychain` (the saved key). Not otherwise normalised.
std::optional<QString> loadAPIKey(const Environment &environment,
                                  const std::function<std::optional<QString>()> &keychain = cachedAPIKey);
// MINIMAX_COOKIE, then MINIMAX_COOKIE_HEADER, else the saved cookie, each normalised.
std::optional<QString> loadCookieHeader(const Environment &environment);

// Tests that look at the items' attributes only, never at a saved secret (a keychain search,
// whose finding each cache remembers as its known presence).
bool isAPIKeyPresent(const Environment &environment);
bool isCookiePresent(const Environment &environment);
// "via MiniMax", managed on the region's developer platform; absent without a credential.
// Asks no keychain: a variable of the environment, or a saved item as the caches last found
// it (a search, read, save or deletion), so the main thread may call it.
std::optional<ProviderAccount> account(MiniMaxRegion region, const Environment &environment);

// Saves a pasted key (trimmed) or cookie (normalised, never the pasted command itself).
StoreResult storeAPIKey(const QString &text);
StoreResult storeCookieHeader(const QString &text);
// Forgets both caches and deletes both items (a missing item is no failure). The sentence for
// the user when an item could not be deleted.
std::optional<QString> removeSaved();

// Pasted text as a Cookie header value: the cookie of the first cookie-bearing cURL option,
// else a "Cookie:" line's value, else (unless it looks like a cURL command) the trimmed text.
// A value holding anything but printable ASCII (a line break, say, that would smuggle in
// another header) is none.
std::optional<QString> normalizedCookieHeader(const QString &text);

// Printable ASCII and tabs only: nothing that could end a request header and start another.
bool fitsInAHeader(const QString &value);

struct CurlFlag
{
    QString name;                // as written, dashes included
    std::optional<QString> value; // without its quotes
    qsizetype end = 0;           // just after the option and its argument

    bool operator==(const CurlFlag &) const = default;
};
struct HeaderLine
{
    bool found = false;
    std::optional<QString> value;

    bool operator==(const HeaderLine &) const = default;
};

std::optional<QString> cookieFromCurlFlags(const QString &text);
HeaderLine cookieFromBareHeaderLine(const QString &text);
bool looksLikeCurl(const QString &text);
// The next option outside quoted arguments, from `position`.
std::optional<CurlFlag> nextFlag(const QString &text, qsizetype position);
bool hasToken(const QString &text, const QString &token);
bool lineLooksLikeCurlCommand(const QString &line);

}
