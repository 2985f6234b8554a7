#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/LocalModelPerformance.h"
#include "Model/LocalRuntimeReading.h"
#include "Model/LocalTokenLedger.h"
#include "Notch/NotchLayout.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class QPainter;

// The body of a card for one model loaded in a local engine: its name, then label-and-value
// rows about speed, memory, context, quantisation, unloading and today's tokens.
struct RuntimeModelDetails
{
    LocalRuntimeReading::Model model{};
    std::optional<LocalModelPerformance> performance{};
    bool showsPerformance = false;
    std::optional<LocalTokenLedger::Summary> ledger{};
    QDateTime now{};

    static constexpr double nameTop = 7.897435897435898;
    static constexpr double rowsTop = 7.521367521367521;
    static constexpr double rowSpacing = 3.7606837606837606;

    struct Row
    {
        QString label;
        QString value;
        std::optional<QColor> valueColor; // absent: the secondary ink

        bool operator==(const Row &) const = default;
    };

    // 4 rows, 3 more with speed, 5 more with a ledger, in the card's order.
    QList<Row> rows(const ViewEnvironment &env) const;
    // "Model size", "Memory", "VRAM" or "RAM".
    QString memoryLabel() const;
    // The name's frame: its wrapped height, at most two body lines.
    double nameHeight(const NotchLayout &layout) const;
    double height(const NotchLayout &layout) const;
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                 const NotchLayout &layout) const;
};

// The text on at most `maxLines` lines of `width` (wrapped anywhere), cut in the middle when
// it needs more.
QString middleElided(const QString &text, const QFont &font, double width, int maxLines);
