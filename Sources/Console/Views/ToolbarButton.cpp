#include "Console/Views/ToolbarButton.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "L10n.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ToolbarButtonViews {
namespace {
// The badge lies over the button and lets every click through to it.
class BadgeView : public QWidget
{
public:
    explicit BadgeView(ToolbarButton *owner) : QWidget(owner), m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const std::optional<QString> text = m_owner->badgeText();
        if (!text)
            return;
        const ViewEnvironment env = m_owner->button()->environment();
        const ChromePalette &p = env.chromePalette;
        const QRectF frame = ToolbarBadge::frame(*text, ToolbarButton::side)
                                 .translated(ToolbarButton::bleed, ToolbarButton::bleed);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QPainterPath capsule;
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.fillPath(capsule, p.accent);
        painter.setFont(ToolbarBadge::font());
        painter.setPen(p.onInk);
        ToolbarBadge::drawText(painter, frame, *text);
    }

private:
    ToolbarButton *m_owner;
};
}
}

std::optional<QString> ToolbarBadge::text(int count)
{
    if (count < 1)
        return std::nullopt;
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

QFont ToolbarBadge::font()
{
    return systemFont(8, QFont::Bold);
}

QList<double> ToolbarBadge::characterOffsets(const QString &text)
{
    return DigitCells::offsets(font(), text);
}

double ToolbarBadge::textWidth(const QString &text)
{
    return DigitCells::width(font(), text);
}

void ToolbarBadge::drawText(QPainter &painter, const QRectF &frame, const QString &text)
{
    painter.setFont(font());
    DigitCells::draw(painter, frame, text);
}

QRectF ToolbarBadge::frame(const QString &text, double side)
{
    const QFontMetricsF metrics(font());
    const double width = std::max(minimumSide, textWidth(text) + 2 * horizontalPadding);
    const double height = std::max(minimumSide, metrics.height());
    return {side - width + shiftRight, -shiftUp, width, height};
}

ToolbarButton::ToolbarButton(const QString &help, const QString &symbol, bool active, int badge,
                             std::function<void()> action, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_help(help), m_active(active), m_badge(badge), m_env(env)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const int outer = int(std::ceil(side + 2 * bleed));
    setFixedSize(outer, outer);
    m_button = new ChromeIconButton(help, symbol, side, ButtonRole::none, active, env, this);
    m_button->move(int(bleed), int(bleed));
    m_button->setAction(std::move(action));
    m_badgeView = new ToolbarButtonViews::BadgeView(this);
    m_badgeView->setGeometry(rect());
    m_badgeView->raise();
    updateLabel();
}

QString ToolbarButton::accessibleLabel(const QString &help, int badge)
{
    if (badge < 1)
        return help;
    return L10n::t("%1, %2 changed", L10n::locale(), {help, badge});
}

void ToolbarButton::setHelp(const QString &help)
{
    m_help = help;
    m_button->setHelp(help);
    updateLabel();
}

void ToolbarButton::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    m_button->setActive(active);
}

void ToolbarButton::setBadge(int badge)
{
    if (m_badge == badge)
        return;
    m_badge = badge;
    updateLabel();
    m_badgeView->update();
}

void ToolbarButton::updateLabel()
{
    m_button->setAccessibleName(accessibleLabel(m_help, m_badge));
}

void ToolbarButton::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_button->setEnvironment(env);
    m_badgeView->update();
}

void ToolbarButton::paintEvent(QPaintEvent *)
{
}

#include "moc_ToolbarButton.cpp"
