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

    // A free-text note in a card: whole body lines, at least one.
    double bodyTextHeight(const QString &text) const;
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
