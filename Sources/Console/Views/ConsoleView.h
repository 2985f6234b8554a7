#pragma once

#include "Console/Views/ConsoleToolbar.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

class SidebarResizer;
class Toaster;
class ToasterView;

// What the console's layout follows, as values from the console model.
struct ConsoleViewState
{
    bool sidebarVisible = true;
    double sidebarWidth = 260;
    std::optional<ConsolePanel> panel = std::nullopt;
    // An editor is open and not hidden: it lies over the terminals.
    bool editorShown = false;
    TerminalSessionRules::ViewMode viewMode = TerminalSessionRules::ViewMode::tabs;
    QString gridLayout = QStringLiteral("2x2");
    int gitCount = 0;

    bool operator==(const ConsoleViewState &) const = default;

    ConsoleToolbarState toolbar() const { return {sidebarVisible, panel, viewMode, gridLayout, gitCount}; }
};

// Where the layout's parts stand in a console view.
struct ConsoleViewFrames
{
    std::optional<QRectF> sidebar{};
    // The hairline on the sidebar's edge, and the wider grip over it.
    std::optional<QRectF> resizerLine{};
    std::optional<QRectF> resizerGrip{};
    QRectF mainColumn{};
    QRectF toolbar{};
    QRectF workArea{};
    QRectF tabBar{};
    QRectF terminalArea{};
    std::optional<QRectF> panel{};

    bool operator==(const ConsoleViewFrames &) const = default;
};

// The console window's whole layout: the sidebar with its resize handle on the left, and the
// main column of the toolbar over the work row (terminal tabs and terminals, or the editor
// over them, and the right-hand panel). It keeps no state of its own: it shows what
// setState() gives it and hands every change to `Actions`. The sidebar and a panel opening or
// closing slide in and out with the shared motion; with reduced motion they jump.
//
// What the other parts of the console build plugs into named places: the sidebar, the terminal
// tab bar and area, the editor pane, the right-hand panels (made on demand by a factory, so a
// panel that closes goes with its state), the toaster's message and the modal overlays over
// everything. A place left empty shows nothing.
class ConsoleView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Actions
    {
        ConsoleToolbar::Actions toolbar;
        // The sidebar handle's drag; the model keeps and stores the width.
        std::function<void(double)> setSidebarWidth;
    };
    // Makes the panel of a kind (null for a panel not built yet); the view owns it.
    using PanelFactory = std::function<QWidget *(ConsolePanel panel)>;

    static constexpr double sidebarTopPadding = 34;

    // The frames at rest: the sidebar and panel in or out as the state says.
    static ConsoleViewFrames frames(QSizeF size, const ConsoleViewState &state, double tabBarHeight,
                                    double panelWidth);
    // The same with the sidebar and the panel part of the way in (0 out of sight, 1 in).
    static ConsoleViewFrames frames(QSizeF size, const ConsoleViewState &state, double tabBarHeight,
                                    double panelWidth, double sidebarShown, double panelShown);

    // `rings` goes into the toolbar (see ConsoleToolbar).
    ConsoleView(ConsoleViewState state, Actions actions, QWidget *rings, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);
    ~ConsoleView() override;

    const ConsoleViewState &state() const { return m_state; }
    void setState(const ConsoleViewState &state);
    void setEnvironment(const ViewEnvironment &env) override;

    // The places; each takes the widget over (the terminal area's sessions stay the store's).
    void setSidebar(QWidget *sidebar);
    void setTerminalTabBar(QWidget *tabBar);
    void setTerminalArea(QWidget *area);
    void setEditorPane(QWidget *editor);
    void setPanelFactory(PanelFactory factory);
    void setToaster(Toaster *toaster);
    void setOverlay(QWidget *overlay);

    ConsoleToolbar *toolbar() const { return m_toolbar; }
    SidebarResizer *resizer() const { return m_resizer; }
    QWidget *sidebar() const { return m_sidebar; }
    QWidget *terminalColumn() const { return m_terminalColumn; }
    QWidget *terminalArea() const { return m_terminalArea; }
    QWidget *editorPane() const { return m_editor; }
    // The panel now shown, if any.
    QWidget *panel() const { return m_panel; }
    // The panel another one replaced, while it moves out; null once it went.
    QWidget *leavingPanel() const { return m_leaving; }
    ToasterView *toasterView() const { return m_toaster; }
    ConsoleViewFrames currentFrames() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place();
    void updatePanel();
    void settleMotion();
    void adopt(QWidget *child);
    // Puts `widget` into a place (under `parent`), deleting what was there.
    void fill(QPointer<QWidget> &place, QWidget *widget, QWidget *parent);
    ViewEnvironment contentEnvironment() const;

    ConsoleViewState m_state;
    Actions m_actions;
    ViewEnvironment m_env;
    ConsoleToolbar *m_toolbar;
    SidebarResizer *m_resizer;
    QWidget *m_terminalColumn;
    QPointer<QWidget> m_sidebar;
    QPointer<QWidget> m_tabBar;
    QPointer<QWidget> m_terminalArea;
    QPointer<QWidget> m_editor;
    QPointer<QWidget> m_panel;
    std::optional<ConsolePanel> m_panelKind;
    PanelFactory m_panelFactory;
    ToasterView *m_toaster = nullptr;
    QPointer<QWidget> m_overlay;
    // How far the sidebar and the panel are in, sliding with the shared motion; each fades
    // as it slides.
    Animated<double> m_sidebarShown{1.0};
    Animated<double> m_panelShown{0.0};
    // A switch of panels: the new one comes in from the trailing edge while the old one
    // leaves to it, the work row keeping the new one's room.
    QPointer<QWidget> m_leaving;
    Animated<double> m_leavingShown{0.0};
};
