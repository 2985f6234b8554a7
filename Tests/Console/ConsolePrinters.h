#pragma once

#include "ConsoleKit/ConsoleColor.h"
#include "ConsoleKit/Toaster.h"

#include <ostream>

// Colours in failure messages as their components.
inline void PrintTo(const ConsoleColor &colour, std::ostream *out)
{
    *out << "rgba(" << colour.red << ", " << colour.green << ", " << colour.blue << ", " << colour.alpha << ")";
}

// A toast as its text and kind.
inline void PrintTo(const Toaster::Message &message, std::ostream *out)
{
    *out << (message.success ? "success \"" : "failure \"") << message.text.toStdString() << '"';
}
