#pragma once

#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

// What the kit's buttons share: the environment, the role, hover tracking, keyboard presses
// (Space, Enter and Return click; focus by Tab only, as a click leaves the focus where it was)
// and the motions of hover and press. Subclasses compute their look in evaluate().
class ChromeButtonBase : public QAbstractButton, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit ChromeButtonBase(const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setEnvironment(const ViewEnvironment &env) override;
    const ViewEnvironment &environment() const { return m_env; }

    ButtonRole role() const { return m_role; }
    void setRole(ButtonRole role);

    // Whether the look is the hovered one: the pointer is inside and, for most styles, the
    // button is enabled.
    bool isHovered() const;
    // Where the pointer is; the enter and leave events call it.
    void setPointerInside(bool inside);
    ButtonState buttonState() const;

    // Run on every click, after clicked() is emitted.
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // Draws the current state at once (after setDown() from outside, for example).
    void refreshLook();

protected:
    enum class Cause { none, hover, press };
    virtual void evaluate(Cause cause) = 0;
    virtual bool hoverNeedsEnabled() const { return true; }
    // easeOut 0.12 for hover, 0.1 for a press, nothing otherwise or without animations.
    Motion motionFor(Cause cause) const;
    bool pointerInside() const { return m_pointerInside; }
    // Draws the focus ring (the accent, unless told otherwise) when the button has the
    // keyboard focus.
    void paintFocus(QPainter &painter, const QRectF &shape, double radius, std::optional<QColor> colour = {}) const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ViewEnvironment m_env;
    ButtonRole m_role = ButtonRole::none;
    bool m_pointerInside = false;
    std::function<void()> m_action;
};
