#pragma once

#include "Notch/NotchLayout.h"

// The notch's text measures from the reading fonts of this machine: each line height is the
// font's ascent, descent and leading rounded up to a whole point, and a card body text is
// measured wrapped at its width, broken into lines as the cards break it. Main thread.
namespace NotchFonts {
NotchTextMetrics metrics();
}
