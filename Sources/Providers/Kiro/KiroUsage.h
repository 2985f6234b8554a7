#pragma once

#include "Model/LimitWindow.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <tuple>

// Reads the report `kiro-cli` prints for "/usage": the plan's name, the "credits" and "bonus"
// windows and the raw figures the provider merges with the usage-limits service. Tolerant:
// every figure is found on its own, anywhere in the text, and a missing one leaves its field
// empty. Pure functions of the text and the time; any thread.
namespace KiroUsage {

struct Reading
{
    std::optional<QString> plan;
    QList<LimitWindow> windows; // "credits" first when present, then "bonus"
    bool hasUsageMetrics = false; // the "credits" window exists
    std::optional<double> bonusUsed;
    std::optional<double> bonusTotal;
    std::optional<bool> overageEnabled;
    std::optional<double> overageUsedCLI;

    bool operator==(const Reading &) const = default;
};

// The length given to a monthly credits window: 30 days.
inline constexpr double monthlyDuration = 2'592'000;

// A count rounded half away from zero; absent when it does not fit in 64 bits.
std::optional<qint64> roundedCount(double value);

// Terminal escape sequences: control sequences, operating-system commands, character-set
// selections and two-character escapes. Compiled once, shared by every thread.
const QRegularExpression &ansi();
QString withoutEscapes(const QString &text);

// Whether the text (escapes removed, any letter case) says the user must sign in.
bool mentionsSignIn(const QString &text);

// The whole parse. Throws UsageProviderError::needsAuth when the text names a sign-in
// problem (before any figure is read), nothingMetered when it carries no figure, no plan and
// no bonus credits. `now` anchors reset dates without a year and the bonus expiry.
Reading parseCLIOutput(const QString &output, const QDateTime &now);

// "KIRO PRO+" as "Kiro Pro+"; a name without "kiro" stays as it is (white space tidied).
QString displayPlanName(const QString &raw);

// The pieces, for tests.
QStringList captures(const QString &text, const QString &pattern);
std::optional<double> firstDouble(const QString &text, const QString &pattern);
std::optional<QString> planName(const QString &text);
std::optional<std::pair<double, double>> creditPair(const QString &text);
std::optional<QDateTime> resetDate(const QString &text, const QDateTime &now);
std::tuple<std::optional<double>, std::optional<double>, std::optional<qint64>> bonusCredits(const QString &text);
std::optional<bool> overageFlag(const QString &text);

}
