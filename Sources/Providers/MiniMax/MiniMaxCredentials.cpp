/*
 * Finds, reports, saves and deletes the MiniMax key and cookie. A lookup tries the environment
 * first and falls back on the keychain item behind its process-wide cache. Searches, saves and
 * deletions note in that same cache whether the item exists, which lets account() answer without
 * asking the keychain. Saving and deleting forget the cached value before they touch the item, so
 * a value read earlier does not outlive the change.
 */
#include "Providers/MiniMax/MiniMaxCredentials.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/Keychain.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"

namespace MiniMaxCredentials {

namespace {

// Gives the cache two callbacks, one for the item's date and one that reads the secret. Whatever
// either throws ends as nullopt, so to the caller a failed read looks the same as a missing item.
std::optional<QString> cached(CredentialCache<QString> &cache, const QString &service)
{
    const auto modifiedAt = [&cache, service]() -> std::optional<QDateTime> {
        const std::optional<KeychainItem::Match> match = KeychainItem::newest(service, keychainAccount);
        // An item found without a modification date is noted as absent, the same test that isSaved
        // makes.
        cache.notePresence(match && match->modifiedAt);
        return match ? match->modifiedAt : std::nullopt;
    };
    const auto reload = [service]() -> QString {
        if (std::optional<QString> value = KeychainItem::read(service, keychainAccount))
            return *value;
        // The callback returns a plain QString, so a missing item can only be told by throwing;
        // the catch below turns it into nullopt.
        throw UsageProviderError::needsAuth();
    };
    try {
        return cache.value(modifiedAt, reload);
    } catch (...) {
        return std::nullopt;
    }
}

bool isSaved(CredentialCache<QString> &cache, const QString &service)
{
    const std::optional<KeychainItem::Match> match = KeychainItem::newest(service, keychainAccount);
    const bool saved = match && match->modifiedAt;
    cache.notePresence(saved);
    return saved;
}

// Uses the presence last noted in the cache. Until something has been noted, the answer is false,
// even if an item exists.
bool isKnownSaved(const CredentialCache<QString> &cache)
{
    return cache.knownPresence().value_or(false);
}

std::optional<QString> keyFromEnvironment(const Environment &environment)
{
    // The loader that finds nothing takes the place of the default cachedAPIKey, which keeps this
    // test away from the keychain.
    return loadAPIKey(environment, [] { return std::optional<QString>(); });
}

std::optional<QString> cookieFromEnvironment(const Environment &environment)
{
    for (const char *name : {"MINIMAX_COOKIE", "MINIMAX_COOKIE_HEADER"}) {
        const auto found = environment.constFind(QLatin1String(name));
        if (found == environment.cend())
            continue;
        // A variable that is set but yields no cookie does not end the search; the next name still
        // gets its turn.
        if (std::optional<QString> cookie = normalizedCookieHeader(*found))
            return cookie;
    }
    return std::nullopt;
}

bool removed(CredentialCache<QString> &cache, const QString &service)
{
    cache.forget();
    const Keychain::Status status = Keychain::remove(Keychain::Query::byService(service, keychainAccount), true);
    if (status == Keychain::success || status == Keychain::itemNotFound) {
        cache.notePresence(false);
        return true;
    }
    // After a failed deletion the item may still be there, so a fresh search notes what is really
    // present.
    isSaved(cache, service);
    qCWarning(Log::usage(), "minimax: could not delete the keychain item %s: %s", qPrintable(service),
              qPrintable(Keychain::statusName(status)));
    return false;
}

// `failure` is the untranslated sentence; it is looked up in the current locale only when the
// keychain refuses the value.
StoreResult saved(CredentialCache<QString> &cache, const QString &service, const QString &value, const char *failure)
{
    cache.forget();
    if (KeychainItem::store(service, keychainAccount, value)) {
        cache.notePresence(true);
        return {StoreResult::Outcome::saved, QString()};
    }
    isSaved(cache, service); // an earlier one may still be there
    qCWarning(Log::usage(), "minimax: the keychain did not take the item %s", qPrintable(service));
    return {StoreResult::Outcome::failed, L10n::t(failure, L10n::locale())};
}

}

CredentialCache<QString> &apiKeyCache()
{
    static CredentialCache<QString> cache;
    return cache;
}

CredentialCache<QString> &cookieCache()
{
    static CredentialCache<QString> cache;
    return cache;
}

std::optional<QString> cachedAPIKey() { return cached(apiKeyCache(), apiKeyService); }
std::optional<QString> cachedCookie() { return cached(cookieCache(), cookieService); }

std::optional<QString> loadAPIKey(const Environment &environment, const std::function<std::optional<QString>()> &keychain)
{
    // Names compare exactly: the first spelling is the coding tools' own.
    for (const char *name : {"MiniMax_CODING_API_KEY", "MINIMAX_CODING_API_KEY", "MINIMAX_API_KEY"}) {
        // An unset variable gives an empty string here, so unset and blank both lead on to the
        // next name.
        const QString key = environment.value(QLatin1String(name)).trimmed();
        if (!key.isEmpty())
            return key;
    }
    return keychain ? keychain() : std::nullopt;
}

std::optional<QString> loadCookieHeader(const Environment &environment)
{
    if (std::optional<QString> cookie = cookieFromEnvironment(environment))
        return cookie;
    const std::optional<QString> saved = cachedCookie();
    return saved ? normalizedCookieHeader(*saved) : std::nullopt;
}

bool isAPIKeyPresent(const Environment &environment)
{
    // A usable variable ends the test early: no keychain search is made and the cache's noted
    // presence stays as it was.
    return keyFromEnvironment(environment) || isSaved(apiKeyCache(), apiKeyService);
}

bool isCookiePresent(const Environment &environment)
{
    return cookieFromEnvironment(environment) || isSaved(cookieCache(), cookieService);
}

std::optional<ProviderAccount> account(MiniMaxRegion region, const Environment &environment)
{
    const bool key = keyFromEnvironment(environment) || isKnownSaved(apiKeyCache());
    const bool cookie = cookieFromEnvironment(environment) || isKnownSaved(cookieCache());
    if (!key && !cookie)
        return std::nullopt;
    QUrl manage = platformOrigin(region);
    manage.setPath(QStringLiteral("/user-center/payment/coding-plan"));
    return ProviderAccount{std::nullopt, std::nullopt, QStringLiteral("MiniMax"), manage};
}

StoreResult storeAPIKey(const QString &text)
{
    const QString key = text.trimmed();
    if (key.isEmpty())
        return {StoreResult::Outcome::nothingToSave, QString()};
    return saved(apiKeyCache(), apiKeyService, key, L10N_NOOP("The MiniMax API key could not be saved in the keyring."));
}

StoreResult storeCookieHeader(const QString &text)
{
    const std::optional<QString> header = normalizedCookieHeader(text);
    if (!header)
        return {StoreResult::Outcome::nothingToSave, L10n::t("No cookie was found in the pasted text.", L10n::locale())};
    return saved(cookieCache(), cookieService, *header, L10N_NOOP("The MiniMax cookie could not be saved in the keyring."));
}

std::optional<QString> removeSaved()
{
    // Both deletions run before either result is tested. Joined directly with &&, a key that could
    // not be deleted would leave the cookie untouched.
    const bool keyRemoved = removed(apiKeyCache(), apiKeyService);
    const bool cookieRemoved = removed(cookieCache(), cookieService);
    if (keyRemoved && cookieRemoved)
        return std::nullopt;
    return L10n::t("The saved MiniMax key or cookie could not be removed from the keyring.", L10n::locale());
}

}
