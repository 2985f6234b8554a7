/*
 * Paints a faint fill behind the content and a hairline in front of it. A widget paints before its
 * children, so the hairline is drawn by a separate child that covers the card and is kept on top.
 * setEnvironment() recolours both and passes the environment on to the content.
 */
#include "DesignSystem/Views/ChromeCard.h"

#include "DesignSystem/Views/ChromePainting.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
// Draws the hairline over the content.
class CardBorder : public QWidget
{
public:
    // It lies over the whole card, so the mouse has to pass through to the content.
    explicit CardBorder(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ChromePainting::strokeInside(painter, rect(), ChromeCard::cornerRadius, colour);
    }
};
}

ChromeCard::Look ChromeCard::look(const ChromePalette &palette)
{
    // Both are the palette's ink at low opacity, stronger on a light palette.
    return Look{withOpacity(palette.ink, palette.isLight ? 0.081 : 0.045),
                withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07)};
}

ChromeCard::ChromeCard(QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (content)
        layout->addWidget(content);
    m_border = new CardBorder(this);
    m_border->raise();
    // Comes last because it writes to the border widget, which must exist by then.
    setEnvironment(env);
}

void ChromeCard::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    static_cast<CardBorder *>(m_border)->colour = look(env.chromePalette).border;
    pushEnvironment(m_content, env);
    update();
    m_border->update();
}

void ChromeCard::resizeEvent(QResizeEvent *)
{
    m_border->setGeometry(rect());
    m_border->raise();
}

void ChromeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ChromePainting::fill(painter, rect(), cornerRadius, look(m_env.chromePalette).fill);
}

#include "moc_ChromeCard.cpp"
