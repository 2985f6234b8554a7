#include "Git/Views/GitModal.h"

#include "DesignSystem/Views/ChromeMenuSurface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

double GitModal::backdropOpacity(const ChromePalette &palette)
{
    return palette.isLight ? 0.2 : 0.45;
}

QRect GitModal::cardFrame(QSize area, QSize hint, bool expandsHorizontally, bool expandsVertically, QSize maximum)
{
    const int inset = int(margin);
    const QSize room(std::max(0, area.width() - 2 * inset), std::max(0, area.height() - 2 * inset));
    QSize size(expandsHorizontally ? room.width() : hint.width(), expandsVertically ? room.height() : hint.height());
    size = size.boundedTo(maximum).boundedTo(room);
    return QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
}

GitModal::GitModal(std::function<void()> close, bool closesOnBackdrop, bool takesFocus, QWidget *content,
                   const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_close(std::move(close)), m_closesOnBackdrop(closesOnBackdrop), m_takesFocus(takesFocus),
      m_env(env), m_surface(new ChromeMenuSurface(env, this)), m_content(content)
{
    // The popup surface fits itself to its content; here the frame decides the size.
    m_surface->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_surface->setMinimumSize(0, 0);
    m_surface->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_surface->setContent(content);
    if (takesFocus) {
        // Focusable, without a ring: the dialog itself takes the keys (Escape among them).
        m_surface->setFocusPolicy(Qt::StrongFocus);
        m_surface->setAttribute(Qt::WA_MacShowFocusRect, false);
    }
    setEnvironment(env);
}

GitModal::~GitModal()
{
    dismiss();
}

void GitModal::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_surface->setEnvironment(env);
    // The dialog's text is drawn in the palette's ink unless it says otherwise.
    QPalette palette = m_surface->palette();
    palette.setColor(QPalette::WindowText, env.chromePalette.ink);
    palette.setColor(QPalette::Text, env.chromePalette.ink);
    m_surface->setPalette(palette);
    update();
}

void GitModal::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    // Hiding first, so the focus Qt moves away from the dialog does not land after ours.
    hide();
    // A widget that has left its window, or gone, is not given the focus.
    if (m_previous && m_previous->isVisible())
        m_previous->setFocus(Qt::OtherFocusReason);
}

void GitModal::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
    if (m_recorded)
        return;
    m_recorded = true;
    // Without an active window nothing is recorded, and nothing will be restored.
    m_previous = QApplication::activeWindow() ? QApplication::focusWidget() : nullptr;
    if (m_previous && isAncestorOf(m_previous))
        m_previous = nullptr;
    if (m_takesFocus)
        m_surface->setFocus(Qt::OtherFocusReason);
}

void GitModal::resizeEvent(QResizeEvent *)
{
    place();
}

bool GitModal::event(QEvent *event)
{
    // The content asked for another size.
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void GitModal::place()
{
    const QMargins bleed = ChromeMenuSurface::bleed();
    const QSize chrome(bleed.left() + bleed.right(), bleed.top() + bleed.bottom());
    // The surface's hint is its card plus the shadow's bleed around it.
    const QSize hint = m_surface->sizeHint() - chrome;
    const QSizePolicy policy = m_content ? m_content->sizePolicy() : QSizePolicy();
    const QSize maximum = m_content ? m_content->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect card = cardFrame(size(), hint, policy.expandingDirections() & Qt::Horizontal,
                                 policy.expandingDirections() & Qt::Vertical, maximum);
    m_surface->setGeometry(card.marginsAdded(bleed));
}

void GitModal::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor black(Qt::black);
    black.setAlphaF(float(backdropOpacity(m_env.chromePalette)));
    painter.fillRect(rect(), black);
}

void GitModal::mousePressEvent(QMouseEvent *event)
{
    // Clicks never reach what lies under the dialog.
    event->accept();
    const QRect card = m_surface->frameRect().translated(m_surface->pos());
    if (card.contains(event->position().toPoint()))
        return;
    if (m_closesOnBackdrop && event->button() == Qt::LeftButton)
        m_close();
}

void GitModal::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) || event->key() == Qt::Key_Escape) {
        event->accept();
        m_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

GitModalPage::GitModalPage(QWidget *parent) : QWidget(parent), m_outer(new QVBoxLayout(this))
{
    m_outer->setContentsMargins(0, 0, 0, 0);
    setMaximumWidth(maximumWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize GitModalPage::sizeHint() const
{
    return {maximumWidth, 700};
}

void GitModalPage::startPage(int margin, int spacing)
{
    dropPage();
    m_page = new QWidget(this);
    m_layout = new QVBoxLayout(m_page);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(spacing);
    m_outer->addWidget(m_page);
}

void GitModalPage::dropPage()
{
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
        m_page = nullptr;
    }
    m_layout = nullptr;
}

#include "moc_GitModal.cpp"
