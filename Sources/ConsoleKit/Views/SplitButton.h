#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Motion.h"
#include "Model/ProviderGlyph.h"

#include <QFont>
#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

// One entry of a split button's menu. Ids are unique within one button's items.
struct SplitButtonItem
{
    QString id{};
    QString title{}; // shown as it is, and its tooltip
    std::optional<ProviderGlyph> glyph{};
    bool checked = false; // the current choice: drawn in the accent
    bool enabled = true;
    std::optional<QString> section{}; // a header drawn right above this entry
    std::function<void()> action{};
};

// A primary face that runs the usual action, joined to a narrow trigger with a chevron that
// opens a menu of alternatives. The caller rebuilds it with new values whenever its own state
// changes and learns of choices only through the callbacks. Drawn by SplitButtonView.
struct SplitButton
{
    QString title{};
    QString help{};
    bool enabled = true; // the primary face only; the trigger just looks muted
    bool expands = false;
    bool opensUpward = false;
    QString menuLabel{};
    double triggerMinWidth = 0;
    std::vector<SplitButtonItem> items{};
    std::function<void()> action{};
};

// The control's measures and its one timing.
namespace SplitMetrics {
inline const Motion fast = Motion::timingCurve(0.4, 0, 0.2, 1, 0.15);
inline constexpr double rowHeight = 28;
inline constexpr double radius = 8;
inline constexpr double faceInset = 12;
inline constexpr double triggerInset = 8;
inline constexpr double triggerSpacing = 4;
inline constexpr double chevronPoints = 8;
inline constexpr double menuWidth = 190;
inline constexpr double menuMaxHeight = 320;
inline constexpr double menuInset = 4;
inline constexpr double menuOffset = 32; // from the row's near edge: 4 pt of gap under 28
inline constexpr double rowRadius = 6;
inline constexpr double glyphSize = 14;
inline constexpr QMarginsF itemInsets{8, 6, 8, 6};
inline constexpr QMarginsF headerInsets{8, 8, 8, 2};
inline constexpr double appearScale = 0.97;

// The menu's frame for a row, given the menu's size: right edges line up, 4 pt from the row.
QRectF menuFrame(const QRectF &row, QSizeF menu, bool opensUpward);
// The panel's height for content of this height (insets included): at most 320 pt.
double menuHeight(double contentHeight);
// The trigger's width: its content and the chevron with 8 pt each side, at least `minWidth`.
double triggerWidth(double contentWidth, double minWidth);
double chevronSide();
// A rectangle with only its left or only its right corners rounded.
QPainterPath halfRounded(const QRectF &rect, double radius, bool leftRounded);
}

// The primary face: a gradient of the accent with a soft accent shadow and a seam line.
struct SplitPrimaryLook
{
    QFont font;
    QColor text;
    QColor fillTop;
    QColor fillBottom;
    QColor shadow;
    double shadowBlur = 4;
    QPointF shadowOffset{0, 2};
    QColor seam;
    double opacity = 1;

    bool operator==(const SplitPrimaryLook &) const = default;

    static SplitPrimaryLook look(bool hovered, bool pressed, bool enabled, const ConsoleColors &colors);
    // Between the resting (0) and the hovered (1) look.
    static SplitPrimaryLook mix(const SplitPrimaryLook &from, const SplitPrimaryLook &to, double progress);
    void paintShadow(QPainter &painter, const QRectF &face) const;
    void paint(QPainter &painter, const QRectF &face, const QString &title) const;
};

// The trigger: its fill, the colour of its content and chevron, and the chevron's turn.
struct SplitTriggerLook
{
    QFont font;
    QColor foreground;
    QColor fill;
    QColor seam;
    double chevronTurn = 0; // degrees, 180 while open
    double chevronOpacity = 0.5;

    bool operator==(const SplitTriggerLook &) const = default;

    static SplitTriggerLook look(bool hovered, bool open, bool dimmed, const ConsoleColors &colors);
    // `chevron` is the chevron's centre.
    void paint(QPainter &painter, const QRectF &trigger, QPointF chevron) const;
};

// The menu panel's card.
struct SplitMenuLook
{
    QColor fill;
    QColor border;
    QColor shadow;
    double shadowBlur = 6;
    QPointF shadowOffset{0, 4};

    bool operator==(const SplitMenuLook &) const = default;

    static SplitMenuLook look(const ConsoleColors &colors);
    void paintShadow(QPainter &painter, const QRectF &card) const;
    // The card's fill and its border.
    void paint(QPainter &painter, const QRectF &card) const;
};

// One row of the menu.
struct SplitMenuItemLook
{
    QFont font;
    QColor text;
    QColor fill; // transparent unless hovered
    double opacity = 1;
    double glyphOpacity = 0.85;

    bool operator==(const SplitMenuItemLook &) const = default;

    static SplitMenuItemLook look(bool checked, bool hovered, bool enabled, const ConsoleColors &colors);
    void paint(QPainter &painter, const QRectF &row, const SplitButtonItem &item) const;
};

// A section header of the menu.
struct SplitSectionLook
{
    QFont font;
    QColor text;

    static SplitSectionLook look(const ConsoleColors &colors);
};
