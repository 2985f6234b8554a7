#pragma once

#include "Model/ProviderGlyph.h"
#include "Platform/RawEnum.h"

#include <QDateTime>
#include <QString>
#include <optional>

// What a usage watcher noticed. The raw names go into notification identifiers.
enum class UsageAlertKind { reset, sessionLimitReached, weeklyLimitReached };

template <>
struct EnumTable<UsageAlertKind>
{
    static constexpr EnumCase<UsageAlertKind> cases[] = {
        {UsageAlertKind::reset, "reset"},
        {UsageAlertKind::sessionLimitReached, "sessionLimitReached"},
        {UsageAlertKind::weeklyLimitReached, "weeklyLimitReached"},
    };
};

// One alert of the usage watchers, handed to the announcements, the notch card and the
// notification fallback.
struct UsageAlertEvent
{
    UsageAlertKind kind = UsageAlertKind::reset;
    QString providerID;
    QString providerName;
    QString windowLabel;
    ProviderGlyph glyph = ProviderGlyph::claude;
    double previousFraction = 0;
    double currentFraction = 0;
    std::optional<QDateTime> resetsAt; // as the reading gives it now

    bool operator==(const UsageAlertEvent &) const = default;
};
