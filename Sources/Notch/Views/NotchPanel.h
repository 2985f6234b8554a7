#pragma once

#include "Notch/Views/NotchDesktop.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class NotchRootView;
class NotchViewModel;
class NotchDropZones;
class QPropertyAnimation;

// The window of one notch: borderless, transparent, above every window on every workspace,
// never focused or activated (an override-redirect window, so no window manager moves,
// stacks or decorates it). Clicks reach it only inside the input region; X11's input shape
// lets every other click through to the window below while the picture stays whole. Without
// a compositor transparent pixels would show black, so each frame, before it is painted, cuts
// the window to what that frame paints. Hosts the notch's root view. Main thread.
class NotchPanel final : public QWidget, public NotchPanelSurface
{
    Q_OBJECT
public:
    NotchPanel(NotchViewModel &model, const QRectF &frame, const NotchCardFactory &cards);
    ~NotchPanel() override;

    NotchRootView *rootView() const { return m_root; }

    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF &frame) override;
    void orderFront() override;
    void orderOut() override;
    bool isShown() const override { return isVisible(); }
    void setInputRegion(const QList<QRectF> &rects) override;
    void setPointing(bool pointing) override;
    void setOpacity(double opacity, std::chrono::milliseconds duration) override;
    void popUpMenu(const QList<NotchMenuItem> &items, QPointF panelPoint) override;
    void showDropZones(const QRectF &screen, std::optional<NotchEdge> target, double depth, double length) override;

    const QList<QRectF> &inputRegion() const { return m_region; }
    // Whether frames cut the window to their painting: where X11 runs without a compositor,
    // as found whenever the window is shown or its input region changes. Tests set it.
    bool cutsToPainting() const { return m_cutsToPainting; }
    void setCutsToPainting(bool cuts);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void endPress();
    // The press ends without its release, which went elsewhere or will not come.
    void losePress();
    void applyShape();
    // The window cut to what the frame about to be painted paints.
    void cutToPainting();
    bool inRegion(QPointF point) const;

    QRectF m_frame;
    QList<QRectF> m_region;
    NotchRootView *m_root = nullptr;
    QPointer<QPropertyAnimation> m_fade;
    bool m_cutsToPainting = false;
    std::unique_ptr<NotchDropZones> m_dropZones;
    QPointF m_lastGlobal;
    bool m_pressed = false;
};

// The four edge zones shown over a screen while the notch is moved, the target highlighted.
// Clicks pass through it. Main thread.
class NotchDropZones final : public QWidget
{
    Q_OBJECT
public:
    NotchDropZones();

    void show(const QRectF &screen, NotchEdge target, double depth, double length);
    // The zone of `edge` in a screen of `size` (top-left origin).
    static QRectF zone(NotchEdge edge, QSizeF size, double depth, double length);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NotchEdge m_target = NotchEdge::right;
    double m_depth = 0;
    double m_length = 0;
};
