// Every size and position of a notch, derived afresh from the model on each call.

#include "L10n.h"
#include "Notch/NotchViewModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double sqrt2 = std::numbers::sqrt2;
// The lead-in at each end of the cell row, with and without a camera notch to join.
constexpr double leadInJoined = 10.52991452991453;
constexpr double leadInPlain = 38.73504273504273;

// Pieces of a hover card's rows and sections.
constexpr double sectionPadding = 7.897435897435898;
constexpr double rowGap = 7.521367521367521;
constexpr double plainRowExtra = 3.948717948717949 + 6.317948717948719 + 6.694017094017094;
constexpr double moneyRowExtra = 6.317948717948719 + 4.512820512820513 + 5.264957264957265 + 1.5042735042735043;
constexpr double groupTitleExtra = 4.512820512820513 + 12.034188034188034;
constexpr double groupBoxPadding = 3.0085470085470085;
constexpr double localRowGap = 3.7606837606837606;
}

double NotchViewModel::leadIn() const
{
    return hardwareNotch() ? leadInJoined : leadInPlain;
}

double NotchViewModel::cellSpacing(int n) const
{
    const NotchEdge e = edge();
    if (!NotchEdges::isVertical(e) || screenSize().height() <= 0 || n < 2)
        return maximumCellSpacing;
    const double cardHeight = cellCount() > 0 ? contentCardHeight(0) : m_layout.maxCardHeight(0, false, false, false);
    const double slack0 = NotchLayout::slack(e, cardHeight, sizeScale());
    const double fixed = n * m_layout.cellAlong(e) + NotchLayout::padStart(e) + NotchLayout::padEnd(e) + 2 * leadIn();
    const double spacing = ((screenSize().height() - 2 * slack0) / sizeScale() - fixed) / (n - 1);
    if (!(spacing > 0))
        return 0;
    return std::min(spacing, maximumCellSpacing);
}

double NotchViewModel::endSpread(int n) const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    if (!camera)
        return 0;
    const NotchEdge e = edge();
    double base = NotchLayout::padEnd(e) + NotchLayout::padStart(e) + 2 * leadIn();
    if (n >= 1)
        base += n * m_layout.cellAlong(e) + (n - 1) * maximumCellSpacing;
    return std::max(0.0, (camera->width + cameraOverlap - base) * 0.5);
}

double NotchViewModel::shapeLength(int n) const
{
    const NotchEdge e = edge();
    double length = NotchLayout::padEnd(e) + NotchLayout::padStart(e) + 2 * leadIn();
    if (n >= 1)
        length += n * m_layout.cellAlong(e) + (n - 1) * cellSpacing(n);
    return length + 2 * endSpread(n);
}

double NotchViewModel::cellPitch() const
{
    return m_layout.cellAlong(edge()) + cellSpacing(cellCount());
}

double NotchViewModel::ringCenter(int index) const
{
    const int n = cellCount();
    return endSpread(n) + NotchLayout::padStart(edge()) + leadIn() + ringCentreInCell +
           index * (m_layout.cellAlong(edge()) + cellSpacing(n));
}

bool NotchViewModel::hasTokenUsage() const
{
    const QList<ProviderSnapshot> &cells = m_snapshots();
    return std::any_of(cells.begin(), cells.end(), [](const ProviderSnapshot &s) { return s.tokenUsage.has_value(); });
}

bool NotchViewModel::hasPlan() const
{
    const QList<ProviderSnapshot> &cells = m_snapshots();
    return std::any_of(cells.begin(), cells.end(), [](const ProviderSnapshot &s) { return s.plan.has_value(); });
}

bool NotchViewModel::hasResetCredits() const
{
    const QList<ProviderSnapshot> &cells = m_snapshots();
    return std::any_of(cells.begin(), cells.end(),
                       [](const ProviderSnapshot &s) { return s.resetCredits && s.resetCredits->availableCount > 0; });
}

double NotchViewModel::cardBudget(int n) const
{
    const NotchEdge e = edge();
    const double height = screenSize().height() / sizeScale();
    if (NotchEdges::isVertical(e))
        return height - shapeLength(n) - sideCardBudgetMargin;
    const double camera = hardwareNotch() ? hardwareNotch()->height : 0;
    return height - camera - m_layout.bodyDepth(e) - cardTail - cardGap;
}

