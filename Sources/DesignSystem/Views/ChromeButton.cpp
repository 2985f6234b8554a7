/*
 * Draws a capsule button whose look is worked out as a target and then approached by animated
 * values. State changes arrive from the base class in evaluate(), which computes the target and
 * starts the motions; the animated values ask for repaints as they change, and paintEvent() draws
 * what presentedLook() reads at that moment. Measuring and painting share contentWidth(), so the
 * two must agree on parts and spacing.
 */
#include "DesignSystem/Views/ChromeButton.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Views/ChromePainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

ChromeButton::ChromeButton(const QString &title, ChromeButtonStyle style, const ViewEnvironment &env, QWidget *parent)
    : ChromeButtonBase(env, parent), m_style(style)
{
    setText(title);
    setAccessibleName(title);
    for (auto *field : {&m_fill, &m_foreground, &m_border})
        field->setOnChange([this] { update(); });
    m_scale.setOnChange([this] { update(); });
    // The base constructor cannot reach this override, so the first look is set here, without
    // motion.
    evaluate(Cause::none);
}

void ChromeButton::setStyle(ChromeButtonStyle style)
{
    m_style = style;
    evaluate(Cause::none);
    updateGeometry();
}

void ChromeButton::setSymbol(const QString &name)
{
    m_symbol = name;
    updateGeometry();
    update();
}

void ChromeButton::setTrailingSymbol(std::optional<TrailingSymbol> symbol)
{
    // Only the symbol's presence and point size affect the width; a new turn or opacity needs just
    // a repaint. The comparison has to come before the old value is replaced.
    const bool resized = symbol.has_value() != m_trailing.has_value() || (symbol && symbol->points != m_trailing->points);
    m_trailing = std::move(symbol);
    if (resized)
        updateGeometry();
    update();
}

double ChromeButton::contentWidth(const QFont &font) const
{
    double width = QFontMetricsF(font).horizontalAdvance(text());
    int parts = text().isEmpty() ? 0 : 1;
    if (!m_symbol.isEmpty()) {
        width += Symbols::side(font.pixelSize());
        ++parts;
    }
    if (m_trailing) {
        width += Symbols::side(m_trailing->points);
        ++parts;
    }
    // Gaps lie only between parts: a symbol, a title and a trailing symbol are 3 parts with 2
    // gaps, so 10 points; the floor at 0 covers a button with no parts.
    return width + std::max(0, parts - 1) * symbolSpacing;
}

void ChromeButton::evaluate(Cause cause)
{
    m_target = m_style.look(buttonState(), environment());
    const Motion motion = motionFor(cause);
    m_fill.set(m_target.fill, motion);
    m_foreground.set(m_target.foreground, motion);
    // The animated value needs a colour, so no border is stored as transparent black.
    m_border.set(m_target.border.value_or(QColor(0, 0, 0, 0)), motion);
    m_scale.set(m_target.scale, motion);
    update();
}

ChromeButtonLook ChromeButton::presentedLook() const
{
    // Starting from the target means that font, insets, opacity and the presence of a border
    // switch at once; only the colours and the scale move.
    ChromeButtonLook look = m_target;
    look.fill = m_fill.value();
    look.foreground = m_foreground.value();
    if (look.border)
        look.border = m_border.value();
    look.scale = m_scale.value();
    return look;
}

QSize ChromeButton::sizeHint() const
{
    // Measured in the default state, not the current one, so hovering or pressing leaves the size
    // hint alone.
    const ChromeButtonLook look = m_style.look({}, environment());
    const double width = contentWidth(look.font);
    const double height = QFontMetricsF(look.font).height();
    return QSize(int(std::ceil(width + look.insets.left() + look.insets.right())),
                 int(std::ceil(height + look.insets.top() + look.insets.bottom())));
}

bool ChromeButton::hitButton(const QPoint &pos) const
{
    // Uses the same radius as the painted fill, so clicks in the corners outside the capsule miss.
    return ChromePainting::rounded(rect(), 999).contains(pos);
}

void ChromeButton::paintEvent(QPaintEvent *)
{
    const ChromeButtonLook look = presentedLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(look.opacity);
    const QRectF bounds = rect();
    // Set before anything is drawn, so that fill, border, focus ring and label scale together; the
    // hit area stays unscaled.
    ChromePainting::scaleAbout(painter, bounds, look.scale);
    ChromePainting::fill(painter, bounds, 999, look.fill);
    if (look.border)
        ChromePainting::strokeInside(painter, bounds, 999, *look.border);
    // On an accent fill the ring takes the label's colour.
    paintFocus(painter, bounds, 999,
               m_style.kind == ChromeButtonStyle::Kind::accent ? std::optional(environment().chromePalette.onInk) : std::nullopt);

    const QRectF content = bounds.marginsRemoved(look.insets);
    const double middle = content.center().y();
    // Centres the parts, but never starts left of the insets: parts 140 wide in a content area
    // from 0 to 100 would otherwise start at -20.
    double x = std::max(content.left(), content.center().x() - contentWidth(look.font) / 2);
    if (!m_symbol.isEmpty()) {
        const double side = Symbols::side(look.font.pixelSize());
        Symbols::paint(painter, m_symbol, QPointF(x + side / 2, middle), look.font.pixelSize(),
                       QFont::Weight(look.font.weight()), look.foreground);
        x += side + symbolSpacing;
    }
    const double trailingSide = m_trailing ? Symbols::side(m_trailing->points) : 0;
    if (!text().isEmpty()) {
        const QFontMetricsF metrics(look.font);
        // The title alone gives way when space is short. With x at 10, the right edge at 100 and a
        // trailing symbol 10 wide, 100 - 10 - 15 leaves 75.
        const double room = content.right() - x - (m_trailing ? trailingSide + symbolSpacing : 0);
        const QString shown = metrics.elidedText(text(), Qt::ElideRight, room + 0.5);
        painter.setFont(look.font);
        painter.setPen(look.foreground);
        painter.drawText(QRectF(x, bounds.top(), room + 1, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
        // Advances by the text actually shown, limited to the room, so the trailing symbol stays
        // within the content area.
        x += std::min(room, metrics.horizontalAdvance(shown)) + symbolSpacing;
    }
    if (m_trailing) {
        const QPointF centre(x + trailingSide / 2, middle);
        painter.save();
        // Moving the origin to the symbol's centre and back makes it turn in place.
        painter.translate(centre);
        painter.rotate(m_trailing->rotation);
        painter.translate(-centre);
        Symbols::paint(painter, m_trailing->name, centre, m_trailing->points, m_trailing->weight,
                       withOpacity(look.foreground, m_trailing->opacity));
        painter.restore();
    }
}

#include "moc_ChromeButton.cpp"
