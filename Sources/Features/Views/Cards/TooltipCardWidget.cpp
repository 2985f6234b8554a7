#include "Features/Views/Cards/TooltipCardWidget.h"

#include "Notch/Views/NotchFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TooltipCardWidget::TooltipCardWidget(QWidget *parent) : NotchCardWidget(parent), m_layout(NotchFonts::metrics())
{
    m_turn.setInterval(16);
    connect(&m_turn, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TooltipCardWidget::setRequest(const NotchCardRequest &request, const ViewEnvironment &env)
{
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
    updateTurning();
    update();
}

void TooltipCardWidget::setTailOffset(double offset)
{
    if (m_card.tailOffset == offset)
        return;
    m_card.tailOffset = offset;
    update();
}

void TooltipCardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double rotation = StatusRing{AgentSession::State::busy, {}}.rotation(QDateTime::currentDateTimeUtc(), m_env);
    m_card.paint(painter, m_env, m_layout, rotation);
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
    if (isVisible() && m_card.hasTurningRing(m_env))
        m_turn.start();
    else
        m_turn.stop();
}
