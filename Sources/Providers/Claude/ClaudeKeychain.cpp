/*
 * Reads one profile's login through a cache and decides when a read may show a prompt. `load`
 * fails at once while a refusal stands and no prompt is owed; otherwise the cache answers, calling
 * `reload` when it needs a fresh read. `reload` takes the granted prompt, and only a read made
 * with it can clear or record the refusal. `askAgain` therefore has to come before the `load` that
 * is meant to prompt.
 */
#include "Providers/Claude/ClaudeKeychain.h"

#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Providers/Claude/ClaudeProfile.h"

namespace {

bool isAccessDenied(const std::exception_ptr &failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        return error.kind() == UsageProviderError::Case::accessDenied;
    } catch (...) {
        return false;
    }
}

ClaudeKeychain::Reader defaultReader(std::optional<QString> credentialsFile)
{
    return [credentialsFile = std::move(credentialsFile)](const QStringList &services, bool interactive) {
        return ClaudeCredentials::read(credentialsFile, services, interactive);
    };
}

CredentialCache<ClaudeCredentials>::Options cacheOptions(const ClaudeKeychain::Now &now)
{
    // The clock is asked at each check, not once here. A login that expires exactly now already
    // counts as expired.
    const auto current = [now] { return now ? now() : QDateTime::currentDateTimeUtc(); };
    return {
        .now = now,
        .isPermanentFailure = &isAccessDenied,
        .isExpired = [current](const ClaudeCredentials &credentials) { return credentials.expiresAt <= current(); },
    };
}

} // namespace

ClaudeKeychain::ClaudeKeychain(QStringList services)
    : ClaudeKeychain(std::move(services), Options{})
{
}

// `refusalKey` reads `m_services`, so that member must stay declared before `m_refusal`.
ClaudeKeychain::ClaudeKeychain(QStringList services, Options options)
    : m_services(std::move(services))
    , m_credentialsFile(options.credentialsFile)
    , m_reader(options.reader ? std::move(options.reader) : defaultReader(options.credentialsFile))
    , m_cache(cacheOptions(options.now))
    , m_prompt(options.now)
    , m_refusal(refusalKey(m_services), options.refusals)
{
}

std::shared_ptr<ClaudeKeychain> ClaudeKeychain::forProfile(const ClaudeProfile &profile, UserDefaults *refusals)
{
    return std::make_shared<ClaudeKeychain>(profile.keychainServices(),
                                            Options{.credentialsFile = profile.credentialsFilePath(), .refusals = refusals});
}

QString ClaudeKeychain::refusalKey(const QStringList &services)
{
    return QStringLiteral("keychainRefused.") + (services.isEmpty() ? QStringLiteral("claude") : services.constFirst());
}

bool ClaudeKeychain::isRefused() const
{
    // An owed prompt suspends the refusal without erasing it.
    return m_refusal.isRefused() && !m_prompt.isOwed();
}

ClaudeCredentials ClaudeKeychain::load()
{
    if (isRefused())
        throw UsageProviderError::accessDenied();
    return m_cache.value([this] { return ClaudeCredentials::modifiedAt(m_credentialsFile, m_services); },
                         [this] { return reload(); });
}

void ClaudeKeychain::askAgain()
{
    m_prompt.grant();
    // Without this the cache could answer from what it holds, and `reload` would not get to use
    // the prompt.
    m_cache.forget();
}

ClaudeCredentials ClaudeKeychain::reload()
{
    // Taken before the read, so a read that throws has used the permission too.
    const bool interactive = m_prompt.take();
    try {
        ClaudeCredentials credentials = m_reader(m_services, interactive);
        if (interactive)
            m_refusal.clear();
        return credentials;
    } catch (const UsageProviderError &error) {
        // Only the user's own answer to a prompt is remembered; a prompt-less refusal is not.
        if (interactive && error.kind() == UsageProviderError::Case::accessDenied)
            m_refusal.record();
        throw;
    }
}

QCoro::Task<ClaudeCredentials> ClaudeKeychain::loadInBackground(std::shared_ptr<ClaudeKeychain> keychain)
{
    // The captured pointer keeps the keychain alive until the pool has finished.
    auto work = [keychain] { return keychain->load(); };
    co_return co_await Async::runInBackground(std::move(work));
}
