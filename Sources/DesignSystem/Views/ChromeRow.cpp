/*
 * Draws a clickable list row and moves one selection pill among rows that share a space. Changes
 * of hover, press or selection run through evaluate(), which works out a target look and hands its
 * values to animated fields; their callbacks ask for repaints, and paintEvent() reads the values
 * of the moment. Rows tell SelectionSpace when they are selected, deselected, moved or resized.
 * While the pill travels, an overlay beneath the rows paints it and the row it is heading for
 * leaves out its own; arrived() hands the painting back to that row.
 */
#include "DesignSystem/Views/ChromeRow.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
const ChromePressStyle rowPress{0.97};

// A child's size: its size hint, or the size it is fixed at when it gives none.
QSize preferredSize(const QWidget *widget)
{
    const QSize hint = widget->sizeHint();
    // A fixed size also sets the minimum size, so a plain widget with no hint still reports its
    // real measurements.
    return hint.isValid() ? hint : widget->minimumSize().expandedTo(QSize(0, 0));
}
}

void paintSelectionPill(QPainter &painter, const QRectF &rect, const ChromeRow::Look &look)
{
    ChromePainting::fill(painter, rect, ChromeRow::cornerRadius, look.pillFill);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, look.pillBorderTop);
    gradient.setColorAt(1, look.pillBorderBottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QBrush(gradient), 0.5);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inset by half of the 0.5 pen, with the radius reduced to 7.75 to match, so the hairline
    // stays inside the fill.
    painter.drawPath(ChromePainting::rounded(rect.adjusted(0.25, 0.25, -0.25, -0.25), ChromeRow::cornerRadius - 0.25));
    painter.restore();
}

// --- SelectionSpace

namespace {
class PillOverlay : public QWidget
{
public:
    PillOverlay(SelectionSpace *space, QWidget *canvas) : QWidget(canvas), m_space(space)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(canvas->rect());
        // The overlay is in no layout, so it watches the canvas for resizes to keep covering it.
        canvas->installEventFilter(this);
        // At the bottom of the stack, so that row titles and icons show over the moving pill.
        lower();
    }
    ChromeRow::Look look;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The canvas must still handle its own events.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!m_space->isTravelling() || !look.showsPill)
            return;
        QPainter painter(this);
        paintSelectionPill(painter, m_space->pillRect(), look);
    }

private:
    SelectionSpace *m_space;
};
}

SelectionSpace::SelectionSpace(QWidget *canvas) : QObject(canvas), m_canvas(canvas)
{
    auto *overlay = new PillOverlay(this, canvas);
    m_overlay = overlay;
    m_rect.setOnChange([this] {
        m_overlay->update();
        // The callback also runs for steps along the way and for resets. Only a flight that has
        // stopped animating counts as an arrival, and clearing the flag first makes it count once.
        if (m_travelling && !m_rect.isAnimating()) {
            m_travelling = false;
            arrived();
        }
    });
}

QRectF SelectionSpace::rectOf(const ChromeRow *row) const
{
    // A row not yet placed on the canvas has no place to travel from or to.
    if (!m_canvas || !row || !m_canvas->isAncestorOf(row))
        return {};
    return QRectF(row->mapTo(m_canvas, QPoint(0, 0)), row->size());
}

void SelectionSpace::rowSelected(ChromeRow *row, const Motion &motion)
{
    const QRectF target = rectOf(row);
    // If another row still holds the selection, the pill starts from where that row is now.
    // Otherwise it starts from the last known place, which covers a row deselected just before
    // this call.
    std::optional<QRectF> from = m_current && m_current != row ? std::optional(rectOf(m_current)) : m_last;
    // An empty rectangle means the old row is not on the canvas, so there is nowhere to start
    // from.
    if (from && from->isEmpty())
        from.reset();
    m_current = row;
    m_last = target.isEmpty() ? std::nullopt : std::optional(target);
    if (motion.isNone() || !from || target.isEmpty() || *from == target) {
        // Cleared before the reset so that the change callback does not take the jump for an
        // arrival; a flight that was under way is ended explicitly below.
        m_travelling = false;
        m_rect.reset(target);
        if (m_flying)
            arrived();
        return;
    }
    auto *overlay = static_cast<PillOverlay *>(m_overlay);
    overlay->look = ChromeRow::look(true, false, false, row->environment());
    overlay->lower();
    ChromeRow *previous = m_flying;
    m_flying = row;
    // The row that was awaiting the pill is no longer in flight and has to repaint without that
    // exception.
    if (previous && previous != row)
        previous->update();
    // A selection that changes in mid flight keeps the pill where it is and only gives it a new
    // target; starting again from the old row would make it jump.
    if (!m_rect.isAnimating())
        m_rect.reset(*from);
    m_rect.set(target, motion);
    m_travelling = true;
    // Repaints the row without its own pill, which the overlay now draws.
    row->update();
}

