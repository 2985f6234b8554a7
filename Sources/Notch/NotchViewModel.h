#pragma once

#include "Model/DeepSeekPricing.h"
#include "Model/LocalModelActivity.h"
#include "Model/LocalModelPerformance.h"
#include "Model/LocalTokenLedger.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Model/UsageAlertEvent.h"
#include "Notch/NotchGeometry.h"
#include "Notch/NotchLayout.h"
#include "Notch/NotchPlacement.h"
#include "Notch/Published.h"
#include "Platform/Clock.h"
#include "Sessions/ActivitySummary.h"
#include "Settings/SettingEnumerations.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

// The state of one notch: what it shows (readings, agent sessions, local-model metrics, the
// alert card), how it is set up and where it stands; every size and position of the notch is
// derived from it on demand (only the tallest card's height is kept, until the next write of a
// field). The window controller, the fleet and the console's
// rings share instances. Views observe `changed()`; owners subscribe to single fields.
// Main thread only.
class NotchViewModel : public QObject
{
    Q_OBJECT
public:
    // The refresh of one provider, by its id.
    using RefreshAction = std::function<QCoro::Task<void>(QString providerID)>;

    // The text measures size the notch and its cards; the clock gives `now` and times the
    // least spin of a local cell's refresh.
    explicit NotchViewModel(NotchTextMetrics metrics, Async::Clock &clock = Async::Clock::system(),
                            QObject *parent = nullptr);

    const NotchLayout &layout() const { return m_layout; }

    // What the notch shows. The cells, in display order and decorated; only the update
    // operations below write them.
    const Published<QList<ProviderSnapshot>> &snapshots = m_snapshots;
    // Local models thinking now, by model key, with when thinking began.
    Published<QMap<QString, QDateTime>> thinkingModels;
    // What each local-model cell is doing, by cell id.
    Published<QMap<QString, LocalModelActivity>> localActivities;
    // Agent sessions, by provider id.
    Published<QMap<QString, QList<AgentSession>>> sessions;
    // The cell whose hover card is open.
    Published<std::optional<int>> hoveredIndex;
    // The clock readings are drawn against.
    Published<QDateTime> now;
    Published<ResetTimeFormat> resetTimeFormat{ResetTimeFormat::automatic};
    // The reset or limit card being shown.
    Published<std::optional<UsageAlertEvent>> activeResetAlert;
    Published<bool> isExpanded{false};
    Published<bool> isPinned{false};
    // The visibility setting keeps the notch open.
    Published<bool> isAlwaysOn{false};
    // Providers whose refresh runs in the store.
    Published<QSet<QString>> refreshing;
    // Clicks on the settings orb, each one a spin.
    Published<qint64> settingsSpins{0};
    // Local-model cells refreshing through refresh().
    Published<QSet<QString>> refreshingCells;
    Published<bool> isHoveringSettings{false};
    Published<bool> isHoveringMove{false};
    Published<qint64> moveSpins{0};
    Published<bool> isMoving{false};
    Published<std::optional<NotchEdge>> moveTarget;

    std::function<void()> onOpenSettings;
    std::function<void(qint32 pid)> onFocusSession;

    // How it is set up.
    Published<NotchEdge> edge{NotchEdge::right};
    Published<double> alongOffset{0};
    Published<double> sizeScale{1.0};
    Published<AccentColorChoice> accentColor{AccentColorChoice::system};
    Published<WeeklyRing> weeklyRing{WeeklyRing::off};
    Published<bool> weeklyRingDashed{false};
    Published<double> watchLimit{0.5};
    Published<double> criticalLimit{0.7};
    Published<bool> showsMoveHandle{true};
    Published<bool> deepSeekPricingEnabled{true};
    Published<DeepSeekPricing::Schedule> deepSeekPricingSchedule{DeepSeekPricing::Schedule::current()};

    // Where it stands: the display's size (0 × 0 while unknown) and the part of the panel
    // along the edge that is on screen.
    Published<QSizeF> screenSize{QSizeF(0, 0)};
    Published<std::optional<AlongRange>> visibleAlongRange;

    // Local-model metrics, not observed by views.
    const QMap<QString, QMap<QString, LocalModelPerformance>> &performances() const { return m_performances; }
    const LocalTokenLedger &ledger() const { return m_ledger; }
    bool localMetricsEnabled() const { return m_localMetricsEnabled; }

