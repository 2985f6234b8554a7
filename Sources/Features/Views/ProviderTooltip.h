#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/TooltipHeader.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Notch/CardHeight.h"
#include "Notch/NotchLayout.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QPainter;

// The sentence under the header of a blocked provider, after a pause mark.
struct BlockedRow
{
    QString text{};

    static constexpr double spacing = 4.136752136752137;
    static constexpr double iconSize = 6.3931623931623935;

    // Wrapped where it is drawn: after the icon.
    double height(const NotchLayout &layout) const { return layout.bodyTextHeight(text, NotchLayout::blockTextIndent); }
    void paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
               const NotchLayout &layout) const;
};

// The provider section at the top of every hover card: title, plan and note, a block line,
// then one of a status sentence, a local model's details or the limit windows in their groups.
struct ProviderTooltip
{
    std::optional<QString> activityNote{};
    ProviderSnapshot snapshot{};
    QDateTime now{};
    ResetTimeFormat resetTimeFormat = ResetTimeFormat::automatic;
    bool showUsagePace = false;

    using WindowGroup = CardHeight::WindowGroup;

    static constexpr double blockTop = 7.897435897435898;
    static constexpr double statusTop = 7.897435897435898;
    static constexpr double groupTitleIndent = 1.5042735042735043;
    static constexpr double boxRadius = 7.521367521367521;
    static constexpr double boxLineWidth = 0.5641025641025641;
    static constexpr double boxedRowInset = 12.034188034188034;

    enum class Body { status, localModel, windows };

    QString title() const;
    std::optional<QString> subtitle() const { return snapshot.plan; }
    std::optional<QString> note() const;
    std::optional<QString> readingAge() const;
    std::optional<QString> blockText() const;
    QList<WindowGroup> groupedWindows() const { return CardHeight::windowGroups(snapshot.windows); }
    Body body() const;
    // The status sentence; an empty line when the reading has neither windows nor a sentence.
    QString statusLine() const;
    TooltipHeader header() const;

    double height(const NotchLayout &layout) const;
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                 const NotchLayout &layout) const;
};