void SelectionSpace::rowDeselected(ChromeRow *row)
{
    // When the new row is selected before the old one is deselected, the old row's late call must
    // not clear the new selection.
    if (m_current != row)
        return;
    m_current = nullptr;
    // A selection that moves within one update travels from here; a lasting "none" forgets it.
    QTimer::singleShot(0, this, [this] {
        if (!m_current)
            m_last.reset();
    });
}

void SelectionSpace::rowMoved(ChromeRow *row)
{
    if (row != m_current)
        return;
    const QRectF now = rectOf(row);
    if (now.isEmpty())
        return;
    // Keeps the starting point for the next journey right after layout changes, even when nothing
    // is moving now.
    m_last = now;
    // The destination itself moved during the flight, so the pill is steered to the new place with
    // the motion it already has.
    if (m_flying == row && m_rect.isAnimating())
        m_rect.set(now, m_rect.motion());
}

void SelectionSpace::arrived()
{
    ChromeRow *row = m_flying;
    // Cleared before the repaint, because isInFlight() must be false for the row to draw its own
    // pill again.
    m_flying = nullptr;
    m_overlay->update();
    if (row)
        row->update();
}

// --- ChromeRow

ChromeRow::ChromeRow(const QString &title, bool isSelected, SelectionSpace *selectionSpace, double indent,
                     double iconWidth, bool dense, Qt::TextElideMode truncation, std::function<void()> action,
                     RowIcon icon, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_selected(isSelected), m_space(selectionSpace), m_indent(indent),
      m_iconWidth(iconWidth), m_dense(dense), m_truncation(truncation), m_icon(std::move(icon))
{
    setText(title);
    setAccessibleName(title);
    setAction(std::move(action));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (auto *field : {&m_hoverFill, &m_iconColor, &m_titleColor})
        field->setOnChange([this] { update(); });
    // An icon widget is a child with its own geometry, so each step of the nudge has to move it as
    // well as repaint the row.
    m_nudge.setOnChange([this] {
        placeChildren();
        update();
    });
    m_scale.setOnChange([this] { update(); });
    // Gives the animated fields their first values without motion.
    evaluate(Cause::none);
    if (m_selected && m_space)
        m_space->rowSelected(this, Motion::none());
}

ChromeRow::~ChromeRow()
{
    // The space's QPointer to this row is still set while this body runs, so rowDeselected() can
    // recognise it and drop the remembered place.
    if (m_space)
        m_space->rowDeselected(this);
}

ChromeRow::Look ChromeRow::look(bool isSelected, bool isHovered, bool isPressed, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    Look look;
    // With no hover the fill is the ink at zero opacity, so a fade changes only the opacity, and
    // fill() skips it once it reaches 0.
    look.hoverFill = withOpacity(p.ink, isHovered && !isSelected ? (p.isLight ? 0.09 : 0.05) : 0.0);
    look.showsPill = isSelected;
    look.pillFill = withOpacity(p.ink, p.isLight ? 0.18 : 0.10);
    look.pillBorderTop = withOpacity(p.ink, 0.10);
    look.pillBorderBottom = withOpacity(p.ink, 0.02);
    // Selection wins over hover: a selected row stays at 0.95 whether or not the pointer is over
    // it.
    look.iconColor = withOpacity(p.ink, isSelected ? 0.95 : isHovered ? 0.85 : 0.60);
    look.titleColor = withOpacity(p.ink, isSelected ? 0.95 : isHovered ? 0.92 : 0.78);
    look.titleFont = systemFont(13, isSelected ? QFont::Medium : QFont::Normal);
    look.iconNudge = isHovered && !isSelected && !env.accessibilityReduceMotion ? 1.5 : 0.0;
    look.scale = rowPress.pressScale(isPressed, env.accessibilityReduceMotion);
    return look;
}

bool ChromeRow::event(QEvent *event)
{
    // The window hands its deactivation on to every child.
    if (event->type() == QEvent::WindowDeactivate)
        setPointerInside(false);
    return ChromeButtonBase::event(event);
}

QFont ChromeRow::titleFont(bool selected) const
{
    const QFont font = systemFont(13, selected ? QFont::Medium : QFont::Normal);
    return m_literalTitle ? literalFont(font) : font;
}

void ChromeRow::setLiteralTitle(bool literal)
{
    if (literal == m_literalTitle)
        return;
    m_literalTitle = literal;
    evaluate(Cause::none);
    // The literal font can have other widths and heights, so the layout must ask for the size
    // again.
    updateGeometry();
}

void ChromeRow::setTitle(const QString &title)
{
    setText(title);
    setAccessibleName(title);
    updateGeometry();
    update();
}

void ChromeRow::setSelected(bool selected, const Motion &motion)
{
    // Setting the same state again must not tell the space twice or restart a flight.
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (m_space) {
        if (selected)
            m_space->rowSelected(this, environment().animation(motion));
        else
            m_space->rowDeselected(this);
    }
    evaluate(Cause::none);
    // The selected title is set in a heavier weight, which changes its width and so the size hint.
    updateGeometry();
}

void ChromeRow::setIcon(const RowIcon &icon)
{
    m_icon = icon;
    update();
}

void ChromeRow::setIconWidget(QWidget *icon)
{
    // The row owns its icon widget, so pointers to the earlier one are dead after this call.
    delete m_iconWidget;
    m_iconWidget = icon;
    if (icon) {
        icon->setParent(this);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Changing the parent hides a widget, so it has to be shown again.
        icon->show();
    }
    placeChildren();
    updateGeometry();
}

void ChromeRow::setEnvironment(const ViewEnvironment &env)
{
    ChromeButtonBase::setEnvironment(env);
    for (QObject *child : children())
        if (child->isWidgetType())
            pushEnvironment(static_cast<QWidget *>(child), env);
}

void ChromeRow::setAccessory(QWidget *accessory, Accessory update)
{
    delete m_accessory;
    m_accessory = accessory;
    m_accessoryUpdate = std::move(update);
    if (accessory) {
        accessory->setParent(this);
        accessory->show();
    }
    // Records the state handed over now, so that evaluate() calls the accessory again only when
    // hover really changes.
    m_lastAccessoryHover = isHovered();
    if (m_accessoryUpdate)
        m_accessoryUpdate(m_lastAccessoryHover);
    placeChildren();
    updateGeometry();
}

void ChromeRow::evaluate(Cause cause)
{
    const ViewEnvironment &env = environment();
    m_target = look(m_selected, isHovered(), isDown(), env);
    // look() is static and knows nothing of literal titles, so its font is replaced here.
    m_target.titleFont = titleFont(m_selected);
    // Colours and nudge move gradually only for hover, and the scale only for a press; for other
    // causes the values are set at once.
    const Motion motion = cause == Cause::hover ? env.animation(hoverMotion) : Motion::none();
    m_hoverFill.set(m_target.hoverFill, motion);
    m_iconColor.set(m_target.iconColor, motion);
    m_titleColor.set(m_target.titleColor, motion);
    m_nudge.set(m_target.iconNudge, motion);
    m_scale.set(m_target.scale, cause == Cause::press ? env.animation(ChromePressStyle::motion) : Motion::none());
    // evaluate() also runs for presses and selection, so the flag is compared to avoid needless
    // calls.
    if (m_accessoryUpdate && isHovered() != m_lastAccessoryHover) {
        m_lastAccessoryHover = isHovered();
        m_accessoryUpdate(m_lastAccessoryHover);
    }
    update();
}

ChromeRow::Look ChromeRow::presentedLook() const
{
    // The pill colours and the font are not animated and come straight from the target.
    Look look = m_target;
    look.hoverFill = m_hoverFill.value();
    look.iconColor = m_iconColor.value();
    look.titleColor = m_titleColor.value();
    look.iconNudge = m_nudge.value();
    look.scale = m_scale.value();
    return look;
}

double ChromeRow::contentHeight() const
{
    // Measured with the selected weight in either state, so selecting a row does not change its
    // height.
    double height = QFontMetricsF(titleFont(true)).height();
    if (m_iconWidget)
        height = std::max(height, double(preferredSize(m_iconWidget).height()));
    else if (!m_icon.symbol.isEmpty())
        height = std::max(height, Symbols::side(m_icon.points));
    if (m_accessory)
        height = std::max(height, double(preferredSize(m_accessory).height()));
    return height;
}

double ChromeRow::accessoryWidth() const
{
    return m_accessory ? preferredSize(m_accessory).width() : 0;
}

double ChromeRow::titleLeft() const
{
    return m_indent + 10 + m_iconWidth + spacing;
}

double ChromeRow::titleRoom() const
{
    // The gap before the accessory never shrinks below its minimum.
    const double trailing = spacing + minimumGap + (m_accessory ? spacing + accessoryWidth() : 0) + 8;
    // In a 200 wide row with the title at 40 and a 16 wide accessory, trailing is 10 + 4 + 10 + 16
    // + 8 = 48, which leaves 112.
    return std::max(0.0, width() - titleLeft() - trailing);
}

QSize ChromeRow::sizeHint() const
{
    const QFontMetricsF metrics(titleFont(m_selected));
    // The same sum as in titleRoom(), so a row at its hinted width has room for the whole title.
    // The two must change together.
    const double trailing = spacing + minimumGap + (m_accessory ? spacing + accessoryWidth() : 0) + 8;
    const double width = titleLeft() + std::ceil(metrics.horizontalAdvance(text())) + trailing;
    const double height = contentHeight() + 2 * verticalPadding();
    return QSize(int(std::ceil(std::max(0.0, width))), int(std::ceil(height)));
}

QSize ChromeRow::minimumSizeHint() const
{
    // Lets a layout squeeze the row until no room is left for the title, which is elided on the
    // way.
    return QSize(int(std::ceil(std::max(0.0, titleLeft()))), sizeHint().height());
}

QString ChromeRow::shownTitle() const
{
    return QFontMetricsF(m_target.titleFont).elidedText(text(), m_truncation, titleRoom());
}

void ChromeRow::placeChildren()
{
    const double middle = height() / 2.0;
    if (m_iconWidget) {
        const QSize size = preferredSize(m_iconWidget);
        // Centres the widget in the icon slot; a 16 wide widget in a 20 wide slot at indent 0
        // starts at 10 + 2 = 12, plus the nudge.
        const double x = m_indent + 10 + (m_iconWidth - size.width()) / 2 + m_nudge.value();
        m_iconWidget->setGeometry(int(std::round(x)), int(std::round(middle - size.height() / 2.0)), size.width(),
                                  size.height());
    }
    if (m_accessory) {
        const QSize size = preferredSize(m_accessory);
        m_accessory->setGeometry(width() - 8 - size.width(), int(std::round(middle - size.height() / 2.0)), size.width(),
                                 size.height());
    }
}

void ChromeRow::resizeEvent(QResizeEvent *event)
{
    ChromeButtonBase::resizeEvent(event);
    placeChildren();
    // A new size changes the pill's rectangle too, so the space is told just as it is for a move.
    if (m_space)
        m_space->rowMoved(this);
}

void ChromeRow::moveEvent(QMoveEvent *event)
{
    ChromeButtonBase::moveEvent(event);
    if (m_space)
        m_space->rowMoved(this);
}

bool ChromeRow::hitButton(const QPoint &pos) const
{
    // Clicks in the cut-off corners, outside the visible shape, do not count.
    return ChromePainting::rounded(rect(), cornerRadius).contains(pos);
}

void ChromeRow::paintEvent(QPaintEvent *)
{
    const Look look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Disabled controls of the kit draw at 0.4.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    const QRectF bounds = rect();
    // Comes before the drawing calls so that fill, pill, focus, icon and title shrink together.
    ChromePainting::scaleAbout(painter, bounds, look.scale);
    if (!m_selected)
        ChromePainting::fill(painter, bounds, cornerRadius, look.hoverFill);
    // During a flight the overlay draws the pill; painting it here too would show two.
    if (m_selected && !(m_space && m_space->isInFlight(this)))
        paintSelectionPill(painter, bounds, look);
    paintFocus(painter, bounds, cornerRadius);

    const double middle = bounds.center().y();
    if (!m_iconWidget && !m_icon.symbol.isEmpty() && m_iconWidth > 0) {
        const QPointF centre(m_indent + 10 + m_iconWidth / 2 + look.iconNudge, middle);
        Symbols::paint(painter, m_icon.symbol, centre, m_icon.points, m_icon.weight,
                       withOpacity(look.iconColor, m_icon.opacity));
    }
    painter.setFont(look.titleFont);
    painter.setPen(look.titleColor);
    const QString shown = QFontMetricsF(look.titleFont).elidedText(text(), m_truncation, titleRoom());
    // The box is one unit wider than the room used for eliding, which leaves slack for rounding at
    // the last letter.
    painter.drawText(QRectF(titleLeft(), 0, titleRoom() + 1, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

#include "moc_ChromeRow.cpp"
