/*
 * Paints a popup menu's card with its shadow and holds one content widget inside it. The layout
 * margins and frameRect() both come from bleed(), so the content and the painted card cover the
 * same area.
 */
#include "DesignSystem/Views/ChromeMenuSurface.h"

#include "DesignSystem/Views/ChromePainting.h"

#include <QPainter>
#include <QVBoxLayout>

ChromeMenuSurface::Look ChromeMenuSurface::look(const ChromePalette &palette)
{
    return Look{
        .fill = palette.raised,
        .border = withOpacity(palette.ink, palette.isLight ? 0.162 : 0.09),
        .shadow = QColor::fromRgbF(0, 0, 0, palette.isLight ? 0.12f : 0.35f),
    };
}

QMargins ChromeMenuSurface::bleed()
{
    // Follows from the look's blur of 14 and shadow offset of 6 downwards: 14 at the sides, 14 - 6
    // = 8 above and 14 + 6 = 20 below. A change to either needs new margins here.
    return QMargins(14, 8, 14, 20);
}

void ChromeMenuSurface::paint(QPainter &painter, const QRectF &card, const Look &look)
{
    ChromePainting::shadow(painter, card, look.radius, look.shadow, look.shadowBlur, look.shadowOffset);
    ChromePainting::fill(painter, card, look.radius, look.fill);
    ChromePainting::strokeInside(painter, card, look.radius, look.border);
}

ChromeMenuSurface::ChromeMenuSurface(const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(bleed());
    layout->setSpacing(0);
    // The surface always takes its layout's size hint, so it follows its content and cannot be
    // resized from outside.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ChromeMenuSurface::setContent(QWidget *content)
{
    if (m_content)
        m_content->deleteLater();
    m_content = content;
    if (content) {
        layout()->addWidget(content);
        pushEnvironment(content, m_env);
    }
}

QRect ChromeMenuSurface::frameRect() const
{
    return rect().marginsRemoved(bleed());
}

void ChromeMenuSurface::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    pushEnvironment(m_content, env);
    update();
}

void ChromeMenuSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, frameRect(), look(m_env.chromePalette));
}

#include "moc_ChromeMenuSurface.cpp"
