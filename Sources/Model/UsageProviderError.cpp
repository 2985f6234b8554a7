/*
 * Turns a failed fetch into what the log, the store and the user get to see. The constructor
 * builds the English log line once from the case, while status() and sentence() choose by case
 * again when they are called. The static status() takes whatever exception a fetch raised, hands
 * our own kind on to the member status() and maps the rest by type.
 */
#include "Model/UsageProviderError.h"

#include "L10n.h"
#include "Platform/HttpSession.h"

UsageProviderError::UsageProviderError(Case c, qint64 httpStatus, double retryAfter, QString message)
    : m_case(c)
    , m_httpStatus(httpStatus)
    , m_retryAfter(retryAfter)
    , m_message(std::move(message))
{
    // For log lines; what the user sees is status().
    switch (m_case) {
    case Case::badResponse:
        m_what = "HTTP " + std::to_string(m_httpStatus);
        break;
    case Case::apiError:
    case Case::nothingMetered:
        // Reads the member, because the parameter was moved from above; an empty message gives an
        // empty log line.
        m_what = m_message.toStdString();
        break;
    case Case::rateLimited:
        // The cast drops the fraction: 12.9 seconds are logged as 12 s.
        m_what = "rate limited, retry after " + std::to_string(qint64(m_retryAfter)) + " s";
        break;
    case Case::needsAuth:
        m_what = "needs sign-in";
        break;
    case Case::accessDenied:
        m_what = "access denied";
        break;
    case Case::credentialExpired:
        m_what = "credential expired";
        break;
    case Case::signedOutByOwner:
        m_what = "signed out by its owner";
        break;
    case Case::timedOut:
        m_what = "no response";
        break;
    }
}

ProviderStatus UsageProviderError::status(const QDateTime &now) const
{
    switch (m_case) {
    case Case::badResponse:
        return ProviderStatus::error(QStringLiteral("HTTP %1").arg(m_httpStatus));
    case Case::apiError:
        return ProviderStatus::error(m_message);
    // Neither is shown as an error: the status is stale, dated at the moment of mapping.
    case Case::rateLimited:
    case Case::credentialExpired:
        return ProviderStatus::stale(now);
    case Case::nothingMetered:
        return ProviderStatus::unsupported(m_message);
    case Case::needsAuth:
        return ProviderStatus::needsAuth();
    case Case::accessDenied:
        return ProviderStatus::accessDenied();
    case Case::signedOutByOwner:
        return ProviderStatus::signedOutByOwner();
    case Case::timedOut:
        return ProviderStatus::error(L10n::t("no response", L10n::locale()));
    }
    // Reached for a value that no case above covers; the constructor's switch leaves m_what empty
    // for such a value.
    return ProviderStatus::error(QString::fromStdString(m_what));
}

QString UsageProviderError::sentence() const
{
    const Locale locale = L10n::locale();
    switch (m_case) {
    case Case::badResponse:
        return QStringLiteral("HTTP %1").arg(m_httpStatus);
    case Case::apiError:
    case Case::nothingMetered:
        return m_message;
    case Case::rateLimited:
        return L10n::t("Too many requests; Quibcrest asks again later.", locale);
    case Case::needsAuth:
        return L10n::t("Sign-in needed.", locale);
    case Case::accessDenied:
        return L10n::t("Access to the saved login was refused.", locale);
    case Case::credentialExpired:
        return L10n::t("The saved login has expired.", locale);
    case Case::signedOutByOwner:
        return L10n::t("The saved login was emptied by its owner.", locale);
    // Leaves the switch for the shared last return, which also answers for a value without a case.
    case Case::timedOut:
        break;
    }
    return L10n::t("no response", locale);
}

ProviderStatus UsageProviderError::status(const std::exception_ptr &failure, const QDateTime &now)
{
    // Rethrowing is how the type behind the pointer is found, so `failure` must not be null. The
    // handlers are tried from top to bottom: UsageProviderError derives from std::exception and
    // has to stand before that handler, or its case would be lost and the English what() shown to
    // the user.
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        return error.status(now);
    } catch (const Async::HttpError &error) {
        // The session's own message is English, for the log; the user reads the kind.
        switch (error.kind()) {
        case Async::HttpError::Kind::tooLarge:
            return ProviderStatus::error(L10n::t("The service's answer was too large to read.", L10n::locale()));
        case Async::HttpError::Kind::timedOut:
            return ProviderStatus::error(L10n::t("no response", L10n::locale()));
        case Async::HttpError::Kind::transport:
            return ProviderStatus::error(L10n::t("The service could not be reached.", L10n::locale()));
        case Async::HttpError::Kind::sessionGone:
            break;
        }
        return ProviderStatus::error(L10n::t("The request was cancelled.", L10n::locale()));
    } catch (const std::exception &error) {
        // Our own errors carry a sentence in the application language.
        return ProviderStatus::error(QString::fromUtf8(error.what()));
    } catch (...) {
        return ProviderStatus::error(L10n::t("unknown error", L10n::locale()));
    }
}
