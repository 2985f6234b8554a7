/*
 * Lays out and paints a fixed-width column: a header bar, a body below it and a toast over the
 * foot. One number, the arrival, drives the entrance: the first show event animates it from 0 to
 * 1, its changes run applyArrival(), and look() turns it into the opacity and blur of an effect on
 * the body. The three parts are placed by hand in resizeEvent() and layoutToast(); layouts work
 * only inside the header and the body.
 */
#include "ConsoleKit/Views/SidePanel.h"

#include "ConsoleKit/Views/ToasterView.h"
#include "ConsoleKit/Toaster.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSurfaceView.h"
#include "L10n.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace SidePanelViews {
namespace {
// The header's title: one line, cut at its end when the room is short.
class PanelTitle : public QWidget
{
public:
    PanelTitle(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
    {
        // The width hint is ignored, so a long title cannot push the buttons out; it gets the room
        // they leave and is cut to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setAccessibleName(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setLook(const QFont &font, const QColor &colour)
    {
        m_font = font;
        m_colour = colour;
        update();
    }
    void setText(const QString &text)
    {
        m_text = text;
        setAccessibleName(text);
        update();
    }
    QString drawn() const { return QFontMetrics(m_font).elidedText(m_text, Qt::ElideRight, QWidget::width()); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(m_font);
        painter.setPen(m_colour);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, drawn());
    }

private:
    QString m_text;
    QFont m_font;
    QColor m_colour;
};
}
}

using SidePanelViews::PanelTitle;

SidePanelLook SidePanel::look(const ViewEnvironment &env, double arrival)
{
    const ChromePalette &p = env.chromePalette;
    SidePanelLook look;
    // Without an opacity the surface stays unset, and paint() then draws only the hairlines.
    if (const std::optional<double> opacity = ChromeSurface::fillOpacity(env))
        look.surface = withOpacity(p.sidebar, *opacity);
    look.hairline = withOpacity(p.ink, p.isLight ? 0.126 : 0.07);
    look.titleFont = ChromeFont::title();
    look.titleColour = withOpacity(p.ink, 0.95);
    const double a = std::clamp(arrival, 0.0, 1.0);
    look.contentOpacity = a;
    // At an arrival of 0.25 the opacity is 0.25 and the blur 8 * 0.75 = 6. With reduced motion the
    // blur stays 0 and only the opacity changes.
    look.contentBlur = env.accessibilityReduceMotion ? 0 : blurRadius * (1 - a);
    return look;
}

void SidePanelLook::paint(QPainter &painter, QSizeF size, double barHeight) const
{
    const QRectF bounds(QPointF(0, 0), size);
    if (surface)
        painter.fillRect(bounds, *surface);
    painter.fillRect(QRectF(0, 0, SidePanel::hairlineWidth, size.height()), hairline);
    // The line lies inside the header's height: with a bar of 38 it covers 37 to 38, and the body
    // starts at 38.
    painter.fillRect(QRectF(0, barHeight - SidePanel::hairlineWidth, size.width(), SidePanel::hairlineWidth), hairline);
}

