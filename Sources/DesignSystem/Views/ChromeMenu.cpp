#include "DesignSystem/Views/ChromeMenu.h"

#include <QAction>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace ChromeMenuRoles {
namespace {

constexpr const char *roleKey = "chromeButtonRole";

} // namespace
} // namespace ChromeMenuRoles

ChromeMenu::ChromeMenu(const ViewEnvironment &env, QWidget *parent) : QMenu(parent), m_env(env) {}

void ChromeMenu::setRole(QAction *action, ButtonRole role)
{
    if (action)
        action->setProperty(ChromeMenuRoles::roleKey, int(role));
}

ButtonRole ChromeMenu::role(const QAction *action)
{
    if (!action)
        return ButtonRole::none;
    const QVariant stored = action->property(ChromeMenuRoles::roleKey);
    return stored.isValid() ? ButtonRole(stored.toInt()) : ButtonRole::none;
}

QColor ChromeMenu::destructiveInk(const QColor &destructive, const QColor &background)
{
    // The palette's colour is made for the window's surfaces; the menu may be drawn on another,
    // so its lightness is kept to a range that reads there.
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    destructive.getHslF(&hue, &saturation, &lightness, &alpha);
    const bool onLight = background.lightnessF() > 0.5f;
    const float readable = onLight ? std::min(lightness, 0.45f) : std::max(lightness, 0.6f);
    return readable == lightness ? destructive : QColor::fromHslF(hue, saturation, readable, alpha).toRgb();
}

void ChromeMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // The highlighted item keeps the highlight's own text colour, which stays readable on it.
    if (role(action) != ButtonRole::destructive || !action->isEnabled())
        return;
    const QColor ink = destructiveInk(m_env.chromePalette.destructive, option->palette.color(QPalette::Window));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        option->palette.setColor(role, ink);
}

#include "moc_ChromeMenu.cpp"
