#pragma once

#include "Sessions/ActivitySummary.h"
#include "App/TrayMenu.h"
#include "App/TraySummary.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Platform/Clock.h"
#include "Platform/Gui/DesktopAppearance.h"
#include "Platform/Registration.h"
#include "Settings/TrayLimits.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QSystemTrayIcon;

// The application's item in the system tray. It lives as long as the process; the item itself
// exists only between show() and hide(). The tray shows the application's mark, or while limits
// are on the shown readings' marks and percentages, as many as the icon's square has legible
// rows for; the readings' lines are the tooltip and open the menu. One one-shot timer, 0.1 s after the next whole-minute change of a shown
// countdown, keeps them current. It knows neither the store nor the preferences: start-up
// assigns its inputs and installs its callbacks. Main thread only.
class TrayController : public QObject
{
    Q_OBJECT

public:
    explicit TrayController(std::function<void()> onOpenSettings, Async::Clock &clock = Async::Clock::system(),
                                  QObject *parent = nullptr);
    ~TrayController() override;

    std::function<void(const QString &)> onRefreshProvider;
    std::function<void()> onRefreshAll;
    std::function<void(bool)> onToggleLimits;
    // Shows the console window, or brings it forward; nothing without one.
    std::function<void()> onOpenConsole;
    // The application's quit sequence; without it, quitting asks the application to quit.
    std::function<void()> onQuit;
    // The web consoles' sign-in items and the sign-out items of those signed in (signIn and
    // signOut entries with their provider), asked each time the menu opens; what they call.
    std::function<QList<StatusMenuEntry>()> accountItems;
    std::function<void(const QString &providerID)> onSignIn;
    std::function<void(const QString &providerID)> onSignOut;
    // The notch's current cells, one per loaded local model included.
    TrayMenu::Cells cells = [] { return QList<ProviderSnapshot>{}; };
    TrayMenu::Activity activity = [](const ProviderSnapshot &) { return std::optional<ActivitySummary>{}; };

    // Each assignment redraws at once with the current time: snapshots always, the others
    // only when the value changes.
    void setSnapshots(const QList<ProviderSnapshot> &snapshots);
    void setLimits(const TrayLimits &limits);
    void setResetTimeFormat(ResetTimeFormat format);
    void setShowsWeeklyLimit(bool shows);
    // The desktop's colour scheme, which the mark's colours follow.
    void setColorScheme(DesktopAppearance::ColorScheme scheme);
    const QList<ProviderSnapshot> &snapshots() const { return m_snapshots; }
    const TrayLimits &limits() const { return m_limits; }
    ResetTimeFormat resetTimeFormat() const { return m_resetTimeFormat; }
    bool showsWeeklyLimit() const { return m_showsWeeklyLimit; }
    DesktopAppearance::ColorScheme colorScheme() const { return m_colorScheme; }

    void show();
    void hide();
    // Absent while hidden.
    QSystemTrayIcon *item() const { return m_item.get(); }
    QMenu *menu() const { return m_menu.get(); }
    // The summary last drawn; absent while hidden.
    const std::optional<TraySummary> &summary() const { return m_summary; }
    // When the pending countdown timer fires; absent when none is pending.
    const std::optional<QDateTime> &countdownFireDate() const { return m_countdownFireDate; }

    // Refills a menu with the current readings.
    void rebuild(QMenu *menu, const QDateTime &now);

    // Menu actions.
    void refreshProvider(const QVariant &representedObject);
    void refreshAll();
    void toggleLimits();
    void openSettings();
    void quit();

    static QString headline(const ProviderSnapshot &snapshot) { return TrayMenu::headline(snapshot); }
    static QStringList detailLines(const ProviderSnapshot &snapshot, const QList<ProviderSnapshot> &cells,
                                   const TrayMenu::Activity &activity, const QDateTime &now)
    {
        return TrayMenu::detailLines(snapshot, cells, activity, now);
    }
    static QString modelLine(const ProviderSnapshot &cell, const std::optional<ActivitySummary> &activity)
    {
        return TrayMenu::modelLine(cell, activity);
    }
    static QString windowLine(const LimitWindow &window, const QDateTime &now, ResetTimeFormat format)
    {
        return TraySummary::windowLine(window, now, format);
    }

private:
    void updateButton(const QDateTime &now);
    void drawIcon();
    void scheduleCountdown(const std::optional<QDateTime> &next);
    void trigger(StatusMenuEntry::Action action, const QVariant &representedObject);

    std::function<void()> m_onOpenSettings;
    Async::Clock &m_clock;
    QList<ProviderSnapshot> m_snapshots;
    TrayLimits m_limits;
    ResetTimeFormat m_resetTimeFormat = ResetTimeFormat::automatic;
    bool m_showsWeeklyLimit = false;
    DesktopAppearance::ColorScheme m_colorScheme = DesktopAppearance::ColorScheme::unknown;
    std::optional<TraySummary> m_summary;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_item;
    Async::Registration m_countdownTimer;
    std::optional<QDateTime> m_countdownFireDate;
};
