#pragma once

#include "Notch/Views/NotchWindowController.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The owner of every notch window: one controller per screen that shows a notch (the chosen
// screen only, or every screen), made and dropped as screens come and go; the one place
// through which readings, sessions, alerts and notch settings reach the windows, the tray's
// model and the models attached from outside. Values given before show() are stored and
// reach every window made later. Main thread.
class NotchFleet : public QObject
{
    Q_OBJECT
public:
    using MenuEntry = NotchWindowController::MenuEntry;

    NotchFleet(NotchDesktop &desktop, NotchTextMetrics metrics, NotchScreenScope scope, NotchEdge edge,
               Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~NotchFleet() override;

    void show();
    void stop();
    void attach(NotchViewModel &model);
    // The model no longer follows the fleet (it is about to go).
    void detach(NotchViewModel &model);

    // The tray's model: readings only.
    NotchViewModel &menuModel() { return *m_menuModel; }
    const QMap<QString, QList<AgentSession>> &sessions() const { return m_sessions; }
    const QMap<QString, QDateTime> &thinkingModels() const { return m_thinkingModels; }
    // The windows by screen key.
    const std::map<QString, std::unique_ptr<NotchWindowController>> &controllers() const { return m_controllers; }

    // Windows made later carry them; rewire() hands them to the windows shown already.
    std::function<void()> onRefresh;
    NotchViewModel::RefreshAction onRefreshProvider;
    // The settings control toggles the settings window; the menu's "Settings…" shows it.
    std::function<void()> onOpenSettings;
    std::function<void()> onShowSettings;
    std::function<void()> onOpenConsole;
    std::function<void(qint32 pid)> onFocusSession;
    std::function<void(double offset)> onReposition;
    std::function<void(NotchEdge edge)> onMoveToEdge;
    std::function<void()> onQuit;
    QList<MenuEntry> signInItems;
    // Hands the hooks above, as they are now, to every window: start-up shows the notch before
    // the parts they lead to exist.
    void rewire();
    // Every root view takes its cards from here.
    void setCardFactory(NotchCardFactory factory);

    // Readings.
    void setSnapshots(const QList<ProviderSnapshot> &snapshots);
    void setLocalMetricsEnabled(bool enabled);
    void setThinkingModels(const QMap<QString, QDateTime> &models);
    void setPerformances(const QMap<QString, LocalModelPerformance> &byModelKey, const QString &source);
    void setLocalActivities(const QMap<QString, LocalModelActivity> &activities);
    void setLedger(const LocalTokenLedger &ledger);
    void setRefreshing(const QSet<QString> &providers);
    void setSessions(const QString &providerID, const QList<AgentSession> &sessions);

    // Settings of the models.
    void apply(ResetTimeFormat format);
    void apply(AccentColorChoice accent);
    void apply(double watchLimit, double criticalLimit);
    void apply(WeeklyRing ring);
    void applyWeeklyRingDashed(bool dashed);
    void applyDeepSeekPricingEnabled(bool enabled);
    void apply(const DeepSeekPricing::Schedule &schedule);

    // Settings of the windows.
    void apply(NotchVisibility visibility);
    void apply(NotchEdge edge);
    void applyAlongOffset(double offset);
    void applyScale(double scale);
    void applyShowsMoveHandle(bool shows);
    void applyFoldsForFullScreen(bool folds);
    void apply(NotchScreenScope scope);
    void apply(const DisplayPreference &preference);

    // Events.
    void peek(double seconds, std::optional<qint32> focusing = std::nullopt);
    bool showResetAlert(const UsageAlertEvent &event, double seconds);

    struct Plan
    {
        QStringList remove;
        QStringList add;
        bool operator==(const Plan &) const = default;
    };
    static Plan planReconciliation(const QSet<QString> &current, const QStringList &desired);

private:
    void reconcile();
    std::unique_ptr<NotchWindowController> makeController(ScreenDescribing *screen);
    void wire(NotchWindowController &controller);
    void configure(NotchViewModel &model);
    void retire(std::unique_ptr<NotchWindowController> controller);
    QList<NotchViewModel *> ringModels() const;
    QList<NotchViewModel *> allModels() const;

    NotchDesktop &m_desktop;
    NotchTextMetrics m_metrics;
    Async::Clock &m_clock;
    std::map<QString, std::unique_ptr<NotchWindowController>> m_controllers;
    std::unique_ptr<NotchViewModel> m_menuModel;
    QList<NotchViewModel *> m_attachedModels;
    QMetaObject::Connection m_screensConnection;
    NotchCardFactory m_cardFactory;

    NotchScreenScope m_scope;
    NotchEdge m_edge;
    NotchVisibility m_visibility = NotchVisibility::onHover;
    QList<ProviderSnapshot> m_snapshots;
    QMap<QString, QDateTime> m_thinkingModels;
    QMap<QString, QMap<QString, LocalModelPerformance>> m_performances;
    QMap<QString, LocalModelActivity> m_localActivities;
    LocalTokenLedger m_ledger;
    bool m_localMetricsEnabled = false;
    QSet<QString> m_refreshing;
    QMap<QString, QList<AgentSession>> m_sessions;
    DisplayPreference m_displayPreference = DisplayPreference::followActiveWindow();
    ResetTimeFormat m_resetTimeFormat = ResetTimeFormat::automatic;
    AccentColorChoice m_accentColor = AccentColorChoice::system;
    double m_watchLimit = 0.5;
    double m_criticalLimit = 0.7;
    WeeklyRing m_weeklyRing = WeeklyRing::off;
    bool m_weeklyRingDashed = false;
    bool m_showsMoveHandle = true;
    bool m_foldsForFullScreen = true;
    bool m_deepSeekPricingEnabled = true;
    DeepSeekPricing::Schedule m_deepSeekPricingSchedule = DeepSeekPricing::Schedule::current();
    double m_alongOffset = 0;
    double m_scale = 1.0;
    bool m_hasShown = false;
};
