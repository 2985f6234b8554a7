/*
 * Draws a theme as a small clickable picture with its name below and marks the chosen one.
 * Colours, font and border are worked out from the theme, the selection and the environment each
 * time they are needed, so measuring and painting agree and a change needs no more than a repaint.
 */
#include "Console/Views/ThemeSwatch.h"

#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "L10n.h"
#include "Settings/Views/Kit/SettingsForm.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

ThemeSwatchLook ThemeSwatchLook::look(const ConsoleAppearance::Theme &theme, bool selected, const ViewEnvironment &env)
{
    using ConsoleThemeColors::qColor;
    ThemeSwatchLook look;
    look.background = qColor(theme.background);
    look.panel = qColor(theme.panel);
    look.text = qColor(theme.text);
    look.accent = qColor(theme.accent);
    // The unselected frame is a faint white whatever the theme. The selected one takes the theme's
    // own accent and doubles in width.
    look.border = selected ? look.accent : QColor::fromRgbF(1, 1, 1, 0.12f);
    look.borderWidth = selected ? 2 : 1;
    look.nameFont = systemFont(10);
    look.nameColour = toneColor(selected ? TextTone::primary : TextTone::secondary, env);
    return look;
}

void ThemeSwatchLook::paint(QPainter &painter, const QRectF &preview, double width, const QString &name) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ChromePainting::fill(painter, preview, 6, background);
    const QPointF origin = preview.topLeft();
    // The panel keeps 3 free on the left, top and bottom: in a preview 34 high it is 28 high. It
    // ends at 17, and the two bars begin at 21.
    ChromePainting::fill(painter, QRectF(origin + QPointF(3, 3), QSizeF(14, preview.height() - 6)), 2, panel);
    ChromePainting::fill(painter, QRectF(origin + QPointF(21, 8), QSizeF(18, 3)), 1.5, text);
    ChromePainting::fill(painter, QRectF(origin + QPointF(21, 14), QSizeF(12, 3)), 1.5, accent);
    // Drawn after the fills, so they cannot cover the frame.
    ChromePainting::strokeInside(painter, preview, 6, border, borderWidth);
    painter.setFont(nameFont);
    painter.setPen(nameColour);
    const QFontMetricsF metrics(nameFont);
    // The name has the whole width and not just the preview's; a longer one is cut with an
    // ellipsis at the right.
    const QRectF line(0, preview.bottom() + spacing, width, metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, metrics.elidedText(name, Qt::ElideRight, width));
    painter.restore();
}

ThemeSwatch::ThemeSwatch(ConsoleAppearance::Theme theme, bool selected, std::function<void()> action,
                         const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_theme(std::move(theme)), m_selected(selected)
{
    setAction(std::move(action));
    // Read from m_theme, as the parameter has been moved from by now.
    setAccessibleName(m_theme.name);
    setSelected(selected);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ThemeSwatch::setSelected(bool selected)
{
    m_selected = selected;
    // An empty description removes the "Selected" set before.
    setAccessibleDescription(selected ? L10n::t("Selected", L10n::locale()) : QString());
    update();
}

ThemeSwatchLook ThemeSwatch::presentedLook() const
{
    return ThemeSwatchLook::look(m_theme, m_selected, environment());
}

QSize ThemeSwatch::sizeHint() const
{
    const ThemeSwatchLook look = presentedLook();
    const QFontMetricsF metrics(look.nameFont);
    // The swatch is at least as wide as the preview, 52, and grows with a longer name. Rounding up
    // below keeps a fraction of a pixel from cutting the name: 60.3 becomes 61.
    const double width = std::max(ThemeSwatchLook::previewSize.width(), metrics.horizontalAdvance(m_theme.name));
    return QSize(int(std::ceil(width)),
                 int(std::ceil(ThemeSwatchLook::previewSize.height() + ThemeSwatchLook::spacing + metrics.height())));
}

void ThemeSwatch::evaluate(Cause)
{
    update();
}

void ThemeSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A long name widens the swatch, and the preview stays in the middle: at a width of 80 it
    // starts at (80 - 52) / 2 = 14.
    const QRectF preview(QPointF((width() - ThemeSwatchLook::previewSize.width()) / 2, 0), ThemeSwatchLook::previewSize);
    presentedLook().paint(painter, preview, width(), m_theme.name);
    // The focus mark follows the preview with its corner radius of 6 and leaves out the name.
    if (hasFocus())
        paintFocus(painter, preview, 6);
}

#include "moc_ThemeSwatch.cpp"
