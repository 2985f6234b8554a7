#pragma once

#include "Console/ConsoleColor.h"

#include <ostream>

// Colours in failure messages as their components.
inline void PrintTo(const ConsoleColor &colour, std::ostream *out)
{
    *out << "rgba(" << colour.red << ", " << colour.green << ", " << colour.blue << ", " << colour.alpha << ")";
}
