/*
 * Turns pointer, press, enabled, role and environment changes into calls of the subclass's
 * evaluate(), whose cause selects the motion: hover and press may animate, everything else applies
 * at once. Focus changes only repaint. Because evaluate() is pure virtual, this constructor does
 * not call it; a subclass does so once its own members exist.
 */
#include "DesignSystem/Views/ChromeButtonBase.h"

#include "DesignSystem/Views/ChromePainting.h"

#include <QKeyEvent>
#include <QPainter>

ChromeButtonBase::ChromeButtonBase(const ViewEnvironment &env, QWidget *parent) : QAbstractButton(parent), m_env(env)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::pressed, this, [this] { evaluate(Cause::press); });
    connect(this, &QAbstractButton::released, this, [this] { evaluate(Cause::press); });
    // Connected before a subclass or owner can connect, so the action runs ahead of their
    // clicked() slots.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
}

void ChromeButtonBase::setEnvironment(const ViewEnvironment &env)
{
    // An equal environment stops here, which spares a new evaluation and layout pass.
    if (env == m_env)
        return;
    m_env = env;
    evaluate(Cause::none);
    updateGeometry();
}

void ChromeButtonBase::setRole(ButtonRole role)
{
    m_role = role;
    evaluate(Cause::none);
}

bool ChromeButtonBase::isHovered() const
{
    // The pointer flag is kept while the button is disabled, so enabling it under a resting
    // pointer shows the hovered look without a new enter event.
    return m_pointerInside && (isEnabled() || !hoverNeedsEnabled());
}

void ChromeButtonBase::setPointerInside(bool inside)
{
    if (inside == m_pointerInside)
        return;
    m_pointerInside = inside;
    evaluate(Cause::hover);
}

ButtonState ChromeButtonBase::buttonState() const
{
    return ButtonState{.isPressed = isDown(), .isHovered = isHovered(), .isEnabled = isEnabled(), .role = m_role};
}

void ChromeButtonBase::refreshLook()
{
    evaluate(Cause::none);
}

Motion ChromeButtonBase::motionFor(Cause cause) const
{
    switch (cause) {
    case Cause::hover:
        return m_env.animation(ChromeButtonMotion::hover);
    case Cause::press:
        return m_env.animation(ChromeButtonMotion::press);
    case Cause::none:
        break;
    }
    return Motion::none();
}

void ChromeButtonBase::paintFocus(QPainter &painter, const QRectF &shape, double radius, std::optional<QColor> colour) const
{
    if (hasFocus())
        ChromePainting::focusRing(painter, shape, radius, colour.value_or(m_env.chromePalette.accent));
}

void ChromeButtonBase::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setPointerInside(true);
}

void ChromeButtonBase::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setPointerInside(false);
}

void ChromeButtonBase::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        evaluate(Cause::none);
}

void ChromeButtonBase::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // Holds the button down briefly before clicking, so the key press shows the pressed look
        // too.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ChromeButtonBase::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // The ring is read from hasFocus() while painting and is no part of the evaluated look, so a
    // repaint is enough.
    update();
}

void ChromeButtonBase::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

#include "moc_ChromeButtonBase.cpp"
