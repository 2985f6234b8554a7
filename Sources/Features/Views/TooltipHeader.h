#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Providers/Views/ProviderGlyphView.h"
#include "Sessions/AgentSession.h"

#include <QDateTime>
#include <QPointF>
#include <QString>
#include <optional>

class QPainter;

// The top line of a provider's card: its mark beside the title, an optional subtitle at the
// right end of the title line and an optional note on a second line. Shows its texts as given.
struct TooltipHeader
{
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<QString> note{};
    ProviderGlyphView mark{};

    static constexpr double markSize = 17.299145299145298;
    static constexpr double spacing = 6.393162393162393;
    static constexpr double subtitleGap = 7.521367521367521;

    bool operator==(const TooltipHeader &) const = default;

    // Title line and note line, or the mark when that is taller.
    double height(double titleLineHeight, double bodyLineHeight) const;
    // Draws the header `width` wide from `topLeft`.
    void paint(QPainter &painter, QPointF topLeft, double width, double titleLineHeight, double bodyLineHeight,
               const ViewEnvironment &env) const;
};

// The small ring at the end of an agent session row: three quarters turning while busy, half
// while waiting, whole when done or idle. The row chooses its colour.
struct StatusRing
{
    AgentSession::State state = AgentSession::State::idle;
    QColor color{};

    static constexpr double side = 6.393162393162393;
    static constexpr double lineWidth = 1.2786324786324787;
    // One clockwise turn every 1.4 s, in phase for every busy ring on screen.
    static constexpr double turnSeconds = 1.4;

    bool operator==(const StatusRing &) const = default;

    double trim() const;
    // Whether it moves by itself.
    bool turns(const ViewEnvironment &env) const;
    // The turn at `wall`: the clock's, so every ring has the same phase; 0 when still.
    double rotation(const QDateTime &wall, const ViewEnvironment &env) const;
    void paint(QPainter &painter, QPointF centre, double rotation) const;
};
