/*
 * Hosts a UsageResetCard in a widget: setRequest() copies the request into the card, and size,
 * outline, painting and the hit test for the close button are all worked out from that one card,
 * so what is drawn and what can be clicked agree.
 */
#include "Features/Views/Cards/ResetCardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

void ResetCardWidget::setRequest(const NotchCardRequest &request, const ViewEnvironment &env)
{
    m_onDismiss = request.onDismiss;
    // A request without an event leaves the previous event on the card.
    if (request.event)
        m_card.event = *request.event;
    m_card.direction = request.direction;
    m_card.tailOffset = request.tailOffset;
    m_card.dismissible = bool(m_onDismiss);
    m_env = env;
    const QSizeF size = m_card.size();
    // Its own size until the notch places it by the size it worked out from the same terms.
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    update();
}

void ResetCardWidget::setTailOffset(double offset)
{
    if (m_card.tailOffset == offset)
        return;
    m_card.tailOffset = offset;
    update();
}

QPainterPath ResetCardWidget::outline() const
{
    return m_card.shell().look(m_env).silhouette();
}

void ResetCardWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(cardOpacity());
    m_card.paint(painter, m_env);
}

void ResetCardWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<QRectF> close = m_card.closeButton(m_env);
    // No value means no close button; then, and for a release elsewhere, the event goes to the
    // base class.
    if (event->button() == Qt::LeftButton && close && close->contains(event->position()) && m_onDismiss) {
        event->accept();
        m_onDismiss();
        return;
    }
    NotchCardWidget::mouseReleaseEvent(event);
}

#include "moc_ResetCardWidget.cpp"
