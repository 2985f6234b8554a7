#pragma once

#include <QLayout>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

// Lays its items out left to right at their ideal sizes and starts a new row when the next one
// would not fit the width. Items are never shrunk or split: one wider than the width gets a row
// of its own and reaches past it. Rows are aligned to the leading edge, items to the top of
// their row. Hidden items take no place. Nothing is kept between passes.
class FlowLayout : public QLayout
{
    Q_OBJECT
public:
    struct Row
    {
        QList<int> indices; // positions in the sizes given to arrange()
        double width = 0;   // the ideal widths plus the spacing between neighbours
        double height = 0;  // the tallest ideal height

        bool operator==(const Row &) const = default;
    };

    // Splits items of these ideal sizes into rows for `width` (infinite: one row). A row's width
    // exactly equal to `width` still fits. No rows for no items.
    static QList<Row> arrange(const QList<QSizeF> &idealSizes, double width, double spacing);
    // The size needed for a proposed width: the whole proposed width, or without one the widest
    // row's; the rows' heights with the spacing between them.
    static QSizeF sizeThatFits(const QList<QSizeF> &idealSizes, std::optional<double> width, double spacing);
    // Each item's frame in `bounds`, in the order of `idealSizes`.
    static QList<QRectF> place(const QList<QSizeF> &idealSizes, const QRectF &bounds, double spacing);

    explicit FlowLayout(double spacing, QWidget *parent = nullptr);
    ~FlowLayout() override;

    double flowSpacing() const { return m_spacing; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // The shown items and their ideal sizes.
    QList<QLayoutItem *> shown() const;
    static QList<QSizeF> idealSizes(const QList<QLayoutItem *> &items);

    double m_spacing;
    QList<QLayoutItem *> m_items; // owned
};

// A wrapping row of controls: a FlowLayout at 6 points, whose text buttons take the small
// size.
class FlowRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr double spacing = 6;

    explicit FlowRow(QWidget *parent = nullptr);

    // Takes `widget` over, after those already added.
    void addWidget(QWidget *widget);
    // Deletes every control of the row.
    void clear();
    FlowLayout *flowLayout() const { return m_layout; }

private:
    FlowLayout *m_layout;
};
