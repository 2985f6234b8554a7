#pragma once

#include "Model/ProviderStatus.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <string>

// The ways a provider's fetch fails. The store shows each as a status (status()).
class UsageProviderError : public std::exception
{
public:
    enum class Case {
        badResponse,       // an HTTP status the provider cannot use
        apiError,          // the service reported a failure
        rateLimited,       // too many requests; retryAfter seconds before asking again
        nothingMetered,    // nothing of this account can be metered
        needsAuth,         // no usable login
        accessDenied,      // the system refused access to the saved login
        credentialExpired, // the saved login has expired
        signedOutByOwner,  // the vendor's own tool emptied the saved login
        timedOut,          // the service did not answer in time
    };

    static UsageProviderError badResponse(qint64 status) { return UsageProviderError(Case::badResponse, status, 0, {}); }
    static UsageProviderError apiError(const QString &message) { return UsageProviderError(Case::apiError, 0, 0, message); }
    static UsageProviderError rateLimited(double retryAfter) { return UsageProviderError(Case::rateLimited, 0, retryAfter, {}); }
    static UsageProviderError nothingMetered(const QString &reason) { return UsageProviderError(Case::nothingMetered, 0, 0, reason); }
    static UsageProviderError needsAuth() { return UsageProviderError(Case::needsAuth, 0, 0, {}); }
    static UsageProviderError accessDenied() { return UsageProviderError(Case::accessDenied, 0, 0, {}); }
    static UsageProviderError credentialExpired() { return UsageProviderError(Case::credentialExpired, 0, 0, {}); }
    static UsageProviderError signedOutByOwner() { return UsageProviderError(Case::signedOutByOwner, 0, 0, {}); }
    static UsageProviderError timedOut() { return UsageProviderError(Case::timedOut, 0, 0, {}); }

    Case kind() const noexcept { return m_case; }
    qint64 httpStatus() const noexcept { return m_httpStatus; }
    double retryAfter() const noexcept { return m_retryAfter; }
    // The service's message (apiError) or the reason nothing is metered.
    const QString &message() const noexcept { return m_message; }

    // What the store shows for this failure; `now` is the moment of mapping.
    ProviderStatus status(const QDateTime &now) const;
    // The status of any failure a fetch raised: ours by case, an answer too large to read with
    // its own sentence, anything else as an error with its own description.
    static ProviderStatus status(const std::exception_ptr &failure, const QDateTime &now);

    // One sentence for the user in the application language, for every case.
    QString sentence() const;
    // English, for log lines.
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const UsageProviderError &other) const
    {
        return m_case == other.m_case && m_httpStatus == other.m_httpStatus && m_retryAfter == other.m_retryAfter
            && m_message == other.m_message;
    }

private:
    UsageProviderError(Case c, qint64 httpStatus, double retryAfter, QString message);

    Case m_case;
    qint64 m_httpStatus;
    double m_retryAfter;
    QString m_message;
    std::string m_what;
};
