// Every size and position of a notch, derived afresh from the model on each call; only the
// tallest card's height is kept while the model stays the same.

#include "Notch/CardHeight.h"
#include "Notch/NotchViewModel.h"

#include <algorithm>
#include <cmath>

double NotchViewModel::leadIn() const
{
    return NotchLayout::leadIn;
}

double NotchViewModel::cellSpacing(int n) const
{
    const NotchEdge e = edge();
    // Only a side edge squeezes its cells. With fewer than two there is no gap to share out, and
    // the division by n - 1 below needs at least two.
    if (!NotchEdges::isVertical(e) || screenSize().height() <= 0 || n < 2)
        return maximumCellSpacing;
    // Uses the card without listed sessions, not sessionCap(): that asks cardBudget(), which asks
    // shapeLength(), which comes back here and would never end.
    const double cardHeight = cellCount() > 0 ? contentCardHeight(0) : m_layout.maxCardHeight(0, false, false, false);
    const double slack0 = NotchLayout::slack(e, cardHeight, sizeScale());
    const double fixed = n * m_layout.cellAlong(e) + NotchLayout::padStart(e) + NotchLayout::padEnd(e) + 2 * leadIn();
    // Screen and slack are real points and the cells unscaled ones, hence the division by the
    // scale. With a height of 900, scale 1, a 300 card, a percent line of 14 and six cells, 562.8
    // less 531.1 is shared by five gaps, 6.3 each.
    const double spacing = ((screenSize().height() - 2 * slack0) / sizeScale() - fixed) / (n - 1);
    // Cells that do not fit touch but never overlap; the negated test sends NaN here too.
    if (!(spacing > 0))
        return 0;
    return std::min(spacing, maximumCellSpacing);
}

double NotchViewModel::shapeLength(int n) const
{
    const NotchEdge e = edge();
    double length = NotchLayout::padEnd(e) + NotchLayout::padStart(e) + 2 * leadIn();
    // Three cells on a top edge at full spacing take 122.4 + 132 + 62.8 = 317.3. With no cells
    // only the pads and lead-ins remain.
    if (n >= 1)
        length += n * m_layout.cellAlong(e) + (n - 1) * cellSpacing(n);
    return length;
}

double NotchViewModel::cellPitch() const
{
    return m_layout.cellAlong(edge()) + cellSpacing(cellCount());
}

double NotchViewModel::ringCenter(int index) const
{
    const int n = cellCount();
    // On that three-cell top edge the rings sit at 83.2, 158.6 and 234.0, the last as far from the
    // end as the first from the start.
    return NotchLayout::padStart(edge()) + leadIn() + ringCentreInCell +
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
    // The budget is in unscaled points. Along a side edge the card shares the height with the
    // shape; elsewhere it gets what the body's depth, tail and gap leave.
    const double height = screenSize().height() / sizeScale();
    if (NotchEdges::isVertical(e))
        return height - shapeLength(n) - sideCardBudgetMargin;
    return height - m_layout.bodyDepth(e) - NotchLayout::cardTail - NotchLayout::cardGap;
}

double NotchViewModel::cardHeight(const ProviderSnapshot &x, int sessionCount, int cap) const
{
    CardHeight::Input input;
    input.now = now();
    input.sessionCount = sessionCount;
    input.sessionCap = cap;
    input.showsPricing = deepSeekPricingEnabled();
    return CardHeight::of(m_layout, x, input);
}

double NotchViewModel::contentCardHeight(int cap) const
{
    // Any field write makes the cache stale, since card heights depend on the cells, the clock and
    // the pricing switch. A missed revision would leave the panel sized for old cards.
    if (m_tallestCardsRevision != m_revision) {
        m_tallestCards.clear();
        m_tallestCardsRevision = m_revision;
    }
    if (const auto known = m_tallestCards.constFind(cap); known != m_tallestCards.cend())
        return *known;
    double tallest = 0;
    // One session more than the cap makes the card include its overflow line, so the panel has
    // room for it.
    for (const ProviderSnapshot &snapshot : m_snapshots())
        tallest = std::max(tallest, cardHeight(snapshot, cap + 1, cap));
    m_tallestCards.insert(cap, tallest);
    return tallest;
}

