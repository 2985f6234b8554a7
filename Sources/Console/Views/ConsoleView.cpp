#include "Console/Views/ConsoleView.h"

#include "ConsoleKit/Toaster.h"
#include "Console/Views/SidebarResizer.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/WindowCovers.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <algorithm>
#include <cmath>

ConsoleViewFrames ConsoleView::frames(QSizeF size, const ConsoleViewState &state, double tabBarHeight,
                                      double panelWidth)
{
    return frames(size, state, tabBarHeight, panelWidth, state.sidebarVisible ? 1 : 0, state.panel ? 1 : 0);
}

ConsoleViewFrames ConsoleView::frames(QSizeF size, const ConsoleViewState &state, double tabBarHeight,
                                      double panelWidth, double sidebarShown, double panelShown)
{
    ConsoleViewFrames frames;
    double x = 0;
    if (sidebarShown > 0) {
        // Coming in, the sidebar slides from the leading edge and pushes the main column.
        const double width = SidebarResizerDrag::clamped(state.sidebarWidth);
        const double left = -(width + SidebarResizer::lineWidth) * (1 - sidebarShown);
        frames.sidebar = QRectF(left, 0, width, size.height());
        frames.resizerLine = QRectF(left + width, 0, SidebarResizer::lineWidth, size.height());
        const double gripX = left + width + SidebarResizer::lineWidth / 2 - SidebarResizer::gripWidth / 2;
        frames.resizerGrip = QRectF(gripX, 0, SidebarResizer::gripWidth, size.height());
        x = left + width + SidebarResizer::lineWidth;
    }
    frames.mainColumn = QRectF(x, 0, std::max(0.0, size.width() - x), size.height());
    frames.toolbar = QRectF(x, 0, frames.mainColumn.width(), ConsoleToolbar::height);
    const double workTop = ConsoleToolbar::height;
    const double workHeight = std::max(0.0, size.height() - workTop);
    double workWidth = frames.mainColumn.width();
    if (panelShown > 0 && panelWidth > 0) {
        // The panel comes in from the trailing edge.
        const double width = std::min(panelWidth, workWidth);
        workWidth -= width * panelShown;
        frames.panel = QRectF(x + workWidth, workTop, width, workHeight);
    }
    frames.workArea = QRectF(x, workTop, workWidth, workHeight);
    const double bar = std::min(tabBarHeight, workHeight);
    frames.tabBar = QRectF(x, workTop, workWidth, bar);
    frames.terminalArea = QRectF(x, workTop + bar, workWidth, workHeight - bar);
    return frames;
}

ConsoleView::ConsoleView(ConsoleViewState state, Actions actions, QWidget *rings, const ViewEnvironment &env,
                         QWidget *parent)
    : QWidget(parent), m_state(std::move(state)), m_actions(std::move(actions)), m_env(env)
{
    m_terminalColumn = new QWidget(this);
    m_toolbar = new ConsoleToolbar(m_state.toolbar(), m_actions.toolbar, rings, contentEnvironment(), this);
    m_resizer = new SidebarResizer(
        m_state.sidebarWidth,
        [this](double width) {
            if (m_actions.setSidebarWidth)
                m_actions.setSidebarWidth(width);
        },
        m_env, this);
    m_sidebarShown.reset(m_state.sidebarVisible ? 1 : 0);
    m_sidebarShown.setOnChange([this] { settleMotion(); });
    m_panelShown.setOnChange([this] { settleMotion(); });
    m_leavingShown.setOnChange([this] { settleMotion(); });
    setState(m_state);
    place();
}

ConsoleView::~ConsoleView()
{
    // The overlay and panels go first: they may reach into the places below them.
    delete m_overlay.data();
    delete m_leaving.data();
    delete m_panel.data();
}

ViewEnvironment ConsoleView::contentEnvironment() const
{
    return ChromeSurface::contentEnvironment(m_env);
}

void ConsoleView::setState(const ConsoleViewState &state)
{
    const bool sidebarChanged = state.sidebarVisible != m_state.sidebarVisible;
    m_state = state;
    m_toolbar->setState(state.toolbar());
    m_resizer->setWidth(SidebarResizerDrag::clamped(state.sidebarWidth));
    if (sidebarChanged)
        m_sidebarShown.set(state.sidebarVisible ? 1 : 0, m_env.animation(ChromeMotion::slide));
    // The terminals stay alive behind the editor, only out of sight.
    const bool editor = state.editorShown && m_editor;
    if (m_editor)
        m_editor->setVisible(editor);
    m_terminalColumn->setVisible(!editor);
    updatePanel();
    settleMotion();
}

