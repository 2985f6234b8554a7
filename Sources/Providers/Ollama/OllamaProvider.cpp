/*
 * Fetches the cloud usage with the user's API key and builds a snapshot from the parsed windows.
 * Reading and deleting the key may block, so both run in the background and are awaited, whereas
 * account() asks only for what is already known. A missing key, an endpoint without HTTPS and a
 * 401 or 403 all end in needsAuth; any other status outside 200-299 becomes badResponse.
 */
#include "Providers/Ollama/OllamaProvider.h"

#include "L10n.h"
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Log.h"
#include "Providers/Ollama/OllamaCredentials.h"
#include "Providers/Ollama/OllamaUsage.h"

#include <QNetworkRequest>

using namespace std::chrono_literals;

OllamaProvider::OllamaProvider(Async::HttpSession &session, QUrl endpoint)
    : m_session(session)
    , m_endpoint(std::move(endpoint))
{
}

std::optional<ProviderAccount> OllamaProvider::account() const
{
    // Asked on the main thread while the settings window lists accounts: what the last fetch,
    // save or sign-out found out, never a keychain search.
    if (!OllamaCredentials::isKnownPresent())
        return std::nullopt;
    return ProviderAccount{std::nullopt, std::nullopt, QStringLiteral("Ollama"), manageURL()};
}

SignInRoute OllamaProvider::signInRoute() const
{
    return SignInRoute::guidance(L10n::t("Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.", L10n::locale()));
}

QCoro::Task<void> OllamaProvider::signOut()
{
    // Deleting may wait for the keychain's unlock prompt.
    auto remove = [] { return OllamaCredentials::remove(); };
    const bool removed = co_await Async::runInBackground(std::move(remove));
    // Signing out with no saved key does not throw, because remove() counts that as done. A key
    // set in the environment is not deleted and is still found by the next fetch.
    if (!removed)
        throw SignOutError(L10n::t("The saved Ollama API key could not be removed from the keyring.", L10n::locale()));
}

void OllamaProvider::forgetCachedCredential()
{
    // Drops only the copy in memory; the saved key stays in the keychain.
    OllamaCredentials::forget();
}

QCoro::Task<ProviderSnapshot> OllamaProvider::fetchSnapshot(Async::CancellationToken token)
{
    auto read = [] { return OllamaCredentials::key(); };
    const std::optional<QString> key = co_await Async::runInBackground(std::move(read));
    if (!key)
        throw UsageProviderError::needsAuth();
    // The key goes to the usage endpoint over HTTPS only, and never along a redirect.
    if (m_endpoint.scheme() != QLatin1String("https"))
        throw UsageProviderError::needsAuth();

    QNetworkRequest request(m_endpoint);
    request.setRawHeader("Authorization", "Bearer " + key->toUtf8());
    request.setRawHeader("Accept", "application/json");
    // With redirects left to the caller, a 302 comes back as the response itself and ends as
    // badResponse(302) below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const Async::HttpResponse response = co_await m_session.send(request, "GET", {}, 15s, token);

    // Tested before the general range check, which would otherwise report a refused key as a plain
    // badResponse.
    if (response.status == 401 || response.status == 403)
        throw UsageProviderError::needsAuth(); // the cached key stays
    if (response.status < 200 || response.status > 299)
        throw UsageProviderError::badResponse(response.status);
    // At most the first 900 bytes are logged, passed through Log::privateValue. The arguments are
    // evaluated only while debug output is enabled for this category.
    qCDebug(Log::usage(), "ollama usage -> %s", qPrintable(Log::privateValue(QString::fromUtf8(response.body.left(900)))));
    const OllamaUsage::Result result = OllamaUsage::parse(response.body);

    ProviderSnapshot snapshot;
    snapshot.id = id();
    snapshot.displayName = displayName();
    snapshot.glyph = glyph();
    snapshot.fidelity = Fidelity::official;
    snapshot.status = ProviderStatus::ok();
    snapshot.windows = result.windows;
    // Stays unset when the answer held nothing but windows for single models.
    snapshot.headlineID = result.headlineID;
    // Must match the id that OllamaUsage gives the weekly window, which may itself be absent from
    // the list.
    snapshot.weeklyID = QStringLiteral("weekly");
    snapshot.kind = ProviderKind::usage;
    co_return snapshot;
}
