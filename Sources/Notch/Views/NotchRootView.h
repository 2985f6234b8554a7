#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Features/Views/MoveHandle.h"
#include "Features/Views/ProviderCell.h"
#include "Features/Views/SettingsOrb.h"
#include "Notch/NotchViewModel.h"
#include "Features/Views/CardContract.h"
#include "Notch/Views/SideNotchShape.h"

#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

// Where a card stands beside the notch, in panel coordinates.
struct NotchCardPlacement
{
    NotchCardRequest::Kind kind = NotchCardRequest::Kind::tooltip;
    int index = 0;
    ProviderSnapshot snapshot{};
    QPointF centre{};
    QSizeF size{};
    double tailOffset = 0;

    bool operator==(const NotchCardPlacement &) const = default;
};

// Everything the root view draws for one state of its model, at rest: a pure function of the
// model, the panel's size and the environment.
struct NotchRootLook
{
    QSizeF panel{};
    NotchEdge edge = NotchEdge::right;
    double scale = 1;
    bool isExpanded = false;

    // The body: a frame of the notch's length and depth, its centre on the edge mapping of
    // (half the panel's length, half the depth), scaled about `anchor` (a unit point of the
    // frame) and moved by `nudge` towards the screen edge.
    QSizeF bodySize{};
    QPointF anchor{};
    QPointF nudge{};
    SideNotchShape shape{};
    QColor surface{};
    double surfaceOpacity = 1;
    // The opaque strip where the body meets a camera notch, pinned to the body's top.
    std::optional<double> cameraFillerHeight{};

    // The cells, in the order of the model's snapshots: frames in an overlay of `overlaySize`
    // that is aligned to the body frame by `overlayAlignment`.
    QSizeF overlaySize{};
    Qt::Alignment overlayAlignment{};
    std::vector<QRectF> cellFrames{};
    QPointF cellSlide{}; // where cells go when folded, and whence they come
    double percentLineHeight = 0;

    // The handles, centred in panel coordinates; their scale while folded.
    SettingsOrb orb{};
    QPointF orbCentre{};
    bool showsMoveHandle = false;
    MoveHandle move{};
    QPointF moveCentre{};
    double foldedHandleScale = 1;

    std::optional<NotchCardPlacement> card{};
    QPointF cardSlide{};

    bool operator==(const NotchRootLook &) const = default;

    // The body frame (unscaled, not nudged) for a body of `size`.
    QRectF bodyFrame(QSizeF size) const;
    // From the body's own coordinates (a body of `size` at the origin) to the panel's: into its
    // frame, scaled about the anchor and nudged.
    QTransform bodyTransform(QSizeF size) const;
    // From a handle's own drawing about `centre` to the panel's: scaled with the notch and by
    // `handleScale`.
    QTransform handleTransform(QPointF centre, double handleScale) const;
    // Whether the body of both looks is drawn alike: all a folded notch at rest shows.
    bool drawsSameBody(const NotchRootLook &other) const;
    // Panel coordinates of a position given along the edge and in depth from it.
    QPointF mapped(double along, double depth) const;
};

// One frame of the root view as it is drawn: the target look with its moving parts where the
// motion has them at this moment.
struct NotchPresentedLook
{
    NotchRootLook look{};
    QSizeF bodySize{};
    double handleOpacity = 0;
    double handleScale = 1;
    RoundHandleLook orb{};
    RoundHandleLook move{};
    // A card on show, fading in or out, with its outline in panel coordinates.
    struct Card
    {
        QPainterPath outline{};
        double opacity = 0;
    };
    std::vector<Card> cards{};

    // What this frame paints, in whole points of the panel: the silhouette at its present size
    // (the cells are drawn inside it), the handles and the cards that are not faded out.
    // Without a compositor the window is cut to it, so nothing it does not paint shows.
    QRegion paintedRegion() const;
};

// Fills one notch panel: the body in the notch's silhouette with a cell per reading, the
// settings orb, the move handle, and at most one card (the alert card, or the hovered cell's
// hover card). Every frame follows the model; its only state is the motion between frames:
// unfolding and folding, the cells' staggered fade and slide, the handles' arrival and merge,
// the card's glide. A click on the orb spins it and opens the settings; every other click is
// left to the panel. Main thread.
class NotchRootView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    NotchRootView(NotchViewModel &model, const ViewEnvironment &env, QWidget *parent = nullptr);
    ~NotchRootView() override;

    NotchViewModel &model() const { return m_model; }

    // The cards come from elsewhere; without a factory no card is shown.
    void setCardFactory(NotchCardFactory factory);

    void setEnvironment(const ViewEnvironment &env) override;
    // The environment the notch draws in: the window's, in the panel's appearance, with the
    // model's settings.
    ViewEnvironment notchEnvironment() const;

    static NotchRootLook look(const NotchViewModel &model, QSizeF panel, const ViewEnvironment &env);
    const NotchRootLook &targetLook() const { return m_target; }

    // What is drawn at this moment of the motion.
    QSizeF presentedBodySize() const { return m_bodySize.value(); }
    double presentedCellOpacity(const QString &cellID) const;
    QPointF presentedCellOffset(const QString &cellID) const;
    double presentedOrbOpacity() const { return m_handleOpacity.value(); }
    double presentedHandleScale() const { return m_handleScale.value(); }
    RoundHandleLook presentedOrb() const { return m_orb.presentedLook(); }
    RoundHandleLook presentedMoveHandle() const { return m_move.presentedLook(); }
    NotchCardWidget *card() const;
    NotchPresentedLook presentedLook() const;

    // The orb's click: one more spin, then the settings.
    void clickOrb();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct CellEntry;
    struct CardEntry;

    // What of the model a folded notch at rest draws.
    using BodyInputs = std::tuple<bool, NotchEdge, std::optional<HardwareNotch>, double, NotchSurfaceStyle>;
    BodyInputs bodyInputs() const;
    void modelChanged();
    void evaluate();
    bool handlesShown() const;
    bool showsMoreThanBody() const;
    void handleChanged();
    void cellChanged(CellEntry &cell);
    void cellFaded(CellEntry &cell);
    // A cell off screen keeps its arcs still and takes no values; back on screen it shows the
    // latest at once.
    void showCell(CellEntry &cell);
    void updateCells(const NotchRootLook &next, const ViewEnvironment &env, bool expandedChanged);
    void updateCard(const NotchRootLook &next, const ViewEnvironment &env, const Motion &transition, const Motion &glide);
    void presentCard(CardEntry &card);
    void leaveCard(const Motion &motion);
    void prune();
    bool isOnOrb(QPointF point) const;
    NotchCardRequest request(const NotchCardPlacement &placement) const;

    NotchViewModel &m_model;
    ViewEnvironment m_base;
    ViewEnvironment m_env; // the notch's, as last evaluated
    NotchCardFactory m_cardFactory;
    NotchRootLook m_target;
    bool m_hasTarget = false;
    BodyInputs m_evaluatedBody{};
    std::optional<int> m_hoveredIndex;
    bool m_shown = false;
    bool m_orbPressed = false;
    bool m_pruneQueued = false;

    Animated<QSizeF> m_bodySize;
    std::map<QString, std::unique_ptr<CellEntry>> m_cells;
    RoundHandleState m_orb;
    RoundHandleState m_move;
    Animated<double> m_handleOpacity{0};
    Animated<double> m_handleScale{1};
    std::unique_ptr<CardEntry> m_card;
    std::vector<std::unique_ptr<CardEntry>> m_leavingCards;
};
