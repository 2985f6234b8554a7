#pragma once

#include "DesignSystem/Motion.h"
#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <optional>

// A button's role; only `destructive` changes a look.
enum class ButtonRole { none, destructive, cancel };

// What a style sees of its button on each draw.
struct ButtonState
{
    bool isPressed = false;
    bool isHovered = false;
    bool isEnabled = true;
    ButtonRole role = ButtonRole::none;

    bool operator==(const ButtonState &) const = default;
};

// Hover changes fade with this, presses with the next one.
namespace ChromeButtonMotion {
inline const Motion hover = Motion::easeOut(0.12);
inline const Motion press = Motion::easeOut(0.1);
}

// No look of its own: the label shrinks while pressed.
struct ChromePressStyle
{
    double scale = 0.97;

    double pressScale(bool isPressed, bool reduceMotion) const { return isPressed && !reduceMotion ? scale : 1.0; }
    static inline const Motion motion = Motion::spring(0.22, 0.6);
};

// What a text or icon button draws: a capsule fill, maybe a border, the label's colour and
// font, all scaled about the centre and drawn at an opacity.
struct ChromeButtonLook
{
    QFont font;
    QColor foreground;
    QColor fill;                  // the capsule's fill, its opacity in the alpha
    std::optional<QColor> border; // 1 pt, inside the capsule's edge
    QMarginsF insets;             // around the label
    double scale = 1;
    double opacity = 1;
};

// Text buttons in three kinds and two sizes.
struct ChromeButtonStyle
{
    enum class Kind { standard, prominent, accent };

    Kind kind = Kind::standard;
    bool compact = false;

    ChromeButtonLook look(const ButtonState &state, const ViewEnvironment &env) const;
    // The opacity of the fill colour (ink, or the accent for `accent`).
    double fillOpacity(const ButtonState &state) const;
};

// Square icon buttons.
struct ChromeIconButtonStyle
{
    bool isActive = false;
    double size = 24;

    // The glyph's size: size × 0.46, to the nearest whole point (halves up).
    static double glyphSize(double size);
    ChromeButtonLook look(const ButtonState &state, const ViewEnvironment &env) const;
};

// Link-like text in the environment's tint.
struct ChromeLinkButtonStyle
{
    struct Look
    {
        QFont font;
        QColor foreground;
        bool underlined = false;
        double opacity = 1;
    };
    Look look(const ButtonState &state, const QColor &tint) const;
};
