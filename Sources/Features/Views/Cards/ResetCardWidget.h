#pragma once

#include "Features/Views/UsageResetCard.h"
#include "Features/Views/CardContract.h"

// The reset or limit card as the notch hosts it. The close button calls the request's
// dismissal.
class ResetCardWidget final : public NotchCardWidget
{
    Q_OBJECT
public:
    using NotchCardWidget::NotchCardWidget;

    void setRequest(const NotchCardRequest &request, const ViewEnvironment &env) override;
    void setTailOffset(double offset) override;
    QPainterPath outline() const override;

    const UsageResetCard &card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UsageResetCard m_card;
    ViewEnvironment m_env;
    std::function<void()> m_onDismiss;
};
