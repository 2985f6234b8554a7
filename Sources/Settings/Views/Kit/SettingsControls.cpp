/*
 * Implements three hand-painted settings controls: a segmented choice, a slider and a check box.
 * In the first two, mouse and keyboard input goes through one method (choose or moveTo) that
 * limits the input, stores the value and emits a signal only on a real change. Their public
 * setters store and repaint without a signal, so showing a stored value does not look like an
 * edit. The check box leaves its state to QAbstractButton and adds only size and painting.
 */
#include "Settings/Views/Kit/SettingsControls.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
// Space on each side of a label, so it counts twice in a segment's width.
constexpr double segmentPadding = 12;
const Motion pillMotion = Motion::spring(0.3, 0.85);
}

// ---- SegmentedControl --------------------------------------------------------------------

SegmentedControl::SegmentedControl(std::vector<Option> options, QVariant selection, const ViewEnvironment &env,
                                   QWidget *parent)
    : QWidget(parent), m_options(std::move(options)), m_selection(std::move(selection)), m_env(env)
{
    setFont(systemFont(12));
    // Tab gives focus but a click does not, so using the mouse does not bring up the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    m_pill.setOnChange([this] { update(); });
    const int index = indexOf(m_selection);
    // A starting value that matches no option leaves the pill unplaced, and paintEvent then does
    // not draw it.
    if (index >= 0)
        m_pill.reset(segmentRect(index));
}

int SegmentedControl::indexOf(const QVariant &value) const
{
    for (size_t i = 0; i < m_options.size(); ++i)
        if (m_options[i].value == value)
            return int(i);
    return -1;
}

double SegmentedControl::segmentWidth(int index) const
{
    // Measured in the medium weight for every label, although only the chosen one is drawn in it,
    // so segments keep their width when the selection moves. A label 40.3 wide gives 41 + 24 = 65.
    const QFontMetricsF metrics(systemFont(12, QFont::Medium));
    return std::ceil(metrics.horizontalAdvance(m_options[size_t(index)].label)) + 2 * segmentPadding;
}

QRectF SegmentedControl::segmentRect(int index) const
{
    // Segments start 2 in from the track's edge and follow one another without gaps. `height` here
    // is the class's own value, not QWidget::height().
    double x = 2;
    for (int i = 0; i < index; ++i)
        x += segmentWidth(i);
    return QRectF(x, 2, segmentWidth(index), height - 4);
}

QSize SegmentedControl::sizeHint() const
{
    // The 4 is the 2 pixel margin at both ends that segmentRect starts from.
    double width = 4;
    for (size_t i = 0; i < m_options.size(); ++i)
        width += segmentWidth(int(i));
    return QSize(int(std::ceil(width)), int(height));
}

// Emits nothing. A value that matches no option is still stored; the pill keeps its old place and
// is not drawn until a known value comes.
void SegmentedControl::setSelection(const QVariant &value)
{
    if (value == m_selection)
        return;
    m_selection = value;
    const int index = indexOf(value);
    // The pill slides only when the control is on screen; a hidden control gets its new position
    // without motion.
    if (index >= 0)
        m_pill.set(segmentRect(index), isVisible() ? m_env.animation(pillMotion) : Motion::none());
    // Still needed without a pill movement, because the label weights and colours depend on the
    // selection too.
    update();
}

void SegmentedControl::choose(int index)
{
    if (index < 0 || index >= int(m_options.size()) || !isEnabled())
        return;
    const QVariant value = m_options[size_t(index)].value;
    // Compared before setSelection, after which the two would always be equal. The signal goes out
    // last, so a receiver that asks the control finds the new value.
    const bool changed = value != m_selection;
    setSelection(value);
    if (changed)
        emit selectionChanged(value);
}

void SegmentedControl::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

