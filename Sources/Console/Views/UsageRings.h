#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Features/Views/CardContract.h"
#include "Notch/NotchViewModel.h"
#include "Platform/Clock.h"
#include "Platform/Registration.h"

#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ProviderCellView;

// Which ring's card the toolbar shows, from where the pointer is. A ring takes the pointer
// within a few points around its cell, so the gap between two rings never drops the card; a
// card asked to go waits a moment, so the pointer can travel from a ring onto its card.
// Every hide asked for runs; it only acts when its ring is still the hovered one and the
// pointer is neither on the card nor back on that ring. Main thread.
class UsageRingsHover
{
public:
    static constexpr double reach = 6;
    static constexpr std::chrono::milliseconds hideDelay{250};

    // `onChange` runs after every change of the hovered ring.
    UsageRingsHover(Async::Clock &clock, std::function<void()> onChange);

    const std::optional<QString> &hoveredID() const { return m_hoveredID; }
    bool cardHovered() const { return m_cardHovered; }

    // The cells' frames in display order, in the row's coordinates. Frames of rings that have
    // gone are dropped with them, so they never claim the pointer.
    void setCellFrames(std::vector<std::pair<QString, QRectF>> frames) { m_frames = std::move(frames); }
    const std::vector<std::pair<QString, QRectF>> &cellFrames() const { return m_frames; }
    std::optional<QRectF> cellFrame(const QString &id) const;
    // The first ring whose frame, grown by `reach`, holds `point`.
    std::optional<QString> ringAt(QPointF point) const;

    void pointerMoved(QPointF point);
    void pointerLeft();
    void cardEntered();
    void cardLeft();
    // Shows the card of `id` at once, or asks for it to go.
    void hover(const QString &id, bool shown);

private:
    void set(std::optional<QString> id);

    Async::Clock &m_clock;
    std::function<void()> m_onChange;
    std::optional<QString> m_hoveredID;
    // The ring under the pointer now, if any.
    std::optional<QString> m_pointerRing;
    bool m_cardHovered = false;
    std::vector<std::pair<QString, QRectF>> m_frames;
    std::map<quint64, Async::Registration> m_pendingHides;
    quint64 m_nextHide = 0;
};

// The notch's readings in the console's toolbar: one small ring per reading of the model, in
// its order, each with its figure beside it, and under the ring the pointer rests on the same
// hover card the notch shows. A click on a ring refreshes its provider. Rings and cards band
// and colour as in the notch, from the model's display settings.
//
// The card lies over what is under the toolbar, so it is a child of a host that covers the
// window (the console view hands it in; else the row's window). Main thread.
class UsageRings : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double spacing = 12;
    static constexpr double ringScale = 26.0 / 44.0;
    static constexpr double cardGap = 6;
    static constexpr double cardShift = 6;

    UsageRings(NotchViewModel &model, NotchViewModel::RefreshAction refreshProvider, NotchCardFactory cards,
               const ViewEnvironment &env = {}, Async::Clock &clock = Async::Clock::system(), QWidget *parent = nullptr);
    ~UsageRings() override;

    // The labels' font: the interface font at 12, semibold.
    static QFont labelFont();
    // What the card of `snapshot` shows, as the notch's cards take it.
    static NotchCardRequest cardRequest(const NotchViewModel &model, const ProviderSnapshot &snapshot);
    // What the card draws with: the notch's settings, and ink that reads on its surface.
    static ViewEnvironment cardEnvironment(const NotchViewModel &model, ViewEnvironment env);
    // Where the card stands in the row: under the cell, left edges aligned.
    static QPointF cardOrigin(const QRectF &cellFrame) { return {cellFrame.left(), cellFrame.bottom() + cardGap}; }

    void setCardHost(QWidget *host);
    void setEnvironment(const ViewEnvironment &env) override;

    const UsageRingsHover &hover() const { return m_hover; }
    // The cells, in display order.
    std::vector<ProviderCellView *> cells() const;
    // The shown card (also while it fades out), if any.
    NotchCardWidget *card() const { return m_card; }
    // The card's fade: 0 gone, 1 in place.
    double cardPresence() const { return m_presence.value(); }

    QSize sizeHint() const override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void dropCard();
    void rebuild();
    void layoutCells();
    void updateCard();
    void placeCard();
    void refresh(const ProviderSnapshot &snapshot);
    ViewEnvironment ringEnvironment() const;

    NotchViewModel &m_model;
    NotchViewModel::RefreshAction m_refreshProvider;
    NotchCardFactory m_cards;
    ViewEnvironment m_env;
    UsageRingsHover m_hover;
    std::map<QString, ProviderCellView *> m_cells;
    std::vector<QString> m_order;
    QSize m_natural{0, 0};
    QPointer<QWidget> m_cardHost;
    QPointer<NotchCardWidget> m_card;
    // The card as the event filter meets it: compared, never cast, as a card being destroyed
    // still sends it events.
    const QObject *m_filtered = nullptr;
    // The snapshot the card shows, kept while the card fades out.
    std::optional<QString> m_cardID;
    Animated<double> m_presence{0.0};
};
