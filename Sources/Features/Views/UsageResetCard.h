#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/TooltipShell.h"
#include "Model/UsageAlertEvent.h"

#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

// The small card that announces a reset allowance or a reached limit beside the notch: the
// provider and window, the new status in its colour, when the window resets next and a close
// button. Fixed size; whatever does not fit is cut off at the outline.
struct UsageResetCard
{
    UsageAlertEvent event{};
    TooltipDirection direction = TooltipDirection::leading;
    double tailOffset = 0;
    // Whether there is a close button (the card has a dismissal).
    bool dismissible = false;

    static constexpr double bodyHeight = 78.97435897435898;
    static constexpr double glyphSize = 17.299145299145298;
    static constexpr double glyphSpacing = 6.393162393162393;
    static constexpr double titleGap = 4.512820512820513;
    static constexpr double closeSide = 16;
    static constexpr double closeGlyphSize = 11;
    static constexpr double statusSpace = 7.897435897435898;
    static constexpr double dotDiameter = 6.017094017094017;
    static constexpr double dotSpacing = 4.512820512820513;
    static constexpr double resetSpace = 3.0085470085470085;

    bool operator==(const UsageResetCard &) const = default;

    QString titleText() const;
    QString subtitleText() const;
    QString statusText() const;
    QString resetTimePrefix() const;
    // The prefix and the time in the system's short time format; absent without a reset time.
    std::optional<QString> resetLine() const;

    TooltipShell shell() const { return {bodyHeight, direction, tailOffset, true}; }
    QSizeF size() const { return shell().size(); }
    double clampedTailOffset() const { return shell().clampedTailOffset(); }
    QColor statusColor(const ViewEnvironment &env) const;
    // The close button's frame in the card's coordinates; absent without a dismissal.
    std::optional<QRectF> closeButton(const ViewEnvironment &env) const;

    // Where the laid-out content ends below the body's top. The body keeps its fixed height
    // whatever this is: content may run into the bottom padding, and is cut at the outline.
    double contentBottom() const;
    void paint(QPainter &painter, const ViewEnvironment &env) const;
};
