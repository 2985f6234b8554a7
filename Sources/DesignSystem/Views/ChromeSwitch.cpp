/*
 * Draws a checkable button as a label followed by a track with a sliding knob. evaluate() turns
 * the button's state into a target look and starts the two animations, for track colour and knob
 * position. Painting goes through presentedLook(), which puts the animated values over that
 * target.
 */
#include "DesignSystem/Views/ChromeSwitch.h"

#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ToolTips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

// Depends on its arguments alone. Pressing changes just the knob's grey, while being on decides
// both the track colour and the knob position.
ChromeSwitch::Look ChromeSwitch::look(bool isOn, bool isPressed, bool isEnabled, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    const QColor off = withOpacity(p.ink, p.isLight ? 0.1 : 0.16);
    QColor knob = isPressed ? QColor(235, 235, 235) : QColor(Qt::white);
    return Look{isOn ? p.accent : off, knob, withOpacity(p.ink, 0.9), isOn ? 1.0 : 0.0, isEnabled ? 1.0 : 0.4};
}

ChromeSwitch::ChromeSwitch(const QString &label, bool isOn, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent)
{
    setCheckable(true);
    setChecked(isOn);
    setText(label);
    setAccessibleName(label);
    setFont(systemFont(12));
    m_track.setOnChange([this] { update(); });
    m_knob.setOnChange([this] { update(); });
    connect(this, &QAbstractButton::toggled, this, [this] { evaluate(Cause::press); });
    // A virtual call made by the base constructor would not reach this override, so the first
    // target is set here, without motion.
    evaluate(Cause::none);
}

void ChromeSwitch::evaluate(Cause cause)
{
    m_target = look(isChecked(), isDown(), isEnabled(), environment());
    // A switch not on screen yet (a pane filling in its values) takes its state at once.
    const Motion motion = cause == Cause::press && isVisible() ? environment().animation(toggleMotion) : Motion::none();
    m_track.set(m_target.track, motion);
    m_knob.set(m_target.knobPosition, motion);
    // Knob colour, label and opacity are not animated, so they need this repaint even when neither
    // animation changes its value.
    update();
}

ChromeSwitch::Look ChromeSwitch::presentedLook() const
{
    Look look = m_target;
    look.track = m_track.value();
    look.knobPosition = m_knob.value();
    return look;
}

QRectF ChromeSwitch::trackRect() const
{
    // Right-aligned and centred vertically: a 100 by 24 switch has its track at x 68, y 3.
    return QRectF(QPointF(width() - trackSize.width(), (height() - trackSize.height()) / 2), trackSize);
}

QSize ChromeSwitch::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double labelWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + labelSpacing;
    // Rounded up so that a label given its ideal size is not cut: an advance of 40.3 gives 80.3,
    // hence 81, which leaves 41 for the text.
    return QSize(int(std::ceil(labelWidth + trackSize.width())),
                 int(std::ceil(std::max(metrics.height(), trackSize.height()))));
}

void ChromeSwitch::paintEvent(QPaintEvent *)
{
    const Look look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(look.opacity);
    if (!text().isEmpty()) {
        // A label with less room than it needs is cut with an ellipsis and shown whole in the tooltip.
        const QRectF room(0, 0, width() - trackSize.width() - labelSpacing, height());
        const QString shown = QFontMetricsF(font()).elidedText(text(), Qt::ElideRight, room.width());
        const bool cut = shown != text();
        // A tooltip already there when the label is first cut is kept. m_labelTip records that the
        // text came from here, so it is refreshed while the label stays cut and cleared once it
        // fits.
        if (cut && (toolTip().isEmpty() || m_labelTip)) {
            setToolTip(ToolTips::plain(text()));
            m_labelTip = true;
        } else if (!cut && m_labelTip) {
            setToolTip(QString());
            m_labelTip = false;
        }
        painter.setFont(font());
        painter.setPen(look.label);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
    const QRectF track = trackRect();
    ChromePainting::fill(painter, track, 999, look.track);
    // With the 32 by 18 track the knob is 18 - 3 = 15 wide and travels 32 - 3 - 15 = 14, so its
    // left edge runs from 1.5 to 15.5 within the track.
    const double knob = track.height() - 2 * knobInset;
    const double travel = track.width() - 2 * knobInset - knob;
    const QRectF knobRect(track.left() + knobInset + travel * look.knobPosition, track.top() + knobInset, knob, knob);
    ChromePainting::shadow(painter, knobRect, knob / 2, QColor(0, 0, 0, 60), 2, QPointF(0, 0.5));
    ChromePainting::fill(painter, knobRect, knob / 2, look.knob);
    paintFocus(painter, track, 999);
}

#include "moc_ChromeSwitch.cpp"
