/*
 * Checks wrapping at two levels: FlowLayout's arithmetic on plain sizes, and the widgets a FlowRow
 * places in a window. arrange, sizeThatFits and place are called without any widget, so their
 * cases are only numbers, with a spacing of 6. The FlowRow tests repeat the same sums with boxes
 * 80, 90 and 100 wide, and need a QApplication to exist and pending events to run before geometry
 * is read.
 */
#include "DesignSystem/Views/ChromeButton.h"
#include "Skills/Views/FlowLayout.h"

#include <QApplication>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>

namespace FlowLayoutTests {

using Row = FlowLayout::Row;

// Stands for no width limit in arrange: no finite sum exceeds it, so nothing wraps. sizeThatFits
// takes std::nullopt for the same case.
constexpr double infinite = std::numeric_limits<double>::infinity();

QList<QSizeF> widths(std::initializer_list<double> values, double height = 20)
{
    QList<QSizeF> sizes;
    for (double width : values)
        sizes.append(QSizeF(width, height));
    return sizes;
}

struct ArrangeCase
{
    const char *name;
    QList<QSizeF> sizes;
    double width;
    // A row's width counts the gaps between its items but none after the last: 80 and 90 give 80 +
    // 6 + 90 = 176.
    QList<Row> rows;
};

TEST(FlowLayoutArrange, WrapsWhenTheNextItemWouldNotFit)
{
    // The limit is inclusive: 87 + 6 + 87 is exactly 180 and stays, 87 + 6 + 88 is 181 and wraps.
    // A row takes its first item whether or not it fits, so a width of 0 still gives one row per
    // item.
    const ArrangeCase cases[] = {
        {"no items", {}, 180, {}},
        {"no items without a width", {}, infinite, {}},
        {"no width: one row of everything", widths({80, 90, 100}), infinite, {Row{{0, 1, 2}, 282, 20}}},
        {"80 and 90 fit 180, 100 wraps", widths({80, 90, 100}), 180, {Row{{0, 1}, 176, 20}, Row{{2}, 100, 20}}},
        {"a sum exactly the width stays", widths({87, 87}), 180, {Row{{0, 1}, 180, 20}}},
        {"one more point wraps", widths({87, 88}), 180, {Row{{0}, 87, 20}, Row{{1}, 88, 20}}},
        {"wider than the width: a row of its own, unshrunk", widths({300}), 180, {Row{{0}, 300, 20}}},
        {"a wide item between narrow ones",
         widths({50, 300, 50}),
         180,
         {Row{{0}, 50, 20}, Row{{1}, 300, 20}, Row{{2}, 50, 20}}},
        {"zero width still places the first item", widths({40, 40}), 0, {Row{{0}, 40, 20}, Row{{1}, 40, 20}}},
        {"the tallest item sets the row's height",
         {QSizeF(40, 20), QSizeF(40, 28), QSizeF(40, 12)},
         100,
         {Row{{0, 1}, 86, 28}, Row{{2}, 40, 12}}},
    };
    for (const ArrangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Row> rows = FlowLayout::arrange(c.sizes, c.width, 6);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].indices, c.rows[i].indices) << "row " << i;
            EXPECT_DOUBLE_EQ(rows[i].width, c.rows[i].width) << "row " << i;
            EXPECT_DOUBLE_EQ(rows[i].height, c.rows[i].height) << "row " << i;
        }
    }
}

TEST(FlowLayoutSize, ClaimsTheProposedWidthAndStacksTheRows)
{
    // No items: the proposed width (0 without one) by 0.
    EXPECT_EQ(FlowLayout::sizeThatFits({}, 180.0, 6), QSizeF(180, 0));
    EXPECT_EQ(FlowLayout::sizeThatFits({}, std::nullopt, 6), QSizeF(0, 0));
    // Without a width: one row, the ideal widths with 6 between neighbours.
    EXPECT_EQ(FlowLayout::sizeThatFits(widths({80, 90, 100}), std::nullopt, 6), QSizeF(282, 20));
    // Two rows of different heights: both heights and one spacing; the whole proposed width.
    const QList<QSizeF> sizes{QSizeF(80, 20), QSizeF(90, 24), QSizeF(100, 28)};
    EXPECT_EQ(FlowLayout::sizeThatFits(sizes, 180.0, 6), QSizeF(180, 24 + 6 + 28));
    // A wider proposal than the rows need is still claimed whole.
    EXPECT_EQ(FlowLayout::sizeThatFits(sizes, 1000.0, 6), QSizeF(1000, 28));
}

