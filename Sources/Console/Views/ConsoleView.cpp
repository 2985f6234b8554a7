#include "Console/Views/ConsoleView.h"

#include "Console/Toaster.h"
#include "Console/Views/SidebarResizer.h"
#include "Console/Views/ToasterView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

ConsoleViewFrames ConsoleView::frames(QSizeF size, const ConsoleViewState &state, double tabBarHeight,
                                      double panelWidth)
{
    ConsoleViewFrames frames;
    double x = 0;
    if (state.sidebarVisible) {
        const double width = SidebarResizerDrag::clamped(state.sidebarWidth);
        frames.sidebar = QRectF(0, 0, width, size.height());
        frames.resizerLine = QRectF(width, 0, SidebarResizer::lineWidth, size.height());
        const double gripX = width + SidebarResizer::lineWidth / 2 - SidebarResizer::gripWidth / 2;
        frames.resizerGrip = QRectF(gripX, 0, SidebarResizer::gripWidth, size.height());
        x = width + SidebarResizer::lineWidth;
    }
    frames.mainColumn = QRectF(x, 0, std::max(0.0, size.width() - x), size.height());
    frames.toolbar = QRectF(x, 0, frames.mainColumn.width(), ConsoleToolbar::height);
    const double workTop = ConsoleToolbar::height;
    const double workHeight = std::max(0.0, size.height() - workTop);
    double workWidth = frames.mainColumn.width();
    if (state.panel) {
        const double width = std::min(panelWidth, workWidth);
        workWidth -= width;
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
    setState(m_state);
    place();
}

ConsoleView::~ConsoleView()
{
    // The overlay and panel go first: they may reach into the places below them.
    delete m_overlay.data();
    delete m_panel.data();
}

ViewEnvironment ConsoleView::contentEnvironment() const
{
    return ChromeSurface::contentEnvironment(m_env);
}

void ConsoleView::setState(const ConsoleViewState &state)
{
    m_state = state;
    m_toolbar->setState(state.toolbar());
    m_resizer->setWidth(SidebarResizerDrag::clamped(state.sidebarWidth));
    m_resizer->setVisible(state.sidebarVisible);
    if (m_sidebar)
        m_sidebar->setVisible(state.sidebarVisible);
    // The terminals stay alive behind the editor, only out of sight.
    const bool editor = state.editorShown && m_editor;
    if (m_editor)
        m_editor->setVisible(editor);
    m_terminalColumn->setVisible(!editor);
    updatePanel();
    place();
    update();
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
    // Another panel is another view: the old one goes with its state.
    m_panelKind = m_state.panel;
    fill(m_panel, m_state.panel && m_panelFactory ? m_panelFactory(*m_state.panel) : nullptr, this);
}

void ConsoleView::setToaster(Toaster *toaster)
{
    delete m_toaster;
    m_toaster = toaster ? new ToasterView(toaster, m_env, this) : nullptr;
    if (m_toaster) {
        // Clicks pass through the message to the terminals.
        m_toaster->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_toaster->show();
    }
    place();
}

void ConsoleView::setOverlay(QWidget *overlay)
{
    fill(m_overlay, overlay, this);
    place();
}

ConsoleViewFrames ConsoleView::currentFrames() const
{
    const double tabBar = m_tabBar ? m_tabBar->sizeHint().height() : 0;
    const double panel = m_panel ? m_panel->sizeHint().width() : 0;
    ConsoleViewState shown = m_state;
    if (!m_panel)
        shown.panel.reset();
    return frames(size(), shown, tabBar, panel);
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
    if (m_panel && f.panel)
        m_panel->setGeometry(f.panel->toRect());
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
