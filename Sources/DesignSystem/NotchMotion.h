#pragma once

#include "DesignSystem/Motion.h"

// The notch's six animations: unfolding, the cells' contents, the hover card's glide, content
// changes inside a card, a ring or label moving to a new reading, and the settings orb merging
// back into a folded notch. The console's rings use them too.
namespace NotchMotion {
inline const Motion unfold = Motion::spring(0.42, 0.78);
inline const Motion contents = Motion::spring(0.36, 0.82);
inline const Motion glide = Motion::spring(0.5, 0.86);
inline const Motion crossfade = Motion::easeInOut(0.16);
inline const Motion reading = Motion::spring(0.9, 0.9);
inline const Motion merge = Motion::easeIn(0.2);
}
