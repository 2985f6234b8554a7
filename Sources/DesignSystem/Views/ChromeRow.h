#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

#include <QPointer>
#include <optional>

class ChromeRow;

// A symbol in a row's icon slot, drawn in the row's icon colour at its own opacity on top.
struct RowIcon
{
    QString symbol;
    double points = 13;
    QFont::Weight weight = QFont::Normal;
    double opacity = 1;

    bool operator==(const RowIcon &) const = default;
};

// The rows among which one selection pill moves. When the selection passes from one row to
// another with a motion, the pill travels and resizes between them on `canvas`, a widget
// that contains every row of the space; without a motion it jumps.
class SelectionSpace : public QObject
{
    Q_OBJECT
public:
    explicit SelectionSpace(QWidget *canvas);

    QWidget *canvas() const { return m_canvas; }
    // The row whose pill is travelling to it, drawn by the space meanwhile.
    bool isInFlight(const ChromeRow *row) const { return m_flying && m_flying == row; }
    bool isTravelling() const { return m_rect.isAnimating(); }
    // Where the travelling pill is, in canvas coordinates.
    QRectF pillRect() const { return m_rect.value(); }

private:
    friend class ChromeRow;
    void rowSelected(ChromeRow *row, const Motion &motion);
    void rowDeselected(ChromeRow *row);
    void rowMoved(ChromeRow *row);
    QRectF rectOf(const ChromeRow *row) const;
    void arrived();

    QPointer<QWidget> m_canvas;
    QWidget *m_overlay = nullptr;
    QPointer<ChromeRow> m_current;
    QPointer<ChromeRow> m_flying;
    std::optional<QRectF> m_last;
    Animated<QRectF> m_rect;
    bool m_travelling = false;
};

// A clickable list row: icon slot, one-line title, a flexible gap and an accessory that knows
// whether the pointer is over the row. A soft fill on hover, a pill when selected; the row
// shrinks a little while pressed. Selection belongs to the caller: the row only runs its action.
class ChromeRow : public ChromeButtonBase
{
    Q_OBJECT
public:
    // Builds or updates the accessory for the hover flag; called on every hover change.
    using Accessory = std::function<void(bool isHovered)>;

    struct Look
    {
        QColor hoverFill;   // transparent when there is none
        bool showsPill = false;
        QColor pillFill;
        QColor pillBorderTop;
        QColor pillBorderBottom;
        QColor iconColor;
        QColor titleColor;
        QFont titleFont;
        double iconNudge = 0;
        double scale = 1;
    };
    static Look look(bool isSelected, bool isHovered, bool isPressed, const ViewEnvironment &env);
    static constexpr double cornerRadius = 8;
    static constexpr double spacing = 10;
    static constexpr double minimumGap = 4;
    static inline const Motion hoverMotion = Motion::easeOut(0.14);

    ChromeRow(const QString &title, bool isSelected, SelectionSpace *selectionSpace, double indent, double iconWidth,
              bool dense, Qt::TextElideMode truncation, std::function<void()> action, RowIcon icon = {},
              const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~ChromeRow() override;

    // Takes the environment, and hands it on to the icon widget and the accessory.
    void setEnvironment(const ViewEnvironment &env) override;

    QString title() const { return text(); }
    void setTitle(const QString &title);
    // A name, path or code: the title is drawn in literalFont, exactly as typed.
    void setLiteralTitle(bool literal);
    bool hasLiteralTitle() const { return m_literalTitle; }
    bool isSelected() const { return m_selected; }
    // A motion makes the pill of a shared space travel here from the previous selection.
    void setSelected(bool selected, const Motion &motion = Motion::none());
    void setIcon(const RowIcon &icon);
    const RowIcon &icon() const { return m_icon; }
    // A widget in the icon slot instead of a symbol; the row takes it over.
    void setIconWidget(QWidget *icon);
    // The trailing accessory; the row takes it over and calls `update` with the hover flag now
    // and on every hover change.
    void setAccessory(QWidget *accessory, Accessory update = {});
    QWidget *accessory() const { return m_accessory; }

    double indent() const { return m_indent; }
    double iconWidth() const { return m_iconWidth; }
    bool isDense() const { return m_dense; }
    Qt::TextElideMode truncation() const { return m_truncation; }

    Look presentedLook() const;
    // The title as drawn at the current width.
    QString shownTitle() const;
    // Where the title starts, from the row's left edge.
    double titleLeft() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // A dialog that takes the window's activation takes the pointer too: no leave event
    // would come, so the highlight goes now.
    bool event(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    double verticalPadding() const { return m_dense ? 3 : 6; }
    double contentHeight() const;
    double accessoryWidth() const;
    double titleRoom() const;
    QFont titleFont(bool selected) const;
    void placeChildren();

    bool m_selected;
    bool m_literalTitle = false;
    QPointer<SelectionSpace> m_space;
    double m_indent;
    double m_iconWidth;
    bool m_dense;
    Qt::TextElideMode m_truncation;
    RowIcon m_icon;
    QWidget *m_iconWidget = nullptr;
    QWidget *m_accessory = nullptr;
    Accessory m_accessoryUpdate;
    bool m_lastAccessoryHover = false;

    Look m_target;
    Animated<QColor> m_hoverFill;
    Animated<QColor> m_iconColor;
    Animated<QColor> m_titleColor;
    Animated<double> m_nudge{0.0};
    Animated<double> m_scale{1.0};
};

// Paints the selection pill: the fill and a hairline gradient from top to bottom.
void paintSelectionPill(QPainter &painter, const QRectF &rect, const ChromeRow::Look &look);
