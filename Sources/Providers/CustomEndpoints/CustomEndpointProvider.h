#pragma once

#include "Model/CustomEndpoint.h"
#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/DateFormatter.h"

#include <QStringList>
#include <optional>

class CustomEndpointNetwork;
class UserDefaults;

// The usage provider of one user-defined endpoint. Every fetch reads the endpoint's record
// afresh from the stored list, probes the endpoint, and turns the budget and spend (or token
// allowance and use) the user typed into one derived window that resets each calendar month.
// It keeps nothing of its own, so an edited record shows in the very next fetch. Main thread.
class CustomEndpointProvider final : public UsageProvider
{
public:
    explicit CustomEndpointProvider(QString endpointID, CustomEndpointNetwork *network = nullptr,
                                    UserDefaults *defaults = nullptr, Async::Clock &clock = Async::Clock::system());

    static QString providerID(const QString &endpointID) { return QStringLiteral("custom-endpoint-") + endpointID; }

    QString id() const override { return providerID(m_endpointID); }
    const QString &endpointID() const { return m_endpointID; }
    QString displayName() const override;
    ProviderGlyph glyph() const override;
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    SignInRoute signInRoute() const override;
    QCoro::Task<void> signOut() override;
    bool isVisibleWhenAbsent() const override { return false; }
    std::optional<QString> customIconFilename() const override;

    // The first stored record with that id.
    static std::optional<CustomEndpoint> storedEndpoint(const QString &id, const UserDefaults &defaults);
    // 00:00 on the first day of the next month in the calendar's time zone.
    static QDateTime nextMonthlyResetDate(const QDateTime &now, const Calendar &calendar = Calendar::current());
    // The one window of a record's figures.
    static LimitWindow window(const CustomEndpoint &record, const QDateTime &now, const Calendar &calendar = Calendar::current());

    // What the providers are rebuilt on: one text per enabled endpoint, in stored order, of the
    // fields a provider shows (not the header, the model list or the probe's findings).
    static QStringList changeSignature(const QList<CustomEndpoint> &endpoints);

private:
    std::optional<CustomEndpoint> record() const;

    QString m_endpointID;
    CustomEndpointNetwork *m_network; // Not owned.
    UserDefaults *m_defaults;         // Not owned.
    Async::Clock &m_clock;            // Not owned.
};
