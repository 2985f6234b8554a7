/*
 * Shows one message on a card that rises into place, sinks away when cleared and turns into the
 * next message when replaced. m_toast is the message wanted now, while m_shown is the one painted
 * and outlives m_toast until the card has gone. During a replacement m_previous holds the outgoing
 * message. m_presence drives coming and going, m_change the replacement, and their callbacks drop
 * m_shown and m_previous once the motion has ended.
 */
#include "DesignSystem/Views/ChromeToast.h"

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
const double iconSide = Symbols::side(ChromeToast::iconPoints);
}

ChromeToast::Look ChromeToast::look(const Toast &toast, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    return Look{toast.success ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.circle.fill"),
                toast.success ? p.accent : p.destructive, systemFont(12, QFont::Medium), withOpacity(p.ink, 0.92)};
}

ChromeToast::ChromeToast(std::optional<Toast> toast, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_env(env), m_toast(toast), m_shown(toast)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Text wraps, so the height depends on the width; layouts ask heightForWidth() only when this
    // flag is set.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Set before the callbacks are attached: a toast given at construction is there at once,
    // without motion.
    m_presence.reset(toast ? 1.0 : 0.0);
    m_change.setOnChange([this] {
        if (!m_change.isAnimating()) {
            m_previous.reset();
            updateGeometry();
        }
        update();
    });
    m_presence.setOnChange([this] {
        // m_toast is checked too, so a message that arrives while the card is leaving is not
        // dropped.
        if (!m_toast && !m_presence.isAnimating() && m_presence.value() == 0) {
            m_shown.reset();
            updateGeometry();
        }
        update();
    });
    if (toast)
        setAccessibleName(toast->text);
}

void ChromeToast::setToast(std::optional<Toast> toast)
{
    if (toast == m_toast)
        return;
    // The same text with a different success value counts as unchanged here, so its symbol and
    // colour switch without motion.
    const bool textChanged = toast.has_value() != m_toast.has_value() || (toast && toast->text != m_toast->text);
    const Motion motion = textChanged ? m_env.animation(ChromeMotion::slide) : Motion::none();
    // One message replacing another: the banner stays and changes into the new one.
    if (toast && m_toast && textChanged && !motion.isNone()) {
        m_change.reset(0); // announces a stop, which would drop a previous message set earlier
        // Has to be copied before m_shown is overwritten below. If a third message arrives during
        // a change, the second becomes the previous one and the change starts again from 0.
        m_previous = m_shown;
        m_change.set(1, motion);
    }
    m_toast = toast;
    // When the toast is cleared, m_shown keeps the old message so that there is something to paint
    // while it fades.
    if (toast)
        m_shown = toast;
    setAccessibleName(toast ? toast->text : QString());
    m_presence.set(toast ? 1.0 : 0.0, motion);
    updateGeometry();
    update();
}

void ChromeToast::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // Only colours in look() depend on the environment; the font is fixed, so no new size has to
    // be requested.
    update();
}

QSizeF ChromeToast::cardSize(const Toast &toast, double width) const
{
    const QFontMetricsF metrics(look(toast, m_env).font);
    const double chrome = 2 * horizontalPadding + iconSide + spacing;
    // The card is as wide as its text needs, but no wider than the room between the margins and
    // never below 0.
    const double cardWidth = std::min(metrics.horizontalAdvance(toast.text) + chrome, std::max(0.0, width - 2 * margin));
    // The height of 1e6 leaves wrapping to the width alone, which is kept at 1 or more in very
    // narrow widgets.
    const QRectF text = metrics.boundingRect(QRectF(0, 0, std::max(1.0, cardWidth - chrome), 1e6), textFlags, toast.text);
    return QSizeF(cardWidth, 2 * verticalPadding + std::max(iconSide, text.height()));
}

bool ChromeToast::isChanging() const
{
    // True only while m_previous has a value, so callers may dereference it after this check.
    return m_previous && m_change.isAnimating();
}

QSize ChromeToast::sizeHint() const
{
    if (!m_shown)
        return QSize(0, 0);
    // A width of 1e6 is in effect no limit and gives the card its natural width. During a change
    // the hint covers both messages.
    QSizeF card = cardSize(*m_shown, 1e6);
    if (isChanging())
        card = card.expandedTo(cardSize(*m_previous, 1e6));
    const int w = int(std::ceil(card.width() + 2 * margin));
    return QSize(w, heightForWidth(w));
}

int ChromeToast::heightForWidth(int width) const
{
    if (!m_shown)
        return 0;
    double card = cardSize(*m_shown, width).height();
    if (isChanging())
        card = std::max(card, cardSize(*m_previous, width).height());
    return int(std::ceil(2 * margin + card));
}

QRectF ChromeToast::cardRect() const
{
    // At presence 0.25 the card is still three quarters of the travel below its final place.
    const double drop = (1 - m_presence.value()) * travel;
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    if (!isChanging() || !m_shown)
        return room.translated(0, drop);
    // Between two messages the card changes size about its centre, within the room it has.
    const QSizeF size = MotionBlend::mix(cardSize(*m_previous, width()), cardSize(*m_shown, width()), m_change.value())
                            .boundedTo(room.size());
    // Only the width grows or shrinks about the centre; the top edge stays put and the height
    // changes at the bottom.
    return QRectF(QPointF(room.center().x() - size.width() / 2, room.top()), size).translated(0, drop);
}

void ChromeToast::paintMessage(QPainter &painter, const QRectF &card, const Toast &toast) const
{
    const Look l = look(toast, m_env);
    // Each message keeps its own layout while the card changes size around it.
    QRectF own(QPointF(), isChanging() ? cardSize(toast, width()) : card.size());
    // Centred vertically on the card, so a message 60 high on a card still 40 high starts 10 above
    // it; the clip in paintEvent() cuts the overhang.
    own.moveTopLeft(QPointF(card.left(), card.center().y() - own.height() / 2));
    const QRectF content = own.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    Symbols::paint(painter, l.symbol, QPointF(content.left() + iconSide / 2, content.center().y()), iconPoints,
                   QFont::Normal, l.symbolColour);
    painter.setFont(l.font);
    painter.setPen(l.textColour);
    painter.drawText(content.adjusted(iconSide + spacing, 0, 0, 0), textFlags, toast.text);
}

void ChromeToast::paintEvent(QPaintEvent *)
{
    if (!m_shown || m_presence.value() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double presence = std::clamp(m_presence.value(), 0.0, 1.0);
    painter.setOpacity(presence);
    const QRectF card = cardRect();
    // Painted before the clip is set, so that only the messages are confined to the card.
    ChromeMenuSurface::paint(painter, card, ChromeMenuSurface::look(m_env.chromePalette));
    painter.save();
    painter.setClipRect(card);
    if (isChanging()) {
        // The old message fades out as the new one fades in.
        const double change = std::clamp(m_change.value(), 0.0, 1.0);
        // With presence 0.5 and change 0.25 the old message is drawn at 0.375 and the new one at
        // 0.125.
        painter.setOpacity(presence * (1 - change));
        paintMessage(painter, card, *m_previous);
        painter.setOpacity(presence * change);
    }
    paintMessage(painter, card, *m_shown);
    painter.restore();
}

#include "moc_ChromeToast.cpp"
