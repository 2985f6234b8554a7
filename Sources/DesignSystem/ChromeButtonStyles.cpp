/*
 * Computes what buttons draw from their state and the environment's palette, without painting or
 * keeping anything. Each look is a fresh value, so callers ask again whenever the state changes.
 * Pressed is tested before hovered throughout, because a pressed button is usually hovered as
 * well.
 */
#include "DesignSystem/ChromeButtonStyles.h"

#include "DesignSystem/Typography.h"

#include <cmath>

namespace {
// Applies to the whole button on top of the fill's own alpha: a resting standard fill of 0.08 ends
// near 0.03 when disabled.
double enabledOpacity(const ButtonState &state)
{
    return state.isEnabled ? 1.0 : 0.4;
}
}

double ChromeButtonStyle::fillOpacity(const ButtonState &state) const
{
    switch (kind) {
    case Kind::standard:
        // The faint standard fill grows stronger on hover and press, while the solid kinds below
        // fade instead.
        return state.isPressed ? 0.2 : state.isHovered ? 0.14 : 0.08;
    case Kind::prominent:
        return state.isPressed ? 0.72 : state.isHovered ? 0.86 : 0.96;
    case Kind::accent:
        return state.isPressed ? 0.72 : state.isHovered ? 0.86 : 1.0;
    }
    return 1;
}

ChromeButtonLook ChromeButtonStyle::look(const ButtonState &state, const ViewEnvironment &env) const
{
    const ChromePalette &p = env.chromePalette;
    ChromeButtonLook look;
    look.font = compact ? systemFont(11, QFont::DemiBold) : systemFont(12, QFont::Medium);
    // The role outranks the kind for the label, but the fill still follows the kind alone.
    if (state.role == ButtonRole::destructive)
        look.foreground = p.destructive;
    else if (kind == Kind::standard)
        look.foreground = withOpacity(p.ink, state.isHovered ? 1.0 : 0.9);
    else
        look.foreground = p.onInk;
    look.insets = compact ? QMarginsF(9, 3, 9, 3) : QMarginsF(12, 5, 12, 5);
    look.fill = withOpacity(kind == Kind::accent ? p.accent : p.ink, fillOpacity(state));
    if (kind == Kind::standard)
        look.border = withOpacity(p.ink, state.isHovered ? 0.16 : 0.09);
    // Reduced motion drops the shrinking, leaving the fill to show the press.
    look.scale = state.isPressed && !env.accessibilityReduceMotion ? 0.97 : 1.0;
    look.opacity = enabledOpacity(state);
    return look;
}

double ChromeIconButtonStyle::glyphSize(double size)
{
    // A size of 24 gives 11.04 and so 11; 28 gives 12.88 and so 13.
    return std::round(size * 0.46);
}

ChromeButtonLook ChromeIconButtonStyle::look(const ButtonState &state, const ViewEnvironment &env) const
{
    const ChromePalette &p = env.chromePalette;
    ChromeButtonLook look;
    look.font = systemFont(glyphSize(size), QFont::DemiBold);
    if (state.role == ButtonRole::destructive)
        look.foreground = p.destructive;
    else if (isActive)
        look.foreground = p.accent;
    else
        look.foreground = withOpacity(p.ink, state.isHovered ? 0.95 : 0.6);
    // At rest the fill is fully transparent, so just the glyph shows.
    look.fill = withOpacity(p.ink, state.isPressed ? 0.16 : state.isHovered ? 0.09 : 0.0);
    look.scale = state.isPressed && !env.accessibilityReduceMotion ? 0.92 : 1.0;
    look.opacity = enabledOpacity(state);
    return look;
}

ChromeLinkButtonStyle::Look ChromeLinkButtonStyle::look(const ButtonState &state, const QColor &tint) const
{
    return Look{systemFont(12, QFont::Medium), tint, state.isHovered, state.isPressed ? 0.6 : 1.0};
}
