#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QString>

// The state of a reading.
class ProviderStatus
{
public:
    enum class Case { stale, unsupported, error, ok, needsAuth, signedOutByOwner, accessDenied };

    // The windows were read at `since`; a placeholder without any reading carries distantPast().
    static ProviderStatus stale(const QDateTime &since) { return ProviderStatus(Case::stale, since, {}); }
    // Nothing of this account can be metered; the reason is shown unchanged.
    static ProviderStatus unsupported(const QString &reason) { return ProviderStatus(Case::unsupported, {}, reason); }
    static ProviderStatus error(const QString &cause) { return ProviderStatus(Case::error, {}, cause); }
    static ProviderStatus ok() { return ProviderStatus(Case::ok, {}, {}); }
    static ProviderStatus needsAuth() { return ProviderStatus(Case::needsAuth, {}, {}); }
    static ProviderStatus signedOutByOwner() { return ProviderStatus(Case::signedOutByOwner, {}, {}); }
    static ProviderStatus accessDenied() { return ProviderStatus(Case::accessDenied, {}, {}); }

    static QDateTime distantPast() { return QDateTime::fromMSecsSinceEpoch(-62135596800000LL, QTimeZone::utc()); }

    ProviderStatus() = default; // ok
    Case kind() const { return m_case; }
    bool is(Case c) const { return m_case == c; }
    // The time of a stale reading.
    const QDateTime &since() const { return m_since; }
    // The reason of an unsupported reading or the cause of an error.
    const QString &message() const { return m_message; }

    bool operator==(const ProviderStatus &other) const
    {
        return m_case == other.m_case && m_since == other.m_since && m_message == other.m_message;
    }

private:
    ProviderStatus(Case c, QDateTime since, QString message) : m_case(c), m_since(std::move(since)), m_message(std::move(message)) {}

    Case m_case = Case::ok;
    QDateTime m_since;
    QString m_message;
};
