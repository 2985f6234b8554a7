#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

// The label-and-value line of the card sections: the label at the left, the value at the
// right with an optional accessory just before it, on one line of the card body font.
struct SplitRow
{
    // Something drawn just before the value: its width, and how to draw it in its frame.
    struct Accessory
    {
        double width = 0;
        std::function<void(QPainter &, const QRectF &)> paint{};
    };

    QString leading{};
    QString trailing{};
    QColor leadingColor{};
    std::optional<QColor> trailingColor{}; // absent: the secondary ink
    std::optional<Accessory> accessory{};

    static constexpr double spacing = 7.521367521367521;
    static constexpr double accessorySpacing = 4.136752136752137;

    // Where everything goes in a row of `width`, with the texts as they are shown.
    struct Look
    {
        QString leading;
        QRectF leadingRect;
        QColor leadingColor;
        QString trailing;
        QRectF trailingRect;
        QColor trailingColor;
        std::optional<QRectF> accessoryRect;
    };
    // When both do not fit, the narrower side keeps its width up to half the row and the
    // other is truncated; the accessory always stays whole, next to the value.
    Look look(const QRectF &row, const ViewEnvironment &env, const QFont &font) const;
    // The font shrunk as drawCardText shrinks a line, until both texts fit the row: a longer
    // translation (a reset time in German) stays whole before anything is cut.
    QFont fittedFont(const QRectF &row, QFont font) const;
    // Looks with fittedFont(row, the card body font).
    void paint(QPainter &painter, const QRectF &row, const ViewEnvironment &env) const;
};
