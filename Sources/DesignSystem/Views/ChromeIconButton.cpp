/*
 * Draws a square button with one symbol whose fill, glyph colour and scale move between the looks
 * of its style. evaluate() asks the style for the look of the current state, stores it as the
 * target and sends the three animated values there. presentedLook() puts their present values over
 * the target, and paintEvent() draws the result. The remaining parts of the look, such as its
 * opacity, are not animated and change at once.
 */
#include "DesignSystem/Views/ChromeIconButton.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ToolTips.h"

#include <QPainter>
#include <cmath>

ChromeIconButton::ChromeIconButton(const QString &help, const QString &systemImage, double size, ButtonRole role,
                                   bool isActive, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_systemImage(systemImage), m_style{isActive, size}
{
    setHelp(help);
    for (auto *field : {&m_fill, &m_foreground})
        field->setOnChange([this] { update(); });
    m_scale.setOnChange([this] { update(); });
    // A widget has whole pixels, so a size of 22.5 gets a side of 23; the drawn frame keeps the
    // exact size.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setRole(role);
}

void ChromeIconButton::setHelp(const QString &help)
{
    m_help = help;
    setToolTip(ToolTips::plain(help));
    // The button shows no text, so this name is what assistive tools have to announce.
    setAccessibleName(help);
}

void ChromeIconButton::setSystemImage(const QString &name)
{
    m_systemImage = name;
    update();
}

void ChromeIconButton::setActive(bool active)
{
    m_style.isActive = active;
    evaluate(Cause::none);
}

double ChromeIconButton::glyphPoints() const
{
    return ChromeIconButtonStyle::glyphSize(m_style.size);
}

void ChromeIconButton::evaluate(Cause cause)
{
    m_target = m_style.look(buttonState(), environment());
    const Motion motion = motionFor(cause);
    m_fill.set(m_target.fill, motion);
    m_foreground.set(m_target.foreground, motion);
    m_scale.set(m_target.scale, motion);
    update();
}

ChromeButtonLook ChromeIconButton::presentedLook() const
{
    ChromeButtonLook look = m_target;
    look.fill = m_fill.value();
    look.foreground = m_foreground.value();
    look.scale = m_scale.value();
    return look;
}

QSize ChromeIconButton::sizeHint() const
{
    const int side = int(std::ceil(m_style.size));
    return QSize(side, side);
}

void ChromeIconButton::setFade(double opacity)
{
    if (opacity == m_fade)
        return;
    m_fade = opacity;
    update();
}

void ChromeIconButton::paintEvent(QPaintEvent *)
{
    const ChromeButtonLook look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two opacities multiply, so a look at 0.5 under a fade of 0.5 is drawn at 0.25.
    painter.setOpacity(look.opacity * m_fade);
    // The Part's frame is size × size, centred in the whole-pixel widget.
    const QRectF frame(QPointF(0, 0), QSizeF(m_style.size, m_style.size));
    // With a size of 22.5 in a 23 pixel widget this moves the frame by 0.25 both ways.
    const QRectF bounds = frame.translated(QRectF(rect()).center() - frame.center());
    // Changes the painter for everything drawn after it, so the fill, the focus mark and the glyph
    // scale together.
    ChromePainting::scaleAbout(painter, bounds, look.scale);
    ChromePainting::fill(painter, bounds, 999, look.fill);
    paintFocus(painter, bounds, 999);
    // Moves the origin to the centre, turns, and moves it back, so the glyph spins in place. The
    // fill and the focus mark are already drawn and stay unturned.
    if (const double turn = glyphRotation(); turn != 0) {
        painter.translate(bounds.center());
        painter.rotate(turn);
        painter.translate(-bounds.center());
    }
    Symbols::paint(painter, m_systemImage, bounds.center(), glyphPoints(), QFont::DemiBold, look.foreground);
}

#include "moc_ChromeIconButton.cpp"
