#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/ProviderTooltip.h"
#include "Features/Views/SessionList.h"
#include "Features/Views/TooltipShell.h"
#include "Model/DeepSeekPricing.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Notch/NotchLayout.h"
#include "Sessions/ActivitySummary.h"

#include <QDateTime>
#include <functional>
#include <optional>

class QPainter;

// The hover card of one provider: its provider section, then each section the reading
// carries, and its agent sessions, in the card outline. Its height is worked out before any
// layout and the content is drawn into exactly that height.
struct TooltipCard
{
    ProviderSnapshot snapshot{};
    std::optional<ActivitySummary> activity{};
    QDateTime now{};
    TooltipDirection direction = TooltipDirection::leading;
    qsizetype sessionCap = 0;
    ResetTimeFormat resetTimeFormat = ResetTimeFormat::automatic;
    bool deepSeekPricingEnabled = true;
    DeepSeekPricing::Schedule deepSeekPricingSchedule{};
    double tailOffset = 0;
    std::function<void(qint32)> onFocusSession{};
    bool showsTail = true;
    bool showUsagePace = false;

    std::optional<QString> localActivityNote() const;
    ProviderTooltip providerSection() const;
    // Absent for a local model reading and without activity.
    std::optional<SessionList> sessionList() const;

    double height(const NotchLayout &layout) const;
    TooltipShell shell(const NotchLayout &layout) const;
    // Draws the whole card from the origin; returns the height the content laid out, its
    // padding included.
    double paint(QPainter &painter, const ViewEnvironment &env, const NotchLayout &layout, double ringRotation) const;
    // The sections alone, from the content's top-left corner; returns the height laid out.
    double paintContent(QPainter &painter, QPointF topLeft, const ViewEnvironment &env, const NotchLayout &layout,
                        double ringRotation) const;
    // Whether a busy session ring turns on the card.
    bool hasTurningRing(const ViewEnvironment &env) const;
    // A click at `point` (card coordinates) on a session row; true when a row was hit.
    bool click(QPointF point, const NotchLayout &layout) const;
};
