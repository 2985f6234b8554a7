/*
 * Returns a function that creates the widget for a kind of card, with the given parent as its
 * owner.
 */
#include "Features/Views/Cards/NotchCards.h"

#include "Features/Views/Cards/ResetCardWidget.h"
#include "Features/Views/Cards/TooltipCardWidget.h"

namespace NotchCards {
NotchCardFactory factory()
{
    return [](NotchCardRequest::Kind kind, QWidget *parent) -> NotchCardWidget * {
        switch (kind) {
        case NotchCardRequest::Kind::resetAlert: return new ResetCardWidget(parent);
        case NotchCardRequest::Kind::tooltip: return new TooltipCardWidget(parent);
        }
        // Reached only by a value outside the listed kinds.
        return nullptr;
    };
}
}
