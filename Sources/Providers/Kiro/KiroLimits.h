#pragma once

#include "Model/ProviderAccount.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What the Kiro provider knows of `kiro-cli`'s state database (its login and selected
// profile) and of the GetUsageLimits answer of the vendor's usage-limits service. Stateless;
// nothing here writes or logs. Any thread.
namespace KiroLimits {

// The credit allowance the usage-limits service reports.
struct CreditLimits
{
    double planUsed = 0;                  // total usage minus overage usage
    double planLimit = 0;
    double overageUsed = 0;
    std::optional<double> overageCap;     // only when overage is on and the answer gives a ceiling
    std::optional<bool> overageEnabled;   // absent when the answer does not settle it
    std::optional<double> overageCharges;
    std::optional<QDateTime> resetAt;
    bool hasUnseparatedBonus = false;     // bonus credits are counted inside the figures

    bool operator==(const CreditLimits &) const = default;
};

// $KIRO_DATA_DIR/data.sqlite3 (a leading "~" expanded) when that is set and not blank, else
// the tool's data folder: <home>/.local/share/kiro-cli, or with no home given the user's
// XDG data folder's kiro-cli. Whether the file exists is not looked at.
QString stateDatabasePath(const std::optional<QString> &home, const QMap<QString, QString> &environment);

// The first non-blank string among `fields` of the JSON object stored under `key` in the
// table "auth_kv" or "state" (no other table is read) of the database, opened read-only.
// Absent on any failure, and when the stored object or the string is larger than a login
// can be (CredentialLimits): such a value is refused, not used.
std::optional<QString> jsonValue(const QString &database, const QString &table, const QString &key,
                                 const QStringList &fields);
// The first non-blank (trimmed) string value among `keys` of a JSON object text.
std::optional<QString> jsonString(const QString &json, const QStringList &keys);

// The login token and the selected profile's ARN, as the tool stored them.
std::optional<QString> accessToken(const QString &database);
std::optional<QString> profileArn(const QString &database);

// The regional service of a profile ARN ("arn:aws:codewhisperer:<region>:<account>:profile/…"),
// for the regions the service runs in; absent for anything else.
std::optional<QUrl> endpoint(const QString &arn);

// A GetUsageLimits answer body. Throws UsageProviderError::badResponse(0) on any rejection.
CreditLimits parse(const QByteArray &body);

// "ENABLED" (any letter case) true, "DISABLED" false, anything else absent.
std::optional<bool> overageAvailability(const std::optional<QString> &status);

// The vendor's page where the user manages the plan.
QUrl manageURL();

}

// Whether Kiro is set up on this machine: a login in the state database or a found tool.
namespace KiroCredentials {
// Absent when there is neither a login token nor a tool; else the account "via Kiro CLI".
std::optional<ProviderAccount> account(const std::optional<QString> &binary, const QString &database);
}
