#pragma once

#include "DesignSystem/ViewEnvironment.h"
#include "Model/DeepSeekPricing.h"
#include "Model/ProviderSnapshot.h"
#include "Model/ResetCopy.h"
#include "Model/UsageAlertEvent.h"
#include "Notch/NotchEdges.h"
#include "Sessions/ActivitySummary.h"

#include <QDateTime>
#include <QPainterPath>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

// The contract between a host of cards (the notch's root view) and the cards themselves,
// which come in through a factory, so that neither includes the other.
//
// What the root view asks of a card beside the notch: the hover card of one provider, or the
// card of a usage reset or a reached limit. The root view places the card (centre and size,
// from the model's arithmetic estimate, never from the card's own layout), slides and fades
// it in and out, and glides it from cell to cell; the card draws its content and tail.
struct NotchCardRequest
{
    enum class Kind { tooltip, resetAlert };

    Kind kind = Kind::tooltip;
    // The hovered provider; for an alert, the snapshot its tail points at.
    ProviderSnapshot snapshot{};
    std::optional<ActivitySummary> activity{};
    QDateTime now{};
    TooltipDirection direction = TooltipDirection::leading;
    int sessionCap = 0;
    ResetTimeFormat resetTimeFormat = ResetTimeFormat::automatic;
    bool deepSeekPricingEnabled = true;
    DeepSeekPricing::Schedule deepSeekPricingSchedule{};
    // Along the edge, from the card's centre to its ring's centre.
    double tailOffset = 0;
    std::function<void(qint32)> onFocusSession{};
    bool showsTail = true;
    bool showUsagePace = false;
    // The alert card's event and its own dismissal.
    std::optional<UsageAlertEvent> event{};
    std::function<void()> onDismiss{};
    // The card's frame, its tail included.
    QSizeF size{};
};

// A card widget the root view hosts. The cards themselves (the provider's hover card, the
// reset and limit card) are built elsewhere and come in through a NotchCardFactory.
class NotchCardWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // A new request, or the same card with newer content.
    virtual void setRequest(const NotchCardRequest &request, const ViewEnvironment &env) = 0;
    // The tail moving while the card glides to another cell.
    virtual void setTailOffset(double offset) = 0;
    // What the card paints at full strength, in its own coordinates.
    virtual QPainterPath outline() const
    {
        QPainterPath whole;
        whole.addRect(rect());
        return whole;
    }

    // The card fading in or out. Cards paint with it themselves: a graphics effect would draw
    // them from an offscreen copy, which lands in the wrong place in a translucent panel.
    void setCardOpacity(double opacity)
    {
        if (m_cardOpacity == opacity)
            return;
        m_cardOpacity = opacity;
        update();
    }
    double cardOpacity() const { return m_cardOpacity; }

private:
    double m_cardOpacity = 1;
};

// Makes the card of a kind; null when there is none to show.
using NotchCardFactory = std::function<NotchCardWidget *(NotchCardRequest::Kind kind, QWidget *parent)>;
