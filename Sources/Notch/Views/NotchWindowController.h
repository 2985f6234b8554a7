#pragma once

#include "Notch/NotchViewModel.h"
#include "Features/Views/CardContract.h"
#include "Notch/Views/NotchDesktop.h"
#include "Platform/Clock.h"
#include "Settings/SettingEnumerations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <map>
#include <memory>
#include <optional>
#include <vector>


// Drives one notch on one screen: owns its view model and panel, places the panel at the
// edge, keeps its clickable rectangles current, unfolds it under the cursor and folds it
// after grace times, peeks it open, folds it over full-screen windows, answers its clicks and
// context menu, and lets the user move it. Time comes from the clock, the screens, cursor
// and windows from the desktop. Main thread.
class NotchWindowController : public QObject
{
    Q_OBJECT
public:
    struct MenuEntry
    {
        // Asked each time the menu opens, so it follows a change of language.
        std::function<QString()> title;
        std::function<void()> action;
    };

    static constexpr std::chrono::milliseconds hoverGrace{250};
    static constexpr std::chrono::milliseconds foldGrace{450};
    static constexpr std::chrono::milliseconds cursorInterval{300};
    static constexpr std::chrono::milliseconds clockInterval{30000};
    static constexpr std::chrono::milliseconds fullScreenInterval{2000};
    static constexpr std::chrono::milliseconds fullScreenFollowUpDelay{350};
    static constexpr std::chrono::milliseconds relocateInterval{100};
    static constexpr std::chrono::milliseconds edgeFade{160};
    static constexpr std::chrono::milliseconds reexpandDelay{50};

    NotchWindowController(NotchDesktop &desktop, NotchTextMetrics metrics, Async::Clock &clock = Async::Clock::system(),
                          QObject *parent = nullptr);
    ~NotchWindowController() override;

    NotchViewModel &model() { return *m_model; }
    const NotchViewModel &model() const { return *m_model; }
    NotchPanelSurface *panel() const { return m_panel.get(); }

    // Set by the fleet before show().
    DisplayPreference displayPreference = DisplayPreference::followActiveWindow();
    bool foldsForFullScreen = true;
    std::function<void()> onRefresh;
    QList<MenuEntry> signInItems;
    NotchViewModel::RefreshAction onRefreshProvider;
    // The settings control on the unfolded notch.
    std::function<void()> onOpenSettings;
    // The menu's "Settings…", which opens the settings window or brings it forward; without one
    // the menu has no such item.
    std::function<void()> onShowSettings;
    std::function<void(double offset)> onReposition;
    std::function<void(NotchEdge edge)> onMoveToEdge;
    // Brings a session's application forward after a click during a peek.
    std::function<void(qint32 pid)> onFocus;
    // The menu's quit; without one the event loop ends.
    std::function<void()> onQuit;
    // The menu's way to the console window; without one the menu has no such item.
    std::function<void()> onOpenConsole;
    // Hands the panel's root view the cards; without one no card is shown.
    NotchCardFactory cardFactory;
    void setAssignedScreen(ScreenDescribing *screen) { m_assignedScreen = screen; }
    ScreenDescribing *assignedScreen() const { return m_assignedScreen; }

    void show();
    void stop();
    void relocate(std::optional<int> cellCount = std::nullopt);
    void coalesceRelocate();
    void cancelPendingRelocate() { m_pendingRelocate.reset(); }
    void cancelPendingFold() { m_foldWork.reset(); }
    void apply(NotchEdge edge);
    void apply(NotchVisibility visibility);
    void updateInteractiveRects();
    ScreenDescribing *currentScreen() const;

    // Hover, expansion and folding.
    void cursorMoved();
    void setExpanded(bool expanded, bool ignoreAlwaysOn = false);
    std::optional<int> cellIndex(double along) const;
    bool isOverHandle(QPointF point, const QList<QPointF> &handlePoints) const;

    // Peeks and alert cards.
    void peek(double seconds, std::optional<qint32> focusing = std::nullopt);
    bool showResetAlert(const UsageAlertEvent &event, double seconds);

