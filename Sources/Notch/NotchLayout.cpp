/*
 * Sizes the pieces of the notch and its cards by adding the font line heights in the text measures
 * to fixed point lengths. The functions that take an edge choose between two layouts: on a side
 * edge cells stack downwards, on a top or bottom edge they run sideways, so the label under a ring
 * counts along the edge in one and into the screen in the other. The card pieces each give one
 * block's height, and maxCardHeight adds them up for the worst case.
 */
#include "Notch/NotchLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// The label column under a ring: the 44-pt ring and its 10.1162-pt gap.
constexpr double ringAndGap = 54.116239316239316;
}

double NotchLayout::cellAlong(NotchEdge edge) const
{
    return NotchEdges::isVertical(edge) ? percentLineHeight() + ringAndGap : 44;
}

double NotchLayout::bodyDepth(NotchEdge edge) const
{
    return NotchEdges::isVertical(edge) ? 69.94871794871794 : percentLineHeight() + ringAndGap + 25.948717948717942;
}

double NotchLayout::padStart(NotchEdge edge)
{
    static constexpr double pads[2] = {22.488888888888887, 26.136752136752136};
    // Index 1 is a side edge. Both layouts reserve 44.98 in total; a side edge only moves the
    // cells 3.65 towards the end.
    return pads[NotchEdges::isVertical(edge) ? 1 : 0];
}

double NotchLayout::padEnd(NotchEdge edge)
{
    static constexpr double pads[2] = {22.488888888888887, 18.84102564102564};
    return pads[NotchEdges::isVertical(edge) ? 1 : 0];
}

double NotchLayout::tooltipDepth(NotchEdge edge, double maxCardHeight)
{
    if (NotchEdges::isVertical(edge))
        return sideCardReach;
    // Here the card hangs in depth, so its height counts: 300 needs 338.7. On a side edge only its
    // fixed width does.
    return maxCardHeight + cardTail + cardGap;
}

double NotchLayout::slack(NotchEdge edge, double maxCardHeight, double notchScale)
{
    // On a side edge half a card may stand out past its ring, so a 300 card gives a floor of
    // 168.6, above the 71.5 of scale 1.
    const double floor = NotchEdges::isVertical(edge) ? maxCardHeight * 0.5 + 18.615384615384617 : 131.43589743589743;
    return std::max(notchScale * 71.45299145299145, floor);
}

double NotchLayout::bodyTextHeight(const QString &text, double indent) const
{
    const double line = cardBodyLineHeight();
    // The negated test also catches a NaN line height, and keeps the division below from a zero
    // one.
    if (text.isEmpty() || !m_metrics.bodyTextHeight || !(line > 0))
        return line;
    const double measured = m_metrics.bodyTextHeight(text, cardTextWidth - indent);
    const double lines = std::ceil(measured / line);
    // Rounds up to whole lines: 33 measured at a line of 16 is 2.06 lines, so 3 lines and 48.
    return line * std::max(lines, 1.0);
}

double NotchLayout::usageDetailHeight(int groupCount, bool showsPricing) const
{
    if (groupCount <= 0)
        return 0;
    const double L = cardBodyLineHeight();
    double height = L + 8.461538461538462 + 7.521367521367521 + 2 * L + 1.5042735042735043 + 7.521367521367521;
    if (showsPricing)
        height += 8.461538461538462 + 2 * L + 7.521367521367521 + 1.5042735042735043;
    height += 8.461538461538462 + 7.521367521367521 + 2 * (L + 4.512820512820513 + 36.1025641025641) + 6.769230769230769;
    return height;
}

double NotchLayout::titleBlockHeight(bool hasPlan) const
{
    return std::max(cardTitleLineHeight(), 17.299145299145298) + (hasPlan ? cardBodyLineHeight() : 0) +
           24.068376068376068;
}

double NotchLayout::resetCreditsHeight() const
{
    return 3 * cardBodyLineHeight() + 7.521367521367521 + 9.025641025641026 + 8.461538461538462;
}

double NotchLayout::tokenUsageHeight() const
{
    return 114.7008547008547 + 2 * cardBodyLineHeight() + 4.512820512820513 + 5.6410256410256405 + 43.24786324786325;
}

double NotchLayout::sessionListHeight(int shown, bool overflows) const
{
    const double L = cardBodyLineHeight();
    // There is one gap fewer than rows; the max keeps zero rows from subtracting a gap. Three rows
    // at a line of 16 give 138.3.
    double height = shown * (2 * L + 3.7606837606837606) + 15.982905982905983 +
                    std::max(shown - 1, 0) * 7.521367521367521;
    if (overflows)
        height += L + 7.521367521367521;
    return height;
}

double NotchLayout::maxCardHeight(int sessionCap, bool hasTokenUsage, bool hasPlan, bool hasResetCredits) const
{
    const double L = cardBodyLineHeight();
    double height = titleBlockHeight(hasPlan);
    height += 4 * (2 * L + 16.96068376068376) + 7.897435897435898 + 22.564102564102562;
    height += 2 * (L + 4.512820512820513 + 12.034188034188034) + 2 * 3.0085470085470085;
    if (hasResetCredits)
        height += resetCreditsHeight();
    if (hasTokenUsage)
        height += tokenUsageHeight();
    // A negative cap leaves the session list out, while a cap of 0 still reserves its padding and
    // overflow line.
    if (sessionCap >= 0)
        height += sessionListHeight(sessionCap, true);
    return height;
}