double NotchViewModel::cardHeight(const ProviderSnapshot &x, int sessionCount, int cap) const
{
    const double L = m_layout.cardBodyLineHeight();
    double height = m_layout.titleBlockHeight(x.plan.has_value());
    if (x.block)
        height += m_layout.bodyTextHeight(x.block->summary(now(), Calendar::current(), L10n::locale())) + sectionPadding;
    if (x.localModel) {
        const int rows = std::max(x.localLedgerRowCount(), 0) + (x.showsLocalPerformance ? 7 : 4);
        height += (rows - 1) * localRowGap + rows * L + std::min(m_layout.bodyTextHeight(x.localModel->name), 2 * L) +
                  sectionPadding + rowGap;
    } else if (!x.windows.isEmpty()) {
        // Each window is one kind of row: money wins, then a compact line, else the bar form.
        const int total = int(x.windows.size());
        int money = 0, compact = 0;
        for (const LimitWindow &window : x.windows) {
            if (window.money)
                ++money;
            else if (!window.usedFraction && (window.used || window.detail))
                ++compact;
        }
        const int plain = total - money - compact;
        height += plain * (2 * L + plainRowExtra) + sectionPadding + money * (3 * L + moneyRowExtra) + compact * L +
                  (total - 1) * rowGap;
        if (const int groups = x.windowGroupCount(); groups > 0)
            height += groups * (L + groupTitleExtra) + groups * groupBoxPadding;
    } else {
        height += m_layout.bodyTextHeight(x.statusMessage().value_or(QString())) + sectionPadding;
    }
    if (x.resetCredits && x.resetCredits->availableCount > 0)
        height += m_layout.resetCreditsHeight();
    const int detailGroups = x.usageDetail ? int(x.usageDetail->visibleGroups().size()) : 0;
    height += m_layout.usageDetailHeight(detailGroups, deepSeekPricingEnabled());
    if (x.tokenUsage)
        height += m_layout.tokenUsageHeight();
    if (!x.localModel && sessionCount > 0) {
        const int shown = std::min(std::max(cap, 0), sessionCount);
        height += m_layout.sessionListHeight(shown, shown < sessionCount);
    }
    return height;
}

double NotchViewModel::contentCardHeight(int cap) const
{
    double tallest = 0;
    for (const ProviderSnapshot &snapshot : m_snapshots())
        tallest = std::max(tallest, cardHeight(snapshot, cap + 1, cap));
    return tallest;
}

double NotchViewModel::cardHeightEstimate(const ProviderSnapshot &snapshot) const
{
    const std::optional<ActivitySummary> summary = ActivitySummary::make(sessions().value(snapshot.id));
    const int count = summary ? int(summary->sessions.size()) : 0;
    return cardHeight(snapshot, count, sessionCap(cellCount()));
}

int NotchViewModel::sessionCap(int n) const
{
    if (screenSize().width() == 0 && screenSize().height() == 0)
        return 4;
    const double budget = cardBudget(n);
    if (std::isnan(budget))
        return 0;
    const bool tokens = hasTokenUsage(), plan = hasPlan(), credits = hasResetCredits();
    int cap = 0;
    for (int m = 1; m <= 12; ++m) {
        if (m_layout.maxCardHeight(m, tokens, plan, credits) > budget)
            break;
        cap = m;
    }
    return cap;
}

double NotchViewModel::placementCardHeight(int n) const
{
    const int cap = sessionCap(n);
    if (cellCount() > 0)
        return contentCardHeight(cap);
    return m_layout.maxCardHeight(cap, hasTokenUsage(), hasPlan(), hasResetCredits());
}

double NotchViewModel::slack(int n) const
{
    return NotchLayout::slack(edge(), placementCardHeight(n), sizeScale());
}

QSizeF NotchViewModel::panelSize(int n) const
{
    const NotchEdge e = edge();
    const double cardHeight = placementCardHeight(n);
    const double length = shapeLength(n) * sizeScale() + 2 * NotchLayout::slack(e, cardHeight, sizeScale());
    const double camera = hardwareNotch() ? hardwareNotch()->height : 0;
    const double depth = (camera + m_layout.bodyDepth(e)) * sizeScale() + NotchLayout::tooltipDepth(e, cardHeight);
    return NotchPlacement::panelSize(e, length, depth);
}

double NotchViewModel::tooltipAlong(int index, double length) const
{
    const double centre = ringCenter(index) * sizeScale() + slack(cellCount());
    const std::optional<AlongRange> range = visibleAlongRange();
    if (!range)
        return centre;
    if (range->upper - length / 2 < range->lower + length / 2)
        return (range->lower + range->upper) * 0.5;
    return std::clamp(centre, range->lower + length / 2, range->upper - length / 2);
}

