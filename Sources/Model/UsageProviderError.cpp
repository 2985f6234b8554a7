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
        m_what = m_message.toStdString();
        break;
    case Case::rateLimited:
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
        return ProviderStatus::error(QStringLiteral("no response"));
    }
    return ProviderStatus::error(QString::fromStdString(m_what));
}

ProviderStatus UsageProviderError::status(const std::exception_ptr &failure, const QDateTime &now)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        return error.status(now);
    } catch (const Async::HttpError &error) {
        if (error.kind() == Async::HttpError::Kind::tooLarge)
            return ProviderStatus::error(L10n::t("The service's answer was too large to read.", L10n::locale()));
        return ProviderStatus::error(error.message());
    } catch (const std::exception &error) {
        return ProviderStatus::error(QString::fromUtf8(error.what()));
    } catch (...) {
        return ProviderStatus::error(QStringLiteral("unknown error"));
    }
}
