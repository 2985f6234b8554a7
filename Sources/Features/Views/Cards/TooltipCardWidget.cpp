/*
 * Hosts a TooltipCard in a widget and moves it from one reading to the next. setRequest() replaces
 * the card, then brings the size, the stored outline and the turn timer up to date, since all
 * three depend on the card. During a change of provider the earlier card stays in `m_previous` and
 * paintEvent() draws both contents; once the fade ends it is dropped, and painting takes the plain
 * path again.
 */
#include "Features/Views/Cards/TooltipCardWidget.h"

#include "DesignSystem/NotchMotion.h"
#include "Features/Views/NotchFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

TooltipCardWidget::TooltipCardWidget(QWidget *parent) : NotchCardWidget(parent), m_layout(NotchFonts::metrics())
{
    // The timer only asks for repaints; paintEvent() takes the angle from the clock, so a late
    // tick makes a ring jump on, not slow down.
    m_turn.setInterval(16);
    connect(&m_turn, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_fade.setOnChange([this] {
        if (!m_fade.isAnimating())
            m_previous.reset();
        update();
    });
}

void TooltipCardWidget::setRequest(const NotchCardRequest &request, const ViewEnvironment &env)
{
    // Another provider's reading cross-fades in; a newer reading of the same one does not.
    const bool otherProvider = m_hasCard && m_card.snapshot.id != request.snapshot.id;
    if (otherProvider && isVisible()) {
        // Copied before `m_card` is overwritten, but kept in `m_previous` only while a fade runs:
        // the end of the fade is what clears it, so without one the old card would stay.
        const TooltipCard outgoing = m_card;
        m_fade.reset(0);
        m_fade.set(1, env.animation(NotchMotion::crossfade));
        if (m_fade.isAnimating())
            m_previous = outgoing;
    }
    m_hasCard = true;
    m_card = TooltipCard{request.snapshot,
                         request.activity,
                         request.now,
                         request.direction,
                         request.sessionCap,
                         request.resetTimeFormat,
                         request.deepSeekPricingEnabled,
                         request.deepSeekPricingSchedule,
                         request.tailOffset,
                         request.onFocusSession,
                         request.showsTail,
                         request.showUsagePace};
    m_env = env;
    const QSizeF size = m_card.shell(m_layout).size();
    // Its own size until the notch places it by the size it worked out from the same terms.
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    updateOutline();
    updateTurning();
    update();
}

void TooltipCardWidget::setTailOffset(double offset)
{
    if (m_card.tailOffset == offset)
        return;
    m_card.tailOffset = offset;
    updateOutline();
    update();
}

// Kept with the card: the panel asks for it on every frame it draws.
void TooltipCardWidget::updateOutline()
{
    m_outline = m_card.shell(m_layout).look(m_env).silhouette();
}

void TooltipCardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(cardOpacity());
    // One angle for both cards, so that their busy rings stay in step during a fade.
    const double rotation = StatusRing{AgentSession::State::busy, {}}.rotation(QDateTime::currentDateTimeUtc(), m_env);
    if (!m_previous) {
        m_card.paint(painter, m_env, m_layout, rotation);
        return;
    }
    const double fade = std::clamp(m_fade.value(), 0.0, 1.0);
    // The shell is the new card's from the first frame, and only the contents fade. With `fade` at
    // 0.25 the old content has 75 % and the new 25 % of the painter's opacity.
    m_card.shell(m_layout).look(m_env).paint(painter, [&](QPainter &p, const QRectF &content) {
        const double opacity = p.opacity();
        p.setOpacity(opacity * (1 - fade));
        m_previous->paintContent(p, content.topLeft(), m_env, m_layout, rotation);
        p.setOpacity(opacity * fade);
        m_card.paintContent(p, content.topLeft(), m_env, m_layout, rotation);
        p.setOpacity(opacity);
    });
}

void TooltipCardWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_card.click(event->position(), m_layout)) {
        event->accept();
        return;
    }
    NotchCardWidget::mouseReleaseEvent(event);
}

void TooltipCardWidget::showEvent(QShowEvent *event)
{
    NotchCardWidget::showEvent(event);
    updateTurning();
}

void TooltipCardWidget::hideEvent(QHideEvent *event)
{
    NotchCardWidget::hideEvent(event);
    updateTurning();
}

void TooltipCardWidget::updateTurning()
{
    // Checked after a new card, a show and a hide, so a hidden widget asks for no repaints.
    if (isVisible() && m_card.hasTurningRing(m_env))
        m_turn.start();
    else
        m_turn.stop();
}

#include "moc_TooltipCardWidget.cpp"