void ConsoleView::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    const ViewEnvironment content = contentEnvironment();
    m_toolbar->setEnvironment(content);
    m_resizer->setEnvironment(env);
    for (QWidget *child : {m_sidebar.data(), m_tabBar.data(), m_terminalArea.data(), m_editor.data(), m_panel.data(),
                           m_overlay.data()})
        if (child)
            pushEnvironment(child, content);
    if (m_toaster)
        m_toaster->setEnvironment(env);
    update();
}

void ConsoleView::adopt(QWidget *child)
{
    if (!child)
        return;
    pushEnvironment(child, contentEnvironment());
}

void ConsoleView::fill(QPointer<QWidget> &place, QWidget *widget, QWidget *parent)
{
    delete place.data();
    place = widget;
    if (!widget)
        return;
    widget->setParent(parent);
    adopt(widget);
    widget->show();
}

void ConsoleView::setSidebar(QWidget *sidebar)
{
    fill(m_sidebar, sidebar, this);
    setState(m_state);
}

void ConsoleView::setTerminalTabBar(QWidget *tabBar)
{
    fill(m_tabBar, tabBar, m_terminalColumn);
    place();
}

void ConsoleView::setTerminalArea(QWidget *area)
{
    fill(m_terminalArea, area, m_terminalColumn);
    place();
}

void ConsoleView::setEditorPane(QWidget *editor)
{
    fill(m_editor, editor, this);
    setState(m_state);
}

void ConsoleView::setPanelFactory(PanelFactory factory)
{
    m_panelFactory = std::move(factory);
    // The panel shown now is made again by the new factory.
    delete m_panel.data();
    m_panelKind.reset();
    updatePanel();
    place();
}

void ConsoleView::updatePanel()
{
    if (m_panelKind == m_state.panel)
        return;
    const bool opening = !m_panelKind;
    m_panelKind = m_state.panel;
    if (!m_state.panel) {
        // Closing: the panel slides out, and goes when it is out of sight.
        m_panelShown.set(0, m_env.animation(ChromeMotion::slide));
        return;
    }
    const Motion motion = m_env.animation(ChromeMotion::slide);
    const bool switching = !opening && m_panel && m_panelShown.value() > 0 && !motion.isNone();
    if (switching) {
        // Another panel is another view: the old one goes with its state once it has left.
        delete m_leaving.data();
        m_leaving = m_panel;
        m_panel = nullptr;
        m_leavingShown.reset(std::clamp(m_panelShown.value(), 0.0, 1.0));
        m_leavingShown.set(0, motion);
    }
    fill(m_panel, m_panelFactory ? m_panelFactory(*m_state.panel) : nullptr, this);
    if (opening || switching) {
        m_panelShown.reset(0);
        m_panelShown.set(1, motion);
    }
}

namespace {
// Fades a sliding part: no effect at all once it is fully in, so nothing is drawn twice.
void fadeWidget(QWidget *widget, double shown)
{
    if (!widget)
        return;
    if (shown >= 1) {
        if (widget->graphicsEffect())
            widget->setGraphicsEffect(nullptr);
        return;
    }
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(std::clamp(shown, 0.0, 1.0));
}
}