    // New readings: ordered into cells keeping the current order, decorated, the hover kept
    // on the same cell.
    void updateSnapshots(const QList<ProviderSnapshot> &list);
    void updatePerformances(const QMap<QString, LocalModelPerformance> &byModelKey, const QString &source);
    void updateLedger(const LocalTokenLedger &ledger);
    void setLocalMetricsEnabled(bool enabled);
    // The notch's display: its size.
    void adopt(const ScreenDescribing &screen);

    // A snapshot's provider: the engine of a local-model cell, else the snapshot itself.
    static QString providerID(const ProviderSnapshot &snapshot);

    std::optional<ProviderSnapshot> hoveredSnapshot() const;
    std::optional<int> resetAlertIndex(const UsageAlertEvent &event) const;
    bool isRefreshing(const ProviderSnapshot &snapshot) const;
    // The agent activity around a cell and in its card.
    std::optional<ActivitySummary> activity(const ProviderSnapshot &snapshot) const;
    // Runs the refresh of a cell's provider; a local-model cell shows its spinner for at least
    // 0.38 s and is never refreshed twice at once.
    QCoro::Task<void> refresh(ProviderSnapshot snapshot, RefreshAction action);

    // Geometry. Along the edge and into the screen, in unscaled points unless a value says
    // it is scaled; `cellCount` stands for the number of cells.
    int cellCount() const { return int(m_snapshots().size()); }
    double cellSpacing(int cellCount) const;
    double shapeLength(int cellCount) const;
    double cellPitch() const;
    // The centre of ring `index` along the shape.
    double ringCenter(int index) const;
    // The lead-in before the first cell and after the last.
    double leadIn() const;
    bool hasTokenUsage() const;
    bool hasPlan() const;
    bool hasResetCredits() const;
    double cardBudget(int cellCount) const;
    // The card of `snapshot` listing `sessionCount` sessions, at most `sessionCap` of them.
    double cardHeight(const ProviderSnapshot &snapshot, int sessionCount, int sessionCap) const;
    double contentCardHeight(int sessionCap) const;
    // The height the card of `snapshot` will have, worked out without laying it out.
    double cardHeightEstimate(const ProviderSnapshot &snapshot) const;
    int sessionCap(int cellCount) const;
    // The card height the panel keeps room for.
    double placementCardHeight(int cellCount) const;
    double slack(int cellCount) const;
    QSizeF panelSize(int cellCount) const;
    // The centre of a card along the edge, in panel coordinates, kept on the visible part.
    double tooltipAlong(int index, double length) const;
    double notchLength() const;
    double notchDepth() const;
    // The unfolded body's depth, scaled: cards are offset from it.
    double notchDrawnDepth() const;
    double wakeLength() const;
    double wakeDepth() const;
    double orbAlong() const;
    double orbInset() const;
    double orbArcRadius() const;
    // Hit points as (along, inset) pairs.
    QList<QPointF> orbHandlePoints() const;
    QList<QPointF> moveHandlePoints() const;
    // How far the orb and the move handle reach past the ends of the shape, scaled, whole points.
    double trailingExtent() const;
    double leadingExtent() const;

    // The fixed lengths of the geometry.
    static constexpr double maximumCellSpacing = 31.4017094017094;
    static constexpr double ringCentreInCell = 22;
    static constexpr double orbReach = 28.58119658119658;
    static constexpr double restingOrbInset = 38.73504273504273;
    static constexpr double sideCardBudgetMargin = 37.23076923076923;
    static constexpr double foldedLength = 78.97435897435898;
    static constexpr double foldedDepth = 9.777777777777779;
    static constexpr double wakeExtra = 33.84615384615385;

signals:
    // A published field was written.
    void changed();

private:
    ProviderSnapshot decorated(ProviderSnapshot snapshot) const;
    void redecorate();

    NotchLayout m_layout;
    Async::Clock &m_clock;
    // Every write of a published field counts one up.
    quint64 m_revision = 0;
    // The tallest card by session cap, for one revision: every length along a side edge asks
    // for it, and the cursor's poll asks for those lengths several times a second.
    mutable QMap<int, double> m_tallestCards;
    mutable quint64 m_tallestCardsRevision = 0;
    Published<QList<ProviderSnapshot>> m_snapshots;
    QMap<QString, QMap<QString, LocalModelPerformance>> m_performances;
    LocalTokenLedger m_ledger;
    bool m_localMetricsEnabled = false;
};