TEST(FlowLayoutPlace, RowsStartAtTheLeadingEdgeAndItemsAtTheirRowsTop)
{
    // The bounds start at (10, 5) so that a forgotten origin shows. The second item starts at 10 +
    // 80 + 6 = 96; the third would end at 292, past the right edge at 190, so it wraps.
    const QList<QSizeF> sizes{QSizeF(80, 20), QSizeF(90, 28), QSizeF(100, 22)};
    const QList<QRectF> frames = FlowLayout::place(sizes, QRectF(10, 5, 180, 400), 6);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0], QRectF(10, 5, 80, 20));
    EXPECT_EQ(frames[1], QRectF(96, 5, 90, 28)) << "the shorter neighbour is not centred";
    EXPECT_EQ(frames[2], QRectF(10, 5 + 28 + 6, 100, 22));

    // Narrower bounds than the item: it keeps its ideal width and reaches past.
    EXPECT_EQ(FlowLayout::place({QSizeF(300, 20)}, QRectF(0, 0, 180, 20), 6), QList<QRectF>{QRectF(0, 0, 300, 20)});
    EXPECT_TRUE(FlowLayout::place({}, QRectF(0, 0, 180, 20), 6).isEmpty());
}

// A plain widget of a fixed ideal size.
class Box : public QWidget
{
public:
    explicit Box(QSize size) : m_size(size) {}
    // A bare QWidget without a layout has an invalid size hint, so this override is what gives the
    // row an ideal size to work with.
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

TEST(FlowRow, WrapsItsWidgetsInsideAColumnAndSkipsHiddenOnes)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new FlowRow;
    auto *first = new Box(QSize(80, 20));
    auto *hidden = new Box(QSize(500, 50));
    auto *second = new Box(QSize(90, 28));
    auto *third = new Box(QSize(100, 22));
    row->addWidget(first);
    row->addWidget(hidden);
    row->addWidget(second);
    row->addWidget(third);
    // An explicit hide() survives the window's show(), so the box stays out of the layout and must
    // take neither room nor a gap.
    hidden->hide();
    column->addWidget(row);
    // Takes the spare height of the window, so that the row's height is what it asks for and not
    // what is left over.
    column->addStretch(1);
    window.resize(180, 300);
    window.show();
    // Layout work is posted as events; without this the geometry below could be stale.
    QApplication::processEvents();

    EXPECT_EQ(first->geometry(), QRect(0, 0, 80, 20));
    EXPECT_EQ(second->geometry(), QRect(86, 0, 90, 28));
    EXPECT_EQ(third->geometry(), QRect(0, 34, 100, 22));
    EXPECT_EQ(row->height(), 28 + 6 + 22) << "the column gives the row the height its width needs";
    EXPECT_EQ(row->heightForWidth(400), 28);

    // Wider: everything on one row; the row gets shorter.
    window.resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(third->geometry(), QRect(182, 0, 100, 22));
    EXPECT_EQ(row->height(), 28);

    // A hidden item that shows again takes its place in order.
    hidden->show();
    QApplication::processEvents();
    // 500 exceeds the 400 available, so the box has a row of its own at 20 + 6 = 26, and the next
    // row starts at 26 + 50 + 6 = 82.
    EXPECT_EQ(hidden->geometry(), QRect(0, 26, 500, 50));
    EXPECT_EQ(second->geometry(), QRect(0, 82, 90, 28));
}

TEST(FlowRow, GivesTextButtonsTheSmallSizeAndClearDeletesThem)
{
    FlowRow row;
    auto *save = new ChromeButton(QStringLiteral("Save"));
    QWidget *group = new QWidget;
    auto *nested = new ChromeButton(QStringLiteral("Nested"), {}, {}, group);
    ASSERT_FALSE(save->style().compact);
    row.addWidget(save);
    row.addWidget(group);
    EXPECT_TRUE(save->style().compact);
    // The button sits inside a plain widget, so addWidget has to reach descendants and not only
    // the widget it is given.
    EXPECT_TRUE(nested->style().compact);
    EXPECT_EQ(save->parentWidget(), &row);
    EXPECT_EQ(row.flowLayout()->count(), 2);
    EXPECT_DOUBLE_EQ(row.flowLayout()->flowSpacing(), 6);

    QPointer<ChromeButton> watched(save);
    row.clear();
    EXPECT_EQ(row.flowLayout()->count(), 0);
    // QPointer turns null once its object is destroyed. No events have run since clear(), so a
    // deferred deletion would fail here.
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(row.sizeHint(), QSize(0, 0));
}

}
