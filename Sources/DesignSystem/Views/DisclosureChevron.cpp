/*
 * Keeps a chevron's expanded state and draws it through animated values. look() computes the
 * target for a mix of expanded, hovered and pressed, evaluate() hands it to the fields, and
 * paintEvent() draws what they hold at that moment. A click toggles through setExpanded() with the
 * spring, which starts the turn itself before evaluate() settles the rest.
 */
#include "DesignSystem/Views/DisclosureChevron.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "L10n.h"

#include <QPainter>

namespace {
const ChromePressStyle chevronPress{0.94};
}

DisclosureChevron::DisclosureChevron(bool isExpanded, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_expanded(isExpanded)
{
    setFixedSize(int(side), int(side));
    // Two loops, as the colour and the number fields are different types and can't share one list.
    for (auto *field : {&m_symbol, &m_background})
        field->setOnChange([this] { update(); });
    for (auto *field : {&m_rotation, &m_scale})
        field->setOnChange([this] { update(); });
    setAction([this] { setExpanded(!m_expanded, environment().animation(toggleMotion)); });
    // Gives a chevron created expanded its 90 degrees at once; the field itself starts at 0.
    evaluate(Cause::none);
}

DisclosureChevron::Look DisclosureChevron::look(bool isExpanded, bool isHovered, bool isPressed, const ViewEnvironment &env)
{
    const QColor ink = env.chromePalette.ink;
    return Look{
        .symbol = withOpacity(ink, isHovered ? 0.85 : 0.45),
        .background = withOpacity(ink, isHovered ? 0.08 : 0.0),
        .rotation = isExpanded ? 90.0 : 0.0,
        .scale = chevronPress.pressScale(isPressed, env.accessibilityReduceMotion),
    };
}

void DisclosureChevron::setExpanded(bool expanded, const Motion &motion)
{
    // An unchanged state emits nothing, so a listener that sets the same value back doesn't loop.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    setAccessibleName(expanded ? L10n::t("Collapse", L10n::locale()) : L10n::t("Expand", L10n::locale()));
    // Must come before evaluate(), which resets the rotation to its target unless a turn is
    // already running.
    m_rotation.set(expanded ? 90.0 : 0.0, environment().animation(motion));
    evaluate(Cause::none);
    emit expandedChanged(expanded);
}

void DisclosureChevron::evaluate(Cause cause)
{
    m_target = look(m_expanded, isHovered(), isDown(), environment());
    setAccessibleName(m_expanded ? L10n::t("Collapse", L10n::locale()) : L10n::t("Expand", L10n::locale()));
    const Motion motion = motionFor(cause);
    m_symbol.set(m_target.symbol, motion);
    m_background.set(m_target.background, motion);
    m_scale.set(m_target.scale, cause == Cause::press ? environment().animation(ChromePressStyle::motion) : Motion::none());
    // Hovering or pressing during a turn leaves it to finish; a rotation at rest is simply put on
    // its target.
    if (!m_rotation.isAnimating())
        m_rotation.reset(m_target.rotation);
    update();
}

DisclosureChevron::Look DisclosureChevron::presentedLook() const
{
    return Look{m_symbol.value(), m_background.value(), m_rotation.value(), m_scale.value()};
}

bool DisclosureChevron::hitButton(const QPoint &pos) const
{
    // Only the disc of radius 9 takes clicks: the corner of the square is about 12.7 from the
    // centre, so it misses.
    return ChromePainting::rounded(rect(), side / 2).contains(pos);
}

void DisclosureChevron::paintEvent(QPaintEvent *)
{
    const Look look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Disabled controls of the kit draw at 0.4.
    painter.setOpacity(isEnabled() ? 1.0 : 0.4);
    const QRectF bounds(0, 0, side, side);
    ChromePainting::scaleAbout(painter, bounds, look.scale);
    ChromePainting::fill(painter, bounds, side / 2, look.background);
    paintFocus(painter, bounds, side / 2);
    // Turns about the centre, not the top-left corner. Set after the background and focus ring are
    // drawn, so only the symbol rotates, while the scale applies to all three.
    painter.translate(bounds.center());
    painter.rotate(look.rotation);
    painter.translate(-bounds.center());
    Symbols::paint(painter, QStringLiteral("chevron.right"), bounds.center(), 10, QFont::Bold, look.symbol);
}

#include "moc_DisclosureChevron.cpp"
