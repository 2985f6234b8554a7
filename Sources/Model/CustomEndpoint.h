#pragma once

#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>

enum class CustomEndpointHealth { online, slow, unreachable, idle };

template <>
struct EnumTable<CustomEndpointHealth>
{
    static constexpr EnumCase<CustomEndpointHealth> cases[] = {
        {CustomEndpointHealth::online, "online", L10N_NOOP("Online")},
        {CustomEndpointHealth::slow, "slow", L10N_NOOP("Slow")},
        {CustomEndpointHealth::unreachable, "unreachable", L10N_NOOP("Unreachable")},
        {CustomEndpointHealth::idle, "idle", L10N_NOOP("Not Checked")},
    };
};

QString title(CustomEndpointHealth health);

enum class CustomEndpointTrackingUnit { currency, tokens };

template <>
struct EnumTable<CustomEndpointTrackingUnit>
{
    static constexpr EnumCase<CustomEndpointTrackingUnit> cases[] = {
        {CustomEndpointTrackingUnit::currency, "currency"},
        {CustomEndpointTrackingUnit::tokens, "tokens"},
    };
};

// A user-defined OpenAI-compatible endpoint. Its API key is never part of the record: it
// lives in the keychain under keychainService and keychainAccount(id).
struct CustomEndpoint
{
    QString id;
    QString name;
    QString baseURL;
    QString headerKey = QStringLiteral("Authorization");
    QString selectedModel;
    QStringList availableModels;
    bool isEnabled = true;
    QString accentColorHex = QStringLiteral("#6366F1");
    std::optional<QString> iconPreset;
    std::optional<QString> customIconFilename;
    CustomEndpointTrackingUnit trackingUnit = CustomEndpointTrackingUnit::currency;
    std::optional<double> monthlyBudgetUSD;
    std::optional<double> currentSpendUSD;
    std::optional<double> monthlyBudgetTokensM;
    std::optional<double> currentTokensUsedM;
    bool displayRemaining = false;
    bool showCurrency = false;
    std::optional<qint64> lastLatencyMs;
    CustomEndpointHealth lastHealthStatus = CustomEndpointHealth::idle;
    std::optional<QDateTime> lastCheckedAt;
    // A key found in a record written by an older version; written back only until it has
    // been moved into the keychain.
    std::optional<QString> legacyAPIKey;

    bool operator==(const CustomEndpoint &) const = default;

    static inline const QString keychainService = QStringLiteral("com.quibdeck.quibcrest.custom-endpoint");
    static QString keychainAccount(const QString &id) { return QStringLiteral("endpoint-") + id; }

    // The keychain's key for this endpoint; absent when there is none or it cannot be read.
    std::optional<QString> apiKey() const;
    // Trims blanks; an empty key deletes the item. Returns whether the keychain took it.
    bool saveAPIKey(const QString &key) const;
    bool deleteAPIKey() const;

    QString providerID() const { return QStringLiteral("custom-endpoint-") + id; }

    double computedSpendUSD() const { return currentSpendUSD.value_or(0.0); }
    double computedTokensUsedM() const { return currentTokensUsedM.value_or(0.0); }
    double remainingTokensFraction() const;
    double usedTokensFraction() const;
    double remainingFraction() const;
    double usedFraction() const;

    // http or https with a host, after trimming blanks.
    static bool isValidURL(const QString &text);
    // "1.5B", "12M", "2.5M", "500k", "0M".
    static QString formatTokenMillions(double millions);

    // The stored list; throws nlohmann::json::exception (or std::invalid_argument) when any
    // record cannot be read, since one bad record makes the whole list unreadable.
    static QList<CustomEndpoint> decodeList(const QByteArray &json);
    static QByteArray encodeList(const QList<CustomEndpoint> &endpoints);
};

void to_json(nlohmann::json &out, const CustomEndpoint &endpoint);
void from_json(const nlohmann::json &in, CustomEndpoint &endpoint);

// A ready-made template for a new endpoint; the local port scan reports its finds the same way.
struct CustomEndpointPreset
{
    QString id;
    QString name;
    QString baseURL;
    QString headerKey;
    QString defaultModel;
    QString iconPreset;
    QString accentColorHex;

    bool operator==(const CustomEndpointPreset &) const = default;

    static const QList<CustomEndpointPreset> &templates();
};