double NotchViewModel::cardHeightEstimate(const ProviderSnapshot &snapshot) const
{
    // The activity the card shows: a local cell's live activity is in no agent's sessions.
    return CardHeight::of(m_layout, snapshot, activity(snapshot), now(), sessionCap(cellCount()), deepSeekPricingEnabled());
}

int NotchViewModel::sessionCap(int n) const
{
    // With no display known yet, a fixed cap stands in for the budget.
    if (screenSize().width() == 0 && screenSize().height() == 0)
        return 4;
    const double budget = cardBudget(n);
    // Comparisons with NaN are false, so the loop below would run through to 12.
    if (std::isnan(budget))
        return 0;
    const bool tokens = hasTokenUsage(), plan = hasPlan(), credits = hasResetCredits();
    int cap = 0;
    // The height grows with each session, so the first miss ends the search. With body lines of
    // 16, a title line of 18 and no extras, five sessions need 587.9 and six 631.2, so a budget of
    // 600 gives 5; 0 means not even one fits.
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
    // With no cells the tallest card would come out as 0, so the layout's worst case is used
    // instead.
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
    // Only the shape is scaled; the slack at both ends is already in real points.
    const double length = shapeLength(n) * sizeScale() + 2 * NotchLayout::slack(e, cardHeight, sizeScale());
    const double depth = m_layout.bodyDepth(e) * sizeScale() + NotchLayout::tooltipDepth(e, cardHeight);
    return NotchPlacement::panelSize(e, length, depth);
}

double NotchViewModel::tooltipAlong(int index, double length) const
{
    // The shape starts one slack into the panel, so the scaled ring centre is moved by it.
    const double centre = ringCenter(index) * sizeScale() + slack(cellCount());
    const std::optional<AlongRange> range = visibleAlongRange();
    if (!range)
        return centre;
    // A card longer than the visible part is centred on it: 254 on 0 to 200 gives 100. This also
    // keeps the clamp's lower bound from passing its upper one, which std::clamp does not allow.
    if (range->upper - length / 2 < range->lower + length / 2)
        return (range->lower + range->upper) * 0.5;
    return std::clamp(centre, range->lower + length / 2, range->upper - length / 2);
}

double NotchViewModel::notchLength() const
{
    return isExpanded() ? shapeLength(cellCount()) : foldedLength;
}

double NotchViewModel::notchDepth() const
{
    return isExpanded() ? m_layout.bodyDepth(edge()) : foldedDepth;
}

double NotchViewModel::notchDrawnDepth() const
{
    return m_layout.bodyDepth(edge()) * sizeScale();
}

double NotchViewModel::wakeLength() const
{
    // The extra is a minimum here, reached only below a scale of about 0.43, whereas wakeDepth()
    // adds it on top.
    return std::max(foldedLength * sizeScale(), wakeExtra);
}

double NotchViewModel::wakeDepth() const
{
    return foldedDepth * sizeScale() + wakeExtra;
}

double NotchViewModel::orbAlong() const
{
    return shapeLength(cellCount());
}

double NotchViewModel::orbInset() const
{
    return restingOrbInset;
}

double NotchViewModel::orbArcRadius() const
{
    return orbReach;
}

QList<QPointF> NotchViewModel::orbHandlePoints() const
{
    // The orb sits at the end of the shape and the move handle at its start, both at the same
    // inset and unscaled.
    return {QPointF(orbAlong(), orbInset())};
}

QList<QPointF> NotchViewModel::moveHandlePoints() const
{
    if (!showsMoveHandle())
        return {};
    return {QPointF(0, orbInset())};
}

double NotchViewModel::trailingExtent() const
{
    // Rounded up so the panel's frame leaves enough room: 28.6 becomes 29 at scale 1.
    return std::ceil(orbReach * sizeScale());
}

double NotchViewModel::leadingExtent() const
{
    return showsMoveHandle() ? trailingExtent() : 0;
}
