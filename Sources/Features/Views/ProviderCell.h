#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/FrameSteps.h"
#include "DesignSystem/ViewEnvironment.h"
#include "DesignSystem/Views/WindowPatch.h"
#include "Features/Views/ProviderRing.h"
#include "Model/ProviderSnapshot.h"

#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QWidget>
#include <vector>

// Where a cell's pieces stand in its own frame.
struct ProviderCellLayout
{
    QSizeF size{};
    QPointF ringCentre{};
    QRectF label{};

    bool operator==(const ProviderCellLayout &) const = default;
};

// One provider as the notch shows it: its usage ring with the reading's number under it (or
// beside it, in the console's toolbar), and one spoken description. Decides every input of
// the ring from the snapshot.
struct ProviderCell
{
    ProviderSnapshot snapshot{};
    std::optional<ActivitySummary> activity{};
    bool isRefreshing = false;
    WeeklyRing weeklyRing = WeeklyRing::off;
    double ringScale = 1;
    bool labelBeside = false;
    QFont labelFont{};

    static constexpr double besideSpacing = 5;
    static constexpr double underSpacing = 10.116239316239316;
    static constexpr double localLabelWidth = 44;

    bool operator==(const ProviderCell &) const = default;

    bool isLocalModel() const { return snapshot.localModel.has_value(); }
    ProviderRing ring() const;
    // The headline figure, or "—" when there is nothing to show.
    QString labelText() const;
    // Secondary while a speed is wanted and not measured yet.
    QColor labelColor(const ViewEnvironment &env) const;
    // Fixed English, for assistive technologies.
    QString accessibilityText() const;

    // The label under the ring fills a column of the percent line's height under the ring and
    // its gap, whatever the ring's scale.
    ProviderCellLayout layout(double percentLineHeight) const;
};

// A cell's motion: its ring's, and the label rolling to a new figure. Calls `onChange` after
// every step.
class ProviderCellState
{
public:
    // `onRingChange`, when given, is called instead of `onChange` for a step of the ring's
    // own motion, which redraws only the ring, and `onLabelChange` for a step of the label's
    // roll, which redraws only the label.
    explicit ProviderCellState(std::function<void()> onChange, std::function<void()> onRingChange = {},
                               std::function<void()> onLabelChange = {});

    void setValue(const ProviderCell &value, const ViewEnvironment &env);
    void setShown(bool shown) { m_ring.setShown(shown); }

    const ProviderCell &value() const { return m_value; }
    const ProviderRingState &ring() const { return m_ring; }
    // The label's roll from the previous figure, 0 … 1.
    double labelProgress() const { return m_roll.value(); }
    const QString &previousLabel() const { return m_previousLabel; }

    // The value laid out with the percent line's height, kept until the value changes.
    const ProviderCellLayout &layout(double percentLineHeight) const;
    // Draws the cell into its frame, laid out with the percent line's height: the ring, the
    // label or both.
    void paint(QPainter &painter, const QRectF &frame, double percentLineHeight, bool ring = true,
               bool label = true) const;

private:
    struct FittedLabel
    {
        QString text;
        double width = 0;
        int dpi = 0;
        QFont font;
        QStaticText shown;
    };
    FittedLabel fittedLabel(const QString &text, double width, QPaintDevice *device) const;
    void drawLabel(QPainter &painter, const QRectF &box, const QString &text) const;
    void paintRing(QPainter &painter, QPointF centre) const;
    void paintLabel(QPainter &painter, const QRectF &box) const;

    std::function<void()> m_onChange;
    std::function<void()> m_onLabelChange;
    ProviderCell m_value;
    ViewEnvironment m_env;
    QString m_label;
    mutable std::vector<FittedLabel> m_fitted;
    mutable std::optional<ProviderCellLayout> m_layout;
    mutable double m_layoutLine = 0;
    bool m_hasValue = false;
    ProviderRingState m_ring;
    QString m_previousLabel;
    Animated<double> m_roll{1};
};

// A cell on its own: the console toolbar's rings and the gallery. Its widget frame leaves
// room for an outside weekly ring.
class ProviderCellView : public QWidget
{
    Q_OBJECT
public:
    ProviderCellView(const ProviderCell &value, double percentLineHeight, const ViewEnvironment &env,
                     QWidget *parent = nullptr);

    void setValue(const ProviderCell &value, const ViewEnvironment &env);
    const ProviderCellState &state() const { return m_state; }
    // The cell's frame inside the widget.
    QRectF frameRect() const;
    // What the ring and its outside weekly ring cover inside the widget.
    QRect ringRect() const;
    // What the label covers inside the widget while it rolls.
    QRect labelRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // A step of the ring's or the label's own motion, drawn over what lies under it and sent to
    // the window, or else repainted, once every motion of the frame has moved.
    void step(bool ring);
    void sendSteps();

    double m_percentLineHeight;
    QRectF m_frame;
    QRect m_ringRect;
    QRect m_labelRect;
    bool m_hasFrame = false;
    // A step of the ring's or the label's own motion is drawn with the shared frame steps while
    // they run, so the toolbar draws all its motions in the same frames.
    FrameSteps::Rider m_ringStep;
    FrameSteps::Rider m_labelStep;
    // What lies under the ring and under the label, so that a step of either (the arc's turn,
    // the label's roll) is drawn by itself without repainting the toolbar under it.
    WindowPatch m_ringPatch;
    WindowPatch m_labelPatch;
    bool m_ringStepDue = false;
    bool m_labelStepDue = false;
    ProviderCellState m_state;
    ViewEnvironment m_env;
    bool m_onScreen = false;
};
