#pragma once

#include "Model/CodexResetCredits.h"
#include "Model/CodexTokenUsage.h"
#include "Model/LimitWindow.h"
#include "Model/LocalModelPerformance.h"
#include "Model/LocalRuntimeReading.h"
#include "Model/LocalTokenLedger.h"
#include "Model/ProviderGlyph.h"
#include "Model/ProviderStatus.h"
#include "Model/ProviderUsageDetail.h"
#include "Platform/DateFormatter.h"
#include "Platform/RawEnum.h"

#include <QList>
#include <QString>
#include <optional>

// How the figures were obtained.
enum class Fidelity { official, derived, manual };

template <>
struct EnumTable<Fidelity>
{
    static constexpr EnumCase<Fidelity> cases[] = {
        {Fidelity::official, "official"},
        {Fidelity::derived, "derived"},
        {Fidelity::manual, "manual"},
    };
};

// Whether a reading shows a vendor's allowances or the models loaded in a local engine.
enum class ProviderKind { usage, localRuntime };

// The provider refuses use until a time.
struct UsageBlock
{
    QString reason;
    std::optional<QDateTime> resetsAt;

    bool operator==(const UsageBlock &) const = default;

    // The reason, with " until" and the time of day (or weekday and time) while it lasts.
    QString summary(const QDateTime &now, const Calendar &calendar, const Locale &locale) const;
};

// One reading of one provider's allowances, or of one local model engine. A plain value:
// providers build it on their own task and hand it to the main thread.
struct ProviderSnapshot
{
    QString id;
    QString displayName;
    ProviderGlyph glyph = ProviderGlyph::claude;
    Fidelity fidelity = Fidelity::official;
    ProviderStatus status;
    QList<LimitWindow> windows;
    std::optional<QString> headlineID;
    std::optional<QString> weeklyID;
    std::optional<UsageBlock> block;
    ProviderKind kind = ProviderKind::usage;
    std::optional<LocalRuntimeReading> localRuntime;
    std::optional<LocalRuntimeReading::Model> localModel;
    std::optional<LocalModelPerformance> localPerformance;
    bool showsLocalPerformance = false;
    std::optional<double> localContextFraction;
    std::optional<LocalTokenLedger::Summary> localLedger;
    bool localRuntimeMeasuresSpeed = false;
    std::optional<QString> sourceProviderID;
    std::optional<QString> customIconFilename;
    std::optional<CodexTokenUsage> tokenUsage;
    std::optional<QString> plan;
    std::optional<CodexResetCredits> resetCredits;
    std::optional<ProviderUsageDetail> usageDetail;

    bool operator==(const ProviderSnapshot &) const = default;

    bool hasReading() const;
    // The window shown first: the one named by headlineID (absent when none has that id),
    // else the first.
    std::optional<LimitWindow> headline() const;
    // The weekly window, unless it is also the named headline.
    std::optional<LimitWindow> weeklyWindow() const;
    // The weekly window, whatever the headline.
    std::optional<LimitWindow> weeklyLimitWindow() const;
    std::optional<LimitWindow> fiveHourWindow() const;
    int windowGroupCount() const;
    // Windows shown as text rows: no fraction, but a count or a detail.
    int compactRowCount() const;
    int localLedgerRowCount() const { return localLedger ? 5 : 0; }
    // The headline figure: "42%", "12k", "— tok/s"… Not localised.
    QString headlineText() const;
    // The line shown when the provider has nothing to show; absent when it has.
    std::optional<QString> statusMessage() const;

    // One reading per loaded model of an engine reading; the reading itself otherwise.
    QList<ProviderSnapshot> notchSnapshots() const;

private:
    std::optional<LimitWindow> windowWithID(const QString &windowID) const;
};
