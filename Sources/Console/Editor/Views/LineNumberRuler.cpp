/*
 * Draws the margin by walking the code view's text blocks downwards from the first visible one,
 * and finds the line under a click by a similar walk over the same block geometry. Colours, change
 * marks, folds and the scroll offset are read from the view at each paint, so the ruler's own
 * changing state is just the hover flag. A separate accessible object passes the named fold
 * commands to the same view.
 */
#include "Console/Editor/Views/LineNumberRuler.h"

#include "Console/Editor/Views/CodeView.h"
#include "L10n.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>

namespace LineNumberRulerImpl {
namespace {

// Counts by dividing by ten: 1234 is divided three times and gives 4. Zero gives 1, because the
// count starts there.
int digits(qint64 n)
{
    int count = 1;
    while (n >= 10)
        n /= 10, ++count;
    return count;
}

// A chevron in the fold column's 14-point slot: pointing right for a folded block, down for a
// foldable one.
void drawChevron(QPainter &painter, QPointF centre, bool right, const QColor &color)
{
    // Half the chevron's long side. The one pointing right is 3 wide and 6 high, the one pointing
    // down 6 wide and 3 high, both centred on the given point.
    const double s = 3;
    QPainterPath path;
    if (right) {
        path.moveTo(centre + QPointF(-s / 2, -s));
        path.lineTo(centre + QPointF(s / 2, 0));
        path.lineTo(centre + QPointF(-s / 2, s));
    } else {
        path.moveTo(centre + QPointF(-s, -s / 2));
        path.lineTo(centre + QPointF(0, s / 2));
        path.lineTo(centre + QPointF(s, -s / 2));
    }
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The fold commands as named actions of the ruler's accessible object, for assistive tools.
// They act where the caret is, as the fold keys do.
class RulerAccessible final : public QAccessibleWidget
{
public:
    struct Command
    {
        // The untranslated name identifies the action in every lookup below and is also the key
        // for its translation, so it must stay the same in any language.
        const char *name;
        CodeFold fold;
        const char *keys;
    };
    static constexpr Command commands[] = {
        {L10N_NOOP("Fold"), CodeFold::fold, "Ctrl+Alt+["},
        {L10N_NOOP("Unfold"), CodeFold::unfold, "Ctrl+Alt+]"},
        {L10N_NOOP("Fold All"), CodeFold::foldAll, "Ctrl+Alt+Shift+["},
        {L10N_NOOP("Unfold All"), CodeFold::unfoldAll, "Ctrl+Alt+Shift+]"},
    };

    RulerAccessible(LineNumberRuler *ruler, CodeView *view) : QAccessibleWidget(ruler), m_view(view) {}

    QStringList actionNames() const override
    {
        // The base class's own actions stay on offer. Each override below likewise hands names it
        // doesn't know to the base class.
        QStringList names = QAccessibleWidget::actionNames();
        for (const Command &command : commands)
            names << QString::fromLatin1(command.name);
        return names;
    }
    QString localizedActionName(const QString &name) const override
    {
        for (const Command &command : commands)
            if (name == QLatin1String(command.name))
                return L10n::t(command.name, L10n::locale());
        return QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return localizedActionName(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        for (const Command &command : commands)
            if (name == QLatin1String(command.name))
                return {QString::fromLatin1(command.keys)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
    void doAction(const QString &name) override
    {
        for (const Command &command : commands)
            if (name == QLatin1String(command.name)) {
                if (m_view)
                    m_view->apply(command.fold);
                return;
            }
        QAccessibleWidget::doAction(name);
    }

private:
    // Becomes null when the view is destroyed, so an action that arrives late is dropped.
    QPointer<CodeView> m_view;
};

QAccessibleInterface *rulerAccessible(const QString &, QObject *object)
{
    // The factory is asked about objects of other classes too. Returning null leaves those to
    // other factories or Qt's own handling.
    auto *ruler = qobject_cast<LineNumberRuler *>(object);
    if (!ruler)
        return nullptr;
    return new RulerAccessible(ruler, qobject_cast<CodeView *>(ruler->parentWidget()));
}

} // namespace
} // namespace LineNumberRulerImpl

LineNumberRuler::LineNumberRuler(CodeView *view) : QWidget(view), m_view(view)
{
    // A static initialiser runs once per process, so the factory is installed with the first ruler
    // and not again for each later one.
    static const bool accessible = (QAccessible::installFactory(LineNumberRulerImpl::rulerAccessible), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

QFont LineNumberRuler::rulerFont()
{
    // Width calculation and painting both use this one font, which keeps the reserved margin in
    // step with the drawn numbers.
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

int LineNumberRuler::fittingWidth(int lines) const
{
    // Up to 999 lines share one width, so the text doesn't shift while a short file grows. With
    // digits 6.6 wide, 1000 lines need 4 * 6.6 + 10 + 22 = 58.4, rounded up to 59.
    const int count = std::max(3, LineNumberRulerImpl::digits(lines));
    return int(std::ceil(QFontMetricsF(rulerFont()).horizontalAdvance(QLatin1Char('0')) * count + 10 + foldColumn));
}

void LineNumberRuler::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    // Chevrons on foldable lines depend on the hover flag, so a change of it needs a repaint.
    update();
}

void LineNumberRuler::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void LineNumberRuler::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const double w = width();
    const CodeView::Colors &colors = m_view->colors();
    // The margin under the ruler is the window's, not the text's.
    painter.fillRect(event->rect(), colors.background);
    painter.fillRect(QRectF(w - 1, event->rect().top(), 1, event->rect().height()), colors.rulerEdge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(rulerFont());
    const QFontMetricsF metrics(rulerFont());
    const CodeView::LineMarks &marks = m_view->lineMarks();
    const QTextDocument *doc = m_view->document();
    const int caret = m_view->textCursor().position();
    // Qt counts a closing paragraph separator after the last block, so "abc" has 4 characters and
    // its text ends at 3.
    const qsizetype textEnd = doc->characterCount() - 1;
    const QPointF offset = m_view->contentOffset();
    const double bottom = height();

    QTextBlock block = m_view->firstVisibleBlock();
    // A partly scrolled fold starts at its header.
    while (block.isValid() && !block.isVisible())
        block = block.previous();
    // A small triangle whose tip touches the right edge at the height y, the border between lines
    // where text was deleted.
    const auto wedge = [&](double y) {
        QPainterPath path;
        path.moveTo(w - 4, y - 3);
        path.lineTo(w, y);
        path.lineTo(w - 4, y + 3);
        path.closeSubpath();
        painter.fillPath(path, colors.deleted);
    };
    QTextBlock last;
    double lastBottom = 0;
    while (block.isValid()) {
        if (!block.isVisible()) {
            block = block.next();
            continue;
        }
        const QRectF box = m_view->blockBoundingGeometry(block).translated(offset);
        // Blocks run from top to bottom, so the first one below the ruler ends the walk. It leaves
        // the block valid, which tells the check after the loop that the end of the document
        // wasn't reached.
        if (box.top() > bottom)
            break;
        const qint64 number = block.blockNumber() + 1;
        const QTextLayout *layout = block.layout();
        // A wrapped line is several rows high. Number and chevron are centred on its first row,
        // not on the whole block.
        const double firstRow = layout && layout->lineCount() > 0 ? layout->lineAt(0).height() : box.height();
        // A block's length includes its separator, so a caret at the very end of a line still
        // counts as on that line.
        const bool current = caret >= block.position() && caret < block.position() + block.length();
        const QString label = QString::number(number);
        painter.setPen(current ? colors.rulerCurrent : colors.rulerNumber);
        const QRectF labelBox(0, box.top() + firstRow / 2 - metrics.height() / 2, w - foldColumn, metrics.height());
        painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, label);
        if (marks.deletedAfter.contains(number - 1))
            wedge(box.top());
        // Deletions have their wedge, so only added and modified lines get a bar. It covers w - 4
        // to w - 1 and leaves the one-pixel edge line uncovered.
        if (const auto mark = marks.changes.constFind(number);
            mark != marks.changes.constEnd() && *mark != CodeView::LineMark::deleted)
            painter.fillRect(QRectF(w - 4, box.top(), 3, box.height()),
                             *mark == CodeView::LineMark::added ? colors.added : colors.modified);
        // The position of the line's separator is the key under which folds are looked up here and
        // toggled on a click. A block at 10 holding four characters has length 5 and the key 14.
        const qsizetype contentEnd = block.position() + block.length() - 1;
        const QPointF chevron(w - foldColumn + 2 + 7, box.top() + firstRow / 2);
        const auto stretch = m_view->hiddenRange(contentEnd);
        // A line is a folded header only if the hidden stretch begins exactly at its end. The last
        // line is ruled out, as no line follows it to be hidden.
        if (contentEnd < textEnd && stretch && stretch->range.location == contentEnd)
            LineNumberRulerImpl::drawChevron(painter, chevron, true, colors.rulerCurrent);
        else if (m_hovered && m_view->regions().contains(contentEnd))
            LineNumberRulerImpl::drawChevron(painter, chevron, false, colors.rulerNumber);
        last = block;
        lastBottom = box.bottom();
        block = block.next();
    }
    // A deletion after the last line of a text without a final line feed.
    if (!block.isValid() && last.isValid() && !last.next().isValid() && last.length() > 1
        && marks.deletedAfter.contains(last.blockNumber() + 1))
        wedge(lastBottom);
}

void LineNumberRuler::mousePressEvent(QMouseEvent *event)
{
    const QTextDocument *doc = m_view->document();
    // Clicks on the numbers, left of the fold column, do nothing, and an empty document has
    // nothing to fold.
    if (event->position().x() < width() - foldColumn || doc->characterCount() <= 1)
        return;
    const QPointF offset = m_view->contentOffset();
    for (QTextBlock block = m_view->firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QRectF box = m_view->blockBoundingGeometry(block).translated(offset);
        if (box.top() > height())
            return;
        // The lower bound is excluded, so a click on the border of two lines belongs to the lower
        // one alone.
        if (event->position().y() >= box.top() && event->position().y() < box.bottom()) {
            m_view->toggleFold(block.position() + block.length() - 1);
            return;
        }
    }
}

#include "moc_LineNumberRuler.cpp"
