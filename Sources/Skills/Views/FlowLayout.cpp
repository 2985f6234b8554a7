/*
 * Wraps items into rows like words in a paragraph. The split is plain arithmetic on sizes in
 * arrange(), and both measuring and placing go through it, so the height reported for a width
 * matches the frames set later at that width. The QLayout overrides feed it the size hints of the
 * items that are not empty. A small widget at the end fills and empties such a layout.
 */
#include "Skills/Views/FlowLayout.h"

#include "DesignSystem/Views/ChromeButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Greedy, in order. Widths 40, 50 and 30 with spacing 6 in 100: 40 + 6 + 50 = 96 fits, 96 + 6 + 30
// = 132 does not, so the rows are {0, 1} and {2}.
QList<FlowLayout::Row> FlowLayout::arrange(const QList<QSizeF> &idealSizes, double width, double spacing)
{
    QList<Row> rows{Row{}};
    for (int index = 0; index < idealSizes.size(); ++index) {
        const QSizeF size = idealSizes[index];
        // An empty row takes its first item whatever the width, so an oversized item leaves no
        // empty row before it.
        if (!rows.last().indices.isEmpty() && rows.last().width + spacing + size.width() > width)
            rows.append(Row{});
        Row &row = rows.last();
        row.width += size.width() + (row.indices.isEmpty() ? 0 : spacing);
        row.height = std::max(row.height, size.height());
        row.indices.append(index);
    }
    // The starting row is still empty only when there were no sizes.
    rows.removeIf([](const Row &row) { return row.indices.isEmpty(); });
    return rows;
}

QSizeF FlowLayout::sizeThatFits(const QList<QSizeF> &idealSizes, std::optional<double> width, double spacing)
{
    const QList<Row> rows = arrange(idealSizes, width.value_or(std::numeric_limits<double>::infinity()), spacing);
    double widest = 0;
    double height = 0;
    for (const Row &row : rows) {
        widest = std::max(widest, row.width);
        height += row.height;
    }
    // Without the check, no rows would give a height of minus one spacing.
    if (!rows.isEmpty())
        height += spacing * double(rows.size() - 1);
    return {width.value_or(widest), height};
}

QList<QRectF> FlowLayout::place(const QList<QSizeF> &idealSizes, const QRectF &bounds, double spacing)
{
    QList<QRectF> frames(idealSizes.size());
    double y = bounds.top();
    for (const Row &row : arrange(idealSizes, bounds.width(), spacing)) {
        double x = bounds.left();
        for (int index : row.indices) {
            // Stored by the item's own index, so callers can pair frames with their sizes.
            frames[index] = QRectF(QPointF(x, y), idealSizes[index]);
            x += idealSizes[index].width() + spacing;
        }
        y += row.height + spacing;
    }
    return frames;
}

FlowLayout::FlowLayout(double spacing, QWidget *parent) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items; the widgets belong to their parent widget.
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // Qt walks a layout by raising the index until it gets null.
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // Ownership passes to the caller.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

// Positions in this list differ from those of itemAt() as soon as an item is hidden.
QList<QLayoutItem *> FlowLayout::shown() const
{
    QList<QLayoutItem *> items;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            items.append(item);
    return items;
}

QList<QSizeF> FlowLayout::idealSizes(const QList<QLayoutItem *> &items)
{
    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem *item : items)
        sizes.append(QSizeF(item->sizeHint()));
    return sizes;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Margins wider than the width would otherwise make this negative.
    const double inner = std::max(0, width - margins.left() - margins.right());
    const QSizeF size = sizeThatFits(idealSizes(shown()), inner, m_spacing);
    return int(std::ceil(size.height())) + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF size = sizeThatFits(idealSizes(shown()), std::nullopt, m_spacing);
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))).grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    // Narrower than the widest item, that item would reach past the row.
    const QList<QSizeF> sizes = idealSizes(shown());
    double widest = 0;
    for (const QSizeF &size : sizes)
        widest = std::max(widest, size.width());
    // The height belongs to this narrowest width: items 40, 50 and 30 wide give 50, hence three
    // rows.
    const QSizeF size = sizeThatFits(sizes, widest, m_spacing);
    return QSize(int(std::ceil(widest)), int(std::ceil(size.height()))).grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    // Must come first: contentsRect() below is computed from the rectangle stored here.
    QLayout::setGeometry(rect);
    const QList<QLayoutItem *> items = shown();
    const QList<QRectF> frames = place(idealSizes(items), QRectF(contentsRect()), m_spacing);
    for (int index = 0; index < items.size(); ++index)
        items[index]->setGeometry(frames[index].toAlignedRect());
}

FlowRow::FlowRow(QWidget *parent) : QWidget(parent), m_layout(new FlowLayout(spacing, this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FlowRow::addWidget(QWidget *widget)
{
    const auto small = [](ChromeButton *button) {
        ChromeButtonStyle style = button->style();
        style.compact = true;
        button->setStyle(style);
    };
    if (auto *button = qobject_cast<ChromeButton *>(widget))
        small(button);
    // findChildren() leaves out the widget itself, hence the separate cast above. Buttons put
    // inside it later keep their style.
    for (ChromeButton *button : widget->findChildren<ChromeButton *>())
        small(button);
    m_layout->addWidget(widget);
}

void FlowRow::clear()
{
    // The item is taken out before its widget is deleted, and its widget read before the item
    // goes.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

#include "moc_FlowLayout.cpp"