double NotchViewModel::notchLength() const
{
    if (isExpanded())
        return shapeLength(cellCount());
    return hardwareNotch() ? hardwareNotch()->width : foldedLengthWithoutCamera;
}

double NotchViewModel::notchDepth() const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    if (isExpanded())
        return (camera ? camera->height : 0) + m_layout.bodyDepth(edge());
    return camera ? camera->height : foldedDepthWithoutCamera;
}

double NotchViewModel::notchDrawnDepth() const
{
    const double camera = hardwareNotch() ? hardwareNotch()->height : 0;
    return (camera + m_layout.bodyDepth(edge())) * sizeScale();
}

double NotchViewModel::wakeLength() const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    return std::max((camera ? camera->width : foldedLengthWithoutCamera) * sizeScale(),
                    camera ? 0 : wakeExtraWithoutCamera);
}

double NotchViewModel::wakeDepth() const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    return (camera ? camera->height : foldedDepthWithoutCamera) * sizeScale() + (camera ? 0 : wakeExtraWithoutCamera);
}

double NotchViewModel::cornerRadius() const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    return camera ? std::min(camera->height * 0.5, largestCornerRadius) : largestCornerRadius;
}

double NotchViewModel::cornerCentreAlong() const
{
    return shapeLength(cellCount()) - leadIn() - cornerRadius();
}

double NotchViewModel::orbDistance() const
{
    return cornerRadius() + orbArcGap + orbDistanceExtra;
}

double NotchViewModel::orbAlong() const
{
    if (!hardwareNotch())
        return shapeLength(cellCount());
    return cornerCentreAlong() + orbDistance() / sqrt2;
}

double NotchViewModel::orbInset() const
{
    const std::optional<HardwareNotch> camera = hardwareNotch();
    if (!camera)
        return orbInsetWithoutCamera;
    return camera->height + m_layout.bodyDepth(edge()) - cornerRadius() + orbDistance() / sqrt2;
}

double NotchViewModel::orbArcRadius() const
{
    return hardwareNotch() ? cornerRadius() + orbArcGap : orbReach;
}

QSizeF NotchViewModel::orbArcOffset() const
{
    if (!hardwareNotch())
        return {0, 0};
    const QPointF a = NotchEdges::alongDirection(edge()), o = NotchEdges::outwardDirection(edge());
    const double d = orbDistance();
    return {(a.x() - o.x()) * d / -sqrt2, (a.y() - o.y()) * d / -sqrt2};
}

QSizeF NotchViewModel::moveArcOffset() const
{
    if (!hardwareNotch())
        return {0, 0};
    const QPointF a = NotchEdges::alongDirection(edge()), o = NotchEdges::outwardDirection(edge());
    const double d = orbDistance();
    return {(o.x() + a.x()) * d / sqrt2, (o.y() + a.y()) * d / sqrt2};
}

namespace {
// The point where the arc band around `centre` meets the line from its centre to `point`.
std::optional<QPointF> onArc(QPointF point, QPointF centre, double radius)
{
    const QPointF v = point - centre;
    const double length = std::hypot(v.x(), v.y());
    if (!(length > 0))
        return std::nullopt;
    return centre + v * (radius / length);
}

QPointF moved(QPointF point, QSizeF offset)
{
    return point + QPointF(offset.width(), offset.height());
}
}

QList<QPointF> NotchViewModel::orbHandlePoints() const
{
    const QPointF orb(orbAlong(), orbInset());
    if (!hardwareNotch())
        return {orb};
    if (const std::optional<QPointF> arc = onArc(orb, moved(orb, orbArcOffset()), orbArcRadius()))
        return {*arc, orb};
    return {orb};
}

QList<QPointF> NotchViewModel::moveHandlePoints() const
{
    if (!showsMoveHandle())
        return {};
    const QPointF handle(shapeLength(cellCount()) - orbAlong(), orbInset());
    if (!hardwareNotch())
        return {handle};
    if (const std::optional<QPointF> arc = onArc(handle, moved(handle, moveArcOffset()), orbArcRadius()))
        return {handle, *arc};
    return {handle};
}

double NotchViewModel::trailingExtent() const
{
    return std::ceil(std::max(0.0, orbAlong() - shapeLength(cellCount()) + orbReach) * sizeScale());
}

double NotchViewModel::leadingExtent() const
{
    return showsMoveHandle() ? trailingExtent() : 0;
}
