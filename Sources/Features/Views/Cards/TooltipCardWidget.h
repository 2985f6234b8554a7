#pragma once

#include "DesignSystem/Animated.h"
#include "Features/Views/TooltipCard.h"
#include "Notch/NotchLayout.h"
#include "Features/Views/CardContract.h"

#include <QTimer>

// A provider's hover card as the notch hosts it. Busy session rings turn while it shows; a
// click on a session row focuses that session. Another provider's reading cross-fades in.
class TooltipCardWidget final : public NotchCardWidget
{
    Q_OBJECT
public:
    explicit TooltipCardWidget(QWidget *parent = nullptr);

    void setRequest(const NotchCardRequest &request, const ViewEnvironment &env) override;
    void setTailOffset(double offset) override;
    QPainterPath outline() const override { return m_outline; }

    const TooltipCard &card() const { return m_card; }
    const NotchLayout &layout() const { return m_layout; }
    // The reading fading out, while another provider's fades in.
    const std::optional<TooltipCard> &fadingOut() const { return m_previous; }
    double fadeIn() const { return m_fade.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateTurning();
    void updateOutline();

    NotchLayout m_layout;
    TooltipCard m_card;
    ViewEnvironment m_env;
    QTimer m_turn;
    bool m_hasCard = false;
    std::optional<TooltipCard> m_previous;
    Animated<double> m_fade{1};
    QPainterPath m_outline;
};
