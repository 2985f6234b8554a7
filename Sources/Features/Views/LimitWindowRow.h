#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/MoneyBreakdownView.h"
#include "Model/LimitWindow.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"

#include <QColor>
#include <QDateTime>
#include <QString>

class QPainter;

// One allowance in the hover card: its label and reset time, a bar of the used share in its
// band's colour, and a summary line that can end with the usage pace. A money window shows its
// money breakdown instead; one with only a count or a ready text a single label-and-value line.
struct LimitWindowRow
{
    LimitWindow window{};
    double inset = 0; // shortens the bar; indented rows of a group pass the indentation
    Fidelity fidelity = Fidelity::official;
    QDateTime now{};
    ResetTimeFormat resetTimeFormat = ResetTimeFormat::automatic;
    bool showsUsagePace = false;

    static constexpr double fullBarLength = 201.57264957264957;
    static constexpr double barThickness = 3.948717948717949;
    static constexpr double barTop = 6.317948717948719;
    static constexpr double summaryTop = 6.694017094017094;
    static constexpr double summaryMinimumScale = 0.85;

    enum class Form { money, bar, barless, compact };

    struct Look
    {
        Form form = Form::bar;
        UsageBand band = UsageBand::ample;
        QString label;
        QColor labelColor;
        QString value;        // the reset text, or the compact row's value
        QColor valueColor;
        double barLength = 0;
        double fillLength = 0;
        QColor fillColor;
        QColor trackColor;
        QString summary;      // "~" and the summary or detail, without the pace
        QColor summaryColor;
        QString pace;         // " · 12% deficit", or empty
        QColor paceColor;

        bool operator==(const Look &) const = default;
    };

    Form form() const;
    UsageBand band(const ViewEnvironment &env) const;
    Look look(const ViewEnvironment &env) const;
    // What the row lays out, before any layout: one body line for a compact row, two and the
    // summary's padding (and the bar with its own) for the bar forms.
    double height(double lineHeight) const;
    // Paints at `topLeft`; returns the height laid out.
    double paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env, double lineHeight) const;
};

// The colour of a usage band on a bar: the accent when ample.
QColor barBandColor(UsageBand band, const ViewEnvironment &env);