void SegmentedControl::changeEvent(QEvent *event)
{
    // paintEvent dims a disabled control, so a change of the enabled state needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    // The track takes the size hint's width rather than the widget's, so it always matches the
    // segments.
    const QRectF track(0, 0, sizeHint().width(), height);
    ChromePainting::fill(painter, track, 7, withOpacity(p.ink, p.isLight ? 0.07 : 0.07));
    if (indexOf(m_selection) >= 0) {
        // Taken from the animated value, not from segmentRect, so the pill can be between two
        // segments while the labels already show the new choice.
        const QRectF pill = m_pill.value();
        if (p.isLight)
            ChromePainting::shadow(painter, pill, 5, QColor(0, 0, 0, 40), 2, QPointF(0, 0.5));
        ChromePainting::fill(painter, pill, 5, p.isLight ? p.raised : withOpacity(p.ink, 0.17));
    }
    for (size_t i = 0; i < m_options.size(); ++i) {
        const bool chosen = m_options[i].value == m_selection;
        painter.setFont(systemFont(12, chosen ? QFont::Medium : QFont::Normal));
        painter.setPen(withOpacity(p.ink, chosen ? 0.95 : 0.7));
        painter.drawText(segmentRect(int(i)), Qt::AlignCenter, m_options[i].label);
    }
    if (hasFocus()) {
        // With no matching selection the ring goes round the first segment, which is also the one
        // an arrow key would choose.
        const int index = std::max(0, indexOf(m_selection));
        ChromePainting::focusRing(painter, segmentRect(index), 5, p.accent);
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (size_t i = 0; i < m_options.size(); ++i)
        if (segmentRect(int(i)).contains(event->position()))
            choose(int(i));
}

void SegmentedControl::keyPressEvent(QKeyEvent *event)
{
    // With no match index is -1, and both arrows choose option 0: Left gives max(0, -2) and Right
    // min(count - 1, 0). At either end the same option is chosen again, so nothing is emitted.
    const int index = indexOf(m_selection);
    switch (event->key()) {
    case Qt::Key_Left:
        choose(std::max(0, index - 1));
        return;
    case Qt::Key_Right:
        choose(std::min(int(m_options.size()) - 1, index + 1));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// ---- SettingsSlider ----------------------------------------------------------------------

SettingsSlider::SettingsSlider(double minimum, double maximum, double value, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_value(std::clamp(value, minimum, maximum)), m_env(env)
{
    // The minimum must not exceed the maximum, since std::clamp requires ordered bounds here and
    // in the later calls.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SettingsSlider::sizeHint() const
{
    // The focus ring's frame reaches 2 beyond the knob on each side, which leaves 1 pixel above
    // and below it.
    return QSize(200, int(knobSide) + 6);
}

// Does not emit valueChanged; moveTo is the path that does.
void SettingsSlider::setValue(double value)
{
    m_value = std::clamp(value, m_minimum, m_maximum);
    update();
}

// The knob's centre stays half a knob plus 1 pixel from either edge, so the knob is not cut off.
// With ends at 10 and 110 and a range of 0 to 10, the value 2.5 sits at x = 35. An empty range
// puts the knob at the left end.
QPointF SettingsSlider::knobCentre(double value) const
{
    const double span = m_maximum - m_minimum;
    const double fraction = span > 0 ? (std::clamp(value, m_minimum, m_maximum) - m_minimum) / span : 0;
    const double left = knobSide / 2 + 1;
    const double right = width() - knobSide / 2 - 1;
    return QPointF(left + (right - left) * fraction, height() / 2.0);
}

// The inverse of knobCentre, so both must use the same ends: x = 35 gives 25 / 100, hence 2.5.
// Positions past an end give that end's value, and a widget too narrow for the knob gives the
// minimum.
double SettingsSlider::valueAt(double x) const
{
    const double left = knobSide / 2 + 1;
    const double right = width() - knobSide / 2 - 1;
    const double fraction = right > left ? std::clamp((x - left) / (right - left), 0.0, 1.0) : 0;
    return m_minimum + fraction * (m_maximum - m_minimum);
}

void SettingsSlider::moveTo(double value)
{
    value = std::clamp(value, m_minimum, m_maximum);
    // Dragging past an end or pressing a key there clamps to the value already held, so no signal
    // is repeated.
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit valueChanged(value);
}

void SettingsSlider::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

void SettingsSlider::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    const QPointF knob = knobCentre(m_value);
    const QRectF track(1, height() / 2.0 - 2, width() - 2, 4);
    ChromePainting::fill(painter, track, 2, withOpacity(p.ink, p.isLight ? 0.12 : 0.14));
    // The filled part stops at the knob's centre, and the knob painted afterwards covers its end.
    ChromePainting::fill(painter, QRectF(track.topLeft(), QPointF(knob.x(), track.bottom())), 2, p.accent);
    const QRectF knobRect(knob.x() - knobSide / 2, knob.y() - knobSide / 2, knobSide, knobSide);
    ChromePainting::shadow(painter, knobRect, knobSide / 2, QColor(0, 0, 0, 70), 2, QPointF(0, 0.5));
    ChromePainting::fill(painter, knobRect, knobSide / 2, QColor(Qt::white));
    if (hasFocus())
        ChromePainting::focusRing(painter, knobRect.adjusted(-2, -2, 2, 2), knobSide, p.accent);
}

// A press anywhere on the control moves the knob there, not only a press on the knob.
void SettingsSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        moveTo(valueAt(event->position().x()));
}

void SettingsSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Move events report held buttons through buttons(); button() is NoButton for them.
    if (event->buttons() & Qt::LeftButton)
        moveTo(valueAt(event->position().x()));
}

void SettingsSlider::keyPressEvent(QKeyEvent *event)
{
    // Steps follow the range: from 0 to 50 an arrow moves 0.5 and a page key 5. moveTo clamps a
    // step that would pass an end.
    const double span = m_maximum - m_minimum;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        moveTo(m_value - span / 100);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        moveTo(m_value + span / 100);
        return;
    case Qt::Key_PageDown:
        moveTo(m_value - span / 10);
        return;
    case Qt::Key_PageUp:
        moveTo(m_value + span / 10);
        return;
    case Qt::Key_Home:
        moveTo(m_minimum);
        return;
    case Qt::Key_End:
        moveTo(m_maximum);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// ---- SettingsCheckBox --------------------------------------------------------------------

SettingsCheckBox::SettingsCheckBox(const QString &label, bool isChecked, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent)
{
    // Must come before setChecked, which QAbstractButton ignores on a button that is not
    // checkable.
    setCheckable(true);
    setChecked(isChecked);
    setText(label);
    setAccessibleName(label);
    setFont(systemFont(12));
    // toggled also fires when code changes the state, so the box is repainted then as well as
    // after a click.
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

QSize SettingsCheckBox::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(boxSide + 6 + metrics.horizontalAdvance(text()))),
                 int(std::ceil(std::max(boxSide + 4, metrics.height()))));
}

// The cause is ignored, because paintEvent reads the pressed, hovered and enabled states afresh
// each time.
void SettingsCheckBox::evaluate(Cause)
{
    update();
}

void SettingsCheckBox::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = environment().chromePalette;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    const QRectF box(1, (height() - boxSide) / 2, boxSide, boxSide);
    if (isChecked()) {
        ChromePainting::fill(painter, box, 3.5, isDown() ? p.accent.darker(115) : p.accent);
        Symbols::paint(painter, QStringLiteral("checkmark"), box.center(), 9, QFont::Bold, QColor(Qt::white));
    } else {
        // Only an unchecked box reacts to hovering, and pressing takes precedence over it.
        ChromePainting::fill(painter, box, 3.5, withOpacity(p.ink, isDown() ? 0.16 : (isHovered() ? 0.1 : 0.06)));
        ChromePainting::strokeInside(painter, box, 3.5, withOpacity(p.ink, p.isLight ? 0.3 : 0.25));
    }
    painter.setFont(font());
    painter.setPen(withOpacity(p.ink, 0.9));
    painter.drawText(QRectF(box.right() + 6, 0, width() - box.right() - 6, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
    // The focus mark follows the box alone, not the label beside it.
    paintFocus(painter, box, 3.5);
}

#include "moc_SettingsControls.cpp"
