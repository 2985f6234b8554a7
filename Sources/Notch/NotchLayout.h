#pragma once

#include "Notch/NotchEdges.h"

#include <QString>
#include <functional>

// The text measures the notch is sized by: the line heights of its three fonts and the
// height of a card body text wrapped at a width. The views measure the real fonts once
// (NotchFonts); tests give fixed numbers, so the sizes do not depend on the fonts a machine has.
struct NotchTextMetrics
{
    double percentLineHeight = 0;
    double cardTitleLineHeight = 0;
    double cardBodyLineHeight = 0;
    // The bounding height of a text set in the card body font and wrapped at `width`.
    std::function<double(const QString &text, double width)> bodyTextHeight{};
};

// The notch's layout tokens and the sizing functions the view model derives every size from.
// Each fixed length is a design value times 44/39; the point values here are the ones to use.
// Pure functions of their arguments and the text measures.
class NotchLayout
{
public:
    explicit NotchLayout(NotchTextMetrics metrics) : m_metrics(std::move(metrics)) {}

    const NotchTextMetrics &metrics() const { return m_metrics; }
    double percentLineHeight() const { return m_metrics.percentLineHeight; }
    double cardTitleLineHeight() const { return m_metrics.cardTitleLineHeight; }
    double cardBodyLineHeight() const { return m_metrics.cardBodyLineHeight; }

    // The width card body texts wrap at.
    static constexpr double cardTextWidth = 201.57264957264957;

    // The lead-in at each end of the cell row.
    static constexpr double leadIn = 38.73504273504273;
    // Cards beside the notch: the gap between them, the hover card's tail, and their sizes.
    static constexpr double cardGap = 10.52991452991453;
    static constexpr double cardTail = 28.205128205128204;
    static constexpr double cardTailAndGap = 38.73504273504273;
    static constexpr double wideCardLength = 225.64102564102564; // along a top or bottom edge
    static constexpr double sideCardWidth = 253.84615384615384;  // across a side edge, tail included
    static constexpr double sideCardReach = 264.37606837606836;  // the same with the gap
    static constexpr double sideAlertLength = 78.97435897435898; // an alert card along a side edge
    static constexpr double wideAlertDepth = 107.17948717948718; // an alert card across a top or bottom edge
    static constexpr double wideAlertReach = 117.7094017094017;  // the same with the gap

    // One provider cell's length along the edge.
    double cellAlong(NotchEdge edge) const;
    // The cell body's depth, across the edge.
    double bodyDepth(NotchEdge edge) const;
    // Room before the first and after the last cell, along the edge.
    static double padStart(NotchEdge edge);
    static double padEnd(NotchEdge edge);
    // Room a hover card needs on the depth axis.
    static double tooltipDepth(NotchEdge edge, double maxCardHeight);

    // The margin kept free between the notch and the ends of its edge so the cards fit.
    static double slack(NotchEdge edge, double maxCardHeight, double notchScale);

    // A free-text note in a card: whole body lines, at least one, wrapped at the card's text
    // width less `indent`.
    double bodyTextHeight(const QString &text, double indent = 0) const;
    // Where a block line's text starts, after its icon.
    static constexpr double blockTextIndent = 6.3931623931623935 * 1.3 + 4.136752136752137;
    // The room of a card's usage detail: the same for any positive number of groups.
    double usageDetailHeight(int groupCount, bool showsPricing) const;
    // The tallest a provider's card can become, with four plain windows and the session list
    // sized for one session more than the cap shows.
    double maxCardHeight(int sessionCap, bool hasTokenUsage, bool hasPlan, bool hasResetCredits) const;

    // Pieces of a card's height, shared with the card height estimate.
    double titleBlockHeight(bool hasPlan) const;
    double resetCreditsHeight() const;
    double tokenUsageHeight() const;
    // Rows of `shown` sessions, plus the overflow line when more exist than are shown.
    double sessionListHeight(int shown, bool overflows) const;

private:
    NotchTextMetrics m_metrics;
};
