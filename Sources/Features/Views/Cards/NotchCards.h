#pragma once

#include "Features/Views/CardContract.h"

// The cards the notch shows beside its cells: a provider's hover card and the card of a
// usage reset or a reached limit.
namespace NotchCards {
NotchCardFactory factory();
}