SidePanel::SidePanel(const QString &title, Toaster *toaster, std::function<void()> close, const QList<QWidget *> &actions,
                     QWidget *content, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_title(title), m_close(std::move(close)), m_env(env), m_actions(actions), m_content(content)
{
    setFixedWidth(int(width));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // A click gives the panel the focus, so that Escape reaches keyPressEvent().
    setFocusPolicy(Qt::ClickFocus);
    // The panel paints its own surface from the outer environment; the widgets on it get this
    // inner one.
    const ViewEnvironment inner = ChromeSurface::contentEnvironment(env);

    m_body = new QWidget(this);
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Content that wants to grow (a list) takes the whole height; other content keeps its
    // own height at the top.
    if (m_content) {
        // The flag is part of Expanding and MinimumExpanding, but not of Preferred or Ignored.
        if (m_content->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag)
            column->addWidget(m_content, 1);
        else
            column->addWidget(m_content, 0, Qt::AlignTop);
    }
    // Takes the height left below content that keeps its own; content added with stretch 1 leaves
    // it none.
    column->addStretch(0);

    m_header = new QWidget(this);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(int(headerLeading), 0, int(headerTrailing), 0);
    row->setSpacing(int(headerSpacing));
    auto *titleView = new PanelTitle(title, m_header);
    m_titleView = titleView;
    row->addWidget(titleView, 1);
    for (QWidget *action : actions) {
        action->setParent(m_header);
        row->addWidget(action, 0, Qt::AlignVCenter);
    }
    m_closeButton = new ChromeIconButton(L10n::t("Close panel", L10n::locale()), QStringLiteral("xmark"), 24,
                                         ButtonRole::none, false, inner, m_header);
    m_closeButton->setAction([this] {
        if (m_close)
            m_close();
    });
    row->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    m_toasterView = new ToasterView(toaster, inner, this);
    // The toast's size can change with its message, so it is placed again on each change.
    if (toaster)
        connect(toaster, &Toaster::currentChanged, this, &SidePanel::layoutToast);

    m_arrival.setOnChange([this] { applyArrival(); });
    pushEnvironment(m_body, inner);
    for (QWidget *action : actions)
        pushEnvironment(action, inner);
    // The arrival is still 0, so this puts the fade on the body at opacity 0 before the panel is
    // first painted. It needs the title view and the body to exist.
    applyArrival();
    m_header->raise();
    // The toast overlaps the foot of the body, so it has to be the topmost sibling.
    m_toasterView->raise();
}

SidePanelLook SidePanel::presentedLook() const
{
    return look(m_env, m_arrival.value());
}

void SidePanel::applyArrival()
{
    const SidePanelLook l = presentedLook();
    // The header file knows the title only as a QWidget because PanelTitle is local to this file;
    // m_titleView must stay a PanelTitle for this cast.
    static_cast<PanelTitle *>(m_titleView)->setLook(l.titleFont, l.titleColour);
    if (l.contentOpacity >= 1 && l.contentBlur <= 0) {
        // Settled: no offscreen pass for the content any more.
        if (m_fade) {
            // The widget owns its effect and deletes it here, so m_fade has to be cleared along
            // with it.
            m_body->setGraphicsEffect(nullptr);
            m_fade = nullptr;
        }
    } else {
        if (!m_fade) {
            m_fade = new BlurFade(l.contentBlur, l.contentOpacity);
            m_body->setGraphicsEffect(m_fade);
        }
        m_fade->setBlurRadius(l.contentBlur);
        m_fade->setOpacity(l.contentOpacity);
    }
    update();
}

void SidePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again after each hide; only the first starts the arrival, so a panel shown
    // again does not restart its fade.
    if (m_shown)
        return;
    m_shown = true;
    m_arrival.set(1.0, m_env.animation(appearance));
}

void SidePanel::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier goes on to QWidget like any other key. A plain Escape is consumed
    // even when no close function is set.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (m_close)
            m_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SidePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    presentedLook().paint(painter, size(), barHeight);
}

void SidePanel::resizeEvent(QResizeEvent *)
{
    // The class constant named width hides QWidget::width(), so the actual width needs the
    // qualified call.
    m_header->setGeometry(0, 0, QWidget::width(), int(barHeight));
    // A panel lower than the 38 of the bar gives the body height 0 instead of a negative one.
    m_body->setGeometry(0, int(barHeight), QWidget::width(), std::max(0, QWidget::height() - int(barHeight)));
    layoutToast();
}

void SidePanel::layoutToast()
{
    // The toast keeps its preferred width up to the panel's, centred at the bottom edge: 200 wide
    // in a panel of 360 starts at x = 80.
    const int w = std::min(QWidget::width(), m_toasterView->sizeHint().width());
    const int h = m_toasterView->heightForWidth(w);
    m_toasterView->setGeometry((QWidget::width() - w) / 2, QWidget::height() - h, w, h);
}

void SidePanel::setTitle(const QString &title)
{
    m_title = title;
    static_cast<PanelTitle *>(m_titleView)->setText(title);
}

QRect SidePanel::titleFrame() const
{
    return QRect(m_titleView->mapTo(this, QPoint(0, 0)), m_titleView->size());
}

QString SidePanel::drawnTitle() const
{
    return static_cast<PanelTitle *>(m_titleView)->drawn();
}

QSize SidePanel::sizeHint() const
{
    return QSize(int(width), 400);
}

void SidePanel::setEnvironment(const ViewEnvironment &env)
{
    if (env == m_env)
        return;
    m_env = env;
    const ViewEnvironment inner = ChromeSurface::contentEnvironment(env);
    m_closeButton->setEnvironment(inner);
    m_toasterView->setEnvironment(inner);
    // The actions sit in the header, outside m_body, so each needs its own push.
    for (QWidget *action : m_actions)
        pushEnvironment(action, inner);
    pushEnvironment(m_body, inner);
    // Picks up the new palette, and drops the blur at once if reduced motion was turned on during
    // the arrival.
    applyArrival();
}

#include "moc_SidePanel.cpp"
