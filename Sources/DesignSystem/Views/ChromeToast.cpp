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
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_presence.reset(toast ? 1.0 : 0.0);
    m_presence.setOnChange([this] {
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
    const bool textChanged = toast.has_value() != m_toast.has_value() || (toast && toast->text != m_toast->text);
    m_toast = toast;
    if (toast)
        m_shown = toast;
    setAccessibleName(toast ? toast->text : QString());
    const Motion motion = textChanged ? m_env.animation(ChromeMotion::slide) : Motion::none();
    m_presence.set(toast ? 1.0 : 0.0, motion);
    updateGeometry();
    update();
}

void ChromeToast::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    update();
}

double ChromeToast::textWidth(double width) const
{
    return std::max(0.0, width - 2 * margin - 2 * horizontalPadding - iconSide - spacing);
}

QSize ChromeToast::sizeHint() const
{
    if (!m_shown)
        return QSize(0, 0);
    const QFontMetricsF metrics(look(*m_shown, m_env).font);
    const double width = metrics.horizontalAdvance(m_shown->text) + 2 * margin + 2 * horizontalPadding + iconSide + spacing;
    const int w = int(std::ceil(width));
    return QSize(w, heightForWidth(w));
}

int ChromeToast::heightForWidth(int width) const
{
    if (!m_shown)
        return 0;
    const QFontMetricsF metrics(look(*m_shown, m_env).font);
    const QRectF text = metrics.boundingRect(QRectF(0, 0, std::max(1.0, textWidth(width)), 1e6), textFlags, m_shown->text);
    return int(std::ceil(2 * margin + 2 * verticalPadding + std::max(iconSide, text.height())));
}

QRectF ChromeToast::cardRect() const
{
    const double drop = (1 - m_presence.value()) * travel;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin).translated(0, drop);
}

void ChromeToast::paintEvent(QPaintEvent *)
{
    if (!m_shown || m_presence.value() <= 0)
        return;
    const Look l = look(*m_shown, m_env);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(std::clamp(m_presence.value(), 0.0, 1.0));
    const QRectF card = cardRect();
    ChromeMenuSurface::paint(painter, card, ChromeMenuSurface::look(m_env.chromePalette));
    const QRectF content = card.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    Symbols::paint(painter, l.symbol, QPointF(content.left() + iconSide / 2, content.center().y()), iconPoints,
                   QFont::Normal, l.symbolColour);
    painter.setFont(l.font);
    painter.setPen(l.textColour);
    painter.drawText(content.adjusted(iconSide + spacing, 0, 0, 0), textFlags, m_shown->text);
}
