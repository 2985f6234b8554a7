/*
 * Paints flat fills behind widgets and blurs a widget during a transition. Both views store the
 * environment they were last given and derive colour or opacity from it on each paint, so a change
 * of environment needs only a repaint. ChromeSurfaceView also passes a derived environment on to
 * its content.
 */
#include "DesignSystem/Views/ChromeSurfaceView.h"

#include <QPainter>
#include <QVBoxLayout>

ChromeSurfaceView::ChromeSurfaceView(QBrush fill, QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_fill(std::move(fill)), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    setEnvironment(env);
}

void ChromeSurfaceView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    pushEnvironment(m_content, ChromeSurface::contentEnvironment(env));
    update();
}

void ChromeSurfaceView::paintEvent(QPaintEvent *)
{
    const std::optional<double> opacity = ChromeSurface::fillOpacity(m_env);
    // Without an opacity or a brush nothing is drawn, and whatever lies behind shows through.
    if (!opacity || m_fill.style() == Qt::NoBrush)
        return;
    QPainter painter(this);
    painter.setOpacity(*opacity);
    painter.fillRect(rect(), m_fill);
}

VisualEffectView::VisualEffectView(VisualEffect::Material material, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_material(material), m_env(env)
{
}

void VisualEffectView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

void VisualEffectView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), VisualEffect::fill(m_material, m_env));
}

BlurFade::BlurFade(double radius, double opacity, QObject *parent) : QGraphicsBlurEffect(parent), m_opacity(opacity)
{
    setBlurRadius(radius);
    setBlurHints(QGraphicsBlurEffect::QualityHint);
}

void BlurFade::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void BlurFade::draw(QPainter *painter)
{
    painter->save();
    // Multiplied, not replaced: a painter already at 0.5 with m_opacity 0.4 draws at 0.2.
    painter->setOpacity(painter->opacity() * m_opacity);
    if (blurRadius() >= 1) {
        QGraphicsBlurEffect::draw(painter);
    } else {
        // In device coordinates, as the blurred path draws, so both land in the same place.
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        // The pixmap and its offset are already in device coordinates, so a transform left in
        // place would be applied twice; restore() brings it back.
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, pixmap);
    }
    painter->restore();
}

#include "moc_ChromeSurfaceView.cpp"