    // Full screen.
    void handleActiveSpaceOrAppChange();
    void fullScreenMayHaveChanged();
    // Whether a full-screen window of another program is active on this notch's screen.
    bool isFullScreenActive();

    // Clicks, the context menu and the pin.
    void handleClick(QPointF panelPoint);
    QList<NotchMenuItem> contextMenu();
    void togglePinned();

    // Moving.
    void beginOptionDrag();
    void dragged(double dx, double dy);
    void endOptionDrag();
    bool isMoving() const { return m_moving; }
    // The edge of a screen of `size` nearest to `point` (top-left origin); ties go to right,
    // left, top, bottom in that order.
    static NotchEdge edgeAt(QPointF point, QSizeF size);

    // Rectangles in panel coordinates.
    NotchPlacement placement() const;
    QRectF notchRect() const;
    QRectF pillRect() const;
    QRectF handleRect() const;
    QRectF hitArea() const;
    QRectF resetCardRect(const UsageAlertEvent &event) const;
    std::optional<QRectF> tooltipRect(int index) const;
    const QList<QRectF> &interactiveRects() const { return m_interactiveRects; }
    QPointF panelPoint() const;

    bool isPeeking() const;
    bool isPointing() const { return m_isPointing; }
    bool hasPendingFold() const { return m_foldWork.isActive(); }
    NotchVisibility visibility() const { return m_visibility; }

private:
    void createPanel(const QRectF &frame);
    // Runs `work` after `delay` unless the controller is gone by then.
    void later(std::chrono::milliseconds delay, std::function<void()> work);
    void unfold();
    void fold();
    void setPointing(bool pointing);
    void endPeek();
    bool takePendingFocus();
    void foldForFullScreen();
    bool fullScreenReading();
    bool cursorOnNotchOrCard() const;
    void pressed(QPointF panelPoint, bool alt);
    void pressedMove(QPointF screenPoint, double dx, double dy);
    void released(QPointF screenPoint);
    // A move or Alt-drag that ended without a release changes nothing.
    void pressLost();
    // From the cursor poll: a drag whose button is up in two polls running lost its release.
    void checkDragHeld();
    void beginMove();
    void trackMove(QPointF screenPoint, bool release);
    void endMove();
    void showDropZones();
    double depthFromEdge(QPointF point) const;

    NotchDesktop &m_desktop;
    Async::Clock &m_clock;
    std::unique_ptr<NotchViewModel> m_model;
    std::unique_ptr<NotchPanelSurface> m_panel;
    ScreenDescribing *m_assignedScreen = nullptr;
    std::vector<Subscription> m_subscriptions;
    QList<QRectF> m_interactiveRects;
    NotchVisibility m_visibility = NotchVisibility::onHover;

    std::unique_ptr<Async::RepeatingTimer> m_cursorTimer;
    std::unique_ptr<Async::RepeatingTimer> m_clockTimer;
    std::unique_ptr<Async::RepeatingTimer> m_fullScreenTimer;
    QMetaObject::Connection m_screensConnection;
    QMetaObject::Connection m_windowsConnection;
    Async::Registration m_clearHoverWork;
    Async::Registration m_foldWork;
    Async::Registration m_peekWork;
    Async::Registration m_fullScreenFollowUp;
    Async::Registration m_pendingRelocate;
    // Card expiry and edge-change steps: cancelled only by the controller's end.
    std::map<quint64, Async::Registration> m_plainWork;
    quint64 m_nextPlainWork = 0;
    std::optional<std::pair<qint32, QDateTime>> m_pendingFocus;
    std::optional<QDateTime> m_peekUntil;
    bool m_isPointing = false;
    bool m_isOptionDragging = false;
    double m_dragStartOffset = 0;
    bool m_moving = false;
    bool m_buttonSeenUp = false;
    bool m_stopped = false;
    struct FullScreenReading
    {
        QDateTime at;
        ScreenDescribing *screen = nullptr;
        bool value = false;
    };
    std::optional<FullScreenReading> m_lastFullScreenReading;
    std::optional<QDateTime> m_lastRelocate;
    int m_edgeChange = 0;
};