void ConsoleView::settleMotion()
{
    // A sidebar or panel that has gone out of sight is hidden or let go.
    const bool sidebar = m_sidebarShown.value() > 0 || m_sidebarShown.isAnimating();
    if (m_sidebar)
        m_sidebar->setVisible(sidebar);
    m_resizer->setVisible(sidebar && m_state.sidebarVisible);
    // The panel may be closing from its own close button's click: let it return first.
    if (!m_state.panel && m_panel && m_panelShown.value() <= 0 && !m_panelShown.isAnimating()) {
        m_panel->hide();
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    if (m_leaving && m_leavingShown.value() <= 0 && !m_leavingShown.isAnimating()) {
        m_leaving->hide();
        m_leaving->deleteLater();
        m_leaving = nullptr;
    }
    fadeWidget(m_sidebar, m_sidebarShown.value());
    fadeWidget(m_panel, m_panelShown.value());
    fadeWidget(m_leaving, m_leavingShown.value());
    place();
    update();
}

void ConsoleView::setToaster(Toaster *toaster)
{
    delete m_toaster;
    m_toaster = toaster ? new ToasterView(toaster, m_env, this) : nullptr;
    if (m_toaster) {
        // Clicks pass through the message to the terminals.
        m_toaster->setAttribute(Qt::WA_TransparentForMouseEvents);
        WindowCovers::mark(m_toaster);
        m_toaster->show();
    }
    place();
}

void ConsoleView::setOverlay(QWidget *overlay)
{
    // An overlay that hides itself while it holds nothing stays hidden until it shows.
    const bool hidden = overlay && overlay->isHidden() && overlay->testAttribute(Qt::WA_WState_ExplicitShowHide);
    fill(m_overlay, overlay, this);
    if (hidden)
        overlay->hide();
    // A video's picture under it would be drawn over it.
    WindowCovers::mark(overlay);
    place();
}

ConsoleViewFrames ConsoleView::currentFrames() const
{
    const double tabBar = m_tabBar ? m_tabBar->sizeHint().height() : 0;
    const double panel = m_panel ? m_panel->sizeHint().width() : 0;
    // While panels switch, the work row keeps the room of the one coming in.
    const double shown = m_leaving ? 1.0 : std::clamp(m_panelShown.value(), 0.0, 1.0);
    return frames(size(), m_state, tabBar, panel, std::clamp(m_sidebarShown.value(), 0.0, 1.0), m_panel ? shown : 0.0);
}

void ConsoleView::place()
{
    const ConsoleViewFrames f = currentFrames();
    if (m_sidebar && f.sidebar)
        m_sidebar->setGeometry(f.sidebar->adjusted(0, sidebarTopPadding, 0, 0).toRect());
    if (f.resizerGrip)
        m_resizer->setGeometry(f.resizerGrip->toRect());
    m_toolbar->setGeometry(f.toolbar.toRect());
    m_terminalColumn->setGeometry(f.workArea.toRect());
    const QPointF column = f.workArea.topLeft();
    if (m_tabBar)
        m_tabBar->setGeometry(f.tabBar.translated(-column).toRect());
    if (m_terminalArea)
        m_terminalArea->setGeometry(f.terminalArea.translated(-column).toRect());
    if (m_editor)
        m_editor->setGeometry(f.workArea.toRect());
    if (m_panel && f.panel) {
        // Switching, the new panel moves in over its room from the trailing edge.
        const double away = m_leaving ? f.panel->width() * (1 - std::clamp(m_panelShown.value(), 0.0, 1.0)) : 0.0;
        m_panel->setGeometry(f.panel->translated(away, 0).toRect());
    }
    if (m_leaving) {
        const double width = m_leaving->width();
        const double away = width * (1 - std::clamp(m_leavingShown.value(), 0.0, 1.0));
        m_leaving->setGeometry(QRectF(f.mainColumn.right() - width + away, f.workArea.top(), width,
                                      f.workArea.height())
                                   .toRect());
        m_leaving->raise();
        if (m_panel)
            m_panel->raise();
    }
    if (m_toaster) {
        const QRect work = f.workArea.toRect();
        const int w = std::min(work.width(), m_toaster->sizeHint().width());
        const int h = m_toaster->heightForWidth(w);
        m_toaster->setGeometry(work.x() + (work.width() - w) / 2, work.bottom() + 1 - h, w, h);
        m_toaster->raise();
    }
    // The toolbar's hover cards lie over the work row; the grip over both its neighbours.
    m_toolbar->raise();
    m_resizer->raise();
    if (m_overlay) {
        m_overlay->setGeometry(rect());
        m_overlay->raise();
    }
}

bool ConsoleView::event(QEvent *event)
{
    // A place's widget asked for another size (the tab bar's height, the panel's width).
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void ConsoleView::resizeEvent(QResizeEvent *)
{
    place();
}

void ConsoleView::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    const ConsoleViewFrames f = currentFrames();
    QPainter painter(this);
    const std::optional<double> opacity = ChromeSurface::fillOpacity(m_env);
    if (opacity) {
        if (f.sidebar)
            painter.fillRect(*f.sidebar, withOpacity(p.sidebar, *opacity));
        painter.fillRect(f.mainColumn, withOpacity(p.window, *opacity));
    }
}

#include "moc_ConsoleView.cpp"
